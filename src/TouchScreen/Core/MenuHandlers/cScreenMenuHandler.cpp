#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"

#include <utility>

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
    delete mHolderAhead;
}

QSize cScreenMenuHandler::HolderSize() const
{
    return MenuHandlerHolders::Scaled(mScreen.mDesignSize.width(), mScreen.mDesignSize.height());
}

void cScreenMenuHandler::Build()
{
    if (mHolderAhead)
    {
        mCurrentFormHolder = std::exchange(mHolderAhead, nullptr);
        MenuHandlerHolders::AdoptIfNeeded(mCurrentFormHolder, mForm);
        mCurrentFormHolder->Resize(HolderSize());
    }
    else
        mCurrentFormHolder = MakeHolderWithForm();
    Built();
}

cFormHolder* cScreenMenuHandler::MakeHolderWithForm(bool adopt)
{
    return MenuHandlerHolders::MakeHolderWithForm(mTouchScreenType, mForms, mScreen.mForm, mScreen.mArguments,
                                                  HolderSize(), mScreen.mHolder, &mForm, adopt);
}

bool cScreenMenuHandler::BuildAheadStep()
{
    return MenuHandlerHolders::BuildAheadStep(
        mCurrentFormHolder, mHolderAhead, mForm, [this]() { mHolderAhead = MakeHolderWithForm(false); },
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
