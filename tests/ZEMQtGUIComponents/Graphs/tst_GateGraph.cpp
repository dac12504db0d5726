// The gate graph: geometry, the gate and ducker drops, drags with their
// clamps and the overlapping handles, its driver, and its painting.

#include "GraphTestSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphDriver.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace GateGraphTests
{
using GraphTest::PixelNear;
using tPoint = cGateGraph::eGateDragPoint;

// Serves twice: as the lower layer when a translucent fill's colour is calculated, and as the
// colour expected where nothing is filled.
const QColor cBackground(11, 11, 11);

// Owns the frame widget, which holds the graph that the tests work on. Input goes to the graph,
// while repaints go through the frame.
class GateGraph : public GraphTest::cGraphFixture
{
protected:
    void TearDown() override
    {
        mProbe.reset();
        mFrame.reset();
        GraphTest::cGraphFixture::TearDown();
    }

    // A frame whose graph is w x h inside the border.
    cGateGraph& Make(int w, int h)
    {
        mFrame.reset(new cGateGraphWidget(nullptr));
        // The border is the scaling factor cut to a whole number and at least 1. At 1.5 it is
        // still 1, so a 690 x 345 graph gets a 692 x 347 frame.
        const int t = int(std::max(1.0, cScreenScaling::GetScalingFactor()));
        const QSize size(w + 2 * t, h + 2 * t);
        mFrame->resize(size);
        // The frame's event comes first because it lays out the graph inside the border; the
        // graph's own event then lets it calculate for that size.
        QResizeEvent frameEvent(size, QSize());
        QCoreApplication::sendEvent(mFrame.get(), &frameEvent);
        QResizeEvent graphEvent(QSize(w, h), QSize());
        QCoreApplication::sendEvent(mFrame->Graph(), &graphEvent);
        mFrame->show();
        mFrame->Graph()->Init("Processing Gate Graph Widget");
        // Painting places the handles, which the tests read straight after this call.
        GraphTest::Picture(*mFrame);
        return *mFrame->Graph();
    }
    void Drag(QPoint from, QPoint to)
    {
        cGateGraph* graph = mFrame->Graph();
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &move);
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, to);
        // Repainted so that the handle positions match the dragged values before the next drag
        // starts from them.
        GraphTest::Picture(*mFrame);
    }
    QImage GraphPicture() { return GraphTest::Picture(*mFrame->Graph()); }

    std::unique_ptr<cGateGraphWidget> mFrame;
    std::unique_ptr<cProbeObject> mProbe;
};

// 460 x 230: threshold 0 at (360, 50); a depth of 20 drops the gate's line
// by 50 pixels left of it, the ducker's right of it.
TEST_F(GateGraph, GeometryAndDrops)
{
    cGateGraph& graph = Make(460, 230);
    EXPECT_EQ(graph.geometry(), QRect(1, 1, 460, 230));
    EXPECT_EQ(graph.HandlePosition(tPoint::eThresholdPoint), QPoint(360, 50));
    const QColor fill = ColourProbe::Over(QColor(0, 174, 239, 102), cBackground);
    QImage picture = GraphPicture();
    // The diagonal passes column 101 at y = 230 - 101 / 2 = 179.5, so row 205 lies in the fill.
    EXPECT_TRUE(PixelNear(picture, 101, 205, fill, 8)) << "below the diagonal";

    // The depth comes first, the threshold second. The 20 dB are 50 pixels, so the depth handle
    // goes from row 50 to row 100, and the line in column 101 drops to 229.5, below the probed row
    // 205.
    graph.ChangeValue(20, 0);
    picture = GraphPicture();
    EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("Gate_1")));
    EXPECT_EQ(graph.HandlePosition(tPoint::eDepthPoint), QPoint(360, 100));
    EXPECT_TRUE(PixelNear(picture, 101, 205, cBackground, 8)) << "the gate's drop left of the threshold";
    // Right of the threshold the gate leaves the diagonal alone: it passes column 401 at 29.5, so
    // row 62 is filled. The ducker drops it there to 79.5, and the same pixel shows the
    // background.
    EXPECT_TRUE(PixelNear(picture, 401, 62, fill, 8));

    graph.SetType(eGateTypeDucker);
    picture = GraphPicture();
    EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("GateDucker_1")));
    EXPECT_TRUE(PixelNear(picture, 101, 205, fill, 8));
    EXPECT_TRUE(PixelNear(picture, 401, 62, cBackground, 8)) << "the ducker's drop right of it";
    EXPECT_EQ(graph.HandlePosition(tPoint::eDepthPoint), QPoint(360, 100)) << "the handles stay";

    graph.SetBypass(true);
    picture = GraphPicture();
    EXPECT_TRUE(PixelNear(picture, 101, 205, ColourProbe::Over(QColor(82, 87, 92, 150), cBackground), 8));

    // Both values are out of range on purpose and are limited to a depth of 60 and a threshold of
    // -72, the bottom of the scale.
    graph.ChangeValue(99, -99);
    EXPECT_FLOAT_EQ(graph.GetDepth(), 60);
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -72);
}

// The scale's grid at 0, -20, -40 and -60 dB, -60 the last: on a 460 x 230
// graph (5 pixels per dB across, 2.5 down) the columns 360, 260, 160 and 60
// and the rows 50, 100, 150 and 200, in the grid's grey over the background.
TEST_F(GateGraph, GridLinesAtEveryTwentyDBDownToMinus60)
{
    Make(460, 230);
    GraphTest::ExpectGridLines(GraphPicture(), {360, 260, 160, 60}, 10, {50, 100, 150, 200}, 30, cBackground);
}

TEST_F(GateGraph, Drags_OverlappingHandles_AndTheDriver)
{
    qRegisterMetaType<cGateGraph::eGateDragPoint>();
    cGateGraph& graph = Make(460, 230);
    mProbe.reset(new cProbeObject("Gate Probe", 4));
    for (UWORD method = 4096; method <= 4099; ++method)
        Subscribe(*graph.GetDriver(), *mProbe, method, method);
    mProbe->ClearReceived();
    QSignalSpy selected(mFrame.get(), &cGateGraphWidget::DragPointSelected);

    // Depth 0: the handles lie together; either touch selects both.
    const QPoint both = graph.HandlePosition(tPoint::eThresholdPoint);
    // The press is 3 pixels off the centre, and the move below contains the same 3 pixels. The
    // drag therefore amounts to 25 left and 40 down, with the grip on the handle kept.
    QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, both + QPoint(3, 3));
    EXPECT_EQ(graph.CurrentDragPoint(), tPoint::eThresholdAndDepthPoint);
    ASSERT_EQ(selected.count(), 1);
    QMouseEvent move(QEvent::MouseMove, both + QPoint(3 - 25, 3 + 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&graph, &move);
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -5.0f) << "25 pixels left at 5 a dB";
    // 27 whole pixels below the diagonal (which lies at 62.5 there), at 2.5 a dB.
    EXPECT_FLOAT_EQ(graph.GetDepth(), 10.8f);
    // The release parts them into the nearer one.
    GraphTest::Picture(*mFrame);
    QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, graph.HandlePosition(tPoint::eDepthPoint));
    EXPECT_EQ(graph.CurrentDragPoint(), tPoint::eDepthPoint);

    Tick();
    const auto depth = mProbe->ReceivedWith(4097);
    const auto threshold = mProbe->ReceivedWith(4098);
    ASSERT_EQ(depth.size(), 1u);
    ASSERT_EQ(threshold.size(), 1u);
    EXPECT_EQ(threshold[0].GetDataBufferUWORD(0), 0x8000 - 5 * 256);
    // 10.8 * 256 is 2764.8, and the driver cuts the fraction off instead of rounding.
    EXPECT_EQ(depth[0].GetDataBufferUWORD(0), 0x8000 + int(10.8f * 256));
    mProbe->ClearReceived();
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());

    // 900 pixels are 180 dB, far beyond the scale, and the threshold stops at 12. For the depth
    // 400 pixels are 160 dB, which are limited to 60 on the way down and to 0 on the way up.
    Drag(graph.HandlePosition(tPoint::eThresholdPoint), graph.HandlePosition(tPoint::eThresholdPoint) + QPoint(900, 0));
    EXPECT_FLOAT_EQ(graph.GetThreshold(), 12.0f);
    Drag(graph.HandlePosition(tPoint::eDepthPoint), graph.HandlePosition(tPoint::eDepthPoint) + QPoint(0, 400));
    EXPECT_FLOAT_EQ(graph.GetDepth(), 60.0f);
    Drag(graph.HandlePosition(tPoint::eDepthPoint), graph.HandlePosition(tPoint::eDepthPoint) + QPoint(0, -400));
    EXPECT_FLOAT_EQ(graph.GetDepth(), 0.0f);

    // From the network: stored, shown, not sent back; re-applied after a resize.
    const unsigned char word[2] = {0x7B, 0x00}; // -5 dB
    Post(graph.GetDriver()->GetHandle(), 4098, word, 2);
    const unsigned char ducker = 1;
    Post(graph.GetDriver()->GetHandle(), 4099, &ducker, 1);
    Pump();
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -5.0f);
    mProbe->ClearReceived();
    Tick();
    // The threshold was dragged to 12 with no tick since, but the value from the network has taken
    // its place, so nothing is sent for it. Only this method is checked, as the depth drags are
    // still due.
    EXPECT_TRUE(mProbe->ReceivedWith(4098).empty());
    // A value the driver does not know of; the resize must replace it with the stored -5 dB.
    graph.SetThreshold(7);
    QResizeEvent resize(QSize(300, 200), graph.size());
    graph.resize(300, 200);
    QCoreApplication::sendEvent(&graph, &resize);
    EXPECT_FLOAT_EQ(graph.GetThreshold(), -5.0f);
    {
        cTraceCapture trace;
        // The same word cut to its first byte: too short for a depth, so the driver reports an
        // error.
        Post(graph.GetDriver()->GetHandle(), 4097, word, 1);
        Pump();
        EXPECT_TRUE(trace.Contains("ERROR"));
    }
}

TEST_F(GateGraph, Painting_AtOneAndAHalf_DisabledWithoutHandles)
{
    cScreenScaling::SetScalingFactor(1.5);
    cGateGraph& graph = Make(690, 345);
    graph.ChangeValue(20, -10);
    QImage picture = GraphPicture();
    EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("Gate_1_5")));
    const QPoint threshold = graph.HandlePosition(tPoint::eThresholdPoint);
    // 690 / 92 gives 7.5 pixels per dB across and 345 / 92 gives 3.75 down. The threshold of -10
    // dB is 30 dB from the top of the scale: 225 columns from the right, and row 112 after cutting
    // 112.5.
    EXPECT_EQ(threshold, QPoint(690 - int(30 * 7.5), int(30 * 3.75)));
    EXPECT_TRUE(PixelNear(picture, threshold.x() + 12, threshold.y(), QColor(255, 242, 0), 60)) << "the ring";
    // The silver frame's edge is its first stop's colour.
    EXPECT_TRUE(PixelNear(GraphTest::Picture(*mFrame), 0, 100, QColor(167, 169, 172), 0)) << "the frame";
    // The same pixel on the ring is read again: a disabled graph is still painted, but without its
    // handles.
    graph.setEnabled(false);
    picture = GraphPicture();
    EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("GateDisabled_1_5")));
    EXPECT_FALSE(PixelNear(picture, threshold.x() + 12, threshold.y(), QColor(255, 242, 0), 60));
}
} // namespace GateGraphTests
