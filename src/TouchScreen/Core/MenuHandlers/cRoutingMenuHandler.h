#pragma once

// The menu handler of the routing screen: its top form in a 790 x 600
// holder named "RoutingFormHolder", built at its first showing (or ahead,
// after home). GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cRoutingMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cRoutingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cRoutingMenuHandler() override;
};
