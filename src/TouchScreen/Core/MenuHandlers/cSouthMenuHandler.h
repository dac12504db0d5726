#pragma once

// The menu handler of the south area below the main area: its top form in a 1024 x 163
// holder named "SouthFormHolder", built on first demand. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cSouthMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cSouthMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cSouthMenuHandler() override;
};
