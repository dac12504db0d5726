#include "ZEMEditor/TouchScreenFormAreas.h"

#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms)
{
    RegisterUnconnectedForms(forms);
    RegisterIOForms(forms);
}
