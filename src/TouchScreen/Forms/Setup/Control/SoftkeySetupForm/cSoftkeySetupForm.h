#pragma once

// The surface setup page's soft-key tab: the 26 soft keys on the right, for
// the selected key a function list and only the parameter frames that
// function needs. Apply builds a soft setting from the controls and stores
// it as the key's switch and LED setting in the UI soft-control manager;
// Cancel reloads the stored one. A key with unapplied edits cannot be left
// without answering a popup; a stored setting that arrives meanwhile waits
// for the answer. GUI thread; the manager's reports arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

#include <memory>

class cChannelSelectForm;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMinMaxGainForm;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPopupMessage;
class cSceneControlForm;
class cSelMixPAFLComboForm;
class cSquishableWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUISoftControlManager;
class cZEMListboxWidget;

class cSoftkeySetupForm : public cFormBase, public cRadioButtonChangeListener
{
    Q_OBJECT

public:
    static constexpr int cNumberOfKeys = 26;
    static constexpr int cNumberOfFunctions = 17;

    // softKeys: the keys the surface has (the current surface's when below
    // 0); the others are drawn inactive. The soft-control manager is the
    // holder's.
    cSoftkeySetupForm(cTouchScreenServices& services, QWidget* parent, int softKeys = -1);
    ~cSoftkeySetupForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    bool CanChangeRadioButton() override;

    void SetUIFromSoftkeySetting(const cSoftSetting* setting);
    // A new setting from the controls; the caller owns it.
    cSoftSetting* BuildNewSoftkeySettingFromUI();

    // The function value of each list position.
    static eSoftFunction FunctionAt(int position);

    UWORD GetEditedKey() const { return mEditedKey; }
    bool HasUnsavedChanges() const { return mUnsavedChanges; }
    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cZEMListboxWidget* GetSoftkeyList() const { return mSoftkeyListbox; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cTextDisplay* GetInactiveLabel() const { return mSoftkeyInactiveLabel; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidUnsavedChangesPopup() const { return mInvalidUnsavedPopup; }
    const QList<cSquishableWidget*>& GetFrames() const { return mFrames; }
    cChannelSelectForm* GetChannelPicker() const { return mChannelSelect; }
    cChannelSelectWithMuteGroupsForm* GetChannelWithMutesPicker() const { return mChannelSelectWithMutes; }
    cChannelSelectForm* GetSendPicker() const { return mSendSelect; }
    cChannelSelectForm* GetReceivePicker() const { return mReceiveSelect; }
    cInvertLEDForm* GetInvertLEDForm() const { return mInvertLED; }
    cPAFLChannelSelectForm* GetPAFLForm() const { return mPAFLSelect; }
    cSelMixPAFLComboForm* GetComboForm() const { return mSelMixPAFLCombo; }
    cMinMaxGainForm* GetGainForm() const { return mGain; }
    cFXUnitSelectForm* GetFXUnitForm() const { return mFXUnit; }
    cCustomMIDISoftkeyForm* GetCustomMIDIForm() const { return mCustomMIDI; }
    cSceneControlForm* GetSceneControlForm() const { return mSceneControl; }
    cMuteGroupSelectForm* GetMuteGroupForm() const { return mMuteGroup; }

public Q_SLOTS:
    void FunctionSelectionChanged(int Index);
    void SoftKeySelectionChanged();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    void FormControlsChanged();
    void ChannelSelectionValidityChanged();
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD LEDIndex);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void CreatePopups();
    void SelectFunctionInList(eSoftFunction function);
    void ShowHideFrames(const QList<cSquishableWidget*>& shown);
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void UpdateHelpTags(eSoftFunction function);
    void UpdateInactiveLabel();
    void ResetAllForms();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    void FollowAllFormStateChanges(bool follow);
    void ResetForm();
    void ApplyUISoftkeySetting();
    void InitialiseUI();
    void CompleteKeyChange();
    void ReturnToEditedKey();
    void ReloadIfSelected(UWORD index);
    std::unique_ptr<cSoftSetting> StoredSetting(UWORD key) const;
    cSquishableWidget* MakeFrame(const char* name, int x, int y, int width, int height);

    cTouchScreenServices& mServices;
    cUISoftControlManager* mSoftControls = nullptr;
    int mSoftKeys = cNumberOfKeys;

    cStyledPanel* mSetupPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    cListSelectionWidget* mFunctionList = nullptr;
    cListboxControlDriverWrapper* mFunctionDriver = nullptr;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidUnsavedPopup = nullptr;
    QList<cSquishableWidget*> mFrames;
    QList<cChannelSelectForm*> mValidity;

    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelSelectWithMutes = nullptr;
    cInvertLEDForm* mInvertLED = nullptr;
    cPAFLChannelSelectForm* mPAFLSelect = nullptr;
    cSelMixPAFLComboForm* mSelMixPAFLCombo = nullptr;
    cMinMaxGainForm* mGain = nullptr;
    cFXUnitSelectForm* mFXUnit = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDI = nullptr;
    cSceneControlForm* mSceneControl = nullptr;
    cMuteGroupSelectForm* mMuteGroup = nullptr;

    bool mUnsavedChanges = false;
    bool mSelectionValid = false;
    bool mStoredSettingApplicable = false;
    // Set while a stored setting is being shown; cleared by the user's edits.
    bool mLoading = false;
    bool mEditedSinceLoad = false;
    // An unsaved-changes question waits for its answer.
    bool mQuestionOpen = false;
    // A stored setting of this key arrived while a popup was open.
    int mPendingReload = -1;
    UWORD mEditedKey = 0;

    cStyledPanel* mSoftKeyPanel = nullptr;
    cZEMListboxWidget* mSoftkeyListbox = nullptr;
    cTextDisplay* mSoftkeyInactiveLabel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cSquishableWidget* mChannelSelectFrame = nullptr;
    cSquishableWidget* mChannelSelectWithMutesFrame = nullptr;
    cSquishableWidget* mInvertLEDFrame = nullptr;
    cSquishableWidget* mPAFLChannelSelectFrame = nullptr;
    cSquishableWidget* mSelMixPAFLComboFrame = nullptr;
    cSquishableWidget* mMinMaxGainFrame = nullptr;
    cSquishableWidget* mSendChannelSelectFrame = nullptr;
    cSquishableWidget* mReceiveChannelSelectFrame = nullptr;
    cSquishableWidget* mFXUnitSelectFrame = nullptr;
    cSquishableWidget* mCustomMIDIFrame = nullptr;
    cSquishableWidget* mSceneControlFrame = nullptr;
    cSquishableWidget* mMuteGroupSelectFrame = nullptr;
};
