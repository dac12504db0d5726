#include "TouchScreen/Forms/Metering/MeteringForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterMeteringForms(cTouchScreenForms& forms)
{
    (void)forms;
}
