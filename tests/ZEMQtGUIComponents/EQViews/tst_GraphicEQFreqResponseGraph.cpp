// The graphic EQ's response graph: band responses against the test's own
// evaluation of the biquad in double, the summed curve, coefficient
// messages refused, curves kept across a resize, the analyser's bars and
// peak band, separate curves and bypass by probe, and the driver's redraw
// request re-announcing the selected channel once.

#include "EQViewsTestSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQFreqResponseGraph.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <memory>

namespace GEQResponseTests
{
// Drives the graph through messages to its two drivers, one for the equaliser and one for the
// analyser, and checks the dB values it reports and the pixels it paints. Coefficients travel as
// fixed-point words in which this constant stands for 1.0; the helpers build them from a filter
// design and work out the expected response from the same words. Make has to run before the send
// helpers, because it records the driver handles they post to. A test that needs a selected
// channel sets mHolder before Make, since the graph receives the holder when it is constructed.
constexpr double cUnit = 268435456.0; // 2^28

struct sBiquad
{
    double mA0, mA1, mA2, mB1, mB2;
};

// A peaking band as a textbook biquad in double, normalised to the graph's
// form (a0 + a1 z^-1 + a2 z^-2) / (1 - b1 z^-1 - b2 z^-2).
sBiquad Peaking(double hz, double dB, double q)
{
    const double pi = std::acos(-1.0);
    // The square root of the peak's linear gain: at the centre frequency the response is a x a.
    // For +6 dB, a is 1.4125 and the gain 1.995.
    const double a = std::pow(10.0, dB / 40.0);
    const double w0 = 2.0 * pi * hz / 96000.0;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double norm = 1.0 + alpha / a;
    // b1 and b2 carry the opposite sign to the textbook denominator because the graph's form
    // subtracts them. At 0 dB a is 1, so a0 = 1, b1 = -a1 and b2 = -a2, and numerator and
    // denominator cancel to a flat response.
    return {(1.0 + alpha * a) / norm, -2.0 * std::cos(w0) / norm, (1.0 - alpha * a) / norm, 2.0 * std::cos(w0) / norm,
            -(1.0 - alpha / a) / norm};
}

std::vector<SLONG> Words(const sBiquad& b)
{
    // The order a0, a1, a2, b1, b2 is the order in the message, and ExpectedDb indexes the words
    // the same way.
    return {SLONG(std::lround(b.mA0 * cUnit)), SLONG(std::lround(b.mA1 * cUnit)), SLONG(std::lround(b.mA2 * cUnit)),
            SLONG(std::lround(b.mB1 * cUnit)), SLONG(std::lround(b.mB2 * cUnit))};
}

// The response of the coefficient words at a frequency, in dB, worked out
// with real arithmetic from the cosines and sines.
double ExpectedDb(const std::vector<SLONG>& words, double hz)
{
    const double pi = std::acos(-1.0);
    const double w = 2.0 * pi * hz / 96000.0;
    // Starting from the rounded words rather than the original doubles keeps the rounding to fixed
    // point out of the measured error.
    const double a0 = words[0] / cUnit, a1 = words[1] / cUnit, a2 = words[2] / cUnit;
    const double b1 = words[3] / cUnit, b2 = words[4] / cUnit;
    const double nr = a0 + a1 * std::cos(w) + a2 * std::cos(2 * w);
    const double ni = -(a1 * std::sin(w) + a2 * std::sin(2 * w));
    // Numerator and denominator are evaluated at z = e^(jw), split into real and imaginary parts.
    // The denominator's imaginary part is positive because b1 and b2 are subtracted.
    const double dr = 1.0 - b1 * std::cos(w) - b2 * std::cos(2 * w);
    const double di = b1 * std::sin(w) + b2 * std::sin(2 * w);
    const double magnitude = std::sqrt(nr * nr + ni * ni) / std::sqrt(dr * dr + di * di);
    // The logarithm of zero has no finite value, so silence is reported as -80 dB. Small
    // magnitudes above zero are not limited here.
    return magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
}

// Column i of a graph w wide stands for 22.5 Hz x 1000^(i / (w - 1)).
double ColumnHz(int column, int width)
{
    // On a graph 700 wide, column 0 is 22.5 Hz and column 699 is 22500 Hz. The width must be more
    // than 1.
    return 22.5 * std::pow(1000.0, double(column) / (width - 1));
}

class GraphicEQFreqResponseGraph : public EQViewsTest::cEQViewsFixture
{
protected:
    void Make(QSize size = QSize(700, 200), double scale = 1.0)
    {
        // The scale is set before the fonts are remade, and both before the graph is constructed,
        // so the graph starts out with fonts of the right size.
        cScreenScaling::SetScalingFactor(scale);
        // The fonts as the program makes them at this scale.
        ProgramFonts::Rescale();
        mGraph = std::make_unique<cGraphicEQFreqResponseGraph>(mHolder, nullptr);
        mGraph->resize(size);
        mGraph->Init(QStringLiteral("Processing"), 28);
        // Shown, so that a resize reaches it at once.
        mGraph->show();
        Settle();
        // The handles belong to this graph's drivers, so they are read again whenever Make builds
        // another graph.
        mGEQ = mGraph->GetGEQDriver()->GetHandle();
        mRTA = mGraph->GetRTADriver()->GetHandle();
    }
    void TearDown() override
    {
        // The graph goes first: the base TearDown deletes the UI manager holder, uninstalls the
        // graphics and stops the fonts.
        mGraph.reset();
        EQViewsTest::cEQViewsFixture::TearDown();
    }
    void SendBand(int band, const std::vector<SLONG>& words)
    {
        // One band byte followed by five words of four bytes, high byte first, 21 bytes in all for
        // a full message. The word for 1.0 goes out as 10 00 00 00 in hex. The cast to ULONG lets
        // negative words be shifted as plain bits.
        std::vector<UBYTE> payload{UBYTE(band)};
        for (SLONG word : words)
            for (int shift : {24, 16, 8, 0})
                payload.push_back(UBYTE(ULONG(word) >> shift));
        Send(mGEQ, cGraphicEQWidgetDriver::cCoefficientsMethod, payload);
        Settle();
    }
    void SendLevel(int analyserBand, SWORD level)
    {
        // The analyser band is part of the method number, not of the payload. The level is signed,
        // in 1/256 dB, high byte first: -6 dB is -1536, sent as FA 00, and two zero bytes follow.
        Send(mRTA, UWORD(cRTAWidgetDriver::cFirstBandMethod + analyserBand),
             {UBYTE(UWORD(level) >> 8), UBYTE(level), 0, 0});
    }
    // The largest difference from the test's own evaluation over the columns.
    double WorstError(int band, const std::vector<SLONG>& words) const
    {
        double worst = 0.0;
        const int width = mGraph->width();
        // The width is read from the graph at the time of the call, so after a resize the
        // comparison runs over the new columns.
        for (int i = 0; i < width; ++i)
            worst = std::max(worst, std::abs(mGraph->BandResponse(band)[i] - ExpectedDb(words, ColumnHz(i, width))));
        return worst;
    }
    int Column(double hz) const
    {
        const int width = mGraph->width();
        // The inverse of ColumnHz, rounded to the nearest column. At 700 wide, 1000 Hz falls at
        // 383.94 and gives column 384, which itself stands for about 1000.6 Hz.
        return int(std::lround(std::log10(hz / 22.5) / 3.0 * (width - 1)));
    }

    // Whose selected channel the graph shows.
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cGraphicEQFreqResponseGraph> mGraph;
    UWORD mGEQ = 0;
    UWORD mRTA = 0;
};

TEST_F(GraphicEQFreqResponseGraph, BandResponsesMatchAnIndependentEvaluationWithinAHundredthOfADecibel)
{
    Make();
    struct sCase
    {
        const char* mWhat;
        int mBand;
        std::vector<SLONG> mWords;
    };
    // Besides three real peaks, the cases cover a pure gain of 1 and a numerator of zero, where
    // the -80 dB floor applies. They go to different bands, so the sum checked later has several
    // parts.
    const sCase cases[] = {
        {"a0 = 1: 0 dB", 3, {SLONG(cUnit), 0, 0, 0, 0}},
        {"all 0: -80 dB", 4, {0, 0, 0, 0, 0}},
        {"+6 dB at 1 kHz", 15, Words(Peaking(1000.0, 6.0, 1.4))},
        {"-12 dB at 125 Hz, narrow", 6, Words(Peaking(125.0, -12.0, 4.0))},
        {"+12 dB at 16 kHz", 27, Words(Peaking(16000.0, 12.0, 2.0))},
    };
    for (const sCase& c : cases)
    {
        SendBand(c.mBand, c.mWords);
        EXPECT_LT(WorstError(c.mBand, c.mWords), 0.01) << c.mWhat;
    }
    // These two are compared exactly, as a gain of 1 and the floor should carry no rounding. The
    // peak below gets a tolerance, because its column is not exactly at 1 kHz.
    EXPECT_EQ(mGraph->BandResponse(3)[350], 0.0);
    EXPECT_EQ(mGraph->BandResponse(4)[0], -80.0);
    EXPECT_NEAR(mGraph->BandResponse(15)[Column(1000.0)], 6.0, 0.05);
    // The sum is kept band by band: every band's response, old values out.
    SendBand(15, Words(Peaking(1000.0, 3.0, 1.4)));
    // Both edges, a column in between and the peak. Band 15 has just gone from +6 to +3 dB, so a
    // sum that still held the old value would be about 6 dB too high at 1 kHz.
    for (int i : {0, 200, Column(1000.0), 699})
    {
        double sum = 0.0;
        for (int b = 0; b < 28; ++b)
            sum += mGraph->BandResponse(b)[i];
        EXPECT_NEAR(mGraph->SummedResponse()[i], sum, 1e-9) << "column " << i;
    }
    EXPECT_NEAR(mGraph->BandResponse(15)[Column(1000.0)], 3.0, 0.05);
}

// The driver takes the graph's name and its three methods by number: 4096
// the bypass, 4097 a band's coefficients, 4098 the redraw request.
TEST_F(GraphicEQFreqResponseGraph, TheDriverIsNamedForTheGraphAndTakesItsMethodsByNumber)
{
    mHolder = MakeHolder(); // a redraw request counts once a channel is selected
    Make();
    EXPECT_STREQ(mGraph->GetGEQDriver()->GetName(), "Processing GEQ Freq Response Graph");
    QSignalSpy redraw(mGraph.get(), &cGraphicEQFreqResponseGraph::RequestGraphRedraw);
    Send(mGEQ, 4096, {1});
    Settle();
    EXPECT_TRUE(mGraph->IsBypassed());
    // Built by hand and sent to the literal number, so that a change to the driver's method
    // constants or to the message layout shows up here.
    std::vector<UBYTE> band{4};
    for (SLONG word : {SLONG(cUnit) * 2, SLONG(0), SLONG(0), SLONG(0), SLONG(0)})
        for (int shift : {24, 16, 8, 0})
            band.push_back(UBYTE(ULONG(word) >> shift));
    Send(mGEQ, 4097, band);
    Settle();
    // With the other four words zero the response is a0 itself, so 2.0 gives 6.02 dB at whatever
    // column is read.
    EXPECT_NEAR(mGraph->BandResponse(4)[100], 20.0 * std::log10(2.0), 1e-6) << "a0 = 2 everywhere";
    mHolder->SetCurrentlySelectedChannel(mHolder->GetChannelManager()->GetChannel(eChannelStripInput, 0));
    Pump();
    // Drops redraws already signalled by the bypass, the coefficients or the selection, leaving
    // the count to the request below.
    redraw.clear();
    Send(mGEQ, 4098, {});
    Settle();
    EXPECT_EQ(redraw.count(), 1);
}

TEST_F(GraphicEQFreqResponseGraph, CoefficientsOfABandBeyondTheGraphOrShortAreRefusedWithATrace)
{
    Make();
    cTraceCapture trace;
    // Taken after Make, so evaluations made while the graph was being set up do not count.
    const int before = mGraph->Evaluations();
    // Bands run from 0 to 27, so 28 is the first one past the end.
    SendBand(28, {SLONG(cUnit), 0, 0, 0, 0});
    EXPECT_TRUE(trace.Contains("coefficients of band 28 ignored"));
    // One byte short: the band byte and five words need 21.
    std::vector<UBYTE> shortPayload(20, 0);
    Send(mGEQ, cGraphicEQWidgetDriver::cCoefficientsMethod, shortPayload);
    // An empty payload has no byte to say on or off, so the bypass must stay as it was.
    Send(mGEQ, cGraphicEQWidgetDriver::cBypassMethod, {});
    Settle();
    EXPECT_EQ(mGraph->Evaluations(), before);
    EXPECT_FALSE(mGraph->IsBypassed());
    // One error at least for each of the three refused messages: the band out of range, the short
    // coefficients and the empty bypass.
    EXPECT_GE(trace.CountPrinted("ERROR"), 3);
}

TEST_F(GraphicEQFreqResponseGraph, AResizeKeepsEveryBandsCurve)
{
    Make();
    const std::vector<SLONG> words = Words(Peaking(1000.0, 6.0, 1.4));
    SendBand(15, words);
    mGraph->resize(500, 150);
    Settle();
    // The coefficients are not sent again, so the 500 new columns can match only if the graph kept
    // them or an equivalent and worked out the curve for the new width.
    EXPECT_LT(WorstError(15, words), 0.01);
    EXPECT_NEAR(mGraph->SummedResponse()[Column(1000.0)], 6.0, 0.1) << "not flat at 0 dB";
    // The drawn curve holds vertical positions, not decibels, so the summed gain is converted
    // before the two are compared.
    EXPECT_FLOAT_EQ(mGraph->SummedCurve()[Column(1000.0)],
                    mGraph->GetGraphPosFromGain(mGraph->SummedResponse()[Column(1000.0)]));
}

TEST_F(GraphicEQFreqResponseGraph, AnalyserBandsMapTwoBandsDownClampedAndThePeakBandIsRed)
{
    Make();
    // Bar n shows analyser band n + 2, which leaves bands 0 and 1 without a bar: sending them must
    // not change any bar's level.
    SendLevel(0, 0);
    SendLevel(1, 0);
    for (int b = 0; b < 28; ++b)
        EXPECT_EQ(mGraph->AnalyserLevel(b), cGraphicEQFreqResponseGraph::cNoLevel) << "band " << b;
    // 1280 is +5 x 256 and is held at 0. The -60 dB below, -15360, is held at -12288, which is -48
    // x 256, while -6 dB lies within the range and passes unchanged.
    SendLevel(2, 1280);
    SendLevel(29, -60 * 256);
    SendLevel(9, -6 * 256);
    EXPECT_EQ(mGraph->AnalyserLevel(0), 0) << "+5 dB is a full bar";
    EXPECT_EQ(mGraph->AnalyserLevel(27), -12288) << "-60 dB an empty one";
    EXPECT_EQ(mGraph->AnalyserLevel(7), -6 * 256);

    // Ten pixels above the bottom is inside the lit part of a bar at -6 dB or 0 dB, but shows the
    // bare plot when the bar is empty.
    const auto barProbe = [&](int bar) {
        const QRectF r = mGraph->AnalyserBandRect(bar);
        return QPoint(int(r.center().x()), int(r.bottom()) - 10);
    };
    // The inner terms give the top left corner of the 5 x 5 LED image, and adding 2 reaches its
    // middle pixel.
    const auto ledProbe = [&](int bar) {
        const QRectF r = mGraph->AnalyserBandRect(bar);
        return QPoint(int(std::floor(r.left() - 0.5)) + 2, int(std::floor(r.top() + 2)) + 2);
    };
    EXPECT_NEAR(mGraph->AnalyserBandRect(0).center().x(), mGraph->GetGraphPosFromFreq(31.25f), 1.0);
    EXPECT_NEAR(mGraph->AnalyserBandRect(27).center().x(), mGraph->GetGraphPosFromFreq(16000.0f), 1.0);
    QImage picture = EQViewsTest::Picture(*mGraph);
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, barProbe(0).x(), barProbe(0).y(), QColor(0, 120, 0)));
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, barProbe(27).x(), barProbe(27).y(), QColor(11, 11, 11)));
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, barProbe(7).x(), barProbe(7).y(), QColor(0, 120, 0)));

    Send(mRTA, cRTAWidgetDriver::cShowPeakBandMethod, {1});
    // The peak is named by its analyser band, so 9 lights bar 7.
    Send(mRTA, cRTAWidgetDriver::cPeakBandMethod, {9});
    picture = EQViewsTest::Picture(*mGraph);
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, barProbe(7).x(), barProbe(7).y(), QColor(180, 0, 0)))
        << "analyser band 9 lights 157.49 Hz";
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, ledProbe(7).x(), ledProbe(7).y(),
                                       ProjectStandIns::StandInColour(":/RTALED_On_5x5.png"), 12));
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, ledProbe(8).x(), ledProbe(8).y(),
                                       ProjectStandIns::StandInColour(":/RTALED_Off_5x5.png"), 12));
    // Bar 0 is at a higher level than bar 7 yet stays green: the red bar follows the message, not
    // the levels.
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, barProbe(0).x(), barProbe(0).y(), QColor(0, 120, 0)));

    Send(mRTA, cRTAWidgetDriver::cShowPeakBandMethod, {0});
    picture = EQViewsTest::Picture(*mGraph);
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, barProbe(7).x(), barProbe(7).y(), QColor(0, 120, 0)))
        << "no peak band: all green";
}

TEST_F(GraphicEQFreqResponseGraph, SeparateCurvesSwitchWithoutEvaluatingAndBypassGreysTheSum)
{
    for (double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        Make(QSize(int(700 * scale), int(200 * scale)), scale);
        SendBand(15, Words(Peaking(1000.0, 9.0, 1.4)));
        SendBand(6, Words(Peaking(125.0, -9.0, 2.0)));
        SendLevel(12, -20 * 256);
        // As the driver does on a redraw request while a channel is selected.
        mGraph->RequestInvalidateGraph();
        Settle();
        const int x = Column(1000.0);
        // The row is kept for the later probes, which expect the curve at the same height after
        // the fill is switched and after the bypass.
        const int y = int(mGraph->SummedCurve()[x]);
        QImage picture = EQViewsTest::Picture(*mGraph);
        EXPECT_TRUE(EQViewsTest::NearbyPixelNear(picture, x, y, QColor(183, 183, 88), 20)) << "the summed curve";
        // A 9 dB peak stands about 33 rows above the 0 dB line at scale 1, so 15 rows below the
        // curve is still inside the area a band's fill would cover.
        const QColor belowPeak = picture.pixelColor(x, y + int(15 * scale));
        EXPECT_LT(belowPeak.red(), 60) << "no band fill yet";

        // The count and the spy both start after the first drawing, so what follows measures the
        // switch alone: one redraw and no new evaluation.
        const int evaluations = mGraph->Evaluations();
        QSignalSpy redraw(mGraph.get(), &cGraphicEQFreqResponseGraph::RequestGraphRedraw);
        mGraph->SetFillSeparateCurves(true);
        Settle();
        picture = EQViewsTest::Picture(*mGraph);
        EXPECT_EQ(mGraph->Evaluations(), evaluations);
        EXPECT_EQ(redraw.count(), 1);
        // White at alpha 80 over the plot's 11 comes to 88 in each channel, well clear of the
        // limit of 60 checked before the switch.
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, x, y + int(15 * scale),
                                           ColourProbe::Over(QColor(255, 255, 255, 80), QColor(11, 11, 11)), 2))
            << "the band's fill";
        EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("GEQResponse_%1").arg(scale)));

        Send(mGEQ, cGraphicEQWidgetDriver::cBypassMethod, {1});
        Settle();
        EXPECT_TRUE(mGraph->IsBypassed());
        picture = EQViewsTest::Picture(*mGraph);
        EXPECT_TRUE(EQViewsTest::NearbyPixelNear(picture, x, y, QColor(82, 87, 92), 12)) << "bypassed";
        EXPECT_FALSE(EQViewsTest::NearbyPixelNear(picture, x, y, QColor(183, 183, 88), 20));
        // Bypass changes the pen's colour but leaves the curve's position alone.
        EXPECT_EQ(int(mGraph->SummedCurve()[x]), y) << "the same shape";
        EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("GEQResponseBypassed_%1").arg(scale)));
        // Make changes the scale and the fonts before it replaces the graph, so the old one is
        // released first and does not live through that change.
        mGraph.reset();
    }
}

// The scale's grid lines, numbers, band markers and frame, and the summed
// curve's pens, each in its own colour (a 700 x 200 graph: 200 / 54 pixels
// per dB, the curve flat at +3 dB on row 78, clear of every grid line).
TEST_F(GraphicEQFreqResponseGraph, TheScaleAndTheSummedCurveDrawInTheirOwnColours)
{
    Make();
    // A lone a0 of 10^(3/20), about 1.4125, makes the curve flat, so its pen can be probed in a
    // single row without slopes.
    SendBand(15, {SLONG(std::lround(std::pow(10.0, 3.0 / 20.0) * cUnit)), 0, 0, 0, 0});
    mGraph->RequestInvalidateGraph();
    Settle();
    const QColor plot(11, 11, 11);
    const auto column = [&](double hz) { return int(std::floor(mGraph->GetGraphPosFromFreq(float(hz)) + 0.5)); };
    // Midway between two neighbouring band markers, so the probes for horizontal lines meet no
    // vertical one.
    const int between = (column(793.702) + column(1000.0)) / 2;
    QImage picture = EQViewsTest::Picture(*mGraph);
    EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("GEQResponseScale")));

    struct sLine
    {
        int mDb;
        int mRow;
        QColor mColour;
        bool mNumbered;
    };
    // The rows follow (24 - dB) x 200 / 54, rounded: +18 dB gives 22.2 and row 22, -18 dB gives
    // 155.6 and row 156.
    const sLine lines[] = {
        {18, 22, QColor(14, 14, 14), false},   {12, 44, QColor(29, 29, 29), true},
        {6, 67, QColor(14, 14, 14), false},    {0, 89, QColor(90, 90, 90), true},
        {-6, 111, QColor(14, 14, 14), false},  {-12, 133, QColor(29, 29, 29), true},
        {-18, 156, QColor(14, 14, 14), false},
    };
    // Whether a rectangle holds white text.
    const auto hasText = [&](int left, int top, int right, int bottom) {
        // The lambda holds picture by reference, so it reads whichever grab was assigned last.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (ColourProbe::Near(picture.pixelColor(x, y), QColor(255, 255, 255), 60))
                    return true;
        return false;
    };
    for (const sLine& line : lines)
    {
        SCOPED_TRACE(line.mDb);
        // The tolerance has to stay at 1: the faint lines are 14 against a plot of 11, and the
        // default of 3 would accept a missing line.
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, between, line.mRow, line.mColour, 1));
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, between, line.mRow - 2, plot, 1));
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, between, line.mRow + 2, plot, 1));
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, 16, line.mRow, plot, 1)) << "lines start at x = 18";
        EXPECT_EQ(hasText(3, line.mRow - 5, 14, line.mRow + 4), line.mNumbered);
    }
    EXPECT_TRUE(hasText(700 - 70, 10, 700 - 11, 19)) << "PAFL RTA";
    // The same rows further left hold no white, which shows that the title check above can fail.
    EXPECT_FALSE(hasText(400, 10, 600, 19));

    // A marker line and a label under it for every band.
    const double bands[28] = {31.25,  39.37,  49.6, 62.5,    78.75,   99.2,  125,   157.49, 198.4, 250,
                              314.98, 396.85, 500,  629.963, 793.702, 1000,  1260,  1587,   1999,  2519,
                              3174,   3999,   5038, 6347,    7997,    10080, 12699, 16000};
    for (int band = 0; band < 28; ++band)
    {
        const int x = column(bands[band]);
        // Row 100 lies between the 0 dB line at 89 and the -6 dB line at 111, so the colour found
        // there comes from the marker.
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, x, 100, QColor(14, 14, 14), 1)) << "band " << band;
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, x, 200 - 17, QColor(14, 14, 14), 1)) << "band " << band;
        EXPECT_TRUE(hasText(x - 12, 200 - 13, x + 12, 200 - 4)) << "band " << band;
    }
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, between, 100, plot, 1));

    // The frame, and the summed curve's pen over the plot, then bypassed.
    for (const QPoint& edge : {QPoint(0, 100), QPoint(699, 100), QPoint(between, 0), QPoint(between, 199)})
        EXPECT_TRUE(EQViewsTest::PixelNear(picture, edge.x(), edge.y(), QColor(167, 169, 172), 1))
            << edge.x() << ", " << edge.y();
    // The pen's alpha of 180 over the plot gives about (183, 183, 88), the colour the probe of the
    // sloping curve expects too.
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, between, 78, ColourProbe::Over(QColor(255, 255, 120, 180), plot), 2));
    Send(mGEQ, cGraphicEQWidgetDriver::cBypassMethod, {1});
    Settle();
    picture = EQViewsTest::Picture(*mGraph);
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, between, 78, QColor(82, 87, 92), 2));
}

// The dB numbers and "PAFL RTA" stand whole at a larger scale too, in the
// fonts scaled with it: their ink spans as wide as the same text drawn
// alone in the graph's font, none of it cut by its box, and the curves
// keep out of the numbers' columns.
TEST_F(GraphicEQFreqResponseGraph, TheScaleNumbersAndTitleStandWholeAtEveryScale)
{
    // The columns of white ink in a part of a picture, from first to last.
    const auto inkSpan = [](const QImage& picture, const QRect& part) {
        int first = -1, last = -1;
        // Clipping to the picture keeps pixelColor within range when the part reaches past an
        // edge.
        const QRect within = part & picture.rect();
        for (int x = within.left(); x <= within.right(); ++x)
            for (int y = within.top(); y <= within.bottom(); ++y)
                if (ColourProbe::Near(picture.pixelColor(x, y), QColor(255, 255, 255), 60))
                {
                    if (first < 0)
                        first = x;
                    last = x;
                    // One white pixel is enough to count a column. Gaps between letters do not
                    // matter, since the span runs from the first inked column to the last; no ink
                    // at all gives 0.
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    };
    for (double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        const QSize size(int(700 * scale), int(200 * scale));
        Make(size, scale);
        const QImage picture = EQViewsTest::Picture(*mGraph);
        EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("GEQResponseScale_%1").arg(scale)));
        const QFont font = mGraph->FontStyle().mFont->mFont;
        const QFontMetrics metrics(font);
        const auto alone = [&](const QString& text) {
            // The reference has the plot's background and a margin of 20 pixels, so the text is
            // not cut and its soft edges meet the same threshold as in the graph.
            QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
            image.fill(QColor(11, 11, 11));
            QPainter painter(&image);
            cDrawingUtility::SetHighQuality(painter);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(image.rect(), Qt::AlignCenter, text);
            // Painting is ended before the image is read.
            painter.end();
            return inkSpan(image, image.rect());
        };
        const int first = mGraph->FirstCurveColumn();
        EXPECT_GE(first, int(18 * scale));
        for (int dB : {12, 0, -12})
        {
            SCOPED_TRACE(dB);
            const int y = int(mGraph->GetGraphPosFromGain(dB));
            const int half = metrics.height();
            // The scale writes its numbers without a sign, so -12 dB is looked for as "12".
            const QString number = QString::number(std::abs(dB));
            // The search stops just before the first curve column. A number cut by its box, or
            // reaching into the curves, would show a narrower span than the reference; one column
            // is allowed for rounding.
            EXPECT_GE(inkSpan(picture, QRect(QPoint(0, y - half), QPoint(first - 1, y + half))), alone(number) - 1);
        }
        const QString title = QStringLiteral("PAFL RTA");
        EXPECT_GE(inkSpan(picture, QRect(QPoint(size.width() / 2, 0), QPoint(size.width() - 1, int(30 * scale)))),
                  alone(title) - 1);
        mGraph.reset();
    }
}

TEST_F(GraphicEQFreqResponseGraph, TheFirstRedrawRequestReselectsTheChannelOnceAndNothingWithoutOne)
{
    cUIManagerHolder* holder = MakeHolder();
    mHolder = holder;
    Make();
    QSignalSpy redraw(mGraph.get(), &cGraphicEQFreqResponseGraph::RequestGraphRedraw);
    cProbeObject surface("surface selection probe", 4);
    Subscribe(*holder->GetChannelSelectListener(), surface, PARAMETER_BASE,
              cUIChannelSelectListener::cSelectedChannelMethod);
    // Whatever arrived while subscribing is dropped.
    surface.ClearReceived();

    Send(mGEQ, cGraphicEQWidgetDriver::cRedrawMethod, {});
    EXPECT_EQ(redraw.count(), 0) << "no channel selected";
    // A request without a selected channel must not use up the first redraw, or the later one
    // would not announce the selection.
    EXPECT_TRUE(mGraph->GetGEQDriver()->IsFirstRedraw());

    cChannel* input = holder->GetChannelManager()->GetChannel(eChannelStripInput, 2);
    ASSERT_NE(input, nullptr);
    holder->SetCurrentlySelectedChannel(input);
    Pump();
    // Clears the announcement made by the selection itself, so the ones counted below come from
    // the redraw requests.
    surface.ClearReceived();
    Send(mGEQ, cGraphicEQWidgetDriver::cRedrawMethod, {});
    Send(mGEQ, cGraphicEQWidgetDriver::cRedrawMethod, {});
    EXPECT_EQ(redraw.count(), 2);
    const auto selections = surface.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(selections.size(), 1u) << "the first redraw only";
    // The announcement carries the strip type in byte 0 and the channel's index in byte 1, here
    // input 2.
    EXPECT_EQ(selections[0].GetDataBufferUBYTE(0), UBYTE(eChannelStripInput));
    EXPECT_EQ(selections[0].GetDataBufferUBYTE(1), 2);
}
} // namespace GEQResponseTests
