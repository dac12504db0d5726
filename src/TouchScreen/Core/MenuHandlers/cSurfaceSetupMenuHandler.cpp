#include "TouchScreen/Core/MenuHandlers/cSurfaceSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                   const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
    GetCurrentForm();
}

cSurfaceSetupMenuHandler::~cSurfaceSetupMenuHandler() = default;

cFormHolder* cSurfaceSetupMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, ShellForms::cSurfaceSetupForm,
                                                             MenuHandlerHolders::TypeArgument(mTouchScreenType),
                                                             QSize(790, 600), "SurfaceSetupFormHolder", &mForm);
    return mCurrentFormHolder;
}

void cSurfaceSetupMenuHandler::SetScreenState(eScreenState state)
{
    GetCurrentForm();
    MenuHandlerHolders::PassScreenState(mForm, state);
}

void cSurfaceSetupMenuHandler::ConnectTFTBrightnessControl()
{
    GetCurrentForm();
    if (iTFTBrightnessForm* brightness = MenuHandlerHolders::As<iTFTBrightnessForm>(mForm))
        brightness->ConnectTFTBrightnessControl();
}
