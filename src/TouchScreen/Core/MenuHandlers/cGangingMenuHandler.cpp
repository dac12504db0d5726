#include "TouchScreen/Core/MenuHandlers/cGangingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cGangingMenuHandler::cGangingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cGangingMenuHandler::~cGangingMenuHandler() = default;

void cGangingMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cGangingForm, {},
                                                         QSize(790, 600), "GangingFormHolder");
}

cFormHolder* cGangingMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}
