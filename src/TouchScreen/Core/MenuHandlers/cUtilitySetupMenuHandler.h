#pragma once

// The menu handler of the utility setup screen: its form, showing the
// event-log form the window owns, in a 790 x 600 holder named
// "UtilitySetupFormHolder", built with the handler. The window passes it
// the event-log sub-screens. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cUtilitySetupMenuHandler : public cScreenMenuHandler
{
public:
    // eventLogForm: the window's, not owned, may be null. forms: borrowed,
    // may be null (no form is made).
    cUtilitySetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, QWidget* eventLogForm,
                             const cTouchScreenForms* forms);
    ~cUtilitySetupMenuHandler() override;

    using cScreenMenuHandler::SetScreenState;
};
