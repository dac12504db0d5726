#pragma once

// The menu handler of the routing screen: its top form in a 790 x 600
// holder named "RoutingFormHolder", built with the handler. GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cRoutingMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cRoutingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cRoutingMenuHandler() override;
};
