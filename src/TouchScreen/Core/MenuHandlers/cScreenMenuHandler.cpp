#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"

cScreenMenuHandler::cScreenMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                       const cTouchScreenForms* forms, sScreen screen, eBuild build)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
    , mScreen(std::move(screen))
{
    if (build == BUILD_WITH_HANDLER)
        Build();
}

cScreenMenuHandler::~cScreenMenuHandler() = default;

void cScreenMenuHandler::Build()
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, mScreen.mForm, mScreen.mArguments,
                                                         mScreen.mDesignSize, mScreen.mHolder, &mForm);
}

cFormHolder* cScreenMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}

void cScreenMenuHandler::SetScreenState(eScreenState state)
{
    if (!mCurrentFormHolder)
        Build();
    MenuHandlerHolders::PassScreenState(mForm, state);
}
