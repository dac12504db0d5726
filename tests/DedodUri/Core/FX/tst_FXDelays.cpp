/*
 * Checks the writes and state changes that four delay programs (6, 10, 20 and 35) produce on a
 * recorded DSP core. Most tests build a unit, load a program by recalling a status record, then
 * send parameter words and compare what each 20 ms tick wrote. Reading the recorded writes also
 * empties them, so an expected list covers just the span since the previous read and the order of
 * calls matters. Exact list comparisons pin the order of the writes, while the last-word checks
 * pin the end state of a load. The table and configuration tests call the driver directly instead.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <vector>

// Adds to the family fixture what programs 20 and 35 have in common: the same places for taps,
// copies, fades and order flags. Program 6 shares the case struct but not the layout, as its taps
// lie at P(0) to P(3).
class FXDelaysTest : public cFXFamilyFixture
{
protected:
    // Two tap words, link and mode, and the samples and order flags they give.
    struct sTapCase
    {
        // Printed through SCOPED_TRACE, so a failing row can be told from its neighbours.
        const char* mName;
        UWORD mLeftWord;
        UWORD mRightWord;
        // With the link at 1 the right side takes the left side's time, and the right word has no
        // effect on the result.
        int mLink;
        int mMode;
        ULONG mLeft;
        ULONG mRight;
        // R(4) and R(5) are an exclusive pair. In mode 0, R(4) is at unity when the left tap is
        // the longer; in mode 1, when the left is the shorter. Otherwise, equal taps included,
        // R(5) is at unity. For 12000 and 24000 samples, mode 0 gives (0, unity) and mode 1 gives
        // (unity, 0).
        ULONG mR4;
        ULONG mR5;
    };

    // Both tap sets and both copies of programs 20 and 35, the fades back at 0, and the order flags.
    void ExpectStereoTaps(const std::vector<sFXDSPWord>& words, ULONG left, ULONG right, ULONG r4, ULONG r5) const
    {
        // An address that was not written reads as -1 here, so the zeros expected for the fades
        // also prove that the load wrote them. P(0) and P(3) are left out because they hold the
        // delay memory's bounds, not taps.
        ExpectLastY(words, {{P(1), left},
                            {P(2), left},
                            {P(8), left},
                            {P(9), left},
                            {P(4), right},
                            {P(5), right},
                            {P(10), right},
                            {P(11), right},
                            {R(0), 0},
                            {R(1), 0},
                            {R(4), r4},
                            {R(5), r5}});
    }
};

// ---------------------------------------------------------------------------
// Shared tables.

TEST_F(FXDelaysTest, Tables_WidthAndRegenerationByStep_AStepOutsideTakesTheNearestEnd)
{
    struct sCase
    {
        // Gains are in 1/256 dB, so -1536 is -6 dB and -256 is -1 dB; -32767 stands for off and
        // gives the coefficient 0. mTraced tells whether the step lies outside 1 to 20 and must
        // leave a message from both lookups.
        int mStep;
        SWORD mFirst;
        SWORD mSecond;
        SWORD mRegen;
        bool mTraced;
    };
    const sCase cases[] = {
        {1, -1536, -1536, -32767, false}, // both paths at -6 dB; regeneration off
        {2, -1459, -1638, -7680, false},  {10, -768, -3072, -1536, false}, {19, -25, -12800, -384, false},
        {20, 0, -32767, -256, false},    // first path at 0 dB, second off
        {0, -1536, -1536, -32767, true}, // used to read entry -1
        {-3, -1536, -1536, -32767, true}, {21, 0, -32767, -256, true},     {400, 0, -32767, -256, true},
    };
    // The capture is made anew for each row, so a message from an out-of-range step cannot satisfy
    // or spoil a later row.
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mStep);
        cTraceCapture trace;
        // Seeded with 1, not 0: several rows expect 0 for a path that is off, and an output left
        // untouched would otherwise pass.
        SLONG first = 1;
        SLONG second = 1;
        cFXManagerDriver::GetDelayWidthCoeffs(c.mStep, first, second);
        EXPECT_EQ(ULONG(first), CoeffOf(c.mFirst));
        EXPECT_EQ(ULONG(second), CoeffOf(c.mSecond));
        EXPECT_EQ(ULONG(cFXManagerDriver::GetDelayRegenCoeff(c.mStep)), CoeffOf(c.mRegen));
        EXPECT_EQ(trace.Contains("Delay Width step"), c.mTraced);
        EXPECT_EQ(trace.Contains("Delay Regen step"), c.mTraced);
    }
    // The rows above take their expected values from the same coefficient conversion as the rest
    // of the fixture. These checks pin both ends as plain numbers: 0 dB must be 0x7FFFFF and off
    // must be exactly 0.
    SLONG first = 0;
    SLONG second = 0;
    cFXManagerDriver::GetDelayWidthCoeffs(20, first, second);
    EXPECT_EQ(ULONG(first), cUnityWord);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(cFXManagerDriver::GetDelayRegenCoeff(1), 0);
    // A step is the distance from 0x8000 divided by 16, cut toward zero. 0x7FF1 is 15 below and
    // gives 0; 0x7FEF is 17 below and gives -1, where rounding down would give -2.
    EXPECT_EQ(cFXManagerDriver::ParameterStep(0x7FF1), 0);
    EXPECT_EQ(cFXManagerDriver::ParameterStep(0x7FEF), -1);
}

TEST_F(FXDelaysTest, Tables_EveryWidthAndRegenerationStep)
{
    // The whole table, row by row. As the step rises, the first path climbs from -6 dB to 0 dB
    // while the second falls from -6 dB to off, and the regeneration climbs from off to -1 dB.
    const struct
    {
        int mStep;
        SWORD mFirst;
        SWORD mSecond;
        SWORD mRegen;
    } steps[] = {
        {1, -1536, -1536, -32767}, {2, -1459, -1638, -7680}, {3, -1356, -1740, -6400}, {4, -1280, -1843, -5120},
        {5, -1203, -1920, -3840},  {6, -1100, -2048, -3072}, {7, -1024, -2304, -2560}, {8, -947, -2560, -2048},
        {9, -844, -2816, -1792},   {10, -768, -3072, -1536}, {11, -691, -3584, -1280}, {12, -588, -4096, -1152},
        {13, -512, -4608, -1024},  {14, -435, -5120, -896},  {15, -332, -6400, -768},  {16, -256, -7680, -640},
        {17, -179, -8960, -512},   {18, -76, -10240, -448},  {19, -25, -12800, -384},  {20, 0, -32767, -256},
    };
    for (const auto& c : steps)
    {
        SCOPED_TRACE(c.mStep);
        SLONG first = 1;
        SLONG second = 1;
        cFXManagerDriver::GetDelayWidthCoeffs(c.mStep, first, second);
        EXPECT_EQ(ULONG(first), CoeffOf(c.mFirst));
        EXPECT_EQ(ULONG(second), CoeffOf(c.mSecond));
        EXPECT_EQ(ULONG(cFXManagerDriver::GetDelayRegenCoeff(c.mStep)), CoeffOf(c.mRegen));
    }
}

// ---------------------------------------------------------------------------
// Configurations.

TEST_F(FXDelaysTest, ConstIni_WritesTheMapOfTheUnit_StereoConfigurationHandsOverItsDelayMemory)
{
    // Odd and even units are both needed, since the configuration's head carries the unit's
    // parity, and unit 6 shows how the memory region repeats beyond unit 3.
    for (UBYTE unit : {UBYTE(0), UBYTE(3), UBYTE(6)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        // Discards what building the driver wrote; the comparisons below are exact and would fail
        // on those words.
        Writes();
        const ULONG y = d.GetYParamBlock();
        const ULONG r = d.GetRampBlock();
        // Programs 6 and 10 share this list from XP+2 on. The stereo programs do not, and spell
        // out their own below.
        const std::vector<ULONG> memAreas = MemAreasThenZeros(d);

        // Y holds two sets per side: P(0) and P(1) for the left, P(2) and P(3) for the right. A
        // load later replaces these starting offsets. The ramp block starts with both fades at 0,
        // the width at step 20's pair (unity and 0) and the regeneration off.
        cExpectedFXWrites program6 = ConfigurationHead(d, memAreas);
        program6.Block('Y', y, {768, 4096, 2816, 0x6000}).Block('Y', r, {0, 0, cUnityWord, 0, cUnityWord, 0, 0});
        d.StdDelayConstIni();
        EXPECT_EQ(Writes(), program6.mWords);

        // The two extra Y words are P(4), which stays 1, and P(5), the divider, which starts at
        // full rate. R(0) and R(1) both start at 0; the load raises the one that matches the
        // divider.
        cExpectedFXWrites program10 = ConfigurationHead(d, memAreas);
        program10.Block('Y', y, {768, 4096, 2816, 0x6000, 1, 1})
            .Block('Y', r, {0, 0, 0, 0, 0, cUnityWord, 0, cUnityWord, 0, 0});
        d.StdDelaySubTsConstIni();
        EXPECT_EQ(Writes(), program10.mWords);

        // Both stereo programs: the unit's region of the external delay memory.
        const ULONG start = d.GetSDRAMStart();
        const ULONG end = d.GetSDRAMEnd();
        // Eleven words from XP+2 on, as in the other programs, but with just memory areas 4 and 5
        // handed over and zeros elsewhere. The region's start and end go to Y instead, at P(0) and
        // P(3) and again at P(6) and P(7).
        cExpectedFXWrites stereo = ConfigurationHead(d, {0, 0, 0, d.GetMemArea(4), d.GetMemArea(5), 0, 0, 0, 0, 0, 0});
        stereo.Block('Y', y, {start, 768, 4096, end, 2816, 0x6000, start, end, 4096, 4096, 0x6000, 0x6000})
            .Block('Y', r, {0, 0, cUnityWord, 0, 0, 0, 0});
        // Both stereo configurations are held to one list, so a change to either of them alone
        // fails here. The other tests rely on this shared layout when they check programs 20 and
        // 35 with the same helper.
        d.StereoDelayConstIni();
        EXPECT_EQ(Writes(), stereo.mWords);
        d.StereoBeatDelayConstIni();
        EXPECT_EQ(Writes(), stereo.mWords);
        // Regions are 0x40000 apart and repeat after four units: unit 0 starts at 0x40000, unit 3
        // at 0x100000, and unit 6 (6 % 4 = 2) at 0xC0000.
        EXPECT_EQ(start, 0x40000u * (unit % 4 + 1));
    }
}

// ---------------------------------------------------------------------------
// Program 6.

TEST_F(FXDelaysTest, TwoTap_EdgeCases_TapWordsAndOrderFlagsOfALoad)
{
    // One step is 1 ms, or 48 samples at 48 kHz: step 250 gives 12000, step 680 gives 32640. The
    // linked rows have equal taps, so the flags come out the same in both modes.
    const sTapCase cases[] = {
        {"link off, mode 0", StepWord(250), StepWord(500), 0, 0, 12000, 24000, 0, cUnityWord},
        {"link off, mode 1", StepWord(250), StepWord(500), 0, 1, 12000, 24000, cUnityWord, 0},
        {"left longer, mode 0", StepWord(680), StepWord(5), 0, 0, 32640, 240, cUnityWord, 0},
        {"link on, mode 0", StepWord(250), StepWord(500), 1, 0, 12000, 12000, 0, cUnityWord},
        {"link on, mode 1", StepWord(250), StepWord(500), 1, 1, 12000, 12000, 0, cUnityWord},
    };
    for (const sTapCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A fresh unit for each row, because recalling a program that already runs does not load
        // it again, and the checks below need the writes of a full load.
        MakeUnit(0);
        const std::vector<sFXDSPWord> words =
            Recall(IFX_TWO_TAP_DELAY_PROG, {{IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM, c.mLeftWord},
                                            {IFX_DLY_RIGHT_PARAM, IFX_NO_SPARAM, c.mRightWord},
                                            {IFX_DLY_LINK_PARAM, IFX_NO_SPARAM, StepWord(c.mLink)},
                                            {IFX_DLY_MODE_PARAM, IFX_NO_SPARAM, StepWord(c.mMode)}});
        // During the load both sets are written at once and both fades end at 0.
        ExpectLastY(words, {{P(0), c.mLeft},
                            {P(1), c.mLeft},
                            {P(2), c.mRight},
                            {P(3), c.mRight},
                            {R(0), 0},
                            {R(1), 0},
                            {R(4), c.mR4},
                            {R(5), c.mR5}});
        // A load must leave no ramp running; parameters sent while one runs would wait for its
        // end.
        EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
    }
}

TEST_F(FXDelaysTest, TwoTap_WidthAndRegenerationSteps)
{
    // Words not named in the recall stand at their type's minimum, so this load settles the width
    // and the regeneration and leaves the rest at the bottom of its range.
    MakeUnit(2);
    std::vector<sFXDSPWord> words = Recall(IFX_TWO_TAP_DELAY_PROG, {{IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(20)},
                                                                    {IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    // Width step 20 is 0 dB on the first path and off on the second; regeneration step 1 is off.
    ExpectLastY(words, {{R(2), cUnityWord}, {R(3), 0}, {R(6), 0}});

    // Width and regeneration are written at once, without a ramp.
    Send(IFX_TWO_TAP_DELAY_PROG, IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(1));
    // Sent before the tick runs, so that a single tick has to apply both words.
    Send(IFX_TWO_TAP_DELAY_PROG, IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM, StepWord(20));
    words = TickUnit();
    // The regeneration comes first although the width was sent first: the order of the writes does
    // not follow the order of the messages.
    EXPECT_EQ(words, (std::vector<sFXDSPWord>{
                         {'Y', R(6), CoeffOf(-256)}, {'Y', R(2), CoeffOf(-1536)}, {'Y', R(3), CoeffOf(-1536)}}));
    // Still idle after the tick, which shows that neither parameter started the five-tick ramp of
    // a time change.
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
}

TEST_F(FXDelaysTest, TwoTap_IdleTimeChange_CrossFadesOverFiveTicks)
{
    // From here each tick is one step of the ramp, so an extra or missing TickUnit() would shift
    // the later expectations.
    MakeUnit(0);
    Recall(IFX_TWO_TAP_DELAY_PROG,
           {{IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM, StepWord(250)}, {IFX_DLY_RIGHT_PARAM, IFX_NO_SPARAM, StepWord(500)}});
    Send(IFX_TWO_TAP_DELAY_PROG, IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM, StepWord(600));
    // Sent along with the time change to show that another parameter is held back while the ramp
    // runs.
    Send(IFX_TWO_TAP_DELAY_PROG, IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM, StepWord(5));

    // Both flags are cleared before one is set, so the two are not at unity together at any point
    // between the writes. R(4) is the one set, because the left side at 28800 samples is now
    // longer than the right at 24000.
    const std::vector<sFXDSPWord> flags = {{'Y', R(4), 0}, {'Y', R(5), 0}, {'Y', R(4), cUnityWord}};
    // The first set is written while the fades stand at 0, and then both fades go up. The right
    // tap is sent again too, though only the left time changed.
    EXPECT_EQ(TickUnit(),
              (std::vector<sFXDSPWord>{
                  {'Y', P(0), 28800}, {'Y', P(2), 24000}, {'Y', R(0), cUnityWord}, {'Y', R(1), cUnityWord}}));
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_PARAMETER_LOADING);
    EXPECT_EQ(TickUnit(), flags);
    // The second set follows once the fades have stood at unity for a tick, and then they return
    // to 0. Both sets now agree, and the unit ends with its fades where a load leaves them.
    EXPECT_EQ(TickUnit(),
              (std::vector<sFXDSPWord>{{'Y', P(1), 28800}, {'Y', P(3), 24000}, {'Y', R(0), 0}, {'Y', R(1), 0}}));
    // The flags go out on the second, fourth and fifth ticks, with the same words each time. The
    // fifth tick is also the one that makes the unit idle again.
    EXPECT_EQ(TickUnit(), flags);
    EXPECT_EQ(TickUnit(), flags);
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
    // The regeneration waited for the end of the ramp.
    EXPECT_EQ(TickUnit(), (std::vector<sFXDSPWord>{{'Y', R(6), CoeffOf(-3840)}}));
}

TEST_F(FXDelaysTest, TwoTap_ATypeNoRoutineHandles_IsTracedAndLeftAlone)
{
    // The routines are called directly, past the message path, because a word sent through Send()
    // needs a slot in the loaded program and could not carry a foreign type.
    cFXManagerNetObject& net = MakeUnit(0);
    Recall(IFX_TWO_TAP_DELAY_PROG, {});
    cTraceCapture trace;
    net.ProcessStdDelayParameters({IFX_REV_SIZE_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    // The plain left time is foreign to program 10, which has its own time types, although program
    // 6 accepts it.
    net.ProcessStdDelaySubTsParameters({IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    EXPECT_TRUE(trace.Contains("no std delay params handled: param type 0x7"));
    EXPECT_TRUE(trace.Contains("no std delay Sub Ts params handled: param type 0x17"));
    // The recall has already taken its own writes, so an empty list here speaks for the two direct
    // calls alone.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(FXDelaysTest, StereoAndBeat_ATypeNoRoutineHandles_IsTracedAndLeftAlone)
{
    // The beat routine is called while program 20 is loaded; it is the type that makes it refuse,
    // as the two separate messages show.
    cFXManagerNetObject& net = MakeUnit(0);
    Recall(IFX_STEREO_DELAY_PROG, {});
    cTraceCapture trace;
    const sIFXCCParameter stray = {IFX_REV_SIZE_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0};
    net.ProcessStereoDelayParameters(stray);
    net.ProcessStereoBeatDelayParameters(stray);
    EXPECT_TRUE(trace.Contains("no stereo delay params handled: param type 0x7"));
    EXPECT_TRUE(trace.Contains("no beat delay params handled: param type 0x7"));
    EXPECT_TRUE(Writes().empty());
}

// ---------------------------------------------------------------------------
// Program 10.

TEST_F(FXDelaysTest, SubRate_EdgeCases_DividerFollowsTheLongerTap)
{
    // Time words and their samples: 0x867A about 600 ms, 0x8809 about 700 ms,
    // 0x7F79 about 300 ms, 0x87BE and 0x87BF either side of 680 ms.
    struct sCase
    {
        // Raw time words, not steps. The expected samples are at full rate, and the checks divide
        // them by mDivider. In the unlinked rows mR7 is at unity when the left is the longer tap;
        // with equal taps it is mR8.
        UWORD mLeftWord;
        UWORD mRightWord;
        int mLink;
        ULONG mLeft;
        ULONG mRight;
        ULONG mDivider;
        ULONG mR7;
        ULONG mR8;
    };
    // The longer tap decides for both sides. 32639 samples still run at divider 1 and 32652 need
    // divider 2, whichever side holds them, so in the fourth row the left's 239 samples are halved
    // to 119 as well.
    const sCase cases[] = {
        {0x867A, 0x8809, 0, 28798, 33599, 2, 0, cUnityWord}, {0x867A, 0x7F79, 0, 28798, 14401, 1, cUnityWord, 0},
        {0x87BE, 0x5616, 0, 32639, 239, 1, cUnityWord, 0},   // the last full-rate offset
        {0x5616, 0x87BF, 0, 239, 32652, 2, 0, cUnityWord},   // the first half-rate one
        {0x8EBF, 0x7F79, 0, 65267, 14401, 2, cUnityWord, 0}, // the longest time word
        {0x8809, 0x7F79, 1, 33599, 33599, 2, 0, cUnityWord}, // linked
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLeftWord);
        MakeUnit(1);
        cTraceCapture trace;
        const std::vector<sFXDSPWord> words =
            Recall(IFX_TWO_TAP_DELAY_SUB_TS_PROG, {{IFX_DLY_SUB_TS_LEFT_PARAM, IFX_NO_SPARAM, c.mLeftWord},
                                                   {IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_NO_SPARAM, c.mRightWord},
                                                   {IFX_DLY_LINK_PARAM, IFX_NO_SPARAM, StepWord(c.mLink)}});
        // The divider is also the index of the rate: 1 expects R(0) at unity and 2 expects R(1),
        // with the other at 0.
        const ULONG h = c.mDivider;
        ExpectLastY(words, {{P(4), 1}, {P(5), h}, {R(0), h == 1 ? cUnityWord : 0}, {R(1), h == 2 ? cUnityWord : 0}});
        // Whole-number division drops the odd sample: 33599 becomes 16799 and 65267 becomes 32633.
        // Both sets and both copies must hold the divided value.
        ExpectLastY(words, {{P(0), c.mLeft / h},
                            {P(1), c.mLeft / h},
                            {P(6), c.mLeft / h},
                            {P(7), c.mLeft / h},
                            {P(2), c.mRight / h},
                            {P(3), c.mRight / h},
                            {P(8), c.mRight / h},
                            {P(9), c.mRight / h}});
        ExpectLastY(words, {{R(3), 0}, {R(4), 0}, {R(7), c.mR7}, {R(8), c.mR8}});
        EXPECT_EQ(mDriver->mSubTsMode, h);
        // Even the longest time word fits once divided: 32633 is below the 32639 that full rate
        // still accepts.
        EXPECT_FALSE(trace.Contains("Out of bounds Delay Offset"));
    }
}

TEST_F(FXDelaysTest, SubRate_DividerChange_MutesRebuildsWithTheProgramStoppedAndUnmutes)
{
    MakeUnit(1); // odd: bit 1 of the code-update word
    // Starts at divider 1, with 28798 and 14401 samples, so that the new left time of 33599
    // samples forces a change to divider 2.
    Recall(IFX_TWO_TAP_DELAY_SUB_TS_PROG, {{IFX_DLY_SUB_TS_LEFT_PARAM, IFX_NO_SPARAM, 0x867A},
                                           {IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_NO_SPARAM, 0x7F79},
                                           {IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM, StepWord(20)}});
    Send(IFX_TWO_TAP_DELAY_SUB_TS_PROG, IFX_DLY_SUB_TS_LEFT_PARAM, IFX_NO_SPARAM, 0x8809);
    const ULONG mute = mDriver->GetReturnMuteWord();
    // Repeated on ticks two, four and five. The offsets are already those of the new divider:
    // 33599 / 2 = 16799 and 14401 / 2 = 7200. R(7) is at unity because the left is still the
    // longer tap.
    const std::vector<sFXDSPWord> copies = {{'Y', P(6), 16799},     {'Y', P(7), 16799}, {'Y', P(8), 7200},
                                            {'Y', P(9), 7200},      {'Y', R(7), 0},     {'Y', R(8), 0},
                                            {'Y', R(7), cUnityWord}};

    // Step 1: the return is muted and nothing else is written.
    EXPECT_EQ(TickUnit(), (std::vector<sFXDSPWord>{{'Y', mute, 0}}));
    // The pending mark separates this path from a plain cross-fade, which would have written the
    // first tap set on this tick.
    EXPECT_TRUE(mDriver->mSubTsSwitchPending);
    // The copies are the only writes on this tick; the divider and the tap sets wait one tick
    // more, so the mute has been in force before they change.
    EXPECT_EQ(TickUnit(), copies);
    // Step 3: the program stops, takes the new divider and both tap sets, and fades back.
    SetReadBack(3);
    // The code-update word is read, changed and written back so that the other unit's bit
    // survives: 3 with bit 1 cleared is 1. The stop comes before the divider, so no running
    // program meets a new divider with old offsets. Both tap sets and both fade moves fit in this
    // one tick, where an ordinary time change spreads them over two.
    EXPECT_EQ(TickUnit(), (std::vector<sFXDSPWord>{{'r', 512, 0},
                                                   {'X', 512, 1},
                                                   {'Y', P(5), 2},
                                                   {'Y', R(0), 0},
                                                   {'Y', R(1), cUnityWord},
                                                   {'Y', P(0), 16799},
                                                   {'Y', P(2), 7200},
                                                   {'Y', R(3), cUnityWord},
                                                   {'Y', R(4), cUnityWord},
                                                   {'X', R(3), cUnityWord},
                                                   {'X', R(4), cUnityWord},
                                                   {'Y', P(1), 16799},
                                                   {'Y', P(3), 7200},
                                                   {'Y', R(3), 0},
                                                   {'Y', R(4), 0}}));
    EXPECT_EQ(TickUnit(), copies);
    // Step 5: the return opens and the program runs again.
    SetReadBack(1);
    // The reverse of the stop: 1 read back with bit 1 set again gives 3. The mute word returns to
    // unity just before the program's bit is set.
    std::vector<sFXDSPWord> last = {{'Y', mute, cUnityWord}, {'r', 512, 0}, {'X', 512, 3}};
    last.insert(last.end(), copies.begin(), copies.end());
    EXPECT_EQ(TickUnit(), last);
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);

    // Within the divider: no mute, the first set with the fades up.
    Send(IFX_TWO_TAP_DELAY_SUB_TS_PROG, IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_NO_SPARAM, 0x880D);
    // The new right time stays above the full-rate limit, so the divider remains 2 and the
    // ordinary ramp runs. The right offset is written already halved, as 16825, next to the
    // unchanged left.
    EXPECT_EQ(TickUnit(),
              (std::vector<sFXDSPWord>{
                  {'Y', P(0), 16799}, {'Y', P(2), 16825}, {'Y', R(3), cUnityWord}, {'Y', R(4), cUnityWord}}));
    EXPECT_FALSE(mDriver->mSubTsSwitchPending);
    // The other four ticks of the ramp. The return must stay untouched on each of them, and the
    // last one leaves the unit idle.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CountWrites(TickUnit(), 'Y', mute, mute), 0);
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
}

// ---------------------------------------------------------------------------
// Program 20.

TEST_F(FXDelaysTest, StereoDelay_EdgeCases_TimeWordsToSamples)
{
    // Fractions of a sample are dropped: 1.000035 s at 48 kHz is 48001.68 and becomes 48001. These
    // times are longer than program 6's largest case, yet no divider is involved.
    const sTapCase cases[] = {
        {"1.000035 s and 1.49998 s, mode 0", 0x8BA4, 0x8FBD, 0, 0, 48001, 71999, 0, cUnityWord},
        {"mode 1", 0x8BA4, 0x8FBD, 0, 1, 48001, 71999, cUnityWord, 0},
        {"left longer, mode 0", 0x8FBD, 0x8BA4, 0, 0, 71999, 48001, cUnityWord, 0},
        {"link on, mode 1", 0x8BA4, 0x8FBD, 1, 1, 48001, 48001, 0, cUnityWord},
    };
    for (const sTapCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        MakeUnit(4);
        const std::vector<sFXDSPWord> words =
            Recall(IFX_STEREO_DELAY_PROG, {{IFX_STEREO_DLY_LEFT_PARAM, IFX_NO_SPARAM, c.mLeftWord},
                                           {IFX_STEREO_DLY_RIGHT_PARAM, IFX_NO_SPARAM, c.mRightWord},
                                           {IFX_DLY_LINK_PARAM, IFX_NO_SPARAM, StepWord(c.mLink)},
                                           {IFX_DLY_MODE_PARAM, IFX_NO_SPARAM, StepWord(c.mMode)},
                                           {IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(20)},
                                           {IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM, StepWord(20)}});
        // The link must reach the copies as well as both tap sets, which is why the shared helper
        // looks at all eight words.
        ExpectStereoTaps(words, c.mLeft, c.mRight, c.mR4, c.mR5);
        // The configuration's delay memory stays.
        ExpectLastY(words, {{P(0), 0x40000}, {P(3), 0x60000}, {R(2), cUnityWord}, {R(3), 0}, {R(6), CoeffOf(-256)}});
    }
}

TEST_F(FXDelaysTest, StereoDelay_IdleTimeChange_CrossFadesAndUpdatesTheCopiesAtTheEnd)
{
    // The link is the only change, which shows that it restarts the taps like a new time: the
    // right side moves from 71999 to the left's 48001 samples.
    MakeUnit(0);
    Recall(IFX_STEREO_DELAY_PROG,
           {{IFX_STEREO_DLY_LEFT_PARAM, IFX_NO_SPARAM, 0x8BA4}, {IFX_STEREO_DLY_RIGHT_PARAM, IFX_NO_SPARAM, 0x8FBD}});
    Send(IFX_STEREO_DELAY_PROG, IFX_DLY_LINK_PARAM, IFX_NO_SPARAM, StepWord(1));
    // Goes out on ticks two, four and five, so the copies take the new offsets from the second
    // tick on. Equal taps put R(5) at unity.
    const std::vector<sFXDSPWord> tail = {{'Y', P(8), 48001},     {'Y', P(9), 48001}, {'Y', P(10), 48001},
                                          {'Y', P(11), 48001},    {'Y', R(4), 0},     {'Y', R(5), 0},
                                          {'Y', R(5), cUnityWord}};
    EXPECT_EQ(TickUnit(),
              (std::vector<sFXDSPWord>{
                  {'Y', P(1), 48001}, {'Y', P(4), 48001}, {'Y', R(0), cUnityWord}, {'Y', R(1), cUnityWord}}));
    EXPECT_EQ(TickUnit(), tail);
    EXPECT_EQ(TickUnit(),
              (std::vector<sFXDSPWord>{{'Y', P(2), 48001}, {'Y', P(5), 48001}, {'Y', R(0), 0}, {'Y', R(1), 0}}));
    EXPECT_EQ(TickUnit(), tail);
    EXPECT_EQ(TickUnit(), tail);
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
    // After the fifth tick nothing is left to send; a sixth tick that wrote would mean the ramp
    // had not really ended.
    EXPECT_TRUE(TickUnit().empty());
}

// ---------------------------------------------------------------------------
// Program 35, the beat delay.

class FXBeatDelayTest : public FXDelaysTest
{
protected:
    struct sBeatDelayCase
    {
        // The fields are filled by position in the tests, often with zeros for the expected
        // values, so adding or moving a field shifts the meaning of each of those lists.
        const char* mName;
        int mBPMMode;
        // Plain milliseconds, not steps. In BPM mode the left time sets the tempo for both sides
        // and the right time is ignored; otherwise the notes are ignored.
        UWORD mLeftMs;
        UWORD mRightMs;
        int mLeftNote;
        int mRightNote;
        int mLink;
        int mMode;
        ULONG mLeft;
        ULONG mRight;
        ULONG mR4;
        ULONG mR5;
    };

    // Loads program 35 from a case and gives back what the load wrote. The expected values in c
    // are not looked at here, so callers may leave them at 0.
    std::vector<sFXDSPWord> LoadBeatDelay(const sBeatDelayCase& c, std::vector<sFXSlotWord> more = {})
    {
        std::vector<sFXSlotWord> words = {{IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM, c.mLeftMs},
                                          {IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_RIGHT_SPARAM, c.mRightMs},
                                          {IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_LEFT_SPARAM, StepWord(c.mLeftNote)},
                                          {IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_RIGHT_SPARAM, StepWord(c.mRightNote)},
                                          {IFX_BEAT_DLY_BPM_MODE_PARAM, IFX_NO_SPARAM, StepWord(c.mBPMMode)},
                                          {IFX_BEAT_DLY_LINK_PARAM, IFX_NO_SPARAM, StepWord(c.mLink)},
                                          {IFX_BEAT_DLY_MODE_PARAM, IFX_NO_SPARAM, StepWord(c.mMode)}};
        // Appended last on purpose: the recall fills slots in order, so an extra word for a type
        // named above would override it.
        words.insert(words.end(), more.begin(), more.end());
        return Recall(IFX_STEREO_BEAT_DELAY_PROG, words);
    }
    void Send(eIFXDSPParamType type, eIFXDSPParamSubType subType, UWORD word)
    {
        // The three-argument Send() hides the base's four-argument one inside this class, so the
        // base must be named for the call to compile.
        cFXFamilyFixture::Send(IFX_STEREO_BEAT_DELAY_PROG, type, subType, word);
    }
};

TEST_F(FXBeatDelayTest, EdgeCases_MillisecondsOrNotesOfTheLeftTempo)
{
    // 500 ms is 120 BPM, so a quarter (note 7) is 24000 samples and an eighth (note 4) 12000. At
    // 48 samples per ms the 2700 ms rows give 129600, the largest offset accepted.
    const sBeatDelayCase cases[] = {
        {"BPM, 500 ms, 1/4 and 1/8", 1, 500, 5, 7, 4, 0, 0, 24000, 12000, cUnityWord, 0},
        {"BPM, 1/4 and 1/8, linked", 1, 500, 5, 7, 4, 1, 0, 24000, 24000, 0, cUnityWord},
        {"BPM, the right time is not used", 1, 500, 2700, 7, 4, 0, 1, 24000, 12000, 0, cUnityWord},
        {"ms, 2700 both: the bound holds", 0, 2700, 2700, 0, 0, 0, 0, 129600, 129600, 0, cUnityWord},
        {"ms, 5 and 1000", 0, 5, 1000, 14, 14, 0, 1, 240, 48000, cUnityWord, 0},
    };
    for (const sBeatDelayCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        MakeUnit(6);
        const std::vector<sFXDSPWord> words = LoadBeatDelay(c);
        ExpectStereoTaps(words, c.mLeft, c.mRight, c.mR4, c.mR5);
        // The bounds of unit 6's region, 0xC0000 to 0xE0000, must survive the load, as the taps
        // are written right beside them.
        ExpectLastY(words, {{P(0), 0xC0000}, {P(3), 0xE0000}});
    }
}

TEST_F(FXBeatDelayTest, BPMToSamples_GoldenTimesOfTheNotes)
{
    // Tempo of the left time (60000 / ms, 23 to 12000), times the note's
    // length, at 48 kHz; triplets with the factor 0.6666666666.
    struct sCase
    {
        UWORD mMs;
        int mNote;
        ULONG mSamples;
    };
    // The tempo is cut to a whole number before the note is applied: 60000 / 700 is 85.7 and
    // counts as 85, so a quarter is 33882.35 samples and its triplet 22588. The short factor
    // matters too: 12000 times 0.6666666666 falls just under 8000 and gives 7999.
    const sCase cases[] = {
        {500, 2, 7999},     // 120 BPM, 1/8 triplet
        {500, 0, 3999},     // 1/16 triplet
        {500, 4, 12000},    // 1/8
        {500, 8, 31999},    // 1/2 triplet
        {400, 7, 19200},    // 150 BPM, 1/4
        {400, 10, 38400},   // 1/2
        {1000, 11, 127999}, // 60 BPM, whole triplet
        {333, 14, 96000},   // 180 BPM, dotted whole
        {700, 5, 22588},    // 85 BPM, 1/4 triplet
        {2700, 7, 125217},  // 22 BPM is taken as 23
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mMs << " ms, note " << c.mNote);
        MakeUnit(0);
        // The right side gets a quarter note, which stays within the delay memory even at 23 BPM,
        // so only the left note varies. The expected fields are unused zeros.
        const std::vector<sFXDSPWord> words = LoadBeatDelay({"", 1, c.mMs, 5, c.mNote, 7, 0, 0, 0, 0, 0, 0});
        ExpectLastY(words, {{P(1), c.mSamples}, {P(8), c.mSamples}});
    }
}

TEST_F(FXBeatDelayTest, ReturnEQWidthAndRegeneration_FollowTheirParameters)
{
    MakeUnit(0);
    // The extra words reach the return EQ through the recall: the two input filters land in bands
    // 0 and 1, the damping in band 2.
    const std::vector<sFXDSPWord> words = LoadBeatDelay({"", 0, 250, 500, 0, 0, 0, 0, 0, 0, 0, 0},
                                                        {{IFX_BEAT_DLY_IN_HPF_PARAM, IFX_NO_SPARAM, 0x4000},
                                                         {IFX_BEAT_DLY_IN_LPF_PARAM, IFX_NO_SPARAM, 0x9000},
                                                         {IFX_BEAT_DLY_DAMP_FREQ_PARAM, IFX_NO_SPARAM, 0xA000},
                                                         {IFX_BEAT_DLY_DAMP_SLOPE_PARAM, IFX_NO_SPARAM, StepWord(4)},
                                                         {IFX_BEAT_DLY_WIDTH_PARAM, IFX_NO_SPARAM, StepWord(10)},
                                                         {IFX_BEAT_DLY_REGEN_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    EXPECT_EQ(mNet->GetPEQFreq(0), 0x4000);
    EXPECT_EQ(mNet->GetPEQFreq(1), 0x9000);
    EXPECT_EQ(mNet->GetPEQFreq(2), 0xA000);
    // The slope step is a cut in whole dB: step 4 becomes -4 * 256 in 1/256 dB units, applied as a
    // high-frequency shelf.
    EXPECT_EQ(mNet->GetPEQGain(2), GainToUWORD(-4 * 256));
    EXPECT_EQ(mNet->GetPEQType(2), eFXBiquadHFShelf);
    ExpectLastY(words, {{R(2), CoeffOf(-768)}, {R(3), CoeffOf(-3072)}, {R(6), 0}});
}

TEST_F(FXBeatDelayTest, IdleChange_WritesNothingOfTheTapsOnTheWaitTicks)
{
    MakeUnit(0);
    // Millisecond mode with 250 and 500 ms, so the tempo plays no part and the right tap stays at
    // 24000 samples throughout.
    LoadBeatDelay({"", 0, 250, 500, 0, 0, 0, 0, 0, 0, 0, 0});
    Send(IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM, 1000);
    const ULONG taps[4] = {P(1), P(2), P(4), P(5)};
    // The five ticks are gathered first and checked afterwards, as what matters is which tick a
    // word appears on.
    std::vector<sFXDSPWord> ticks[5];
    for (std::vector<sFXDSPWord>& tick : ticks)
        tick = TickUnit();
    ExpectLastY(ticks[0], {{taps[0], 48000}, {taps[2], 24000}, {R(0), cUnityWord}});
    ExpectLastY(ticks[2], {{taps[1], 48000}, {taps[3], 24000}, {R(1), 0}});
    // Ticks two and four. Unlike programs 6 and 20, this one does not repeat its flags or copies
    // there; both wait for the fifth tick.
    for (int t : {1, 3})
    {
        SCOPED_TRACE(t);
        EXPECT_EQ(CountWrites(ticks[t], 'Y', P(0), P(11)), 0);
        EXPECT_EQ(CountWrites(ticks[t], 'Y', R(0), R(1)), 0);
        EXPECT_EQ(CountWrites(ticks[t], 'Y', R(4), R(5)), 0);
    }
    EXPECT_EQ(CountWrites(ticks[0], 'Y', P(8), P(11)), 0);
    // The copies and flags arrive together at the end. At 48000 against 24000 samples the left is
    // now the longer side, so R(4) goes to unity.
    ExpectLastY(ticks[4], {{P(8), 48000}, {P(11), 24000}, {R(4), cUnityWord}});
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
    EXPECT_TRUE(TickUnit().empty());
}

TEST_F(FXBeatDelayTest, NoteModeOrLockGlobalAlone_WriteNothing)
{
    // Both times at the unit's global tempo (none set: the shortest, 5 ms),
    // so that the lock has nothing to change.
    MakeUnit(0);
    LoadBeatDelay({"", 0, 5, 5, 7, 4, 0, 0, 0, 0, 0, 0});
    Send(IFX_BEAT_DLY_NOTE_MODE_PARAM, IFX_NO_SPARAM, StepWord(1));
    EXPECT_TRUE(TickUnit().empty());
    Send(IFX_LOCK_GLOBAL_PARAM, IFX_NO_SPARAM, StepWord(1));
    EXPECT_TRUE(TickUnit().empty());
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
    // Writing nothing must not mean being ignored: a word still pending here would show that a
    // tick had not consumed it.
    for (UBYTE i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
}

TEST_F(FXBeatDelayTest, ASideBeyond2700ms_KeepsItsWords_WithATrace)
{
    // A stored record may pair a slow tempo with a long note: the dotted
    // whole of 23 BPM is far beyond the delay memory.
    MakeUnit(0);
    cTraceCapture trace;
    // 2700 ms counts as 23 BPM, where a quarter is 125217 samples. Note 14 lasts six quarters, or
    // 751304 samples, well past the limit of 129600.
    const std::vector<sFXDSPWord> words = LoadBeatDelay({"", 1, 2700, 5, 7, 14, 0, 0, 0, 0, 0, 0});
    ExpectLastY(words, {{P(1), 125217}, {P(8), 125217}});
    // The right side keeps what the configuration wrote.
    const std::pair<int, ULONG> kept[] = {{4, 2816}, {5, 0x6000}, {10, 0x6000}, {11, 0x6000}};
    // P(4) and P(5) are the right side's two sets, P(10) and P(11) its copies.
    for (const auto& k : kept)
    {
        // Exactly one write means the configuration's own; a second would show that the load
        // touched the side after all, even with the same value.
        EXPECT_EQ(CountWrites(words, 'Y', P(k.first), P(k.first)), 1) << k.first;
        EXPECT_EQ(LastWrite(words, 'Y', P(k.first)), k.second) << k.first;
    }
    // The order flags are written whatever the bound.
    EXPECT_EQ(LastWrite(words, 'Y', R(5)), cUnityWord);
    // The message names the side and the rejected length. The left side must not be reported,
    // since one side beyond the limit does not keep the other from being set.
    EXPECT_TRUE(trace.Contains("beat delay: right of 751304 samples is beyond 129600"));
    EXPECT_FALSE(trace.Contains("beat delay: left"));
}
