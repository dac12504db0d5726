#pragma once

// The popup in which the user sets what one knob or fader of an IP controller
// does on one layer: a function from the list the control offers, the
// channel (or the send and receive channels) it controls, then Apply hands
// the new setting to the side's IP-controller UI manager. Opening, Cancel
// and Close never change a stored setting; a stored function the list does
// not offer is shown by its own name and counts as unchanged.
//
// GUI thread only; stored settings are read as copies from the manager.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>

#include <memory>

class QPoint;
class cChannelSelectForm;
class cFormBase;
class cIPCtlrUIManager;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;

class cIPCtlrContinuousControllerAdvancedSetupForm : public cSquishableWidget
{
    Q_OBJECT

public:
    // services outlive the form.
    cIPCtlrContinuousControllerAdvancedSetupForm(const cTouchScreenServices& services, cFormBase* owner, bool dedodUri,
                                                 QWidget* parent);
    ~cIPCtlrContinuousControllerAdvancedSetupForm() override;

    void ContinuousControllerWidgetPressed(UBYTE layer, UWORD index);
    void Display();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);

    void Apply();
    void Cancel();
    // Closes without a question.
    void Close();
    void SelectFunctionInList(eIPCtlrContinuousControllerFunction function);
    QString GetNamePrefix() const;
    QString GetSelectedCCLabelString() const;
    void SetUIFromSetting(const cIPCtlrContinuousControllerSetting* setting);
    // A new setting owned by the caller.
    cIPCtlrContinuousControllerSetting* BuildNewSettingFromUI() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void ResetAllForms();

    bool IsDirty() const { return mDirty; }
    bool IsSelectionValid() const { return mSelectionValid; }
    bool IsShown() const { return mShown; }
    UBYTE GetLayer() const { return mLayer; }
    UWORD GetIndex() const { return mIndex; }
    const QList<eIPCtlrContinuousControllerFunction>& GetFunctionList() const { return mFunctions; }
    cListSelectionWidget* GetFunctionSelect() const { return mFunctionSelect; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cChannelSelectForm* GetSendSelect() const { return mSendSelect; }
    cChannelSelectForm* GetReceiveSelect() const { return mReceiveSelect; }
    cSwitchWidget* GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget* GetCancelSwitch() const { return mCancelSwitch; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidUnsavedPopup() const { return mInvalidUnsavedPopup; }

signals:
    void SettingChanged(UBYTE LayerIndex, UWORD CCIndex);

public slots:
    void FunctionComboSelectionChanged(int Index);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();
    void ChannelSelectionValidityChanged();
    void FormControlsChanged();
    void SelectedUnitChangedSlot();
    void ExternalCloseRequest(QPoint point);

private:
    const cTouchScreenServices& mServices;

    void ShowHideFrames(const QList<QWidget*>& frames);
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    eIPCtlrContinuousControllerFunction SelectedFunction() const;
    void RevertToStored();
    void CloseForm();

    cFormBase* mOwner;
    bool mDedodUri;
    cIPCtlrUIManager* mManager;
    cStyledPanel* mMainPanel = nullptr;
    cListSelectionWidget* mFunctionSelect = nullptr;
    cListboxControlDriverWrapper* mFunctionDriver = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QWidget* mReceiveChannelSelectFrame = nullptr;
    QWidget* mSendChannelSelectFrame = nullptr;
    UBYTE mLayer = 0;
    UWORD mIndex = 0;
    QRect mFormRect;
    QList<QWidget*> mAllFrames;
    QList<cChannelSelectForm*> mVisible;
    QList<eIPCtlrContinuousControllerFunction> mFunctions;
    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    bool mDirty = false;
    bool mSelectionValid = false;
    bool mRevertable = false;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mBlank;
    eIPControllerManagerType mType = eIPControllerLumbra;
    bool mShown = false;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidUnsavedPopup = nullptr;
};
