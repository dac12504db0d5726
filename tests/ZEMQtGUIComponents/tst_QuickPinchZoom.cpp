// The pinch-zoom item of the QML matrices: its clamp, snap, animations and
// zoom operations, and the touch and mouse gestures in an offscreen Quick
// window. Animations run on a driver the test advances.

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cSteppedAnimationDriver.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace QuickPinchZoomTests
{
// A content of a fixed size at zoom 1 that scales with the zoom.
class cTestContent : public cZoomedContentObject
{
public:
    cTestContent(double width, double height)
        : mWidth(width)
        , mHeight(height)
    {
    }
    // Content grows linearly with the zoom: 2000 wide at zoom 1 is 800 at 0.4. The expected
    // offsets in the tests are worked out from this.
    double contentWidth(double zoom) const override { return mWidth * zoom; }
    double contentHeight(double zoom) const override { return mHeight * zoom; }
    // Both sizes are stored before either signal goes out, so a listener woken by the width signal
    // already reads the new height. A single call raises two signals, so a connected item can be
    // asked to react twice to one resize.
    void Resize(double width, double height)
    {
        mWidth = width;
        mHeight = height;
        emit contentWidthChanged();
        emit contentHeightChanged();
    }

private:
    double mWidth;
    double mHeight;
};

// The snap as the pan rule states it, with the IEEE remainder.
double ExpectedSnap(double value, double origin, double zoom, int cell)
{
    // The cell size on screen shrinks with the zoom. For -130 at zoom 1 and origin 0, the
    // remainder of 130 by 50 is -20, which gives -150 + 0.5 = -149.5, and std::round takes halves
    // away from zero to -150. For -124 the remainder is 24, which gives -99.5 and so -100.
    const double c = cell * zoom;
    return std::round(value + std::remainder(std::abs(value), c) - std::remainder(std::abs((1 - zoom) * origin), c) +
                      0.5);
}

// The item fills the top-left 400 x 300 of a larger window, and the cell covers 100 to 150 on both
// axes. A point such as 120, 120 lies on the cell and 300, 250 does not; the counters show which
// mouse events got through to it.
const char* const cScene = R"(
import QtQuick 2.12
import DURizad 1.0
Item {
    width: 800; height: 600
    PinchZoom {
        objectName: "zoom"
        width: 400; height: 300
        MouseArea {
            objectName: "cell"
            x: 100; y: 100; width: 50; height: 50
            property int presses: 0
            property int releases: 0
            property int moves: 0
            onPressed: presses++
            onReleased: releases++
            onPositionChanged: moves++
        }
    }
}
)";

// Shared set-up for the model tests, which use Bare(), and the gesture tests, which use Shown().
// Time passes for the animations when a test calls Advance() or Settle(), so checks halfway
// through an animation do not depend on the speed of the machine.
class PinchZoom : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Every touch update reaches the item when it is sent, not merged
        // into the next frame's.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
        // The suite set-up can run more than once in a process, for instance when the tests are
        // repeated, while the QML types are registered a single time.
        static bool registered = false;
        if (!registered)
            cQuickPinchZoom::RegisterQmlTypes();
        registered = true;
    }

    void SetUp() override
    {
        // The driver is installed before a test creates its item, so that the animations started
        // later run on it.
        mDriver.install();
        // At zoom 1 a 400 x 300 view of this content can be offset from 0 down to -1600 across and
        // -1700 down without showing a gap.
        mContent.reset(new cTestContent(2000, 2000));
    }

    // The view and the item go first, while the driver is still installed and the content object
    // still exists. Uninstalling the driver earlier would pull it away from items that may still
    // have animations.
    void TearDown() override
    {
        mView.reset();
        mEngine.reset();
        mItem.reset();
        mDriver.uninstall();
    }

    // An item outside any window, for the model alone.
    cQuickPinchZoom& Bare(double zoom = 1.0)
    {
        // Replaces the item of an earlier call, so a reference from that call must not be used any
        // more. The content stays owned by the fixture. The explicit cell size keeps the expected
        // numbers independent of the screen scaling.
        mItem.reset(new cQuickPinchZoom);
        mItem->setSize(QSizeF(400, 300));
        mItem->setCellSize(50);
        mItem->setZoom(zoom);
        mItem->setContentObject(mContent.get());
        return *mItem;
    }

    // The matrix in a shown window: the item at the window's top-left
    // corner, a cell (a mouse area) at 100, 100.
    cQuickPinchZoom& Shown(double zoom)
    {
        // A second call in the same test replaces the window and starts with a new scene, whose
        // counters are at 0. References to the item from the call before must not be used after
        // this point.
        mView.reset(new QQuickView);
        // The window takes its 800 x 600 from the scene's root. With the item at 0, 0, window
        // coordinates and item coordinates are the same, which the gesture tests rely on.
        mView->setResizeMode(QQuickView::SizeViewToRootObject);
        mView->setColor(Qt::black);
        QQmlComponent component(mView->engine());
        // The scene imports DURizad, so it can be created only after SetUpTestSuite has registered
        // the types.
        component.setData(cScene, QUrl());
        QObject* root = component.create();
        EXPECT_TRUE(root) << component.errorString().toStdString();
        mView->setContent(QUrl(), &component, root);
        mView->show();
        // This waits in real time, not on the stepped driver, because exposing the window depends
        // on the platform's events.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mView.get(), cWaitBoundMs));
        cQuickPinchZoom* item = root->findChild<cQuickPinchZoom*>("zoom");
        mCell = root->findChild<QQuickItem*>("cell");
        item->setCellSize(50);
        item->setZoom(zoom);
        item->setContentObject(mContent.get());
        return *item;
    }

    // The returned sequence sends its event when the temporary is destroyed at the end of the
    // statement. Points chained in one statement therefore arrive together as one touch event, and
    // a finger that stays down has to be named again in each later statement.
    QTest::QTouchEventSequence Touch() { return QTest::touchEvent(mView.get(), Device()); }
    static QTouchDevice* Device()
    {
        // One touch device serves all tests of the process; it is created on first use.
        static QTouchDevice* device = QTest::createTouchDevice();
        return device;
    }
    // Reads the counter by its QML name. An unknown name gives an invalid variant and so 0, which
    // means a misspelt counter would satisfy a check for 0.
    int Cell(const char* counter) const { return mCell->property(counter).toInt(); }

    // Runs the animations to their end and the clamps that follow them;
    // bounded.
    void Settle(cQuickPinchZoom& item)
    {
        // At least two steps run even when the item is already at rest, so work that a first step
        // sets off gets a second one. The limit of 200 steps of 16 ms is 3200 ms of driver time,
        // far beyond the 200 ms animations.
        for (int i = 0; i < 200 && (item.moving() || i < 2); ++i)
            Advance(16);
    }
    void Advance(int ms) { mDriver.Advance(ms); }

    // Members are destroyed in reverse order, so the driver and then the content outlive the item
    // and the view declared below them.
    cSteppedAnimationDriver mDriver;
    std::unique_ptr<cTestContent> mContent;
    std::unique_ptr<cQuickPinchZoom> mItem;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<QQuickView> mView;
    // Not owned: it points into the scene of the latest Shown() and stays null in tests that use
    // Bare().
    QQuickItem* mCell = nullptr;
};

TEST_F(PinchZoom, Defaults_AndSettersSignalOnlyChanges)
{
    // The cell size of 50 checked below holds while the global screen cell size is that of a
    // scaling factor of 1.
    cQuickPinchZoom item;
    EXPECT_DOUBLE_EQ(item.zoom(), 0.4);
    EXPECT_DOUBLE_EQ(item.minZoom(), 0.2);
    EXPECT_DOUBLE_EQ(item.maxZoom(), 1.0);
    EXPECT_DOUBLE_EQ(item.minZoomOvershoot(), 0.15);
    EXPECT_DOUBLE_EQ(item.maxZoomOvershoot(), 1.2);
    EXPECT_DOUBLE_EQ(item.scaleFactor(), 100);
    EXPECT_EQ(item.cellSize(), 50);
    EXPECT_TRUE(item.navigationEnabled());
    EXPECT_FALSE(item.moving());
    EXPECT_EQ(item.contentObject(), nullptr);

    QSignalSpy zoom(&item, &cQuickPinchZoom::zoomChanged);
    item.setZoom(0.4);
    // The default maximum is 1.0, yet the setter keeps 3.0. Limits are applied by the zoom
    // operations and gestures, not here.
    item.setZoom(3.0);
    EXPECT_EQ(zoom.count(), 1);
    EXPECT_DOUBLE_EQ(item.zoom(), 3.0) << "stored unclamped";
    // A NaN compares unequal even to itself, so the second identical call signals too: 1 + 2 = 3.
    item.setZoom(std::nan(""));
    item.setZoom(std::nan(""));
    EXPECT_EQ(zoom.count(), 3) << "a NaN always counts as a change";
}

TEST_F(PinchZoom, CellSize_FollowsTheScreenScalingWhenMade)
{
    // The size is 50 times the factor with the fraction cut off, not rounded: 1.234 gives 61.7 and
    // so 61, and 1.999 gives 99.95 and so 99.
    const std::pair<double, int> rows[] = {{1.0, 50}, {1.5, 75}, {1.234, 61}, {0.94, 47}, {1.999, 99}};
    for (const auto& row : rows)
    {
        cIOScreenCellSize::SetForScalingFactor(row.first);
        EXPECT_EQ(cIOScreenCellSize::mIOScreenCellSize, row.second) << row.first;
        EXPECT_EQ(cQuickPinchZoom().cellSize(), row.second);
    }
    // The size is a global that new items read when they are made, so it is put back for the tests
    // that run afterwards.
    cIOScreenCellSize::SetForScalingFactor(1.0);
}

TEST_F(PinchZoom, Snap_PutsTheEdgeOnACell_AsTheRemainderRuleSays)
{
    cQuickPinchZoom& item = Bare();
    struct sRow
    {
        double mValue, mOrigin, mZoom;
        double mExpected;
    };
    // The expected values by hand; the rule itself checks every row.
    const sRow rows[] = {
        {-130, 0, 1.0, -150}, {-124, 0, 1.0, -100},   {0, 0, 1.0, 1},        {-60, 0, 0.4, -60},
        {-61.3, 0, 0.4, -60}, {-200, 300, 0.5, -200}, {-37.5, 10, 0.8, -42}, {75, 0, 1.0, 51},
    };
    // Two rows worth tracing: 75 lies halfway between cells, and the IEEE remainder goes to the
    // even multiple, 100, so it is -25 and the result is round(50.5) = 51. For -37.5 with origin
    // 10 at 0.8 the cell is 40, the remainders are -2.5 and 2, and -37.5 - 2.5 - 2 + 0.5 = -41.5
    // rounds to -42.
    for (const sRow& row : rows)
    {
        // SnapValueToCell gets the origin as an argument, while SnapPointToCellAtZoom takes it
        // from the item. Both must agree for the comparison of the two results to mean anything.
        item.setOrigin(QPointF(row.mOrigin, row.mOrigin));
        const double snapped = item.SnapValueToCell(row.mValue, row.mOrigin, row.mZoom);
        EXPECT_DOUBLE_EQ(snapped, ExpectedSnap(row.mValue, row.mOrigin, row.mZoom, 50)) << row.mValue;
        EXPECT_DOUBLE_EQ(snapped, row.mExpected) << row.mValue << " at " << row.mZoom;
        const QPointF point = item.SnapPointToCellAtZoom(QPointF(row.mValue, row.mValue), row.mZoom);
        EXPECT_EQ(point, QPointF(snapped, snapped));
    }
}

TEST_F(PinchZoom, ClampKeepsTheContentInView)
{
    cQuickPinchZoom& item = Bare();
    struct sRow
    {
        QSizeF mContent;
        QPointF mOffset;
        QPointF mExpected;
    };
    // The lowest offset is the view's size less the content's: 400 - 1000 = -600 across and 300 -
    // 800 = -500 down.
    const sRow rows[] = {
        // Narrower and lower than the view: always at the left and top.
        {{300, 200}, {50, 40}, {0, 0}},
        {{300, 200}, {-50, -40}, {0, 0}},
        // Wider: never a gap on either side.
        {{1000, 800}, {30, 20}, {0, 0}},
        {{1000, 800}, {-700, -600}, {-600, -500}},
        {{1000, 800}, {-250, -100}, {-250, -100}},
    };
    for (const sRow& row : rows)
    {
        // The resize may also move the item's own offset. That does not matter here, since the
        // offset to clamp is passed in.
        mContent->Resize(row.mContent.width(), row.mContent.height());
        EXPECT_EQ(item.ClampOffsetValue(row.mOffset, 1.0), row.mExpected) << row.mOffset.x();
    }
    // With the origin away from 0 the visible edge is what stays in view.
    item.setZoom(0.5);
    // At zoom 0.5 an origin of 100 shifts the drawn content by (1 - 0.5) * 100 = 50. The left edge
    // is at 0 when the offset is -50, so a clamp that compared the bare offset with 0 would leave
    // a gap.
    item.setOrigin(QPointF(100, 100));
    mContent->Resize(2000, 2000);
    const QPointF clamped = item.ClampOffsetValue(QPointF(10, 10), 0.5);
    EXPECT_EQ(item.ContentRectAt(clamped, 0.5).topLeft(), QPointF(0, 0));
}

TEST_F(PinchZoom, NoContentObject_CountsAsEmpty)
{
    cQuickPinchZoom& item = Bare();
    item.setContentObject(nullptr);
    EXPECT_EQ(item.ClampOffsetValue(QPointF(-300, 70), 1.0), QPointF(0, 0));
    item.setOffset(QPointF(-300, -300));
    item.zoomTo(0.5);
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 0.5);
    // The clamp gives 0 and the snap makes round(0 + 0.5) = 1 of it. This is why 1, 1 is the
    // resting offset at the top-left corner in other tests as well.
    EXPECT_EQ(item.offset(), QPointF(1, 1));

    // A content object that goes away counts as none.
    auto gone = std::make_unique<cTestContent>(2000, 2000);
    item.setContentObject(gone.get());
    // The content is destroyed while the item still refers to it, so the size asked for next must
    // not be read through the old pointer.
    gone.reset();
    EXPECT_EQ(item.ContentRectAt(QPointF(), 1.0).size(), QSizeF(0, 0));
}

TEST_F(PinchZoom, SettingTheOrigin_NeverMovesThePicture)
{
    cQuickPinchZoom& item = Bare(0.6);
    item.setOffset(QPointF(-120, -80));
    const QPointF point(333, 444);
    const QPointF shown = item.MapToItem(point);
    QStringList order;
    // The lambdas refer to the local list, but the item lives on until TearDown. This context
    // object is declared after the list and so destroyed before it, which ends the connections in
    // time.
    QObject listening;
    QObject::connect(&item, &cQuickPinchZoom::originChanged, &listening, [&] { order << "origin"; });
    QObject::connect(&item, &cQuickPinchZoom::offsetChanged, &listening, [&] { order << "offset"; });
    item.setOrigin(QPointF(150, 90));
    EXPECT_EQ(order, QStringList({"origin", "offset"}));
    // The shown position depends on offset + (1 - zoom) * origin. At 0.6, moving the origin from 0
    // to 150 adds 60 to the second term, so the offset goes from -120 to -180 to make up for it.
    EXPECT_NEAR(item.offset().x(), -120 + 0.4 * (0 - 150), 1e-9);
    EXPECT_NEAR(item.MapToItem(point).x(), shown.x(), 1e-9);
    EXPECT_NEAR(item.MapToItem(point).y(), shown.y(), 1e-9);
    item.setOrigin(QPointF(150, 90 + 1e-13));
    EXPECT_EQ(order.size(), 2) << "within 1e-12 is no change";
}

TEST_F(PinchZoom, ContentChange_ReclampsAtRest_AtOnceOrAnimated)
{
    // 800 x 800 at this zoom, in cells of 20.
    cQuickPinchZoom& item = Bare(0.4);
    // This is the far corner: 400 - 800 = -400 and 300 - 800 = -500, so shrinking the content
    // makes the offset invalid at once.
    item.setOffset(QPointF(-400, -500));

    // The edge a few pixels inside the view: the snap keeps it on its cell.
    mContent->Resize(1990, 2000);
    // 1990 * 0.4 = 796 clamps to -396, and the snap to cells of 20 brings that back to -400.
    EXPECT_EQ(item.offset(), QPointF(-400, -500));
    // One cell away: at once.
    mContent->Resize(1970, 2000);
    EXPECT_FALSE(item.moving());
    // 1970 * 0.4 = 788 clamps to -388, which snaps to -380.
    EXPECT_EQ(item.offset(), QPointF(-380, -500));

    // 180 pixels: animated, in 200 ms.
    mContent->Resize(1500, 2000);
    EXPECT_TRUE(item.moving());
    EXPECT_EQ(item.offset(), QPointF(-380, -500));
    Advance(100);
    EXPECT_GT(item.offset().x(), -380);
    EXPECT_LT(item.offset().x(), -200);
    // Together with the 100 ms before, this makes 210 ms, just past the end of the animation. The
    // target is 400 - 1500 * 0.4 = -200.
    Advance(110);
    EXPECT_EQ(item.offset(), QPointF(-200, -500));
    Settle(item);
    EXPECT_FALSE(item.moving());

    // Gone for a while (a matrix whose trees were given back): the view
    // stays where it is, and the content comes back to it.
    mContent->Resize(0, 0);
    // An empty content does not trigger the clamp at rest; otherwise the view would jump to the
    // top-left corner and its position would be lost when the content returns.
    EXPECT_FALSE(item.moving());
    EXPECT_EQ(item.offset(), QPointF(-200, -500));
    mContent->Resize(1500, 2000);
    EXPECT_FALSE(item.moving());
    EXPECT_EQ(item.offset(), QPointF(-200, -500));

    // A replaced content object is no longer heard.
    cTestContent other(2000, 2000);
    item.setContentObject(&other);
    // If the old object were still connected, its new size of 40 x 40 on screen could pull the
    // view to the corner.
    mContent->Resize(100, 100);
    EXPECT_EQ(item.offset(), QPointF(-200, -500));
}

TEST_F(PinchZoom, ZoomTo_OutReturnsToTopLeft_InCentres_AndStopsAtTheLimits)
{
    cQuickPinchZoom& item = Bare(0.8);
    item.setOffset(QPointF(-501, -401));
    item.zoomTo(0.2);
    EXPECT_TRUE(item.moving());
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 0.2);
    EXPECT_EQ(item.offset(), QPointF(1, 1));

    // In: the content under the item's centre stays in the middle.
    const QPointF under = (QPointF(200, 150) - item.offset()) / item.zoom();
    item.zoomTo(0.8);
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 0.8);
    const QPointF shown = item.MapToItem(under);
    // The snap may move the result by up to half a cell, and a cell is 50 * 0.8 = 40 pixels here,
    // hence the tolerance of 20.
    EXPECT_NEAR(shown.x(), 200, 20);
    EXPECT_NEAR(shown.y(), 150, 20);

    item.zoomTo(0.1);
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 0.2);
}

TEST_F(PinchZoom, ZoomToAt_BeyondTheMaximum_GoesThereThenBack)
{
    cQuickPinchZoom& item = Bare(0.5);
    item.setOffset(QPointF(-199, -199));
    item.zoomToAt(2.0, QPointF(200, 150));
    Advance(100);
    Advance(110);
    // After 210 ms the first animation has reached the requested 2.0, although that is above both
    // the maximum of 1.0 and the overshoot of 1.2. The item still counts as moving because the way
    // back to 1.0 follows.
    EXPECT_DOUBLE_EQ(item.zoom(), 2.0);
    EXPECT_TRUE(item.moving());
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 1.0);
    EXPECT_FALSE(item.moving());
}

TEST_F(PinchZoom, CancellingClearsMoving_WhenNoAnimationRemains)
{
    cQuickPinchZoom& item = Bare(0.8);
    item.setOffset(QPointF(-501, -401));
    item.zoomTo(0.3);
    ASSERT_TRUE(item.moving());
    item.CancelAnimations();
    EXPECT_FALSE(item.moving());
    // Further steps must not bring the flag back through something that was still pending when the
    // animations were cancelled.
    Settle(item);
    EXPECT_FALSE(item.moving());
}

TEST_F(PinchZoom, AGestureDuringAnAnimation_EndsAtRest)
{
    // The touch cancels the zoom's animation; the tap that follows starts
    // none, so nothing is left moving.
    cQuickPinchZoom& item = Shown(0.8);
    item.setOffset(QPointF(-501, -401));
    item.zoomTo(0.3);
    ASSERT_TRUE(item.moving());
    Touch().press(0, QPoint(300, 250), mView.get());
    EXPECT_FALSE(item.moving());
    Touch().release(0, QPoint(300, 250), mView.get());
    EXPECT_FALSE(item.moving());
    Settle(item);
    EXPECT_FALSE(item.moving());
    // The driver was not advanced between zoomTo and the press, so the zoom had not left 0.8. At
    // that zoom a tap does not zoom in either.
    EXPECT_DOUBLE_EQ(item.zoom(), 0.8);
}

TEST_F(PinchZoom, Registered_InDURizad)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import DURizad 1.0\nZoomedContentObject {}", QUrl());
    // Creating the object from QML shows that the type is registered as one that can be
    // instantiated. The pointer is declared last, so the object is destroyed before its component
    // and engine.
    std::unique_ptr<QObject> content(component.create());
    EXPECT_TRUE(qobject_cast<cZoomedContentObject*>(content.get())) << component.errorString().toStdString();
}

// Gestures.

TEST_F(PinchZoom, SmallSteps_PanWithoutMoving_ASecondFingerSetsIt)
{
    cQuickPinchZoom& item = Shown(1.0);
    item.setOffset(QPointF(-500, -500));
    QSignalSpy moving(&item, &cQuickPinchZoom::movingChanged);
    Touch().press(0, QPoint(200, 250), mView.get());
    for (int x = 210; x <= 250; x += 10)
        Touch().move(0, QPoint(x, 250), mView.get());
    // Five steps of 10 pixels move the offset by 50 in full, though none of them is large enough
    // to count as moving.
    EXPECT_EQ(item.offset(), QPointF(-450, -500));
    EXPECT_FALSE(item.moving());
    EXPECT_EQ(moving.count(), 0);

    // The press of the second finger alone does not set the flag. The next update with both
    // fingers down does, even though neither finger has moved.
    Touch().move(0, QPoint(250, 250), mView.get()).press(1, QPoint(300, 260), mView.get());
    EXPECT_FALSE(item.moving());
    Touch().move(0, QPoint(250, 250), mView.get()).move(1, QPoint(300, 260), mView.get());
    EXPECT_TRUE(item.moving());
    Touch().release(0, QPoint(250, 250), mView.get()).release(1, QPoint(300, 260), mView.get());
    Settle(item);
    EXPECT_FALSE(item.moving());
}

// A pan that ends without its release, because the window cancels the
// touch sequence or the item's grab of the point is taken away, ends the
// gesture there: the matrix stops moving and settles back into view.
TEST_F(PinchZoom, APanCutShortByACancelOrALostGrab_EndsAndSettles)
{
    struct sCase
    {
        const char* mName;
        std::function<void(cQuickPinchZoom&)> mCut;
    };
    const sCase cases[] = {
        {"the window cancels the sequence",
         [this](cQuickPinchZoom&) {
             QTouchEvent cancel(QEvent::TouchCancel, Device());
             QCoreApplication::sendEvent(mView.get(), &cancel);
         }},
        {"the grab is taken away", [](cQuickPinchZoom& item) { item.ungrabTouchPoints(); }},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cQuickPinchZoom& item = Shown(1.0);
        Touch().press(0, QPoint(200, 150), mView.get());
        Touch().move(0, QPoint(230, 150), mView.get());
        // The view starts at the content's left edge, so dragging to the right opens a gap there.
        // That gives the end of the gesture something to settle.
        Touch().move(0, QPoint(260, 150), mView.get());
        ASSERT_TRUE(item.moving());
        ASSERT_GT(item.offset().x(), 0) << "the pan pulls the content's left edge into the view";
        c.mCut(item);
        // Lets events queued by the cut be handled before the animations are stepped.
        QCoreApplication::processEvents();
        Settle(item);
        EXPECT_FALSE(item.moving());
        // Back to the top-left edge, snapped onto its cell.
        const double edge = ExpectedSnap(0, 0, 1.0, 50);
        EXPECT_EQ(item.offset(), QPointF(edge, edge));
    }
}

TEST_F(PinchZoom, AxisLock_HoldsUntilADiagonalOrAStill)
{
    struct sRow
    {
        QPoint mFirst;
        QPointF mAfterFirst;
        QPoint mSecond;
        QPointF mAfterSecond;
    };
    // Movement suppressed by the lock is dropped, not made up later. In the first row the second
    // step is 10 right and 15 down, so the total is 30 + 10 = 40 across but only 0 + 15 = 15 down,
    // not 25.
    const sRow rows[] = {
        // 30 right, 10 down: horizontal only; then 40 right, 25 down in all
        // frees both axes.
        {{230, 160}, {30, 0}, {240, 175}, {40, 15}},
        // Mostly down: vertical only.
        {{205, 180}, {0, 30}, {207, 190}, {0, 40}},
        // No movement at all frees both.
        {{200, 150}, {0, 0}, {210, 160}, {10, 10}},
    };
    for (const sRow& row : rows)
    {
        cQuickPinchZoom& item = Shown(1.0);
        item.setOffset(QPointF(-500, -500));
        Touch().press(0, QPoint(200, 150), mView.get());
        Touch().move(0, row.mFirst, mView.get());
        EXPECT_EQ(item.offset() - QPointF(-500, -500), row.mAfterFirst) << row.mFirst.x();
        Touch().move(0, row.mSecond, mView.get());
        EXPECT_EQ(item.offset() - QPointF(-500, -500), row.mAfterSecond) << row.mSecond.x();
        Touch().release(0, row.mSecond, mView.get());
        Settle(item);
    }
}

TEST_F(PinchZoom, EdgeResistance_AThirdAtATwentyPixelGap_ThenClampBack)
{
    // Wider than the view, its right edge 100 pixels beyond it.
    mContent->Resize(500, 300);
    // With 500 pixels of content in a view of 400, offsets from -100 to 0 leave no gap across; the
    // height fits exactly.
    cQuickPinchZoom& item = Shown(1.0);
    item.setOffset(QPointF(0, 0));
    Touch().press(0, QPoint(200, 150), mView.get());
    Touch().move(0, QPoint(220, 150), mView.get());
    // The pull of 20 pixels past the left edge is passed on at a third, about 6.67.
    EXPECT_NEAR(item.offset().x(), 20.0 / 3, 1e-9);
    Touch().move(0, QPoint(220, 150), mView.get());
    Touch().release(0, QPoint(220, 150), mView.get());
    EXPECT_FALSE(item.moving()) << "within 20 pixels: back at once";
    EXPECT_EQ(item.offset(), QPointF(1, 1));

    // Farther out, with small cells: the way back is animated.
    item.setCellSize(10);
    item.setOffset(QPointF(0, 0));
    Touch().press(0, QPoint(50, 150), mView.get());
    for (int x = 100; x <= 300; x += 50)
        Touch().move(0, QPoint(x, 150), mView.get());
    // The finger has gone 250 pixels in five steps, yet the offset stays below 50. It is also more
    // than 20 from the edge, which is what makes the return animated instead of immediate.
    EXPECT_GT(item.offset().x(), 25);
    EXPECT_LT(item.offset().x(), 50) << "resisted";
    Touch().move(0, QPoint(300, 150), mView.get());
    Touch().release(0, QPoint(300, 150), mView.get());
    EXPECT_TRUE(item.moving());
    EXPECT_GT(item.offset().x(), 20);
    Advance(100);
    EXPECT_GT(item.offset().x(), 1);
    Advance(110);
    EXPECT_EQ(item.offset(), QPointF(1, 1));
    Settle(item);
    EXPECT_FALSE(item.moving());
}

TEST_F(PinchZoom, PinchBeyondTheMaximum_IsDamped_ThenReturns)
{
    cQuickPinchZoom& item = Shown(1.0);
    item.setOffset(QPointF(-500, -500));
    // Both fingers are the same distance from 200, 250 and later move apart evenly, so the centre
    // stays put and the gesture is a pure zoom.
    Touch().press(0, QPoint(101, 250), mView.get()).press(1, QPoint(299, 250), mView.get());
    // Fingers 99 pixels from their centre move to 149: a ratio of 1.5.
    Touch().move(0, QPoint(51, 250), mView.get()).move(1, QPoint(349, 250), mView.get());
    // The ratio of the fingers would give about 1.5, but the zoom stops at 1.2, the default
    // maxZoomOvershoot. After the release it goes back to maxZoom, 1.0.
    EXPECT_DOUBLE_EQ(item.zoom(), 1.2);
    EXPECT_TRUE(item.moving());
    Touch().move(0, QPoint(51, 250), mView.get()).move(1, QPoint(349, 250), mView.get());
    Touch().release(0, QPoint(51, 250), mView.get()).release(1, QPoint(349, 250), mView.get());
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 1.0);
    EXPECT_FALSE(item.moving());
}

TEST_F(PinchZoom, Tap_ZoomsInBelowZeroPointFour_ElseReachesTheCell)
{
    cQuickPinchZoom& item = Shown(0.3);
    item.setOffset(QPointF(0, 0));
    // The tapped point of the content is 120 / 0.3 = 400 on both axes. After the zoom to 0.8 it
    // should be near the middle of the item, again within half a cell of 40.
    const QPointF under = (QPointF(120, 120) - item.offset()) / item.zoom();
    Touch().press(0, QPoint(120, 120), mView.get());
    Touch().release(0, QPoint(120, 120), mView.get());
    EXPECT_EQ(Cell("releases"), 0);
    Settle(item);
    EXPECT_DOUBLE_EQ(item.zoom(), 0.8);
    const QPointF shown = item.MapToItem(under);
    EXPECT_NEAR(shown.x(), 200, 20);
    EXPECT_NEAR(shown.y(), 150, 20);

    // From here on the first item is gone with its window, and the counters of the new scene start
    // at 0.
    cQuickPinchZoom& again = Shown(0.5);
    Touch().press(0, QPoint(120, 120), mView.get());
    Touch().release(0, QPoint(120, 120), mView.get());
    EXPECT_EQ(Cell("presses"), 1);
    EXPECT_EQ(Cell("releases"), 1);
    Settle(again);
    EXPECT_DOUBLE_EQ(again.zoom(), 0.5);
}

TEST_F(PinchZoom, MouseOverACell_ClickReachesIt_DragPansTheMatrix)
{
    cQuickPinchZoom& item = Shown(1.0);
    item.setOffset(QPointF(-500, -500));
    QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
    EXPECT_EQ(Cell("presses"), 1);
    EXPECT_EQ(Cell("releases"), 1);
    EXPECT_EQ(item.offset(), QPointF(-500, -500));

    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
    QTest::mouseMove(mView.get(), QPoint(125, 120));
    // A move of 5 pixels is still the cell's. The count is kept here to show that it stays the
    // same once the pan takes over.
    const int movesSeen = Cell("moves");
    EXPECT_GE(movesSeen, 1);
    QTest::mouseMove(mView.get(), QPoint(160, 120));
    // The pan covers the whole 40 pixels from the press at 120 to 160, including the 5 that went
    // to the cell before the drag was recognised.
    EXPECT_EQ(item.offset(), QPointF(-460, -500));
    EXPECT_TRUE(item.moving());
    QTest::mouseMove(mView.get(), QPoint(170, 120));
    QTest::mouseMove(mView.get(), QPoint(170, 120));
    EXPECT_EQ(Cell("moves"), movesSeen) << "the cell sees no move of the pan";
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 120));
    // The click gave the first release. The second shows that the cell's press is ended even
    // though the pan took over the drag, so the cell is not left pressed.
    EXPECT_EQ(Cell("releases"), 2);
    Settle(item);
    EXPECT_FALSE(item.moving());
}

TEST_F(PinchZoom, WheelAndNavigationOff_LeaveTheMatrixStill)
{
    cQuickPinchZoom& item = Shown(0.6);
    // Cells are 50 * 0.6 = 30 pixels here, and -301 is one pixel off a cell. A stray snap would
    // turn it into -300, so the checks below notice that as well as a pan or zoom.
    item.setOffset(QPointF(-301, -301));
    QWheelEvent wheel(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mView.get(), &wheel);
    EXPECT_DOUBLE_EQ(item.zoom(), 0.6);
    EXPECT_EQ(item.offset(), QPointF(-301, -301));

    item.setNavigationEnabled(false);
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
    for (int x = 130; x <= 200; x += 10)
        QTest::mouseMove(mView.get(), QPoint(x, 120));
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    // The loop makes eight moves, from 130 to 200. With navigation off the cell receives them all,
    // instead of losing them to a pan as in the drag test.
    EXPECT_GE(Cell("moves"), 8);
    EXPECT_EQ(Cell("releases"), 1);
    Touch().press(0, QPoint(300, 200), mView.get());
    Touch().move(0, QPoint(350, 200), mView.get());
    Touch().release(0, QPoint(350, 200), mView.get());
    EXPECT_EQ(item.offset(), QPointF(-301, -301));
    EXPECT_FALSE(item.moving());
}

TEST_F(PinchZoom, ContentResizedWhileMoving_WaitsForTheEndOfTheGesture)
{
    cQuickPinchZoom& item = Shown(1.0);
    // One pixel inside the far corner of -1600, -1700, so the smaller content set below leaves
    // this offset far out of range.
    item.setOffset(QPointF(-1599, -1699));
    Touch().press(0, QPoint(200, 150), mView.get());
    Touch().move(0, QPoint(200, 180), mView.get());
    ASSERT_TRUE(item.moving());
    const QPointF during = item.offset();
    mContent->Resize(1000, 1000);
    // Clamping in mid-gesture would pull the content away from under the finger, so the offset
    // must be untouched until the release.
    EXPECT_EQ(item.offset(), during);
    Touch().move(0, QPoint(200, 180), mView.get());
    Touch().release(0, QPoint(200, 180), mView.get());
    Settle(item);
    // The new limits are 400 - 1000 = -600 and 300 - 1000 = -700, both already on cells of 50.
    EXPECT_EQ(item.offset(), QPointF(-600, -700));
    EXPECT_FALSE(item.moving());
}
// The centre and spread of a gesture's points; a spread that is not a number
// is reported and handed on.
TEST(PinchZoomPoints, CentreAndDeviation)
{
    EXPECT_EQ(cQuickPinchZoom::Centre({}), QPointF(0, 0));
    // The mean of each axis: (0 + 6 + 3) / 3 = 3 and (0 + 8 - 2) / 3 = 2.
    EXPECT_EQ(cQuickPinchZoom::Centre({QPointF(0, 0), QPointF(6, 8), QPointF(3, -2)}), QPointF(3, 2));
    EXPECT_EQ(cQuickPinchZoom::Deviation({}), 0.0);
    // The centre is 3, 4 and both points lie 5 away from it. A single point is its own centre, so
    // its spread is 0.
    EXPECT_DOUBLE_EQ(cQuickPinchZoom::Deviation({QPointF(0, 0), QPointF(6, 8)}), 5.0);
    EXPECT_DOUBLE_EQ(cQuickPinchZoom::Deviation({QPointF(4, 4)}), 0.0);
    // The capture has to exist before the call, or the message would go by unrecorded.
    cTraceCapture trace;
    EXPECT_TRUE(std::isnan(cQuickPinchZoom::Deviation({QPointF(0, 0), QPointF(std::nan(""), 1)})));
    EXPECT_TRUE(trace.Contains("Deviation is nan"));
}
} // namespace QuickPinchZoomTests
