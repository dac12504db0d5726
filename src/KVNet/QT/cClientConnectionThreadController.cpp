/*
 * Relays between the owner of an outgoing connection and the worker on its thread: the end of the
 * attempt comes back as a signal, state queries go straight to the worker, and reading is started
 * by a call queued to the worker's thread. The owner waits for the attempt, asks whether it
 * connected, then begins receiving.
 */
#include "KVNet/QT/cClientConnectionThreadController.h"

cClientConnectionThreadController::cClientConnectionThreadController(
    UWORD connectionId, const std::string& hostName, const cClientConnectionThreadWorker::sSettings& settings)
    : cConnectionThreadControllerBase(QThread::LowPriority,
                                      new cClientConnectionThreadWorker(connectionId, hostName, settings))
    , mWaitLimitMs(settings.mConnectTimeoutMs + 2000)
{
    // Direct, so the relay has returned before the worker wakes anyone blocked in
    // WaitForSocketAttemptingConnection.
    connect(ClientWorker(), &cClientConnectionThreadWorker::FinishedAttemptingConnection, this,
            &cClientConnectionThreadController::FinishedAttemptingConnection, Qt::DirectConnection);
}

cClientConnectionThreadController::~cClientConnectionThreadController()
{
    // The worker says it has finished once more as it is destroyed; nothing here may hear it.
    if (WorkerAlive())
        disconnect(mWorker, nullptr, this, nullptr);
}

cClientConnectionThreadWorker* cClientConnectionThreadController::ClientWorker() const
{
    return static_cast<cClientConnectionThreadWorker*>(mWorker);
}

bool cClientConnectionThreadController::IsSocketConnected() const
{
    return ClientWorker()->IsSocketConnected();
}

bool cClientConnectionThreadController::WaitForSocketAttemptingConnection()
{
    // A connect time-out of 5000 ms gives a wait of at most 7000.
    return ClientWorker()->WaitForSocketAttemptingConnection(mWaitLimitMs);
}

void cClientConnectionThreadController::BeginReceiving()
{
    QMetaObject::invokeMethod(ClientWorker(), &cClientConnectionThreadWorker::BeginReceiving, Qt::QueuedConnection);
}
