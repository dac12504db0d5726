#include "TouchScreen/Core/MenuHandlers/cOutputsMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms, {ShellForms::cIOForm, {}, QSize(1024, 768), "OutputsFormHolder"},
                         BUILD_ON_DEMAND)
{
}

cOutputsMenuHandler::~cOutputsMenuHandler() = default;

void cOutputsMenuHandler::Built()
{
    // The window is whole by now: the form takes its size, full screen or
    // not, before it first shows.
    if (auto* form = MenuHandlerHolders::As<iFullScreenForm>(GetForm()))
        form->InitFullScreen();
}
