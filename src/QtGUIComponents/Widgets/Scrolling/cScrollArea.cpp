/*
 * Turns mouse drags and single-finger touches into scroll bar movement. Mouse handlers and
 * TouchEvent both feed BeginGesture and UpdateGesture, which share the last point and a moved
 * flag. That flag decides at mouse release whether the parent hears of it.
 */
#include "QtGUIComponents/Widgets/Scrolling/cScrollArea.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTouchEvent>

cScrollArea::cScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void cScrollArea::BeginGesture(QPoint point)
{
    mGesturePosition = point;
    mMoved = false;
    mGestureActive = true;
}

void cScrollArea::UpdateGesture(QPoint point)
{
    // With no gesture begun, the first point only becomes the reference, so the content does not
    // jump from a stale position.
    if (!mGestureActive)
    {
        BeginGesture(point);
        return;
    }
    // The bar moves against the pointer: from x 100 to 90, dx is -10, the value grows by 10 and
    // the content follows 10 pixels left.
    const int dx = point.x() - mGesturePosition.x();
    if (dx != 0)
    {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
        mGesturePosition.setX(point.x());
        mMoved = true;
    }
    const int dy = point.y() - mGesturePosition.y();
    if (dy != 0)
    {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
        mGesturePosition.setY(point.y());
        // Set even when the bar is at its end and its value cannot change, so such a drag is no
        // tap.
        mMoved = true;
    }
}

void cScrollArea::EndGesture(QPoint)
{
    mGestureActive = false;
}

void cScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        event->ignore();
        return;
    }
    BeginGesture(event->localPos().toPoint());
    event->accept();
}

void cScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    UpdateGesture(event->localPos().toPoint());
}

void cScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        event->ignore();
        return;
    }
    mGestureActive = false;
    // A tap goes on to the parent.
    if (mMoved)
        event->accept();
    else
        event->ignore();
}

void cScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so no gesture begins here; a following move
    // starts one through UpdateGesture.
    event->accept();
}

bool cScrollArea::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        return TouchEvent(static_cast<QTouchEvent*>(event));
    default:
        // Resizes and style changes still lay out the viewport and the bars.
        return QScrollArea::event(event);
    }
}

bool cScrollArea::TouchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* used = nullptr;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        const int id = point.id();
        // Lifting an ignored finger frees its id, which a later touch may carry again.
        if (point.state() == Qt::TouchPointReleased && mIgnoredIds.contains(id))
        {
            mIgnoredIds.removeAll(id);
            continue;
        }
        if (mIgnoredIds.contains(id))
            continue;
        // With fingers 0 and 1 down together, 0 is tracked and 1 ignored. Once 0 is gone, 1 still
        // does not take over; only a finger not on the ignored list can.
        if (used == nullptr && (!mTracking || id == mTrackedId))
        {
            used = &point;
            mTrackedId = id;
            mTracking = true;
        }
        else if (used == nullptr || id != mTrackedId)
        {
            if (point.state() != Qt::TouchPointReleased)
                mIgnoredIds.append(id);
        }
    }
    mTracking = used != nullptr;
    // Accepted even when only ignored fingers are left, so these touches do not go on to the
    // parent.
    event->accept();
    if (used == nullptr)
        return true;
    const QPoint position = used->pos().toPoint();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(position);
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(position);
        return true;
    case QEvent::TouchEnd:
        mGestureActive = false;
        mTracking = false;
        return true;
    default:
        return true;
    }
}
