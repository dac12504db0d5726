#pragma once

// What a knob draws around its pointer: the indicator arc along its rim and
// the tick at its zero point. The widget knob and the QML knob both draw
// from here, so the two always agree.
//
// Angles of the arc are Qt's: degrees, 0 at three o'clock, anticlockwise
// positive. The zero angle is measured clockwise from three o'clock, as the
// screen's y axis runs down.

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace RotaryDialGeometry
{
// The indicator styles: pointer only; an arc from the start of the travel
// to the pointer; an arc from twelve o'clock to the pointer, for centred
// parameters such as pan.
enum eIndicatorStyle
{
    POINTER_ONLY = 0,
    ARC_FROM_START = 1,
    ARC_FROM_TOP = 2
};

// Pen widths and the inset of the arc inside the knob's circle, in pixels
// of a knob drawn at scale 1.
constexpr double cArcPenWidth = 3.0;
constexpr double cZeroTickPenWidth = 1.0;
constexpr float cImageRadialInset = 1.5f;
inline QColor DefaultIndicatorColour()
{
    return QColor(70, 70, 70, 190);
}
inline QColor DefaultZeroPointColour()
{
    return QColor(255, 255, 255);
}

// Where and whether a style's arc is drawn: it starts at mStart and spans
// mSpanBase + minimum angle - pointer angle.
struct sArc
{
    bool mShown = false;
    int mStart = 0;
    int mSpanBase = 0;
};

// The arc of a style over a travel of sweep degrees; another value leaves
// arc as it was.
void SetArcStyle(sArc& arc, int style, int sweep);

// The arc's span at a pointer angle, in degrees.
inline double ArcSpan(const sArc& arc, double minimumAngle, double pointerAngle)
{
    return arc.mSpanBase + minimumAngle - pointerAngle;
}

// The rectangle the arc runs on: the knob's square shrunk by the inset on
// every side, its left edge nudged right by the 0.3 the pen would leave.
QRectF ArcRect(const QRectF& knob, double inset);

// The zero tick at zeroAngle: from the knob's circle of radius, centred on
// a widget of size, out to the edge of the widget.
QLineF ZeroTick(int zeroAngle, float radius, QSizeF size);
// The same at an angle not in whole degrees.
QLineF ZeroTick(double zeroAngle, float radius, QSizeF size);

// The arc of span degrees from start on rect, in colour, penWidth wide.
void PaintArc(QPainter& painter, const QRectF& rect, const QColor& colour, double penWidth, int start, double span);
void PaintZeroTick(QPainter& painter, const QLineF& tick, const QColor& colour, double penWidth);
} // namespace RotaryDialGeometry
