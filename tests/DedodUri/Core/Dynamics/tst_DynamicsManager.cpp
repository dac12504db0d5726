// The dynamics program defines, the dynamics manager's pairing and the
// units' messages: status and side-chain records, points with their range
// forcing and crossover pushing, type switching and the right-hand unit of a
// stereo pair.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "cDynamicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

// ---------------------------------------------------------------------------
// Program defines

TEST(DynamicsProgramDefines, TypeRecords_GiveNamesRangesAndFormats)
{
    // Switches are offset words too: 0x8000 is off and 0x8010, sixteen steps higher, is on.
    const sOctiveParameterType bypass = cDynamicsProgramDefines::GetParameterTypeForParamPoint(OCTIVE_BYPASS);
    EXPECT_STREQ(bypass.mName, "Bypass");
    EXPECT_EQ(bypass.mMin, 0x8000);
    EXPECT_EQ(bypass.mMax, 0x8010);
    EXPECT_EQ(bypass.mFormat, 4);
    const sOctiveParameterType trim = cDynamicsProgramDefines::GetParameterTypeForParamPoint(OCTIVE_TRIM);
    EXPECT_STREQ(trim.mName, "Octive Trim");
    // The trim range is symmetrical about 0x8000: 0x78, or 120 steps, to either side.
    EXPECT_EQ(trim.mMin, 0x7F88);
    EXPECT_EQ(trim.mMax, 0x8078);
    EXPECT_EQ(trim.mFormat, 10);
    // The two thresholds differ only in their lower bound.
    const auto mbc = cDynamicsProgramDefines::GetParameterType(MBC_THRESHOLD_PARAM_TYPE);
    const auto dyneq = cDynamicsProgramDefines::GetParameterType(DYNEQ_THRESHOLD_PARAM_TYPE);
    EXPECT_EQ(mbc.mMin, 0x7A40);
    EXPECT_EQ(dyneq.mMin, 0x79C0);
    EXPECT_EQ(mbc.mMax, dyneq.mMax);
    // A record's own type has to equal its place in the enumeration, otherwise a lookup by type
    // would return a neighbour's name and range.
    for (int t = 0; t < cDynamicsProgramDefines::cNumberOfTypes; ++t)
        EXPECT_EQ(cDynamicsProgramDefines::GetParameterType(static_cast<eOctiveParamType>(t)).mParamType, t);
}

TEST(DynamicsProgramDefines, EveryTypeRecord_ItsNameAndRange)
{
    // Rows stand in the order of eOctiveParamType, since the loop uses the row number as the type.
    // A new type needs its row at the same position.
    const struct
    {
        const char* mName;
        UWORD mMin;
        UWORD mMax;
    } types[] = {
        {"Octive Trim", 32648, 32888}, {"Threshold", 31296, 33344}, {"Attack", 14759, 32633},
        {"Release", 27996, 37541},     {"Gain", 32708, 32948},      {"Ratio", 32768, 33600},
        {"Freq 1", 10699, 55921},      {"Freq 2", 10699, 55921},    {"Freq 3", 10699, 55921},
        {"Slope", 32768, 32800},       {"Type", 32768, 32848},      {"Soft Knee", 32768, 32784},
        {"Band In", 32768, 32784},     {"Width", 32768, 33280},     {"Frequency", 15307, 55921},
        {"Cut/Boost", 0, 108},         {"Threshold", 31168, 33344}, {"Above/Below", 32768, 32784},
        {"Release", 32768, 32784},     {"Band In", 32768, 32784},   {"Bypass", 32768, 32784},
    };
    // Asserted before the loop, so a type added without a row stops the test instead of comparing
    // shifted rows.
    ASSERT_EQ(cDynamicsProgramDefines::cNumberOfTypes, int(std::size(types)));
    for (int t = 0; t < int(std::size(types)); ++t)
    {
        // The number identifies a failing row, because the names Threshold, Release and Band In
        // occur twice.
        SCOPED_TRACE(t);
        const sOctiveParameterType record = cDynamicsProgramDefines::GetParameterType(static_cast<eOctiveParamType>(t));
        EXPECT_STREQ(record.mName, types[t].mName);
        EXPECT_EQ(record.mMin, types[t].mMin);
        EXPECT_EQ(record.mMax, types[t].mMax);
    }
}

TEST(DynamicsProgramDefines, Defaults_DependOnTheModeOnlyAtBand3AndTheCrossovers)
{
    // Band-in point 3 starts out in three-band mode and in for four-band mode, matching what a
    // unit does when its type is switched.
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_THREE, MBC_BAND_IN_3), 0x8000);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_FOUR, MBC_BAND_IN_3), 0x8010);
    for (eOctiveParamPoint p : {MBC_BAND_IN_1, MBC_BAND_IN_2, MBC_BAND_IN_4})
        EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_THREE, p), 0x8010);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_THREE, MBC_FREQ_1), 0x5396);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_FOUR, MBC_FREQ_3), 0xBDE9);
    // 54 is the middle of the Cut/Boost range of 0 to 108.
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYN_TYPE_MBC_FOUR, DYNEQ_CUT_BOOST_2), 54);
    cTraceCapture trace;
    // An unknown mode is traced but still gets a value, so a caller cannot tell from the result
    // that the mode was wrong.
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(static_cast<eDynamicsType>(7), MBC_SLOPE), 0x8020);
    EXPECT_TRUE(trace.Contains("Unhandled DynamicsType: 7"));
}

TEST(DynamicsProgramDefines, BandLookups_TraceWhatHasNoBand)
{
    // Looks up the band from a point; the checks further down go the other way, from a type and a
    // band to the point.
    EXPECT_EQ(cDynamicsProgramDefines::GetMBCBandForParamPoint(MBC_ATTACK_3), MBC_BAND_3);
    EXPECT_EQ(cDynamicsProgramDefines::GetMBCBandForParamPoint(MBC_RATIO_4), MBC_BAND_4);
    EXPECT_EQ(cDynamicsProgramDefines::GetDynEQBandForParamPoint(DYNEQ_BAND_IN_2), DYNEQ_BAND_2);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForMBCBand(MBC_RELEASE_PARAM_TYPE, MBC_BAND_2), MBC_RELEASE_2);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForDynEQBand(DYNEQ_ABOVE_BELOW_PARAM_TYPE, DYNEQ_BAND_3),
              DYNEQ_ABOVE_BELOW_3);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForDynEQBand(DYNEQ_BAND_IN_PARAM_TYPE, DYNEQ_BAND_4),
              DYNEQ_BAND_IN_4);
    cTraceCapture trace;
    // A crossover belongs to no single band. The lookup traces this and returns MBC_BAND_1, which
    // looks the same as a real answer.
    EXPECT_EQ(cDynamicsProgramDefines::GetMBCBandForParamPoint(MBC_FREQ_2), MBC_BAND_1);
    EXPECT_TRUE(trace.Contains("Unhandled Param: 18, it does not have a sub band"));
    // In this direction the failure is visible, since OCTIVE_NUM_PARAM_POINTS is not a point. A
    // caller has to check for it before using the result as an index.
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForMBCBand(MBC_SLOPE_PARAM_TYPE, MBC_BAND_1),
              OCTIVE_NUM_PARAM_POINTS);
    EXPECT_TRUE(trace.Contains("Unhandled ParamType: 9, it does not have a sub band"));
}

TEST(DynamicsProgramDefines, HalfStepsAndClamping)
{
    struct sCase
    {
        UWORD mWord;
        double mHalfDB;
    };
    // Sixteen steps make one half, and a part step is dropped towards zero: 0x800F is 15 steps up
    // and gives 0.0, while 0x7FE1 is 31 steps down and gives -0.5, not -1.0.
    for (const sCase c : {sCase{0x8010, 0.5},
                          {0x8240, 18.0},
                          {0x7FF0, -0.5},
                          {0x7FF1, 0.0},
                          {0x800F, 0.0},
                          {0x7FE0, -1.0},
                          {0x7FE1, -0.5}})
        EXPECT_EQ(cDynamicsProgramDefines::GetFromOffsetHalved(c.mWord), c.mHalfDB) << c.mWord;
    // 18.0 is 36 halves of 16 steps, 576 or 0x240 above 0x8000.
    EXPECT_EQ(cDynamicsProgramDefines::GetToOffsetHalved(18.0), 0x8240);
    EXPECT_EQ(cDynamicsProgramDefines::GetToOffsetHalved(-0.5), 0x7FF0);
    // The value is taken in a type wider than a word, so -5 and 70000 are limited instead of
    // wrapping round.
    EXPECT_EQ(cDynamicsProgramDefines::RangeLimitValue(-5, 0x8000, 0x8010), 0x8000);
    EXPECT_EQ(cDynamicsProgramDefines::RangeLimitValue(70000, 0, 0x6C), 0x6C);
    EXPECT_EQ(cDynamicsProgramDefines::RangeLimitValue(0x8008, 0x8000, 0x8010), 0x8008);
    // With min above max, every value above max is max.
    EXPECT_EQ(cDynamicsProgramDefines::RangeLimitValue(50, 100, 10), 10);
}

// ---------------------------------------------------------------------------
// The manager

class DynamicsManager : public cDynamicsFixture
{
protected:
    void SetUp() override
    {
        cDynamicsFixture::SetUp();
        Build();
    }
    // The 140 bytes are version, type, the 18-byte side-chain record from byte 2, and 60 points of
    // two bytes from byte 20: 20 + 2 * 60 = 140. Tests change a point by writing the low byte at
    // 20 + 2 * point + 1.
    std::vector<UBYTE> Status(const cDynamicsUnit& unit) { return Ask(unit, M_ALL_GET_CURRENT_STORE); }
    // Bytes 0 to 3 say for each compressor band whether it keys itself, and 16 and 17 name the key
    // source. With compressorSelf false just band 0 is cleared, so a test can tell a keyed band
    // from its self-keyed neighbours.
    static std::vector<UBYTE> SideChainRecord(bool compressorSelf, int keyType, int keyNumber)
    {
        std::vector<UBYTE> record(18, 0);
        for (int b = 0; b < 4; ++b)
        {
            record[b] = compressorSelf ? 1 : (b == 0 ? 0 : 1);
            record[4 + b] = 1;
        }
        record[16] = static_cast<UBYTE>(keyType);
        record[17] = static_cast<UBYTE>(keyNumber);
        return record;
    }
};

TEST_F(DynamicsManager, Builds64NamedUnitsInFixedPairs)
{
    for (int n = 0; n < 64; ++n)
    {
        char name[32];
        // Names count from 01 while Unit() counts from 0, so a trace about Unit(14) says Dynamics
        // Unit 15.
        std::snprintf(name, sizeof(name), "Dynamics Unit %02d", n + 1);
        EXPECT_STREQ(Unit(n).GetName(), name);
        // n ^ 1 flips the lowest bit and so gives the other member of the pair: 0 and 1, 2 and 3,
        // up to 62 and 63.
        EXPECT_EQ(Unit(n).GetPairedUnit(), &Unit(n ^ 1));
        EXPECT_EQ(Unit(n).IsLeftHand(), n % 2 == 0);
        // Having a partner is permanent, being stereo is not: that depends on what is patched to
        // the two units.
        EXPECT_FALSE(Unit(n).IsStereo());
    }
    EXPECT_NE(gRegistryRouter->LookupHandle("Dynamics Manager"), KVNet::cNoHandle);
}

TEST_F(DynamicsManager, SecondPartner_IsRefusedWithItsTrace)
{
    cTraceCapture trace;
    // Unit 0 got its partner while being built. A second one is refused and the first kept, since
    // replacing it would leave Unit(1) pointing at a unit that no longer points back.
    Unit(0).SetPairedUnit(&Unit(5));
    EXPECT_EQ(Unit(0).GetPairedUnit(), &Unit(1));
    EXPECT_TRUE(trace.Contains("Paired Unit already set! Dynamics Unit 01"));
}

TEST_F(DynamicsManager, PairingTable)
{
    // Source types are plain numbers here and are cast in the loop; source numbers count from 0.
    struct sCase
    {
        const char* mWhat;
        int mLeftType;
        int mLeftNumber;
        int mRightType;
        int mRightNumber;
        bool mInputPairStereo;
        bool mMainsStereo;
        bool mStereo;
    };
    // A stereo pair needs the same type on both sides, neighbouring numbers with an even one on
    // the left, and a source that is itself stereo. Groups, auxes and matrices have separate mono
    // and stereo types, while inputs and mains take it from the configuration.
    const sCase cases[] = {
        {"insert A on a stereo input pair", 8, 4, 8, 5, true, true, true},
        {"insert B on a stereo input pair", 9, 4, 9, 5, true, true, true},
        {"inputs 5 and 6", 8, 5, 8, 6, true, true, false},
        {"a mono input pair", 8, 4, 8, 5, false, true, false},
        {"stereo group insert", 22, 2, 22, 3, false, true, true},
        {"stereo group, odd left", 22, 3, 22, 4, false, true, false},
        {"stereo aux insert", 24, 0, 24, 1, false, true, true},
        {"stereo matrix insert", 27, 0, 27, 1, false, true, true},
        {"main insert, stereo mains", 25, 0, 25, 1, false, true, true},
        {"main insert, mono main", 25, 0, 25, 1, false, false, false},
        {"mono group insert", 21, 0, 21, 1, false, true, false},
        {"mono aux insert", 23, 0, 23, 1, false, true, false},
        {"mono matrix insert", 26, 0, 26, 1, false, true, false},
        {"nothing patched", 20, 0, 20, 1, false, true, false},
        {"different types", 8, 4, 9, 5, true, true, false},
    };
    for (const sCase& c : cases)
    {
        // The settings are rebuilt for each row, so no row depends on the one before.
        mConfiguration.mInputs = sInputConfigurationSettings();
        // Pair 2 covers inputs 4 and 5. Inputs 5 and 6 therefore belong to different pairs and
        // stay mono although pair 2 is stereo in that row.
        mConfiguration.mInputs.mPairIsStereo[2] = c.mInputPairStereo ? 1 : 0;
        mConfiguration.mMixes = sMixerConfigurationSettings::Default();
        mConfiguration.mMixes.mMainLRStereo = c.mMainsStereo;
        const sAudioSource left(static_cast<eAudioSourceType>(c.mLeftType), static_cast<UWORD>(c.mLeftNumber));
        const sAudioSource right(static_cast<eAudioSourceType>(c.mRightType), static_cast<UWORD>(c.mRightNumber));
        EXPECT_EQ(mManager->IsStereoPair(left, right), c.mStereo) << c.mWhat;
    }
    cTraceCapture trace;
    // An unknown type counts as not stereo and leaves a trace, even with fitting numbers on both
    // sides.
    EXPECT_FALSE(mManager->IsStereoPair(sAudioSource(static_cast<eAudioSourceType>(30), 0),
                                        sAudioSource(static_cast<eAudioSourceType>(30), 1)));
    EXPECT_TRUE(trace.Contains("Unhandled mSourceType 30"));
}

TEST_F(DynamicsManager, PatchChange_RevalidatesPairingAndWritesTheStereoWord)
{
    MakeStereoPair(4);
    EXPECT_TRUE(Unit(4).IsLeftHandInStereo());
    EXPECT_TRUE(Unit(5).IsRightHandInStereo());
    EXPECT_FALSE(Unit(6).IsStereo());
    // Word 140 holds the stereo state: 0x10000000 for stereo and 0 for mono. at() throws if the
    // word was not written at all, so this also checks that the write took place.
    EXPECT_EQ(TakeWrites(4).mWords.at(140), 0x10000000u);

    // Changing the patch table alone is not enough; the message to the manager below is what makes
    // it look at the pairs again.
    mPatching.mSources[5] = sAudioSource();
    Post(mManager->GetHandle(), PARAMETER_BASE, nullptr, 0);
    Pump();
    EXPECT_FALSE(Unit(4).IsStereo());
    EXPECT_FALSE(Unit(5).IsStereo());
    // The former right-hand unit has to write the 0 itself, or its processor slot would go on
    // working as half of a pair.
    EXPECT_EQ(TakeWrites(5).mWords.at(140), 0u);
}

TEST_F(DynamicsManager, LeftHandUnit_KeepsItsPartnerInStep)
{
    MakeStereoPair(0);
    // This tick and the drain get the copying and writing that the pairing caused out of the way,
    // so what follows belongs to the one point sent.
    Tick();
    Drain(eFPGADynamicsProcessor);
    SubscribeAll(Unit(1), *mOther);
    SendPoint(Unit(0), MBC_GAIN_2, 0x8064);
    EXPECT_EQ(Unit(1).GetPoint(MBC_GAIN_2), 0x8000) << "copied by the next push, not at once";
    Tick();
    EXPECT_EQ(Unit(1).GetPoint(MBC_GAIN_2), 0x8064);
    // The partner tells its own subscribers about a copied value, so a control attached to the
    // right-hand unit stays up to date.
    EXPECT_EQ(HeardPoints(*mOther), (std::vector<std::pair<int, UWORD>>{{MBC_GAIN_2, 0x8064}}));
    // The partner writes first, then the unit itself.
    const auto order = TakeWriteOrder();
    // Asserted because front() and back() need an entry. The first member of an entry is the unit
    // number.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front().first, 1);
    EXPECT_EQ(order.back().first, 0);
}

TEST_F(DynamicsManager, RightHandUnit_IgnoresSetsButAnswersWithItsOwnStatus)
{
    MakeStereoPair(0);
    Tick();
    cDynamicsUnit& right = Unit(1);
    // Taken after the tick that brought the pair into step, so a later difference can come only
    // from the messages below.
    const std::vector<UBYTE> before = Status(right);
    ASSERT_EQ(before.size(), 140u);

    std::vector<UBYTE> changed = before;
    // Trim stands at 0x8000, so changing the low byte alone gives 0x8020.
    changed[20 + 2 * OCTIVE_TRIM + 1] = 0x20; // trim 0x8020
    Send(right, M_ALL_SET_CURRENT_STORE, changed);
    Send(right, cDynamicsUnit::P_STATUS, changed);
    SendPoint(right, MBC_GAIN_1, 0x8050);
    Send(right, cDynamicsUnit::P_RESET, {});
    Send(right, cDynamicsUnit::P_SIDE_CHAIN, SideChainRecord(false, 1, 3));
    // Compares the whole record, so a single setting that slipped through any of the five messages
    // would show.
    EXPECT_EQ(Status(right), before);
    // The same messages act on a mono unit.
    Send(Unit(2), M_ALL_SET_CURRENT_STORE, changed);
    // Shows that the record itself is valid, and that the right-hand unit ignored it because of
    // its role and not because of its content.
    EXPECT_EQ(Unit(2).GetPoint(OCTIVE_TRIM), 0x8020);
}

TEST_F(DynamicsManager, CrossoverPush_MovesNeighboursAndTellsTheSender)
{
    cDynamicsUnit& unit = Unit(2);
    SubscribeAll(unit, *mSender);
    // Sets f2 low enough to be pushed by the next step; f3 keeps its default near 6 kHz.
    SendPoint(unit, MBC_FREQ_2, FreqToUWORD(2000.0));
    mSender->ClearReceived();

    SendPoint(unit, MBC_FREQ_1, FreqToUWORD(1000.0));
    // Neighbouring crossovers keep a ratio of at least about 2.414, so f1 at 1000 Hz lifts f2 from
    // 2000 to 2414 Hz. f3 would have to be at least 2414 * 2.414, about 5827 Hz, and already is.
    EXPECT_NEAR(UWORDToFreq(unit.GetPoint(MBC_FREQ_2)), 2414.0, 1.0);
    EXPECT_NEAR(UWORDToFreq(unit.GetPoint(MBC_FREQ_3)), 6000.0, 2.0) << "f3 above 5.827 kHz stays";
    // f1 itself is held at 0.414 of the new f2, and every moved point is echoed.
    EXPECT_LE(UWORDToFreq(unit.GetPoint(MBC_FREQ_1)), 1000.0);
    const auto heard = HeardPoints(*mSender);
    // f2 comes before f1, and f3 is absent because it did not move. The sender hears f1 as well,
    // since the unit may hold a slightly different word from the one sent.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(int(MBC_FREQ_2), unit.GetPoint(MBC_FREQ_2)));
    EXPECT_EQ(heard[1], std::make_pair(int(MBC_FREQ_1), unit.GetPoint(MBC_FREQ_1)));
    // Moving f1 also changes how far f2 may go, so its range is told once.
    EXPECT_EQ(mSender->ReceivedWith(UWORD(cDynamicsUnit::P_RANGE + MBC_FREQ_2)).size(), 1u);

    // A lower f3 is pushed too.
    SendPoint(unit, MBC_FREQ_3, FreqToUWORD(5000.0));
    // f1 and f2 are lowered first to make room, after which f3 can stand at 5000 Hz. The final f1
    // of 1000 Hz then has to push f2 and, through it, f3.
    SendPoint(unit, MBC_FREQ_1, FreqToUWORD(100.0));
    SendPoint(unit, MBC_FREQ_2, FreqToUWORD(1000.0));
    SendPoint(unit, MBC_FREQ_3, FreqToUWORD(5000.0));
    SendPoint(unit, MBC_FREQ_1, FreqToUWORD(1000.0));
    // 2.41 instead of 2.414 leaves room for the rounding of the frequency words, and 5800 below
    // does the same for 5827 Hz.
    EXPECT_GE(UWORDToFreq(unit.GetPoint(MBC_FREQ_3)), 2.41 * UWORDToFreq(unit.GetPoint(MBC_FREQ_2)));
    EXPECT_GT(UWORDToFreq(unit.GetPoint(MBC_FREQ_3)), 5800.0);
}

TEST_F(DynamicsManager, PointOutsideItsRange_IsClampedAndEchoedToTheSenderToo)
{
    cDynamicsUnit& unit = Unit(6);
    SubscribeAll(unit, *mSender);
    SubscribeAll(unit, *mOther);
    // The maximum is 0x8240. The sender is told as well because it would otherwise go on showing
    // the 0x9000 it sent.
    SendPoint(unit, MBC_THRESHOLD_2, 0x9000);
    EXPECT_EQ(unit.GetPoint(MBC_THRESHOLD_2), 0x8240);
    EXPECT_EQ(HeardPoints(*mSender), (std::vector<std::pair<int, UWORD>>{{MBC_THRESHOLD_2, 0x8240}}));
    EXPECT_EQ(HeardPoints(*mOther), (std::vector<std::pair<int, UWORD>>{{MBC_THRESHOLD_2, 0x8240}}));
    // Below its minimum (0x7A40) it is clamped and echoed the same way.
    mSender->ClearReceived();
    mOther->ClearReceived();
    // One step below the minimum, so this also fixes the exact edge of the range.
    SendPoint(unit, MBC_THRESHOLD_2, 0x7A3F);
    EXPECT_EQ(unit.GetPoint(MBC_THRESHOLD_2), 0x7A40);
    EXPECT_EQ(HeardPoints(*mSender), (std::vector<std::pair<int, UWORD>>{{MBC_THRESHOLD_2, 0x7A40}}));
    EXPECT_EQ(HeardPoints(*mOther), (std::vector<std::pair<int, UWORD>>{{MBC_THRESHOLD_2, 0x7A40}}));
    // A value within range goes to the others only.
    mSender->ClearReceived();
    mOther->ClearReceived();
    SendPoint(unit, MBC_THRESHOLD_2, 0x8100);
    EXPECT_TRUE(HeardPoints(*mSender).empty());
    EXPECT_EQ(HeardPoints(*mOther), (std::vector<std::pair<int, UWORD>>{{MBC_THRESHOLD_2, 0x8100}}));
}

TEST_F(DynamicsManager, ThreeBandSwitchesBand2OutAndFourBandCopiesBand1)
{
    cDynamicsUnit& unit = Unit(8);
    // Points numbered 2 belong to band 1 when counting from 0, as the test's name does. They get
    // values other than the defaults so that the later copy can be recognised.
    SendPoint(unit, MBC_GAIN_2, 0x8050);
    SendPoint(unit, MBC_THRESHOLD_2, 0x7F00);
    SendPoint(unit, MBC_RATIO_2, 0x8200);
    // Type 1 is three-band and type 0 is four-band.
    Send(unit, cDynamicsUnit::P_TYPE, {1});
    EXPECT_EQ(unit.GetType(), 1);
    EXPECT_EQ(unit.GetPoint(MBC_BAND_IN_3), 0x8000);
    // Band 2 stays out while the unit is three-band.
    SendPoint(unit, MBC_BAND_IN_3, 0x8010);
    EXPECT_EQ(unit.GetPoint(MBC_BAND_IN_3), 0x8000);

    // Subscribed just now, so that what is heard below comes from the switch back to four bands.
    SubscribeAll(unit, *mOther);
    // The band that comes back takes over gain, threshold and ratio from its lower neighbour and
    // is switched in, so it does not return with settings of its own from earlier.
    Send(unit, cDynamicsUnit::P_TYPE, {0});
    EXPECT_EQ(unit.GetPoint(MBC_GAIN_3), 0x8050);
    EXPECT_EQ(unit.GetPoint(MBC_THRESHOLD_3), 0x7F00);
    EXPECT_EQ(unit.GetPoint(MBC_RATIO_3), 0x8200);
    EXPECT_EQ(unit.GetPoint(MBC_BAND_IN_3), 0x8010);
    const auto heard = HeardPoints(*mOther);
    EXPECT_NE(std::find(heard.begin(), heard.end(), std::make_pair(int(MBC_GAIN_3), UWORD(0x8050))), heard.end());
    EXPECT_EQ(mOther->ReceivedWith(cDynamicsUnit::P_TYPE).size(), 1u);

    cTraceCapture trace;
    // An unknown type is refused with a trace and the unit stays four-band.
    Send(unit, cDynamicsUnit::P_TYPE, {5});
    EXPECT_EQ(unit.GetType(), 0);
    EXPECT_TRUE(trace.Contains("Unhandled DynamicsType: 5"));
}

TEST_F(DynamicsManager, StatusRecord_RoundTripsAndIsLengthChecked)
{
    cDynamicsUnit& from = Unit(10);
    // Changes one setting in each part of the record, points, type and side chain, so that a part
    // lost on the way would show in the round trip.
    SendPoint(from, OCTIVE_TRIM, 0x8030);
    Send(from, cDynamicsUnit::P_TYPE, {1});
    Send(from, cDynamicsUnit::P_SIDE_CHAIN, SideChainRecord(false, 1, 7));
    const std::vector<UBYTE> record = Status(from);
    ASSERT_EQ(record.size(), 140u);
    // Byte 0 is the version and byte 1 the type; the side-chain record follows, which puts its
    // bytes 0, 16 and 17 at 2, 18 and 19.
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[1], 1);
    EXPECT_EQ(record[2], 0) << "band 0 keyed from the key source";
    EXPECT_EQ(record[18], 1);
    EXPECT_EQ(record[19], 7);

    cDynamicsUnit& to = Unit(12);
    Send(to, M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Status(to), record);

    const std::vector<UBYTE> before = Status(Unit(14));
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    };
    // Copies of the valid record with one byte changed, so that the version or the type is the
    // only ground for refusal.
    std::vector<UBYTE> wrongVersion = record;
    wrongVersion[0] = 2;
    std::vector<UBYTE> wrongType = record;
    wrongType[1] = 4;
    // Lengths have to match exactly: one byte too many is refused like one too few. The last two
    // rows look just for the unit's name in the trace.
    const sCase cases[] = {
        {M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(record.begin(), record.end() - 1), "139 bytes refused"},
        {M_ALL_SET_CURRENT_STORE,
         [&] {
             auto longer = record;
             longer.push_back(0);
             return longer;
         }(),
         "141 bytes refused"},
        {cDynamicsUnit::P_STATUS, std::vector<UBYTE>(record.begin(), record.begin() + 100), "100 bytes refused"},
        {M_ALL_SET_CURRENT_STORE, wrongVersion, "SetStatus unhandled version number: 2"},
        {M_ALL_SET_CURRENT_STORE, wrongType, "SetStatus unhandled DynamicsType: 4"},
        {cDynamicsUnit::P_SIDE_CHAIN, std::vector<UBYTE>(17, 0), "side-chain record of 17 bytes refused"},
        {cDynamicsUnit::P_SIDE_CHAIN, std::vector<UBYTE>(19, 0), "side-chain record of 19 bytes refused"},
        {UWORD(cDynamicsUnit::P_POINT + MBC_GAIN_1), {0x80}, "Dynamics Unit 15"},
        {cDynamicsUnit::P_TYPE, {}, "Dynamics Unit 15"},
    };
    for (const sCase& c : cases)
    {
        // A new capture for each row, so that the text of an earlier row cannot satisfy a later
        // one.
        cTraceCapture trace;
        Send(Unit(14), c.mMethod, c.mPayload);
        EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mMethod << ": " << trace.Printed();
        // The whole status has to be unchanged, so a refused message may not have been applied in
        // part.
        EXPECT_EQ(Status(Unit(14)), before) << c.mMethod;
    }
}

TEST_F(DynamicsManager, StatusRecall_InformsEverySettingAndNotTheParameterSender)
{
    cDynamicsUnit& unit = Unit(16);
    SubscribeAll(unit, *mSender);
    SubscribeAll(unit, *mOther);
    std::vector<UBYTE> record = Status(unit);
    // Changes one point, while the checks below expect all 60 to be told: a recall informs about
    // unchanged settings too.
    record[20 + 2 * MBC_GAIN_4 + 1] = 0x40;
    mSender->ClearReceived();
    Send(unit, cDynamicsUnit::P_STATUS, record);
    EXPECT_EQ(unit.GetPoint(MBC_GAIN_4), 0x8040);
    // The sender does not get the status record back, yet it does hear the 60 points it brought.
    EXPECT_TRUE(mSender->ReceivedWith(cDynamicsUnit::P_STATUS).empty());
    EXPECT_EQ(mOther->ReceivedWith(cDynamicsUnit::P_STATUS).size(), 1u);
    EXPECT_EQ(mOther->ReceivedWith(cDynamicsUnit::P_STATUS_COMING).size(), 1u);
    EXPECT_EQ(HeardPoints(*mOther).size(), 60u);
    EXPECT_EQ(mOther->ReceivedWith(UWORD(cDynamicsUnit::P_RANGE + OCTIVE_BYPASS)).size(), 1u);
    EXPECT_EQ(HeardPoints(*mSender).size(), 60u);
}

TEST_F(DynamicsManager, SafeUnits_IgnoreTheFilteredRecall)
{
    MakeStereoPair(20);
    sDynamicsProcessorsSceneSafeRecallFilter filter;
    // Unit 21 is marked but unit 20 is addressed: a stereo pair is safe as a whole if one of its
    // members is.
    filter.mProcessor[21] = true; // the right-hand unit of a stereo pair
    filter.mProcessor[30] = true;
    mManager->SetRecallFilter(filter);
    std::vector<UBYTE> record = Status(Unit(30));
    record[20 + 2 * OCTIVE_TRIM + 1] = 0x10;
    // Safe through the partner, safe itself, and not safe. Unit 32 shows that the same record does
    // act where no filter applies.
    for (int n : {20, 30, 32})
        Send(Unit(n), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(Unit(20).GetPoint(OCTIVE_TRIM), 0x8000) << "its partner is safe";
    EXPECT_EQ(Unit(30).GetPoint(OCTIVE_TRIM), 0x8000);
    EXPECT_EQ(Unit(32).GetPoint(OCTIVE_TRIM), 0x8010);
    Send(Unit(30), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Unit(30).GetPoint(OCTIVE_TRIM), 0x8010) << "safes do not hold a plain set";
}

TEST_F(DynamicsManager, KeySource_PatchesThroughTheMapperWhenItExists)
{
    // Pair 1 is inputs 2 and 3, so a key on input 3 is led back to input 2 and patched as stereo.
    mConfiguration.mInputs.mPairIsStereo[1] = 1;
    cDynamicsUnit& unit = Unit(40);
    mPatching.mKeyCalls.clear();
    Send(unit, cDynamicsUnit::P_SIDE_CHAIN, SideChainRecord(false, 1, 3));
    ASSERT_EQ(mPatching.mKeyCalls.size(), 1u);
    EXPECT_EQ(mPatching.mKeyCalls[0].mUnit, 40);
    EXPECT_TRUE(mPatching.mKeyCalls[0].mStereo);
    EXPECT_EQ(mPatching.mKeyCalls[0].mType, eAudioChannelInput);
    EXPECT_EQ(mPatching.mKeyCalls[0].mNumber, 2) << "a stereo input keys from its left member";
    const auto keyed = TakeWrites(40);
    // Words 130 to 133 follow bytes 0 to 3 of the side-chain record and word 134 follows byte 4:
    // 0x10000000 means self-keyed, 0 keyed from outside.
    EXPECT_EQ(keyed.mWords.at(130), 0u) << "band 0 is keyed from outside";
    EXPECT_EQ(keyed.mWords.at(131), 0x10000000u);
    EXPECT_EQ(keyed.mWords.at(134), 0x10000000u);

    // A group that the configuration does not have, or an input past the last, leaves the unit self-keyed.
    mPatching.mKeyCalls.clear();
    // Neither source can be reached. Both records ask for band 0 to be keyed from outside, but
    // word 130 is written as self-keyed, so the band is not left listening to a key that never
    // arrives.
    for (const auto& record : {SideChainRecord(false, eChannelStripMonoGroup, 40), SideChainRecord(false, 1, 200)})
    {
        cTraceCapture trace;
        Send(unit, cDynamicsUnit::P_SIDE_CHAIN, record);
        EXPECT_EQ(TakeWrites(40).mWords.at(130), 0x10000000u);
    }
    EXPECT_TRUE(mPatching.mKeyCalls.empty());
    // A mono group that exists is patched as a mix with its own number, which shows that the
    // refusal above was about the number 40 and not about groups.
    Send(unit, cDynamicsUnit::P_SIDE_CHAIN, SideChainRecord(false, eChannelStripMonoGroup, 2));
    ASSERT_EQ(mPatching.mKeyCalls.size(), 1u);
    EXPECT_EQ(mPatching.mKeyCalls[0].mType, eAudioChannelMix);
    EXPECT_EQ(mPatching.mKeyCalls[0].mNumber, 2);
}

TEST_F(DynamicsManager, SyncUpAnswersEveryParameterKind)
{
    cDynamicsUnit& unit = Unit(3);
    // The last argument asks for the current value at once; without it the subscriber would hear
    // nothing until the next change.
    Subscribe(unit, *mOther, cDynamicsUnit::P_STATUS, cDynamicsUnit::P_STATUS, true);
    Subscribe(unit, *mOther, cDynamicsUnit::P_SIDE_CHAIN, cDynamicsUnit::P_SIDE_CHAIN, true);
    Subscribe(unit, *mOther, UWORD(cDynamicsUnit::P_RANGE + MBC_RATIO_1), UWORD(cDynamicsUnit::P_RANGE + MBC_RATIO_1),
              true);
    ASSERT_EQ(mOther->ReceivedWith(cDynamicsUnit::P_STATUS).size(), 1u);
    EXPECT_EQ(mOther->ReceivedWith(cDynamicsUnit::P_STATUS)[0].mLength, 140);
    EXPECT_EQ(mOther->ReceivedWith(cDynamicsUnit::P_SIDE_CHAIN)[0].mLength, 18);
    const cKVNetMessage range = mOther->ReceivedWith(UWORD(cDynamicsUnit::P_RANGE + MBC_RATIO_1))[0];
    // Minimum word, maximum word and one more byte. 0x8000 and 0x8340 are the 32768 and 33600 of
    // the Ratio row in the type table.
    ASSERT_EQ(range.mLength, 5);
    EXPECT_EQ(range.GetDataBufferUWORD(0), 0x8000);
    EXPECT_EQ(range.GetDataBufferUWORD(2), 0x8340);
}

TEST_F(DynamicsManager, StorageKeepsTheSettingsOverARestart)
{
    SendPoint(Unit(50), DYNEQ_FREQUENCY_2, 0x7000);
    Send(Unit(51), cDynamicsUnit::P_TYPE, {1});
    // Builds the manager and its units a second time within the same fixture, so the settings can
    // come only from storage.
    Build();
    EXPECT_EQ(Unit(50).GetPoint(DYNEQ_FREQUENCY_2), 0x7000);
    EXPECT_EQ(Unit(51).GetType(), 1);
    // A unit that was never changed comes back with its default, so the stored value of unit 50
    // has not spread to its neighbour.
    EXPECT_EQ(Unit(49).GetPoint(DYNEQ_FREQUENCY_2), 0x6E53);
}

// ---------------------------------------------------------------------------
// The audio core's default hook

class DynamicsManagerInTheAudioCore : public cDefaultAudioCoreFixture
{
};

TEST_F(DynamicsManagerInTheAudioCore, DefaultHookBuildsTheManagerAndItsUnits)
{
    EXPECT_NE(gRegistryRouter->LookupHandle("Dynamics Manager"), KVNet::cNoHandle);
    EXPECT_NE(gRegistryRouter->LookupHandle("Dynamics Unit 01"), KVNet::cNoHandle);
    EXPECT_NE(gRegistryRouter->LookupHandle("Dynamics Unit 64"), KVNet::cNoHandle);
    // Exactly 64 units: the name after the last one is unknown to the registry.
    EXPECT_EQ(gRegistryRouter->LookupHandle("Dynamics Unit 65"), KVNet::cNoHandle);
}

// A unit with nothing to write rests from the ticks; a point from the
// network, a recall, a partner's change and a stereo pairing each wake the
// unit they concern, whose words are then written.
TEST_F(DynamicsManager, ASettledUnitRestsFromTheTicks_EveryChangeWakesIt)
{
    // Past a temporary mute's count, which a pairing starts.
    auto expectRest = [&](std::initializer_list<int> units, const char* after) {
        // Runs a few ticks past the longest temporary mute, because a unit still counting one down
        // stays awake.
        for (int tick = 0; tick < cDynamicsUnit::cTemporaryTicks + 3; ++tick)
            Tick();
        // A resting unit is no longer in the router's tick list, so an idle unit costs nothing per
        // tick. The text after names the step that kept it awake.
        for (const int unit : units)
            EXPECT_FALSE(gRegistryRouter->IsTicked(&Unit(unit))) << "unit " << unit << " after " << after;
    };
    expectRest({0, 1, 2, 63}, "the start");
    // Removes the writes made at the start, so that the words taken below stem from the point
    // alone.
    Drain(eFPGADynamicsProcessor);

    SendPoint(Unit(2), MBC_GAIN_2, 0x8064);
    Tick();
    // One tick is enough: the point put the unit back on the ticks and the words went out with the
    // next one.
    EXPECT_FALSE(TakeWrites(2).mWords.empty()) << "a point from the network";
    expectRest({2}, "a point");

    std::vector<UBYTE> status = Status(Unit(3));
    status[20 + 2 * OCTIVE_TRIM + 1] = 0x20;
    Send(Unit(3), M_ALL_SET_CURRENT_STORE, status);
    Tick();
    EXPECT_FALSE(TakeWrites(3).mWords.empty()) << "a recall";
    expectRest({3}, "a recall");

    MakeStereoPair(4);
    Tick();
    // The pairing woke the right-hand unit as well, which took over the left one's point.
    EXPECT_EQ(Unit(5).GetPoint(MBC_GAIN_2), Unit(4).GetPoint(MBC_GAIN_2));
    expectRest({4, 5}, "a pairing");
    Drain(eFPGADynamicsProcessor);
    // Sent to unit 4 alone while both rest, so unit 5 can be woken only by its partner. It then
    // has to copy the point and write its own words within the same tick.
    SendPoint(Unit(4), MBC_GAIN_1, 0x8050);
    Tick();
    EXPECT_EQ(Unit(5).GetPoint(MBC_GAIN_1), 0x8050) << "the partner's change";
    EXPECT_FALSE(TakeWrites(5).mWords.empty());
    expectRest({4, 5}, "the partner's change");
}
