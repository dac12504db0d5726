/*
 * Checks the reverb part of the effects driver by comparing the DSP words it writes, and their
 * order, with expected lists. Conversions, tables and reflection models are static functions and
 * are called directly. Other routines run either on a bare driver from Build(), or on a whole unit
 * from MakeUnit(), where Recall() loads a program, Change() or Send() alters a parameter and
 * TickUnit() moves the fixture's clock on. Several tests depend on that clock: changing a model
 * parameter mutes the return, starts a 160 ms wait and then has the whole model written once.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The helpers add no state. The driver, net object and clock belong to the base fixture, so a test
// has to call Build() or MakeUnit(), or LoadClassic() which does so, before it uses them.
class FXReverbTest : public cFXFamilyFixture
{
protected:
    using tModel = cFXManagerDriver::sReverbModelWords;

    // Slots are numbered 7 to 34 while mTaps starts at 0, so slot 7 is entry 0 and slot 34 is
    // entry 27; callers must stay in that range. The reference points into m. With a temporary
    // model it lasts until the end of the full expression, so such callers read the member at
    // once.
    static const cFXManagerDriver::sReverbTap& Slot(const tModel& m, int slot) { return m.mTaps[slot - 7]; }
    // Keeps the bit pattern of a negative coefficient, so that -2516583 can be listed as the
    // unsigned word the driver writes.
    static ULONG Word(SLONG value) { return ULONG(value); }

    // The gain word of a tap slot.
    ULONG TapGain(int slot) const { return R(slot <= 18 ? slot - 4 : slot <= 28 ? slot - 2 : slot); }

    // Loads "Classic" and leaves the unit idle.
    void LoadClassic(int size = 3)
    {
        MakeUnit(0);
        // Sets the size alone and leaves the other parameters at the minimum of their type. A test
        // that changes "Size" afterwards must pick a step other than this one, or there is no
        // change to act on.
        Recall(IFX_CLASSIC_REVERB_PROG, {{IFX_REV_SIZE_PARAM, IFX_CLASSIC_SIZE_SPARAM, StepWord(size)}});
    }
};

// ---------------------------------------------------------------------------
// Configuration 2.

TEST_F(FXReverbTest, ConstIni_FixedWordsInOrder_ForAnEvenAndAnOddUnit)
{
    // The constants have to be the same for both units; the block addresses are asked from each
    // driver after it is built.
    for (UBYTE unit : {UBYTE(0), UBYTE(5)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        // Discards what building the driver wrote, so that the later comparison starts at the
        // first word of RevConstIni().
        Writes();
        const ULONG y = d.GetYParamBlock();
        const ULONG r = d.GetRampBlock();
        cExpectedFXWrites e = ConfigurationHead(d, MemAreasThenZeros(d));
        // A block covers consecutive addresses: y + 5 gets 256 and y + 6 gets 512. At r + 41 and r
        // + 42 the Y word comes before the X word of the same address, and comparing whole lists
        // makes this order part of the test, as well as any extra or missing write.
        e.Block('Y', y + 5, {256, 512})
            .Block('Y', y + 40, {0, 0x7FFFFF, 0x400000, 8046, 0x7FFFFF, 2012, 0, 673, 0, 1801, 0, 909, 0})
            .Block('Y', y + 53,
                   {86,   183,   252,  324,  528,  638,   672,  1800,  908,  2656, 15552, 4453, 3720, 4217, 3163,
                    2673, 11664, 1856, 8464, 3266, 15504, 5760, 12389, 2863, 9416, 4296,  6134, 6707, 13157})
            .Block('Y', r, {0, 0, 0})
            .Block('Y', r + 15, {0x7FFFFF, 0})
            .Block('Y', r + 27, {0x7FFFFF, 0x7FFFFF})
            .Block('Y', r + 35, {0x7FFFFF, 0, 0, 0, 0})
            .Block('Y', r + 41, {0x200000})
            .Block('X', r + 41, {0x200000})
            .Block('Y', r + 42, {2048})
            .Block('X', r + 42, {2048})
            .Block('Y', r + 51, {0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000})
            .Block('Y', r + 59, {0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000});
        d.RevConstIni();
        EXPECT_EQ(Writes(), e.mWords);
    }
}

// ---------------------------------------------------------------------------
// Coefficients.

TEST_F(FXReverbTest, Fraction_ZeroStaysZero_EveryOtherValueKeepsTheStepBelow)
{
    // The word is trunc(x * 2^23) - 1 for any x but zero. The 1 is taken off after truncating
    // towards zero, so 0.2 gives 1677721 - 1 while -0.3 gives -2516582 - 1. A value and its
    // negation therefore do not give mirrored words: 0.7 becomes 5872024 and -0.7 becomes
    // -5872026.
    struct sCase
    {
        double mX;
        SLONG mWord;
    };
    const sCase cases[] = {
        {0.0, 0},                // was -1: a negative word where zero is meant
        {-0.0, 0},               // -0.03 x 0
        {0.028, 234880},         // trunc(234881.02) - 1
        {0.28, 2348809},         // "Diffusion" 10
        {-0.3, -2516583},        // "Ref Detail" 10, one step more negative
        {0.2, 1677720},          // "Ref Detail" 10
        {-0.035 * 20, -5872026}, // "Diffusion" body 20
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cFXManagerDriver::GetReverbFraction(c.mX), c.mWord) << c.mX;
}

// Steps run from 1 to 20. The three lookups hold a step outside that range to 1 or 20 and each
// traces its own message, which is why one flag per case covers all three.
TEST_F(FXReverbTest, Tables_SpeedDepthAndShape_AStepOutsideTakesTheNearestEnd)
{
    struct sCase
    {
        int mStep;
        SLONG mSpeed;
        ULONG mDepth;
        // -32767 stands for off: the "Shape" routine writes it as a plain 0, while a gain of 0 is
        // written as unity.
        SWORD mShape[3];
        bool mTraced;
    };
    const sCase cases[] = {
        {1, 163, 3, {0, -2560, -32767}, false},        // 0.15 Hz
        {10, 1097, 40, {-2048, -1536, -256}, false},   // 1.0 Hz
        {20, 3512, 220, {-256, -7168, -1280}, false},  // 3.2 Hz
        {0, 163, 3, {0, -2560, -32767}, true},         // used to read entry -1
        {-40, 163, 3, {0, -2560, -32767}, true},       //
        {21, 3512, 220, {-256, -7168, -1280}, true},   // used to read past the table
        {2000, 3512, 220, {-256, -7168, -1280}, true}, //
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mStep);
        // A new capture for each step, so a message from an earlier case cannot satisfy a later
        // one.
        cTraceCapture trace;
        EXPECT_EQ(cFXManagerDriver::GetReverbSpeedWord(c.mStep), c.mSpeed);
        EXPECT_EQ(cFXManagerDriver::GetReverbDepthWord(c.mStep), c.mDepth);
        SWORD gains[3] = {};
        cFXManagerDriver::GetReverbShapeGains(c.mStep, gains);
        EXPECT_EQ(gains[0], c.mShape[0]);
        EXPECT_EQ(gains[1], c.mShape[1]);
        EXPECT_EQ(gains[2], c.mShape[2]);
        EXPECT_EQ(trace.Contains("Mod Speed step"), c.mTraced);
        EXPECT_EQ(trace.Contains("Mod Depth step"), c.mTraced);
        EXPECT_EQ(trace.Contains("Shape step"), c.mTraced);
    }
}

// ---------------------------------------------------------------------------
// Parameter routines through the unit.

TEST_F(FXReverbTest, Routines_EdgeCases_WordsWrittenInOrder)
{
    LoadClassic();
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
        UWORD mWord;
        // Compared as a whole list, so an extra word or a different order fails just as a wrong
        // value does.
        std::vector<sFXDSPWord> mExpected;
    };
    // Changing one level rewrites all four, so the three that were not touched show up with the
    // minimum the load gave them. It is looked up in the program's definition rather than repeated
    // here as a number.
    const UWORD minimumLevel =
        cFXProgramDefine::GetParameterType(
            IFX_CLASSIC_REVERB_PROG,
            UBYTE(SlotIndex(IFX_CLASSIC_REVERB_PROG, IFX_REV_LEVEL_PARAM, IFX_REV_ECHO_1_LEVEL_SPARAM)))
            .mMin;
    // Each word differs from the one before it (the load set every type's minimum).
    const std::vector<sCase> cases = {
        {"Ref Detail 10",
         IFX_REV_REF_DETAIL_PARAM,
         IFX_NO_SPARAM,
         StepWord(10),
         {{'Y', R(38), Word(-2516583)}, {'Y', R(39), 1677720}}},
        {"Ref Detail 0 writes zeros",
         IFX_REV_REF_DETAIL_PARAM,
         IFX_NO_SPARAM,
         StepWord(0),
         {{'Y', R(38), 0}, {'Y', R(39), 0}}},
        {"Diffusion 10", IFX_REV_DIFFUSION_PARAM, IFX_NO_SPARAM, StepWord(10), {{'Y', R(0), 2348809}}},
        {"Diffusion 0 writes zero", IFX_REV_DIFFUSION_PARAM, IFX_NO_SPARAM, StepWord(0), {{'Y', R(0), 0}}},
        {"Body diffusion 20, tail 0",
         IFX_REV_TANK_DIFFUSION_PARAM,
         IFX_REV_BODY_DIFFUSION_SPARAM,
         StepWord(20),
         {{'Y', R(44), Word(-5872026)},
          {'Y', R(45), 5872024},
          {'Y', R(46), 4194303},
          {'Y', R(47), 0},
          {'Y', R(48), 0}}},
        // Every level is written, sub-type 1, 2, 3 then 4; 0 dB is unity.
        {"Level 1 at 0 dB",
         IFX_REV_LEVEL_PARAM,
         IFX_REV_REFLECTIONS_LEVEL_SPARAM,
         0x8000,
         {{'Y', R(40), cUnityWord},
          {'Y', R(1), CoeffOf(UWORDToGain(minimumLevel))},
          {'Y', R(2), CoeffOf(UWORDToGain(minimumLevel))},
          {'Y', R(58), CoeffOf(UWORDToGain(minimumLevel))}}},
        {"Echo time 1 at 100 ms",
         IFX_REV_ECHO_TIME_PARAM,
         IFX_REV_ECHO_1_TIME_SPARAM,
         StepWord(100),
         {{'Y', P(5), 4800}, {'Y', P(6), 960}}},
        {"Echo time 2 at 170 ms",
         IFX_REV_ECHO_TIME_PARAM,
         IFX_REV_ECHO_2_TIME_SPARAM,
         StepWord(170),
         {{'Y', P(5), 4800}, {'Y', P(6), 8160}}},
        {"Mod Depth 20", IFX_REV_MOD_DEPTH_PARAM, IFX_NO_SPARAM, StepWord(20), {{'Y', R(42), 163}, {'Y', R(43), 220}}},
        {"Mod Speed 10", IFX_REV_MOD_SPEED_PARAM, IFX_NO_SPARAM, StepWord(10), {{'Y', R(42), 1097}, {'Y', R(43), 220}}},
        {"Mod Speed 20", IFX_REV_MOD_SPEED_PARAM, IFX_NO_SPARAM, StepWord(20), {{'Y', R(42), 3512}, {'Y', R(43), 220}}},
        {"Shape 20",
         IFX_REV_SHAPE_PARAM,
         IFX_NO_SPARAM,
         StepWord(20),
         {{'Y', R(15), CoeffOf(-256)},
          {'Y', R(27), CoeffOf(-7168)},
          {'Y', R(35), CoeffOf(-1280)},
          {'Y', R(16), CoeffOf(-256)},
          {'Y', R(28), CoeffOf(-7168)},
          {'Y', R(36), CoeffOf(-1280)}}},
        {"Shape 1: gains 1, 2, 3 twice, off as 0",
         IFX_REV_SHAPE_PARAM,
         IFX_NO_SPARAM,
         StepWord(1),
         {{'Y', R(15), cUnityWord},
          {'Y', R(27), CoeffOf(-2560)},
          {'Y', R(35), 0},
          {'Y', R(16), cUnityWord},
          {'Y', R(28), CoeffOf(-2560)},
          {'Y', R(36), 0}}},
    };
    // All cases run on the same unit and build on each other, so their order matters. "Echo time
    // 2" still expects the 4800 (100 ms x 48) set by "Echo time 1", and both "Mod Speed" cases
    // expect the depth word 220 left by "Mod Depth 20". Moving or removing a case changes what the
    // following ones must expect.
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(Change(IFX_CLASSIC_REVERB_PROG, c.mType, c.mSubType, c.mWord), c.mExpected);
    }
}

// Off is the word 0 and not 0 dB, which is 0x8000. It has to end as a zero coefficient in all four
// places.
TEST_F(FXReverbTest, Levels_AnOffWordWritesZero)
{
    // The unit keeps "Level" within -40..0 dB; a word of 0 (off) reaches the
    // routine from a driver without its "FX Manager", which reads every word as 0.
    cFXManagerDriver& d = Build(0);
    Writes();
    d.Levels();
    EXPECT_EQ(Writes(), (std::vector<sFXDSPWord>{{'Y', R(40), 0}, {'Y', R(1), 0}, {'Y', R(2), 0}, {'Y', R(58), 0}}));
}

TEST_F(FXReverbTest, Decay_BoostIsHeldToAQuarterOfTheLoss_TankCoefficients)
{
    LoadClassic();
    // The time is converted to its parameter word and back, so the expected loss uses the time
    // that the word can really express. The assertion below stops the test if that no longer gives
    // about 13.83 dB, since the gain words in the table are worked out from it.
    const UWORD twoSeconds = TimeToUWORD(2.0);
    const double seconds = UWORDToTime(twoSeconds);
    ASSERT_NEAR(27.66 / seconds, 13.83, 0.01);
    Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_DECAY_TIME_PARAM, IFX_NO_SPARAM, twoSeconds);

    struct sCase
    {
        int mSixteenths; // dB x 16
        UWORD mGainWord;
    };
    // The loss is L = 27.66 / T dB. Parameter words count sixteenths of a dB and the filter gains
    // 1/256 dB, so an unlimited value is multiplied by 16: 32 becomes 512. +5 dB would be 1280,
    // but the limit is 3.4575 x 256 = 885.12, which is cut to 885.
    const sCase cases[] = {
        {80, 0x8000 + 885},  // +5 dB: L / 4 = 3.4575 dB
        {32, 0x8000 + 512},  // +2 dB: within a quarter of L, unchanged
        {8, 0x8000 + 128},   // +0.5 dB
        {0, 0x8000},         //
        {-48, 0x8000 - 768}, // cuts pass unchanged
        {-160, 0x8000 - 2560},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mSixteenths);
        const UWORD word = UWORD(0x8000 + c.mSixteenths);
        // "LF Decay" drives gain 0 and "Colour" gain 1. Both follow the same limit, so one
        // expected word serves for the pair.
        Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_LF_DECAY_PARAM, IFX_NO_SPARAM, word);
        EXPECT_EQ(mNet->GetPEQGain(0), c.mGainWord);
        Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_COLOUR_PARAM, IFX_NO_SPARAM, word);
        EXPECT_EQ(mNet->GetPEQGain(1), c.mGainWord);
    }

    // R+49 and R+50: a = 10^(-1.383 / 4T), as trunc(a x 2^23) - 1 and its negation.
    const std::vector<sFXDSPWord> words =
        Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_DECAY_TIME_PARAM, IFX_NO_SPARAM, TimeToUWORD(10.0));
    // The fourth root spreads the loss over four equal factors: at 10 s, 10^(-0.1383) is about
    // 0.727 and its fourth root about 0.9235. The word at R(50) is the exact negation of the one
    // at R(49), not a separate conversion of -a, which would come out two steps lower.
    const SLONG a = SLONG(std::pow(std::pow(10.0, -1.383 / UWORDToTime(TimeToUWORD(10.0))), 0.25) * 8388608.0);
    EXPECT_NEAR(double(a) / 8388608.0, 0.9235, 0.0005);
    EXPECT_EQ(LastWrite(words, 'Y', R(49)), ULONG(a - 1));
    EXPECT_EQ(LastWrite(words, 'Y', R(50)), ULONG(1 - a));
    // At 10 s the loss is 2.766 dB: +5 dB becomes 0.6915 dB.
    EXPECT_EQ(mNet->GetPEQGain(1), 0x8000 - 2560);
    // Until here "Colour" was still at the -10 dB of the last case, and the new decay time left
    // that cut alone. With a boost the shorter limit applies: 0.6915 x 256 = 177.02, cut to 177.
    Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_COLOUR_PARAM, IFX_NO_SPARAM, 0x8000 + 80);
    EXPECT_EQ(mNet->GetPEQGain(1), 0x8000 + 177);
}

TEST_F(FXReverbTest, Dispatch_ATypeTheFamilyDoesNotHandle_IsTracedAndCleared)
{
    cFXManagerNetObject& net = MakeUnit(0);
    Recall(IFX_CLASSIC_REVERB_PROG, {});
    const int slot = SlotIndex(IFX_CLASSIC_REVERB_PROG, IFX_REV_COLOUR_FREQ_PARAM, IFX_NO_SPARAM);
    // Must hold before the casts below: a slot of -1 would turn into 255 as a UBYTE and ask about
    // the wrong parameter.
    ASSERT_GE(slot, 0);
    Send(IFX_CLASSIC_REVERB_PROG, IFX_REV_COLOUR_FREQ_PARAM, IFX_NO_SPARAM, 0x9000);
    net.HandOverIfChanged(IFX_REV_COLOUR_FREQ_PARAM, IFX_NO_SPARAM);
    // Shows that the parameter was waiting before the dispatch. Without this, the later check that
    // it is cleared could pass with nothing having happened.
    ASSERT_TRUE(net.IsParameterPending(UBYTE(slot)));

    cTraceCapture trace;
    net.ProcessRevParameters({IFX_REV_COLOUR_FREQ_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    EXPECT_TRUE(trace.Contains("no reverb params handled: param type 0x11"));
    EXPECT_FALSE(net.IsParameterPending(UBYTE(slot)));
    // A "Predelay" of no model is left to the generic step, without the family's trace.
    cTraceCapture second;
    // Uses its own capture because the first one already holds the message that must not appear
    // here.
    net.ProcessRevParameters({IFX_REV_PREDELAY_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    EXPECT_FALSE(second.Contains("no reverb params handled"));
    EXPECT_TRUE(Writes().empty());
}

// ---------------------------------------------------------------------------
// Reflection models.

TEST_F(FXReverbTest, Models_TheFiveExamples)
{
    // "Classic", "Size" 1, "Predelay" 0.
    const tModel plate = cFXManagerDriver::GetPlateModelWords(1, 0);
    EXPECT_EQ(std::vector<ULONG>(plate.mDiffusers, plate.mDiffusers + 4), (std::vector<ULONG>{8, 30, 23, 45}));
    EXPECT_EQ(std::vector<ULONG>(plate.mTank, plate.mTank + 4), (std::vector<ULONG>{416, 308, 105, 132}));
    EXPECT_EQ(Slot(plate, 7).mDelay, 1u);
    EXPECT_EQ(Slot(plate, 7).mGain, 0x220000);
    EXPECT_EQ(Slot(plate, 8).mDelay, 121u);
    EXPECT_EQ(Slot(plate, 19).mDelay, 624u);
    EXPECT_EQ(Slot(plate, 29).mDelay, 1538u);

    // "Classic", "Size" 10: s = 4.0006; slot 20 adds separately truncated terms.
    EXPECT_EQ(Slot(cFXManagerDriver::GetPlateModelWords(10, 0), 20).mDelay, 2496u + 1252u);

    // "Hall": sizes 7 and 10 keep the diffusion and tank of 6, the later taps move on.
    const tModel hall6 = cFXManagerDriver::GetHallModelWords(6, 0);
    // The four diffuser lengths add up to 636 and stop growing at size 6, as do the tank lengths,
    // so a larger "Hall" shows only in its taps.
    for (int size : {7, 10})
    {
        const tModel hall = cFXManagerDriver::GetHallModelWords(size, 0);
        EXPECT_EQ(hall.mDiffusers[0] + hall.mDiffusers[1] + hall.mDiffusers[2] + hall.mDiffusers[3] - 1, 635u);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(hall.mDiffusers[i], hall6.mDiffusers[i]);
            EXPECT_EQ(hall.mTank[i], hall6.mTank[i]);
        }
        EXPECT_GT(Slot(hall, 19).mDelay, Slot(hall6, 19).mDelay);
    }
    // The predelay adds 48 per millisecond: 100 x 48 = 4800, on top of the 3050 that slot 19 has
    // at size 7.
    EXPECT_EQ(Slot(cFXManagerDriver::GetHallModelWords(7, 100), 19).mDelay, 4800u + 3050u);

    // "Room", "Size" 1, "Predelay" 0.
    const tModel room = cFXManagerDriver::GetRoomModelWords(1, 0);
    EXPECT_EQ(Slot(room, 7).mDelay, 1u);
    EXPECT_EQ(Slot(room, 7).mGain, 4068475);
    EXPECT_EQ(Slot(room, 19).mDelay, 30u);
    EXPECT_EQ(Slot(room, 19).mGain, 393216);

    // "EMT", "Decay Delay" 1.
    const tModel emt = cFXManagerDriver::GetEMTModelWords(10, 1);
    EXPECT_EQ(Slot(emt, 19).mDelay, 480u + 1008u);
    EXPECT_EQ(Slot(emt, 19).mGain, 0);
    // Slots without a part in this model still get defined words, delay 16 and gain 0, so nothing
    // is left over from a model loaded earlier.
    for (int slot = 20; slot <= 34; ++slot)
    {
        EXPECT_EQ(Slot(emt, slot).mDelay, 16u) << slot;
        EXPECT_EQ(Slot(emt, slot).mGain, 0) << slot;
    }
}

TEST_F(FXReverbTest, Model_ClassicWrittenDuringTheLoad_WholeSequenceInOrder)
{
    MakeUnit(0);
    const std::vector<sFXDSPWord> load = Recall(IFX_CLASSIC_REVERB_PROG, {});
    // The model: the unit's code-update bit cleared (read, mask, write), XP+9..12, then the Y words.
    const ULONG x = mDriver->GetXParamBlock();
    // The model sits in the middle of the load's writes and is found by its first Y word. Six
    // words come before that: one read, one masked write and four X words. If the search finds
    // nothing, the length check further down stops the test.
    const auto diffusers = std::find(load.begin(), load.end(), sFXDSPWord{'Y', P(0), 105});
    ASSERT_GE(diffusers - load.begin(), 6);
    const auto modelStart = diffusers - 6;

    // Size 1, Predelay 0: (delay, gain) of slots 7 to 34; 1365 marks an unused slot.
    const SLONG taps[28][2] = {
        {1, 0x220000},    {121, 0x170000},  {321, -0x170000},  {1365, 0},         {1365, 0},        {1365, 0},
        {33, 0x190000},   {160, -0x210000}, {361, 0x230000},   {1365, 0},         {1365, 0},        {1365, 0},
        {624, 0x190000},  {937, 0x220000},  {1296, -0x160000}, {1365, 0},         {1365, 0},        {688, -0x180000},
        {1030, 0x210000}, {1252, 0x140000}, {1365, 0},         {1365, 0},         {1538, 0x210000}, {1897, -0x150000},
        {2086, 0x160000}, {1570, 0x230000}, {1851, 0x130000},  {2197, -0x140000},
    };
    cExpectedFXWrites e;
    e.mWords.push_back({'r', cFXManagerDriver::cCodeUpdateStatusAddress, 0});
    e.Block('X', cFXManagerDriver::cCodeUpdateStatusAddress, {0})
        .Block('X', x + 9, {0, 0, 0, 0})
        .Block('Y', P(0), {105, 8, 30, 23, 45});
    // Delay and gain alternate slot by slot. The gain words are not one run: slots 7 to 18 use
    // R(3) to R(14), 19 to 28 use R(17) to R(26), and 29 to 34 use R(29) to R(34). The gaps at 15,
    // 16, 27 and 28 belong to the "Shape" gains.
    for (int slot = 7; slot <= 34; ++slot)
        e.Block('Y', P(slot), {ULONG(taps[slot - 7][0])}).Block('Y', TapGain(slot), {ULONG(taps[slot - 7][1])});
    e.Block('Y', R(37), {0}).Block('Y', P(35), {960, 416, 308, 105, 132});
    // Leaves room for the model and for the two status words read after it, so the iterators below
    // stay inside the list.
    ASSERT_GE(load.end() - modelStart, std::ptrdiff_t(e.mWords.size()) + 2);
    const std::vector<sFXDSPWord> model(modelStart, modelStart + std::ptrdiff_t(e.mWords.size()));
    EXPECT_EQ(model, e.mWords);
    // Then the bit is set again; the load keeps the return muted itself.
    const auto after = modelStart + std::ptrdiff_t(e.mWords.size());
    EXPECT_EQ(*after, (sFXDSPWord{'r', cFXManagerDriver::cCodeUpdateStatusAddress, 0}));
    EXPECT_EQ(*(after + 1), (sFXDSPWord{'X', cFXManagerDriver::cCodeUpdateStatusAddress, 1}));
    // The model must be written once in the load and leave no wait behind, so the tick at the end
    // has nothing to write.
    EXPECT_EQ(CountWrites(load, 'Y', P(0), P(0)), 1);
    EXPECT_EQ(std::count(load.begin(), load.end(), sFXDSPWord{'Y', mDriver->GetReturnMuteWord(), 0}), 1);
    EXPECT_TRUE(TickUnit().empty());
}

TEST_F(FXReverbTest, Model_ClassicAt170msPredelay_TapsSilencedAndLeadersParked)
{
    LoadClassic(1);
    Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_PREDELAY_PARAM, IFX_CLASSIC_PREDELAY_SPARAM, StepWord(170));
    std::vector<sFXDSPWord> words;
    // Ten ticks of 20 ms make 200 ms, enough to pass the 160 ms wait and collect the model.
    for (int i = 0; i < 10; ++i)
        for (const sFXDSPWord& w : TickUnit())
            words.push_back(w);
    ASSERT_EQ(CountWrites(words, 'Y', P(0), P(0)), 1);
    // Only slot 7 keeps its tap (8161); slot 13 would be 8193.
    EXPECT_EQ(LastWrite(words, 'Y', P(7)), 8161);
    EXPECT_EQ(LastWrite(words, 'Y', TapGain(7)), 0x220000);
    for (int slot = 8; slot <= 34; ++slot)
    {
        SCOPED_TRACE(slot);
        // These are the slots "Classic" does not use. They keep their 1365 marker, while a used
        // slot whose delay has become too long is set to 0 or parked.
        const bool unused = (slot >= 10 && slot <= 12) || (slot >= 16 && slot <= 18) || slot == 22 || slot == 23 ||
                            slot == 27 || slot == 28;
        // 170 ms adds 8160 to each used tap, which puts all but slot 7 out of reach. Slots 19 and
        // 29 are the leaders and end at 8189 instead of 0.
        const long long parked = slot == 19 || slot == 29 ? 8189 : 0;
        EXPECT_EQ(LastWrite(words, 'Y', P(slot)), unused ? 1365 : parked);
        EXPECT_EQ(LastWrite(words, 'Y', TapGain(slot)), 0);
    }
    // The leaders are silenced first, then parked.
    const auto silenced = std::find(words.begin(), words.end(), sFXDSPWord{'Y', P(19), 0});
    ASSERT_NE(silenced, words.end());
    // Searching on from the zero proves the order; looking at the last write alone would not show
    // that the slot was silenced first.
    EXPECT_NE(std::find(silenced, words.end(), sFXDSPWord{'Y', P(19), 8189}), words.end());
}

TEST_F(FXReverbTest, Wait_TwoSizeChangesWithin160ms_WriteTheModelOnceAfterTheWait_MutedAndReopened)
{
    LoadClassic(3);
    const ULONG mute = mDriver->GetReturnMuteWord();

    // The first change starts the wait: the return is muted, nothing else written.
    EXPECT_EQ(Change(IFX_CLASSIC_REVERB_PROG, IFX_REV_SIZE_PARAM, IFX_CLASSIC_SIZE_SPARAM, StepWord(5)),
              (std::vector<sFXDSPWord>{{'Y', mute, 0}}));
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_PARAMETER_LOADING);
    const long long started = mClock.mNow;

    // A second "Size" 60 ms later, and another parameter, wait with it.
    EXPECT_TRUE(TickUnit().empty());
    EXPECT_TRUE(TickUnit().empty());
    Send(IFX_CLASSIC_REVERB_PROG, IFX_REV_SIZE_PARAM, IFX_CLASSIC_SIZE_SPARAM, StepWord(7));
    Send(IFX_CLASSIC_REVERB_PROG, IFX_REV_REF_DETAIL_PARAM, IFX_NO_SPARAM, StepWord(10));
    // Ticks are 20 ms apart, so two have brought the clock to 40 ms and this loop runs those at 60
    // to 140 ms. It stops when the next one would reach the limit, so that the tick that writes
    // the model is captured on its own.
    while (mClock.mNow + 20 - started < cFXManagerDriver::cReverbUpdateWaitMs)
        EXPECT_TRUE(TickUnit().empty()) << mClock.mNow - started;

    // At 160 ms the whole model is written once, with the later size, and the return opens.
    const std::vector<sFXDSPWord> model = TickUnit();
    // The wait is counted from the first change. The second "Size" does not start it again, or the
    // model would come later than this.
    EXPECT_EQ(mClock.mNow - started, 160);
    EXPECT_EQ(CountWrites(model, 'Y', P(0), P(0)), 1);
    const tModel size7 = cFXManagerDriver::GetPlateModelWords(7, 0);
    EXPECT_EQ(LastWrite(model, 'Y', P(1)), size7.mDiffusers[0]);
    EXPECT_EQ(LastWrite(model, 'Y', P(36)), size7.mTank[0]);
    // The code-update bit is the last word of the tick, so the return has already been set to
    // unity when the bit goes back on.
    EXPECT_EQ(model.back(), (sFXDSPWord{'X', cFXManagerDriver::cCodeUpdateStatusAddress, 1}));
    EXPECT_EQ(LastWrite(model, 'Y', mute), cUnityWord);
    // -1 means no such write was found: "Ref Detail" is still held back in the tick that writes
    // the model.
    EXPECT_EQ(LastWrite(model, 'Y', R(38)), -1);
    EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);

    // The held-back parameter follows on the next tick; the model is not written again.
    EXPECT_EQ(TickUnit(), (std::vector<sFXDSPWord>{{'Y', R(38), Word(-2516583)}, {'Y', R(39), 1677720}}));
    // Twelve ticks are 240 ms, longer than a full wait, so a second wait started by the later
    // "Size" would show up here.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(TickUnit().empty());
}

TEST_F(FXReverbTest, Models_EachProgramWritesItsModelOnAChange)
{
    struct sCase
    {
        eIFXDSPProgType mProgram;
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
        UWORD mWord;
        tModel mModel;
    };
    const sCase cases[] = {
        {IFX_HALL_REVERB_PROG, IFX_REV_SIZE_PARAM, IFX_HALL_SIZE_SPARAM, StepWord(7),
         cFXManagerDriver::GetHallModelWords(7, 0)},
        {IFX_ROOM_REVERB_PROG, IFX_REV_PREDELAY_PARAM, IFX_ROOM_PREDELAY_SPARAM, StepWord(40),
         cFXManagerDriver::GetRoomModelWords(1, 40)},
        {IFX_EMT_REVERB_PROG, IFX_REV_DECAY_DELAY_PARAM, IFX_NO_SPARAM, StepWord(1),
         cFXManagerDriver::GetEMTModelWords(0, 1)},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mProgram));
        // A new unit for each program, so no words or wait carry over from the previous case.
        MakeUnit(1);
        Recall(c.mProgram, {});
        std::vector<sFXDSPWord> words = Change(c.mProgram, c.mType, c.mSubType, c.mWord);
        EXPECT_EQ(words, (std::vector<sFXDSPWord>{{'Y', mDriver->GetReturnMuteWord(), 0}}));
        // Eight ticks of 20 ms reach exactly 160 ms, so the model is due in the last one; with
        // fewer ticks it would not be collected.
        for (int i = 0; i < 8; ++i)
            for (const sFXDSPWord& w : TickUnit())
                words.push_back(w);
        // The odd unit's bit is bit 1.
        EXPECT_NE(std::find(words.begin(), words.end(), sFXDSPWord{'X', cFXManagerDriver::cCodeUpdateStatusAddress, 2}),
                  words.end());
        EXPECT_EQ(CountWrites(words, 'Y', P(0), P(0)), 1);
        for (int slot = 7; slot <= 34; ++slot)
        {
            const cFXManagerDriver::sReverbTap& tap = Slot(c.mModel, slot);
            EXPECT_EQ(LastWrite(words, 'Y', P(slot)), tap.mDelay) << slot;
            EXPECT_EQ(LastWrite(words, 'Y', TapGain(slot)), ULONG(tap.mGain)) << slot;
        }
        EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
    }
}

TEST_F(FXReverbTest, WithoutACore_NothingIsWritten_TheWaitStillEnds)
{
    cFXManagerDriver& d = Build(0, false);
    Writes();
    // While a program is loading, a model routine goes ahead without starting a wait, so this call
    // gets as far as the writing step even though there is no core.
    NetObject().mState = PROGRAM_LOADING;
    d.ReflectionModelPlate();
    d.Decay();
    d.Levels();
    d.RevModulation();
    d.RevConstIni();
    EXPECT_TRUE(Writes().empty());
    NetObject().mState = PROGRAM_IDLE;
    EXPECT_TRUE(d.ParameterStateMachineIsWaiting());
    EXPECT_EQ(NetObject().mState, PROGRAM_PARAMETER_LOADING);
    // Moves the start of the wait back by its full length, so it counts as over without any ticks.
    d.mParameterStateTime -= cFXManagerDriver::cReverbUpdateWaitMs;
    // Ending the wait must not depend on the writes: without a core the state still has to return
    // to idle, or the unit would stay in PROGRAM_PARAMETER_LOADING.
    d.ReflectionModelHall();
    EXPECT_EQ(NetObject().mState, PROGRAM_IDLE);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(FXReverbTest, Wait_AnUnknownProgramState_IsTracedAndTheModelProceeds)
{
    cFXManagerDriver& d = Build(0);
    Writes();
    NetObject().mState = eIFXProgramState(7);
    cTraceCapture trace;
    // False means do not wait. An unexpected state is reported and then treated like a finished
    // wait, so the model is still written, once, instead of being held back for good.
    EXPECT_FALSE(d.ParameterStateMachineIsWaiting());
    EXPECT_TRUE(trace.Contains("Unknown State"));
    d.ReflectionModelEMT();
    EXPECT_EQ(CountWrites(Writes(), 'Y', P(0), P(0)), 1);
}
