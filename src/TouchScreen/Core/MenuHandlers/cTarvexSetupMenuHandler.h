#pragma once

// The menu handler of the Tarvex setup screen: its top form in a 790 x 600 holder
// named "TarvexSetupFormHolder", built with the handler and kept for the handler's life.
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cTarvexSetupMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cTarvexSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cTarvexSetupMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    // Builds the form first when there is none.
    void SetScreenState(eScreenState state);

private:
    void Build();

    const cTouchScreenForms* mForms;
};
