/*
 * Checks the preamp model, its front end and the preamp option manager on a recorded input
 * processor. Expected coefficient words are computed here with Chebyshev, gain and fixed-point
 * helpers and compared with the words the driver wrote to input 1's address list. The usual path
 * is a record or parameter message to the model, then TakeModelWords for the processor side, Heard
 * for the subscribers and Status for what was stored. Written words and probe messages pile up, so
 * Clear goes before the step under test.
 */
#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "DedodUri/Core/Channels/cPreampModel.h"
#include "DedodUri/Core/Channels/cPreampModelDriver.h"
#include "DedodUri/Core/Channels/cPreampModelIntermediate.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace PreampModelTest
{
// The power series of a*T1(x) + b*T2(x) + c*T3(x) + d*T4(x), worked out from
// the Chebyshev recurrence T(n+1) = 2x T(n) - T(n-1): coefficient k is of x^k.
std::array<double, 5> ChebyshevSeries(double a, double b, double c, double d)
{
    // Row n holds T(n) and column k its x^k term. The recurrence needs two earlier rows, so T0 = 1
    // and T1 = x are given.
    std::array<std::array<double, 5>, 5> t{};
    t[0][0] = 1;
    t[1][1] = 1;
    // Multiplying by 2x moves a term one column up, so column 0 has nothing to take over. For n =
    // 1 this gives T2 = 2x^2 - 1, and for n = 3 T4 = 8x^4 - 8x^2 + 1.
    for (int n = 1; n < 4; ++n)
        for (int k = 0; k < 5; ++k)
            t[n + 1][k] = (k > 0 ? 2 * t[n][k - 1] : 0) - t[n - 1][k];
    const double amplitude[5] = {0, a, b, c, d};
    std::array<double, 5> series{};
    for (int n = 1; n <= 4; ++n)
        for (int k = 0; k < 5; ++k)
            series[k] += amplitude[n] * t[n][k];
    return series;
}
// The four stage words: the x term scaled by the stage gain, each x 2^28 and
// truncated, as the coefficient memory keeps them.
std::array<ULONG, 4> StageWords(double a, double b, double c, double d, double f)
{
    const std::array<double, 5> s = ChebyshevSeries(a, b, c, d);
    // The constant term s[0] has no word and is dropped. For 0.4, 0.2, 0.9, 0.05 the series is
    // -0.15 - 2.3x + 0x^2 + 3.6x^3 + 0.4x^4, and the gain acts on -2.3 alone.
    const double scaled[4] = {s[1] * f, s[2], s[3], s[4]};
    std::array<ULONG, 4> words{};
    // The value is cut toward zero first and its low four bits are cleared afterwards. On a
    // negative word the mask moves downward, so -1 would become -16, and the order of the steps
    // matters. Magnitudes must stay below 8 to fit a signed 32-bit word; the largest here is the
    // 6.4 of type 0's x^4 term.
    for (int i = 0; i < 4; ++i)
        words[i] = ULONG(SLONG(std::trunc(scaled[i] * 268435456.0))) & ~0xFu;
    return words;
}
ULONG Fixed(double value)
{
    // Takes the same steps as StageWords, for single values such as the clip limits.
    return ULONG(SLONG(std::trunc(value * 268435456.0))) & ~0xFu;
}
ULONG G(int gain)
{
    // Gains count in 1/256 dB, so 2304 is 9 dB, and 0 means unity, not silence. The mask matches
    // the one applied to written words.
    return ULONG(COEFF_LOOKUP.GetCoeff(SWORD(gain), 0, 0)) & ~0xFu;
}
std::vector<UBYTE> Bytes(UWORD word)
{
    // High byte first, as word parameters travel in messages: 0x7E00 becomes 0x7E, 0x00.
    return {UBYTE(word >> 8), UBYTE(word)};
}
// A status record of the given settings.
std::vector<UBYTE> Record(UBYTE mode, UBYTE in, UBYTE stage1, UWORD harmonic, UBYTE stage2, UBYTE hiDrive, UWORD bias,
                          UWORD hf, UWORD out)
{
    // Byte 0 is the version and the total is 14 bytes, with the harmonic gain in bytes 4 and 5 and
    // the bias in 8 and 9. Tests that change a record by index depend on these positions.
    return {1,
            mode,
            in,
            stage1,
            UBYTE(harmonic >> 8),
            UBYTE(harmonic),
            stage2,
            hiDrive,
            UBYTE(bias >> 8),
            UBYTE(bias),
            UBYTE(hf >> 8),
            UBYTE(hf),
            UBYTE(out >> 8),
            UBYTE(out)};
}

// The preamp model of input 1 on a recorded input processor, with storage in
// a temporary folder, a sender and a listener.
class PreampModel : public cPlainBlockFixture
{
protected:
    using tHeard = std::vector<sHeard>;

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        Build();
    }
    void TearDown() override
    {
        Destroy();
        cPlainBlockFixture::TearDown();
    }
    void Build()
    {
        OpenStorage();
        // List 0 belongs to input 1. TakeModelWords uses the same list to recognise this driver's
        // words.
        mModelDriver.reset(new cPreampModelDriver("Preamp Model Input Channel 01", *mStorage, mInputProcessor.get(),
                                                  mInputProcessor->GetPreAmpModelParameterList(0)));
        Pump();
    }
    void Destroy()
    {
        // The driver works on the storage, so it is released before the storage is closed. Model()
        // must not be called again until Build has run.
        mModelDriver.reset();
        CloseStorage();
        Pump();
    }
    cPreampModel& Model() { return *mModelDriver->GetPreampModel(); }

    // The words written since the last call, by slot (last write of each), in write order.
    std::map<int, ULONG> mWords;
    std::vector<int> mOrder;
    void TakeModelWords()
    {
        // Matching by address leaves out writes for other inputs, such as those of a partner
        // model. Words that match no slot are dropped for good.
        const sPreAmpModelAddressList& list = *mInputProcessor->GetPreAmpModelParameterList(0);
        mWords.clear();
        mOrder.clear();
        for (const auto& write : TakeWords())
            for (int slot = 0; slot < cPreampModelDriver::cNumberOfSlots; ++slot)
                if (list[slot] == write.first)
                {
                    // A later write to a slot replaces its value here, while mOrder keeps every
                    // write, so mOrder can be longer than mWords.
                    mWords[slot] = write.second;
                    mOrder.push_back(slot);
                }
    }
    std::array<ULONG, 4> Stage(int first)
    {
        // A slot that was not written makes at() throw, so the test fails instead of comparing
        // with a silent zero.
        return {mWords.at(first), mWords.at(first + 1), mWords.at(first + 2), mWords.at(first + 3)};
    }

    void SetStatus(const std::vector<UBYTE>& record, UWORD method = M_ALL_SET_CURRENT_STORE)
    {
        // The model writes nothing when the record equals its present state, so a test that reads
        // words afterwards has to send a different one.
        Send(Model(), method, record);
    }
    std::vector<UBYTE> Status()
    {
        const sHeard reply = Ask(Model(), M_ALL_GET_CURRENT_STORE);
        // A refusal becomes an empty vector, which cannot match a 14-byte record.
        return reply.mMethod == M_REPLY_OK ? reply.mPayload : std::vector<UBYTE>{};
    }
    void SubscribeAll(const cNetObject& informer, cProbeObject& probe, bool sync = false)
    {
        // The base version is hidden by this one and has to be called by its full name.
        cPlainBlockFixture::SubscribeAll(informer, probe, cPreampModel::cNumberOfParameters, sync);
    }
    static std::vector<UWORD> Methods(const tHeard& heard)
    {
        std::vector<UWORD> methods;
        for (const sHeard& h : heard)
            methods.push_back(h.mMethod);
        return methods;
    }
    void Clear()
    {
        ClearProbes();
        // This empties the processor's list, but mWords keeps the words just taken. Call
        // TakeModelWords again before reading the result of a new step.
        TakeModelWords();
    }

    std::unique_ptr<cPreampModelDriver> mModelDriver;
};

TEST_F(PreampModel, Inactive_StraightStagesDryPathAtUnity)
{
    // Mode 0, mode 1 out of circuit, and an unknown mode (traced) all give the inactive words.
    cTraceCapture trace;
    // The settings are far from neutral, so neutral words can only come from the inactive path.
    // Neighbouring records differ in mode or in; otherwise the second would write nothing.
    const std::vector<UBYTE> records[] = {
        Record(0, 1, 1, 0x8000, 2, 1, 5, 0x8300, 0x7000),
        Record(1, 0, 1, 0x8000, 2, 1, 5, 0x8300, 0x7000),
        Record(5, 1, 1, 0x8000, 2, 1, 5, 0x8300, 0x7000),
    };
    for (const std::vector<UBYTE>& record : records)
    {
        SCOPED_TRACE(int(record[1]));
        SCOPED_TRACE(int(record[2]));
        Clear();
        SetStatus(record);
        TakeModelWords();
        // Both stages pass the signal straight at half scale: the x term is 0.999999 * 0.5 and the
        // higher terms are zero.
        const std::array<ULONG, 4> straight = {Fixed(0.999999 * 0.5), 0, 0, 0};
        EXPECT_EQ(straight[0], ULONG(SLONG(std::trunc(0.999999 * 0.5 * 268435456.0))) & ~0xFu);
        EXPECT_EQ(Stage(cPreampModelDriver::eStage1Poly0), straight);
        EXPECT_EQ(Stage(cPreampModelDriver::eStage2Poly0), straight);
        // The limits are plus and minus 0.9: 0.9 * 2^28 = 241591910.4, cut to 241591910.
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1ClipHigh), 241591910u & ~0xFu);
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1ClipLow), ULONG(-241591910) & ~0xFu);
        // Dry path: the in trim is at unity and the out trim word is zero. An active model zeroes
        // the in trim and uses the out trim setting.
        EXPECT_EQ(mWords.at(cPreampModelDriver::eInTrim), G(0));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eOutTrim), 0u);
        EXPECT_EQ(mWords.at(cPreampModelDriver::eHarmonicGain), G(0));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eHFTrim), G(0));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1HiGain), G(0));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage2HiGain), G(0));
        // Every setting is kept.
        EXPECT_EQ(Status(), record);
    }
    EXPECT_TRUE(trace.Contains("Unhandled Mode! 5"));
}

TEST_F(PreampModel, Active_StageWordsAreTheChebyshevPowerSeries)
{
    // Unknown types are covered as well: stage 1 type 7 gives the numbers of type 1, and stage 2
    // type 9 gives a straight stage at 0.5.
    struct
    {
        UBYTE mStage1;
        UWORD mHarmonic;
        UBYTE mStage2;
        UBYTE mHiDrive;
        UWORD mBias;
        double mA1, mB1, mC1, mD1;
        int mFOffset; // F = h + this
        int mHiGain;  // stage-1 hi gain, 1/256 dB
        double mA2, mB2, mC2, mD2, mF2;
        // Although the slots are named for stage 1, these limits follow the stage 2 type, the bias
        // and the drive.
        double mClipLow, mClipHigh;
    } const cases[] = {
        {1, 0x8000, 2, 0, 0, 0.4, 0.2, 0.9, 0.05, 256, 2304, 0.4, 0.2, 0.9, 0.05, 0.45, -0.25, 0.25},
        {1, 0x8900, 2, 1, 19, 0.4, 0.2, 0.9, 0.05, 256, 2304, 0.4, 0.2, 0.9, 0.05, 0.45, -0.01, 0.01},
        {0, 31464, 2, 0, 22, 0.2, -0.5, 0.8, -0.8, 512, 0, 0.4, 0.2, 0.9, 0.05, 0.45, -0.04, 0.04},
        {0, 0x7700, 1, 0, 12, 0.2, -0.5, 0.8, -0.8, 512, 0, 0.2, -0.5, 0.8, -0.8, 0.37, -0.09, 0.24},
        {7, 0x8000, 1, 0, 21, 0.4, 0.2, 0.9, 0.05, 256, 2304, 0.2, -0.5, 0.8, -0.8, 0.37, -0.045, 0.1},
        {1, 0x8000, 1, 1, 2, 0.4, 0.2, 0.9, 0.05, 256, 2304, 0.2, -0.5, 0.8, -0.8, 0.37, -0.15, 0.25},
        {1, 0x8000, 1, 1, 22, 0.4, 0.2, 0.9, 0.05, 256, 2304, 0.2, -0.5, 0.8, -0.8, 0.37, -0.008, 0.08},
        // Type 0 inverts; neither bias nor drive moves its clip.
        {1, 0x8000, 0, 1, 17, 0.4, 0.2, 0.9, 0.05, 256, 2304, -0.999999, 0, 0, 0, 0.999999, -0.9, 0.9},
        {1, 0x8000, 9, 0, 3, 0.4, 0.2, 0.9, 0.05, 256, 2304, 0.999999, 0, 0, 0, 0.5, -0.9, 0.9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mStage1));
        SCOPED_TRACE(int(c.mStage2));
        SCOPED_TRACE(c.mBias);
        // These are +4 dB and -6 dB. They differ, so a mix-up of the HF and out words would show.
        const UWORD hf = 0x8400;
        const UWORD out = 0x7A00;
        Clear();
        SetStatus(Record(1, 1, c.mStage1, c.mHarmonic, c.mStage2, c.mHiDrive, c.mBias, hf, out));
        TakeModelWords();
        const int h = UWORDToGain(c.mHarmonic);
        // 5120 is 20 * 256, which turns 1/256 dB into a factor, and the minus sign makes the x
        // term shrink as the harmonic gain rises. 0x8900 is h = 2304, so with offset 256 f1 =
        // 10^-0.5 = 0.316; 0x7700 with offset 512 gives 10^0.35 = 2.24.
        const double f1 = std::pow(10.0, -(h + c.mFOffset) / 5120.0);
        EXPECT_EQ(Stage(cPreampModelDriver::eStage1Poly0), StageWords(c.mA1, c.mB1, c.mC1, c.mD1, f1));
        EXPECT_EQ(Stage(cPreampModelDriver::eStage2Poly0), StageWords(c.mA2, c.mB2, c.mC2, c.mD2, c.mF2));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1ClipLow), Fixed(c.mClipLow));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1ClipHigh), Fixed(c.mClipHigh));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1HiGain), G(c.mHiGain));
        // Stage 2 stays at unity even in the rows with hi drive on; there the drive shows in the
        // clip limits.
        EXPECT_EQ(mWords.at(cPreampModelDriver::eStage2HiGain), G(0));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eHarmonicGain), G(h));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eHFTrim), G(UWORDToGain(hf)));
        EXPECT_EQ(mWords.at(cPreampModelDriver::eInTrim), 0u);
        EXPECT_EQ(mWords.at(cPreampModelDriver::eOutTrim), G(UWORDToGain(out)));
    }
    // The known case: valve type 1 at 0 dB, f1 = 10^-0.05.
    EXPECT_EQ(StageWords(0.4, 0.2, 0.9, 0.05, std::pow(10.0, -0.05)),
              (std::array<ULONG, 4>{Fixed(-2.3 * 0.8912509381337456), 0, Fixed(3.6), Fixed(0.4)}));
    // The inverting stage has an x term alone: -0.999999 scaled by 0.999999.
    EXPECT_EQ(StageWords(-0.999999, 0, 0, 0, 0.999999)[0], Fixed(-0.999998000001));

    // The write order: stage 1, stage 2, hi gains, harmonic gain, clip, HF, in, out.
    Clear();
    // The last case left HF at 0x8400, so this is a real change. One changed parameter is enough
    // to have all 16 slots written again.
    Send(Model(), cPreampModel::P_HF, Bytes(0x8100));
    TakeModelWords();
    // Slots 1 to 4 are stage 1, 8 to 11 stage 2, 5 and 12 the hi gains, 0 the harmonic gain, 6 and
    // 7 the clip limits, and 13 to 15 HF, in and out.
    const std::vector<int> order = {1, 2, 3, 4, 8, 9, 10, 11, 5, 12, 0, 6, 7, 13, 14, 15};
    EXPECT_EQ(mOrder, order);

    // Switching the model out keeps every setting and gives the dry path.
    const std::vector<UBYTE> before = Status();
    Send(Model(), cPreampModel::P_IN, {0});
    TakeModelWords();
    EXPECT_EQ(mWords.at(cPreampModelDriver::eInTrim), G(0));
    EXPECT_EQ(mWords.at(cPreampModelDriver::eOutTrim), 0u);
    std::vector<UBYTE> after = before;
    // Byte 2 is the in switch, the one setting that may differ.
    after[2] = 0;
    EXPECT_EQ(Status(), after);
}

TEST_F(PreampModel, OutOfRangeBiasIsRefusedAndHarmonicGainLimited)
{
    SetStatus(Record(1, 1, 1, 0x8000, 1, 0, 4, 0x8000, 0x8000));
    // The sender listens too, because a limited harmonic gain has to come back to it.
    SubscribeAll(Model(), *mSender);
    SubscribeAll(Model(), *mOther);
    cTraceCapture trace;
    Clear();

    // A bias past the 23-entry tables: refused, nothing written, told or stored.
    Send(Model(), cPreampModel::P_STAGE2_BIAS, Bytes(23));
    EXPECT_TRUE(trace.Contains("Stage 2 bias out of range = 23, refused"));
    TakeModelWords();
    EXPECT_TRUE(mWords.empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_EQ(Model().GetSettings().mStage2Bias, 4);
    // Entries count from 0, so 22 is the last one of 23 and is accepted.
    Send(Model(), cPreampModel::P_STAGE2_BIAS, Bytes(22));
    EXPECT_EQ(Model().GetSettings().mStage2Bias, 22);
    EXPECT_EQ(Heard(*mOther).size(), 1u);

    // A record carrying one is refused whole.
    const std::vector<UBYTE> before = Status();
    Clear();
    // The type and drive bytes are valid and differ from the current ones, so a partial takeover
    // would show in Status.
    SetStatus(Record(1, 1, 0, 0x8000, 2, 1, 300, 0x8000, 0x8000));
    EXPECT_EQ(Status(), before);
    TakeModelWords();
    EXPECT_TRUE(mWords.empty());
    EXPECT_TRUE(trace.Contains("Stage 2 bias out of range = 300, record refused"));

    // Harmonic gains are held within -9..+9 dB; a limited value is told to everyone, the sender too.
    struct
    {
        UWORD mSent;
        UWORD mKept;
    } const gains[] = {{0, 0x7700}, {0x7600, 0x7700}, {0x8901, 0x8900}, {0xFFFF, 0x8900}, {0x7700, 0x7700}};
    // The second and fourth rows are limited to the value already kept, and they are still written
    // and told.
    for (const auto& g : gains)
    {
        SCOPED_TRACE(g.mSent);
        Clear();
        Send(Model(), cPreampModel::P_HARMONIC_GAIN, Bytes(g.mSent));
        EXPECT_EQ(Model().GetSettings().mHarmonicGain, g.mKept);
        TakeModelWords();
        EXPECT_EQ(mWords.at(cPreampModelDriver::eHarmonicGain), G(UWORDToGain(g.mKept)));
        // The limited gain reaches the stage word as well: 0x7700 gives 10^((2304 - 256) / 5120) =
        // 10^0.4 = 2.51.
        const double f1 = std::pow(10.0, -(UWORDToGain(g.mKept) + 256) / 5120.0);
        EXPECT_EQ(Stage(cPreampModelDriver::eStage1Poly0), StageWords(0.4, 0.2, 0.9, 0.05, f1));
        const tHeard told = {{cPreampModel::P_HARMONIC_GAIN, Bytes(g.mKept)}};
        EXPECT_EQ(Heard(*mOther), told);
        // The sender hears nothing when its value was kept as sent, and the corrected value
        // otherwise.
        EXPECT_EQ(Heard(*mSender), g.mSent == g.mKept ? tHeard{} : told);
    }
    EXPECT_TRUE(trace.Contains("harmonic gain word 0x0000 outside -9..+9 dB, limited to 0x7700"));

    // Off in a record is limited too, and the record is otherwise taken.
    SetStatus(Record(1, 1, 1, 0, 1, 0, 3, 0x8000, 0x8000));
    EXPECT_EQ(Model().GetSettings().mHarmonicGain, 0x7700);
    EXPECT_EQ(Model().GetSettings().mStage2Bias, 3);
}

TEST_F(PreampModel, StatusRoundTripDefaultsAndSceneMethods)
{
    SubscribeAll(Model(), *mOther);
    // A fresh model already has stage 1 type 0, yet 4098 is among the nine told below: a record
    // that differs anywhere is told whole.
    const std::vector<UBYTE> record = Record(1, 1, 0, 0x7E00, 2, 1, 9, 0x8200, 0x7400);
    Clear();
    SetStatus(record);
    EXPECT_EQ(Status(), record);
    // All nine told, bytes first, then words.
    const std::vector<UWORD> order = {4096, 4097, 4098, 4100, 4101, 4099, 4102, 4103, 4104};
    const tHeard heard = Heard(*mOther);
    EXPECT_EQ(Methods(heard), order);
    // Position 5 is parameter 4099, which comes after the byte parameters, and position 6 is 4102.
    EXPECT_EQ(heard[5].mPayload, Bytes(0x7E00));
    EXPECT_EQ(heard[6].mPayload, Bytes(9));

    // The same record: nothing told or written, yet changed.
    const UBYTE on = 1;
    // Turning tracking on clears the changed flag, so the flag seen below comes from the repeated
    // record.
    Post(Model().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    Clear();
    SetStatus(record);
    EXPECT_TRUE(Heard(*mOther).empty());
    TakeModelWords();
    EXPECT_TRUE(mWords.empty());
    EXPECT_TRUE(Model().IsChanged());

    // Another version or a short record changes nothing.
    cTraceCapture trace;
    std::vector<UBYTE> other = record;
    other[0] = 2;
    SetStatus(other);
    // Thirteen bytes, one short of a whole record.
    SetStatus(std::vector<UBYTE>(record.begin(), record.begin() + 13));
    EXPECT_EQ(Status(), record);
    EXPECT_TRUE(trace.Contains("Unknown version: 2"));

    // Safe: set-unless-safed does nothing and replies nothing.
    mModelDriver->SetRecallFilter(true);
    // The sender's list is emptied so that a reply of either kind would be seen, not just a
    // relayed value.
    mSender->ClearReceived();
    SetStatus(Record(0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x8000), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    EXPECT_TRUE(mSender->Received().empty());
    EXPECT_EQ(Status(), record);

    // Tracking: refused until a change, then the record.
    Post(Model().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    mSender->ClearReceived();
    Post(Model().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
    Pump();
    ASSERT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);
    // The stored hi drive is 1, so this is a change, and one changed setting is enough for the
    // whole record to be returned.
    Send(Model(), cPreampModel::P_HI_DRIVE, {0});
    mSender->ClearReceived();
    Post(Model().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
    Pump();
    ASSERT_EQ(mSender->ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_OK)[0].mLength, cPreampModel::cStatusLength);

    // Defaults of the current mode: mode 1 keeps its mode with -5.09 dB of harmonic gain.
    mOther->ClearReceived();
    Post(Model().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    // 31464 is 1304 below 0x8000, and 1304 / 256 = 5.09 dB. The in switch goes to 0, so the
    // defaults leave the model out of circuit.
    EXPECT_EQ(Status(), Record(1, 0, 0, 31464, 0, 0, 0, 0x8000, 0x8000));
    EXPECT_EQ(Methods(Heard(*mOther)), order);
    // An unknown mode loads mode 0's defaults.
    Send(Model(), cPreampModel::P_MODE, {3});
    Post(Model().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_TRUE(trace.Contains("Unhandled PreampModel Type: 3"));
    // The fallback replaces the mode byte too; 3 is not kept.
    EXPECT_EQ(Status(), Record(0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x8000));

    // Reset clears the safe flag and goes to mode 0.
    SetStatus(record);
    mModelDriver->Reset();
    EXPECT_FALSE(Model().GetRecallFilter());
    EXPECT_EQ(Status(), Record(0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x8000));

    // A new subscriber with sync hears each value in its own form.
    SetStatus(record);
    cProbeObject late("Preamp late listener", cPreampModel::cNumberOfParameters);
    // Sync answers follow the order of subscription, so position 3 is the harmonic gain here,
    // unlike the order in which a record is told.
    SubscribeAll(Model(), late, true);
    const tHeard synced = Heard(late);
    ASSERT_EQ(synced.size(), 9u);
    EXPECT_EQ(synced[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(synced[3].mPayload, Bytes(0x7E00));
    EXPECT_EQ(synced[8].mPayload, Bytes(0x7400));
}

// The owner's settings write what the same message writes and store the
// same, but tell no one; each marks the model changed.
TEST_F(PreampModel, OwnerSettings_WriteAndStoreLikeTheirMessagesWithoutTelling)
{
    // Each case sets a value that differs from this start; an equal one would leave nothing to
    // compare.
    const std::vector<UBYTE> start = Record(1, 1, 1, 0x8000, 2, 0, 4, 0x8000, 0x8000);
    struct sCase
    {
        const char* mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        // Lambdas without captures convert to a plain function pointer, which puts the direct call
        // beside its message in the table.
        void (*mCall)(cPreampModel&);
    } const cases[] = {
        {"NewMode", cPreampModel::P_MODE, {0}, [](cPreampModel& m) { m.NewMode(0); }},
        {"NewIn", cPreampModel::P_IN, {0}, [](cPreampModel& m) { m.NewIn(0); }},
        {"NewStage1ValveType",
         cPreampModel::P_STAGE1_VALVE_TYPE,
         {0},
         [](cPreampModel& m) { m.NewStage1ValveType(0); }},
        {"NewHarmonicGain", cPreampModel::P_HARMONIC_GAIN, Bytes(0x8400),
         [](cPreampModel& m) { m.NewHarmonicGain(0x8400); }},
        {"NewStage2ValveType",
         cPreampModel::P_STAGE2_VALVE_TYPE,
         {1},
         [](cPreampModel& m) { m.NewStage2ValveType(1); }},
        {"NewHiDrive", cPreampModel::P_HI_DRIVE, {1}, [](cPreampModel& m) { m.NewHiDrive(1); }},
        {"NewStage2Bias", cPreampModel::P_STAGE2_BIAS, Bytes(17), [](cPreampModel& m) { m.NewStage2Bias(17); }},
        {"NewHF", cPreampModel::P_HF, Bytes(0x8300), [](cPreampModel& m) { m.NewHF(0x8300); }},
        {"NewOutTrim", cPreampModel::P_OUT_TRIM, Bytes(0x7000), [](cPreampModel& m) { m.NewOutTrim(0x7000); }},
    };
    SubscribeAll(Model(), *mOther);
    const UBYTE on = 1;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        SetStatus(start);
        Clear();
        // The message run comes first and supplies the reference words and record.
        Send(Model(), c.mMethod, c.mPayload);
        TakeModelWords();
        const std::map<int, ULONG> byMessage = mWords;
        const std::vector<UBYTE> storedByMessage = Status();

        // The second run starts from the same state, so both make the same step. What the restore
        // tells and writes is dropped by Clear.
        SetStatus(start);
        Post(Model().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
        Pump();
        ASSERT_FALSE(Model().IsChanged());
        Clear();
        c.mCall(Model());
        Pump();
        TakeModelWords();
        // Without this check two empty maps would compare as equal.
        EXPECT_EQ(mWords.size(), size_t(cPreampModelDriver::cNumberOfSlots));
        EXPECT_EQ(mWords, byMessage);
        EXPECT_EQ(Status(), storedByMessage);
        // Guards against a case in which neither way changed anything.
        EXPECT_NE(Status(), start);
        EXPECT_TRUE(Heard(*mOther).empty());
        EXPECT_TRUE(Model().IsChanged());
    }

    // A bias past the clip tables is refused: nothing stored, written or marked.
    SetStatus(start);
    Post(Model().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    Clear();
    cTraceCapture trace;
    Model().NewStage2Bias(23);
    // The direct call checks the same limit as the message, so the bias stays at 4.
    TakeModelWords();
    EXPECT_TRUE(mWords.empty());
    EXPECT_EQ(Status(), start);
    EXPECT_FALSE(Model().IsChanged());
    EXPECT_TRUE(trace.Contains("Stage 2 bias out of range = 23, refused"));
    // A harmonic gain outside -9..+9 dB is limited, still untold.
    Model().NewHarmonicGain(0);
    Pump();
    EXPECT_EQ(Model().GetSettings().mHarmonicGain, cPreampModel::cLowestHarmonicGain);
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(trace.Contains("harmonic gain word 0x0000 outside -9..+9 dB, limited to 0x7700"));
}

// The front end's owner settings only change its cache: nothing is relayed,
// and a new subscriber hears the cached value.
TEST_F(PreampModel, FrontEnd_OwnerSettingsOnlyChangeTheCache)
{
    // Each of these values differs from the one set on the front end below, so a relay would show
    // in the model's status.
    SetStatus(Record(1, 1, 1, 0x8000, 2, 0, 4, 0x8000, 0x8000));
    cPreampModelIntermediate frontEnd("Preamp Model Input Channel 01 - Intermediate", "Preamp Model Input Channel 01",
                                      nullptr);
    Pump();
    // One probe listens at the front end and the other at the model, which catches a message on
    // either side.
    SubscribeAll(frontEnd, *mSender);
    SubscribeAll(Model(), *mOther);
    Clear();
    frontEnd.NewMode(0);
    frontEnd.NewIn(0);
    frontEnd.NewStage1ValveType(0);
    frontEnd.NewHarmonicGain(0x8400);
    frontEnd.NewStage2ValveType(1);
    frontEnd.NewHiDrive(1);
    frontEnd.NewStage2Bias(17);
    frontEnd.NewHF(0x8300);
    frontEnd.NewOutTrim(0x7000);
    Pump();
    const std::pair<UWORD, SLONG> cached[] = {
        {cPreampModel::P_MODE, 0},
        {cPreampModel::P_IN, 0},
        {cPreampModel::P_STAGE1_VALVE_TYPE, 0},
        {cPreampModel::P_HARMONIC_GAIN, 0x8400},
        {cPreampModel::P_STAGE2_VALVE_TYPE, 1},
        {cPreampModel::P_HI_DRIVE, 1},
        {cPreampModel::P_STAGE2_BIAS, 17},
        {cPreampModel::P_HF, 0x8300},
        {cPreampModel::P_OUT_TRIM, 0x7000},
    };
    for (const auto& value : cached)
        EXPECT_EQ(frontEnd.GetCachedValue(value.first), value.second) << value.first;
    EXPECT_TRUE(Heard(*mSender).empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_EQ(Status(), Record(1, 1, 1, 0x8000, 2, 0, 4, 0x8000, 0x8000));
    TakeModelWords();
    EXPECT_TRUE(mWords.empty());

    cProbeObject late("Preamp front end late listener", cPreampModel::cNumberOfParameters);
    // The answers come from the cache: the model itself still has 0x8000 and bias 4.
    SubscribeAll(frontEnd, late, true);
    const tHeard synced = Heard(late);
    ASSERT_EQ(synced.size(), 9u);
    EXPECT_EQ(synced[3].mPayload, Bytes(0x8400));
    EXPECT_EQ(synced[6].mPayload, Bytes(17));
}

TEST_F(PreampModel, Construction_StoredFreshAndCorrupt)
{
    const std::vector<UBYTE> record = Record(1, 1, 1, 0x8100, 1, 1, 7, 0x8000, 0x7800);
    SetStatus(record);
    Destroy();
    // Drops the first model's words, so the 16 counted below belong to the construction.
    TakeModelWords();
    Build();
    EXPECT_EQ(Status(), record);
    TakeModelWords();
    EXPECT_EQ(mOrder.size(), 16u);
    // This is the lower limit for stage 2 type 1 with hi drive at bias 7, which shows that the
    // stored settings reached the words.
    EXPECT_EQ(mWords.at(cPreampModelDriver::eStage1ClipLow), Fixed(-0.08));
    EXPECT_FALSE(Model().IsChanged());

    // A bias past the tables in storage (sentinels intact) is not trusted.
    Destroy();
    {
        OpenStorage();
        cNonVolatileStorageManager& storage = *mStorage;
        // The walk has to repeat the model's own allocations to land on the bias: sentinel, three
        // single bytes, the harmonic word, two more bytes, then the bias. This is the field order
        // of the status record with a sentinel in place of the version.
        EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cPreampModel::cFirstSentinel);
        for (int i = 0; i < 3; ++i)
            storage.AllocateBBSRAM(1);
        storage.AllocateBBSRAM(2);
        storage.AllocateBBSRAM(1);
        storage.AllocateBBSRAM(1);
        *static_cast<UWORD*>(storage.AllocateBBSRAM(2)) = 40;
        storage.AllocateBBSRAM(2);
        storage.AllocateBBSRAM(2);
        // Finding the closing sentinel here shows that the walk, and with it the write of 40, hit
        // the intended blocks.
        EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cPreampModel::cSecondSentinel);
    }
    cTraceCapture trace;
    Build();
    EXPECT_TRUE(trace.Contains("stored state is corrupt, defaults loaded"));
    // The whole stored state is given up, not just the bias.
    EXPECT_EQ(Status(), Record(0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x8000));

    // Fresh storage: mode 0 defaults.
    Destroy();
    // Destroy has closed the storage by now, so it can be removed and Build starts from nothing.
    RemoveStorage();
    Build();
    EXPECT_EQ(Status(), Record(0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x8000));
    TakeModelWords();
    EXPECT_EQ(mWords.at(cPreampModelDriver::eInTrim), G(0));
}

TEST_F(PreampModel, FrontEnd_RelaysToBothMembersOfAStereoPair)
{
    // The partner uses the same storage, where its blocks follow those of the left model, and
    // writes to the list of input 2.
    cPreampModelDriver partner("Preamp Model Input Channel 02", *mStorage, mInputProcessor.get(),
                               mInputProcessor->GetPreAmpModelParameterList(1));
    // The left model gets known values before the front end exists, so the cache can be checked
    // against them.
    SetStatus(Record(1, 1, 1, 0x8300, 2, 0, 4, 0x8000, 0x8000));
    sAudioCoreFrontEndArguments arguments;
    arguments.mName = "Preamp Model Input Channel 01 - Intermediate";
    arguments.mLeft = "Preamp Model Input Channel 01";
    arguments.mRight = "Preamp Model Input Channel 02";
    arguments.mStereo = true;
    iAudioCoreChannelParts defaults;
    std::unique_ptr<iAudioCorePart> part(defaults.CreateFrontEnd(eFrontEndPreampModel, arguments));
    Pump();
    ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
    cPreampModelIntermediate& frontEnd = dynamic_cast<cPreampModelIntermediate&>(*part);
    // The links' first sends fill the cache from the model.
    EXPECT_EQ(frontEnd.GetCachedValue(cPreampModel::P_HARMONIC_GAIN), 0x8300);
    EXPECT_EQ(frontEnd.GetCachedValue(cPreampModel::P_STAGE2_BIAS), 4);

    SubscribeAll(frontEnd, *mSender);
    SubscribeAll(Model(), *mOther);
    Clear();
    Send(frontEnd, cPreampModel::P_STAGE2_VALVE_TYPE, {1});
    EXPECT_EQ(Model().GetSettings().mStage2ValveType, 1);
    EXPECT_EQ(partner.GetPreampModel()->GetSettings().mStage2ValveType, 1);
    EXPECT_EQ(frontEnd.GetCachedValue(cPreampModel::P_STAGE2_VALVE_TYPE), 1);
    EXPECT_TRUE(Heard(*mSender).empty());
    // The left model tells its listener once, so the relayed change does not come round a second
    // time.
    EXPECT_EQ(Heard(*mOther).size(), 1u);

    // A change of the left model reaches the partner through the front end.
    SetStatus(Record(1, 1, 0, 0x8000, 2, 1, 6, 0x8000, 0x8000));
    EXPECT_EQ(partner.GetPreampModel()->GetSettings().mStage2Bias, 6);
    EXPECT_EQ(frontEnd.GetCachedValue(cPreampModel::P_STAGE2_BIAS), 6);
    // The front end is linked to both models, so it goes first, and the pump runs while both still
    // exist.
    part.reset();
    Pump();
}

// Records the re-linking the option manager asks of a channel selector.
class cSelectorRecorder : public iPreAmpOptionSelector
{
public:
    // A nonzero remove takes the links away and 0 makes them; storing a bool lets the expected
    // calls be written as true and false.
    void LinkInputMicPre(UBYTE input, UBYTE remove) override { mCalls.emplace_back(input, remove != 0); }
    std::vector<std::pair<UBYTE, bool>> mCalls;
};

TEST_F(PreampModel, OptionManager_FlagsRelinkingAndPairs)
{
    iAudioCoreChannelParts defaults;
    std::unique_ptr<iAudioCorePreampOptions> part(defaults.CreatePreampOptionManager(*mStorage));
    cPreAmpOptionManager& options = dynamic_cast<cPreAmpOptionManager&>(*part);
    EXPECT_STREQ(options.GetName(), "PreAmp Option Manager");
    cProbeObject listener("Preamp option listener", 128);
    // Both sides use the same number, so a message can be looked up by the option's own parameter.
    for (UWORD n = 0; n < 128; ++n)
        Subscribe(options, listener, UWORD(PARAMETER_BASE + n), UWORD(PARAMETER_BASE + n));

    // Without a channel selector only the flag changes.
    Send(options, cPreAmpOptionManager::P_FIRST_INPUT + 5, {1});
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(5));
    EXPECT_EQ(listener.ReceivedWith(cPreAmpOptionManager::P_FIRST_INPUT + 5).size(), 1u);

    // With one, the input's links are taken away, the flag stored, the links made again.
    cSelectorRecorder selector;
    // The manager gets the address of a local recorder, so it has to be detached before the test
    // ends.
    options.SetChannelSelector(&selector);
    Send(options, cPreAmpOptionManager::P_FIRST_INPUT + 7, {1});
    EXPECT_EQ(selector.mCalls, (std::vector<std::pair<UBYTE, bool>>{{7, true}, {7, false}}));

    // All on: 0 in the payload does nothing; 1 tells only the inputs that were off.
    listener.ClearReceived();
    selector.mCalls.clear();
    Send(options, cPreAmpOptionManager::C_ALL_ON, {0});
    EXPECT_TRUE(listener.Received().empty());
    Send(options, cPreAmpOptionManager::C_ALL_ON, {1});
    // Inputs 5 and 7 are already on, which leaves 128 - 2 = 126, each with one call to remove and
    // one to link.
    EXPECT_EQ(listener.Received().size(), 126u);
    EXPECT_TRUE(listener.ReceivedWith(cPreAmpOptionManager::P_FIRST_INPUT + 5).empty());
    EXPECT_EQ(selector.mCalls.size(), 2u * 126u);
    for (UBYTE n = 0; n < 128; ++n)
        EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(n));
    // An input outside 0..127 reads as off.
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(200));

    // A pair that has just become stereo starts off, told, not re-linked.
    listener.ClearReceived();
    selector.mCalls.clear();
    // The argument is the left input of the pair, so 10 and 11 change and 12 does not.
    options.ResetStereoPair(10);
    Pump();
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(10));
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(11));
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(12));
    ASSERT_EQ(listener.Received().size(), 2u);
    EXPECT_EQ(listener.Received()[1].mMethod, cPreAmpOptionManager::P_FIRST_INPUT + 11);
    EXPECT_EQ(listener.Received()[1].Data()[0], 0);
    EXPECT_TRUE(selector.mCalls.empty());
    cTraceCapture trace;
    // The pair would be 127 and 128, and 128 is past the last input.
    options.ResetStereoPair(127);
    EXPECT_TRUE(trace.Contains("no stereo pair starts at input 127"));

    // All off tells those that were on; a sync gives the flag.
    listener.ClearReceived();
    Send(options, cPreAmpOptionManager::C_ALL_OFF, {1});
    // Inputs 10 and 11 were switched off by the pair reset, so again 126 are told.
    EXPECT_EQ(listener.Received().size(), 126u);
    // This is the one flag left on, used for the sync answer here and for the reopened storage at
    // the end.
    Send(options, cPreAmpOptionManager::P_FIRST_INPUT + 3, {1});
    cProbeObject late("Preamp option late listener", 128);
    Subscribe(options, late, PARAMETER_BASE, PARAMETER_BASE + 3, true);
    const auto synced = late.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].mLength, 1);
    EXPECT_EQ(synced[0].Data()[0], 1);

    // The flags live in storage.
    options.SetChannelSelector(nullptr);
    // The reference options points into this object and must not be used from here on.
    part.reset();
    Destroy();
    // The model takes its blocks before the manager does, in the same order as on the first run,
    // so the manager finds its flags where it left them.
    Build();
    cPreAmpOptionManager reopened(*mStorage);
    EXPECT_TRUE(reopened.GetInputPreAmpTrimOnSurface(3));
    EXPECT_FALSE(reopened.GetInputPreAmpTrimOnSurface(4));
}
}
