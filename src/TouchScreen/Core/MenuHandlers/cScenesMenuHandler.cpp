/*
 * Describes the scenes screen to the base class, which makes the form on demand; the form is told
 * the screen type through its arguments, so it can differ between screens.
 */
#include "TouchScreen/Core/MenuHandlers/cScenesMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cScenesMenuHandler::cScenesMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                       const cTouchScreenForms* forms)
    : cScreenMenuHandler(
          parent, type, forms,
          {ShellForms::cScenesTabForm, MenuHandlerHolders::TypeArgument(type), QSize(790, 600), "ScenesFormHolder"},
          BUILD_ON_DEMAND)
{
}

cScenesMenuHandler::~cScenesMenuHandler() = default;
