/*
 * Checks the coefficient functions of cBiquadFunctions from two sides. The first tests turn the
 * five returned coefficients into a complex response and compare it with what the filter must do:
 * its gain at the centre or at the band's end, unity elsewhere, its phase for the all-passes. The
 * last test compares every function with a second writing of its formula, over a grid of rates,
 * frequencies, gains, shapes and divisors. The functions return through five reference arguments,
 * so each call fills an sBiquad, which the helpers then measure or compare. The tests share only
 * constants and helpers and can run in any order.
 */
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace
{
// One section's coefficients for a single sample history of two. The feedback terms are added, so
// c1 and c2 carry the opposite sign to the denominator of the transfer function.
struct sBiquad
{
    // The order matters: the formulas below and the scaling test fill this struct by position, as
    // {b0, b1, b2, c1, c2}.
    double b0 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
};

// Pi to full double precision, for measuring. The formulas further down have their own shorter
// value, so results compared across the two agree only to the looser tolerances used here.
const double cBiquadTestPi = 3.14159265358979323846;

// Response at frequency f of y = b0 x + b1 x' + b2 x'' + c1 y' + c2 y''.
std::complex<double> BiquadResponse(const sBiquad& q, double f, double fs)
{
    // A delay of one sample as a phase turn. At f = 0 it is 1, so the response is (b0 + b1 + b2) /
    // (1 - c1 - c2); at half the rate it is -1, so the odd terms change sign.
    const std::complex<double> z1 = std::polar(1.0, -2 * cBiquadTestPi * f / fs);
    const std::complex<double> z2 = z1 * z1;
    return (q.b0 + q.b1 * z1 + q.b2 * z2) / (1.0 - q.c1 * z1 - q.c2 * z2);
}

// Linear gain, not decibels. It holds only for a section designed with divisor 1, because a larger
// divisor shrinks the feedback terms too and so changes the response.
double BiquadMagnitude(const sBiquad& q, double f, double fs)
{
    return std::abs(BiquadResponse(q, f, fs));
}

// The textbook bilinear-transform Butterworth sections (pre-warped cut-off),
// in the same sign convention, for comparison.
sBiquad ReferenceSecondOrder(bool highPass, double q, double f, double fs)
{
    const double w0 = 2 * cBiquadTestPi * f / fs;
    // Q enters only here: a higher Q gives a smaller alpha, which moves c2 closer to -1 and the
    // poles closer to the unit circle.
    const double alpha = std::sin(w0) / (2 * q);
    const double cw = std::cos(w0);
    const double a0 = 1 + alpha;
    sBiquad r;
    r.b0 = (highPass ? (1 + cw) : (1 - cw)) / 2 / a0;
    // Twice b0 in size. With the minus sign of the high pass the three terms sum to zero, which
    // blocks 0 Hz; the low pass cancels at half the rate instead.
    r.b1 = (highPass ? -(1 + cw) : (1 - cw)) / a0;
    r.b2 = r.b0;
    // The denominator is 1 - 2 cos(w0) / a0 z^-1 + (1 - alpha) / a0 z^-2; moved to the feedback
    // side, both terms change sign.
    r.c1 = 2 * cw / a0;
    r.c2 = -(1 - alpha) / a0;
    return r;
}

// Compares coefficient by coefficient with an absolute tolerance; 0 demands equal values. The
// checks do not stop the test, so one wrong section reports each term that is off.
void ExpectNear(const sBiquad& a, const sBiquad& b, double tolerance, const std::string& what)
{
    EXPECT_NEAR(a.b0, b.b0, tolerance) << what;
    EXPECT_NEAR(a.b1, b.b1, tolerance) << what;
    EXPECT_NEAR(a.b2, b.b2, tolerance) << what;
    EXPECT_NEAR(a.c1, b.c1, tolerance) << what;
    EXPECT_NEAR(a.c2, b.c2, tolerance) << what;
}

using BiquadDesign = std::function<sBiquad(double scale)>;

// A function with its parameters fixed and only the divisor left open, so that the same design can
// be made at several divisors and compared with itself.
struct sBiquadCase
{
    std::string mName;
    BiquadDesign mDesign;
    // Set for the sections with one delay, whose b2 and c2 must be exactly zero.
    bool mFirstOrder;
};

// The functions take the sample period, and the pass and RC filters take the rate as well; the two
// must describe the same rate.
const double cT96 = 1.0 / 96000;
const double cFs96 = 96000;

// One entry for each function, and two for Bell, whose overloads are told apart by the type of the
// third argument: 1.2 picks the width form and the integer 7 the table form. Writing 7.0 there
// would quietly test the width form twice.
std::vector<sBiquadCase> BiquadAllFunctions()
{
    using B = cBiquadFunctions;
    // clang-format off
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
    // clang-format on
}
}

// At this Q of 1 / sqrt(2) the gain at the cut-off is Q itself, which is why the half-power check
// below holds; another Q would need another expected value.
TEST(BiquadFunctions, PassFiltersMatchTheBilinearButterworthDesign)
{
    const double q = 0.707106781187;
    struct sPassCase
    {
        double mFrequency;
        double mRate;
    };
    // From far below the rate up to 0.3125 of it (30000 of 96000, 15000 of 48000), where the
    // frequency warping of the bilinear transform is strong and a missing pre-warp would show.
    const sPassCase cases[] = {{20.0, 96000},    {80.0, 96000},  {1000.0, 96000}, {12000.0, 96000},
                               {30000.0, 96000}, {100.0, 48000}, {15000.0, 48000}};
    for (const sPassCase& c : cases)
    {
        const double period = 1.0 / c.mRate;
        sBiquad hp, lp;
        cBiquadFunctions::HPF(q, c.mFrequency, 1.0, period, c.mRate, hp.b0, hp.b1, hp.b2, hp.c1, hp.c2);
        cBiquadFunctions::LPF(q, c.mFrequency, 1.0, period, c.mRate, lp.b0, lp.b1, lp.b2, lp.c1, lp.c2);
        const std::string what = std::to_string(c.mFrequency) + " Hz at " + std::to_string(c.mRate);
        // An absolute 1e-8 is coarse for the low pass at 20 Hz, where b0 is only about 4.3e-7; the
        // gain checks below tie those small terms down through the response.
        ExpectNear(hp, ReferenceSecondOrder(true, q, c.mFrequency, c.mRate), 1e-8, "HPF " + what);
        ExpectNear(lp, ReferenceSecondOrder(false, q, c.mFrequency, c.mRate), 1e-8, "LPF " + what);
        // Half power at the cut-off, unity in the pass band.
        EXPECT_NEAR(BiquadMagnitude(hp, c.mFrequency, c.mRate), std::sqrt(0.5), 1e-8) << what;
        EXPECT_NEAR(BiquadMagnitude(lp, c.mFrequency, c.mRate), std::sqrt(0.5), 1e-8) << what;
        // The bilinear transform maps infinite analogue frequency to half the rate, so the high
        // pass is 1 exactly there, just as the low pass is at 0 Hz.
        EXPECT_NEAR(BiquadMagnitude(hp, c.mRate / 2, c.mRate), 1.0, 1e-8) << what;
        EXPECT_NEAR(BiquadMagnitude(lp, 0, c.mRate), 1.0, 1e-8) << what;
    }
}

// Three bells are measured at their own centre: by width, by table index and with constant Q.
// Whatever their width, the gain there must be the one asked for.
TEST(BiquadFunctions, BellsGiveTheirGainAtTheirFrequency)
{
    const double gains[] = {-15.0, -6.0, -0.5, 3.0, 12.0, 15.0};
    const double frequencies[] = {31.5, 1000.0, 16000.0};
    for (double g : gains)
    {
        for (double f : frequencies)
        {
            // Decibels to a linear ratio: -6 dB gives about 0.501 and 12 dB about 3.981. The
            // tolerances are multiplied by it, so cuts are held as tightly as boosts.
            const double expected = std::pow(10.0, g / 20);
            sBiquad width, table, constantQ;
            cBiquadFunctions::Bell(g, f, 0.7, 1.0, cT96, width.b0, width.b1, width.b2, width.c1, width.c2);
            // The integer 12 is an index into the width table, not a width of 12.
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

// At 0 dB numerator and denominator must be the same polynomial. That is checked on the
// coefficients and not on the response, since the divisor also shrinks c1 and c2 and a scaled
// section is not flat until the divisor is multiplied back.
TEST(BiquadFunctions, ZeroGainSectionsAreFlat)
{
    const double frequencies[] = {20.0, 1000.0, 20000.0};
    for (double f : frequencies)
    {
        for (double scale : {1.0, 2.0, 8.0})
        {
            // The index is what a failure prints: 0 is the bell by width, 1 the bell by table, 2
            // the constant-Q bell, 3 the low shelf and 4 the high shelf.
            std::vector<sBiquad> sections(5);
            cBiquadFunctions::Bell(0.0, f, 3.3, scale, cT96, sections[0].b0, sections[0].b1, sections[0].b2,
                                   sections[0].c1, sections[0].c2);
            cBiquadFunctions::Bell(0.0, f, 20, scale, cT96, sections[1].b0, sections[1].b1, sections[1].b2,
                                   sections[1].c1, sections[1].c2);
            cBiquadFunctions::ConstantQBell(0.0, f, 0.5, scale, cT96, sections[2].b0, sections[2].b1, sections[2].b2,
                                            sections[2].c1, sections[2].c2);
            cBiquadFunctions::LFShelf(0.0, f, scale, cT96, sections[3].b0, sections[3].b1, sections[3].b2,
                                      sections[3].c1, sections[3].c2);
            cBiquadFunctions::HFShelf(0.0, f, scale, cT96, sections[4].b0, sections[4].b1, sections[4].b2,
                                      sections[4].c1, sections[4].c2);
            for (size_t i = 0; i < sections.size(); ++i)
            {
                const sBiquad& s = sections[i];
                // The denominator's leading 1 is not stored, so its counterpart b0 shows the
                // divisor alone: 0.125 at scale 8. The other terms cancel in pairs because both
                // sides are divided alike.
                EXPECT_NEAR(s.b0, 1 / scale, 1e-12) << i << " at " << f;
                EXPECT_NEAR(s.b1, -s.c1, 1e-12) << i << " at " << f;
                EXPECT_NEAR(s.b2, -s.c2, 1e-12) << i << " at " << f;
            }
        }
    }
}

// Indexes outside 0 to 24 must give the section of the nearest end: -3 the one of 0, and 30 the
// one of 24. The tolerance of 0 asks for identical coefficients, not merely close ones.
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
    // 12.022 is the width the table holds at index 24, so both forms describe the same bell and
    // only their constants, about 0.13 percent apart, separate them: unequal, yet within 1e-3.
    cBiquadFunctions::Bell(6.0, 1000.0, 12.022, 1.0, cT96, width.b0, width.b1, width.b2, width.c1, width.c2);
    EXPECT_NE(width.b0, last.b0);
    EXPECT_NEAR(width.b0, last.b0, 1e-3);
}

// Equal boost and cut in series must restore the level at the centre and on both skirts. This
// works because the cut swaps the boost's numerator and denominator.
TEST(BiquadFunctions, ConstantQBoostAndCutAreInverse)
{
    sBiquad boost, cut;
    cBiquadFunctions::ConstantQBell(6.0, 2500.0, 1.7, 1.0, cT96, boost.b0, boost.b1, boost.b2, boost.c1, boost.c2);
    cBiquadFunctions::ConstantQBell(-6.0, 2500.0, 1.7, 1.0, cT96, cut.b0, cut.b1, cut.b2, cut.c1, cut.c2);
    for (double f : {20.0, 300.0, 2500.0, 9000.0, 40000.0})
        EXPECT_NEAR(std::abs(BiquadResponse(boost, f, cFs96) * BiquadResponse(cut, f, cFs96)), 1.0, 1e-9) << f;
}

// The low shelf has its full gain at 0 Hz and the high shelf at half the rate, the only points
// where these first-order sections reach it exactly; at their corner frequency they are still on
// the slope.
TEST(BiquadFunctions, ShelvesReachTheirGainAtTheirEnd)
{
    for (double g : {-12.0, -3.0, 6.0, 15.0})
    {
        const double expected = std::pow(10.0, g / 20);
        sBiquad low, high;
        cBiquadFunctions::LFShelf(g, 100.0, 1.0, cT96, low.b0, low.b1, low.b2, low.c1, low.c2);
        cBiquadFunctions::HFShelf(g, 10000.0, 1.0, cT96, high.b0, high.b1, high.b2, high.c1, high.c2);
        EXPECT_NEAR(BiquadMagnitude(low, 0, cFs96), expected, 1e-9 * expected) << g;
        EXPECT_NEAR(BiquadMagnitude(high, cFs96 / 2, cFs96), expected, 1e-9 * expected) << g;
    }
}

// Pins that the divisor applies to all five coefficients, feedback included, and to nothing else
// in the design.
TEST(BiquadFunctions, EveryFunctionScalesByItsDivisorAndFirstOrderHasNoSecondTerms)
{
    for (const sBiquadCase& c : BiquadAllFunctions())
    {
        const sBiquad unit = c.mDesign(1.0);
        // 3 is not a power of two, so dividing by it rounds; hence a small tolerance and not
        // equality.
        for (double scale : {2.0, 8.0, 3.0})
        {
            const sBiquad scaled = c.mDesign(scale);
            sBiquad expected{unit.b0 / scale, unit.b1 / scale, unit.b2 / scale, unit.c1 / scale, unit.c2 / scale};
            ExpectNear(scaled, expected, 1e-12, c.mName);
        }
        if (c.mFirstOrder)
        {
            // Exactly zero, not nearly: a first-order section must leave the second delays out
            // altogether.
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
    for (double f : {10.0, 1500.0, 2000.0, 30000.0})
    {
        EXPECT_NEAR(BiquadMagnitude(band, f, cFs96), 1.0, 1e-9) << f;
        EXPECT_NEAR(BiquadMagnitude(high, f, cFs96), 1.0, 1e-9) << f;
        // The low-pass branch inverts: |(-m - z^-1) / (1 + m z^-1)| is still 1.
        EXPECT_NEAR(BiquadMagnitude(low, f, cFs96), 1.0, 1e-9) << f;
    }

    // Unity holds for any all-pass coefficients, so the phase is what shows
    // the design. The second-order section turns by half a cycle at its
    // centre; with u = (pi f T)^2 / (Q tan(pi f T)) it turns by a quarter
    // cycle where cos w - u sin w = cos(centre) and by three quarters where
    // cos w + u sin w = cos(centre).
    for (double fs : {96000.0, 48000.0})
    {
        for (double f : {200.0, 2000.0, 9000.0})
        {
            for (double q : {0.5, 0.8, 3.0})
            {
                sBiquad s;
                cBiquadFunctions::AllpassBPF(q, f, 1.0, 1 / fs, s.b0, s.b1, s.b2, s.c1, s.c2);
                // Half the angle the centre frequency turns per sample, so cos(2 * theta) below is
                // the cos(centre) of the conditions above.
                const double theta = cBiquadTestPi * f / fs;
                const double u = theta * theta / (q * std::tan(theta));
                // cos w -/+ u sin w equals sqrt(1 + u^2) cos(w +/- atan u), so both conditions
                // solve to this angle less or plus atan(u). For 2000 Hz at 96000 with Q 0.8, u is
                // about 0.0817 and the two points lie near 1109 and 3600 Hz.
                const double middle = std::acos(std::cos(2 * theta) / std::sqrt(1 + u * u));
                // Turns radians per sample back into hertz, which is what BiquadResponse takes.
                const double toHz = fs / (2 * cBiquadTestPi);
                // Half a cycle may come back as +pi or -pi depending on rounding, so only its size
                // is compared.
                EXPECT_NEAR(std::abs(std::arg(BiquadResponse(s, f, fs))), cBiquadTestPi, 1e-6) << f << " " << q;
                EXPECT_NEAR(std::arg(BiquadResponse(s, (middle - std::atan(u)) * toHz, fs)), -cBiquadTestPi / 2, 1e-6)
                    << f << " " << q;
                // The lag here is three quarters of a cycle, which std::arg wraps from -3 pi / 2
                // to +pi / 2.
                EXPECT_NEAR(std::arg(BiquadResponse(s, (middle + std::atan(u)) * toHz, fs)), cBiquadTestPi / 2, 1e-6)
                    << f << " " << q;
            }
        }
    }
    // The first-order sections turn by a quarter cycle where their warped
    // tangent is 1: at 2 f 0.477 for the high-pass branch (lagging) and at
    // 2 f 0.556 for the low-pass branch, which also inverts (leading).
    for (double fs : {96000.0, 48000.0})
    {
        // The highest pair, 12000 Hz at 48000, keeps the tangent's angle at about 0.87 for the
        // 0.556 factor, below pi / 2 where the tangent would jump.
        for (double f : {100.0, 1500.0, 12000.0})
        {
            sBiquad lp, hp;
            cBiquadFunctions::AllpassLPF(f, 1.0, 1 / fs, lp.b0, lp.b1, lp.b2, lp.c1, lp.c2);
            cBiquadFunctions::AllpassHPF(f, 1.0, 1 / fs, hp.b0, hp.b1, hp.b2, hp.c1, hp.c2);
            // For f = 1500 the quarter turn is looked for at 1431 Hz here and at 1668 Hz for the
            // low branch, not at 1500 Hz itself.
            EXPECT_NEAR(std::arg(BiquadResponse(hp, f * 2 * 0.477, fs)), -cBiquadTestPi / 2, 1e-6) << f;
            EXPECT_NEAR(std::arg(BiquadResponse(lp, f * 2 * 0.556, fs)), cBiquadTestPi / 2, 1e-6) << f;
            EXPECT_NEAR(std::arg(BiquadResponse(hp, 0, fs)), 0.0, 1e-9) << f;
            // At 0 Hz the inverting branch is -1, whose argument may have either sign.
            EXPECT_NEAR(std::abs(std::arg(BiquadResponse(lp, 0, fs))), cBiquadTestPi, 1e-9) << f;
        }
    }
}

namespace
{
// The formulas as defined, written out once more with their own decimal
// constants, so that a changed constant or factor in a function shows.
const double cFormulaPi = 3.141592654;
// Ten digits on purpose of the comparison: the value departs from pi at the tenth decimal, more
// than the 1e-12 allowed in the last test, so a more exact constant here would make that test
// fail.
const double cFormulaTwoPi = 6.283185308;

// One set of arguments for all the functions; each takes the fields it needs and ignores the rest.
// It is filled by position, so the order of the fields counts.
struct sBiquadSettings
{
    double mGain;
    double mFrequency;
    // For the table form of Bell this is the index, held as a double; functions without a shape
    // get 0.
    double mShape; // width, Q or damping
    double mScale;
    double mRate;
};

// Width times widthConstant stands where FormulaConstantQBell has Q, so a larger width gives a
// smaller B and a narrower bell.
sBiquad FormulaBell(const sBiquadSettings& s, double width, double widthConstant)
{
    const double T = 1 / s.mRate;
    const double A = std::pow(10.0, s.mGain / 20);
    // Splits the gain between the two sides so that (1 + r) / (1 - r) = A. For A = 2, r is 1/3 and
    // N to D is 4/3 to 2/3, which is 2.
    const double r = (A - 1) / (A + 1);
    const double t = std::tan(cFormulaPi * s.mFrequency * T);
    const double w = cFormulaTwoPi * s.mFrequency;
    // The bilinear constant, chosen so that the centre frequency lands exactly on f. There the K *
    // K and w * w parts cancel and the gain is left as N / D.
    const double K = w / t;
    const double B = w / (s.mFrequency * width * cFormulaPi * T * (1 / t) * widthConstant);
    const double N = (1 + r) * B * K;
    const double D = (1 - r) * B * K;
    // The divisor goes into a0, through which every coefficient is divided.
    const double a0 = (K * K + D + w * w) * s.mScale;
    // The middle terms of numerator and denominator are equal, so b1 = -c1, and the bell is unity
    // at 0 Hz and at half the rate whatever the gain.
    return {(K * K + N + w * w) / a0, 2 * (w * w - K * K) / a0, (K * K - N + w * w) / a0, -2 * (w * w - K * K) / a0,
            -(K * K - D + w * w) / a0};
}

sBiquad FormulaConstantQBell(const sBiquadSettings& s)
{
    const double T = 1 / s.mRate;
    const double A = std::pow(10.0, s.mGain / 20);
    const double t = std::tan(cFormulaPi * s.mFrequency * T);
    const double w = cFormulaTwoPi * s.mFrequency;
    const double K = w / t;
    const double B = w / (s.mFrequency * s.mShape * cFormulaPi * T * (1 / t));
    // A boost widens the numerator and a cut the denominator, with the other side left at B * K.
    // At +6 dB (A about 1.995) N is 1.995 B K and D is B K; at -6 dB they change places, which
    // makes the two exact inverses.
    const double N = A >= 1 ? A * B * K : B * K;
    const double D = A >= 1 ? B * K : (B / A) * K;
    const double a0 = (K * K + D + w * w) * s.mScale;
    return {(K * K + N + w * w) / a0, 2 * (w * w - K * K) / a0, (K * K - N + w * w) / a0, -2 * (w * w - K * K) / a0,
            -(K * K - D + w * w) / a0};
}

sBiquad FormulaLFShelf(const sBiquadSettings& s)
{
    const double A = std::pow(10.0, s.mGain / 20);
    const double w = cFormulaTwoPi * s.mFrequency;
    const double K = w / std::tan(cFormulaPi * s.mFrequency / s.mRate);
    // Z and P share a fixed sum in the ratio A to 1, so the gain at 0 Hz is Z / P = A, while at
    // half the rate only K remains on both sides and the gain is 1.
    const double Z = (A / (A + 1)) * w * 2 * cFormulaPi;
    const double P = (1 / (A + 1)) * w * 2 * cFormulaPi;
    const double a0 = (K + P) * s.mScale;
    return {(K + Z) / a0, (Z - K) / a0, 0, -(P - K) / a0, 0};
}

sBiquad FormulaHFShelf(const sBiquadSettings& s)
{
    const double A = std::pow(10.0, s.mGain / 20);
    const double w = cFormulaTwoPi * s.mFrequency;
    const double K = w / std::tan(cFormulaPi * s.mFrequency / s.mRate);
    // With this factor E comes out just under the frequency in hertz, about 9990 for 10000. It is
    // alike in numerator and denominator, which keeps 0 Hz at unity; the gain A is Zn / P, at half
    // the rate.
    const double E = w * 0.159;
    const double P = K / (A + 1);
    const double Zn = K * A / (A + 1);
    const double a0 = (E + P) * s.mScale;
    return {(E + Zn) / a0, (E - Zn) / a0, 0, -(E - P) / a0, 0};
}

sBiquad FormulaPass(const sBiquadSettings& s, bool highPass)
{
    const double Q = s.mShape;
    // The cut-off pre-warped for the bilinear transform: 12000 Hz at 96000 gives about 79529 where
    // 2 pi f is 75398.
    const double W = 2 * std::tan(cFormulaPi * s.mFrequency / s.mRate) * s.mRate;
    const double K2 = 2 * s.mRate;
    const double a0 = (K2 * W / Q + K2 * K2 + W * W) * s.mScale;
    // Low and high pass share a0 and the feedback terms and differ only in the numerator; b2
    // repeats b0.
    const double b0 = highPass ? K2 * K2 / a0 : W * W / a0;
    const double b1 = highPass ? -2 * K2 * K2 / a0 : 2 * W * W / a0;
    return {b0, b1, b0, -2 * (W * W - K2 * K2) / a0, -(K2 * K2 + W * W - K2 * W / Q) / a0};
}

// The one-pole counterpart of FormulaPass, with the same pre-warped W and no Q. The two branches
// again differ only in the numerator.
sBiquad FormulaRC(const sBiquadSettings& s, bool highPass)
{
    const double W = 2 * std::tan(cFormulaPi * s.mFrequency / s.mRate) * s.mRate;
    const double K2 = 2 * s.mRate;
    const double a0 = (K2 + W) * s.mScale;
    return {(highPass ? K2 : W) / a0, (highPass ? -K2 : W) / a0, 0, -(W - K2) / a0, 0};
}

sBiquad FormulaAllpassBPF(const sBiquadSettings& s)
{
    const double S = s.mScale;
    const double theta = cFormulaPi * s.mFrequency / s.mRate;
    const double t = std::tan(theta);
    // Works out as theta squared over (Q times t), the u of the all-pass test above.
    const double u = theta / (t * s.mShape / theta);
    const double k = (1 - u) / (1 + u);
    const double cw = std::cos(cFormulaTwoPi * s.mFrequency / s.mRate);
    // At divisor 1 the numerator is the denominator 1, -(k + 1) cw, k read backwards, which is
    // what makes the gain 1 at every frequency.
    return {k / S, -(k + 1) * cw / S, 1 / S, (k + 1) * cw / S, -k / S};
}

sBiquad FormulaAllpassFirstOrder(const sBiquadSettings& s, bool lowBranch)
{
    const double S = s.mScale;
    const double t = std::tan(cFormulaTwoPi * s.mFrequency / s.mRate * (lowBranch ? 0.556 : 0.477));
    // Zero when t is 1, leaving a pure delay of one sample. The low branch negates both numerator
    // terms, which turns the phase by half a cycle and leaves the gain alone.
    const double m = (t - 1) / (t + 1);
    return {(lowBranch ? -m : m) / S, (lowBranch ? -1 : 1) / S, 0, -m / S, 0};
}

sBiquad FormulaShelf2nd(const sBiquadSettings& s, bool high)
{
    const double A = std::pow(10.0, s.mGain / 20);
    // The square root halves the decibels, because P and M enter squared: P / M is R, so F / J is
    // A again.
    const double R = std::sqrt(A);
    const double r = (R - 1) / (R + 1);
    const double P = (1 + r) * cFormulaPi;
    const double M = (1 - r) * cFormulaPi;
    const double w = cFormulaTwoPi * s.mFrequency;
    const double K = w / std::tan(cFormulaPi * s.mFrequency / s.mRate);
    const double D = s.mShape;
    const double G = 2 * K * P * w;
    const double H = 2 * K * M * w;
    if (!high)
    {
        // Low shelf: F and J carry w and rule at 0 Hz, where the gain is F / J = A; at half the
        // rate only E is left on both sides, giving 1.
        const double E = K * K * D, F = P * P * w * w, J = M * M * w * w;
        const double a0 = (E + H + J) * s.mScale;
        return {(E + G + F) / a0, 2 * (F - E) / a0, (E - G + F) / a0, -2 * (J - E) / a0, -(E - H + J) / a0};
    }
    // High shelf: K and w change places in E, F and J, so the gain A moves to half the rate and
    // unity to 0 Hz.
    const double E = w * w * D, F = P * P * K * K, J = M * M * K * K;
    const double a0 = (E + J + H) * s.mScale;
    return {(E + F + G) / a0, 2 * (E - F) / a0, (F - G + E) / a0, -2 * (E - J) / a0, -(J - H + E) / a0};
}

// Pairs a function under test with its formula, both taking the same settings.
struct sBiquadPinnedFunction
{
    const char* mName;
    std::function<sBiquad(const sBiquadSettings&)> mFunction;
    std::function<sBiquad(const sBiquadSettings&)> mFormula;
    // The shapes to run. A function without one still needs a single entry, here 0, since an empty
    // list would skip it without a failure.
    std::vector<double> mShapes;
};

// The adapters below exist because the argument lists differ: some functions have no gain or
// shape, and the pass filters take Q before the frequency and the rate after the period.
std::vector<sBiquadPinnedFunction> BiquadPinnedFunctions()
{
    using B = cBiquadFunctions;
    return {
        {"Bell",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::Bell(s.mGain, s.mFrequency, s.mShape, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaBell(s, s.mShape, 0.3023944391); },
         {0.3, 1.0, 2.5}},
        {"BellTable",
         [](const sBiquadSettings& s) {
             // The cast to int selects the table overload; passing mShape as it is would call the
             // width form.
             sBiquad q;
             B::Bell(s.mGain, s.mFrequency, int(s.mShape), s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) {
             // 25 widths for the indexes 0 to 24, rising, so a higher index means a narrower bell.
             // Running every index makes a change in a single entry show.
             static const double widths[] = {0.92,  0.991, 1.073, 1.169, 1.281, 1.415,  1.492, 1.578, 1.673,
                                             1.781, 1.903, 2.041, 2.145, 2.388, 2.608,  2.872, 3.194, 3.596,
                                             4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};
             // The formula repeats the clamp, so the shapes -2 and 40 are expected to act as 0 and
             // 24.
             const int index = s.mShape < 0 ? 0 : s.mShape > 24 ? 24 : int(s.mShape);
             return FormulaBell(s, widths[index], 0.30201242);
         },
         {-2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 40}},
        {"ConstantQBell",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::ConstantQBell(s.mGain, s.mFrequency, s.mShape, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         FormulaConstantQBell,
         {0.4, 1.4, 6.0}},
        {"LFShelf",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::LFShelf(s.mGain, s.mFrequency, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         FormulaLFShelf,
         {0}},
        {"HFShelf",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::HFShelf(s.mGain, s.mFrequency, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         FormulaHFShelf,
         {0}},
        {"HPF",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::HPF(s.mShape, s.mFrequency, s.mScale, 1 / s.mRate, s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaPass(s, true); },
         {0.5, 0.707106781187, 2.0}},
        {"LPF",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::LPF(s.mShape, s.mFrequency, s.mScale, 1 / s.mRate, s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaPass(s, false); },
         {0.5, 0.707106781187, 2.0}},
        {"LPRC",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::LPRC(s.mFrequency, s.mScale, 1 / s.mRate, s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaRC(s, false); },
         {0}},
        {"HPRC",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::HPRC(s.mFrequency, s.mScale, 1 / s.mRate, s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaRC(s, true); },
         {0}},
        {"AllpassBPF",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::AllpassBPF(s.mShape, s.mFrequency, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         FormulaAllpassBPF,
         {0.5, 0.8, 4.0}},
        {"AllpassLPF",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::AllpassLPF(s.mFrequency, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaAllpassFirstOrder(s, true); },
         {0}},
        {"AllpassHPF",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::AllpassHPF(s.mFrequency, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaAllpassFirstOrder(s, false); },
         {0}},
        {"LFShelf2nd",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::LFShelf2nd(s.mGain, s.mFrequency, s.mShape, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaShelf2nd(s, false); },
         {0.5, 1.4}},
        {"HFShelf2nd",
         [](const sBiquadSettings& s) {
             sBiquad q;
             B::HFShelf2nd(s.mGain, s.mFrequency, s.mShape, s.mScale, 1 / s.mRate, q.b0, q.b1, q.b2, q.c1, q.c2);
             return q;
         },
         [](const sBiquadSettings& s) { return FormulaShelf2nd(s, true); },
         {0.5, 1.4}},
    };
}
}

// Runs each function over every combination of point, gain, its own shapes and divisor. Gains are
// also run for functions that take none, which merely repeats the same section.
TEST(BiquadFunctions, EveryFunctionGivesTheWordsOfItsFormula)
{
    struct sPoint
    {
        double mRate;
        double mFrequency;
    };
    // Two rates, so that a function relying on one fixed rate would fail at the other.
    const sPoint points[] = {{96000, 20}, {96000, 440},  {96000, 6000}, {96000, 30000},
                             {48000, 60}, {48000, 2500}, {48000, 15000}};
    for (const sBiquadPinnedFunction& fn : BiquadPinnedFunctions())
    {
        for (const sPoint& p : points)
        {
            for (double gain : {-15.0, -4.5, 3.0, 12.0})
            {
                for (double shape : fn.mShapes)
                {
                    for (double scale : {1.0, 8.0})
                    {
                        const sBiquadSettings settings{gain, p.mFrequency, shape, scale, p.mRate};
                        const sBiquad got = fn.mFunction(settings);
                        const sBiquad want = fn.mFormula(settings);
                        // The tolerance follows the largest coefficient, so it shrinks along with
                        // the section at divisor 8 and the check stays equally strict at both
                        // divisors.
                        const double size = std::max({std::abs(want.b0), std::abs(want.b1), std::abs(want.b2),
                                                      std::abs(want.c1), std::abs(want.c2)});
                        ExpectNear(got, want, 1e-12 * size,
                                   std::string(fn.mName) + " " + std::to_string(gain) + " dB " +
                                       std::to_string(p.mFrequency) + " Hz at " + std::to_string(p.mRate) + ", shape " +
                                       std::to_string(shape) + ", scale " + std::to_string(scale));
                    }
                }
            }
        }
        // Checked after each function and not each point: the table bell alone makes 7 * 4 * 27 *
        // 2 = 1512 sections, so its faults are all listed, but the functions after it are not run.
        if (HasFailure())
            FAIL() << "stopped after " << fn.mName;
    }
}
