#pragma once

// The menu handler of the surface setup screen: its form in a 790 x 600
// holder named "SurfaceSetupFormHolder", built with the handler. The window
// passes it the surface setup's sub-screens, and after the dimmer page has
// it connect the touch screen's brightness to the TFT rotary. GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cSurfaceSetupMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cSurfaceSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cSurfaceSetupMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state);
    void ConnectTFTBrightnessControl();

    cFormBase* GetSurfaceSetupForm() const { return mForm; }

private:
    const cTouchScreenForms* mForms;
    // Owned by the holder.
    cFormBase* mForm = nullptr;
};
