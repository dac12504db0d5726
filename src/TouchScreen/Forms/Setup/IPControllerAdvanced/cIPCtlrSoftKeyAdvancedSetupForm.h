#pragma once

// The popup in which the user sets what one key of an IP controller does on
// one layer: a function from the side's list, its parameters in the
// sub-form the function shows, then Apply hands the new setting to the
// side's IP-controller UI manager as the key's switch and LED setting.
// Opening, Cancel and Close never change a stored setting; a stored
// function the side's list does not offer is shown by its own name.
//
// GUI thread only; stored settings are read as copies from the manager.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>

class QPoint;
class cChannelSelectForm;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cFormBase;
class cIPCtlrUIManager;
class cInvertLEDForm;
class cLayerSelectSubForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPopupMessage;
class cSceneControlForm;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;

class cIPCtlrSoftKeyAdvancedSetupForm : public cSquishableWidget
{
    Q_OBJECT

public:
    // The longest custom MIDI message a key sends.
    static constexpr UBYTE cMaximumMIDILength = 15;

    // services outlive the form.
    cIPCtlrSoftKeyAdvancedSetupForm(const cTouchScreenServices& services, cFormBase* owner, bool dedodUri,
                                    QWidget* parent);
    ~cIPCtlrSoftKeyAdvancedSetupForm() override;

    void SwitchWidgetPressed(UBYTE layer, UWORD index);
    void Display();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);

    void Apply();
    void Cancel();
    // Closes without a question.
    void Close();
    void SelectFunctionInList(eSoftFunction function);
    QString GetNamePrefix() const;
    QString GetSelectedSwitchLabelString() const;
    void SetUIFromSoftkeySetting(const cSoftSetting* setting);
    // A new setting owned by the caller.
    cSoftSetting* BuildNewSoftkeySettingFromUI() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void ShowHideFrames(const QList<QWidget*>& frames);
    void ResetAllForms();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();

    bool IsDirty() const { return mDirty; }
    bool IsSelectionValid() const { return mSelectionValid; }
    bool IsShown() const { return mShown; }
    UBYTE GetLayer() const { return mLayer; }
    UWORD GetIndex() const { return mIndex; }
    const QList<eSoftFunction>& GetFunctionList() const { return mFunctions; }
    eSoftFunction GetSelectedFunction() const;
    cListSelectionWidget* GetFunctionSelect() const { return mFunctionSelect; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cChannelSelectWithMuteGroupsForm* GetChannelWithMutesSelect() const { return mChannelWithMutesSelect; }
    cChannelSelectForm* GetSendSelect() const { return mSendSelect; }
    cChannelSelectForm* GetReceiveSelect() const { return mReceiveSelect; }
    cInvertLEDForm* GetInvertLED() const { return mInvertLED; }
    cPAFLChannelSelectForm* GetPAFLSelect() const { return mPAFLSelect; }
    cFXUnitSelectForm* GetFXUnitSelect() const { return mFXUnitSelect; }
    cCustomMIDISoftkeyForm* GetCustomMIDI() const { return mCustomMIDI; }
    cSceneControlForm* GetSceneControl() const { return mSceneControl; }
    cMuteGroupSelectForm* GetMuteGroupSelect() const { return mMuteGroupSelect; }
    cLayerSelectSubForm* GetLayerSelect() const { return mLayerSelect; }
    cSwitchWidget* GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget* GetCancelSwitch() const { return mCancelSwitch; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidUnsavedPopup() const { return mInvalidUnsavedPopup; }
    // Shown frames, for tests.
    QList<QWidget*> GetShownFrames() const;

public slots:
    void FunctionComboSelectionChanged(int Index);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();
    void ChannelSelectionValidityChanged();
    void ReceiveChannelTypeChanged(eChannelStripType type);
    void FormControlsChanged();
    void ExternalCloseRequest(QPoint point);

private:
    const cTouchScreenServices& mServices;

    void PopulateFunctionList();
    void RevertToStored();
    void CloseForm();
    bool CustomMIDIFits() const;

    cFormBase* mOwner;
    cIPCtlrUIManager* mManager;
    bool mDedodUri;
    QList<eSoftFunction> mFunctions;
    cListSelectionWidget* mFunctionSelect = nullptr;
    cListboxControlDriverWrapper* mFunctionDriver = nullptr;
    UBYTE mLayer = 0;
    UWORD mIndex = 0;
    QRect mFormRect;
    QList<QWidget*> mAllFrames;
    QList<cChannelSelectForm*> mVisible;
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QWidget* mChannelSelectWithMutesFrame = nullptr;
    QWidget* mInvertLEDFrame = nullptr;
    QWidget* mPAFLChannelSelectFrame = nullptr;
    QWidget* mSendChannelSelectFrame = nullptr;
    QWidget* mReceiveChannelSelectFrame = nullptr;
    QWidget* mFXUnitSelectFrame = nullptr;
    QWidget* mCustomMIDIFrame = nullptr;
    QWidget* mSceneControlFrame = nullptr;
    QWidget* mMuteGroupSelectFrame = nullptr;
    QWidget* mLayerSelectFrame = nullptr;
    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelWithMutesSelect = nullptr;
    cInvertLEDForm* mInvertLED = nullptr;
    cPAFLChannelSelectForm* mPAFLSelect = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    cFXUnitSelectForm* mFXUnitSelect = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDI = nullptr;
    cSceneControlForm* mSceneControl = nullptr;
    cMuteGroupSelectForm* mMuteGroupSelect = nullptr;
    cLayerSelectSubForm* mLayerSelect = nullptr;
    bool mDirty = false;
    bool mSelectionValid = false;
    bool mShown = false;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidUnsavedPopup = nullptr;
};
