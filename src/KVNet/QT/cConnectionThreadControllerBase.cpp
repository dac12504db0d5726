/*
 * Owns a connection's worker and thread, and passes calls on to the worker. Until Start the
 * controller must delete the worker itself; from then on the worker goes as its thread ends, and
 * mStarted records which case holds. Forwarded calls run on the caller's thread and use mWorker
 * unchecked, so they must not be made once the thread has been told to quit.
 */
#include "KVNet/QT/cConnectionThreadControllerBase.h"

#include "KVNet/QT/cConnectionThreadWorkerBase.h"

#include <QCoreApplication>

cConnectionThreadControllerBase::cConnectionThreadControllerBase(QThread::Priority priority,
                                                                 cConnectionThreadWorkerBase* worker)
    : cThreadController(priority)
    , mWorker(worker)
{
    // Direct: the relay runs on the connection thread; listeners elsewhere get it queued.
    connect(mWorker, &cConnectionThreadWorkerBase::ConnectionThreadDisconnected, this,
            &cConnectionThreadControllerBase::ConnectionThreadDisconnected, Qt::DirectConnection);
}

cConnectionThreadControllerBase::~cConnectionThreadControllerBase()
{
    // Signals are cut first, so that nothing the worker emits while it is destroyed is relayed
    // through a half-destroyed controller.
    if (WorkerAlive())
        disconnect(mWorker, nullptr, this, nullptr);
    if (!mStarted)
    {
        delete mWorker;
        return;
    }
    // The worker is deleted on its own thread as the thread ends.
    Quit();
    Wait();
}

bool cConnectionThreadControllerBase::WorkerAlive()
{
    // The worker is deleted as its thread ends; only this controller ends the thread.
    return !mStarted || !Thread()->isFinished();
}

// Works once: a second call does nothing, even after Quit, as the worker has gone with its thread.
void cConnectionThreadControllerBase::Start()
{
    if (mStarted)
        return;
    mStarted = true;
    SetThreadWorkerAndStartThread(mWorker);
}

void cConnectionThreadControllerBase::Quit()
{
    Thread()->quit();
}

void cConnectionThreadControllerBase::Wait()
{
    Thread()->wait();
}

// Call this on the thread the controller lives in now, since Qt lets an object be moved away only
// from its own thread. Moving the QThread object changes where its own events are handled, not the
// thread it runs. Without an application object nothing is moved.
void cConnectionThreadControllerBase::MoveToMainThread()
{
    QThread* mainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (!mainThread || thread() == mainThread)
        return;
    Thread()->moveToThread(mainThread);
    moveToThread(mainThread);
}

UWORD cConnectionThreadControllerBase::GetConnectionID() const
{
    return mWorker->GetConnectionID();
}

// An outgoing connection reads this flag when its HELLO-ACK comes, so the call must be made before
// then.
void cConnectionThreadControllerBase::DontRegisterForLostComms()
{
    mWorker->SetRegisterForLostComms(false);
}

void cConnectionThreadControllerBase::SendNetworkMessage(const cKVNetMessage& message)
{
    mWorker->SendNetworkMessage(message);
}

void cConnectionThreadControllerBase::FlushHeldSends()
{
    mWorker->FlushHeldSends();
}

void cConnectionThreadControllerBase::SendNetworkDatagramMessage(const cKVNetMessage& message)
{
    mWorker->SendNetworkDatagramMessage(message);
}

void cConnectionThreadControllerBase::SendNetworkDatagramMessage(const UBYTE* data, UWORD length)
{
    mWorker->SendNetworkDatagramMessage(data, length);
}

std::string cConnectionThreadControllerBase::GetHostName() const
{
    return mWorker->GetHostName();
}

std::string cConnectionThreadControllerBase::GetHostDescription() const
{
    return mWorker->GetHostDescription();
}

QHostAddress cConnectionThreadControllerBase::GetRemoteAddress() const
{
    return mWorker->GetRemoteAddress();
}

void cConnectionThreadControllerBase::SetHasLostComms(bool lostComms)
{
    mWorker->SetHasLostComms(lostComms);
}

bool cConnectionThreadControllerBase::WasSocketErrorReported() const
{
    return mWorker->WasSocketErrorReported();
}

int cConnectionThreadControllerBase::GetSocketError() const
{
    return mWorker->GetSocketError();
}

bool cConnectionThreadControllerBase::HasDisconnectBeenReported() const
{
    return mWorker->HasDisconnectBeenReported();
}
