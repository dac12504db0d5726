/*
 * Drives a scroll area through the overlay that covers its content and checks what reaches a
 * control below it and how far the scroll bar moves. A press is passed on at once; if the movement
 * then exceeds the threshold, the control gets a faked release and the drag scrolls instead. Mouse
 * events start and move the scroll, while ScrollTimer measures the finger's speed and, after the
 * release, lets the content run on. The tests call that slot themselves with a clock and a cursor
 * they set, so speeds and distances come out exact.
 */
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using WidgetTest::Settle;

// Records the mouse events it is given.
class cRecordingButton : public QWidget
{
public:
    using QWidget::QWidget;
    struct sEvent
    {
        QEvent::Type mType;
        QPoint mPos;
    };
    std::vector<sEvent> mEvents;

protected:
    // Takes the four mouse types before QWidget can handle them. Returning true keeps them from
    // going on to the parent, so each is recorded once, at its position within the button.
    bool event(QEvent* e) override
    {
        switch (e->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            mEvents.push_back({e->type(), static_cast<QMouseEvent*>(e)->pos()});
            return true;
        default:
            return QWidget::event(e);
        }
    }
};

// A clock and a cursor the test moves.
class cTestFlickableScrollArea : public cFlickableScrollArea
{
public:
    using cFlickableScrollArea::cFlickableScrollArea;
    int mNow = 1000;
    QPoint mCursor;

protected:
    // The time is in milliseconds and stands still unless a test moves it.
    int TimeOfDay() const override { return mNow; }
    QPoint CursorPosition() const override { return mCursor; }
};

class FlickableScrollAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mArea.resize(200, 200);
        mContent = new QWidget;
        mButton = new cRecordingButton(mContent);
        mButton->setGeometry(20, 20, 60, 40);
        // The scroll area takes ownership of the content and with it the button, so neither is
        // deleted by the fixture.
        mArea.setWidget(mContent);
        mContent->resize(200, 2000);
        mArea.show();
        Settle();
        // Connected last, so mSignals holds only what the test itself causes.
        QObject::connect(&mArea, &cFlickableScrollArea::ScrollingSignal, [this](bool on) { mSignals.push_back(on); });
    }
    // Positions are in the overlay, which is as large as the content. The scroll follows these
    // events; the speed does not, as it is taken from mCursor.
    void Send(QEvent::Type type, QPoint inOverlay)
    {
        QWidget* overlay = mArea.Overlay();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(inOverlay), QPointF(overlay->mapToGlobal(inOverlay)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &e);
        Settle();
    }
    // The timer's tick with the cursor at a place, 20 ms after the last.
    void TickWithCursorAt(QPoint cursor)
    {
        mArea.mCursor = cursor;
        mArea.mNow += 20;
        mArea.ScrollTimer();
    }
    std::vector<QEvent::Type> Types() const
    {
        std::vector<QEvent::Type> types;
        for (const auto& e : mButton->mEvents)
            types.push_back(e.mType);
        return types;
    }

    cTestFlickableScrollArea mArea{nullptr};
    QWidget* mContent = nullptr;
    cRecordingButton* mButton = nullptr;
    std::vector<bool> mSignals;
};

TEST_F(FlickableScrollAreaTest, TapsReachTheControlAndDoubleTapsDoNot)
{
    // The overlay covers the content in full height, not just the 200 pixels in view.
    EXPECT_EQ(mArea.Overlay()->size(), QSize(200, 2000));
    EXPECT_GT(mArea.verticalScrollBar()->maximum(), 0);
    Send(QEvent::MouseButtonPress, QPoint(30, 30));
    Send(QEvent::MouseButtonRelease, QPoint(30, 30));
    ASSERT_EQ(mButton->mEvents.size(), 2u);
    EXPECT_EQ(mButton->mEvents[0].mType, QEvent::MouseButtonPress);
    // The button lies at (20, 20), so (30, 30) in the overlay is (10, 10) within it.
    EXPECT_EQ(mButton->mEvents[0].mPos, QPoint(10, 10));
    EXPECT_EQ(mButton->mEvents[1].mType, QEvent::MouseButtonRelease);
    // The press alone reports false; the release adds nothing.
    EXPECT_EQ(mSignals, std::vector<bool>{false});

    Send(QEvent::MouseButtonDblClick, QPoint(30, 30));
    Send(QEvent::MouseButtonRelease, QPoint(30, 30));
    // Neither the double click nor the release after it gets through.
    EXPECT_EQ(mButton->mEvents.size(), 2u);

    // Suppressed scrolling still passes taps.
    mArea.SetVerticalFlick(true, 0);
    mArea.SetSurpressScrolling(true);
    Send(QEvent::MouseButtonPress, QPoint(30, 30));
    Send(QEvent::MouseMove, QPoint(30, 60));
    Send(QEvent::MouseButtonRelease, QPoint(30, 60));
    EXPECT_FALSE(mArea.IsScrolling());
    EXPECT_EQ(mArea.verticalScrollBar()->value(), 0);
    // Press, move and release were all passed on, three more than before, although the 30-pixel
    // move would have started a scroll.
    EXPECT_EQ(mButton->mEvents.size(), 5u);
}

TEST_F(FlickableScrollAreaTest, ThresholdStartCancelsThePassedOnPress)
{
    mArea.SetVerticalFlick(true, 0);
    Send(QEvent::MouseButtonPress, QPoint(30, 30));
    // A single pixel is more than a threshold of 0.
    Send(QEvent::MouseMove, QPoint(30, 29));
    EXPECT_TRUE(mArea.IsScrolling());
    EXPECT_EQ(mSignals, (std::vector<bool>{false, true}));
    ASSERT_EQ(Types(),
              (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));
    // The faked move and release lie far outside the button, so a real one would let go without
    // taking it as a click.
    EXPECT_EQ(mButton->mEvents[1].mPos, QPoint(-1000, -1000));
    EXPECT_EQ(mButton->mEvents[2].mPos, QPoint(-1000, -1000));
    // The start applies no movement; later moves follow the finger.
    EXPECT_EQ(mArea.verticalScrollBar()->value(), 0);
    // The finger goes from 29 to 9, so the content moves by 20.
    Send(QEvent::MouseMove, QPoint(30, 9));
    EXPECT_EQ(mArea.verticalScrollBar()->value(), 20);
    Send(QEvent::MouseButtonRelease, QPoint(30, 9));
    // The control has already been released, so the real release must not reach it a second time.
    EXPECT_EQ(mButton->mEvents.size(), 3u);

    // A threshold measures the whole movement since the press.
    mArea.StopScroll();
    mArea.SetVerticalFlick(true, 20);
    Send(QEvent::MouseButtonPress, QPoint(30, 100));
    Send(QEvent::MouseMove, QPoint(30, 90));
    Send(QEvent::MouseMove, QPoint(30, 80));
    // The threshold must be exceeded, not just met: 100 to 80 is exactly 20, and 79 makes 21. The
    // steps of 10 before it show that single moves are not measured alone.
    EXPECT_FALSE(mArea.IsScrolling());
    Send(QEvent::MouseMove, QPoint(30, 79));
    EXPECT_TRUE(mArea.IsScrolling());
}

TEST_F(FlickableScrollAreaTest, ContentThatFitsNeverScrolls)
{
    EXPECT_EQ(mArea.styleSheet(),
              QStringLiteral(" * { background-color: rgba(0, 0, 0, 0); border-color: rgba(0, 0, 0, 0) } "));
    EXPECT_EQ(mArea.frameShape(), QFrame::NoFrame);
    mArea.SetVerticalFlick(true, 0);
    // 100 pixels of content in a 200-pixel view leave no range to scroll, so the whole drag goes
    // to the control even with a threshold of 0.
    mContent->resize(200, 100);
    Settle();
    EXPECT_EQ(mArea.verticalScrollBar()->maximum(), 0);
    Send(QEvent::MouseButtonPress, QPoint(30, 30));
    Send(QEvent::MouseMove, QPoint(30, 10));
    Send(QEvent::MouseButtonRelease, QPoint(30, 10));
    EXPECT_FALSE(mArea.IsScrolling());
    EXPECT_EQ(Types(),
              (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));
}

TEST_F(FlickableScrollAreaTest, MomentumByTheTimerSlot)
{
    mArea.SetVerticalFlick(true, 0);
    QScrollBar* bar = mArea.verticalScrollBar();
    // Far from both ends, so that the range does not cut the run short.
    bar->setValue(1000);
    Send(QEvent::MouseButtonPress, QPoint(30, 100));
    Send(QEvent::MouseMove, QPoint(30, 99));
    ASSERT_TRUE(mArea.IsScrolling());
    // The finger moves up 20 px per 20 ms tick: 1000 px/s.
    TickWithCursorAt(QPoint(0, 500));
    TickWithCursorAt(QPoint(0, 480));
    EXPECT_FLOAT_EQ(mArea.VerticalVelocity(), -1000.0f);
    TickWithCursorAt(QPoint(0, 0));
    // The jump of 480 pixels in 20 ms would be -24000 px/s; the speed is held to 1000 either way.
    EXPECT_FLOAT_EQ(mArea.VerticalVelocity(), -1000.0f); // clamped
    const int start = bar->value();
    Send(QEvent::MouseButtonRelease, QPoint(30, 79));
    int ticks = 0;
    while (mArea.IsScrolling() && ticks < 200)
    {
        mArea.mNow += 20;
        mArea.ScrollTimer();
        ++ticks;
    }
    // Each 20 ms tick takes 20 px/s off, so 1000 px/s last 50 ticks, or one second. At an average
    // of 500 px/s the content covers about 500 pixels. An upward flick raises the bar's value.
    EXPECT_NEAR(ticks, 50, 2);
    EXPECT_NEAR(bar->value() - start, 500, 30);

    // At the end of the range the flick stops at once.
    Send(QEvent::MouseButtonPress, QPoint(30, 100));
    Send(QEvent::MouseMove, QPoint(30, 99));
    TickWithCursorAt(QPoint(0, 0));
    TickWithCursorAt(QPoint(0, 20));
    EXPECT_FLOAT_EQ(mArea.VerticalVelocity(), 1000.0f);
    Send(QEvent::MouseButtonRelease, QPoint(30, 99));
    // One tick at 1000 px/s is 20 pixels, but only 10 are left. The bar stops at 0 and the
    // remaining speed is dropped.
    bar->setValue(10);
    mArea.mNow += 20;
    mArea.ScrollTimer();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(mArea.IsScrolling());
}

TEST_F(FlickableScrollAreaTest, AStopHoldsUntilTheNextPress_AndAHorizontalFlickWaitsForItsThreshold)
{
    mArea.SetVerticalFlick(true, 0);
    QScrollBar* vertical = mArea.verticalScrollBar();
    Send(QEvent::MouseButtonPress, QPoint(30, 100));
    Send(QEvent::MouseMove, QPoint(30, 99));
    Send(QEvent::MouseMove, QPoint(30, 80));
    // The scroll began at 99, so 80 makes 19. This value must hold to the end of the test.
    ASSERT_EQ(vertical->value(), 19);
    mArea.StopScroll();
    EXPECT_EQ(mSignals.back(), false);
    // The button is still down, and 40 more pixels would pass the threshold of 0. Without the
    // hold, the next move would undo the stop.
    Send(QEvent::MouseMove, QPoint(30, 40));
    EXPECT_FALSE(mArea.IsScrolling());
    EXPECT_EQ(vertical->value(), 19);
    Send(QEvent::MouseButtonRelease, QPoint(30, 40));
    Send(QEvent::MouseButtonPress, QPoint(30, 100));
    Send(QEvent::MouseMove, QPoint(30, 99));
    EXPECT_TRUE(mArea.IsScrolling());
    Send(QEvent::MouseButtonRelease, QPoint(30, 99));

    // Across only: an upward drag alone never starts it, and the threshold
    // counts the sideways movement since the press.
    mArea.SetVerticalFlick(false, 0);
    mArea.SetHorizontalFlick(true, 10);
    mContent->resize(2000, 2000);
    Settle();
    QScrollBar* horizontal = mArea.horizontalScrollBar();
    ASSERT_GT(horizontal->maximum(), 0);
    Send(QEvent::MouseButtonPress, QPoint(100, 100));
    Send(QEvent::MouseMove, QPoint(100, 60));
    // 9 pixels sideways are below the threshold of 10, and the 40 upwards do not count. At 89
    // there are 11 and the scroll starts.
    Send(QEvent::MouseMove, QPoint(91, 60));
    EXPECT_FALSE(mArea.IsScrolling());
    Send(QEvent::MouseMove, QPoint(89, 60));
    EXPECT_TRUE(mArea.IsScrolling());
    EXPECT_EQ(horizontal->value(), 0);
    Send(QEvent::MouseMove, QPoint(79, 60));
    // 89 to 79 is 10; the 11 pixels before the start are not made up for.
    EXPECT_EQ(horizontal->value(), 10);
    EXPECT_EQ(vertical->value(), 19);
}

TEST_F(FlickableScrollAreaTest, AClockThatWentBackCountsAsOneTick)
{
    mArea.SetVerticalFlick(true, 0);
    QScrollBar* bar = mArea.verticalScrollBar();
    bar->setValue(1000);
    Send(QEvent::MouseButtonPress, QPoint(30, 100));
    Send(QEvent::MouseMove, QPoint(30, 101));
    ASSERT_TRUE(mArea.IsScrolling());
    TickWithCursorAt(QPoint(0, 0));
    TickWithCursorAt(QPoint(0, 20));
    Send(QEvent::MouseButtonRelease, QPoint(30, 101));
    const int start = bar->value();
    // Past midnight the time of day starts again from 0.
    mArea.mNow = 5;
    mArea.ScrollTimer();
    // One tick of 20 ms at 1000 px/s moves 20 pixels and leaves 980 px/s, just as a normal tick
    // does.
    EXPECT_EQ(bar->value(), start - 20);
    EXPECT_FLOAT_EQ(mArea.VerticalVelocity(), 980.0f);
}
} // namespace
