// Scene transfer (download, upload, loopback test) and synchronisation with
// the scene manager of a linked real unit: members of cSceneManager.

#include "cSceneManager.h"

#include "cScene.h"
#include "cSceneStorage.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cstring>

// Messages this part takes before the common dispatch.

bool cSceneManager::InterceptMessage(cKVNetMessage& message)
{
    // Returning true means the message has been dealt with here; returning false leaves it to the
    // common dispatch.
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Each reply from the remote sets the quiet count back to 0, so QuietTick ends the setting
        // aside only after an unbroken run of ticks without one.
        if (mSettingAsideAnswers && IsFromRemote(message))
        {
            mQuietTicks = 0;
            return true;
        }
        return InterceptReply(message);
    case UPLOAD_START_COMMAND:
        SceneUploadStart(message);
        return true;
    case UPLOAD_COMMAND:
        // Only a client's upload comes in as UPLOAD_COMMAND. The data of a fetch arrives as
        // M_REPLY_OK and goes through InterceptReply, hence the refusal while mFetching is set.
        if (!mUploadInProgress || mFetching || !IsFromUploadSender(message))
        {
            KV_ERR("Scene upload message from %d/%d refused: no upload of that sender is running",
                   int(message.mConnectionId), int(message.mSource));
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return true;
        }
        mTransferWaitTicks = 0;
        return false;
    case LOOPBACK_TEST_COMMAND:
        SceneUploadDownloadLoopbackTest();
        return true;
    case SCENE_CHANGED_PARAMETER:
        SceneHeaderChanged(message);
        return true;
    case SET_RELATIVE_UPDATE_MODE_COMMAND:
    case SET_ABSOLUTE_UPDATE_MODE_COMMAND:
        if (RequirePayload(message, 1, "Scene update mode"))
        {
            const bool on = message.GetDataBufferUBYTE(0) != 0;
            if (message.mMethod == SET_RELATIVE_UPDATE_MODE_COMMAND)
                SetRelativeSceneUpdateMode(on);
            else
                SetAbsoluteSceneUpdateMode(on);
        }
        return true;
    case SET_MANUAL_UPDATE_SCOPE_COMMAND:
        SetManualSceneUpdateScope(message);
        return true;
    case SET_AUTO_UPDATE_SCOPE_COMMAND:
        SetAutoSceneUpdateScope(message);
        return true;
    case APPLY_UPDATE_COMMAND:
        ApplySceneUpdate(message);
        return true;
    case CANCEL_UPDATE_COMMAND:
        CancelSceneUpdate(&message);
        return true;
    case UPDATE_STATUS_PARAMETER:
        UpdateStatusReceived(message);
        return true;
    default:
        return false;
    }
}

// Matches a reply to the front of mOwedAnswers, since replies carry no scene number and can be
// told apart only by the order of the requests. A result of false lets the reply go on to the
// state machine as an ordinary OK or FAIL.
bool cSceneManager::InterceptReply(cKVNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK)
    {
        // The loopback test's download comes back from this manager itself.
        if (mLoopbackTest && message.mConnectionId == KVNet::cLocalConnection && message.mSource == GetHandle())
        {
            if (mUploadInProgress && IsFromUploadSender(message))
            {
                mTransferWaitTicks = 0;
                SceneUpload(message);
            }
            return true;
        }
        if (IsFromRemote(message))
        {
            mTransferWaitTicks = 0;
            ++mRemoteAnswers;
            if (mOwedAnswers.empty())
            {
                KV_TRACE("Reply from the remote scene manager ignored: nothing awaits it");
                return true;
            }
            if (mOwedAnswers.front().mHeader)
            {
                cSceneHeader header;
                // A header of the wrong length counts as no header. HeaderAnswered then gets null,
                // and the scene is sent or fetched whole instead of being compared.
                const bool read = message.mLength == cSceneHeader::cMessageLength && header.UnpackKVNetMessage(message);
                HeaderAnswered(read ? &header : nullptr);
                return true;
            }
            if (mOwedAnswers.front().mPush)
                return PushAnswered(true);
            // Opens the upload scene for the front fetch if it is not open yet. mFetching still
            // being false afterwards means that a client's upload holds that scene, so this part
            // has nowhere to go.
            ExpectNextAnswer();
            if (!mFetching)
            {
                KV_ERR("Answer of the remote scene manager for scene %d dropped: another upload is running",
                       int(mOwedAnswers.front().mScene) + 1);
                return true;
            }
            // SceneUpload may take just one part of a scene or end the whole answer. A shorter
            // mOwedAnswers afterwards is the sign that the answer ended, whether filed or refused.
            const size_t owed = mOwedAnswers.size();
            const bool syncing = mState == SYNCING;
            SceneUpload(message);
            // An answer ended: the sync goes on with the next pair.
            if (mOwedAnswers.size() < owed)
            {
                ExpectNextAnswer();
                if (syncing && mState == SYNCING)
                    ProcessEvent(EVENT_SYNC, nullptr);
                else
                    ResumeSync();
            }
            return true;
        }
        // In SYNCING the table takes an OK as a reason to sync on and a FAIL as a reason to return
        // to IDLE. A stray reply from some other object must therefore not reach it.
        if (!IsSeekPending() && mState == SYNCING)
        {
            KV_TRACE("Reply from handle %d ignored while syncing", int(message.mSource));
            return true;
        }
        return false;
    }
    if (IsFromRemote(message) && !mOwedAnswers.empty())
    {
        mTransferWaitTicks = 0;
        ++mRemoteAnswers;
        if (mOwedAnswers.front().mHeader)
        {
            HeaderAnswered(nullptr);
            return true;
        }
        return mOwedAnswers.front().mPush ? PushAnswered(false) : FetchRefused();
    }
    if (!IsSeekPending() && mState == SYNCING)
    {
        KV_TRACE("Refusal from handle %d ignored while syncing", int(message.mSource));
        return true;
    }
    return false;
}

// Connection and handle must both match, and only while linked; DropLink clears all three, so a
// reply that comes after the link has gone is not taken for the remote's.
bool cSceneManager::IsFromRemote(const cKVNetMessage& message) const
{
    return mLinked && message.mConnectionId == mRemoteConnection && message.mSource == mRemoteHandle;
}

bool cSceneManager::IsFromUploadSender(const cKVNetMessage& message) const
{
    return message.mConnectionId == mUploadSenderConnection && message.mSource == mUploadSenderHandle;
}

// Sending a scene.

void cSceneManager::SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header)
{
    header.CreateKVNetMessage(mOutMessage);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    SyscallSendMessage(mOutMessage);
}

// Sends one message with the total length, then the data in as many messages as it takes. Data of
// length 0 sends the length message alone, which is where ExtractSceneDataLength ends such an
// upload.
void cSceneManager::SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data)
{
    data.CreateLengthKVNetMessage(mOutMessage);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    SyscallSendMessage(mOutMessage);
    ULONG position = 0;
    // CreateKVNetMessage moves position on, which is what ends the loop. The address is set again
    // for each piece because mOutMessage is shared by the manager's sends.
    while (position < data.mLength)
    {
        data.CreateKVNetMessage(mOutMessage, position);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = method;
        SyscallSendMessage(mOutMessage);
    }
}

// Receiving a scene.

void cSceneManager::SceneUploadStart(const cKVNetMessage& message)
{
    UWORD scene = NO_SCENE;
    if (!ReadSceneArgument(message, 2, "Scene upload start", scene, true))
        return;
    // Besides the stored scenes, only the loopback test scene and the current settings can be the
    // target of an upload.
    if (scene >= MAX_SCENES && scene != LOOPBACK_TEST_SCENE && scene != CURRENT_SETTINGS_SCENE)
    {
        KV_ERR("Scene upload start: scene number %d refused", int(scene));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // A store or recall working on the scene the upload would replace keeps
    // it, and received current settings keep the upload scene until they move in.
    const bool busy = IsWorkingSceneInUse();
    // For example, while scene number 12 is being recalled, an upload to 12 or to the current
    // settings is refused, but one to 13 is accepted, because it is received into mUploadScene and
    // filed without touching the working scene.
    if ((busy && (scene == CURRENT_SETTINGS_SCENE || scene == mSceneSceneNumber)) || mCurrentSettingsWaiting)
    {
        KV_ERR("Scene upload start to scene %d refused: the scene is in use, mState: %d", int(scene) + 1, int(mState));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // An upload belongs to the sender that started it.
    if (mUploadInProgress && (mFetching || !IsFromUploadSender(message)))
    {
        KV_ERR("Scene upload start from %d/%d refused: another upload is running", int(message.mConnectionId),
               int(message.mSource));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    StartUpload(scene, message.mConnectionId, message.mSource);
}

// Used for clients' uploads and for fetches alike. A counter of 0 makes the next message the
// header. mFetching is not set here: ExpectNextAnswer sets it afterwards for a fetch.
void cSceneManager::StartUpload(UWORD scene, UWORD connectionId, UWORD handle)
{
    mUploadTarget = scene;
    mUploadCounter = 0;
    mUploadPosition = 0;
    mUploadInProgress = true;
    mUploadSenderConnection = connectionId;
    mUploadSenderHandle = handle;
    mTransferWaitTicks = 0;
    // Every upload, the current settings too, is received into the upload
    // scene: the working scene may be recalled or stored between two of its
    // messages, and an upload given up leaves it as it was.
    mUploadScene.Reset();
}

// The messages of an upload carry no kind, so the counter alone tells what each one is. With
// filterMessages at 4, message 0 is the header, 1 to 4 are recall filters, 5 is the data length,
// and 6 onwards are data.
void cSceneManager::ReceiveSceneUploadMessage(cKVNetMessage& message, UBYTE filterMessages)
{
    if (!mUploadInProgress)
    {
        KV_ERR("Scene upload message without an upload start refused");
        return;
    }
    const UBYTE counter = mUploadCounter;
    if (counter == 0)
    {
        ExtractSceneHeader(message);
        // A refused header has already ended the upload and set the counter back to 0, so it is
        // counted only while the upload still runs.
        if (mUploadInProgress)
            ++mUploadCounter;
    }
    else if (counter <= filterMessages)
    {
        // The current settings take no recall filter.
        if (mUploadTarget != CURRENT_SETTINGS_SCENE)
            ExtractSceneRecallFilters(message);
        ++mUploadCounter;
    }
    else if (counter == filterMessages + 1)
    {
        ExtractSceneDataLength(message);
        if (mUploadInProgress)
            ++mUploadCounter;
    }
    else
    {
        ExtractSceneData(message);
        // The counter stops at 255. As a UBYTE it would otherwise wrap to 0 during a long scene,
        // and the next data message would be read as a header.
        if (mUploadInProgress && mUploadCounter < 0xFF)
            ++mUploadCounter;
    }
    // A fetch that waited for this upload starts once its last message is counted.
    if (!mUploadInProgress)
        ResumeSync();
}

void cSceneManager::ExtractSceneHeader(cKVNetMessage& message)
{
    // A sender always sends the whole 328-byte header.
    if (message.mLength != cSceneHeader::cMessageLength || !mUploadScene.mHeader.UnpackKVNetMessage(message))
    {
        RefuseUpload(message, "its header message is malformed");
        return;
    }
    mUploadPosition = 0;
}

void cSceneManager::ExtractSceneDataLength(cKVNetMessage& message)
{
    ULONG length = 0;
    if (!cSceneData::UnpackLengthKVNetMessage(message, length))
    {
        RefuseUpload(message, "its data length is refused");
        return;
    }
    mUploadScene.mData.mLength = length;
    mUploadPosition = 0;
    // No data message follows a length of 0, so the upload has to end here.
    if (length == 0)
        FinishUpload(message);
}

void cSceneManager::ExtractSceneData(cKVNetMessage& message)
{
    cSceneData& data = mUploadScene.mData;
    // The bound is checked before anything is unpacked. With 1000 bytes announced and 900
    // received, a message of 200 is refused, while one of 100 brings the position to 1000 and ends
    // the upload.
    if (mUploadPosition + message.mLength > data.mLength || !data.UnpackKVNetMessage(message, mUploadPosition))
    {
        RefuseUpload(message, "its data runs past the announced length");
        return;
    }
    if (mUploadPosition == data.mLength)
        FinishUpload(message);
}

// Files the received scene, clears the upload, and only then reports the result: to the sync queue
// for a fetch, to the sender for a client's upload, and to nobody when the manager sent it to
// itself in the loopback test.
void cSceneManager::FinishUpload(const cKVNetMessage& message)
{
    const UWORD target = mUploadTarget;
    // The scene is filed while mFetching is still set, because QueueSceneForSync uses that flag to
    // keep a fetched scene from being queued to go back to the remote.
    const bool filed = FileReceivedScene(target, mFetching);

    const bool fetch = mFetching;
    const bool toItself = message.mConnectionId == KVNet::cLocalConnection && message.mSource == GetHandle();
    mLoopbackTest = false;
    mUploadInProgress = false;
    mFetching = false;
    mUploadCounter = 0;
    mUploadSenderConnection = KVNet::cNoConnection;
    mUploadSenderHandle = KVNet::cNoHandle;
    if (fetch)
        FetchAnswered(target, filed);
    else if (!toItself)
        SendReply(filed ? M_REPLY_OK : M_REPLY_FAIL, message.mConnectionId, message.mSource);
}

// Decides what becomes of the scene in mUploadScene. The result is true when the scene is taken in
// some way, which includes being held for later or being found identical to the filed one; only a
// real change is announced to others.
bool cSceneManager::FileReceivedScene(UWORD target, bool fromRemote)
{
    // Only a scene that passes its record checks is taken.
    bool filed = mUploadScene.mData.AreRecordsWellFormed();
    bool changed = filed;
    if (filed && target == CURRENT_SETTINGS_SCENE)
    {
        // The flag comes first because CatchUpWorkingScene acts on it. If the working scene is
        // busy, the settings stay in mUploadScene, and SceneUploadStart refuses new uploads until
        // they have moved.
        mCurrentSettingsWaiting = true;
        CatchUpWorkingScene();
    }
    else if (filed && fromRemote && mHoldingReceived && target < MAX_SCENES)
    {
        filed = HoldReceivedScene(target);
        // A held scene has not reached its file yet, so nothing is announced now;
        // TakeOverHeldScenes does that once it is filed.
        changed = false;
    }
    else if (filed && IsUploadSceneFiledAlready(target))
    {
        changed = false;
    }
    else if (filed)
    {
        filed = SavemUploadScene(target);
        changed = filed;
        if (filed)
            WorkingSceneFileReplaced(target);
    }
    if (changed)
        InformOthersSceneHeaderChanged(target);
    else if (!filed)
        KV_ERR("Received scene %d could not be filed", int(target) + 1);
    return filed;
}

// Keeps a fetched scene in memory, so that a sync broken off halfway leaves the stored scenes
// untouched. A later version of the same scene replaces the one held before.
bool cSceneManager::HoldReceivedScene(UWORD target)
{
    if (IsUploadSceneFiledAlready(target))
    {
        // The file already equals the newest version, so an older held one must go, or it would be
        // filed over it later.
        mHeldScenes.erase(target);
        return true;
    }
    QByteArray bytes;
    if (!SceneFile::WriteScene(mUploadScene, bytes))
    {
        KV_ERR("Received scene %d could not be held", int(target) + 1);
        return false;
    }
    // A scene's file is mostly its recall filter's zeros.
    mHeldScenes[target] = qCompress(bytes, 1);
    return true;
}

// Unpacks through mUploadScene, so it fails while an upload is using that scene.
bool cSceneManager::FileHeldScene(UWORD scene, const QByteArray& bytes)
{
    if (mUploadInProgress || !SceneFile::ReadScene(bytes, mUploadScene))
        return false;
    return SavemUploadScene(scene);
}

// Files the scenes held during a fetching sync. Without mHoldingReceived it does nothing, so a
// second call has no effect.
void cSceneManager::TakeOverHeldScenes()
{
    if (!mHoldingReceived)
        return;
    // The flag is cleared first and the map swapped out, so that scenes fetched from now on are
    // filed directly and the loop walks a map that nothing else changes.
    mHoldingReceived = false;
    std::map<UWORD, QByteArray> held;
    held.swap(mHeldScenes);
    int failed = 0;
    for (const auto& scene : held)
    {
        if (!FileHeldScene(scene.first, qUncompress(scene.second)))
        {
            KV_ERR("Received scene %d could not be filed", int(scene.first) + 1);
            ++failed;
            continue;
        }
        WorkingSceneFileReplaced(scene.first);
        // The remote has the scene already: nothing goes back to it.
        InformSubscribersUWORD(SCENE_CHANGED_PARAMETER, scene.first);
    }
    KV_TRACE("%s - %d received scenes taken over, %d failed", GetName(), int(held.size()) - failed, failed);
}

bool cSceneManager::IsHeaderOnlyScene(const cSceneHeader& header)
{
    return !header.mHasData && !header.mHasRecallFilters && !header.mHasEmbeddedRecalls;
}

// Fills header for the caller as well, since PushHeaderAnswered compares it with the remote's.
// Numbers from MAX_SCENES on have no such file and give false with the header untouched.
bool cSceneManager::IsStoredSceneHeaderOnly(UWORD scene, cSceneHeader& header)
{
    if (scene >= MAX_SCENES)
        return false;
    // As a push sends it, from its file: a missing file is the empty scene
    // (the header reset), one that cannot be opened keeps the data mark.
    header.Reset();
    header.mHasData = true;
    mStorage.LoadSceneHeader(scene, header);
    return IsHeaderOnlyScene(header);
}

// Starts the sync only from IDLE. In RECALLING, for instance, the table answers a sync event by
// refusing it and moving to SEEKING_OBJECT, which would break off the recall.
void cSceneManager::ResumeSync()
{
    if (mLinked && mState == IDLE && !mSyncQueue.empty())
        ProcessEvent(EVENT_SYNC, nullptr);
}

// Clears the upload only. It sends no reply and leaves mOwedAnswers alone: the caller does both,
// and must copy the sender's address beforehand if it wants to reply, because that is cleared
// here.
void cSceneManager::AbandonUpload(const char* reason)
{
    KV_ERR("Upload of scene %d given up, nothing filed: %s", int(mUploadTarget) + 1, reason);
    mLoopbackTest = false;
    mUploadInProgress = false;
    mFetching = false;
    mUploadCounter = 0;
    mUploadPosition = 0;
    mUploadSenderConnection = KVNet::cNoConnection;
    mUploadSenderHandle = KVNet::cNoHandle;
}

// SYNCING does not count as use: a sync sends scenes from their files and receives them into the
// upload scene, so the working scene stays free.
bool cSceneManager::IsWorkingSceneInUse() const
{
    return mState != IDLE && mState != LINK_CLEARED && mState != SYNCING;
}

// Keeps the working scene in step after its file was written from an upload. Any other scene is
// read from its new file when it is next needed.
void cSceneManager::WorkingSceneFileReplaced(UWORD scene)
{
    if (mSceneSceneNumber != scene)
        return;
    // A recall walking the scene goes on with the records it started with.
    if (IsWorkingSceneInUse())
    {
        // Noted for CatchUpWorkingScene, which drops the outdated copy once the store or recall
        // has ended.
        mReplacedWhileInUse = scene;
        return;
    }
    DiscardmScene();
    UpdatemScene(scene);
}

// Carries out what had to wait while the working scene was in use: first dropping a copy whose
// file was replaced, then moving received current settings in.
void cSceneManager::CatchUpWorkingScene()
{
    if (IsWorkingSceneInUse())
        return;
    if (mReplacedWhileInUse != NO_SCENE)
    {
        const UWORD replaced = mReplacedWhileInUse;
        mReplacedWhileInUse = NO_SCENE;
        // The copy is kept if another scene has been loaded since, or if it holds changes that are
        // not filed yet.
        if (mSceneSceneNumber == replaced && !mDirty)
            DiscardmScene();
    }
    if (mCurrentSettingsWaiting)
    {
        mCurrentSettingsWaiting = false;
        UpdatemScene(CURRENT_SETTINGS_SCENE);
        mScene.Copy(mUploadScene);
        // FilemScene sends a dirty CURRENT_SETTINGS_SCENE out to the objects. These settings have
        // only been received, so they must not be marked dirty.
        mDirty = false;
        mSceneUnreadable = false;
    }
}

// A client is told of the failure. For a fetch, the scene is left out of the sync, and the answers
// still on their way are set aside, because it is no longer known where the next one begins.
void cSceneManager::RefuseUpload(const cKVNetMessage& message, const char* reason)
{
    const bool fetch = mFetching;
    const UWORD target = mUploadTarget;
    AbandonUpload(reason);
    if (!fetch)
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // This goes first: FetchAnswered takes the scene from the front of mOwedAnswers, which
    // SetAsideAnswersInFlight then empties.
    FetchAnswered(target, false);
    SetAsideAnswersInFlight(target);
}

void cSceneManager::SetAsideAnswersInFlight(UWORD scene)
{
    // Answers carry no scene number: the rest of the unreadable one would be
    // taken as the answers to the next requests, and every scene after it
    // filed under another's number.
    KV_ERR("%s - the remote scene manager's answer for scene %d could not be read; its answers in flight are set "
           "aside until it is quiet, and the %d scenes they answer are asked for again",
           GetName(), int(scene) + 1, int(mOwedAnswers.size()));
    // Only the record of what was asked is cleared. The scenes stay in mSyncQueue, so
    // RequestFetches finds them not on their way and asks again once the remote is quiet.
    mOwedAnswers.clear();
    mAwaitingPushAcknowledgement = false;
    mSettingAsideAnswers = true;
    mQuietTicks = 0;
}

// Runs once per tick while answers are set aside. The sync resumes after cQuietTicksAfterGarble
// ticks in a row without a reply from the remote.
void cSceneManager::QuietTick()
{
    if (++mQuietTicks < cQuietTicksAfterGarble)
        return;
    mSettingAsideAnswers = false;
    mQuietTicks = 0;
    KV_TRACE("%s - the remote scene manager is quiet: the sync goes on", GetName());
    ContinueSync(mState == SYNCING);
}

// The manager sends itself an upload start and then a request for scene 0. The start makes it its
// own upload sender, so InterceptReply feeds the replies that carry scene 0 back into SceneUpload.
void cSceneManager::SceneUploadDownloadLoopbackTest()
{
    if (mUploadInProgress)
    {
        KV_ERR("Loopback test refused: an upload is running");
        return;
    }
    mLoopbackTest = true;
    SendUWORD(KVNet::cLocalConnection, GetHandle(), UPLOAD_START_COMMAND, LOOPBACK_TEST_SCENE);
    SendUWORD(KVNet::cLocalConnection, GetHandle(), DOWNLOAD_COMMAND, 0);
}

// The link to the remote scene manager.

void cSceneManager::SetRemoteSceneManager(const char* name, bool localIsMaster)
{
    // A name sets up a link; a null or empty name removes it. A new link is accepted only while no
    // store, recall or sync is running.
    if (name && name[0])
    {
        if (mState != IDLE && mState != LINK_CLEARED)
        {
            KV_TRACE("%s - Not Idle %d", GetName(), int(mState));
            return;
        }
        // A name of cNameSize - 1 characters is the longest that still leaves room for its
        // terminating zero.
        if (std::strlen(name) > size_t(cSeekObject::cNameSize - 1))
        {
            KV_ERR("%s - remote scene manager name refused", GetName());
            return;
        }
        mRemoteName = name;
        mOwedAnswers.clear();
        mSettingAsideAnswers = false;
        mScenesLeftOut.clear();
        mRemoteAnswers = 0;
        // The master sends all its scenes. The other side fetches them all and holds what it
        // receives until TakeOverHeldScenes is called.
        mHoldingReceived = !localIsMaster;
        mHeldScenes.clear();
        for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
            AddSceneToSyncQueue(scene, localIsMaster ? SYNC_SEND : SYNC_FETCH);
        // Set before the seek starts, because FoundRemoteSceneManager ignores a found handle
        // without it.
        mSeekingRemote = true;
        GetObjectHandle(name);
        return;
    }
    // DropLink keeps the name and the queue, which a lost connection needs. Here the link itself
    // is given up, so both are cleared as well.
    DropLink("the link was removed");
    mRemoteName.clear();
    mSyncQueue.clear();
    mSeekingRemote = false;
}

void cSceneManager::DropLink(const char* why)
{
    // A store, update or recall running uses no link (the connection may
    // close during one): the link goes at once and the work goes on, so that
    // what it files is not queued for a remote gone.
    if (mFetching)
        AbandonUpload(why);
    // Only a resting or syncing machine changes state; one that is storing or recalling keeps its
    // state and finishes.
    if (mState == IDLE || mState == LINK_CLEARED || mState == SYNCING)
        mState = LINK_CLEARED;
    mRemoteConnection = KVNet::cNoConnection;
    mRemoteHandle = KVNet::cNoHandle;
    mOwedAnswers.clear();
    mLinked = false;
    mAwaitingPushAcknowledgement = false;
    mSettingAsideAnswers = false;
    if (mHoldingReceived && !mHeldScenes.empty())
        KV_TRACE("%s - %d received scenes given up: the scenes stay as they were", GetName(), int(mHeldScenes.size()));
    mHoldingReceived = false;
    mHeldScenes.clear();
}

// Claims a found object only if the remote is being sought under exactly this name. A result of
// false tells the caller that the handle belongs to some other seek.
bool cSceneManager::FoundRemoteSceneManager(const char* name, UWORD connectionId, UWORD handle)
{
    if (!mSeekingRemote || !name || mRemoteName != name)
        return false;
    StoreRemoteSceneManagerHandle(connectionId, handle);
    return true;
}

void cSceneManager::StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle)
{
    mSeekingRemote = false;
    // This pair of values marks a seek without result. The manager stays unlinked, and the scenes
    // already queued remain queued.
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
    {
        KV_TRACE("Seek Remote Scene Manager Failed");
        return;
    }
    mLinked = true;
    mRemoteConnection = connectionId;
    mRemoteHandle = handle;
    CreateAssignmentsUtility(mRemoteName.c_str(), SCENE_CHANGED_PARAMETER, GetName(), SCENE_CHANGED_PARAMETER, false, 0,
                             0);
    CheckSyncQ();
}

// The sync queue.

bool cSceneManager::IsSyncQueueEmpty() const
{
    // Nothing can be synchronised without a linked remote.
    return !mLinked || mSyncQueue.empty();
}

// Lists each stored scene once, in the order of its first entry. A queue of send 4, fetch 2, fetch
// 4 gives 4, 2.
std::vector<UWORD> cSceneManager::ScenesQueued() const
{
    std::vector<UWORD> scenes;
    std::vector<bool> seen(MAX_SCENES, false);
    for (const sSyncEntry& entry : mSyncQueue)
        if (entry.mScene < MAX_SCENES && !seen[entry.mScene])
        {
            seen[entry.mScene] = true;
            scenes.push_back(entry.mScene);
        }
    return scenes;
}

void cSceneManager::AddSceneToSyncQueue(UWORD scene, eSyncDirection direction)
{
    const sSyncEntry entry{scene, direction};
    // The front may be on its way already; a change after it is still queued.
    // So may the fetches asked for ahead of it.
    const size_t running = std::min(mSyncQueue.size(), mOwedAnswers.size());
    // Entries that may already be running are left out of the search for duplicates. With 10
    // entries queued and 3 answers owed, the search starts at index 3: a pair equal to index 1 is
    // queued again, one equal to index 5 is not.
    const auto from = mSyncQueue.begin() + static_cast<std::ptrdiff_t>(running);
    if (std::find(from, mSyncQueue.end(), entry) != mSyncQueue.end())
        return;
    mSyncQueue.push_back(entry);
}

// Does nothing while mFetching is set, so that filing a scene from the remote does not send it
// straight back.
void cSceneManager::QueueSceneForSync(UWORD scene)
{
    if (mLinked && !mFetching && scene < MAX_SCENES)
        AddSceneToSyncQueue(scene, SYNC_SEND);
}

void cSceneManager::SceneHeaderChanged(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Scene changed"))
        return;
    if (!IsFromRemote(message))
    {
        KV_TRACE("Scene change from %d/%d ignored: not the linked scene manager", int(message.mConnectionId),
                 int(message.mSource));
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= MAX_SCENES)
        return;
    if (mState == SYNCING)
    {
        // A manager running this code announces an uploaded scene before it replies to the upload.
        // The announcement of a scene just pushed thus arrives while its pair is still at the
        // front, and must not cause a fetch of the same scene.
        if (!mSyncQueue.empty() && mSyncQueue.front().mScene == scene)
            return;
        AddSceneToSyncQueue(scene, SYNC_FETCH);
        return;
    }
    AddSceneToSyncQueue(scene, SYNC_FETCH);
    CheckSyncQ();
}

// Needs a non-empty queue. The pair stays at the front until PushAnswered sees the remote accept
// it, so a refused or interrupted push is not lost.
void cSceneManager::PushFront()
{
    const UWORD scene = mSyncQueue.front().mScene;
    SendUWORD(mRemoteConnection, mRemoteHandle, UPLOAD_START_COMMAND, scene);
    SendSceneToRemoteSceneManager(scene, mRemoteConnection, mRemoteHandle);
    mOwedAnswers.push_back({scene, true});
    mAwaitingPushAcknowledgement = true;
    mTransferWaitTicks = 0;
}

// The owed answer is noted before the request goes out, so that even an immediate reply finds its
// entry. forPush tells HeaderAnswered later whether the header decides a push or a fetch.
void cSceneManager::RequestSceneHeaderFromRemoteSceneManager(UWORD scene, bool forPush)
{
    mOwedAnswers.push_back({scene, forPush, true});
    SendUWORD(mRemoteConnection, mRemoteHandle, HEADER_DOWNLOAD_COMMAND, scene);
    mTransferWaitTicks = 0;
}

// The entry is copied and removed first, because both handlers may add new owed answers or change
// the queue.
void cSceneManager::HeaderAnswered(const cSceneHeader* header)
{
    const sOwedAnswer owed = mOwedAnswers.front();
    mOwedAnswers.pop_front();
    if (!header)
        KV_TRACE("%s - no header of scene %d from the remote scene manager: the whole scene goes", GetName(),
                 int(owed.mScene) + 1);
    const bool syncing = mState == SYNCING;
    if (owed.mPush)
        PushHeaderAnswered(owed.mScene, header);
    else
        FetchHeaderAnswered(owed.mScene, header);
    // The next owed answer may be a whole scene, for which the upload scene has to be open before
    // its first message arrives.
    ExpectNextAnswer();
    ContinueSync(syncing);
}

void cSceneManager::ContinueSync(bool syncing)
{
    if (syncing && mState == SYNCING)
        ProcessEvent(EVENT_SYNC, nullptr);
    else
        ResumeSync();
}

// Decides from the header whether a fetch needs the scene's data. A scene that is neither queued
// nor left out is no longer wanted, and its header is dropped.
void cSceneManager::FetchHeaderAnswered(UWORD scene, const cSceneHeader* header)
{
    const bool leftOut = std::find(mScenesLeftOut.begin(), mScenesLeftOut.end(), scene) != mScenesLeftOut.end();
    if (!leftOut && FindQueued(scene, SYNC_FETCH) == mSyncQueue.end())
        return;
    // The upload scene is free between two answers, unless a client's
    // upload holds it: the scene is then asked for whole.
    if (!header || !IsHeaderOnlyScene(*header) || mUploadInProgress)
    {
        // The new request joins the end of mOwedAnswers. If the headers of 1, 2 and 3 were asked
        // for and 1 has data, the headers of 2 and 3 are still expected before the whole of scene
        // 1.
        RequestSceneFromRemoteSceneManager(scene);
        return;
    }
    // The scene is its header alone: it is taken as it stands, as a fetched
    // scene is, so that its announcement sends nothing back.
    mUploadScene.Reset();
    mUploadScene.mHeader = *header;
    mFetching = true;
    const bool filed = FileReceivedScene(scene, true);
    mFetching = false;
    if (leftOut)
    {
        if (filed)
            TakenOver(scene);
        return;
    }
    // Searched again after filing, not kept from the check above: an entry queued in between would
    // invalidate an iterator into the deque.
    const auto queued = FindQueued(scene, SYNC_FETCH);
    if (queued != mSyncQueue.end())
        mSyncQueue.erase(queued);
    if (!filed)
        LeaveOut(scene);
}

void cSceneManager::PushHeaderAnswered(UWORD scene, const cSceneHeader* header)
{
    const bool current =
        mAwaitingPushAcknowledgement && !mSyncQueue.empty() && mSyncQueue.front() == sSyncEntry{scene, SYNC_SEND};
    // The push was left out of the sync while its header was on the way, so the header no longer
    // decides anything.
    if (!current)
        return;
    // Cleared before the decision: if the scene does have to go, PushFront sets it again for the
    // push itself.
    mAwaitingPushAcknowledgement = false;
    // The remote holds the same header-only scene: nothing need go.
    cSceneHeader own;
    if (header && IsHeaderOnlyScene(*header) && IsStoredSceneHeaderOnly(scene, own) && own == *header)
    {
        mSyncQueue.pop_front();
        return;
    }
    PushFront();
}

// ExpectNextAnswer opens the upload scene at once only if this answer is the front one; otherwise
// it is opened when the earlier answers are done.
void cSceneManager::RequestSceneFromRemoteSceneManager(UWORD scene)
{
    mOwedAnswers.push_back({scene, false});
    SendUWORD(mRemoteConnection, mRemoteHandle, DOWNLOAD_COMMAND, scene);
    ExpectNextAnswer();
}

void cSceneManager::SyncScenes(cKVNetMessage*)
{
    // Nothing is asked for while answers are set aside: none could be told
    // from those set aside.
    if (mSettingAsideAnswers)
        return;
    if (IsSyncQueueEmpty())
    {
        // The queue is finished or the link is gone. A continue takes the machine from SYNCING
        // back to IDLE.
        RaiseContinue();
        return;
    }
    const sSyncEntry front = mSyncQueue.front();
    switch (front.mDirection)
    {
    case SYNC_SEND:
    {
        // Only one push is under way at a time. Its answer removes the pair from the queue and
        // brings the sync back here.
        if (mAwaitingPushAcknowledgement)
            return;
        // A scene with nothing beyond its header goes only when the remote's
        // differs: its header is asked for first.
        cSceneHeader header;
        if (IsStoredSceneHeaderOnly(front.mScene, header))
        {
            RequestSceneHeaderFromRemoteSceneManager(front.mScene, true);
            mAwaitingPushAcknowledgement = true;
            return;
        }
        PushFront();
        return;
    }
    case SYNC_FETCH:
        // A client's upload keeps the upload scene: the fetch stays queued,
        // the manager goes back to idle, and the fetch starts once the upload
        // has ended.
        if (mUploadInProgress && !mFetching)
        {
            KV_TRACE("Fetch of scene %d waits for the upload running", int(front.mScene) + 1);
            mState = IDLE;
            return;
        }
        RequestFetches();
        return;
    }
    KV_TRACE("Unknown sync direction %d", int(front.mDirection));
}

// Walks the queue in order and asks for the headers of fetches not yet on their way. Asking for
// several ahead saves waiting a full round trip over the connection for each scene.
void cSceneManager::RequestFetches()
{
    // Over a connection only: a local remote answers at once.
    const bool ahead = mRemoteConnection != KVNet::cLocalConnection && mRemoteConnection != KVNet::cNoConnection;
    std::vector<UWORD> onTheirWay;
    for (const sOwedAnswer& owed : mOwedAnswers)
        if (!owed.mPush)
            onTheirWay.push_back(owed.mScene);
    size_t asked = onTheirWay.size();
    for (size_t position = 0; position < mSyncQueue.size(); ++position)
    {
        const sSyncEntry& entry = mSyncQueue[position];
        // The walk stops at the first push, so that no fetch queued behind it overtakes it.
        if (entry.mDirection != SYNC_FETCH)
            return;
        const auto found = std::find(onTheirWay.begin(), onTheirWay.end(), entry.mScene);
        if (found != onTheirWay.end())
        {
            // Each owed answer covers one entry only. With 5 owed and 5, 6, 5 queued, the first 5
            // is skipped, 6 is asked for, and the second 5 is asked for anew, because the scene
            // changed again after the first request.
            onTheirWay.erase(found);
            continue;
        }
        // The front entry is requested whatever the count. Further ones go out only over a
        // connection, until 1 + cFetchesAhead are under way: with cFetchesAhead at 3, that is 4.
        if (position > 0 && (!ahead || asked >= 1 + cFetchesAhead))
            return;
        RequestSceneHeaderFromRemoteSceneManager(entry.mScene, false);
        ++asked;
    }
}

// Prepares the upload scene for the front answer if that is a whole scene. Headers and push
// answers need no upload scene, and one in use by another upload is left alone, so calling this
// repeatedly does no harm.
void cSceneManager::ExpectNextAnswer()
{
    if (mFetching || mUploadInProgress || mOwedAnswers.empty() || mOwedAnswers.front().mPush ||
        mOwedAnswers.front().mHeader)
        return;
    StartUpload(mOwedAnswers.front().mScene, mRemoteConnection, mRemoteHandle);
    mFetching = true;
}

std::deque<cSceneManager::sSyncEntry>::iterator cSceneManager::FindQueued(UWORD scene, eSyncDirection direction)
{
    return std::find(mSyncQueue.begin(), mSyncQueue.end(), sSyncEntry{scene, direction});
}

// The result is false for the answer to the current push, so that the state machine sees it: in
// SYNCING an OK starts the next pair. A late answer to a push left out earlier is used up here,
// since it must not drive the table.
bool cSceneManager::PushAnswered(bool ok)
{
    const UWORD scene = mOwedAnswers.front().mScene;
    mOwedAnswers.pop_front();
    const bool current =
        mAwaitingPushAcknowledgement && !mSyncQueue.empty() && mSyncQueue.front() == sSyncEntry{scene, SYNC_SEND};
    if (!current)
    {
        // The answer to a push left out of the sync.
        if (ok)
            TakenOver(scene);
        else
            KV_ERR("Remote scene manager refused scene %d; it stays left out of this sync", int(scene) + 1);
        ExpectNextAnswer();
        return true;
    }
    mAwaitingPushAcknowledgement = false;
    if (ok)
        mSyncQueue.pop_front();
    else
        // The table refuses it in SYNCING and goes back to IDLE; the pair stays queued.
        KV_ERR("Remote scene manager refused scene %d", int(scene) + 1);
    ExpectNextAnswer();
    return false;
}

// Returns false only if the sync has nothing else to wait for; the refusal then reaches the table,
// which ends the sync for now.
bool cSceneManager::FetchRefused()
{
    const UWORD scene = mOwedAnswers.front().mScene;
    if (mFetching)
        AbandonUpload("the remote scene manager refused it");
    mOwedAnswers.pop_front();
    KV_ERR("Remote scene manager refused scene %d", int(scene) + 1);
    const bool leftOut = std::find(mScenesLeftOut.begin(), mScenesLeftOut.end(), scene) != mScenesLeftOut.end();
    const bool queued = !leftOut && FindQueued(scene, SYNC_FETCH) != mSyncQueue.end();
    ExpectNextAnswer();
    if (!queued)
        return true;
    // More answers are still coming, so going back to IDLE would break off a working sync because
    // of one scene. The refused scene goes behind the others and is tried again later.
    if (!mOwedAnswers.empty() && mState == SYNCING)
    {
        MoveRefusedFetchToTheBack(scene);
        return true;
    }
    // The table refuses it in SYNCING and goes back to IDLE; the pair stays queued.
    return false;
}

// Settles a fetched scene that was received to its end or found unreadable. Either way its pair
// leaves the queue, so one bad scene cannot hold up the rest; a scene that was not filed is
// remembered in mScenesLeftOut.
void cSceneManager::FetchAnswered(UWORD scene, bool filed)
{
    if (mOwedAnswers.empty() || mOwedAnswers.front().mPush || mOwedAnswers.front().mScene != scene)
    {
        KV_ERR("Answer for scene %d ended: none was owed", int(scene) + 1);
        return;
    }
    mOwedAnswers.pop_front();
    const bool leftOut = std::find(mScenesLeftOut.begin(), mScenesLeftOut.end(), scene) != mScenesLeftOut.end();
    if (!leftOut)
    {
        const auto queued = FindQueued(scene, SYNC_FETCH);
        if (queued != mSyncQueue.end())
            mSyncQueue.erase(queued);
        if (!filed)
            LeaveOut(scene);
    }
    else if (filed)
    {
        TakenOver(scene);
    }
}

void cSceneManager::MoveRefusedFetchToTheBack(UWORD scene)
{
    const auto refused = FindQueued(scene, SYNC_FETCH);
    if (refused != mSyncQueue.end())
    {
        mSyncQueue.erase(refused);
        mSyncQueue.push_back({scene, SYNC_FETCH});
    }
    SyncScenes(nullptr);
}

// Needs a non-empty queue. The owed answer is deliberately left in mOwedAnswers, so that a late
// reply is still matched to this scene and does not shift the ones after it.
void cSceneManager::LeaveOutFront(const char* why)
{
    const sSyncEntry front = mSyncQueue.front();
    KV_ERR("%s - the remote scene manager %s for scene %d; it is left out of this sync", GetName(), why,
           int(front.mScene) + 1);
    mSyncQueue.pop_front();
    if (front.mDirection == SYNC_SEND)
        mAwaitingPushAcknowledgement = false;
    LeaveOut(front.mScene);
}

void cSceneManager::LeaveOut(UWORD scene)
{
    if (std::find(mScenesLeftOut.begin(), mScenesLeftOut.end(), scene) == mScenesLeftOut.end())
        mScenesLeftOut.push_back(scene);
}

// Does nothing for a scene that was not left out, so callers need not check first.
void cSceneManager::TakenOver(UWORD scene)
{
    const auto found = std::find(mScenesLeftOut.begin(), mScenesLeftOut.end(), scene);
    if (found == mScenesLeftOut.end())
        return;
    mScenesLeftOut.erase(found);
    KV_TRACE("%s - scene %d, left out of this sync, was answered late and is taken over", GetName(), int(scene) + 1);
}

// Bounded waits.

void cSceneManager::TransferTick()
{
    if (mSeekingRemote && !IsSeekPending())
    {
        // The seek was given up for another one.
        mSeekingRemote = false;
        KV_TRACE("Seek Remote Scene Manager Failed");
    }
    if (mSettingAsideAnswers)
    {
        QuietTick();
        return;
    }
    if (!mUploadInProgress && mOwedAnswers.empty())
    {
        mTransferWaitTicks = 0;
        return;
    }
    // The count is set back to 0 by each part that arrives, so the limit applies to silence and
    // not to the length of the whole transfer.
    if (++mTransferWaitTicks < cTransferTimeoutTicks)
        return;
    mTransferWaitTicks = 0;
    if (!mOwedAnswers.empty())
    {
        // The answers still owed keep their places: one that comes late is
        // matched to the scene it answers.
        if (mLinked && mState == SYNCING && !mSyncQueue.empty())
        {
            LeaveOutFront("did not answer");
            ProcessEvent(EVENT_SYNC, nullptr);
            return;
        }
        // Reached when the machine is not syncing or no pairs are left, for instance after the
        // last scene was left out while its answer was still owed. Waiting ends here for good, and
        // replies that come later are ignored.
        KV_ERR("%s - the remote scene manager did not answer; %d answers are no longer awaited", GetName(),
               int(mOwedAnswers.size()));
        if (mFetching)
            AbandonUpload("the remote scene manager did not answer");
        mOwedAnswers.clear();
        mAwaitingPushAcknowledgement = false;
        ResumeSync();
        return;
    }
    // Copied first, because AbandonUpload clears the sender's address that the refusal needs.
    const UWORD connectionId = mUploadSenderConnection;
    const UWORD handle = mUploadSenderHandle;
    AbandonUpload("its sender stopped sending");
    SendReply(M_REPLY_FAIL, connectionId, handle);
    // A fetch may have been waiting for the upload scene that has just become free.
    ResumeSync();
}

void cSceneManager::TransferConnectionTerminated(UWORD connectionId)
{
    if (connectionId == KVNet::cLocalConnection)
        return;
    // The remote's answers cannot come any more; an answer on a connection
    // that takes the same number later is not theirs. What was not synchronised
    // stays queued, so the sync is never taken as complete.
    if (mLinked && connectionId == mRemoteConnection)
    {
        KV_ERR("%s - the connection to the remote scene manager closed with %d scenes still to synchronise; the "
               "scenes stay as they were",
               GetName(), int(mSyncQueue.size()));
        DropLink("its connection closed");
        return;
    }
    // A client's upload is simply given up: its connection is closed, so no reply is sent. A fetch
    // waiting for the upload scene can then start.
    if (mUploadInProgress && !mFetching && connectionId == mUploadSenderConnection)
    {
        AbandonUpload("its sender's connection closed");
        ResumeSync();
    }
}
