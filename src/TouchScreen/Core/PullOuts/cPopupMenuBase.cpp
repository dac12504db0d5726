/*
 * Places a pull-out panel at the middle of one edge of its parent and keeps mouse and touch input
 * to itself while the popup rests open. SetMenuContainer sets the two positions between which the
 * base class slides the panel, so it has to run before the first Open.
 */
#include "TouchScreen/Core/PullOuts/cPopupMenuBase.h"

#include "KVNet/Core/cTrace.h"

#include <QEvent>
#include <QRect>

cPopupMenuBase::cPopupMenuBase(QWidget* parent, PulloutSide side)
    : cSlidingPopupBase(parent)
    , mSide(side)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void cPopupMenuBase::SetMenuContainer(QWidget* menu)
{
    if (!menu)
    {
        KV_ERR("No menu to hold");
        return;
    }
    mMenu = menu;
    menu->setParent(mSlider);
    menu->move(0, 0);
    menu->show();

    const QWidget* parent = parentWidget();
    const int pw = parent ? parent->width() : 0;
    const int ph = parent ? parent->height() : 0;
    const int w = menu->width();
    const int h = menu->height();
    QRect frame;
    QPoint closed;
    switch (mSide)
    {
    // The closed position lies one full menu size outside the frame, which clips the slider out of
    // sight. With a 1000 x 600 parent and a 400 x 200 menu, NORTH gives the frame (300, 0, 400,
    // 200) and the closed position (0, -200).
    case NORTH:
        frame = QRect((pw - w) / 2, 0, w, h);
        closed = QPoint(0, -h);
        break;
    case SOUTH:
        frame = QRect((pw - w) / 2, ph - h, w, h);
        closed = QPoint(0, h);
        break;
    case EAST:
        frame = QRect(pw - w, (ph - h) / 2, w, h);
        closed = QPoint(w, 0);
        break;
    case WEST:
        frame = QRect(0, (ph - h) / 2, w, h);
        closed = QPoint(-w, 0);
        break;
    default:
        frame = QRect(0, 0, 0, 0);
        break;
    }
    setGeometry(frame);
    mClosedPosition = closed;
    mOpenPosition = QPoint(0, 0);
    mSlider->setGeometry(QRect(closed, frame.isEmpty() ? QSize(0, 0) : QSize(w, h)));
}

bool cPopupMenuBase::event(QEvent* event)
{
    if (mOpen && !mClosed && !mClosing && !mOpening)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // Taken here, the event does not go on to the parent widget; during a slide QWidget
            // handles it as usual.
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}
