/*
 * Describes the Tarvex setup screen to the base class, which makes the form without arguments
 * during construction, so later requests and sub-screens find the holder already there.
 */
#include "TouchScreen/Core/MenuHandlers/cTarvexSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cTarvexSetupMenuHandler::cTarvexSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                 const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms,
                         {ShellForms::cTarvexSetupForm, {}, QSize(790, 600), "TarvexSetupFormHolder"},
                         BUILD_WITH_HANDLER)
{
}

cTarvexSetupMenuHandler::~cTarvexSetupMenuHandler() = default;
