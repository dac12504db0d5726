/*
 * Shows and edits the unit's IP settings and name, next to a count of connections. The address
 * buttons and the DHCP switch hold the pending values and the manager the applied ones;
 * IsFormDirty compares the two and so decides whether Apply and Cancel are enabled. Edits come in
 * through two on-screen keyboards, and Apply sends the settings once its question is answered with
 * Yes. The unit name takes a shorter path and goes to the manager as soon as the keyboard's text
 * is accepted. A second, static widget shows a message in place of the settings.
 */
#include "TouchScreen/Forms/Setup/Config/cNetworkForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/TouchScreen/KeyCharSets.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHostAddress>

namespace NetworkFormDetail
{
// Shared by the keyboard and by IsValidUnitName, so that what can be typed and what is accepted
// have the same limit.
constexpr int cUnitNameMaxLength = 16;
const char* const cTitledPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

cStyledPanel* Panel(const iUIStyles& styles, QWidget* parent, const char* name, QRect place, const QString& title)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(place);
    panel->SetStyle(QLatin1String(cTitledPanelStyle), false);
    panel->SetFont(ConfigFormParts::LabelFont(styles), false);
    panel->SetTitle(title, ConfigFormParts::PanelTitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
    return panel;
}

cTextDisplay* Label(const iUIStyles& styles, QWidget* parent, const char* name, QRect place, const QString& text,
                    Qt::Alignment alignment)
{
    auto* label = new cTextDisplay(text, ConfigFormParts::LabelFont(styles), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->SetAlignment(alignment | Qt::AlignVCenter);
    label->SetTextWrapMode(Qt::TextSingleLine);
    return label;
}

// The disabled font is a parameter because the address fields are disabled under DHCP and need a
// different look, while the unit name passes its normal font and is not disabled by this form.
cSwitchWidget* Edit(const iUIStyles& styles, QWidget* parent, const char* name, QRect place, const sFontStyle& disabled)
{
    auto* edit = new cSwitchWidget(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    edit->SetNumberOfStates(1);
    const sFontStyle& font = ConfigFormParts::LabelFont(styles);
    edit->SetFonts(font, font, disabled);
    return edit;
}

cSwitchWidget* Button(QWidget* parent, const char* name, QRect place, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    // Overrides the height in the given rectangle: the 101 by 31 Reset button ends up 30 high.
    button->setFixedHeight(30);
    return button;
}
} // namespace NetworkFormDetail

using namespace NetworkFormDetail;

cNetworkForm::cNetworkForm(const iUIStyles& styles, cFormBase* parentForm, cNetworkConnectionCounter* counter,
                           cUINetworkSettingsManager* manager, bool showReset)
    : cSquishableWidget(parentForm, false, false)
    , mStyles(styles)
    , mParentForm(parentForm)
    , mCounter(counter)
    , mManager(manager)
    , mShowReset(showReset)
    , mUnitNameKeyboardRect(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327))
    , mAddressKeyboardRect(cZEMScreenScaling::GetScaledGeometry(267, 198, 256, 241))
{
    resize(790, 511);
    CreateUI();
    setObjectName(QStringLiteral("NetworkForm"));
    // Connected after CreateUI, since the widgets must exist by then. It also means that filling
    // them from the manager runs none of the form's slots.
    ConnectSignalSlots();
}

cNetworkForm::~cNetworkForm()
{
    // The popups live on the host form: none may answer for a form that is gone.
    ConfigFormParts::DeletePopups({mApplyPopup, mDHCPPopup, mBlankNamePopup, mInvalidNamePopup});
    if (mUnitNameKeyboard && mUnitNameKeyboard->IsOpen())
        mUnitNameKeyboard->Close();
    // The host form holds the address keyboard in its layer while it is shown, so it has to be
    // taken out here. mAddressKeyboardShown records whether it is there.
    if (mAddressKeyboardShown && mParentForm)
        mParentForm->RemoveFromLocalLayer(mAddressKeyboard);
}

// Maps mEditedAddress to its button: 0 is the IP address, 1 the subnet mask, 2 the gateway.
// Another index gives null, which UpdateFormHostAddress tests for.
cSwitchWidget* cNetworkForm::GetAddressButton(int index) const
{
    switch (index)
    {
    case 0:
        return mIPAddressEdit;
    case 1:
        return mSubnetMaskEdit;
    case 2:
        return mGatewayEdit;
    default:
        return nullptr;
    }
}

void cNetworkForm::CreateUI()
{
    const auto common = [](const char* text) { return ConfigFormParts::Common(text, "Button label"); };
    mNetworkPanel = Panel(mStyles, this, "mNetworkPanel", QRect(7, 7, 416, 488), tr("IP Settings"));
    mUnitNamePanel = Panel(mStyles, this, "mUnitNamePanel", QRect(429, 7, 334, 224), tr("Unit Name"));
    mRemoteConnectionPanel =
        Panel(mStyles, this, "mRemoteConnectionPanel", QRect(429, 237, 334, 258), tr("Connections"));

    const sFontStyle& disabled = mStyles.TouchScreenFonts()->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE);
    mUnitNameEdit =
        Edit(mStyles, mUnitNamePanel, "mUnitNameEdit", QRect(81, 105, 170, 30), ConfigFormParts::LabelFont(mStyles));
    mIPAddressEdit = Edit(mStyles, mNetworkPanel, "mIPAddressEdit", QRect(220, 190, 150, 30), disabled);
    mSubnetMaskEdit = Edit(mStyles, mNetworkPanel, "mSubnetMaskEdit", QRect(220, 250, 150, 30), disabled);
    mGatewayEdit = Edit(mStyles, mNetworkPanel, "mGatewayEdit", QRect(220, 310, 150, 30), disabled);

    mIPAddressLabel =
        Label(mStyles, mNetworkPanel, "mIPAddressLabel", QRect(80, 190, 120, 30), tr("IP Address"), Qt::AlignRight);
    mSubnetMaskLabel =
        Label(mStyles, mNetworkPanel, "mSubnetMaskLabel", QRect(80, 250, 120, 30), tr("Subnet Mask"), Qt::AlignRight);
    mGatewayLabel =
        Label(mStyles, mNetworkPanel, "mGatewayLabel", QRect(80, 310, 120, 30), tr("Gateway"), Qt::AlignRight);
    mResetButton = Button(mNetworkPanel, "mResetButton", QRect(165, 60, 101, 31), "MOMENTARY_RED", common("Reset"));
    mResetButton->setVisible(mShowReset);

    mDHCPLabel =
        Label(mStyles, mNetworkPanel, "mDDHCPLabel", QRect(80, 130, 120, 30), tr("DHCP Enabled"), Qt::AlignRight);
    mDHCPButton = new cSwitchWidget(mNetworkPanel);
    mDHCPButton->setObjectName(QStringLiteral("mDHCPButton"));
    mDHCPButton->setGeometry(220, 130, 45, 30);
    SetSwitchWidgetStyleAndFonts(mDHCPButton, QStringLiteral("LATCHING_GREY_GREEN"));
    // The labels follow the states: 0 is off and 1 is on, as in DHCPOn, which takes a non-zero
    // state as on.
    mDHCPButton->SetLabelText(common("OFF"), common("ON"));
    mDHCPButton->setFixedHeight(30);

    // Without a manager the fields stay blank, and since IsFormDirty is then false, Apply and
    // Cancel stay disabled.
    if (mManager)
    {
        mDHCPButton->SetState(mManager->GetDHCP() ? 1 : 0);
        mIPAddressEdit->SetLabelText(mManager->GetIPAddress());
        mSubnetMaskEdit->SetLabelText(mManager->GetSubnetMask());
        mGatewayEdit->SetLabelText(mManager->GetGateway());
        mUnitNameEdit->SetLabelText(mManager->GetUnitName());
    }

    mApplyButton = Button(mNetworkPanel, "mApplyButton", QRect(101, 386, 100, 30), "MOMENTARY_GREEN", common("Apply"));
    mCancelButton = Button(mNetworkPanel, "mCancelButton", QRect(217, 386, 100, 30), "MOMENTARY_RED", common("Cancel"));

    mUnitNameKeyboard = new cKeyboardForm(QString(), BUTTONS_APPLY_CANCEL, eCharSetUnitName, cUnitNameMaxLength, this);
    mUnitNameKeyboard->hide();
    mAddressKeyboard = new cIPKeyboardForm(BUTTONS_APPLY_CANCEL, this);
    mAddressKeyboard->hide();

    // The four popups are created once and shown again as needed, so ActionPopupResult can tell
    // them apart by pointer.
    const auto popup = [this](const QString& title, const QString& text, const sButtonDetail* buttons,
                              eMessageIcon icon) {
        return new cPopupMessage(mParentForm, title, text, buttons, icon, true, true, nullptr, false);
    };
    mApplyPopup = popup(ConfigFormParts::Common("Apply Changes?"),
                        tr("These changes will not come into effect\nuntil you reboot your units.\nContinue?"),
                        BUTTONS_YES_NO, POWER_ICON);
    mDHCPPopup = popup(tr("Enable DHCP?"),
                       tr("Ensure your DHCP router or access point is connected.\nTimeout will occur after 5 "
                          "minutes.\nThese changes will not come into effect\nuntil you reboot your units.\nContinue?"),
                       BUTTONS_YES_NO, POWER_ICON);
    mBlankNamePopup = popup(tr("Unit Name"), tr("Unit Name cannot be blank."), BUTTONS_OK, WARNING_ICON);
    mBlankNamePopup->setObjectName(QStringLiteral("BlankUnitNamePopup"));
    mInvalidNamePopup = popup(tr("Unit Name"), tr("Invalid Unit Name."), BUTTONS_OK, WARNING_ICON);
    mInvalidNamePopup->setObjectName(QStringLiteral("InvalidUnitNamePopup"));

    mConnectionCountLabel = Label(mStyles, mRemoteConnectionPanel, "mConnectionCountLabel", QRect(40, 120, 190, 30),
                                  tr("Number of connections:"), Qt::AlignLeft);
    mConnectionCountText = Label(mStyles, mRemoteConnectionPanel, "mConnectionCountText", QRect(254, 120, 40, 30),
                                 QString(), Qt::AlignHCenter);
    // Shows the count at once, as the counter's signal reports later changes. Without a counter
    // the text is 0.
    NumberOfConnectionsChanged(mCounter ? mCounter->GetNumberOfConnections() : 0);
}

void cNetworkForm::ConnectSignalSlots()
{
    connect(mUnitNameEdit, &cSwitchWidget::Released, this, &cNetworkForm::UnitNamePressed);
    connect(mIPAddressEdit, &cSwitchWidget::Released, this, &cNetworkForm::IPAdressPressed);
    connect(mSubnetMaskEdit, &cSwitchWidget::Released, this, &cNetworkForm::SubnetMaskPressed);
    connect(mGatewayEdit, &cSwitchWidget::Released, this, &cNetworkForm::GatewayPressed);
    connect(mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cNetworkForm::DHCPStateChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cNetworkForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cNetworkForm::CancelPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cNetworkForm::ResetButtonPressed);
    connect(mUnitNameKeyboard, &cKeyboardForm::KeyboardResult, this, &cNetworkForm::UnitNameKeyboardResult);
    connect(mAddressKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cNetworkForm::HostAddressKeyboardResult);
    if (mCounter)
        connect(mCounter, &cNetworkConnectionCounter::NumberOfConnectionsChanged, this,
                &cNetworkForm::NumberOfConnectionsChanged);
    // No slot has run yet, so the first enabled states of the address fields, Apply and Cancel are
    // set here.
    UpdateEnabling();
}

bool cNetworkForm::DHCPOn() const
{
    return mDHCPButton->GetStateProperty() != 0;
}

// Under DHCP the three address fields cannot be edited, but their text stays and still counts in
// the dirty check. That check is repeated here because the DHCP switch is itself one of the
// compared values.
void cNetworkForm::UpdateEnabling()
{
    const bool manual = !DHCPOn();
    for (cSwitchWidget* edit : {mIPAddressEdit, mSubnetMaskEdit, mGatewayEdit})
        edit->setEnabled(manual);
    UpdateFormDirtyState();
}

// Compares the shown text with the stored text, so typing a changed gateway back to its stored
// value makes the form unchanged again. The unit name is left out because it is stored at once and
// Apply does not send it.
bool cNetworkForm::IsFormDirty() const
{
    if (!mManager)
        return false;
    return mIPAddressEdit->GetLabelText() != mManager->GetIPAddress() ||
           mSubnetMaskEdit->GetLabelText() != mManager->GetSubnetMask() ||
           mGatewayEdit->GetLabelText() != mManager->GetGateway() || DHCPOn() != mManager->GetDHCP();
}

// Has to be called after each change to the pending values or to the manager's settings; nothing
// else updates these two buttons.
void cNetworkForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

// A name must pass the character set and length check and must not parse as an IP address, so a
// dotted address is refused even where its characters are allowed. setAddress is called for its
// return value; the parsed address is dropped.
bool cNetworkForm::IsValidUnitName(const QString& name)
{
    const cCharSetValidator validator(eCharSetUnitName, cUnitNameMaxLength);
    QHostAddress address;
    return validator.IsValid(name) && !address.setAddress(name);
}

void cNetworkForm::UnitNamePressed()
{
    mUnitNameKeyboard->SetText(mUnitNameEdit->GetLabelText());
    mUnitNameKeyboard->Open(mUnitNameKeyboardRect, mParentForm, false);
}

// Cancelling closes the keyboard and leaves the name alone. An accepted name is stored before the
// keyboard closes. A refused one leaves the keyboard open with its text, so it can be corrected
// after the message; empty text gets the "cannot be blank" message and other text the "Invalid"
// one.
void cNetworkForm::UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mUnitNameKeyboard)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION:
        mUnitNameKeyboard->Close();
        return;
    case MESSAGE_RESULT_POSITIVE_ACTION:
    {
        const QString name = mUnitNameKeyboard->GetText();
        if (IsValidUnitName(name))
        {
            SetUnitName(name);
            mUnitNameKeyboard->Close();
        }
        else
            (name.isEmpty() ? mBlankNamePopup : mInvalidNamePopup)->Display();
        return;
    }
    case MESSAGE_RESULT_CUSTOM_ACTION:
        return;
    }
}

// Stores the name straight away, with no question and no effect on the dirty state. Without a
// manager just the label changes.
void cNetworkForm::SetUnitName(const QString& name)
{
    if (mManager)
        mManager->SetUnitName(name);
    mUnitNameEdit->SetLabelText(name);
}

void cNetworkForm::IPAdressPressed()
{
    // Recorded before the keyboard opens: one keyboard serves three fields, and its result does
    // not say which field was being edited.
    mEditedAddress = 0;
    ShowIPAddressKeyboard(mIPAddressEdit->GetLabelText());
}

void cNetworkForm::SubnetMaskPressed()
{
    mEditedAddress = 1;
    ShowIPAddressKeyboard(mSubnetMaskEdit->GetLabelText());
}

void cNetworkForm::GatewayPressed()
{
    mEditedAddress = 2;
    ShowIPAddressKeyboard(mGatewayEdit->GetLabelText());
}

void cNetworkForm::ShowIPAddressKeyboard(const QString& address)
{
    // A label that does not parse as an address, such as a blank one, becomes a null QHostAddress
    // here.
    mAddressKeyboard->SetAddress(QHostAddress(address));
    mParentForm->AddToLocalLayer(mAddressKeyboard, mAddressKeyboardRect, UI_LAYER_12, true);
    mAddressKeyboardShown = true;
    mAddressKeyboard->PrepareForEditing();
}

// A custom action leaves the keyboard up. The other results take it down, and a positive one first
// copies the address to the edited field, so cancelling changes no field.
void cNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mAddressKeyboard || Result == MESSAGE_RESULT_CUSTOM_ACTION)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        UpdateFormHostAddress(mAddressKeyboard->GetAddress().toString());
    mParentForm->RemoveFromLocalLayer(mAddressKeyboard);
    mAddressKeyboardShown = false;
}

// Changes the pending text, not the manager. If the new address differs from the stored one, Apply
// and Cancel become enabled.
void cNetworkForm::UpdateFormHostAddress(const QString& address)
{
    if (cSwitchWidget* edit = GetAddressButton(mEditedAddress))
        edit->SetLabelText(address);
    UpdateFormDirtyState();
}

void cNetworkForm::NumberOfConnectionsChanged(UBYTE NumberOfConnections)
{
    mConnectionCountText->SetText(QStringLiteral("%1").arg(int(NumberOfConnections)));
}

void cNetworkForm::DHCPStateChanged()
{
    UpdateEnabling();
}

void cNetworkForm::ApplyPressed()
{
    // The DHCP question is for the change from off to on: stored off and switch on. If DHCP is
    // already stored as on, or the switch is off, the general question is shown. Nothing is sent
    // until the answer arrives.
    const bool switchingOn = DHCPOn() && mManager && !mManager->GetDHCP();
    (switchingOn ? mDHCPPopup : mApplyPopup)->Display();
}

// Both questions lead to the same Apply. An answer other than Yes sends nothing and keeps the
// pending values, and the two unit name messages need no action here.
void cNetworkForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if ((popup == mApplyPopup || popup == mDHCPPopup) && result == MESSAGE_RESULT_POSITIVE_ACTION)
        Apply();
}

// Sends the four values together, as the widgets show them at this moment. The dirty state is then
// worked out again from what the manager reports, so the buttons are disabled once it returns the
// values just sent.
void cNetworkForm::Apply()
{
    KV_DIAG("Network Settings Changed");
    if (mManager)
        mManager->SetNetworkSettings(DHCPOn(), mIPAddressEdit->GetLabelText(), mSubnetMaskEdit->GetLabelText(),
                                     mGatewayEdit->GetLabelText());
    UpdateFormDirtyState();
}

// Fills the widgets without touching the manager. The switch comes last, so if it signals a
// change, the dirty check already sees the new addresses.
void cNetworkForm::SetAddresses(const QString& ip, const QString& mask, const QString& gateway, bool dhcp)
{
    mIPAddressEdit->SetLabelText(ip);
    mSubnetMaskEdit->SetLabelText(mask);
    mGatewayEdit->SetLabelText(gateway);
    mDHCPButton->SetState(dhcp ? 1 : 0);
}

void cNetworkForm::CancelPressed()
{
    Cancel();
}

void cNetworkForm::Cancel()
{
    if (mManager)
        SetAddresses(mManager->GetIPAddress(), mManager->GetSubnetMask(), mManager->GetGateway(), mManager->GetDHCP());
    // The DHCP switch may have gone back to its other state, which decides whether the address
    // fields can be edited, so refreshing Apply and Cancel alone would not be enough.
    UpdateEnabling();
}

void cNetworkForm::ResetButtonPressed()
{
    RestoreDefaultSettings();
}

// Loads the defaults as pending values; they are not sent until Apply is pressed and confirmed. If
// they equal the stored settings, the form is not dirty and Apply stays disabled.
void cNetworkForm::RestoreDefaultSettings()
{
    if (mManager)
        SetAddresses(mManager->GetDefaultIPAddress(), mManager->GetDefaultSubnetMask(), mManager->GetDefaultGateway(),
                     mManager->GetDefaultDHCP());
    UpdateFormDirtyState();
}

// A fixed page of the same 790 by 511 size as cNetworkForm, with a message instead of controls. It
// needs no manager or counter, and the styles are used during construction and not kept.
cUnavailableNetworkForm::cUnavailableNetworkForm(const iUIStyles& styles, QWidget* parent)
    : QWidget(parent)
{
    resize(790, 511);
    setObjectName(QStringLiteral("cUnavailableNetworkForm"));
    CreateUI(styles);
}

void cUnavailableNetworkForm::CreateUI(const iUIStyles& styles)
{
    mNetworkPanel = new cStyledPanel(this);
    mNetworkPanel->setObjectName(QStringLiteral("mNetworkPanel"));
    mNetworkPanel->setGeometry(7, 7, 756, 488);
    mNetworkPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    // A child of the form and not of the panel, so its position is in form coordinates. It has to
    // be created after the panel, because Qt stacks later siblings on top and the panel would
    // otherwise cover the text.
    mUnavailableLabel = new cTextDisplay(tr("Network settings unavailable when offline"),
                                         ConfigFormParts::LargeMessageFont(styles), this);
    mUnavailableLabel->setObjectName(QStringLiteral("mUnavailableLabel"));
    mUnavailableLabel->setGeometry(128, 180, 500, 128);
    mUnavailableLabel->SetAlignment(Qt::AlignCenter);
}
