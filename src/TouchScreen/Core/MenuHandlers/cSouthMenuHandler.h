#pragma once

// The menu handler of the south area below the main area: its top form in a 1024 x 163 holder
// named "SouthFormHolder", built on first demand and kept for the handler's life.
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cSouthMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cSouthMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cSouthMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void Build();

    const cTouchScreenForms* mForms;
};
