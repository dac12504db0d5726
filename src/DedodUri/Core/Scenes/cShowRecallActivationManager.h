#pragma once

// The show-recall activation handshake ("Show Recall Activation Manager"): one
// request at a time is accepted, every linked grant-giver is told that a show
// recall is pending, and the requester hears that activation is granted once
// all have granted and the system is not busy; its completion report is
// announced once the system is not busy again. In editor mode (linked to a
// real unit) local requests are relayed to the unit's manager and this system
// takes part in the unit's handshake as one grant-giving connection.
//
// Threads: messages, ticks and connection ends arrive on the message-pump
// thread under the dispatch lock. SetEditorMode and the two reads of the
// remote connection take the dispatch lock themselves, so they may be called
// from its state machine.

#include "DedodUri/Protocol/ShowRecallActivationProtocol.h"
#include "DedodUri/Protocol/iShowRecallActivation.h"
#include "KVNet/Core/cNetObject.h"

#include <array>
#include <vector>

class cSystemBusyStatusManager;

class cShowRecallActivationManager : public cNetObject, public iShowRecallActivation
{
public:
    static constexpr const char* cObjectName = ShowRecallActivationProtocol::cName;
    static constexpr UWORD cNumberOfParameters = 10;
    // Connection ids 0 (this system) to 70; anything above is refused.
    static constexpr int cNumberOfConnections = 71;
    static constexpr UWORD cNoHolder = 0xFFFF;

    enum eParameter : UWORD
    {
        // UWORD reply method; answered UBYTE 1 accepted, 0 refused.
        P_ACTIVATION_REQUEST = PARAMETER_BASE,
        P_ACTIVATION_GRANTED = PARAMETER_BASE + 1,
        // Sent UBYTE 1 while a recall is pending; received, a grant.
        P_SHOW_RECALL_PENDING = ShowRecallActivationProtocol::P_SHOW_RECALL_PENDING,
        P_RECALL_COMPLETED = PARAMETER_BASE + 3,
        P_SHOW_RECALL_COMPLETE = ShowRecallActivationProtocol::P_SHOW_RECALL_COMPLETE,
        // Editor mode: the unit's pending flag in, the local grants out.
        P_EDITOR_PENDING = PARAMETER_BASE + 5,
        P_INTERNAL_EDITOR_REQUEST = PARAMETER_BASE + 6,
        P_INTERNAL_EDITOR_RESPONSE = PARAMETER_BASE + 7,
        P_EDITOR_OWN_REQUEST = PARAMETER_BASE + 8,
        P_EDITOR_UNIT_GRANTED = PARAMETER_BASE + 9,
    };
    static constexpr int cRequestLength = 2;
    // Requester connection, handle and reply method.
    static constexpr int cInternalRequestLength = 6;
    // The request's six bytes and UBYTE accepted.
    static constexpr int cInternalResponseLength = 7;

    // busyStatus is read, not owned; null counts as never busy. Only a test
    // that plays a unit beside this system's own manager gives another name.
    explicit cShowRecallActivationManager(const cSystemBusyStatusManager* busyStatus, const char* name = cObjectName);
    ~cShowRecallActivationManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Editor mode on (unitPrefix: the unit's name and "/") or off; called by
    // the remote connection.
    void SetEditorMode(bool editorMode, const char* unitPrefix, bool master) override;
    // Queues the links of editor mode to the unit's manager.
    void CreateAssignments(const char* unitPrefix, bool master);
    // Sends the editor's own request to the unit.
    void RequestPendingShowRecall();

    void ShowRecallActivationRequested(const cKVNetMessage& message);
    void CheckShowRecallActivationRequest(const cKVNetMessage& message);
    void ShowRecallActivationGranted(const cKVNetMessage& message);
    void ShowRecallReportsCompleted(const cKVNetMessage& message);
    void ShowRecallActivationCompleted(const cKVNetMessage& message);
    void InternalEditorActivationRequested(const cKVNetMessage& message);
    void InternalEditorActivationResponse(const cKVNetMessage& message);
    void CheckBusyStateAndNotifyShowRecallPending();
    void CheckBusyStateAndNotifyShowRecallComplete();
    // Takes an activation for connectionId as an accepted request does, without replying.
    void ShowRecallRequestAccepted(UBYTE connectionId);
    // Ends the pending phase when no grant is awaited any more.
    void UpdateShowRecallPendingAndNotify();
    void UnsetConnectionId(UWORD connectionId);

    // What the remote connection waits on while it synchronises with a unit.
    bool IsRequestOutstanding() const override;
    bool IsActive() const override;
    // Traces the handshake's flags: what a wait that ran out was left with.
    void TraceHandshake() const override;

    bool IsPending() const { return mPending; }
    bool IsEditorMode() const { return mEditorMode; }
    UWORD GetHolder() const { return mHolder; }
    bool IsGrantGiver(UWORD connectionId) const;
    bool IsAwaited(UWORD connectionId) const;

private:
    // The activation for a connection: holder, pending, active, awaited grants.
    void TakeActivation(UWORD holder);
    bool AnyAwaited() const;
    void BroadcastGranted();
    // Addresses mOutMessage from this object; the caller writes the payload.
    void AddressOut(UWORD connectionId, UWORD handle, UWORD method, UWORD length);
    void EditorUnitPending(const cKVNetMessage& message);
    void EditorOwnRequestReply(const cKVNetMessage& message);
    void EditorUnitGranted();
    void ClearEditorRequests();
    bool IsBusy() const;
    // A connection id that may index the per-connection tables, else traced.
    static bool ValidConnection(UWORD connectionId, const char* what);

    const cSystemBusyStatusManager* mBusyStatus;
    std::array<bool, cNumberOfConnections> mGrantGivers{};
    std::array<bool, cNumberOfConnections> mAwaited{};
    UWORD mHolder = cNoHolder;
    bool mPending = false;
    bool mActive = false;
    bool mPendingCheckDue = false;
    bool mCompleteCheckDue = false;
    bool mEditorMode = false;
    bool mRequestOutstanding = false;
    bool mRequestAfterSync = false;
    bool mRepeatRequest = false;
    bool mRequestGranted = false;

    // Local requests relayed to the unit, so that only its answers to them
    // reach local objects.
    struct sRelayedRequest
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mMethod;
        bool operator==(const sRelayedRequest& other) const
        {
            return mConnectionId == other.mConnectionId && mHandle == other.mHandle && mMethod == other.mMethod;
        }
    };
    std::vector<sRelayedRequest> mRelayedRequests;
};
