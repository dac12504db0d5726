#include "TouchScreen/Core/MenuHandlers/cProcessingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cProcessingMenuHandler::cProcessingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                               const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
    Build();
}

cProcessingMenuHandler::~cProcessingMenuHandler() = default;

void cProcessingMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cProcessingForm,
                                                         MenuHandlerHolders::TypeArgument(mTouchScreenType),
                                                         QSize(790, 600), "ProcessingFormHolder", &mForm);
}

cFormHolder* cProcessingMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
    {
        Build();
        return mCurrentFormHolder;
    }
    if (iActiveTabForm* tabs = MenuHandlerHolders::As<iActiveTabForm>(mForm))
        tabs->ShowActiveTab();
    return mCurrentFormHolder;
}

void cProcessingMenuHandler::SetScreenState(eScreenState state)
{
    if (!mCurrentFormHolder)
        Build();
    MenuHandlerHolders::PassScreenState(mForm, state);
}
