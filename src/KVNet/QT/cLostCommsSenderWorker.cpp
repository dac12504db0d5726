/*
 * Keeps one flag per connection id and, on each timer tick, sends a one-byte keep-alive datagram
 * to the flagged ids through the published cNetworkConnection. The timer and the slots that set
 * and clear the flags have to run on the worker's own thread, since mActive has no lock. Id n uses
 * element n - 1.
 */
#include "KVNet/QT/cLostCommsSenderWorker.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cNetworkConnection.h"

#include <QTimer>

#include <cerrno>
#include <pthread.h>
#include <sched.h>

cLostCommsSenderWorker::cLostCommsSenderWorker(int periodMs)
    : mPeriodMs(periodMs)
{
}

void cLostCommsSenderWorker::InitOnThread()
{
    // pthread_self() is the calling thread, so this must run on the worker's thread. The call
    // returns the error number itself and does not set errno.
    sched_param parameters{};
    parameters.sched_priority = 60;
    const int failure = pthread_setschedparam(pthread_self(), SCHED_RR, &parameters);
    // An ordinary user account has no right to real-time scheduling: the
    // keep-alives then go at normal priority, which is no fault of the
    // system's, and must not show the operator an error on the home screen.
    if (failure == EPERM)
        KV_TRACE("Unable to set LostCommsSender priority: no right to real-time scheduling, normal priority kept");
    else if (failure != 0)
        KV_ERR("Unable to set LostCommsSender priority");
    if (mPeriodMs > 0)
    {
        // Made here and not in the constructor, because a QTimer ticks in the thread it lives in.
        mTimer = new QTimer(this);
        connect(mTimer, &QTimer::timeout, this, &cLostCommsSenderWorker::SendMessages);
        mTimer->start(mPeriodMs);
    }
}

bool cLostCommsSenderWorker::IsActive(UWORD connectionId) const
{
    return connectionId >= 1 && connectionId <= KVNetTransport::cMaxConnections && mActive[connectionId - 1];
}

void cLostCommsSenderWorker::SendMessages()
{
    // Published() never creates the object; it gives null before creation and after teardown, and
    // the tick is then skipped.
    cNetworkConnection* manager = cNetworkConnection::Published();
    if (!manager)
        return;
    const UBYTE keepAlive = KVNetTransport::cUtilKeepAlive;
    for (int id = 1; id <= KVNetTransport::cMaxConnections; ++id)
        if (mActive[id - 1])
            manager->SendNetworkDatagramMessage(&keepAlive, 1, static_cast<UWORD>(id));
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > KVNetTransport::cMaxConnections)
        return;
    if (mActive[connectionId - 1])
    {
        KV_ERR("Lost Comms Sender already active, ConnectionId %d", connectionId);
        return;
    }
    mActive[connectionId - 1] = true;
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD connectionId)
{
    if (connectionId >= 1 && connectionId <= KVNetTransport::cMaxConnections)
        mActive[connectionId - 1] = false;
}
