#pragma once

// Frequency responses for the equaliser tests: of biquad sections as the
// engine computes them (b0, b1, b2, c1, c2 with the feedback signs inverted),
// and of the analogue prototypes a bilinear design prewarped at its corner
// maps onto them (a digital frequency f is the analogue 2 fs tan(pi f / fs)).

#include <cmath>
#include <complex>
#include <vector>

struct sBiquadSection
{
    double mB0 = 1.0, mB1 = 0.0, mB2 = 0.0, mC1 = 0.0, mC2 = 0.0;
};

class cBiquadResponse
{
public:
    static constexpr double cPi = 3.14159265358979323846;

    // H of the sections in cascade at f.
    static std::complex<double> Response(const std::vector<sBiquadSection>& sections, double f, double fs)
    {
        const std::complex<double> z1 = std::polar(1.0, -2.0 * cPi * f / fs);
        const std::complex<double> z2 = z1 * z1;
        std::complex<double> h = 1.0;
        for (const sBiquadSection& s : sections)
            h *= (s.mB0 + s.mB1 * z1 + s.mB2 * z2) / (1.0 - s.mC1 * z1 - s.mC2 * z2);
        return h;
    }
    // |H| of the sections in cascade at f.
    static double Magnitude(const std::vector<sBiquadSection>& sections, double f, double fs)
    {
        return std::abs(Response(sections, f, fs));
    }
    static double MagnitudedB(const std::vector<sBiquadSection>& sections, double f, double fs)
    {
        return 20.0 * std::log10(Magnitude(sections, f, fs));
    }
    // The analogue frequency the bilinear transform maps f onto, over the corner's.
    static double WarpedRatio(double f, double corner, double fs)
    {
        return std::tan(cPi * f / fs) / std::tan(cPi * corner / fs);
    }
    // Butterworth of order n prewarped at the corner, in dB.
    static double ButterworthHighPassdB(int order, double f, double corner, double fs)
    {
        const double x = std::pow(WarpedRatio(f, corner, fs), 2 * order);
        return 10.0 * std::log10(x / (1.0 + x));
    }
    static double ButterworthLowPassdB(int order, double f, double corner, double fs)
    {
        const double x = std::pow(WarpedRatio(f, corner, fs), 2 * order);
        return 10.0 * std::log10(1.0 / (1.0 + x));
    }
    // Third-order Bessel high-pass with its -3 dB point at the corner, in dB.
    static double BesselHighPassdB(double f, double corner, double fs)
    {
        return 20.0 * std::log10(BesselLowPass(BesselHalfPower() / WarpedRatio(f, corner, fs)));
    }

private:
    // |15 / (s^3 + 6 s^2 + 15 s + 15)| at s = jx.
    static double BesselLowPass(double x)
    {
        const std::complex<double> s(0.0, x);
        return std::abs(15.0 / (s * s * s + 6.0 * s * s + 15.0 * s + 15.0));
    }
    // Where the prototype is 3 dB down (1/sqrt 2), by bisection.
    static double BesselHalfPower()
    {
        double low = 0.1;
        double high = 10.0;
        for (int i = 0; i < 200; ++i)
        {
            const double mid = 0.5 * (low + high);
            (BesselLowPass(mid) > std::sqrt(0.5) ? low : high) = mid;
        }
        return 0.5 * (low + high);
    }
};
