#pragma once

// The options popup of the delay tabs: a context menu of the tab's form,
// of the size the tab gives (300 x 300 scaled), in the processing pages' blue, on the form's own layer,
// holding the delay units form of the tab's kind under the title "Delay
// Units". Open only to users with the given permission.

#include "TouchScreen/Forms/Delays/cDelayUnitsForm.h"

#include "ZEMCommon/Services/eUserPermissions.h"

#include <QSize>

class cFormBase;
class cFormContextMenu;
class cTouchScreenServices;

namespace DelayOptionsPopup
{
struct sPopup
{
    cFormContextMenu* mMenu = nullptr;
    cDelayUnitsForm* mUnits = nullptr;
};

// The menu still has to be stored as the owner's context menu.
sPopup Make(const cTouchScreenServices& services, cFormBase* owner, const QSize& size, const QString& title,
            const QString& helpTag, cDelayUnitsForm::eDelayUnitsChannelType kind, eUserPermissions permission);
} // namespace DelayOptionsPopup
