/*
 * Turns the fader words into corrected band gains and a band's gain into five fixed-point biquad
 * words. The correction first sets gain, shape and row for all bands, since each band's error is
 * estimated from its neighbours' values, and then marks as dirty the bands whose gain differs from
 * the last one. CalculateBandWords needs none of that state: it works from its arguments and the
 * shared constants.
 */
#include "DedodUri/Core/EQ/cGraphicEQCalculation.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <cmath>

cGraphicEQCalculation::cGraphicEQCalculation()
{
    // Words start flat (defaults) for a last gain of 0 dB.
    for (bool& known : mWordsKnown)
        known = true;
}

float cGraphicEQCalculation::FaderGain(UWORD fader)
{
    // A fader word 0 (off, -128 dB) would drive the corrections to infinity:
    // the working gain stays within the faders' +/-12 dB.
    const float gain = static_cast<float>(UWORDToGain(fader)) / 256;
    return gain < -GraphicEQ::cLargestGain  ? -GraphicEQ::cLargestGain
           : gain > GraphicEQ::cLargestGain ? GraphicEQ::cLargestGain
                                            : gain;
}

// Records that the band's words now stand for 0 dB, so a later corrected gain of 0 does not mark
// it dirty. A dirty mark already set stays.
void cGraphicEQCalculation::WordsAreFlat(int band)
{
    mLastGain[band] = 0;
    mWordsKnown[band] = true;
}

// The faders must hold cNumberOfBands words. Working gains are reloaded from them on each call, so
// corrections never pile up from one call to the next.
void cGraphicEQCalculation::ModifyGainsForCombinationalGainReduction(const UWORD* faders, UBYTE type)
{
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        mGain[b] = FaderGain(faders[b]);
        switch (type)
        {
        // These two types share a bell and differ only in their correction row.
        case eGEQConstantQ:
        case eGEQDigi:
            mShape[b] = eGEQBellConstantQ;
            mRow[b] = type;
            break;
        case eGEQProportionalQ:
            mShape[b] = eGEQBellNonConstantQ;
            mRow[b] = type;
            break;
        case eGEQHybrid:
            // Boosts with the hybrid bell, cuts with the constant-Q bell.
            mShape[b] = mGain[b] >= 0 ? eGEQBellHybridBoost : eGEQBellConstantQ;
            // Shape and row follow the fader's sign, with 0 dB counted as a boost, and are kept
            // even if a pass moves the gain across zero.
            mRow[b] = mGain[b] >= 0 ? eGEQHybrid : eGEQConstantQ;
            break;
        default:
            KV_ERR("Unhandled GEQType(%d)", type);
            mShape[b] = eGEQBellConstantQ;
            // mRow indexes cGEQCorrectionRows, so an unknown type must not be stored there as it
            // is.
            mRow[b] = eGEQConstantQ;
            break;
        }
    }
    // Rising, falling, rising; each band sees its neighbours as already changed.
    for (int pass = 0; pass < cGEQCorrectionPasses; ++pass)
        for (int i = 0; i < GraphicEQ::cNumberOfBands; ++i)
        {
            const int j = pass == 1 ? GraphicEQ::cNumberOfBands - 1 - i : i;
            const sGEQCorrectionPass& row = cGEQCorrectionRows[mRow[j]][pass];
            const float error = ApproxTotalBandError(j, row.mReach);
            // The powers are 1 or 3, both odd, so the error keeps its sign and a negative one
            // raises the gain. With constant Q and a single fader at +12 dB, the band below sees
            // an error of 5.95 in the first pass and moves to -0.00092 x 5.95^3, about -0.194 dB.
            mGain[j] = mGain[j] - static_cast<float>(static_cast<double>(row.mK) * std::pow(double(error), row.mPower));
        }
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        // Cuts towards zero to whole 1/256 dB steps, which a float holds exactly: -0.194 becomes
        // -49/256. That makes the comparison with the last gain exact and keeps smaller changes
        // from dirtying a band.
        mGain[b] = std::trunc(256 * mGain[b]) / 256;
        if (mGain[b] != mLastGain[b] || !mWordsKnown[b])
        {
            mLastGain[b] = mGain[b];
            mWordsKnown[b] = true;
            mDirty[b] = true;
        }
    }
}

float cGraphicEQCalculation::ApproxTotalBandError(int band, int reach) const
{
    const sGraphicEQBandErrorApproximationConsts& consts = gGraphicEQBandErrorApproximationConsts();
    float total = 0;
    for (int e = -reach; e <= reach; ++e)
    {
        const int i = band + e;
        // Bands at either end simply have fewer neighbours; nothing is mirrored or wrapped.
        if (e == 0 || i < 0 || i >= GraphicEQ::cNumberOfBands)
            continue;
        const int distance = e < 0 ? -e : e;
        const float x = std::fabs(mGain[i]);
        float estimate;
        switch (mShape[i])
        {
        case eGEQBellConstantQ:
            estimate = consts.ConstQApproxBellError(distance, x);
            break;
        case eGEQBellNonConstantQ:
            estimate = consts.NonConstQApproxBellError(distance, x);
            break;
        case eGEQBellHybridBoost:
            estimate = consts.HybridBoostApproxBellError(distance, x);
            break;
        default:
            KV_ERR("Unhandled eGEQBellType (%d)", mShape[i]);
            continue;
        }
        // Estimates are made from magnitudes, so the sign returns here. Under constant Q, +12 dB
        // on one side and -12 dB at the same distance on the other cancel out.
        total += mGain[i] < 0 ? -estimate : estimate;
    }
    return total;
}

void cGraphicEQCalculation::CalculateBandWords(int band, float gain, eGEQBellType shape, tBandWords& words)
{
    const sGraphicEQBiquadCalculationConsts& consts = g28BandGraphicEQBiquadCalculationConsts();
    const double g = gain;
    const double a = std::pow(10.0, g / 20);
    const double k = consts.mK[band];
    double n;
    double d;
    if (shape == eGEQBellHybridBoost)
    {
        const double h = consts.mHybridBoostBandwidth[band];
        const double r = (a - 1) / (a + 1);
        // (1 + r) / (1 - r) equals a, so n / d is the linear gain here as in the other branch, but
        // the change is shared between both terms.
        n = (1 + r) * h * k;
        d = (1 - r) * h * k;
    }
    else
    {
        // The non-constant-Q bell narrows as its gain grows either way.
        const double h = shape == eGEQBellNonConstantQ ? consts.mNonConstantQBandwidth[band] / (0.0448 * g * g + 1.1)
                                                       : consts.mConstantQBandwidth[band];
        // A boost scales n and a cut scales d, so +6 dB and -6 dB swap the two values and give
        // mirrored curves.
        n = a >= 1 ? a * h * k : h * k;
        d = a >= 1 ? h * k : (h / a) * k;
    }
    double b0;
    double b1;
    double b2;
    double c1;
    double c2;
    cBiquadFunctions::PeakingSection(n, d, k, consts.mOmega[band], 1.0, b0, b1, b2, c1, c2);
    const double coefficients[GraphicEQ::cWordsPerBand] = {b0, b1, b2, c1, c2};
    // A coefficient of 1.0 becomes 0x10000000 and is stored as 0x10000008.
    for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
        words[w] = cFPGAAudioProc::ToFixedPoint428(coefficients[w]) + GraphicEQ::cWordRounding;
}

// At 0 dB a is 1 and n equals d, so the ordinary path gives the flat words. They are worked out
// per band because bandwidth and K still enter them.
void cGraphicEQCalculation::FlatWords(int band, tBandWords& words)
{
    CalculateBandWords(band, 0, eGEQBellConstantQ, words);
}
