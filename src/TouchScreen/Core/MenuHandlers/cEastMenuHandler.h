#pragma once

// The menu handler of the east zone beside the main area (its soft-rotary pages): its top form in a 112 x 541 holder
// named "EastFormHolder", built on first demand and kept for the handler's life.
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cEastMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cEastMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cEastMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void Build();

    const cTouchScreenForms* mForms;
};
