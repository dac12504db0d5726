/*
 * Makes one screen's form and holder, either at once, on demand, or ahead in steps. Ahead, the
 * form's QML pages compile first, then a holder is made and kept aside, and a last step makes it
 * current through Build(). A request for the screen may cut in at any stage: Build() then takes
 * the holder kept aside, or makes a new one. Once a holder is current it is not replaced here.
 */
#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/cTouchScreenForms.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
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
    // Holds something only when the screen was built ahead but never taken; Build() empties it
    // when it takes the holder over.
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
        // The holder changes hands in one step, so the destructor cannot delete one that is now
        // current.
        mCurrentFormHolder = std::exchange(mHolderAhead, nullptr);
        // It was made with adopt false, so the adoption left out then is made up for here, before
        // the holder gets its size.
        MenuHandlerHolders::AdoptIfNeeded(mCurrentFormHolder, mForm);
        mCurrentFormHolder->Resize(HolderSize());
    }
    else
        mCurrentFormHolder = MakeHolderWithForm();
    mPagesAhead.clear();
    Built();
}

cFormHolder* cScreenMenuHandler::MakeHolderWithForm(bool adopt)
{
    return MenuHandlerHolders::MakeHolderWithForm(mTouchScreenType, mForms, mScreen.mForm, mScreen.mArguments,
                                                  HolderSize(), mScreen.mHolder, &mForm, adopt);
}

bool cScreenMenuHandler::PagesCompiling()
{
    if (!mPagesAsked)
    {
        // Set before the lookup, so a form with no pages, or no engine, is not looked up again at
        // each step.
        mPagesAsked = true;
        const QList<QUrl> pages = mForms ? mForms->PagesOf(QLatin1String(mScreen.mForm)) : QList<QUrl>();
        QQmlEngine* engine = pages.isEmpty() ? nullptr : cQQuickWidgetWithOwnContext::GetQmlEngine();
        if (engine)
            for (const QUrl& page : pages)
                mPagesAhead.push_back(std::make_unique<QQmlComponent>(engine, page, QQmlComponent::Asynchronous));
    }
    // A page that fails is left to the form's own loading, which reports it.
    return std::any_of(mPagesAhead.begin(), mPagesAhead.end(),
                       [](const std::unique_ptr<QQmlComponent>& page) { return page->isLoading(); });
}

bool cScreenMenuHandler::BuildAheadStep()
{
    // Made at once, the form's views would wait on this thread while the
    // engine's loader thread compiles their pages.
    if (!mCurrentFormHolder && !mHolderAhead && PagesCompiling())
        return true;
    return MenuHandlerHolders::BuildAheadStep(
        mCurrentFormHolder, mHolderAhead, mForm,
        [this]() {
            // Sets mForm as well: from here GetForm() can give a form while IsBuilt() is still
            // false.
            mHolderAhead = MakeHolderWithForm(false);
            mPagesAhead.clear();
        },
        [this]() { Build(); });
}

cFormHolder* cScreenMenuHandler::GetCurrentForm()
{
    // The test is on the holder, not the form, so a screen whose form could not be made is not
    // built again at each request.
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
