/*
 * Joins two halves of a scene, the engine rack's and the surface's, each reached through its own
 * proxy object. Keys, commands and preferences arrive in EntrypointMessage and are sorted by
 * method number; the proxies answer through the listener calls further down. An awaited flag for
 * each half records which answers of a store or recall are outstanding, and counters run down in
 * ActionTick bound the wait. A Go that has to store first is held back and performed from
 * StoreCompleted. Parameter values are built in the shared mOutMessage, which has to be filled
 * afresh before each sending.
 */
#include "cSceneManagerIntermediate.h"

#include "KVNet/Core/cKVNetReader.h"
#include "iSceneControllerPreferences.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/Services/cUserIdentification.h"

#include <QByteArray>

#include <cstring>

namespace SceneControllerLinks
{
constexpr const char* cPreferencesManager = "Preferences Manager";
constexpr const char* cSceneSelect = SurfaceScenesProtocol::cSceneSelectName;
using namespace SurfaceScenesProtocol::SceneSelect;
using SurfaceScenesProtocol::Method;

// One link from a method of another object to a parameter here. The source is a complete method
// number, while the own side is a parameter index that Method turns into one.
struct sLink
{
    UWORD mSourceMethod;
    cSceneManagerIntermediate::eParameter mOwn;
    bool mBothWays;
};

// Preferences Manager parameters followed with sync.
constexpr sLink cPreferenceLinks[] = {
    {4106, cSceneManagerIntermediate::AUTO_UPDATE_PREFERENCE_PARAMETER, false},
    {4107, cSceneManagerIntermediate::AUTO_INCREMENT_PREFERENCE_PARAMETER, false},
    {4108, cSceneManagerIntermediate::MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE_PARAMETER, false},
};

// The scene keys gathered by "Surface Scene Select".
constexpr sLink cKeyLinks[] = {
    {Method(P_GO), cSceneManagerIntermediate::GO_KEY_PARAMETER, false},
    {Method(P_GO_AND_ADVANCE), cSceneManagerIntermediate::GO_AND_ADVANCE_KEY_PARAMETER, false},
    {Method(P_GO_AND_STAY), cSceneManagerIntermediate::GO_AND_STAY_KEY_PARAMETER, false},
    {Method(P_NEXT), cSceneManagerIntermediate::NEXT_KEY_PARAMETER, false},
    {Method(P_PREVIOUS), cSceneManagerIntermediate::PREVIOUS_KEY_PARAMETER, false},
    {Method(P_RESET_HELD), cSceneManagerIntermediate::RESET_HELD_PARAMETER, true},
    {Method(P_STORE), cSceneManagerIntermediate::STORE_KEY_PARAMETER, false},
    {Method(P_INSERT_NEW), cSceneManagerIntermediate::INSERT_NEW_KEY_PARAMETER, false},
    {Method(P_UPDATE), cSceneManagerIntermediate::UPDATE_KEY_PARAMETER, false},
};

// Where the Auto LED is driven.
constexpr UWORD cSceneSelectAutoLEDMethod = Method(P_AUTO_LED);
} // namespace SceneControllerLinks

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager* storage, cUserIdentification* user,
                                                     const iSceneControllerPreferences* preferences,
                                                     const char* enginePrefix, const char* objectName)
    // On the tick list for the bounded waits.
    : cSeekObject(objectName ? objectName : cName, cNumberOfParameters, true, 0)
    , mScenesFolder(cFileLocations::SurfaceScenesDirectory())
    , mDedodUriDataName(SceneManagerIntermediateProtocol::cDedodUriDataName)
    , mSurfaceDataName(SceneManagerIntermediateProtocol::cSurfaceDataName)
    , mUser(user)
    , mPreferences(preferences)
{
    // An instance under another name derives the names of its two proxies from it, so they differ
    // from those of the standard instance: "Test" gives "Test DedodUri Data" and "Test Surface
    // Data".
    if (objectName && std::strcmp(objectName, cName) != 0)
    {
        mDedodUriDataName = std::string(objectName) + " DedodUri Data";
        mSurfaceDataName = std::string(objectName) + " Surface Data";
    }
    // Comes before anything that touches the cue list name or its dirty flag, as both are reached
    // only through the pointers set here.
    TakeCueListStorage(storage);
    mCueList.fill(NO_SCENE);
    // These are starting values; later changes arrive through the preference links. Without a
    // preferences object the members keep their initial values until a link delivers one.
    if (mPreferences)
    {
        mAutoUpdate = mPreferences->GetSceneAutoUpdate();
        mAutoIncrement = mPreferences->GetSceneAutoIncrement();
        mMoveCurrentWithEmbedded = mPreferences->GetMoveCurrentWithEmbedded();
    }
    // Only the engine rack's proxy gets the engine prefix. The surface's scene manager is
    // addressed with an empty one.
    mDedodUriData.reset(new cDedodUriSceneManagerIntermediateData(
        this, mDedodUriDataName.c_str(), enginePrefix ? enginePrefix : "", SceneManagerProtocol::cName));
    mSurfaceData.reset(new cSurfaceSceneManagerIntermediateData(this, mSurfaceDataName.c_str(), "",
                                                                SurfaceScenesProtocol::cSceneManagerName));
    ReadLiveCueList();
    BuildCueFileList();
    // Linking comes last because a linked message can lead straight to the proxies and the cue
    // list, which must be in place by then.
    CreateAssignments();
}

cSceneManagerIntermediate::~cSceneManagerIntermediate()
{
    // Leaves the network before the proxies go, since the message handlers dereference them
    // without a test.
    Unregister();
    mSurfaceData.reset();
    mDedodUriData.reset();
}

// Leaves the four pointers valid in every case: on stored data that passed its guard check, on
// storage that was just cleared, or on a zeroed block owned by this object.
void cSceneManagerIntermediate::TakeCueListStorage(cNonVolatileStorageManager* storage)
{
    if (storage)
    {
        mCueListFirstGuard = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mCueListName = static_cast<char*>(storage->AllocateBBSRAM(cCueListNameSize));
        mCueListDirty = static_cast<UBYTE*>(storage->AllocateBBSRAM(1));
        mCueListSecondGuard = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        if (storage->AreSentinelsCorrect(mCueListFirstGuard, cCueListFirstSentinel, mCueListSecondGuard,
                                         cCueListSecondSentinel, cName))
        {
            // Whatever the bytes hold, the name stays a terminated text and the flag a flag.
            mCueListName[cCueListNameSize - 1] = 0;
            *mCueListDirty = *mCueListDirty ? 1 : 0;
            // Leaves early to keep the stored name and flag; going on would clear them below.
            return;
        }
    }
    else
    {
        // Guard, name, flag, guard; the guards on even offsets.
        mCueListRegionStandIn.reset(new UBYTE[2 * sizeof(UWORD) + cCueListNameSize + 1]());
        mCueListFirstGuard = reinterpret_cast<UWORD*>(mCueListRegionStandIn.get());
        mCueListName = reinterpret_cast<char*>(mCueListRegionStandIn.get() + sizeof(UWORD));
        mCueListDirty = mCueListRegionStandIn.get() + sizeof(UWORD) + cCueListNameSize;
        mCueListSecondGuard = reinterpret_cast<UWORD*>(mCueListDirty + 1);
    }
    // Reached without storage and also when the guards were wrong. The guards are written last,
    // after the contents they vouch for are in order.
    std::memset(mCueListName, 0, cCueListNameSize);
    *mCueListDirty = 0;
    *mCueListFirstGuard = cCueListFirstSentinel;
    *mCueListSecondGuard = cCueListSecondSentinel;
}

void cSceneManagerIntermediate::CreateAssignments()
{
    using namespace SceneControllerLinks;
    // The final argument asks for the current value on linking, which the preferences need so that
    // the copies here are right from the start.
    for (const sLink& link : cPreferenceLinks)
        CreateAssignmentsUtility(cPreferencesManager, link.mSourceMethod, GetName(), Method(link.mOwn), link.mBothWays,
                                 0, 1);
    // Keys are linked without a current value, because a press is an event and an old one must not
    // act when the link comes up.
    for (const sLink& link : cKeyLinks)
        CreateAssignmentsUtility(cSceneSelect, link.mSourceMethod, GetName(), Method(link.mOwn), link.mBothWays, 0, 0);
    // The LED does take the current value on linking, so it shows the right state before the
    // preference next changes.
    CreateAssignmentsUtility(GetName(), Method(AUTO_UPDATE_ON_PARAMETER), cSceneSelect, cSceneSelectAutoLEDMethod,
                             false, 0, 1);
}

// Any slot other than the engine rack's yields the surface's proxy. The listener calls find the
// opposite half as 1 - slot, so the two slot numbers have to stay 0 and 1.
cSceneManagerIntermediateData& cSceneManagerIntermediate::Proxy(int slot) const
{
    if (slot == DEDODURI_SLOT)
        return *mDedodUriData;
    return *mSurfaceData;
}

// The listener calls ask this before they turn a target into a slot, which keeps an unknown value
// from indexing the arrays of two. An unknown target is logged and the call then has no effect.
bool cSceneManagerIntermediate::IsKnownTarget(eSceneDataTarget target)
{
    if (target == SCENE_DATA_TARGET_DEDODURI || target == SCENE_DATA_TARGET_SURFACE)
        return true;
    KV_ERR("Unhandled eSceneDataTarget: %d", int(target));
    return false;
}

// ---- messages ----

void cSceneManagerIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Only replies that belong to the cue list exchange are consumed; the others go on to the
        // base class, which gets its own replies this way.
        if (HandleCueSyncReply(message))
            return;
        break;
    case M_OBJECT_ADD_TO_INFORM_LIST:
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        // The list first: what the note starts must follow the list's own answers.
        cSeekObject::EntrypointMessage(message);
        NoteCueStatusLink(message);
        return;
    default:
        // Commands are tried before parameters, and a message that neither takes is left to the
        // base class.
        if (HandleCommand(message) || HandleParameter(message))
            return;
        break;
    }
    cSeekObject::EntrypointMessage(message);
}

// Returns true once the method is recognised, even if the action was refused or the payload too
// short, so the base class does not see it again. Methods not listed here are offered to the cue
// list commands.
bool cSceneManagerIntermediate::HandleCommand(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case UNDO_RECALL_COMMAND:
        UndoRecall();
        return true;
    case GO_COMMAND:
        // A Go by message recalls as the Go key does, so it needs the same permission.
        if (CheckPermission(eUserPermissionSceneRecall))
            StartGo(false, false);
        return true;
    case RECALL_CURRENT_SETTINGS_COMMAND:
        RecallCurrentSettings();
        return true;
    case COPY_COMMAND:
    case PASTE_COMMAND:
    case DELETE_SCENE_COMMAND:
    case SCENE_STORE_ALL_COMMAND:
    case SET_CURRENT_SCENE_INDEX_COMMAND:
    case SET_GO_SCENE_INDEX_COMMAND:
        // These six share the length check and the single word read below the switch.
        break;
    case SET_CURRENT_AND_GO_SCENE_INDEX_COMMAND:
        if (RequirePayload(message, 4, "current and go position"))
        {
            cKVNetReader in(message);
            // Read in a statement of its own because C++ does not fix the order in which arguments
            // are evaluated. With 3 and then 4 in the message, the current position must become 3
            // and the Go position 4.
            const UWORD current = in.Word();
            SetCurrentAndGoSceneIndex(current, in.Word());
        }
        return true;
    default:
        return HandleCueListCommand(message);
    }

    // The commands that carry one word.
    if (!RequirePayload(message, 2, "scene or position"))
        return true;
    const UWORD value = message.GetDataBufferUWORD(0);
    switch (message.mMethod)
    {
    case COPY_COMMAND:
        Copy(value);
        break;
    case PASTE_COMMAND:
        Paste(value);
        break;
    case DELETE_SCENE_COMMAND:
        DeleteScene(value);
        break;
    case SCENE_STORE_ALL_COMMAND:
        SceneStoreAll(value);
        break;
    case SET_CURRENT_SCENE_INDEX_COMMAND:
        SetCurrentSceneIndex(value);
        break;
    // Only SET_GO_SCENE_INDEX_COMMAND is left here, as the first switch lets no other method
    // through. A new one-word command needs a case in both switches.
    default:
        SetGoSceneIndex(value);
        break;
    }
    return true;
}

bool cSceneManagerIntermediate::HandleParameter(cKVNetMessage& message)
{
    // The range check makes the cast below valid and keeps the subtraction from going below zero.
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + cNumberOfParameters)
        return false;
    const auto parameter = static_cast<eParameter>(message.mMethod - PARAMETER_BASE);
    switch (parameter)
    {
    case UPDATE_KEY_PARAMETER:
        // The Update key is not acted on here but passed on to the subscribers as it came, press
        // and release alike. While a confirmation is open it is swallowed.
        if (!mConfirmationOpen)
            InformOtherObjects(message);
        return true;
    case GO_KEY_PARAMETER:
    case NEXT_KEY_PARAMETER:
    case PREVIOUS_KEY_PARAMETER:
    case RESET_HELD_PARAMETER:
    case STORE_KEY_PARAMETER:
    case INSERT_NEW_KEY_PARAMETER:
    case GO_AND_ADVANCE_KEY_PARAMETER:
    case GO_AND_STAY_KEY_PARAMETER:
    case RECALL_CONFIRMATION_ANSWER_PARAMETER:
    case UNDO_CONFIRMATION_ANSWER_PARAMETER:
    case CONFIRMATION_OPEN_PARAMETER:
    case AUTO_UPDATE_PREFERENCE_PARAMETER:
    case AUTO_INCREMENT_PREFERENCE_PARAMETER:
    case MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE_PARAMETER:
        break;
    case STORE_CONFIRMATION_ANSWER_PARAMETER:
        if (RequirePayload(message, 3, "store confirmation answer"))
        {
            cKVNetReader in(message);
            // The flag is taken out first, in its own statement, because the scene number follows
            // it in the message.
            const bool confirmed = in.Byte() != 0;
            StoreConfirmationAnswered(confirmed, in.Word());
        }
        return true;
    case CUE_LIST_SELECTED_PARAMETER:
    case CUE_FILE_NAME_ADDED_PARAMETER:
    case CUE_FILE_STATUS_PARAMETER:
        return HandleCueListParameter(message);
    default:
        // Parameters that are only sent out, such as the positions, are not accepted from outside
        // and fall through to the base class.
        return false;
    }

    // The parameters that carry one byte.
    if (!RequirePayload(message, 1, "scene key or flag"))
        return true;
    // For the keys a non-zero byte is a press and zero a release. The key cases act on the press
    // alone, so one push gives one action.
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    switch (parameter)
    {
    case GO_KEY_PARAMETER:
        if (on)
            KeyPressed(GO_KEY);
        break;
    case GO_AND_ADVANCE_KEY_PARAMETER:
        // The first flag marks a Go with its own choice of what follows, and the second is that
        // choice: true to advance, false to stay. The plain Go key passes neither.
        if (on)
            KeyPressed(GO_KEY, true, true);
        break;
    case GO_AND_STAY_KEY_PARAMETER:
        if (on)
            KeyPressed(GO_KEY, true, false);
        break;
    case NEXT_KEY_PARAMETER:
        if (on)
            KeyPressed(NEXT_KEY);
        break;
    case PREVIOUS_KEY_PARAMETER:
        if (on)
            KeyPressed(PREVIOUS_KEY);
        break;
    case STORE_KEY_PARAMETER:
        if (on)
            KeyPressed(STORE_KEY);
        break;
    case INSERT_NEW_KEY_PARAMETER:
        if (on)
            KeyPressed(INSERT_NEW_KEY);
        break;
    case RESET_HELD_PARAMETER:
        mResetHeld = on;
        // Unlike the other keys this one is a state, so the release is recorded as well as the
        // press.
        break;
    case RECALL_CONFIRMATION_ANSWER_PARAMETER:
        RecallConfirmationAnswered(on);
        break;
    case UNDO_CONFIRMATION_ANSWER_PARAMETER:
        UndoConfirmationAnswered(on);
        break;
    case CONFIRMATION_OPEN_PARAMETER:
        mConfirmationOpen = on;
        break;
    case AUTO_UPDATE_PREFERENCE_PARAMETER:
        // Subscribers hear of the automatic update only when it really changes; a repeat of the
        // same value sends nothing.
        if (mAutoUpdate != on)
        {
            mAutoUpdate = on;
            SendAutoUpdateLEDMessage();
        }
        break;
    case AUTO_INCREMENT_PREFERENCE_PARAMETER:
        mAutoIncrement = on;
        break;
    // Only the move-current preference remains here, so a new one-byte parameter must be given its
    // own case as well as a place in the first switch.
    default:
        mMoveCurrentWithEmbedded = on;
        break;
    }
    return true;
}

void cSceneManagerIntermediate::ActionTick()
{
    // A counter at zero is idle. One that stands at 1 drops to 0 and fires in this tick, and on
    // the next tick the first test fails, so each timeout acts once.
    if (mStoreWait > 0 && --mStoreWait == 0 && (mStoreAwaited[DEDODURI_SLOT] || mStoreAwaited[SURFACE_SLOT]))
    {
        KV_ERR("Store of scene %d was not confirmed in time", int(mStoreScene));
        // With the flags cleared, an answer that still arrives late is taken by SceneStored as not
        // awaited and cannot complete a later store.
        mStoreAwaited.fill(false);
        mStoreFailed = true;
        // The waiting Go must be dropped before StoreCompleted, which on a failure returns without
        // looking at it and also resets the scene number used here.
        if (mGoAwaitingStore)
            DropPendingGo("its automatic store was not confirmed", mStoreScene);
        StoreCompleted();
    }
    // Fires if either half is still silent. The scene is reported as failed even when the other
    // half has recalled it, and the flags are cleared for the next recall.
    if (mRecallWait > 0 && --mRecallWait == 0 && (mRecallAwaited[DEDODURI_SLOT] || mRecallAwaited[SURFACE_SLOT]))
    {
        KV_ERR("Recall of scene %d was not confirmed in time", int(mRecallScene));
        ReportRecallFailure(mRecallScene);
        mRecallAwaited.fill(false);
        mRecallFailed = false;
    }
    // Ending the undo here matters beyond the log entry: while the flag is set, SceneRecalled
    // takes a finished recall for the undo and tells the subscribers nothing.
    if (mUndoWait > 0 && --mUndoWait == 0 && mUndoInProgress)
    {
        KV_HISTORY("Undo recall was not confirmed in time");
        mUndoInProgress = false;
    }
    CueSyncTick();
}

// ---- what subscribers are told ----

bool cSceneManagerIntermediate::FillParameter(cKVNetMessage& message, eParameter parameter) const
{
    // Sets the method to the parameter's own number, which suits the subscriber list.
    // UpdateNewObject replaces it afterwards with the method its receiver asked for.
    message.mMethod = Method(parameter);
    switch (parameter)
    {
    case POSITIONS_PARAMETER:
        message.SetLength(8);
        // Each position goes out twice, first as a place in the list and then as the scene number
        // found there, so a receiver needs no cue list to show the scene.
        message.SetDataBufferUWORD(0, mCurrentPosition);
        message.SetDataBufferUWORD(2, SceneIndexToNumber(mCurrentPosition));
        message.SetDataBufferUWORD(4, mGoPosition);
        message.SetDataBufferUWORD(6, SceneIndexToNumber(mGoPosition));
        return true;
    case CUE_LIST_SELECTED_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, mCueListSelected ? 1 : 0);
        return true;
    case CUE_LIST_PARAMETER:
        message.SetLength(2 * cCueListLength);
        for (UWORD i = 0; i < cCueListLength; ++i)
            message.SetDataBufferUWORD(2 * i, mCueList[i]);
        return true;
    case LOADED_CUE_LIST_NAME_PARAMETER:
        // The whole fixed-size field is sent, including the bytes after the terminator, so the
        // message length does not depend on the name.
        message.SetLength(cCueListNameSize);
        std::memcpy(message.Data(), mCueListName, cCueListNameSize);
        return true;
    case CUE_LIST_DIRTY_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, *mCueListDirty ? 1 : 0);
        return true;
    case AUTO_UPDATE_ON_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, mAutoUpdate ? 1 : 0);
        return true;
    default:
        return false;
    }
}

// Gives one new subscriber the present value of a parameter, sent to it directly and not to the
// whole list. Parameters without a value to report, such as the keys, are left to the base class.
void cSceneManagerIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod >= PARAMETER_BASE &&
        FillParameter(mOutMessage, static_cast<eParameter>(sourceMethod - PARAMETER_BASE)))
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        // Has to follow FillParameter, which writes this field too.
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
        return;
    }
    cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cSceneManagerIntermediate::InformOut()
{
    // From no connection, so that no subscriber is taken for the originator.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    InformOtherObjects(mOutMessage);
}

void cSceneManagerIntermediate::InformParameter(eParameter parameter)
{
    // A parameter that FillParameter does not know sends nothing, so the leftovers of an earlier
    // message never go out.
    if (FillParameter(mOutMessage, parameter))
        InformOut();
}

void cSceneManagerIntermediate::InformEmpty(eParameter parameter)
{
    mOutMessage.mMethod = Method(parameter);
    mOutMessage.SetLength(0);
    InformOut();
}

void cSceneManagerIntermediate::InformUBYTE(eParameter parameter, bool value)
{
    InformSubscribersUBYTE(Method(parameter), value ? 1 : 0);
}

void cSceneManagerIntermediate::InformUWORD(eParameter parameter, UWORD value)
{
    InformSubscribersUWORD(Method(parameter), value);
}

void cSceneManagerIntermediate::InformSceneRecalled(UWORD scene)
{
    // The scene, then the engine rack's name of it in a 21-byte field.
    constexpr int cNameField = 21;
    // The name is cut to 20 bytes so that the cleared field still ends in a zero. The message is
    // 23 bytes long whatever the name: 2 for the scene and 21 for the field.
    const QByteArray name = mDedodUriData->GetSceneName(scene).toLocal8Bit().left(cNameField - 1);
    mOutMessage.mMethod = Method(SCENE_RECALLED_PARAMETER);
    mOutMessage.SetLength(2 + cNameField);
    mOutMessage.SetDataBufferUWORD(0, scene);
    std::memset(mOutMessage.Data() + 2, 0, cNameField);
    std::memcpy(mOutMessage.Data() + 2, name.constData(), size_t(name.size()));
    InformOut();
}

void cSceneManagerIntermediate::SendAutoUpdateLEDMessage()
{
    InformParameter(AUTO_UPDATE_ON_PARAMETER);
}

// Puts a failed recall in the event log with the scene counted from 1: index 4 reads "Recall of
// scene 5 failed", and NO_SCENE reads -1.
void cSceneManagerIntermediate::ReportRecallFailure(UWORD scene)
{
    char text[80];
    std::snprintf(text, sizeof(text), "Recall of scene %d failed", scene == NO_SCENE ? -1 : int(scene) + 1);
    cEventLogger::Report(EventLogger::eExplicitError, text);
}

// ---- proxy listener ----

void cSceneManagerIntermediate::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target))
        return;
    const int slot = Slot(target);
    if (scene == NO_SCENE)
        mRecallFailed = true;
    mRecallAwaited[slot] = false;
    // The other half is still to answer, so the wait counter keeps running and the failure flag is
    // kept for it.
    if (mRecallAwaited[1 - slot])
        return;
    mRecallWait = 0;
    // Copied and cleared at once, because each of the exits below must leave a clean flag for the
    // next recall.
    const bool failed = mRecallFailed;
    mRecallFailed = false;
    // An undo ends here whether it succeeded or failed, and the subscribers are not told of a
    // recalled scene.
    if (mUndoInProgress)
    {
        mUndoInProgress = false;
        mUndoWait = 0;
        return;
    }
    if (failed)
    {
        KV_ERR("Scene recall failed: the %s scene manager reported no scene",
               target == SCENE_DATA_TARGET_DEDODURI ? "engine rack's" : "surface's");
        // The last answer may carry no scene, in which case the number that was asked for is named
        // instead.
        ReportRecallFailure(scene == NO_SCENE ? mRecallScene : scene);
        return;
    }
    InformSceneRecalled(scene);
}

void cSceneManagerIntermediate::SceneStored(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target))
        return;
    const int slot = Slot(target);
    // Stores that were not started here are ignored, and so is an answer for another scene.
    // Otherwise a late confirmation of scene 6 could complete a store of scene 7.
    if (!mStoreAwaited[slot] || scene != mStoreScene)
    {
        KV_TRACE("Store of scene %d was not awaited", int(scene));
        return;
    }
    mStoreAwaited[slot] = false;
    // The store is complete only with the second answer, whichever half gives it.
    if (!mStoreAwaited[1 - slot])
        StoreCompleted();
}

void cSceneManagerIntermediate::SceneStoreFailed(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target))
        return;
    const int slot = Slot(target);
    if (!mStoreAwaited[slot])
        return;
    mStoreAwaited[slot] = false;
    mStoreFailed = true;
    // The Go is given up at the first refusal, without waiting for the other half, since it must
    // not recall over changes that were not stored.
    if (mGoAwaitingStore)
        DropPendingGo("its automatic store was refused", scene);
    // If the other half is still busy, mStoreFailed stays set, so its later success does not turn
    // the store into a good one.
    if (!mStoreAwaited[1 - slot])
        StoreCompleted();
}

// Ends a store after the last answer or the timeout. A failed one stops here: no subscriber is
// told, and a Go that waited for it has been dropped by the caller.
void cSceneManagerIntermediate::StoreCompleted()
{
    mStoreWait = 0;
    // The number is copied and the member reset before the Go runs, so the Go finds no store in
    // progress, while the subscribers still get the right scene.
    const UWORD scene = mStoreScene;
    mStoreScene = NO_SCENE;
    if (mStoreFailed)
    {
        mStoreFailed = false;
        return;
    }
    if (mGoAwaitingStore)
    {
        // Cleared before the Go is performed, so the same request cannot be carried out a second
        // time by a later store.
        mGoAwaitingStore = false;
        PerformGoInternal();
    }
    InformUWORD(SCENE_STORED_PARAMETER, scene);
}

void cSceneManagerIntermediate::SceneReceived(eSceneDataTarget target)
{
    // The archiver is optional. Without one, the answers to scene transfers are dropped here and
    // in the three calls that follow.
    if (IsKnownTarget(target) && mSceneArchiverRestorer)
    {
        if (target == SCENE_DATA_TARGET_DEDODURI)
            mSceneArchiverRestorer->DedodUriSceneReceived();
        else
            mSceneArchiverRestorer->SurfaceSceneReceived();
    }
}

void cSceneManagerIntermediate::GetSceneFailed(eSceneDataTarget target)
{
    if (IsKnownTarget(target) && mSceneArchiverRestorer)
        mSceneArchiverRestorer->GetScenesFailed();
}

void cSceneManagerIntermediate::SceneSet(eSceneDataTarget target)
{
    if (IsKnownTarget(target) && mSceneArchiverRestorer)
    {
        if (target == SCENE_DATA_TARGET_DEDODURI)
            mSceneArchiverRestorer->DedodUriSceneSet();
        else
            mSceneArchiverRestorer->SurfaceSceneSet();
    }
}

void cSceneManagerIntermediate::SetSceneFailed(eSceneDataTarget target)
{
    if (IsKnownTarget(target) && mSceneArchiverRestorer)
        mSceneArchiverRestorer->SetScenesFailed();
}

void cSceneManagerIntermediate::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    // Only the surface's number counts, and only while the preference is on; the engine rack's
    // report of the same recall would otherwise move the position a second time.
    if (IsKnownTarget(target) && target == SCENE_DATA_TARGET_SURFACE && mMoveCurrentWithEmbedded)
        MoveCurrentWithEmbedded(scene);
}

void cSceneManagerIntermediate::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    if (!IsKnownTarget(target))
        return;
    // The counts are kept apart so that one half reaching zero does not hide the other: 0 and 3
    // still mean busy, and only 0 and 0 do not.
    mObjectsToAdd[Slot(target)] = count;
    mBusy = mObjectsToAdd[DEDODURI_SLOT] != 0 || mObjectsToAdd[SURFACE_SLOT] != 0;
}

void cSceneManagerIntermediate::SceneUpdateStatusChanged(eSceneDataTarget target,
                                                         cSceneManager::eSceneUpdateScope scope)
{
    // Each report from the engine rack sets the block anew, so any scope other than the automatic
    // one releases Go again. The surface's reports leave it unchanged.
    if (IsKnownTarget(target) && target == SCENE_DATA_TARGET_DEDODURI)
        mUpdateBlocksGo = scope == cSceneManager::SCENE_UPDATE_AUTO_SCOPE;
}

UWORD cSceneManagerIntermediate::GetCurrentSceneNumber(eSceneDataTarget /*target*/)
{
    // Both halves share one current scene, so the target makes no difference to the answer.
    return GetCurrentSceneNumber();
}

void cSceneManagerIntermediate::SceneHeaderChanged(eSceneDataTarget target, UWORD /*scene*/)
{
    // Nothing here depends on this event. The call only logs an unknown target, as do the other
    // calls below that ignore their arguments.
    IsKnownTarget(target);
}

void cSceneManagerIntermediate::SceneRecallFilterReceived(eSceneDataTarget target, UWORD /*scene*/)
{
    IsKnownTarget(target);
}

void cSceneManagerIntermediate::ScenesUpdated(eSceneDataTarget target)
{
    IsKnownTarget(target);
}

void cSceneManagerIntermediate::LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD /*scene*/)
{
    IsKnownTarget(target);
}

void cSceneManagerIntermediate::GotAllHeaders(eSceneDataTarget target)
{
    IsKnownTarget(target);
}

void cSceneManagerIntermediate::PreviewModeStatusChanged(eSceneDataTarget target, bool /*on*/)
{
    IsKnownTarget(target);
}

// ---- for the show sections ----

void cSceneManagerIntermediate::ShowRecalled()
{
    // The last recalled and undo numbers refer to the scenes from before the show was recalled, so
    // both halves forget them together.
    mDedodUriData->ResetLastSceneRecalled();
    mDedodUriData->ResetUndoSceneNumber();
    mSurfaceData->ResetLastSceneRecalled();
    mSurfaceData->ResetUndoSceneNumber();
}

void cSceneManagerIntermediate::ImportScene(UWORD scene, const cDedodUriScene& dedodUriScene,
                                            const cSurfaceScene& surfaceScene)
{
    // Tested before either half is written, so a locked scene stays whole and is not replaced in
    // one half only.
    if (GetSceneLocked(scene))
        return;
    mDedodUriData->SetDedodUriScene(scene, dedodUriScene);
    mSurfaceData->SetSurfaceScene(scene, surfaceScene);
}

bool cSceneManagerIntermediate::GetSceneLocked(UWORD scene) const
{
    // A lock on one half protects the complete scene.
    return mDedodUriData->GetSceneLocked(scene) || mSurfaceData->GetSceneLocked(scene);
}

bool cSceneManagerIntermediate::GetSceneExistsWithData(UWORD scene) const
{
    // One half with data is enough, so a scene that exists only on the surface also counts as
    // existing.
    return mDedodUriData->GetSceneExistsWithData(scene) || mSurfaceData->GetSceneExistsWithData(scene);
}

bool cSceneManagerIntermediate::PostGetDedodUriScene(UWORD scene)
{
    return mDedodUriData->PostGetScene(scene);
}

bool cSceneManagerIntermediate::PostGetSurfaceScene(UWORD scene)
{
    return mSurfaceData->PostGetScene(scene);
}

void cSceneManagerIntermediate::StoreCurrentSettings()
{
    // Takes the ordinary store path with a reserved scene number, so it goes through the same code
    // as a store of a user's scene.
    SceneStoreAll(CURRENT_SETTINGS_SCENE);
}

void cSceneManagerIntermediate::RecallCurrentSettings()
{
    // Goes straight to the surface's proxy and does not pass through the Go handling.
    mSurfaceData->Recall(CURRENT_SETTINGS_SCENE);
}
