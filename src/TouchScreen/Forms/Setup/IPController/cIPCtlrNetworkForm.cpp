/*
 * Lets the user edit one device's DHCP switch and three addresses, and sends them through the
 * settings manager after a confirmation. The widgets hold the edits while the manager holds the
 * stored values; comparing the two decides whether Apply and Cancel are enabled and whether
 * closing asks first. Updates from the manager overwrite the widgets. One keyboard serves all
 * three addresses, with mEditedAddress recording which one it is editing, and the three popups all
 * answer to PopupResult.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrNetworkForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHostAddress>

using namespace IPCtlrSetupParts;

namespace
{
constexpr int cLabelFontStyle = 14;

// Builds one caption of the left column. Captions run from 30 to 150 and are right-aligned, ending
// 20 units before the controls at 170; y should match that of the control beside it. The parent
// owns the label.
cTextDisplay* Label(const iUIStyles& styles, QWidget* parent, const char* name, int y, const QString& text)
{
    auto* label = new cTextDisplay(text, styles.TouchScreenFonts()->Style(cLabelFontStyle), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(30, y, 120, 30);
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->SetTextWrapMode(Qt::TextSingleLine);
    return label;
}

// The highest byte becomes the first number, so 0xFF000000 gives 255 followed by three zeros.
QString Dotted(ULONG value)
{
    return QHostAddress(quint32(value)).toString();
}
} // namespace

// The widgets are made in design units and then scaled. The popups come after the object name is
// set, because one of them builds its name on it, and the connections come last, because they need
// the widgets.
cIPCtlrNetworkForm::cIPCtlrNetworkForm(const iUIStyles& styles, cFormBase* owner,
                                       cIPCtlrUINetworkSettingsManager* manager, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mOwnerForm(owner)
    , mNetworkSettingsManager(manager)
{
    setObjectName(QStringLiteral("IPCtlrNetworkForm"));
    // Scaled here because it is handed to the layer as it stands, outside the form's own scaling
    // pass.
    mKeyboardRect = cZEMScreenScaling::GetScaledGeometry(267, 198, 256, 241);
    CreateUI(styles);
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignalSlots();
}

cIPCtlrNetworkForm::~cIPCtlrNetworkForm() = default;

void cIPCtlrNetworkForm::CreateUI(const iUIStyles& styles)
{
    resize(cWidth, cHeight);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setGeometry(7, 7, 351, 321);
    StylePanel(styles, mMainPanel, true);
    SetPanelTitle(mMainPanel, tr("Network Settings"));
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));

    Label(styles, mMainPanel, "mDHCPLabel", 50, tr("DHCP Enabled"));
    mDHCPButton = Button(mMainPanel, "mDHCPButton", QRect(170, 50, 50, 30), "LATCHING_GREY_GREEN", QString());
    // The texts for state 0 and state 1, in that order; the SetState calls in this class use the
    // same numbering.
    mDHCPButton->SetLabelText(tr("OFF"), tr("ON"));
    Label(styles, mMainPanel, "mIPAddressLabel", 100, tr("IP Address"));
    mAddressButtons[eIPAddress] = TextEdit(styles, mMainPanel, "mIPAddressEdit", QRect(170, 100, 150, 30));
    Label(styles, mMainPanel, "mSubnetMaskLabel", 150, tr("Subnet Mask"));
    mAddressButtons[eSubnetMask] = TextEdit(styles, mMainPanel, "mSubnetMaskEdit", QRect(170, 150, 150, 30));
    Label(styles, mMainPanel, "mGatewayLabel", 200, tr("Gateway"));
    mAddressButtons[eGateway] = TextEdit(styles, mMainPanel, "mGatewayEdit", QRect(170, 200, 150, 30));
    mApplyButton = Button(mMainPanel, "mApplyButton", QRect(50, 270, 100, 30), "MOMENTARY_GREEN", ButtonLabel("Apply"));
    mCancelButton =
        Button(mMainPanel, "mCancelButton", QRect(170, 270, 100, 30), "MOMENTARY_RED", ButtonLabel("Cancel"));
    mCloseButton = Button(mMainPanel, "mCloseButton", QRect(289, 1, 60, 30), "MOMENTARY_RED", ButtonLabel("Close"));

    // Starts from the manager's stored values. Nothing is connected yet, so these changes do not
    // reach DHCPStateChanged; ConnectSignalSlots calls it once at its end to make up for that.
    mDHCPButton->SetState(mNetworkSettingsManager->GetDHCP() ? 1 : 0);
    for (int index = 0; index < 3; ++index)
        mAddressButtons[index]->SetLabelText(StoredText(index));

    mIPKeyboard = new cIPKeyboardForm(BUTTONS_APPLY_CANCEL, this);
    mIPKeyboard->hide();
}

// The popups are made once and reused, their texts being fixed. Their results all go to
// PopupResult, which tells them apart by pointer.
void cIPCtlrNetworkForm::CreatePopups()
{
    mApplyPopup = MakePopup(mOwnerForm, tr("Apply Changes?"),
                            tr("This will update the selected device's network settings.\nIt will reconnect "
                               "automatically when finished.\n\nContinue?"),
                            BUTTONS_YES_NO, INFORMATION_ICON, this);
    mEnableDHCPPopup =
        MakePopup(mOwnerForm, tr("Enable DHCP?"),
                  tr("Ensure your DHCP router or access point is connected.\nThis will update the selected device's "
                     "network settings.\nIt will reconnect automatically when finished.\n\nContinue?"),
                  BUTTONS_YES_NO, INFORMATION_ICON, this);
    mUnsavedChangesPopup =
        MakePopup(mOwnerForm, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                  BUTTONS_APPLY_DISCARD_CANCEL, WARNING_ICON, this);
    mUnsavedChangesPopup->setObjectName(objectName() + QStringLiteral("UnsavedChangesPopup"));
}

void cIPCtlrNetworkForm::ConnectSignalSlots()
{
    // Emitted on the message pump.
    connect(mNetworkSettingsManager, &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings, this,
            &cIPCtlrNetworkForm::UpdateNetworkSettingsSlot, Qt::QueuedConnection);
    connect(mAddressButtons[eIPAddress], &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::IPAdressPressed);
    connect(mAddressButtons[eSubnetMask], &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::SubnetMaskPressed);
    connect(mAddressButtons[eGateway], &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::GatewayPressed);
    connect(mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cIPCtlrNetworkForm::DHCPStateChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::CancelPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ClosePressed);
    connect(mIPKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrNetworkForm::HostAddressKeyboardResult);
    // Brings the enabled states in line with the values CreateUI loaded before the connections
    // existed.
    DHCPStateChanged();
}

// Returns null for an index outside 0 to 2, which UpdateFormHostAddress relies on.
cSwitchWidget* cIPCtlrNetworkForm::AddressButton(int index) const
{
    return index >= 0 && index < 3 ? mAddressButtons[index] : nullptr;
}

// Formats the manager's value the way the buttons show it, so that IsFormDirty can compare texts.
// An index that is neither the IP address nor the subnet mask gives the gateway.
QString cIPCtlrNetworkForm::StoredText(int index) const
{
    switch (index)
    {
    case eIPAddress:
        return Dotted(mNetworkSettingsManager->GetIPAddress());
    case eSubnetMask:
        return Dotted(mNetworkSettingsManager->GetSubnetMask());
    default:
        return Dotted(mNetworkSettingsManager->GetDefaultGateway());
    }
}

// With DHCP on, the three addresses cannot be edited; their texts stay visible.
void cIPCtlrNetworkForm::UpdateAddressEnabling()
{
    const bool dhcp = mDHCPButton->GetIsOn();
    for (cSwitchWidget* button : mAddressButtons)
        button->setEnabled(!dhcp);
}

// Compares what is shown with what the manager stores. The addresses are compared as text, so a
// different spelling of the same address counts as a change. An edit that is put back by hand
// makes the form unchanged again.
bool cIPCtlrNetworkForm::IsFormDirty() const
{
    if (mDHCPButton->GetIsOn() != mNetworkSettingsManager->GetDHCP())
        return true;
    for (int index = 0; index < 3; ++index)
        if (mAddressButtons[index]->GetLabelText() != StoredText(index))
            return true;
    return false;
}

// Must be called after each change to a field, since the buttons do not follow the fields by
// themselves.
void cIPCtlrNetworkForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cIPCtlrNetworkForm::DHCPStateChanged()
{
    UpdateAddressEnabling();
    UpdateFormDirtyState();
}

// Just passes the selection on; the fields change when the manager's next UpdateNetworkSettings
// arrives.
void cIPCtlrNetworkForm::SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index)
{
    mNetworkSettingsManager->SetSelectedDevice(Type, Index);
}

// Replaces all four fields, edits not yet applied included.
void cIPCtlrNetworkForm::UpdateNetworkSettingsSlot(bool DHCPEnabled, QString IPAddress, QString SubnetMask,
                                                   QString DefaultGateway)
{
    mDHCPButton->SetState(DHCPEnabled ? 1 : 0);
    mAddressButtons[eIPAddress]->SetLabelText(IPAddress);
    mAddressButtons[eSubnetMask]->SetLabelText(SubnetMask);
    mAddressButtons[eGateway]->SetLabelText(DefaultGateway);
    // SetState may already have signalled while the address buttons still held their old texts, so
    // the enabled states are worked out again now that all four fields are in.
    DHCPStateChanged();
}

void cIPCtlrNetworkForm::IPAdressPressed()
{
    // Recorded before the keyboard opens, because its result says which keyboard answered but not
    // which address was being edited.
    mEditedAddress = eIPAddress;
    ShowIPAddressKeyboard(mAddressButtons[eIPAddress]->GetLabelText());
}

void cIPCtlrNetworkForm::SubnetMaskPressed()
{
    mEditedAddress = eSubnetMask;
    ShowIPAddressKeyboard(mAddressButtons[eSubnetMask]->GetLabelText());
}

void cIPCtlrNetworkForm::GatewayPressed()
{
    mEditedAddress = eGateway;
    ShowIPAddressKeyboard(mAddressButtons[eGateway]->GetLabelText());
}

// Loads the current text before showing the keyboard; text that is not a valid address gives a
// null QHostAddress.
void cIPCtlrNetworkForm::ShowIPAddressKeyboard(const QString& text)
{
    mIPKeyboard->SetAddress(QHostAddress(text));
    mOwnerForm->AddToLocalLayer(mIPKeyboard, mKeyboardRect, UI_LAYER_12, true);
    mIPKeyboard->PrepareForEditing();
}

// A positive result goes to the address being edited. The negative and no-action results close the
// keyboard without changing it, and a custom action leaves the keyboard open.
void cIPCtlrNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mIPKeyboard)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        UpdateFormHostAddress(mIPKeyboard->GetAddress().toString());
        mOwnerForm->RemoveFromLocalLayer(mIPKeyboard);
        return;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        mOwnerForm->RemoveFromLocalLayer(mIPKeyboard);
        return;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        return;
    }
}

void cIPCtlrNetworkForm::UpdateFormHostAddress(const QString& text)
{
    if (cSwitchWidget* button = AddressButton(mEditedAddress))
        button->SetLabelText(text);
    UpdateFormDirtyState();
}

// Picks the question by what would change: with DHCP stored off and the switch on, the one about
// the DHCP router; otherwise, including when DHCP is on both before and after, the general one.
cPopupMessage* cIPCtlrNetworkForm::Confirmation() const
{
    const bool switchingDHCPOn = mDHCPButton->GetIsOn() && !mNetworkSettingsManager->GetDHCP();
    return switchingDHCPOn ? mEnableDHCPPopup : mApplyPopup;
}

// Nothing is sent here; PopupResult calls Apply after a positive answer.
void cIPCtlrNetworkForm::ApplyPressed()
{
    Confirmation()->Display();
}

// Sends all four fields together, changed or not. The return value decides whether PopupResult
// closes the form: when sending fails, the form stays open with its edits so the user can try
// again.
bool cIPCtlrNetworkForm::Apply()
{
    KV_DIAG("Network Settings Changed");
    const bool sent = mNetworkSettingsManager->SetNetworkSettings(
        mDHCPButton->GetIsOn(), mAddressButtons[eIPAddress]->GetLabelText(),
        mAddressButtons[eSubnetMask]->GetLabelText(), mAddressButtons[eGateway]->GetLabelText());
    if (!sent)
        KV_ERR("Network settings not sent: the controller holder is not found yet");
    UpdateFormDirtyState();
    return sent;
}

// Puts the stored values back, then refreshes the enabled states, which switches Apply and Cancel
// off again. The form stays open.
void cIPCtlrNetworkForm::Cancel()
{
    mDHCPButton->SetState(mNetworkSettingsManager->GetDHCP() ? 1 : 0);
    for (int index = 0; index < 3; ++index)
        mAddressButtons[index]->SetLabelText(StoredText(index));
    DHCPStateChanged();
}

void cIPCtlrNetworkForm::CancelPressed()
{
    Cancel();
}

// Shows the form with whatever its fields hold; it does not reload them from the manager. The
// rectangle is kept for ExternalCloseRequest.
void cIPCtlrNetworkForm::Display()
{
    mFormRect = CentredInArea(size());
    mOwnerForm->AddToLocalLayer(this, mFormRect, UI_LAYER_2, true);
}

void cIPCtlrNetworkForm::Close()
{
    mOwnerForm->RemoveFromLocalLayer(this);
}

// Closes at once when nothing differs from the stored values; otherwise the form stays until the
// unsaved-changes popup is answered.
void cIPCtlrNetworkForm::ClosePressed()
{
    if (IsFormDirty())
        mUnsavedChangesPopup->Display();
    else
        Close();
}

// A press outside the form counts as pressing Close, so unsaved edits are asked about here too.
void cIPCtlrNetworkForm::ExternalCloseRequest(QPoint Pos)
{
    if (mFormRect.contains(Pos))
        return;
    ClosePressed();
}

void cIPCtlrNetworkForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == mApplyPopup || Source == mEnableDHCPPopup)
    {
        // Apply runs just on a positive answer, and the form closes only if the settings were
        // sent.
        if (Result == MESSAGE_RESULT_POSITIVE_ACTION && Apply())
            Close();
        return;
    }
    if (Source != mUnsavedChangesPopup)
        return;
    // Choosing to apply leads to the usual confirmation, so settings are not sent from this popup
    // directly; the form closes after that second answer. Discard restores the stored values
    // before closing, so the old edits are gone when the form is next shown. Another result leaves
    // form and edits as they are.
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        Confirmation()->Display();
    else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        Cancel();
        Close();
    }
}
