#pragma once

// Geometry and painting helpers the widgets and the project graphics share,
// and the repaint request that any thread may make.

#include <QColor>
#include <QRect>
#include <QRectF>

#include <atomic>

class QImage;
class QLinearGradient;
class QPainter;
class QPainterPath;
class QPixmap;
class QWidget;

class cDrawingUtility
{
public:
    // A fixed type: any value that reaches the drawing calls is defined, and refused.
    enum eEllipseSector : int
    {
        TOP_LEFT_SECTOR = 0,
        TOP_RIGHT_SECTOR = 1,
        BOTTOM_RIGHT_SECTOR = 2,
        BOTTOM_LEFT_SECTOR = 3
    };

    static constexpr double PI = 3.141592654;
    // Off: Update repaints nothing. The application sets it from its
    // windowed touch-screen setting; any thread reads it.
    static std::atomic<bool> mAllowUpdates;

    static void ShrinkRect(QRect& r, int m);
    static void ShrinkRectF(QRectF& r, double m);
    static QRect ShrunkRect(const QRect& r, int m);
    static QRectF ShrunkRectF(const QRectF& r, double m);
    static void SetHighQuality(QPainter& painter);
    // Draws the pixmap, or its source part, unscaled, its top-left corner at
    // the point. Where the painter maps that point to
    // a whole pixel without scaling, each of its pixels lands on one of the
    // target's and smoothing changes none of them, yet a painter with the
    // smooth pixmap hint on (SetHighQuality) blends it through the raster
    // engine's transforming fill, at about twice the cost of blending it
    // directly: there the hint is off while it is drawn.
    static void DrawUnscaled(QPainter& painter, QPoint point, const QPixmap& pixmap);
    static void DrawUnscaled(QPainter& painter, QPoint point, const QPixmap& pixmap, const QRect& source);
    static void CentreRectInRect(QRectF& r, const QRectF& outer);
    static void CentreRectInRect(QRect& r, const QRect& outer);

    static void DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    static void DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor,
                                          bool minorTopLeft, bool minorTopRight, bool minorBottomRight,
                                          bool minorBottomLeft);
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor,
                                          bool roundTopLeft, bool roundTopRight, bool roundBottomRight,
                                          bool roundBottomLeft, bool minorTopLeft, bool minorTopRight,
                                          bool minorBottomRight, bool minorBottomLeft);
    static void DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double top);

    // Repaints the widget on its own thread, from any thread; nothing while
    // updates are not allowed, the widget is hidden, its updates are off or
    // its rectangle is empty.
    static void Update(QWidget* widget);
    // Repaints rect (the widget's coordinates) of a widget of the calling
    // thread. Qt repaints the parent under a widget that does not paint all
    // its pixels, and walks every sibling of each widget listed dirty and
    // every rectangle of the dirty region for each sibling it paints: a
    // form of hundreds of such controls all changing in one tick costs the
    // square of their number. So once many children of one parent have
    // asked in one turn of the event loop, the rest are asked for as one
    // rectangle of the parent around them all, which paints the same
    // pixels.
    static void UpdateRect(QWidget* widget, const QRect& rect);
    // Children of one parent that ask for themselves before the rest are
    // folded into the parent's rectangle.
    static constexpr int cFoldSiblingsAfter = 16;

    static void SetGlassGradient(QLinearGradient& gradient, QColor colour);
    static void SetGlassGradient(QLinearGradient& gradient, QRect r, QColor colour, Qt::Orientation orientation);
    static QPixmap DrawHalo(QColor colour, QRectF inner, QRect outer, double radius);
    static void ApplyAlpha(QImage& image, unsigned char alpha);
    static QColor TransformColour(const QColor& colour, int hue, int saturation, int value, int alpha);
    static void RotateByDegrees(QPixmap& pixmap, double degrees);
    // The caller owns the path.
    static QPainterPath* GetValueWidgetClipPath(QSize size);
};
