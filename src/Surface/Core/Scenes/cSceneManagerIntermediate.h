#pragma once

// "Scene Manager Intermediate": the surface's scene controller. It stands
// between whatever operates scenes (the scene keys through "Surface Scene
// Select", the user interface, the show sections) and the engine rack's and
// the surface's scene managers, reached through one proxy each. It keeps the
// current and the go position, and performs Go, Next, Previous, Store, New
// and Undo with their permission, preference and confirmation checks.
//
// Threads: everything runs on the message pump under the dispatch lock.
//
// Every wait for the managers is bounded (the controller is on the tick list
// for it): a recall or a store not confirmed within its time is given up
// (traced), and a Go waiting for its automatic store is dropped when that
// store is refused or does not complete; it is never carried out by a later
// store. A recall that a manager reports with no scene is reported as failed.

#include "KVNet/Core/cSeekObject.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"

#include <QString>

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class cNonVolatileStorageManager;
class cUserIdentification;
class iSceneControllerPreferences;

// What the show section of scenes is told of the scene transfers it asked for
// while it is registered with the controller.
class iSceneArchiverRestorer
{
public:
    virtual ~iSceneArchiverRestorer() = default;
    virtual void DedodUriSceneReceived() = 0;
    virtual void SurfaceSceneReceived() = 0;
    virtual void DedodUriSceneSet() = 0;
    virtual void SurfaceSceneSet() = 0;
    virtual void GetScenesFailed() = 0;
    virtual void SetScenesFailed() = 0;
};

class cSceneManagerIntermediate : public cSeekObject,
                                  public cSceneManagerIntermediateDataParent,
                                  public SceneManagerIntermediateProtocol::sNumbers
{
public:
    static constexpr const char* cName = SceneManagerIntermediateProtocol::cName;
    static constexpr UWORD cNumberOfParameters = SceneManagerIntermediateProtocol::cNumberOfParameters;
    static constexpr UWORD cCueListLength = MAX_SCENES;
    static constexpr int cCueListNameSize = SceneManagerIntermediateProtocol::cCueListNameSize;

    static constexpr UWORD Method(eParameter parameter) { return SceneManagerIntermediateProtocol::Method(parameter); }

    // Cue-list files, all in the surface's scenes folder: the live list under
    // its fixed name, and one file per saved cue list, the name (checked by
    // StoredFileNames) followed by the extension.
    static constexpr const char* CuelistExtension = ".cue";
    static constexpr const char* CUE_FILE_FILTER = "*.cue";
    static constexpr const char* cLiveCueListFileName = "Cuelist.dat";
    static constexpr UBYTE cCueListFileVersion = 1;
    // A list on the wire: 500 words, big-endian.
    static constexpr int cCueListWireSize = 2 * cCueListLength;
    using tCueList = std::array<UWORD, cCueListLength>;

    enum eCueFileAction : UBYTE
    {
        CUE_FILE_ADDED = 0,
        CUE_FILE_CHANGED = 1,
        CUE_FILE_DELETED = 2,
        CUE_FILE_LOADED = 3,
    };
    enum eSyncDirection : UBYTE
    {
        SYNC_UPLOAD = 0,
        SYNC_DOWNLOAD = 1,
    };
    // A transfer the peer does not answer within this many ticks has failed.
    static constexpr int cCueSyncWaitTicks = 500;

    // Bounded waits, in 20 ms ticks. A store is given up a little after the
    // proxy's own store wait, so that the proxy's report normally comes first.
    static constexpr int cRecallWaitTicks = 1500;
    static constexpr int cStoreWaitTicks = cSceneManagerIntermediateData::cStoreTimeoutTicks + 100;

    // Battery-backed guard words of the cue-list region.
    static constexpr UWORD cCueListFirstSentinel = 9890;
    static constexpr UWORD cCueListSecondSentinel = 50456;

    // storage null: the cue-list region lives in ordinary memory. user null:
    // no login on this unit, nothing is refused for permission. preferences
    // null: no confirmations, controls enabled. enginePrefix: the engine
    // discovery object's host prefix. objectName: the registered name, the
    // usual one unless a second controller stands in one process (its proxies
    // then take names of their own).
    cSceneManagerIntermediate(cNonVolatileStorageManager* storage, cUserIdentification* user,
                              const iSceneControllerPreferences* preferences, const char* enginePrefix = "",
                              const char* objectName = cName);
    ~cSceneManagerIntermediate() override;

    // ---- network object ----
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // ---- proxy listener ----
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override;
    void SceneStored(eSceneDataTarget target, UWORD scene) override;
    void SceneReceived(eSceneDataTarget target) override;
    void GetSceneFailed(eSceneDataTarget target) override;
    void SceneSet(eSceneDataTarget target) override;
    void ScenesUpdated(eSceneDataTarget target) override;
    void SetSceneFailed(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    UWORD GetCurrentSceneNumber(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override;
    void PreviewModeStatusChanged(eSceneDataTarget target, bool on) override;
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    void SceneStoreFailed(eSceneDataTarget target, UWORD scene) override;

    // ---- for the show sections and the user interface ----
    void ShowRecalled();
    void ImportScene(UWORD scene, const cDedodUriScene& dedodUriScene, const cSurfaceScene& surfaceScene);
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;
    // False when the proxy refused the fetch (it is busy): no event follows.
    bool PostGetDedodUriScene(UWORD scene);
    bool PostGetSurfaceScene(UWORD scene);
    // Null while no show section is working.
    void SetSceneArchiverRestorer(iSceneArchiverRestorer* restorer) { mSceneArchiverRestorer = restorer; }
    void StoreCurrentSettings();
    void RecallCurrentSettings();
    void Recall(UWORD scene);
    // True when both stores were sent.
    bool SceneStoreAll(UWORD scene);
    void UndoRecall();
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void DeleteScene(UWORD scene);
    void PerformGo(bool override, bool advance);
    void RequestSceneRecallConfirmation(bool override, bool advance);
    void RequestUndoSceneRecallConfirmation();
    void RequestSceneStroreAllConfirmation(UWORD scene);
    void IncrementGoSceneIndex();
    void DecrementGoSceneIndex();
    void SendAutoUpdateLEDMessage();

    // ---- positions ----
    void SetCurrentSceneIndex(UWORD position, bool forced = false);
    void SetGoSceneIndex(UWORD position, bool forced = false);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool forced = false);
    UWORD GetCurrentSceneIndex() const { return mCurrentPosition; }
    UWORD GetGoSceneIndex() const { return mGoPosition; }
    // NO_SCENE for a position of 500 or more and for an empty cue entry.
    UWORD SceneIndexToNumber(UWORD position) const;
    std::set<UWORD> SceneNumberToIndexes(UWORD scene) const;
    UWORD GetCurrentSceneNumber() const { return SceneIndexToNumber(mCurrentPosition); }

    // ---- cue lists ----
    void SetCueListSelected(UBYTE selected);
    // Names are checked (StoredFileNames); a refused one is traced and does
    // nothing. Load is false, changing nothing, when the file is missing or bad.
    bool LoadCuelistFile(const QString& name);
    void SaveCuelistFile(const QString& name);
    void DeleteCuelistFile(const QString& name);
    void BuildCueFileList();
    void ReSyncCueFileList();
    // After a show recall has put the cue-list files back.
    void CuelistFilesRestored(const QString& name, bool dirty);
    void LastCuelistFileNameChanged(bool dirty);
    // peerName null or empty: no peer.
    void SetRemoteSceneManagerIntermediate(const char* peerName, bool localIsMaster);
    void AddCueListToSyncQueue(const QString& fileName, eSyncDirection direction);
    // A cue-list file: version 1, then each non-empty entry as two bytes, low
    // byte first. The reader takes whole entries of 0 to 499 (others dropped)
    // into a list that it first empties; false (traced, list unchanged) for a
    // file that cannot be opened, of another version or with an unpaired byte.
    static bool ReadCuelistFile(const QString& path, tCueList& list);
    // Through a temporary file renamed into place; false (traced) on failure.
    static bool WriteCuelistFile(const QString& path, const tCueList& list);

    const tCueList& GetCueList() const { return mCueList; }
    const std::vector<QString>& GetCueFileList() const { return mCueFileList; }
    const QString& GetScenesFolder() const { return mScenesFolder; }
    bool IsCuePeerFound() const { return mPeerFound; }
    bool IsCueSyncRunning() const { return mSyncRunning; }
    size_t CueSyncQueueSize() const { return mSyncQueue.size(); }

    // ---- state, for the user interface and tests ----
    bool IsGoPending() const { return mGoPending; }
    bool IsGoAwaitingStore() const { return mGoAwaitingStore; }
    bool IsConfirmationOpen() const { return mConfirmationOpen; }
    bool IsRecallAwaited(eSceneDataTarget target) const { return mRecallAwaited[Slot(target)]; }
    bool IsStoreAwaited(eSceneDataTarget target) const { return mStoreAwaited[Slot(target)]; }
    bool IsUndoInProgress() const { return mUndoInProgress; }
    bool IsBusy() const { return mBusy; }
    bool IsCueListSelected() const { return mCueListSelected; }
    bool GetAutoUpdate() const { return mAutoUpdate; }
    bool GetAutoIncrement() const { return mAutoIncrement; }
    bool GetMoveCurrentWithEmbedded() const { return mMoveCurrentWithEmbedded; }
    const char* GetLoadedCueListName() const { return mCueListName; }
    bool IsCueListDirty() const { return *mCueListDirty != 0; }

    cDedodUriSceneManagerIntermediateData& DedodUriData() { return *mDedodUriData; }
    cSurfaceSceneManagerIntermediateData& SurfaceData() { return *mSurfaceData; }

private:
    enum eProxySlot : int
    {
        DEDODURI_SLOT = 0,
        SURFACE_SLOT = 1,
        NUMBER_OF_SLOTS = 2,
    };
    enum eKey : int
    {
        GO_KEY,
        NEXT_KEY,
        PREVIOUS_KEY,
        STORE_KEY,
        INSERT_NEW_KEY,
    };

    enum eConfirmation : int
    {
        NO_CONFIRMATION,
        RECALL_CONFIRMATION,
        UNDO_CONFIRMATION,
        STORE_CONFIRMATION,
    };

    static int Slot(eSceneDataTarget target) { return target == SCENE_DATA_TARGET_DEDODURI ? 0 : 1; }
    // False (traced "Unhandled eSceneDataTarget: %d") for another target.
    static bool IsKnownTarget(eSceneDataTarget target);
    cSceneManagerIntermediateData& Proxy(int slot) const;
    // Found and idle: a request that expects an answer will be sent.
    bool IsProxyReady(int slot) const;

    struct sCueSyncEntry
    {
        QString mFileName;
        eSyncDirection mDirection;
    };

    // ---- cue lists ----
    bool HandleCueListCommand(cKVNetMessage& message);
    bool HandleCueListParameter(cKVNetMessage& message);
    // Replies of the peer while a synchronisation runs; false for others.
    bool HandleCueSyncReply(cKVNetMessage& message);
    // Notes who links its cue-file status with ours both ways.
    void NoteCueStatusLink(const cKVNetMessage& message);
    bool IsLinkedCuePeer(const cKVNetMessage& message) const;
    // Once the peer is found and linked: the first exchange of the lists.
    void StartPeerSync();
    void SetCueList(cKVNetMessage& message);
    void SyncCueFileList(UWORD connectionId, UWORD handle);
    void DownloadCueListFile(cKVNetMessage& message);
    void UploadCueListFile(cKVNetMessage& message);
    void RemoteAddCueFileToList(const QString& name);
    void CueFileStatusArrived(cKVNetMessage& message);
    void CueListChanged();
    void CueListFileStatusChanged(eCueFileAction action, const QString& name);
    void SyncRemoteCueFileLists(cKVNetMessage* answer);
    void SendFrontOfCueSyncQueue();
    void CueSyncFailed(const QString& fileName, bool dropQueue);
    void CueSyncTick();
    // The path of a cue list's file; empty (traced) for a refused name.
    QString CueFilePath(const QString& name) const;
    // The live list's file, or a saved list's file; empty for a refused name.
    QString SyncFilePath(const QString& fileName) const;
    bool IsLiveCueListName(const QString& fileName) const;
    bool EnsureScenesFolder() const;
    bool RemoveCueFile(const QString& path) const;
    void ReadLiveCueList();
    void WriteLiveCueList();
    void SetLoadedCueListName(const QString& name);
    void SetCueListDirty(bool dirty);
    // 500 words at offset; PutCueListInMessage sets the length to offset + 1000.
    static void PutCueListInMessage(cKVNetMessage& message, const tCueList& list, int offset);
    // False (traced) unless the message holds exactly offset + 1000 bytes of
    // entries 0 to 499 or 0xFFFF.
    static bool TakeCueListFromMessage(const cKVNetMessage& message, int offset, tCueList& list);
    // As TakeCueListFromMessage, and the list is filed as fileName.
    bool SetCueListData(const cKVNetMessage& message, const QString& fileName, int offset);
    // Name fields: text up to a NUL. ReadNameText gives a null text for a
    // field without its NUL within maxBytes or with a refused name.
    static QString ReadNameText(const cKVNetMessage& message, int offset, int maxBytes);
    static void WriteNameField(cKVNetMessage& message, int offset, const QString& name);
    void InformNameField(eParameter parameter, const QString& name);

    // ---- construction ----
    void TakeCueListStorage(cNonVolatileStorageManager* storage);
    void CreateAssignments();

    // ---- messages ----
    bool HandleCommand(cKVNetMessage& message);
    bool HandleParameter(cKVNetMessage& message);
    void KeyPressed(eKey key, bool override = false, bool advance = false);
    // The key gate: not busy, no confirmation open (and for Go no automatic
    // update running), the permission and the surface-control preference.
    // Refusals by permission or preference are reported.
    bool PassesKeyGate(eKey key);
    bool HasPermission(eUserPermissions permission) const;
    // As HasPermission, and a refusal is reported to the user identification.
    bool CheckPermission(eUserPermissions permission);
    bool StoreConfirmationOn() const;
    bool RecallConfirmationOn() const;
    bool ControlsDisabled() const;

    // ---- confirmations ----
    void OpenConfirmation(eConfirmation confirmation);
    // Closes whatever confirmation is open; false (traced) when this one was
    // not asked for, so that a stray answer acts on nothing.
    bool CloseConfirmation(eConfirmation confirmation);
    void RecallConfirmationAnswered(bool yes);
    void UndoConfirmationAnswered(bool yes);
    void StoreConfirmationAnswered(bool yes, UWORD scene);

    // ---- Go ----
    void GoRequested(bool override, bool advance);
    // Go pending with the flags; the automatic store first when it applies.
    void StartGo(bool override, bool advance);
    void PerformGoInternal();
    void StartRecall(UWORD scene);
    void DropPendingGo(const char* reason, UWORD scene);
    void StepGoPosition(int step);
    void StoreKeyPressed();
    void InsertNewKeyPressed();
    // First position after (step 1) or before (step -1) from whose scene
    // holds data; NO_SCENE when none.
    UWORD FindPositionWithData(UWORD from, int step) const;
    UWORD FindFreeScene() const;
    bool HasData(UWORD scene) const;
    bool IsLockedInEngine(UWORD scene) const;

    // ---- completion ----
    void StoreCompleted();
    void ReportRecallFailure(UWORD scene);
    void MoveCurrentWithEmbedded(UWORD scene);
    void TakeCurrentPosition(UWORD position);

    // ---- informs ----
    // The current value of a parameter that offers sync-up; false for the others.
    bool FillParameter(cKVNetMessage& message, eParameter parameter) const;
    // Informs the subscribers of mOutMessage's method.
    void InformOut();
    void InformParameter(eParameter parameter);
    void InformSceneRecalled(UWORD scene);
    void InformEmpty(eParameter parameter);
    void InformUBYTE(eParameter parameter, bool value);
    void InformUWORD(eParameter parameter, UWORD value);

    std::unique_ptr<cDedodUriSceneManagerIntermediateData> mDedodUriData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;

    // Cue lists: the battery-backed region (loaded name, dirty flag; without
    // storage the stand-in below) and the live list.
    UWORD* mCueListFirstGuard = nullptr;
    char* mCueListName = nullptr;
    UBYTE* mCueListDirty = nullptr;
    UWORD* mCueListSecondGuard = nullptr;
    std::unique_ptr<UBYTE[]> mCueListRegionStandIn;
    tCueList mCueList;
    QString mScenesFolder;
    std::vector<QString> mCueFileList;
    std::string mDedodUriDataName;
    std::string mSurfaceDataName;

    // The peer controller on a linked unit.
    std::string mPeerName;
    UWORD mPeerConnection = KVNet::cNoConnection;
    UWORD mPeerHandle = KVNet::cNoHandle;
    bool mSyncRunning = false;
    bool mPeerSeekPending = false;
    bool mPeerFound = false;
    bool mLocalIsMaster = false;
    // Found; the synchronisation starts once the status link is made.
    bool mPeerLinkPending = false;
    bool mLoadAfterDownload = false;
    // The front entry was sent and its answer is awaited.
    bool mSyncAwaitingAnswer = false;
    int mSyncWait = 0;
    std::deque<sCueSyncEntry> mSyncQueue;
    // Objects that subscribed to our cue-file status on their own.
    std::set<std::pair<UWORD, UWORD>> mCueStatusLinks;

    UWORD mCurrentPosition = 0;
    UWORD mGoPosition = 0;
    UWORD mSavedCurrentPosition = 0;
    UWORD mSavedGoPosition = 0;
    bool mCueListSelected = false;

    bool mGoPending = false;
    bool mGoOverride = false;
    bool mGoAdvance = false;
    bool mSavedOverride = false;
    bool mSavedAdvance = false;
    bool mConfirmationOpen = false;
    eConfirmation mOpenConfirmation = NO_CONFIRMATION;
    bool mUndoInProgress = false;
    std::array<bool, NUMBER_OF_SLOTS> mRecallAwaited = {};
    std::array<bool, NUMBER_OF_SLOTS> mStoreAwaited = {};
    // A recall reported by a manager with NO_SCENE.
    bool mRecallFailed = false;
    // A store refused by either manager.
    bool mStoreFailed = false;
    // The Go waits for the automatic store of mStoreScene.
    bool mGoAwaitingStore = false;
    UWORD mStoreScene = NO_SCENE;
    UWORD mRecallScene = NO_SCENE;
    int mRecallWait = 0;
    int mStoreWait = 0;
    int mUndoWait = 0;

    iSceneArchiverRestorer* mSceneArchiverRestorer = nullptr;
    std::array<ULONG, NUMBER_OF_SLOTS> mObjectsToAdd = {};
    bool mBusy = false;
    bool mResetHeld = false;
    bool mAutoUpdate = false;
    bool mAutoIncrement = false;
    bool mMoveCurrentWithEmbedded = false;
    bool mUpdateBlocksGo = false;

    cUserIdentification* mUser;
    const iSceneControllerPreferences* mPreferences;
};
