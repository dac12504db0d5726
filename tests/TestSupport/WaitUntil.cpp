/*
 * Looks at a condition until it holds or the time is up, sleeping between looks without an event
 * dispatcher and processing events with one.
 */
#include "WaitUntil.h"

bool WaitUntilHolds(const cWaitCondition& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    if (QAbstractEventDispatcher::instance() == nullptr)
    {
        while (!condition.Holds())
        {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(1);
        }
        return true;
    }
    QTimer lookAgain;
    // Wakes WaitForMoreEvents below, which could otherwise block past the bound when no event
    // comes.
    lookAgain.start(cWaitLookAgainMs);
    for (;;)
    {
        const qint64 lookStarted = timer.elapsed();
        if (condition.Holds())
            return true;
        const qint64 looked = timer.elapsed();
        if (looked > timeoutMs)
            return false;
        // A look from 100 to 130 ms puts the next at 160 or later.
        const qint64 nextLook = looked + (looked - lookStarted);
        do
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        while (timer.elapsed() < nextLook);
    }
}

cTimeBound::cTimeBound(qint64 timeoutMs)
    : mTimeoutMs(timeoutMs)
{
    mTimer.start();
}

bool cTimeBound::Passed() const
{
    return mTimer.hasExpired(mTimeoutMs);
}
