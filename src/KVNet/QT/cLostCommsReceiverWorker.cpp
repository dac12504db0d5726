/*
 * Counts down a time to live for each watched connection id and reports the connection lost when
 * it reaches zero. A new connection fills the count, messages refill it while it is above zero,
 * and each timer tick takes one off; zero means the id is not watched. Ids start at 1 and use slot
 * id - 1. The slots and the timer change the counts without a lock, so they must stay on one
 * thread; only the report flag is locked.
 */
#include "KVNet/QT/cLostCommsReceiverWorker.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cNetworkConnection.h"

#include <QTimer>

cLostCommsReceiverWorker::cLostCommsReceiverWorker(int periodMs)
    : mPeriodMs(periodMs)
{
}

void cLostCommsReceiverWorker::InitOnThread()
{
    // The timer is made here, not in the constructor, because a QTimer must be started on the
    // thread it lives in. A period of 0 or less makes no timer.
    if (mPeriodMs > 0)
    {
        mTimer = new QTimer(this);
        connect(mTimer, &QTimer::timeout, this, &cLostCommsReceiverWorker::AgeTTL);
        mTimer->start(mPeriodMs);
    }
}

void cLostCommsReceiverWorker::SetReportLostComms(UWORD connectionId, bool report)
{
    if (!ValidId(connectionId))
        return;
    QMutexLocker lock(&mReportMutex);
    mWatch[connectionId - 1].mReport = report;
}

bool cLostCommsReceiverWorker::GetReportLostComms(UWORD connectionId) const
{
    if (!ValidId(connectionId))
        return false;
    QMutexLocker lock(&mReportMutex);
    return mWatch[connectionId - 1].mReport;
}

UBYTE cLostCommsReceiverWorker::TimeToLive(UWORD connectionId) const
{
    return ValidId(connectionId) ? mWatch[connectionId - 1].mTimeToLive : 0;
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return;
    sWatch& watch = mWatch[connectionId - 1];
    if (watch.mTimeToLive != 0)
    {
        KV_ERR("Lost Comms Receiver Unit Already in Use, ConnectionId %d", connectionId);
        return;
    }
    watch.mTimeToLive = KVNetTransport::cTimeToLive;
    QMutexLocker lock(&mReportMutex);
    watch.mReport = true;
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return;
    sWatch& watch = mWatch[connectionId - 1];
    // A message that arrives after closing must not bring the id back to life.
    if (watch.mTimeToLive != 0)
        watch.mTimeToLive = KVNetTransport::cTimeToLive;
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD connectionId)
{
    if (ValidId(connectionId))
        mWatch[connectionId - 1].mTimeToLive = 0;
}

void cLostCommsReceiverWorker::AgeTTL()
{
    for (UWORD id = 1; id <= KVNetTransport::cMaxConnections; ++id)
    {
        sWatch& watch = mWatch[id - 1];
        // Also keeps a lost connection from being reported again on the next tick.
        if (watch.mTimeToLive == 0)
            continue;
        --watch.mTimeToLive;
        if (watch.mTimeToLive <= KVNetTransport::cLowTimeToLive && !watch.mLowWarned)
        {
            watch.mLowWarned = true;
            Q_EMIT UnitLowTTLWarning(id, true);
        }
        else if (watch.mTimeToLive > KVNetTransport::cLowTimeToLive && watch.mLowWarned)
        {
            watch.mLowWarned = false;
            Q_EMIT UnitLowTTLWarning(id, false);
        }
        if (watch.mTimeToLive == 0)
        {
            // Logged before the manager is told of the loss, because the host name is looked up
            // there by id.
            LogLostComms(id);
            if (cNetworkConnection* manager = cNetworkConnection::Published())
                manager->LostCommsForConnectionID(id);
        }
    }
}

void cLostCommsReceiverWorker::LogLostComms(UWORD connectionId)
{
    // The flag silences only this history line; AgeTTL() tells the manager either way.
    if (!GetReportLostComms(connectionId))
        return;
    std::string host;
    if (cNetworkConnection* manager = cNetworkConnection::Published())
        host = manager->GetHostStringFromConnectionID(connectionId);
    KV_HISTORY("Communication lost to unit - %s", host.c_str());
}
