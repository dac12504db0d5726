/*
 * Keeps a local copy of the scene manager's headers and runs one tracked request to the manager at
 * a time, telling the owner how each ends. The constructor seeks the manager by name; once found,
 * FoundObject starts a chain in which each header answer asks for the next header needed.
 * EntrypointMessage separates the manager's answers from seek answers and published parameters,
 * and HandleAnswer moves the current state on. ActionTick turns silence into a failure and seeks a
 * missing manager again. Header changes reported during a request are only marked, and fetched
 * when the proxy is idle again.
 */
#include "cSceneManagerIntermediateData.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <algorithm>
#include <iterator>

namespace SceneManagerIntermediateDataTables
{
// The manager's published parameters and the own parameters they reach.
struct sLink
{
    UWORD mManagerMethod;
    UWORD mProxyMethod;
    bool mBidirectional;
    UBYTE mSync;
};

// Each report arrives in EntrypointMessage under the proxy's own method number, so a new row also
// needs a case there.
constexpr sLink cLinks[] = {
    {cSceneManager::SCENE_CHANGED_PARAMETER, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, false, 0},
    {cSceneManager::RECALL_COMPLETE_PARAMETER, cSceneManagerIntermediateData::SCENE_RECALLED_PARAMETER, false, 0},
    {cSceneManager::ACTION_QUEUE_SIZE_PARAMETER, cSceneManagerIntermediateData::ADDING_OBJECT_BUSY_PARAMETER, false, 0},
    {cSceneManager::PREVIEW_MODE_PARAMETER, cSceneManagerIntermediateData::PREVIEW_MODE_PARAMETER, true, 1},
    {cSceneManager::UPDATE_SCOPE_PARAMETER, cSceneManagerIntermediateData::UPDATE_SCOPE_PARAMETER, false, 1},
    {cSceneManager::CURRENT_SCENE_PARAMETER, cSceneManagerIntermediateData::LAST_RECALLED_SCENE_PARAMETER, true, 0},
    {cSceneManager::RECALLED_WITHOUT_CURRENT_PARAMETER,
     cSceneManagerIntermediateData::LAST_RECALLED_EMBEDDED_SCENE_PARAMETER, false, 0},
};

// Indexed by the numeric value of eState, so the names must stay in the order of that enumeration.
constexpr const char* cStateNames[] = {
    "STATE_IDLE",
    "STATE_GETTING_SCENE",
    "STATE_GETTING_SCENE_HEADER",
    "STATE_GETTING_SCENE_RECALL_FILTER",
    "STATE_STORING_SCENE",
    "STATE_SETTING_SCENE_AND_DATA",
    "STATE_UPDATING_SCENES",
};

// StateToString returns null for an unknown state, and a null must not reach a %s in a trace.
const char* NameOrNumber(const char* name)
{
    return name ? name : "?";
}
}

const char* cSceneManagerIntermediateData::StateToString(eState state)
{
    using SceneManagerIntermediateDataTables::cStateNames;
    if (state < std::size(cStateNames))
        return cStateNames[state];
    KV_ERR("Unknown enum value");
    return nullptr;
}

// The full name is built from two other members, so those must be declared before it: members are
// initialised in order of declaration. Null names become empty strings first.
cSceneManagerIntermediateData::cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* owner,
                                                             eSceneDataTarget target, const char* name,
                                                             const char* prefix, const char* managerName)
    : cSeekObject(name, cNumberOfParameters, true, 0)
    , mTarget(target)
    , mOwner(owner)
    , mPrefix(prefix ? prefix : "")
    , mManagerName(managerName ? managerName : "")
    , mManagerFullName(mPrefix + mManagerName)
{
    // Marks the whole cache as unfetched before the search starts, so that finding the manager
    // leads to a fetch of all headers.
    mHeaderNeeded.fill(true);
    if (CheckState(STATE_IDLE))
        SeekObject(mManagerFullName.c_str());
    LinkToManager();
}

cSceneManagerIntermediateData::~cSceneManagerIntermediateData()
{
    Unregister();
}

void cSceneManagerIntermediateData::LinkToManager()
{
    // The links are made by name, as the manager's handle isn't known yet when the constructor
    // calls this.
    for (const auto& link : SceneManagerIntermediateDataTables::cLinks)
        CreateAssignmentsUtility(mManagerFullName.c_str(), link.mManagerMethod, GetName(), link.mProxyMethod,
                                 link.mBidirectional, 0, link.mSync);
}

// ---- state ----

bool cSceneManagerIntermediateData::CheckState(eState expected)
{
    if (mState == expected)
        return true;
    KV_ERR("Expected state %s, actual state %s, - %s",
           SceneManagerIntermediateDataTables::NameOrNumber(StateToString(expected)),
           SceneManagerIntermediateDataTables::NameOrNumber(StateToString(mState)), mManagerFullName.c_str());
    return false;
}

// The same test as CheckState, but its trace leaves out the manager's name; requests in the
// subclass use it.
bool cSceneManagerIntermediateData::CheckSubclassState(eState expected)
{
    if (mState == expected)
        return true;
    KV_ERR("Expected state %s, actual state %s",
           SceneManagerIntermediateDataTables::NameOrNumber(StateToString(expected)),
           SceneManagerIntermediateDataTables::NameOrNumber(StateToString(mState)));
    return false;
}

void cSceneManagerIntermediateData::SetState(eState state)
{
    mState = state;
    // Each change of state starts a full waiting time, so ticks spent on an earlier request don't
    // count against the next one.
    mWaitTicks = 0;
}

// Called for signs of progress that don't change the state. The time limit thus measures silence,
// not the length of the whole request.
void cSceneManagerIntermediateData::RestartWait()
{
    mWaitTicks = 0;
}

UWORD cSceneManagerIntermediateData::CurrentSceneOfOwner() const
{
    // Callers test the result against MAX_SCENES alone, so NO_SCENE must not lie below that limit.
    return mOwner ? mOwner->GetCurrentSceneNumber(mTarget) : NO_SCENE;
}

// ---- header cache ----

void cSceneManagerIntermediateData::GetSceneHeaders()
{
    // Fetches only headers still marked as needed and marks none itself. If none is marked, the
    // owner gets GotAllHeaders at once.
    if (mState != STATE_IDLE)
    {
        // Called only for its trace, since the state is already known not to be idle.
        CheckState(STATE_IDLE);
        return;
    }
    if (!IsManagerReachable())
    {
        KV_TRACE("Headers of %s are fetched once it is found", mManagerFullName.c_str());
        return;
    }
    SearchForNeededHeader();
}

void cSceneManagerIntermediateData::SearchForNeededHeader()
{
    // One step of the chain, always taking the lowest marked scene. With 3 and 7 marked it asks
    // for 3, the answer leads back here and 7 is asked for, and the answer to that ends in
    // GotAllHeaders.
    const auto needed = std::find(mHeaderNeeded.begin(), mHeaderNeeded.end(), true);
    if (needed != mHeaderNeeded.end())
    {
        GetSceneHeader(UWORD(needed - mHeaderNeeded.begin()));
        return;
    }
    SetState(STATE_IDLE);
    if (mOwner)
        mOwner->GotAllHeaders(mTarget);
}

void cSceneManagerIntermediateData::FetchPendingHeaders()
{
    // The test for a marked header keeps the owner from getting GotAllHeaders after every request
    // that had nothing to do with headers.
    if (mState == STATE_IDLE && IsManagerReachable() &&
        std::find(mHeaderNeeded.begin(), mHeaderNeeded.end(), true) != mHeaderNeeded.end())
        SearchForNeededHeader();
}

// This and the following getters read the cache and send nothing. A scene number out of range
// gives an empty, false or zero result; IsSceneHeaderNeeded tells whether an entry is still marked
// for fetching.
QString cSceneManagerIntermediateData::GetSceneName(UWORD scene) const
{
    return scene < MAX_SCENES ? QString::fromUtf8(mHeaders[scene].mName) : QString();
}

QString cSceneManagerIntermediateData::GetSceneDescription(UWORD scene) const
{
    return scene < MAX_SCENES ? QString::fromUtf8(mHeaders[scene].mDescription) : QString();
}

bool cSceneManagerIntermediateData::GetSceneExistsWithData(UWORD scene) const
{
    return scene < MAX_SCENES && mHeaders[scene].mHasData;
}

bool cSceneManagerIntermediateData::GetSceneLocked(UWORD scene) const
{
    return scene < MAX_SCENES && mHeaders[scene].mLocked;
}

bool cSceneManagerIntermediateData::GetSceneHasFilters(UWORD scene) const
{
    return scene < MAX_SCENES && mHeaders[scene].mHasRecallFilters;
}

bool cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls(UWORD scene) const
{
    return scene < MAX_SCENES && mHeaders[scene].mHasEmbeddedRecalls;
}

UWORD cSceneManagerIntermediateData::GetCrossFadeTime(UWORD scene) const
{
    // The zero for a scene out of range looks the same as a stored time of zero.
    return scene < MAX_SCENES ? mHeaders[scene].mCrossFadeTime : 0;
}

bool cSceneManagerIntermediateData::IsSceneHeaderNeeded(UWORD scene) const
{
    return scene < MAX_SCENES && mHeaderNeeded[scene];
}

// ---- messages ----

bool cSceneManagerIntermediateData::IsFromManager(const cKVNetMessage& message) const
{
    // Both the connection and the handle must match what FoundObject stored last.
    return message.mConnectionId == mManagerConnectionId && message.mSource == mManagerHandle;
}

bool cSceneManagerIntermediateData::ReadUWORDParameter(const cKVNetMessage& message, UWORD& value,
                                                       const char* what) const
{
    // On false the value is left as it was, so callers start it at NO_SCENE.
    if (!RequirePayload(message, 2, what))
        return false;
    value = message.GetDataBufferUWORD(0);
    return true;
}

void cSceneManagerIntermediateData::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Edit answers are looked for before the state is, because they may arrive while another
        // request is waiting and would otherwise be taken for its answer.
        if (TakeEditAnswer(message))
            return;
        // The find's answer comes from a router, never from the manager.
        if (mState == STATE_IDLE || (IsSeekPending() && !IsFromManager(message)))
        {
            // When idle, no tracked request is waiting, so the answer can only concern the seek.
            cSeekObject::EntrypointMessage(message);
            return;
        }
        // An answer from elsewhere is dropped here, so that it can neither advance the current
        // request nor restart its wait.
        if (!IsFromManager(message))
        {
            KV_ERR("Answer from %d/%d ignored: %s awaits %s", int(message.mConnectionId), int(message.mSource),
                   GetName(), mManagerFullName.c_str());
            return;
        }
        HandleAnswer(message);
        return;
    case SCENE_HEADER_CHANGED_PARAMETER:
        HeaderChangeReported(message);
        return;
    case SCENE_RECALLED_PARAMETER:
    {
        UWORD scene = NO_SCENE;
        // The payload is checked before the owner, so a short message is noticed even when there
        // is no owner.
        if (ReadUWORDParameter(message, scene, "Scene recalled") && mOwner)
            mOwner->SceneRecalled(mTarget, scene);
        return;
    }
    case CROSS_FADE_TIME_PARAMETER:
        QueueCurrentSceneCrossfadeTime(message);
        return;
    case LAST_RECALLED_SCENE_PARAMETER:
        LastRecalledReported(message, false);
        return;
    case LAST_RECALLED_EMBEDDED_SCENE_PARAMETER:
        LastRecalledReported(message, true);
        return;
    case ADDING_OBJECT_BUSY_PARAMETER:
        if (!RequirePayload(message, 4, "Adding object busy status"))
            return;
        // The manager is working through its queue: a store (or the store
        // behind a fetch of the current settings) is progressing.
        if (mState == STATE_STORING_SCENE || mState == STATE_GETTING_SCENE)
            RestartWait();
        if (mOwner)
            mOwner->AddingObjectBusyStatusChanged(mTarget, message.GetDataBufferULONG(0));
        return;
    case PREVIEW_MODE_PARAMETER:
        if (RequirePayload(message, 1, "Preview mode status") && mOwner)
            mOwner->PreviewModeStatusChanged(mTarget, message.GetDataBufferUBYTE(0) != 0);
        return;
    case UPDATE_SCOPE_PARAMETER:
    {
        if (!RequirePayload(message, 1, "Scene update scope"))
            return;
        const UBYTE scope = message.GetDataBufferUBYTE(0);
        // SCENE_UPDATE_NO_SCOPE is the highest value accepted. The check stands before the cast,
        // so the owner never gets a scope beyond it.
        if (scope > cSceneManager::SCENE_UPDATE_NO_SCOPE)
        {
            KV_ERR("Scene update scope %d ignored", int(scope));
            return;
        }
        if (mOwner)
            mOwner->SceneUpdateStatusChanged(mTarget, cSceneManager::eSceneUpdateScope(scope));
        return;
    }
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateData::ExpectEditAnswer()
{
    // Edits are only counted, not tracked by state, so several may be outstanding at once. Each
    // new one restarts the shared waiting time.
    ++mEditAnswersExpected;
    mEditAnswerTicks = 0;
}

bool cSceneManagerIntermediateData::TakeEditAnswer(const cKVNetMessage& message)
{
    // An edit's answer carries no payload, which sets it apart from fetched data. While any edit
    // is outstanding, an empty answer from the manager is counted as an edit's, whatever the
    // state.
    if (mEditAnswersExpected == 0 || message.mLength != 0 || !IsFromManager(message))
        return false;
    --mEditAnswersExpected;
    // A refusal is only traced; the owner isn't told.
    if (message.mMethod == M_REPLY_FAIL)
        KV_TRACE("%s refused a scene edit or delete", mManagerFullName.c_str());
    return true;
}

void cSceneManagerIntermediateData::HandleAnswer(cKVNetMessage& message)
{
    // Each part of a long fetch gets the full time limit again.
    RestartWait();
    if (message.mMethod == M_REPLY_FAIL)
    {
        // The flag separates a refusal from silence. For a header, a refusal means the slot is
        // empty, while silence means the manager may be gone.
        FailOutstandingRequest("refused", true);
        return;
    }
    switch (mState)
    {
    case STATE_GETTING_SCENE:
        // This state lasts over many answers. Until the last part sets it to idle, the
        // pending-header step at the end does nothing.
        SceneGotInfo(message);
        break;
    case STATE_GETTING_SCENE_HEADER:
        HeaderAnswered(message);
        // Returns because HeaderAnswered has already continued the search itself.
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        GotSceneRecallFilter(message);
        break;
    case STATE_STORING_SCENE:
    {
        // The number is copied and the state cleared before the owner is called, so the owner may
        // start its next request from within the callback.
        const UWORD scene = mSceneBeingStored;
        mSceneBeingStored = NO_SCENE;
        SetState(STATE_IDLE);
        if (mOwner)
            mOwner->SceneStored(mTarget, scene);
        break;
    }
    case STATE_SETTING_SCENE_AND_DATA:
        SetState(STATE_IDLE);
        if (mOwner)
            mOwner->SceneSet(mTarget);
        break;
    case STATE_UPDATING_SCENES:
        SetState(STATE_IDLE);
        if (mOwner)
            mOwner->ScenesUpdated(mTarget);
        break;
    case STATE_IDLE:
        break;
    }
    // Header changes reported while the request ran are fetched now.
    FetchPendingHeaders();
}

// The common end for a refusal, a timeout and a closed connection: it sets the state to idle and
// tells the owner where a request of its own has failed.
void cSceneManagerIntermediateData::FailOutstandingRequest(const char* why, bool refused)
{
    switch (mState)
    {
    case STATE_IDLE:
        return;
    case STATE_GETTING_SCENE:
        FailSceneFetch(why);
        break;
    case STATE_GETTING_SCENE_HEADER:
        if (!refused)
        {
            // A manager that no longer answers is sought again; the header
            // is asked for once it is found.
            KV_ERR("Header of scene %d from %s: %s", int(mHeaderBeingFetched), mManagerFullName.c_str(), why);
            // Marked again, so the search started by FoundObject asks for this header once more.
            if (mHeaderBeingFetched < MAX_SCENES)
                mHeaderNeeded[mHeaderBeingFetched] = true;
            mHeaderBeingFetched = NO_SCENE;
            SetState(STATE_IDLE);
            ForgetManager();
            return;
        }
        // Empties the slot and continues with the next header.
        SceneHeaderDoesNotExist();
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        FailRecallFilterFetch(why);
        break;
    case STATE_STORING_SCENE:
    {
        const UWORD scene = mSceneBeingStored;
        KV_HISTORY("Failed to store scene: %d", int(scene));
        mSceneBeingStored = NO_SCENE;
        SetState(STATE_IDLE);
        if (mOwner)
            mOwner->SceneStoreFailed(mTarget, scene);
        break;
    }
    case STATE_SETTING_SCENE_AND_DATA:
        KV_ERR("Failed to set scene data (%s)", why);
        SetState(STATE_IDLE);
        if (mOwner)
            mOwner->SetSceneFailed(mTarget);
        break;
    case STATE_UPDATING_SCENES:
        KV_ERR("Failed to Update Scenes (%s)", why);
        SetState(STATE_IDLE);
        if (mOwner)
            mOwner->ScenesUpdated(mTarget);
        break;
    }
    FetchPendingHeaders();
}

void cSceneManagerIntermediateData::HeaderAnswered(const cKVNetMessage& message)
{
    // Kept in a local, because the search below may already ask for another header and set the
    // member anew.
    const UWORD scene = mHeaderBeingFetched;
    mHeaderBeingFetched = NO_SCENE;
    bool changed = false;
    if (scene < MAX_SCENES)
    {
        // A header of the wrong length leaves the cached one untouched, and the owner hears
        // nothing; the chain still moves on.
        if (message.mLength != cSceneHeader::cMessageLength)
            KV_ERR("Header of scene %d refused: %d bytes", int(scene), int(message.mLength));
        else
            changed = mHeaders[scene].UnpackKVNetMessage(message);
    }
    SetState(STATE_IDLE);
    // The next header is requested before the owner is told, so in its callback the owner may find
    // the proxy already busy.
    SearchForNeededHeader();
    if (changed && mOwner)
        mOwner->SceneHeaderChanged(mTarget, scene);
    if (changed)
        UpdateCrossfadeTime(scene);
}

// The manager had no header to give: the slot is emptied and the search goes on.
void cSceneManagerIntermediateData::SceneHeaderDoesNotExist()
{
    const UWORD scene = mHeaderBeingFetched;
    mHeaderBeingFetched = NO_SCENE;
    if (scene < MAX_SCENES)
    {
        mHeaders[scene].Reset();
        // Without this the search would pick the same scene again, be refused again and never end.
        mHeaderNeeded[scene] = false;
    }
    SetState(STATE_IDLE);
    SearchForNeededHeader();
    if (scene < MAX_SCENES && mOwner)
        mOwner->SceneHeaderChanged(mTarget, scene);
}

void cSceneManagerIntermediateData::HeaderChangeReported(const cKVNetMessage& message)
{
    UWORD scene = NO_SCENE;
    if (!ReadUWORDParameter(message, scene, "Scene header changed"))
        return;
    if (scene >= MAX_SCENES)
    {
        KV_ERR("Received invalid scene number %d", int(scene));
        return;
    }
    // While a scene is being set, a report is passed on without marking the header for a fetch.
    if (mState == STATE_SETTING_SCENE_AND_DATA)
    {
        // The proxy wrote that header itself.
        if (mOwner)
            mOwner->SceneHeaderChanged(mTarget, scene);
        return;
    }
    mHeaderNeeded[scene] = true;
    if (mState == STATE_IDLE)
    {
        // If the manager can't be reached, the mark alone is enough: the search starts once the
        // manager is found.
        if (IsManagerReachable())
            SearchForNeededHeader();
        return;
    }
    // A running header search meets the new mark by itself. Any other request is traced here, and
    // the header is fetched when that request ends.
    if (mState != STATE_GETTING_SCENE_HEADER)
        CheckState(STATE_IDLE);
}

void cSceneManagerIntermediateData::LastRecalledReported(const cKVNetMessage& message, bool embedded)
{
    UWORD scene = NO_SCENE;
    if (!ReadUWORDParameter(message, scene, embedded ? "Embedded scene recalled" : "Last recalled scene"))
        return;
    // Both kinds of report share one stored number, so a number already known from either is
    // ignored.
    if (scene == mLastRecalledSceneNumber)
        return;
    SetLastRecalled(scene);
    if (embedded && mOwner)
        mOwner->LastRecalledEmbeddedSceneNumberChanged(mTarget, scene);
}

// ---- fetching ----

void cSceneManagerIntermediateData::ReceiveScenePart(cKVNetMessage& message, UBYTE filterParts)
{
    const UBYTE part = mPartCounter;
    // Advanced before the part is handled, because a failure inside resets the counter to 0 and a
    // later increment would spoil that. It stops at 255: a wrap to 0 would make a data slice of a
    // long scene look like a new header.
    if (mPartCounter < 0xFF)
        ++mPartCounter;
    // With filterParts 0 no part counts as a filter, and part 1 is already the data length.
    if (part == 0)
        ExtractSceneHeader(message);
    else if (part <= filterParts)
        ExtractSceneFilter(message);
    else if (part == filterParts + 1)
        ExtractSceneDataLength(message);
    else
        ExtractSceneData(message);
}

void cSceneManagerIntermediateData::ReadFetchedHeader(const cKVNetMessage& message)
{
    cScene& scene = ScratchScene();
    // Clears what an earlier fetch left, so old and new content can't mix.
    scene.Reset();
    mDataPosition = 0;
    mExpectedDataLength = 0;
    if (message.mLength != cSceneHeader::cMessageLength || !scene.mHeader.UnpackKVNetMessage(message))
        FailSceneFetch("the header is malformed");
}

void cSceneManagerIntermediateData::ReadFetchedDataLength(const cKVNetMessage& message)
{
    ULONG length = 0;
    if (message.mLength != 4 || !cSceneData::UnpackLengthKVNetMessage(message, length))
    {
        FailSceneFetch("the data length is malformed");
        return;
    }
    mExpectedDataLength = length;
    // The length stays out of the scene until all data has arrived; ReadFetchedData then sets it.
    ScratchScene().mData.mLength = 0;
    // No slice follows a length of zero, so the fetch must end here or it would wait until the
    // time limit.
    if (length == 0)
        FinishSceneFetch();
}

void cSceneManagerIntermediateData::ReadFetchedData(const cKVNetMessage& message)
{
    cSceneData& data = ScratchScene().mData;
    // The bound is checked before unpacking, which advances mDataPosition. With 2500 bytes
    // announced, slices of 1000, 1000 and 500 end the fetch, while a third slice of 600 would
    // reach 2600 and is refused. An empty slice is refused because it brings no progress.
    if (message.mLength == 0 || mDataPosition + message.mLength > mExpectedDataLength ||
        !data.UnpackKVNetMessage(message, mDataPosition))
    {
        FailSceneFetch("a data slice runs past the announced length");
        return;
    }
    if (mDataPosition < mExpectedDataLength)
        return;
    data.mLength = mExpectedDataLength;
    FinishSceneFetch();
}

void cSceneManagerIntermediateData::FinishSceneFetch()
{
    // Idle before the owner is told, so that SceneReceived may start another request.
    if (mState == STATE_GETTING_SCENE)
        SetState(STATE_IDLE);
    if (mOwner)
        mOwner->SceneReceived(mTarget);
}

void cSceneManagerIntermediateData::FailSceneFetch(const char* reason)
{
    KV_ERR("Fetch of a scene from %s failed: %s", mManagerFullName.c_str(), reason);
    // A partly filled scene is cleared, so the owner can't read it as a complete one.
    ScratchScene().Reset();
    mDataPosition = 0;
    mExpectedDataLength = 0;
    mPartCounter = 0;
    if (mState == STATE_GETTING_SCENE)
        SetState(STATE_IDLE);
    if (mOwner)
        mOwner->GetSceneFailed(mTarget);
}

void cSceneManagerIntermediateData::FinishRecallFilterFetch()
{
    mPartCounter = 0;
    SetState(STATE_IDLE);
    if (mOwner)
        mOwner->SceneRecallFilterReceived(mTarget, mRecallFilterSceneNumber);
}

void cSceneManagerIntermediateData::FailRecallFilterFetch(const char* reason)
{
    KV_ERR("Failed to get scene recall filter of scene %d: %s", int(mRecallFilterSceneNumber), reason);
    mPartCounter = 0;
    SetState(STATE_IDLE);
    if (mOwner)
        mOwner->SceneRecallFilterFailed(mTarget, mRecallFilterSceneNumber);
}

// ---- finding the manager, time, connections ----

void cSceneManagerIntermediateData::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // Answers about other objects are ignored; only the full name, prefix included, counts.
    if (!name || mManagerFullName != name)
        return;
    mManagerConnectionId = connectionId;
    mManagerHandle = handle;
    // Says that the find was answered, not that the manager exists; the handle tells that.
    mFound = true;
    mReseekTicks = 0;
    // Seeking again is routine: the reader is told when the manager goes
    // missing and when it is found again, not at every look.
    if (handle == KVNet::cNoHandle)
    {
        if (!mReportedMissing)
            KV_ERR("Scene manager \"%s\" not found; it is sought again", mManagerFullName.c_str());
        mReportedMissing = true;
        return;
    }
    if (mReportedMissing)
        KV_TRACE("Scene manager \"%s\" found", mManagerFullName.c_str());
    mReportedMissing = false;
    // If a request is running, the new address is kept, but the header search waits for that
    // request to end.
    if (!CheckState(STATE_IDLE))
        return;
    SearchForNeededHeader();
}

void cSceneManagerIntermediateData::ForgetManager()
{
    // Once the address is gone, IsFromManager can't recognise the answers to earlier edits, so
    // they are no longer expected.
    mEditAnswersExpected = 0;
    mManagerConnectionId = KVNet::cNoConnection;
    // The empty handle is what makes ActionTick count towards a new search, and the counter reset
    // gives it the full interval.
    mManagerHandle = KVNet::cNoHandle;
    mReseekTicks = 0;
}

void cSceneManagerIntermediateData::ActionTick()
{
    // Edit answers come at once or not at all.
    if (mEditAnswersExpected > 0 && ++mEditAnswerTicks >= cReplyTimeoutTicks)
    {
        KV_TRACE("%s left %d scene edits unanswered", mManagerFullName.c_str(), mEditAnswersExpected);
        mEditAnswersExpected = 0;
    }
    if (mState != STATE_IDLE)
    {
        // The manager stores the current settings before it sends them.
        const bool storing =
            mState == STATE_STORING_SCENE || (mState == STATE_GETTING_SCENE && mFetchingCurrentSettings);
        // A store may take longer than a plain reply, so a fetch of the current settings, which
        // includes a store, gets the longer limit too.
        const int limit = storing ? cStoreTimeoutTicks : cReplyTimeoutTicks;
        // Counts first and compares after: a limit of 10 fails the request on the tenth tick
        // without an answer.
        if (++mWaitTicks >= limit)
        {
            KV_ERR("%s: no answer from %s in %s", GetName(), mManagerFullName.c_str(),
                   SceneManagerIntermediateDataTables::NameOrNumber(StateToString(mState)));
            FailOutstandingRequest("no answer in time", false);
        }
        // The manager isn't sought again while a request is still waiting; its own time limit must
        // end it first.
        return;
    }
    // A manager not found, or a find never answered, is sought again.
    if (mManagerHandle == KVNet::cNoHandle && ++mReseekTicks >= cReseekTicks)
    {
        mReseekTicks = 0;
        // A find that was never answered would still be pending, so it is given up before the new
        // one starts.
        AbandonSeek();
        SeekObject(mManagerFullName.c_str());
    }
}

void cSceneManagerIntermediateData::ConnectionTerminated(UWORD connectionId)
{
    cSeekObject::ConnectionTerminated(connectionId);
    // The local connection is left out: its closing doesn't make the proxy forget the manager.
    if (connectionId != mManagerConnectionId || connectionId == KVNet::cLocalConnection)
        return;
    KV_ERR("Connection to %s closed", mManagerFullName.c_str());
    // Forgotten before the request is failed, because that step may go on to pending headers and
    // must not send them to the closed connection.
    ForgetManager();
    FailOutstandingRequest("the connection closed", false);
    // The manager found again may hold other scenes.
    mHeaderNeeded.fill(true);
}

void cSceneManagerIntermediateData::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    // Only the cross-fade time needs its own answer for a new subscriber, since its value depends
    // on which scene is current.
    if (sourceMethod != CROSS_FADE_TIME_PARAMETER)
    {
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD scene = CurrentSceneOfOwner();
    // Without a current scene nothing is sent; the subscriber gets a value with a later update.
    if (scene < MAX_SCENES)
    {
        mOutMessage.mSource = GetHandle();
        SendUWORD(connectionId, handle, destinationMethod, mHeaders[scene].mCrossFadeTime);
    }
}
