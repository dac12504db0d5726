// The curves of the parametric EQ graphs against the filters' transfer
// functions computed here on their own, and the coordinate system's guards.

#include "GraphTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include <cmath>
#include <complex>
#include <limits>

namespace PEQCurveModelTests
{
using tComplex = std::complex<double>;
// Rounded to nine decimals. It turns hertz into radians and also appears as a plain extra factor
// in the shelves.
constexpr double cTwoPi = 6.283185308;
constexpr double cPi = 3.141592654;
// The index is the high byte of a band's Q word, so 0x0800 means entry 8, or 1.673, and 0x1800 the
// last entry, 12.022.
const double cWidths[25] = {0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041, 2.145,
                            2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

// Decibels of a magnitude: 0.5 gives -6.02. A magnitude of zero would give minus infinity here,
// where MagnitudeToDb answers -80.
double Db(tComplex h)
{
    return 20 * std::log10(std::abs(h));
}

// A PEQ band's response at hertz, from its transfer function.
double PEQBandDb(int type, double gainDb, double frequency, int widthIndex, double hertz)
{
    // The response to a steady sine is the transfer function on the imaginary axis.
    const tComplex s(0, cTwoPi * hertz);
    const double w = cTwoPi * frequency;
    // The gain as a linear factor: +12 dB gives a = 3.981 and d = 4.981.
    const double a = std::pow(10.0, gainDb / 20);
    const double d = 1 + a;
    switch (type)
    {
    case 1:
    {
        // w already holds 2 pi, so k carries it twice. Towards s = 0 the quotient becomes a, the
        // full gain; far above the corner it becomes 1, or 0 dB.
        const double k = cTwoPi * w;
        return Db((s + k * a / d) / (s + k / d));
    }
    case 2:
        // The mirror image of the low shelf: 1 towards s = 0 and a for high frequencies.
        return Db((cTwoPi * (a / d) * s + w) / (cTwoPi * (1 / d) * s + w));
    case 3:
        return Db(w * w / (s * s + (w / 0.707106781187) * s + w * w));
    case 4:
        return Db(s * s / (s * s + (w / 0.707106781187) * s + w * w));
    default:
    {
        // At the band's own frequency s * s + w * w is zero, leaving (m + c) / (m - c), which
        // equals a whatever the width. A larger table entry makes m smaller and the bell narrower:
        // m is 3.415 at index 0 and 0.261 at index 24. At 0 dB c is zero and the curve is flat.
        const double m = cPi / cWidths[widthIndex];
        const double c = m * (a - 1) / d;
        return Db((s * s + (m + c) * w * s + w * w) / (s * s + (m - c) * w * s + w * w));
    }
    }
}

// Second-order high pass whose magnitude at w equals q, so q = 0.7071 means -3.01 dB there.
tComplex HighPassSection(tComplex s, double w, double q)
{
    return s * s / (s * s + (w / q) * s + w * w);
}

// Type 1 is a first-order stage times one section, type 2 two sections, type 3 a first-order stage
// and a section with separate corners, and anything else a single section.
double HighPassDb(int type, double frequency, double hertz)
{
    const tComplex s(0, cTwoPi * hertz);
    const double w = cTwoPi * frequency;
    switch (type)
    {
    case 1:
        return Db(s / (s + w) * HighPassSection(s, w, 1.0));
    case 2:
        // The two q values multiply to 0.7071, so the pair is also at -3.01 dB at w.
        return Db(HighPassSection(s, w, 0.541196100146) * HighPassSection(s, w, 1.306562964876));
    case 3:
        // Both corners lie below the nominal one: for 1000 Hz they are at about 756 and 691 Hz.
        return Db(s / (s + w / 1.32267579991) * HighPassSection(s, w / 1.44761713315, 0.691046625825));
    default:
        return Db(HighPassSection(s, w, 0.707106781187));
    }
}

// The hertz of a column as the graph places it.
double ColumnHertz(const cPEQGraph& graph, int column)
{
    // Held as int so that the product with the column fits. Columns are linear in frequency words,
    // and the division truncates: over 10699 to 56621 and 700 columns, column 300 is 10699 + 19680
    // = 30379.
    const int span = graph.MaximumWord() - graph.MinimumWord();
    return UWORDToFreq(UWORD(graph.MinimumWord() + span * column / graph.Width()));
}

class PEQCurveModel : public GraphTest::cGraphFixture
{
protected:
    void SetUp() override
    {
        GraphTest::cGraphFixture::SetUp();
        mGraph.reset(new cParametricWidget(nullptr));
        mGraph->resize(700, 300);
        mGraph->Init("Curve Graph", cParametricWidget::ePEQModeChannel, "Curve HPF", "Curve LPF");
    }
    void TearDown() override
    {
        // The widget must be gone before the base fixture takes down what it set up.
        mGraph.reset();
        GraphTest::cGraphFixture::TearDown();
    }

    std::unique_ptr<cParametricWidget> mGraph;
};

TEST_F(PEQCurveModel, BandCurves_MatchTheirTransferFunctionsInEveryColumn)
{
    const cPEQGraph& graph = *mGraph->GetGraph();
    // The loops and column numbers below count on the 700 pixels from SetUp having reached the
    // graph.
    ASSERT_EQ(graph.Width(), 700);
    cPEQBand* band = mGraph->Band(1);
    const double hertz[] = {35.0, 1000.0, 12000.0};
    // Five types, four gains, three widths and three frequencies make 180 curves, each sampled in
    // 100 columns.
    for (int type = 0; type <= 4; ++type)
        for (double gain : {-12.0, 0.0, 6.0, 12.0})
            for (int width : {0, 12, 24})
                for (double frequency : hertz)
                {
                    const UWORD word = FreqToUWORD(frequency);
                    mGraph->SetEQType(1, UBYTE(type));
                    mGraph->SetGain(1, GAIN(gain * 256));
                    mGraph->SetFreq(1, word);
                    mGraph->SetQ(1, UWORD(width << 8));
                    // Nothing paints in this test, so the curve is computed by hand after the four
                    // setters.
                    band->UpdateSPlaneCalculation(&graph);
                    // Converted back from the word, because the band only knows the frequency as
                    // the word can hold it.
                    const double f = UWORDToFreq(word);
                    for (int i = 0; i < graph.Width(); i += 7)
                    {
                        const double expected = PEQBandDb(type, gain, f, width, ColumnHertz(graph, i));
                        ASSERT_NEAR(band->ResponseDb()[i], expected, 0.01)
                            << "type " << type << " gain " << gain << " width " << width << " at " << frequency
                            << " Hz, column " << i;
                        // The pixel curve must be the decibel curve put through the graph's own
                        // gain scale, not a second calculation.
                        ASSERT_FLOAT_EQ(band->ResponsePixels()[i], graph.GetGraphPosFromGain(band->ResponseDb()[i]));
                    }
                }
}

TEST_F(PEQCurveModel, BellReachesItsGainAtItsFrequency_ShelvesReachHalfWhereTheEngineHasThem)
{
    const cPEQGraph& graph = *mGraph->GetGraph();
    const int column = 300;
    // The same arithmetic as ColumnHertz, so the band's frequency falls exactly on column 300 and
    // the peak can be checked to 1e-9.
    const UWORD word =
        UWORD(graph.MinimumWord() + (graph.MaximumWord() - graph.MinimumWord()) * column / graph.Width());
    cPEQBand* band = mGraph->Band(2);
    mGraph->SetEQType(2, ePEQBell);
    mGraph->SetGain(2, 12 * 256);
    mGraph->SetFreq(2, word);
    mGraph->SetQ(2, 0x0800);
    band->UpdateSPlaneCalculation(&graph);
    EXPECT_NEAR(band->ResponseDb()[column], 12.0, 1e-9);
    EXPECT_LT(band->ResponseDb()[column - 40], 12.0);
    EXPECT_LT(band->ResponseDb()[column + 40], 12.0);

    // The shelves keep their 2 pi factor: +12 dB at 1 kHz is half way at
    // 2.52 kHz (low shelf) and at 397 Hz (high shelf).
    EXPECT_NEAR(PEQBandDb(ePEQLowShelf, 12, 1000, 0, 2516.8), 6.0, 0.01);
    EXPECT_NEAR(PEQBandDb(ePEQHighShelf, 12, 1000, 0, 397.3), 6.0, 0.01);
    EXPECT_NEAR(PEQBandDb(ePEQLowShelf, 12, 1000, 0, 20), 12.0, 0.05);
    EXPECT_NEAR(PEQBandDb(ePEQHighShelf, 12, 1000, 0, 20000), 12.0, 0.05);
}

TEST_F(PEQCurveModel, HighPassTypes_MatchTheirTransferFunctions_AndFallByTheirOrder)
{
    const cPEQGraph& graph = *mGraph->GetGraph();
    cHPFBand* band = mGraph->GetPreampHPFBand();
    ASSERT_NE(band, nullptr);
    // Decibels per octave by type: 6 for each order of the filter.
    const double slopes[4] = {12, 18, 24, 18};
    for (int type = 0; type < 4; ++type)
    {
        mGraph->SetHPFType(eHighPassType(type));
        mGraph->SetHPFFreq(FreqToUWORD(2000.0));
        band->UpdateSPlaneCalculation(&graph);
        const double f = UWORDToFreq(band->Frequency());
        for (int i = 0; i < graph.Width(); i += 5)
            ASSERT_NEAR(band->ResponseDb()[i], HighPassDb(type, f, ColumnHertz(graph, i)), 0.01)
                << "type " << type << " column " << i;
        // An octave well below the corner.
        EXPECT_NEAR(HighPassDb(type, f, f / 16) - HighPassDb(type, f, f / 32), slopes[type], 0.2) << "type " << type;
    }
    EXPECT_NEAR(HighPassDb(0, 1000, 1000), -3.01, 0.01);
    EXPECT_NEAR(HighPassDb(2, 1000, 1000), -3.01, 0.01);
    // Any other type is the 12 dB Butterworth.
    mGraph->SetHPFType(eHighPassType(7));
    band->UpdateSPlaneCalculation(&graph);
    EXPECT_NEAR(band->ResponseDb()[100], HighPassDb(0, UWORDToFreq(band->Frequency()), ColumnHertz(graph, 100)), 0.01);

    // Silence gets a finite floor, as the logarithm of zero could not be drawn.
    EXPECT_EQ(PEQCurve::MagnitudeToDb(0.0), -80.0);
}

// A width index beyond the table draws as its last entry (it read past the
// table before), traced when it arrives.
TEST_F(PEQCurveModel, WidthIndexBeyondTheTable_IsDrawnAsTheLastEntry)
{
    const cPEQGraph& graph = *mGraph->GetGraph();
    cPEQBand* band = mGraph->Band(1);
    mGraph->SetEQType(1, ePEQBell);
    mGraph->SetGain(1, 9 * 256);
    mGraph->SetFreq(1, FreqToUWORD(500.0));
    mGraph->SetQ(1, 0x1800);
    band->UpdateSPlaneCalculation(&graph);
    // A copy, because the next calculation changes the band's own values.
    const std::vector<double> last = band->ResponseDb();
    // 0x19 is index 25, the first one past the table; the others try a full low byte and the
    // largest index.
    for (UWORD width : {UWORD(0x1900), UWORD(0x19FF), UWORD(0xFF00)})
    {
        // A new capture for each width, opened before SetQ, so a message from an earlier width
        // cannot satisfy the check.
        cTraceCapture trace;
        mGraph->SetQ(1, width);
        EXPECT_TRUE(trace.Contains("beyond the table")) << std::hex << width;
        band->UpdateSPlaneCalculation(&graph);
        // Equality is demanded, not closeness, because both curves must come from the same table
        // entry.
        for (int i = 0; i < graph.Width(); i += 10)
            ASSERT_DOUBLE_EQ(band->ResponseDb()[i], last[i]) << std::hex << width << " column " << std::dec << i;
    }
    EXPECT_EQ(mGraph->GetGraphQ(1), 0xFF00) << "the word is kept as it came";
}

// A graph without columns, or with an empty range, computes nothing from
// them (each divided by zero) and traces the refused range.
TEST_F(PEQCurveModel, NoColumnsOrEmptyRanges_ComputeNothing)
{
    // Used without a widget, so it has no width until Resize is called below.
    cPEQGraph graph;
    EXPECT_EQ(graph.MinimumWord(), 10699);
    EXPECT_EQ(graph.MaximumWord(), 56621);
    {
        cTraceCapture trace;
        EXPECT_EQ(graph.GetFreqFromGraphPos(UWORD(5)), graph.MinimumWord());
        EXPECT_TRUE(trace.Contains("no columns"));
    }
    graph.SetGainRange(-20, 20);
    graph.Resize(QSize(400, 200));
    // 200 pixels over the 40 dB from -20 to +20.
    EXPECT_DOUBLE_EQ(graph.PixelsPerDb(), 5.0);
    EXPECT_FLOAT_EQ(graph.GetGraphPosFromFreq(10699), 0.0f);
    EXPECT_FLOAT_EQ(graph.GetGraphPosFromFreq(56621), 400.0f);

    struct sCase
    {
        signed char mMinimumGain, mMaximumGain;
        UWORD mMinimumWord, mMaximumWord;
    };
    // One case has both ends equal, the other has them reversed; both count as empty.
    const sCase refused[] = {{6, 6, 20000, 20000}, {10, -10, 30000, 20000}};
    for (const sCase& c : refused)
    {
        cTraceCapture trace;
        graph.SetGainRange(c.mMinimumGain, c.mMaximumGain);
        graph.SetFreqRange(c.mMinimumWord, c.mMaximumWord);
        // One message from each of the two setters.
        EXPECT_EQ(trace.CountPrinted("is empty - ignored"), 2);
        // A refused range leaves the former one in force, so the scale, the upper gain and the
        // lowest word stay as they were.
        EXPECT_DOUBLE_EQ(graph.PixelsPerDb(), 5.0);
        EXPECT_EQ(graph.MaximumGain(), 20);
        // Dividing by an empty range would give infinity or not-a-number here.
        const float x = graph.GetGraphPosFromFreq(30000);
        EXPECT_TRUE(std::isfinite(x));
        EXPECT_EQ(graph.MinimumWord(), 10699);
    }
    // A new height at the same width changes nothing.
    graph.Resize(QSize(400, 100));
    EXPECT_EQ(graph.Height(), 200);
}

TEST_F(PEQCurveModel, BandTypesAndPassFilterFrequency)
{
    cPEQBand* low = mGraph->Band(0);
    EXPECT_EQ(low->EQType(), ePEQLowShelf);
    low->SetEQType(ePEQHighPass);
    EXPECT_FALSE(low->UsesGain());
    low->IncrementEQType(); // {1, 0, 4}: 4 wraps to 1
    EXPECT_EQ(low->EQType(), ePEQLowShelf);
    low->SetEQType(ePEQHighShelf); // not in the list: the position stays
    EXPECT_EQ(low->EQType(), ePEQHighShelf);
    // The wrap above put the position at the start of the list, and setting an unlisted type did
    // not move it.
    EXPECT_EQ(low->TypePosition(), 0);
    cPEQBand* middle = mGraph->Band(1);
    middle->IncrementEQType();
    EXPECT_EQ(middle->EQType(), ePEQBell);

    cHPFBand* highPass = mGraph->GetPreampHPFBand();
    mGraph->SetHPFFreq(FreqToUWORD(100.0));
    // Calculating clears the request, so the next check can tell whether setting the same word
    // raises it again.
    mGraph->GetPreampHPFBand()->UpdateSPlaneCalculation(mGraph->GetGraph());
    EXPECT_FALSE(highPass->NeedsCalculation());
    mGraph->SetHPFFreq(FreqToUWORD(100.0));
    EXPECT_FALSE(highPass->NeedsCalculation()) << "the same frequency asks for nothing";
}

// Every width of the table draws the bell of its own entry.
TEST_F(PEQCurveModel, EveryWidthOfTheTable_DrawsTheBellOfItsEntry)
{
    const cPEQGraph& graph = *mGraph->GetGraph();
    cPEQBand* band = mGraph->Band(1);
    const UWORD word = FreqToUWORD(1000.0);
    mGraph->SetEQType(1, ePEQBell);
    // A gain other than 0 dB is needed: at 0 dB the bells of all widths are the same flat line.
    mGraph->SetGain(1, GAIN(12 * 256));
    mGraph->SetFreq(1, word);
    const double f = UWORDToFreq(word);
    for (int width = 0; width < 25; ++width)
    {
        // Compared exactly, so a changed entry is reported by index even if its curve stays within
        // 0.01 dB.
        EXPECT_EQ(PEQCurve::cWidthTable[width], cWidths[width]) << "width " << width;
        mGraph->SetQ(1, UWORD(width << 8));
        band->UpdateSPlaneCalculation(&graph);
        for (int i = 0; i < graph.Width(); i += 7)
            ASSERT_NEAR(band->ResponseDb()[i], PEQBandDb(ePEQBell, 12, f, width, ColumnHertz(graph, i)), 0.01)
                << "width " << width << ", column " << i;
    }
}
} // namespace PEQCurveModelTests
