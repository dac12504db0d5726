// The compressor graph: its geometry and handles, drags with their clamps,
// its driver on a probe subscriber, and its painting at both scales.

#include "GraphTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphDriver.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace CompressorGraphTests
{
using GraphTest::PixelNear;
using tPoint = cCompressorGraphWidget::eCompDragPoint;

// Owns one graph and, after Listen(), a probe subscribed to that graph's driver. Make() has to
// come first, because the other helpers use the graph without checking for it.
class CompressorGraph : public GraphTest::cGraphFixture
{
protected:
    // The probe goes before the graph whose driver it listens to, and both go before the base
    // fixture is taken down.
    void TearDown() override
    {
        mProbe.reset();
        mGraph.reset();
        GraphTest::cGraphFixture::TearDown();
    }

    // Returns a reference into mGraph. A further call replaces the widget, so a reference from an
    // earlier call must not be used afterwards.
    cCompressorGraphWidget& Make(QSize size, const char* name = "Processing Comp Graph Widget")
    {
        mGraph.reset(new cCompressorGraphWidget(nullptr));
        Resize(size);
        // Shown, so that a resize reaches it at once (a hidden widget
        // collects it for its next paint).
        mGraph->show();
        mGraph->Init(name);
        // Handle positions are worked out while painting, so without this picture HandlePosition()
        // would have nothing current to return to the tests.
        GraphTest::Picture(*mGraph); // places the handles
        return *mGraph;
    }
    // Resizes at once, as a shown widget is.
    void Resize(QSize size)
    {
        // Read before the resize, since the event has to carry the size the widget is leaving.
        const QSize old = mGraph->size();
        mGraph->resize(size);
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(mGraph.get(), &event);
    }
    // Each method is subscribed under its own number, so ReceivedWith(4099) finds what the driver
    // sent for 4099. The probe is emptied at the end, so messages caused by subscribing do not
    // enter the tests' counts.
    void Listen()
    {
        mProbe.reset(new cProbeObject("Compressor Probe", 16));
        for (UWORD method = 4096; method <= 4106; ++method)
            Subscribe(*mGraph->GetDriver(), *mProbe, method, method);
        mProbe->ClearReceived();
    }
    // The bytes form the raw payload, high byte first. Pumping before the return means that the
    // value has reached the widget when the next line of a test runs. The base class name is
    // needed because this overload hides the inherited Post.
    void Post(UWORD method, std::initializer_list<unsigned char> payload)
    {
        const std::vector<unsigned char> bytes(payload);
        cRouterFixture::Post(mGraph->GetDriver()->GetHandle(), method, bytes.data(), int(bytes.size()));
        Pump();
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, from);
        // Built by hand so that the event states the left button as held during the move.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mGraph.get(), &move);
        QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, to);
        // Repainting moves the handles to the new values, so that the next HandlePosition() is a
        // valid place to press.
        GraphTest::Picture(*mGraph);
    }

    std::unique_ptr<cCompressorGraphWidget> mGraph;
    std::unique_ptr<cProbeObject> mProbe;
};

// The scale's grid at 0, -20, -40 and -60 dB, -60 the last: on a 460-pixel
// square (5 pixels per dB) the columns 359, 259, 159 and 59 and the rows 100,
// 200, 300 and 400, in the grid's grey over the background.
TEST_F(CompressorGraph, GridLinesAtEveryTwentyDBDownToMinus60)
{
    // The scale ends at 20 dB, so 0 dB is 20 * 5 = 100 pixels away from the top and from the
    // right. That is row 100, and column 459 - 100 = 359 when counted from the last column.
    Make(QSize(460, 460));
    GraphTest::ExpectGridLines(GraphTest::Picture(*mGraph), {359, 259, 159, 59}, 20, {100, 200, 300, 400}, 30,
                               QColor(11, 11, 11));
}

TEST_F(CompressorGraph, Geometry_AndHandlesOfA200By150Graph)
{
    // The graph is a square with the shorter edge as its side. The threshold of 0 dB lies 20 dB
    // from the top and the right, or 20 * 150 / 92 = 32.6 pixels, which gives x = 117 and y = 32
    // after cutting.
    cCompressorGraphWidget& graph = Make(QSize(200, 150));
    EXPECT_EQ(graph.Side(), 150);
    EXPECT_EQ(graph.Curve().size(), 150u);
    EXPECT_EQ(graph.CurveOffset(), -3);
    EXPECT_EQ(graph.HandlePosition(tPoint::eThresholdPoint), QPoint(117, 32));
    EXPECT_EQ(graph.objectName(), QStringLiteral("Processing Comp Graph Widget"));
    // 1:1, threshold 0: the diagonal.
    const float k = 150.0f / 92.0f;
    for (int i = 0; i < 150; ++i)
        ASSERT_NEAR(graph.Curve()[i], -k * (1.0f - i / 150.0f) * -92.0f, 0.02f) << i;

    cTraceCapture trace;
    graph.Init("again");
    EXPECT_TRUE(trace.Contains("Trying to setup again on a previously set up cCompressorGraphWidget!"));
}

// Each handle dragged by the mouse, with its clamps; the driver sends the
// dragged value once, on the next tick.
TEST_F(CompressorGraph, DraggedHandles_AreClamped_AndSentOnceOnTheNextTick)
{
    // The enum has to be known to the meta-type system before the spy is created, otherwise the
    // signal's argument cannot be recorded and read back.
    qRegisterMetaType<cCompressorGraphWidget::eCompDragPoint>();
    cCompressorGraphWidget& graph = Make(QSize(368, 368)); // 4 pixels a dB
    Listen();
    QSignalSpy selected(&graph, &cCompressorGraphWidget::DragPointSelected);

    const QPoint threshold = graph.HandlePosition(tPoint::eThresholdPoint);
    // 41 pixels to the left at 4 per dB are -10.25 dB. As a word this is 0x8000 - 10.25 * 256 =
    // 0x75C0, which is the value expected after the tick.
    Drag(threshold, threshold + QPoint(-41, 0));
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -10.25f);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].value<tPoint>(), tPoint::eThresholdPoint);
    EXPECT_EQ(graph.CurrentDragPoint(), tPoint::eNoPoint) << "a release deselects";
    EXPECT_TRUE(mProbe->Received().empty());
    Tick();
    auto sent = mProbe->ReceivedWith(4099);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 0x75C0);
    EXPECT_EQ(mProbe->Received().size(), 1u);
    mProbe->ClearReceived();
    // The second tick must stay silent, which shows that sending clears the pending change.
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());

    // 400 pixels are 100 dB, so the drag overshoots the scale and the value stops at -46. The drag
    // back stops at 18 in the same way, and 72 pixels to the left then take off exactly 18 dB.
    // Positions are read anew for each drag because the handle has moved.
    Drag(graph.HandlePosition(tPoint::eThresholdPoint),
         graph.HandlePosition(tPoint::eThresholdPoint) + QPoint(-400, 0));
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -46.0f);
    Drag(graph.HandlePosition(tPoint::eThresholdPoint), graph.HandlePosition(tPoint::eThresholdPoint) + QPoint(400, 0));
    EXPECT_FLOAT_EQ(graph.GetThreshold(), 18.0f);
    Drag(graph.HandlePosition(tPoint::eThresholdPoint), graph.HandlePosition(tPoint::eThresholdPoint) + QPoint(-72, 0));
    EXPECT_FLOAT_EQ(graph.GetThreshold(), 0.0f);

    // Upwards raises the gain. 100 dB are cut to 18, sent as 0x8000 + 18 * 256 = 0x9200, and the
    // drag back down stops at 0, so dragging cannot reach a negative gain.
    Drag(graph.HandlePosition(tPoint::eGainPoint), graph.HandlePosition(tPoint::eGainPoint) + QPoint(0, -400));
    EXPECT_FLOAT_EQ(graph.GetGain(), 18.0f);
    mProbe->ClearReceived();
    // The threshold drags made since the last tick are due as well, so only the gain's own method
    // is counted here.
    Tick();
    ASSERT_EQ(mProbe->ReceivedWith(4098).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(4098)[0].GetDataBufferUWORD(0), 0x9200);
    Drag(graph.HandlePosition(tPoint::eGainPoint), graph.HandlePosition(tPoint::eGainPoint) + QPoint(0, 400));
    EXPECT_FLOAT_EQ(graph.GetGain(), 0.0f);

    // The ratio: level with the threshold handle gives 40, a 45-degree rise 0.
    const QPoint t = graph.HandlePosition(tPoint::eThresholdPoint);
    const QPoint ratio = graph.HandlePosition(tPoint::eRatioPoint);
    Drag(ratio, QPoint(ratio.x(), t.y()));
    EXPECT_EQ(graph.GetRatio(), 40);
    mProbe->ClearReceived();
    Tick();
    ASSERT_EQ(mProbe->ReceivedWith(4100).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(4100)[0].GetDataBufferUWORD(0), 40);
    // The number of columns from the threshold handle to the last column. Raising the target by
    // this same number makes the rise equal to the run, which is the slope of an uncompressed
    // line.
    const int room = graph.Side() - 1 - t.x();
    const QPoint level = graph.HandlePosition(tPoint::eRatioPoint);
    Drag(level, QPoint(level.x(), t.y() - room));
    EXPECT_EQ(graph.GetRatio(), 0);

    mProbe->ClearReceived();
    Tick();
    ASSERT_EQ(mProbe->ReceivedWith(4100).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(4100)[0].GetDataBufferUWORD(0), 0);
    EXPECT_TRUE(mProbe->ReceivedWith(4102).empty()) << "the depth was not dragged";

    // The ducker: depth and threshold together while they overlap (depth 0).
    graph.SetCompressType(eCompressDucker);
    // The type change alone does not paint; this picture places the depth handle before it is
    // read.
    GraphTest::Picture(graph);
    const QPoint both = graph.HandlePosition(tPoint::eThresholdPoint);
    EXPECT_EQ(graph.HandlePosition(tPoint::eDepthPoint), both);
    // Pressed, moved and released step by step instead of through Drag(), because the selected
    // point and the depth are checked while the button is down.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, both);
    EXPECT_EQ(graph.CurrentDragPoint(), tPoint::eThresholdAndDepthPoint);
    QMouseEvent move(QEvent::MouseMove, both + QPoint(0, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mGraph.get(), &move);
    EXPECT_FLOAT_EQ(graph.GetDepth(), 10.0f) << "40 pixels below the diagonal";
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, both + QPoint(0, 40));
    // The handles have come apart by 10 dB, and the repaint makes their new places known to the
    // next drag.
    GraphTest::Picture(graph);
    Drag(graph.HandlePosition(tPoint::eDepthPoint), graph.HandlePosition(tPoint::eDepthPoint) + QPoint(0, 400));
    EXPECT_FLOAT_EQ(graph.GetDepth(), 60.0f);
    mProbe->ClearReceived();
    Tick();
    ASSERT_EQ(mProbe->ReceivedWith(4102).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(4102)[0].GetDataBufferUWORD(0), 0x8000 + 60 * 256);
    // The combined drag went straight down, so the threshold kept its value and the depth is the
    // only message of this tick.
    EXPECT_EQ(mProbe->Received().size(), 1u);
    Drag(graph.HandlePosition(tPoint::eDepthPoint), graph.HandlePosition(tPoint::eDepthPoint) + QPoint(0, -400));
    EXPECT_FLOAT_EQ(graph.GetDepth(), 0.0f);
}

// The driver keeps the last values from the network. They reach the widget when they arrive and
// again after a resize, and neither route sends them out.
TEST_F(CompressorGraph, Driver_AppliesValuesWithoutEcho_AndReappliesThemAfterAResize)
{
    cCompressorGraphWidget& graph = Make(QSize(200, 200));
    Listen();
    // 0x8480 is 0x480 above the zero word 0x8000, and 0x480 / 256 = 4.5 dB.
    Post(4098, {0x84, 0x80});
    EXPECT_FLOAT_EQ(graph.GetGain(), 4.5f);
    Post(4100, {0x00, 0x10});
    // Ratios are indices up to 40. 41 is dropped as a whole rather than limited to 40, so the 16
    // before it stays.
    Post(4100, {0x00, 41});
    EXPECT_EQ(graph.GetRatio(), 16) << "41 is no ratio";
    // 0x7E00 is -2 dB and the 0x8A00 below is a depth of 10 dB. The single bytes set the type,
    // where 5 is the ducker, and the AB state. All of them are looked for again after the resize.
    Post(4099, {0x7E, 0x00});
    Post(4102, {0x8A, 0x00});
    Post(4097, {5});
    Post(4104, {1});
    Tick();
    EXPECT_TRUE(mProbe->Received().empty()) << "nothing that arrived goes back";

    {
        cTraceCapture trace;
        // One byte where the threshold needs two: the message is reported in the trace and the
        // earlier -2 dB stays in force.
        Post(4099, {0x80});
        EXPECT_TRUE(trace.Contains("ERROR"));
        EXPECT_FLOAT_EQ(graph.GetThreshold(), -2.0f);
    }

    // The widget is changed behind the driver's back; a resize shows the stored values again.
    graph.SetGain(1);
    graph.SetThreshold(-30);
    graph.SetRatio(3);
    graph.SetDepth(40);
    graph.SetAmplifier76ABState(false);
    graph.SetCompressType(eCompressOpto);
    Resize(QSize(240, 240));
    EXPECT_EQ(graph.GetCompressType(), eCompressDucker);
    EXPECT_TRUE(graph.GetAmplifier76ABState());
    EXPECT_FLOAT_EQ(graph.GetGain(), 4.5f);
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -2.0f);
    EXPECT_EQ(graph.GetRatio(), 16);
    EXPECT_FLOAT_EQ(graph.GetDepth(), 10.0f);
    mProbe->ClearReceived();
    Tick();
    // Putting the stored values back must not count as a change by the user, so the tick sends
    // nothing.
    EXPECT_TRUE(mProbe->Received().empty());
}

// The ratio handle's column stays within the curve on a large graph (it
// read past the curve's end), and a graph of no side computes nothing.
TEST_F(CompressorGraph, RatioColumnWithinTheCurve_AndNoSideComputesNothing)
{
    cCompressorGraphWidget& graph = Make(QSize(600, 600));
    // Makes sure that the size is large enough for the case to arise: the offset must be below -10
    // here, or the column would lie inside the curve without any limit and the next check would
    // prove nothing.
    ASSERT_GT(599 - 10 - graph.CurveOffset(), 599) << "the unclamped column lies beyond the curve";
    EXPECT_EQ(graph.HandlePosition(tPoint::eRatioPoint).y(), int(graph.Curve()[599] - graph.CurveOffset()));

    // Replaces the first graph, whose reference is dead from here on. The shorter edge is 0, and
    // so is the side.
    cCompressorGraphWidget& empty = Make(QSize(0, 120));
    EXPECT_EQ(empty.Side(), 0);
    EXPECT_TRUE(empty.Curve().empty());
    // The point is selected directly because there is no handle to press. Without a side there are
    // no pixels per dB to divide by, so the gesture must leave the threshold at 0 and not mark it
    // as changed.
    empty.ExternalSetCurrentDragpoint(tPoint::eThresholdPoint);
    empty.UpdateGesture(QPoint(40, 40));
    EXPECT_FLOAT_EQ(empty.GetThreshold(), 0.0f);
    EXPECT_TRUE(empty.IsThresholdUnchanged());
}

TEST_F(CompressorGraph, Painting_AtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        // Set before Make(), so that the widget is created and laid out at this scale.
        cScreenScaling::SetScalingFactor(s);
        const QString scale = s == 1.0 ? QStringLiteral("1") : QStringLiteral("1_5");
        const int side = int(200 * s);
        for (const char* style : {"", "East"})
        {
            cCompressorGraphWidget& graph = Make(QSize(side, side));
            graph.SetStyle(QString::fromLatin1(style));
            graph.SetRatio(24); // 4:1
            graph.SetThreshold(-10);
            const QImage picture = GraphTest::Picture(graph);
            EXPECT_TRUE(GraphTest::SaveToGallery(
                picture, QStringLiteral("Compressor%1_%2").arg(QString::fromLatin1(style), scale)));
            // An empty style string has a terminating zero as its first character, so the test is
            // false for it and picks the second blue.
            const QColor blue = *style ? QColor(107, 198, 255) : QColor(0, 174, 239);
            // On the curve below the knee, at x = i + off - 1, y = entry - off.
            const int i = side / 3;
            const int x = i + graph.CurveOffset() - 1;
            const int y = int(std::lround(graph.Curve()[i] - graph.CurveOffset()));
            EXPECT_TRUE(GraphTest::NearbyPixelNear(picture, x, y, blue, 40)) << style << " at " << s;
            // The silver frame's edge is its first stop's colour.
            EXPECT_TRUE(PixelNear(picture, 0, side / 2, QColor(167, 169, 172), 0));
        }

        cCompressorGraphWidget& ducker = Make(QSize(side, side));
        ducker.SetCompressType(eCompressDucker);
        ducker.SetDepth(20);
        QImage picture = GraphTest::Picture(ducker);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("CompressorDucker_%1").arg(scale)));
        const QColor background(11, 11, 11);
        // Below the diagonal left of the threshold: the ducker's fill.
        EXPECT_TRUE(
            PixelNear(picture, side / 4, side - side / 8, ColourProbe::Over(QColor(0, 174, 239, 102), background), 8));
        // Bypassing changes the fill's colour and not its shape, so the same pixel is read again.
        ducker.SetBypass(true);
        picture = GraphTest::Picture(ducker);
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("CompressorDuckerBypassed_%1").arg(scale)));
        EXPECT_TRUE(
            PixelNear(picture, side / 4, side - side / 8, ColourProbe::Over(QColor(82, 87, 92, 150), background), 8));
    }
}
} // namespace CompressorGraphTests
