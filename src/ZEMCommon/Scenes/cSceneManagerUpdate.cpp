// Scene update (manual and auto scope, absolute and relative mode) and scene
// preview: members of cSceneManager carried out by queued actions of its
// state machine.

#include "cSceneManager.h"

#include "KVNet/Core/cKVNetReader.h"
#include "cScene.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cstring>

// Update mode and scope.

void cSceneManager::SetRelativeSceneUpdateMode(bool on)
{
    // Both setters write the same field, so the modes exclude each other, and switching either one
    // off leaves SCENE_UPDATE_MODE_NONE whichever was active. Subscribers are not told here;
    // SetUpdateScopeAndMode does that.
    mUpdateMode = on ? SCENE_UPDATE_RELATIVE : SCENE_UPDATE_MODE_NONE;
}

void cSceneManager::SetAbsoluteSceneUpdateMode(bool on)
{
    mUpdateMode = on ? SCENE_UPDATE_ABSOLUTE : SCENE_UPDATE_MODE_NONE;
}

// Both fields are written before subscribers are informed, so a notification never goes out with
// only half of the change made.
void cSceneManager::SetUpdateScopeAndMode(eSceneUpdateScope scope, eSceneUpdateMode mode)
{
    mUpdateScope = scope;
    mUpdateMode = mode;
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

void cSceneManager::InformOtherObjectsOfSceneUpdateStatusChanged()
{
    InformSubscribersUBYTE(UPDATE_SCOPE_PARAMETER, UBYTE(mUpdateScope));
    InformSubscribersUBYTE(UPDATE_STATUS_PARAMETER, UBYTE(mUpdateScope));
}

void cSceneManager::InformOtherObjectsOfScenePreviewModeStatusChanged()
{
    InformSubscribersUBYTE(PREVIEW_MODE_PARAMETER, mPreviewMode ? 1 : 0);
}

// Shared gate for the two scope commands. It sends the failure reply itself, so a caller only has
// to return on false. True guarantees at least one payload byte, which both callers then read
// without a further check, and no reply has been sent in that case.
bool cSceneManager::AcceptUpdateScopeCommand(const cKVNetMessage& message, const char* what)
{
    if (!RequirePayload(message, 1, what))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return false;
    }
    if (mState != IDLE && mState != LINK_CLEARED)
    {
        // Both scope commands trace the same text.
        KV_TRACE("SetAutoSceneUpdateScope in Non Idle State");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return false;
    }
    return true;
}

void cSceneManager::SetManualSceneUpdateScope(cKVNetMessage& message)
{
    if (!AcceptUpdateScopeCommand(message, "Manual scene update scope"))
        return;
    mUpdateScope = message.GetDataBufferUBYTE(0) ? SCENE_UPDATE_MANUAL_SCOPE : SCENE_UPDATE_NO_SCOPE;
    mUpdateRequesterConnection = message.mConnectionId;
    StoreUpdateSceneBase();
    InformOtherObjectsOfSceneUpdateStatusChanged();
    // A zero counter makes the next ApplySceneUpdate read its message as the start of an update,
    // with the scene list in front.
    mUploadCounter = 0;
}

void cSceneManager::SetAutoSceneUpdateScope(cKVNetMessage& message)
{
    if (!AcceptUpdateScopeCommand(message, "Auto scene update scope"))
        return;
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    mUpdateScope = on ? SCENE_UPDATE_AUTO_SCOPE : SCENE_UPDATE_NO_SCOPE;
    // The actions are queued before RaiseContinue, so the state machine finds them waiting when it
    // continues.
    QueueAutoScopeAction(on ? AUTO_SCOPE_START_ACTION : AUTO_SCOPE_STOP_ACTION, message.mConnectionId, message.mSource);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    RaiseContinue();
    mUpdateRequesterConnection = message.mConnectionId;
    mUploadCounter = 0;
    StoreUpdateSceneBase();
}

void cSceneManager::QueueAutoScopeAction(eSceneObjectAction action, UWORD connectionId, UWORD handle)
{
    sSceneObjectInfo entry;
    entry.mRequesterConnection = connectionId;
    entry.mRequesterHandle = handle;
    // Start and stop entries concern an object's change tracking, not a stored scene;
    // SendUpdateActionToObject never reads the scene number for them.
    entry.mSceneNumber = NO_SCENE;
    entry.mAction = action;
    AddAllObjectsToSceneQueue(entry);
}

// Apply.

void cSceneManager::ApplySceneUpdate(cKVNetMessage& message)
{
    if (mState != IDLE && mState != LINK_CLEARED)
    {
        KV_TRACE("ApplySceneUpdate when not Idle");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    int offset = 0;
    // Only the first message of an update carries the scene list. Later ones arrive with a
    // non-zero counter, keep the queue and requester already stored, and are handed on from offset
    // 0.
    if (mUploadCounter == 0)
    {
        // The count is read only if its two bytes are present; a shorter payload gives 0 and is
        // then refused by RequirePayload. The list itself must be covered too: a count of 3 needs
        // 6 more bytes after the count, 8 in all.
        const UWORD count = message.mLength >= 2 ? message.GetDataBufferUWORD(0) : 0;
        if (!RequirePayload(message, 2, "Apply scene update") || !message.Covers(2, 2 * int(count)))
        {
            KV_ERR("Apply scene update: scene list of %d scenes refused, payload %d bytes", int(count),
                   int(message.mLength));
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        // The old list goes only after the new one has passed its length checks, so a refused
        // message leaves the previous queue as it was.
        mUpdateSceneNumberQueue.clear();
        cKVNetReader in(message);
        in.Skip(2);
        for (int i = 0; i < count; ++i)
        {
            const UWORD scene = in.Word();
            // An out-of-range number is skipped, not treated as an error, so the remaining scenes
            // are still updated. The check comes before the number is used to read a header.
            if (scene >= MAX_SCENES)
            {
                KV_NOTIF("Apply scene update: scene number %d skipped", int(scene));
                continue;
            }
            // Scenes whose header cannot be read, that are locked or that hold no data drop out
            // silently. The queue can therefore end up empty even though the message was accepted,
            // and both scopes have to handle that.
            cSceneHeader header;
            if (!ReadSceneHeader(scene, header) || header.mLocked || !header.mHasData)
                continue;
            // A scene listed twice is queued once, in the place of its first mention: 5, 9, 5
            // becomes 5, 9.
            if (std::find(mUpdateSceneNumberQueue.begin(), mUpdateSceneNumberQueue.end(), scene) ==
                mUpdateSceneNumberQueue.end())
                mUpdateSceneNumberQueue.push_back(scene);
        }
        mManualUpdate = true;
        // The requester is remembered because the answer may be sent long after this message is
        // gone; RefuseSceneUpdate and FinishEmptySceneUpdate reply to these stored ids.
        mStoreRequesterConnection = message.mConnectionId;
        mStoreRequesterHandle = message.mSource;
        // This is the position just behind the list, where the manual scope handler goes on
        // reading: 8 for three scenes.
        offset = 2 + 2 * int(count);
    }
    switch (mUpdateScope)
    {
    case SCENE_UPDATE_MANUAL_SCOPE:
        ApplyManualScopeSceneUpdate(message, offset);
        // The subclass asks for more messages by advancing the counter.
        if (mManualUpdate && mUploadCounter == 0 && mActionQueue.empty() && (mState == IDLE || mState == LINK_CLEARED))
            FinishEmptySceneUpdate();
        else if (!mActionQueue.empty() && (mState == IDLE || mState == LINK_CLEARED))
            RaiseContinue();
        return;
    case SCENE_UPDATE_AUTO_SCOPE:
        ApplyAutoScopeSceneUpdate(message);
        return;
    default:
        KV_TRACE("ApplySceneUpdate with no Scope");
        RefuseSceneUpdate();
        return;
    }
}

// The reply must precede the reset of the stored ids, since they are its address.
void cSceneManager::RefuseSceneUpdate()
{
    mManualUpdate = false;
    mUpdateSceneNumberQueue.clear();
    SendReply(M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
    mStoreRequesterConnection = KVNet::cNoConnection;
    mStoreRequesterHandle = KVNet::cNoHandle;
}

// Queues the updates scene by scene and the stop actions last. With scenes 4 and 7 the order is
// the entries for 4, those for 7, then the stops, so tracking does not end before the updates are
// sent. The update mode is left alone when scenes are queued, because SendUpdateActionToObject
// reads it later, as each entry is processed.
void cSceneManager::ApplyAutoScopeSceneUpdate(cKVNetMessage& message)
{
    sSceneObjectInfo entry;
    entry.mRequesterConnection = message.mConnectionId;
    entry.mRequesterHandle = message.mSource;
    entry.mAction = AUTO_SCOPE_UPDATE_ACTION;
    for (UWORD scene : mUpdateSceneNumberQueue)
    {
        entry.mSceneNumber = scene;
        AddAllObjectsToSceneQueue(entry);
    }
    // With no scene left the requester gets its OK at once and the mode is cleared. The stop
    // actions queued below still work, as they are handled before the mode is looked at.
    if (mUpdateSceneNumberQueue.empty())
        FinishEmptySceneUpdate();
    // Tracking stops on every object once the updates have been offered.
    mUpdateScope = SCENE_UPDATE_NO_SCOPE;
    QueueAutoScopeAction(AUTO_SCOPE_STOP_ACTION, message.mConnectionId, message.mSource);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    RaiseContinue();
}

// An update that has nothing to change counts as success, so the stored requester is answered with
// OK. As in RefuseSceneUpdate, the ids are cleared only after the reply.
void cSceneManager::FinishEmptySceneUpdate()
{
    mManualUpdate = false;
    mUpdateSceneNumberQueue.clear();
    SetUpdateScopeAndMode(SCENE_UPDATE_NO_SCOPE, SCENE_UPDATE_MODE_NONE);
    SendReply(M_REPLY_OK, mStoreRequesterConnection, mStoreRequesterHandle);
    mStoreRequesterConnection = KVNet::cNoConnection;
    mStoreRequesterHandle = KVNet::cNoHandle;
}

// Ends the update without a reply and leaves the stored requester ids untouched.
void cSceneManager::ManualUpdateFinished()
{
    mUpdateSceneNumberQueue.clear();
    mUpdateRequesterConnection = KVNet::cNoConnection;
    SetUpdateScopeAndMode(SCENE_UPDATE_NO_SCOPE, SCENE_UPDATE_MODE_NONE);
}

// A null message means the cancel comes from inside, as when a connection ends or preview is left;
// the queued stop actions then carry no requester.
void cSceneManager::CancelSceneUpdate(cKVNetMessage* message)
{
    const UWORD connectionId = message ? message->mConnectionId : KVNet::cNoConnection;
    const UWORD handle = message ? message->mSource : KVNet::cNoHandle;
    // The scope has to be examined before it is reset below, while RaiseContinue has to wait until
    // after the reset. This flag carries the decision across.
    bool drive = false;
    if (mUpdateScope == SCENE_UPDATE_AUTO_SCOPE)
    {
        if (mState == IDLE || mState == LINK_CLEARED)
        {
            QueueAutoScopeAction(AUTO_SCOPE_STOP_ACTION, connectionId, handle);
            drive = true;
        }
        else
        {
            SendReply(M_REPLY_FAIL, connectionId, handle);
        }
    }
    mUpdateRequesterConnection = KVNet::cNoConnection;
    SetUpdateScopeAndMode(SCENE_UPDATE_NO_SCOPE, SCENE_UPDATE_MODE_NONE);
    if (drive)
        RaiseContinue();
}

// Update messages to the objects.

void cSceneManager::DropFrontAction()
{
    // An empty queue is tolerated. The queue check below runs in either case, so processing moves
    // on to whatever comes next.
    if (!mActionQueue.empty())
        mActionQueue.pop_front();
    CheckSceneActionQueue();
}

// Appends one object's stored status to mOutMessage at position and moves position past it, so
// calls can be chained: two records of 12 bytes take it from 0 to 12 to 24. On failure position is
// unchanged. It switches mScene to the requested scene as a side effect.
bool cSceneManager::PackObjectStatusIntoMessage(UWORD scene, const char* name, UWORD& position)
{
    if (!UpdatemScene(scene))
        return false;
    const long offset = mScene.mData.FindRecord(name);
    sSceneRecord record;
    if (offset < 0 || !mScene.mData.GetRecord(ULONG(offset), record))
        return false;
    // The sum is tested in the wider type before anything is copied; only a sum that fits the
    // buffer is narrowed to UWORD below.
    if (ULONG(position) + record.mStatusLength > mOutMessage.mAllocatedLength)
    {
        KV_ERR("Update of %s: %d status bytes do not fit in one message", name,
               int(ULONG(position) + record.mStatusLength));
        return false;
    }
    if (record.mStatusLength)
        std::memcpy(mOutMessage.Data() + position, record.mStatus, record.mStatusLength);
    position = UWORD(position + record.mStatusLength);
    return true;
}

// Handles one queue entry for one object. Each path that sends nothing, or sends something
// unanswered, drops the entry itself; otherwise the queue would stall on it.
void cSceneManager::SendUpdateActionToObject(const sSceneObjectInfo& entry, UWORD handle)
{
    switch (entry.mAction)
    {
    case AUTO_SCOPE_START_ACTION:
    case AUTO_SCOPE_STOP_ACTION:
        // Not answered: the next entry goes at once.
        SendUBYTE(KVNet::cLocalConnection, handle, M_CURRENT_STORE_TRACKING_CHANGES,
                  entry.mAction == AUTO_SCOPE_START_ACTION ? 1 : 0);
        DropFrontAction();
        return;
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCOPE_UPDATE_ACTION:
        break;
    default:
        KV_TRACE("Unhandled SceneObjectAction %d", int(entry.mAction));
        DropFrontAction();
        return;
    }
    if (mUpdateMode != SCENE_UPDATE_RELATIVE && mUpdateMode != SCENE_UPDATE_ABSOLUTE)
    {
        // Nothing is sent, so no answer is awaited.
        KV_TRACE("Incorrect eSceneUpdateMode in Auto Scope Update Stop");
        DropFrontAction();
        return;
    }
    // The entry is copied: packing may file the scene held before.
    const sSceneObjectInfo update = entry;
    // Relative needs both the mode and the entry's own flag. An entry without the flag goes out as
    // an absolute update even in relative mode.
    const bool relative = mUpdateMode == SCENE_UPDATE_RELATIVE && update.mRelativeUpdate;
    // A relative message holds the base status followed by the scene's status. An absolute one
    // holds the scene's status, or stays at length 0 if the entry does not ask for stored status.
    UWORD length = 0;
    bool packed = true;
    if (relative)
        packed = PackObjectStatusIntoMessage(UPDATE_BASE_SCENE, update.mObjectName, length) &&
                 PackObjectStatusIntoMessage(update.mSceneNumber, update.mObjectName, length);
    else if (update.mSendStoredStatus)
        packed = PackObjectStatusIntoMessage(update.mSceneNumber, update.mObjectName, length);
    if (!packed)
    {
        KV_TRACE("No stored status of %s for the update of scene %d; entry dropped", update.mObjectName,
                 int(update.mSceneNumber) + 1);
        DropFrontAction();
        return;
    }
    // On this path the entry stays at the front of the queue after sending, unlike on the others.
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = relative ? M_ALL_RELATIVE_UPDATE_CURRENT_STORE : M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE;
    mOutMessage.SetLength(length);
    SyscallSendMessage(mOutMessage);
}

// Update status per connection.

void cSceneManager::UpdateStatusReceived(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Scene update status"))
        return;
    const UBYTE status = message.GetDataBufferUBYTE(0);
    const UWORD connectionId = message.mConnectionId;
    // Connection ids count from 1 and slots from 0, so connection 1 uses slot 0. An id outside the
    // range is still relayed to subscribers.
    if (connectionId >= 1 && connectionId <= cMaxUpdateConnection)
        mUpdateStatus[connectionId - 1] = status;
    else
        KV_TRACE("Scene update status from connection %d relayed but not kept", int(connectionId));
    // Relayed from its sender, on both parameters, so that the sender is not
    // told its own status: the program's manager and the unit's are linked on
    // this parameter both ways.
    InformOtherObjects(message);
    cKVNetMessage overall(message);
    overall.mMethod = OVERALL_UPDATE_STATUS_PARAMETER;
    InformOtherObjects(overall);
}

// Returns the first status found in connection order, not the highest or newest: if connections 2
// and 5 both have one, that of connection 2 wins.
UBYTE cSceneManager::OverallUpdateStatus() const
{
    for (UBYTE status : mUpdateStatus)
        if (status != cNoUpdateStatus)
            return status;
    return cNoUpdateStatus;
}

// Gives a new subscriber the present value at once, so it need not wait for the next change. False
// means the parameter is not one of those handled here.
bool cSceneManager::UpdateNewObjectOfUpdateAndPreview(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                      UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case UPDATE_SCOPE_PARAMETER:
    case UPDATE_STATUS_PARAMETER:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(mUpdateScope));
        return true;
    case OVERALL_UPDATE_STATUS_PARAMETER:
        SendUBYTE(connectionId, handle, destinationMethod, OverallUpdateStatus());
        return true;
    case PREVIEW_MODE_PARAMETER:
        SendUBYTE(connectionId, handle, destinationMethod, mPreviewMode ? 1 : 0);
        return true;
    default:
        return false;
    }
}

void cSceneManager::ConnectionTerminated(UWORD connectionId)
{
    if (mPreviewMode && connectionId == mPreviewRequesterConnection)
    {
        SetPreviewModeStatus(nullptr);
        mPreviewRequesterConnection = KVNet::cNoConnection;
    }
    if ((mUpdateScope != SCENE_UPDATE_NO_SCOPE || mUpdateMode != SCENE_UPDATE_MODE_NONE) &&
        connectionId == mUpdateRequesterConnection)
    {
        CancelSceneUpdate(nullptr);
        mUpdateRequesterConnection = KVNet::cNoConnection;
    }
    TransferConnectionTerminated(connectionId);
    cSeekObject::ConnectionTerminated(connectionId);
    // Subscribers are told only if this connection had a status on record.
    if (connectionId >= 1 && connectionId <= cMaxUpdateConnection && mUpdateStatus[connectionId - 1] != cNoUpdateStatus)
    {
        mUpdateStatus[connectionId - 1] = cNoUpdateStatus;
        InformSubscribersUBYTE(UPDATE_STATUS_PARAMETER, cNoUpdateStatus);
        InformSubscribersUBYTE(OVERALL_UPDATE_STATUS_PARAMETER, cNoUpdateStatus);
    }
}

// Preview.

void cSceneManager::ChangePreviewMode(cKVNetMessage* message, bool captureOnExit)
{
    // A refused request is answered by publishing the unchanged mode, so that subscribers showing
    // the requested one fall back to the real one.
    if (mState != IDLE && mState != LINK_CLEARED)
    {
        InformOtherObjectsOfScenePreviewModeStatusChanged();
        return;
    }
    if (message && !RequirePayload(*message, 1, "Scene preview mode"))
    {
        InformOtherObjectsOfScenePreviewModeStatusChanged();
        return;
    }
    // A null message counts as a request to leave preview, so message is known to be non-null
    // wherever requested is true.
    const bool requested = message && message->GetDataBufferUBYTE(0) != 0;
    if (requested == mPreviewMode)
        return;
    mPreviewMode = requested;
    if (requested)
    {
        mPreviewRequesterConnection = message->mConnectionId;
        // Kept so that leaving preview can restore the scene number.
        mSceneBeforePreview = mCurrentSceneNumber;
        mStoreRequesterConnection = KVNet::cNoConnection;
        mStoreRequesterHandle = KVNet::cNoHandle;
        // ResetmScene takes no scene number and works on the scene held in mScene, so the switch
        // to the preview scene must come first; otherwise another scene would be reset.
        UpdatemScene(PREVIEW_SCENE);
        ResetmScene();
        AddAllObjectsToScene(PREVIEW_SCENE);
        InformOtherObjects(*message);
        SetHardwarePreviewMode(true);
        return;
    }
    SetHardwarePreviewMode(false);
    CancelSceneUpdate(nullptr);
    mPreviewRequesterConnection = KVNet::cNoConnection;
    // The saved number is put back and published before its holder is reset to NO_SCENE.
    mCurrentSceneNumber = mSceneBeforePreview;
    InformSubscribersUWORD(CURRENT_SCENE_PARAMETER, mCurrentSceneNumber);
    mSceneBeforePreview = NO_SCENE;
    if (captureOnExit)
    {
        // The state is tested again because CancelSceneUpdate above may have raised a continue
        // since the check at the top.
        if (mState == IDLE || mState == LINK_CLEARED)
        {
            mStoreRequesterConnection = KVNet::cNoConnection;
            mStoreRequesterHandle = KVNet::cNoHandle;
        }
        AddAllObjectsToScene(PREVIEW_SCENE);
    }
    SceneRecall(PREVIEW_SCENE);
    // A given message is relayed as from its sender; without one the new mode is published to the
    // subscribers.
    if (message)
        InformOtherObjects(*message);
    else
        InformOtherObjectsOfScenePreviewModeStatusChanged();
}
