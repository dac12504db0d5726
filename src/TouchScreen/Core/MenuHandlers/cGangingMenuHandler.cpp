/*
 * Only describes the ganging screen to cScreenMenuHandler; unlike the east zone's handler it gives
 * the form no arguments, so the touch-screen type reaches the base alone.
 */
#include "TouchScreen/Core/MenuHandlers/cGangingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cGangingMenuHandler::cGangingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms, {ShellForms::cGangingForm, {}, QSize(790, 600), "GangingFormHolder"},
                         BUILD_ON_DEMAND)
{
}

cGangingMenuHandler::~cGangingMenuHandler() = default;
