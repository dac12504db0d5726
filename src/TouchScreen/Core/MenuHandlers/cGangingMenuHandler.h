#pragma once

// The menu handler of the ganging screen: its top form in a 790 x 600
// holder named "GangingFormHolder", built on first demand. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cGangingMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cGangingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cGangingMenuHandler() override;
};
