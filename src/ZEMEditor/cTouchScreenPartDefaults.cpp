#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMEditor/iTouchScreenParts.h"

iTouchScreenDialog* iTouchScreenParts::CreateTouchScreenDialog(QWidget* parent)
{
    auto* dialog = new cUserInterfaceDialog(TOUCH_SCREEN_TYPE_UNIFIED, parent);
    cTouchScreenStates::Set(dialog);
    return dialog;
}
