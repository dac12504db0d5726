#pragma once

// Owns the lost-comms sender's thread (High priority; the worker raises
// itself to real-time). Requests reach the worker queued, in order.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cThreadController.h"
#include "KVNet/QT/KVNetTransport.h"

class cLostCommsSenderWorker;

class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT
public:
    explicit cLostCommsSenderController(int periodMs = KVNetTransport::cKeepAlivePeriodMs);

    void NewUDPConnection(UWORD connectionId);
    void ConnectionClosed(UWORD connectionId);
    cLostCommsSenderWorker* Worker() const { return mWorker; }

Q_SIGNALS:
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);

private:
    cLostCommsSenderWorker* mWorker;
};
