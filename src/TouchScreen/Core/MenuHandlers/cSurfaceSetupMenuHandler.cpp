/*
 * Describes the surface setup screen to the base class, which builds it on demand, and passes the
 * brightness request on to the form if it offers that interface.
 */
#include "TouchScreen/Core/MenuHandlers/cSurfaceSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                   const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms,
                         {ShellForms::cSurfaceSetupForm, MenuHandlerHolders::TypeArgument(type), QSize(790, 600),
                          "SurfaceSetupFormHolder"},
                         BUILD_ON_DEMAND)
{
}

cSurfaceSetupMenuHandler::~cSurfaceSetupMenuHandler() = default;

void cSurfaceSetupMenuHandler::ConnectTFTBrightnessControl()
{
    // Called for its effect: it builds the form if need be, since GetForm() alone would give null
    // before the first showing.
    GetCurrentForm();
    if (iTFTBrightnessForm* brightness = MenuHandlerHolders::As<iTFTBrightnessForm>(GetForm()))
        brightness->ConnectTFTBrightnessControl();
}
