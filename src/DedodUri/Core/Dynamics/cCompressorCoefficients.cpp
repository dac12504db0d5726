/*
 * Turns compressor settings in dB, seconds and ratio into 32-bit words. Gains, ratios and time
 * coefficients share one signed 4.28 fixed-point conversion that saturates, while sample counts
 * stay plain integers.
 */
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"

#include <cmath>
#include <cstdint>

ULONG cCompressorCoefficients::ToFixed4d28(double x)
{
    // A NaN fails the first comparison below and comes out as 0x80000000.
    const double scaled = x * 268435456.0;
    // Out of the 4.28 range there is no meaningful word; saturate rather than
    // let the conversion overflow.
    if (!(scaled < 2147483647.0))
        return scaled > 0.0 ? 0x7FFFFFFFu : 0x80000000u;
    if (scaled <= -2147483648.0)
        return 0x80000000u;
    return static_cast<ULONG>(static_cast<std::int32_t>(scaled));
}

ULONG cCompressorCoefficients::LogGainWord(double dB)
{
    return ToFixed4d28(std::log(std::pow(10.0, dB / 20.0)) / 16.0);
}

ULONG cCompressorCoefficients::ThresholdWord(SWORD gain)
{
    // 5120 is 20 * 256, so gain counts in 1/256 dB: 256 steps above the offset are 1 dB.
    const double exponent = static_cast<double>(gain - cThresholdOffset) / 5120.0;
    return ToFixed4d28(std::log(std::pow(10.0, exponent)) / 16.0);
}

ULONG cCompressorCoefficients::ExponentialTimeWord(double seconds)
{
    // Written negated so that NaN, like zero and negative times, takes this exit before the
    // division.
    if (!(seconds > 0.0))
        return cUnity;
    const double e = 1.0 - std::exp(-cSamplePeriod / seconds);
    return e < 1.0 ? ToFixed4d28(e) : cUnity;
}

ULONG cCompressorCoefficients::LinearReleaseWord(double seconds)
{
    if (!(seconds > 0.0))
        return cUnity;
    const double k = cLinearReleaseConstant / seconds;
    return k < 1.0 ? ToFixed4d28(k) : cUnity;
}

ULONG cCompressorCoefficients::SampleCount(double seconds)
{
    if (!(seconds > 0.0))
        return 0;
    const double count = seconds / cSamplePeriod;
    return count < 4294967295.0 ? static_cast<ULONG>(count) : 0xFFFFFFFFu;
}

ULONG cCompressorCoefficients::RatioWord(double ratio)
{
    // Ratio 1 gives 0; ratio 4 gives -0.75, the word 0xF4000000.
    return ToFixed4d28(1.0 / ratio - 1.0);
}
