/*
 * Checks the drawing helpers against values worked out independently: plain arithmetic for
 * rectangles and colours, circle geometry for paths, and Qt's own painter for pictures. Paths are
 * judged by their elements, length and end points, pictures by their pixels. The update tests
 * instead count paint events of a small widget, letting the event loop run with Settle between the
 * request and the count. Two pieces of state are shared by the whole process, the scaling factor
 * and the switch that allows updates; tests that depend on the factor set it first, and tests that
 * turn the switch off turn it on again.
 */
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <QPainterPath>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
constexpr double cTolerance = 1e-6;

void ExpectPoint(QPointF actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, cTolerance);
    EXPECT_NEAR(actual.y(), y, cTolerance);
}

// Counts paint events and draws nothing. Tests set the count back to 0 after the widget has been
// shown and settled, so that the first paint is not taken for the effect of an update.
class cPaintCounter : public QWidget
{
public:
    cPaintCounter() { resize(40, 30); }
    std::atomic<int> mPaints{0};

protected:
    void paintEvent(QPaintEvent*) override { ++mPaints; }
};

using WidgetTest::Settle;
} // namespace

TEST(DrawingUtility, RectangleArithmetic)
{
    // The margin comes off both sides: 10 + 5 = 15 for the corner, 100 - 2 * 5 = 90 and 50 - 2 * 5
    // = 40 for the size.
    EXPECT_EQ(cDrawingUtility::ShrunkRect(QRect(10, 10, 100, 50), 5), QRect(15, 15, 90, 40));
    EXPECT_EQ(cDrawingUtility::ShrunkRectF(QRectF(10, 10, 100, 50), 2.5), QRectF(12.5, 12.5, 95, 45));
    QRect r(0, 0, 30, 30);
    // The free space is 101 - 30 = 71, half of it 35.5. The integer form drops the fraction, the
    // floating form below keeps it.
    cDrawingUtility::CentreRectInRect(r, QRect(0, 0, 101, 101));
    EXPECT_EQ(r.topLeft(), QPoint(35, 35));
    QRectF rf(0, 0, 30, 30);
    cDrawingUtility::CentreRectInRect(rf, QRectF(0, 0, 101, 101));
    EXPECT_EQ(rf.topLeft(), QPointF(35.5, 35.5));
}

TEST(DrawingUtility, QuarterEllipsesEndWhereTheClosedFormsSay)
{
    // Every path starts at (0, 50) with radius 10; x, y is the expected end and cx, cy the centre
    // of the circle. In the first case the centre (10, 50) is 10 away from both the start and the
    // end (10, 40).
    const struct
    {
        bool clockwise;
        cDrawingUtility::eEllipseSector sector;
        double x, y;
        double cx, cy;
    } cases[] = {
        {true, cDrawingUtility::TOP_LEFT_SECTOR, 10, 40, 10, 50},
        {true, cDrawingUtility::TOP_RIGHT_SECTOR, 10, 60, 0, 60},
        {true, cDrawingUtility::BOTTOM_RIGHT_SECTOR, -10, 60, -10, 50},
        {true, cDrawingUtility::BOTTOM_LEFT_SECTOR, -10, 40, 0, 40},
        {false, cDrawingUtility::TOP_LEFT_SECTOR, -10, 60, 0, 60},
        {false, cDrawingUtility::TOP_RIGHT_SECTOR, -10, 40, -10, 50},
        {false, cDrawingUtility::BOTTOM_RIGHT_SECTOR, 10, 40, 0, 40},
        {false, cDrawingUtility::BOTTOM_LEFT_SECTOR, 10, 60, 10, 50},
    };
    for (const auto& c : cases)
    {
        QPainterPath path(QPointF(0, 50));
        if (c.clockwise)
            cDrawingUtility::DrawClockwiseQuarterEllipse(path, c.sector, 10);
        else
            cDrawingUtility::DrawAntiClockwiseQuarterEllipse(path, c.sector, 10);
        SCOPED_TRACE(testing::Message() << "clockwise " << c.clockwise << " sector " << c.sector);
        ExpectPoint(path.currentPosition(), c.x, c.y);
        // A quarter of the circle of radius 10 about the square's centre.
        EXPECT_NEAR(path.length(), 10 * M_PI / 2, 5e-2);
        const QPointF mid = path.pointAtPercent(0.5);
        // End point and length alone would also fit an arc bent the other way. In the first case
        // its middle would be at about (7.07, 47.07), only 4.14 from the centre instead of 10.
        EXPECT_NEAR(std::hypot(mid.x() - c.cx, mid.y() - c.cy), 10.0, 1e-2);
    }
}

TEST(DrawingUtility, UnknownSectorIsTracedAndLeavesThePath)
{
    cTraceCapture trace;
    QPainterPath path(QPointF(0, 50));
    // The value 4 matches none of the four sectors. The path keeps just the move to its starting
    // point, which counts as one element.
    cDrawingUtility::DrawClockwiseQuarterEllipse(path, static_cast<cDrawingUtility::eEllipseSector>(4), 10);
    EXPECT_EQ(path.elementCount(), 1);
    EXPECT_TRUE(trace.Contains("Unhandled enum value"));
}

TEST(DrawingUtility, MajorMinorRoundedRectangles)
{
    QPainterPath major;
    cDrawingUtility::DrawMajorMinorRoundedRect(major, QRectF(0, 0, 100, 50), 10, 4, false, false, false, false);
    QPainterPath reference;
    reference.addRoundedRect(QRectF(0, 0, 100, 50), 10, 10);
    EXPECT_EQ(major.boundingRect(), QRectF(0, 0, 100, 50));
    // With all minor flags off the four corners have radius 10, so the length is 300 - 80 + 20 *
    // pi, about 282.83.
    EXPECT_NEAR(major.length(), reference.length(), 1e-3);

    QPainterPath square;
    cDrawingUtility::DrawMajorMinorRoundedRect(square, QRectF(0, 0, 100, 50), 10, 4, false, false, false, false, true,
                                               true, true, true);
    // The last four flags make the corners square: the outline is the full 2 * (100 + 50), and
    // (0.5, 0.5) is inside, which a corner of radius 4 or 10 would cut off.
    EXPECT_NEAR(square.length(), 300.0, cTolerance);
    EXPECT_TRUE(square.contains(QPointF(0.5, 0.5)));

    QPainterPath minorTopLeft;
    cDrawingUtility::DrawMajorMinorRoundedRect(minorTopLeft, QRectF(0, 0, 100, 50), 10, 4, true, false, false, false);
    // The outline begins where the top left corner meets the top edge, so its x is the minor
    // radius 4.
    ExpectPoint(minorTopLeft.elementAt(0), 4, 0);
}

TEST(DrawingUtility, EyeBrowFollowsTheClosedForm)
{
    // The expected coordinates below hold at a scaling factor of 1; the factor is global, so it is
    // set here and not taken as found.
    cScreenScaling::SetScalingFactor(1.0);
    QPainterPath path;
    cDrawingUtility::DrawEyeBrowOutline(path, QSize(100, 30), M_PI / 2, 0);
    // Half the width less the inset of 8 is 42, which is half the chord. With a sweep of 90
    // degrees the radius is 42 / sin(45 degrees), about 59.397, and the ends fall at 50 - 42 = 8
    // and 50 + 42 = 92.
    const double R = 42.0 / std::sin(M_PI / 4);
    EXPECT_NEAR(50 - R, -9.397, 1e-3);
    EXPECT_NEAR(2 * R, 118.794, 1e-3);
    // Starts at 135 degrees on the square (-9.397, 4, 118.794, 118.794) and sweeps -90.
    const QPointF centre(50, 4 + R);
    const double start = 135 * M_PI / 180;
    // Angles run anticlockwise while y grows downwards, so the sine is subtracted.
    ExpectPoint(path.elementAt(0), centre.x() + R * std::cos(start), centre.y() - R * std::sin(start));
    ExpectPoint(path.currentPosition(), centre.x() + R * std::cos(start - M_PI / 2),
                centre.y() - R * std::sin(start - M_PI / 2));
    // The ends lie a line (8) inside the edges; the top half a line below t.
    EXPECT_NEAR(path.elementAt(0).x, 8, 1e-3);
    EXPECT_NEAR(path.currentPosition().x(), 92, 1e-3);
    EXPECT_NEAR(path.boundingRect().top(), 4, 1e-3);
}

TEST(DrawingUtility, ValueWidgetClipPathOf100By40)
{
    cScreenScaling::SetScalingFactor(1.0);
    // The path is handed over to the caller and deleted at the end. The checks in between do not
    // leave the test on failure, so the delete is reached.
    QPainterPath* path = cDrawingUtility::GetValueWidgetClipPath(QSize(100, 40));
    ExpectPoint(path->elementAt(0), 3, 32.5);
    ExpectPoint(path->elementAt(1), 97.5, 32.5);
    ExpectPoint(path->elementAt(2), 97.5, 36.5);
    ExpectPoint(path->elementAt(3), 9, 36.5);
    // The arc on (2.5, 23.5, 13, 13) from 270 sweeping -67.38 degrees ends at the start.
    const double sweep = std::acos(2.5 / 6.5) * 180 / M_PI;
    EXPECT_NEAR(sweep, 67.38, 1e-2);
    const double end = (270 - sweep) * M_PI / 180;
    const QPointF arcEnd(9 + 6.5 * std::cos(end), 30 - 6.5 * std::sin(end));
    ExpectPoint(arcEnd, 3, 32.5);
    QPointF last = path->elementAt(path->elementCount() - 1);
    EXPECT_NEAR(last.x(), 3, 1e-3);
    EXPECT_NEAR(last.y(), 32.5, 1e-3);
    delete path;
}

TEST(DrawingUtility, TransformColourAgainstQColorHsv)
{
    // Hue wraps round the circle, 350 + 20 giving 10 and 5 - 10 giving 355. The other parts stop
    // at their limits: saturation 250 + 10 stays at 255, value 10 - 20 at 0, alpha 255 - 300 at 0.
    const struct
    {
        QColor colour;
        int dh, ds, dv, da;
        int hue, saturation, value, alpha;
    } cases[] = {
        {QColor::fromHsv(350, 200, 200), 20, 0, 0, 0, 10, 200, 200, 255},
        {QColor::fromHsv(0, 200, 200), -360, 0, 0, 0, 0, 200, 200, 255},
        {QColor::fromHsv(100, 250, 200), 0, 10, 0, 0, 100, 255, 200, 255},
        {QColor::fromHsv(100, 100, 10), 0, 0, -20, -300, 100, 100, 0, 0},
        {QColor::fromHsv(5, 100, 100), -10, 0, 0, 0, 355, 100, 100, 255},
    };
    for (const auto& c : cases)
    {
        const QColor result = cDrawingUtility::TransformColour(c.colour, c.dh, c.ds, c.dv, c.da);
        const QColor expected = QColor::fromHsv(c.hue, c.saturation, c.value, c.alpha);
        // Compared as RGBA values, because two QColor objects of different colour models are
        // unequal even when they show the same colour.
        EXPECT_EQ(result.rgba(), expected.rgba()) << c.hue;
    }
}

// Drawn unscaled, a picture shows the pixels a smoothing painter draws, at
// whole pixels (where the smoothing is left off while it is drawn) as at a
// fraction of one or scaled (where it is not); the painter's hints are as
// they were after.
TEST(DrawingUtility, DrawUnscaledShowsWhatASmoothingPainterDraws)
{
    QImage source(13, 9, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
        {
            const int alpha = (x * 37 + y * 91) % 256;
            // In a premultiplied image no colour part may exceed alpha, so each is a fraction of
            // it. At (12, 8) alpha is 1172 % 256 = 148, with red 136, green 131 and blue 74.
            source.setPixel(x, y, qRgba(alpha * x / 13, alpha * y / 9, alpha / 2, alpha));
        }
    const QPixmap picture = QPixmap::fromImage(source);
    const struct
    {
        QTransform mTransform;
        QRect mSource;
    } cases[] = {
        {QTransform::fromTranslate(3, 2), QRect()},
        {QTransform::fromTranslate(3, 2), QRect(2, 1, 7, 5)},
        {QTransform::fromTranslate(2.5, 1.25), QRect()},
        {QTransform::fromScale(2, 2), QRect(2, 1, 7, 5)},
    };
    for (const auto& c : cases)
    {
        QImage expected(40, 30, QImage::Format_ARGB32_Premultiplied);
        // A half transparent ground makes blending count as well, in colour and in alpha.
        expected.fill(QColor(10, 200, 30, 160));
        QImage drawn = expected;
        for (QImage* target : {&expected, &drawn})
        {
            QPainter painter(target);
            cDrawingUtility::SetHighQuality(painter);
            painter.setTransform(c.mTransform);
            const QPainter::RenderHints hints = painter.renderHints();
            // A null source rectangle selects the call without one, so both ways of calling are
            // compared with the matching drawPixmap.
            if (target == &drawn && c.mSource.isNull())
                cDrawingUtility::DrawUnscaled(painter, QPoint(4, 3), picture);
            else if (target == &drawn)
                cDrawingUtility::DrawUnscaled(painter, QPoint(4, 3), picture, c.mSource);
            else if (c.mSource.isNull())
                painter.drawPixmap(QPoint(4, 3), picture);
            else
                painter.drawPixmap(QPoint(4, 3), picture, c.mSource);
            EXPECT_EQ(painter.renderHints(), hints);
        }
        EXPECT_EQ(drawn, expected) << "at " << c.mTransform.dx() << ", " << c.mTransform.dy() << " scaled "
                                   << c.mTransform.m11();
    }
}

TEST(DrawingUtility, ApplyAlphaTouchesOnlyVisiblePixels)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(16, 32, 48));
    image.setPixelColor(1, 0, QColor(16, 32, 48, 0));
    // This format keeps the colour of a pixel with alpha 0, so the raw value can show that neither
    // its colour nor its alpha was touched.
    const QRgb hidden = image.pixel(1, 0);
    cDrawingUtility::ApplyAlpha(image, 128);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(16, 32, 48, 128));
    EXPECT_EQ(image.pixel(1, 0), hidden);
}

TEST(DrawingUtility, UpdateRepaintsOnlyVisibleWidgetsWhileAllowed)
{
    cPaintCounter widget;
    widget.show();
    Settle();
    // Clears the count, asks for an update and lets the event loop deliver it, so each result
    // belongs to one request.
    const auto paintsAfterUpdate = [&widget]() {
        widget.mPaints = 0;
        cDrawingUtility::Update(&widget);
        Settle();
        return widget.mPaints.load();
    };
    EXPECT_GT(paintsAfterUpdate(), 0);

    cDrawingUtility::mAllowUpdates = false;
    EXPECT_EQ(paintsAfterUpdate(), 0);
    // The switch is static; left off, it would suppress the repaints that later checks wait for.
    cDrawingUtility::mAllowUpdates = true;

    widget.setUpdatesEnabled(false);
    EXPECT_EQ(paintsAfterUpdate(), 0);
    widget.setUpdatesEnabled(true);

    widget.hide();
    EXPECT_EQ(paintsAfterUpdate(), 0);
}

TEST(DrawingUtility, UpdateFromAWorkerRepaintsOnTheGuiThread)
{
    cPaintCounter widget;
    widget.show();
    Settle();
    widget.mPaints = 0;
    std::thread worker([&widget]() { cDrawingUtility::Update(&widget); });
    worker.join();
    // The worker has finished and still nothing is painted: its request waits for the GUI thread's
    // event loop, which runs in Settle.
    EXPECT_EQ(widget.mPaints.load(), 0);
    Settle();
    EXPECT_GT(widget.mPaints.load(), 0);

    // The switch written on another thread is honoured too.
    std::thread off([]() { cDrawingUtility::mAllowUpdates = false; });
    off.join();
    widget.mPaints = 0;
    std::thread again([&widget]() { cDrawingUtility::Update(&widget); });
    again.join();
    Settle();
    EXPECT_EQ(widget.mPaints.load(), 0);
    cDrawingUtility::mAllowUpdates = true;
}

TEST(DrawingUtility, UpdateFromAWorkerForAWidgetDeletedMeanwhileIsDropped)
{
    cPaintCounter* widget = new cPaintCounter;
    widget->show();
    Settle();
    std::thread worker([widget]() { cDrawingUtility::Update(widget); });
    // Joining first makes sure that Update has returned before the widget goes. What is left is a
    // request whose widget is deleted before the event loop gets to it; the test passes if Settle
    // survives that.
    worker.join();
    delete widget;
    Settle();
    SUCCEED();
}

TEST(DrawingUtility, HaloGlowsAroundTheInnerRectangleOnly)
{
    const QPixmap halo = cDrawingUtility::DrawHalo(QColor(255, 0, 0), QRectF(10, 10, 40, 20), QRect(0, 0, 60, 40), 5);
    // The picture takes the size of the outer rectangle. The inner one begins at (10, 10), so (30,
    // 8) is 2 above its top edge, within the radius of 5, and (0, 0) is about 14 from its corner.
    ASSERT_EQ(halo.size(), QSize(60, 40));
    const QImage image = cPictureWork::Converted(halo.toImage(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixelColor(30, 20).alpha(), 0); // the middle stays clear
    EXPECT_GT(image.pixelColor(30, 8).alpha(), 0);  // just above the top edge
    EXPECT_EQ(image.pixelColor(30, 8).red(), 255);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // beyond the glow's radius
}

// Glass: the colour at 0, the colour at a third and a half of its value at
// 0.7 and 1; the second form also sets the direction across the rectangle.
TEST(DrawingUtility, GlassGradientStopsAndDirections)
{
    EXPECT_EQ(cDrawingUtility::PI, 3.141592654);
    const QColor colour = QColor::fromHsv(120, 255, 210);
    // 210 / 3.5 = 60; this same darker colour is expected at both 0.7 and 1.
    const QColor dark = QColor::fromHsv(120, 255, 60);
    const struct
    {
        Qt::Orientation orientation;
        QPointF start;
        QPointF finalStop;
    } cases[] = {{Qt::Vertical, {30, 20}, {30, 50}}, {Qt::Horizontal, {10, 35}, {51, 35}}};
    for (const auto& c : cases)
    {
        QLinearGradient gradient;
        // The gradient runs through the middle by whole-number halves, 10 + 41 / 2 = 30 and 20 +
        // 30 / 2 = 35, and ends at position plus size, 20 + 30 = 50 or 10 + 41 = 51, one past the
        // last pixel.
        cDrawingUtility::SetGlassGradient(gradient, QRect(10, 20, 41, 30), colour, c.orientation);
        EXPECT_EQ(gradient.start(), c.start) << c.orientation;
        EXPECT_EQ(gradient.finalStop(), c.finalStop) << c.orientation;
        const QGradientStops stops = gradient.stops();
        // Ends the test if the count is wrong, since the loop below indexes three stops.
        ASSERT_EQ(stops.size(), 3);
        const std::pair<double, QColor> expected[] = {{0.0, colour}, {0.7, dark}, {1.0, dark}};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_DOUBLE_EQ(stops[i].first, expected[i].first) << i;
            EXPECT_EQ(stops[i].second.rgba(), expected[i].second.rgba())
                << i << " " << WidgetTest::Describe(stops[i].second);
        }
    }
}
