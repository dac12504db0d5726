#pragma once

// The "Mixer Config" form of the Tarvex setup page: how many mono and stereo
// groups, FX sends, auxes and matrices the mix engine runs, how many PAFL
// buses, the mains layout and whether main left and right form one strip.
// It shows the Tarvex's current configuration, the mixes and FX sends an
// edit leaves, and applies an edit in three steps so that the settings carry
// over: the current settings are stored as the current-settings scene, the
// new configuration goes to the Tarvex, and once the Tarvex reports it the
// scene is recalled. A changed mains layout then renames the main strips.
//
// Each step waits for its answer at most the wait time (20 s unless a test
// sets another), and no longer than the Tarvex's connection: the apply then
// ends with an error. The form keeps no configuration of its own: the current
// one is the engine-rack discovery object's.
//
// GUI thread only; what the units report reaches the slots queued.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QElapsedTimer>

#include <array>
#include <functional>

class QShowEvent;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;
class QTimer;

class cMixerConfigForm : public cFormBase
{
    Q_OBJECT

public:
    // The value fields, in the order of their wrappers.
    enum eField
    {
        FIELD_GROUP_MONO,
        FIELD_GROUP_STEREO,
        FIELD_FX_MONO,
        FIELD_FX_STEREO,
        FIELD_AUX_MONO,
        FIELD_AUX_STEREO,
        FIELD_MATRIX_MONO,
        FIELD_MATRIX_STEREO,
        FIELD_PAFL,
        NUMBER_OF_FIELDS
    };
    // The apply task's states: idle, then the three waits and the steps
    // between them.
    enum eTaskState : int
    {
        TASK_IDLE = 0,
        TASK_STORING_SETTINGS = 1,
        TASK_SEND_CONFIGURATION = 2,
        TASK_WAITING_FOR_TARVEX = 3,
        TASK_RECALL_SETTINGS = 4,
        TASK_RECALLING_SETTINGS = 5,
        TASK_DONE = 6
    };
    static constexpr int cDefaultWaitMs = 20000;
    static constexpr int cNumberOfMixes = 64;
    static constexpr int cNumberOfFXSends = 16;

    cMixerConfigForm(cTouchScreenServices& services, QWidget* parent);
    ~cMixerConfigForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    void SetMainsSelectSelectedItem(eMainMixMode mode);
    eMainMixMode GetMainsSelectSelectedItem() const;
    static void SetNumberOfRemainingMixes(cTextDisplay* field, short remaining, QWidget* cross);
    // How long each step of an apply waits for its answer while the system
    // builder makes no link; and a count that rises as the builder makes or
    // removes links (the process's builder's unless given: a stand-in in
    // tests).
    void SetWaitTime(int milliseconds);
    void SetBuilderProgressSource(std::function<unsigned long()> progress);

    // The parts as they were built, for the area's tests and hosts.
    cValueWidget* GetValueBox(eField field) const { return mValueBoxes[field]; }
    cUserControlDriverWrapper* GetWrapper(eField field) const { return mWrappers[field]; }
    cListSelectionWidget* GetMainsSelect() const { return mMainsSelect; }
    cSwitchWidget* GetGangedButton() const { return mLRChannelsGanged; }
    cSwitchWidget* GetIndividualButton() const { return mLRChannelsIndividual; }
    cTextDisplay* GetMainChannelStripsLabel() const { return mMainChannelStripsLabel; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cTextDisplay* GetMixesRemainingField() const { return mMixesRemainingField; }
    cImageWidget* GetMixesRemainingImage() const { return mMixesRemainingImage; }
    cTextDisplay* GetFXRemainingField() const { return mFXRemainingField; }
    cImageWidget* GetFXRemainingImage() const { return mFXRemainingImage; }
    cStyledPanel* GetSetConfigPanel() const { return mSetConfigPanel; }
    cStyledPanel* GetDisplayConfigPanel() const { return mDisplayConfigPanel; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmationPopup; }
    cPopupMessage* GetApplyingPopup() const { return mApplyingPopup; }
    cPopupMessage* GetFailurePopup() const { return mFailurePopup; }
    const sMixerConfigurationSettings& GetEditedConfiguration() const { return mEditedConfiguration; }
    int GetTaskState() const { return mTaskState; }
    bool IsApplyPending() const { return mPendingApply; }

public Q_SLOTS:
    void FieldChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void MixerConfigurationChanged();
    void SystemBusyNotification(bool SystemBusy);
    void SceneAutoUpdateStatusChangedSlot(bool AutoUpdate);
    void ScenePreviewModeStatusChangedSlot(bool Preview);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateUI();
    void InitialiseComponents();
    void ValidateConfiguration();
    void DoMixerConfigTask();
    void ResetMainMixNamesIfNecessary();
    void UpdateApplyButton(bool busy);
    bool IsSystemBusy() const;
    // A wait of the apply task ended without its answer: the task gives up.
    void AbandonTask(const char* why);
    void RestoreConfigurationBeforeApply();
    void StartWait(eTaskState state);
    // A wait's time ran out: while the builder still makes links (a new
    // configuration rebuilds the system's links, tens of thousands of
    // them) the answer is on its way and the wait goes on, up to the
    // builder waits' overall limit; otherwise the task gives up.
    void WaitTimedOut();

    cTouchScreenServices& mServices;
    sMixerConfigurationSettings mEditedConfiguration;
    sMixerConfigurationSettings mConfigurationBeforeApply;
    int mTaskState = TASK_IDLE;
    bool mApplyAllowed = false;
    bool mChangedOrInvalid = false;
    bool mPendingApply = false;
    // A failed apply sent the configuration before it back; its report brings
    // the stored settings back too.
    bool mRestoringConfiguration = false;
    // A configuration changed while the form was hidden: its fields take it
    // when the form is shown next.
    bool mInitialiseWhenShown = false;
    bool mAutoUpdate = false;
    bool mPreview = false;
    std::array<cUserControlDriverWrapper*, NUMBER_OF_FIELDS> mWrappers{};
    std::array<cValueWidget*, NUMBER_OF_FIELDS> mValueBoxes{};
    cListSelectionWidget* mMainsSelect = nullptr;
    cListboxControlDriverWrapper* mMainsDriver = nullptr;
    cRadioButtonContainer* mMainStripButtons = nullptr;
    cSwitchWidget* mLRChannelsGanged = nullptr;
    cSwitchWidget* mLRChannelsIndividual = nullptr;
    cTextDisplay* mMainChannelStripsLabel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cStyledPanel* mSetConfigPanel = nullptr;
    cStyledPanel* mDisplayConfigPanel = nullptr;
    cTextDisplay* mMixesRemainingField = nullptr;
    cImageWidget* mMixesRemainingImage = nullptr;
    cTextDisplay* mFXRemainingField = nullptr;
    cImageWidget* mFXRemainingImage = nullptr;
    cPopupMessage* mConfirmationPopup = nullptr;
    cPopupMessage* mApplyingPopup = nullptr;
    cPopupMessage* mFailurePopup = nullptr;
    QTimer* mWaitTimer = nullptr;
    std::function<unsigned long()> mBuilderProgress;
    unsigned long mProgressAtWait = 0;
    QElapsedTimer mWaitClock;
};
