#pragma once

// The menu handler of the surface-lock screen: its form in a full-screen
// 1024 x 768 holder named "SurfaceLockFormHolder", built with the handler.
// GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cSurfaceLockMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cSurfaceLockMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cSurfaceLockMenuHandler() override;

    // The holder built with the handler; never built on demand.
    cFormHolder* GetCurrentForm() override { return mCurrentFormHolder; }
};
