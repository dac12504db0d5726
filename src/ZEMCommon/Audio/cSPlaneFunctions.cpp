/*
 * Computes filter responses column by column and keeps neighbouring crossovers apart.
 * FillColumnOmegas prepares the angular frequencies and their squares once, and Evaluate then
 * applies any section to them. The section builders only fill in coefficients; an all-pass value
 * from Evaluate goes through AllPassGainMagnitude to become a bell or shelf, and LevelDb turns a
 * magnitude into decibels. SpaceCrossover is separate from these and works through two mirrored
 * recursions, one towards each end of the list.
 */
#include "ZEMCommon/Audio/cSPlaneFunctions.h"

#include "AES-Standards/ParameterConversions.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// Where neighbour `index` must go, at least up x hz (or at most down x hz),
// when its lower (upper) neighbour stands at hz; nothing when it is far
// enough already or there is no such neighbour.
// Each pushed neighbour's new place goes to spaced[index] when spaced is given.
std::optional<double> PushedUp(const double* hz, int count, int index, double at, const double* highest, double up,
                               double down, double* spaced)
{
    // A neighbour exactly at up x at is far enough; only a closer one is pushed.
    if (index >= count || !(up * at > hz[index]))
        return std::nullopt;
    double position = std::min(highest[index], up * at);
    // The next neighbour is settled first, since one stopped by its limit forces this one back.
    // With up 2, down 0.5 and a crossover moved to 1000, neighbours at 1500 and 3000 and a limit
    // of 3500 on the second: the first aims for 2000, the second stops at 3500, and the first
    // falls back to 1750.
    if (const std::optional<double> next = PushedUp(hz, count, index + 1, position, highest, up, down, spaced))
        position = std::min(down * *next, position);
    if (spaced)
        spaced[index] = position;
    return position;
}

std::optional<double> PushedDown(const double* hz, int index, double at, const double* lowest, double up, double down,
                                 double* spaced)
{
    if (index < 0 || !(hz[index] > down * at))
        return std::nullopt;
    double position = std::max(lowest[index], down * at);
    // Mirror of PushedUp: a lower neighbour stopped by its lowest limit raises this one again.
    if (const std::optional<double> next = PushedDown(hz, index - 1, position, lowest, up, down, spaced))
        position = std::max(up * *next, position);
    if (spaced)
        spaced[index] = position;
    return position;
}
} // namespace

UWORD cSPlaneFunctions::ColumnWord(UWORD firstWord, UWORD lastWord, int column, int divisions)
{
    if (divisions <= 0)
        return firstWord;
    // Multiplying before dividing keeps the fraction until the end: words 0 to 100 over 3
    // divisions give 66 at column 2. Column `divisions` lands exactly on lastWord, so reaching it
    // takes divisions + 1 columns.
    return UWORD(int(firstWord) + (int(lastWord) - int(firstWord)) * column / divisions);
}

void cSPlaneFunctions::FillColumnOmegas(UWORD firstWord, UWORD lastWord, int divisions, int count, double* omega,
                                        double* omegaSquared)
{
    for (int column = 0; column < count; ++column)
    {
        const double w = UWORDToFreq(ColumnWord(firstWord, lastWord, column, divisions)) * 2.0 * cPi;
        omega[column] = w;
        omegaSquared[column] = w * w;
    }
}

std::complex<double> cSPlaneFunctions::Evaluate(const sSPlaneSection& section, double omega, double omegaSquared)
{
    // With s = j w, s squared is -w squared, so the second-order terms are subtracted from the
    // real part and the first-order terms form the imaginary part.
    const std::complex<double> numerator(section.mNum0 - section.mNum2 * omegaSquared, section.mNum1 * omega);
    const std::complex<double> denominator(section.mDen0 - section.mDen2 * omegaSquared, section.mDen1 * omega);
    return numerator / denominator;
}

void cSPlaneFunctions::EvaluateColumns(const sSPlaneSection& section, const double* omega, const double* omegaSquared,
                                       int count, std::complex<double>* response)
{
    for (int column = 0; column < count; ++column)
        response[column] = Evaluate(section, omega[column], omegaSquared[column]);
}

sSPlaneSection cSPlaneFunctions::SecondOrderLowPass(double w0, double damping)
{
    // The values follow the member order of sSPlaneSection, numerator first and highest power
    // first. At w0 the magnitude is w0 / damping.
    return {0.0, 0.0, w0 * w0, 1.0, damping, w0 * w0};
}

sSPlaneSection cSPlaneFunctions::SecondOrderHighPass(double w0, double damping)
{
    return {1.0, 0.0, 0.0, 1.0, damping, w0 * w0};
}

sSPlaneSection cSPlaneFunctions::FirstOrderLowPass(double w0)
{
    return {0.0, 0.0, w0, 0.0, 1.0, w0};
}

sSPlaneSection cSPlaneFunctions::FirstOrderHighPass(double w0)
{
    return {0.0, 1.0, 0.0, 0.0, 1.0, w0};
}

sSPlaneSection cSPlaneFunctions::FlatSection(double w0)
{
    // Numerator and denominator are the same, so w0 cancels out; it must not be 0, or both vanish
    // at an omega of 1.
    return {1.0, w0, 1.0, 1.0, w0, 1.0};
}

sSPlaneSection cSPlaneFunctions::BellAllPass(double w0, double q)
{
    // The value is -1 at w0 and tends to 1 far from it, which puts the full gain at the corner. q
    // must not be 0.
    return {1.0, -w0 / q, w0 * w0, 1.0, w0 / q, w0 * w0};
}

sSPlaneSection cSPlaneFunctions::LowShelfAllPass(double w0)
{
    // Runs from -1 at zero frequency to 1 far above w0; the high shelf is its negative.
    return {0.0, 1.0, -w0, 0.0, 1.0, w0};
}

sSPlaneSection cSPlaneFunctions::HighShelfAllPass(double w0)
{
    return {0.0, -1.0, w0, 0.0, 1.0, w0};
}

double cSPlaneFunctions::AllPassGainMagnitude(std::complex<double> allPass, double linearGain)
{
    const double re = allPass.real();
    const double im = allPass.imag();
    // An all-pass value of -1 gives linearGain and 1 gives 1. At a shelf's corner the value is j
    // or -j, so a gain of 2 gives hypot(1.5, 0.5), about 1.58.
    return std::hypot(linearGain / 2.0 * (1.0 - re) + 0.5 * (re + 1.0),
                      linearGain / 2.0 * (0.0 - im) + 0.5 * (im + 0.0));
}

double cSPlaneFunctions::ComplexAbs(double re, double im)
{
    // Without this the ratio below would be 0 / 0.
    if (re == 0.0 && im == 0.0)
        return 0.0;
    const double a = std::fabs(re);
    const double b = std::fabs(im);
    if (a >= b)
    {
        // Dividing by the larger part keeps the ratio within 1, so its square cannot overflow: 3
        // and 4 give 4 x sqrt(1 + 0.5625) = 5.
        const double ratio = im / re;
        return a * std::sqrt(1.0 + ratio * ratio);
    }
    const double ratio = re / im;
    return b * std::sqrt(1.0 + ratio * ratio);
}

double cSPlaneFunctions::LevelDb(double magnitude, double floorDb)
{
    // floorDb replaces only the infinite logarithm of 0 and is no lower limit: a tiny magnitude
    // can still give a level below it.
    return magnitude == 0.0 ? floorDb : 20.0 * std::log10(magnitude);
}

double cSPlaneFunctions::SpaceCrossover(const double* hz, int count, int moved, const double* lowest,
                                        const double* highest, double up, double down, double* spaced)
{
    if (moved < 0 || moved >= count)
        return 0.0;
    // Copied first so that crossovers nobody pushes keep their frequency; the recursions then
    // overwrite the pushed ones.
    if (spaced)
        std::copy(hz, hz + count, spaced);
    const double at = hz[moved];
    double position = at;
    // The moved crossover gives way only when a pushed neighbour was held by a limit. With up 2
    // and down 0.5, a move to 150 above a neighbour at 100 whose lowest is 80 pushes that one to
    // 80, not 75, and the moved one ends at 160.
    if (const std::optional<double> below = PushedDown(hz, moved - 1, at, lowest, up, down, spaced))
        position = std::max(up * *below, at);
    else if (const std::optional<double> above = PushedUp(hz, count, moved + 1, at, highest, up, down, spaced))
        position = std::min(down * *above, at);
    if (spaced)
        spaced[moved] = position;
    return position;
}
