/*
 * Turns left-button presses and releases into the Pressed and Released signals; other buttons give
 * no signal, and Qt does not pass them on to the parent.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QMouseEvent>

cTransparentMouseWidget::cTransparentMouseWidget(QWidget* parent)
    : QWidget(parent)
{
    cUIUtility::SetTransparent(this);
}

void cTransparentMouseWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed();
}

void cTransparentMouseWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Released();
}
