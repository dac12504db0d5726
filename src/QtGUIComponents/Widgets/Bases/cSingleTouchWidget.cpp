/*
 * Reduces multi-touch input to one finger and hands its position, in whole pixels, to the gesture
 * methods. event() routes the touch types to touchEvent(), which first settles which finger counts
 * and then calls the step that fits the event type. The chosen id and the list of ignored ids
 * carry that choice from one event to the next.
 */
#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QTouchEvent>

cSingleTouchWidget::cSingleTouchWidget(QWidget* parent)
    : cSquishableWidget(parent, true, false)
{
    // Without this attribute Qt delivers no touch events to the widget.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSingleTouchWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QWidget::event(event);
    }
}

bool cSingleTouchWidget::touchEvent(QTouchEvent* event)
{
    QTouchEvent::TouchPoint chosen;
    bool found = false;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        if (!mIgnoredTouchPointIds.contains(point.id()))
        {
            if (mGestureActive)
            {
                if (point.id() == mTouchPointId)
                {
                    chosen = point;
                    found = true;
                }
                else
                {
                    // With finger 0 driving, a newly landed finger 1 is listed here and passed
                    // over in later events.
                    mIgnoredTouchPointIds.append(point.id());
                }
            }
            else if (found)
            {
                mIgnoredTouchPointIds.append(point.id());
            }
            else
            {
                chosen = point;
                mTouchPointId = point.id();
                found = true;
            }
        }
        // This runs after the choice above, so a lifted id leaves the list and may drive a gesture
        // if Qt reuses it.
        if (point.state() == Qt::TouchPointReleased)
            mIgnoredTouchPointIds.removeAll(point.id());
    }
    mGestureActive = found;
    if (!found)
    {
        // Events holding only ignored fingers are consumed without a gesture call.
        event->accept();
        return true;
    }

    const QPointF position = chosen.pos();
    const QPoint p(RoundHalfAwayFromZero(position.x()), RoundHalfAwayFromZero(position.y()));
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(p);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(p);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        EndGesture(p);
        mGestureActive = false;
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        return QWidget::event(event);
    }
}
