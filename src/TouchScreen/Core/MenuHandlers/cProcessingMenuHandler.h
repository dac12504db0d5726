#pragma once

// The menu handler of the processing screen: the processing form in a
// 790 x 600 holder named "ProcessingFormHolder", built with the handler;
// each time the screen is asked for, the form shows its active tab again.
// GUI thread.

#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

class cProcessingMenuHandler : public cScreenMenuHandler
{
public:
    // forms: borrowed, may be null (no form is made).
    cProcessingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cProcessingMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    // Offered, though no sub-screen is routed to the processing form.
    using cScreenMenuHandler::SetScreenState;
    // Passed on to the processing form; nothing before it is built.
    void ChangeProccessingTab(int processingState) override;
    void TryToTFTConnectFilter(bool lowPass) override;
};
