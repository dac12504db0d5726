#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace
{
struct sBiquad
{
    double b0 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
};

const double cBiquadTestPi = 3.14159265358979323846;

// Response at frequency f of y = b0 x + b1 x' + b2 x'' + c1 y' + c2 y''.
std::complex<double> BiquadResponse(const sBiquad& q, double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2 * cBiquadTestPi * f / fs);
    const std::complex<double> z2 = z1 * z1;
    return (q.b0 + q.b1 * z1 + q.b2 * z2) / (1.0 - q.c1 * z1 - q.c2 * z2);
}

double BiquadMagnitude(const sBiquad& q, double f, double fs)
{
    return std::abs(BiquadResponse(q, f, fs));
}

// The textbook bilinear-transform Butterworth sections (pre-warped cut-off),
// in the same sign convention, for comparison.
sBiquad ReferenceSecondOrder(bool highPass, double q, double f, double fs)
{
    const double w0 = 2 * cBiquadTestPi * f / fs;
    const double alpha = std::sin(w0) / (2 * q);
    const double cw = std::cos(w0);
    const double a0 = 1 + alpha;
    sBiquad r;
    r.b0 = (highPass ? (1 + cw) : (1 - cw)) / 2 / a0;
    r.b1 = (highPass ? -(1 + cw) : (1 - cw)) / a0;
    r.b2 = r.b0;
    r.c1 = 2 * cw / a0;
    r.c2 = -(1 - alpha) / a0;
    return r;
}

void ExpectNear(const sBiquad& a, const sBiquad& b, double tolerance, const std::string& what)
{
    EXPECT_NEAR(a.b0, b.b0, tolerance) << what;
    EXPECT_NEAR(a.b1, b.b1, tolerance) << what;
    EXPECT_NEAR(a.b2, b.b2, tolerance) << what;
    EXPECT_NEAR(a.c1, b.c1, tolerance) << what;
    EXPECT_NEAR(a.c2, b.c2, tolerance) << what;
}

using BiquadDesign = std::function<sBiquad(double scale)>;

struct sBiquadCase
{
    std::string mName;
    BiquadDesign mDesign;
    bool mFirstOrder;
};

const double cT96 = 1.0 / 96000;
const double cFs96 = 96000;

std::vector<sBiquadCase> BiquadAllFunctions()
{
    using B = cBiquadFunctions;
    return {
        {"Bell", [](double s) { sBiquad q; B::Bell(4.5, 1000.0, 1.2, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"BellTable", [](double s) { sBiquad q; B::Bell(-7.0, 250.0, 7, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"ConstantQBell", [](double s) { sBiquad q; B::ConstantQBell(-9.0, 3000.0, 2.0, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"LFShelf", [](double s) { sBiquad q; B::LFShelf(6.0, 120.0, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, true},
        {"HFShelf", [](double s) { sBiquad q; B::HFShelf(-6.0, 8000.0, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, true},
        {"HPF", [](double s) { sBiquad q; B::HPF(0.707106781187, 80.0, s, cT96, cFs96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"LPF", [](double s) { sBiquad q; B::LPF(0.707106781187, 12000.0, s, cT96, cFs96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"LPRC", [](double s) { sBiquad q; B::LPRC(500.0, s, cT96, cFs96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, true},
        {"HPRC", [](double s) { sBiquad q; B::HPRC(500.0, s, cT96, cFs96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, true},
        {"AllpassBPF", [](double s) { sBiquad q; B::AllpassBPF(0.8, 2000.0, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"AllpassLPF", [](double s) { sBiquad q; B::AllpassLPF(1500.0, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, true},
        {"AllpassHPF", [](double s) { sBiquad q; B::AllpassHPF(1500.0, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, true},
        {"LFShelf2nd", [](double s) { sBiquad q; B::LFShelf2nd(5.0, 200.0, 0.5, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
        {"HFShelf2nd", [](double s) { sBiquad q; B::HFShelf2nd(5.0, 6000.0, 0.5, s, cT96, q.b0, q.b1, q.b2, q.c1, q.c2); return q; }, false},
    };
}
}

TEST(BiquadFunctions, PassFiltersMatchTheBilinearButterworthDesign)
{
    const double q = 0.707106781187;
    struct sPassCase
    {
        double mFrequency;
        double mRate;
    };
    const sPassCase cases[] = {{20.0, 96000}, {80.0, 96000}, {1000.0, 96000}, {12000.0, 96000},
                               {30000.0, 96000}, {100.0, 48000}, {15000.0, 48000}};
    for (const sPassCase& c : cases) {
        const double period = 1.0 / c.mRate;
        sBiquad hp, lp;
        cBiquadFunctions::HPF(q, c.mFrequency, 1.0, period, c.mRate, hp.b0, hp.b1, hp.b2, hp.c1, hp.c2);
        cBiquadFunctions::LPF(q, c.mFrequency, 1.0, period, c.mRate, lp.b0, lp.b1, lp.b2, lp.c1, lp.c2);
        const std::string what = std::to_string(c.mFrequency) + " Hz at " + std::to_string(c.mRate);
        ExpectNear(hp, ReferenceSecondOrder(true, q, c.mFrequency, c.mRate), 1e-8, "HPF " + what);
        ExpectNear(lp, ReferenceSecondOrder(false, q, c.mFrequency, c.mRate), 1e-8, "LPF " + what);
        // Half power at the cut-off, unity in the pass band.
        EXPECT_NEAR(BiquadMagnitude(hp, c.mFrequency, c.mRate), std::sqrt(0.5), 1e-8) << what;
        EXPECT_NEAR(BiquadMagnitude(lp, c.mFrequency, c.mRate), std::sqrt(0.5), 1e-8) << what;
        EXPECT_NEAR(BiquadMagnitude(hp, c.mRate / 2, c.mRate), 1.0, 1e-8) << what;
        EXPECT_NEAR(BiquadMagnitude(lp, 0, c.mRate), 1.0, 1e-8) << what;
    }
}

TEST(BiquadFunctions, BellsGiveTheirGainAtTheirFrequency)
{
    const double gains[] = {-15.0, -6.0, -0.5, 3.0, 12.0, 15.0};
    const double frequencies[] = {31.5, 1000.0, 16000.0};
    for (double g : gains) {
        for (double f : frequencies) {
            const double expected = std::pow(10.0, g / 20);
            sBiquad width, table, constantQ;
            cBiquadFunctions::Bell(g, f, 0.7, 1.0, cT96, width.b0, width.b1, width.b2, width.c1, width.c2);
            cBiquadFunctions::Bell(g, f, 12, 1.0, cT96, table.b0, table.b1, table.b2, table.c1, table.c2);
            cBiquadFunctions::ConstantQBell(g, f, 1.4, 1.0, cT96, constantQ.b0, constantQ.b1, constantQ.b2,
                                            constantQ.c1, constantQ.c2);
            EXPECT_NEAR(BiquadMagnitude(width, f, cFs96), expected, 1e-6 * expected) << g << " dB " << f << " Hz";
            EXPECT_NEAR(BiquadMagnitude(table, f, cFs96), expected, 1e-6 * expected) << g << " dB " << f << " Hz";
            EXPECT_NEAR(BiquadMagnitude(constantQ, f, cFs96), expected, 1e-6 * expected) << g << " dB " << f << " Hz";
            // Unity far from the centre.
            EXPECT_NEAR(BiquadMagnitude(width, 0, cFs96), 1.0, 1e-9);
        }
    }
}

TEST(BiquadFunctions, ZeroGainSectionsAreFlat)
{
    const double frequencies[] = {20.0, 1000.0, 20000.0};
    for (double f : frequencies) {
        for (double scale : {1.0, 2.0, 8.0}) {
            std::vector<sBiquad> sections(5);
            cBiquadFunctions::Bell(0.0, f, 3.3, scale, cT96, sections[0].b0, sections[0].b1, sections[0].b2,
                                   sections[0].c1, sections[0].c2);
            cBiquadFunctions::Bell(0.0, f, 20, scale, cT96, sections[1].b0, sections[1].b1, sections[1].b2,
                                   sections[1].c1, sections[1].c2);
            cBiquadFunctions::ConstantQBell(0.0, f, 0.5, scale, cT96, sections[2].b0, sections[2].b1,
                                            sections[2].b2, sections[2].c1, sections[2].c2);
            cBiquadFunctions::LFShelf(0.0, f, scale, cT96, sections[3].b0, sections[3].b1, sections[3].b2,
                                      sections[3].c1, sections[3].c2);
            cBiquadFunctions::HFShelf(0.0, f, scale, cT96, sections[4].b0, sections[4].b1, sections[4].b2,
                                      sections[4].c1, sections[4].c2);
            for (size_t i = 0; i < sections.size(); ++i) {
                const sBiquad& s = sections[i];
                EXPECT_NEAR(s.b0, 1 / scale, 1e-12) << i << " at " << f;
                EXPECT_NEAR(s.b1, -s.c1, 1e-12) << i << " at " << f;
                EXPECT_NEAR(s.b2, -s.c2, 1e-12) << i << " at " << f;
            }
        }
    }
}

TEST(BiquadFunctions, TableBellClampsItsWidthIndex)
{
    sBiquad below, first, above, last;
    cBiquadFunctions::Bell(6.0, 1000.0, -3, 1.0, cT96, below.b0, below.b1, below.b2, below.c1, below.c2);
    cBiquadFunctions::Bell(6.0, 1000.0, 0, 1.0, cT96, first.b0, first.b1, first.b2, first.c1, first.c2);
    cBiquadFunctions::Bell(6.0, 1000.0, 30, 1.0, cT96, above.b0, above.b1, above.b2, above.c1, above.c2);
    cBiquadFunctions::Bell(6.0, 1000.0, 24, 1.0, cT96, last.b0, last.b1, last.b2, last.c1, last.c2);
    ExpectNear(below, first, 0, "index -3");
    ExpectNear(above, last, 0, "index 30");
    // The table form uses its own width constant, so it differs from the width form at the same width.
    sBiquad width;
    cBiquadFunctions::Bell(6.0, 1000.0, 12.022, 1.0, cT96, width.b0, width.b1, width.b2, width.c1, width.c2);
    EXPECT_NE(width.b0, last.b0);
    EXPECT_NEAR(width.b0, last.b0, 1e-3);
}

TEST(BiquadFunctions, ConstantQBoostAndCutAreInverse)
{
    sBiquad boost, cut;
    cBiquadFunctions::ConstantQBell(6.0, 2500.0, 1.7, 1.0, cT96, boost.b0, boost.b1, boost.b2, boost.c1, boost.c2);
    cBiquadFunctions::ConstantQBell(-6.0, 2500.0, 1.7, 1.0, cT96, cut.b0, cut.b1, cut.b2, cut.c1, cut.c2);
    for (double f : {20.0, 300.0, 2500.0, 9000.0, 40000.0})
        EXPECT_NEAR(std::abs(BiquadResponse(boost, f, cFs96) * BiquadResponse(cut, f, cFs96)), 1.0, 1e-9) << f;
}

TEST(BiquadFunctions, ShelvesReachTheirGainAtTheirEnd)
{
    for (double g : {-12.0, -3.0, 6.0, 15.0}) {
        const double expected = std::pow(10.0, g / 20);
        sBiquad low, high;
        cBiquadFunctions::LFShelf(g, 100.0, 1.0, cT96, low.b0, low.b1, low.b2, low.c1, low.c2);
        cBiquadFunctions::HFShelf(g, 10000.0, 1.0, cT96, high.b0, high.b1, high.b2, high.c1, high.c2);
        EXPECT_NEAR(BiquadMagnitude(low, 0, cFs96), expected, 1e-9 * expected) << g;
        EXPECT_NEAR(BiquadMagnitude(high, cFs96 / 2, cFs96), expected, 1e-9 * expected) << g;
    }
}

TEST(BiquadFunctions, EveryFunctionScalesByItsDivisorAndFirstOrderHasNoSecondTerms)
{
    for (const sBiquadCase& c : BiquadAllFunctions()) {
        const sBiquad unit = c.mDesign(1.0);
        for (double scale : {2.0, 8.0, 3.0}) {
            const sBiquad scaled = c.mDesign(scale);
            sBiquad expected{unit.b0 / scale, unit.b1 / scale, unit.b2 / scale, unit.c1 / scale, unit.c2 / scale};
            ExpectNear(scaled, expected, 1e-12, c.mName);
        }
        if (c.mFirstOrder) {
            EXPECT_EQ(unit.b2, 0.0) << c.mName;
            EXPECT_EQ(unit.c2, 0.0) << c.mName;
        }
        EXPECT_TRUE(std::isfinite(unit.b0) && std::isfinite(unit.c1)) << c.mName;
    }
}

TEST(BiquadFunctions, AllpassSectionsPassEveryFrequencyAtUnity)
{
    sBiquad band, low, high;
    cBiquadFunctions::AllpassBPF(0.8, 2000.0, 1.0, cT96, band.b0, band.b1, band.b2, band.c1, band.c2);
    cBiquadFunctions::AllpassLPF(1500.0, 1.0, cT96, low.b0, low.b1, low.b2, low.c1, low.c2);
    cBiquadFunctions::AllpassHPF(1500.0, 1.0, cT96, high.b0, high.b1, high.b2, high.c1, high.c2);
    for (double f : {10.0, 1500.0, 2000.0, 30000.0}) {
        EXPECT_NEAR(BiquadMagnitude(band, f, cFs96), 1.0, 1e-9) << f;
        EXPECT_NEAR(BiquadMagnitude(high, f, cFs96), 1.0, 1e-9) << f;
        // The low-pass branch inverts: |(-m - z^-1) / (1 + m z^-1)| is still 1.
        EXPECT_NEAR(BiquadMagnitude(low, f, cFs96), 1.0, 1e-9) << f;
    }
}
