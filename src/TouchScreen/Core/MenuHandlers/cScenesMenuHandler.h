#pragma once

// The menu handler of the scenes screen: its top form in a 790 x 600
// holder named "ScenesFormHolder", built on first demand. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cScenesMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cScenesMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cScenesMenuHandler() override;

    using cScreenMenuHandler::SetScreenState;
};
