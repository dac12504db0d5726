/*
 * Describes the south area to the base class: a wide, low strip whose form is told the screen type
 * and is made when the holder is first needed.
 */
#include "TouchScreen/Core/MenuHandlers/cSouthMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cSouthMenuHandler::cSouthMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cScreenMenuHandler(
          parent, type, forms,
          {ShellForms::cSouthForm, MenuHandlerHolders::TypeArgument(type), QSize(1024, 163), "SouthFormHolder"},
          BUILD_ON_DEMAND)
{
}

cSouthMenuHandler::~cSouthMenuHandler() = default;
