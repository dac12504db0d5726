/*
 * Feeds binary meter pages to a metering repeater and checks what its subscribers are told. A page
 * is posted to the repeater and pumped; the repeater ramps most values into records holding a
 * value and a peak, passes others on raw, and informs the method number that cMeteringUtility
 * gives for each point. Indicators, the selected channel's meters and the spectrum summary are
 * derived from the same pages. Attack, decay and hold live in the repeater and shape every later
 * page, so tests that expect a level after a single page set the fastest attack first.
 */
#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/MeterPages.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// ---------------------------------------------------------------------------
// Meter points

TEST(MeteringUtility, ParamPointsOfEachTypeFamily)
{
    // Expected method for one type and number. The rows favour first and last numbers and the
    // places where a type's block is broken: type 26 jumps from 5945 at number 3 to 5958 at number
    // 4, and type 43 from 6205 to 6213. A plain base plus number would fail there.
    struct sCase
    {
        int mType;
        int mNumber;
        UWORD mMethod;
    };
    const sCase cases[] = {
        {2, 5, 4107},   {1, 0, 4230},   {3, 127, 4485}, {9, 127, 5253}, {10, 0, 5254},  {17, 1, 5703},  {18, 63, 5829},
        {19, 1, 5846},  {21, 0, 5832},  {22, 0, 5849},  {23, 0, 5850},  {24, 1, 5851},  {26, 3, 5945},  {26, 4, 5958},
        {28, 15, 6043}, {29, 1, 5934},  {30, 0, 5933},  {33, 3, 5954},  {34, 15, 6051}, {35, 1, 5941},  {35, 14, 6052},
        {31, 1, 6056},  {32, 15, 6197}, {36, 1, 6066},  {43, 14, 6205}, {43, 15, 6213}, {44, 30, 5893}, {45, 0, 5894},
        {46, 0, 5853},  {47, 0, 6215},  {64, 63, 7366}, {55, 2, 6729},
    };
    for (const sCase& k : cases)
        EXPECT_EQ(cMeteringUtility::GetParamPoint(eMeterType(k.mType), UBYTE(k.mNumber)), k.mMethod)
            << "type " << k.mType << " number " << k.mNumber;
    // The overload taking a meter point has to agree with the one taking two arguments.
    EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{eMeterType(5), 2}), 4616);
}

TEST(MeteringUtility, OutOfRangeNumbersAndUnknownTypesAreTraced)
{
    {
        cTraceCapture trace;
        // The maximum is a count, so with 64 numbers the last valid one is 63. Number 64 is traced
        // and then treated as 0, which gives 5254, the method of the type's first point.
        EXPECT_EQ(cMeteringUtility::GetParamPoint(eMeterType(10), 64), 5254);
        EXPECT_TRUE(trace.Contains("TypeNumber out of range, eMeterType:10,  TypeNumber:64,  Max:64"));
    }
    {
        cTraceCapture trace;
        // An unknown type has a maximum of 0, so even number 1 is out of range. The number is set
        // to 0 before the type is looked up, which is why the second trace shows TypeNumber:0.
        EXPECT_EQ(cMeteringUtility::GetParamPoint(eMeterType(65), 1), 0);
        EXPECT_TRUE(trace.Contains("TypeNumber out of range, eMeterType:65,  TypeNumber:1,  Max:0"));
        EXPECT_TRUE(trace.Contains("Unhandled eMeterType:65, TypeNumber:0"));
    }
    {
        cTraceCapture trace;
        // A default meter point stands for no meter: it gives 0 without a trace, unlike an unknown
        // type.
        EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{}), 0);
        EXPECT_TRUE(trace.Printed().empty());
        // The three narrower lookups refuse types of another family with 0 and a trace of their
        // own, each naming the number in its own words.
        EXPECT_EQ(cMeteringUtility::GetInputParamPoint(eMeterType(10), 3), 0);
        EXPECT_EQ(cMeteringUtility::GetMixParamPoint(eMeterType(9), 3), 0);
        EXPECT_EQ(cMeteringUtility::GetDynamcisParamPoint(eMeterType(46), 3), 0);
        EXPECT_TRUE(trace.Contains("Unhandled eMeterType:10, InputChannel:3"));
        EXPECT_TRUE(trace.Contains("Unhandled eMeterType:9, MixNumber:3"));
        EXPECT_TRUE(trace.Contains("Unhandled eMeterType:46, DynamicsUnit:3"));
    }
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(eMeterType(0)), 0);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(eMeterType(44)), 31);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(eMeterType(22)), 1);
}

// ---------------------------------------------------------------------------
// The repeater

// The engine's repeater with the router's queue length set by the test.
class cTestRepeater : public cEngineMeteringRepeater
{
public:
    cTestRepeater()
        : cEngineMeteringRepeater("DedodUri Metering Repeater", true, 3523)
    {
    }
    // Returned as the queue length, so a test can cross the repeater's thresholds without posting
    // thousands of messages.
    ULONG mWaiting = 0;

protected:
    ULONG MessagesWaiting() const override { return mWaiting; }
};

class MeteringRepeater : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mRepeater = std::make_unique<cTestRepeater>();
        mProbe = std::make_unique<cProbeObject>("meter probe", 2);
        Pump();
    }
    void TearDown() override
    {
        // The probe goes before the repeater it subscribes to, and both go before the router
        // fixture closes.
        mProbe.reset();
        mRepeater.reset();
        cRouterFixture::TearDown();
    }
    void Listen(UWORD method) { Subscribe(*mRepeater, *mProbe, method, method); }
    // A page of the given index with every value at floor and some set.
    static std::vector<UBYTE> FloorPage(int page)
    {
        // The length comes from the repeater's own table, so a test page always has the size the
        // repeater expects for that index.
        return MeterPages::FloorPage(cMeteringRepeaterBase::cPageLength[page]);
    }
    // The position is a byte offset, not a word index; this is why callers multiply by 2.
    static void SetValue(std::vector<UBYTE>& page, int at, SWORD value) { MeterPages::SetValue(page, at, value); }
    void Send(int page, const std::vector<UBYTE>& bytes)
    {
        // The page index picks the method, counted up from PARAMETER_BASE. Pumping here means that
        // the informs have reached the probe when Send returns.
        Post(mRepeater->GetHandle(), UWORD(PARAMETER_BASE + page), bytes.data(), int(bytes.size()));
        Pump();
    }
    // Value and peak of the last inform on method.
    std::pair<SWORD, SWORD> Last(UWORD method) const
    {
        const auto received = mProbe->ReceivedWith(method);
        if (received.empty())
            return {0x5555, 0x5555};
        return {received.back().GetDataBufferSWORD(0), received.back().GetDataBufferSWORD(2)};
    }
    size_t Count(UWORD method) const { return mProbe->ReceivedWith(method).size(); }

    std::unique_ptr<cTestRepeater> mRepeater;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(MeteringRepeater, BallisticsRiseByTheAttackFallByTheDecayAndHoldThePeak)
{
    sMeteringData record;
    std::vector<SWORD> shown;
    // A new record starts at the floor of -32767 and rises by at most 10240 a step: -22527,
    // -12287, -2047. The fourth step would overshoot and stops at the level itself, -1000.
    for (int i = 0; i < 4; ++i)
    {
        mRepeater->RampMeter(record, -1000);
        shown.push_back(record.mValue);
    }
    EXPECT_EQ(shown, (std::vector<SWORD>{-22527, -12287, -2047, -1000}));

    sMeteringData loud;
    loud.mValue = 0;
    // Falling is slower than rising: 384 a step by default, however far below the new level lies.
    mRepeater->RampMeter(loud, -32767);
    EXPECT_EQ(loud.mValue, -384);
    mRepeater->RampMeter(loud, -32767);
    EXPECT_EQ(loud.mValue, -768);

    // A peak of -500 holds for 24 lower values and takes the current one on the 25th.
    sMeteringData held;
    mRepeater->RampMeter(held, -500);
    for (int i = 1; i <= 24; ++i)
    {
        mRepeater->RampMeter(held, SWORD(-3000 - i));
        ASSERT_EQ(held.mPeak, -500) << i;
    }
    // The peak takes the incoming level, not the ramped value. The value was -3024 after the loop
    // and can fall only to -3408 in this step, yet the peak becomes -4000.
    mRepeater->RampMeter(held, -4000);
    EXPECT_EQ(held.mPeak, -4000);
    EXPECT_EQ(held.mHoldCounter, 25);
}

TEST_F(MeteringRepeater, HoldCountZeroKeepsAPeakUntilHigherOrReset)
{
    const UWORD hold = 0;
    // Words travel high byte first, as everywhere in these messages.
    const UBYTE word[2] = {UBYTE(hold >> 8), UBYTE(hold)};
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_HOLD, word, 2);
    Pump();
    sMeteringData record;
    mRepeater->RampMeter(record, -100);
    // With the default hold of 25 the peak would have dropped long before 100 lower values; with 0
    // it must not drop at all.
    for (int i = 0; i < 100; ++i)
        mRepeater->RampMeter(record, -20000);
    EXPECT_EQ(record.mPeak, -100);
    mRepeater->RampMeter(record, -50);
    EXPECT_EQ(record.mPeak, -50);

    // Reset works on the records the pages fill.
    auto page = FloorPage(0);
    SetValue(page, 0, -50);
    Send(0, page);
    ASSERT_EQ(mRepeater->GetMeteringRecord(2, 0)->mPeak, -50);
    // Resetting puts the peak at the floor even though the hold count is 0.
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_RESET_PEAKS);
    Pump();
    EXPECT_EQ(mRepeater->GetMeteringRecord(2, 0)->mPeak, -32767);
}

TEST_F(MeteringRepeater, InputPagesReachTheirMeterPointsAndTheSelectedInput)
{
    // Input 7: page 1 columns 0..4 are types 2, 1, 3, 4, 5; page 2 columns 0..3 types 6..9.
    const int types1[5] = {2, 1, 3, 4, 5};
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        Listen(cMeteringUtility::GetParamPoint(eMeterType(type), 7));
    Listen(7367);
    Listen(7369);
    // The selection has to be made before the pages arrive, since selected-channel informs are
    // sent while pages are handled.
    mRepeater->SelectInput(7, false);

    auto page1 = FloorPage(0);
    for (int c = 0; c < 5; ++c)
        SetValue(page1, (7 * 5 + c) * 2, SWORD(-100 * (c + 1)));
    Send(0, page1);
    for (int c = 0; c < 5; ++c)
    {
        const UWORD method = cMeteringUtility::GetParamPoint(eMeterType(types1[c]), 7);
        // After one page at the default attack the value has risen a single step to -22527, while
        // the peak already shows the full level.
        EXPECT_EQ(Last(method), std::make_pair(SWORD(-32767 + 10240), SWORD(-100 * (c + 1)))) << types1[c];
        EXPECT_EQ(mProbe->ReceivedWith(method).back().mLength, 4);
    }

    auto page2 = FloorPage(1);
    SetValue(page2, (7 * 4 + 2) * 2, -1234);
    SetValue(page2, (7 * 4 + 3) * 2, -4321);
    Send(1, page2);
    // Types 8 and 9 are raw: the level arrives unramped after one page, in 3 bytes that are the
    // level and a zero byte, against 4 bytes for a value and a peak.
    const cKVNetMessage raw = mProbe->ReceivedWith(cMeteringUtility::GetParamPoint(eMeterType(8), 7)).back();
    EXPECT_EQ(raw.mLength, 3);
    EXPECT_EQ(raw.GetDataBufferSWORD(0), -1234);
    EXPECT_EQ(raw.GetDataBufferUBYTE(2), 0);
    EXPECT_EQ(mProbe->ReceivedWith(7367).back().GetDataBufferSWORD(0), -1234);
    EXPECT_EQ(mProbe->ReceivedWith(7369).back().GetDataBufferSWORD(0), -4321);
    EXPECT_EQ(Count(7367), 1u) << "only the selected input";
}

TEST_F(MeteringRepeater, PeakIndicatorSwitchesOnceAndIsToldToNewSubscribers)
{
    const UWORD indicator = cMeteringRepeaterBase::P_INPUT_PEAK_INDICATOR + 9;
    Listen(indicator);
    auto page1 = FloorPage(0);
    SetValue(page1, (9 * 5 + 2) * 2, -700); // type 3 of input 9 above -3 dB
    // After three pages the value has only climbed to -2047 while the peak stood at -700 from the
    // first, so the indicator follows the peak. Three rounds must still produce one inform,
    // because only a change is told.
    for (int i = 0; i < 3; ++i)
    {
        Send(0, page1);
        Send(1, FloorPage(1));
    }
    ASSERT_EQ(Count(indicator), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(indicator).back().GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(mRepeater->GetInputPeakIndicator(9));

    cProbeObject late("late probe", 1);
    // A subscriber that arrives after the switch would otherwise see nothing until the next
    // change, so linking with sync must send the present state.
    Subscribe(*mRepeater, late, indicator, indicator, true);
    ASSERT_EQ(late.ReceivedWith(indicator).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(indicator).back().GetDataBufferUBYTE(0), 1);

    // Reset drops the peak: the indicator goes off once.
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_RESET_PEAKS);
    Pump();
    // The second input page alone is enough to work the indicator out again. Sending it twice
    // shows that going off is told only once as well.
    Send(1, FloorPage(1));
    Send(1, FloorPage(1));
    EXPECT_EQ(Count(indicator), 2u);
    EXPECT_EQ(mProbe->ReceivedWith(indicator).back().GetDataBufferUBYTE(0), 0);
}

TEST_F(MeteringRepeater, MixPageGivesMixPointsIndicatorsAndSilence)
{
    Listen(cMeteringUtility::GetParamPoint(eMeterType(15), 3));
    Listen(cMeteringUtility::GetParamPoint(eMeterType(18), 3));
    Listen(cMeteringRepeaterBase::P_MIX_PEAK_INDICATOR + 3);
    Listen(cMeteringRepeaterBase::P_SILENCE_METER);
    Listen(cMeteringRepeaterBase::P_SILENCE_INDICATOR);
    auto page = FloorPage(2);
    // The mix page has 9 words per mix, and column c carries type 10 + c: column 5 is type 15 and
    // column 8 is type 18, which is raw.
    SetValue(page, (3 * 9 + 5) * 2, -10);
    SetValue(page, (3 * 9 + 8) * 2, -20);
    Send(2, page);
    EXPECT_EQ(Last(cMeteringUtility::GetParamPoint(eMeterType(15), 3)).second, -10);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringUtility::GetParamPoint(eMeterType(18), 3)).back().GetDataBufferSWORD(0),
              -20);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringRepeaterBase::P_MIX_PEAK_INDICATOR + 3).back().GetDataBufferUBYTE(0), 1);
    // Mix 3 is loud here, but the silence meter stays at the floor, so it is not fed by that mix's
    // words.
    EXPECT_EQ(Last(cMeteringRepeaterBase::P_SILENCE_METER), std::make_pair(SWORD(-32767), SWORD(-32767)));
    EXPECT_EQ(Count(cMeteringRepeaterBase::P_SILENCE_INDICATOR), 1u);
}

TEST_F(MeteringRepeater, DSPPageFeedsMonitorsRTAAndFXUnits)
{
    Listen(5861);
    Listen(5863 + 4);
    Listen(5894 + 4);
    Listen(cMeteringRepeaterBase::P_RTA_PEAK_BAND);
    Listen(cMeteringRepeaterBase::P_RTA_SUMMARY);
    // Each FX DSP has 16 words and serves two units: DSP 2 holds units 4 and 5. Its words start at
    // word 94 + 32 = 126 of the page and at method 5926 + 32.
    Listen(5926 + 16 * 2 + 12); // FX DSP 2 word 12: unit 5, record F
    Listen(5926 + 16 * 2 + 15); // word 15: value 0, peak 0
    Listen(6054 + 159);
    Listen(cMeteringRepeaterBase::P_FX_PEAK_INDICATOR_2 + 5);
    auto page = FloorPage(3);
    // The page's words run in blocks: up to word 31 the monitors, then two sets of 31 bands from
    // words 32 and 63, 128 FX words from 94, and raw words from 222.
    SetValue(page, 31 * 2, -300);
    // Bands 4 and 6 share the highest level: band 4 is the peak band.
    SetValue(page, (32 + 4) * 2, -600);
    SetValue(page, (32 + 31 + 6) * 2, -600);
    SetValue(page, (32 + 31 + 4) * 2, -900);
    SetValue(page, (94 + 16 * 2 + 12) * 2, -200);
    SetValue(page, (94 + 128 + 159) * 2, -77);
    mRepeater->LoadDefaults();
    const UBYTE immediate[2] = {0xFF, 0xFF}; // the gain word of 0x7FFF
    // Without the fastest attack the values would stand at -22527 after the one page sent below,
    // and the checks on the value half would fail.
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_ATTACK, immediate, 2);
    Pump();
    Send(3, page);

    EXPECT_EQ(Last(5861).second, -300);
    EXPECT_EQ(Last(5863 + 4).first, -600);
    EXPECT_EQ(Last(5894 + 4).first, -900);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringRepeaterBase::P_RTA_PEAK_BAND).back().GetDataBufferUBYTE(0), 4);
    const cKVNetMessage summary = mProbe->ReceivedWith(cMeteringRepeaterBase::P_RTA_SUMMARY).back();
    // 31 bands of 2 bytes each, then one byte for the peak band, make 63. Each band shows the
    // higher of the two sets: band 4 has -600 and -900 and gives -600, band 6 has the floor and
    // -600 and also gives -600. The tie goes to the lower band.
    ASSERT_EQ(summary.mLength, 63);
    EXPECT_EQ(summary.GetDataBufferSWORD(2 * 4), -600);
    EXPECT_EQ(summary.GetDataBufferSWORD(2 * 6), -600);
    EXPECT_EQ(summary.GetDataBufferUBYTE(62), 4);
    EXPECT_EQ(mRepeater->GetFXRecord(5, 5)->mPeak, -200);
    // Words 14 and 15 of an FX DSP are not ramped. They are told as a value and peak of 0 although
    // the page holds the floor there.
    EXPECT_EQ(Last(5926 + 16 * 2 + 15), std::make_pair(SWORD(0), SWORD(0)));
    EXPECT_EQ(mProbe->ReceivedWith(6054 + 159).back().GetDataBufferSWORD(0), -77);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringRepeaterBase::P_FX_PEAK_INDICATOR_2 + 5).back().GetDataBufferUBYTE(0), 1);
}

// Each of the last FX DSP's fourteen ramped words lands in its unit's record:
// words 0, 1, 2, 6, 7, 10, 11 the even unit's, 3, 4, 5, 8, 9, 12, 13 the odd
// unit's, as records A, B, C, A, B, C, D, E, D, E, F, G, F, G.
TEST_F(MeteringRepeater, EveryFXWordOfTheLastDSPReachesItsUnitsRecord)
{
    // These two tables restate the mapping above as data: odd picks unit 14 or 15 and record picks
    // A to G as 0 to 6. Word 8, for example, is record D of unit 15.
    const int odd[14] = {0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    const int record[14] = {0, 1, 2, 0, 1, 2, 3, 4, 3, 4, 5, 6, 5, 6};
    auto page = FloorPage(3);
    for (int word = 0; word < 14; ++word)
        SetValue(page, (94 + 16 * 7 + word) * 2, SWORD(-1000 - 10 * word));
    mRepeater->LoadDefaults();
    const UBYTE immediate[2] = {0xFF, 0xFF}; // the gain word of 0x7FFF
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_ATTACK, immediate, 2);
    Pump();
    Send(3, page);
    for (int word = 0; word < 14; ++word)
        EXPECT_EQ(mRepeater->GetFXRecord(14 + odd[word], record[word])->mPeak, -1000 - 10 * word) << "word " << word;
}

// The last FX unit's two peak indicators, each record over -3 dB on its own:
// A and B light the first, D to G the second, C neither.
TEST_F(MeteringRepeater, TheLastFXUnitsIndicatorsFollowTheirOwnRecords)
{
    Listen(7580 + 15);
    Listen(7596 + 15);
    mRepeater->LoadDefaults();
    const UBYTE immediate[2] = {0xFF, 0xFF}; // the gain word of 0x7FFF
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_ATTACK, immediate, 2);
    Pump();
    // Indicators are sent on a change, so one that has never lit may have sent nothing; that
    // counts as off.
    auto indicator = [&](UWORD method) {
        const auto received = mProbe->ReceivedWith(method);
        return received.empty() ? 0 : int(received.back().GetDataBufferUBYTE(0)); // off until told
    };
    // Unit 15's records A to G sit in words 3, 4, 5, 8, 9, 12 and 13 of FX DSP 7.
    const struct
    {
        char mRecord;
        int mWord;
        int mFirst;
        int mSecond;
    } cases[] = {{'A', 3, 1, 0}, {'B', 4, 1, 0},  {'C', 5, 0, 0}, {'D', 8, 0, 1},
                 {'E', 9, 0, 1}, {'F', 12, 0, 1}, {'G', 13, 0, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mRecord);
        auto page = FloorPage(3);
        SetValue(page, (94 + 16 * 7 + c.mWord) * 2, -100);
        Send(3, page);
        EXPECT_EQ(indicator(7580 + 15), c.mFirst);
        EXPECT_EQ(indicator(7596 + 15), c.mSecond);
        // Each case must start dark. The hold would keep the last peak alive for many pages, so
        // the peaks are reset, and the floor page then makes the repeater work out both indicators
        // again.
        Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_RESET_PEAKS);
        Pump();
        Send(3, FloorPage(3));
        EXPECT_EQ(indicator(7580 + 15), 0);
        EXPECT_EQ(indicator(7596 + 15), 0);
    }
}

TEST_F(MeteringRepeater, DynamicsPagesAndTheSelectedStereoInput)
{
    Listen(cMeteringUtility::GetParamPoint(eMeterType(51), 2));
    Listen(cMeteringUtility::GetParamPoint(eMeterType(64), 63));
    for (UWORD method = 7367; method <= 7380; ++method)
        Listen(method);
    for (UWORD flag = 0; flag < 6; ++flag)
        Listen(UWORD(cMeteringRepeaterBase::P_SELECTED_STATUS_FLAG + flag));
    const UBYTE immediate[2] = {0xFF, 0xFF}; // the gain word of 0x7FFF
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_ATTACK, immediate, 2);
    Pump();

    // Inputs 20 and 21 as a stereo pair: type 1 of 21 and type 6 of 20 and 21.
    mRepeater->SelectInput(20, true);
    auto input1 = FloorPage(0);
    SetValue(input1, (21 * 5 + 1) * 2, -500);
    SetValue(input1, (20 * 5 + 3) * 2, -6000);
    Send(0, input1);
    auto input2 = FloorPage(1);
    SetValue(input2, (20 * 4 + 0) * 2, -9000);
    SetValue(input2, (21 * 4 + 0) * 2, -8000);
    Send(1, input2);

    auto dynamics1 = FloorPage(4);
    // The first dynamics page has 10 words per unit and the second 8. Column 4 of unit 2 gives
    // type 51, which is raw, and column 7 of unit 63 gives type 64, which is ramped.
    SetValue(dynamics1, (2 * 10 + 4) * 2, -111);
    Send(4, dynamics1);
    auto dynamics2 = FloorPage(5);
    SetValue(dynamics2, (63 * 8 + 7) * 2, -222);
    Send(5, dynamics2);

    EXPECT_EQ(mProbe->ReceivedWith(cMeteringUtility::GetParamPoint(eMeterType(51), 2)).back().mLength, 3);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringUtility::GetParamPoint(eMeterType(51), 2)).back().GetDataBufferSWORD(0),
              -111);
    EXPECT_EQ(Last(cMeteringUtility::GetParamPoint(eMeterType(64), 63)).first, -222);
    // Type 1: left on 7377, right on 7378; type 4 (column 3) on 7371; type 6 the larger of the two.
    EXPECT_EQ(Last(7377).first, -32767);
    EXPECT_EQ(Last(7378).first, -500);
    EXPECT_EQ(Last(7371).first, -6000);
    // Input 20 has -9000 and input 21 has -8000, so the single type 6 meter of the pair shows
    // -8000.
    EXPECT_EQ(Last(7368).first, -8000);
    auto flag = [&](int n) {
        return mProbe->ReceivedWith(UWORD(cMeteringRepeaterBase::P_SELECTED_STATUS_FLAG + n))
            .back()
            .GetDataBufferUBYTE(0);
    };
    EXPECT_EQ(flag(0), 1) << "the right side's type 1 peak is above -3 dB";
    EXPECT_EQ(flag(1), 0);
    EXPECT_EQ(flag(2), 0);

    // Out-of-range selections are refused.
    cTraceCapture trace;
    // Input 127 is the last one, so a pair starting there would need an input 128. Mixes end at 63
    // and FX units at 15.
    mRepeater->SelectInput(127, true);
    mRepeater->SelectMix(64, false);
    mRepeater->SelectFXUnit(16);
    EXPECT_EQ(trace.CountPrinted("out of range"), 3);
    Send(5, FloorPage(5));
    EXPECT_EQ(Count(7377), 1u) << "no selection, no selected-channel meters";
}

TEST_F(MeteringRepeater, QueueThresholdsSkipAndDropPagesButStillRelayThem)
{
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(2), 0);
    Listen(point);
    Listen(cMeteringRepeaterBase::P_PAGE_INPUT_1);
    Listen(cMeteringRepeaterBase::P_PAGE_MIX);
    Listen(cMeteringRepeaterBase::P_SILENCE_METER);
    const UWORD mixPoint = cMeteringUtility::GetParamPoint(eMeterType(10), 0);
    Listen(mixPoint);

    // Each page moves the two points, so that every page taken informs them.
    SWORD level = -20000;
    auto page = [&level](int kind) {
        auto bytes = FloorPage(kind);
        SetValue(bytes, 0, level += 100);
        return bytes;
    };
    mRepeater->mWaiting = 15000;
    Send(0, page(0));
    EXPECT_EQ(Count(point), 1u) << "15000 waiting is not too many";

    // The lower threshold is looked at when the first input page arrives, and the result holds
    // until the next such page. The mix page is therefore dropped too, although the queue is empty
    // by then, which makes two dropped pages.
    mRepeater->mWaiting = 15001;
    Send(0, page(0));
    mRepeater->mWaiting = 0;
    Send(2, page(2));
    EXPECT_EQ(Count(point), 1u);
    EXPECT_EQ(Count(mixPoint), 0u) << "the skip set at the first page holds for the pages after it";
    EXPECT_EQ(Count(cMeteringRepeaterBase::P_PAGE_INPUT_1), 2u);
    EXPECT_EQ(Count(cMeteringRepeaterBase::P_PAGE_MIX), 1u);
    EXPECT_EQ(Count(cMeteringRepeaterBase::P_SILENCE_METER), 1u) << "what follows the meters still runs";
    EXPECT_EQ(mRepeater->GetDroppedPages(), 2u);

    // With an empty queue this first page clears the skip, so the mix page that follows can be
    // stopped only by the upper threshold.
    Send(0, page(0));
    mRepeater->mWaiting = 25001;
    Send(2, page(2));
    EXPECT_EQ(Count(point), 2u);
    EXPECT_EQ(Count(mixPoint), 0u) << "above 25000 even a page after a clear first page is dropped";
    EXPECT_EQ(mRepeater->GetDroppedPages(), 3u);
    // 25000 is over the lower limit, but that one is not applied to a mix page, and it is not
    // above the upper one. The page is taken.
    mRepeater->mWaiting = 25000;
    Send(2, page(2));
    EXPECT_EQ(Count(mixPoint), 1u);

    cTraceCapture trace;
    // 100 bytes cannot hold 128 inputs of 5 words, which take 1280. The length is checked before
    // relaying, so subscribers to whole pages never get a truncated one.
    std::vector<UBYTE> shortPage(100);
    Send(0, shortPage);
    EXPECT_TRUE(trace.Contains("too short"));
    EXPECT_EQ(Count(cMeteringRepeaterBase::P_PAGE_INPUT_1), 3u) << "a short page is not relayed";
}

// A point is told again only when what it carries changes; a raw point (a
// gain reduction, whose histories take one column per value) at every page.
TEST_F(MeteringRepeater, AnUnchangedPointIsNotToldAgain_AChangedOneAtTheNextPage)
{
    // At the default attack the first point would be told three times on its way up, at -22527,
    // -12287 and -6000. The fastest attack settles it on the first page, so that any further
    // inform would be a repeat.
    const UBYTE immediate[2] = {0xFF, 0xFF}; // attack 0x7FFF
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_ATTACK, immediate, 2);
    const UWORD still = cMeteringUtility::GetParamPoint(eMeterType(2), 3);
    const UWORD moving = cMeteringUtility::GetParamPoint(eMeterType(5), 3);
    const UWORD raw = cMeteringUtility::GetParamPoint(eMeterType(8), 3);
    const UWORD indicator = cMeteringRepeaterBase::P_INPUT_PEAK_INDICATOR + 3;
    for (UWORD method : {still, moving, raw, indicator, UWORD(cMeteringRepeaterBase::P_SILENCE_METER)})
        Listen(method);
    auto page1 = FloorPage(0);
    SetValue(page1, (3 * 5 + 0) * 2, -6000);
    SetValue(page1, (3 * 5 + 4) * 2, -7000);
    auto page2 = FloorPage(1);
    SetValue(page2, (3 * 4 + 2) * 2, -300);
    for (int i = 0; i < 4; ++i)
    {
        Send(0, page1);
        Send(1, page2);
        Send(2, FloorPage(2));
    }
    EXPECT_EQ(Count(still), 1u);
    EXPECT_EQ(Count(moving), 1u);
    EXPECT_EQ(Count(raw), 4u) << "a raw point at every page that comes";
    // The raw level of -300 does not light the indicator: a gain reduction is no sign of a loud
    // input.
    EXPECT_EQ(Count(indicator), 0u);
    EXPECT_EQ(Count(cMeteringRepeaterBase::P_SILENCE_METER), 1u);

    // Only type 5 moves. Its neighbour on the same page must stay silent, which shows that changes
    // are tracked per point and not per page.
    SetValue(page1, (3 * 5 + 4) * 2, -6500);
    Send(0, page1);
    EXPECT_EQ(Count(still), 1u);
    ASSERT_EQ(Count(moving), 2u);
    EXPECT_EQ(Last(moving), std::make_pair(SWORD(-6500), SWORD(-6500)));
}

// A subscriber that links without sync is sent the point's current value at
// once, as one that links with sync is: pages may not come again for long.
TEST_F(MeteringRepeater, ANewLinkGetsTheCurrentValueAtOnce)
{
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(15), 6);
    const UWORD raw = cMeteringUtility::GetParamPoint(eMeterType(18), 6);
    auto page = FloorPage(2);
    // The level is -22522, five above what one attack step can reach. The value stops at -22527
    // and the peak takes -22522, so the two halves of the inform can be told apart.
    SetValue(page, (6 * 9 + 5) * 2, -32767 + 10240 + 5);
    SetValue(page, (6 * 9 + 8) * 2, -1500);
    Send(2, page);
    for (bool sync : {false, true})
    {
        // A new probe in each round, with no page sent after it links, so that whatever it
        // receives can come only from the linking. Exactly one message is allowed: linking with
        // sync must not deliver the value twice.
        cProbeObject late("late probe", 2);
        Subscribe(*mRepeater, late, point, point, sync);
        Subscribe(*mRepeater, late, raw, raw, sync);
        const auto values = late.ReceivedWith(point);
        ASSERT_EQ(values.size(), 1u) << "sync " << sync;
        EXPECT_EQ(values[0].mLength, 4);
        EXPECT_EQ(values[0].GetDataBufferSWORD(0), -32767 + 10240);
        EXPECT_EQ(values[0].GetDataBufferSWORD(2), -32767 + 10240 + 5);
        const auto raws = late.ReceivedWith(raw);
        ASSERT_EQ(raws.size(), 1u) << "sync " << sync;
        EXPECT_EQ(raws[0].mLength, 3);
        EXPECT_EQ(raws[0].GetDataBufferSWORD(0), -1500);
    }
}

// When the pages stop (nothing changes at the source) a meter still on its
// way down, or holding a peak, goes on at every tick as if the last page had
// come again; then the repeater leaves the ticks.
TEST_F(MeteringRepeater, AMeterStillFallingWhenThePagesStopFallsOnThenTheRepeaterRests)
{
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(10), 2);
    Listen(point);
    auto loud = FloorPage(2);
    SetValue(loud, (2 * 9 + 0) * 2, -30000);
    Send(2, loud);
    // From the floor to -30000 is less than one attack step, so the value arrives in a single
    // page. The floor page then takes it down 384, to -30384, while the peak holds.
    ASSERT_EQ(Last(point), std::make_pair(SWORD(-30000), SWORD(-30000)));
    Send(2, FloorPage(2));
    ASSERT_EQ(Last(point), std::make_pair(SWORD(-30384), SWORD(-30000)));

    // Falling 384 a page from -30384 reaches the floor after 7 more; the peak
    // drops to it 25 pages after the last rise.
    auto ticked = [&] { return gRegistryRouter->IsTicked(mRepeater.get()); };
    int ticks = 0;
    // At least two ticks run before the tick registration is asked about, and the limit of 1000
    // ends the loop if the repeater never rests.
    for (; ticks < 1000 && (ticks < 2 || ticked()); ++ticks)
        Tick();
    EXPECT_FALSE(ticked()) << "the repeater rests once its meters do";
    std::vector<std::pair<SWORD, SWORD>> told;
    for (const cKVNetMessage& message : mProbe->ReceivedWith(point))
        told.emplace_back(message.GetDataBufferSWORD(0), message.GetDataBufferSWORD(2));
    ASSERT_GE(told.size(), 4u);
    EXPECT_EQ(told[2], std::make_pair(SWORD(-30768), SWORD(-30000)));
    EXPECT_EQ(told.back(), std::make_pair(SWORD(-32767), SWORD(-32767)));
    for (size_t i = 1; i < told.size(); ++i)
        EXPECT_NE(told[i], told[i - 1]) << "told twice the same at " << i;
    // The value's 8 steps down, then the peak's fall: nothing told in between.
    EXPECT_EQ(told.size(), 2u + 7u + 1u);

    // A page that comes again wakes it; one that changes a meter is told at once.
    auto again = FloorPage(2);
    SetValue(again, (2 * 9 + 0) * 2, -100);
    Send(2, again);
    EXPECT_EQ(Last(point).second, -100);
    // The value has made only its first step towards -100, so there is still movement and the
    // repeater must have taken up the ticks again.
    Tick();
    EXPECT_TRUE(ticked());
}

// A peak held for good (hold count 0) and reset while no pages come still
// reaches the subscribers.
TEST_F(MeteringRepeater, APeakResetWithoutPagesIsTold)
{
    const UWORD hold = 0;
    const UBYTE word[2] = {UBYTE(hold >> 8), UBYTE(hold)};
    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_HOLD, word, 2);
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(2), 0);
    Listen(point);
    auto page = FloorPage(0);
    SetValue(page, 0, -1000);
    // Four pages bring the value up to -1000 at the default attack. The lower page after them
    // leaves the value falling towards -4000 and the peak at -1000.
    for (int i = 0; i < 4; ++i)
        Send(0, page);
    SetValue(page, 0, -4000);
    Send(0, page);
    auto ticked = [&] { return gRegistryRouter->IsTicked(mRepeater.get()); };
    for (int i = 0; i < 1000 && (i < 2 || ticked()); ++i)
        Tick();
    // A peak that is held for good is not a reason to keep ticking; otherwise a hold count of 0
    // would leave the repeater busy forever.
    ASSERT_FALSE(ticked());
    ASSERT_EQ(Last(point), std::make_pair(SWORD(-4000), SWORD(-1000)));

    Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_RESET_PEAKS);
    Pump();
    // The reset has to set the resting repeater going again. The first peak told after -1000 must
    // be -4000, the level of the last page, and not the floor to which the reset itself puts the
    // peak.
    for (int i = 0; i < 1000 && Last(point).second == -1000; ++i)
        Tick();
    EXPECT_EQ(Last(point), std::make_pair(SWORD(-4000), SWORD(-4000)));
}

TEST_F(MeteringRepeater, BallisticsSettingsStatusRecallAndDefaults)
{
    cProbeObject asker("asker", 1);
    Listen(cMeteringRepeaterBase::P_ATTACK);
    Listen(cMeteringRepeaterBase::P_HOLD);
    Post(mRepeater->GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Pump();
    auto reply = asker.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(reply.size(), 1u);
    // The stored record is a version byte of 1 followed by three words: attack at byte 1, decay at
    // byte 3 and hold at byte 5.
    ASSERT_EQ(reply[0].mLength, 7);
    EXPECT_EQ(reply[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(reply[0].GetDataBufferUWORD(5), 25);
    const UWORD attackWord = reply[0].GetDataBufferUWORD(1);
    const UWORD decayWord = reply[0].GetDataBufferUWORD(3);

    // Recall of the record read back gives the same settings and tells the subscribers.
    std::vector<UBYTE> record = {
        1, UBYTE(attackWord >> 8), UBYTE(attackWord), UBYTE(decayWord >> 8), UBYTE(decayWord), 0, 7};
    Post(mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), 7);
    Pump();
    // Attack and decay are stored as converted words, so reading them back and recalling them must
    // land exactly on the defaults, without drift.
    EXPECT_EQ(mRepeater->GetAttack(), cMeteringRepeaterBase::cDefaultAttack);
    EXPECT_EQ(mRepeater->GetDecay(), cMeteringRepeaterBase::cDefaultDecay);
    EXPECT_EQ(mRepeater->GetHold(), 7);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringRepeaterBase::P_ATTACK).back().GetDataBufferUWORD(0), attackWord);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringRepeaterBase::P_HOLD).back().GetDataBufferUWORD(0), 7);

    cTraceCapture trace;
    record[0] = 2;
    // Both refused records carry a hold of 9, so accepting either would show up as a change from
    // 7. The first has the wrong version; the second has the right one but is a byte short.
    record[6] = 9;
    Post(mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), 7);
    record[0] = 1;
    Post(mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), 6);
    Pump();
    EXPECT_TRUE(trace.Contains("Surface Metering Repeater - Mismatch version numbers"));
    EXPECT_EQ(mRepeater->GetHold(), 7) << "neither a wrong version nor a short record changes anything";

    // Going back to the defaults must tell the subscribers too, just as a recall does.
    Post(mRepeater->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_EQ(mRepeater->GetHold(), 25);
    EXPECT_EQ(mProbe->ReceivedWith(cMeteringRepeaterBase::P_HOLD).back().GetDataBufferUWORD(0), 25);

    cProbeObject late("late probe", 1);
    Subscribe(*mRepeater, late, cMeteringRepeaterBase::P_HOLD, cMeteringRepeaterBase::P_HOLD, true);
    EXPECT_EQ(late.ReceivedWith(cMeteringRepeaterBase::P_HOLD).back().GetDataBufferUWORD(0), 25);
}

TEST_F(MeteringRepeater, AssignmentsLinkTheSixPagesOfTheSource)
{
    cProbeObject source("Metering Sources", 7);
    mRepeater->CreateAssignments("Metering Sources", 0, false);
    Pump();
    // The source's pages sit on methods 0x1001 to 0x1006, and each must have exactly one link.
    for (UWORD page = 0; page < cMeteringRepeaterBase::cNumberOfPages; ++page)
        EXPECT_EQ(source.GetNumberOfInformListItems(UWORD(0x1001 + page)), 1) << page;
    // Calling again with a second argument of 1 must take the earlier link away; if it stayed, the
    // repeater would go on receiving pages from the old assignment.
    mRepeater->CreateAssignments("Metering Sources", 1, false);
    Pump();
    EXPECT_EQ(source.GetNumberOfInformListItems(0x1001), 0);
}
