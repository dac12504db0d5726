#pragma once

// The menu handler of the utility setup screen: its form, showing the
// event-log form the window owns, in a 790 x 600 holder named
// "UtilitySetupFormHolder", built with the handler. The window passes it
// the event-log sub-screens. GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cUtilitySetupMenuHandler : public cMenuHandlerBase
{
public:
    // eventLogForm: the window's, not owned, may be null. forms: borrowed,
    // may be null (no form is made).
    cUtilitySetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, QWidget* eventLogForm,
                             const cTouchScreenForms* forms);
    ~cUtilitySetupMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state);

    cFormBase* GetUtilitySetupForm() const { return mForm; }

private:
    QWidget* mEventLogForm;
    const cTouchScreenForms* mForms;
    // Owned by the holder.
    cFormBase* mForm = nullptr;
};
