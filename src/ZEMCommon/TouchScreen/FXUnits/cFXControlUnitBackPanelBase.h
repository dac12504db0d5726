#pragma once

// The rear view of one FX unit: it patches the unit's two inputs and shows
// where its two outputs go. The user picks a patching type ("Unassigned",
// "Insert" into a channel's insert loop, or "Mix->Return" from a mix
// output) and a source; the pick is only a proposal, compared after every
// change with the unit's present patch to decide whether Apply and Cancel
// may be pressed, until Apply hands the patching model its tasks. Cancel and
// every patch change from elsewhere bring the controls back to the present
// patch. The subclass gives the look of the unit's effect. The patch, names,
// pictures and configuration changes come from the context it is built with.
//
// Threads: GUI thread. The unit's and the UI manager holder's signals come
// through automatic connections (queued from the message pump). Channel
// renames may be told on any thread; they are handed to the GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QImage>
#include <QString>

class QScrollArea;
class QWidget;
class cAudioSendReceivePointManager;
class cColouredWidget;
class cFXUnit;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cScrollArea;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

class cFXControlUnitBackPanelBase : public cFormBase, public cNameChangeListener
{
    Q_OBJECT

public:
    // Patching types: the entries of the patching-type list.
    enum ePatchingType
    {
        PATCHING_UNASSIGNED = 0,
        PATCHING_INSERT = 1,
        PATCHING_MIX_RETURN = 2,
    };

    cFXControlUnitBackPanelBase(cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cFXControlUnitBackPanelBase() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // Any thread: the descriptions follow on the GUI thread.
    void NameChanged(sChannelStripKey key, QString name) override;
    // Gives the backgrounds and text styles of the unit's effect.
    virtual void SetFxUnitBackPaneStyle() = 0;

    // The proposal.
    sAudioSource GetSelectedInsertFXAudioSource(bool dualMono, bool left) const;
    sAudioSource GetSelectedSystemFXAudioSource() const;
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    sChannelStripKey GetSystemFXChannelKey() const { return mSystemFXChannelKey; }
    sChannelStripKey GetInsertFXLeftChannelKey() const { return mInsertFXLeftChannelKey; }
    sChannelStripKey GetInsertFXRightChannelKey() const { return mInsertFXRightChannelKey; }
    const QImage& GetSystemFXBackground() const { return mSystemFXBackground; }
    const QImage& GetInsertFXBackground() const { return mInsertFXBackground; }
    const QImage& GetExpandedIOBackground() const { return mExpandedIOBackground; }

    // The controls, children of the panel (or of the outputs view).
    cTextDisplay* mReceivePointName = nullptr;
    cTextDisplay* mPatchFromLabel = nullptr;
    cTextDisplay* mSystemFXChannelNumberLabel = nullptr;
    cTextDisplay* mSystemFXInputDescription = nullptr;
    cTextDisplay* mInsertFXChannelNumberLabel = nullptr;
    cTextDisplay* mInsertFXInputLeftDescription = nullptr;
    cTextDisplay* mInsertFXInputRightDescription = nullptr;
    cListSelectionWidget* mPatchingTypeList = nullptr;
    cListboxControlDriverWrapper* mPatchingTypeListDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cImageWidget* mApplyCross = nullptr;
    cImageWidget* mCancelCross = nullptr;
    cListSelectionWidget* mSystemFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mSystemFXChannelTypeListDriver = nullptr;
    cValueWidget* mSystemFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mSystemFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mViewOutputsSwitch = nullptr;
    cSwitchWidget* mUnassignOutputsButton = nullptr;
    cPopupMessage* mUnassignOutputsPopup = nullptr;
    cTextDisplay* mConfigurationChangedText = nullptr;
    cColouredWidget* mOutputsOverlay = nullptr;
    cStyledPanel* mOutputsPanel = nullptr;
    QWidget* mOutputsContents = nullptr;
    cScrollArea* mOutputsScrollArea = nullptr;
    cTextDisplay* mOutputTargetsTitle = nullptr;
    cTextDisplay* mOutputLabels[2] = {nullptr, nullptr};
    cTextDisplay* mOutputTargets[2] = {nullptr, nullptr};
    cListSelectionWidget* mInsertFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mInsertFXChannelTypeListDriver = nullptr;
    cValueWidget* mInsertFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mDualMonoSwitch = nullptr;
    cValueWidget* mInsertFXDualMonoLeftChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXDualMonoLeftChannelNumberRepresenter = nullptr;
    cValueWidget* mInsertFXDualMonoRightChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXDualMonoRightChannelNumberRepresenter = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

    void CreateControls();
    void PopulateSystemFXChannelTypeList();
    void ShowInsertFXControls();
    void HideInsertFXControls();
    void ShowSystemFXControls();
    void HideSystemFXControls();
    void UpdateInsertFXControls(sAudioSource source);
    void UpdateSystemFXControls(sAudioSource source);
    void ApplyInsertVisibilityRule();
    // The number, its caption and description by the system list's entry.
    void ShowSystemFXChannelNumber(int index);

    // The change check.
    void CheckDirtyStatus();
    void CheckDirtyUnassigned();
    void CheckDirtyInsert();
    void CheckDirtySystemFX();
    void UpdateChannelStripKeys(sChannelStripKey system, sChannelStripKey left, sChannelStripKey right);
    bool SetInsertFXInputLeftDescription();
    bool SetInsertFXInputRightDescription();
    // True when the channel is unavailable.
    bool SetSystemFXInputDescription(sAudioSource source);
    // Whether the present patch of the two inputs is inconsistent.
    bool IsPresentPatchFaulty() const;
    sAudioSource PresentSource(UBYTE input) const;
    // Whether the unit's own FX send bus exists in the mixer configuration.
    bool IsFXSendBusAvailable() const;

    void ApplyNewInsertFXSendAndReturn();
    void ApplyNewSystemFX();

    cFXUnit* mFXUnit;
    QImage mSystemFXBackground;
    QImage mInsertFXBackground;
    QImage mExpandedIOBackground;
    sChannelStripKey mSystemFXChannelKey;
    sChannelStripKey mInsertFXLeftChannelKey;
    sChannelStripKey mInsertFXRightChannelKey;
    bool mSyncing = false;
    const sFXUnitContext mContext;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager = nullptr;
    cUINameColourManager* mNameColourManager = nullptr;

private slots:
    void LayoutControls();
    void EFXUnitTypeChanged();
    void SyncState();
    void PatchingTypeChanged(int Index);
    void SystemFXChannelTypeChanged(int Index);
    void SystemFXChannelNumberChanged(UWORD SelectedData);
    void InsertFXChannelTypeChanged(int Index);
    void InsertFXChannelNumberChanged(UWORD SelectedData);
    void DualMonoStateChangedSignal(UBYTE NewState);
    void InsertFXDualMonoLeftChannelNumberChanged(UWORD SelectedData);
    void InsertFXDualMonoRightChannelNumberChanged(UWORD SelectedData);
    void ApplyPressed();
    void CancelPressed();
    void ViewOutputsStateChangedSignal(UBYTE NewState);
    void UnassignOutputsPressed();
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void Resize();

private:
    // Runs body inside the guard; the outermost call checks afterwards.
    template<class tBody>
    void Guarded(tBody body);
    void RefreshDescriptionsFor(sChannelStripKey key);
};
