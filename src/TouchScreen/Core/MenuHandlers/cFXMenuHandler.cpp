#include "TouchScreen/Core/MenuHandlers/cFXMenuHandler.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cFXMenuHandler::cFXMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cFXMenuHandler::~cFXMenuHandler()
{
    if (mFormBuiltAhead)
        delete mForm;
}

QSize cFXMenuHandler::CalculateFormSize()
{
    const double factor = cScreenScaling::GetScalingFactor();
    const QSize panel = MenuHandlerHolders::Scaled(cFXDesignWidth, cFXDesignHeight);
    return QSize(panel.width(), static_cast<int>(panel.height() + cControlsDesignHeight * factor));
}

void cFXMenuHandler::Build()
{
    if (!mFormBuiltAhead)
        mForm = MenuHandlerHolders::MakeForm(mForms, ShellForms::cFXForm);
    mFormBuiltAhead = false;
    mCurrentFormHolder = MenuHandlerHolders::MakeHolder(mTouchScreenType, mForm, CalculateFormSize(), "FXFormHolder");
}

bool cFXMenuHandler::BuildAheadStep()
{
    return MenuHandlerHolders::BuildAheadStep(
        mCurrentFormHolder, mFormBuiltAhead,
        [this]() { mForm = MenuHandlerHolders::MakeForm(mForms, ShellForms::cFXForm); }, [this]() { Build(); });
}

cFormHolder* cFXMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mCurrentFormHolder;
}

cFormBase* cFXMenuHandler::GetFXForm()
{
    if (!mCurrentFormHolder)
        Build();
    return mForm;
}

void cFXMenuHandler::FXUnitSelected(int unit, bool inMainSlot)
{
    if (iFXUnitForm* form = MenuHandlerHolders::As<iFXUnitForm>(GetFXForm()))
        form->FXUnitSelected(unit, inMainSlot);
}

void cFXMenuHandler::Resize()
{
    if (mCurrentFormHolder)
        mCurrentFormHolder->Resize(CalculateFormSize());
}
