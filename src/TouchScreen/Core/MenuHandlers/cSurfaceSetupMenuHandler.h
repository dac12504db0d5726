#pragma once

// The menu handler of the surface setup screen: its form in a 790 x 600
// holder named "SurfaceSetupFormHolder", built at its first showing or
// sub-screen (or ahead, after home). The window passes it the surface
// setup's sub-screens, and after the dimmer page has it connect the touch
// screen's brightness to the TFT rotary. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cSurfaceSetupMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cSurfaceSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cSurfaceSetupMenuHandler() override;

    using cScreenMenuHandler::SetScreenState;
    void ConnectTFTBrightnessControl() override;
};
