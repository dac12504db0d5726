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

cScreenMenuHandler::~cScreenMenuHandler()
{
    if (mFormBuiltAhead)
        delete mForm;
}

void cScreenMenuHandler::Build()
{
    const QSize size = MenuHandlerHolders::Scaled(mScreen.mDesignSize.width(), mScreen.mDesignSize.height());
    if (mFormBuiltAhead)
    {
        mFormBuiltAhead = false;
        mCurrentFormHolder = MenuHandlerHolders::MakeHolder(mTouchScreenType, mForm, size, mScreen.mHolder);
        return;
    }
    mCurrentFormHolder = MenuHandlerHolders::MakeHolderWithForm(mTouchScreenType, mForms, mScreen.mForm,
                                                                mScreen.mArguments, size, mScreen.mHolder, &mForm);
}

bool cScreenMenuHandler::BuildAheadStep()
{
    return MenuHandlerHolders::BuildAheadStep(
        mCurrentFormHolder, mFormBuiltAhead,
        [this]() { mForm = MenuHandlerHolders::MakeForm(mForms, mScreen.mForm, mScreen.mArguments); },
        [this]() { Build(); });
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
