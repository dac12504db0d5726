#pragma once

// The menu handler of the east zone beside the main area (its soft-rotary pages): its top form in a 112 x 541
// holder named "EastFormHolder", built on first demand. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cEastMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cEastMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cEastMenuHandler() override;
};
