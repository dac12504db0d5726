#pragma once

// Waits, bounded, for a condition that another thread or a queued call makes
// true, processing the calling thread's events meanwhile.
//
// The bound is an upper bound only: a wait returns as soon as its condition
// holds, so it is sized for a sanitised build on a loaded two-core machine,
// where a step that takes milliseconds alone can take many seconds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

constexpr int cWaitBoundMs = 60000;

template<typename F>
bool WaitUntil(F condition, int timeoutMs = cWaitBoundMs)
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
