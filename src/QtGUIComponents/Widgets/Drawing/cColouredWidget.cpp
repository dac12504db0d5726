/*
 * Fills a widget with one colour and, when reporting is switched on, turns mouse and touch input
 * into Pressed and Released signals. The setters change the colour, alpha or radii, keep Qt's
 * opaque-paint attribute in step through SetOpacity, and ask for a repaint, which paintEvent
 * serves from the stored values. Mouse events and gestures are two separate ways in to the same
 * two signals.
 */
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QMouseEvent>
#include <QPainter>

cColouredWidget::cColouredWidget(QWidget* parent, QColor colour)
    : cSingleTouchWidget(parent)
    , mColour(colour)
{
    SetOpacity();
}

bool cColouredWidget::HasAlpha() const
{
    // Rounded corners count as transparent even at alpha 255, because the pixels outside the curve
    // are left for the parent to show through.
    return mColour.alpha() != 255 || mFirstRadius != 0 || mSecondRadius != 0;
}

void cColouredWidget::SetOpacity()
{
    if (HasAlpha())
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void cColouredWidget::ChangedFrom(bool wasTransparent)
{
    // Only a crossing needs the attribute changed: alpha 255 to 128 calls SetOpacity on a square
    // widget, 128 to 64 just repaints.
    if (wasTransparent != HasAlpha())
        SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetColour(QColor colour)
{
    // Taken before the member changes, or ChangedFrom would compare the new state with itself.
    const bool wasTransparent = HasAlpha();
    mColour = colour;
    ChangedFrom(wasTransparent);
}

void cColouredWidget::SetAlpha(int alpha)
{
    const bool wasTransparent = HasAlpha();
    mColour.setAlpha(alpha);
    ChangedFrom(wasTransparent);
}

void cColouredWidget::SetRoundedCornerFlags(int flags)
{
    mCornerFlags = flags;
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetCornerRadius(int first, int second)
{
    mFirstRadius = first;
    mSecondRadius = second;
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetMouseReportingEnabled(bool enabled)
{
    mMouseReportingEnabled = enabled;
    mMousePressRedirect = false;
    mMouseReleaseRedirect = false;
}

void cColouredWidget::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cColouredWidget::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cColouredWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mFirstRadius != 0 || mSecondRadius != 0)
    {
        mPath = QPainterPath();
        // A set flag picks the first radius, passed as the minor one. With SetCornerRadius(4, 12)
        // and flags 3 the top corners get 4 and the bottom ones 12.
        cDrawingUtility::DrawMajorMinorRoundedRect(mPath, QRectF(0, 0, width(), height()), mSecondRadius, mFirstRadius,
                                                   (mCornerFlags & 1) != 0, (mCornerFlags & 2) != 0,
                                                   (mCornerFlags & 8) != 0, (mCornerFlags & 4) != 0);
        painter.fillPath(mPath, QBrush(mColour, Qt::SolidPattern));
        return;
    }
    painter.fillRect(rect(), mColour);
}

void cColouredWidget::mousePressEvent(QMouseEvent* event)
{
    if (mMouseReportingEnabled && event->button() == Qt::LeftButton)
        emit Pressed(
            QPoint(RoundHalfAwayFromZero(event->localPos().x()), RoundHalfAwayFromZero(event->localPos().y())));
}

void cColouredWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that fails the bounds test emits nothing, so a listener cannot count on a Released
    // after each Pressed.
    if (mMouseReportingEnabled && event->button() == Qt::LeftButton && cUIUtility::IsNearBounds(this, event))
        emit Released(
            QPoint(RoundHalfAwayFromZero(event->localPos().x()), RoundHalfAwayFromZero(event->localPos().y())));
}

void cColouredWidget::BeginGesture(QPoint point)
{
    if (mMouseReportingEnabled)
        emit Pressed(point);
}

void cColouredWidget::UpdateGesture(QPoint) {}

void cColouredWidget::EndGesture(QPoint point)
{
    if (mMouseReportingEnabled && cUIUtility::IsNearBounds(QRect(0, 0, width(), height()), point, 20))
        emit Released(point);
}
