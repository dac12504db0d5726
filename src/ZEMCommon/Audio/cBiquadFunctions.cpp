/*
 * Converts filter settings into the five coefficients of one biquad section. The bells, shelves
 * and passes start from an analogue transfer function, apply the bilinear transform and divide by
 * a0, while the allpasses compute their coefficients directly from a tangent. The bells meet in
 * PeakingSection, the passes in SecondOrderPass or FirstOrderPass, and the shelves and allpasses
 * stand alone. The scale divides the feedback coefficients as well as the feedforward ones, so
 * whoever runs the section has to undo it on the whole sum. Frequency must lie above zero and
 * below half the sample rate.
 */
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <cmath>

namespace
{
// The width constants of the two bell forms.
constexpr double cBiquadWidthConstant = 0.3023944391;
constexpr double cBiquadTableWidthConstant = 0.30201242;
}

// Both n and d arrive already multiplied by k, so they are added as they stand. Numerator and
// denominator share k2 and w2 and differ only in n and d, which is why c1 is just -b1. When n
// equals d, b2 is also -c2 and the section is flat.
void cBiquadFunctions::PeakingSection(double n, double d, double k, double omega, const double& scale, double& b0,
                                      double& b1, double& b2, double& c1, double& c2)
{
    const double k2 = k * k;
    const double w2 = omega * omega;
    const double a0 = (k2 + d + w2) * scale;
    b0 = (k2 + n + w2) / a0;
    b1 = 2 * (w2 - k2) / a0;
    b2 = (k2 - n + w2) / a0;
    c1 = -b1;
    c2 = -(k2 - d + w2) / a0;
}

// The factors 1 + r and 1 - r equal 2a/(a+1) and 2/(a+1), so n / d is the linear gain a, reached
// at the centre frequency. At +20 dB a is 10, r is 9/11 and the factors are 20/11 and 2/11; at -20
// dB they change places.
void cBiquadFunctions::BellSection(const double& gain, const double& frequency, const double& width,
                                   double widthConstant, const double& scale, const double& period, double& b0,
                                   double& b1, double& b2, double& c1, double& c2)
{
    const double a = std::pow(10.0, gain / 20);
    const double r = (a - 1) / (a + 1);
    const double t = std::tan(cPi * frequency * period);
    const double omega = cTwoPi * frequency;
    // Choosing k this way makes the transform exact at the design frequency. A frequency of zero
    // would make it 0 / 0.
    const double k = omega / t;
    // The tangent cancels in b * k, leaving a bandwidth term inversely proportional to width. A
    // larger width value therefore gives a narrower bell, and zero is not a usable width.
    const double b = omega / (frequency * width * cPi * period * (1 / t) * widthConstant);
    const double n = (1 + r) * b * k;
    const double d = (1 - r) * b * k;
    PeakingSection(n, d, k, omega, scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::Bell(const double& gain, const double& frequency, const double& width, const double& scale,
                            const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    BellSection(gain, frequency, width, cBiquadWidthConstant, scale, period, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::Bell(const double& gain, const double& frequency, int widthIndex, const double& scale,
                            const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    // Out-of-range indexes take the nearest end of the table: -3 uses 0.92, the broadest bell, and
    // 30 uses 12.022, the narrowest.
    if (widthIndex < 0)
        widthIndex = 0;
    if (widthIndex >= cNumberOfBellWidths)
        widthIndex = cNumberOfBellWidths - 1;
    BellSection(gain, frequency, cBellWidths[widthIndex], cBiquadTableWidthConstant, scale, period, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::ConstantQBell(const double& gain, const double& frequency, const double& q, const double& scale,
                                     const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    const double a = std::pow(10.0, gain / 20);
    const double t = std::tan(cPi * frequency * period);
    const double omega = cTwoPi * frequency;
    const double k = omega / t;
    const double b = omega / (frequency * q * cPi * period * (1 / t));
    double n;
    double d;
    // Boost enlarges n and cut enlarges d, each by the same factor. With +20 dB n is 10 b k and d
    // is b k; with -20 dB the values are exchanged, so the two responses cancel. Dividing by a in
    // the cut branch is what turns 0.1 into that factor of 10.
    if (a >= 1)
    {
        n = a * b * k;
        d = b * k;
    }
    else
    {
        n = b * k;
        d = (b / a) * k;
    }
    PeakingSection(n, d, k, omega, scale, b0, b1, b2, c1, c2);
}

// First-order shelf whose zero and pole always add up to the same value while their ratio z / p is
// a. At DC the k terms cancel and the gain is a; at half the sample rate only k remains and the
// gain is 1. At +20 dB the split is 10/11 to 1/11.
void cBiquadFunctions::LFShelf(const double& gain, const double& frequency, const double& scale, const double& period,
                               double& b0, double& b1, double& b2, double& c1, double& c2)
{
    const double a = std::pow(10.0, gain / 20);
    const double t = std::tan(cPi * frequency * period);
    const double omega = cTwoPi * frequency;
    const double k = omega / t;
    // The 2 pi multiplies omega once more: zero and pole lie at (2 pi)^2 f A/(A+1) and (2 pi)^2 f/(A+1).
    const double z = (a / (a + 1)) * omega * 2 * cPi;
    const double p = (1 / (a + 1)) * omega * 2 * cPi;
    const double a0 = (k + p) * scale;
    b0 = (k + z) / a0;
    b1 = (z - k) / a0;
    b2 = 0;
    c1 = -(p - k) / a0;
    c2 = 0;
}

// Here the gain splits k instead of the corner term: zn / p is a, and e is common to numerator and
// denominator. DC therefore passes at gain 1 and half the sample rate at gain a, the reverse of
// LFShelf.
void cBiquadFunctions::HFShelf(const double& gain, const double& frequency, const double& scale, const double& period,
                               double& b0, double& b1, double& b2, double& c1, double& c2)
{
    const double a = std::pow(10.0, gain / 20);
    const double t = std::tan(cPi * frequency * period);
    const double omega = cTwoPi * frequency;
    const double k = omega / t;
    const double e = omega * 0.159;
    const double p = k / (a + 1);
    const double zn = k * a / (a + 1);
    const double a0 = (e + p) * scale;
    b0 = (e + zn) / a0;
    b1 = (e - zn) / a0;
    b2 = 0;
    c1 = -(e - p) / a0;
    c2 = 0;
}

// Prewarps with the sample rate instead of omega / t, so period and rate must describe the same
// clock, each the reciprocal of the other. Before scale, the gain at the given frequency equals q,
// so 0.7071 puts it at about -3 dB. q must not be zero.
void cBiquadFunctions::SecondOrderPass(bool highPass, const double& q, const double& frequency, const double& scale,
                                       const double& period, const double& rate, double& b0, double& b1, double& b2,
                                       double& c1, double& c2)
{
    const double t = std::tan(cPi * frequency * period);
    const double omega = 2 * t * rate;
    const double k2 = 2 * rate;
    const double kk = k2 * k2;
    const double ww = omega * omega;
    const double a0 = (k2 * omega / q + kk + ww) * scale;
    // Only the numerator depends on the kind of pass. The high pass has b0 + b1 + b2 = 0, which
    // blocks DC; the low pass has b0 - b1 + b2 = 0, which blocks half the sample rate.
    if (highPass)
    {
        b0 = kk / a0;
        b1 = -2 * kk / a0;
    }
    else
    {
        b0 = ww / a0;
        b1 = 2 * ww / a0;
    }
    b2 = b0;
    c1 = -2 * (ww - kk) / a0;
    // q is read again here, after b0 to c1 have been written through references, so an output must
    // not share storage with q.
    c2 = -(kk + ww - k2 * omega / q) / a0;
}

void cBiquadFunctions::HPF(const double& q, const double& frequency, const double& scale, const double& period,
                           const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    SecondOrderPass(true, q, frequency, scale, period, rate, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LPF(const double& q, const double& frequency, const double& scale, const double& period,
                           const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    SecondOrderPass(false, q, frequency, scale, period, rate, b0, b1, b2, c1, c2);
}

// The one-pole counterpart of SecondOrderPass, with the same need for matching period and rate.
// The low pass has gain 1 at DC because b0 + b1 and 1 - c1 are the same before scale; the high
// pass has b1 = -b0 and blocks DC.
void cBiquadFunctions::FirstOrderPass(bool highPass, const double& frequency, const double& scale, const double& period,
                                      const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    const double t = std::tan(cPi * frequency * period);
    const double omega = 2 * t * rate;
    const double k2 = 2 * rate;
    const double a0 = (k2 + omega) * scale;
    if (highPass)
    {
        b0 = k2 / a0;
        b1 = -k2 / a0;
    }
    else
    {
        b0 = omega / a0;
        b1 = omega / a0;
    }
    b2 = 0;
    c1 = -(omega - k2) / a0;
    c2 = 0;
}

void cBiquadFunctions::LPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                            double& b0, double& b1, double& b2, double& c1, double& c2)
{
    FirstOrderPass(false, frequency, scale, period, rate, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                            double& b0, double& b1, double& b2, double& c1, double& c2)
{
    FirstOrderPass(true, frequency, scale, period, rate, b0, b1, b2, c1, c2);
}

// Numerator k, -(k+1)cw, 1 is the denominator 1, -(k+1)cw, k in reverse order, so the magnitude is
// flat and only the phase turns. At the given frequency the output is the input inverted. A higher
// q brings k closer to 1 and narrows the region where the phase turns.
void cBiquadFunctions::AllpassBPF(const double& q, const double& frequency, const double& scale, const double& period,
                                  double& b0, double& b1, double& b2, double& c1, double& c2)
{
    const double theta = cPi * frequency * period;
    const double t = std::tan(theta);
    const double u = theta / (t * q / theta);
    const double k = (1 - u) / (1 + u);
    const double cw = std::cos(cTwoPi * frequency * period);
    // Scale is read again for each coefficient here, so no output may alias it.
    b0 = k / scale;
    b1 = -(k + 1) * cw / scale;
    b2 = 1 / scale;
    c1 = (k + 1) * cw / scale;
    c2 = -k / scale;
}

// First-order allpass with inverted sign: before scale it gives -1 at DC and +1 at half the sample
// rate. Its pole lies at -m, and m stays between -1 and 1 only while the tangent's argument is
// below pi/2, that is for frequencies under about 0.45 of the sample rate.
void cBiquadFunctions::AllpassLPF(const double& frequency, const double& scale, const double& period, double& b0,
                                  double& b1, double& b2, double& c1, double& c2)
{
    const double t = std::tan(cTwoPi * frequency * period * 0.556);
    const double m = (t - 1) / (t + 1);
    b0 = -m / scale;
    b1 = -1 / scale;
    b2 = 0;
    c1 = -m / scale;
    c2 = 0;
}

// Carries the opposite sign to AllpassLPF in b0 and b1, so DC passes at +1 and half the sample
// rate at -1. With the factor 0.477 the tangent's argument stays under pi/2 for frequencies up to
// half the sample rate.
void cBiquadFunctions::AllpassHPF(const double& frequency, const double& scale, const double& period, double& b0,
                                  double& b1, double& b2, double& c1, double& c2)
{
    const double t = std::tan(cTwoPi * frequency * period * 0.477);
    const double m = (t - 1) / (t + 1);
    b0 = m / scale;
    b1 = 1 / scale;
    b2 = 0;
    c1 = -m / scale;
    c2 = 0;
}

// Taking the square root of a lets each of two equal factors carry half the gain in dB. At 40 dB a
// is 100, root is 10, p / m is 10 and f / j is 100, which is the DC gain. The shared e term keeps
// the gain at 1 at half the sample rate.
void cBiquadFunctions::LFShelf2nd(const double& gain, const double& frequency, const double& damping,
                                  const double& scale, const double& period, double& b0, double& b1, double& b2,
                                  double& c1, double& c2)
{
    const double a = std::pow(10.0, gain / 20);
    const double root = std::sqrt(a);
    const double r = (root - 1) / (root + 1);
    const double p = (1 + r) * cPi;
    const double m = (1 - r) * cPi;
    const double t = std::tan(cPi * frequency * period);
    const double omega = cTwoPi * frequency;
    const double k = omega / t;
    const double e = (k * k) * damping;
    const double g = 2 * k * p * omega;
    const double f = (p * p) * (omega * omega);
    const double h = 2 * k * m * omega;
    const double j = (m * m) * (omega * omega);
    const double a0 = (e + h + j) * scale;
    b0 = (e + g + f) / a0;
    b1 = 2 * (f - e) / a0;
    b2 = (e - g + f) / a0;
    c1 = -2 * (j - e) / a0;
    c2 = -(e - h + j) / a0;
}

// Swaps the roles of k and omega against LFShelf2nd: e now holds omega squared and is the shared
// DC term, while f and j hold k squared. The gain f / j = a is therefore reached at half the
// sample rate and DC stays at 1.
void cBiquadFunctions::HFShelf2nd(const double& gain, const double& frequency, const double& damping,
                                  const double& scale, const double& period, double& b0, double& b1, double& b2,
                                  double& c1, double& c2)
{
    const double a = std::pow(10.0, gain / 20);
    const double root = std::sqrt(a);
    const double r = (root - 1) / (root + 1);
    const double p = (1 + r) * cPi;
    const double m = (1 - r) * cPi;
    const double t = std::tan(cPi * frequency * period);
    const double omega = cTwoPi * frequency;
    const double k = omega / t;
    const double e = (omega * omega) * damping;
    const double g = 2 * k * p * omega;
    const double f = (p * p) * (k * k);
    const double h = 2 * k * m * omega;
    const double j = (m * m) * (k * k);
    const double a0 = (e + j + h) * scale;
    b0 = (e + f + g) / a0;
    b1 = 2 * (e - f) / a0;
    b2 = (f - g + e) / a0;
    c1 = -2 * (e - j) / a0;
    c2 = -(j - h + e) / a0;
}
