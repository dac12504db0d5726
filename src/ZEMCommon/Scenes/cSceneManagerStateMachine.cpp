#include "cSceneManager.h"

#include "CrossFadeTime.h"
#include "cScene.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

// Each cell: next state, action.
const cSceneManager::sTransition cSceneManager::FSM[cNumberOfStates][cNumberOfEvents] = {
    // FAIL, OK, ADD_OBJECT, REMOVE_OBJECT, RECALL, CONTINUE, SYNC
    {{0, 1}, {0, 1}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}},  // IDLE
    {{0, 10}, {2, 2}, {1, 3}, {1, 1}, {1, 1}, {1, 0}, {1, 1}},   // SEEKING_OBJECT
    {{0, 14}, {0, 15}, {2, 3}, {2, 1}, {2, 1}, {2, 0}, {1, 1}},  // AWAITING_OBJECT_REPLY
    {{3, 1}, {3, 9}, {3, 1}, {3, 1}, {3, 1}, {4, 8}, {1, 1}},    // PRE_RECALL
    {{4, 11}, {4, 9}, {4, 1}, {4, 1}, {4, 1}, {0, 6}, {1, 1}},   // RECALLING
    {{0, 1}, {5, 13}, {5, 3}, {5, 5}, {5, 1}, {0, 12}, {5, 13}}, // SYNCING
    {{0, 1}, {6, 0}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}},  // LINK_CLEARED
};

void cSceneManager::ProcessEvent(eEvent event, cKVNetMessage* message)
{
    if (static_cast<ULONG>(event) >= cNumberOfEvents)
    {
        KV_TRACE("Unknown Scene Manager Event");
        return;
    }
    // Continues raised by an action are handled by this call; a nested call
    // (a recall started from an action) handles its own.
    const bool outerContinue = mContinueRaised;
    mContinueRaised = false;
    ++mEventDepth;
    for (;;)
    {
        const ULONG oldState = mState;
        const sTransition& cell = FSM[oldState][event];
        mState = static_cast<eSceneManagerState>(cell.mNextState);
        RunAction(static_cast<eSceneManagerAction>(cell.mAction), event, oldState, message);
        if (!mContinueRaised)
            break;
        mContinueRaised = false;
        event = EVENT_CONTINUE;
        message = nullptr;
    }
    --mEventDepth;
    mContinueRaised = outerContinue;
}

void cSceneManager::RaiseContinue()
{
    if (mEventDepth > 0)
        mContinueRaised = true;
    else
        ProcessEvent(EVENT_CONTINUE, nullptr);
}

void cSceneManager::RunAction(eSceneManagerAction action, eEvent event, ULONG oldState, cKVNetMessage* message)
{
    switch (action)
    {
    case NO_ACTION:
        return;
    case REFUSE_OPERATION:
        RefuseOperation(event, oldState);
        return;
    case SEND_ACTION_TO_OBJECT:
        SendActionToObject();
        return;
    case QUEUE_OBJECT:
        if (message)
            AddObjectToScene(*message);
        return;
    case REMOVE_OBJECTS:
        if (message)
        {
            const bool filed = RemoveObjectFromScene(*message);
            SendReply(filed ? M_REPLY_OK : M_REPLY_FAIL, message->mConnectionId, message->mSource);
        }
        return;
    case CHECK_RECALL_QUEUE:
        CheckRecallQ();
        if ((mState == IDLE || mState == LINK_CLEARED) && !IsSyncQueueEmpty())
            ProcessEvent(EVENT_SYNC, nullptr);
        return;
    case PRE_RECALL_WORK:
        mPreRecall = DoPreRecallWork();
        if (!mPreRecall)
            RaiseContinue();
        return;
    case SEEK_FIRST_RECORD:
        SeekFirstRecord();
        return;
    case SET_OBJECT_STATUS:
        SetObjectStatus();
        return;
    case SKIP_MISSING_OBJECT:
        SkipMissingObject();
        return;
    case SKIP_MISSING_RECORD:
        SkipMissingRecord();
        return;
    case CHECK_ACTION_QUEUE:
        CheckSceneActionQueue();
        return;
    case SYNC_SCENES:
        SyncScenes(message);
        return;
    case ACTION_REFUSED:
        SceneActionRefused();
        return;
    case ACTION_ACKNOWLEDGED:
        if (message)
            SceneActionAcknowledged(*message);
        return;
    }
    KV_TRACE("Unknown Scene Manager Action");
}

void cSceneManager::RefuseOperation(eEvent event, ULONG oldState)
{
    KV_TRACE("cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d", int(mState),
             int(event), int(oldState));
    SendReply(M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
}

// The actions on the queue's front do nothing when the queue is empty: a
// sync event can move the machine to SEEKING_OBJECT without an entry.
void cSceneManager::SendActionToObject()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo& entry = mActionQueue.front();
    mWaitTicks = 0;
    mFoundHandleFresh = false;
    if (entry.mAction == ADD_OBJECT_TO_SCENE_ACTION)
    {
        mOutMessage.mConnectionId = KVNet::cLocalConnection;
        mOutMessage.mDestination = mFoundHandle;
        mOutMessage.mMethod = M_ALL_GET_CURRENT_STORE;
        mOutMessage.SetLength(0);
        SyscallSendMessage(mOutMessage);
        return;
    }
    if (entry.mAction > AUTO_SCOPE_STOP_ACTION)
    {
        KV_TRACE("Unhandled SceneObjectAction %d", int(entry.mAction));
        return;
    }
    SendUpdateActionToObject(entry, mFoundHandle);
}

void cSceneManager::SkipMissingObject()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo& entry = mActionQueue.front();
    if (mFullStore)
        KV_TRACE("Object could not be found - %s", entry.mObjectName);
    else
        SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
    mActionQueue.pop_front();
    CheckSceneActionQueue();
}

// An entry its object refused is dropped, so that the queue moves on.
void cSceneManager::SceneActionRefused()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo entry = mActionQueue.front();
    switch (entry.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        KV_TRACE("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for %s", entry.mObjectName);
        if (!mFullStore || !IsStoreRequester(entry.mRequesterConnection, entry.mRequesterHandle))
            SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
        break;
    case MANUAL_SCENE_UPDATE_ACTION:
        KV_TRACE("Manual Scene Update M_REPLY_FAIL for %s", entry.mObjectName);
        break;
    case AUTO_SCOPE_START_ACTION:
    case AUTO_SCOPE_STOP_ACTION:
        KV_TRACE("Auto Start / Stop reply received");
        break;
    case AUTO_SCOPE_UPDATE_ACTION:
        break;
    default:
        KV_TRACE("Unhandled Scene Object Action %d", int(entry.mAction));
        break;
    }
    mActionQueue.pop_front();
    CheckSceneActionQueue();
}

void cSceneManager::SceneActionAcknowledged(cKVNetMessage& message)
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo entry = mActionQueue.front();
    switch (entry.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCOPE_UPDATE_ACTION:
        AddStatusToScene(entry, message);
        mActionQueue.pop_front();
        CheckSceneActionQueue();
        return;
    case AUTO_SCOPE_START_ACTION:
    case AUTO_SCOPE_STOP_ACTION:
        KV_TRACE("Auto Start / Stop reply received");
        // Dropped like a refused entry, so that the queue is not blocked.
        mActionQueue.pop_front();
        CheckSceneActionQueue();
        return;
    }
    KV_TRACE("Unhandled Scene Object Action %d", int(entry.mAction));
}

void cSceneManager::CheckSceneActionQueue()
{
    if (!mActionQueue.empty())
    {
        const sSceneObjectInfo& entry = mActionQueue.front();
        // Auto start and stop entries (scene NO_SCENE) touch no scene.
        if (entry.mSceneNumber != NO_SCENE && !UpdatemScene(entry.mSceneNumber))
        {
            // Nothing is filed into a scene whose file could not be read.
            KV_ERR("Scene %d could not be read; queued action for %s dropped", int(entry.mSceneNumber),
                   entry.mObjectName);
            SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
            mActionQueue.pop_front();
            CheckSceneActionQueue();
            return;
        }
        mState = SEEKING_OBJECT;
        FindObjectHandle(entry.mObjectName);
        return;
    }

    const bool finishing = mFullStore || mManualUpdate;
    if (mManualUpdate)
        ManualUpdateFinished();
    mFullStore = false;
    mManualUpdate = false;

    // The scene is filed before the requester hears of it, so that an
    // M_REPLY_OK always means the scene is safely stored.
    const bool filed = FilemScene();
    if (finishing)
    {
        if (!IsSpecialScene(mSceneSceneNumber))
        {
            SendReply(filed ? M_REPLY_OK : M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
            if (filed)
                InformOthersSceneHeaderChanged(mSceneSceneNumber);
        }
        mStoreRequesterConnection = KVNet::cNoConnection;
        mStoreRequesterHandle = KVNet::cNoHandle;
    }

    mState = IDLE;
    CheckRecallQ();
    if ((mState == IDLE || mState == LINK_CLEARED) && !IsSyncQueueEmpty())
        ProcessEvent(EVENT_SYNC, nullptr);
}

UWORD cSceneManager::RegisteredHandle(const char* name) const
{
    if (!gRegistryRouter || !HostPartOfPath(name).empty())
        return KVNet::cNoHandle;
    return gRegistryRouter->LookupHandle(name);
}

// A store asks thousands of objects in turn; each seek through the router
// would wait its turn twice behind whatever else the router is delivering.
void cSceneManager::FindObjectHandle(const char* name)
{
    if (TakeRegisteredHandle(name))
    {
        ProcessEvent(EVENT_OK, nullptr);
        return;
    }
    GetObjectHandle(name);
}

bool cSceneManager::TakeRegisteredHandle(const char* name)
{
    const UWORD handle = RegisteredHandle(name);
    if (handle == KVNet::cNoHandle)
        return false;
    // A seek still pending would take the object's reply for its answer.
    AbandonSeek();
    mWaitTicks = 0;
    mFoundHandle = handle;
    mFoundConnection = KVNet::cLocalConnection;
    mFoundHandleFresh = true;
    // Kept for a recall, which sends to the handles it has cached at once.
    UWORD cachedConnection = KVNet::cNoConnection;
    UWORD cachedHandle = KVNet::cNoHandle;
    if (!TryCacheFind(name, cachedConnection, cachedHandle) || cachedConnection != KVNet::cLocalConnection ||
        cachedHandle != handle)
        AddObjectToCache(name, KVNet::cLocalConnection, handle);
    return true;
}

bool cSceneManager::IsSpecialScene(UWORD scene) const
{
    return scene == PREVIEW_SCENE || scene == UPDATE_BASE_SCENE || scene == UNDO_SCENE ||
           scene == CURRENT_SETTINGS_SCENE;
}

bool cSceneManager::FilemScene()
{
    if (!mDirty)
        return true;
    switch (mSceneSceneNumber)
    {
    case UPDATE_BASE_SCENE:
        CopymSceneToUpdateScene();
        return true;
    case UNDO_SCENE:
        CopymSceneToUndoScene();
        return true;
    case PREVIEW_SCENE:
        CopymSceneToPreviewScene();
        return true;
    case CURRENT_SETTINGS_SCENE:
        SendCurrentSettings();
        mDirty = false;
        return true;
    default:
        break;
    }
    if (mSceneUnreadable)
    {
        KV_ERR("Scene %d was not read from its file and is not written back", int(mSceneSceneNumber));
        return false;
    }
    if (SavemScene())
    {
        mDirty = false;
        return true;
    }
    // The file keeps the scene as it was; so does the manager.
    KV_ERR("Scene %d could not be filed", int(mSceneSceneNumber));
    DiscardmScene();
    return false;
}

// Recall.

void cSceneManager::SceneRecall(UWORD scene)
{
    sRecallRequest request;
    request.mScene = scene;
    QueueOrStartRecall(request);
}

void cSceneManager::QueueOrStartRecall(const sRecallRequest& request)
{
    const UWORD scene = request.mScene;
    if (mState != IDLE && mState != LINK_CLEARED)
    {
        if (mRecallQueue.size() >= cMaxRecallQueue)
        {
            KV_ERR("Recall queue full, recall of scene %d refused", int(scene));
            return;
        }
        mRecallQueue.push_back(request);
        return;
    }
    StartRecall(request);
}

void cSceneManager::StartRecall(const sRecallRequest& request)
{
    const UWORD scene = request.mScene;
    if (scene < MAX_SCENES)
    {
        InformOthersSceneNumber(USER_RECALL_STARTS_PARAMETER, scene);
        LogRecallScene(scene);
    }
    else if (scene != CURRENT_SETTINGS_SCENE)
    {
        LogRecallScene(scene);
    }

    if (!UpdatemScene(scene))
    {
        FailRecall(request, "its file could not be read");
        return;
    }
    if (mScene.mData.mLength == 0)
    {
        // Nothing to send: reported at once, and the queue moves on.
        mReportCompletion = false;
        SendSceneRecallComplete();
        if (!mRecallQueue.empty())
            CheckRecallQ();
        return;
    }
    if (!mScene.mData.AreRecordsWellFormed())
    {
        FailRecall(request, "its records are damaged");
        return;
    }
    mFoundHandleFresh = false;
    SetRecallFilters();
    mRecordPosition = 0;
    ApplyCrossFadeTime(CrossFadeTimeToFrames(mScene.mHeader.mCrossFadeTime));
    ++mRecallSerial;
    ProcessEvent(EVENT_RECALL, nullptr);
}

// A recall that cannot be carried out sends nothing and tells the clients
// that no scene was recalled.
void cSceneManager::FailRecall(const sRecallRequest& request, const char* reason)
{
    char text[96];
    std::snprintf(text, sizeof(text), "Scene %d not recalled: %s", int(request.mScene) + 1, reason);
    KV_ERR("%s", text);
    cEventLogger::Report(EventLogger::eExplicitError, text);
    if (request.mSetsCurrentScene && mCurrentSceneNumber == request.mCurrentSceneSet)
    {
        mCurrentSceneNumber = request.mCurrentSceneBefore;
        InformOthersSceneNumber(CURRENT_SCENE_PARAMETER, mCurrentSceneNumber);
    }
    mReportCompletion = false;
    InformOthersSceneNumber(RECALL_COMPLETE_PARAMETER, NO_SCENE);
    CheckRecallQ();
}

void cSceneManager::SeekFirstRecord()
{
    if (mRecordPosition < mScene.mData.mLength)
        WalkRecords();
    else
        SendRecallDrained();
}

void cSceneManager::SetObjectStatus()
{
    // Only the answer to this recall's own seek sends a status.
    if (!mFoundHandleFresh)
    {
        KV_TRACE("Reply without a found object ignored during recall");
        return;
    }
    mFoundHandleFresh = false;
    SendStatusOfRecordTo(mFoundHandle);
    if (mPreRecall)
    {
        ContinuePreRecallWork();
        return;
    }
    WalkRecords();
}

void cSceneManager::SkipMissingRecord()
{
    sSceneRecord record;
    if (mScene.mData.GetRecord(mRecordPosition, record))
        mRecordPosition += record.mSize;
    else
        mRecordPosition = mScene.mData.mLength;
    WalkRecords();
}

void cSceneManager::SendStatusOfRecordTo(UWORD handle)
{
    sSceneRecord record;
    if (!mScene.mData.GetRecord(mRecordPosition, record))
    {
        mRecordPosition = mScene.mData.mLength;
        return;
    }
    mRecordPosition += record.mSize;
    const bool unfiltered = mSceneSceneNumber == PREVIEW_SCENE || mSceneSceneNumber == CURRENT_SETTINGS_SCENE;
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = unfiltered ? M_ALL_SET_CURRENT_STORE : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    mOutMessage.SetLength(static_cast<UWORD>(record.mStatusLength));
    if (record.mStatusLength)
        std::memcpy(mOutMessage.Data(), record.mStatus, record.mStatusLength);
    SyscallSendMessage(mOutMessage);
}

// A loop, not a call per record: objects registered here, and objects on
// another unit whose handles are cached, are sent their statuses at once,
// back to back. A local object is always sent to under its present handle: a
// cached one may belong to an object gone since.
void cSceneManager::WalkRecords()
{
    while (mRecordPosition < mScene.mData.mLength)
    {
        sSceneRecord record;
        if (!mScene.mData.GetRecord(mRecordPosition, record))
            break;
        std::strncpy(mRecordObjectName, record.mName, sizeof(mRecordObjectName) - 1);
        mRecordObjectName[sizeof(mRecordObjectName) - 1] = '\0';
        UWORD connectionId = 0;
        UWORD handle = RegisteredHandle(mRecordObjectName);
        if (handle == KVNet::cNoHandle &&
            (HostPartOfPath(mRecordObjectName).empty() || !TryCacheFind(mRecordObjectName, connectionId, handle)))
        {
            GetObjectHandle(mRecordObjectName);
            return;
        }
        SendStatusOfRecordTo(handle);
    }
    mRecordPosition = mScene.mData.mLength;
    SendRecallDrained();
}

// The message is queued behind every set-status message of the recall, so
// the recall ends (and the next one may change filters and cross-fade) only
// once all of them have been delivered.
void cSceneManager::SendRecallDrained()
{
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = GetHandle();
    mOutMessage.mMethod = RECALL_DRAINED_COMMAND;
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, mRecallSerial);
    SyscallSendMessage(mOutMessage);
}

void cSceneManager::RecallDrained(const cKVNetMessage& message)
{
    if (message.mConnectionId != KVNet::cLocalConnection || message.mSource != GetHandle() ||
        !RequirePayload(message, 2, "Recall drained"))
    {
        KV_ERR("Recall drained message not from this manager refused");
        return;
    }
    if (mState != RECALLING || message.GetDataBufferUWORD(0) != mRecallSerial)
    {
        KV_TRACE("Stale recall drained message ignored");
        return;
    }
    ProcessEvent(EVENT_CONTINUE, nullptr);
}
