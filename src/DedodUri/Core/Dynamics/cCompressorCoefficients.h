#pragma once

// The fixed-point words of the FPGA compressor, computed from engineering
// values. Every function is pure and bit-exact: the FPGA microcode expects
// exactly these words.

#include "KVNet/Core/KVTypes.h"

class cCompressorCoefficients
{
public:
    // 1/96000 as the single-precision value the detector runs on.
    static constexpr double cSamplePeriod = 1.0416666555101983e-05;
    // ln(10) / (32 * 96000) in single precision: a fall of 10 dB of log-gain per release time.
    static constexpr double cLinearReleaseConstant = 7.495394243051123e-07;
    static constexpr ULONG cUnity = 0x10000000;
    // About -90 dB: no gain-reduction limit, no feedback level.
    static constexpr ULONG cNoLimit = 0xF5A36C05;
    // Threshold words sit 7690/256 = 30.0390625 dB below the threshold.
    static constexpr int cThresholdOffset = 7690;

    // trunc(x * 2^28), toward zero, as a two's complement word.
    static ULONG ToFixed4d28(double x);
    // trunc(ln(10^(dB/20)) / 16 * 2^28).
    static ULONG LogGainWord(double dB);
    // Log-gain word of the threshold g (1/256 dB) lowered by 30.0390625 dB.
    static ULONG ThresholdWord(SWORD gain);
    // 1 - exp(-T / t) in 4.28; unity for t = 0 and whenever the result reaches 1.
    static ULONG ExponentialTimeWord(double seconds);
    // (ln 10 / (32 * 96000)) / t in 4.28; unity when it reaches 1.
    static ULONG LinearReleaseWord(double seconds);
    // trunc(t / T).
    static ULONG SampleCount(double seconds);
    // 4.28 of (1/r - 1).
    static ULONG RatioWord(double ratio);
};
