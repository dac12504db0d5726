/*
 * Builds the FX form's holder on demand or in steps ahead, and passes the selected FX unit on to
 * the form. Every route ends in Build, which takes over a holder made ahead or makes one at once.
 */
#include "TouchScreen/Core/MenuHandlers/cFXMenuHandler.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

#include <utility>

cFXMenuHandler::cFXMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cFXMenuHandler::~cFXMenuHandler()
{
    // Still set only if the steps ahead were never completed; the form is a child of this holder
    // and goes with it.
    delete mHolderAhead;
}

QSize cFXMenuHandler::CalculateFormSize()
{
    const double factor = cScreenScaling::GetScalingFactor();
    const QSize panel = MenuHandlerHolders::Scaled(cFXDesignWidth, cFXDesignHeight);
    // At a factor of 1.25 the panel is 988 x 340 and the controls add 407.5, so the height is
    // 747.5, cut to 747.
    return QSize(panel.width(), static_cast<int>(panel.height() + cControlsDesignHeight * factor));
}

void cFXMenuHandler::Build()
{
    if (mHolderAhead)
    {
        // Cleared as it is handed over, so that the destructor does not delete the current holder.
        mCurrentFormHolder = std::exchange(mHolderAhead, nullptr);
        // A screen asked for between the steps may not have adopted its form yet.
        MenuHandlerHolders::AdoptIfNeeded(mCurrentFormHolder, mForm);
        // The scaling may have changed since the holder was made ahead.
        mCurrentFormHolder->Resize(CalculateFormSize());
        return;
    }
    mCurrentFormHolder = MakeHolderWithForm();
}

cFormHolder* cFXMenuHandler::MakeHolderWithForm(bool adopt)
{
    return MenuHandlerHolders::MakeHolderWithForm(mTouchScreenType, mForms, ShellForms::cFXForm, {},
                                                  CalculateFormSize(), "FXFormHolder", &mForm, adopt);
}

bool cFXMenuHandler::BuildAheadStep()
{
    return MenuHandlerHolders::BuildAheadStep(
        mCurrentFormHolder, mHolderAhead, mForm, [this]() { mHolderAhead = MakeHolderWithForm(false); },
        [this]() { Build(); });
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
