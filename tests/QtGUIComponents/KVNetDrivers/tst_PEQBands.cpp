// The EQ graph's band models against the closed forms of their filters,
// curve simplification, and drags and pinches.

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Columns at chosen frequency words.
class cTableAxes : public iPEQGraphAxes
{
public:
    explicit cTableAxes(std::vector<UWORD> words)
        : mWords(std::move(words))
    {
    }
    float GetGraphPosFromFreq(UWORD) const override { return 0.0f; }
    UWORD GetFreqFromGraphPos(UWORD x) const override { return mWords[std::min<size_t>(x, mWords.size() - 1)]; }
    float GetGraphPosFromGain(double dB) const override { return static_cast<float>((20.0 - dB) * 8.125 + 0.5); }
    double GetGainFromGraphPos(UWORD) const override { return 0.0; }

private:
    std::vector<UWORD> mWords;
};

// The default graph, with exactly 70 frequency words per column so that
// columns lie symmetrically on the log axis.
cPEQGraphAxes EvenAxes()
{
    cPEQGraphAxes axes(649, 325, -20.0, 20.0);
    axes.SetFrequencyRange(10699, 10699 + 649 * 70);
    return axes;
}

double Butterworth(double x, int order, bool highPass)
{
    const double x2n = std::pow(x, 2 * order);
    return 10.0 * std::log10(highPass ? x2n / (1.0 + x2n) : 1.0 / (1.0 + x2n));
}

template<typename tBand>
void Calculate(tBand& band, const iPEQGraphAxes& axes, UBYTE type, UWORD frequency, SWORD gain = 0, UWORD width = 0)
{
    band.SetOwner(&axes);
    band.SetPixelWidth(649);
    band.SetType(type);
    band.SetFrequency(frequency);
    band.SetGain(static_cast<UWORD>(gain));
    band.SetWidth(width);
    band.UpdateSPlaneCalculation();
}
} // namespace

TEST(PEQBands, FrequencyWordsOfTheAxisEnds)
{
    EXPECT_NEAR(UWORDToFreq(10699), 20.0, 20.0 * 1e-4);
    EXPECT_NEAR(UWORDToFreq(56622), 20000.0, 20000.0 * 1e-4);
}

TEST(PEQBands, PassFiltersAreButterworthAtEveryColumn)
{
    const cPEQGraphAxes axes = EvenAxes();
    const UWORD frequency = 10699 + 300 * 70;
    struct sCase
    {
        bool hpf;
        UBYTE type;
        int order;
        bool highPass;
    };
    for (const sCase& c : {sCase{true, 0, 2, true}, sCase{true, 1, 3, true}, sCase{true, 2, 4, true},
                           sCase{false, cPEQQmlBand::HPASS, 2, true}, sCase{false, cPEQQmlBand::LPASS, 2, false}})
    {
        cHPFQmlBand hpf;
        cPEQQmlBand peq;
        cPEQQmlBandBase& band = c.hpf ? static_cast<cPEQQmlBandBase&>(hpf) : peq;
        if (c.hpf)
            Calculate(hpf, axes, c.type, frequency);
        else
            Calculate(peq, axes, c.type, frequency, 3072, 0x0800); // gain and width ignored
        ASSERT_EQ(band.GetDecibels().size(), 650u);
        const double w0 = UWORDToFreq(frequency) * 6.283185308;
        for (size_t i = 0; i < 650; ++i)
        {
            const double x = band.GetAngularFrequencies()[i] / w0;
            ASSERT_NEAR(band.GetDecibels()[i], Butterworth(x, c.order, c.highPass), 0.01)
                << "type " << int(c.type) << (c.hpf ? " HPF" : " PEQ") << " column " << i;
        }
    }

    // The Bessel slope is 3.01 dB down at its frequency.
    cHPFQmlBand bessel;
    Calculate(bessel, axes, 3, frequency);
    EXPECT_NEAR(bessel.GetDecibels()[300], -3.01, 0.01);
}

TEST(PEQBands, BellPeaksAtItsGainFlatAtZeroAndMirrorsOnTheLogAxis)
{
    const cPEQGraphAxes axes = EvenAxes();
    const UWORD frequency = 10699 + 320 * 70;
    for (UWORD width : {UWORD(0x0000), UWORD(0x0C80), UWORD(0x1880)})
    {
        cPEQQmlBand bell;
        Calculate(bell, axes, cPEQQmlBand::BELL, frequency, 3072, width);
        EXPECT_NEAR(bell.GetDecibels()[320], 12.0, 0.01) << width;
        for (int k = 1; k <= 320; k += 7)
            ASSERT_NEAR(bell.GetDecibels()[320 - k], bell.GetDecibels()[320 + k], 0.01) << width << " offset " << k;

        Calculate(bell, axes, cPEQQmlBand::BELL, frequency, -2560, width);
        EXPECT_NEAR(bell.GetDecibels()[320], -10.0, 0.01);
    }

    cPEQQmlBand flat;
    Calculate(flat, axes, cPEQQmlBand::BELL, frequency, 0, 0x0400);
    for (double dB : flat.GetDecibels())
        ASSERT_NEAR(dB, 0.0, 1e-9);
    // A flat response on the default graph is one straight line: its two ends.
    ASSERT_EQ(flat.GetCurve().size(), 2u);
    EXPECT_EQ(flat.GetCurve()[0], QPointF(0.0, 163.0));
    EXPECT_EQ(flat.GetCurve()[1], QPointF(649.0, 163.0));
}

TEST(PEQBands, ShelvesReachTheirGainAtTheEndAndHalfOfItBetweenTheirCorners)
{
    const double gainDB = 12.0;
    const double a = std::pow(10.0, gainDB / 20.0);
    struct sCase
    {
        UBYTE type;
        UWORD frequency;
        // The shelf's zero and pole in rad/s, from w0.
        std::function<double(double)> zero, pole;
        size_t end; // the column that lies far beyond the corners
    };
    const double twoPi = 6.283185308;
    const std::vector<sCase> cases = {
        {cPEQQmlBand::LFSHELF, 56622, [&](double w0) { return twoPi * w0 * a / (1 + a); },
         [&](double w0) { return twoPi * w0 / (1 + a); }, 0},
        {cPEQQmlBand::HFSHELF, 10699, [&](double w0) { return w0 / (twoPi * a / (1 + a)); },
         [&](double w0) { return w0 / (twoPi / (1 + a)); }, 649},
    };
    for (const sCase& c : cases)
    {
        cPEQGraphAxes axes;
        cPEQQmlBand shelf;
        Calculate(shelf, axes, c.type, c.frequency, static_cast<SWORD>(gainDB * 256));
        EXPECT_NEAR(shelf.GetDecibels()[c.end], gainDB, 0.01) << int(c.type);

        // A column at the geometric mean of zero and pole reads half the gain.
        const double w0 = UWORDToFreq(c.frequency) * twoPi;
        const double middle = std::sqrt(c.zero(w0) * c.pole(w0)) / twoPi;
        cTableAxes table({FreqToUWORD(middle)});
        cPEQQmlBand at;
        at.SetOwner(&table);
        at.SetPixelWidth(0);
        at.SetType(c.type);
        at.SetFrequency(c.frequency);
        at.SetGain(static_cast<UWORD>(static_cast<SWORD>(gainDB * 256)));
        at.UpdateSPlaneCalculation();
        ASSERT_EQ(at.GetDecibels().size(), 1u);
        EXPECT_NEAR(at.GetDecibels()[0], gainDB / 2, 0.01) << int(c.type);
    }
}

TEST(PEQBands, AWidthIndexBeyondTheTableIsTracedAndDrawnAtTheLast)
{
    const cPEQGraphAxes axes = EvenAxes();
    cPEQQmlBand wide, last;
    cTraceCapture trace;
    Calculate(wide, axes, cPEQQmlBand::BELL, 30000, 1536, 0x1900);
    EXPECT_TRUE(trace.Contains("Width index out of range 25"));
    Calculate(last, axes, cPEQQmlBand::BELL, 30000, 1536, 0x1800);
    EXPECT_EQ(wide.GetDecibels(), last.GetDecibels());
}

TEST(PEQBands, SimplifyCurveKeepsEndsAndBends)
{
    using tPoints = std::vector<QPointF>;
    tPoints straight;
    for (int i = 0; i < 650; ++i)
        straight.emplace_back(i, 100.0 - 0.25 * i);
    struct sCase
    {
        tPoints in;
        tPoints out;
    };
    const std::vector<sCase> cases = {
        {{{0, 0}, {1, 5}}, {{0, 0}, {1, 5}}},
        {{{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {2, 2}}},
        {{{0, 0}, {1, 0.2}, {2, 0}}, {{0, 0}, {1, 0.2}, {2, 0}}},     // 0.2 pixel off the line
        {{{0, 0}, {1, 0.05}, {2, 0}}, {{0, 0}, {2, 0}}},              // 0.05 pixel off
        {{{0, 0}, {1, 0}, {2, 0}, {3, 4}}, {{0, 0}, {2, 0}, {3, 4}}}, // the bend stays
        {straight, {straight.front(), straight.back()}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve(c.in), c.out) << c.in.size() << " points";
    EXPECT_NEAR(cPEQQmlBandBase::PerpendicularDistanceSquared({0, 0}, {1, 3}, {2, 0}), 9.0, 1e-12);
}

TEST(PEQBands, DragsAndPinchesStayInTheirRanges)
{
    cPEQGraphAxes axes; // 649 x 325, -20 to +20 dB
    cPEQQmlBand band;

    // Without a graph: no drag, no columns, no curve, drag point (0, 0).
    band.setDragPos(300, 100);
    band.SetPixelWidth(649);
    band.UpdateSPlaneCalculation();
    EXPECT_EQ(band.GetFrequency(), 10699);
    EXPECT_TRUE(band.GetAngularFrequencies().empty());
    EXPECT_TRUE(band.GetDecibels().empty());
    EXPECT_EQ(band.graphDragPoint(), QPointF(0, 0));

    band.SetOwner(&axes);
    QSignalSpy freq(&band, &cPEQQmlBandBase::FreqChanged);
    QSignalSpy gain(&band, &cPEQQmlBandBase::GainChanged);
    band.setDragPos(-20, 0); // negative counts as 0; the top is +20 dB, beyond the band's +15
    EXPECT_EQ(band.GetFrequency(), 10699);
    EXPECT_EQ(band.GetGain(), 3840);
    EXPECT_EQ(freq.count(), 1);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_TRUE(band.NeedsRecalculation());
    band.setDragPos(1000, 163 + 41); // beyond the width: 20 kHz; about -5 dB
    EXPECT_EQ(band.GetFrequency(), 56622);
    EXPECT_EQ(band.GetGain(), static_cast<int>((20.0 - 204 / 8.125) * 256));
    EXPECT_EQ(band.graphDragPoint().x(), 649.0);

    // A low-pass drag moves only the frequency, but its gain is kept in range.
    band.SetType(cPEQQmlBand::LPASS);
    band.SetGain(static_cast<UWORD>(SWORD(-5000)));
    band.setDragPos(0, 0);
    EXPECT_EQ(band.GetFrequency(), 10699);
    EXPECT_EQ(band.GetGain(), -3840);

    // Pinching: 1 mm is 1/50 of the width range; the ends hold.
    QSignalSpy width(&band, &cPEQQmlBandBase::WidthChanged);
    band.SetWidth(6272);
    band.setPinchDelta(-1.0);
    EXPECT_EQ(band.GetWidth(), 6272);
    band.setPinchDelta(1.0);
    EXPECT_EQ(band.GetWidth(), static_cast<int>(6272 - 6272 / 50.0));
    band.setPinchDelta(100.0);
    EXPECT_EQ(band.GetWidth(), 0);
    EXPECT_EQ(width.count(), 3);

    // The high-pass filter band drags only its frequency and ignores pinches.
    cHPFQmlBand hpf;
    hpf.SetOwner(&axes);
    QSignalSpy hpfGain(&hpf, &cPEQQmlBandBase::GainChanged);
    hpf.SetFrequencyRangeMinMax(15000, 30000);
    hpf.setDragPos(649, 0);
    EXPECT_EQ(hpf.GetFrequency(), 30000);
    hpf.setPinchDelta(5.0);
    EXPECT_EQ(hpf.GetWidth(), 0);
    EXPECT_EQ(hpfGain.count(), 0);
}

// A drag straight up or down keeps the band in its column: its frequency
// stays the word it was, although the column stands for many words; a move
// of one column takes the word that column maps to.
TEST(PEQBands, AVerticalDragKeepsTheFrequency_ASidewaysOneTakesTheColumns)
{
    cPEQGraphAxes axes; // 649 x 325, -20 to +20 dB
    cPEQQmlBand band;
    band.SetOwner(&axes);
    for (double hz : {200.0, 1000.0, 31.5, 12500.0})
    {
        const UWORD word = FreqToUWORD(hz);
        band.SetFrequency(word);
        const QPointF point = band.graphDragPoint();
        for (int dy : {-40, 25})
        {
            band.setDragPos(int(point.x()), int(point.y()) + dy);
            EXPECT_EQ(band.GetFrequency(), word) << hz << " Hz, " << dy;
        }
        band.setDragPos(int(point.x()) + 1, int(point.y()));
        EXPECT_EQ(band.GetFrequency(), axes.GetFreqFromGraphPos(UWORD(point.x() + 1))) << hz << " Hz";
        EXPECT_GT(band.GetFrequency(), word) << hz << " Hz";
    }
}

TEST(PEQBands, TheWidthTableHoldsTheQOfEveryWidthIndex)
{
    const double widths[25] = {0.92,  0.991, 1.073, 1.169, 1.281, 1.415,  1.492, 1.578, 1.673,
                               1.781, 1.903, 2.041, 2.145, 2.388, 2.608,  2.872, 3.194, 3.596,
                               4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};
    ASSERT_EQ(cPEQQmlBandBase::NUMBER_OF_WIDTH_VALUES, 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP[i], widths[i]) << "width " << i;
}
