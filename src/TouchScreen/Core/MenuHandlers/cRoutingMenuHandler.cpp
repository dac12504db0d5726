#include "TouchScreen/Core/MenuHandlers/cRoutingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
    Build();
}

cRoutingMenuHandler::~cRoutingMenuHandler() = default;

void cRoutingMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cRoutingForm, {},
                                                         QSize(790, 600), "RoutingFormHolder");
}

cFormHolder* cRoutingMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}
