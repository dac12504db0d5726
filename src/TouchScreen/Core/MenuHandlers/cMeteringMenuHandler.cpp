/*
 * Describes the metering screen to the base class, which does all the building and keeping; no
 * arguments go to the form, and nothing is made until the holder is first needed.
 */
#include "TouchScreen/Core/MenuHandlers/cMeteringMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cMeteringMenuHandler::cMeteringMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                           const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms,
                         {ShellForms::cParentMeteringForm, {}, QSize(790, 600), "MeteringFormHolder"}, BUILD_ON_DEMAND)
{
}

cMeteringMenuHandler::~cMeteringMenuHandler() = default;
