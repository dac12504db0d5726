#pragma once

// The popup in which the user edits the network settings of the IP
// controller selected on one side's device manager page: DHCP, and
// otherwise its IPv4 address, subnet mask and gateway, typed on the IP
// keyboard. Apply sends them after a confirmation ("Enable DHCP?" when DHCP
// is being switched on); Cancel restores the device's settings; Close asks
// first when something was edited and not applied. Settings the device
// reports replace the shown ones, edits included.
//
// An Apply the network settings manager refuses (its holder not yet found)
// keeps the form open and dirty, with a trace.
//
// GUI thread only; the manager's signal arrives queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QRect>
#include <QString>

class cFormBase;
class cIPCtlrUINetworkSettingsManager;
class cIPKeyboardForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class iUIStyles;
enum eIPControllerManagerType : int;

class cIPCtlrNetworkForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int cWidth = 364;
    static constexpr int cHeight = 334;
    enum eEditedAddress
    {
        eIPAddress = 0,
        eSubnetMask = 1,
        eGateway = 2,
    };

    // Neither is owned; both outlive the form.
    // The styles it is drawn with must outlive it.
    cIPCtlrNetworkForm(const iUIStyles& styles, cFormBase* owner, cIPCtlrUINetworkSettingsManager* manager,
                       QWidget* parent);
    ~cIPCtlrNetworkForm() override;

    void Display();
    void Close();
    // Sends the shown settings; false (traced) when the manager refused them.
    bool Apply();
    void Cancel();
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    void UpdateFormHostAddress(const QString& text);
    void ShowIPAddressKeyboard(const QString& text);
    void SetHostAddressKeyboardLocation(QPoint at) { mKeyboardRect.moveTopLeft(at); }

    QRect FormRect() const { return mFormRect; }
    QRect KeyboardRect() const { return mKeyboardRect; }
    cSwitchWidget* DHCPButton() const { return mDHCPButton; }
    cSwitchWidget* AddressButton(int index) const;
    cSwitchWidget* ApplyButton() const { return mApplyButton; }
    cSwitchWidget* CancelButton() const { return mCancelButton; }
    cSwitchWidget* CloseButton() const { return mCloseButton; }
    cIPKeyboardForm* Keyboard() const { return mIPKeyboard; }
    cPopupMessage* ApplyPopup() const { return mApplyPopup; }
    cPopupMessage* EnableDHCPPopup() const { return mEnableDHCPPopup; }
    cPopupMessage* UnsavedChangesPopup() const { return mUnsavedChangesPopup; }

public Q_SLOTS:
    void SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index);
    void UpdateNetworkSettingsSlot(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString DefaultGateway);
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Pos);

private:
    void CreateUI(const iUIStyles& styles);
    void CreatePopups();
    void ConnectSignalSlots();
    // Address buttons enabled exactly when DHCP is off.
    void UpdateAddressEnabling();
    // The manager's three values as dotted texts.
    QString StoredText(int index) const;
    // The confirmation Apply asks for.
    cPopupMessage* Confirmation() const;

    cFormBase* mOwnerForm;
    cIPCtlrUINetworkSettingsManager* mNetworkSettingsManager;
    QRect mFormRect;
    QRect mKeyboardRect;
    cIPKeyboardForm* mIPKeyboard = nullptr;
    int mEditedAddress = eIPAddress;
    cPopupMessage* mApplyPopup = nullptr;
    cPopupMessage* mEnableDHCPPopup = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;

    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cSwitchWidget* mAddressButtons[3] = {nullptr, nullptr, nullptr};
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};
