/*
 * Drives the tap note widget with pictures of one flat colour each, so that a single grabbed pixel
 * tells which state is on show and whether it is the normal or the limit picture. The fixture
 * writes the pictures to a temporary folder and builds two image sets from them that differ only
 * in the drag direction. A test hands one set to Init before it uses a widget; the set stays with
 * the fixture, and its state map and loaded pictures are shared by the widgets using it. Mouse
 * events are sent synchronously, so position, signals and cursor can be checked right after each
 * one.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXTapNoteWidget.h"

#include "TestSupport/GalleryImages.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr int cStates = 15;

// Red carries the state, from 10 for state 0 to 220 for state 14. Green and blue tell normal from
// limit: state 13 is 205, 60, 90 here and 205, 200, 30 at the limit.
QColor NormalColour(int state)
{
    return QColor(10 + 15 * state, 60, 90);
}
QColor LimitColour(int state)
{
    return QColor(10 + 15 * state, 200, 30);
}

// A move with the left button held: a move event names no button of its own and lists the held one
// in buttons. It goes straight to the widget, so points outside its 60 by 40 pixels arrive as
// well.
void Drag(QWidget& widget, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&widget, &move);
}

// A picture set of 15 states in a folder of its own: states 7 to 13 have
// limit pictures of their own, the others show their normal one at the limit.
class FXTapNoteWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        QString normal[cStates];
        QString limit[cStates];
        for (int i = 0; i < cStates; ++i)
        {
            normal[i] = Write(QStringLiteral("n%1.png").arg(i), NormalColour(i));
            // Outside 7 to 13 both arrays hold the same path, so the limit picture of such a state
            // is its normal one.
            limit[i] = i >= 7 && i <= 13 ? Write(QStringLiteral("l%1.png").arg(i), LimitColour(i)) : normal[i];
        }
        QPixmap overlay(60, 40);
        overlay.fill(Qt::transparent);
        {
            // The painter must be gone before the pixmap is used for the image sets, hence the
            // braces. Only the top four rows are painted, which leaves the picture readable below
            // them.
            QPainter painter(&overlay);
            painter.fillRect(0, 0, 60, 4, Qt::magenta);
        }
        mInverted = std::make_unique<cFXTapNoteWidgetImages>(cStates, overlay, normal, limit, true);
        mUpright = std::make_unique<cFXTapNoteWidgetImages>(cStates, overlay, normal, limit, false);
    }
    // Returns the path the image sets will load from. PNG keeps the colours exact, so pixels can
    // be compared for equality.
    QString Write(const QString& name, QColor colour)
    {
        QImage image(60, 40, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = mFolder.filePath(name);
        image.save(path);
        return path;
    }
    // The point lies clear of the overlay's rows, also when the widget is stretched to 90 by 60.
    static QColor Shown(QWidget& widget) { return widget.grab().toImage().pixelColor(30, 30); }

    // Declared first and so destroyed last, after the image sets that refer to files in the
    // folder.
    QTemporaryDir mFolder;
    std::unique_ptr<cFXTapNoteWidgetImages> mInverted;
    std::unique_ptr<cFXTapNoteWidgetImages> mUpright;
};

TEST_F(FXTapNoteWidgetTest, InitShowsTheLastStateAtTheGlobalTempoAndLimitsFollowTheTempo)
{
    cFXTapNoteWidget widget(nullptr);
    // Position 1.0 is state 14, the last. At 12000 BPM that state is already at its limit.
    widget.Init(mInverted.get(), true);
    widget.show();
    EXPECT_EQ(widget.size(), QSize(60, 40));
    EXPECT_EQ(widget.GetPosition(), 1.0f);
    EXPECT_EQ(widget.GetBPM(), 12000);
    EXPECT_EQ(widget.GetCurrentIndex(), 14);
    EXPECT_TRUE(widget.IsAtNoteLimit());
    EXPECT_EQ(Shown(widget), NormalColour(14)); // its limit picture is the normal one

    // At 100 BPM the longest note is state 13: it and 14 are at the limit.
    widget.SetBPM(100);
    ASSERT_EQ(cFXTapUtility::GetMaximumNoteForBPM(100), 13);
    const struct
    {
        int state;
        bool limit;
        QColor colour;
    } cases[] = {{14, true, NormalColour(14)}, {13, true, LimitColour(13)}, {12, false, NormalColour(12)}};
    for (const auto& c : cases)
    {
        // Setting the position alone must renew the limit flag; the tempo stays at 100 through all
        // three cases.
        widget.UpdateToPos(float(c.state) / 14.0f);
        EXPECT_EQ(widget.GetCurrentIndex(), c.state);
        EXPECT_EQ(widget.IsAtNoteLimit(), c.limit) << c.state;
        EXPECT_EQ(Shown(widget), c.colour) << c.state;
    }
    // Touched: the overlay over the picture.
    widget.DisplayAsConnectedToExternalControl();
    EXPECT_EQ(widget.grab().toImage().pixelColor(30, 1), QColor(Qt::magenta));
    EXPECT_EQ(Shown(widget), NormalColour(12));
    EXPECT_TRUE(Gallery::Save(widget.grab(), QStringLiteral("FXWidgets"), QStringLiteral("TapNote_1")));
    widget.MakeRigid(90, 60);
    EXPECT_EQ(Shown(widget), NormalColour(12)); // stretched
    EXPECT_TRUE(Gallery::Save(widget.grab(), QStringLiteral("FXWidgets"), QStringLiteral("TapNote_1.5")));

    // The same tempo changes nothing; a tempo that keeps the flag changes no flag.
    widget.SetBPM(100);
    // At 120 BPM notes are shorter than at 100, so state 12, within reach before, stays within
    // reach.
    widget.SetBPM(120);
    EXPECT_FALSE(widget.IsAtNoteLimit());
}

TEST_F(FXTapNoteWidgetTest, DragsStepByPixelsFinerWithControlAndStopAtTheEnds)
{
    // 27 pixels move the position by 0.1, which is 1 / 270 per pixel, and with Control by 0.0125,
    // an eighth of that. Right and up raise an upright widget and lower an inverted one. The last
    // two rows ask for 100 / 270 = 0.37 and are held at 1 and 0.
    const struct
    {
        const char* name;
        bool inverted;
        float start;
        int dx;
        int dy;
        Qt::KeyboardModifiers modifiers;
        float end;
    } cases[] = {
        {"27 px right, inverted", true, 1.0f, 27, 0, Qt::NoModifier, 0.9f},
        {"27 px right, inverted, Control", true, 1.0f, 27, 0, Qt::ControlModifier, 0.9875f},
        {"27 px up, upright", false, 0.5f, 0, -27, Qt::NoModifier, 0.6f},
        {"27 px down, upright, Control", false, 0.5f, 0, 27, Qt::ControlModifier, 0.4875f},
        {"past the top", false, 0.95f, 100, 0, Qt::NoModifier, 1.0f},
        {"past the bottom", true, 0.05f, 100, 0, Qt::NoModifier, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cFXTapNoteWidget widget(nullptr);
        widget.Init(c.inverted ? mInverted.get() : mUpright.get(), true);
        widget.show();
        widget.UpdateToPos(c.start);
        QSignalSpy moved(&widget, &cUserControl::PositionChanged);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Drag(widget, QPoint(10 + c.dx, 10 + c.dy), c.modifiers);
        EXPECT_NEAR(widget.GetPosition(), c.end, 1e-5);
        // Once at an end, further movement that way emits nothing.
        moved.clear();
        if (c.end == 0.0f || c.end == 1.0f)
        {
            Drag(widget, QPoint(10 + 2 * c.dx, 10 + 2 * c.dy), c.modifiers);
            EXPECT_TRUE(moved.isEmpty());
        }
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_FALSE(widget.IsDragging());
    }
}

TEST_F(FXTapNoteWidgetTest, PressesSignalAndOnlyTheLeftButtonStartsAGesture)
{
    cFXTapNoteWidget widget(nullptr);
    widget.Init(mUpright.get(), true);
    widget.show();
    QSignalSpy pressed(&widget, &cFXTapNoteWidget::Pressed);
    QSignalSpy released(&widget, &cFXTapNoteWidget::Released);
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(pressed.isEmpty());
    EXPECT_FALSE(widget.IsDragging());
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));

    // Mouse-move control off: the press still signals, dragging changes
    // nothing and the cursor stays.
    widget.SetMouseMoveControlEnabled(false);
    widget.UpdateToPos(0.5f);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_NE(widget.cursor().shape(), Qt::BlankCursor);
    Drag(widget, QPoint(50, 5));
    EXPECT_EQ(widget.GetPosition(), 0.5f);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
    // A count of one also shows that the release of the right button above sent nothing, as this
    // spy was already listening.
    EXPECT_EQ(released.count(), 1);

    // With the control on again, the cursor is hidden for the length of the gesture and comes back
    // on release.
    widget.SetMouseMoveControlEnabled(true);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(widget.cursor().shape(), Qt::BlankCursor);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_NE(widget.cursor().shape(), Qt::BlankCursor);
}

TEST_F(FXTapNoteWidgetTest, WidgetsSharingASetShareItsStateMapAndPictures)
{
    cFXTapNoteWidget first(nullptr);
    cFXTapNoteWidget second(nullptr);
    first.Init(mUpright.get(), true);
    second.Init(mUpright.get(), true);
    // 28 steps: state i at i / 28.
    const sIFXDSPParameterType type{eIFXDSPParamType(5), "Note", 32768, UWORD(32768 + 16 * 28), IFX_FORMAT_LINEAR};
    // The map is set through the first widget only and read through the second. The range is 16 *
    // 28 = 448 wide.
    first.SetStateMapForLinearOffsetParam(type);
    second.UpdateToPos(7.0f / 28.0f);
    EXPECT_EQ(second.GetCurrentIndex(), 7);
    first.UpdateToPos(0.49f);
    // 0.49 * 28 = 13.72, which gives state 13: the index is rounded down.
    EXPECT_EQ(first.GetCurrentIndex(), 13);
    // A picture loads once for every widget of the set.
    first.show();
    EXPECT_EQ(Shown(first), NormalColour(13));
    // The loaded picture is kept in the set and not in the widget.
    EXPECT_FALSE(mUpright->mNormalImages[13].isNull());

    // A copy has the paths and pictures but the default map.
    const cFXTapNoteWidgetImages copy(*mUpright);
    EXPECT_EQ(copy.GetPath(9, true), mUpright->GetPath(9, true));
    // On the default map 0.25 * 14 = 3.5 gives state 3, where the changed map of the source gives
    // 7.
    EXPECT_EQ(copy.GetCurrentIndex(7.0f / 28.0f), 3);
    EXPECT_TRUE(copy.mInvertDrag == mUpright->mInvertDrag);
}
} // namespace
