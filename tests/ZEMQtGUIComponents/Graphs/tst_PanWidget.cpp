// The pan knob: drags by QTest (the whole range in 270 pixels, an eighth
// with Control, right and down by the same amount unchanged), the pointer on the arc at 0, 0.5
// and 1 at both scales, the disabled skin, a press that toggles the
// attachment instead of dragging, and the cursor hidden while dragging.

#include "GraphTestSupport.h"

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphs/PanWidget.h"

#include <QCursor>
#include <QPainterPath>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <cstdlib>

namespace PanWidgetTest
{
// Sends the move directly to the widget with the left button marked as held, which is what makes
// it part of a drag. It has been handled when the call returns.
void PanDragTo(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(widget, &move);
}

// A drag from `from` to `to` in one move, Control held when asked.
void Drag(cPanWidget& pan, QPoint from, QPoint to, bool control = false)
{
    const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    // Control goes down before the mouse press and comes up after the release, so the whole drag
    // sees it, both as a key and in the mouse events.
    if (control)
        QTest::keyPress(&pan, Qt::Key_Control);
    QTest::mousePress(&pan, Qt::LeftButton, modifiers, from);
    PanDragTo(&pan, to, modifiers);
    QTest::mouseRelease(&pan, Qt::LeftButton, modifiers, to);
    if (control)
        QTest::keyRelease(&pan, Qt::Key_Control);
}
} // namespace PanWidgetTest

using namespace PanWidgetTest;

class PanWidget : public GraphTest::cGraphFixture
{
protected:
    void SetUp() override
    {
        cGraphFixture::SetUp();
        // The shared factory is dropped before the project's painter is installed, so no picture
        // drawn in an earlier test is reused.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mPainter;
    }
    void TearDown() override
    {
        // The factory goes while the painter still exists, and the global pointer is cleared
        // before the member it points to is destroyed.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cGraphFixture::TearDown();
    }
    std::unique_ptr<cPanWidget> MakePan(double scale)
    {
        cScreenScaling::SetScalingFactor(scale);
        // Drops what was drawn at another scale before the knob asks for its skin.
        cGraphicsFactory::Instance()->ClearCache();
        auto pan = std::make_unique<cPanWidget>(nullptr);
        // 70 by 60 pixels at scale 1 and 105 by 90 at 1.5.
        pan->setFixedSize(int(70 * scale), int(60 * scale));
        pan->Init();
        return pan;
    }

    cProjectGraphicsFactory mPainter;
};

TEST_F(PanWidget, DragsMoveTheWholeRangeIn270Pixels)
{
    auto pan = MakePan(1.0);
    EXPECT_FLOAT_EQ(pan->GetPosition(), 1.0f); // until a value arrives
    QSignalSpy moved(pan.get(), &cUserControl::PositionChanged);

    // A start position, a move in pixels with y counted downwards, the Control key and the
    // position expected afterwards.
    struct sCase
    {
        float mFrom;
        QPoint mBy;
        bool mControl;
        float mTo;
    };
    // The change is (x - y) / 270, divided by 8 with Control, and the result stays within 0 to 1.
    // So (-27, 0) takes 0.5 to 0.4, while (0, 54) with Control is -0.2 / 8 = -0.025 and takes 0.2
    // to 0.175.
    const sCase cases[] = {
        {0.0f, {270, 0}, false, 1.0f},  {0.0f, {0, -270}, false, 1.0f}, {1.0f, {100, 0}, false, 1.0f},
        {0.0f, {270, 0}, true, 0.125f}, {0.5f, {40, 40}, false, 0.5f},  {0.5f, {-135, 0}, false, 0.0f},
        {0.5f, {-27, 0}, false, 0.4f},  {0.2f, {0, 54}, true, 0.175f},
    };
    for (const sCase& c : cases)
    {
        pan->UpdateToPos(c.mFrom);
        // Forgets signals that setting the start position may have caused, leaving only those of
        // the drag.
        moved.clear();
        Drag(*pan, QPoint(10, 30), QPoint(10, 30) + c.mBy, c.mControl);
        EXPECT_NEAR(pan->GetPosition(), c.mTo, 1e-5) << c.mFrom << " by " << c.mBy.x() << ", " << c.mBy.y();
        // A drag that ends where it began, held at the limit or cancelled out by its diagonal,
        // must not report a change.
        EXPECT_EQ(moved.count(), c.mFrom == c.mTo ? 0 : 1);
    }
}

TEST_F(PanWidget, ThePointerCrossesTheArcAtItsPosition)
{
    for (double scale : {1.0, 1.5})
    {
        auto pan = MakePan(scale);
        const int b = pan->width() / 2;
        const double s = scale;
        // The arc's band: centre and radius of the skin's arc.
        const double R = 2 * (b - 8 * s);
        const QPointF arcCentre(b, 4 * s + 10 + R);
        for (float position : {0.0f, 0.5f, 1.0f})
        {
            pan->UpdateToPos(position);
            const QPainterPath* pointer = pan->GetPointerPath();
            ASSERT_NE(pointer, nullptr);
            const QPointF start = pointer->elementAt(0);
            const QPointF end = pointer->elementAt(1);
            // The pointer runs from the arc at 120 - 60 p degrees to the circle's centre.
            const double angle = (120.0 - 60.0 * position) * M_PI / 180.0;
            // (Qt places a point on an arc by its curve approximation.)
            EXPECT_NEAR((start.x() - end.x()) / std::hypot(start.x() - end.x(), start.y() - end.y()), std::cos(angle),
                        1e-3);
            if (position == 0.5f)
                EXPECT_NEAR(start.x(), b, 1e-6);
            // Where the pointer crosses the band the knob shows red.
            QPointF probe = start;
            double best = 1e9;
            // Walks the pointer in 401 points and keeps the one whose distance from the arc's
            // centre is closest to the radius. That is the crossing, found without solving for it.
            for (int step = 0; step <= 400; ++step)
            {
                const QPointF p = start + (end - start) * (step / 400.0);
                const double miss = std::abs(std::hypot(p.x() - arcCentre.x(), p.y() - arcCentre.y()) - R);
                if (miss < best)
                {
                    best = miss;
                    probe = p;
                }
            }
            const QImage picture = GraphTest::Picture(*pan);
            // The probe is rounded to whole pixels, so a matching pixel close by counts too.
            EXPECT_TRUE(GraphTest::NearbyPixelNear(picture, int(std::lround(probe.x())), int(std::lround(probe.y())),
                                                   QColor(255, 0, 0), 40))
                << "scale " << scale << " position " << position;
            EXPECT_TRUE(GraphTest::SaveToGallery(picture.scaled(picture.size() * 4),
                                                 QStringLiteral("Pan_%1_%2").arg(scale).arg(double(position))));
        }
    }
}

TEST_F(PanWidget, ADisabledKnobShowsItsSkinWithoutThePointer)
{
    auto pan = MakePan(1.0);
    pan->UpdateToPos(0.5f);
    pan->setEnabled(false);
    const QImage picture = GraphTest::Picture(*pan);
    const QImage skin = cGraphicsFactory::Instance()
                            ->GetPanWidgetBase(pan->size(), QStringLiteral("PAN_DISABLED"))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    // With the position at 0.5 a pointer would stand in the middle of the knob; the whole picture
    // is searched for its red.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_FALSE(ColourProbe::Near(picture.pixelColor(x, y), QColor(255, 0, 0), 60)) << x << ", " << y;
    // The skin must have something drawn on it, since a blank picture would pass the search for
    // red as well.
    EXPECT_FALSE(Gallery::HasContent(skin) == false);
    EXPECT_TRUE(GraphTest::SaveToGallery(picture.scaled(picture.size() * 4), QStringLiteral("Pan_Disabled")));
}

TEST_F(PanWidget, ASuspendedPressTogglesTheAttachmentAndTheCursorComesBack)
{
    // The global is changed only while the knob is made and then put back, so other tests do not
    // inherit it.
    const bool suspend = gExternalControlSuspendMouseControl;
    gExternalControlSuspendMouseControl = true; // presses attach the control
    auto pan = MakePan(1.0);
    gExternalControlSuspendMouseControl = suspend;
    QSignalSpy toggled(pan.get(), &cUserControl::ToggleConnection);
    QSignalSpy dragging(pan.get(), &cUserControl::DraggingChanged);
    QSignalSpy pressed(pan.get(), &cPanWidget::Pressed);
    QSignalSpy released(pan.get(), &cPanWidget::Released);

    pan->SetMouseControlSuspended(true);
    pan->UpdateToPos(0.5f);
    // If it dragged, these 90 pixels would move the position by a third.
    Drag(*pan, QPoint(10, 30), QPoint(100, 30));
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(dragging.count(), 0);
    EXPECT_FLOAT_EQ(pan->GetPosition(), 0.5f);
    // The press and the release are still reported, although the position does not move.
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);

    // Forced mouse control drags again, with the cursor hidden meanwhile.
    pan->SetMouseControlForced(true);
    // Remembered because the pointer must be back at the same screen position once the drag is
    // over.
    const QPoint before = QCursor::pos();
    QTest::mousePress(pan.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_EQ(pan->cursor().shape(), Qt::BlankCursor);
    PanDragTo(pan.get(), QPoint(37, 30));
    QTest::mouseRelease(pan.get(), Qt::LeftButton, Qt::NoModifier, QPoint(37, 30));
    // 27 of 270 pixels is a tenth of the range, added to 0.5.
    EXPECT_NEAR(pan->GetPosition(), 0.6f, 1e-5);
    EXPECT_EQ(pan->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QCursor::pos(), before);
    // One signal for the start of the drag and one for its end.
    EXPECT_EQ(dragging.count(), 2);
    // Still the one from the suspended press: the forced drag did not toggle the attachment.
    EXPECT_EQ(toggled.count(), 1);
}

// Each state's skin and pointer colour, and the sizes it asks for.
TEST_F(PanWidget, EachStateShowsItsOwnSkinAndPointerColour)
{
    auto pan = MakePan(1.0);
    EXPECT_EQ(pan->sizeHint(), QSize(70, 60));
    EXPECT_EQ(pan->minimumSizeHint(), QSize(70, 35));
    EXPECT_EQ(pan->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(pan->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(pan->sizePolicy().controlType(), QSizePolicy::DefaultType);

    // One row for each look of the knob, with the skin's name and the pointer colour that belongs
    // to it.
    struct sState
    {
        bool mEnabled;
        bool mAttached;
        const char* mSkin;
        QColor mPointer; // invalid: no pointer
    };
    const sState states[] = {
        {true, false, "PAN_INACTIVE", QColor(255, 0, 0)},
        {true, true, "PAN_ACTIVE", QColor(255, 255, 0)},
        {false, false, "PAN_DISABLED", QColor()},
    };
    pan->UpdateToPos(0.5f); // the pointer straight up the middle column
    // The skin and pointer alone, without the attached control's glow around them.
    pan->EnableExternalControlEffect(false);
    const int b = pan->width() / 2;
    for (const sState& state : states)
    {
        SCOPED_TRACE(state.mSkin);
        pan->setEnabled(state.mEnabled);
        pan->SetDisplayAsConnectedToExternalControl(state.mAttached);
        const QImage picture = GraphTest::Picture(*pan);
        const QImage skin = cGraphicsFactory::Instance()
                                ->GetPanWidgetBase(pan->size(), QString::fromLatin1(state.mSkin))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        // The loops below read the skin at the picture's coordinates, so a difference in size must
        // stop the test first.
        ASSERT_EQ(skin.size(), picture.size());
        // Away from the pointer the picture is the skin itself over the window.
        const QColor window = pan->palette().color(QPalette::Window);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (std::abs(x - b) > 4)
                    ASSERT_TRUE(ColourProbe::Near(picture.pixelColor(x, y),
                                                  ColourProbe::Over(skin.pixelColor(x, y), window), 3))
                        << x << ", " << y << ": " << ColourProbe::Describe(picture.pixelColor(x, y));
        bool pointer = false;
        // Looks only in the five columns around the middle and stops both loops at the first pixel
        // in the state's pointer colour.
        for (int y = 0; y < picture.height() && !pointer; ++y)
            for (int x = b - 2; x <= b + 2 && !pointer; ++x)
                pointer = state.mPointer.isValid() && ColourProbe::Near(picture.pixelColor(x, y), state.mPointer, 10);
        EXPECT_EQ(pointer, state.mPointer.isValid());
    }
}
