#include "TouchScreen/Core/MenuHandlers/cScenesMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cScenesMenuHandler::cScenesMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                       const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cScenesMenuHandler::~cScenesMenuHandler() = default;

void cScenesMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cScenesTabForm,
                                                         MenuHandlerHolders::TypeArgument(mTouchScreenType),
                                                         QSize(790, 600), "ScenesFormHolder");
}

cFormHolder* cScenesMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}

void cScenesMenuHandler::SetScreenState(eScreenState state)
{
    MenuHandlerHolders::PassScreenState(GetCurrentForm()->GetForm(), state);
}
