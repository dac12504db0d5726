#include "TouchScreen/Core/MenuHandlers/cUtilitySetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                   QWidget* eventLogForm, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mEventLogForm(eventLogForm)
    , mForms(forms)
{
    GetCurrentForm();
}

cUtilitySetupMenuHandler::~cUtilitySetupMenuHandler() = default;

cFormHolder* cUtilitySetupMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
    {
        const QVariantHash arguments{
            {QString::fromLatin1(ShellForms::cEventLogFormArgument), QVariant::fromValue<QObject*>(mEventLogForm)}};
        mCurrentFormHolder =
            MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cUtilitySetupForm, arguments,
                                            QSize(790, 600), "UtilitySetupFormHolder", &mForm);
    }
    return mCurrentFormHolder;
}

void cUtilitySetupMenuHandler::SetScreenState(eScreenState state)
{
    GetCurrentForm();
    MenuHandlerHolders::PassScreenState(mForm, state);
}
