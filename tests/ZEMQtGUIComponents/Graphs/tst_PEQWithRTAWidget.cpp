// The parametric graph with the analyser's bars: levels stored once, the
// bars' placement and height over the level range, a resize, and the
// painting at both screen scales.

#include "GraphTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/PEQWithRTAWidget.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace PEQWithRTAWidgetTests
{
using GraphTest::PixelNear;

const QColor cBar(255, 7, 65);

class PEQWithRTAWidget : public GraphTest::cGraphFixture
{
protected:
    void TearDown() override
    {
        mGraph.reset();
        GraphTest::cGraphFixture::TearDown();
    }

    // Sizes the widget before initialising it and adds the bars last. A second call replaces the
    // graph, so a reference from the first must no longer be used.
    cPEQWithRTAWidget& Make(QSize size = QSize(700, 300))
    {
        mGraph.reset(new cPEQWithRTAWidget(nullptr));
        mGraph->resize(size);
        // A mode without pass filters, since InitWithRTA refuses one that has them.
        mGraph->InitWithRTA("PEQ RTA Graph", 0, cParametricWidget::ePEQModeFourBands);
        mGraph->CreateBars(RTABands::cCount);
        return *mGraph;
    }
    // The column the bar of a band stands on.
    int Column(int band) const
    {
        // Half a hertz is added before the conversion and the position is rounded down, as the
        // bars' placement expects.
        return int(std::floor(mGraph->GetGraphPosFromFreq(FreqToUWORD(RTABands::CentreFrequency(band) + 0.5))));
    }

    std::unique_ptr<cPEQWithRTAWidget> mGraph;
};

TEST_F(PEQWithRTAWidget, ALevelIsStoredOnce_AndABandWithoutABarIsIgnored)
{
    cPEQWithRTAWidget& graph = Make();
    QSignalSpy redraws(&graph, &cPEQWithRTAWidget::RequestRTARedraw);
    // Levels are in 1/256 dB, so this is -10 dB. The repeat must not ask for a second redraw.
    graph.NewMeterValue(4, -2560);
    graph.NewMeterValue(4, -2560);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(graph.Bar(4)->Level(), -2560);
    EXPECT_TRUE(graph.Bar(4)->IsDirty());
    // The level every bar starts at is no change either.
    graph.NewMeterValue(5, cRTAMeter::cBottomLevel);
    // Bands run from 0 to 30, so 31 is the first without a bar and 255 the largest number a byte
    // can name.
    graph.NewMeterValue(31, 0);
    graph.NewMeterValue(255, 0);
    EXPECT_EQ(redraws.count(), 1);
}

TEST_F(PEQWithRTAWidget, Bars_StandOnTheFootLine_AndFollowTheirLevels)
{
    cPEQWithRTAWidget& graph = Make();
    ASSERT_EQ(graph.BarCount(), RTABands::cCount);
    for (int band : {0, 17, 30})
    {
        const QRectF& rect = graph.Bar(band)->Rect();
        // The bar is four pixels wide and centred, starting two pixels left of its column.
        EXPECT_DOUBLE_EQ(rect.x(), Column(band) - 2) << band;
        EXPECT_DOUBLE_EQ(rect.width(), 4.0);
        // The foot line is 16 pixels above the widget's lower edge.
        EXPECT_DOUBLE_EQ(rect.bottom(), 300 - 16);
    }
    EXPECT_LT(Column(0), Column(17));
    EXPECT_LT(Column(17), Column(30));

    struct sCase
    {
        GAIN level;
        double top;
    };
    // -38 dB and below stand at the foot; +2 dB and above reach the top;
    // 40 dB over the 300-pixel height between.
    const sCase cases[] = {{-9728, 284}, {-12000, 284}, {512, 0}, {3000, 0}, {-3840, 300 - 5888 * 300.0 / 10240}};
    // Heights are measured from the widget's lower edge, not the foot line. -3840 is -15 dB, 23 dB
    // above the bottom level; 5888 * 300 / 10240 is 172.5 pixels, so the top is at 127.5. At -38
    // dB the same sum gives 300, which the foot line limits to 284.
    for (const sCase& c : cases)
    {
        graph.NewMeterValue(17, c.level);
        // The new level only marks the bar dirty; its rectangle is checked after the pending
        // events and a paint, which also clear the mark.
        QCoreApplication::processEvents();
        (void)GraphTest::Picture(graph);
        EXPECT_NEAR(graph.Bar(17)->Rect().top(), c.top, 1e-3) << c.level;
        EXPECT_DOUBLE_EQ(graph.Bar(17)->Rect().bottom(), 284.0) << c.level;
        EXPECT_FALSE(graph.Bar(17)->IsDirty());
    }
}

// Every analyser band's bar stands at its own centre frequency.
TEST_F(PEQWithRTAWidget, EveryBarStandsAtItsBandsCentreFrequency)
{
    // Written out here instead of taken from RTABands, because Column() reads that table and would
    // follow a wrong entry without noticing.
    const double centres[31] = {20.0,    24.8,   31.25,  39.37,   49.6,    62.5,    78.75,  99.2,
                                125.0,   157.49, 198.4,  250.0,   314.98,  396.85,  500.0,  629.963,
                                793.702, 1000.0, 1260.0, 1587.0,  1999.0,  2519.0,  3174.0, 3999.0,
                                5038.0,  6347.0, 7997.0, 10080.0, 12699.0, 16000.0, 20159.1};
    cPEQWithRTAWidget& graph = Make();
    ASSERT_EQ(graph.BarCount(), 31);
    for (int band = 0; band < 31; ++band)
    {
        const int column = int(std::floor(graph.GetGraphPosFromFreq(FreqToUWORD(centres[band] + 0.5))));
        const QRectF& rect = graph.Bar(band)->Rect();
        EXPECT_DOUBLE_EQ(rect.x(), column - 2) << "band " << band;
        EXPECT_DOUBLE_EQ(rect.width(), 4.0) << "band " << band;
        // -9728 is -38 dB, the level a bar holds before a value arrives.
        EXPECT_EQ(graph.Bar(band)->Level(), -9728) << "band " << band;
    }
}

TEST_F(PEQWithRTAWidget, AResize_MovesTheBars_AndStartsAnEmptyPixmap)
{
    cPEQWithRTAWidget& graph = Make();
    graph.NewMeterValue(17, 0);
    QCoreApplication::processEvents();
    (void)GraphTest::Picture(graph);
    // A clean starting state, so the dirty marks checked later can only come from the resize.
    EXPECT_FALSE(graph.IsRTADirty());
    const double before = graph.Bar(17)->Rect().x();

    // A hidden widget's resize waits for its next showing: deliver it now.
    graph.resize(500, 200);
    QResizeEvent resize(QSize(500, 200), QSize(700, 300));
    QCoreApplication::sendEvent(&graph, &resize);
    EXPECT_TRUE(graph.IsRTADirty());
    EXPECT_TRUE(graph.Bar(17)->IsDirty());
    // The sideways place and the foot follow at once, before a paint; the top is checked after the
    // picture is taken.
    EXPECT_DOUBLE_EQ(graph.Bar(17)->Rect().x(), Column(17) - 2);
    EXPECT_NE(graph.Bar(17)->Rect().x(), before);
    EXPECT_DOUBLE_EQ(graph.Bar(17)->Rect().bottom(), 200 - 16);
    const QImage picture = GraphTest::Picture(graph);
    // Level 0 is 38 dB above the bottom: 9728 * 200 / 10240 = 190 pixels, so the top is at 10.
    EXPECT_NEAR(graph.Bar(17)->Rect().top(), 200 - 9728 * 200.0 / 10240, 1e-3);
    // Row 180 is four pixels above the foot line at 184, well inside the bar.
    EXPECT_TRUE(PixelNear(picture, Column(17), 200 - 20, cBar, 2));
}

TEST_F(PEQWithRTAWidget, AModeWithPassFilters_IsRefused)
{
    // Opened before the graph is built so that the refusal is caught. The paint at the end must
    // cope with a graph that was never initialised.
    cTraceCapture trace;
    cPEQWithRTAWidget graph(nullptr);
    graph.resize(700, 300);
    graph.InitWithRTA("PEQ RTA Graph", 0, cParametricWidget::ePEQModeChannel);
    EXPECT_TRUE(trace.Contains("has pass filters"));
    EXPECT_FALSE(graph.IsInitialised());
    (void)GraphTest::Picture(graph);
}

TEST_F(PEQWithRTAWidget, Painting_AtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        // Set before Make, so the widget is built under the scale it is painted at.
        cScreenScaling::SetScalingFactor(s);
        const int w = int(700 * s);
        const int h = int(300 * s);
        cPEQWithRTAWidget& graph = Make(QSize(w, h));
        // A rising staircase of levels from -38 dB to about +0.7 dB, which makes a useful gallery
        // picture.
        for (int band = 0; band < RTABands::cCount; ++band)
            graph.NewMeterValue(UBYTE(band), GAIN(-9728 + band * 330));
        // Written after the ramp to replace two of its levels with the extremes that the pixel
        // checks use.
        graph.NewMeterValue(12, 512);
        graph.NewMeterValue(3, -9728);
        graph.SetFreq(1, FreqToUWORD(1000.0));
        graph.SetGain(1, 9 * 256);
        QCoreApplication::processEvents();
        const QImage picture = GraphTest::Picture(graph);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("PEQWithRTA_%1").arg(s == 1.0 ? "1" : "1_5")));
        // The 16 pixels do not grow with the scale: the foot is at 284 for a height of 300 and at
        // 434 for 450.
        const int foot = h - 16;
        // A bar at +2 dB reaches the top; at -38 dB there is none.
        EXPECT_TRUE(PixelNear(picture, Column(12), foot - 2, cBar, 2)) << s;
        EXPECT_TRUE(PixelNear(picture, Column(12), 2, cBar, 2)) << s;
        // Where no bar may be, the tolerance is 40 instead of 2, so even a colour roughly like a
        // bar's fails.
        EXPECT_FALSE(PixelNear(picture, Column(3), foot - 2, cBar, 40)) << s;
        // Beneath the foot line no bar is drawn.
        EXPECT_FALSE(PixelNear(picture, Column(12), foot + 3, cBar, 40)) << s;
        // Between two bars the graph shows through.
        EXPECT_FALSE(PixelNear(picture, (Column(12) + Column(13)) / 2, foot - 2, cBar, 40)) << s;
    }
}
} // namespace PEQWithRTAWidgetTests
