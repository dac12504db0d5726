#pragma once

// The mouse of the strip assignment pages' tests: presses, moves and
// releases sent to a widget at global points, and a drag from a strip
// source over a target past the drag threshold.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace StripDragMouse
{
inline QPoint Centre(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

inline void Mouse(QWidget* target, QEvent::Type type, QPoint global)
{
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

inline void Click(QWidget* widget)
{
    Mouse(widget, QEvent::MouseButtonPress, Centre(widget));
    Mouse(widget, QEvent::MouseButtonRelease, Centre(widget));
}

// Press on the source (at the grip, when given: a block is held by its
// first strip, so that strip lands on the target), move by step past the
// threshold, then over the target, and (unless told) release there.
inline void Drag(QWidget* source, QWidget* target, int step, bool release = true, QWidget* grip = nullptr)
{
    const QPoint from = Centre(grip ? grip : source);
    Mouse(source, QEvent::MouseButtonPress, from);
    Mouse(source, QEvent::MouseMove, from + QPoint(step, 0));
    Mouse(source, QEvent::MouseMove, Centre(target));
    if (release)
        Mouse(source, QEvent::MouseButtonRelease, Centre(target));
}
} // namespace StripDragMouse
