/*
 * Drives a fader with synthetic mouse, touch and key events and checks its position, knob
 * rectangle, cursor, signals and painted pixels. Position 1 is the top and 0 the bottom, so the
 * knob's top lies at (1 - position) * 160 in the 30 x 200 fixture. Most tests first set the
 * position to 0.5, which puts the knob at 80 to 120, and then drag 16 pixels, a tenth of the
 * travel. Painting is checked with plain-coloured probe images first and then with the default
 * look, after updates from a worker thread.
 */
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace
{
using WidgetTest::Describe;
using WidgetTest::DragTo;
using WidgetTest::Render;
using WidgetTest::Settle;

// 30 x 200 with a 40-pixel knob: travel 160.
class FaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFader.SetFaderKnobHeight(40);
        mFader.resize(30, 200);
        mFader.show();
        Settle();
    }
    cFaderWidget mFader{nullptr};
};

TEST(FaderWidget, NewFaderIsAtTheTop)
{
    cFaderWidget fader(nullptr);
    // The top is 1.0 as a float and 255 as CurrentPos.
    EXPECT_EQ(fader.GetPosition(), 1.0f);
    EXPECT_EQ(fader.CurrentPos(), 255);
}

TEST_F(FaderTest, KnobPlacesAlongTheTravel)
{
    EXPECT_EQ(mFader.GetTravel(), 160);
    // Positions outside 0 to 1 place the knob at the nearer end: 1.5 gives top 0 and -0.5 gives
    // top 160.
    const std::pair<float, int> cases[] = {{0.5f, 80}, {0.0f, 160}, {1.0f, 0}, {1.5f, 0}, {-0.5f, 160}};
    for (const auto& c : cases)
    {
        mFader.UpdateToPos(c.first);
        EXPECT_EQ(mFader.GetFaderBounds(), QRect(0, c.second, 30, 40)) << c.first;
    }
    EXPECT_EQ(mFader.GetPosition(), -0.5f); // stored unchanged
}

TEST_F(FaderTest, DragsTheKnobWithFineControlAndClamping)
{
    QSignalSpy moved(&mFader, &cUserControl::PositionChanged);
    QSignalSpy dragging(&mFader, &cUserControl::DraggingChanged);
    // The spy is already listening here, yet only the two drags below are counted: setting the
    // position from code does not announce a move.
    mFader.UpdateToPos(0.5f);
    // Pressed where the pointer is, as a mouse's press is.
    const QPoint pressedAt = mFader.mapToGlobal(QPoint(15, 90));
    QCursor::setPos(pressedAt);
    QTest::mousePress(&mFader, Qt::LeftButton, Qt::NoModifier, QPoint(15, 90));
    EXPECT_TRUE(mFader.IsDragging());
    EXPECT_EQ(mFader.cursor().shape(), Qt::BlankCursor);
    DragTo(&mFader, QPoint(15, 74));
    // 16 pixels up of 160 add 0.1 to the 0.5 at the press.
    EXPECT_NEAR(mFader.GetPosition(), 0.6f, 1e-5);
    DragTo(&mFader, QPoint(15, -500));
    // Unlike UpdateToPos, a drag limits the stored position itself: the pointer is far above the
    // widget and the value stops at 1.0.
    EXPECT_EQ(mFader.GetPosition(), 1.0f);
    EXPECT_EQ(mFader.GetFaderBounds().top(), 0);
    // Released where the pointer is, as a mouse's release is.
    QCursor::setPos(mFader.mapToGlobal(QPoint(15, -500)));
    QTest::mouseRelease(&mFader, Qt::LeftButton, Qt::NoModifier, QPoint(15, -500));
    EXPECT_FALSE(mFader.IsDragging());
    EXPECT_EQ(mFader.cursor().shape(), Qt::ArrowCursor);
    // The cursor comes back where it was pressed, on the knob's new place:
    // 10 pixels below the knob's top.
    EXPECT_EQ(QCursor::pos(), QPoint(pressedAt.x(), mFader.mapToGlobal(QPoint(0, 10)).y()));
    // One signal for the start of the drag and one for its end, however many moves lie between.
    ASSERT_EQ(dragging.count(), 2);
    EXPECT_EQ(moved.count(), 2);

    mFader.UpdateToPos(0.5f);
    QTest::keyPress(&mFader, Qt::Key_Control);
    QTest::mousePress(&mFader, Qt::LeftButton, Qt::ControlModifier, QPoint(15, 90));
    DragTo(&mFader, QPoint(15, 74));
    QTest::mouseRelease(&mFader, Qt::LeftButton, Qt::ControlModifier, QPoint(15, 74));
    QTest::keyRelease(&mFader, Qt::Key_Control);
    // With Control held the same 16 pixels count an eighth: 0.1 / 8 = 0.0125.
    EXPECT_NEAR(mFader.GetPosition(), 0.5125f, 1e-5);
}

// A release handled late, the pointer moved on to another control (and maybe
// pressed there) meanwhile: the pointer is left there.
TEST_F(FaderTest, AReleaseHandledAfterThePointerMovedOn_LeavesThePointerThere)
{
    mFader.UpdateToPos(0.5f);
    QCursor::setPos(mFader.mapToGlobal(QPoint(15, 90)));
    QTest::mousePress(&mFader, Qt::LeftButton, Qt::NoModifier, QPoint(15, 90));
    DragTo(&mFader, QPoint(15, 74));
    // A place well outside the 30-pixel-wide fader. The release event below still names (15, 74),
    // so only the real pointer position tells the fader that the pointer has gone elsewhere.
    const QPoint elsewhere = mFader.mapToGlobal(QPoint(300, 20));
    QCursor::setPos(elsewhere);
    QTest::mouseRelease(&mFader, Qt::LeftButton, Qt::NoModifier, QPoint(15, 74));
    EXPECT_FALSE(mFader.IsDragging());
    EXPECT_EQ(mFader.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QCursor::pos(), elsewhere);
}

TEST_F(FaderTest, PressBesideTheKnobStartsNoDrag)
{
    mFader.UpdateToPos(0.5f); // knob 80 to 120
    // y 170 is below the knob's lower edge at 120. The later move must leave the position alone,
    // because a drag can only begin with the press.
    QTest::mousePress(&mFader, Qt::LeftButton, Qt::NoModifier, QPoint(15, 170));
    EXPECT_FALSE(mFader.IsDragging());
    EXPECT_NE(mFader.cursor().shape(), Qt::BlankCursor);
    DragTo(&mFader, QPoint(15, 100));
    EXPECT_EQ(mFader.GetPosition(), 0.5f);
    QTest::mouseRelease(&mFader, Qt::LeftButton, Qt::NoModifier, QPoint(15, 100));
}

TEST_F(FaderTest, TouchEndEndsAKnobDragLikeTheMouseRelease)
{
    QTouchDevice* device = QTest::createTouchDevice();
    QSignalSpy dragging(&mFader, &cUserControl::DraggingChanged);
    const QPoint cursorBefore = QCursor::pos();
    mFader.UpdateToPos(0.5f);
    // y 100 is the middle of the knob, so this touch takes hold of it just as a mouse press would,
    // blank cursor included.
    QTest::touchEvent(&mFader, device).press(1, QPoint(15, 100), &mFader);
    EXPECT_TRUE(mFader.IsDragging());
    EXPECT_EQ(mFader.cursor().shape(), Qt::BlankCursor);
    QTest::touchEvent(&mFader, device).move(1, QPoint(15, 84), &mFader);
    EXPECT_NEAR(mFader.GetPosition(), 0.6f, 1e-5);
    QTest::touchEvent(&mFader, device).release(1, QPoint(15, 84), &mFader);
    EXPECT_FALSE(mFader.IsDragging());
    // The connected look must not outlast the touch.
    EXPECT_FALSE(mFader.IsDisplayedAsConnected());
    EXPECT_EQ(mFader.cursor().shape(), Qt::ArrowCursor);
    // Only x is compared, since the cursor may be put back at the height of the moved knob.
    EXPECT_EQ(QCursor::pos().x(), cursorBefore.x());
    ASSERT_EQ(dragging.count(), 2);
    // The second signal carries false, the end of the drag. Without it a listener would take the
    // fader as still held.
    EXPECT_FALSE(dragging.at(1).at(0).toBool());

    // A touch beside the knob still moves the fader by the distance moved.
    mFader.UpdateToPos(0.5f);
    QTest::touchEvent(&mFader, device).press(2, QPoint(15, 180), &mFader);
    EXPECT_FALSE(mFader.IsDragging());
    QTest::touchEvent(&mFader, device).move(2, QPoint(15, 164), &mFader);
    QTest::touchEvent(&mFader, device).release(2, QPoint(15, 164), &mFader);
    // From 180 to 164 is 16 pixels, so the result equals that of the knob drag, though IsDragging
    // stayed false.
    EXPECT_NEAR(mFader.GetPosition(), 0.6f, 1e-5);
}

TEST_F(FaderTest, BypassSignalsOnlyOnChange)
{
    QSignalSpy requests(&mFader, &cFaderWidget::RequestPixmapUpdate);
    // A new fader is not bypassed, so this sets the value it already has and must ask for no new
    // pixmap.
    mFader.SetBypassed(false);
    EXPECT_EQ(requests.count(), 0);
    mFader.SetBypassed(true);
    EXPECT_EQ(requests.count(), 1);
}

// The image data: a red scale, a background of green with a transparent
// band, a blue knob with a transparent middle.
class cProbeImageData : public cFaderImageData
{
public:
    void CreateScale() override { mScale = Filled(QColor(255, 0, 0, 255), 0); }
    void CreateBackground() override { mBackground = Filled(QColor(0, 255, 0), 0); }
    // Paints blue only in the top and bottom 10 rows of the 40-row knob. The 20 rows between stay
    // transparent and show what the fader draws beneath them.
    void CreateFader() override
    {
        QPixmap knob(mFader->width(), mFader->GetFaderKnobHeight());
        knob.fill(Qt::transparent);
        QPainter painter(&knob);
        painter.fillRect(QRect(0, 0, knob.width(), 10), QColor(0, 0, 255));
        painter.fillRect(QRect(0, 30, knob.width(), 10), QColor(0, 0, 255));
        // Painting has to be finished before the pixmap is copied into mKnob.
        painter.end();
        mKnob = knob;
    }
    QPixmap Filled(QColor colour, int)
    {
        QPixmap pixmap(mFader->size());
        pixmap.fill(colour);
        return pixmap;
    }
};

TEST_F(FaderTest, PaintsScaleBackgroundKnobAndClip)
{
    mFader.SetFaderImageData(new cProbeImageData);
    // Qt sends no resize event for an unchanged size, so the detour over 201 makes sure that the
    // last resize to 200 is a real one with the probe images in place.
    mFader.resize(30, 201);
    mFader.resize(30, 200);
    mFader.UpdateToPos(0.5f); // knob 80 to 120, its transparent middle 90 to 110
    EXPECT_EQ(Render(&mFader).pixelColor(15, 85), QColor(0, 0, 255));
    // The knob's transparent middle shows the background, which lies over the red scale.
    EXPECT_EQ(Render(&mFader).pixelColor(15, 100), QColor(0, 255, 0));
    EXPECT_EQ(Render(&mFader).pixelColor(15, 150), QColor(0, 255, 0));

    // Now the background is left out beneath the knob, so the same pixel shows the scale, the
    // lowest layer.
    mFader.GetFaderImageData()->mClipBackgroundUnderKnob = true;
    QColor through = Render(&mFader).pixelColor(15, 100);
    EXPECT_EQ(through, QColor(255, 0, 0)) << Describe(through);

    mFader.setEnabled(false);
    // The disabled fader draws no knob. The pixel is red and not green because the clip set above
    // still cuts the background away there.
    EXPECT_EQ(Render(&mFader).pixelColor(15, 85), QColor(255, 0, 0));
    mFader.SetShowFaderWhenDisabled(true);
    EXPECT_EQ(Render(&mFader).pixelColor(15, 85), QColor(0, 0, 255));
}

TEST_F(FaderTest, DefaultLookAndWorkerUpdates)
{
    mFader.RequestUpdate();
    // The positions come from a thread other than the widget's. Settle runs after the join, so
    // that updates still waiting in the event queue are handled before the bounds are read; the
    // last value, 50 / 100, gives top 80.
    std::thread worker([this] {
        for (int i = 0; i <= 50; ++i)
            mFader.UpdateToPos(i / 100.0f);
    });
    worker.join();
    Settle();
    EXPECT_EQ(mFader.GetFaderBounds().top(), 80);
    QImage image = Render(&mFader);
    // The centre line of the knob is white, the slot black elsewhere.
    EXPECT_TRUE(WidgetTest::Near(image.pixelColor(15, 100), Qt::white, 10)) << Describe(image.pixelColor(15, 100));
    EXPECT_EQ(image.pixelColor(15, 150), QColor(0, 0, 0));
    // x 3 is beside the slot, where the default background stays transparent.
    EXPECT_EQ(image.pixelColor(3, 150).alpha(), 0);
    // The knob's body (1, 1, 28, 38) is outlined in (102, 102, 102), 2 pixels
    // wide: the two outer columns and rows of its straight edges (the knob's
    // top at 80, its centre line at 100).
    for (const QPoint& onOutline : {QPoint(0, 90), QPoint(1, 90), QPoint(28, 110), QPoint(29, 110), QPoint(15, 80),
                                    QPoint(15, 81), QPoint(10, 118), QPoint(10, 119)})
    {
        const QColor outline = image.pixelColor(onOutline);
        EXPECT_TRUE(WidgetTest::Near(outline, QColor(102, 102, 102)))
            << onOutline.x() << "," << onOutline.y() << " " << Describe(outline);
    }
    mFader.DisplayAsConnectedToExternalControl();
    mFader.RequestUpdate();
    // The black slot filled again with orange (255, 165, 0) at alpha 170.
    QColor slot = Render(&mFader).pixelColor(15, 150);
    // Orange at 170 of 255 over black: 255 * 170 / 255 = 170 and 165 * 170 / 255 = 110.
    EXPECT_TRUE(WidgetTest::Near(slot, QColor(170, 110, 0))) << Describe(slot);
    QImage gallery(mFader.size(), QImage::Format_ARGB32);
    // A grey ground makes the transparent parts visible in the saved picture.
    gallery.fill(QColor(90, 90, 90));
    mFader.render(&gallery);
    EXPECT_TRUE(WidgetTest::SaveToGallery(gallery.scaled(gallery.size() * 2), QStringLiteral("FaderAttached")));
}

TEST(FaderWidget, TeardownAnnouncesDeletionFirstAndAgain)
{
    auto* fader = new cFaderWidget(nullptr);
    int notices = 0;
    QObject::connect(fader, &cUserControl::AboutToBeDeleted, [&notices] { ++notices; });
    delete fader;
    // One delete gives two notices, so a receiver has to cope with hearing of the same fader
    // twice.
    EXPECT_EQ(notices, 2);
}
} // namespace
