/*
 * Checks how the modulation programs turn parameter words into DSP words. After MakeUnit, Recall
 * loads a program with the given parameters and returns the words written; Change then alters one
 * parameter and returns what that caused. Expected Y addresses are given as offsets, P(n) in the
 * parameter block and R(n) in the ramp block. A load writes the constant configuration first and
 * the parameters over it, so loads are mostly judged by the last word at an address, and changes
 * mostly by the exact list in order. Tables and number conversions are tested directly on the
 * driver's static functions.
 */
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class FXModulationTest : public cFXFamilyFixture
{
protected:
    // 0.75 of full scale, as 0x600000 / 0x800000.
    static constexpr ULONG cVoiceWord = 0x600000;
    // The square root of one half on a scale of 0x800000. The constant configuration puts 5931584
    // into R+21 and R+22, which is 57 less, so the expectations can tell which of the two values
    // was written last.
    static constexpr ULONG cHalfPowerWord = 0x5A8279;

    // Both oscillators at their start in Y, then in X.
    static void Oscillators(const cFXManagerDriver& d, cExpectedFXWrites& e)
    {
        const ULONG r = d.GetRampBlock();
        // The four words fill r to r + 3 in both memories; the configurations that use them go on
        // at r + 4.
        e.Block('Y', r, {0x200000, 2048}).Block('X', r, {0x200000, 2048});
        e.Block('Y', r + 2, {0x200000, 512}).Block('X', r + 2, {0x200000, 512});
    }
    // The pairs hold full addresses, as R(n) and P(n) give them; only the memory letter is added.
    std::vector<sFXDSPWord> Y(std::initializer_list<std::pair<ULONG, ULONG>> words) const
    {
        std::vector<sFXDSPWord> out;
        for (const auto& w : words)
            out.push_back({'Y', w.first, w.second});
        return out;
    }
};

// ---------------------------------------------------------------------------
// Shared numbers and tables.

TEST_F(FXModulationTest, Golden_SineFormIncrementAndManualLFO_InStrictSinglePrecision)
{
    // The words are compared as whole numbers without tolerance, so computing them in another
    // precision could move one and fail the test. The increment is cut only after scaling: 1 Hz
    // gives 349, but 10 Hz gives 3495 and not 3490.
    struct sRate
    {
        float mHz;
        SLONG mSine;
        ULONG mIncrement;
    };
    for (const sRate& c : {sRate{0.05f, 53, 17}, sRate{1.0f, 1097, 349}, sRate{10.0f, 10979, 3495}})
    {
        SCOPED_TRACE(c.mHz);
        EXPECT_EQ(cFXManagerDriver::GetModSineForm(c.mHz), c.mSine);
        EXPECT_EQ(cFXManagerDriver::GetModLFOIncrement(c.mHz), c.mIncrement);
    }
    // The word follows the square of the remaining travel: at 128 one half is left, and a quarter
    // of 8388607, cut down, is 0x1FFFFF.
    EXPECT_EQ(cFXManagerDriver::GetManualLFOWord(0), 0x7FFFFFu);
    EXPECT_EQ(cFXManagerDriver::GetManualLFOWord(128), 0x1FFFFFu);
    EXPECT_EQ(cFXManagerDriver::GetManualLFOWord(256), 0u);
}

TEST_F(FXModulationTest, Tables_AStepOutsideTakesTheNearestEnd_WithATrace)
{
    using D = cFXManagerDriver;
    // mName is the start of the table's trace text and is searched for literally, so its spelling
    // and spaces must match the driver's. The lambdas below capture nothing, which lets them
    // convert to this plain function pointer.
    struct sTable
    {
        const char* mName;
        double (*mValue)(int step);
    };
    const sTable tables[] = {
        {"ModLFOSpeed", [](int step) { return double(D::GetModLFORate(IFX_FLANGER_LFO_SPEED_SPARAM, step)); }},
        {"ModPanSpeed", [](int step) { return double(D::GetModPanRate(step)); }},
        {"Mod Depth", [](int step) { return double(D::GetModDepth(IFX_CHORUS_DEPTH_SPARAM, step)); }},
        {"ModPredelay", [](int step) { return double(D::GetDoublerPredelay(step)); }},
        {"Mod Regen", [](int step) { return double(D::GetModRegenCoeff(step)); }},
    };
    for (const sTable& table : tables)
        for (int step : {0, 1, 14, 20, 21, -5, 300})
        {
            SCOPED_TRACE(testing::Message() << table.mName << " step " << step);
            // Steps 0 and -5 become 1, steps 21 and 300 become 20, and the three steps inside the
            // range stay as they are.
            const int used = std::clamp(step, 1, 20);
            // Read before the capture opens, so that only the call with the step under test can
            // put text into it.
            const double expected = table.mValue(used);
            cTraceCapture trace;
            EXPECT_EQ(table.mValue(step), expected);
            EXPECT_EQ(trace.Contains(std::string(table.mName) + " step"), step != used);
        }
    // Table ends and a middle entry.
    EXPECT_FLOAT_EQ(D::GetModLFORate(IFX_FLANGER_LFO_SPEED_SPARAM, 0), 0.05f);
    // A step beyond the end takes the last entry of its own table: 0.8 Hz here, against 4.0 Hz for
    // the pan rate at step 25.
    EXPECT_FLOAT_EQ(D::GetModLFORate(IFX_SYMPH_LFO_SPEED_SPARAM, 21), 0.8f);
    EXPECT_FLOAT_EQ(D::GetModLFORate(IFX_DOUBLER_LFO_SPEED_SPARAM, 14), 0.9f);
    EXPECT_FLOAT_EQ(D::GetModPanRate(25), 4.0f);
    EXPECT_EQ(D::GetModDepth(IFX_DOUBLER_DEPTH_SPARAM, 0), 4u);
    EXPECT_EQ(D::GetModDepth(IFX_SYMPH_DEPTH_SPARAM, 20), 431u);
    EXPECT_EQ(D::GetDoublerPredelay(21), 4320u);
    EXPECT_EQ(D::GetModRegenCoeff(0), 0);
    EXPECT_EQ(ULONG(D::GetModRegenCoeff(21)), CoeffOf(-204));

    // A sub-type without a table: the fallback, traced. The tremolo's rate
    // (no sub-type) has none by design and is no error; any other is.
    cTraceCapture trace;
    // The fallbacks, 0.05 Hz and a depth of 14, equal the first entries of the flanger's tables.
    EXPECT_FLOAT_EQ(D::GetModLFORate(IFX_NO_SPARAM, 5), 0.05f);
    EXPECT_EQ(D::GetModDepth(IFX_NO_SPARAM, 5), 14u);
    EXPECT_TRUE(trace.Contains("no Speed type selected 0x0"));
    EXPECT_FALSE(trace.Contains("ERROR: no Speed type selected 0x0"));
    EXPECT_TRUE(trace.Contains("no depth type selected 0x0"));
    // A depth sub-type asked for a rate gets the same fallback as no sub-type, but is traced as an
    // error.
    EXPECT_FLOAT_EQ(D::GetModLFORate(IFX_FLANGER_DEPTH_SPARAM, 5), 0.05f);
    EXPECT_TRUE(trace.Contains("ERROR: no Speed type selected 0x10"));
}

TEST_F(FXModulationTest, Tables_EveryStepOfEveryTableIsItsEntry)
{
    using D = cFXManagerDriver;
    // The tables are written out in full, so a changed entry shows up even if the handling of
    // steps is right. The chorus and doubler rates are alike, but both are looked up through their
    // own sub-type.
    const struct
    {
        eIFXDSPParamSubType mSubType;
        float mRates[20];
    } rates[] = {
        {IFX_FLANGER_LFO_SPEED_SPARAM, {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                        0.6f,  0.7f,  0.8f,  1.0f,  1.2f,  1.5f, 2.0f,  2.6f, 3.2f, 4.0f}},
        {IFX_CHORUS_LFO_SPEED_SPARAM, {0.05f, 0.1f, 0.13f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                       0.6f,  0.7f, 0.8f,  0.9f,  1.0f,  1.2f, 1.4f,  1.6f, 1.8f, 2.0f}},
        {IFX_DOUBLER_LFO_SPEED_SPARAM, {0.05f, 0.1f, 0.13f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                        0.6f,  0.7f, 0.8f,  0.9f,  1.0f,  1.2f, 1.4f,  1.6f, 1.8f, 2.0f}},
        {IFX_SYMPH_LFO_SPEED_SPARAM, {0.1f,  0.13f, 0.15f, 0.17f, 0.19f, 0.21f, 0.24f, 0.27f, 0.3f,  0.33f,
                                      0.37f, 0.4f,  0.45f, 0.5f,  0.55f, 0.6f,  0.65f, 0.7f,  0.75f, 0.8f}},
        {IFX_PHASER_LFO_SPEED_SPARAM, {0.1f,  0.13f, 0.18f, 0.24f, 0.33f, 0.41f, 0.51f, 0.64f, 0.79f, 1.0f,
                                       1.27f, 1.62f, 2.06f, 2.62f, 3.33f, 4.15f, 5.17f, 6.44f, 8.03f, 10.0f}},
    };
    // Near the flanger's rates but not equal to them: step 7 is 0.3 Hz here and 0.25 Hz there, so
    // one table cannot serve both.
    const float panRates[20] = {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                0.7f,  0.8f,  1.0f,  1.2f,  1.5f,  2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
    const struct
    {
        eIFXDSPParamSubType mSubType;
        ULONG mDepths[20];
    } depths[] = {
        {IFX_FLANGER_DEPTH_SPARAM,
         {14, 24, 33, 43, 52, 62, 72, 81, 91, 100, 110, 124, 144, 168, 192, 240, 288, 384, 480, 576}},
        {IFX_CHORUS_DEPTH_SPARAM,
         {72, 96, 120, 144, 168, 192, 215, 240, 288, 336, 384, 431, 528, 576, 672, 768, 863, 960, 1104, 1344}},
        {IFX_DOUBLER_DEPTH_SPARAM,
         {4, 24, 33, 48, 96, 144, 192, 240, 288, 384, 480, 576, 672, 768, 863, 1008, 1152, 1296, 1440, 1584}},
        {IFX_SYMPH_DEPTH_SPARAM,
         {72, 96, 120, 144, 168, 192, 215, 240, 254, 268, 288, 302, 316, 336, 350, 364, 384, 398, 412, 431}},
    };
    const ULONG predelays[20] = {480,  720,  960,  1104, 1296, 1440, 1584, 1727, 1872, 2016,
                                 2160, 2304, 2448, 2592, 2688, 2880, 3120, 3360, 3840, 4320};
    // In 1/256 dB; the first step is off.
    const SWORD regenerations[20] = {-32767, -4096, -3072, -2304, -1792, -1536, -1280, -1152, -1024, -896,
                                     -819,   -742,  -665,  -588,  -512,  -460,  -409,  -358,  -307,  -204};
    // Steps count from 1 and array entries from 0, hence the step - 1 in the checks below.
    for (int step = 1; step <= 20; ++step)
    {
        SCOPED_TRACE(step);
        for (const auto& table : rates)
            EXPECT_FLOAT_EQ(D::GetModLFORate(table.mSubType, step), table.mRates[step - 1]) << int(table.mSubType);
        EXPECT_FLOAT_EQ(D::GetModPanRate(step), panRates[step - 1]);
        for (const auto& table : depths)
            EXPECT_EQ(D::GetModDepth(table.mSubType, step), table.mDepths[step - 1]) << int(table.mSubType);
        EXPECT_EQ(D::GetDoublerPredelay(step), predelays[step - 1]);
        // The table lists gains while the driver returns words, so the entry goes through CoeffOf
        // first; step 2 is -4096, which is -16 dB.
        EXPECT_EQ(ULONG(D::GetModRegenCoeff(step)), CoeffOf(regenerations[step - 1]));
    }
}

// ---------------------------------------------------------------------------
// Configurations 4, 6, 10 and 32.

TEST_F(FXModulationTest, ConstIni_WritesEachConfigurationInOrder)
{
    // One even and one odd unit, because the parities differ in block addresses and memory areas.
    for (UBYTE unit : {UBYTE(0), UBYTE(3)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        Writes();
        const ULONG y = d.GetYParamBlock();
        const ULONG r = d.GetRampBlock();
        const std::vector<ULONG> memAreas = MemAreasThenZeros(d);
        const ULONG u = cUnityWord;

        cExpectedFXWrites mod = ConfigurationHead(d, memAreas);
        mod.Block('Y', y, {0, u, 0, u, 512, 0x400000, 512, 0, 512, 256, 0, 48, 0, 336, 0, 48, 0, 0, 0});
        Oscillators(d, mod);
        // The block runs from r + 4 to r + 23, which puts 5931584 on R+21 and R+22. R+5 and R+12
        // start at unity, the words of LFO setting 0 and phase split 1.
        mod.Block('Y', r + 4, {0x10000, u, 0, 0, 0, 0, 0, 0, u, 0, u, 0, u, 0, 0, u, 0, 5931584, 5931584, 0});
        d.StdModConstIni();
        EXPECT_EQ(Writes(), mod.mWords);

        // The tremolo shares the first nine parameter words with the configuration above and stops
        // there. After the oscillators it sets eight ramp words, not twenty.
        cExpectedFXWrites tremolo = ConfigurationHead(d, memAreas);
        tremolo.Block('Y', y, {0, u, 0, u, 512, 0x400000, 512, 0, 512});
        Oscillators(d, tremolo);
        tremolo.Block('Y', r + 4, {0x10000, u, 0, 0, 0, 0, u, 0});
        d.StdTremConstIni();
        EXPECT_EQ(Writes(), tremolo.mWords);

        // The first nine parameter words are the shared ones again, followed by ten of the
        // phaser's own.
        cExpectedFXWrites phaser = ConfigurationHead(d, memAreas);
        phaser.Block('Y', y, {0, u, 0, u, 512, 0x400000, 512, 0, 512, 0x100000, u, 16, 16, 0, 0, 0, 0, 0, 0});
        Oscillators(d, phaser);
        phaser.Block('Y', r + 4, {0x10000, 0, 0, 0, u, 0, 0, 0, u, 0, 0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0});
        d.PhaserModConstIni();
        EXPECT_EQ(Writes(), phaser.mWords);

        // The dimension chorus takes its memory areas in its own order; its
        // negative words reach the DSP sign-extended.
        cExpectedFXWrites dimension =
            ConfigurationHead(d, {d.GetMemArea(7), d.GetMemArea(2), d.GetMemArea(3), d.GetMemArea(4), d.GetMemArea(5),
                                  d.GetMemArea(6), 0, 0, 0, 0, 0});
        // The entries with leading FF digits are negative 32-bit words: 0xFFFFFFF8 is -8, and
        // 0xFFD730E8 is the -2674456 confirmed at the end of the loop.
        dimension.Block('Y', y,
                        {279, 0, 279, 0x800000, 279, 384, 17, 384, 17, 0x259DB2, 0xFFFFFFF8, 8, 0xFFD730E8, 0x100000,
                         0x071C71, 0x2CE147, 0xFFFFFFF8, 8, 0x3D1062});
        // This configuration has no oscillators, so its ramp words start at r itself. R+3 is the
        // direct signal at unity, and R+4 is the negative of R+5: 0xFFC66667 is -0x399999.
        dimension.Block('Y', r, {240, 0x299999, 0x299999, u, 0xFFC66667, 0x399999, 0, 0});
        d.DimensionConstIni();
        EXPECT_EQ(Writes(), dimension.mWords);
        EXPECT_EQ(SLONG(0xFFD730E8), -2674456);
    }
}

// ---------------------------------------------------------------------------
// Programs 7, 8, 9, 11 and 12.

TEST_F(FXModulationTest, LFOSpeed_FlangerAndPhaserSteps_WriteTheSineFormThenTheIncrement)
{
    MakeUnit(0);
    std::vector<sFXDSPWord> words =
        Recall(IFX_FLANGER_PROG, {{IFX_MOD_LFO_SPEED_PARAM, IFX_FLANGER_LFO_SPEED_SPARAM, StepWord(1)}});
    // The configuration has already written 2048 to R+1 and 512 to P+4, so only the last word at
    // an address counts. Step 1 is 0.05 Hz, which gives 53 and 17.
    ExpectLastY(words, {{R(1), 53}, {P(4), 17}});
    // The flanger's step 14 is 1.0 Hz. Comparing the whole list also fixes the order, sine form
    // before increment, and shows that nothing else is written.
    EXPECT_EQ(Change(IFX_FLANGER_PROG, IFX_MOD_LFO_SPEED_PARAM, IFX_FLANGER_LFO_SPEED_SPARAM, StepWord(14)),
              Y({{R(1), 1097}, {P(4), 349}}));

    // The phaser's step 20 is 10 Hz, where the flanger's is 4 Hz, so these words prove that the
    // sub-type selects the table.
    words = Recall(IFX_PHASER_PROG, {{IFX_MOD_LFO_SPEED_PARAM, IFX_PHASER_LFO_SPEED_SPARAM, StepWord(20)}});
    ExpectLastY(words, {{R(1), 10979}, {P(4), 3495}});
}

TEST_F(FXModulationTest, Tremolo_Load_RunsAtTheFixedRate_WithItsTrace)
{
    MakeUnit(1);
    // Has to be open before the load, because the missing rate is traced while the program loads.
    cTraceCapture trace;
    const std::vector<sFXDSPWord> words = Recall(IFX_TREMOLO_PROG, {});
    EXPECT_TRUE(trace.Contains("no Speed type selected 0x0"));
    EXPECT_FALSE(trace.Contains("ERROR: no Speed type selected"));
    // 53 and 17 belong to the fallback rate of 0.05 Hz. The pan rate is a fixed 1.2 Hz, and R+4 at
    // zero means that it has no depth.
    ExpectLastY(words, {{R(1), 53},
                        {P(4), 17},
                        // Selector setting 1, phase split 0, mode 1, fixed pan.
                        {R(5), 0},
                        {R(6), cUnityWord},
                        {R(11), cUnityWord},
                        {R(12), 0},
                        {R(19), cUnityWord},
                        {R(21), cUnityWord},
                        {R(3), ULONG(cFXManagerDriver::GetModSineForm(1.2f))},
                        {R(4), 0}});
    // The tremolo was given no parameters, and its load must still leave none of the slots
    // pending.
    for (UBYTE i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
}

TEST_F(FXModulationTest, DelayPtrs_ChorusDepth10Width2_WritesTheDelaysInOrder)
{
    MakeUnit(0);
    // The load uses width step 5, so that going to step 2 below is a real change.
    Recall(IFX_CHORUS_PROG, {{IFX_MOD_DEPTH_PARAM, IFX_CHORUS_DEPTH_SPARAM, StepWord(10)},
                             {IFX_MOD_WIDTH_PARAM, IFX_CHORUS_WIDTH_SPARAM, StepWord(5)}});
    // Worked through with a pre-delay of 384, width 96 and depth 336: P+13 = 384 + 96 = 480, P+17
    // = 384 + 168 = 552 and P+18 = 480 + 168 = 648. P+11 and P+15 do not follow the pre-delay; the
    // flanger test expects the same 480 and 520.
    EXPECT_EQ(Change(IFX_CHORUS_PROG, IFX_MOD_WIDTH_PARAM, IFX_CHORUS_WIDTH_SPARAM, StepWord(2)),
              Y({{R(13), 336}, {P(9), 384}, {P(11), 480}, {P(17), 552}, {P(13), 480}, {P(15), 520}, {P(18), 648}}));
}

TEST_F(FXModulationTest, DelayPtrs_WidthSteps0And1_TakeEachProgramsOwnWidths)
{
    struct sCase
    {
        eIFXDSPProgType mProgram;
        eIFXDSPParamSubType mWidthSubType;
        int mStep;
        ULONG mWidth;
    };
    // The widths do not rise evenly with the step: the doubler has 144 at step 0, 480 at step 1
    // and only 96 at step 2. Width 0, for flanger and chorus, puts both delays at the same place.
    const sCase cases[] = {
        {IFX_DOUBLER_PROG, IFX_DOUBLER_WIDTH_SPARAM, 0, 144}, {IFX_DOUBLER_PROG, IFX_DOUBLER_WIDTH_SPARAM, 1, 480},
        {IFX_DOUBLER_PROG, IFX_DOUBLER_WIDTH_SPARAM, 2, 96},  {IFX_DOUBLER_PROG, IFX_DOUBLER_WIDTH_SPARAM, 20, 960},
        {IFX_FLANGER_PROG, IFX_FLANGER_WIDTH_SPARAM, 0, 0},   {IFX_FLANGER_PROG, IFX_FLANGER_WIDTH_SPARAM, 1, 33},
        {IFX_FLANGER_PROG, IFX_FLANGER_WIDTH_SPARAM, 3, 144}, {IFX_CHORUS_PROG, IFX_CHORUS_WIDTH_SPARAM, 0, 0},
        {IFX_CHORUS_PROG, IFX_CHORUS_WIDTH_SPARAM, 1, 480},
    };
    MakeUnit(0);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "program " << c.mProgram << " width " << c.mStep);
        // The doubler at pre-delay step 1 (480) and depth step 1 (4); the
        // flanger at pre-delay step 1 (12) and depth step 1 (14); the chorus at 384 and 72.
        Recall(c.mProgram, {{IFX_MOD_WIDTH_PARAM, c.mWidthSubType, StepWord(c.mStep == 20 ? 19 : 20)}});
        // Only the width is given to Recall, so pre-delay and depth come from the program's
        // defaults. m and d repeat those defaults and must follow them if they change.
        const ULONG m = c.mProgram == IFX_DOUBLER_PROG ? 480 : (c.mProgram == IFX_FLANGER_PROG ? 12 : 384);
        const ULONG d = c.mProgram == IFX_DOUBLER_PROG ? 4 : (c.mProgram == IFX_FLANGER_PROG ? 14 : 72);
        // The load took step 20, or 19 where 20 is the step under test, so this call does change
        // the word.
        const std::vector<sFXDSPWord> words =
            Change(c.mProgram, IFX_MOD_WIDTH_PARAM, c.mWidthSubType, StepWord(c.mStep));
        // Half the depth is added to both delays. The flanger at width step 1 gives 12, 12 + 33 =
        // 45, 12 + 7 = 19 and 45 + 7 = 52.
        ExpectLastY(words, {{P(9), m}, {P(13), m + c.mWidth}, {P(17), m + d / 2}, {P(18), m + c.mWidth + d / 2}});
    }
}

TEST_F(FXModulationTest, FlangerPredelay_Steps1To3SetTheShelves_Step4IsTracedAndKeepsThem)
{
    struct sCase
    {
        int mStep;
        ULONG mPredelay;
        UWORD mLowGain;
        UWORD mLowFrequency;
        UWORD mHighGain;
    };
    // One step sets the delay and both shelves together. The high shelf's frequency is 0xB92E in
    // the three rows, so it is checked as a constant and not listed.
    const sCase cases[] = {
        {1, 12, 0x7600, 0xA72E, 0x8000},
        {2, 8, 0x7600, 0x6597, 0x7600},
        {3, 7, 0x8000, 0x7D62, 0x8000},
    };
    MakeUnit(0);
    // Loading at step 4, which sets no shelves, means that the first row cannot pass on shelves
    // left by the load.
    Recall(IFX_FLANGER_PROG, {{IFX_MOD_PREDELAY_PARAM, IFX_FLANGER_PREDELAY_SPARAM, StepWord(4)}});
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mStep);
        const std::vector<sFXDSPWord> words =
            Change(IFX_FLANGER_PROG, IFX_MOD_PREDELAY_PARAM, IFX_FLANGER_PREDELAY_SPARAM, StepWord(c.mStep));
        ExpectLastY(words, {{P(9), c.mPredelay}, {P(11), 480}, {P(15), 520}});
        EXPECT_EQ(mNet->GetPEQType(0), eFXBiquadLFShelf);
        EXPECT_EQ(mNet->GetPEQGain(0), c.mLowGain);
        EXPECT_EQ(mNet->GetPEQFreq(0), c.mLowFrequency);
        EXPECT_EQ(mNet->GetPEQType(1), eFXBiquadHFShelf);
        EXPECT_EQ(mNet->GetPEQGain(1), c.mHighGain);
        EXPECT_EQ(mNet->GetPEQFreq(1), 0xB92E);
        // The shelves reach the DSP: band 0's words went through the staging block.
        EXPECT_GT(CountWrites(words, 'X', cFXManagerNetObjectBase::cBiquadStagingAddress,
                              cFXManagerNetObjectBase::cBiquadStagingAddress + 5),
                  0);
    }
    // Steps 4 to 20 have no setting in the program image: m = 19, the shelves stay.
    cTraceCapture trace;
    const std::vector<sFXDSPWord> words =
        Change(IFX_FLANGER_PROG, IFX_MOD_PREDELAY_PARAM, IFX_FLANGER_PREDELAY_SPARAM, StepWord(4));
    EXPECT_TRUE(trace.Contains("no flanger predelay defined for Param = 4"));
    ExpectLastY(words, {{P(9), 19}, {P(13), 19 + 0}, {P(17), 19 + 7}});
    // These are the shelves of step 3, the last row of the table, so reordering the rows would
    // change what is expected here.
    EXPECT_EQ(mNet->GetPEQGain(0), 0x8000);
    EXPECT_EQ(mNet->GetPEQFreq(0), 0x7D62);
    // The whole X range is searched and not just the staging block: shelves that stay as they are
    // must not be sent again.
    EXPECT_EQ(CountWrites(words, 'X', 0, 0xFFFF), 0);
}

TEST_F(FXModulationTest, SelectorsVoicesAndPan_WriteTheirWordsAtOnce)
{
    MakeUnit(2);
    Recall(IFX_CHORUS_PROG, {});
    // The selector clears its five words before it turns one on, so two of them are not at unity
    // together at any point. Setting n turns on R+5+n, hence R+9 for setting 4.
    const std::vector<sFXDSPWord> fiveOff = Y({{R(5), 0}, {R(6), 0}, {R(7), 0}, {R(8), 0}, {R(9), 0}});
    std::vector<sFXDSPWord> expected = fiveOff;
    expected.push_back({'Y', R(9), cUnityWord});
    EXPECT_EQ(Change(IFX_CHORUS_PROG, IFX_MOD_LFO_SELECT_PARAM, IFX_NO_SPARAM, StepWord(4)), expected);
    // The phase split works the same way with two words: both are cleared, then R+11+n is set.
    EXPECT_EQ(Change(IFX_CHORUS_PROG, IFX_MOD_LFO_PHASE_PARAM, IFX_NO_SPARAM, StepWord(1)),
              Y({{R(11), 0}, {R(12), 0}, {R(12), cUnityWord}}));
    // With several voices on, the four words share one level of 0.75; switched off, R+14 and R+16
    // stand at unity and the other two at zero.
    EXPECT_EQ(Change(IFX_CHORUS_PROG, IFX_MOD_MULTI_VOICE_PARAM, IFX_NO_SPARAM, StepWord(1)),
              Y({{R(14), cVoiceWord}, {R(15), cVoiceWord}, {R(16), cVoiceWord}, {R(17), cVoiceWord}}));
    EXPECT_EQ(Change(IFX_CHORUS_PROG, IFX_MOD_MULTI_VOICE_PARAM, IFX_NO_SPARAM, StepWord(0)),
              Y({{R(14), cUnityWord}, {R(15), 0}, {R(16), cUnityWord}, {R(17), 0}}));

    // Pan: rate step 13 is 1.0 Hz; 0 dB depth does not pan, 20 dB about 0.9 of full scale.
    Send(IFX_CHORUS_PROG, IFX_MOD_PAN_SPEED_PARAM, IFX_NO_SPARAM, StepWord(13));
    // Send only hands the word over; the writes come with the tick. Both pan words are written,
    // although only the speed was sent.
    EXPECT_EQ(TickUnit(), Y({{R(3), 1097}, {R(4), 0}}));
    // 0x9400 - 0x8000 = 5120, which is 20 dB in steps of 1/256 dB. The depth word is unity minus
    // the gain at -20 dB, so about 1 - 0.1 = 0.9; at 0 dB the difference is zero.
    EXPECT_EQ(Change(IFX_CHORUS_PROG, IFX_MOD_PAN_DEPTH_PARAM, IFX_NO_SPARAM, 0x9400),
              Y({{R(3), 1097}, {R(4), cUnityWord - CoeffOf(-5120)}}));
    EXPECT_NEAR(double(cUnityWord - CoeffOf(-5120)) / 8388608.0, 0.9, 0.001);

    // Out of range (a word no unit keeps, read here without an "FX Manager"):
    // every selector word off and traced; nothing else.
    cFXManagerDriver& d = Build(0);
    Writes();
    cTraceCapture trace;
    d.StdModLFOSelector(IFX_MOD_LFO_SELECT_PARAM);
    d.StdModMultiVoice();
    d.StdModLFOPhaseSplit();
    d.StdModModeType();
    const ULONG r = d.GetRampBlock();
    // The list shows how the four calls differ on a bad word: the LFO selector and the phase split
    // clear their words and set none, while the voice and mode routines leave theirs untouched.
    EXPECT_EQ(Writes(), (std::vector<sFXDSPWord>{{'Y', r + 5, 0},
                                                 {'Y', r + 6, 0},
                                                 {'Y', r + 7, 0},
                                                 {'Y', r + 8, 0},
                                                 {'Y', r + 9, 0},
                                                 {'Y', r + 11, 0},
                                                 {'Y', r + 12, 0}}));
    EXPECT_TRUE(trace.Contains("not a LFO selectable type 0x"));
    EXPECT_TRUE(trace.Contains("not a voice mode type 0x"));
    EXPECT_TRUE(trace.Contains("LFO phase split mode not selectable type 0x"));
    EXPECT_TRUE(trace.Contains("not a mod mode type 0x"));
}

TEST_F(FXModulationTest, ModesAndRegeneration_ByProgram)
{
    struct sCase
    {
        eIFXDSPProgType mProgram;
        long long mR18, mR19, mR20, mR21, mR22;
    };
    const long long u = cUnityWord;
    const long long regen = CoeffOf(-4096); // the flanger's "Mod Regen" step 2
    // Modes 0 and 2 both put the half-power word into R+21. R+22 tells them apart, because mode 0
    // leaves the configuration's 5931584 there and mode 2 overwrites it.
    const sCase cases[] = {
        // Mode 0 (flanger): R+20 keeps the regeneration; the configuration's R+22 stays.
        {IFX_FLANGER_PROG, u, 0, regen, cHalfPowerWord, 5931584},
        {IFX_CHORUS_PROG, 0, u, 0, u, 5931584},                      // mode 1
        {IFX_SYMPH_CHORUS_PROG, 0, u, 0, u, 5931584},                // mode 1
        {IFX_DOUBLER_PROG, 0, u, 0, cHalfPowerWord, cHalfPowerWord}, // mode 2
    };
    MakeUnit(0);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mProgram));
        // Only the flanger gets a regeneration step, as the rows for modes 1 and 2 expect zero in
        // R+20.
        std::vector<sFXSlotWord> given;
        if (c.mProgram == IFX_FLANGER_PROG)
            given.push_back({IFX_MOD_REGEN_PARAM, IFX_NO_SPARAM, StepWord(2)});
        const std::vector<sFXDSPWord> words = Recall(c.mProgram, given);
        ExpectLastY(words, {{R(18), c.mR18}, {R(19), c.mR19}, {R(20), c.mR20}, {R(21), c.mR21}, {R(22), c.mR22}});
    }
    Recall(IFX_FLANGER_PROG, {});
    // A later change touches R+20 alone; the other mode words are not sent again.
    EXPECT_EQ(Change(IFX_FLANGER_PROG, IFX_MOD_REGEN_PARAM, IFX_NO_SPARAM, StepWord(20)), Y({{R(20), CoeffOf(-204)}}));
    // The phaser's regeneration goes to R+17.
    Recall(IFX_PHASER_PROG, {});
    // Step 5 gives the same -1792 (-7 dB) as the shared table; only the target word is the
    // phaser's own.
    EXPECT_EQ(Change(IFX_PHASER_PROG, IFX_MOD_REGEN_PARAM, IFX_PHASER_REGEN_SPARAM, StepWord(5)),
              Y({{R(17), CoeffOf(-1792)}}));
}

TEST_F(FXModulationTest, ManualLFO_FlangerWord)
{
    MakeUnit(0);
    // The word runs against the parameter: 256 gives 0, 128 a quarter of full scale and 0 unity.
    const std::vector<sFXDSPWord> words = Recall(IFX_FLANGER_PROG, {{IFX_MOD_MANUAL_LFO_PARAM, IFX_NO_SPARAM, 256}});
    ExpectLastY(words, {{R(10), 0}});
    EXPECT_EQ(Change(IFX_FLANGER_PROG, IFX_MOD_MANUAL_LFO_PARAM, IFX_NO_SPARAM, 128), Y({{R(10), 0x1FFFFF}}));
    EXPECT_EQ(Change(IFX_FLANGER_PROG, IFX_MOD_MANUAL_LFO_PARAM, IFX_NO_SPARAM, 0), Y({{R(10), cUnityWord}}));
}

// ---------------------------------------------------------------------------
// Program 16.

TEST_F(FXModulationTest, Phaser_DepthAndOffset_PullBackAndFullDepth)
{
    struct sCase
    {
        int mDepth;
        int mOffset;
        ULONG mDepthWord;
        SLONG mOffsetWord;
    };
    // The rows follow one rule, with O = 256 - offset and T = 2 * |O| + depth. Where T exceeds 512
    // by E, the depth loses E / 2 and |O| loses E / 4, which brings T back to 512. In the second
    // row O = 253 and T = 1018, so E = 506, the depth becomes 512 - 253 = 259 and O becomes 253 -
    // 126.5 = 126.5.
    const sCase cases[] = {
        {200, 100, 3276800, 5111808},  // T = 512: no pull-back
        {512, 3, 4243456, 4145152},    // E = 506: D = 259, O = 126.5
        {400, 360, 5767168, -2621440}, // E = 96: D = 352, O = -80
        {512, 256, 0x7FFFFF, 0},       // 1.0 would read as -1.0: the largest word
        {0, 256, 0, 0},
        {0, 3, 0, 8290304}, // O = 253, T = 506
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mDepth << " " << c.mOffset);
        ULONG depth = 1;
        SLONG offset = 1;
        cFXManagerDriver::GetPhaserDepthOffsetWords(c.mDepth, c.mOffset, depth, offset);
        // A depth of 512 and an O of 256 both stand for 1.0, so the factors are 16384 and 32768:
        // 259 * 16384 = 4243456 and 126.5 * 32768 = 4145152.
        EXPECT_EQ(depth, c.mDepthWord);
        EXPECT_EQ(offset, c.mOffsetWord);
    }

    MakeUnit(0);
    const std::vector<sFXDSPWord> words =
        Recall(IFX_PHASER_PROG, {{IFX_PHASER_DEPTH_PARAM, IFX_NO_SPARAM, StepWord(512)},
                                 {IFX_PHASER_OFFSET_PARAM, IFX_NO_SPARAM, StepWord(256)}});
    ExpectLastY(words, {{R(13), 0x7FFFFF}, {R(14), 0}});
    // A negative offset reaches the DSP as a 32-bit two's complement word.
    Send(IFX_PHASER_PROG, IFX_PHASER_DEPTH_PARAM, IFX_NO_SPARAM, StepWord(400));
    // The depth was sent without a tick of its own, so this change handles both parameters and
    // writes one pair, computed from depth 400 and offset 360 together.
    EXPECT_EQ(Change(IFX_PHASER_PROG, IFX_PHASER_OFFSET_PARAM, IFX_NO_SPARAM, StepWord(360)),
              Y({{R(13), 5767168}, {R(14), ULONG(-2621440)}}));
    for (UBYTE i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
}

TEST_F(FXModulationTest, Phaser_Load_ChainsDistortionSelectorAndBandLimits)
{
    MakeUnit(3);
    const std::vector<sFXDSPWord> words =
        Recall(IFX_PHASER_PROG, {{IFX_PHASER_FILTERS_PARAM, IFX_PHASER_FILTERS_A_SPARAM, StepWord(6)},
                                 {IFX_PHASER_FILTERS_PARAM, IFX_PHASER_FILTERS_B_SPARAM, StepWord(1)},
                                 {IFX_PHASER_LFO_SELECT_PARAM, IFX_NO_SPARAM, StepWord(3)}});
    // A filter step n is written as 2 * n - 1, so A at step 6 gives 11 and B at step 1 gives 1.
    // LFO setting 3 turns on R+8.
    ExpectLastY(words, {{P(11), 11},
                        {P(12), 1},
                        // The fixed distortion pair: -3 dB and unity.
                        {P(9), CoeffOf(-768)},
                        {P(10), cUnityWord},
                        {R(5), 0},
                        {R(7), 0},
                        {R(8), cUnityWord}});
    // The fixed band limits are return-EQ bands 1 and 2.
    EXPECT_EQ(mNet->GetPEQFreq(1), 0x29CB);
    EXPECT_EQ(mNet->GetPEQFreq(2), 0xA162);
    // Changing B writes the pair again, A's word included; step 4 gives 2 * 4 - 1 = 7.
    EXPECT_EQ(Change(IFX_PHASER_PROG, IFX_PHASER_FILTERS_PARAM, IFX_PHASER_FILTERS_B_SPARAM, StepWord(4)),
              Y({{P(11), 11}, {P(12), 7}}));
}

// ---------------------------------------------------------------------------
// Program 39.

TEST_F(FXModulationTest, Dimension_ModeWords_InOrder_Modes6To8WriteNothing)
{
    MakeUnit(0);
    // Mode 7 writes no words, so loading with it keeps the configuration's values and makes mode 1
    // below a real change.
    Recall(IFX_DIMENSION_CHORUS_PROG, {{IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(7)}});
    // Builds the words in the order the driver must write them. A negative spread leaves out P+5
    // and P+7, which mode 0 does not write.
    const auto row = [this](ULONG r0, ULONG y0, long long spread, ULONG r4, ULONG r5) {
        std::vector<sFXDSPWord> out = {{'Y', R(0), r0}, {'Y', P(0), y0}};
        if (spread >= 0)
        {
            out.push_back({'Y', P(5), ULONG(spread)});
            out.push_back({'Y', P(7), ULONG(spread)});
        }
        out.push_back({'Y', R(4), r4});
        out.push_back({'Y', R(5), r5});
        return out;
    };
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(1)),
              row(1200, 122, 320, 0xFFC00001, 0x399999));
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(2)),
              row(1680, 157, 181, 0xFFC00001, 0x399999));
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(3)),
              row(1440, 244, 181, 0xFFC00001, 0x399999));
    // In modes 4 and 5 R+4 is the exact negative of R+5: 0xFFB33334 is -0x4CCCCC. In modes 1 to 3
    // the two differ in size, -0x3FFFFF against 0x399999.
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(4)),
              row(960, 279, 197, 0xFFB33334, 0x4CCCCC));
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(5)),
              row(1440, 286, 320, 0xFF99999B, 0x666665));
    // Mode 0 leaves Y+5 and Y+7 at mode 5's 320.
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(0)),
              row(163, 104, -1, 0, 0));
    for (int mode : {6, 7, 8})
    {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM, StepWord(mode)).empty());
        // A mode without words must still count as handled, so its parameter may not stay pending.
        EXPECT_FALSE(mNet->IsParameterPending(0));
    }
}

TEST_F(FXModulationTest, Dimension_DirectSignalSwitch_AppliedAfterTheConfiguration)
{
    MakeUnit(0);
    const std::vector<sFXDSPWord> words =
        Recall(IFX_DIMENSION_CHORUS_PROG, {{IFX_DIMENSION_INS_SEND_RETURN_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    // The configuration wrote 0x7FFFFF; the switch, applied after it, removes the direct signal.
    std::vector<ULONG> directWords;
    // The words are collected in the order of writing, because this test is about the sequence and
    // not only the final value.
    for (const sFXDSPWord& w : words)
        if (w.mMemory == 'Y' && w.mAddress == R(3))
            directWords.push_back(w.mWord);
    // Without two entries the index size() - 2 below would wrap round, so a shorter list ends the
    // test here.
    ASSERT_GE(directWords.size(), 2u);
    EXPECT_EQ(directWords[directWords.size() - 2], cUnityWord);
    EXPECT_EQ(directWords.back(), 0u);
    // Switching back writes the one word at unity; the rest of the configuration is not repeated.
    EXPECT_EQ(Change(IFX_DIMENSION_CHORUS_PROG, IFX_DIMENSION_INS_SEND_RETURN_PARAM, IFX_NO_SPARAM, StepWord(0)),
              Y({{R(3), cUnityWord}}));
}

// ---------------------------------------------------------------------------
// Types the families do not handle.

TEST_F(FXModulationTest, ATypeNoRoutineHandles_IsTraced_AndTheFamilyCarriesOn)
{
    cFXManagerNetObject& net = MakeUnit(0);
    Recall(IFX_PHASER_PROG, {});
    cTraceCapture trace;
    // The three calls go straight to the family routines, with types for which these have no case.
    net.ProcessStdModParameters({IFX_REV_SIZE_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    // 0x29CB is the value that a phaser load leaves in EQ band 1, yet this routine does not accept
    // the type.
    net.ProcessStdModParameters({IFX_PHASER_HPF_FREQ_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cFixed, 0x29CB});
    net.ProcessDimensionParameters({IFX_MOD_LFO_SPEED_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0});
    EXPECT_TRUE(trace.Contains("no std mod params handled: param type 0x7"));
    EXPECT_TRUE(trace.Contains("no std mod params handled: param type 0x41"));
    EXPECT_TRUE(trace.Contains("No Dimension parameters handled: param type 0x21"));
    // Recall has already taken its own words out of the log, so an empty log means that the three
    // calls wrote nothing.
    EXPECT_TRUE(Writes().empty());
    for (UBYTE i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
    // An ordinary change must still work after the refusals: A at step 2 gives 3, and B's 1 is
    // that of step 1, kept from the load.
    EXPECT_EQ(Change(IFX_PHASER_PROG, IFX_PHASER_FILTERS_PARAM, IFX_PHASER_FILTERS_A_SPARAM, StepWord(2)),
              Y({{P(11), 3}, {P(12), 1}}));
}
