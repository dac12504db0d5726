/*
 * Passes the opening and closing of connections to a worker on its own thread, by emitting signals
 * whose queued connections run the worker's slots there.
 */
#include "KVNet/QT/cLostCommsSenderController.h"

#include "KVNet/QT/cLostCommsSenderWorker.h"

cLostCommsSenderController::cLostCommsSenderController(int periodMs)
    : cThreadController(QThread::HighPriority)
    , mWorker(new cLostCommsSenderWorker(periodMs))
{
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, mWorker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot, Qt::QueuedConnection);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, mWorker,
            &cLostCommsSenderWorker::ConnectionClosedSlot, Qt::QueuedConnection);
    // Comes last, so that both connections are in place before the worker's thread runs.
    SetThreadWorkerAndStartThread(mWorker);
}

void cLostCommsSenderController::NewUDPConnection(UWORD connectionId)
{
    Q_EMIT NewUDPConnectionSignal(connectionId);
}

void cLostCommsSenderController::ConnectionClosed(UWORD connectionId)
{
    Q_EMIT ConnectionClosedSignal(connectionId);
}
