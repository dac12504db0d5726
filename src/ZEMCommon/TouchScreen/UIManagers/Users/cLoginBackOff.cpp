#include "ZEMCommon/TouchScreen/UIManagers/Users/cLoginBackOff.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

cLoginBackOff::cLoginBackOff(tClock clock)
    : mClock(std::move(clock))
{
    if (!mClock)
    {
        // One timer for the whole process: started once, only read afterwards.
        mClock = []() {
            static const QElapsedTimer started = []() {
                QElapsedTimer timer;
                timer.start();
                return timer;
            }();
            return started.elapsed();
        };
    }
}

void cLoginBackOff::SetClock(tClock clock)
{
    QMutexLocker lock(&mMutex);
    if (clock)
        mClock = std::move(clock);
}

qint64 cLoginBackOff::RefusalAfter(int failures)
{
    if (failures < cFailuresBeforeRefusal)
        return 0;
    const int doublings = failures - cFailuresBeforeRefusal;
    // Past six doublings the first refusal is above the cap already.
    if (doublings >= 6)
        return cLongestRefusalMs;
    return std::min(cFirstRefusalMs << doublings, cLongestRefusalMs);
}

qint64 cLoginBackOff::RemainingMs() const
{
    const qint64 now = mClock();
    QMutexLocker lock(&mMutex);
    return std::max<qint64>(0, mRefusedUntil - now);
}

void cLoginBackOff::ReportFailure()
{
    const qint64 now = mClock();
    QMutexLocker lock(&mMutex);
    // Counted only up to the cap: the refusal cannot grow past it.
    if (mFailures < cFailuresBeforeRefusal + 6)
        ++mFailures;
    const qint64 refusal = RefusalAfter(mFailures);
    if (refusal > 0)
        mRefusedUntil = now + refusal;
}

void cLoginBackOff::ReportSuccess()
{
    QMutexLocker lock(&mMutex);
    mFailures = 0;
    mRefusedUntil = 0;
}
