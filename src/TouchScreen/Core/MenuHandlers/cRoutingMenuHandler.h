#pragma once

// The menu handler of the routing screen: its top form in a 790 x 600 holder
// named "RoutingFormHolder", built with the handler and kept for the handler's life.
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cRoutingMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cRoutingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cRoutingMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void Build();

    const cTouchScreenForms* mForms;
};
