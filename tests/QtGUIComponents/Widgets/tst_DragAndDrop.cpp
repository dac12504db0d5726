#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTouchDevice>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using WidgetTest::Settle;

std::vector<std::string> gDragLog;

class cTestDraggable : public cDraggableWidget
{
public:
    void HoverEnter(cDropReceiver*) override { gDragLog.push_back("draggable enter"); }
    void HoverLeave() override { gDragLog.push_back("draggable leave"); }
};

class cTestSource : public cDragSource
{
public:
    using cDragSource::cDragSource;
    cDraggableWidget* CreateDraggableWidget() const override
    {
        auto* d = new cTestDraggable;
        d->setGeometry(0, 0, 40, 40);
        return d;
    }
    void SourceHoverEnter(cDropReceiver*) override { gDragLog.push_back("source enter"); }
    void SourceHoverLeave() override { gDragLog.push_back("source leave"); }
    void DropEvent(cDropReceiver* r) override { mDroppedOn = r, mDrops++; }
    bool IsDraggable() const override { return mDraggable; }

    bool mDraggable = true;
    cDropReceiver* mDroppedOn = nullptr;
    int mDrops = 0;
    int mMoves = 0;
    int mPresses = 0;
    int mReleases = 0;
    int mTouches = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
    void mouseMoveEvent(QMouseEvent*) override { ++mMoves; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mReleases; }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::TouchBegin)
            ++mTouches;
        return cDragSource::event(e);
    }
};

class cTestReceiver : public QWidget, public cDropReceiver
{
public:
    cTestReceiver(QWidget* parent, QRect r, const char* name)
        : QWidget(parent)
        , mName(name)
    {
        setGeometry(r);
    }
    QWidget* ReceiverWidget() override { return this; }
    void DropAction(cDragSource*) override { gDragLog.push_back(mName + " drop"); }
    void HoverEnter(cDragSource*) override { gDragLog.push_back(mName + " enter"); }
    void HoverLeave() override { ++mLeaves; }
    bool AcceptsDrop(cDragSource*) override { return mAccepts; }

    std::string mName;
    bool mAccepts = true;
    int mLeaves = 0;
};

class DragAndDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gDragLog.clear();
        mBase.resize(600, 300);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 600, 300), &mBase);
        mSource = new cTestSource(&mBase);
        mSource->setGeometry(0, 0, 50, 50);
        mSource->setAttribute(Qt::WA_AcceptTouchEvents);
        mLeft = new cTestReceiver(&mBase, QRect(100, 100, 100, 100), "left");
        mRight = new cTestReceiver(&mBase, QRect(200, 100, 100, 100), "right");
        mBase.show();
        mFramework.SetLayeredWidgetLayout(mLayout);
        mFramework.RegisterSource(mSource);
        mFramework.RegisterReceiver(mLeft);
        mFramework.RegisterReceiver(mRight);
    }
    void Mouse(QEvent::Type type, QPoint inBase)
    {
        const QPoint local = mSource->mapFrom(&mBase, inBase);
        QMouseEvent e(type, QPointF(local), QPointF(mBase.mapToGlobal(inBase)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mSource, &e);
    }
    // Takes the source by its point (10, 25), starts a drag and moves the
    // draggable's top-left to the point; the pointer then stays on the point
    // taken, (10, 25) inside the draggable.
    void DragTo(QPoint topLeft)
    {
        Mouse(QEvent::MouseButtonPress, QPoint(10, 25));
        Mouse(QEvent::MouseMove, QPoint(10, 40));
        ASSERT_NE(mFramework.Draggable(), nullptr);
        Mouse(QEvent::MouseMove, topLeft + QPoint(10, 25));
    }

    QWidget mBase;
    cLayeredWidgetLayout* mLayout = nullptr;
    cDragAndDropFramework mFramework{nullptr};
    cTestSource* mSource = nullptr;
    cTestReceiver* mLeft = nullptr;
    cTestReceiver* mRight = nullptr;
};

TEST_F(DragAndDropTest, ThresholdAndEventsOfTheSource)
{
    EXPECT_EQ(mFramework.ReceiversBounds(), QRect(100, 100, 200, 100));
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(mSource->mPresses, 1);
    Mouse(QEvent::MouseMove, QPoint(16, 14)); // 10: nothing starts
    EXPECT_EQ(mSource->mMoves, 1);
    EXPECT_EQ(mFramework.Draggable(), nullptr);
    Mouse(QEvent::MouseMove, QPoint(17, 14)); // 11: the drag starts, the move is consumed
    EXPECT_EQ(mSource->mMoves, 1);
    ASSERT_NE(mFramework.Draggable(), nullptr);
    // It starts where the pointer has taken it from the press, moved from
    // the source by the first move, and then follows the pointer.
    EXPECT_EQ(mFramework.Draggable()->geometry(), QRect(7, 4, 40, 40));
    EXPECT_EQ(mFramework.Draggable()->parentWidget(), &mBase);
    Mouse(QEvent::MouseMove, QPoint(27, 34));
    EXPECT_EQ(mFramework.Draggable()->geometry(), QRect(17, 24, 40, 40));
    Mouse(QEvent::MouseButtonRelease, QPoint(17, 14));
    EXPECT_EQ(mSource->mReleases, 0);
    EXPECT_EQ(mSource->mDrops, 1);
    EXPECT_EQ(mSource->mDroppedOn, nullptr);
    EXPECT_EQ(mFramework.Draggable(), nullptr);
    // No drag in progress: the release reaches the source untouched.
    Mouse(QEvent::MouseButtonRelease, QPoint(17, 14));
    EXPECT_EQ(mSource->mReleases, 1);

    // A touch begin never reaches the source.
    static QTouchDevice device;
    QTouchEvent::TouchPoint point(1);
    point.setScreenPos(QPointF(mBase.mapToGlobal(QPoint(5, 5))));
    point.setState(Qt::TouchPointPressed);
    QTouchEvent touch(QEvent::TouchBegin, &device, Qt::NoModifier, Qt::TouchPointPressed, {point});
    QCoreApplication::sendEvent(mSource, &touch);
    EXPECT_EQ(mSource->mTouches, 0);

    // A source that is not draggable gets everything.
    mSource->mDraggable = false;
    QCoreApplication::sendEvent(mSource, &touch);
    EXPECT_EQ(mSource->mTouches, 1);
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(QEvent::MouseMove, QPoint(40, 40));
    EXPECT_EQ(mFramework.Draggable(), nullptr);
    EXPECT_EQ(mSource->mMoves, 2);
}

TEST_F(DragAndDropTest, TargetByPointerOverlapAndLeftEdge)
{
    // The pointer over the right receiver, the draggable mostly over the left.
    DragTo(QPoint(150, 120));
    EXPECT_EQ(mFramework.HoveredReceiver(), mLeft); // pointer at (160, 145)
    Mouse(QEvent::MouseMove, QPoint(215, 145));     // draggable at (205, 120): pointer in right
    EXPECT_EQ(mFramework.HoveredReceiver(), mRight);
    ASSERT_GE(gDragLog.size(), 3u);
    const std::vector<std::string> order(gDragLog.end() - 3, gDragLog.end());
    EXPECT_EQ(order, (std::vector<std::string>{"draggable enter", "source enter", "right enter"}));

    // Both under the pointer (overlapping receivers): the larger overlap.
    mRight->setGeometry(150, 100, 100, 100);
    mFramework.RequestReceiverGeometryUpdate();
    Settle();
    Mouse(QEvent::MouseMove, QPoint(170, 145));     // draggable x 160 to 199: 40 wide over both
    EXPECT_EQ(mFramework.HoveredReceiver(), mLeft); // equal: the one further left
    Mouse(QEvent::MouseMove, QPoint(190, 145));     // draggable x 180 to 219: left 20 wide, right 40
    EXPECT_EQ(mFramework.HoveredReceiver(), mRight);

    // A refusing receiver is never the target, even when it overlaps most.
    mRight->mAccepts = false;
    Mouse(QEvent::MouseMove, QPoint(191, 145));
    EXPECT_EQ(mFramework.HoveredReceiver(), mLeft);

    // Without the pointer rule the overlap alone decides.
    mRight->mAccepts = true;
    mFramework.SetUsePointerPosition(false);
    mRight->setGeometry(200, 100, 100, 100);
    mFramework.RequestReceiverGeometryUpdate();
    Settle();
    Mouse(QEvent::MouseMove, QPoint(195, 145)); // pointer in left, draggable 15 in left, 25 in right
    EXPECT_EQ(mFramework.HoveredReceiver(), mRight);

    Mouse(QEvent::MouseButtonRelease, QPoint(195, 145));
    EXPECT_EQ(mSource->mDroppedOn, mRight);
    EXPECT_EQ(gDragLog.back(), "right drop");
}

// Moves merged into few, as a loaded machine delivers them: the point the
// source was pressed at stays under the pointer from the first move on, so
// that the drop lands on the receiver under the pointer's release, found by
// the draggable's overlap alone, as the strip assignment pages find it.
TEST_F(DragAndDropTest, AFarFirstMoveKeepsThePressedPointUnderThePointer_TheDropLandsWhereReleased)
{
    mFramework.SetUsePointerPosition(false);
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(QEvent::MouseMove, QPoint(160, 145)); // one move from the source into the left receiver
    ASSERT_NE(mFramework.Draggable(), nullptr);
    EXPECT_EQ(mFramework.Draggable()->geometry(), QRect(150, 135, 40, 40));
    EXPECT_EQ(mFramework.HoveredReceiver(), mLeft);
    Mouse(QEvent::MouseButtonRelease, QPoint(160, 145));
    EXPECT_EQ(mSource->mDroppedOn, mLeft);
    EXPECT_EQ(gDragLog.back(), "left drop");

    // The same to the far end of the right receiver, with one move more.
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(QEvent::MouseMove, QPoint(120, 120));
    Mouse(QEvent::MouseMove, QPoint(285, 175));
    ASSERT_NE(mFramework.Draggable(), nullptr);
    EXPECT_EQ(mFramework.Draggable()->geometry(), QRect(275, 165, 40, 40));
    Mouse(QEvent::MouseButtonRelease, QPoint(285, 175));
    EXPECT_EQ(mSource->mDroppedOn, mRight);
    EXPECT_EQ(gDragLog.back(), "right drop");
}

TEST_F(DragAndDropTest, NoTargetOutsideAndDrop)
{
    DragTo(QPoint(150, 120));
    ASSERT_EQ(mFramework.HoveredReceiver(), mLeft);
    Mouse(QEvent::MouseMove, QPoint(500, 20)); // out of the bounds: one leave round
    EXPECT_EQ(mFramework.HoveredReceiver(), nullptr);
    const size_t calls = gDragLog.size();
    const int leaves = mLeft->mLeaves;
    EXPECT_EQ(gDragLog.back(), "source leave");
    Mouse(QEvent::MouseMove, QPoint(520, 20));
    EXPECT_EQ(gDragLog.size(), calls);
    EXPECT_EQ(mLeft->mLeaves, leaves);

    cDraggableWidget* draggable = mFramework.Draggable();
    QPointer<QObject> guard(draggable);
    Mouse(QEvent::MouseButtonRelease, QPoint(520, 20));
    EXPECT_EQ(mSource->mDroppedOn, nullptr);
    EXPECT_EQ(mSource->mDrops, 1);
    EXPECT_EQ(mLeft->mLeaves, leaves + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // Unregistered receivers leave the bounds once the queued update runs.
    mFramework.UnRegisterReceiver(mLeft);
    Settle();
    EXPECT_EQ(mFramework.ReceiversBounds(), QRect(200, 100, 100, 100));
}

// A drag cancelled before its source may go delivers nothing: the
// draggable leaves, the hovered receiver drops its highlight, and a release
// that follows is the source's own again.
TEST_F(DragAndDropTest, ACancelledDragDeliversNothing)
{
    mFramework.CancelDrag();
    DragTo(QPoint(150, 120));
    ASSERT_EQ(mFramework.HoveredReceiver(), mLeft);
    QPointer<QObject> guard(mFramework.Draggable());
    const int leaves = mLeft->mLeaves;
    mFramework.CancelDrag();
    EXPECT_EQ(mFramework.Draggable(), nullptr);
    EXPECT_EQ(mFramework.HoveredReceiver(), nullptr);
    EXPECT_GT(mLeft->mLeaves, leaves);
    Mouse(QEvent::MouseButtonRelease, QPoint(160, 145));
    EXPECT_EQ(mSource->mDrops, 0);
    EXPECT_EQ(gDragLog.back(), "left enter");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}
} // namespace
