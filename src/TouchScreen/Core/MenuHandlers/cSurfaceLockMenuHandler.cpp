/*
 * Describes the surface-lock screen to the base class, which makes the form in the handler's
 * construction, with the screen type as an argument, so that the holder is ready before the screen
 * is first asked for.
 */
#include "TouchScreen/Core/MenuHandlers/cSurfaceLockMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cSurfaceLockMenuHandler::cSurfaceLockMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                 const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms,
                         {ShellForms::cSurfaceLockForm, MenuHandlerHolders::TypeArgument(type), QSize(1024, 768),
                          "SurfaceLockFormHolder"},
                         BUILD_WITH_HANDLER)
{
}

cSurfaceLockMenuHandler::~cSurfaceLockMenuHandler() = default;
