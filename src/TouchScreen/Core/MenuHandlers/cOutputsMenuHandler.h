#pragma once

// The menu handler of the I/O screen: the I/O form in a full-screen
// 1024 x 768 holder named "OutputsFormHolder", built with the handler. The
// form's full-screen set-up runs once the window has finished building
// (posted through the event loop); a form built later sets up at once. The
// window keeps this handler across rebuilds. GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cOutputsMenuHandler : public cMenuHandlerBase
{
public:
    // forms: borrowed, may be null (no form is made).
    cOutputsMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cOutputsMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state);

    cFormBase* GetIOForm() const { return mForm; }

private:
    // posted: the full-screen set-up through the event loop, else at once.
    void Build(bool posted);

    const cTouchScreenForms* mForms;
    // Owned by the holder.
    cFormBase* mForm = nullptr;
};
