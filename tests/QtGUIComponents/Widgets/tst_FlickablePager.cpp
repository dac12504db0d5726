/*
 * Drives a three-page pager by dot presses and sideways drags and checks which page it ends on,
 * how far a turn has gone and when hidden pages are painted. A drag or a dot press starts a turn,
 * whose value runs from 0 towards 1 for the next page or -1 for the previous one. The release
 * leaves the rest to the animation. Time stands still until Animate moves mNow, so a turn can be
 * examined or caught at an exact value. The last tests cover a pager without pages and the
 * geometry of the turning cube.
 */
#include "QtGUIComponents/Widgets/Scrolling/cFlickablePager.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using WidgetTest::Near;
using WidgetTest::Settle;

class cPressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int mPresses = 0;

protected:
    // The base handler is not called, as it would ignore the event and pass it on to the parent.
    // The press thus ends here and is counted once.
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
};

class FlickablePagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPager.resize(300, 200);
        for (int i = 0; i < 3; ++i)
            mPager.AddPage();
        mButton = new cPressCounter(mPager.Page(0));
        mButton->setGeometry(10, 10, 50, 50);
        mPager.show();
        // The clock reads mNow through this fixture. mNow is declared before mPager and so is
        // destroyed after it.
        mPager.Transition()->SetClock([this] { return mNow; });
        Settle();
    }
    // Sends to the drag area, which lies over the pages, and not to the page itself. A move names
    // no button of its own but reports the left one as held; a release reports none as held.
    void Drag(QEvent::Type type, int x, int y = 50)
    {
        QWidget* area = mPager.DragArea();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(x, y), QPointF(area->mapToGlobal(QPoint(x, y))), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &e);
        Settle();
    }
    void PressDot(QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The dots belong to the pager itself, so the event goes there and not to the drag area.
        QCoreApplication::sendEvent(&mPager, &e);
        Settle();
    }
    // Runs the animation to its end in 20 ms ticks; the number of ticks.
    int Animate()
    {
        int ticks = 0;
        // The limit of 100 ticks, or 2 seconds of test time, ends the loop even if the animation
        // never does.
        while (mPager.Transition()->IsAnimating() && ticks < 100)
        {
            mNow += 20;
            mPager.Transition()->UpdateAnimation();
            ++ticks;
        }
        Settle();
        return ticks;
    }

    qint64 mNow = 0;
    cFlickablePager mPager{nullptr};
    cPressCounter* mButton = nullptr;
};

TEST_F(FlickablePagerTest, DotsAndDotPresses)
{
    // The dots stand 40 pixels apart and are centred in the width of 300: their centres are at x
    // 110, 150 and 190, in the 20-pixel strip below the pages.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mPager.GetPageButtonRect(i), QRect(105 + 40 * i, 185, 10, 10)) << i;
    EXPECT_EQ(mPager.Page(1)->geometry(), QRect(0, 0, 300, 180));
    QImage image(mPager.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    mPager.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("FlickablePagerDots")));
    // The current page's dot is light and the others have half its brightness. Between two dots,
    // at x 130, no dot colour may appear.
    EXPECT_EQ(WidgetTest::Describe(image.pixelColor(110, 190)), WidgetTest::Describe(QColor(209, 211, 212)));
    EXPECT_EQ(WidgetTest::Describe(image.pixelColor(150, 190)),
              WidgetTest::Describe(QColor(209, 211, 212).darker(200)));
    EXPECT_FALSE(Near(image.pixelColor(130, 190), QColor(209, 211, 212).darker(200), 6));

    PressDot(QPoint(150, 170)); // above the strip
    EXPECT_TRUE(mPager.IsSettled());
    PressDot(QPoint(190, 190));
    EXPECT_FALSE(mPager.IsSettled());
    EXPECT_EQ(mPager.TargetPage(), 2);
    // A jump over two pages is still a single turn, so the target is 1 and not 2.
    EXPECT_FLOAT_EQ(mPager.TargetValue(), 1.0f);
    // One page in about 400 ms; the value is back at 0 at the end.
    EXPECT_NEAR(Animate(), 20, 1);
    EXPECT_FLOAT_EQ(mPager.Transition()->Value(), 0.0f);
    EXPECT_TRUE(mPager.IsSettled());
    EXPECT_EQ(mPager.CurrentPage(), 2);
    EXPECT_TRUE(mPager.Page(2)->isVisible());
    EXPECT_FALSE(mPager.Transition()->isVisible());
    // x 100 lies 5 pixels left of the first dot's rectangle, which starts at 105, so the area that
    // takes the press is wider than the dot drawn.
    PressDot(QPoint(100, 190));
    EXPECT_FLOAT_EQ(mPager.TargetValue(), -1.0f);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 0);
}

// Goes through taps, short and long drags, a turn caught on its way and the step past the last
// page, each starting from the page the one before ended on.
TEST_F(FlickablePagerTest, FlicksTurnOrReturn)
{
    // A tap passes through to the page while settled.
    Drag(QEvent::MouseButtonPress, 20, 20);
    Drag(QEvent::MouseButtonRelease, 20, 20);
    EXPECT_EQ(mButton->mPresses, 1);

    Drag(QEvent::MouseButtonPress, 200);
    Drag(QEvent::MouseMove, 195); // 5: no flick
    EXPECT_TRUE(mPager.IsSettled());
    Drag(QEvent::MouseMove, 194); // 6
    EXPECT_FALSE(mPager.IsSettled());
    Drag(QEvent::MouseMove, 110); // 30 % left
    // The value is the whole distance since the press, including the 6 pixels that started the
    // flick: (200 - 110) / 300 = 0.3. That is enough to turn the page on release.
    EXPECT_FLOAT_EQ(mPager.Transition()->Value(), 0.3f);
    Drag(QEvent::MouseButtonRelease, 110);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 1);

    Drag(QEvent::MouseButtonPress, 200);
    Drag(QEvent::MouseMove, 140); // 20 %
    Drag(QEvent::MouseButtonRelease, 140);
    Animate();
    // 60 of 300 pixels is 0.2, too little, so the page turns back.
    EXPECT_EQ(mPager.CurrentPage(), 1);

    // Catch a page turning to the next one at 0.6 and push it back a tenth.
    Drag(QEvent::MouseButtonPress, 250);
    Drag(QEvent::MouseMove, 70); // 0.6
    Drag(QEvent::MouseButtonRelease, 70);
    ASSERT_TRUE(mPager.Transition()->IsAnimating());
    // The clock has not moved since the release, so the animation still stands at (250 - 70) / 300
    // = 0.6.
    EXPECT_FLOAT_EQ(mPager.Transition()->Value(), 0.6f);
    const int pressesBefore = mButton->mPresses;
    Drag(QEvent::MouseButtonPress, 100); // caught: not passed to the pages
    Drag(QEvent::MouseMove, 130);        // a tenth to the right: 0.5
    // The new drag goes on from where the turn was caught: 0.6 - 30 / 300 = 0.5.
    EXPECT_FLOAT_EQ(mPager.Transition()->Value(), 0.5f);
    Drag(QEvent::MouseButtonRelease, 130);
    Animate();
    // 0.5 is more than the 0.3 that turned a page above, yet after a push to the right the pager
    // goes back to page 1.
    EXPECT_EQ(mPager.CurrentPage(), 1);
    EXPECT_EQ(mButton->mPresses, pressesBefore);

    // From the last page, a flick left shows the first.
    PressDot(QPoint(190, 190));
    Animate();
    ASSERT_EQ(mPager.CurrentPage(), 2);
    Drag(QEvent::MouseButtonPress, 250);
    // 150 of 300 pixels is half a turn, well past the share needed.
    Drag(QEvent::MouseMove, 100);
    Drag(QEvent::MouseButtonRelease, 100);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 0);
}

// A drag to the right is a drag to the left mirrored: 5 pixels start
// nothing, 30 % of the width turns back to the previous page, 20 % returns.
TEST_F(FlickablePagerTest, FlicksToTheRightTurnBackOrReturn)
{
    // x 150 is the middle dot, which leaves a page on either side.
    PressDot(QPoint(150, 190));
    Animate();
    ASSERT_EQ(mPager.CurrentPage(), 1);
    Drag(QEvent::MouseButtonPress, 100);
    Drag(QEvent::MouseMove, 105); // 5: no flick
    EXPECT_TRUE(mPager.IsSettled());
    Drag(QEvent::MouseMove, 106); // 6
    EXPECT_FALSE(mPager.IsSettled());
    Drag(QEvent::MouseMove, 190); // 30 % right
    EXPECT_FLOAT_EQ(mPager.Transition()->Value(), -0.3f);
    Drag(QEvent::MouseButtonRelease, 190);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 0);

    Drag(QEvent::MouseButtonPress, 100);
    Drag(QEvent::MouseMove, 160); // 20 %
    Drag(QEvent::MouseButtonRelease, 160);
    Animate();
    // The short drag returns to the first page and does not go round to the last.
    EXPECT_EQ(mPager.CurrentPage(), 0);
}

// Fills its page with one colour and counts its paints.
class cPaintCounter : public QWidget
{
public:
    cPaintCounter(QWidget* page, QColor colour)
        : QWidget(page)
        , mColour(colour)
    {
        setGeometry(page->rect());
    }
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++mPaints;
        QPainter(this).fillRect(rect(), mColour);
    }

private:
    QColor mColour;
};

TEST_F(FlickablePagerTest, HiddenPagesAreDrawnOnlyForATurnAndNoSnapshotIsKeptAtRest)
{
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    cPaintCounter* fills[3];
    for (int i = 0; i < 3; ++i)
        fills[i] = new cPaintCounter(mPager.Page(i), colours[i]);
    // The fill was added to page 0 after the button and would lie over it.
    mButton->raise();
    Settle();
    // Pages 1 and 2 have been hidden since the set-up, so nothing has asked them to paint.
    EXPECT_EQ(fills[1]->mPaints, 0);
    EXPECT_EQ(fills[2]->mPaints, 0);
    EXPECT_FALSE(mPager.Transition()->HoldsSnapshots());

    // Half way to the next page, its face shows on the right.
    Drag(QEvent::MouseButtonPress, 250);
    Drag(QEvent::MouseMove, 100);
    ASSERT_FALSE(mPager.IsSettled());
    // The turn needs a picture of the next page, which is therefore painted although it was
    // hidden.
    EXPECT_GT(fills[1]->mPaints, 0);
    const QImage turning = mPager.Transition()->grab().toImage();
    // At a value of 0.5 the next face stands at x 95 by the closed form tested below, so x 260 is
    // on it. The tolerance allows for the scaling of the face.
    EXPECT_TRUE(Near(turning.pixelColor(260, 90), Qt::green, 6)) << qPrintable(turning.pixelColor(260, 90).name());
    Drag(QEvent::MouseButtonRelease, 100);
    Animate();
    ASSERT_EQ(mPager.CurrentPage(), 1);
    // Snapshots are dropped once the turn is over, so a later turn cannot show old content.
    EXPECT_FALSE(mPager.Transition()->HoldsSnapshots());

    // At rest the pages now hidden are not drawn again.
    const int firstPaints = fills[0]->mPaints;
    const int lastPaints = fills[2]->mPaints;
    // A new size and an explicit update are both reasons to repaint, and only the visible page may
    // follow them.
    mPager.resize(320, 220);
    Settle();
    cDrawingUtility::Update(&mPager);
    Settle();
    EXPECT_EQ(fills[0]->mPaints, firstPaints);
    EXPECT_EQ(fills[2]->mPaints, lastPaints);
}

TEST(FlickablePager, EmptyPagerIgnoresPressesAndDrags)
{
    cFlickablePager pager(nullptr);
    pager.resize(300, 200);
    pager.show();
    Settle();
    // The middle of the strip, where a three-page pager has a dot. With no page there is nothing
    // to aim at and no size to divide by.
    QMouseEvent dot(QEvent::MouseButtonPress, QPointF(150, 190), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pager, &dot);
    const QPointF points[] = {{200, 50}, {100, 50}};
    for (const QPointF& p : points)
    {
        QMouseEvent e(p.x() == 200 ? QEvent::MouseButtonPress : QEvent::MouseMove, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        // 100 pixels to the left would be far more than a flick needs if there were a page to
        // turn.
        QCoreApplication::sendEvent(pager.DragArea(), &e);
    }
    Settle();
    EXPECT_TRUE(pager.IsSettled());
    EXPECT_EQ(pager.PageCount(), 0);
}

TEST(FlickablePager, CubeFacesStandWhereTheClosedFormSays)
{
    const int w = 300;
    for (float v : {0.1f, 0.5f, 0.9f, -0.3f, -0.8f})
    {
        // The value is 1 - cos(a), so the angle goes from 0 to a quarter turn as the value goes
        // from 0 to 1. For 0.5 it is 60 degrees.
        const double a = v > 0 ? std::acos(1.0 - v) : std::acos(v + 1.0);
        const double h = w / 2.0;
        // For 0.5 and h 150: 150 - 75 - 129.9 = -54.9 for the current face and 150 - 129.9 + 75 =
        // 95.1 for the other. The casts cut towards zero to -54 and 95, and the tested function
        // has to round the same way to match exactly.
        const int current =
            static_cast<int>(v > 0 ? h - h * std::cos(a) - h * std::sin(a) : h - h * std::cos(a) + h * std::sin(a));
        const int other =
            static_cast<int>(v > 0 ? h - h * std::sin(a) + h * std::cos(a) : h - h * std::sin(a) - h * std::cos(a));
        const QPair<int, int> x = cFlickablePagerTransition::RotationPositions(v, w);
        EXPECT_EQ(x.first, current) << v;
        EXPECT_EQ(x.second, other) << v;
    }
    // At a quarter turn (v 1) the next face stands alone at x 0.
    EXPECT_EQ(cFlickablePagerTransition::RotationPositions(1.0f, w).second, 0);
    // With y counted upwards, a quarter turn clockwise takes (1, 0) to (0, -1).
    const QPointF turned = cFlickablePagerTransition::RotateClockwise(QPointF(1, 0), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(turned.x(), 0.0, 1e-6);
    EXPECT_NEAR(turned.y(), -1.0, 1e-6);
}
} // namespace
