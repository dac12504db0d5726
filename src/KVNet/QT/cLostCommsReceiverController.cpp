/*
 * Passes connection events to the worker by emitting signals, so that its slots run on the
 * worker's thread and callers do not wait. The report flag takes the other way, a direct call into
 * the worker, which guards it with a mutex.
 */
#include "KVNet/QT/cLostCommsReceiverController.h"

#include "KVNet/QT/cLostCommsReceiverWorker.h"

cLostCommsReceiverController::cLostCommsReceiverController(int periodMs)
    : cThreadController(QThread::LowestPriority)
    , mWorker(new cLostCommsReceiverWorker(periodMs))
{
    connect(this, &cLostCommsReceiverController::ReceivedMessageSignal, mWorker,
            &cLostCommsReceiverWorker::ReceivedMessageSlot, Qt::QueuedConnection);
    connect(this, &cLostCommsReceiverController::NewUDPConnectionSignal, mWorker,
            &cLostCommsReceiverWorker::NewUDPConnectionSlot, Qt::QueuedConnection);
    connect(this, &cLostCommsReceiverController::ConnectionClosedSignal, mWorker,
            &cLostCommsReceiverWorker::ConnectionClosedSlot, Qt::QueuedConnection);
    // Direct, so the relayed signal is emitted on the worker's thread, and slots connected
    // directly to it run there too.
    connect(mWorker, &cLostCommsReceiverWorker::UnitLowTTLWarning, this,
            &cLostCommsReceiverController::UnitLowTTLWarning, Qt::DirectConnection);
    SetThreadWorkerAndStartThread(mWorker);
}

cLostCommsReceiverController::~cLostCommsReceiverController()
{
    // quit() lets a slot that is running finish first, and wait() blocks until then, so this must
    // not run on the worker's own thread.
    Thread()->quit();
    Thread()->wait();
}

void cLostCommsReceiverController::ReceivedMessage(UWORD connectionId)
{
    Q_EMIT ReceivedMessageSignal(connectionId);
}

void cLostCommsReceiverController::NewUDPConnection(UWORD connectionId)
{
    Q_EMIT NewUDPConnectionSignal(connectionId);
}

void cLostCommsReceiverController::ConnectionClosed(UWORD connectionId)
{
    Q_EMIT ConnectionClosedSignal(connectionId);
}

void cLostCommsReceiverController::SetReportLostComms(UWORD connectionId, bool report)
{
    // Takes effect at once, ahead of requests still in the worker's queue.
    mWorker->SetReportLostComms(connectionId, report);
}

bool cLostCommsReceiverController::GetReportLostComms(UWORD connectionId) const
{
    return mWorker->GetReportLostComms(connectionId);
}
