#pragma once

// The network object that stores and recalls scenes. A store asks every object
// of the subclass's list for its status (method 11) and files the replies; a
// recall sends each stored status back (method 10 or 14). Every multi-message
// activity runs through one table-driven state machine so that requests
// arriving while the manager is busy are refused or queued. The engine and the
// surface each run one, supplying their object lists, filters and storage.

#include "KVNet/Core/cSeekObject.h"

#include <QByteArray>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

class cScene;
class cSceneData;
class cSceneHeader;
class cSceneStorageManagerBase;

class cSceneManager : public cSeekObject
{
public:
    enum eSceneManagerState : ULONG
    {
        IDLE = 0,
        SEEKING_OBJECT = 1,
        AWAITING_OBJECT_REPLY = 2,
        PRE_RECALL = 3,
        RECALLING = 4,
        SYNCING = 5,
        LINK_CLEARED = 6,
    };
    static constexpr int cNumberOfStates = 7;

    enum eEvent : ULONG
    {
        EVENT_FAIL = 0,
        EVENT_OK = 1,
        EVENT_ADD_OBJECT = 2,
        EVENT_REMOVE_OBJECT = 3,
        EVENT_RECALL = 4,
        EVENT_CONTINUE = 5,
        EVENT_SYNC = 6,
    };
    static constexpr int cNumberOfEvents = 7;

    enum eSceneManagerAction : ULONG
    {
        NO_ACTION = 0,
        REFUSE_OPERATION = 1,
        SEND_ACTION_TO_OBJECT = 2,
        QUEUE_OBJECT = 3,
        REMOVE_OBJECTS = 5,
        CHECK_RECALL_QUEUE = 6,
        PRE_RECALL_WORK = 7,
        SEEK_FIRST_RECORD = 8,
        SET_OBJECT_STATUS = 9,
        SKIP_MISSING_OBJECT = 10,
        SKIP_MISSING_RECORD = 11,
        CHECK_ACTION_QUEUE = 12,
        SYNC_SCENES = 13,
        ACTION_REFUSED = 14,
        ACTION_ACKNOWLEDGED = 15,
    };

    enum eSceneObjectAction : ULONG
    {
        ADD_OBJECT_TO_SCENE_ACTION = 0,
        MANUAL_SCENE_UPDATE_ACTION = 1,
        AUTO_SCOPE_START_ACTION = 2,
        AUTO_SCOPE_UPDATE_ACTION = 3,
        AUTO_SCOPE_STOP_ACTION = 4,
    };

    // Commands the manager takes.
    enum eSceneManagerCommand : UWORD
    {
        ADD_OBJECT_COMMAND = 256,
        REMOVE_OBJECTS_COMMAND = 257,
        STORE_COMMAND = 258,
        DELETE_COMMAND = 259,
        HEADER_DOWNLOAD_COMMAND = 260,
        DOWNLOAD_COMMAND = 261,
        UPLOAD_START_COMMAND = 262,
        UPLOAD_COMMAND = 263,
        COPY_COMMAND = 264,
        PASTE_COMMAND = 265,
        REMOVE_EMBEDDED_RECALL_COMMAND = 266,
        SET_NAME_COMMAND = 267,
        SET_DESCRIPTION_COMMAND = 268,
        SET_LOCKED_COMMAND = 269,
        SET_CROSS_FADE_TIME_COMMAND = 270,
        SET_RECALL_FILTER_COMMAND = 272,
        UNDO_COMMAND = 273,
        FORGET_PREVIOUS_SCENE_COMMAND = 282,
        // Sent by the manager to itself after the last set-status message of
        // a recall; it arrives once all of them have been delivered.
        RECALL_DRAINED_COMMAND = 283,
    };

    // Parameters, as methods.
    enum eSceneManagerParameter : UWORD
    {
        RECALL_PARAMETER = 4096,
        RECALL_WITHOUT_CURRENT_PARAMETER = 4098,
        RECALL_COMPLETE_PARAMETER = 4099,
        SCENE_CHANGED_PARAMETER = 4100,
        CURRENT_SCENE_PARAMETER = 4101,
        RECALLED_WITHOUT_CURRENT_PARAMETER = 4102,
        ACTION_QUEUE_SIZE_PARAMETER = 4103,
        PREVIEW_MODE_PARAMETER = 4107,
        USER_RECALL_STARTS_PARAMETER = 4108,
    };
    static constexpr UWORD cNumberOfParameters = 13;

    // Bounded waits, in 20 ms ticks: an object's answer to method 11 and a seek.
    static constexpr int cObjectReplyTimeoutTicks = 250;
    static constexpr int cSeekTimeoutTicks = 250;
    // Recalls asked for while busy beyond this many are refused.
    static constexpr size_t cMaxRecallQueue = 64;

    struct sSceneObjectInfo
    {
        UWORD mRequesterHandle = KVNet::cNoHandle;
        UWORD mRequesterConnection = KVNet::cNoConnection;
        UWORD mSceneNumber = 0xFFFF;
        char mObjectName[64] = {};
        bool mSendStoredStatus = false;
        bool mRelativeUpdate = false;
        eSceneObjectAction mAction = ADD_OBJECT_TO_SCENE_ACTION;

        void SetObjectName(const char* name);
    };

    struct sTransition
    {
        ULONG mNextState;
        ULONG mAction;
    };
    static const sTransition FSM[cNumberOfStates][cNumberOfEvents];

    cSceneManager(const char* name, cSceneStorageManagerBase& storage, cScene& scene, cScene& uploadScene,
                  UWORD cacheSize);
    ~cSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // The subclass interface.
    virtual void SceneUpload(cKVNetMessage& message) = 0;
    virtual void SetPreviewModeStatus(cKVNetMessage* message) = 0;
    virtual void LogRecallScene(UWORD scene);
    virtual void LogSceneDelete(UWORD scene);
    // Queues one entry per object of the list, each a copy of entry with its own name.
    virtual void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) = 0;
    virtual void SetRecallFilters() = 0;
    // Makes mScene hold the scene (a dirty scene held before is filed first,
    // see LoadmScene). False when the scene's file could not be read: mScene
    // is then empty and is never written back.
    virtual bool UpdatemScene(UWORD scene) = 0;
    // True only when mScene is safely filed.
    virtual bool SavemScene() = 0;
    virtual void ResetmScene() = 0;
    virtual void CopymSceneToUndoScene() = 0;
    virtual void CopymSceneToUpdateScene() = 0;
    virtual void CopymSceneToPreviewScene() = 0;
    // True only when the received scene is filed.
    virtual bool SavemUploadScene(UWORD scene) = 0;
    // True when the store already holds the received scene as it is (an
    // empty scene where no file is, or the same file): nothing is written and
    // nobody is told of a change.
    virtual bool IsUploadSceneFiledAlready(UWORD) { return false; }
    // True when the subclass has started pre-recall work (a seek of its own).
    virtual bool DoPreRecallWork() { return false; }
    virtual void ContinuePreRecallWork() {}
    virtual void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) = 0;
    virtual void RemoveEmbeddedSceneRecall(cKVNetMessage& message);
    virtual void SceneDownload(cKVNetMessage& message) = 0;
    virtual void SendCurrentSettings() = 0;
    // Header edits; true only when the edit is filed.
    virtual bool SceneSetName(UWORD scene, std::string& name) = 0;
    virtual bool SceneSetDescription(UWORD scene, std::string& description) = 0;
    virtual bool SceneSetLocked(UWORD scene, bool locked) = 0;
    virtual bool SceneSetCrossFadeTime(UWORD scene, UWORD time) = 0;
    virtual void CopyScene(cKVNetMessage& message) = 0;
    virtual void PasteScene(cKVNetMessage& message) = 0;
    virtual void ExtractSceneRecallFilters(cKVNetMessage& message) = 0;
    virtual void ApplyManualScopeSceneUpdate(cKVNetMessage& message, int& count) = 0;
    virtual void StoreUpdateSceneBase() = 0;

    // Seams for transfer, synchronisation and update, which extend this class.
    // A message claimed here (true) goes no further.
    bool InterceptMessage(cKVNetMessage& message);
    void SyncScenes(cKVNetMessage* message);
    bool IsSyncQueueEmpty() const;
    // A scene's header or contents changed; the sync queue may take it.
    void QueueSceneForSync(UWORD scene);
    // A manual update's queue drained.
    void ManualUpdateFinished();
    // Sends an update action (1..4) of the entry to the found object.
    void SendUpdateActionToObject(const sSceneObjectInfo& entry, UWORD handle);
    // The cross-fade of the recall that starts, in 20 ms frames. Only the
    // engine's manager hands it to its audio objects.
    virtual void ApplyCrossFadeTime(UWORD) {}

    void AddAllObjectsToScene(UWORD scene);
    void AddObjectToScene(sSceneObjectInfo& entry);
    void UpdateObjectInScene(sSceneObjectInfo& entry, bool relative, bool sendStoredStatus);
    void SceneRecall(UWORD scene);
    void SceneDelete(UWORD scene);
    void InformOthersSceneHeaderChanged(UWORD scene);
    void InformOthersSceneNumber(UWORD method, UWORD value);
    void SendSceneRecallComplete();
    void SendReply(UWORD method, UWORD connectionId, UWORD handle);
    void GetObjectHandle(const char* name);
    void CheckSyncQ();
    void CheckRecallQ();
    void CheckRecallAndSyncQ();
    void ProcessEvent(eEvent event, cKVNetMessage* message);

    eSceneManagerState State() const { return mState; }
    UWORD SceneSceneNumber() const { return mSceneSceneNumber; }
    UWORD CurrentSceneNumber() const { return mCurrentSceneNumber; }
    UWORD PreviousCurrentSceneNumber() const { return mPreviousCurrentSceneNumber; }
    size_t ActionQueueSize() const { return mActionQueue.size(); }
    size_t RecallQueueSize() const { return mRecallQueue.size(); }
    bool IsDirty() const { return mDirty; }

    // ---- scene update and preview ----
    enum eSceneUpdateMode : ULONG
    {
        SCENE_UPDATE_RELATIVE = 0,
        SCENE_UPDATE_ABSOLUTE = 1,
        SCENE_UPDATE_MODE_NONE = 2,
    };
    enum eSceneUpdateScope : ULONG
    {
        SCENE_UPDATE_MANUAL_SCOPE = 0,
        SCENE_UPDATE_AUTO_SCOPE = 1,
        SCENE_UPDATE_NO_SCOPE = 2,
    };
    enum eSceneUpdateCommand : UWORD
    {
        SET_RELATIVE_UPDATE_MODE_COMMAND = 276,
        SET_ABSOLUTE_UPDATE_MODE_COMMAND = 277,
        SET_MANUAL_UPDATE_SCOPE_COMMAND = 278,
        SET_AUTO_UPDATE_SCOPE_COMMAND = 279,
        APPLY_UPDATE_COMMAND = 280,
        CANCEL_UPDATE_COMMAND = 281,
        UPDATE_SCOPE_PARAMETER = 4104,
        UPDATE_STATUS_PARAMETER = 4105,
        OVERALL_UPDATE_STATUS_PARAMETER = 4106,
    };
    // Update status of a connection that runs no update.
    static constexpr UBYTE cNoUpdateStatus = 2;
    // Connections 1..70 keep an update status.
    static constexpr UWORD cMaxUpdateConnection = 70;

    void SetRelativeSceneUpdateMode(bool on);
    void SetAbsoluteSceneUpdateMode(bool on);
    void SetManualSceneUpdateScope(cKVNetMessage& message);
    void SetAutoSceneUpdateScope(cKVNetMessage& message);
    void ApplySceneUpdate(cKVNetMessage& message);
    void ApplyAutoScopeSceneUpdate(cKVNetMessage& message);
    // Without a message the cancel has no requester.
    void CancelSceneUpdate(cKVNetMessage* message);
    void InformOtherObjectsOfSceneUpdateStatusChanged();
    void InformOtherObjectsOfScenePreviewModeStatusChanged();
    void ConnectionTerminated(UWORD connectionId) override;

    eSceneUpdateMode UpdateMode() const { return mUpdateMode; }
    eSceneUpdateScope UpdateScope() const { return mUpdateScope; }
    bool PreviewMode() const { return mPreviewMode; }
    UWORD SceneBeforePreview() const { return mSceneBeforePreview; }
    // The first update status other than 2 of connections 1..70, or 2.
    UBYTE OverallUpdateStatus() const;

    // ---- scene transfer and synchronisation ----
    enum eSyncDirection : ULONG
    {
        SYNC_SEND = 0,
        SYNC_FETCH = 1,
    };
    struct sSyncEntry
    {
        UWORD mScene;
        eSyncDirection mDirection;
        bool operator==(const sSyncEntry& other) const
        {
            return mScene == other.mScene && mDirection == other.mDirection;
        }
    };
    enum eSceneTransferCommand : UWORD
    {
        LOOPBACK_TEST_COMMAND = 274,
    };
    // Bounded waits of a transfer, in 20 ms ticks: the next message of an
    // upload or a fetch, and the remote's acknowledgement of a push.
    static constexpr int cTransferTimeoutTicks = 500;
    // Fetches from a remote on another unit asked for beyond the running one,
    // at most: the remote answers them in turn, so that its round trip and
    // its reading of the next scenes overlap the filing of this one.
    static constexpr size_t cFetchesAhead = 4;
    // After a remote's answer that could not be read, its answers in flight
    // (the rest of that one among them) cannot be told apart: they are set
    // aside until it has sent nothing for this many ticks.
    static constexpr int cQuietTicksAfterGarble = 25;
    // A scene the remote did not answer for in time, while linking, and one
    // whose answer could not be filed: left out of the sync. A late answer
    // still comes in its turn, and takes the scene over after all.
    const std::vector<UWORD>& ScenesLeftOut() const { return mScenesLeftOut; }
    // Messages of the linked remote received since the link was made: the
    // remote is answering while this grows.
    ULONG RemoteAnswers() const { return mRemoteAnswers; }
    // A link that takes the remote's scenes over holds what it receives
    // aside, and the store keeps the manager's own scenes, until the whole
    // show has come: then TakeOverHeldScenes files every held scene at once.
    // A link removed before that gives the held scenes up, and the manager's
    // own scenes stay as they were.
    bool IsHoldingReceivedScenes() const { return mHoldingReceived; }
    size_t HeldScenesCount() const { return mHeldScenes.size(); }
    void TakeOverHeldScenes();
    // A scene a header tells to have nothing to send beyond itself: no data,
    // no recall-filter flag, no embedded recall.
    static bool IsHeaderOnlyScene(const cSceneHeader& header);
    // The stored scene's header (the empty scene's when there is none), and
    // whether the scene is that header alone.
    bool IsStoredSceneHeaderOnly(UWORD scene, cSceneHeader& header);

    void SetRemoteSceneManager(const char* name, bool localIsMaster);
    void StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle);
    // A pair already queued is not queued again.
    void AddSceneToSyncQueue(UWORD scene, eSyncDirection direction);
    void RequestSceneFromRemoteSceneManager(UWORD scene);
    // Asks for the front's fetch when it is not on its way, and, over a
    // connection, ahead for the fetches of the pairs that follow it.
    void RequestFetches();
    // A fetch was refused while fetches are on their way after it: their
    // answers come next, so the refused pair stays queued at the back and the
    // next fetch goes on.
    void MoveRefusedFetchToTheBack(UWORD scene);
    void SceneUploadDownloadLoopbackTest();
    void SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header);
    void SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data);

    bool IsLinked() const { return mLinked; }
    bool IsUploadInProgress() const { return mUploadInProgress; }
    size_t SyncQueueSize() const { return mSyncQueue.size(); }
    // The scenes the sync queue still holds, each once, in queue order.
    std::vector<UWORD> ScenesQueued() const;
    const std::deque<sSyncEntry>& SyncQueue() const { return mSyncQueue; }

protected:
    // The handle of the named object for the state machine's seek: one of
    // this program's objects is taken from the registry at once (EVENT_OK),
    // any other is sought through the router.
    void FindObjectHandle(const char* name);
    // ---- scene update and preview ----
    // The preview switch shared by both kinds of manager; captureOnExit says
    // whether leaving preview first captures the state reached during it.
    void ChangePreviewMode(cKVNetMessage* message, bool captureOnExit);
    // Switches the owner's hardware into or out of preview.
    virtual void SetHardwarePreviewMode(bool) {}
    // Makes mScene hold scene and appends the status of the object's record
    // to mOutMessage at position; false when there is none.
    bool PackObjectStatusIntoMessage(UWORD scene, const char* name, UWORD& position);
    // Ends an apply that queued nothing: the requester is answered at once.
    void FinishEmptySceneUpdate();
    // Ends an apply that cannot run: the requester is told so and forgotten.
    void RefuseSceneUpdate();

    eSceneUpdateMode mUpdateMode = SCENE_UPDATE_MODE_NONE;
    eSceneUpdateScope mUpdateScope = SCENE_UPDATE_NO_SCOPE;
    UWORD mUpdateRequesterConnection = KVNet::cNoConnection;
    // The scenes of the running apply.
    std::deque<UWORD> mUpdateSceneNumberQueue;

    // ---- scene transfer and synchronisation ----
    // The counter table of an upload (method 263, or a fetch's answers) for a
    // subclass that sends filterMessages recall-filter messages.
    void ReceiveSceneUploadMessage(cKVNetMessage& message, UBYTE filterMessages);
    void ExtractSceneHeader(cKVNetMessage& message);
    void ExtractSceneDataLength(cKVNetMessage& message);
    void ExtractSceneData(cKVNetMessage& message);
    // Gives up the upload on a bad message; its sender is told unless it is a fetch.
    void RefuseUpload(const cKVNetMessage& message, const char* reason);
    // The file of scene was just replaced. A working scene holding it follows
    // at once or, while a recall, store or update works on it, when that ends.
    void WorkingSceneFileReplaced(UWORD scene);
    // mScene holds scene as its file has it: not a copy that a recall, store
    // or update still works on after the file was replaced or deleted.
    bool HoldsFiledScene(UWORD scene) const { return mSceneSceneNumber == scene && mReplacedWhileInUse != scene; }

    UWORD mUploadTarget = 0xFFFF; // NO_SCENE
    UBYTE mUploadCounter = 0;
    ULONG mUploadPosition = 0;
    bool mUploadInProgress = false;

    // The generic UpdatemScene for scenes kept by the storage: files a dirty
    // scene held before, then loads the scene. False (mScene empty, marked
    // unreadable) when its file exists but cannot be read.
    // With a source (a scene kept in memory) it is copied instead.
    bool LoadmScene(UWORD scene, const cScene* source = nullptr);
    // Forgets mScene: the next UpdatemScene reads the scene again.
    void DiscardmScene();
    // The header of a scene from mScene or the storage; false when it cannot be read.
    bool ReadSceneHeader(UWORD scene, cSceneHeader& header);
    bool IsStoreRequester(UWORD connectionId, UWORD handle) const
    {
        return connectionId == mStoreRequesterConnection && handle == mStoreRequesterHandle;
    }

    cSceneStorageManagerBase& mStorage;
    cScene& mScene;
    cScene& mUploadScene;

    eSceneManagerState mState = IDLE;
    std::deque<sSceneObjectInfo> mActionQueue;
    UWORD mStoreRequesterConnection = KVNet::cNoConnection;
    UWORD mStoreRequesterHandle = KVNet::cNoHandle;
    bool mFullStore = false;
    bool mManualUpdate = false;
    ULONG mRecordPosition = 0;
    char mRecordObjectName[64] = {};
    UWORD mSceneSceneNumber;
    bool mDirty = false;
    bool mSceneUnreadable = false;
    bool mPreRecall = false;
    UWORD mFoundHandle = KVNet::cNoHandle;
    UWORD mFoundConnection = KVNet::cNoConnection;
    bool mReportCompletion = false;
    UWORD mCurrentSceneNumber;
    UWORD mSceneRecalledWithoutCurrent;
    UWORD mPreviousCurrentSceneNumber;

private:
    struct sRecallRequest
    {
        UWORD mScene = 0xFFFF;
        // Set when the request changed the current scene number: the value it
        // set and the one to put back should the recall fail.
        bool mSetsCurrentScene = false;
        UWORD mCurrentSceneSet = 0xFFFF;
        UWORD mCurrentSceneBefore = 0xFFFF;
    };

    // State machine actions.
    void RunAction(eSceneManagerAction action, eEvent event, ULONG oldState, cKVNetMessage* message);
    void RefuseOperation(eEvent event, ULONG oldState);
    // Within an action the running ProcessEvent takes it; otherwise it is processed now.
    void RaiseContinue();
    void SendActionToObject();
    void AddObjectToScene(cKVNetMessage& message);
    // True when every changed scene was filed.
    bool RemoveObjectFromScene(cKVNetMessage& message);
    void SkipMissingObject();
    void SceneActionRefused();
    void SceneActionAcknowledged(cKVNetMessage& message);
    void CheckSceneActionQueue();
    // The handle of a local object as the registry has it now, where the
    // router's answer to a seek comes from; none for an object on another
    // unit or one not registered.
    UWORD RegisteredHandle(const char* name) const;
    // Takes the registered handle for the queue's front, which is then served
    // without a round trip through the router; false when there is none: the
    // object is sought.
    bool TakeRegisteredHandle(const char* name);
    void AddStatusToScene(const sSceneObjectInfo& entry, const cKVNetMessage& reply);
    bool ReplaceObjectStatusInScene(const char* name, const cKVNetMessage& reply);
    // Files mScene by its number; false when a filing failed.
    bool FilemScene();
    bool IsSpecialScene(UWORD scene) const;

    // Recall.
    void QueueOrStartRecall(const sRecallRequest& request);
    void StartRecall(const sRecallRequest& request);
    void FailRecall(const sRecallRequest& request, const char* reason);
    void SeekFirstRecord();
    void SetObjectStatus();
    void SkipMissingRecord();
    // Sends every record whose object's handle is known at once (registered
    // here, or cached for another unit), in order, and stops at the first
    // that needs a seek or after the last record.
    void WalkRecords();
    void SendStatusOfRecordTo(UWORD handle);
    void SendRecallDrained();
    void RecallDrained(const cKVNetMessage& message);

    // Commands.
    void Store(cKVNetMessage& message);
    void SceneDelete(cKVNetMessage& message);
    void SceneHeaderDownload(cKVNetMessage& message);
    void SceneHeaderEdit(cKVNetMessage& message);
    void RecallThroughParameter0(cKVNetMessage& message);
    void RecallThroughParameter2(cKVNetMessage& message);
    void Undo();
    static bool IsValidSceneNumber(UWORD scene);
    // The scene number at offset 0 of a payload of at least length bytes;
    // refused (traced, and answered M_REPLY_FAIL when asked) otherwise.
    bool ReadSceneArgument(const cKVNetMessage& message, int length, const char* what, UWORD& scene,
                           bool replyFail = false);
    void BroadcastActionQueueSize(ULONG size);

    std::deque<sRecallRequest> mRecallQueue;
    // Ties the drained message to the recall that sent it.
    UWORD mRecallSerial = 0;
    bool mContinueRaised = false;
    int mEventDepth = 0;
    bool mFoundHandleFresh = false;
    int mWaitTicks = 0;
    ULONG mReportedQueueSize = 0;
    int mQueueReportTicks = 0;

    // ---- scene update and preview ----
    bool UpdateNewObjectOfUpdateAndPreview(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod);
    void UpdateStatusReceived(const cKVNetMessage& message);
    // The checks shared by commands 278 and 279; false when refused (answered).
    bool AcceptUpdateScopeCommand(const cKVNetMessage& message, const char* what);
    void SetUpdateScopeAndMode(eSceneUpdateScope scope, eSceneUpdateMode mode);
    // Queues an auto start or stop for every object and drives the queue.
    void QueueAutoScopeAction(eSceneObjectAction action, UWORD connectionId, UWORD handle);
    // Drops the front entry of the action queue and moves on.
    void DropFrontAction();

    static std::array<UBYTE, cMaxUpdateConnection> NoUpdateStatuses()
    {
        std::array<UBYTE, cMaxUpdateConnection> statuses;
        statuses.fill(cNoUpdateStatus);
        return statuses;
    }
    // Index connection - 1.
    std::array<UBYTE, cMaxUpdateConnection> mUpdateStatus = NoUpdateStatuses();
    bool mPreviewMode = false;
    UWORD mPreviewRequesterConnection = KVNet::cNoConnection;
    UWORD mSceneBeforePreview = 0xFFFF; // NO_SCENE

    // ---- scene transfer and synchronisation ----
    bool FoundRemoteSceneManager(const char* name, UWORD connectionId, UWORD handle);
    void TransferTick();
    // A transfer from a connection that closed is given up.
    void TransferConnectionTerminated(UWORD connectionId);
    void SceneUploadStart(const cKVNetMessage& message);
    void StartUpload(UWORD scene, UWORD connectionId, UWORD handle);
    void FinishUpload(const cKVNetMessage& message);
    // Files (or, while received scenes are held, holds) the upload scene
    // received for target; false when it could not be. fromRemote: an answer
    // of the linked remote.
    bool FileReceivedScene(UWORD target, bool fromRemote);
    // Keeps a copy of the upload scene aside for target (none when the store
    // already holds it as it is).
    bool HoldReceivedScene(UWORD target);
    // Files a held scene under its number; false when it could not be.
    virtual bool FileHeldScene(UWORD scene, const QByteArray& bytes);
    // Gives up the upload: nothing is filed and the working scene is untouched.
    void AbandonUpload(const char* reason);
    // Linked and idle: the sync queue's next pair, which may have waited for an upload.
    void ResumeSync();
    // A fetched answer could not be read: the answers still owed are set
    // aside (their scenes stay queued) until the remote is quiet.
    void SetAsideAnswersInFlight(UWORD scene);
    // Ends the link to the remote, its queue kept: owed answers, a fetch
    // running and the received scenes held are given up.
    void DropLink(const char* why);
    // A reply before the common dispatch: true when taken here.
    bool InterceptReply(cKVNetMessage& message);
    void QuietTick();
    // A recall, store or update works on the working scene (it must not be swapped).
    bool IsWorkingSceneInUse() const;
    // What waited for the working scene to be free: a scene whose file was
    // replaced meanwhile is read again, and received current settings move in.
    void CatchUpWorkingScene();
    void SceneHeaderChanged(const cKVNetMessage& message);
    bool IsFromRemote(const cKVNetMessage& message) const;
    bool IsFromUploadSender(const cKVNetMessage& message) const;
    // The remote's acknowledgement or refusal (ok false) of the push at the
    // front of the answers owed; false when the state machine is to take it.
    bool PushAnswered(bool ok);
    // The remote refused the fetch at the front of the answers owed.
    bool FetchRefused();
    // The header the front of the answers owed asked for has come (null:
    // malformed or refused): a scene with nothing beyond its header is taken
    // or left alone on it, any other is asked for or pushed whole.
    void HeaderAnswered(const cSceneHeader* header);
    void FetchHeaderAnswered(UWORD scene, const cSceneHeader* header);
    void PushHeaderAnswered(UWORD scene, const cSceneHeader* header);
    // Asks the remote for a scene's header, before a fetch or a push.
    void RequestSceneHeaderFromRemoteSceneManager(UWORD scene, bool forPush);
    // Sends the sync queue's front scene whole and waits for its acknowledgement.
    void PushFront();
    // The sync goes on after an answer was handled here.
    void ContinueSync(bool syncing);
    // The answer to the front fetch owed has ended, filed or not (while its
    // last message is handled: the next answer's upload starts after it).
    void FetchAnswered(UWORD scene, bool filed);
    // Makes the upload scene ready for the next answer owed, when a fetch's.
    void ExpectNextAnswer();
    // The front pair, left out of the sync: its answer may still come.
    void LeaveOutFront(const char* why);
    void LeaveOut(UWORD scene);
    void TakenOver(UWORD scene);
    // The first pair of that scene and direction, or the end.
    std::deque<sSyncEntry>::iterator FindQueued(UWORD scene, eSyncDirection direction);

    bool mLoopbackTest = false;
    std::string mRemoteName;
    UWORD mRemoteConnection = KVNet::cNoConnection;
    UWORD mRemoteHandle = KVNet::cNoHandle;
    bool mLinked = false;
    bool mSeekingRemote = false;
    std::deque<sSyncEntry> mSyncQueue;
    bool mAwaitingPushAcknowledgement = false;
    // An answer of the remote to a fetch is being received (into the upload
    // scene, for the front of the answers owed).
    bool mFetching = false;
    // What the remote owes, in the order asked: the answer to each fetch and
    // the acknowledgement of each push. The remote answers in turn, so each
    // message of the remote belongs to the front; a scene left out of the
    // sync keeps its place here until its answer comes.
    struct sOwedAnswer
    {
        UWORD mScene;
        bool mPush;
        // Only the scene's header was asked for, ahead of the fetch or push.
        bool mHeader = false;
    };
    std::deque<sOwedAnswer> mOwedAnswers;
    std::vector<UWORD> mScenesLeftOut;
    ULONG mRemoteAnswers = 0;
    UWORD mUploadSenderConnection = KVNet::cNoConnection;
    UWORD mUploadSenderHandle = KVNet::cNoHandle;
    int mTransferWaitTicks = 0;
    // Set aside: the remote's answers, until it has been quiet for a while.
    bool mSettingAsideAnswers = false;
    int mQuietTicks = 0;
    // Received current settings wait in the upload scene for the working scene.
    bool mCurrentSettingsWaiting = false;
    // The working scene's file was replaced while it was in use.
    UWORD mReplacedWhileInUse = 0xFFFF; // NO_SCENE
    // Received scenes held aside, each as its file's bytes, compressed.
    bool mHoldingReceived = false;
    std::map<UWORD, QByteArray> mHeldScenes;
};
