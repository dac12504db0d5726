/*
 * Shares stateless geometry, path, gradient and pixel helpers between widgets, and funnels repaint
 * requests towards Qt. A request enters at Update, moves to the widget's own thread if need be,
 * and goes on to UpdateRect, which either repaints the widget or, once enough siblings have asked,
 * one rectangle of their parent. The counts behind that choice sit in a hash shared by all parents
 * and emptied by a queued call. The path helpers append to the caller's path, and the quarter arcs
 * continue from its current position.
 */
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>

std::atomic<bool> cDrawingUtility::mAllowUpdates{true};

namespace DrawingUtilityDetail
{
// The children of one parent that asked to be repainted in this turn of the
// event loop, and the rectangle (the parent's coordinates) around them.
struct sSiblingFold
{
    // Counts requests, not distinct children: a child that asks twice in one turn adds two.
    int mAsked = 0;
    QRect mAround;
};

// By parent; emptied by the next turn of the event loop (before the
// window's paint, whose request waits behind the ordinary events). Only a
// parent that a child of it named, in this turn, is looked up.
QHash<const QWidget*, sSiblingFold>& SiblingFolds()
{
    // There is no lock on it, so it relies on UpdateRect being called on the widgets' own thread,
    // as Update arranges.
    static QHash<const QWidget*, sSiblingFold> folds;
    return folds;
}

// Whether the widget's repaint may be the parent's over its rectangle: Qt
// then paints the parent under it anyway. Not a widget that paints all its
// pixels (Qt paints such a one alone), one with a window or a texture of
// its own, nor one whose pixels a graphics effect draws outside it.
// Whether widgets of the class draw through a texture of their own (a Qt
// Quick or OpenGL widget): told by the names along its class chain, as
// inherits() tells, once a class, not at every repaint asked for.
bool DrawsThroughATexture(const QMetaObject* meta)
{
    // One cache per thread, so lookups need no lock. A class is walked up to its root once, and
    // the negative answer is stored as well.
    thread_local QHash<const QMetaObject*, bool> known;
    const auto found = known.constFind(meta);
    if (found != known.constEnd())
        return found.value();
    bool texture = false;
    for (const QMetaObject* m = meta; m != nullptr && !texture; m = m->superClass())
        texture = qstrcmp(m->className(), "QQuickWidget") == 0 || qstrcmp(m->className(), "QOpenGLWidget") == 0;
    known.insert(meta, texture);
    return texture;
}

// The parent test comes first because a later term dereferences it. A graphics effect on either of
// the two rules folding out.
bool FoldsIntoParent(const QWidget* widget, const QWidget* parent)
{
    return parent && !widget->isWindow() && !widget->testAttribute(Qt::WA_OpaquePaintEvent) &&
           !widget->autoFillBackground() && !widget->testAttribute(Qt::WA_PaintOnScreen) && !widget->internalWinId() &&
           !widget->graphicsEffect() && !parent->graphicsEffect() && !DrawsThroughATexture(widget->metaObject());
}

// The painter's smooth pixmap hint off while a pixmap is drawn unscaled at
// whole pixels, where it changes no pixel; on again after.
class cUnsmoothedAtWholePixels
{
public:
    cUnsmoothedAtWholePixels(QPainter& painter, const QPixmap& pixmap)
        : mPainter(painter)
    {
        const QTransform& device = painter.deviceTransform();
        // Up to TxTranslate means no scaling, rotation or shear. An offset of 10.0 in both
        // directions turns the hint off; 10.5 in either leaves it on, since the pixmap then falls
        // between target pixels and smoothing does matter. A pixmap with a device pixel ratio
        // other than 1 is scaled when drawn, so it keeps the hint too.
        mTurnedOff = painter.testRenderHint(QPainter::SmoothPixmapTransform) &&
                     device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
                     device.dy() == std::floor(device.dy()) && pixmap.devicePixelRatio() == 1.0;
        if (mTurnedOff)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~cUnsmoothedAtWholePixels()
    {
        // Restores the hint only if the constructor cleared it, so a painter that came without
        // smoothing leaves without it.
        if (mTurnedOff)
            mPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    cUnsmoothedAtWholePixels(const cUnsmoothedAtWholePixels&) = delete;
    cUnsmoothedAtWholePixels& operator=(const cUnsmoothedAtWholePixels&) = delete;

private:
    // Held by reference: the painter has to outlive this object.
    QPainter& mPainter;
    bool mTurnedOff = false;
};
} // namespace DrawingUtilityDetail

void cDrawingUtility::ShrinkRect(QRect& r, int m)
{
    // Each side moves in by m, so both dimensions lose 2 * m: 100 by 40 shrunk by 3 becomes 94 by
    // 34. A negative m grows the rectangle.
    r.adjust(m, m, -m, -m);
}

void cDrawingUtility::ShrinkRectF(QRectF& r, double m)
{
    r.adjust(m, m, -m, -m);
}

QRect cDrawingUtility::ShrunkRect(const QRect& r, int m)
{
    QRect shrunk = r;
    ShrinkRect(shrunk, m);
    return shrunk;
}

QRectF cDrawingUtility::ShrunkRectF(const QRectF& r, double m)
{
    QRectF shrunk = r;
    ShrinkRectF(shrunk, m);
    return shrunk;
}

void cDrawingUtility::SetHighQuality(QPainter& painter)
{
    // The older hint still matters to paint engines other than the raster one.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::HighQualityAntialiasing);
    QT_WARNING_POP
}

void cDrawingUtility::DrawUnscaled(QPainter& painter, QPoint point, const QPixmap& pixmap)
{
    // The named object lasts until the function returns, so the hint comes back only after the
    // pixmap is drawn; an unnamed temporary would restore it before.
    DrawingUtilityDetail::cUnsmoothedAtWholePixels unsmoothed(painter, pixmap);
    painter.drawPixmap(point, pixmap);
}

void cDrawingUtility::DrawUnscaled(QPainter& painter, QPoint point, const QPixmap& pixmap, const QRect& source)
{
    DrawingUtilityDetail::cUnsmoothedAtWholePixels unsmoothed(painter, pixmap);
    painter.drawPixmap(point, pixmap, source);
}

void cDrawingUtility::CentreRectInRect(QRectF& r, const QRectF& outer)
{
    r.moveTo(outer.x() + (outer.width() - r.width()) * 0.5, outer.y() + (outer.height() - r.height()) * 0.5);
}

void cDrawingUtility::CentreRectInRect(QRect& r, const QRect& outer)
{
    // Whole-number division drops the half pixel: a width of 50 in 101 is offset by 25, where the
    // floating-point version gives 25.5.
    r.moveTo(outer.left() + (outer.width() - r.width()) / 2, outer.top() + (outer.height() - r.height()) / 2);
}

namespace cDrawingUtilityEllipses
{
// Where the arc's square lies from the current point, in radii, and the
// arc's start angle, per sector.
struct sQuarter
{
    int mLeft;
    int mTop;
    double mStart;
};
// Indexed by eEllipseSector, so the order of the entries must follow the enum. Example for the
// top-left sector with radius 10 from (0, 10): the square starts at (0, 0) and is 20 wide, the arc
// starts at 180 degrees, which is (0, 10) itself, and a sweep of -90 ends at the top, (10, 0).
constexpr sQuarter cClockwise[] = {{0, -1, 180}, {-1, 0, 90}, {-2, -1, 0}, {-1, -2, 270}};
// The same squares entered from the other end of each quarter: top-left from (10, 0) with radius
// 10 starts at 90 degrees and sweeps +90 down to (0, 10).
constexpr sQuarter cAntiClockwise[] = {{-1, 0, 90}, {-2, -1, 0}, {-1, -2, 270}, {0, -1, 180}};

void AddQuarter(QPainterPath& path, const sQuarter (&quarters)[4], cDrawingUtility::eEllipseSector sector, int radius,
                double sweep)
{
    // The enum can hold any int, so the value is checked before it indexes the table. A refused
    // sector leaves the path as it was, and what the caller appends next starts from the old
    // position.
    if (sector < cDrawingUtility::TOP_LEFT_SECTOR || sector > cDrawingUtility::BOTTOM_LEFT_SECTOR)
    {
        KV_ERR("Unhandled enum value");
        return;
    }
    const sQuarter& quarter = quarters[sector];
    const QPointF from = path.currentPosition();
    const int diameter = 2 * radius;
    // The square is placed so that the arc starts exactly at the current position; otherwise arcTo
    // would first add a line to the arc's start.
    path.arcTo(QRectF(from.x() + quarter.mLeft * radius, from.y() + quarter.mTop * radius, diameter, diameter),
               quarter.mStart, sweep);
}
} // namespace cDrawingUtilityEllipses

void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    cDrawingUtilityEllipses::AddQuarter(path, cDrawingUtilityEllipses::cClockwise, sector, radius, -90);
}

void cDrawingUtility::DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    cDrawingUtilityEllipses::AddQuarter(path, cDrawingUtilityEllipses::cAntiClockwise, sector, radius, 90);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor,
                                                bool minorTopLeft, bool minorTopRight, bool minorBottomRight,
                                                bool minorBottomLeft)
{
    // All four corners are rounded here; the flags only choose between the two radii.
    DrawMajorMinorRoundedRect(path, rect, major, minor, true, true, true, true, minorTopLeft, minorTopRight,
                              minorBottomRight, minorBottomLeft);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor,
                                                bool roundTopLeft, bool roundTopRight, bool roundBottomRight,
                                                bool roundBottomLeft, bool minorTopLeft, bool minorTopRight,
                                                bool minorBottomRight, bool minorBottomLeft)
{
    const auto radius = [major, minor](bool rounded, bool useMinor) {
        // Not rounding wins over the minor flag: such a corner has radius 0 and comes out square.
        return rounded ? (useMinor ? minor : major) : 0.0;
    };
    const double rTL = radius(roundTopLeft, minorTopLeft);
    const double rTR = radius(roundTopRight, minorTopRight);
    const double rBR = radius(roundBottomRight, minorBottomRight);
    const double rBL = radius(roundBottomLeft, minorBottomLeft);
    const double x = rect.x();
    const double y = rect.y();
    const double X = x + rect.width();
    const double Y = y + rect.height();

    // The outline runs clockwise from the end of the top-left corner. Qt measures angles
    // anticlockwise from three o'clock, hence the sweeps of -90. For a rectangle of 100 by 40 at
    // the origin with a top-right radius of 10, the line stops at (90, 0) and the arc in the
    // square (80, 0, 20, 20) ends at (100, 10). The radii are not limited to the rectangle, so the
    // two on one side must fit its length together.
    path.moveTo(x + rTL, y);
    path.lineTo(X - rTR, y);
    path.arcTo(QRectF(X - 2 * rTR, y, 2 * rTR, 2 * rTR), 90, -90);
    path.lineTo(X, Y - rBR);
    path.arcTo(QRectF(X - 2 * rBR, Y - 2 * rBR, 2 * rBR, 2 * rBR), 0, -90);
    path.lineTo(x + rBL, Y);
    path.arcTo(QRectF(x, Y - 2 * rBL, 2 * rBL, 2 * rBL), 270, -90);
    path.lineTo(x, y + rTL);
    path.arcTo(QRectF(x, y, 2 * rTL, 2 * rTL), 180, -90);
    path.closeSubpath();
}

void cDrawingUtility::DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double top)
{
    const double line = 8 * cScreenScaling::GetScalingFactor();
    const int half = size.width() / 2;
    const double R = (half - line) / std::sin(angle / 2);
    const double degrees = angle * 360 / 6.283185308;
    const QRectF square(half - R, line * 0.5 + top, 2 * R, 2 * R);
    // Centred on 90 degrees, the top of the circle, and drawn left to right: a 60-degree arc goes
    // from 120 to 60. arcMoveTo starts a new subpath, so nothing joins it to what the path held
    // before.
    path.arcMoveTo(square, 90 + degrees / 2);
    path.arcTo(square, 90 + degrees / 2, -degrees);
}

void cDrawingUtility::Update(QWidget* widget)
{
    if (!widget || !mAllowUpdates)
        return;
    // The widget's visibility and geometry belong to its own thread: a
    // request from elsewhere is looked at there, and is dropped with the
    // widget should it go first.
    if (QThread::currentThread() != widget->thread())
    {
        // The widget is also the context object, so Qt discards the queued call if the widget is
        // destroyed first. The call enters Update again, and so tests mAllowUpdates afresh when it
        // runs.
        QMetaObject::invokeMethod(
            widget, [widget]() { Update(widget); }, Qt::QueuedConnection);
        return;
    }
    const QRect r = widget->rect();
    // On the widget's own thread the automatic connection is a direct call.
    if (widget->isVisible() && widget->updatesEnabled() && r.right() >= r.left() && r.bottom() >= r.top())
        UpdateRect(widget, r);
}

void cDrawingUtility::UpdateRect(QWidget* widget, const QRect& rect)
{
    using namespace DrawingUtilityDetail;
    QWidget* parent = widget->parentWidget();
    QCoreApplication* application = QCoreApplication::instance();
    // These cases ask for the widget itself and are not counted. Without an application object
    // there would be nothing to queue the emptying of the hash on.
    if (!application || rect.isEmpty() || !widget->isVisible() || !widget->updatesEnabled() ||
        !FoldsIntoParent(widget, parent))
    {
        widget->update(rect);
        return;
    }
    QHash<const QWidget*, sSiblingFold>& folds = SiblingFolds();
    // An empty hash marks the first counted request of the turn, so one clearing call is queued
    // however many follow. It has to be queued before the entry below is inserted.
    if (folds.isEmpty())
        QMetaObject::invokeMethod(
            application, [] { SiblingFolds().clear(); }, Qt::QueuedConnection);
    sSiblingFold& fold = folds[parent];
    // Gathered from the first request on, although the parent is not asked until later, so that
    // the rectangle also covers the children that asked for themselves.
    fold.mAround |= rect.translated(widget->pos());
    // With a limit of 16, requests 1 to 15 update their own widget and the 16th and later ones
    // update the parent.
    if (++fold.mAsked < cFoldSiblingsAfter)
    {
        widget->update(rect);
        return;
    }
    // The parent's dirty region stays one rectangle: each rectangle asked
    // for holds the ones before it.
    parent->update(fold.mAround);
}

void cDrawingUtility::SetGlassGradient(QLinearGradient& gradient, QColor colour)
{
    // A factor of 350 divides the HSV value by 3.5: 210 becomes 60. The dark shade is reached at
    // 0.7 and held to the end.
    const QColor dark = colour.darker(350);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.7, dark);
    gradient.setColorAt(1, dark);
}

void cDrawingUtility::SetGlassGradient(QLinearGradient& gradient, QRect r, QColor colour, Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical)
    {
        gradient.setStart(r.left() + r.width() / 2, r.top());
        // QRect's bottom() and right() name the last pixel inside, hence the 1 added: a height of
        // 100 from 0 has bottom 99 and the gradient ends at 100.
        gradient.setFinalStop(r.left() + r.width() / 2, r.bottom() + 1);
    }
    else
    {
        gradient.setStart(r.left(), r.top() + r.height() / 2);
        gradient.setFinalStop(r.right() + 1, r.top() + r.height() / 2);
    }
    SetGlassGradient(gradient, colour);
}

QPixmap cDrawingUtility::DrawHalo(QColor colour, QRectF inner, QRect outer, double radius)
{
    QPixmap pixmap(outer.size());
    // A new QPixmap has undefined contents, so it is cleared first; the parts not painted below
    // stay transparent.
    pixmap.fill(QColor(0, 0, 0, 0));

    const double ox = outer.left();
    const double oy = outer.top();
    const double oR = outer.right();
    const double oB = outer.bottom();
    // (cx, cy) and (ex, ey) are the centres of the top-left and bottom-right corner circles. An
    // inner rectangle at (10, 10) of 80 by 40 with radius 5 gives (15, 15) and (85, 45).
    const double cx = inner.x() + radius;
    const double cy = inner.y() + radius;
    const double ex = inner.x() + inner.width() - radius;
    const double ey = inner.y() + inner.height() - radius;
    const double wl = cx - ox;
    const double ht = cy - oy;
    const double G = std::min(wl, ht);
    // G is the divisor of the colour stop below, so a centre on or beyond the outer edge returns
    // the clear pixmap here.
    if (G <= 0)
        return pixmap;

    QRadialGradient radial(QPointF(0, 0), G);
    QLinearGradient linear;
    for (QGradient* gradient : {static_cast<QGradient*>(&radial), static_cast<QGradient*>(&linear)})
    {
        // Both gradients get the same stops, so edges and corners fade alike. With G 15 and radius
        // 5 the full colour holds for the first 10 of the 15 and then fades out. The inner
        // rectangle must not start left of or above the outer one, or the stop falls below 0,
        // which Qt does not accept.
        gradient->setColorAt((G - radius) / G, colour);
        gradient->setColorAt(1, QColor(0, 0, 0, 0));
    }

    QPainter painter(&pixmap);
    SetHighQuality(painter);
    const auto corner = [&](QPointF centre, QRectF region) {
        radial.setCenter(centre);
        // The focal point is separate from the centre in Qt and has to move with it, or the fade
        // would be skewed towards the old place.
        radial.setFocalPoint(centre);
        painter.fillRect(region, radial);
    };
    const auto edge = [&](QPointF start, QPointF stop, QRectF region) {
        linear.setStart(start);
        linear.setFinalStop(stop);
        painter.fillRect(region, linear);
    };
    // Clockwise from the top-left: four corners and four edges around the middle, which is left
    // unpainted from (cx, cy) to (ex, ey).
    corner(QPointF(cx, cy), QRectF(ox, oy, wl, ht));
    edge(QPointF(0, cy), QPointF(0, oy), QRectF(cx, oy, ex - cx, ht));
    corner(QPointF(ex, cy), QRectF(ex, oy, oR - ex, ht));
    edge(QPointF(ex, 0), QPointF(oR + 1, 0), QRectF(ex, cy, oR - ex, ey - cy));
    corner(QPointF(ex, ey), QRectF(ex, ey, oR - ex, oB - ey));
    edge(QPointF(0, ey), QPointF(0, oB + 1), QRectF(cx, ey, ex - cx, oB - ey));
    corner(QPointF(cx, ey), QRectF(ox, ey, wl, oB - ey));
    edge(QPointF(cx, 0), QPointF(ox, 0), QRectF(ox, cy, wl, ey - cy));
    return pixmap;
}

void cDrawingUtility::ApplyAlpha(QImage& image, unsigned char alpha)
{
    if (image.depth() != 32)
    {
        KV_ERR("Alpha needs 32 bits per pixel, the image has %d", image.depth());
        return;
    }
    const quint32 top = static_cast<quint32>(alpha) << 24;
    for (int y = 0; y < image.height(); ++y)
    {
        quint32* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            // Pixels that are fully transparent stay so; the others take the new alpha in place of
            // their own: 0x80FF0000 with alpha 0x40 becomes 0x40FF0000. The colour bytes are not
            // rescaled. After a call with alpha 0 no pixel passes this test, so a later call
            // cannot bring the picture back.
            if ((line[x] & 0xFF000000u) != 0)
                line[x] = (line[x] & 0x00FFFFFFu) | top;
        }
    }
}

QColor cDrawingUtility::TransformColour(const QColor& colour, int hue, int saturation, int value, int alpha)
{
    // The remainder keeps its sign in C++, so a negative one is moved up by 360: 350 + 20 gives
    // 10, and 10 - 30 gives -20, then 340. Hue wraps round, whereas the other three components
    // stop at 0 and 255.
    int h = (colour.hsvHue() + hue) % 360;
    if (h < 0)
        h += 360;
    const int s = std::clamp(colour.hsvSaturation() + saturation, 0, 255);
    const int v = std::clamp(colour.value() + value, 0, 255);
    const int a = std::clamp(colour.alpha() + alpha, 0, 255);
    return QColor::fromHsv(h, s, v, a);
}

void cDrawingUtility::RotateByDegrees(QPixmap& pixmap, double degrees)
{
    QTransform rotation;
    rotation.rotate(degrees, Qt::ZAxis);
    // The result is a new pixmap sized to hold the turned picture: 100 by 50 turned by 90 degrees
    // becomes 50 by 100. Callers must read the size again.
    pixmap = pixmap.transformed(rotation, Qt::FastTransformation);
}

QPainterPath* cDrawingUtility::GetValueWidgetClipPath(QSize size)
{
    const double W = size.width();
    const double H = size.height();
    const double r = 0.225 * H;
    const double line = 2.5 * cScreenScaling::GetScalingFactor();
    const double d = r - line;
    // The inset is dropped once d is smaller than the line, at scale 1 for heights below about 22.
    // Otherwise inset / d is at most 1, which keeps the square root and the arc cosine below
    // defined.
    const double inset = d < line ? 0.0 : line;

    QPainterPath* path = new QPainterPath;
    // Height 100 at scale 1 gives r 22.5, line and inset 2.5 and d 20, so the path starts at y =
    // 79 and x = 22.5 - 19.84 = 2.66.
    const double startY = H - (r - inset) - 1;
    path->moveTo(r - std::sqrt(d * d - inset * inset), startY);
    path->lineTo(W - inset, startY);
    path->lineTo(W - inset, H - inset - 1);
    path->lineTo(r, H - inset - 1);
    // The constant turns radians into degrees. In the same example the circle's centre is (22.5,
    // 76.5) and the sweep from the bottom is about -82.8 degrees, which ends at (2.66, 79), the
    // starting point. A change to the start or to this square must keep the two meeting.
    path->arcTo(QRectF(inset, H - inset - 1 - 2 * d, 2 * d, 2 * d), 270, -std::acos(inset / d) * 57.29577950560105);
    path->closeSubpath();
    return path;
}
