/*
 * Gives a QSlider its own style sheet and makes a press set the value from its place along the
 * width before the usual press handling runs.
 */
#include "ZEMQtGUIComponents/Controls/cZEMSlider.h"

#include <QMouseEvent>

#include <cmath>

namespace ZEMSliderDetail
{
// The radius of 9 is half of the 18 pixels of groove and handle, which makes their ends round;
// change them together.
const char* const cStyleSheet =
    "QSlider::groove:horizontal {background-color: rgb(110, 110, 110);height: 18px;border-radius: 9px; }"
    "QSlider::groove:horizontal:disabled {background-color: rgba(50, 50, 50, 150);height: 18px;border-radius: 9px; }"
    "QSlider::handle:horizontal {background-color: rgb(236, 236, 236);width: 18px;border-width: 5px;border-color: "
    "rgb(30, 30, 30);border-radius: 9px; }"
    "QSlider::handle:horizontal:disabled {background-color: rgba(236, 236, 236, 100);width: 18px;border-radius: 9px; "
    "}"
    "QSlider::sub-page {background-color: rgb(57, 101, 150);border-radius: 9px; }"
    "QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);border-radius: 9px; }";
} // namespace ZEMSliderDetail

cZEMSlider::cZEMSlider(QWidget* parent)
    : QSlider(parent)
{
    setStyleSheet(QString::fromLatin1(ZEMSliderDetail::cStyleSheet));
}

void cZEMSlider::mousePressEvent(QMouseEvent* event)
{
    // The position along the whole width; the minimum plays no part, the
    // slider bounds what it is given.
    const int x = static_cast<int>(std::lround(event->localPos().x()));
    // In float, because integer division would give 0 for presses short of the full width. A press
    // at 50 on a width of 200 with a maximum of 100 gives 25.
    const int value =
        static_cast<int>(static_cast<float>(x) / static_cast<float>(width()) * static_cast<float>(maximum()));
    setValue(value);
    event->accept();
    // Comes last: with a minimum of 0 the handle already lies under the press, so the base class
    // can start a drag from there.
    QSlider::mousePressEvent(event);
}
