#pragma once

// Analogue filter prototypes evaluated on the imaginary axis (s = j w), as the
// response graphs draw them: the angular frequency of every pixel column of a
// logarithmic frequency axis, first- and second-order sections and all-pass
// functions at a corner, the gain of a bell or shelf built on an all-pass
// function, magnitudes and levels, and the spacing rule that keeps adjacent
// crossovers apart. The graphs hold their own constants and pass them in.
// Stateless: safe on any thread.

#include "KVNet/Core/KVTypes.h"

#include <complex>

// H(s) = (mNum2 s^2 + mNum1 s + mNum0) / (mDen2 s^2 + mDen1 s + mDen0); flat by default.
struct sSPlaneSection
{
    double mNum2 = 1.0;
    double mNum1 = 1.0;
    double mNum0 = 1.0;
    double mDen2 = 1.0;
    double mDen1 = 1.0;
    double mDen0 = 1.0;
};

class cSPlaneFunctions
{
public:
    // The constants the graphs' formulas are defined with, not full-precision pi.
    static constexpr double cPi = 3.141592654;
    static constexpr double cTwoPi = 6.283185308;

    // The frequency word of column `column` on an axis from firstWord to
    // lastWord over `divisions` columns: firstWord + (lastWord - firstWord) x
    // column / divisions in integers (the division truncating).
    static UWORD ColumnWord(UWORD firstWord, UWORD lastWord, int column, int divisions);
    // For columns 0 to count - 1: omega = Hz of the column word x 2 x cPi, and
    // its square. A divisions of 0 or less fills every column at firstWord.
    static void FillColumnOmegas(UWORD firstWord, UWORD lastWord, int divisions, int count, double* omega,
                                 double* omegaSquared);

    // H(j w), given w and its square; the complex division scales its parts,
    // so that large or small coefficients neither overflow nor underflow.
    static std::complex<double> Evaluate(const sSPlaneSection& section, double omega, double omegaSquared);
    static void EvaluateColumns(const sSPlaneSection& section, const double* omega, const double* omegaSquared,
                                int count, std::complex<double>* response);

    // Sections at the angular frequency w0. damping is the s coefficient of a
    // second-order denominator (w0 for a Q of 1, sqrt 2 x w0 for Butterworth).
    static sSPlaneSection SecondOrderLowPass(double w0, double damping);
    static sSPlaneSection SecondOrderHighPass(double w0, double damping);
    static sSPlaneSection FirstOrderLowPass(double w0);
    static sSPlaneSection FirstOrderHighPass(double w0);
    // (s^2 + w0 s + 1) / (s^2 + w0 s + 1): 1 everywhere.
    static sSPlaneSection FlatSection(double w0);
    // All-pass functions (magnitude 1) at w0: second order with a Q, and the
    // two first-order ones (s - w0) / (s + w0) and (w0 - s) / (s + w0).
    static sSPlaneSection BellAllPass(double w0, double q);
    static sSPlaneSection LowShelfAllPass(double w0);
    static sSPlaneSection HighShelfAllPass(double w0);

    // |(1 + H) / 2 + G (1 - H) / 2|: the magnitude of the filter of linear
    // gain G built on the all-pass value H (G at the corner of a bell, G below
    // a low shelf's corner, 1 far from them).
    static double AllPassGainMagnitude(std::complex<double> allPass, double linearGain);
    // |re + j im| without overflow: 0 when both parts are 0.
    static double ComplexAbs(double re, double im);
    // 20 log10(magnitude), or floorDb for a magnitude of exactly 0.
    static double LevelDb(double magnitude, double floorDb);

    // Keeps a moved crossover apart from its neighbours. hz holds the count
    // crossovers' frequencies, lowest first; crossover `moved` has its new
    // value. Where a neighbour would have to move past up x (above) or down x
    // (below) the moved one, the neighbour is pushed within its limits
    // (lowest and highest, Hz per crossover, read only where needed), and so
    // on one further, and the moved crossover stops at what the pushed
    // neighbours leave it. The lower neighbour is examined first; when it
    // pushes, the upper one is not examined. Returns the moved crossover's
    // new frequency (hz[moved] itself when nothing is too close); hz is not
    // changed. When spaced is given it receives every crossover's new
    // frequency, the pushed neighbours' included. An index outside 0 to
    // count - 1 returns 0 and writes nothing.
    static double SpaceCrossover(const double* hz, int count, int moved, const double* lowest, const double* highest,
                                 double up, double down, double* spaced = nullptr);
};
