/*
 * Works out where a knob's arc and zero tick lie, and paints them with flat-coloured,
 * square-capped pens. A caller picks a style with SetArcStyle, gets the span for the current
 * pointer angle from ArcSpan, and passes both with the rectangle from ArcRect to PaintArc. Nothing
 * is kept between calls.
 */
#include "QtGUIComponents/Widgets/Faders/RotaryDialGeometry.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace RotaryDialGeometryDetail
{
QPen DialPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QLineF ZeroTickAt(float a, float radius, QSizeF size)
{
    // With a 50 by 50 widget, radius 20 and angle 0, the tick runs from (45, 25) to (50, 25).
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float w = static_cast<float>(size.width());
    const float h = static_cast<float>(size.height());
    return QLineF(c * radius + w * 0.5f, s * radius + h * 0.5f, c * w * 0.5f + w * 0.5f, s * h * 0.5f + h * 0.5f);
}
} // namespace RotaryDialGeometryDetail

namespace RotaryDialGeometry
{
using namespace RotaryDialGeometryDetail;

void SetArcStyle(sArc& arc, int style, int sweep)
{
    switch (style)
    {
    case POINTER_ONLY:
        arc.mShown = false;
        break;
    case ARC_FROM_START:
        arc.mShown = true;
        arc.mStart = 225;
        arc.mSpanBase = 0;
        break;
    case ARC_FROM_TOP:
        arc.mShown = true;
        arc.mStart = 90;
        // With a sweep of 270 the base is 135: at a minimum angle of 0, a pointer at 135 gives
        // span 0 and one at 270 gives -135, which is clockwise.
        arc.mSpanBase = sweep / 2;
        break;
    default:
        break;
    }
}

QRectF ArcRect(const QRectF& knob, double inset)
{
    QRectF arc = knob;
    cDrawingUtility::ShrinkRectF(arc, inset);
    const double d = (0.3 + arc.x()) - arc.x();
    // Only the left edge moves; the right one stays, so the rectangle gets narrower.
    arc.setLeft(arc.left() + d);
    return arc;
}

QLineF ZeroTick(int zeroAngle, float radius, QSizeF size)
{
    return ZeroTickAt(static_cast<float>(zeroAngle / 360.0f * 2 * cDrawingUtility::PI), radius, size);
}

QLineF ZeroTick(double zeroAngle, float radius, QSizeF size)
{
    return ZeroTickAt(static_cast<float>(zeroAngle / 360.0 * 2 * cDrawingUtility::PI), radius, size);
}

void PaintArc(QPainter& painter, const QRectF& rect, const QColor& colour, double penWidth, int start, double span)
{
    painter.setPen(DialPen(colour, penWidth));
    painter.setBrush(colour);
    // Qt takes arc angles in sixteenths of a degree, so a span of -135 is passed as -2160.
    painter.drawArc(rect, start * 16, static_cast<int>(std::lround(span * 16)));
}

void PaintZeroTick(QPainter& painter, const QLineF& tick, const QColor& colour, double penWidth)
{
    painter.setPen(DialPen(colour, penWidth));
    painter.drawLine(tick);
}
} // namespace RotaryDialGeometry
