/*
 * Works out once what the graphic EQ needs again and again: frequency and bandwidth terms for each
 * band, and a table filled from polynomial fits. The two accessors at the end build their set on
 * the first call and return the same read-only object afterwards. The error methods take a
 * distance in bands and a gain magnitude in dB; the caller puts the sign back.
 */
#include "DedodUri/Core/EQ/GraphicEQConsts.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <cmath>

namespace
{
// The non-constant-Q bell's error at d = 1, 2, 3 bands: sixth-order fits over 0..12 dB.
constexpr double cGEQNonConstQFits[GraphicEQ::cLongestReach][6] = {
    {0.7751, 0.04032, -0.02241, 0.00184, -3.889e-5, -5.447e-7},
    {0.4642, 0.05109, -0.03701, 0.005445, -3.402e-4, 7.986e-6},
    {0.273, 0.02509, -0.02381, 0.003857, -2.596e-4, 6.478e-6},
};
}

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(int numberOfBands)
{
    if (numberOfBands != GraphicEQ::cNumberOfBands)
        KV_ERR("Unhandled number of bands (%d)", numberOfBands);
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        const double f = GraphicEQ::cBandFrequencies[b];
        const double omega = cBiquadFunctions::cTwoPi * f;
        // Keeps the upper bands from widening as they near half the sample rate.
        const double c = 1 + 5.06e-6 * f - 2.79e-9 * f * f;
        mOmega[b] = omega;
        // Prewarped so that the digital centre falls on f. At 16 kHz the angle is pi/6 and K is
        // about 174125; low bands approach 2/T = 192000.
        mK[b] = omega / std::tan(cBiquadFunctions::cPi * f * GraphicEQ::cSamplePeriod);
        mConstantQBandwidth[b] = omega / (4.318 * c);
        mNonConstantQBandwidth[b] = omega / c;
        mHybridBoostBandwidth[b] = mConstantQBandwidth[b] / 0.401520018;
    }
}

sGraphicEQBandErrorApproximationConsts::sGraphicEQBandErrorApproximationConsts()
    : mConstQ1{0.177f, 0.0266f}
    , mConstQ2{0.073f, 0.001f}
    , mConstQ3{0.0255f, 0.0004f, 0.00053f}
    , mHybridLinear{0.597f, 0.2599f, 0.126f}
    , mHybridCubic{-0.0007f, -0.0003f, -0.00013f}
{
    for (int d = 0; d < GraphicEQ::cLongestReach; ++d)
        for (int m = 0; m < cTableEntries; ++m)
        {
            const double x = static_cast<double>(m) / cStepsPerdB;
            double value = 0;
            double power = 1;
            for (double term : cGEQNonConstQFits[d])
            {
                // The power is raised before it is used, so the first term belongs to x, not to 1,
                // and the entry for 0 dB is exactly 0.
                power *= x;
                value += term * power;
            }
            mNonConstQ[d][m] = static_cast<float>(value);
        }
}

float sGraphicEQBandErrorApproximationConsts::ConstQApproxBellError(int distance, float x) const
{
    switch (distance)
    {
    case 1:
        // At 12 dB this is 2.124 + 3.830, about 5.95 dB added to the adjacent band.
        return mConstQ1[0] * x + mConstQ1[1] * x * x;
    case 2:
        return mConstQ2[0] * x + mConstQ2[1] * x * x * x;
    case 3:
        return mConstQ3[0] * x + mConstQ3[1] * x * x + mConstQ3[2] * x * x * x;
    default:
        KV_ERR("Unhandled OffsetDistance for ConstQApproxBellError");
        return 0;
    }
}

float sGraphicEQBandErrorApproximationConsts::NonConstQApproxBellError(int distance, float x) const
{
    // Guards the distance - 1 index below; beyond the reach a bell counts as adding nothing.
    if (distance < 1 || distance > GraphicEQ::cLongestReach)
        return 0;
    // The nearest eighth of a dB, held at the table's end (12 dB); x is never negative.
    const float position = cStepsPerdB * x + 0.5f;
    // x = 1.3 gives position 10.9 and so entry 10, which stands for 1.25 dB. The comparison comes
    // before the cast because converting a float too large for int is undefined.
    const int m = position < cTableEntries - 1 ? static_cast<int>(position) : cTableEntries - 1;
    return mNonConstQ[distance - 1][m];
}

float sGraphicEQBandErrorApproximationConsts::HybridBoostApproxBellError(int distance, float x) const
{
    if (distance < 1 || distance > GraphicEQ::cLongestReach)
        return 0;
    return mHybridLinear[distance - 1] * x + mHybridCubic[distance - 1] * x * x * x;
}

const sGraphicEQBiquadCalculationConsts& g28BandGraphicEQBiquadCalculationConsts()
{
    // A local static is initialised once, on the first call, even with several threads, and does
    // not depend on the order in which other globals are built.
    static const sGraphicEQBiquadCalculationConsts consts(GraphicEQ::cNumberOfBands);
    return consts;
}

const sGraphicEQBandErrorApproximationConsts& gGraphicEQBandErrorApproximationConsts()
{
    static const sGraphicEQBandErrorApproximationConsts consts;
    return consts;
}
