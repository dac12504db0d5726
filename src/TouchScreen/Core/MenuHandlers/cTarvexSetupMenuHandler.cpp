#include "TouchScreen/Core/MenuHandlers/cTarvexSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cTarvexSetupMenuHandler::cTarvexSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                 const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
    Build();
}

cTarvexSetupMenuHandler::~cTarvexSetupMenuHandler() = default;

void cTarvexSetupMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cTarvexSetupForm, {},
                                                         QSize(790, 600), "TarvexSetupFormHolder");
}

cFormHolder* cTarvexSetupMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}

void cTarvexSetupMenuHandler::SetScreenState(eScreenState state)
{
    MenuHandlerHolders::PassScreenState(GetCurrentForm()->GetForm(), state);
}
