#pragma once

// The menu handler of the I/O screen: the I/O form in a full-screen
// 1024 x 768 holder named "OutputsFormHolder", built at its first showing or
// sub-screen (or ahead, after home). The form's full-screen set-up runs as
// soon as it is built. The window keeps this handler across rebuilds. GUI
// thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cOutputsMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cOutputsMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cOutputsMenuHandler() override;

    using cScreenMenuHandler::SetScreenState;

protected:
    void Built() override;
};
