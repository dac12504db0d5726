#include "ZEMEditor/TouchScreenFormAreas.h"

#include "TouchScreen/Forms/East/EastForms.h"
#include "TouchScreen/Forms/Keyboards/cOnScreenNameKeyboard.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Ganging/GangingForms.h"
#include "TouchScreen/Forms/Routing/RoutingForms.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms)
{
    // The name editors type on the on-screen keyboard.
    cOnScreenNameKeyboard::Install();
    RegisterUnconnectedForms(forms);
    RegisterProcessingForms(forms);
    RegisterIOForms(forms);
    RegisterScenesForms(forms);
    RegisterRoutingForms(forms);
    RegisterGangingForms(forms);
    RegisterEastForms(forms);
}
