#pragma once

// The menu handler of the Tarvex setup screen: its top form in a 790 x 600
// holder named "TarvexSetupFormHolder", built with the handler. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cTarvexSetupMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cTarvexSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cTarvexSetupMenuHandler() override;

    using cScreenMenuHandler::SetScreenState;
};
