/*
 * Calls the input mixer's setters directly and compares the raw gains that reach the driver with
 * those reported to subscribers. Most tests go through Writes, which empties both records, runs
 * one action and requires the two lists to agree, so the inputs concerned must be watched
 * beforehand. Gains are in steps of 1/256 dB, and setters write a raw gain only when it changes.
 * Some tests use the default configuration and others EveryKindOfBus, and the mix constants of one
 * do not fit the other. The DCA and PAFL tests share this fixture and also check the calls to the
 * arbiter.
 */
#include "cMixerFixture.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"

#include <QFile>

#include <cstddef>
#include <functional>

// The stored attributes are the users' settings across a restart: their
// layout must not move.
static_assert(offsetof(cMixer::sInputAttributes, mSendLevel) == 194, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mAuxPan) == 834, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mMainOn) == 1218, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mLCRMode) == 1252, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mPAFLOn) == 1262, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mDCAAssign) == 1282, "stored layout");
// The offsets pin the chosen members; the total size also catches something added behind the last
// of them.
static_assert(sizeof(cMixer::sInputAttributes) == 1316, "stored layout");

namespace MixerTest
{
// One mono group (mix 0), a stereo group (1, 2), a mono FX send (3), a mono
// aux (4), a stereo aux (5, 6), the mains from 7, then two PAFL buses.
sMixerConfigurationSettings EveryKindOfBus(eMainMixMode mode)
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 1;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfMonoAuxes = 1;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = mode;
    configuration.mMainLRStereo = true;
    // The PAFL buses follow the mains, so their first mix depends on the mode: 9 with LR, 11 with
    // LR+M, 13 with 5.1.
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}
// The bus numbers up to cFirstMain hold for EveryKindOfBus and must be changed together with it.
constexpr UBYTE cMonoGroup = 0;
constexpr UBYTE cStereoGroup = 1;
constexpr UBYTE cMonoFXSend = 3;
constexpr UBYTE cMonoAux = 4;
constexpr UBYTE cStereoAux = 5;
// One mono group, two stereo group sides, one FX send, one mono aux and two stereo aux sides come
// first: 1 + 2 + 1 + 1 + 2 = 7.
constexpr UBYTE cFirstMain = 7;
// In the default configuration: ten mono groups, ten mono auxes, LR and one PAFL bus.
constexpr UBYTE cDefaultAux = 10;
constexpr UBYTE cDefaultMainLeft = 20;
constexpr UBYTE cDefaultPAFLLeft = 22;
constexpr GAIN cPlus10dB = 2560;
}

class MixerGains : public cMixerFixture
{
protected:
    using tWrites = std::vector<cRecordingMixerDriver::sWrite>;

    // The driver's writes of an action, checked against the probe's reports.
    tWrites Writes(const std::function<void()>& action)
    {
        // Drops whatever the preparation has written and reported, so that both lists start empty.
        // A write to an input that is not watched makes the comparison below fail.
        mDriver.Take();
        TakeRawGainReports();
        action();
        const tWrites writes = mDriver.Take();
        EXPECT_EQ(TakeRawGainReports(), writes) << "every written raw gain is reported, in order";
        return writes;
    }
    // Pairs are named by their left input, so {0} joins inputs 0 and 1. They are set before the
    // watch begins and on the mixer that the cold start leaves behind.
    void Rebuild(eMainMixMode mode, const std::vector<UBYTE>& pairs)
    {
        mConfiguration = MixerTest::EveryKindOfBus(mode);
        ColdStart();
        mMixer->SetStereoPairs(pairs);
        WatchRawGains({0, 1, 2, 3, 4, 5});
    }
};

TEST_F(MixerGains, BuildsMixTypesFromTheConfiguration)
{
    struct sRow
    {
        eMainMixMode mMode;
        std::vector<eMixType> mMains;
    };
    // Modes with three mains still take four mixes, the last one being eMixTypeNone. This is why
    // the PAFL buses start at an even distance from the first main.
    const sRow rows[] = {
        {eMainMixNone, {}},
        {eMainMixLR, {eMixTypeMainLeft, eMixTypeMainRight}},
        {eMainMixLRMsum, {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeMonoSum, eMixTypeNone}},
        {eMainMixLRM, {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeMono, eMixTypeNone}},
        {eMainMixLCR, {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeCentre, eMixTypeNone}},
        {eMainMix51Surround,
         {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeCentre, eMixTypeLFE, eMixTypeLeftSurround,
          eMixTypeRightSurround}},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(int(row.mMode));
        mConfiguration = MixerTest::EveryKindOfBus(row.mMode);
        Build();
        // The mono FX send on mix 3 has no type of its own here: it is listed as a mono aux, so
        // code that goes by the mix type cannot tell the two apart.
        std::vector<eMixType> expected = {eMixTypeMonoGroup,     eMixTypeStereoGroupLeft, eMixTypeStereoGroupRight,
                                          eMixTypeMonoAux,       eMixTypeMonoAux,         eMixTypeStereoAuxLeft,
                                          eMixTypeStereoAuxRight};
        expected.insert(expected.end(), row.mMains.begin(), row.mMains.end());
        for (int bus = 0; bus < 2; ++bus)
        {
            expected.push_back(eMixTypePAFLLeft);
            expected.push_back(eMixTypePAFLRight);
        }
        // Unused mixes up to the end of the table must read as eMixTypeNone, so the expected list
        // is padded to full length before comparing.
        expected.resize(cMixer::cNumberOfMixes, eMixTypeNone);
        std::vector<eMixType> types;
        for (UBYTE mix = 0; mix < cMixer::cNumberOfMixes; ++mix)
            types.push_back(mMixer->GetMixType(mix));
        EXPECT_EQ(types, expected);
        EXPECT_EQ(mMixer->GetFirstMainMix(), MixerTest::cFirstMain);
        EXPECT_EQ(mMixer->GetFirstPAFLMix(), MixerTest::cFirstMain + row.mMains.size());
    }
}

// The raw gains a change writes, by bus kind, pairing and main mix mode.
TEST_F(MixerGains, RawGainTable)
{
    using namespace MixerTest;
    // mSetUp brings the mixer into the starting state and is not recorded. Only the writes of
    // mAction are held against mExpected.
    struct sRow
    {
        const char* mName;
        eMainMixMode mMode;
        std::vector<UBYTE> mPairs;
        std::function<void(cTestMixer&)> mSetUp;
        std::function<void(cTestMixer&)> mAction;
        tWrites mExpected;
    };
    const auto fader = [](UBYTE input) { return [input](cTestMixer& m) { m.SetMainGain(input, 0); }; };
    const GAIN off = GAIN_OFF;
    const UBYTE L = cFirstMain, R = cFirstMain + 1;
    // An expected write reads input, mix, gain. A centred pan costs a mono input -1024 (-4 dB) on
    // each side, and a pair folded into a mono bus gets -1536 (-6 dB) on each member. Gains that
    // stay as they are do not appear, and the order follows the mixes and, within one mix, the
    // inputs.
    const sRow rows[] = {
        {"mono input, centre pan, into LR at -4 dB", eMainMixLR, {}, nullptr, fader(2), {{2, L, -1024}, {2, R, -1024}}},
        {"stereo pair, balance centre: each member into its own side",
         eMainMixLR,
         {0},
         nullptr,
         fader(0),
         {{0, L, 0}, {1, R, 0}}},
        {"stereo pair into a mono group: -6 dB on each member",
         eMainMixLR,
         {0},
         fader(0),
         [](cTestMixer& m) { m.SetGroupSwitch(0, cMonoGroup, true); },
         {{0, cMonoGroup, -1536}, {1, cMonoGroup, -1536}}},
        {"mono input into a stereo group: the group pan",
         eMainMixLR,
         {},
         fader(2),
         [](cTestMixer& m) { m.SetGroupSwitch(2, cStereoGroup, true); },
         {{2, cStereoGroup, -1024}, {2, cStereoGroup + 1, -1024}}},
        {"stereo pair into a stereo group: each member into its side",
         eMainMixLR,
         {0},
         fader(0),
         [](cTestMixer& m) { m.SetGroupSwitch(0, cStereoGroup, true); },
         {{0, cStereoGroup, 0}, {1, cStereoGroup + 1, 0}}},
        {"stereo pair into a mono aux: -6 dB on each member",
         eMainMixLR,
         {0},
         fader(0),
         [](cTestMixer& m) { m.SetAuxGain(0, cMonoAux, 0); },
         {{0, cMonoAux, -1536}, {1, cMonoAux, -1536}}},
        {"stereo pair into a mono FX send, as a mono aux",
         eMainMixLR,
         {0},
         fader(0),
         [](cTestMixer& m) { m.SetAuxGain(0, cMonoFXSend, 0); },
         {{0, cMonoFXSend, -1536}, {1, cMonoFXSend, -1536}}},
        {"mono input into a stereo aux, centre pan",
         eMainMixLR,
         {},
         fader(2),
         [](cTestMixer& m) { m.SetAuxGain(2, cStereoAux, 0); },
         {{2, cStereoAux, -1024}, {2, cStereoAux + 1, -1024}}},
        {"stereo pair into a stereo aux",
         eMainMixLR,
         {0},
         fader(0),
         [](cTestMixer& m) { m.SetAuxGain(0, cStereoAux, 0); },
         {{0, cStereoAux, 0}, {1, cStereoAux + 1, 0}}},
        {"aux pan hard left",
         eMainMixLR,
         {},
         [](cTestMixer& m) {
             // Both sides of the aux stand at -1024 after these two calls, so hard left shows as a
             // rise to 0 on one and off on the other.
             m.SetMainGain(2, 0);
             m.SetAuxGain(2, cStereoAux, 0);
         },
         [](cTestMixer& m) { m.SetAuxPan(m.AllAttributes(), 2, cStereoAux, 0x0000, true, false); },
         {{2, cStereoAux, 0}, {2, cStereoAux + 1, off}}},
        {"stereo pair, aux balance a little right: the right member follows the left",
         eMainMixLR,
         {0},
         [](cTestMixer& m) {
             m.SetMainGain(0, 0);
             m.SetAuxGain(0, cStereoAux, 0);
         },
         [](cTestMixer& m) { m.SetAuxPan(m.AllAttributes(), 0, cStereoAux, 0x2000, true, false); },
         {{1, cStereoAux + 1, -255}}},
        {"aux pan without recalculation writes nothing",
         eMainMixLR,
         {},
         [](cTestMixer& m) {
             // Starts from the same state as the hard-left row. The difference is the last
             // argument of SetAuxPan, which is true here and leaves the raw gains as they are.
             m.SetMainGain(2, 0);
             m.SetAuxGain(2, cStereoAux, 0);
         },
         [](cTestMixer& m) { m.SetAuxPan(m.AllAttributes(), 2, cStereoAux, 0x0000, true, true); },
         {}},
        {"stereo pair, LR+M: mono main -6 dB on each member",
         eMainMixLRM,
         {0},
         nullptr,
         fader(0),
         {{0, L, 0}, {1, R, 0}, {0, L + 2, -1536}, {1, L + 2, -1536}}},
        {"mono main follows main mono on, not main on",
         eMainMixLRM,
         {},
         fader(2),
         [](cTestMixer& m) { m.SetMainOnSwitch(2, false); },
         {{2, L, off}, {2, R, off}}},
        {"mono input, LR+Msum: the mono sum at the fader",
         eMainMixLRMsum,
         {},
         nullptr,
         fader(2),
         {{2, L, -1024}, {2, R, -1024}, {2, L + 2, 0}}},
        {"mono input, L C R, pan centre: only the centre", eMainMixLCR, {}, nullptr, fader(2), {{2, L + 2, 0}}},
        {"mono input, 5.1: LFE send",
         eMainMix51Surround,
         {},
         fader(2),
         [](cTestMixer& m) { m.SetMainLFESend(2, 0); },
         {{2, L + 3, 0}}},
        {"stereo pair, 5.1: LFE send -6 dB on each member",
         eMainMix51Surround,
         {0},
         fader(0),
         [](cTestMixer& m) { m.SetMainLFESend(0, 0); },
         {{0, L + 3, -1536}, {1, L + 3, -1536}}},
        {"mute turns mains, groups and sends off",
         eMainMixLR,
         {},
         [](cTestMixer& m) {
             // The input first feeds a group, an aux and the mains, so that the mute has something
             // to turn off in each kind of bus. A gain that was already off would not be written.
             m.SetMainGain(2, 0);
             m.SetGroupSwitch(2, cMonoGroup, true);
             m.SetAuxGain(2, cMonoAux, 0);
         },
         [](cTestMixer& m) { m.SetMainMute(2, true); },
         {{2, cMonoGroup, off}, {2, cMonoAux, off}, {2, L, off}, {2, R, off}}},
        {"post-fader +10 dB send, fader +10 dB, DCA +10 dB: +30 dB, unclamped",
         eMainMixLR,
         {},
         [](cTestMixer& m) {
             // The DCA and the send are prepared first; the fader is the action. The send becomes
             // 3 * 2560 = 7680, and the mains get fader and DCA less the pan: 5120 - 1024 = 4096.
             m.SetDCAGroupGain(0, cPlus10dB);
             m.SetDCAGroupAssign(0, 2, true);
             m.SetAuxGain(2, cMonoAux, cPlus10dB);
         },
         [](cTestMixer& m) { m.SetMainGain(2, cPlus10dB); },
         {{2, cMonoAux, 7680}, {2, L, 5120 - 1024}, {2, R, 5120 - 1024}}},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mName);
        // Each row starts from a cold mixer, so no row depends on the ones in front of it.
        Rebuild(row.mMode, row.mPairs);
        // Rows without preparation hold nullptr, and calling an empty std::function would throw.
        if (row.mSetUp)
            row.mSetUp(*mMixer);
        EXPECT_EQ(Writes([&] { row.mAction(*mMixer); }), row.mExpected);
    }
}

TEST_F(MixerGains, NonLFELevelFeedsThePanGainsOnlyIn51)
{
    mMixer->SetMainGain(2, 0);
    // In the LR mode the level may be set but must not reach the pan gains, which stay at the
    // -1024 of a centred pan.
    mMixer->SetMainNonLFELevel(2, -512);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainPanGainLeft, -1024) << "LR mains keep their pan law";
    EXPECT_EQ(mMixer->GetRawGain(2, MixerTest::cDefaultMainLeft), -1024);

    mConfiguration = MixerTest::EveryKindOfBus(eMainMix51Surround);
    ColdStart();
    mMixer->SetMainGain(2, 0);
    // With L C R and a centred pan the whole signal would go to the centre. The LR mode puts -1024
    // on the left, so the level has something to lower: -1024 - 512 = -1536.
    mMixer->SetLCRMode(mMixer->AllAttributes(), 2, eLCRModeLR);
    const GAIN left = mMixer->GetInputAttributes(2).mMainPanGainLeft;
    ASSERT_EQ(left, -1024);
    mMixer->SetMainNonLFELevel(2, -512);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainPanGainLeft, left - 512);
    EXPECT_EQ(mMixer->GetRawGain(2, MixerTest::cFirstMain), left - 512);
}

TEST_F(MixerGains, PanPositionRampsOnlyWithACrossFadeTime)
{
    // Put back by hand at the end. This works because the test uses only EXPECT, which does not
    // return early; an ASSERT added in between could leave 50 frames behind for later tests.
    const UWORD saved = gCrossFadeTimeInFrames;
    gCrossFadeTimeInFrames = 0;
    mMixer->SetImageControl1(mMixer->AllAttributes(), 2, 0x1000, false);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mImageControl1.mCurrent, 0x1000) << "nothing to ramp over";
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainPanGainLeft, -312);

    // The same call as above now ramps: the old position stays current, the new one becomes the
    // target, and the step is positive because the position moves up.
    gCrossFadeTimeInFrames = 50;
    mMixer->SetImageControl1(mMixer->AllAttributes(), 2, 0x2000, false);
    const sPanXFade& pan = mMixer->GetInputAttributes(2).mImageControl1;
    EXPECT_EQ(pan.mCurrent, 0x1000);
    EXPECT_EQ(pan.mTarget, 0x2000);
    EXPECT_GT(pan.mStep, 0);
    gCrossFadeTimeInFrames = saved;
}

TEST_F(MixerGains, FaderAndDCALevelsSaturateInsteadOfWrapping)
{
    WatchRawGains({2});
    mMixer->SetAuxGain(2, MixerTest::cDefaultAux, MixerTest::cPlus10dB);
    // Twelve DCAs and the fader at +10 dB each make 13 * 2560 = 33280, just over the 32767 that a
    // signed 16-bit gain can hold.
    for (UBYTE dca = 0; dca < 12; ++dca)
    {
        mMixer->SetDCAGroupGain(dca, MixerTest::cPlus10dB);
        mMixer->SetDCAGroupAssign(dca, 2, true);
    }
    mMixer->SetMainGain(2, MixerTest::cPlus10dB);
    // +130 dB would wrap round to a large cut in 16 bits.
    EXPECT_EQ(mMixer->CalculateTotalMainGain(2), 32767);
    EXPECT_EQ(mMixer->GetRawGain(2, MixerTest::cDefaultAux), 32767);
    // The pan law is applied after the total has been limited, so the main ends at 31743 and not
    // at 32767.
    EXPECT_EQ(mMixer->GetRawGain(2, MixerTest::cDefaultMainLeft), 32767 - 1024);
}

TEST_F(MixerGains, PreFaderSendIgnoresFaderAndDCALevelButNotMutes)
{
    const UBYTE aux = MixerTest::cDefaultAux;
    WatchRawGains({2});
    mMixer->SetAuxPreSwitch(2, aux, true);
    // The fader is still at its default of off, so the 0 written here shows that the send does not
    // pass through it.
    EXPECT_EQ(Writes([&] { mMixer->SetAuxGain(2, aux, 0); }), (tWrites{{2, aux, 0}})) << "fader off";
    EXPECT_EQ(Writes([&] { mMixer->SetMainMute(2, true); }), (tWrites{{2, aux, GAIN_OFF}}));
    EXPECT_EQ(Writes([&] { mMixer->SetMainMute(2, false); }), (tWrites{{2, aux, 0}}));
    // The DCA is given a level before the assignment, so that the mute below is the only thing it
    // can take away from the send.
    mMixer->SetDCAGroupGain(4, 0);
    mMixer->SetDCAGroupAssign(4, 2, true);
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupMute(4, true); }), (tWrites{{2, aux, GAIN_OFF}}));
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupMute(4, false); }), (tWrites{{2, aux, 0}}));
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupGain(4, -2560); }), tWrites{}) << "the DCA level leaves it at 0 dB";
}

TEST_F(MixerGains, PFLIsZeroDecibelsWhateverTheFaderAFLFollowsIt)
{
    const UBYTE left = MixerTest::cDefaultPAFLLeft, right = left + 1;
    WatchRawGains({2});
    // Muted, and with the fader off as well: a PFL selection must still listen at 0 dB. Switching
    // the bus to AFL then silences it, since AFL comes after both.
    mMixer->SetMainMute(2, true);
    EXPECT_EQ(Writes([&] { mMixer->SetPAFLState(2, 0, true); }), (tWrites{{2, left, 0}, {2, right, 0}}));
    EXPECT_EQ(Writes([&] { mMixer->SetAFLMode(true, 0); }), (tWrites{{2, left, GAIN_OFF}, {2, right, GAIN_OFF}}));
    mMixer->SetMainMute(2, false);
    // An AFL feed takes the fader and the centred pan like the mains, hence -1024 on both sides.
    EXPECT_EQ(Writes([&] { mMixer->SetMainGain(2, 0); }), (tWrites{{2, MixerTest::cDefaultMainLeft, -1024},
                                                                   {2, MixerTest::cDefaultMainLeft + 1, -1024},
                                                                   {2, left, -1024},
                                                                   {2, right, -1024}}));
    // The trim is added to the AFL feed alone: -1024 + 512 = -512, with no write to the mains.
    EXPECT_EQ(Writes([&] { mMixer->SetAFLTrim(512, 0); }), (tWrites{{2, left, -512}, {2, right, -512}}));
}

TEST_F(MixerGains, SetterOnRightMemberChangesOnlyThatMember)
{
    mConfiguration = MixerTest::EveryKindOfBus(eMainMixLR);
    ColdStart();
    mMixer->SetStereoPairs({0});
    WatchRawGains({0, 1});
    mMixer->SetMainGain(0, 0);
    // Unlike a setter on the left member, this one stays on its own side: only the right main is
    // written and the left fader keeps 0.
    EXPECT_EQ(Writes([&] { mMixer->SetMainGain(1, -2560); }), (tWrites{{1, MixerTest::cFirstMain + 1, -2560}}));
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, 0);

    // The pair pans through its left member only.
    EXPECT_EQ(Writes([&] { mMixer->SetImageControl1(mMixer->AllAttributes(), 1, 0x0000, true); }), tWrites{});
    EXPECT_EQ(mMixer->GetInputAttributes(1).mImageControl1.mCurrent, sPanXFade::cCentre);
    // Balance a little right: the left side -255, the right side full.
    mMixer->SetImageControl1(mMixer->AllAttributes(), 0, 0x2A00, true);
    EXPECT_EQ(mMixer->GetInputAttributes(1).mImageControl1.mCurrent, 0x2A00) << "copied to the right member";

    // A left member's setter recomputes the right member with the left's total.
    EXPECT_EQ(Writes([&] { mMixer->SetMainGain(0, 256); }),
              (tWrites{{0, MixerTest::cFirstMain, 1}, {1, MixerTest::cFirstMain + 1, 256}}));
}

TEST_F(MixerGains, NewConfigurationReturnsEveryInputToItsDefaults)
{
    WatchRawGains({2});
    mMixer->SetMainGain(2, 0);
    mMixer->SetAuxGain(2, MixerTest::cDefaultAux, 0);
    mMixer->SetDCAGroupAssign(7, 2, true);
    mMixer->SetPAFLState(2, 0, true);
    // Empties all three records, so that the counts below belong to the new configuration alone.
    mDriver.Take();
    TakeRawGainReports();
    mMixer->mCalls.clear();

    const sMixerConfigurationSettings configuration = MixerTest::EveryKindOfBus(eMainMixLCR);
    mMixer->NewMixerConfiguration(configuration);

    const tWrites writes = mDriver.Take();
    // Here every gain is written, changed or not, so the driver ends up matching the reset mixer
    // whatever it held before.
    ASSERT_EQ(writes.size(), size_t(cInputs * cMixer::cNumberOfMixes)) << "every raw gain written off";
    for (const auto& write : writes)
        EXPECT_EQ(write.mGain, GAIN_OFF);
    // Only input 2 is watched, which is why there is one report for each mix and not one for each
    // write.
    EXPECT_EQ(TakeRawGainReports().size(), size_t(cMixer::cNumberOfMixes)) << "and reported";
    for (UBYTE input = 0; input < cInputs; ++input)
        for (UBYTE mix = 0; mix < cMixer::cNumberOfMixes; ++mix)
            ASSERT_EQ(mMixer->GetRawGain(input, mix), GAIN_OFF);
    const cMixer::sInputAttributes& a = mMixer->GetInputAttributes(2);
    EXPECT_EQ(a.mMainGain.mCurrent, GAIN_OFF);
    EXPECT_EQ(a.mSendLevel[MixerTest::cDefaultAux].mCurrent, GAIN_OFF);
    EXPECT_FALSE(a.mDCAAssign[7]);
    EXPECT_FALSE(a.mPAFLOn[0]);
    EXPECT_TRUE(a.mAuxOn[0]);
    // The new mode is L C R and the default pan is in the centre, so the centre gets 0 dB and left
    // and right are off.
    EXPECT_EQ(a.mCentreGain, 0) << "the L C R defaults";
    EXPECT_EQ(a.mMainPanGainLeft, GAIN_OFF);
    EXPECT_EQ(mMixer->GetFirstMainMix(), MixerTest::cFirstMain) << "mix types rebuilt";
    EXPECT_EQ(mMixer->GetMixType(MixerTest::cFirstMain + 2), eMixTypeCentre);
    EXPECT_EQ(mMixer->mCalls, std::vector<std::string>{"InformObjectsOfNewSettings"});

    // More buses than the mixer has: refused, nothing reset.
    mMixer->SetMainGain(2, 0);
    mDriver.Take();
    sMixerConfigurationSettings tooMany = configuration;
    // Seventy groups and the other buses do not fit the mix table. The check has to come before
    // the reset, or a refused configuration would still lose the users' settings; the fader set
    // above proves that it does.
    tooMany.mNumberOfMonoGroups = 70;
    cTraceCapture trace;
    mMixer->NewMixerConfiguration(tooMany);
    EXPECT_TRUE(trace.Contains("refused"));
    EXPECT_TRUE(mDriver.Take().empty());
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainGain.mCurrent, 0);
    EXPECT_EQ(mMixer->GetMixType(MixerTest::cFirstMain + 2), eMixTypeCentre);
}

TEST_F(MixerGains, OutsideNumbersAreTracedAndIgnored)
{
    cTraceCapture trace;
    // Each call has one number that is out of range and is otherwise valid, so a missing check
    // shows as a write, a changed setting or a silent trace.
    const std::function<void(cTestMixer&)> calls[] = {
        [](cTestMixer& m) { m.SetMainGain(cInputs, 0); },
        [](cTestMixer& m) { m.SetAuxGain(2, cMixer::cNumberOfMixes, 0); },
        [](cTestMixer& m) { m.SetGroupSwitch(200, 0, true); },
        [](cTestMixer& m) { m.SetAuxPan(m.AllAttributes(), 2, 255, 0x2500, true, false); },
        [](cTestMixer& m) { m.SetImageControl1(m.AllAttributes(), 2, 0x4B00, true); },
        [](cTestMixer& m) { m.SetLCRMode(m.AllAttributes(), 2, eLCRMode(3)); },
        [](cTestMixer& m) { m.SetDCAGroupAssign(cMixer::cNumberOfDCAs, 2, true); },
        [](cTestMixer& m) { m.SetDCAGroupGain(cMixer::cNumberOfDCAs, 0); },
        [](cTestMixer& m) { m.SetPAFLState(2, cMixer::cNumberOfPAFLBuses, true); },
        [](cTestMixer& m) { m.SetAFLMode(true, cMixer::cNumberOfPAFLBuses); },
        [](cTestMixer& m) { m.SetRawGain(cInputs, 0, 0); },
    };
    int count = 0;
    for (const auto& call : calls)
    {
        // The index tells which of the calls failed, as lambdas have no name to print.
        SCOPED_TRACE(count++);
        // The trace keeps growing over the loop. Comparing it before and after a call shows that
        // this very call added to it, which a search for a text could not.
        const std::string before = trace.Printed();
        EXPECT_EQ(Writes([&] { call(*mMixer); }), tWrites{});
        EXPECT_NE(trace.Printed(), before) << "traced";
    }
    EXPECT_EQ(mMixer->GetInputAttributes(2).mImageControl1.mCurrent, sPanXFade::cCentre);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mLCRMode, eLCRModeLCR);
    // An ignored PAFL call must not reach the arbiter either, or it might cancel selections
    // elsewhere for a selection that does not happen.
    EXPECT_TRUE(mArbiter.mCalls.empty());
}

TEST_F(MixerGains, ReportsReachEverySubscriberWithTheirEncodings)
{
    const UBYTE input = 3;
    // Settings per mix are numbered input * 64 + mix, DCA membership input * 32 + DCA, and single
    // settings by the input alone. For input 3 that makes 197 for group 5, 202 for aux 10 and 105
    // for DCA 9, each on its own base.
    const UWORD groupOn = UWORD(cInputMixer::cGroupOnBase + input * 64 + 5);
    const UWORD auxGain = UWORD(cInputMixer::cSendLevelBase + input * 64 + MixerTest::cDefaultAux);
    const UWORD auxPan = UWORD(cInputMixer::cAuxPanBase + input * 64 + MixerTest::cDefaultAux);
    const UWORD lcrMode = UWORD(cInputMixer::cLCRModeBase + input);
    const UWORD divergence = UWORD(cInputMixer::cDivergenceBase + input);
    const UWORD inDCA = UWORD(cInputMixer::cInDCAGroupBase + input * 32 + 9);
    Watch({groupOn, auxGain, auxPan, lcrMode, divergence, inDCA});
    mMixer->SetGroupSwitch(input, 5, true);
    mMixer->SetAuxGain(input, MixerTest::cDefaultAux, -2560);
    mMixer->SetAuxPan(mMixer->AllAttributes(), input, MixerTest::cDefaultAux, 0x1200, true, true);
    mMixer->SetLCRMode(mMixer->AllAttributes(), input, eLCRModeLCRPlus);
    mMixer->SetMainDivergence(mMixer->AllAttributes(), input, 0x3000, true);
    mMixer->SetDCAGroupAssign(9, input, true);
    // The setters above do not report these parameters themselves. Each report expected below
    // comes from one of these calls, in their order; a report from a setter as well would show up
    // as a duplicate.
    mMixer->InformChannelParameter({cMixer::eGroupOn, input, 5});
    mMixer->InformObjectsOfNewAuxGainSetting(input, MixerTest::cDefaultAux);
    mMixer->InformChannelParameter({cMixer::eAuxPan, input, MixerTest::cDefaultAux});
    mMixer->InformChannelParameter({cMixer::eLCRModeSetting, input, 0});
    mMixer->InformChannelParameter({cMixer::eDivergence, input, 0});
    mMixer->InformChannelParameter({cMixer::eInDCAGroup, input, 9});
    Pump();
    for (const cKVNetMessage& message : mProbe->Received())
        EXPECT_EQ(message.mSource, mMixer->GetHandle());
    EXPECT_EQ(Answer(lcrMode).size(), 1u) << "the LCR mode is one byte";
    EXPECT_EQ(Answer(auxPan).size(), 2u) << "a position is a word";
    // A position is sent without its fraction, so 0x1200 arrives as 0x12 and the divergence 0x3000
    // as 0x30. A gain keeps its whole word.
    const std::vector<std::pair<UWORD, UWORD>> expected = {
        {groupOn, 1}, {auxGain, GainToUWORD(-2560)}, {auxPan, 0x12}, {lcrMode, 2}, {divergence, 0x30}, {inDCA, 1}};
    EXPECT_EQ(TakeReports(), expected);
}

TEST_F(MixerGains, SettersMarkTheirTrackingFlags)
{
    mMixer->SetAuxGain(2, MixerTest::cDefaultAux, 0);
    mMixer->SetImageControl2(mMixer->AllAttributes(), 2, 0x1000, true);
    mMixer->SetWedgeOnSwitch(2, true);
    mMixer->SetDCAGroupAssign(3, 2, true);
    mMixer->SetDCAGroupAssign(30, 2, true);
    const sInputSceneSafeRecallFilterBase& record = mMixer->TrackingRecord(2);
    EXPECT_TRUE(record.mSendLevel[MixerTest::cDefaultAux]);
    EXPECT_TRUE(record.mImageControls);
    EXPECT_TRUE(record.mIEMWedge);
    EXPECT_TRUE(record.mDCA[3]);
    EXPECT_TRUE(record.mMuteGroup[30 - 24]) << "DCAs 24..31 sit where the mute groups are";
    // The fader was not touched. A setter must mark its own flag and no other, or a scene update
    // would take over settings that nobody changed.
    EXPECT_FALSE(record.mGain);
}

TEST_F(MixerGains, StoredSettingsSurviveARebuildButNotBrokenSentinels)
{
    mMixer->SetMainGain(2, -512);
    mMixer->SetAuxPreSwitch(2, MixerTest::cDefaultAux, true);
    mMixer->SetDCAGroupAssign(5, 2, true);
    // Build keeps the storage of the mixer before it, whereas ColdStart, used further down, begins
    // with defaults.
    Build();
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainGain.mCurrent, -512);
    EXPECT_TRUE(mMixer->GetInputAttributes(2).mAuxPre[MixerTest::cDefaultAux]);
    EXPECT_TRUE(mMixer->GetInputAttributes(2).mDCAAssign[5]);
    // The assignment to DCA 5 came back but its level did not, and a DCA that is off silences the
    // input in spite of the stored fader of -512.
    EXPECT_EQ(mMixer->CalculateTotalMainGain(2), GAIN_OFF) << "DCA levels are not stored: off until pushed";

    // The first sentinel is the first word of the storage.
    Destroy();
    {
        QFile file(StoragePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("\0\0", 2);
    }
    // One broken sentinel discards all the stored settings, not only the part next to it: the
    // fader, the DCA assignment and main on are at their defaults again.
    Build();
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainGain.mCurrent, GAIN_OFF);
    EXPECT_FALSE(mMixer->GetInputAttributes(2).mDCAAssign[5]);
    EXPECT_TRUE(mMixer->GetInputAttributes(2).mMainOn);

    mMixer->SetMainGain(2, -512);
    // The default of main on depends on the mode: on with mains, as seen above, and off without
    // any. The other defaults do not change with it.
    mConfiguration.mMainMixMode = eMainMixNone;
    ColdStart();
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainGain.mCurrent, GAIN_OFF);
    EXPECT_FALSE(mMixer->GetInputAttributes(2).mMainOn) << "no mains: main on is off";
    EXPECT_TRUE(mMixer->GetInputAttributes(2).mAuxOn[0]);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mAuxPan[0].mCurrent, sPanXFade::cCentre);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mDivergence, 0x4AFF);
}

TEST_F(MixerGains, RefreshWritesEveryGainThatIsNotOff)
{
    WatchRawGains({2});
    mMixer->SetMainGain(2, 0);
    // Unlike a setter, the refresh writes gains that have not changed. The two mains of input 2
    // are the only ones that are not off, so nothing else may appear, for the unwatched inputs
    // either.
    EXPECT_EQ(Writes([&] { mMixer->RefreshMixer(); }),
              (tWrites{{2, MixerTest::cDefaultMainLeft, -1024}, {2, MixerTest::cDefaultMainLeft + 1, -1024}}));
}

// ---------------------------------------------------------------------------
// DCAs and PAFL

class MixerDCA : public MixerGains
{
};

TEST_F(MixerDCA, DCAAtOffSilencesPostFaderAndMainsButNotPreFaderOrPFL)
{
    // Two neighbouring auxes with the same send level, one after the fader and one before it, so
    // that the assignment can be seen to affect just the first.
    const UBYTE post = MixerTest::cDefaultAux, pre = post + 1, main = MixerTest::cDefaultMainLeft;
    const UBYTE pafl = MixerTest::cDefaultPAFLLeft;
    WatchRawGains({2});
    mMixer->SetMainGain(2, 0);
    mMixer->SetAuxGain(2, post, 0);
    mMixer->SetAuxGain(2, pre, 0);
    mMixer->SetAuxPreSwitch(2, pre, true);
    mMixer->SetPAFLState(2, 0, true);
    // DCA levels are off until the DCA object pushes them.
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupAssign(5, 2, true); }),
              (tWrites{{2, post, GAIN_OFF}, {2, main, GAIN_OFF}, {2, main + 1, GAIN_OFF}}));
    EXPECT_EQ(mMixer->GetRawGain(2, pre), 0);
    EXPECT_EQ(mMixer->GetRawGain(2, pafl), 0);
    // Giving the DCA a level brings the same three feeds back. The pre-fader send and the PFL are
    // not written, because they did not go off.
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupGain(5, 0); }),
              (tWrites{{2, post, 0}, {2, main, -1024}, {2, main + 1, -1024}}));
}

TEST_F(MixerDCA, MutedDCASilencesEverySendAndReportsMutedByDCA)
{
    const UBYTE post = MixerTest::cDefaultAux, pre = post + 1;
    WatchRawGains({2});
    mMixer->SetMainGain(2, 0);
    mMixer->SetAuxGain(2, post, 0);
    mMixer->SetAuxGain(2, pre, 0);
    mMixer->SetAuxPreSwitch(2, pre, true);
    mMixer->SetGroupSwitch(2, 0, true);
    mMixer->SetPAFLState(2, 0, true);
    // With the level at 0 dB the silence below can only come from the mute.
    mMixer->SetDCAGroupGain(6, 0);
    mMixer->SetDCAGroupMute(6, true);
    Watch({UWORD(cInputMixer::cMutedByDCABase + 2)});
    const tWrites writes = Writes([&] { mMixer->SetDCAGroupAssign(6, 2, true); });
    EXPECT_EQ(writes, (tWrites{{2, 0, GAIN_OFF},
                               {2, post, GAIN_OFF},
                               {2, pre, GAIN_OFF},
                               {2, MixerTest::cDefaultMainLeft, GAIN_OFF},
                               {2, MixerTest::cDefaultMainLeft + 1, GAIN_OFF}}))
        << "the PFL stays at 0 dB";
    // The input's own mute is off; being in a muted DCA is enough to count as muted.
    EXPECT_TRUE(mMixer->IsChannelMuted(2));
    EXPECT_EQ(mArbiter.mCalls.back(), "SetPAFLActiveLEDS");

    mMixer->SetDCAGroupAssign(6, 2, false);
    mMixer->SetDCAGroupAssign(6, 2, true);
    Pump();
    const UWORD mutedByDCA = UWORD(cInputMixer::cMutedByDCABase + 2);
    // The first 1 belongs to the assignment made inside Writes above, then follow one report for
    // the removal and one for the new assignment.
    const std::vector<std::pair<UWORD, UWORD>> muted = {{mutedByDCA, 1}, {mutedByDCA, 0}, {mutedByDCA, 1}};
    std::vector<std::pair<UWORD, UWORD>> reports;
    // Raw gains of input 2 are watched as well and change with the assignment, so only the
    // muted-by-DCA reports are kept.
    for (const auto& report : TakeReports())
        if (report.first == cInputMixer::cMutedByDCABase + 2)
            reports.push_back(report);
    EXPECT_EQ(reports, muted);

    // Every mute change is reported for each member, changed or not.
    mMixer->SetDCAGroupMute(6, true);
    Pump();
    EXPECT_EQ(TakeReports().back(), (std::pair<UWORD, UWORD>(UWORD(cInputMixer::cMutedByDCABase + 2), 1)));
}

TEST_F(MixerDCA, DCAWithoutMembersWritesNothing)
{
    EXPECT_FALSE(mMixer->AreAnyInputsInDCAGroup(11));
    EXPECT_EQ(Writes([&] {
                  mMixer->SetDCAGroupGain(11, 0);
                  mMixer->SetDCAGroupMute(11, true);
                  mMixer->SetDCAGroupPAFLState(11, 0, true);
              }),
              tWrites{});
    EXPECT_FALSE(mMixer->GetGlobalPAFLActive(0)) << "a selected DCA without members listens to nothing";
    // The selection made while the DCA was empty has been remembered: the first member makes it
    // count without selecting the DCA again.
    mMixer->SetDCAGroupAssign(11, 4, true);
    EXPECT_TRUE(mMixer->AreAnyInputsInDCAGroup(11));
    EXPECT_TRUE(mMixer->GetGlobalPAFLActive(0));
}

TEST_F(MixerDCA, DCAPAFLSelectionListensToItsMembers)
{
    const UBYTE left = MixerTest::cDefaultPAFLLeft;
    WatchRawGains({2, 3});
    mMixer->SetDCAGroupAssign(8, 3, true);
    // The input's fader and the DCA's level are both still off, yet the feed is 0, since this is a
    // PFL selection. Input 2 is watched too and must not be written.
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupPAFLState(8, 0, true); }), (tWrites{{3, left, 0}, {3, left + 1, 0}}));
    EXPECT_TRUE(mMixer->IsPAFLActive(3, 0));
    EXPECT_FALSE(mMixer->IsPAFLActive(2, 0));
    EXPECT_EQ(Writes([&] { mMixer->SetDCAGroupPAFLState(8, 0, false); }),
              (tWrites{{3, left, GAIN_OFF}, {3, left + 1, GAIN_OFF}}));
}

TEST_F(MixerDCA, SelectingAChannelPAFLOnAnExclusiveBusClearsTheOtherOne)
{
    const UBYTE left = MixerTest::cDefaultPAFLLeft;
    // With a target set, the recording arbiter passes its cancel on to this mixer. The old
    // selection is thus cleared from within SetPAFLState, before the new one is made.
    mArbiter.mCancelTarget = mMixer.get();
    WatchRawGains({3, 5});
    mMixer->SetPAFLState(3, 0, true);
    // The wedge switch is what makes ControlMonitorChannels appear among the calls expected below.
    mMixer->SetWedgeOnSwitch(5, true);
    mArbiter.mCalls.clear();
    Watch({UWORD(cInputMixer::cPAFLOnBase + 3 * 10), UWORD(cInputMixer::cPAFLOnBase + 5 * 10)});

    const tWrites writes = Writes([&] { mMixer->SetPAFLState(5, 0, true); });

    // The old input goes off before the new one comes on, so the two are not heard together on an
    // exclusive bus.
    EXPECT_EQ(writes, (tWrites{{3, left, GAIN_OFF}, {3, left + 1, GAIN_OFF}, {5, left, 0}, {5, left + 1, 0}}));
    EXPECT_EQ(mArbiter.mCalls,
              (std::vector<std::string>{"CancelPAFLs 1 0", "ControlMonitorChannels 1 0", "SetPAFLActiveLEDS 0"}));
    EXPECT_FALSE(mMixer->GetInputAttributes(3).mPAFLOn[0]);
    EXPECT_TRUE(mMixer->GetInputAttributes(5).mPAFLOn[0]);
    Pump();
    EXPECT_EQ(TakeReports(), (std::vector<std::pair<UWORD, UWORD>>{{UWORD(cInputMixer::cPAFLOnBase + 30), 0}}))
        << "the cleared input is reported; the selected one is relayed by the concrete mixer";

    mArbiter.mCalls.clear();
    EXPECT_EQ(Writes([&] { mMixer->SetPAFLState(5, 0, true); }), tWrites{}) << "no change";
    EXPECT_TRUE(mArbiter.mCalls.empty());
}

TEST_F(MixerDCA, CancelPAFLsWithForceWritesAndReportsEverything)
{
    const UBYTE left = MixerTest::cDefaultPAFLLeft;
    std::vector<UWORD> paflOn;
    for (UBYTE input = 0; input < cInputs; ++input)
        paflOn.push_back(UWORD(cInputMixer::cPAFLOnBase + input * 10));
    Watch(paflOn);
    // Input 6 is listened to through a DCA and not by its own selection, so the cancel has to
    // clear the DCA selection too.
    mMixer->SetDCAGroupAssign(2, 6, true);
    mMixer->SetDCAGroupPAFLState(2, 0, true);
    mDriver.Take();

    mMixer->CancelPAFLs(0, true);

    const tWrites writes = mDriver.Take();
    // Two writes for each input, left then right, in input order, even though only input 6 had a
    // feed.
    ASSERT_EQ(writes.size(), size_t(2 * cInputs));
    for (UBYTE input = 0; input < cInputs; ++input)
    {
        EXPECT_EQ(writes[2 * input], (cRecordingMixerDriver::sWrite{input, left, GAIN_OFF}));
        EXPECT_EQ(writes[2 * input + 1], (cRecordingMixerDriver::sWrite{input, UBYTE(left + 1), GAIN_OFF}));
    }
    Pump();
    std::vector<std::pair<UWORD, UWORD>> expected;
    for (UWORD method : paflOn)
        expected.emplace_back(method, 0);
    EXPECT_EQ(TakeReports(), expected);
    EXPECT_FALSE(mMixer->IsPAFLActive(6, 0)) << "the DCA selection of the bus is cleared";

    // After the forced cancel everything is off already, so the unforced one finds nothing to
    // write.
    EXPECT_EQ(Writes([&] { mMixer->CancelPAFLs(0, false); }), tWrites{}) << "without force only what was not off";
}

TEST_F(MixerDCA, CancelKeepsDCASelectionsOfOtherBuses)
{
    // The default configuration has one PAFL bus, so a second is needed before the other bus can
    // be selected.
    mConfiguration.mNumberOfPAFLs = 2;
    Build();
    mMixer->SetDCAGroupAssign(2, 6, true);
    mMixer->SetDCAGroupPAFLState(2, 1, true);
    mMixer->CancelPAFLs(0, false);
    EXPECT_TRUE(mMixer->IsPAFLActive(6, 1));
    // Moving the fader makes the mixer recompute the feeds of input 6. Had the cancel cleared the
    // DCA selection on both buses, bus 1 would go off here at the latest.
    mMixer->SetMainGain(6, 0);
    EXPECT_EQ(mMixer->GetRawGain(6, mMixer->GetFirstPAFLMix() + 2), 0) << "bus 1 still listens to DCA 2";
}

TEST_F(MixerDCA, MutingAPAFLBusAndUnmutingRestoresIt)
{
    const UBYTE left = MixerTest::cDefaultPAFLLeft;
    WatchRawGains({2});
    mMixer->SetPAFLState(2, 0, true);
    EXPECT_EQ(Writes([&] { mMixer->MutePAFLBuss(true, 0); }), (tWrites{{2, left, GAIN_OFF}, {2, left + 1, GAIN_OFF}}));
    EXPECT_EQ(Writes([&] { mMixer->SetMainGain(2, 0); }),
              (tWrites{{2, MixerTest::cDefaultMainLeft, -1024}, {2, MixerTest::cDefaultMainLeft + 1, -1024}}))
        << "a muted bus stays off";
    // The selection was kept during the mute, and since this is a PFL the feed returns at 0,
    // whatever the fader did in the meantime.
    EXPECT_EQ(Writes([&] { mMixer->MutePAFLBuss(false, 0); }), (tWrites{{2, left, 0}, {2, left + 1, 0}}));
}

TEST_F(MixerDCA, BusesBeyondThePAFLCountAreIgnored)
{
    // One PAFL bus: bus 1 exists in the tables but not in the configuration.
    WatchRawGains({2});
    // Gives DCA 0 a member, so that its selection below is ignored because of the bus number and
    // not for lack of inputs.
    mMixer->SetDCAGroupAssign(0, 2, true);
    mArbiter.mCalls.clear();
    EXPECT_EQ(Writes([&] {
                  mMixer->SetPAFLState(2, 1, true);
                  mMixer->SetDCAGroupPAFLState(0, 1, true);
                  mMixer->CancelPAFLs(1, true);
                  mMixer->MutePAFLBuss(true, 1);
                  mMixer->SetAFLMode(true, 1);
                  mMixer->SetAFLTrim(-256, 1);
              }),
              tWrites{});
    Pump();
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(mArbiter.mCalls.empty());
    EXPECT_FALSE(mMixer->GetInputAttributes(2).mPAFLOn[1]);
    EXPECT_FALSE(mMixer->GetGlobalPAFLActive(1));

    // The AFL mode and trim were kept: with a second bus, input 2 listens after the fader.
    mConfiguration.mNumberOfPAFLs = 2;
    // The new configuration resets the inputs but keeps the AFL mode and trim of bus 1, although
    // that bus was not in use when they were set.
    mMixer->NewMixerConfiguration(mConfiguration);
    mMixer->SetMainGain(2, 0);
    mMixer->SetPAFLState(2, 1, true);
    const UBYTE bus1 = UBYTE(mMixer->GetFirstPAFLMix() + 2);
    // The fader at 0 dB, the centred pan of -1024 and the kept trim of -256 make -1280. A PFL
    // would read 0, so this also proves that the AFL mode survived.
    EXPECT_EQ(mMixer->GetRawGain(2, bus1), -1024 - 256);
}
