#include "TouchScreen/Core/MenuHandlers/cMeteringMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cMeteringMenuHandler::cMeteringMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                           const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cMeteringMenuHandler::~cMeteringMenuHandler() = default;

void cMeteringMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cParentMeteringForm, {},
                                                         QSize(790, 600), "MeteringFormHolder");
}

cFormHolder* cMeteringMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}
