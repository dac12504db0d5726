/*
 * Checks the words that the dynamic EQ and multiband compressor code sends to the effects DSP,
 * both as pure conversions and as complete write sequences. The conversion tests call static
 * driver functions directly and compare them with formulas and fixed numbers. The other tests get
 * a unit from the fixture, load a program with Recall, move one parameter with Change, and compare
 * the captured writes with a list built in cExpectedFXWrites. Those lists compare as vectors, so
 * the order of writes matters as much as their values. Filter settings are read back from mNet
 * instead. Several tests run their table rows on one unit without a new Recall, so a row can
 * depend on the rows before it.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Band records are 21 words long and follow each other in the Y table block, so band 2 offset 3
// lies at 2 * 21 + 3 = 45 words from its start. The tests below name record words by that offset.
class FXDynamicsTest : public cFXFamilyFixture
{
protected:
    // Scale for fractions held in 24-bit signed words: 0.5 becomes 0x400000 and -1.0 becomes
    // 0x800000.
    static constexpr double cScale = 8388608.0; // 2^23

    // Relies on the four band sub types being consecutive in the enum; b must be 0 to 3.
    static eIFXDSPParamSubType DynBand(int b) { return eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + b); }
    static eIFXDSPParamSubType MBBand(int b) { return eIFXDSPParamSubType(IFX_MULTI_B_COMP_BAND_0_SPARAM + b); }
    // Y word of band record b.
    ULONG Rec(int b, int offset) const { return mDriver->GetYTableBlock() + 21 * ULONG(b) + ULONG(offset); }
    // The cast keeps the sign bits above bit 23, so a negative word compares as the full unmasked
    // value, such as 0xFFEF6BE1 rather than 0xEF6BE1.
    static ULONG Word(SLONG value) { return ULONG(value); }
};

// ---------------------------------------------------------------------------
// Word identities over whole ranges.

TEST_F(FXDynamicsTest, Words_SlopeRatioThresholdAndTimes_OverTheirRanges)
{
    // Ratios for the steps on either side of neutral: entry j - 1 serves step 24 + j as a boost
    // and step 24 - j as a cut.
    const double slopeRatios[24] = {1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5, 1.6, 1.7, 1.8,
                                    2,    2.3,  2.6,  3,    3.5, 4,    5,    6,   8,   12,  18,  25};
    // The neutral step means a ratio of 1, whose slope 1 - 1/1 is 0.
    EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(24), 0);
    for (int j = 1; j <= 24; ++j)
    {
        // The word is truncated, not rounded. For j = 12 the ratio is 1.8, so 1 - 1/1.8 = 0.4444,
        // and times 2^23 that gives 0x38E38E, the value expected for step 36 below.
        const SLONG word = SLONG(std::trunc((1.0 - 1.0 / slopeRatios[j - 1]) * cScale));
        EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(24 + j), word) << j;
        // A cut is the exact negative of the boost at the same distance, which holds because the
        // magnitude is truncated before the sign is applied.
        EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(24 - j), -word) << j;
    }
    // Fixed numbers stand beside the formula so that an error shared by the formula and the driver
    // would still show.
    EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(25), 0x04EC4E);
    EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(36), 0x38E38E);
    EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(48), 0x7AE147);
    EXPECT_EQ(cFXManagerDriver::GetDynEQSlopeWord(0), -0x7AE147);

    const double ratios[53] = {1.0, 1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2,  1.25, 1.3, 1.35, 1.4, 1.45,
                               1.5, 1.55,  1.6,  1.65,  1.7, 1.75,  1.8,  1.9,   2.0,  2.1,  2.2, 2.3,  2.4, 2.5,
                               2.6, 2.8,   3.0,  3.2,   3.4, 3.6,   3.8,  4.0,   4.2,  4.4,  4.6, 4.8,  5.0, 5.2,
                               5.5, 6.0,   6.5,  7.0,   7.5, 8.0,   9.0,  10.0,  12.0, 16.0, 20.0};
    // Here the slope is 1/ratio - 1, so it is zero or negative. Step 22 is ratio 2 and gives -0.5,
    // or -0x400000; step 47 is ratio 8 and gives -0.875, or -0x700000.
    for (int step = 0; step < 53; ++step)
        EXPECT_EQ(cFXManagerDriver::GetMultiBCompRatioWord(step),
                  SLONG(std::trunc((1.0 / ratios[step] - 1.0) * cScale)))
            << step;
    EXPECT_EQ(cFXManagerDriver::GetMultiBCompRatioWord(0), 0);
    EXPECT_EQ(cFXManagerDriver::GetMultiBCompRatioWord(22), -0x400000);
    EXPECT_EQ(cFXManagerDriver::GetMultiBCompRatioWord(47), -0x700000);
    // Ratio 20 gives -0.95 * 2^23 = -7969177.6. Truncation goes toward zero, so the word is
    // -7969177 and not -7969178.
    EXPECT_EQ(cFXManagerDriver::GetMultiBCompRatioWord(52), -7969177);

    for (int k = -50; k <= 18; ++k)
    {
        // Each step is 256/5120 = 0.05 in the exponent of 10, which is 1 dB of amplitude, and step
        // 18 is the zero point. The natural logarithm is then scaled by 2^19. Step 0 is 18 dB
        // lower: -0.9 * ln(10) * 524288 is about -1086495.
        const double word = std::log(std::pow(10.0, (256.0 * k - 4608.0) / 5120.0)) * 524288.0;
        EXPECT_EQ(cFXManagerDriver::GetDynamicsThresholdWord(k), SLONG(std::trunc(word))) << k;
    }
    EXPECT_EQ(cFXManagerDriver::GetDynamicsThresholdWord(18), 0);
    // Masked to 24 bits because the result is a negative signed number; unmasked it would carry
    // ones in the top byte.
    EXPECT_EQ(ULONG(cFXManagerDriver::GetDynamicsThresholdWord(0)) & 0xFFFFFF, 0xEF6BE1u);
    EXPECT_EQ(cFXManagerDriver::GetDynamicsThresholdWord(-50), -4104540);

    EXPECT_EQ(cFXManagerDriver::ConvertTimeToExpCoeff(0x39A7), 2034692u);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToLinReleaseCoeff(0x92A5), 25u);
    // A time of 0 saturates rather than dividing into a wrapped word.
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToExpCoeff(0), cUnityWord);
    EXPECT_EQ(cFXManagerDriver::ConvertTimeToLinReleaseCoeff(0), cUnityWord);

    // The width Q table, Q x 256 by width step.
    const UWORD widthQ[33] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409, 422,
                              455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
    // Step 5 gives 256, a Q of 1.0, and the ends give 148 (about 0.58) and 3077 (about 12.0).
    for (int step = 0; step < 33; ++step)
        EXPECT_EQ(cFXManagerDriver::GetDynEQQ(step), widthQ[step]) << "width step " << step;
}

// Out-of-range steps are clamped to the table instead of being read past its end, and each clamp
// leaves a trace message naming the given step, the permitted range and the step used.
TEST_F(FXDynamicsTest, Words_AStepBeyondATable_TakesItsNearestEnd)
{
    struct sCase
    {
        // Only labels the failure output; the value and the trace text are what is tested.
        const char* mName;
        long long mGot;
        long long mExpected;
        const char* mTrace;
    };
    // Must exist before the table below, because the driver calls run inside the table's
    // initialiser and their messages would otherwise not be captured.
    cTraceCapture trace;
    const sCase cases[] = {
        // A boost above 48 stays the largest boost (it once became the largest cut).
        {"Cut/Boost 49", cFXManagerDriver::GetDynEQSlopeWord(49), 0x7AE147,
         "Cut/Boost step 49 outside 0 to 48: step 48 used"},
        {"Cut/Boost -3", cFXManagerDriver::GetDynEQSlopeWord(-3), -0x7AE147,
         "Cut/Boost step -3 outside 0 to 48: step 0 used"},
        {"Width 40", cFXManagerDriver::GetDynEQQ(40), 3077, "Width step 40 outside 0 to 32: step 32 used"},
        {"Width -1", cFXManagerDriver::GetDynEQQ(-1), 148, "Width step -1 outside 0 to 32: step 0 used"},
        {"Ratio 60", cFXManagerDriver::GetMultiBCompRatioWord(60), -7969177,
         "Ratio step 60 outside 0 to 52: step 52 used"},
        {"Ratio -2", cFXManagerDriver::GetMultiBCompRatioWord(-2), 0, "Ratio step -2 outside 0 to 52: step 0 used"},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(c.mGot, c.mExpected) << c.mName;
        EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mName;
    }
}

// ---------------------------------------------------------------------------
// Configurations.

TEST_F(FXDynamicsTest, ConstIni_DynamicEQAndMultiband_ForAnEvenAndAnOddUnit)
{
    // The expected addresses are taken from the driver of each unit, so one list serves both an
    // even and an odd unit number.
    for (UBYTE unit : {UBYTE(0), UBYTE(5)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        // Takes away what Build wrote, so that the next Writes() returns the configuration alone.
        Writes();
        const ULONG y = d.GetYParamBlock();
        const ULONG r = d.GetRampBlock();
        const ULONG t = d.GetYTableBlock();
        // Builds the four band records. The two programs differ only in word 4, word 9 and the
        // pair 13 and 14; word 18 points into memory area 2, 64 words further for each band, so
        // band 3 starts at 192.
        const auto records = [&](cExpectedFXWrites& e, ULONG w4, ULONG w9, ULONG w13) {
            for (ULONG b = 0; b < 4; ++b)
                e.Block('Y', t + 21 * b, {0,
                                          0,
                                          60,
                                          0xDB289D,
                                          w4,
                                          0,
                                          0,
                                          0x900000,
                                          0,
                                          w9,
                                          0x5000,
                                          0,
                                          128,
                                          w13,
                                          w13,
                                          0,
                                          0x100000,
                                          2,
                                          d.GetMemArea(2) + 64 * b,
                                          0,
                                          0});
        };

        // The head comes first, then the parameter block, the ramp words and the records. The
        // comparison fails if the driver changes that order, even with equal values.
        cExpectedFXWrites dyn =
            ConfigurationHead(d, {t + 20, y + 16, t, d.GetMemArea(4), d.GetMemArea(5), 0, 0, 0, 0, 0, 0});
        dyn.Block('Y', y, {0, 0, 0, 0, 16, 17, 16, 17, 16, 17, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0}).Block('Y', r + 8, {0});
        records(dyn, 0xEF5DBB, 0xC00000, 0xC00000);
        d.DynEQ4ConstIni();
        EXPECT_EQ(Writes(), dyn.mWords);

        // The multiband program uses memory areas 3 and 6 where the dynamic EQ uses 4 and 5, and
        // its second head word is y itself instead of y + 16.
        cExpectedFXWrites mb = ConfigurationHead(d, {t + 20, y, t, d.GetMemArea(3), d.GetMemArea(6), 0, 0, 0, 0, 0, 0});
        mb.Block('Y', y, {0, 0, 0, 0, 0, 0, 0, 0}).Block('Y', r, {0, 0, 0, 0, 0, 0, 0, 0, 0x200000, 0, 0});
        records(mb, 0x7FFFFF, 0, 0);
        // Runs on the same driver straight after the dynamic EQ configuration, so a full set of
        // writes is expected again, with nothing left out because a word already holds its value.
        d.MultiBCompConstIni();
        EXPECT_EQ(Writes(), mb.mWords);
    }
}

// ---------------------------------------------------------------------------
// Dynamic EQ.

TEST_F(FXDynamicsTest, DynamicEQ_CutBoost_CasesAAndB_WithBothReleaseOptions)
{
    struct sCase
    {
        int mBand;
        int mCutBoost;
        bool mBelow;
        int mRelease;
        // In this table offset 8 is nonzero exactly when boost (step 24 or more) and mBelow agree,
        // as in step 10 with mBelow false. When they differ, as in step 30 with mBelow false, it
        // is 0.
        ULONG mTimes[4]; // offsets 8, 10, 11, 17
    };
    // Times also depend on the band: with release 0 and boost and mBelow differing, bands 0 and 1
    // expect 32 at offset 17 while bands 2 and 3 expect 1.
    const sCase cases[] = {
        // Step 24 is neutral and counts as a boost: with Above/Below on that is case A.
        {0, 24, true, 0, {0x400000, 0x6000, 0x200, 1}},  {1, 10, false, 0, {0x300000, 0x8000, 0x240, 1}},
        {2, 30, false, 0, {0, 0x600, 0x3000, 1}},        {3, 0, true, 0, {0, 0x500, 0x3000, 1}},
        {0, 30, false, 0, {0, 0x200, 0x5000, 32}},       {1, 40, false, 0, {0, 0x800, 0x3000, 32}},
        {0, 12, true, 1, {0, 0x900, 0x2800, 1}},         {1, 48, true, 1, {0x300000, 0x8000, 0xD00, 1}},
        {2, 23, false, 1, {0x200000, 0x7400, 0xE00, 1}}, {3, 40, false, 1, {0, 0x800, 0x6000, 1}},
        {0, 1, false, 1, {0x400000, 0x6000, 0xD00, 1}},  {3, 47, true, 1, {0x200000, 0x11000, 0xF00, 1}},
    };
    MakeUnit();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "band " << c.mBand << " step " << c.mCutBoost << " release " << c.mRelease);
        const eIFXDSPParamSubType band = DynBand(c.mBand);
        // The starting step is picked to differ from the tested one, so Change really moves the
        // parameter: 20 normally, 21 if a row tests 20.
        Recall(IFX_DYN_EQ4_PROG, {{IFX_DYN_EQ4_CUT_BOOST_PARAM, band, StepWord(c.mCutBoost == 20 ? 21 : 20)},
                                  {IFX_DYN_EQ4_ABOVE_BELOW_PARAM, band, StepWord(c.mBelow ? 1 : 0)},
                                  {IFX_DYN_EQ4_RELEASE_PARAM, band, StepWord(c.mRelease)}});
        const std::vector<sFXDSPWord> words =
            Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_CUT_BOOST_PARAM, band, StepWord(c.mCutBoost));
        cExpectedFXWrites e;
        // Words 5 and 6 select the side: mBelow gives 0x800000 and 0, otherwise 0 and cUnityWord.
        // Word 7 carries the slope. The zeros at 15 and 12 precede the time words, and the order
        // is part of the check.
        e.Block('Y', Rec(c.mBand, 5),
                {c.mBelow ? 0x800000u : 0u, c.mBelow ? 0u : cUnityWord,
                 Word(cFXManagerDriver::GetDynEQSlopeWord(c.mCutBoost))})
            .Block('Y', Rec(c.mBand, 15), {0})
            .Block('Y', Rec(c.mBand, 12), {0})
            .Block('Y', Rec(c.mBand, 8), {c.mTimes[0]})
            .Block('Y', Rec(c.mBand, 10), {c.mTimes[1], c.mTimes[2]})
            .Block('Y', Rec(c.mBand, 17), {c.mTimes[3]});
        EXPECT_EQ(YWrites(words), e.mWords);
        // Once the change has been processed, its slot must no longer be marked pending.
        EXPECT_FALSE(mNet->IsParameterPending(UBYTE(SlotIndex(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_CUT_BOOST_PARAM, band))));
    }
}

// Width 0 is the special case: band 0 becomes a low-pass type and band 3 a high-pass type, while
// the inner bands stay band-pass. With any wider step in the table the outer bands are band-pass
// as well.
TEST_F(FXDynamicsTest, DynamicEQ_WidthAndFrequency_SetTheBandsReturnEQ)
{
    struct sCase
    {
        int mBand;
        int mWidth;
        UWORD mQ;
        eFXBiquadType mType;
    };
    const sCase cases[] = {
        {0, 0, 148, eFXBiquadAllpassLPFHeadroom2}, {1, 0, 148, eFXBiquadAllpassBPFHeadroom2},
        {2, 0, 148, eFXBiquadAllpassBPFHeadroom2}, {3, 0, 148, eFXBiquadAllpassHPFHeadroom2},
        {3, 5, 256, eFXBiquadAllpassBPFHeadroom2}, {0, 32, 3077, eFXBiquadAllpassBPFHeadroom2},
    };
    MakeUnit();
    Recall(IFX_DYN_EQ4_PROG, {});
    // Sampled before the rows run, to show at the end that work on bands 0 to 3 does not reach
    // band 4.
    const UWORD bands4To11Frequency = mNet->GetPEQFreq(4);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "band " << c.mBand << " width " << c.mWidth);
        const eIFXDSPParamSubType band = DynBand(c.mBand);
        Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_WIDTH_PARAM, band, StepWord(c.mWidth));
        // The formula gives a frequency the band has not had before: band 3 gets 503 Hz at width 0
        // and 1003 Hz at width 5, so the change is never to the same value.
        const UWORD frequency = FreqToUWORD(500.0 + 100.0 * c.mWidth + c.mBand);
        // A frequency change alone rewrites the band's words 5 to 17 and its whole filter.
        const std::vector<sFXDSPWord> words = Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_FREQUENCY_PARAM, band, frequency);
        // Nine writes fall in this range: offsets 5, 6, 7, 15, 12, 8, 10, 11 and 17, the same set
        // the cut/boost test lists. Offsets 9, 13, 14 and 16 stay as they were.
        EXPECT_EQ(CountWrites(words, 'Y', Rec(c.mBand, 5), Rec(c.mBand, 17)), 9);
        EXPECT_EQ(mNet->GetPEQFreq(UBYTE(c.mBand)), frequency);
        EXPECT_EQ(mNet->GetPEQQ(UBYTE(c.mBand)), c.mQ);
        EXPECT_EQ(mNet->GetPEQType(UBYTE(c.mBand)), c.mType);
    }
    EXPECT_EQ(mNet->GetPEQFreq(4), bands4To11Frequency);
}

// Covers the parameters that write few words: a threshold writes only word 3 of its band, while
// Band In, trim and bypass share one routine of four band words and one gain word.
TEST_F(FXDynamicsTest, DynamicEQ_ThresholdBandInBypassTrimAndSideChain)
{
    MakeUnit();
    // Starts band 2 at step 0, so that the first change, to step 18, moves it.
    Recall(IFX_DYN_EQ4_PROG, {{IFX_DYN_EQ4_THRESHOLD_PARAM, DynBand(2), StepWord(0)}});

    EXPECT_EQ(YWrites(Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_THRESHOLD_PARAM, DynBand(2), StepWord(18))),
              (std::vector<sFXDSPWord>{{'Y', Rec(2, 3), 0}}));
    EXPECT_EQ(YWrites(Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_THRESHOLD_PARAM, DynBand(2), StepWord(-50))),
              (std::vector<sFXDSPWord>{{'Y', Rec(2, 3), Word(-4104540)}}));
    EXPECT_EQ(LastWrite(Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_THRESHOLD_PARAM, DynBand(0), StepWord(0)), 'Y', Rec(0, 3)),
              0xFFEF6BE1);

    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
        int mStep;
        // Word 16 of each band: 0x100000 takes the band out and 0 puts it in.
        ULONG mBandWords[4];
        // Gain in units of 1/256 dB. A trim step is 0.5 dB or 128 units, and 3082 units, about 12
        // dB, are always taken off. Trim step 24 gives 3072 - 3082 = -10; step 5 gives 640 - 3082
        // = -2442.
        SWORD mTrimGain;
    };
    const ULONG out = 0x100000;
    // Every band starts out (Band In at its minimum) and the trim at -12 dB.
    const sCase cases[] = {
        {"band 1 in, trim -12 dB", IFX_DYN_EQ4_BAND_IN_PARAM, DynBand(1), 1, {out, 0, out, out}, -24 * 128 - 3082},
        {"trim +12 dB", IFX_DYN_EQ4_TRIM_PARAM, IFX_NO_SPARAM, 24, {out, 0, out, out}, -10},
        {"trim 0 dB", IFX_DYN_EQ4_TRIM_PARAM, IFX_NO_SPARAM, 0, {out, 0, out, out}, -3082},
        {"trim +2.5 dB", IFX_DYN_EQ4_TRIM_PARAM, IFX_NO_SPARAM, 5, {out, 0, out, out}, 640 - 3082},
        {"bypass on", IFX_DYN_EQ4_BYPASS_PARAM, IFX_NO_SPARAM, 1, {out, out, out, out}, -3082},
        {"bypass off", IFX_DYN_EQ4_BYPASS_PARAM, IFX_NO_SPARAM, 0, {out, 0, out, out}, 640 - 3082},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cExpectedFXWrites e;
        // All four band words are rewritten on every one of these changes, even if a single band
        // or only the trim was moved.
        for (int b = 0; b < 4; ++b)
            e.Block('Y', Rec(b, 16), {c.mBandWords[b]});
        e.Block('Y', R(8), {CoeffOf(c.mTrimGain)});
        EXPECT_EQ(YWrites(Change(IFX_DYN_EQ4_PROG, c.mType, c.mSubType, StepWord(c.mStep))), e.mWords);
    }
    // +12 dB trim: a coefficient just below full scale.
    EXPECT_GT(CoeffOf(-10), 0x7F0000u);

    cExpectedFXWrites on;
    // Side chain on keeps 16 and 17 in the first pair and gives the other three pairs numbers of
    // their own; off repeats 16 and 17 in all four pairs, as the configuration does.
    on.Block('Y', P(4), {16, 17, 27, 28, 29, 30, 31, 32});
    EXPECT_EQ(YWrites(Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_SIDE_CHAIN_PARAM, IFX_NO_SPARAM, StepWord(1))), on.mWords);
    cExpectedFXWrites off;
    off.Block('Y', P(4), {16, 17, 16, 17, 16, 17, 16, 17});
    EXPECT_EQ(YWrites(Change(IFX_DYN_EQ4_PROG, IFX_DYN_EQ4_SIDE_CHAIN_PARAM, IFX_NO_SPARAM, StepWord(0))), off.mWords);
}

// An unknown parameter must be reported and must write nothing to the DSP. An unknown band sub
// type is reported too, and band 0 is returned in its place.
TEST_F(FXDynamicsTest, Dispatch_AnUnhandledTypeOrBand_IsTracedByTheFamily)
{
    MakeUnit();
    Recall(IFX_DYN_EQ4_PROG, {});
    const sIFXCCParameter stray = {IFX_REV_PREDELAY_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0};
    {
        // Each part has its own capture, so a message from an earlier call cannot satisfy a later
        // check.
        cTraceCapture trace;
        mNet->ProcessDynamicEQ4Parameters(stray);
        EXPECT_TRUE(trace.Contains("no Dynamic EQ 4 params handled: param type 0x1"));
        // The entry is not in the program: no other slot's flag is touched.
        EXPECT_FALSE(trace.Contains("not matched"));
        EXPECT_TRUE(Writes().empty());
    }
    {
        cTraceCapture trace;
        // The two band lookups accept only their own family's sub types, so each is given one
        // belonging to the other.
        EXPECT_EQ(cFXManagerDriver::DynEQGetBand(IFX_MULTI_B_COMP_BAND_0_SPARAM), 0);
        EXPECT_TRUE(trace.Contains("DynEQGetBand called for unhandled ParameterSubType: 0x3F"));
        EXPECT_EQ(cFXManagerDriver::MultiBCompGetBand(IFX_DYN_EQ4_BAND_3_SPARAM), 0);
        EXPECT_TRUE(trace.Contains("MultiBCompGetBand called for unhandled ParameterSubType: 0x3E"));
        EXPECT_EQ(cFXManagerDriver::MultiBCompGetBand(IFX_MULTI_B_COMP_BAND_3_SPARAM), 3);
    }

    Recall(IFX_MULTI_B_COMP_THREE_PROG, {});
    cTraceCapture trace;
    // "Freq 2" is not a parameter of the three-band program.
    mNet->ProcessMultiBCompThreeParameters({IFX_MULTI_B_COMP_FREQ_2_PARAM, IFX_NO_SPARAM, 0, 0});
    mNet->ProcessMultiBCompFourParameters(stray);
    EXPECT_TRUE(trace.Contains("no Multi B Compressor params handled: param type 0x80"));
    EXPECT_TRUE(trace.Contains("no Multi B Compressor params handled: param type 0x1"));
    EXPECT_TRUE(Writes().empty());
}

// ---------------------------------------------------------------------------
// Multiband compressors.

TEST_F(FXDynamicsTest, Multiband_DetectorTypes_WriteEveryBandOfTheProgram)
{
    // Detector types 0 and 1 depend on the recalled attack and release times, so their expected
    // words come from the same conversions. Types 2 to 5 expect fixed numbers whatever those times
    // are.
    const ULONG expA = cFXManagerDriver::ConvertTimeToExpCoeff(0x39A7);
    const ULONG expR = cFXManagerDriver::ConvertTimeToExpCoeff(0x92A5);
    struct sCase
    {
        int mType;
        // These four are the same for every band, whereas offsets 11 and 10 are listed by band. In
        // types 4 and 5 the two middle bands share values and the outer ones differ.
        ULONG mFixed[4]; // offsets 15, 8, 17, 2
        ULONG mOffset11[4];
        ULONG mOffset12;
        ULONG mOffset10[4];
    };
    // The 25 at offset 12 for type 0 is the linear release coefficient of time 0x92A5, checked in
    // the first test.
    const sCase cases[] = {
        {0, {0x600000, 0, 4, 9}, {0, 0, 0, 0}, 25, {expA, expA, expA, expA}},
        {1, {0x100000, 0x100000, 36, 9}, {expR, expR, expR, expR}, 0, {expA, expA, expA, expA}},
        {2, {0x200000, 0x100000, 36, 9}, {0, 0, 0, 0}, 0x1500, {0x50000, 0x50000, 0x50000, 0x50000}},
        {3, {0x400000, 0x100000, 1, 9}, {0x800, 0x800, 0x800, 0x800}, 0, {0x18800, 0x18800, 0x18800, 0x18800}},
        {4, {0x400000, 0x100000, 1, 9}, {0x300, 0x500, 0x500, 0x800}, 0, {0x8000, 0x10000, 0x10000, 0x18000}},
        {5, {0x400000, 0x100000, 1, 9}, {0x800, 0x1205, 0x1205, 0x1800}, 0, {0x18000, 0x28000, 0x28000, 0x40000}},
    };
    // Seven writes for each listed band, in the order 15, 8, 17, 2, 11, 12, 10, with one band
    // finished before the next begins.
    const auto expected = [this](const sCase& c, std::initializer_list<int> bands) {
        cExpectedFXWrites e;
        for (int b : bands)
            e.Block('Y', Rec(b, 15), {c.mFixed[0]})
                .Block('Y', Rec(b, 8), {c.mFixed[1]})
                .Block('Y', Rec(b, 17), {c.mFixed[2]})
                .Block('Y', Rec(b, 2), {c.mFixed[3]})
                .Block('Y', Rec(b, 11), {c.mOffset11[b]})
                .Block('Y', Rec(b, 12), {c.mOffset12})
                .Block('Y', Rec(b, 10), {c.mOffset10[b]});
        return e.mWords;
    };
    std::vector<sFXSlotWord> times;
    for (int b = 0; b < 4; ++b)
    {
        times.push_back({IFX_MULTI_B_COMP_ATTACK_PARAM, MBBand(b), 0x39A7});
        // Band 1 starts one unit lower, so that setting it to 0x92A5 is a real change and leaves
        // all four bands with equal times.
        times.push_back({IFX_MULTI_B_COMP_RELEASE_PARAM, MBBand(b), UWORD(b == 1 ? 0x92A4 : 0x92A5)});
    }
    MakeUnit();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mType);
        std::vector<sFXSlotWord> given = times;
        given.push_back({IFX_MULTI_B_COMP_TYPE_PARAM, IFX_NO_SPARAM, StepWord(c.mType)});
        Recall(IFX_MULTI_B_COMP_FOUR_PROG, given);
        // Changing only band 1's release rewrites the detector words of every band.
        EXPECT_EQ(YWrites(Change(IFX_MULTI_B_COMP_FOUR_PROG, IFX_MULTI_B_COMP_RELEASE_PARAM, MBBand(1), 0x92A5)),
                  expected(c, {0, 1, 2, 3}));
    }
}

// The three-band program uses records 0, 1 and 3. Record 2 keeps its configuration values, so code
// that loops over three bands must skip from 1 to 3.
TEST_F(FXDynamicsTest, Multiband_ThreeBands_NeverWriteRecord2AfterTheConfiguration)
{
    MakeUnit();
    const std::vector<sFXDSPWord> load =
        Recall(IFX_MULTI_B_COMP_THREE_PROG, {{IFX_MULTI_B_COMP_SOFT_KNEE_PARAM, IFX_NO_SPARAM, StepWord(1)},
                                             {IFX_MULTI_B_COMP_BAND_IN_PARAM, MBBand(3), StepWord(1)}});
    // The configuration's 21 words of record 2 and nothing after them.
    EXPECT_EQ(CountWrites(load, 'Y', Rec(2, 0), Rec(2, 20)), 21);
    // Soft knee was recalled on, which gives record 3 the value 0x4A1657, while record 2 still has
    // the configured 0x7FFFFF.
    EXPECT_EQ(LastWrite(load, 'Y', Rec(2, 4)), 0x7FFFFF);
    EXPECT_EQ(LastWrite(load, 'Y', Rec(3, 4)), 0x4A1657);
    // The gain was not recalled and starts at step -12, or -6 dB: -12 * 128 - 4623 = -6159 units
    // of 1/256 dB.
    EXPECT_EQ(LastWrite(load, 'Y', Rec(3, 16)), CoeffOf(-12 * 128 - 4623));

    const std::vector<sFXDSPWord> knee =
        Change(IFX_MULTI_B_COMP_THREE_PROG, IFX_MULTI_B_COMP_SOFT_KNEE_PARAM, IFX_NO_SPARAM, StepWord(0));
    // Hard knee writes words 4 to 6 of each record in use.
    cExpectedFXWrites hard;
    for (int b : {0, 1, 3})
        hard.Block('Y', Rec(b, 4), {0x7FFFFF, 0, 0});
    EXPECT_EQ(YWrites(knee), hard.mWords);

    const std::vector<sFXDSPWord> type =
        Change(IFX_MULTI_B_COMP_THREE_PROG, IFX_MULTI_B_COMP_TYPE_PARAM, IFX_NO_SPARAM, StepWord(5));
    EXPECT_EQ(CountWrites(type, 'Y', Rec(2, 0), Rec(2, 20)), 0);
    // The top band takes the values of record 3.
    EXPECT_EQ(LastWrite(type, 'Y', Rec(3, 10)), 0x40000);
    EXPECT_EQ(LastWrite(type, 'Y', Rec(1, 11)), 0x1205);

    // "Freq 1" moves bands 4, 5, 10 and 11 and leaves 6 to 9 alone.
    UWORD before[12];
    for (UBYTE b = 0; b < 12; ++b)
        before[b] = mNet->GetPEQFreq(b);
    Change(IFX_MULTI_B_COMP_THREE_PROG, IFX_MULTI_B_COMP_FREQ_1_PARAM, IFX_NO_SPARAM, FreqToUWORD(2500.0));
    // The word is read back instead of reusing the one given, because the unit may adjust it to
    // its range.
    const UWORD frequency = mNet->GetParameterWord(
        UBYTE(SlotIndex(IFX_MULTI_B_COMP_THREE_PROG, IFX_MULTI_B_COMP_FREQ_1_PARAM, IFX_NO_SPARAM)));
    // Without this the loop below could pass although nothing had moved.
    EXPECT_NE(frequency, before[4]);
    for (UBYTE b = 0; b < 12; ++b)
        EXPECT_EQ(mNet->GetPEQFreq(b), b == 4 || b == 5 || b == 10 || b == 11 ? frequency : before[b]) << int(b);
}

TEST_F(FXDynamicsTest, Multiband_FourBands_ThresholdRatioGainBypassTrimAndFrequencies)
{
    MakeUnit();
    // Band 2 starts at ratio 8 so that the later step to ratio 1 is a change.
    Recall(IFX_MULTI_B_COMP_FOUR_PROG, {{IFX_MULTI_B_COMP_RATIO_PARAM, MBBand(2), StepWord(47)}});
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
        UWORD mWord;
        std::vector<sFXDSPWord> mWords;
    };
    // Addresses in the rows are 21 * band + offset: t + 45 is band 2 word 3 (threshold), t + 49 is
    // band 2 word 7 (ratio) and t + 37 is band 1 word 16 (gain).
    const ULONG t = mDriver->GetYTableBlock();
    // Row order matters: "band in" shows the +18 dB set while the band was out, as 36 * 128 - 4623
    // = -15, and the gain row after it needs the band to be in. Bypass swaps cUnityWord and 0
    // between two words and, unlike in the dynamic EQ, writes no trim.
    const sCase cases[] = {
        {"threshold 18", IFX_MULTI_B_COMP_THRESHOLD_PARAM, MBBand(2), StepWord(18), {{'Y', t + 45, 0}}},
        {"threshold -20",
         IFX_MULTI_B_COMP_THRESHOLD_PARAM,
         MBBand(3),
         StepWord(-20),
         {{'Y', t + 66, Word(cFXManagerDriver::GetDynamicsThresholdWord(-20))}}},
        {"ratio 0", IFX_MULTI_B_COMP_RATIO_PARAM, MBBand(2), StepWord(0), {{'Y', t + 49, 0}}},
        {"ratio 52", IFX_MULTI_B_COMP_RATIO_PARAM, MBBand(0), StepWord(52), {{'Y', t + 7, Word(-7969177)}}},
        // Band In is off: the gain writes 0 whatever it is.
        {"gain, band out", IFX_MULTI_B_COMP_GAIN_PARAM, MBBand(1), StepWord(36), {{'Y', t + 37, 0}}},
        {"band in, +18 dB",
         IFX_MULTI_B_COMP_BAND_IN_PARAM,
         MBBand(1),
         StepWord(1),
         {{'Y', t + 37, CoeffOf(36 * 128 - 4623)}}},
        {"gain 0 dB", IFX_MULTI_B_COMP_GAIN_PARAM, MBBand(1), StepWord(0), {{'Y', t + 37, CoeffOf(-4623)}}},
        {"bypass on",
         IFX_MULTI_B_COMP_BYPASS_PARAM,
         IFX_NO_SPARAM,
         StepWord(1),
         {{'Y', R(9), cUnityWord}, {'Y', R(10), 0}}},
        {"bypass off",
         IFX_MULTI_B_COMP_BYPASS_PARAM,
         IFX_NO_SPARAM,
         StepWord(0),
         {{'Y', R(9), 0}, {'Y', R(10), cUnityWord}}},
        {"trim +12 dB", IFX_MULTI_B_COMP_TRIM_PARAM, IFX_NO_SPARAM, StepWord(24), {{'Y', R(8), CoeffOf(-10)}}},
        {"soft knee",
         IFX_MULTI_B_COMP_SOFT_KNEE_PARAM,
         IFX_NO_SPARAM,
         StepWord(1),
         {{'Y', t + 4, 0x4A1657},
          {'Y', t + 5, 0x06BC1D},
          {'Y', t + 6, 0x436410},
          {'Y', t + 25, 0x4A1657},
          {'Y', t + 26, 0x06BC1D},
          {'Y', t + 27, 0x436410},
          {'Y', t + 46, 0x4A1657},
          {'Y', t + 47, 0x06BC1D},
          {'Y', t + 48, 0x436410},
          {'Y', t + 67, 0x4A1657},
          {'Y', t + 68, 0x06BC1D},
          {'Y', t + 69, 0x436410}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(YWrites(Change(IFX_MULTI_B_COMP_FOUR_PROG, c.mType, c.mSubType, c.mWord)), c.mWords);
    }

    // Each crossover word (as the unit's ranging leaves it) goes unchanged to its four bands.
    const eIFXDSPParamType crossovers[3] = {IFX_MULTI_B_COMP_FREQ_0_PARAM, IFX_MULTI_B_COMP_FREQ_1_PARAM,
                                            IFX_MULTI_B_COMP_FREQ_2_PARAM};
    const double hz[3] = {200.0, 1000.0, 6000.0};
    for (int c = 0; c < 3; ++c)
        Change(IFX_MULTI_B_COMP_FOUR_PROG, crossovers[c], IFX_NO_SPARAM, FreqToUWORD(hz[c]));
    // The twelve filter bands are split by b / 4: 0 to 3 follow the first crossover, 4 to 7 the
    // second and 8 to 11 the third.
    for (UBYTE b = 0; b < 12; ++b)
    {
        const int slot = SlotIndex(IFX_MULTI_B_COMP_FOUR_PROG, crossovers[b / 4], IFX_NO_SPARAM);
        EXPECT_EQ(mNet->GetPEQFreq(b), mNet->GetParameterWord(UBYTE(slot))) << int(b);
    }
}

TEST_F(FXDynamicsTest, Multiband_Slope_SetsTheCrossoverShapes)
{
    struct sCase
    {
        int mSlope;
        eFXBiquadType mTypes[4];
        UWORD mOddQ;
        UWORD mEvenQ;
        UWORD mOddGain;
    };
    MakeUnit();
    // Starts at slope 1, and the rows run 0, 2, 1, so every row changes the slope.
    Recall(IFX_MULTI_B_COMP_FOUR_PROG, {{IFX_MULTI_B_COMP_SLOPE_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    // Odd bands off 0 dB and even bands with a gain of their own, so the flat setting shows.
    for (UBYTE b = 0; b < 12; ++b)
        mNet->SetPEQGain(b, 0x8100);
    // Slope 0 leaves the Q of the even bands alone, so its row expects the value found here.
    const UWORD evenQ = mNet->GetPEQQ(0);
    // Slope 0 sets the odd gains to 0x8000 and nothing restores 0x8100 afterwards, which is why
    // the rows for 2 and 1 still expect 0x8000.
    const sCase cases[] = {
        {0,
         {eFXBiquadLPRCHeadroom2, eFXBiquadFlatHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadFlatHeadroom2},
         181,
         evenQ,
         0x8000},
        {2,
         {eFXBiquadLPFUnraisedHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPFHeadroom2, eFXBiquadHPFHeadroom2},
         181,
         181,
         0x8000},
        {1,
         {eFXBiquadLPRCHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadHPFHeadroom2},
         256,
         181,
         0x8000},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mSlope);
        Change(IFX_MULTI_B_COMP_FOUR_PROG, IFX_MULTI_B_COMP_SLOPE_PARAM, IFX_NO_SPARAM, StepWord(c.mSlope));
        for (UBYTE b = 0; b < 12; ++b)
        {
            EXPECT_EQ(mNet->GetPEQType(b), c.mTypes[b % 4]) << int(b);
            EXPECT_EQ(mNet->GetPEQQ(b), (b & 1) != 0 ? c.mOddQ : c.mEvenQ) << int(b);
            // Only "Slope 6" sets gains, and only on the odd bands.
            EXPECT_EQ(mNet->GetPEQGain(b), (b & 1) != 0 ? c.mOddGain : 0x8100) << int(b);
        }
    }
}
