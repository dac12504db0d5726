/*
 * Runs the scene commands of one manager: store, delete, header edits, recall requests and undo.
 * Messages enter through EntrypointMessage, which handles them directly or turns them into events
 * for a state machine driven by mState. Object work waits in mActionQueue, where each entry needs
 * its object's handle found by a seek and then that object's reply; ActionTick bounds both waits.
 * Edits go to one working scene, mScene, whose number is mSceneSceneNumber, and mDirty marks
 * changes not yet filed. Switching to another scene through LoadmScene files those changes first.
 * Header changes are announced to subscribers and queued for sync.
 */
#include "cSceneManager.h"

#include "cScene.h"
#include "cSceneStorage.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>
#include <cstring>

namespace SceneManagerText
{
// text cut to at most maxBytes, never inside a UTF-8 character.
std::string Cut(const char* text, size_t maxBytes)
{
    std::string result(text);
    if (result.size() <= maxBytes)
        return result;
    size_t end = maxBytes;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the byte that
    // starts it. If a 3-byte character occupies bytes 19 to 21, a limit of 20 gives a cut at 19.
    while (end > 0 && (static_cast<unsigned char>(result[end]) & 0xC0) == 0x80)
        --end;
    result.resize(end);
    return result;
}
}

void cSceneManager::sSceneObjectInfo::SetObjectName(const char* name)
{
    // strncpy writes no terminator when the name fills the field, so the last byte is set
    // separately. Longer names are cut by bytes; AddObjectToScene refuses names above 63 bytes
    // before it gets here.
    std::strncpy(mObjectName, name, sizeof(mObjectName) - 1);
    mObjectName[sizeof(mObjectName) - 1] = '\0';
}

// The working scene and the upload scene are held by reference, because cScene is abstract and the
// caller picks the kind. Both must outlive the manager. All scene numbers start as NO_SCENE, which
// stands for nothing loaded or recalled yet.
cSceneManager::cSceneManager(const char* name, cSceneStorageManagerBase& storage, cScene& scene, cScene& uploadScene,
                             UWORD cacheSize)
    : cSeekObject(name, cNumberOfParameters, true, cacheSize)
    , mStorage(storage)
    , mScene(scene)
    , mUploadScene(uploadScene)
    , mSceneSceneNumber(NO_SCENE)
    , mCurrentSceneNumber(NO_SCENE)
    , mSceneRecalledWithoutCurrent(NO_SCENE)
    , mPreviousCurrentSceneNumber(NO_SCENE)
{
    mOutMessage.SetLength(0xFFFF);
}

cSceneManager::~cSceneManager()
{
    Unregister();
}

bool cSceneManager::IsValidSceneNumber(UWORD scene)
{
    // Accepts 0 to 499, 501 and 0xFFFA to 0xFFFE. So 500 is refused, and so is 0xFFFF, which is
    // NO_SCENE.
    return scene < MAX_SCENES || scene == LOOPBACK_TEST_SCENE || (scene >= PREVIEW_SCENE && scene < NO_SCENE);
}

// Common entry check for commands that begin with a scene number. length is the whole payload the
// command needs, so later reads of fixed fields behind the number are covered too. scene may
// already hold the refused number when the result is false, so callers must test the result before
// using it.
bool cSceneManager::ReadSceneArgument(const cKVNetMessage& message, int length, const char* what, UWORD& scene,
                                      bool replyFail)
{
    bool ok = RequirePayload(message, length, what);
    if (ok)
    {
        scene = message.GetDataBufferUWORD(0);
        ok = IsValidSceneNumber(scene);
        if (!ok)
            KV_ERR("%s: scene number %d refused", what, int(scene));
    }
    if (!ok && replyFail)
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
    return ok;
}

void cSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    // InterceptMessage sees every message first, and one it claims goes no further.
    if (InterceptMessage(message))
        return;
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // While a seek runs, replies belong to the seek logic of the base class. Passing them on
        // as events would let a seek answer be taken for an object's status.
        if (IsSeekPending())
        {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        // While an object's answer is awaited only that object can give it.
        if (mState == AWAITING_OBJECT_REPLY &&
            (message.mConnectionId != KVNet::cLocalConnection || message.mSource != mFoundHandle))
        {
            KV_TRACE("Reply from handle %d ignored while awaiting handle %d", int(message.mSource), int(mFoundHandle));
            return;
        }
        // The message goes along with the event because an OK reply carries the object's status as
        // its payload.
        ProcessEvent(message.mMethod == M_REPLY_OK ? EVENT_OK : EVENT_FAIL, &message);
        return;
    case ADD_OBJECT_COMMAND:
        ProcessEvent(EVENT_ADD_OBJECT, &message);
        return;
    case REMOVE_OBJECTS_COMMAND:
        ProcessEvent(EVENT_REMOVE_OBJECT, &message);
        return;
    case STORE_COMMAND:
        Store(message);
        return;
    case DELETE_COMMAND:
        SceneDelete(message);
        return;
    case HEADER_DOWNLOAD_COMMAND:
        SceneHeaderDownload(message);
        return;
    case DOWNLOAD_COMMAND:
        SceneDownload(message);
        return;
    case UPLOAD_COMMAND:
        SceneUpload(message);
        return;
    case COPY_COMMAND:
        CopyScene(message);
        return;
    case PASTE_COMMAND:
        PasteScene(message);
        return;
    case REMOVE_EMBEDDED_RECALL_COMMAND:
        RemoveEmbeddedSceneRecall(message);
        return;
    case SET_NAME_COMMAND:
    case SET_DESCRIPTION_COMMAND:
    case SET_LOCKED_COMMAND:
    case SET_CROSS_FADE_TIME_COMMAND:
        SceneHeaderEdit(message);
        return;
    case SET_RECALL_FILTER_COMMAND:
        ExtractSceneRecallFilters(message);
        return;
    case UNDO_COMMAND:
        Undo();
        return;
    case FORGET_PREVIOUS_SCENE_COMMAND:
        mPreviousCurrentSceneNumber = NO_SCENE;
        return;
    case RECALL_DRAINED_COMMAND:
        RecallDrained(message);
        return;
    case RECALL_PARAMETER:
        RecallThroughParameter0(message);
        return;
    case RECALL_WITHOUT_CURRENT_PARAMETER:
        RecallThroughParameter2(message);
        return;
    case RECALL_COMPLETE_PARAMETER:
        if (RequirePayload(message, 2, "Recall complete"))
            InformOtherObjects(message);
        return;
    case CURRENT_SCENE_PARAMETER:
        // ReadSceneArgument is not used here because it refuses NO_SCENE, which is the value
        // UpdateNewObject gives out before the first recall.
        if (RequirePayload(message, 2, "Current scene"))
        {
            mCurrentSceneNumber = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return;
    case PREVIEW_MODE_PARAMETER:
        SetPreviewModeStatus(&message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // Seeks for remote scene managers come back through this method too and are sorted out first,
    // before the wait counter and the found handle are touched.
    if (FoundRemoteSceneManager(name, connectionId, handle))
        return;
    mWaitTicks = 0;
    if (handle == KVNet::cNoHandle)
    {
        ProcessEvent(EVENT_FAIL, nullptr);
        return;
    }
    mFoundHandle = handle;
    mFoundConnection = connectionId;
    // The handle, its connection and the fresh mark are set before the event, since ProcessEvent
    // works with the object just found.
    mFoundHandleFresh = true;
    ProcessEvent(EVENT_OK, nullptr);
}

void cSceneManager::GetObjectHandle(const char* name)
{
    mWaitTicks = 0;
    // Cleared before the new seek starts, so that the handle of an earlier object is not taken for
    // the answer to this one.
    mFoundHandleFresh = false;
    if (IsSeekPending())
    {
        KV_TRACE("Seek for \"%s\" given up for \"%s\"", SoughtName(), name);
        // One seek runs at a time; the older one is dropped so that its late answer is not
        // credited to the new name.
        AbandonSeek();
    }
    SeekObject(name);
}

void cSceneManager::ActionTick()
{
    TransferTick();
    // Bounded waits: a seek nobody answers and an object that never answers
    // method 11 end in the failure path.
    if (IsSeekPending())
    {
        // mWaitTicks is shared by both waits. It returns to zero when a seek starts or ends and on
        // each tick without a wait, so time from one wait does not shorten the next.
        if (++mWaitTicks >= cSeekTimeoutTicks)
        {
            mWaitTicks = 0;
            KV_ERR("%s - no answer to the seek for \"%s\"", GetName(), SoughtName());
            AbandonSeek();
            // Reports the timeout as a search without result, so it takes the same EVENT_FAIL
            // route as a seek that found nothing.
            FoundObject(SoughtName(), KVNet::cNoConnection, KVNet::cNoHandle);
        }
    }
    else if (mState == AWAITING_OBJECT_REPLY)
    {
        if (++mWaitTicks >= cObjectReplyTimeoutTicks)
        {
            mWaitTicks = 0;
            KV_ERR("%s - no answer from \"%s\"", GetName(),
                   mActionQueue.empty() ? "" : mActionQueue.front().mObjectName);
            // The event carries no message, so its handler must cope with a null pointer here,
            // unlike with an M_REPLY_FAIL from the object.
            ProcessEvent(EVENT_FAIL, nullptr);
        }
    }
    else
    {
        mWaitTicks = 0;
    }

    const ULONG size = static_cast<ULONG>(mActionQueue.size());
    // A queue that starts to fill is announced at once, and later changes at most every tenth
    // tick. If 3 is reported and the queue empties 4 ticks later, the 0 goes out on the tenth
    // tick. Leaving early is possible because nothing follows this block.
    if (mReportedQueueSize != 0)
    {
        if (++mQueueReportTicks < 10)
            return;
        mQueueReportTicks = 0;
        if (size != mReportedQueueSize)
            BroadcastActionQueueSize(size);
    }
    else if (size != 0)
    {
        BroadcastActionQueueSize(size);
    }
}

void cSceneManager::BroadcastActionQueueSize(ULONG size)
{
    // ActionTick compares against this value, so it has to be updated with each broadcast, or the
    // same size would be sent again.
    mReportedQueueSize = size;
    cKVNetMessage message(4);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = ACTION_QUEUE_SIZE_PARAMETER;
    message.SetDataBufferULONG(0, size);
    InformOtherObjects(message);
}

// Brings a newly linked object up to date with the value behind the parameter it linked to. Recall
// and current scene share one number, so a link to either gets mCurrentSceneNumber, which is
// NO_SCENE until something sets it.
void cSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case RECALL_PARAMETER:
    case CURRENT_SCENE_PARAMETER:
        SendUWORD(connectionId, handle, destinationMethod, mCurrentSceneNumber);
        return;
    case RECALLED_WITHOUT_CURRENT_PARAMETER:
        SendUWORD(connectionId, handle, destinationMethod, mSceneRecalledWithoutCurrent);
        return;
    default:
        if (!UpdateNewObjectOfUpdateAndPreview(connectionId, handle, destinationMethod, sourceMethod))
            cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}

void cSceneManager::LogRecallScene(UWORD scene)
{
    // Scene numbers count from 0 inside and from 1 for the user, so scene 0 is logged as 1.
    KV_HISTORY("Scene Recall: %d", int(scene) + 1);
}

void cSceneManager::LogSceneDelete(UWORD scene)
{
    KV_HISTORY("Scene Deleted: %d", int(scene) + 1);
}

void cSceneManager::RemoveEmbeddedSceneRecall(cKVNetMessage&) {}

// Store.

void cSceneManager::Store(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadSceneArgument(message, 2, "Scene store", scene, true))
        return;
    // A store starts only from the two resting states. In any other state mScene may be in use by
    // queued work, so the request is refused rather than queued.
    if (mState != IDLE && mState != LINK_CLEARED)
    {
        KV_TRACE("Store of scene %d refused, mState: %d", int(scene), int(mState));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // Must be set before AddAllObjectsToScene, which copies both into the queue entry and sends
    // its refusal to them.
    mStoreRequesterConnection = message.mConnectionId;
    mStoreRequesterHandle = message.mSource;
    AddAllObjectsToScene(scene);
}

// Starts a full store: empties the working scene of ordinary records, then queues one action for
// each object and lets the state machine collect their statuses. Embedded recalls survive because
// they are not statuses that a fresh collection would bring back. RecallThroughParameter0 also
// uses it to snapshot the current settings into UNDO_SCENE, with no requester set.
void cSceneManager::AddAllObjectsToScene(UWORD scene)
{
    mFullStore = true;
    // A store rewrites the whole scene, so it may replace one whose file
    // could not be read; nothing of the unread file is written back.
    const bool readable = UpdatemScene(scene);
    if (readable && mScene.mHeader.mLocked)
    {
        KV_TRACE("Scene %d is locked, store refused", int(scene));
        SendReply(M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
        // The flag and the requester are put back, or the next single-object add would be handled
        // as part of a full store.
        mFullStore = false;
        mStoreRequesterConnection = KVNet::cNoConnection;
        mStoreRequesterHandle = KVNet::cNoHandle;
        return;
    }
    if (!readable)
    {
        mScene.Reset();
        // While this flag is set LoadmScene returns false for the same number. After the reset the
        // working scene is valid, empty content again.
        mSceneUnreadable = false;
    }
    SceneRecords::RemoveAllButPreserveEmbeddedSceneRecalls(mScene.mData);
    mDirty = true;

    sSceneObjectInfo entry;
    entry.mRequesterConnection = mStoreRequesterConnection;
    entry.mRequesterHandle = mStoreRequesterHandle;
    entry.mSceneNumber = scene;
    entry.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    AddAllObjectsToSceneQueue(entry);
    RaiseContinue();
}

// Files one object's reply as a record. Outside a full store an existing record of that name is
// updated in place; otherwise a new one is appended, and the header gains its data flag, a default
// name and the embedded flag where needed. Statuses belonging to a running store leave filing and
// replying to the end of that store.
void cSceneManager::AddStatusToScene(const sSceneObjectInfo& entry, const cKVNetMessage& reply)
{
    const bool embedded = std::strcmp(entry.mObjectName, cEmbeddedSceneRecallObjectName) == 0;
    // In a full store the old records are already gone, so no search is needed. Embedded recalls
    // may occur several times under the same name, and replacing would lose the earlier ones.
    if (!mFullStore && !embedded && ReplaceObjectStatusInScene(entry.mObjectName, reply))
        return;

    const ULONG recordLength = ULONG(std::strlen(entry.mObjectName)) + 1 + reply.mLength;
    // The extra 2 is the record's length word, which recordLength leaves out.
    if (mScene.mData.mLength + recordLength + 2 > cSceneData::cMaxLength)
    {
        KV_TRACE("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", int(mSceneSceneNumber),
                 int(mScene.mData.mLength + recordLength + 2));
        return;
    }
    if (!mScene.mData.AddRecord(entry.mObjectName, reply.Data(), reply.mLength))
        return;
    mDirty = true;

    cSceneHeader& header = mScene.mHeader;
    bool headerChanged = false;
    if (!header.mHasData)
    {
        header.mHasData = true;
        headerChanged = true;
    }
    if (header.mName[0] == '\0')
    {
        char name[cSceneHeader::cMaxNameLength + 1];
        // An unnamed scene gets its user-visible number, so scene 4 becomes "Scene 5". An existing
        // name is kept.
        std::snprintf(name, sizeof(name), "Scene %d", int(mSceneSceneNumber) + 1);
        header.SetName(name);
        headerChanged = true;
    }
    if (embedded && !header.mHasEmbeddedRecalls)
    {
        header.mHasEmbeddedRecalls = true;
        headerChanged = true;
    }

    if ((mFullStore || mManualUpdate) && IsStoreRequester(entry.mRequesterConnection, entry.mRequesterHandle))
        return;
    // A single object's status: filed before the requester hears of it.
    const bool filed = IsSpecialScene(mSceneSceneNumber) || FilemScene();
    if (headerChanged && filed)
        InformOthersSceneHeaderChanged(mSceneSceneNumber);
    SendReply(filed ? M_REPLY_OK : M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
}

// Overwrites the status of the first record of that name. True means that such a record exists, so
// the caller must not append another; that also holds when the new status did not fit and the old
// one stays in place.
bool cSceneManager::ReplaceObjectStatusInScene(const char* name, const cKVNetMessage& reply)
{
    cSceneData& data = mScene.mData;
    if (data.mLength == 0)
        return false;
    const long offset = data.FindRecord(name);
    if (offset < 0)
        return false;
    sSceneRecord record;
    if (!data.GetRecord(ULONG(offset), record))
        return false;

    // Kept as an offset into the buffer. The start of the status does not shift when its length
    // changes; only the records behind it move.
    const ULONG statusOffset = ULONG(record.mStatus - data.mData.get());
    const ULONG newStatusLength = reply.mLength;
    const ULONG recordEnd = record.mOffset + record.mSize;
    const ULONG newLength = data.mLength - record.mStatusLength + newStatusLength;
    // The new length word. For a 3-character name with 4 status bytes mSize is 10; with 6 new
    // bytes the word becomes 10 - 2 - 4 + 6 = 10 and the whole record takes 12.
    const ULONG newL = record.mSize - 2 - record.mStatusLength + newStatusLength;
    // A status of unchanged length needs no limit check, as neither the record nor the data grows.
    if (newStatusLength != record.mStatusLength && (newLength > cSceneData::cMaxLength || newL > 0xFFFF))
    {
        KV_TRACE("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", int(mSceneSceneNumber),
                 int(newLength));
    }
    else
    {
        UBYTE* bytes = data.mData.get();
        if (newStatusLength != record.mStatusLength)
        {
            // The tail must move before the new status is copied, or a longer status would
            // overwrite the start of the next record. In the example above the tail moves from
            // offset 10 to 12.
            std::memmove(bytes + statusOffset + newStatusLength, bytes + recordEnd, data.mLength - recordEnd);
            // High byte first, as GetRecord reads it.
            bytes[record.mOffset] = UBYTE(newL >> 8);
            bytes[record.mOffset + 1] = UBYTE(newL);
            data.mLength = newLength;
        }
        if (newStatusLength)
            std::memcpy(bytes + statusOffset, reply.Data(), newStatusLength);
    }
    mDirty = true;
    return true;
}

// Command 256.
void cSceneManager::AddObjectToScene(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadSceneArgument(message, 2, "Add object", scene) || !message.HasStringAt(2))
    {
        KV_ERR("Add object: malformed request refused");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const char* name = message.GetDataBufferString(2);
    // The limit matches AddRecord, so a name that could not be stored is turned away before any
    // object is sought.
    if (name[0] == '\0' || std::strlen(name) > size_t(cSceneData::cMaxRecordNameLength))
    {
        KV_ERR("Add object: object name refused");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    sSceneObjectInfo entry;
    entry.mRequesterConnection = message.mConnectionId;
    entry.mRequesterHandle = message.mSource;
    entry.mSceneNumber = scene;
    entry.SetObjectName(name);
    entry.mAction = ADD_OBJECT_TO_SCENE_ACTION;

    cSceneHeader header;
    // Only a header that was read and is locked refuses the request; an unreadable header lets it
    // through to the queue.
    if (ReadSceneHeader(scene, header) && header.mLocked)
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddObjectToScene(entry);
}

void cSceneManager::AddObjectToScene(sSceneObjectInfo& entry)
{
    mActionQueue.push_back(entry);
    // The state machine is nudged only when it rests. In any other state the entry just waits its
    // turn in the queue.
    if (mState == IDLE || mState == LINK_CLEARED)
        RaiseContinue();
}

void cSceneManager::UpdateObjectInScene(sSceneObjectInfo& entry, bool relative, bool sendStoredStatus)
{
    // Both flags must be set before the entry is queued, since the queue keeps its own copy.
    entry.mRelativeUpdate = relative;
    entry.mSendStoredStatus = sendStoredStatus;
    AddObjectToScene(entry);
}

// Command 257.
bool cSceneManager::RemoveObjectFromScene(cKVNetMessage& message)
{
    bool filed = true;
    cKVNetReader in(message);
    while (in.Remaining() > 0)
    {
        // Each entry is a scene number and an object's name.
        const int offset = in.Offset();
        const UWORD scene = in.Word();
        const char* name = in.String();
        if (in.Failed())
        {
            KV_ERR("Remove objects: malformed entry at %d refused", offset);
            return false;
        }
        if (!IsValidSceneNumber(scene))
        {
            KV_ERR("Remove objects: scene number %d refused", int(scene));
            filed = false;
            continue;
        }
        if (!UpdatemScene(scene))
        {
            KV_ERR("Remove objects: scene %d could not be read", int(scene));
            filed = false;
            continue;
        }
        cSceneData& data = mScene.mData;
        bool removed = false;
        // The search starts again from the front after each removal, because the records behind
        // have moved down. This takes out every record of the name, including repeated embedded
        // recalls.
        for (long at = data.FindRecord(name); at >= 0; at = data.FindRecord(name))
        {
            sSceneRecord record;
            if (!data.GetRecord(ULONG(at), record))
                break;
            const ULONG end = record.mOffset + record.mSize;
            std::memmove(data.mData.get() + record.mOffset, data.mData.get() + end, data.mLength - end);
            data.mLength -= record.mSize;
            removed = true;
        }
        if (!removed)
            continue;
        mDirty = true;
        // A scene without records is deleted altogether, which also removes its name and other
        // header values.
        if (data.mLength == 0)
            SceneDelete(scene);
        else if (!IsSpecialScene(scene))
        {
            // FilemScene stands on the left so that it runs even when an earlier entry has failed.
            filed = FilemScene() && filed;
        }
    }
    return filed;
}

// Delete.

void cSceneManager::SceneDelete(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadSceneArgument(message, 2, "Scene delete", scene, true))
        return;
    // A scene whose header cannot be read may still be deleted: that is how a
    // damaged file is cleared.
    cSceneHeader header;
    if (ReadSceneHeader(scene, header) && header.mLocked)
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    SceneDelete(scene);
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    // Deleting announces the scene and queues it for sync, so the queue is looked at once the
    // requester has its answer.
    CheckSyncQ();
}

// Deletes without testing the lock; callers that must respect it check beforehand. The working
// scene is emptied along with the file if it holds this scene and is free.
void cSceneManager::SceneDelete(UWORD scene)
{
    LogSceneDelete(scene);
    // A recall walking the scene goes on with the records it started with;
    // the working scene follows the file once it has ended.
    if (mSceneSceneNumber == scene && IsWorkingSceneInUse())
    {
        // Only noted here, since resetting mScene now would pull the records away from under the
        // running work.
        mReplacedWhileInUse = scene;
    }
    else if (mSceneSceneNumber == scene)
    {
        ResetmScene();
        // Must be cleared, or the next LoadmScene would file the working scene and so bring the
        // deleted file back.
        mDirty = false;
        mSceneUnreadable = false;
    }
    mStorage.DeleteScene(scene);
    InformOthersSceneHeaderChanged(scene);
}

// Headers.

bool cSceneManager::ReadSceneHeader(UWORD scene, cSceneHeader& header)
{
    if (HoldsFiledScene(scene))
    {
        if (mSceneUnreadable)
            return false;
        header = mScene.mHeader;
        return true;
    }
    cSceneHeader read;
    const bool ok = mStorage.LoadSceneHeader(scene, read);
    header = read;
    return ok;
}

void cSceneManager::SceneHeaderDownload(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadSceneArgument(message, 2, "Scene header download", scene, true))
        return;
    // Without a return address there is nobody to send the header to, so no reply is built.
    if (message.mConnectionId == KVNet::cNoConnection || message.mSource == KVNet::cNoHandle)
        return;
    cSceneHeader header;
    // The result is not tested: the requester gets a header message in any case. If the working
    // scene is the unreadable one, that is the default header with empty texts and all flags off.
    ReadSceneHeader(scene, header);
    PrepareReply(message, cSceneHeader::cMessageLength);
    header.CreateKVNetMessage(mOutMessage);
    SyscallSendMessage(mOutMessage);
}

void cSceneManager::SceneHeaderEdit(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The scene number takes 2 bytes, followed by 1 byte for the lock or 2 for the cross-fade
    // time. Texts vary in length, so only the number is demanded here and HasStringAt checks the
    // rest.
    const int length = (method == SET_LOCKED_COMMAND) ? 3 : (method == SET_CROSS_FADE_TIME_COMMAND) ? 4 : 2;
    UWORD scene = 0;
    const bool textEdit = method == SET_NAME_COMMAND || method == SET_DESCRIPTION_COMMAND;
    if (!ReadSceneArgument(message, length, "Scene header edit", scene) || (textEdit && !message.HasStringAt(2)))
    {
        KV_ERR("Scene header edit %d: malformed request refused", int(method));
        // Only the text edits are answered with OK or FAIL; lock and cross-fade edits are carried
        // out without a reply.
        if (textEdit)
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }

    bool filed = false;
    if (textEdit)
    {
        cSceneHeader header;
        // The lock is tested for text edits only. Testing it for SET_LOCKED_COMMAND as well would
        // make it impossible to unlock a scene.
        if (ReadSceneHeader(scene, header) && header.mLocked)
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        cKVNetReader in(message);
        in.Skip(2);
        const char* text = in.String();
        if (method == SET_NAME_COMMAND)
        {
            std::string name = SceneManagerText::Cut(text, cSceneHeader::cMaxNameLength);
            filed = SceneSetName(scene, name);
        }
        else
        {
            std::string description = SceneManagerText::Cut(text, cSceneHeader::cMaxDescriptionLength);
            filed = SceneSetDescription(scene, description);
        }
        SendReply(filed ? M_REPLY_OK : M_REPLY_FAIL, message.mConnectionId, message.mSource);
    }
    else
    {
        // Behind the scene number: the lock switch or the cross-fade time.
        cKVNetReader in(message);
        in.Skip(2);
        if (method == SET_LOCKED_COMMAND)
            filed = SceneSetLocked(scene, in.Byte() != 0);
        else
            filed = SceneSetCrossFadeTime(scene, in.Word());
    }
    // An edit that was not filed is not announced, so subscribers do not fetch a header that is
    // not there.
    if (!filed)
    {
        KV_ERR("Scene %d: header edit %d could not be filed", int(scene), int(method));
        return;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

// Recall requests.

void cSceneManager::RecallThroughParameter0(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadSceneArgument(message, 2, "Scene recall", scene))
        return;
    // Remembered until CheckRecallQ finds its queue empty, which is when completion is reported.
    mReportCompletion = true;
    sRecallRequest request;
    request.mScene = scene;
    if (scene != CURRENT_SETTINGS_SCENE)
    {
        if (mState == IDLE || mState == LINK_CLEARED)
        {
            // Cleared so that the snapshot does not answer whoever asked for the last store.
            mStoreRequesterConnection = KVNet::cNoConnection;
            mStoreRequesterHandle = KVNet::cNoHandle;
            AddAllObjectsToScene(UNDO_SCENE);
        }
        request.mSetsCurrentScene = true;
        // The old number goes into the request before mCurrentSceneNumber changes, because the
        // recall may run later, when the member no longer holds it.
        request.mCurrentSceneBefore = mCurrentSceneNumber;
        request.mCurrentSceneSet = scene;
        mPreviousCurrentSceneNumber = mCurrentSceneNumber;
        mCurrentSceneNumber = scene;
        InformSubscribersUWORD(CURRENT_SCENE_PARAMETER, mCurrentSceneNumber);
    }
    QueueOrStartRecall(request);
    // Relayed, not announced: a manager linked to this one both ways (the
    // surface's and the engine's are) must not be handed its request back.
    InformOtherObjects(message);
}

// Recalls a scene but leaves mCurrentSceneNumber alone. The number goes to its own parameter, and
// this method takes no undo snapshot and asks for no completion report.
void cSceneManager::RecallThroughParameter2(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadSceneArgument(message, 2, "Scene recall", scene))
        return;
    mSceneRecalledWithoutCurrent = scene;
    InformSubscribersUWORD(RECALLED_WITHOUT_CURRENT_PARAMETER, scene);
    SceneRecall(scene);
    InformOtherObjects(message);
}

// Recalls the snapshot in UNDO_SCENE and puts the previous scene number back. That number is
// NO_SCENE after FORGET_PREVIOUS_SCENE_COMMAND. It is not changed here, so a second undo sets the
// same number again.
void cSceneManager::Undo()
{
    sRecallRequest request;
    request.mScene = UNDO_SCENE;
    request.mSetsCurrentScene = true;
    request.mCurrentSceneBefore = mCurrentSceneNumber;
    request.mCurrentSceneSet = mPreviousCurrentSceneNumber;
    mCurrentSceneNumber = mPreviousCurrentSceneNumber;
    InformSubscribersUWORD(CURRENT_SCENE_PARAMETER, mCurrentSceneNumber);
    QueueOrStartRecall(request);
}

void cSceneManager::CheckRecallQ()
{
    // Comes first so that a scene replaced during the last recall is brought up to date before the
    // next one starts.
    CatchUpWorkingScene();
    if (!mRecallQueue.empty())
    {
        // Taken as a copy, because pop_front destroys the element at the front.
        const sRecallRequest request = mRecallQueue.front();
        mRecallQueue.pop_front();
        QueueOrStartRecall(request);
        // Returning here holds the completion report back until no recall is waiting, so several
        // queued recalls end in a single report.
        return;
    }
    if (mReportCompletion)
    {
        mReportCompletion = false;
        SendSceneRecallComplete();
    }
}

void cSceneManager::CheckSyncQ()
{
    if (mState != IDLE && mState != LINK_CLEARED)
    {
        KV_TRACE("Checking Sync Q from non idle state");
        return;
    }
    // Sync starts only from rest. A call in another state does nothing, and the queued scenes stay
    // for a later check.
    if (!IsSyncQueueEmpty())
        ProcessEvent(EVENT_SYNC, nullptr);
}

void cSceneManager::CheckRecallAndSyncQ()
{
    // Recalls go first. If one starts and leaves the resting states, CheckSyncQ backs out and the
    // sync waits.
    CheckRecallQ();
    CheckSyncQ();
}

// Broadcasts and replies.

void cSceneManager::InformOthersSceneHeaderChanged(UWORD scene)
{
    // These three scenes hold internal working content, so their changes are neither announced nor
    // queued for sync.
    if (scene == UPDATE_BASE_SCENE || scene == UNDO_SCENE || scene == CURRENT_SETTINGS_SCENE)
        return;
    InformSubscribersUWORD(SCENE_CHANGED_PARAMETER, scene);
    QueueSceneForSync(scene);
}

void cSceneManager::InformOthersSceneNumber(UWORD method, UWORD value)
{
    InformSubscribersUWORD(method, value);
}

void cSceneManager::SendSceneRecallComplete()
{
    InformSubscribersUWORD(RECALL_COMPLETE_PARAMETER, mSceneSceneNumber);
}

void cSceneManager::SendReply(UWORD method, UWORD connectionId, UWORD handle)
{
    // Work the manager starts itself, such as the undo snapshot, has no requester; its replies end
    // here, so callers need no test of their own.
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
        return;
    SendEmptyMessage(connectionId, handle, method);
}

// The working scene.

bool cSceneManager::LoadmScene(UWORD scene, const cScene* source)
{
    // A scene already held is not loaded again, and a given source is then ignored. An unreadable
    // scene keeps giving false without another try until DiscardmScene clears the number.
    if (scene == mSceneSceneNumber)
        return !mSceneUnreadable;
    if (mDirty)
        FilemScene();
    mDirty = false;
    mSceneUnreadable = false;
    mSceneSceneNumber = scene;
    if (source)
    {
        mScene.Copy(*source);
        return true;
    }
    // The storage resets the scene when it has no file and leaves it as it
    // was when the file cannot be read: a header that no reset gives tells
    // the two apart.
    mScene.Reset();
    // Sets the marker: the data flag on with no data, a pair that Reset does not produce.
    mScene.mHeader.mHasData = true;
    if (mStorage.LoadScene(scene, mScene))
        return true;
    // If the marker is still there after a failed load, the storage did not touch the scene, so
    // the file exists but could not be read. If it is gone, the storage reset the scene because
    // there is no file.
    const bool untouched = mScene.mHeader.mHasData && mScene.mData.mLength == 0;
    // Takes the marker out again in both cases, so the false data flag cannot reach a reader of
    // the header.
    mScene.Reset();
    if (!untouched)
        return true;
    KV_ERR("Scene %d could not be read; it is held empty and not written back", int(scene) + 1);
    mSceneUnreadable = true;
    return false;
}

void cSceneManager::DiscardmScene()
{
    // Drops the working scene together with any unfiled changes. With the number at NO_SCENE the
    // next LoadmScene reads from the storage, even for the same scene, and the cleared mDirty
    // keeps it from filing the emptied content first.
    mScene.Reset();
    mSceneSceneNumber = NO_SCENE;
    mDirty = false;
    mSceneUnreadable = false;
}
