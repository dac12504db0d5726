// The compressor's static transfer curve against the curve computed here
// in double precision, and the models' ratio lists.

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace CompressorCurveTests
{
using CompressorCurve::sParameters;

// The returned vector holds one output level in dB for each column. The index that Compute returns
// is handed on only when a caller passes a pointer for it, so most tests can leave it out.
std::vector<float> Curve(const sParameters& p, int columns, int* first = nullptr)
{
    // Compute gets a bare pointer and a count, so the vector must already have its full size here.
    std::vector<float> out(columns);
    const int f = CompressorCurve::Compute(p, columns, out.data());
    if (first)
        *first = f;
    return out;
}

// The models' ratio lists as the curve's own table gives them, entry 0 first.
const float cStandardRatios[41] = {1,    1.025f, 1.05f, 1.075f, 1.1f, 1.15f, 1.2f,  1.25f, 1.3f,  1.35f, 1.4f,
                                   1.5f, 1.6f,   1.7f,  1.8f,   1.9f, 2,     2.25f, 2.5f,  2.75f, 3,     3.25f,
                                   3.5f, 3.75f,  4,     4.25f,  4.5f, 4.75f, 5,     5.25f, 5.5f,  5.75f, 6,
                                   7,    8,      10,    12,     16,   20,    40,    60};
// Neighbouring entries repeat, so several indices give the same curve, and no entry is 1:1: even
// index 0 compresses at 1.2:1.
const float cOptoRatios[41] = {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                               2,    2,    2,    2,    2,    2,    3,    3,    3,    3,    3,    3,    3,    4,
                               4,    4,    4,    4,    4,    4,    6,    6,    6,    6,    6,    6,    10};
// Entries 32 and 33 are both 60; from entry 34 on the ratios are negative, which makes the output
// fall as the input rises above the knee.
const float c16TRatios[41] = {1,    1.025f, 1.05f, 1.1f,  1.2f,  1.3f,  1.5f,  1.7f, 2,     2.1f, 2.25f,
                              2.5f, 2.6f,   2.75f, 2.85f, 3,     3.1f,  3.25f, 3.5f, 3.75f, 4,    4.25f,
                              4.5f, 5,      5.5f,  6,     7,     8,     10,    12,   16,    20,   60,
                              60,   -5,     -3.2f, -2,    -1.7f, -1.5f, -1.2f, -1};
const float c16VURatios[41] = {1,     1.1f,  1.25f, 1.5f,  1.6f,  1.75f, 2,    2.1f,  2.25f, 2.5f, 2.6f,
                               2.75f, 2.85f, 3,     3.1f,  3.25f, 3.5f,  3.6f, 3.75f, 3.85f, 4,    4.25f,
                               4.5f,  4.75f, 5,     5.25f, 5.5f,  5.75f, 6,    6.5f,  7,     7.5f, 8,
                               9,     10,    12,    16,    20,    30,    40,   60};

// The list a model's curve reads: models 2, 3 and 4 their own, every other
// model (and a value that is no model) the standard one.
const float* RatiosOfModel(SLONG type)
{
    switch (type)
    {
    case 2:
        return cOptoRatios;
    case 3:
        return c16TRatios;
    case 4:
        return c16VURatios;
    default:
        return cStandardRatios;
    }
}

// Input level in dB at a column. The scale starts at -92 dB and stops one step short of 0 dB: with
// 92 columns a step is 1 dB, so column 73 is -19 dB and column 91 is -1 dB.
double Input(int column, int columns)
{
    return (1.0 - double(column) / columns) * -92.0;
}

// The knee polynomial's curve in double precision.
double Output(double level, double threshold, double ratio, bool soft)
{
    // With the hard knee's 0, 1 and 0 the polynomial v is just u. The soft set makes v positive
    // from about u = -0.1, so compression sets in roughly 14 dB before the hard knee's corner.
    const double e = soft ? 0.52649117 : 0, g = soft ? 0.57880676 : 1, f = soft ? 0.05261576 : 0;
    // The corner lies 18 dB below the threshold. It is kept as a natural logarithm divided by 16,
    // the scale u uses too; the power of 16 in the result undoes that division.
    const double d = std::log(std::pow(10.0, (threshold - 18) / 20)) * 0.0625;
    const double x = std::pow(10.0, level / 20);
    const double u = std::log(x) * 0.0625 - d;
    const double v = e * u * u + g * u + f;
    // Clamping v at 0 leaves the gain at 1 below the knee. Hard knee example: threshold 0, ratio 2
    // and -1 dB in is 17 dB over the corner, so the gain is 17 * (1/2 - 1) = -8.5 dB and the
    // output -9.5 dB.
    return 20 * std::log10(x * std::pow(std::exp(std::max(0.0, v) * (1 / ratio - 1)), 16));
}

TEST(CompressorCurve, EveryModelFollowsItsRatioAndKnee)
{
    const int columns = 150;
    // The indices take in both ends of the lists; for model 3, index 33 is the last positive ratio
    // and index 40 is -1.
    for (SLONG type : {0, 1, 2, 3, 4})
        for (UWORD index : {UWORD(0), UWORD(7), UWORD(16), UWORD(33), UWORD(40)})
            for (float threshold : {-40.0f, -10.25f, 0.0f, 18.0f})
                for (bool soft : {false, true})
                {
                    sParameters p;
                    p.mType = type;
                    p.mRatioIndex = index;
                    p.mThreshold = threshold;
                    p.mSoftKnee = soft;
                    const std::vector<float> out = Curve(p, columns);
                    const double ratio = RatiosOfModel(type)[index];
                    // The 16VU model is expected to keep the hard knee even when the soft one is
                    // asked for.
                    const bool knee = soft && type != eCompress16VU;
                    for (int i = 0; i < columns; ++i)
                        ASSERT_NEAR(out[i], Output(Input(i, columns), threshold, ratio, knee), 0.01)
                            << "type " << type << " index " << index << " threshold " << threshold << " soft " << soft
                            << " column " << i;
                }
}

TEST(CompressorCurve, TwoToOne_TheDucker_And16VUsKnee)
{
    sParameters p;
    p.mRatioIndex = 16; // 2:1
    int first = 0;
    const std::vector<float> out = Curve(p, 92, &first);
    EXPECT_NEAR(out[91], -9.5f, 0.005) << "-1 dB in: -18 + 17 / 2";
    // No column reaches 0 dB, so the value is carried on from the last one: at 2:1 one more dB in
    // adds 0.5 dB out.
    EXPECT_NEAR(out[91] + 0.5f, -9.0f, 0.005) << "0 dB in gives -9 dB";
    EXPECT_NEAR(out[73], -19.0f, 0.005) << "below the knee the output is the input";
    EXPECT_NEAR(first, 74, 1) << "compression begins 18 dB below the threshold";

    p.mType = eCompressDucker;
    // A ratio far from 1:1, so any compression applied to the ducker would show; its output must
    // equal its input.
    p.mRatioIndex = 40;
    const std::vector<float> ducker = Curve(p, 92);
    for (int i = 0; i < 92; ++i)
        ASSERT_NEAR(ducker[i], Input(i, 92), 0.001) << i;

    sParameters vu;
    vu.mType = eCompress16VU;
    vu.mRatioIndex = 30;
    vu.mThreshold = -20;
    const std::vector<float> hard = Curve(vu, 120);
    vu.mSoftKnee = true;
    // Compared exactly, not within a tolerance: the soft knee flag must change nothing for this
    // model.
    EXPECT_EQ(Curve(vu, 120), hard);

    // -5 of the 16T list: 0.2 dB down per dB above the knee.
    sParameters falling;
    falling.mType = eCompress16T;
    falling.mRatioIndex = 34;
    const std::vector<float> down = Curve(falling, 92);
    // The last two columns are 1 dB apart and both above the knee, so their difference is the
    // slope, 1 / -5 = -0.2.
    EXPECT_NEAR(down[91] - down[90], -0.2f, 0.001);
}

TEST(CompressorCurve, PeakLimiter76_UsesItsOwnRatioAndThreshold)
{
    struct sCase
    {
        SLONG mRatio;
        bool mAB;
        double mExpectedRatio, mExpectedThreshold;
    };
    // Each ratio setting has its own threshold for either A/B state. The 18 dB offset applies here
    // too: ratio 8 at -9.7 begins to compress at -27.7 dB.
    const sCase cases[] = {
        {0, false, -40, -11.5}, {0, true, -40, -12.7}, {1, false, 4, -10.7}, {1, true, 4, -9.4},   {2, false, 8, -9.7},
        {2, true, 8, -8.0},     {3, false, 12, -9.0},  {3, true, 12, -7.6},  {4, false, 20, -8.0}, {4, true, 20, -7.2},
    };
    for (const sCase& c : cases)
    {
        sParameters p;
        p.mType = eCompressPeakLimiter76;
        p.mThreshold = 5; // not used
        p.mA76Ratio = c.mRatio;
        p.mA76ABState = c.mAB;
        p.mSoftKnee = true; // ignored
        const std::vector<float> out = Curve(p, 92);
        for (int i = 0; i < 92; ++i)
            ASSERT_NEAR(out[i], std::min(0.0, Output(Input(i, 92), c.mExpectedThreshold, c.mExpectedRatio, false)),
                        0.01)
                << "ratio " << c.mRatio << " A/B " << c.mAB << " column " << i;
    }
    sParameters lifted;
    lifted.mType = eCompressPeakLimiter76;
    lifted.mA76Ratio = 4;
    lifted.mA76InGain = 30;
    const std::vector<float> out = Curve(lifted, 92);
    // The gain is added after compression, so the corner stays at -26 dB of input. At column 91
    // the sum is -26 + 25 / 20 + 30 = 5.25 dB, which the clip brings down to 0.
    for (int i = 0; i < 92; ++i)
        ASSERT_NEAR(out[i], std::min(0.0, Output(Input(i, 92), -8.0, 20, false) + 30), 0.01) << i;
    EXPECT_EQ(out[91], 0.0f) << "lifted by the input gain and clipped at 0 dB";
    EXPECT_LT(out[40], 0.0f);

    // The capture has to exist before the curve is computed, or the message about the ratio would
    // be missed.
    cTraceCapture trace;
    // The settings run from 0 to 4, so 5 is the first unknown one. The input gain goes back to 0
    // because 30 dB would clip the -1 dB expected below.
    lifted.mA76Ratio = 5;
    lifted.mA76InGain = 0;
    lifted.mThreshold = -3;
    const std::vector<float> unknown = Curve(lifted, 92);
    EXPECT_TRUE(trace.Contains("Unhandled A76 Ratio: 5"));
    EXPECT_NEAR(unknown[91], -1.0f, 0.01) << "1:1 with the user's threshold";
}

TEST(CompressorCurve, RatioListsOfTheModels)
{
    // Every entry of every list, for each model that reads it; 9 is no model.
    for (SLONG type : {0, 1, 2, 3, 4, 9})
        for (int i = 0; i < 41; ++i)
            EXPECT_EQ(CompressorCurve::Ratio(type, UWORD(i)), RatiosOfModel(type)[i])
                << "model " << type << " entry " << i;
    // An index beyond the lists reads their last entry.
    EXPECT_EQ(CompressorCurve::Ratio(eCompressOpto, 500), 10.0f);
    // The lists end at entry 40, so 41 is the first index past them and catches a limit that is
    // off by one.
    EXPECT_EQ(CompressorCurve::Ratio(eCompressManualPeak, 41), 60.0f);
}
} // namespace CompressorCurveTests
