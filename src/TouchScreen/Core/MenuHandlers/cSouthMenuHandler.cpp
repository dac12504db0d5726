#include "TouchScreen/Core/MenuHandlers/cSouthMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cSouthMenuHandler::cSouthMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cSouthMenuHandler::~cSouthMenuHandler() = default;

void cSouthMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cSouthForm,
                                                         MenuHandlerHolders::TypeArgument(mTouchScreenType),
                                                         QSize(1024, 163), "SouthFormHolder");
}

cFormHolder* cSouthMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}
