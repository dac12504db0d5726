/*
 * Runs a high-pass filter block from control messages down to the words queued for the FPGA, and
 * checks each stage. A setting posted to the front end becomes one record for the left filter and,
 * in a stereo build, the right one; their drivers turn it into biquad and bypass writes that the
 * ring recorder captures. Probe objects collect what the filters and front end send back, and a
 * storage file in a temporary directory carries state from one build of the objects to the next.
 * Messages take effect when the router is pumped, so tests post, pump and then look. Ring contents
 * are seen through TakeWrites, which empties the ring and refreshes the shared write counters.
 */
#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/EQ/cHighPassFilter.h"
#include "DedodUri/Core/EQ/cHighPassFilterDriver.h"
#include "DedodUri/Core/EQ/cHighPassFilterIntermediate.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "cBiquadResponse.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

class HighPassFilterBlock : public cRouterFixture
{
protected:
    using sHPFRecord = EqualiserProtocol::sHPFRecord;

    static constexpr UWORD cBase = 19;   // the HPF base of input 1
    static constexpr UWORD cBypass = 29; // its bypass word
    static constexpr double cFs = 96000.0;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal failure here leaves SetUp at once and the test body is skipped, but TearDown
        // still runs. That works because resetting a null unique_ptr does nothing.
        ASSERT_TRUE(mRoot.isValid());
        mRings.reset(new cFPGARingRecorder);
        mInput.reset(new cFPGAInputProc(&mRings->mDriver));
        mControl.reset(new cProbeObject("HPF control", 4));
        mListener.reset(new cProbeObject("HPF listener", 4));
        Build();
    }
    void TearDown() override
    {
        // Users go before what they use: front end, drivers, storage, then the input processor and
        // the rings it was given a pointer to. The Pump follows the last reset and comes before
        // the base TearDown, so anything still queued is handled while the router fixture is up.
        mFrontEnd.reset();
        mRight.reset();
        mLeft.reset();
        mStorage.reset();
        mControl.reset();
        mListener.reset();
        mInput.reset();
        mRings.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    QString StoragePath() const { return mRoot.filePath("AudioCore.sram"); }
    void Build(bool stereo = false)
    {
        // Drivers hold a reference to the storage manager, so they must be gone before it is. The
        // rings and the input processor are kept, which means writes from an earlier build stay in
        // the ring until TakeWrites is called.
        mFrontEnd.reset();
        mRight.reset();
        mLeft.reset();
        mStorage.reset();
        // The separate reset above matters: reset(new ...) constructs the new object before
        // deleting the old one, which would leave two managers on the same file for a moment.
        mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x10000, false, true));
        mLeft.reset(
            new cHighPassFilterDriver("Highpass Filter Input Channel 01", *mStorage, mInput.get(), cBase, cBypass));
        if (stereo)
        {
            // Input 2 lies 128 words above input 1, so its biquads start at 147 and its bypass
            // word is 157.
            mRight.reset(new cHighPassFilterDriver("Highpass Filter Input Channel 02", *mStorage, mInput.get(),
                                                   cBase + 128, cBypass + 128));
            Right().SetAllowInformOtherObjects(false);
        }
        Pump();
    }
    // The front end the audio core's default hook builds, linked; the control subscribed to it.
    void BuildFrontEnd()
    {
        sAudioCoreFrontEndArguments arguments;
        arguments.mName = "Highpass Filter Input Channel 01 - Intermediate";
        arguments.mLeft = "Highpass Filter Input Channel 01";
        // The presence of mRight decides between a mono and a stereo front end, so Build has to
        // run first with the wanted setting.
        arguments.mRight = mRight ? "Highpass Filter Input Channel 02" : nullptr;
        iAudioCoreChannelParts defaults;
        // The cast yields null if the hook returns some other type, and the assertion below then
        // fails.
        mFrontEnd.reset(
            dynamic_cast<cHighPassFilterIntermediate*>(defaults.CreateFrontEnd(eFrontEndHighPassFilter, arguments)));
        ASSERT_TRUE(mFrontEnd);
        Pump();
        ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
        // The control hears four consecutive methods of the front end, while the listener hears
        // the left filter directly. This separates what a controller is told from what the filter
        // itself announces.
        for (UWORD m = PARAMETER_BASE; m < PARAMETER_BASE + 4; ++m)
            Subscribe(*mFrontEnd, *mControl, m, m);
        Subscribe(Left(), *mListener, cHighPassFilter::M_HPF_SET, cHighPassFilter::M_HPF_SET);
        // Drops the traffic of building and subscribing, so a test counts only what its own steps
        // cause.
        Clear();
    }
    cHighPassFilter& Left() { return *mLeft->GetHighPassFilter(); }
    // Valid only after Build(true); in a mono build mRight is null. References from Left() and
    // Right() must not be kept across a Build, which replaces the drivers.
    cHighPassFilter& Right() { return *mRight->GetHighPassFilter(); }
    void Clear()
    {
        mControl->ClearReceived();
        mListener->ClearReceived();
        TakeWrites();
    }

    // Biquad writes since the last call by address (as queued), and single words by address.
    std::map<UWORD, std::vector<ULONG>> TakeWrites()
    {
        // The results come in three parts: biquads are returned, single words go to mSingles, and
        // mBiquadWrites holds the count. All three describe this one drain, so mSingles must be
        // read before the next call replaces it.
        std::map<UWORD, std::vector<ULONG>> biquads;
        mSingles.clear();
        mBiquadWrites = 0;
        for (const sFDSPCommand& c : mRings->Drain(eFPGAInputProcessor))
        {
            // The length tells the two kinds apart: a one-word command is a single value such as
            // the bypass, anything longer is a block of coefficients.
            if (c.mCount == 1)
            {
                mSingles[c.mAddress] = c.mData[0];
                continue;
            }
            // A later write to the same address replaces the earlier one in the map, but the
            // counter still rises. Comparing the count with an expected number therefore reveals
            // repeated writes that the map hides.
            biquads[c.mAddress] = std::vector<ULONG>(c.mData, c.mData + c.mCount);
            ++mBiquadWrites;
        }
        return biquads;
    }
    std::map<UWORD, ULONG> mSingles;
    int mBiquadWrites = 0;

    // The words of one biquad as the processor keeps them.
    static std::vector<ULONG> Written(const ULONG* w)
    {
        // The low four bits of each word are not coefficient data here: they are cleared, and the
        // first word gets 1 in their place. 0x10000008 becomes 0x10000000, or 0x10000001 when it
        // is the first word.
        return {(w[0] & ~0xFu) | 1u, w[1] & ~0xFu, w[2] & ~0xFu, w[3] & ~0xFu, w[4] & ~0xFu};
    }
    // A section from five stored words (b2, b1, b0, c2, c1) at 2^28.
    static sBiquadSection Section(const ULONG* w)
    {
        const double m = 268435456.0;
        return {SLONG(w[2]) / m, SLONG(w[1]) / m, SLONG(w[0]) / m, SLONG(w[4]) / m, SLONG(w[3]) / m};
    }
    static std::vector<sBiquadSection> Sections(UWORD frequency, UBYTE type)
    {
        // Takes the coefficients in double precision straight from the design, before any
        // conversion to fixed-point words, so the response checks can use very tight tolerances.
        double s[2][5];
        cHighPassFilter::Design(frequency, type, 1.0, s);
        return {{s[0][0], s[0][1], s[0][2], s[0][3], s[0][4]}, {s[1][0], s[1][1], s[1][2], s[1][3], s[1][4]}};
    }
    static std::vector<UBYTE> Bytes(const cKVNetMessage& m) { return {m.Data(), m.Data() + m.mLength}; }
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        // The control is named as sender, which is why answers arrive there and why the tests can
        // check that a sender gets no echo.
        Post(to.GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mControl->GetHandle());
        Pump();
    }
    std::vector<UBYTE> Status()
    {
        // Earlier messages are discarded so that an old reply cannot be taken for this one.
        // Anything a test still needs from mControl must be read before calling Status. An empty
        // result means no positive reply came.
        mControl->ClearReceived();
        Post(Left().GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
        Pump();
        const auto replies = mControl->ReceivedWith(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>{} : Bytes(replies.back());
    }
    static std::vector<UBYTE> StatusOf(const sHPFRecord& record)
    {
        // One version byte is followed by the record. With ten 4-byte words, a 2-byte frequency
        // and one byte each for type and bypass, that makes 1 + 44 = 45 bytes.
        std::vector<UBYTE> r(EqualiserProtocol::cHPFStatusLength);
        cKVNetWriter writer(r.data(), static_cast<int>(r.size()));
        writer.Byte(1);
        record.Write(writer);
        return r;
    }
    static sHPFRecord ReadRecord(const std::vector<UBYTE>& bytes)
    {
        cKVNetReader reader(bytes.data(), static_cast<int>(bytes.size()));
        sHPFRecord record{};
        record.Read(reader);
        return record;
    }

    // Declared first and so destroyed last, after everything that may use the file inside it. Each
    // test gets its own fixture object and with it a new directory.
    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cHighPassFilterDriver> mLeft;
    std::unique_ptr<cHighPassFilterDriver> mRight;
    std::unique_ptr<cHighPassFilterIntermediate> mFrontEnd;
    std::unique_ptr<cProbeObject> mControl;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(HighPassFilterBlock, Types_MatchTheirAnalogueDesigns)
{
    for (double corner : {25.0, 100.0, 1000.0, 6000.0})
    {
        const UWORD word = FreqToUWORD(corner);
        // The 16-bit word cannot hold every frequency exactly, so the reference curves use the
        // corner read back from the word and not the nominal one.
        const double fc = UWORDToFreq(word);
        // The Butterworth slopes: orders 2, 3 and 4 prewarped at the corner.
        for (int type = cHighPassFilter::eButterworth12; type <= cHighPassFilter::eButterworth24; ++type)
        {
            const std::vector<sBiquadSection> s = Sections(word, UBYTE(type));
            // Type values 0, 1 and 2 map to orders 2, 3 and 4, hence type + 2 below. The highest
            // probe is 4 x 6000 Hz = 24 kHz, still under the 48 kHz limit set by the sample rate.
            for (double ratio : {0.5, 0.9, 1.0, 1.1, 2.0, 4.0})
            {
                const double f = fc * ratio;
                EXPECT_NEAR(cBiquadResponse::MagnitudedB(s, f, cFs),
                            cBiquadResponse::ButterworthHighPassdB(type + 2, f, fc, cFs), 1e-8)
                    << "type " << type << " corner " << fc << " at " << f;
            }
        }
        // The 12 dB slope's second section is flat at every frequency.
        const std::vector<sBiquadSection> twelve = Sections(word, cHighPassFilter::eButterworth12);
        for (double f : {1.0, 50.0, fc, 10000.0, 47000.0})
            EXPECT_NEAR(cBiquadResponse::MagnitudedB({twelve[1]}, f, cFs), 0.0, 1e-9);
        // The Bessel slope: third order with -3 dB at the corner, up to 1 kHz.
        if (corner <= 1000.0)
            for (double ratio : {0.25, 0.5, 0.8, 1.0, 1.25, 2.0, 4.0})
                EXPECT_NEAR(cBiquadResponse::MagnitudedB(Sections(word, cHighPassFilter::eBessel18), fc * ratio, cFs),
                            cBiquadResponse::BesselHighPassdB(fc * ratio, fc, cFs), 0.01)
                    << "corner " << fc << " at " << fc * ratio;
    }

    // At 1 kHz the Bessel's sections sit at 756.04 Hz and 690.79 Hz.
    const double fc = UWORDToFreq(36707);
    // The two divisors place the sections below the corner: 1000 / 1.32268 = 756.04 Hz and 1000 /
    // 1.44762 = 690.79 Hz.
    double k[5];
    double s[2][5];
    cHighPassFilter::Design(36707, cHighPassFilter::eBessel18, 1.0, s);
    cBiquadFunctions::HPRC(fc / 1.32267579991, 1.0, 1.0 / cFs, cFs, k[0], k[1], k[2], k[3], k[4]);
    // Exact equality of doubles: Design has to arrive at the same bits, so even an algebraically
    // equal rearrangement of its arithmetic could fail here. The check must stand before the next
    // call, which overwrites k.
    EXPECT_EQ(s[0][3], k[3]);
    cBiquadFunctions::HPF(0.691046625825, fc / 1.44761713315, 1.0, 1.0 / cFs, cFs, k[0], k[1], k[2], k[3], k[4]);
    EXPECT_EQ(s[1][4], k[4]);

    // Above 20 kHz (62440 is half the sample rate) the sections stay those of 20 kHz.
    for (UBYTE type = 0; type < cHighPassFilter::cNumberOfTypes; ++type)
    {
        // A bilinear prewarp uses tan(pi x f / fs), which has no finite value at half the sample
        // rate, so the top of the range needs a limit. All ten words are compared for each type.
        ULONG top[10];
        ULONG high[10];
        cHighPassFilter::Words(56622, type, 1.0, top);
        cHighPassFilter::Words(62440, type, 1.0, high);
        EXPECT_EQ(std::vector<ULONG>(top, top + 10), std::vector<ULONG>(high, high + 10)) << int(type);
    }

    // A type without a design: two flat sections and the trace.
    cTraceCapture trace;
    // Type 4 is the first value after the Bessel type, 3. The trace capture already exists at this
    // point, so it sees the message Design emits.
    const std::vector<sBiquadSection> unknown = Sections(21398, 4);
    for (double f : {10.0, 100.0, 20000.0})
        EXPECT_NEAR(cBiquadResponse::MagnitudedB(unknown, f, cFs), 0.0, 1e-9);
    EXPECT_TRUE(trace.Contains("Unknown filter type!!"));
}

TEST_F(HighPassFilterBlock, FirstStart_DefaultsInRingRecordAndStorage)
{
    // SetUp has already built a driver on this file. Driver and storage are closed before the file
    // is removed, so that the next Build finds no stored record.
    mLeft.reset();
    mStorage.reset();
    QFile::remove(StoragePath());
    // Without this the writes from SetUp's build would be counted together with those of the first
    // start.
    TakeWrites();
    Build();
    const std::map<UWORD, std::vector<ULONG>> biquads = TakeWrites();
    ASSERT_EQ(mBiquadWrites, 2);
    // On the 2^28 scale this is 1.0, the value for bypass on; bypass off is written as 0.
    EXPECT_EQ(mSingles.at(cBypass), 0x10000000u);
    EXPECT_TRUE(Left().IsChanged());

    // Type 0 at 100 Hz, each word trunc(c x 2^28) + 8, per biquad b2, b1, b0, c2, c1.
    const sHPFRecord record = Left().GetRecord();
    EXPECT_EQ(record.mFrequency, 21398);
    EXPECT_EQ(record.mType, 0);
    EXPECT_EQ(record.mBypass, 1);
    double k[5];
    cBiquadFunctions::HPF(0.707106781187, UWORDToFreq(21398), 1.0, 1.0 / cFs, cFs, k[0], k[1], k[2], k[3], k[4]);
    // HPF delivers b0, b1, b2, c1, c2, while the record stores b2, b1, b0, c2, c1. Entry 0
    // therefore picks k[2], and entry 3 picks k[4].
    const int order[5] = {2, 1, 0, 4, 3};
    // Adding 8, half of 16, turns the later clearing of the low four bits into rounding. A
    // truncated value of 25 becomes 33 and then 32, the nearest multiple of 16; without the 8 it
    // would drop to 16.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(record.mWords[i], ULONG(SLONG(std::trunc(k[order[i]] * 268435456.0)) + 8)) << i;
    EXPECT_EQ(record.mWords[7], 0x10000008u); // the flat section's b0
    EXPECT_EQ(biquads.at(cBase), Written(record.mWords));
    EXPECT_EQ(biquads.at(cBase + 5), Written(record.mWords + 5));
    EXPECT_EQ(Status(), StatusOf(record));

    // Stored: sentinel, ten words, frequency, type, bypass, sentinel.
    mLeft.reset();
    mStorage.reset();
    // A fresh manager on the same file hands out the pieces in sequence, so the sizes and the
    // order of the calls below must match those of the driver. Moving or dropping one line would
    // make the following checks read the wrong place.
    cNonVolatileStorageManager storage(StoragePath(), 0x10000, false, true);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cHighPassFilter::cFirstSentinel);
    EXPECT_EQ(static_cast<ULONG*>(storage.AllocateBBSRAM(40))[7], 0x10000008u);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 21398);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 0);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 1);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), cHighPassFilter::cSecondSentinel);
}

TEST_F(HighPassFilterBlock, FrontEnd_SettingsBypassAndStereoPair)
{
    // Replaces the mono build from SetUp on the same storage file.
    Build(true);
    BuildFrontEnd();
    // The sync brought the stored settings.
    EXPECT_EQ(mFrontEnd->GetFrequency(), 21398);
    EXPECT_TRUE(mFrontEnd->GetBypass());

    // A frequency: one record to each member, the words of the current type.
    Send(*mFrontEnd, cHighPassFilterIntermediate::P_FREQUENCY, {0x8F, 0x63}); // 36707, 1 kHz
    std::map<UWORD, std::vector<ULONG>> biquads = TakeWrites();
    // Two biquads for each of two members, at 19, 24, 147 and 152. The frequency was sent high
    // byte first: 0x8F x 256 + 0x63 = 36707.
    EXPECT_EQ(mBiquadWrites, 4);
    ULONG words[10];
    cHighPassFilter::Words(36707, 0, 1.0, words);
    EXPECT_EQ(biquads.at(cBase), Written(words));
    EXPECT_EQ(biquads.at(cBase + 128 + 5), Written(words + 5));
    EXPECT_TRUE(mSingles.empty()); // the bypass did not change
    EXPECT_EQ(Left().GetRecord().mFrequency, 36707);
    EXPECT_EQ(Right().GetRecord().mFrequency, 36707);
    EXPECT_TRUE(mControl->ReceivedWith(cHighPassFilterIntermediate::P_FREQUENCY).empty()); // no echo
    EXPECT_EQ(mListener->ReceivedWith(cHighPassFilter::M_HPF_SET).size(), 1u);

    // The type: the 24 dB words.
    Send(*mFrontEnd, cHighPassFilterIntermediate::P_TYPE, {cHighPassFilter::eButterworth24});
    // Only the type was sent, so the front end has to combine it with the 1 kHz frequency it
    // already holds.
    cHighPassFilter::Words(36707, cHighPassFilter::eButterworth24, 1.0, words);
    // The second section is the telling one: it was flat for the 12 dB slope and now has to carry
    // a real filter.
    EXPECT_EQ(TakeWrites().at(cBase + 5), Written(words + 5));
    EXPECT_EQ(Left().GetRecord().mType, cHighPassFilter::eButterworth24);

    // The bypass: the same words again with the new byte; the bypass word flips once per change.
    Send(*mFrontEnd, cHighPassFilterIntermediate::P_BYPASS, {0});
    biquads = TakeWrites();
    EXPECT_EQ(biquads.at(cBase + 5), Written(words + 5));
    EXPECT_EQ(mSingles.at(cBypass), 0u);
    EXPECT_EQ(mSingles.at(cBypass + 128), 0u);
    Send(*mFrontEnd, cHighPassFilterIntermediate::P_BYPASS, {0});
    // Needed before the check, since mSingles would otherwise still show the bypass words of the
    // previous step.
    TakeWrites();
    EXPECT_TRUE(mSingles.empty());
    Send(*mFrontEnd, cHighPassFilterIntermediate::P_BYPASS, {1});
    TakeWrites();
    EXPECT_EQ(mSingles.at(cBypass), 0x10000000u);
    EXPECT_EQ(Left().GetRecord().mBypass, 1);

    // Both members hold the same record.
    const sHPFRecord left = Left().GetRecord();
    const sHPFRecord right = Right().GetRecord();
    EXPECT_EQ(std::vector<ULONG>(left.mWords, left.mWords + 10), std::vector<ULONG>(right.mWords, right.mWords + 10));

    // A restore of the left member reaches the controls and the right member through the front end.
    sHPFRecord restored = left;
    restored.mFrequency = 30000;
    restored.mType = cHighPassFilter::eBessel18;
    // Leaves only the messages caused by the restore, because the list below is compared in full,
    // order included.
    Clear();
    Send(Left(), M_ALL_SET_CURRENT_STORE, StatusOf(restored));
    EXPECT_EQ(mFrontEnd->GetFrequency(), 30000);
    EXPECT_EQ(Right().GetRecord().mType, cHighPassFilter::eBessel18);
    std::vector<UWORD> heard;
    for (const cKVNetMessage& m : mControl->Received())
        heard.push_back(m.mMethod);
    // The bypass is absent because the restored record has the value already in force. The
    // parameters come before the full record, and no reply to the restore appears.
    EXPECT_EQ(heard, (std::vector<UWORD>{cHighPassFilterIntermediate::P_FREQUENCY, cHighPassFilterIntermediate::P_TYPE,
                                         cHighPassFilterIntermediate::M_HPF_SET}));

    // Sync answers of the front end.
    cProbeObject late("Late HPF control", 4);
    // Relies on the parameter ids being consecutive, with the frequency between bypass and type.
    for (UWORD m = cHighPassFilterIntermediate::P_BYPASS; m <= cHighPassFilterIntermediate::P_TYPE; ++m)
        Subscribe(*mFrontEnd, late, m, m, true);
    EXPECT_EQ(Bytes(late.ReceivedWith(cHighPassFilterIntermediate::P_BYPASS)[0]), std::vector<UBYTE>{1});
    EXPECT_EQ(late.ReceivedWith(cHighPassFilterIntermediate::P_FREQUENCY)[0].GetDataBufferUWORD(0), 30000);
    EXPECT_EQ(Bytes(late.ReceivedWith(cHighPassFilterIntermediate::P_TYPE)[0]), std::vector<UBYTE>{3});

    // A frequency above the range is kept and echoed as sent.
    Send(*mFrontEnd, cHighPassFilterIntermediate::P_FREQUENCY, {0xF3, 0xE8}); // 62440
    // The 20 kHz limit affects the design alone: the record keeps 62440 while its words are those
    // of 56622. Word 2 is b0 of the first section, compared unmasked because the record keeps the
    // low bits that the ring words lose.
    EXPECT_EQ(Left().GetRecord().mFrequency, 62440);
    cHighPassFilter::Words(56622, cHighPassFilter::eBessel18, 1.0, words);
    EXPECT_EQ(Left().GetRecord().mWords[2], words[2]);
}

TEST_F(HighPassFilterBlock, StatusRoundTripRestoreAndSafes)
{
    Subscribe(Left(), *mListener, cHighPassFilter::M_HPF_SET, cHighPassFilter::M_HPF_SET);
    sHPFRecord record = Left().GetRecord();
    // This word does not follow from the frequency and type set below. Getting it back in the
    // status shows that a restore takes the words as sent and does not design them again.
    record.mWords[3] = 0x01234560;
    record.mFrequency = 25000;
    record.mType = cHighPassFilter::eButterworth18;
    Clear();
    Send(Left(), M_ALL_SET_CURRENT_STORE, StatusOf(record));
    EXPECT_EQ(Status(), StatusOf(record));
    std::map<UWORD, std::vector<ULONG>> biquads = TakeWrites();
    EXPECT_EQ(mBiquadWrites, 2);
    EXPECT_EQ(biquads.at(cBase), Written(record.mWords));
    // The bypass was copied from the current record, so its word must not be written.
    EXPECT_TRUE(mSingles.empty());
    // Fatal on purpose, as the next line reads the first element.
    ASSERT_EQ(mListener->ReceivedWith(cHighPassFilter::M_HPF_SET).size(), 1u);
    EXPECT_EQ(ReadRecord(Bytes(mListener->ReceivedWith(cHighPassFilter::M_HPF_SET)[0])).mFrequency, 25000);

    // Identical: nothing written, nothing told, yet changed.
    const UBYTE on = 1;
    // Starting to track changes clears the changed flag, which gives the identical restore below a
    // known starting point.
    Post(Left().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    Pump();
    EXPECT_FALSE(Left().IsChanged());
    Clear();
    Send(Left(), M_ALL_SET_CURRENT_STORE, StatusOf(record));
    TakeWrites();
    // Both counts are non-negative, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(mBiquadWrites + int(mSingles.size()), 0);
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_TRUE(Left().IsChanged());

    // Only the bypass differs: its word, then all words and the record.
    record.mBypass = 0;
    Send(Left(), M_ALL_SET_CURRENT_STORE, StatusOf(record));
    TakeWrites();
    EXPECT_EQ(mSingles.at(cBypass), 0u);
    EXPECT_EQ(mBiquadWrites, 2);

    // Another version or a short record changes nothing.
    cTraceCapture trace;
    std::vector<UBYTE> other = StatusOf(record);
    // The altered byte 42 stays in both messages, so accepting either one would show in the single
    // status comparison at the end. The first fails on its version, the second has a valid version
    // but is one byte short, 44 instead of 45.
    other[0] = 2;
    other[42] = 9;
    Send(Left(), M_ALL_SET_CURRENT_STORE, other);
    other[0] = 1;
    other.pop_back();
    Send(Left(), M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(Status(), StatusOf(record));
    EXPECT_TRUE(trace.Contains("Unknown version"));

    // Safe: ignored and unanswered; the driver's reset clears it and loads the defaults.
    mLeft->SetRecallFilter(true);
    sHPFRecord safed = record;
    safed.mFrequency = 40000;
    // Emptied so that the next check covers every kind of answer, a failure reply included.
    mControl->ClearReceived();
    Send(Left(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusOf(safed));
    EXPECT_TRUE(mControl->Received().empty());
    EXPECT_EQ(Left().GetRecord().mFrequency, 25000);
    // After the reset the very same message is accepted, which shows that the safe flag alone had
    // blocked it.
    mLeft->Reset();
    EXPECT_FALSE(Left().GetRecallFilter());
    EXPECT_EQ(Left().GetRecord().mFrequency, 21398);
    Send(Left(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusOf(safed));
    EXPECT_EQ(Left().GetRecord().mFrequency, 40000);

    // Absolute update while tracking: empty fail until something changes.
    Post(Left().GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
    mControl->ClearReceived();
    Post(Left().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
    Pump();
    ASSERT_EQ(mControl->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mControl->ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);
    const std::vector<UBYTE> status = StatusOf(record);
    // The set method takes the bare record, so the leading version byte is dropped and 44 bytes
    // remain. Its frequency of 25000 differs from the 40000 now in force, which makes it a real
    // change.
    const std::vector<UBYTE> set(status.begin() + 1, status.end());
    Send(Left(), cHighPassFilter::M_HPF_SET, set);
    // Removes anything received during the set, so the count below belongs to the update request
    // alone.
    mControl->ClearReceived();
    Post(Left().GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mControl->GetHandle());
    Pump();
    ASSERT_EQ(mControl->ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mControl->ReceivedWith(M_REPLY_OK)[0].mLength, 45);

    // Restart: the stored state is written again, the object marked changed.
    TakeWrites();
    // Unlike the first-start test, the file stays in place, so the new driver must load the record
    // from it and not the defaults.
    Build();
    TakeWrites();
    EXPECT_EQ(mBiquadWrites, 2);
    EXPECT_EQ(mSingles.at(cBypass), 0u);
    // The value comes from the last set, which replaced 40000 just before the restart; the
    // defaults would give 21398.
    EXPECT_EQ(Left().GetRecord().mFrequency, 25000);
    EXPECT_TRUE(Left().IsChanged());
}
