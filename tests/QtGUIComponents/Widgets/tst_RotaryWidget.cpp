#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <thread>

namespace
{
using WidgetTest::Describe;
using WidgetTest::DragTo;
using WidgetTest::Render;
using WidgetTest::Settle;

void SaveRotary(QWidget* widget, const QString& name)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(QColor(90, 90, 90));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image.scaled(image.size() * 4), name));
}

// A point at distance d from the centre of an 80 x 80 colour rotary, in the
// direction of a pointer angle (clockwise from six o'clock).
QPoint AlongPointer(int angle, double d)
{
    const double a = angle * M_PI / 180.0;
    return QPoint(static_cast<int>(std::lround(40 - d * std::sin(a))),
                  static_cast<int>(std::lround(40 + d * std::cos(a))));
}

bool Bright(QColor c)
{
    return c.alpha() > 200 && c.red() > 170 && c.green() > 170 && c.blue() > 170;
}

TEST(RotaryWidget, PositionToAngleInSteps)
{
    cRotaryWidget rotary(nullptr);
    QSignalSpy moved(&rotary, &cUserControl::PositionChanged);
    EXPECT_EQ(rotary.GetPosition(), 0.0f);
    EXPECT_EQ(rotary.GetPointerAngle(), 45);
    EXPECT_EQ(rotary.GetZeroAngle(), 0);
    EXPECT_EQ(rotary.GetSweep(), 270);
    EXPECT_EQ(rotary.GetMinimumAngle(), 45);
    EXPECT_EQ(rotary.GetMaximumAngle(), 315);
    EXPECT_FALSE(rotary.IsArcShown());

    const std::pair<float, int> cases[] = {{1.0f, 315}, {0.5f, 179}, {1.7f, 315}, {-0.3f, 45}, {0.0f, 45}};
    for (const auto& c : cases)
    {
        rotary.UpdateToPos(c.first);
        EXPECT_EQ(rotary.GetPointerAngle(), c.second) << c.first;
    }
    rotary.UpdateToPos(1.7f);
    EXPECT_EQ(rotary.GetPosition(), 1.0f);
    EXPECT_EQ(moved.count(), 0);
    rotary.SetCurrentPos(1.0f);
    EXPECT_EQ(moved.count(), 0);
    rotary.SetCurrentPos(0.25f);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toFloat(), 0.25f);
}

TEST(RotaryWidget, ZeroPointsAndArcSpans)
{
    cRotaryWidget rotary(nullptr);
    rotary.SetZeroPoint(0.0f);
    EXPECT_EQ(rotary.GetZeroAngle(), 135);
    rotary.SetZeroPoint(0.5f);
    EXPECT_EQ(rotary.GetZeroAngle(), 269);

    rotary.SetIndicatorStyle(cRotaryWidget::ARC_FROM_TOP);
    EXPECT_TRUE(rotary.IsArcShown());
    EXPECT_EQ(rotary.GetArcStart(), 90);
    const std::pair<float, int> spans[] = {{0.5f, 1}, {0.0f, 135}, {1.0f, -135}};
    for (const auto& s : spans)
    {
        rotary.UpdateToPos(s.first);
        EXPECT_EQ(rotary.GetArcSpan(), s.second) << s.first;
    }
    rotary.SetIndicatorStyle(cRotaryWidget::ARC_FROM_START);
    EXPECT_EQ(rotary.GetArcStart(), 225);
    EXPECT_EQ(rotary.GetArcSpan(), -270);
    rotary.SetIndicatorStyle(cRotaryWidget::POINTER_ONLY);
    EXPECT_FALSE(rotary.IsArcShown());

    // The tick runs from the knob's circle out to the widget's edge.
    rotary.MakeRigid(80, 80);
    rotary.UpdateRadius();
    rotary.SetZeroPoint(0.0f); // 135: down and to the left on screen
    const QLineF tick = rotary.GetZeroTick();
    EXPECT_NEAR(tick.x1(), 40 - 32 * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(tick.y1(), 40 + 32 * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(tick.x2(), 40 - 40 * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(tick.y2(), 40 + 40 * std::sqrt(0.5), 0.01);
}

TEST(RotaryWidget, ZeroTickIsPaintedInTheZeroPointColour)
{
    cRotaryWidget rotary(nullptr);
    rotary.MakeRigid(80, 80);
    rotary.resize(80, 80);
    Settle();
    // The colour put down along row 65 between the widget's edge and the
    // knob, channel by channel, over black: zero angle 135 makes the tick run
    // from (17.4, 62.6) on the knob's circle to (11.7, 68.3), across that
    // row at x 14.5; a 1-pixel line puts its colour down once per row,
    // shared by the pixels it passes between.
    auto inkOnRow65 = [&rotary] {
        QImage image(rotary.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        rotary.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int red = 0, green = 0, blue = 0;
        for (int x = 10; x <= 18; ++x)
        {
            const QColor c = image.pixelColor(x, 65);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
        return std::array<int, 3>{red, green, blue};
    };
    using tInk = std::array<int, 3>;
    auto near = [](const tInk& ink, const tInk& expected) {
        for (size_t i = 0; i < 3; ++i)
            if (std::abs(ink[i] - expected[i]) > 25)
                return false;
        return true;
    };
    auto describe = [](const tInk& ink) {
        return std::to_string(ink[0]) + ", " + std::to_string(ink[1]) + ", " + std::to_string(ink[2]);
    };
    EXPECT_TRUE(near(inkOnRow65(), {0, 0, 0})) << "no tick before a zero point is set: " << describe(inkOnRow65());

    rotary.SetZeroPoint(0.0f);
    EXPECT_TRUE(near(inkOnRow65(), {255, 255, 255})) << "white by default: " << describe(inkOnRow65());
    SaveRotary(&rotary, QStringLiteral("RotaryZeroTick"));
    rotary.SetZeroPointColour(QColor(255, 0, 0));
    EXPECT_TRUE(near(inkOnRow65(), {255, 0, 0})) << describe(inkOnRow65());
}

TEST(RotaryWidget, StandardSizes)
{
    cRotaryWidget rotary(nullptr);
    const struct
    {
        cRotaryWidget::eStandardRotarySizes standard;
        int pixels;
    } sizes[] = {{cRotaryWidget::ROTARY_SIZE_80, 80},
                 {cRotaryWidget::ROTARY_SIZE_40, 40},
                 {cRotaryWidget::ROTARY_SIZE_20, 20},
                 {cRotaryWidget::ROTARY_SIZE_35, 35}};
    for (const auto& s : sizes)
    {
        rotary.SetStandardSize(s.standard);
        EXPECT_EQ(rotary.size(), QSize(s.pixels, s.pixels)) << s.standard;
        EXPECT_EQ(rotary.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        EXPECT_EQ(rotary.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
    cTraceCapture trace;
    rotary.SetStandardSize(cRotaryWidget::ROTARY_SIZE_FIFTH);
    EXPECT_EQ(rotary.size(), QSize(35, 35));
    EXPECT_TRUE(trace.Contains("SetStandardSize unhandled Size: 4"));
}

// The end of a drag puts the pointer back where it was pressed; a release
// handled late, the pointer moved on to another control meanwhile (a key
// pressed right after the knob was let go), leaves it there, so that the
// press made there lands there. A press handled late, the pointer already on
// its way in the drag when the knob gets to it, still has the pointer put
// back where the press was, not where the pointer had got to by then.
TEST(RotaryWidget, ALateReleaseLeavesAPointerMovedOn_ALatePressPutsItBackWhereThePressWas)
{
    cRotaryWidget rotary(nullptr);
    rotary.MakeRigid(80, 80);
    rotary.show();
    const QPoint pressed = rotary.mapToGlobal(QPoint(40, 40));
    const QPoint midway = rotary.mapToGlobal(QPoint(40, 20));
    const QPoint released = rotary.mapToGlobal(QPoint(40, 0));
    const QPoint elsewhere = rotary.mapToGlobal(QPoint(400, 300));
    const struct
    {
        QPoint mPointerAtPress;
        QPoint mPointerAtRelease;
        QPoint mAfter;
    } cases[] = {{pressed, released, pressed}, {pressed, elsewhere, elsewhere}, {midway, released, pressed}};
    for (const auto& c : cases)
    {
        QCursor::setPos(c.mPointerAtPress);
        QTest::mousePress(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        DragTo(&rotary, QPoint(40, 0));
        QCursor::setPos(c.mPointerAtRelease);
        QTest::mouseRelease(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(40, 0));
        EXPECT_FALSE(rotary.IsDragging());
        EXPECT_EQ(rotary.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(QCursor::pos(), c.mAfter) << c.mPointerAtPress.y() << " " << c.mPointerAtRelease.x();
    }
}

TEST(RotaryWidget, DragsByDistanceWithFineControlAndClamping)
{
    cRotaryWidget rotary(nullptr);
    rotary.MakeRigid(80, 80);
    rotary.show();
    QSignalSpy dragging(&rotary, &cUserControl::DraggingChanged);
    const QPoint cursorBefore = QCursor::pos();

    rotary.UpdateToPos(0.5f);
    QTest::mousePress(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_TRUE(rotary.IsDragging());
    EXPECT_EQ(rotary.cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(rotary.IsDisplayedAsConnected()); // highlight while dragged
    DragTo(&rotary, QPoint(67, 40));
    EXPECT_NEAR(rotary.GetPosition(), 0.6f, 1e-5);
    // Up turns it up too: dx - dy.
    DragTo(&rotary, QPoint(67, 13));
    EXPECT_NEAR(rotary.GetPosition(), 0.7f, 1e-5);
    // Far beyond the travel: clamped.
    DragTo(&rotary, QPoint(600, 13));
    EXPECT_EQ(rotary.GetPosition(), 1.0f);
    QTest::mouseRelease(&rotary, Qt::LeftButton, Qt::NoModifier, QPoint(600, 13));
    EXPECT_FALSE(rotary.IsDragging());
    EXPECT_FALSE(rotary.IsDisplayedAsConnected());
    EXPECT_EQ(rotary.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QCursor::pos(), cursorBefore);
    ASSERT_EQ(dragging.count(), 2);

    // With Control: one eighth.
    rotary.UpdateToPos(0.5f);
    QTest::keyPress(&rotary, Qt::Key_Control);
    QTest::mousePress(&rotary, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 40));
    DragTo(&rotary, QPoint(67, 40), Qt::ControlModifier);
    QTest::mouseRelease(&rotary, Qt::LeftButton, Qt::ControlModifier, QPoint(67, 40));
    QTest::keyRelease(&rotary, Qt::Key_Control);
    EXPECT_NEAR(rotary.GetPosition(), 0.5125f, 1e-5);

    // A move without the left button held does nothing; other buttons neither.
    QMouseEvent hover(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&rotary, &hover);
    EXPECT_NEAR(rotary.GetPosition(), 0.5125f, 1e-5);
    QTest::mousePress(&rotary, Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_FALSE(rotary.IsDragging());
    QTest::mouseRelease(&rotary, Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
}

TEST(RotaryWidget, UpdateToPosFromAWorkerRepaintsOnTheGuiThread)
{
    cRotaryWidget rotary(nullptr);
    rotary.MakeRigid(80, 80);
    rotary.show();
    QSignalSpy moved(&rotary, &cUserControl::PositionChanged);
    std::thread worker([&rotary] {
        for (int i = 0; i <= 100; ++i)
            rotary.UpdateToPos(i / 100.0f);
    });
    worker.join();
    Settle();
    EXPECT_EQ(rotary.GetPointerAngle(), 315);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(Bright(Render(&rotary).pixelColor(AlongPointer(315, 20))));
}

TEST(RotaryWidget, ColourRendersPointerRingAndArc)
{
    cRotaryWidget rotary(nullptr);
    rotary.MakeRigid(80, 80);
    rotary.resize(80, 80);
    Settle();

    const int angles[] = {45, 179, 315};
    const float positions[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i)
    {
        rotary.UpdateToPos(positions[i]);
        const QImage image = Render(&rotary);
        for (int other : angles)
        {
            const QColor c = image.pixelColor(AlongPointer(other, 20));
            EXPECT_EQ(Bright(c), other == angles[i]) << angles[i] << " probe " << other << Describe(c);
        }
        SaveRotary(&rotary, QStringLiteral("RotaryColour%1").arg(i));
    }

    // The orange ring while attached, at the top of the disc.
    const QPoint ringTop(40, 10);
    auto orange = [](QColor c) { return c.red() > 150 && c.red() - c.blue() > 100 && c.green() > 60; };
    EXPECT_FALSE(orange(Render(&rotary).pixelColor(ringTop)));
    rotary.ConnectedToExternalControl();
    QColor ring = Render(&rotary).pixelColor(ringTop);
    EXPECT_TRUE(orange(ring)) << Describe(ring);
    SaveRotary(&rotary, QStringLiteral("RotaryColourAttached"));
    rotary.DisconnectedFromExternalControl();

    // Arc from the start: runs through twelve o'clock only once the pointer is past it.
    // The style first: the disc is drawn grey under an arc when rebuilt.
    rotary.SetIndicatorStyle(cRotaryWidget::ARC_FROM_START);
    rotary.SetColour(QColor(255, 0, 0));
    Settle();
    auto red = [](QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; };
    const QPoint arcTop(40, 9);
    rotary.UpdateToPos(0.25f);
    QColor before = Render(&rotary).pixelColor(arcTop);
    EXPECT_FALSE(red(before)) << Describe(before);
    rotary.UpdateToPos(1.0f);
    QColor after = Render(&rotary).pixelColor(arcTop);
    EXPECT_TRUE(red(after)) << Describe(after);
    SaveRotary(&rotary, QStringLiteral("RotaryColourArc"));
}

// Image mode: blue body (green while attached), a red bar pointing to twelve
// o'clock in the pointer image, a translucent grey disabled layer.
struct sRotaryImages
{
    static QImage Filled(QColor colour)
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
    static QImage Pointer()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 2; y < 16; ++y)
            for (int x = 18; x < 22; ++x)
                image.setPixelColor(x, y, QColor(255, 0, 0));
        return image;
    }
    sAffinePotImages mImages{Filled(QColor(0, 0, 255)),
                             Filled(QColor(0, 255, 0)),
                             Filled(QColor(128, 128, 128, 160)),
                             Pointer(),
                             135,
                             225,
                             2,
                             3,
                             2};
};

TEST(RotaryWidget, ImageModeRangeSizeAndDisabledLook)
{
    sRotaryImages images;
    cRotaryWidget rotary(nullptr);
    rotary.SetAffinePotImages(&images.mImages, true);
    EXPECT_EQ(rotary.size(), QSize(44, 46));
    EXPECT_EQ(rotary.GetMinimumAngle(), 0);
    EXPECT_EQ(rotary.GetMaximumAngle(), 270);
    rotary.UpdateToPos(1.0f);
    EXPECT_EQ(rotary.GetPointerAngle(), 270);
    rotary.SetZeroPoint(0.0f);
    EXPECT_EQ(rotary.GetZeroAngle(), 135);
    Settle();

    // Position 0: the pointer turned 225 degrees, to seven-thirty; knob
    // centre (22, 23).
    rotary.UpdateToPos(0.0f);
    const QPoint lowerLeft(22 - 10, 23 + 10);
    const QPoint upperRight(22 + 10, 23 - 10);
    QImage image = Render(&rotary);
    EXPECT_EQ(image.pixelColor(lowerLeft), QColor(255, 0, 0)) << Describe(image.pixelColor(lowerLeft));
    EXPECT_EQ(image.pixelColor(upperRight), QColor(0, 0, 255));
    SaveRotary(&rotary, QStringLiteral("RotaryImage"));

    rotary.DisplayAsConnectedToExternalControl();
    EXPECT_EQ(Render(&rotary).pixelColor(upperRight), QColor(0, 255, 0));
    rotary.DisplayAsDisconnectedFromExternalControl();

    rotary.setEnabled(false);
    image = Render(&rotary);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_LT(image.pixelColor(x, y).red(), 150) << x << "," << y;
    SaveRotary(&rotary, QStringLiteral("RotaryImageDisabled"));
}

TEST(RotaryWidget, TeardownAnnouncesDeletionFirstAndAgain)
{
    auto* rotary = new cRotaryWidget(nullptr);
    int notices = 0;
    QObject::connect(rotary, &cUserControl::AboutToBeDeleted, [&notices] { ++notices; });
    delete rotary;
    EXPECT_EQ(notices, 2);
}
} // namespace
