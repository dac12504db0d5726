#include "ZEMEditor/TouchScreenFormAreas.h"

#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms)
{
    RegisterUnconnectedForms(forms);
    RegisterProcessingForms(forms);
}
