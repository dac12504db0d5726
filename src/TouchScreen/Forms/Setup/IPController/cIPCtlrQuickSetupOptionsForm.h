#pragma once

// The content of quick setup's options panel for one side's selected IP
// controller: its mix channel (Main, an aux, an FX send or a matrix), applied
// or cancelled; the default functions of the upper and lower strip keys;
// the PAFL number PAFL keys use (Tarvex side); and the Lumbra's rotary shift
// function. Everything but the mix goes to the side's UI manager as soon as
// it is chosen. Leaving with an unapplied mix asks first.
//
// The panel needs the IP-controller setup permission: an overlay blocks it
// without, and every storing slot checks the permission itself, so a
// hardware controller driving the lists cannot store past it.
//
// GUI thread only; the UI manager's signals arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

class cChannelSelectForm;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cIPCtlrQuickSetupOptionsForm : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    static constexpr int cWidth = 563;
    static constexpr int cHeight = 474;

    // services outlive the form.
    cIPCtlrQuickSetupOptionsForm(const cTouchScreenServices& services, bool dedodUri, QWidget* parent);
    ~cIPCtlrQuickSetupOptionsForm() override;

    bool CheckClose() override;
    // The picker shows the stored mix and its selection exists.
    bool TabCanClose() const override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // The picker's key differs from the stored one.
    bool IsUnsaved() const;

    cChannelSelectForm* ChannelSelect() const { return mChannelSelectForm; }
    cSwitchWidget* MixApplyButton() const { return mMixApplySwitch; }
    cSwitchWidget* MixCancelButton() const { return mMixCancelSwitch; }
    cSwitchWidget* CloseButton() const { return mCloseSwitch; }
    cListSelectionWidget* UpperKeySelect() const { return mUpperKeySelect; }
    cListSelectionWidget* LowerKeySelect() const { return mLowerKeySelect; }
    cListSelectionWidget* CCShiftSelect() const { return mCCShiftSelect; }
    cLabeledComponent* CCShiftRow() const { return mCCLabeledComponent; }
    cLabeledComponent* PAFLRow() const { return mPAFLNumberComponent; }
    cUserControlDriverWrapper* PAFLNumberDriver() const { return mPAFLNumberDriver; }
    cPermissionBlockingWidget* PermissionOverlay() const { return mPermissionOverlay; }
    cPopupMessage* UnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* InvalidUnsavedChangesPopup() const { return mInvalidUnsavedChangesPopup; }
    const QList<eSoftFunction>& SoftKeyFunctions() const { return mSoftKeyFunctions; }

Q_SIGNALS:
    void RequestClose();

public Q_SLOTS:
    void HasBeenClosed();
    void SelectedUnitChanged();
    void UpdateMixPanelSwitches();
    void DefaultMixChangedSlot(sChannelStripKey Key);
    void SelectedMixChannelTypeChanged(eChannelStripType Type);

private Q_SLOTS:
    void UpperKeyFunctionChanged();
    void LowerKeyFunctionChanged();
    void PAFLNumberChanged();
    void CCShiftFunctionChanged();
    void MixApplySwitchPressed();
    void MixCancelSwitchPressed();

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void InitialiseSoftControlsPanelWidgets();
    void ConnectSignals();
    void CreatePopups();
    void CheckForPAFLSelection();
    // The stored mix as the picker shows it (the empty key as Main).
    sChannelStripKey StoredMixShown() const;
    // The picker's key as stored (Main as the empty key).
    sChannelStripKey PickedMixStored() const;
    void ApplyMix();
    // Whether the logged-in user may store; traced when not.
    bool MayStore(const char* what) const;
    // The lists and the box back on the stored values, without storing.
    void ShowStoredDefaults();
    cListSelectionWidget* MakeList(QWidget* component, const char* name);
    cListboxControlDriverWrapper* MakeListDriver(cListSelectionWidget* list, const char* name);

    bool mDedodUri;
    cIPCtlrUIManager* mUIManager = nullptr;
    cChannelSelectForm* mChannelSelectForm = nullptr;
    cListSelectionWidget* mUpperKeySelect = nullptr;
    cListSelectionWidget* mLowerKeySelect = nullptr;
    cListSelectionWidget* mCCShiftSelect = nullptr;
    cListboxControlDriverWrapper* mUpperKeyDriver = nullptr;
    cListboxControlDriverWrapper* mLowerKeyDriver = nullptr;
    cListboxControlDriverWrapper* mCCShiftDriver = nullptr;
    cValueWidget* mPAFLNumberBox = nullptr;
    cUserControlDriverWrapper* mPAFLNumberDriver = nullptr;
    QList<eSoftFunction> mSoftKeyFunctions;
    cSwitchWidget* mCloseSwitch = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mInvalidUnsavedChangesPopup = nullptr;
    bool mCloseConfirmed = false;
    // Set while the form itself moves the lists back.
    bool mRestoring = false;

    cStyledPanel* mMixPanel = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    cSwitchWidget* mMixApplySwitch = nullptr;
    cSwitchWidget* mMixCancelSwitch = nullptr;
    cStyledPanel* mSoftControlsPanel = nullptr;
    cLabeledComponent* mUpperKeysLabeledComponent = nullptr;
    cLabeledComponent* mLowerKeysLabeledComponent = nullptr;
    cLabeledComponent* mCCLabeledComponent = nullptr;
    cLabeledComponent* mPAFLNumberComponent = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
};
