#include "KVNet/Core/cBuilderIdleWait.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace
{
// Whether a waited-for continuation ran in this turn of the thread's event loop.
thread_local bool tTurnTaken = false;
}

cBuilderIdleWait::cBuilderIdleWait(QObject* owner, tBusySource busy, tClock clock, tProgressSource progress)
    : QObject(owner)
    , mBusy(busy ? busy : tBusySource(&cBuilderIdleWait::SystemBuilderBusy))
    , mClock(clock ? std::move(clock) : tClock([]() {
        return qint64(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }))
    // A stand-in busy flag without a count of its own makes no progress:
    // the count goes with the flag it is given beside.
    , mProgress(progress ? std::move(progress)
                : busy   ? tProgressSource([]() { return 0UL; })
                         : tProgressSource(&cBuilderIdleWait::SystemBuilderProgress))
{
    mTimer.setInterval(cCheckPeriodMs);
    QObject::connect(&mTimer, &QTimer::timeout, this, [this]() { Check(); });
}

cBuilderIdleWait::~cBuilderIdleWait()
{
    // The turn's end, posted to this wait, goes with it.
    if (mTurnTaken)
        tTurnTaken = false;
}

bool cBuilderIdleWait::TurnTaken()
{
    return tTurnTaken;
}

bool cBuilderIdleWait::TakeTurn()
{
    if (tTurnTaken)
        return false;
    tTurnTaken = true;
    mTurnTaken = true;
    // Posted now, it is delivered in the event loop's next pass over its
    // posted events, not in the one going on: the turn ends there.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            mTurnTaken = false;
            tTurnTaken = false;
        },
        Qt::QueuedConnection);
    return true;
}

bool cBuilderIdleWait::SystemBuilderBusy()
{
    return gSystemBuilder && gSystemBuilder->IsBusy();
}

unsigned long cBuilderIdleWait::SystemBuilderProgress()
{
    return gSystemBuilder ? gSystemBuilder->GetLinkedCount() : 0;
}

void cBuilderIdleWait::Request(const char* what, qint64 limitMs, tContinuation then)
{
    if (!then)
        return;
    if (mWaiting.empty() && !mBusy())
    {
        then(false);
        return;
    }
    if (mWaiting.empty())
        mLastProgress = mProgress();
    const qint64 now = mClock();
    const qint64 last = now + std::max(cOverallLimitMs, limitMs);
    mWaiting.push_back(sRequest{what ? what : "", limitMs, last, std::min(now + limitMs, last), std::move(then)});
    if (!mTimer.isActive())
        mTimer.start();
}

void cBuilderIdleWait::Check()
{
    // A continuation may make requests of its own (they wait for the next
    // look) or delete the owner, and this wait with it.
    const QPointer<cBuilderIdleWait> alive(this);
    size_t pending = mWaiting.size();
    while (pending > 0 && !mWaiting.empty())
    {
        const bool busy = mBusy();
        auto late = mWaiting.end();
        if (busy)
        {
            const qint64 now = mClock();
            // Links made since the last look: every request's limit starts
            // again from now.
            const unsigned long progress = mProgress();
            if (progress != mLastProgress)
            {
                mLastProgress = progress;
                for (sRequest& request : mWaiting)
                    request.mDeadline = std::min(now + request.mLimit, request.mLastDeadline);
            }
            late = std::find_if(mWaiting.begin(), mWaiting.end(),
                                [now](const sRequest& request) { return now >= request.mDeadline; });
            if (late == mWaiting.end())
                break;
        }
        else
            late = mWaiting.begin();
        // One continuation a turn, of all the thread's waits: the others
        // look again at their next check.
        if (!TakeTurn())
            break;
        sRequest request = std::move(*late);
        mWaiting.erase(late);
        --pending;
        if (busy)
            KV_ERR("System builder still busy: %s timed out", request.mWhat.c_str());
        request.mThen(busy);
        if (!alive)
            return;
    }
    if (mWaiting.empty())
        mTimer.stop();
    else if (!mTimer.isActive())
        mTimer.start();
}
