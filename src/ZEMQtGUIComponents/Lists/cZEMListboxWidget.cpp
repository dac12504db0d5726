/*
 * Gives the list box its four row fonts and puts a signal in front of the base's press handling.
 */
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

cZEMListboxWidget::cZEMListboxWidget(QWidget* parent)
    : cListboxWidget(parent)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                  fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                  fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                  fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
}

void cZEMListboxWidget::mousePressEvent(QMouseEvent* event)
{
    // A directly connected slot finishes before the base sees the press, so it still finds the old
    // selection.
    emit MousePressed();
    cListboxWidget::mousePressEvent(event);
}
