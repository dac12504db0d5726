#pragma once

// The menu handler of the metering screen: its top form in a 790 x 600
// holder named "MeteringFormHolder", built on first demand. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cMeteringMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cMeteringMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cMeteringMenuHandler() override;
};
