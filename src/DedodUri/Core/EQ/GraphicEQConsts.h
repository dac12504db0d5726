#pragma once

// The constants every graphic EQ unit shares, built once and read by all:
// the band frequencies, the four types with their bell shapes, the
// per-band terms of the bell formulas and the estimates of how much a bell
// adds at the centres of its neighbours, with the correction rows that
// lower each band's gain by what its neighbours already add.

#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/KVTypes.h"

namespace GraphicEQ
{
constexpr int cNumberOfBands = EqualiserProtocol::GEQ::cBands;
// Third-octave centres, Hz.
constexpr double cBandFrequencies[cNumberOfBands] = {
    31.25,   39.37, 49.6, 62.5, 78.75, 99.2, 125,  157.49, 198.4, 250,  314.98, 396.85, 500,   629.963,
    793.702, 1000,  1260, 1587, 1999,  2519, 3174, 3999,   5038,  6347, 7997,   10080,  12699, 16000,
};
constexpr double cSamplePeriod = 1.0 / 96000;
// The faders' range, dB.
constexpr float cLargestGain = 12.0f;
// Words of one band, in the order b0, b1, b2, c1, c2.
constexpr int cWordsPerBand = EqualiserProtocol::GEQ::cWordsPerBand;
// The biquad words are trunc(coefficient x 2^28) + 8.
constexpr ULONG cWordRounding = 8;
// Neighbours the correction looks at, on each side, at most.
constexpr int cLongestReach = 3;
}

// The "GEQ Type" list, in order.
enum eGEQType : UBYTE
{
    eGEQConstantQ = 0,
    eGEQProportionalQ = 1,
    eGEQDigi = 2,
    eGEQHybrid = 3,
    cNumberOfGEQTypes = 4,
};

enum eGEQBellType : UBYTE
{
    eGEQBellConstantQ = 0,
    eGEQBellNonConstantQ = 1,
    eGEQBellHybridBoost = 2,
};

// Per band: w = 2 pi f, the bilinear constant K = w / tan(pi f T), and the
// bandwidth terms of the constant-Q, non-constant-Q and hybrid-boost bells
// (with a correction that narrows the high bands).
struct sGraphicEQBiquadCalculationConsts
{
    explicit sGraphicEQBiquadCalculationConsts(int numberOfBands);

    double mOmega[GraphicEQ::cNumberOfBands];
    double mK[GraphicEQ::cNumberOfBands];
    double mConstantQBandwidth[GraphicEQ::cNumberOfBands];
    double mNonConstantQBandwidth[GraphicEQ::cNumberOfBands];
    double mHybridBoostBandwidth[GraphicEQ::cNumberOfBands];
};

// What a bell of gain x (dB, x >= 0) adds at the centre of the band d = 1, 2
// or 3 bands away, by shape: polynomials for the constant-Q and hybrid-boost
// bells, tables in eighths of a dB (0 to 12 dB) for the non-constant-Q bell.
struct sGraphicEQBandErrorApproximationConsts
{
    static constexpr int cTableEntries = 97;
    static constexpr int cStepsPerdB = 8;

    sGraphicEQBandErrorApproximationConsts();

    float ConstQApproxBellError(int distance, float x) const;
    float NonConstQApproxBellError(int distance, float x) const;
    float HybridBoostApproxBellError(int distance, float x) const;

    // Constant Q: d = 1: a x + b x^2; d = 2: a x + b x^3; d = 3: a x + b x^2 + c x^3.
    float mConstQ1[2];
    float mConstQ2[2];
    float mConstQ3[3];
    float mNonConstQ[GraphicEQ::cLongestReach][cTableEntries];
    // Hybrid boost: a_d x + b_d x^3.
    float mHybridLinear[GraphicEQ::cLongestReach];
    float mHybridCubic[GraphicEQ::cLongestReach];
};

// One pass of a correction row: g -= k E^p, E the total error within reach.
struct sGEQCorrectionPass
{
    int mReach;
    float mK;
    int mPower;
};
constexpr int cGEQCorrectionPasses = 3;
constexpr sGEQCorrectionPass cGEQCorrectionRows[cNumberOfGEQTypes][cGEQCorrectionPasses] = {
    {{1, 0.00092f, 3}, {2, 0.00092f, 3}, {3, 0.00092f, 3}},
    {{1, 0.05f, 1}, {2, 0.05f, 1}, {3, 0.08f, 1}},
    {{1, 0.07f, 1}, {2, 0.2f, 1}, {3, 0.35f, 1}},
    {{1, 0.11f, 1}, {2, 0.0007f, 3}, {3, 0.0007f, 3}},
};

// The shared constants, built on first use.
const sGraphicEQBiquadCalculationConsts& g28BandGraphicEQBiquadCalculationConsts();
const sGraphicEQBandErrorApproximationConsts& gGraphicEQBandErrorApproximationConsts();
