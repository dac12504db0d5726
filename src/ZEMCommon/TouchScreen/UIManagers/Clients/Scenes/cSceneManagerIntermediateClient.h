#pragma once

// The user interface's one door to scenes. The scene forms store, recall,
// copy, paste and delete scenes, move the current and go positions, run Go,
// edit and file cue lists and preview and apply scene updates through it;
// every change of scene state reaches them as one of its signals. It drives
// the surface's "Scene Manager Intermediate" by command and mirrors its
// state through linked parameters, owns one scene data object for each of
// the two scene managers (engine and surface), follows the engine's
// embedded recall and scene manager for the recall activity, the cross-fade
// that starts and the update scope, and animates each scene's cross-fade on
// the tick.
//
// Commands made before the scene controller is found are dropped with a
// trace (the client is its seek's: a seek that finds nothing leaves it
// unfound).
//
// Threads: commands and local operations run on the GUI thread; the local
// operations and informs take the dispatch lock around what they touch of
// the network objects. Messages, the data objects' calls and the tick run on
// the message pump, and the signals they emit reach forms through queued
// connections. The name lists (cue files, the loaded cue file, the scenes to
// update) change on the GUI thread only: the pump's news of them arrives
// through queued connections to this object's own slots. Flags, positions,
// the cue list and the cross-fade tables are single values that forms read
// without a lock.

#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <string>

class cDedodUriSceneSafesOrRecallFilter;
class cPreferencesManagerClient;
class cShowManagerClient;
class cSurfaceSceneSafesOrRecallFilter;
class cUIUserProfileManager;
class iTimedNotificationPopup;

// What the scene client reaches besides the network. Each may be null: no
// preferences, controls are never disabled; no user profiles, every
// permission is held; no popup, its texts are traced; no show manager
// client, a show recall is not heard.
struct sSceneClientServices
{
    std::string mEnginePrefix;
    std::string mSurfacePrefix;
    cPreferencesManagerClient* mPreferences = nullptr;
    cUIUserProfileManager* mUserProfiles = nullptr;
    iTimedNotificationPopup* mPopup = nullptr;
    cShowManagerClient* mShowManager = nullptr;
};

class cSceneManagerIntermediateClient : public QObject, public cServerClient, public cSceneManagerIntermediateDataParent
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Scene Manager Intermediate Client";
    static constexpr char cDedodUriDataName[] = "Client DedodUri Scene Manager Intermediate Data";
    static constexpr char cSurfaceDataName[] = "Client Surface Scene Manager Intermediate Data";
    static constexpr UWORD cNumberOfParameters = 38;
    // The client's own parameters beyond the scene controller's: the engine's
    // embedded recall running, the scene whose cross-fade starts and the
    // engine's update status.
    static constexpr UWORD M_REMOTE_RECALL_ACTIVE = PARAMETER_BASE + 35;
    static constexpr UWORD M_CROSS_FADE_START = PARAMETER_BASE + 36;
    static constexpr UWORD M_REMOTE_UPDATE_SCOPE = PARAMETER_BASE + 37;
    static constexpr int cPopupMilliseconds = 2000;
    // A finished fade is held this many ticks (counted -1 down to this).
    static constexpr SLONG cFadeHoldEnd = -99;
    static constexpr UWORD cTicksPerSecond = 50;
    // Cross-fade times are in 1/256 s.
    static constexpr UWORD cCrossFadeTimeUnits = 256;

    explicit cSceneManagerIntermediateClient(const sSceneClientServices& services);
    ~cSceneManagerIntermediateClient() override;

    // ---- network object ----
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // ---- the data objects' reports (message pump) ----
    void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) override;
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override;
    void SceneStored(eSceneDataTarget target, UWORD scene) override;
    void SceneReceived(eSceneDataTarget target) override;
    void GetSceneFailed(eSceneDataTarget target) override;
    void SceneSet(eSceneDataTarget target) override;
    void SetSceneFailed(eSceneDataTarget target) override;
    void ScenesUpdated(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override;
    void PreviewModeStatusChanged(eSceneDataTarget target, bool on) override;
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    UWORD GetCurrentSceneNumber(eSceneDataTarget target) override;

    // ---- commands to the scene controller (GUI thread) ----
    void UndoRecall();
    void Copy(UWORD SceneNumber);
    void Paste(UWORD SceneNumber);
    void DeleteScene(UWORD SceneNumber);
    void PerformGo();
    void SceneStoreAll(UWORD SceneNumber);
    void StoreCurrentSettings();
    void RecallCurrentSettings();
    void SetCurrentSceneIndex(UWORD Index);
    void SetGoSceneIndex(UWORD Index);
    void SetCurrentAndGoSceneIndex(UWORD Current, UWORD Go);
    // 500 entries.
    void SetCuelist(const UWORD* CueList);
    // Names the stored-file check refuses are traced and not sent.
    void OpenCuelist(const QString& Name);
    void SaveCuelist(const QString& Name);
    void DeleteCuelist(const QString& Name);
    void SurfaceSceneRecallConfirmationReply(bool Confirmed);
    void SurfaceUndoSceneRecallConfirmationReply(bool Confirmed);
    void SurfaceSceneStoreConfirmationReply(bool Confirmed, UWORD SceneNumber);

    // ---- informs (GUI thread) ----
    void SetCueListSelected(bool UseCueList);
    // While a store or recall confirmation is open, the scene controller
    // ignores the surface's scene keys.
    void InformWaitingForSceneEditConfirmation(bool Waiting);

    // ---- local operations (GUI thread) ----
    void SetSceneUpdateRelativeMode(UBYTE State);
    void SetSceneUpdateAbsoluteMode(UBYTE State);
    void SetSceneUpdateManualScope(UBYTE State);
    void SetSceneUpdateAutoScope(UBYTE State);
    // KeepChanges matters when the preview ends: the previewed settings stay.
    void SetPreviewMode(bool On, bool KeepChanges);
    // Updates the scenes chosen (ScenesToUpdate) on both sides; the list stays.
    void ApplySceneUpdate(const cDedodUriSceneSafesOrRecallFilter* dedodUriFilter,
                          const cSurfaceSceneSafesOrRecallFilter* surfaceFilter);
    void PostGetSceneRecallFilters(UWORD SceneNumber);
    void SetSceneCrossFadeMax(UWORD SceneNumber);
    void StartSceneCrossFade(UWORD SceneNumber);

    // ---- state for the forms ----
    // 0xFFFF for an index of 500 or more and for an empty cue entry.
    UWORD SceneIndexToNumber(UWORD Index) const;
    UWORD GetLastSceneRecalled() const { return mLastSceneRecalled; }
    UWORD GetEngineLastSceneRecalled() const { return mEngineLastSceneRecalled; }
    bool CuelistExists(const QString& Name) const { return mCueFileNames.contains(Name); }
    UWORD GetCurrentSceneIndex() const { return mCurrentSceneIndex; }
    UWORD GetGoSceneIndex() const { return mGoSceneIndex; }
    bool IsCueListSelected() const { return mCueListSelected; }
    bool GetPreviewMode() const { return mPreviewMode; }
    bool GetEngineAutoUpdate() const { return mEngineAutoUpdate; }
    // Scenes update automatically: by the local scope, the remote one or
    // the engine's.
    bool IsAutoUpdateActive() const
    {
        return mLocalAutoScope || mRemoteUpdateScope == cSceneManager::SCENE_UPDATE_AUTO_SCOPE || mEngineAutoUpdate;
    }
    bool GetLocalAutoScope() const { return mLocalAutoScope; }
    UBYTE GetRemoteUpdateScope() const { return mRemoteUpdateScope; }
    UWORD GetCueListEntry(UWORD position) const;
    const QString& GetLoadedCueFileName() const { return mLoadedCueFileName; }
    bool IsLoadedCueFileDirty() const { return mLoadedCueFileDirty; }
    const QStringList& GetCueFileNames() const { return mCueFileNames; }
    bool IsSceneUpdating(eSceneDataTarget target) const;
    ULONG GetAddingObjects(eSceneDataTarget target) const;
    // Edited by the scene update form; emptied when a show is recalled.
    QList<int>& ScenesToUpdate() { return mScenesToUpdate; }
    bool IsCrossFadeRunning() const { return mCrossFadeRunning; }
    bool IsRecallActive() const { return mRecallActive; }
    bool IsRemoteRecallActive() const { return mRemoteRecallActive; }
    // Per scene: its cross-fade in ticks, the length of the fade last
    // started and the ticks left (above 0 fading, below 0 finished and
    // held, 0 idle). 0 for scenes of 500 and above.
    UWORD GetCrossFadeLength(UWORD scene) const;
    UWORD GetCrossFadeTotal(UWORD scene) const;
    SLONG GetCrossFadeCountdown(UWORD scene) const;
    // A cross-fade time (1/256 s) in ticks: 0 for none, at least 1 otherwise.
    static UWORD CrossFadeTicks(UWORD time);

    cDedodUriSceneManagerIntermediateData& DedodUriData() { return *mDedodUriData; }
    cSurfaceSceneManagerIntermediateData& SurfaceData() { return *mSurfaceData; }

Q_SIGNALS:
    void SceneRecalledSignal(QString SceneName, UWORD SceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void LastRecalledSceneNumberChanged(UWORD CurrentSceneIndex);
    void DedodUriSceneRecalCrossFadeUpdated();
    void SceneRecalActiveUpdated();
    void SelectedSceneListChanged(bool UseCueList);
    void GoPerformedSignal();
    void ScenesUpdateCompleteSignal();
    void DedodUriSceneRecallFilterReceived(UWORD SceneNumber);
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);
    void SceneCopying(UWORD SceneNumber);
    void ScenePasteing(UWORD SceneNumber);
    void SceneStoring(UWORD SceneNumber);
    void SceneListFull();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void SurfaceUpdateSwitchIsPressed();
    void SurfaceSceneRecallConfirmationRequest(UWORD SceneIndex);
    void SurfaceUndoSceneRecallConfirmationRequest();
    void SurfaceSceneStoreAllConfirmationRequest(UWORD SceneIndex);
    void CuelistChanged();
    void CueFileListChanged();
    void LoadedCuelistDirtyChanged(bool NowDirty);
    void DisplaySceneAddingObjectsBusyStatus();
    void RemoveSceneAddingObjectsBusyStatus();
    void SceneAddingObjectsBusyStatusChanged(int NumberOfAddObjects);
    void PreviewModeStatusChangedSignal(bool PreviewModeStatus);
    void AutoUpdateStatusChangedSignal(bool AutoUpdateActive);
    void RemoteAutoUpdateStatusChangedSignal();
    void ClearCueFileList();
    void AddCueFileName(QString FileName);
    void DeleteCueFileName(QString FileName);
    void CueFileNameLoading(QString FileName);
    void CueFileNowDirty(bool NowDirty);

private Q_SLOTS:
    void SceneCopied(UWORD SceneNumber);
    void ScenePasted(UWORD SceneNumber);
    void SceneWasStored(UWORD SceneNumber);
    void SceneListWasFull();
    void SurfaceUpdateSwitch();
    void ClearingCueFileList();
    void AddingCueFileName(QString FileName);
    void DeleteingCueFileName(QString FileName);
    void CueFileNameLoaded(QString FileName);
    void CueFileNowDirtyChanged(bool NowDirty);
    void ShowRecalled(QString ShowName);

private:
    enum eSide : int
    {
        ENGINE_SIDE = 0,
        SURFACE_SIDE = 1,
        NUMBER_OF_SIDES = 2,
    };

    void ServerFound() override;
    void CreateAssignments();
    void ConnectOwnSlots();

    // False (traced with the caller's signature) for a target other than
    // the engine's or the surface's.
    static bool IsKnownTarget(eSceneDataTarget target, const char* caller);
    static int SideOf(eSceneDataTarget target) { return target == SCENE_DATA_TARGET_DEDODURI ? 0 : 1; }

    // ---- messages ----
    bool HandleControllerMessage(cKVNetMessage& message);
    bool HandleOwnParameter(cKVNetMessage& message);
    void SceneRecalledMessage(const cKVNetMessage& message);
    void CurrentAndGoSceneSet(const cKVNetMessage& message);
    void CueListMessage(const cKVNetMessage& message);
    // A name string at 0; false (traced) when the payload holds no NUL.
    static bool ReadName(const cKVNetMessage& message, QString& name);
    // A one-byte flag; false (traced) when the payload is empty.
    static bool ReadFlag(const cKVNetMessage& message, bool& flag);
    static bool ReadWord(const cKVNetMessage& message, UWORD& word);
    void RemoteRecallActiveChanged(bool active);
    void RemoteUpdateScopeChanged(UBYTE scope);

    // ---- sends ----
    void SendCommand(UWORD method, const std::vector<UBYTE>& payload = {});
    void SendWord(UWORD method, UWORD word);
    void SendCueListName(UWORD method, const QString& name);
    void SendConfirmation(UWORD method, bool confirmed);
    void InformFlag(UWORD method, bool flag);

    // ---- cross-fades ----
    void StartFade(UWORD scene);
    void ComputeCrossFadeLength(UWORD scene);
    void SetRecallActive(bool active);
    void ShowPopup(const QString& text);

    sSceneClientServices mServices;
    std::unique_ptr<cDedodUriSceneManagerIntermediateData> mDedodUriData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;

    std::atomic<UWORD> mLastSceneRecalled{0xFFFF};
    std::atomic<UWORD> mEngineLastSceneRecalled{0xFFFF};
    std::atomic<UWORD> mCurrentSceneIndex{0};
    std::atomic<UWORD> mGoSceneIndex{0};
    std::atomic<bool> mCueListSelected{false};
    std::atomic<bool> mPreviewMode{false};
    std::atomic<bool> mEngineAutoUpdate{false};
    std::atomic<UBYTE> mRemoteUpdateScope{2};
    std::array<std::atomic<UWORD>, MAX_SCENES> mCueList;
    QString mLoadedCueFileName;
    bool mLoadedCueFileDirty = false;
    QStringList mCueFileNames;
    std::array<bool, NUMBER_OF_SIDES> mCurrentSettingsRecalled = {};
    std::array<ULONG, NUMBER_OF_SIDES> mAddingObjects = {};
    std::array<std::atomic<bool>, NUMBER_OF_SIDES> mScenesUpdating;
    QList<int> mScenesToUpdate;
    std::atomic<bool> mLocalAutoScope{false};
    std::atomic<bool> mCrossFadeRunning{false};
    std::atomic<bool> mRecallActive{false};
    std::atomic<bool> mRemoteRecallActive{false};
    std::array<std::atomic<UWORD>, MAX_SCENES> mCrossFadeLength;
    std::array<std::atomic<UWORD>, MAX_SCENES> mCrossFadeTotal;
    std::array<std::atomic<SLONG>, MAX_SCENES> mCrossFadeCountdown;
};
