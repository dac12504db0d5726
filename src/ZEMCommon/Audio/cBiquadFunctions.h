#pragma once

// The engine's filter-design formulas: each turns a filter's settings into
// the five coefficients of one biquad section, y[n] = b0 x[n] + b1 x[n-1] +
// b2 x[n-2] + c1 y[n-1] + c2 y[n-2] (feedback signs already inverted), every
// coefficient divided by the caller's scale divisor S. T is the sample period
// in seconds, fs the sample rate in Hz, gains in dB. First-order sections give
// b2 = c2 = 0. Stateless: safe on any thread.

class cBiquadFunctions
{
public:
    // The constants the formulas are defined with, not full-precision pi.
    static constexpr double cPi = 3.141592654;
    static constexpr double cTwoPi = 6.283185308;
    static constexpr int cNumberOfBellWidths = 25;
    static constexpr double cBellWidths[cNumberOfBellWidths] = {
        0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041,  2.145,
        2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022,
    };

    cBiquadFunctions() = default;

    static void Bell(const double& gain, const double& frequency, const double& width, const double& scale,
                     const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    // Width from the bell width table; the index is clamped to 0..24.
    static void Bell(const double& gain, const double& frequency, int widthIndex, const double& scale,
                     const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    // A bell whose cut is the mirror image of its boost.
    static void ConstantQBell(const double& gain, const double& frequency, const double& q, const double& scale,
                              const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LFShelf(const double& gain, const double& frequency, const double& scale, const double& period,
                        double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HFShelf(const double& gain, const double& frequency, const double& scale, const double& period,
                        double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HPF(const double& q, const double& frequency, const double& scale, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LPF(const double& q, const double& frequency, const double& scale, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LPRC(const double& frequency, const double& scale, const double& period, const double& rate, double& b0,
                     double& b1, double& b2, double& c1, double& c2);
    static void HPRC(const double& frequency, const double& scale, const double& period, const double& rate, double& b0,
                     double& b1, double& b2, double& c1, double& c2);
    static void AllpassBPF(const double& q, const double& frequency, const double& scale, const double& period,
                           double& b0, double& b1, double& b2, double& c1, double& c2);
    static void AllpassLPF(const double& frequency, const double& scale, const double& period, double& b0, double& b1,
                           double& b2, double& c1, double& c2);
    static void AllpassHPF(const double& frequency, const double& scale, const double& period, double& b0, double& b1,
                           double& b2, double& c1, double& c2);
    static void LFShelf2nd(const double& gain, const double& frequency, const double& damping, const double& scale,
                           const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HFShelf2nd(const double& gain, const double& frequency, const double& damping, const double& scale,
                           const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);

    // Shared tail of the bells: the bilinear transform of
    // (s^2 + n s + w^2) / (s^2 + d s + w^2) with the constant k.
    static void PeakingSection(double n, double d, double k, double omega, const double& scale, double& b0, double& b1,
                               double& b2, double& c1, double& c2);

private:
    static void BellSection(const double& gain, const double& frequency, const double& width, double widthConstant,
                            const double& scale, const double& period, double& b0, double& b1, double& b2, double& c1,
                            double& c2);
    static void SecondOrderPass(bool highPass, const double& q, const double& frequency, const double& scale,
                                const double& period, const double& rate, double& b0, double& b1, double& b2,
                                double& c1, double& c2);
    static void FirstOrderPass(bool highPass, const double& frequency, const double& scale, const double& period,
                               const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2);
};
