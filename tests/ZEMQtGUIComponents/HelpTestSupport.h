#pragma once

// What the help bubble and help viewer tests share.

#include <QTest>
#include <QWidget>

namespace HelpTest
{
// A click where the user would make it: on the widget under the point.
inline void ClickAt(QWidget* window, QPoint point)
{
    QWidget* target = window->childAt(point);
    if (target == nullptr)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, point));
}
} // namespace HelpTest
