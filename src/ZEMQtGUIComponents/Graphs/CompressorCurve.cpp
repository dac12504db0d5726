/*
 * Turns a compressor's settings into an output level for each column of a graph. The settings are
 * first reduced to a threshold, a slope factor and a knee polynomial, and one loop then applies
 * these to each column's level. Ratios come from fixed tables picked by model, except for the 76
 * model, whose switch position sets both ratio and threshold. No state is kept between calls, so
 * the result depends on the arguments alone.
 */
#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"

#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cmath>

namespace CompressorCurve
{
namespace
{
// clang-format off
const float cRatios[4][cRatioCount] = {
    {1, 1.025f, 1.05f, 1.075f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2,
     2.25f, 2.5f, 2.75f, 3, 3.25f, 3.5f, 3.75f, 4, 4.25f, 4.5f, 4.75f, 5, 5.25f, 5.5f, 5.75f, 6, 7, 8, 10, 12, 16,
     20, 40, 60},
    {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2, 2, 2, 2, 2, 2,
     3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 10},
    {1, 1.025f, 1.05f, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2, 2.1f, 2.25f, 2.5f, 2.6f, 2.75f, 2.85f, 3, 3.1f, 3.25f,
     3.5f, 3.75f, 4, 4.25f, 4.5f, 5, 5.5f, 6, 7, 8, 10, 12, 16, 20, 60, 60, -5, -3.2f, -2, -1.7f, -1.5f, -1.2f, -1},
    {1, 1.1f, 1.25f, 1.5f, 1.6f, 1.75f, 2, 2.1f, 2.25f, 2.5f, 2.6f, 2.75f, 2.85f, 3, 3.1f, 3.25f, 3.5f, 3.6f,
     3.75f, 3.85f, 4, 4.25f, 4.5f, 4.75f, 5, 5.25f, 5.5f, 5.75f, 6, 6.5f, 7, 7.5f, 8, 9, 10, 12, 16, 20, 30, 40, 60},
};
// clang-format on

struct sA76Setting
{
    float mRatio;
    float mThresholdAB;
    float mThreshold;
};
// Indexed by eAmplifier76Ratio, so the rows must keep that enum's order. The negative ratio in row
// 0 makes the output fall slightly as the input rises above the threshold.
const sA76Setting cA76Settings[5] = {
    {-40, -12.7f, -11.5f}, {4, -9.4f, -10.7f}, {8, -8.0f, -9.7f}, {12, -7.6f, -9.0f}, {20, -7.2f, -8.0f},
};

// The knee polynomial's coefficients.
struct sKnee
{
    float mE, mG, mF;
};
constexpr sKnee cSoftKnee{0.52649117f, 0.57880676f, 0.05261576f};
constexpr sKnee cHardKnee{0.0f, 1.0f, 0.0f};
} // namespace

const float* RatioList(eRatioList list)
{
    return cRatios[list];
}

float Ratio(SLONG type, UWORD index)
{
    // The same index can mean different ratios: 20 gives 3 in the standard list and 4 in the 16 VU
    // list.
    const int i = std::min<int>(index, cRatioCount - 1);
    switch (type)
    {
    case eCompressOpto:
        return cRatios[eOptoRatios][i];
    case eCompress16T:
        return cRatios[e16TRatios][i];
    case eCompress16VU:
        return cRatios[e16VURatios][i];
    default:
        return cRatios[eStandardRatios][i];
    }
}

int Compute(const sParameters& p, int columns, float* out)
{
    if (columns <= 0 || !out)
        return -1;
    float threshold = p.mThreshold;
    float c = 0.0f;
    bool knee = p.mSoftKnee;
    const bool a76 = p.mType == eCompressPeakLimiter76;
    switch (p.mType)
    {
    case eCompressDucker:
        knee = false;
        break;
    case eCompressPeakLimiter76:
        knee = false;
        if (p.mA76Ratio >= 0 && p.mA76Ratio <= eAmplifier76Ratio20)
        {
            const sA76Setting& setting = cA76Settings[p.mA76Ratio];
            threshold = p.mA76ABState ? setting.mThresholdAB : setting.mThreshold;
            // The slope factor is the dB of gain added per dB above the threshold: a ratio of 4
            // gives -0.75, and 0 leaves the signal alone.
            c = 1.0f / setting.mRatio - 1.0f;
        }
        else
            KV_ERR("Unhandled A76 Ratio: %d", int(p.mA76Ratio));
        break;
    case eCompress16VU:
        knee = false;
        c = 1.0f / Ratio(p.mType, p.mRatioIndex) - 1.0f;
        break;
    default:
        c = 1.0f / Ratio(p.mType, p.mRatioIndex) - 1.0f;
        break;
    }
    const sKnee& k = knee ? cSoftKnee : cHardKnee;
    // A threshold of 0 dB puts the knee at -18 dB on the curve. The factor 0.0625 is undone by the
    // 16th power below.
    const float d = float(std::log(std::pow(10.0, double((threshold - 18.0f) / 20.0f)))) * 0.0625f;
    const float inputGain = a76 ? float(std::pow(10.0, double(p.mA76InGain / 20.0f))) : 1.0f;
    int first = -1;
    for (int i = 0; i < columns; ++i)
    {
        const float level = (1.0f - float(i) / float(columns)) * -92.0f;
        const float x = float(std::pow(10.0, double(level / 20.0f)));
        const float u = float(std::log(double(x))) * 0.0625f - d;
        // The hard knee reduces this to v = u, so compression starts at the threshold. The soft
        // knee reaches zero at u = -0.1, about 13.9 dB earlier.
        const float v = k.mE * u * u + k.mG * u + k.mF;
        if (first < 0 && v >= 0.0f)
            first = i;
        // With a hard knee, threshold 0 and ratio 2, an input of 0 dB is 18 dB over and comes out
        // at -9 dB.
        const float gain = float(std::pow(std::exp(double(std::max(0.0f, v) * c)), 16.0));
        const float y = x * gain;
        if (x < 0.0f)
            KV_ERR("cCompressorGraphWidget::ChangeValue - FractionalInput is %02d", int(x));
        if (y < 0.0f)
            KV_ERR("cCompressorGraphWidget::ChangeValue - GROutput * FractionalInput is %02d", int(y));
        // Input gain is added after the gain reduction, so it lifts the curve without moving the
        // knee; the result is capped at 0 dB.
        if (a76)
            out[i] = std::min(0.0f, float(20.0 * std::log10(double(y * inputGain))));
        else
            out[i] = float(20.0 * std::log10(double(y)));
    }
    return first;
}
} // namespace CompressorCurve
