/*
 * Runs one rename as a comparison of two names: the text on the edit button and the one stored in
 * the unit-name object. There is no separate dirty flag. Keyboard entry, incoming name reports and
 * Cancel all write the button through SetUnitName, which then re-evaluates the Apply and Cancel
 * buttons. Apply checks the name against both sides' status managers before handing it to the
 * unit-name object. Closing an edited form goes through the unsaved-changes popup, whose answer
 * comes back in PopupResult.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrUnitNameForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "ZEMCommon/TouchScreen/KeyCharSets.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

using namespace IPCtlrSetupParts;

// The order of the body matters: the scaling calls need the widgets made by CreateUI, the popups
// are made after them and so are not touched by them, and SetUnitName comes last because it writes
// the edit button and enables or disables Apply and Cancel.
cIPCtlrUnitNameForm::cIPCtlrUnitNameForm(const cTouchScreenServices& services, cFormBase* owner,
                                         cIPCtlrUnitNameNetObject* netObject, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mOwnerForm(owner)
    , mUnitNameNetObject(netObject)
{
    setObjectName(QStringLiteral("IPCtlrUnitNameForm"));
    mKeyboardRect = cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327);
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignals();
    SetUnitName(CurrentName());
}

cIPCtlrUnitNameForm::~cIPCtlrUnitNameForm() = default;

void cIPCtlrUnitNameForm::CreateUI()
{
    resize(cWidth, cHeight);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setGeometry(7, 7, 286, 191);
    StylePanel(mServices.GetStyles(), mMainPanel, true);
    SetPanelTitle(mMainPanel, tr("Unit Name"));
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));

    mUnitNameEdit = TextEdit(mServices.GetStyles(), mMainPanel, "mUnitNameEdit", QRect(40, 60, 200, 30));

    mApplySwitch = Button(mMainPanel, "mApplySwitch", QRect(20, 140, 100, 30), "MOMENTARY_GREEN", ButtonLabel("Apply"));
    mCancelSwitch =
        Button(mMainPanel, "mCancelSwitch", QRect(160, 140, 100, 30), "MOMENTARY_RED", ButtonLabel("Cancel"));
    mCloseButton = Button(mMainPanel, "mCloseButton", QRect(225, 1, 60, 30), "MOMENTARY_RED", ButtonLabel("Close"));

    // Parented to this form but opened on the owner form, at mKeyboardRect; hidden until the name
    // button is pressed.
    mKeyboard = new cKeyboardForm(QString(), BUTTONS_APPLY_CANCEL, eCharSetUnitName, cMaximumLength, this);
    mKeyboard->hide();
}

void cIPCtlrUnitNameForm::CreatePopups()
{
    mBlankNamePopup =
        MakePopup(mOwnerForm, tr("Unit Name"), tr("Unit Name cannot be blank."), BUTTONS_OK, WARNING_ICON, this);
    mUnsavedChangesPopup =
        MakePopup(mOwnerForm, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                  BUTTONS_APPLY_DISCARD_CANCEL, WARNING_ICON, this);
    mUnsavedChangesPopup->setObjectName(objectName() + QStringLiteral("UnsavedChangesPopup"));
}

void cIPCtlrUnitNameForm::ConnectSignals()
{
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ClosePressed);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::ApplyPressed);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::CancelPressed);
    connect(mUnitNameEdit, &cSwitchWidget::Released, this, &cIPCtlrUnitNameForm::UnitNamePressed);
    // The name report is emitted on the message pump.
    connect(mUnitNameNetObject, &cIPCtlrUnitNameNetObject::UnitNameChanged, this,
            &cIPCtlrUnitNameForm::UpdateUnitNameSlot);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cIPCtlrUnitNameForm::UnitNameKeyboardResult);
    // Each popup connects its result to this form itself.
}

QString cIPCtlrUnitNameForm::CurrentName() const
{
    // A copy taken under the object's lock.
    return QString::fromLocal8Bit(mUnitNameNetObject->GetUnitName());
}

QString cIPCtlrUnitNameForm::ShownName() const
{
    return mUnitNameEdit->GetLabelText();
}

// The rectangle is kept because ExternalCloseRequest tests positions against it; until the first
// Display it is empty and contains no point.
void cIPCtlrUnitNameForm::Display()
{
    mFormRect = CentredInArea(size());
    mOwnerForm->AddToLocalLayer(this, mFormRect, UI_LAYER_2, true);
}

// Takes the form off the layer without asking and without resetting the shown name. The object
// lives on and can be displayed again, so a caller that wants an edit dropped must call Cancel
// first.
void cIPCtlrUnitNameForm::Close()
{
    mOwnerForm->RemoveFromLocalLayer(this);
}

// Leaves the shown name alone; the button follows when the unit-name object emits UnitNameChanged.
void cIPCtlrUnitNameForm::SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index)
{
    mUnitNameNetObject->SetSelectedDevice(Type, Index);
}

void cIPCtlrUnitNameForm::UpdateUnitNameSlot(QString UnitName)
{
    SetUnitName(UnitName);
}

void cIPCtlrUnitNameForm::SetUnitName(const QString& name)
{
    mUnitNameEdit->SetLabelText(name);
    UpdateFormDirtyState();
}

// Reads the stored name afresh, so a name reported while the form was open is what comes back, not
// the one it opened with.
void cIPCtlrUnitNameForm::Cancel()
{
    SetUnitName(CurrentName());
}

// Case counts: with "Foh" stored, typing "FOH" makes the form dirty, and typing "Foh" again makes
// it clean.
bool cIPCtlrUnitNameForm::IsFormDirty() const
{
    return ShownName().compare(CurrentName(), Qt::CaseSensitive) != 0;
}

void cIPCtlrUnitNameForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mApplySwitch->setEnabled(dirty);
    mCancelSwitch->setEnabled(dirty);
}

// Starts from the shown name rather than the stored one, so reopening the keyboard continues an
// edit that is not yet applied.
void cIPCtlrUnitNameForm::UnitNamePressed()
{
    mKeyboard->SetText(ShownName());
    mKeyboard->Open(mKeyboardRect, mOwnerForm, false);
}

void cIPCtlrUnitNameForm::UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        mKeyboard->Close();
        return;
    case MESSAGE_RESULT_POSITIVE_ACTION:
    {
        const QString name = mKeyboard->GetText();
        if (name.isEmpty())
        {
            // The keyboard stays open behind the message, so the user can go on typing; the shown
            // name is untouched.
            mBlankNamePopup->Display();
            return;
        }
        // Accepting the keyboard changes just the button text. Nothing is sent to the controller
        // until Apply.
        SetUnitName(name);
        mKeyboard->Close();
        return;
    }
    case MESSAGE_RESULT_CUSTOM_ACTION:
        return;
    }
}

// Also reached from the unsaved-changes popup, so it must leave the form open by itself whenever
// the name is not accepted. A side whose status manager is null is skipped in the check.
void cIPCtlrUnitNameForm::ApplyPressed()
{
    const QString name = ShownName();
    const iUIIPControllers* ipControllers = mServices.GetIPControllers();
    const cIPCtlrStatusManager* dedodUri = ipControllers ? ipControllers->GetIPCtlrDedodUriStatusManager() : nullptr;
    const cIPCtlrStatusManager* surface = ipControllers ? ipControllers->GetIPCtlrSurfaceStatusManager() : nullptr;
    // Unique over every IP controller of the system, whichever side asks.
    if ((dedodUri && dedodUri->IsIPControllerNameCurrentlyInUse(name)) ||
        (surface && surface->IsIPControllerNameCurrentlyInUse(name)))
    {
        // The message must come before Cancel: it quotes ShownName, which Cancel puts back to the
        // stored name. The keyboard text is then reset to match.
        DisplayNameNotUniqueMessage();
        Cancel();
        mKeyboard->SetText(ShownName());
        return;
    }
    if (!mUnitNameNetObject->SetUnitName(name))
    {
        KV_ERR("Unit name \"%s\" not sent: the controller holder is not found yet", qPrintable(name));
        return;
    }
    UpdateFormDirtyState();
    Close();
}

// The text contains the rejected name, so the popup is built anew for each rejection. The previous
// one is closed if still displayed, then deleted; on the first call the pointer is null and the
// delete does nothing.
void cIPCtlrUnitNameForm::DisplayNameNotUniqueMessage()
{
    const QString text = QStringLiteral("Unit Name\n%1\n is already in use").arg(ShownName());
    if (mNameNotUniquePopup && mNameNotUniquePopup->IsDisplaying())
        mNameNotUniquePopup->Close();
    delete mNameNotUniquePopup;
    mNameNotUniquePopup =
        MakePopup(mOwnerForm, QStringLiteral("Unit Name not unique"), text, BUTTONS_OK, ERROR_ICON, this);
    mNameNotUniquePopup->Display();
}

void cIPCtlrUnitNameForm::CancelPressed()
{
    Cancel();
}

// With an edit pending the form stays up, and PopupResult decides whether it closes.
void cIPCtlrUnitNameForm::ClosePressed()
{
    if (IsFormDirty())
        mUnsavedChangesPopup->Display();
    else
        Close();
}

// A position inside the form is ignored; one outside acts like the Close button, including the
// question about an unapplied edit.
void cIPCtlrUnitNameForm::ExternalCloseRequest(QPoint Pos)
{
    if (mFormRect.contains(Pos))
        return;
    ClosePressed();
}

// Results of the two OK popups need no action and are dropped by the source check.
void cIPCtlrUnitNameForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mUnsavedChangesPopup)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        // Discard restores the stored name before closing, otherwise the abandoned edit would
        // still be on the button at the next Display.
        Cancel();
        Close();
        return;
    case MESSAGE_RESULT_POSITIVE_ACTION:
        // Does not close here: ApplyPressed closes on success and keeps the form open when the
        // name is taken or refused.
        ApplyPressed();
        return;
    // Cancel in the popup lands here: the form stays open with its edit.
    default:
        return;
    }
}
