#pragma once

// The "Input Stereos" form of the Tarvex setup page: one switch per pair of
// the Tarvex's 128 inputs, "Mono" (two mono inputs) or "Stereo" (one stereo
// input). The switches edit a pending copy of the Tarvex's current input
// configuration; Apply, after a Yes, sends all 64 pairs to the Tarvex, which
// reconfigures its inputs and reports the new configuration back. A change
// reported from elsewhere reloads the switches, or asks first when the user
// has edits pending.
//
// The form keeps no configuration of its own beyond the pending copy: the
// current one is the engine-rack discovery object's. Apply waits while the
// system is busy, a scene preview runs or scenes update themselves.
//
// GUI thread only; what the units report reaches the slots queued.

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

class cFlickableScrollArea;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;

class cStereoConfigForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cNumberOfPairs = cNumberOfInputPairs;
    static constexpr int cColumns = 8;

    cStereoConfigForm(cTouchScreenServices& services, QWidget* parent);
    ~cStereoConfigForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The parts as they were built, for the area's tests and hosts.
    cStyledPanel* GetPanel() const { return mPanel; }
    cFlickableScrollArea* GetScrollArea() const { return mChannelsScrollArea; }
    // Null outside 0..63.
    cSwitchWidget* GetSwitch(int pair) const
    {
        return pair >= 0 && pair < mSwitches.size() ? mSwitches[pair] : nullptr;
    }
    cTextDisplay* GetLabel(int pair) const { return pair >= 0 && pair < mLabels.size() ? mLabels[pair] : nullptr; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmationPopup; }
    cPopupMessage* GetConfigurationChangedPopup() const { return mChangedPopup; }
    const sInputConfigurationSettings& GetPendingConfiguration() const { return mPendingConfiguration; }

public Q_SLOTS:
    // Screen positions of the form's and of a pair switch's top-left corner;
    // a pair outside 0..63 is traced and gives -1.
    int GetGlobalX();
    int GetGlobalY();
    int GetSwitchGlobalX(int Switch);
    int GetSwitchGlobalY(int Switch);

    void StateChanged(UBYTE NewState);
    void InputConfigurationChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void SystemBusyNotification(bool SystemBusy);
    void SceneAutoUpdateStatusChangedSlot(bool AutoUpdate);
    void ScenePreviewModeStatusChangedSlot(bool Preview);

private:
    void CreateUI();
    void ConnectUISwitches();
    // Loads the pending configuration and the switches from the Tarvex's
    // current configuration; nothing without the discovery object.
    void InitialiseComponents();
    void UpdateButtons();
    void UpdateApplyButton(bool busy);
    void ActionConfigChange();
    bool IsSystemBusy() const;
    // The screen position of a pair switch's corner; -1 outside 0..63.
    QPoint SwitchGlobalPosition(int pair, const char* signature) const;

    cTouchScreenServices& mServices;
    sInputConfigurationSettings mPendingConfiguration;
    bool mChanged = false;
    bool mPendingApply = false;
    bool mAutoUpdate = false;
    bool mPreview = false;
    cStyledPanel* mPanel = nullptr;
    cFlickableScrollArea* mChannelsScrollArea = nullptr;
    QList<cSwitchWidget*> mSwitches;
    QList<cTextDisplay*> mLabels;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cPopupMessage* mConfirmationPopup = nullptr;
    cPopupMessage* mChangedPopup = nullptr;
};
