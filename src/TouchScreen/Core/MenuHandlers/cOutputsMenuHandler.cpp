#include "TouchScreen/Core/MenuHandlers/cOutputsMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QMetaObject>

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
    Build(true);
}

cOutputsMenuHandler::~cOutputsMenuHandler() = default;

void cOutputsMenuHandler::Build(bool posted)
{
    mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cIOForm, {},
                                                         QSize(1024, 768), "OutputsFormHolder", &mForm);
    cFormBase* form = mForm;
    if (!MenuHandlerHolders::As<iFullScreenForm>(form))
        return;
    // The form is the call's context: gone before the call, nothing runs.
    auto initialise = [form]() { MenuHandlerHolders::As<iFullScreenForm>(form)->InitFullScreen(); };
    if (posted)
        QMetaObject::invokeMethod(form, initialise, Qt::QueuedConnection);
    else
        initialise();
}

cFormHolder* cOutputsMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build(false);
    return mCurrentFormHolder;
}

void cOutputsMenuHandler::SetScreenState(eScreenState state)
{
    GetCurrentForm();
    MenuHandlerHolders::PassScreenState(mForm, state);
}
