/*
 * The menu is made first because the units form is constructed on the menu's panel; both come back
 * as plain pointers for the caller to store and connect.
 */
#include "TouchScreen/Forms/Processing/Delays/DelayOptionsPopup.h"

#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"

#include <QCoreApplication>

namespace DelayOptionsPopup
{
sPopup Make(const cTouchScreenServices& services, cFormBase* owner, const QSize& size, const QString& title,
            const QString& helpTag, cDelayUnitsForm::eDelayUnitsChannelType kind, eUserPermissions permission)
{
    sPopup popup;
    // darker(200) halves the brightness, taking blue from 255 to about 127, and leaves the alpha
    // at 190.
    popup.mMenu = new cFormContextMenu(size, owner, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    popup.mMenu->mHelpKey = helpTag;
    popup.mMenu->SetPermission(permission);
    popup.mUnits = new cDelayUnitsForm(services, kind, popup.mMenu->GetMenuPanel());
    popup.mMenu->SetMenuPanelTitle(QCoreApplication::translate("cDelayOptions", "Delay Units"));
    return popup;
}
} // namespace DelayOptionsPopup
