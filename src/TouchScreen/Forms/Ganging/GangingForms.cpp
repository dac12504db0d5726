#include "TouchScreen/Forms/Ganging/GangingForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"

void RegisterGangingForms(cTouchScreenForms&) {}
