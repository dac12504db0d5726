/*
 * Builds the processing form with the handler, passing it the screen type as an argument, and then
 * reaches it through two interfaces: one to show its active tab, the other to change tabs and
 * connect a filter. A form that lacks an interface is left alone.
 */
#include "TouchScreen/Core/MenuHandlers/cProcessingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cProcessingMenuHandler::cProcessingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                               const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms,
                         {ShellForms::cProcessingForm, MenuHandlerHolders::TypeArgument(type), QSize(790, 600),
                          "ProcessingFormHolder"},
                         BUILD_WITH_HANDLER)
{
}

cProcessingMenuHandler::~cProcessingMenuHandler() = default;

cFormHolder* cProcessingMenuHandler::GetCurrentForm()
{
    // A holder made by this very call is returned without the tab refresh; the refresh is for one
    // that already stands.
    if (!IsBuilt())
        return cScreenMenuHandler::GetCurrentForm();
    if (iActiveTabForm* tabs = MenuHandlerHolders::As<iActiveTabForm>(GetForm()))
        tabs->ShowActiveTab();
    return mCurrentFormHolder;
}

void cProcessingMenuHandler::ChangeProccessingTab(int processingState)
{
    // Looks at the form only and never builds it, unlike a request for the screen.
    if (iProcessingTabsForm* tabs = MenuHandlerHolders::As<iProcessingTabsForm>(GetForm()))
        tabs->ChangeProccessingTab(processingState);
}

void cProcessingMenuHandler::TryToTFTConnectFilter(bool lowPass)
{
    if (iProcessingTabsForm* tabs = MenuHandlerHolders::As<iProcessingTabsForm>(GetForm()))
        tabs->TryToTFTConnectFilter(lowPass);
}
