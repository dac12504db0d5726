#pragma once

// Owns the lost-comms receiver's thread (Lowest priority). Requests reach the
// worker queued, in order; its low-TTL warnings are relayed.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cThreadController.h"
#include "KVNet/QT/KVNetTransport.h"

class cLostCommsReceiverWorker;

class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT
public:
    explicit cLostCommsReceiverController(int periodMs = KVNetTransport::cAgingPeriodMs);
    // Ends the worker's thread while this object is whole: the worker relays
    // its warnings through this object's signal from that thread.
    ~cLostCommsReceiverController() override;

    void ReceivedMessage(UWORD connectionId);
    void NewUDPConnection(UWORD connectionId);
    void ConnectionClosed(UWORD connectionId);
    void SetReportLostComms(UWORD connectionId, bool report);
    bool GetReportLostComms(UWORD connectionId) const;
    cLostCommsReceiverWorker* Worker() const { return mWorker; }

Q_SIGNALS:
    void ReceivedMessageSignal(UWORD LocalConnectionId);
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    cLostCommsReceiverWorker* mWorker;
};
