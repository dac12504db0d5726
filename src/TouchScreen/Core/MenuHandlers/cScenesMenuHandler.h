#pragma once

// The menu handler of the scenes screen: its top form in a 790 x 600 holder
// named "ScenesFormHolder", built on first demand and kept for the handler's life.
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cScenesMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cScenesMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cScenesMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    // Builds the form first when there is none.
    void SetScreenState(eScreenState state);

private:
    void Build();

    const cTouchScreenForms* mForms;
};
