/*
 * Only fills in the description of the east screen that cScreenMenuHandler works from; the
 * touch-screen type goes both to the base and, as an argument, to the form.
 */
#include "TouchScreen/Core/MenuHandlers/cEastMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cEastMenuHandler::cEastMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cScreenMenuHandler(
          parent, type, forms,
          {ShellForms::cEastComponentForm, MenuHandlerHolders::TypeArgument(type), QSize(112, 541), "EastFormHolder"},
          BUILD_ON_DEMAND)
{
}

cEastMenuHandler::~cEastMenuHandler() = default;
