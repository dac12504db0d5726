#include "QtGUIComponents/Widgets/Drawing/cGraphGestureWidget.h"

#include <QMouseEvent>
#include <QPointF>
#include <QTouchEvent>

#include <cmath>

cGraphGestureWidget::cGraphGestureWidget(QWidget* parent)
    : QWidget(parent)
{
}

QPoint cGraphGestureWidget::Rounded(const QPointF& position)
{
    return QPoint(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
}

bool cGraphGestureWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QWidget::event(event);
    }
}

bool cGraphGestureWidget::touchEvent(QTouchEvent* event)
{
    return QWidget::event(event);
}

void cGraphGestureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(Rounded(event->localPos()));
}

void cGraphGestureWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(Rounded(event->localPos()));
}

void cGraphGestureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndMouseGesture();
}
