#pragma once

// Waits, bounded, for a condition that another thread or a queued call makes
// true, processing the calling thread's events meanwhile.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template<typename F>
bool WaitUntil(F condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

// The time bound of a wait that the event loop of the code under test runs
// (a timer that polls a running program until it is done), where WaitUntil
// cannot loop itself: started when made.
class cTimeBound
{
public:
    explicit cTimeBound(qint64 timeoutMs)
        : mTimeoutMs(timeoutMs)
    {
        mTimer.start();
    }
    bool Passed() const { return mTimer.hasExpired(mTimeoutMs); }

private:
    QElapsedTimer mTimer;
    qint64 mTimeoutMs;
};
