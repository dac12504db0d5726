#pragma once

// The scenes screen's "Scene Manager" page: the 500 scenes or the current
// cue list, the current and go rows, and what the user does to the selected
// scene: Go, Undo Go, Store, Delete, Copy, Paste, Lock, its name,
// description and cross-fade time, its recall filter and embedded recalls,
// and the "Scene Options" panel of the eight scene preferences. The form
// keeps no scene data: it reads the scene client and its two scene data
// objects and acts through them; what changes comes back as the client's
// signals.
//
// With no scene selected the scene operations send nothing. A request a busy
// data object refuses is not shown as done: the fields and the lock show the
// cached header.
//
// GUI thread: the client's signals arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>
#include <QString>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class cEmbeddedPatchRecallForm;
class cFormContextMenu;
class cImageWidget;
class cKVCCFormat;
class cKeyboardForm;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cScenesListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;
class iRecallFilterForm;

class cScenesForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "ScenesForm";
    static constexpr char cCrossFadeDriverName[] = "Scene Cross Fade TextField";
    static constexpr char cListDriverName[] = "Scenes List";
    // The cross-fade box's range: 0 to 20.0 s in 1/256 s.
    static constexpr UWORD cCrossFadeMaximum = 5120;
    static constexpr int cNameLength = 20;
    static constexpr int cDescriptionLength = 300;
    static constexpr int cDescriptionLines = 6;

    enum ePopup
    {
        POPUP_DELETE = 0,
        POPUP_RECALL,
        POPUP_UNDO_RECALL,
        POPUP_OVERWRITE,
        POPUP_PASTE,
        POPUP_UNLOCK,
        POPUP_COUNT
    };
    enum eKeyboardField
    {
        FIELD_NONE = 0,
        FIELD_NAME = 1,
        FIELD_DESCRIPTION = 2,
    };
    enum eOption
    {
        OPTION_OVERWRITE_CONFIRMATION = 0,
        OPTION_RECALL_CONFIRMATION,
        OPTION_DISPLAY_LAST_RECALLED,
        OPTION_AUTO_STORE,
        OPTION_AUTO_INCREMENT,
        OPTION_TRACK_EMBEDDED,
        OPTION_GO_ON_TOUCH,
        OPTION_DISABLE_SURFACE_CONTROLS,
        OPTION_COUNT
    };

    // client is borrowed and outlives the form.
    // services outlive the form.
    cScenesForm(const cTouchScreenServices& services, eTouchScreenType type, cSceneManagerIntermediateClient* client,
                QWidget* parent, sScenesScreenParts parts = {});
    ~cScenesForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void AboutToHideForm() override;
    void AboutToShowForm() override;
    bool TabCanClose() const override;
    // Every popup the form owns answers here.
    void ActionPopupResult(cPopupMessage* Source, eMessageResult Result) override;

    // The selected scene's number plus one; 0xFFFF (traced) with none.
    UWORD GetSelectedScene();
    void SetButtonsEnabled(bool enabled);
    void UpdateForLock();
    void UpdateForLock(UWORD unused, bool locked);
    void SetSceneNameLabelText(QString text);
    void UpdateCueListWidgetsToPlaylist();
    void AllScenesListSelected();
    void CueListSelected();
    void PerformRecall();
    void PerformStore();
    void PerformPaste();
    void PerformLock();

    cScenesListboxWidget* GetSceneList() const { return mSceneList; }
    QLineEdit* GetNameEdit() const { return mNameEdit; }
    QPlainTextEdit* GetDescriptionEdit() const { return mDescriptionEdit; }
    cImageWidget* GetNameEditIcon() const { return mNameEditIcon; }
    cValueWidget* GetCrossFadeBox() const { return mCrossFadeBox; }
    cUserControlDriverWrapper* GetCrossFadeDriver() const { return mCrossFadeDriver; }
    cSwitchWidget* GetButton(const char* objectName) const;
    cSwitchWidget* GetOption(eOption option) const { return mOptions[size_t(option)]; }
    cFormContextMenu* GetOptionsPanel() const { return mOptionsPanel; }
    cPopupMessage* GetPopup(ePopup popup) const;
    // Made at the first opening of the name or the description: null before.
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    eKeyboardField GetKeyboardField() const { return mKeyboardField; }
    cLabeledComponent* GetEmptyCueListInfo() const { return mEmptySceneListInfo; }
    cTextDisplay* GetRecallActiveLabel() const { return mRecallActiveLabel; }
    cEmbeddedPatchRecallForm* GetEmbeddedRecallForm() const { return mEmbeddedRecallForm; }
    // Made at the first press of Recall Filter: null before.
    cFormBase* GetRecallFilterForm() const { return mRecallFilterFormBase; }
    bool IsRecallFilterShown() const { return mRecallFilterShown; }
    bool AreButtonsEnabled() const { return mButtonsEnabled; }
    cStyledPanel* GetListPanel() const { return mListPanel; }
    cStyledPanel* GetControlsPanel() const { return mControlsPanel; }

public slots:
    void RecallButtonPressed();
    void UndoRecallButtonPressed();
    void DeleteButtonPressed();
    void StoreButtonPressed();
    void CopyButtonPressed();
    void PasteButtonPressed();
    void EmbeddedPatchRecallButtonPressed();
    void LockButtonPressed();
    void RecallSafesPressed();
    void SwitchToCueListEditor();
    void NameButtonPressed();
    void DescriptionButtonPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void SelectedListChanged(cSwitchWidget* Button);
    void SelectedSceneChanged(bool IndexChanged);
    void SceneListItemClicked();
    void RecallSafesClosing(bool ApplyChanges);
    void EmbeddedPatchRecallFormState(bool Displaying);

    void SceneHeaderChanged(UWORD SceneNumber);
    void CuelistChanged();
    void DedodUriSceneRecallFilterReceived();
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneRecalled(QString SceneName, UWORD SceneNumber);
    void LastSceneRecalledChanged(UWORD SceneNumber);
    void DedodUriSceneRecalCrossFadeUpdated();
    void SceneRecalActiveUpdated();
    void SceneUpdateAutoScopeActiveStatusChangedSlot(bool Active);
    void SelectedSceneListChangedExternally(bool CueList);
    void PreviewModeStatusChangedSlot(bool) {}

    void PermissionChanged(bool Granted, eUserPermissions Permission, bool InitialChange = false);
    void InputOrMixerConfigurationChanged();

    void SceneStoreConifmrationChange(bool Value);
    void SceneRecallConifmrationChange(bool Value);
    void SceneDisplayLastRecalledChange(bool Value);
    void SceneAutoUpdateChange(bool Value);
    void SceneAutoIncrementChange(bool Value);
    void SceneMoveCurrentWithEmbedded(bool Value);
    void SceneGoOnTouchChange(bool Value);
    void SceneDisableSurfaceControlsChange(bool Value);

    void SceneNameChanged(UWORD SceneNumber);
    void SceneDescriptionChanged(UWORD SceneNumber);

private:
    const cTouchScreenServices& mServices;
    void CreateUI();
    void CreateCrossFade(QWidget* parent);
    void CreateSetupMenuPopup();
    void CreatePermissionOverlays();
    void ConnectSignals();
    // The selected scene's number, or 0xFFFF (traced) with none.
    UWORD SelectedSceneNumber();
    bool SceneLocked(UWORD scene) const;
    bool SceneHoldsData(UWORD scene) const;
    bool HasPermission(eUserPermissions permission) const;
    bool Preference(int preference) const;
    // "\"name\"" or the number plus one.
    QString SceneLabel(UWORD scene) const;
    void AskOrRun(ePopup kind, bool ask, const QString& title, const QString& text, void (cScenesForm::*action)());
    void RunAction(ePopup kind);
    void ShowNameAndDescription(UWORD scene);
    void ReleaseCrossFade();
    void RunUndo();
    void RunDelete();
    void OpenKeyboard(eKeyboardField field);
    void MakeKeyboard();
    // False when the touch screen's forms have no recall filter form.
    bool MakeRecallFilterForm();
    // The scene data objects are idle and their manager found: a request is sent.
    bool EngineDataReady() const;

    cSceneManagerIntermediateClient* mClient;
    sScenesScreenParts mParts;
    std::array<cSceneListWidgetPainter*, ScenesScreen::cSceneCount> mAllScenesItems{};
    std::array<cSceneListWidgetPainter*, ScenesScreen::cSceneCount> mCueListItems{};
    std::array<UWORD, ScenesScreen::cSceneCount> mCueListPositions{};

    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mListPanel = nullptr;
    cScenesListboxWidget* mSceneList = nullptr;
    cLabeledComponent* mEmptySceneListInfo = nullptr;
    cSwitchWidget* mEditCueListButton = nullptr;
    cSwitchWidget* mCurrentPlaylistButton = nullptr;
    cSwitchWidget* mAllScenesButton = nullptr;
    cStyledPanel* mControlsPanel = nullptr;
    QLineEdit* mNameEdit = nullptr;
    cImageWidget* mNameEditIcon = nullptr;
    QPlainTextEdit* mDescriptionEdit = nullptr;
    cImageWidget* mDescriptionEditIcon = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mUndoRecallButton = nullptr;
    cTextDisplay* mRecallActiveLabel = nullptr;
    cSwitchWidget* mCopyButton = nullptr;
    cSwitchWidget* mPasteButton = nullptr;
    cLabeledComponent* mCrossFade = nullptr;
    cValueWidget* mCrossFadeBox = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cSwitchWidget* mRecallSafesButton = nullptr;
    cSwitchWidget* mStoreButton = nullptr;
    cSwitchWidget* mLockButton = nullptr;
    cSwitchWidget* mEmbeddedPatchRecallButton = nullptr;

    // The name the field shows, before it is shortened to fit.
    QString mSceneName;
    // The full keyboard is some 140 widgets, most scenes never renamed:
    // made at its first opening and kept.
    cKeyboardForm* mKeyboard = nullptr;
    eKeyboardField mKeyboardField = FIELD_NONE;
    cRadioButtonContainer* mListRadioContainer = nullptr;
    std::array<QPointer<cPopupMessage>, POPUP_COUNT> mPopups;
    cKVCCFormat* mCrossFadeFormat = nullptr;
    cUserControlDriverWrapper* mCrossFadeDriver = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    // The recall filter form loads its safes matrix page when made: made at
    // the first press of Recall Filter and kept, placed where the form stood
    // when it was made.
    iRecallFilterForm* mRecallFilterForm = nullptr;
    cFormBase* mRecallFilterFormBase = nullptr;
    bool mRecallFilterFormAsked = false;
    QRect mRecallFilterRect;
    // The scene (0-based) the recall filter form was opened for.
    UWORD mRecallFilterScene = ScenesScreen::cNoScene;
    cEmbeddedPatchRecallForm* mEmbeddedRecallForm = nullptr;
    cFormContextMenu* mOptionsPanel = nullptr;
    std::array<cSwitchWidget*, OPTION_COUNT> mOptions{};

    bool mRecallFilterShown = false;
    bool mEmbeddedRecallDisplayed = false;
    bool mButtonsEnabled = true;
    bool mUnified = false;
};
