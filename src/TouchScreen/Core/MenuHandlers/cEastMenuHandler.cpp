#include "TouchScreen/Core/MenuHandlers/cEastMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cEastMenuHandler::cEastMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cEastMenuHandler::~cEastMenuHandler() = default;

void cEastMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cEastComponentForm,
                                                         MenuHandlerHolders::TypeArgument(mTouchScreenType),
                                                         QSize(112, 541), "EastFormHolder");
}

cFormHolder* cEastMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}
