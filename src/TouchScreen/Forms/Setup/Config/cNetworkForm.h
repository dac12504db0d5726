#pragma once

// One unit's network identity on the setup pages: its name (sent as soon as
// the keyboard accepts it), DHCP and its IPv4 addresses (sent when the
// operator confirms Apply), and its number of network connections. The
// popups and keyboards appear on the hosting form's layer; the host passes
// the popups' results on.
//
// The placeholder shown instead while a unit's settings cannot be reached
// sits beside it. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QRect>

class cFormBase;
class cIPKeyboardForm;
class cKeyboardForm;
class cNetworkConnectionCounter;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINetworkSettingsManager;
class iUIStyles;

class cNetworkForm : public cSquishableWidget
{
    Q_OBJECT

public:
    // Neither object is owned; both must outlive the form, as must the
    // styles it is drawn with.
    cNetworkForm(const iUIStyles& styles, cFormBase* parentForm, cNetworkConnectionCounter* counter,
                 cUINetworkSettingsManager* manager, bool showReset);
    ~cNetworkForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);
    void SetUnitNameKeyboardLocation(QPoint at) { mUnitNameKeyboardRect.moveTopLeft(at); }
    void SetHostAddressKeyboardLocation(QPoint at) { mAddressKeyboardRect.moveTopLeft(at); }
    // Letters, digits, space and "+-=[]_{}", 1 to 16 of them, and not
    // something that reads as a host address.
    static bool IsValidUnitName(const QString& name);

    cSwitchWidget* GetUnitNameButton() const { return mUnitNameEdit; }
    cSwitchWidget* GetAddressButton(int index) const;
    cSwitchWidget* GetDHCPButton() const { return mDHCPButton; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cTextDisplay* GetConnectionCountText() const { return mConnectionCountText; }
    cKeyboardForm* GetUnitNameKeyboard() const { return mUnitNameKeyboard; }
    cIPKeyboardForm* GetAddressKeyboard() const { return mAddressKeyboard; }
    cPopupMessage* GetApplyPopup() const { return mApplyPopup; }
    cPopupMessage* GetDHCPPopup() const { return mDHCPPopup; }
    cPopupMessage* GetBlankNamePopup() const { return mBlankNamePopup; }
    cPopupMessage* GetInvalidNamePopup() const { return mInvalidNamePopup; }

public Q_SLOTS:
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private Q_SLOTS:
    void UnitNamePressed();
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ResetButtonPressed();

private:
    void CreateUI();

    const iUIStyles& mStyles;
    void ConnectSignalSlots();
    void UpdateEnabling();
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    void Apply();
    void Cancel();
    void RestoreDefaultSettings();
    void SetUnitName(const QString& name);
    void UpdateFormHostAddress(const QString& address);
    void ShowIPAddressKeyboard(const QString& address);
    void SetAddresses(const QString& ip, const QString& mask, const QString& gateway, bool dhcp);
    bool DHCPOn() const;

    cFormBase* mParentForm;
    cNetworkConnectionCounter* mCounter;
    cUINetworkSettingsManager* mManager;
    bool mShowReset;
    int mEditedAddress = 0;
    QRect mUnitNameKeyboardRect;
    QRect mAddressKeyboardRect;
    bool mAddressKeyboardShown = false;

    cStyledPanel* mNetworkPanel = nullptr;
    cStyledPanel* mUnitNamePanel = nullptr;
    cStyledPanel* mRemoteConnectionPanel = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cTextDisplay* mDHCPLabel = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cTextDisplay* mIPAddressLabel = nullptr;
    cSwitchWidget* mIPAddressEdit = nullptr;
    cTextDisplay* mSubnetMaskLabel = nullptr;
    cSwitchWidget* mSubnetMaskEdit = nullptr;
    cTextDisplay* mGatewayLabel = nullptr;
    cSwitchWidget* mGatewayEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mUnitNameEdit = nullptr;
    cTextDisplay* mConnectionCountLabel = nullptr;
    cTextDisplay* mConnectionCountText = nullptr;
    cKeyboardForm* mUnitNameKeyboard = nullptr;
    cIPKeyboardForm* mAddressKeyboard = nullptr;
    cPopupMessage* mApplyPopup = nullptr;
    cPopupMessage* mDHCPPopup = nullptr;
    cPopupMessage* mBlankNamePopup = nullptr;
    cPopupMessage* mInvalidNamePopup = nullptr;
};

class cUnavailableNetworkForm : public QWidget
{
    Q_OBJECT

public:
    cUnavailableNetworkForm(const iUIStyles& styles, QWidget* parent);

    cTextDisplay* GetLabel() const { return mUnavailableLabel; }

private:
    void CreateUI(const iUIStyles& styles);

    cStyledPanel* mNetworkPanel = nullptr;
    cTextDisplay* mUnavailableLabel = nullptr;
};
