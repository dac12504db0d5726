/*
 * Runs the handshake that lets one requester at a time hold a show recall. On a unit, an accepted
 * request makes the activation active and pending, the subscribers that must agree are asked, and
 * once the last has granted, the grant is broadcast; a completion report later frees it. In editor
 * mode requests, reports and grants are passed to and from the unit's manager over links made when
 * the mode is set. Steps that find the system busy leave a due flag behind, and ActionTick tries
 * them again. Outgoing messages share mOutMessage, so one must be sent before the next is
 * addressed.
 */
#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"

#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <algorithm>
#include <string>

namespace ShowRecallActivation
{
// More relayed requests than any system has requesters; the oldest goes first.
constexpr std::size_t cMaxRelayedRequests = 64;
}

cShowRecallActivationManager::cShowRecallActivationManager(const cSystemBusyStatusManager* busyStatus, const char* name)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mBusyStatus(busyStatus)
{
}

cShowRecallActivationManager::~cShowRecallActivationManager()
{
    Unregister();
}

// Guards the per-connection arrays: a number that passes may be used as an index into mGrantGivers
// and mAwaited. A refusal is traced with what as the kind of message.
bool cShowRecallActivationManager::ValidConnection(UWORD connectionId, const char* what)
{
    if (connectionId < cNumberOfConnections)
        return true;
    KV_ERR("%s from connection %d refused: no such connection", what, connectionId);
    return false;
}

void cShowRecallActivationManager::AddressOut(UWORD connectionId, UWORD handle, UWORD method, UWORD length)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
}

bool cShowRecallActivationManager::IsBusy() const
{
    // Without a status manager the system counts as not busy, so the checks that wait for it go
    // through at once.
    return mBusyStatus && mBusyStatus->IsSystemBusy();
}

bool cShowRecallActivationManager::IsGrantGiver(UWORD connectionId) const
{
    // An unknown connection answers false instead of reading past the array.
    return connectionId < cNumberOfConnections && mGrantGivers[connectionId];
}

bool cShowRecallActivationManager::IsAwaited(UWORD connectionId) const
{
    return connectionId < cNumberOfConnections && mAwaited[connectionId];
}

bool cShowRecallActivationManager::IsRequestOutstanding() const
{
    // Taken because SetEditorMode changes this state under the same lock.
    cSyscallPollLocker lock;
    return mRequestOutstanding;
}

bool cShowRecallActivationManager::IsActive() const
{
    cSyscallPollLocker lock;
    return mActive;
}

void cShowRecallActivationManager::TraceHandshake() const
{
    cSyscallPollLocker lock;
    // Collects the numbers with a leading space each, so connections 2 and 5 give " 2 5", which
    // fits straight after the colon in the trace.
    std::string awaited;
    for (int connection = 0; connection < cNumberOfConnections; ++connection)
        if (mAwaited[connection])
            awaited += " " + std::to_string(connection);
    KV_TRACE("Show recall activation: editor mode %d, request outstanding %d, granted %d, repeat %d, after sync %d; "
             "pending %d, active %d, holder %d, system busy %d, grants awaited from connections:%s",
             mEditorMode, mRequestOutstanding, mRequestGranted, mRepeatRequest, mRequestAfterSync, mPending, mActive,
             mHolder, IsBusy(), awaited.empty() ? " none" : awaited.c_str());
}

void cShowRecallActivationManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_ACTIVATION_REQUEST:
        // The same request is decided here on a unit, but in editor mode only passed on, since the
        // unit's manager has the say.
        if (mEditorMode)
            ShowRecallActivationRequested(message);
        else
            CheckShowRecallActivationRequest(message);
        break;
    case P_ACTIVATION_GRANTED:
        InformOtherObjects(message);
        break;
    case P_SHOW_RECALL_PENDING:
        // This parameter works both ways: sent out it asks for a grant, and a message coming in on
        // it is the grant, whatever its payload.
        ShowRecallActivationGranted(message);
        break;
    case P_RECALL_COMPLETED:
        ShowRecallReportsCompleted(message);
        break;
    case P_SHOW_RECALL_COMPLETE:
        ShowRecallActivationCompleted(message);
        break;
    case P_EDITOR_PENDING:
        EditorUnitPending(message);
        break;
    case P_INTERNAL_EDITOR_REQUEST:
        if (mEditorMode)
            KV_ERR("Recieved IEAReq when in Editor Mode!");
        else
            InternalEditorActivationRequested(message);
        break;
    case P_INTERNAL_EDITOR_RESPONSE:
        InternalEditorActivationResponse(message);
        break;
    case P_EDITOR_OWN_REQUEST:
        EditorOwnRequestReply(message);
        break;
    case P_EDITOR_UNIT_GRANTED:
        EditorUnitGranted();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cShowRecallActivationManager::CheckShowRecallActivationRequest(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cRequestLength, "Show recall activation request") ||
        !ValidConnection(message.mConnectionId, "Show recall activation request"))
        return;
    // The requester names the method on which it wants its answer, and the reply goes to that
    // method of the sending object.
    const UWORD replyMethod = message.GetDataBufferUWORD(0);
    // The answer, 1 for accepted and 0 for refused, is sent before the activation is taken,
    // because taking it can broadcast the grant at once when nobody has to be asked.
    SendUBYTE(message.mConnectionId, message.mSource, replyMethod, mActive ? 0 : 1);
    if (!mActive)
        ShowRecallRequestAccepted(UBYTE(message.mConnectionId));
}

void cShowRecallActivationManager::InternalEditorActivationRequested(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cInternalRequestLength, "Editor activation request") ||
        !ValidConnection(message.mConnectionId, "Editor activation request"))
        return;
    // Settled before the activation is taken, as that sets mActive and would turn the answer
    // round.
    const bool accepted = !mActive;
    AddressOut(message.mConnectionId, message.mSource, P_INTERNAL_EDITOR_RESPONSE, cInternalResponseLength);
    // The request's words go back as they came, then the answer.
    cKVNetReader in(message);
    cKVNetWriter out(mOutMessage);
    for (int word = 0; word < cInternalRequestLength / 2; ++word)
        out.Word(in.Word());
    out.Byte(accepted ? 1 : 0);
    // Has to go before ShowRecallRequestAccepted, which may address mOutMessage anew for the grant
    // broadcast.
    SyscallSendMessage(mOutMessage);
    // The editor's connection holds it, not the requester named inside.
    if (accepted)
        ShowRecallRequestAccepted(UBYTE(message.mConnectionId));
}

void cShowRecallActivationManager::ShowRecallRequestAccepted(UBYTE connectionId)
{
    if (!ValidConnection(connectionId, "Show recall activation"))
        return;
    TakeActivation(connectionId);
}

// Starts a round of grants. The awaited set is a copy of the present grant-givers, so each of them
// owes one grant for this activation. The due flag is set first and cleared by the check itself,
// so it survives for ActionTick if the system is busy.
void cShowRecallActivationManager::TakeActivation(UWORD holder)
{
    mHolder = holder;
    mPending = true;
    mActive = true;
    mAwaited = mGrantGivers;
    mPendingCheckDue = true;
    CheckBusyStateAndNotifyShowRecallPending();
}

bool cShowRecallActivationManager::AnyAwaited() const
{
    return std::any_of(mAwaited.begin(), mAwaited.end(), [](bool awaited) { return awaited; });
}

void cShowRecallActivationManager::BroadcastGranted()
{
    // In editor mode the news goes out on P_EDITOR_PENDING, which CreateAssignments links with the
    // unit's P_SHOW_RECALL_PENDING, where it counts as the editor's grant.
    AddressOut(KVNet::cNoConnection, KVNet::cNoHandle, mEditorMode ? P_EDITOR_PENDING : P_ACTIVATION_GRANTED, 0);
    InformOtherObjects(mOutMessage);
}

// Called after an awaited connection has dropped out. With 2 and 5 awaited, the grant of 2 changes
// nothing further and that of 5 triggers the broadcast. Clearing mPending first keeps a late grant
// from broadcasting again.
void cShowRecallActivationManager::UpdateShowRecallPendingAndNotify()
{
    if (!mPending || AnyAwaited())
        return;
    mPending = false;
    BroadcastGranted();
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPending()
{
    // Leaves mPendingCheckDue set, so the next tick comes back here.
    if (IsBusy())
        return;
    mPendingCheckDue = false;
    // The grants may all have come in while the system was busy; the broadcast is then already out
    // and nobody needs asking.
    if (!mPending)
        return;
    // With no grant-givers there is no answer to wait for, so the activation is granted straight
    // away.
    if (!AnyAwaited())
    {
        mPending = false;
        BroadcastGranted();
        return;
    }
    InformSubscribersUBYTE(P_SHOW_RECALL_PENDING, 1);
}

void cShowRecallActivationManager::ShowRecallActivationGranted(const cKVNetMessage& message)
{
    // A grant counts whether or not the system is busy.
    if (!ValidConnection(message.mConnectionId, "Show recall grant"))
        return;
    mAwaited[message.mConnectionId] = false;
    UpdateShowRecallPendingAndNotify();
}

void cShowRecallActivationManager::ShowRecallReportsCompleted(const cKVNetMessage& message)
{
    // An editor only forwards the report; its own state changes when the unit announces the
    // completion.
    if (mEditorMode)
    {
        InformOtherObjects(message);
        return;
    }
    if (!mActive)
        return;
    // The report alone does not end the activation: it stays active, and new requests are refused,
    // until the system is no longer busy.
    mCompleteCheckDue = true;
    CheckBusyStateAndNotifyShowRecallComplete();
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallComplete()
{
    if (IsBusy())
        return;
    mCompleteCheckDue = false;
    if (!mActive)
        return;
    mActive = false;
    mHolder = cNoHolder;
    InformSubscribersUBYTE(P_SHOW_RECALL_COMPLETE, 1);
}

// Mirrors the unit's state in an editor. The payload is 1 for complete and 0 for a recall in
// progress, so mActive takes the opposite value, and the message is then passed on to the editor's
// own subscribers.
void cShowRecallActivationManager::ShowRecallActivationCompleted(const cKVNetMessage& message)
{
    if (!mEditorMode || !RequirePayload(message, 1, "Unit's show recall completion"))
        return;
    const bool complete = message.GetDataBufferUBYTE(0) != 0;
    mActive = !complete;
    if (complete)
        mHolder = cNoHolder;
    InformOtherObjects(message);
}

void cShowRecallActivationManager::ActionTick()
{
    if (mPendingCheckDue)
        CheckBusyStateAndNotifyShowRecallPending();
    if (mRepeatRequest)
        RequestPendingShowRecall();
    if (mCompleteCheckDue)
        CheckBusyStateAndNotifyShowRecallComplete();
}

void cShowRecallActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_SHOW_RECALL_COMPLETE:
        // A new subscriber learns the present state at once, 1 meaning that no recall is active.
        SendUBYTE(connectionId, handle, destinationMethod, mActive ? 0 : 1);
        break;
    case P_SHOW_RECALL_PENDING:
        if (!ValidConnection(connectionId, "Grant-giver link"))
            return;
        // Linking to this parameter is what makes a connection a grant-giver. If it joins while a
        // grant round is running, it is awaited too and gets a 1, so the round cannot end without
        // it.
        mGrantGivers[connectionId] = true;
        mAwaited[connectionId] = mPending;
        SendUBYTE(connectionId, handle, destinationMethod, mPending ? 1 : 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

void cShowRecallActivationManager::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    UnsetConnectionId(connectionId);
}

void cShowRecallActivationManager::UnsetConnectionId(UWORD connectionId)
{
    if (!ValidConnection(connectionId, "Connection end"))
        return;
    // A lost grant-giver counts as having granted.
    if (mGrantGivers[connectionId])
    {
        mGrantGivers[connectionId] = false;
        if (mAwaited[connectionId])
        {
            mAwaited[connectionId] = false;
            // It may have been the last one awaited, in which case the round ends here instead of
            // waiting for a grant that cannot come.
            UpdateShowRecallPendingAndNotify();
        }
    }
    // A lost holder ends the activation.
    if (mHolder != connectionId)
        return;
    mHolder = cNoHolder;
    mPending = false;
    // The round ends without a grant, and both due flags are dropped so that a later tick does not
    // take it up again.
    mAwaited.fill(false);
    mPendingCheckDue = false;
    mCompleteCheckDue = false;
    if (mActive)
    {
        mActive = false;
        InformSubscribersUBYTE(P_SHOW_RECALL_COMPLETE, 1);
    }
}

void cShowRecallActivationManager::SetEditorMode(bool editorMode, const char* unitPrefix, bool master)
{
    cSyscallPollLocker lock;
    // Only switching on twice is refused, which keeps the links from being made a second time.
    // Switching off is accepted in either state.
    if (mEditorMode && editorMode)
    {
        KV_ERR("Editor mode already set!");
        return;
    }
    if (mActive || mPending)
        KV_TRACE("Editor mode %d drops the activation of connection %d (pending %d) unannounced", editorMode, mHolder,
                 mPending);
    mEditorMode = editorMode;
    // Must come before CreateAssignments, which sets two of these flags again for a master.
    ClearEditorRequests();
    mHolder = cNoHolder;
    if (mPending)
    {
        mAwaited.fill(false);
        mPending = false;
    }
    mActive = false;
    if (editorMode)
        CreateAssignments(unitPrefix, master);
}

void cShowRecallActivationManager::ClearEditorRequests()
{
    mRequestOutstanding = false;
    mRequestAfterSync = false;
    mRepeatRequest = false;
    mRequestGranted = false;
    mRelayedRequests.clear();
}

void cShowRecallActivationManager::CreateAssignments(const char* unitPrefix, bool master)
{
    const std::string unit = std::string(unitPrefix ? unitPrefix : "") + cObjectName;
    // The mode stays set after this refusal, but no links exist and no request of the editor's own
    // is started.
    if (unit.size() >= sParameterLinkingCommand::cPathSize)
    {
        KV_ERR("Unit path %s too long - no links to the unit's manager", unit.c_str());
        return;
    }
    const char* own = GetName();
    const char* remote = unit.c_str();
    // Only a master requests the activation for itself. The request is just noted here and goes
    // out when the unit's first pending report shows that the links work.
    if (master)
    {
        CreateAssignmentsUtility(remote, P_ACTIVATION_GRANTED, own, P_EDITOR_UNIT_GRANTED, false, 0, 0);
        CreateAssignmentsUtility(own, P_EDITOR_OWN_REQUEST, remote, P_ACTIVATION_REQUEST, false, 0, 0);
        mRequestOutstanding = true;
        mRequestAfterSync = true;
    }
    CreateAssignmentsUtility(own, P_INTERNAL_EDITOR_REQUEST, remote, P_INTERNAL_EDITOR_REQUEST, false, 0, 0);
    CreateAssignmentsUtility(own, P_RECALL_COMPLETED, remote, P_RECALL_COMPLETED, false, 0, 0);
    CreateAssignmentsUtility(remote, P_ACTIVATION_GRANTED, own, P_ACTIVATION_GRANTED, false, 0, 0);
    CreateAssignmentsUtility(remote, P_SHOW_RECALL_COMPLETE, own, P_SHOW_RECALL_COMPLETE, false, 0, 1);
    CreateAssignmentsUtility(remote, P_SHOW_RECALL_PENDING, own, P_EDITOR_PENDING, true, 0, 1);
}

void cShowRecallActivationManager::RequestPendingShowRecall()
{
    mRepeatRequest = false;
    // The method number is sent as the value too, because the unit reads the first word as the
    // method to reply to. The answer therefore comes back on P_EDITOR_OWN_REQUEST.
    InformSubscribersUWORD(P_EDITOR_OWN_REQUEST, P_EDITOR_OWN_REQUEST);
}

void cShowRecallActivationManager::EditorOwnRequestReply(const cKVNetMessage& message)
{
    if (!mRequestOutstanding || !RequirePayload(message, 1, "Reply to the editor's request"))
        return;
    // A 1 means accepted, and the unit's grant is still to come. A 0 means that the unit is
    // already active, so the next tick asks again.
    if (message.GetDataBufferUBYTE(0) != 0)
        mRequestGranted = true;
    else
        mRepeatRequest = true;
}

void cShowRecallActivationManager::EditorUnitGranted()
{
    // The unit broadcasts its grant for any requester, so it counts as the editor's own only after
    // an accepted reply.
    if (!mRequestGranted)
    {
        KV_TRACE("Unit's grant without an accepted request of the editor's own (outstanding %d): ignored",
                 mRequestOutstanding);
        return;
    }
    mRequestGranted = false;
    mRequestOutstanding = false;
}

void cShowRecallActivationManager::EditorUnitPending(const cKVNetMessage& message)
{
    if (!mEditorMode || !RequirePayload(message, 1, "Unit's show recall pending"))
        return;
    // The unit is asking for grants, so the editor runs a round among its own grant-givers, held
    // by the local connection. Its outcome goes back through BroadcastGranted.
    if (message.GetDataBufferUBYTE(0) != 0)
        TakeActivation(KVNet::cLocalConnection);
    // The first report from the unit, 0 or 1, releases the request noted in CreateAssignments. The
    // flag is cleared so that later reports do not repeat it.
    if (mEditorMode && mRequestAfterSync)
    {
        mRequestAfterSync = false;
        mRepeatRequest = false;
        RequestPendingShowRecall();
    }
}

void cShowRecallActivationManager::ShowRecallActivationRequested(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cRequestLength, "Show recall activation request") ||
        !ValidConnection(message.mConnectionId, "Show recall activation request"))
        return;
    const sRelayedRequest request{message.mConnectionId, message.mSource, message.GetDataBufferUWORD(0)};
    auto& relayed = mRelayedRequests;
    // A repeated request moves to the newest place instead of being listed twice. Removing it
    // before the size check means that a repeat does not push out another requester when 64 are
    // waiting.
    relayed.erase(std::remove(relayed.begin(), relayed.end(), request), relayed.end());
    if (relayed.size() >= ShowRecallActivation::cMaxRelayedRequests)
        relayed.erase(relayed.begin());
    relayed.push_back(request);

    AddressOut(KVNet::cNoConnection, KVNet::cNoHandle, P_INTERNAL_EDITOR_REQUEST, cInternalRequestLength);
    // The requester's connection, handle and reply method travel as three words. The unit returns
    // them unchanged, which lets the answer find its way back.
    mOutMessage.SetDataBufferUWORD(0, request.mConnectionId);
    mOutMessage.SetDataBufferUWORD(2, request.mHandle);
    mOutMessage.SetDataBufferUWORD(4, request.mMethod);
    InformOtherObjects(mOutMessage);
}

void cShowRecallActivationManager::InternalEditorActivationResponse(const cKVNetMessage& message)
{
    if (!mEditorMode)
    {
        KV_ERR("Recieved IEAResp when not in Editor Mode!");
        return;
    }
    if (!RequirePayload(message, cInternalResponseLength, "Editor activation response"))
        return;
    cKVNetReader in(message);
    sRelayedRequest answered{};
    answered.mConnectionId = in.Word();
    answered.mHandle = in.Word();
    answered.mMethod = in.Word();
    const UBYTE accepted = in.Byte();
    auto& relayed = mRelayedRequests;
    // All three words must match a waiting request, so an answer to one that was pushed out, or
    // cleared by a mode change, is traced and dropped.
    const auto found = std::find(relayed.begin(), relayed.end(), answered);
    if (found == relayed.end())
    {
        KV_ERR("Editor activation response for connection %d, handle %d, method %d answers no relayed request - "
               "dropped",
               answered.mConnectionId, answered.mHandle, answered.mMethod);
        return;
    }
    // Each relayed request is answered once; a second response with the same words finds no entry.
    relayed.erase(found);
    SendUBYTE(answered.mConnectionId, answered.mHandle, answered.mMethod, accepted);
}
