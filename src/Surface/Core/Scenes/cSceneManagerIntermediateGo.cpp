// The scene controller's operations: keys, Go, Next and Previous, Store,
// Insert New, Undo, Copy, Paste, Delete and the positions.

#include "cSceneManagerIntermediate.h"

#include "iSceneControllerPreferences.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Services/cUserIdentification.h"

// ---- the key gate ----

bool cSceneManagerIntermediate::HasPermission(eUserPermissions permission) const
{
    // Without an mUser the answer is yes whatever permission is asked for, so callers need no null
    // test of their own.
    return !mUser || mUser->GetCurrentUserPermission(permission);
}

bool cSceneManagerIntermediate::CheckPermission(eUserPermissions permission)
{
    if (HasPermission(permission))
        return true;
    // mUser cannot be null here: HasPermission says yes without one, so a refusal means there is a
    // user object to tell.
    mUser->PermissionBlocked();
    return false;
}

bool cSceneManagerIntermediate::StoreConfirmationOn() const
{
    return mPreferences && mPreferences->GetSceneStoreConfirmation();
}

bool cSceneManagerIntermediate::RecallConfirmationOn() const
{
    return mPreferences && mPreferences->GetSceneRecallConfirmation();
}

bool cSceneManagerIntermediate::ControlsDisabled() const
{
    return mPreferences && mPreferences->GetDisableSurfaceControls();
}

// The order decides what the user is told. A busy controller, an open confirmation or
// mUpdateBlocksGo swallows the key silently, a missing permission is reported through
// PermissionBlocked, and disabled controls through ControlBlocked. When the last two apply
// together, just the permission is reported. Next and Previous need no permission.
bool cSceneManagerIntermediate::PassesKeyGate(eKey key)
{
    if (mBusy || mConfirmationOpen)
        return false;
    if (key == GO_KEY && mUpdateBlocksGo)
        return false;
    if (key == GO_KEY && !CheckPermission(eUserPermissionSceneRecall))
        return false;
    if ((key == STORE_KEY || key == INSERT_NEW_KEY) && !CheckPermission(eUserPermissionSceneStore))
        return false;
    if (ControlsDisabled())
    {
        // mPreferences is set at this point, because ControlsDisabled is false without it.
        mPreferences->ControlBlocked();
        return false;
    }
    return true;
}

void cSceneManagerIntermediate::KeyPressed(eKey key, bool override, bool advance)
{
    if (!PassesKeyGate(key))
        return;
    switch (key)
    {
    case GO_KEY:
        GoRequested(override, advance);
        break;
    case NEXT_KEY:
        IncrementGoSceneIndex();
        break;
    case PREVIOUS_KEY:
        DecrementGoSceneIndex();
        break;
    case STORE_KEY:
        StoreKeyPressed();
        break;
    case INSERT_NEW_KEY:
        InsertNewKeyPressed();
        break;
    }
}

// ---- confirmations ----

void cSceneManagerIntermediate::OpenConfirmation(eConfirmation confirmation)
{
    // While this is set PassesKeyGate turns every key away, so the keys cannot open a second
    // question on top of the first.
    mConfirmationOpen = true;
    mOpenConfirmation = confirmation;
}

bool cSceneManagerIntermediate::CloseConfirmation(eConfirmation confirmation)
{
    // Any answer means the question is gone; only the one asked is acted on.
    const bool asked = mOpenConfirmation == confirmation;
    // The comparison above has to come before this reset, or no answer would match its request.
    // Clearing the flag lets PassesKeyGate accept keys again.
    mConfirmationOpen = false;
    mOpenConfirmation = NO_CONFIRMATION;
    if (!asked)
        KV_TRACE("Confirmation answer %d without its request", int(confirmation));
    return asked;
}

void cSceneManagerIntermediate::RequestSceneRecallConfirmation(bool override, bool advance)
{
    OpenConfirmation(RECALL_CONFIRMATION);
    // The two flags are kept for RecallConfirmationAnswered, but the position is not:
    // PerformGoInternal reads mGoPosition when it runs, so a position changed in the meantime is
    // the one recalled.
    mSavedOverride = override;
    mSavedAdvance = advance;
    InformUWORD(RECALL_CONFIRMATION_REQUEST_PARAMETER, mGoPosition);
}

void cSceneManagerIntermediate::RequestUndoSceneRecallConfirmation()
{
    OpenConfirmation(UNDO_CONFIRMATION);
    InformEmpty(UNDO_CONFIRMATION_REQUEST_PARAMETER);
}

void cSceneManagerIntermediate::RequestSceneStroreAllConfirmation(UWORD scene)
{
    OpenConfirmation(STORE_CONFIRMATION);
    InformUWORD(STORE_CONFIRMATION_REQUEST_PARAMETER, scene);
}

void cSceneManagerIntermediate::RecallConfirmationAnswered(bool yes)
{
    // The user may have changed while the question was open.
    if (CloseConfirmation(RECALL_CONFIRMATION) && yes && CheckPermission(eUserPermissionSceneRecall))
        StartGo(mSavedOverride, mSavedAdvance);
}

void cSceneManagerIntermediate::UndoConfirmationAnswered(bool yes)
{
    // Closing comes first in the condition so that a No clears the question too. The permission is
    // checked inside UndoRecall.
    if (CloseConfirmation(UNDO_CONFIRMATION) && yes)
        UndoRecall();
}

void cSceneManagerIntermediate::StoreConfirmationAnswered(bool yes, UWORD scene)
{
    // The scene comes back with the answer and is not remembered here. SceneStoreAll checks
    // permission, range and lock afresh, so a change made while the question was open counts.
    if (CloseConfirmation(STORE_CONFIRMATION) && yes)
        SceneStoreAll(scene);
}

// ---- Go ----

void cSceneManagerIntermediate::GoRequested(bool override, bool advance)
{
    if (mResetHeld)
    {
        // Reset held turns Go into Undo, and the Reset key is let go.
        mResetHeld = false;
        InformUBYTE(RESET_HELD_PARAMETER, false);
        if (RecallConfirmationOn())
            RequestUndoSceneRecallConfirmation();
        else
            UndoRecall();
        return;
    }
    if (RecallConfirmationOn())
        RequestSceneRecallConfirmation(override, advance);
    else
        StartGo(override, advance);
}

void cSceneManagerIntermediate::PerformGo(bool override, bool advance)
{
    StartGo(override, advance);
}

// Records the request in mGoPending and its two flags, then either runs it at once or first stores
// the last recalled scene. In the second case the Go stays pending, with mGoAwaitingStore set, and
// a further Go is ignored until that flag falls.
void cSceneManagerIntermediate::StartGo(bool override, bool advance)
{
    if (mGoAwaitingStore)
    {
        KV_TRACE("Go ignored: a Go is waiting for its automatic store");
        return;
    }
    mGoPending = true;
    mGoOverride = override;
    mGoAdvance = advance;
    const UWORD last = mSurfaceData->GetLastRecalledSceneNumber();
    // The automatic store needs a real scene to write to. If nothing valid was last recalled, or
    // that scene is locked, the store is skipped and the Go runs directly.
    if (mAutoUpdate && last < MAX_SCENES && !IsLockedInEngine(last))
    {
        // A refused store, for example because a recall is still awaited, drops the Go, so the
        // scene is not recalled over settings that were not stored.
        if (SceneStoreAll(last))
            mGoAwaitingStore = true;
        else
            DropPendingGo("its automatic store could not start", last);
        return;
    }
    PerformGoInternal();
}

void cSceneManagerIntermediate::DropPendingGo(const char* reason, UWORD scene)
{
    KV_ERR("Go dropped: %s (scene %d)", reason, int(scene));
    // Both flags fall together. A leftover mGoAwaitingStore would make StartGo ignore later Go
    // requests, and a leftover mGoPending would let PerformGoInternal run a Go that was given up.
    mGoPending = false;
    mGoAwaitingStore = false;
}

void cSceneManagerIntermediate::PerformGoInternal()
{
    if (!mGoPending)
        return;
    // Cleared before the position is looked at, so one request gives at most one Go, even when
    // there is no Go position.
    mGoPending = false;
    if (mGoPosition == NO_SCENE)
        return;
    const UWORD scene = SceneIndexToNumber(mGoPosition);
    if (HasData(scene))
    {
        // The positions are saved before they move below, because UndoRecall returns to this pair.
        // A Go onto a scene without data sends no recall and leaves the earlier pair in place.
        mSavedCurrentPosition = mCurrentPosition;
        mSavedGoPosition = mGoPosition;
        StartRecall(scene);
    }
    SetCurrentSceneIndex(mGoPosition);
    // With override the caller's mGoAdvance decides and mAutoIncrement is not consulted. With
    // override true, advance false and auto increment on, the Go position stays; with override
    // false it steps on.
    if ((mGoOverride && mGoAdvance) || (!mGoOverride && mAutoIncrement))
        IncrementGoSceneIndex();
    InformEmpty(GO_PERFORMED_PARAMETER);
}

// The recall goes to the surface's scene manager only: the engine's scene
// manager hears it through the surface's control link row that ties the two
// managers' recall parameters both ways (SceneManagerProtocol::P_RECALL to
// SurfaceScenesProtocol::cSceneManagerName's P_RECALL, in cManagerLinks of
// Root/cSurfaceControlLinks.cpp), so both halves of the scene recall together.
void cSceneManagerIntermediate::StartRecall(UWORD scene)
{
    // The waiting state is complete before the recall is sent, so an answer arriving during the
    // call would find it. Both slots are marked although one recall is sent, and SceneStoreAll
    // refuses while either is set.
    mRecallAwaited.fill(true);
    mRecallFailed = false;
    mRecallScene = scene;
    mRecallWait = cRecallWaitTicks;
    mSurfaceData->Recall(scene);
}

// Recalls by scene number and leaves both positions where they are, but saves them as a Go does,
// so that an undo has a pair to return to.
void cSceneManagerIntermediate::Recall(UWORD scene)
{
    if (!HasData(scene))
        return;
    mSavedCurrentPosition = mCurrentPosition;
    mSavedGoPosition = mGoPosition;
    StartRecall(scene);
}

// ---- Next and Previous ----

bool cSceneManagerIntermediate::HasData(UWORD scene) const
{
    return GetSceneExistsWithData(scene);
}

bool cSceneManagerIntermediate::IsLockedInEngine(UWORD scene) const
{
    return mDedodUriData->GetSceneLocked(scene);
}

UWORD cSceneManagerIntermediate::FindPositionWithData(UWORD from, int step) const
{
    // The position is an int so that stepping down can leave the range: from 0 with step -1 it
    // becomes -1 and the loop ends, where an unsigned value would wrap round. The starting
    // position itself is not tested.
    for (int position = int(from) + step; position >= 0 && position < int(MAX_SCENES); position += step)
        if (HasData(SceneIndexToNumber(UWORD(position))))
            return UWORD(position);
    return NO_SCENE;
}

void cSceneManagerIntermediate::StepGoPosition(int step)
{
    if (mGoPosition >= MAX_SCENES)
    {
        mGoPosition = 0;
        return;
    }
    // When no further position has data the Go position stays where it is; there is no wrap from
    // the last scene to the first.
    const UWORD found = FindPositionWithData(mGoPosition, step);
    if (found != NO_SCENE)
        SetGoSceneIndex(found);
}

void cSceneManagerIntermediate::IncrementGoSceneIndex()
{
    StepGoPosition(1);
}

void cSceneManagerIntermediate::DecrementGoSceneIndex()
{
    StepGoPosition(-1);
}

// ---- Store, Insert New ----

bool cSceneManagerIntermediate::IsProxyReady(int slot) const
{
    // A store needs the manager found, a valid handle and an idle state together. UndoRecall uses
    // the same test but is content with one ready manager.
    const cSceneManagerIntermediateData& proxy = Proxy(slot);
    return proxy.IsManagerFound() && proxy.GetManagerHandle() != KVNet::cNoHandle &&
           proxy.GetState() == cSceneManagerIntermediateData::STATE_IDLE;
}

// Starts the store in both managers or in neither, and returns whether it was sent. StartGo and
// InsertNewKeyPressed rely on that result, so no store may go out before the last check has
// passed.
bool cSceneManagerIntermediate::SceneStoreAll(UWORD scene)
{
    if (!HasPermission(eUserPermissionSceneStore))
    {
        KV_HISTORY("Store of scene %d refused: the user may not store scenes", int(scene) + 1);
        return false;
    }
    if (scene >= MAX_SCENES && scene != CURRENT_SETTINGS_SCENE)
    {
        KV_HISTORY("No store of scene %d", int(scene));
        return false;
    }
    // A store that cannot start says why: the user's key press is lost otherwise.
    const char* refused = nullptr;
    // The first reason that applies is the one logged. An outstanding recall or store in either
    // slot is enough to refuse, since the awaited flags below describe a single operation at a
    // time.
    if (mRecallAwaited[DEDODURI_SLOT] || mRecallAwaited[SURFACE_SLOT])
        refused = "a recall is still awaited";
    else if (mStoreAwaited[DEDODURI_SLOT] || mStoreAwaited[SURFACE_SLOT])
        refused = "a store is still awaited";
    else if (IsLockedInEngine(scene))
        refused = "the scene is locked";
    else if (!IsProxyReady(DEDODURI_SLOT))
        refused = "the engine's scene manager is not ready";
    else if (!IsProxyReady(SURFACE_SLOT))
        refused = "the surface's scene manager is not ready";
    if (refused)
    {
        // Scene numbers count from 0 inside and from 1 in this message, so scene 0 is logged as 1.
        // The two states are logged as raw numbers.
        KV_HISTORY("Store of scene %d refused: %s (engine state %d, surface state %d)", int(scene) + 1, refused,
                   int(Proxy(DEDODURI_SLOT).GetState()), int(Proxy(SURFACE_SLOT).GetState()));
        return false;
    }
    // Flags, scene and wait are set before either manager is called, so an answer that came back
    // during the call would meet a complete record.
    mStoreAwaited.fill(true);
    mStoreFailed = false;
    mStoreScene = scene;
    mStoreWait = cStoreWaitTicks;
    mDedodUriData->SceneStoreAll(scene);
    mSurfaceData->SceneStoreAll(scene);
    return true;
}

void cSceneManagerIntermediate::StoreKeyPressed()
{
    const UWORD scene = GetCurrentSceneNumber();
    // Tested before the question below, so the user is not asked to confirm a store that
    // SceneStoreAll would refuse for the lock.
    if (IsLockedInEngine(scene))
        return;
    // The question is asked just where data would be overwritten; an empty scene is stored without
    // one.
    if (StoreConfirmationOn() && HasData(scene))
        RequestSceneStroreAllConfirmation(scene);
    else
        SceneStoreAll(scene);
}

// Searches from the current scene to the end, then from 0 up to it. With current scene 5 the order
// is 5 to MAX_SCENES - 1, then 0 to 4. An invalid current scene starts at 0 and leaves the second
// loop nothing to do. NO_SCENE means that every scene has data.
UWORD cSceneManagerIntermediate::FindFreeScene() const
{
    const UWORD current = GetCurrentSceneNumber();
    const UWORD first = current < MAX_SCENES ? current : 0;
    for (UWORD scene = first; scene < MAX_SCENES; ++scene)
        if (!HasData(scene))
            return scene;
    for (UWORD scene = 0; scene < first; ++scene)
        if (!HasData(scene))
            return scene;
    return NO_SCENE;
}

// Stores into the first free scene and, outside a cue list, puts both positions on it. With a cue
// list selected a scene number is not a position, so the positions are left alone.
void cSceneManagerIntermediate::InsertNewKeyPressed()
{
    const UWORD scene = FindFreeScene();
    if (scene == NO_SCENE)
    {
        InformEmpty(NO_FREE_SCENE_PARAMETER);
        return;
    }
    // The positions follow only a store that was sent.
    if (SceneStoreAll(scene) && !mCueListSelected)
        SetCurrentAndGoSceneIndex(scene, scene, true);
}

// ---- Undo ----

void cSceneManagerIntermediate::UndoRecall()
{
    if (!CheckPermission(eUserPermissionSceneRecall))
        return;
    if (!IsProxyReady(DEDODURI_SLOT) && !IsProxyReady(SURFACE_SLOT))
    {
        // Nothing would be undone, and a later recall must not be silenced.
        KV_TRACE("Undo recall ignored: no scene manager can take it");
        return;
    }
    mUndoInProgress = true;
    mUndoWait = cRecallWaitTicks;
    mDedodUriData->UndoRecall();
    mSurfaceData->UndoRecall();
    // Returns to the pair saved by the last recall. It is not cleared, so a second undo sets the
    // same positions again.
    SetCurrentAndGoSceneIndex(mSavedCurrentPosition, mSavedGoPosition);
}

// ---- Copy, Paste, Delete ----

void cSceneManagerIntermediate::Copy(UWORD scene)
{
    mDedodUriData->Copy(scene);
    mSurfaceData->Copy(scene);
    InformUWORD(SCENE_COPIED_PARAMETER, scene);
}

void cSceneManagerIntermediate::Paste(UWORD scene)
{
    // A locked scene is left without any message, so SCENE_PASTED_PARAMETER goes out just when the
    // paste was passed to both managers.
    if (IsLockedInEngine(scene))
        return;
    mDedodUriData->Paste(scene);
    mSurfaceData->Paste(scene);
    InformUWORD(SCENE_PASTED_PARAMETER, scene);
}

void cSceneManagerIntermediate::DeleteScene(UWORD scene)
{
    if (IsLockedInEngine(scene))
        return;
    mDedodUriData->DeleteScene(scene);
    mSurfaceData->DeleteScene(scene);
}

// ---- positions ----

UWORD cSceneManagerIntermediate::SceneIndexToNumber(UWORD position) const
{
    if (position >= MAX_SCENES)
        return NO_SCENE;
    // Without a cue list position and scene number are the same. With the cue list 7, 3, 7,
    // position 2 gives scene 7.
    return mCueListSelected ? mCueList[position] : position;
}

// The reverse of SceneIndexToNumber, returning a set because a cue list may hold a scene more than
// once: with 7, 3, 7, scene 7 gives positions 0 and 2. The list ends at its first NO_SCENE entry.
std::set<UWORD> cSceneManagerIntermediate::SceneNumberToIndexes(UWORD scene) const
{
    std::set<UWORD> positions;
    if (scene > MAX_SCENES)
        return positions;
    if (!mCueListSelected)
    {
        positions.insert(scene);
        return positions;
    }
    for (UWORD position = 0; position < cCueListLength && mCueList[position] != NO_SCENE; ++position)
        if (mCueList[position] == scene)
            positions.insert(position);
    return positions;
}

// Keeps the current position if it already stands for the scene, otherwise takes the lowest that
// does. With the cue list 7, 3, 7 and scene 7, position 2 stays and position 1 moves to 0. A scene
// outside the list leaves no current position.
void cSceneManagerIntermediate::MoveCurrentWithEmbedded(UWORD scene)
{
    const std::set<UWORD> positions = SceneNumberToIndexes(scene);
    if (positions.empty())
        SetCurrentSceneIndex(NO_SCENE);
    else if (positions.count(mCurrentPosition) == 0)
        SetCurrentSceneIndex(*positions.begin());
}

// The setters change mCurrentPosition through here, so the crossfade time follows the scene at the
// new position. Informing subscribers is left to the caller.
void cSceneManagerIntermediate::TakeCurrentPosition(UWORD position)
{
    mCurrentPosition = position;
    mDedodUriData->UpdateCrossfadeTime(SceneIndexToNumber(position));
}

void cSceneManagerIntermediate::SetCurrentSceneIndex(UWORD position, bool forced)
{
    if (position == mCurrentPosition && !forced)
        return;
    TakeCurrentPosition(position);
    InformParameter(POSITIONS_PARAMETER);
}

void cSceneManagerIntermediate::SetGoSceneIndex(UWORD position, bool forced)
{
    if (position == mGoPosition && !forced)
        return;
    mGoPosition = position;
    InformParameter(POSITIONS_PARAMETER);
}

// Moves both positions with a single POSITIONS_PARAMETER message, so subscribers do not see one
// moved without the other. With forced set, the message goes out even if neither changed.
void cSceneManagerIntermediate::SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool forced)
{
    bool changed = false;
    if (current != mCurrentPosition || forced)
    {
        TakeCurrentPosition(current);
        changed = true;
    }
    if (go != mGoPosition || forced)
    {
        mGoPosition = go;
        changed = true;
    }
    if (changed)
        InformParameter(POSITIONS_PARAMETER);
}
