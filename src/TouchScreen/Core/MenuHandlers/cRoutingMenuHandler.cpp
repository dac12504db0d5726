/*
 * Describes the routing screen to the base class, which makes the form without arguments when the
 * holder is first needed, or earlier through its build-ahead steps.
 */
#include "TouchScreen/Core/MenuHandlers/cRoutingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms, {ShellForms::cRoutingForm, {}, QSize(790, 600), "RoutingFormHolder"},
                         BUILD_ON_DEMAND)
{
}

cRoutingMenuHandler::~cRoutingMenuHandler() = default;
