#include "TouchScreen/Forms/Routing/RoutingForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"

void RegisterRoutingForms(cTouchScreenForms&) {}
