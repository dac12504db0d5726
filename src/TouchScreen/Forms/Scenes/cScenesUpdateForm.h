#pragma once

// The scenes screen's "Update" page: which stored scenes a scene update
// writes (from all 500 or from the cue list; kept in the scene client's
// update list), its scope (Manual through the "Update Scope" popup, or Auto
// Tracking), its mode (Absolute or Relative) and Apply. The update is handed
// to the scene client; "Updating Scenes" shows until both scene managers
// report it done, and at most a bounded time (then the page resets as
// Cancel does).
//
// GUI thread: the client's signals arrive queued, except those it emits
// inside the page's own calls.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class QTimer;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cSceneUpdateSelectRangeForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cZEMListboxWidget;
class iUpdateScopePopup;

class cScenesUpdateForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "ScenesUpdateForm";
    static constexpr char cListDriverName[] = "Update Scenes List";
    // How long "Updating Scenes" waits for the managers: this, plus a
    // second per scene.
    static constexpr int cUpdateWaitBaseMs = 30000;
    static constexpr int cUpdateWaitPerSceneMs = 1000;
    static constexpr int cScenesUpdatedMs = 2000;

    // client is borrowed and outlives the form.
    // services outlive the form.
    cScenesUpdateForm(const cTouchScreenServices& services, eTouchScreenType type,
                      cSceneManagerIntermediateClient* client, QWidget* parent, sScenesScreenParts parts = {});
    ~cScenesUpdateForm() override;

    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* Source, eMessageResult Result) override;

    // Whether a scene may join the update: not locked, and holding data on
    // either side.
    bool IsEligible(UWORD scene) const;
    void UpdateButtonStates();
    void SetButtonsEnabled(bool selection, bool modes, bool apply, bool cancel);
    void UpdateCueListWidgetsToPlaylist();
    bool IsAutoScopeTracking() const { return mAutoScopeTracking; }
    bool IsSceneRecalled() const { return mSceneRecalled; }
    // The wait of the update now shown, 0 when none is.
    int GetUpdateWaitMs() const;
    // Ends the wait at once, as the timer does.
    void ExpireUpdateWait();

    cZEMListboxWidget* GetSceneList() const { return mSceneList; }
    cSwitchWidget* GetButton(const char* objectName) const;
    cTextDisplay* GetCountText() const { return mNumberOfSelectedScenesTextDisplay; }
    cTextDisplay* GetApplyHint() const { return mApplyChangesLabel; }
    cLabeledComponent* GetEmptyCueListInfo() const { return mEmptySceneListInfo; }
    cSceneUpdateSelectRangeForm* GetRangeForm() const { return mSelectRangeForm; }
    cPopupMessage* GetAutoScopePopup() const { return mAutoScopePopup; }
    cPopupMessage* GetUpdatingScenesPopup() const { return mUpdatingScenesPopup; }
    cPopupMessage* GetRelativeUnavailablePopup() const { return mRelativeUnavailablePopup; }
    cFormBase* GetUpdateScopePopup() const { return mManualScopeSafesPopupBase; }

public slots:
    void SceneListItemClicked();
    void SelectScenesAllButtonPressed();
    void SelectScenesNoneButtonPressed();
    void SelectScenesRangeModePressed();
    void RelativeModeButtonPressed();
    void AbsoluteModeButtonPressed();
    void ManualScopeButtonPressed();
    void AutoScopeButtonPressed();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void SelectedListChanged(cSwitchWidget* Button);
    void SceneHeaderChanged(UWORD SceneNumber);
    void CuelistChanged();
    void SceneUpdateCompleteSlot();
    void SelectedSceneListChangedSlot(bool UseCueList);
    void LastSceneRecalledChanged(UWORD SceneNumber);
    void AutoUpdateStatusChangedSlot(bool AutoUpdateActive);
    void SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges);
    void ManualScopeSafesPopupClosed();

private slots:
    void SwitchToCueListEditor();
    void UpdateTimedOut();

private:
    const cTouchScreenServices& mServices;
    void CreateUI();
    void CreatePopups();
    void ConnectSignals();
    void FillList();
    bool ShowsCueList() const;
    // The scene number of a shown row; 0xFFFF for none.
    UWORD SceneOfRow(int row) const;
    void WriteBack(const QList<int>& scenes);
    bool RelativeAllowed() const;
    void RefuseRelative();
    void ResetSwitches();
    void SetOn(cSwitchWidget* button, bool on);
    bool IsOn(const cSwitchWidget* button) const;
    void ShowUpdating();
    void EndUpdating();

    cSceneManagerIntermediateClient* mSceneClient;
    sScenesScreenParts mParts;
    std::array<cSceneListWidgetPainter*, ScenesScreen::cSceneCount> mAllScenesItems{};
    std::array<cSceneListWidgetPainter*, ScenesScreen::cSceneCount> mCueListItems{};

    cStyledPanel* mListPanel = nullptr;
    cStyledPanel* mControlsPanel = nullptr;
    cSwitchWidget* mAllScenesButton = nullptr;
    cSwitchWidget* mCurrentPlaylistButton = nullptr;
    cZEMListboxWidget* mSceneList = nullptr;
    cLabeledComponent* mEmptySceneListInfo = nullptr;
    cSwitchWidget* mEditCueListButton = nullptr;
    cSwitchWidget* mSelectScenesAllButton = nullptr;
    cSwitchWidget* mSelectScenesNoneButton = nullptr;
    cSwitchWidget* mSelectScenesRangeModeButton = nullptr;
    cTextDisplay* mNumberOfSelectedScenesTextDisplay = nullptr;
    cSwitchWidget* mManualScopeButton = nullptr;
    cSwitchWidget* mAutoScopeButton = nullptr;
    cSwitchWidget* mAbsoluteModeButton = nullptr;
    cSwitchWidget* mRelativeModeButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cTextDisplay* mApplyChangesLabel = nullptr;

    cListboxControlDriverWrapper* mSceneListDriver = nullptr;
    cRadioButtonContainer* mListRadioContainer = nullptr;
    cSceneUpdateSelectRangeForm* mSelectRangeForm = nullptr;
    cPopupMessage* mAutoScopePopup = nullptr;
    cPopupMessage* mUpdatingScenesPopup = nullptr;
    cPopupMessage* mRelativeUnavailablePopup = nullptr;
    iUpdateScopePopup* mManualScopeSafesPopup = nullptr;
    cFormBase* mManualScopeSafesPopupBase = nullptr;
    QTimer* mUpdateWait = nullptr;
    bool mAutoScopeTracking = false;
    bool mSceneRecalled = false;
};
