#pragma once

// Waits, bounded, for a condition that another thread or a queued call makes
// true, processing the calling thread's events meanwhile.
//
// The bound is an upper bound only: a wait returns as soon as its condition
// holds, so it is sized for a sanitised build on a loaded two-core machine,
// where a step that takes milliseconds alone can take many seconds.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

constexpr int cWaitBoundMs = 60000;

// How often a wait looks at its condition when no event has come: for what
// another thread changes without posting anything to the waiting one (a flag,
// a count, a file).
constexpr int cWaitLookAgainMs = 2;

// The condition of a wait, as the waiting loop looks at it: a reference to
// the caller's condition, which outlives the wait.
class cWaitCondition
{
public:
    template<typename F>
    explicit cWaitCondition(F& condition)
        : mCondition(&condition)
        , mHolds([](void* c) { return static_cast<bool>((*static_cast<F*>(c))()); })
    {
    }
    bool Holds() const { return mHolds(mCondition); }

private:
    void* mCondition;
    bool (*mHolds)(void*);
};

// The waiting thread sleeps until an event comes (a queued call, a timer, a
// socket, a window's event) or the look-again timer fires, and then looks at
// the condition again: a wait takes no core from the programs and threads
// beside it while nothing happens. A look that costs time (a picture of a
// screen or a scene) is followed by a pause as long as it took, events
// processed meanwhile, so that a wait leaves at least half of its core to what
// it waits for. A thread without an event dispatcher (one not started by Qt)
// sleeps a millisecond between looks instead.
bool WaitUntilHolds(const cWaitCondition& condition, int timeoutMs);

template<typename F>
bool WaitUntil(F condition, int timeoutMs = cWaitBoundMs)
{
    return WaitUntilHolds(cWaitCondition(condition), timeoutMs);
}

// The time bound of a wait that the event loop of the code under test runs
// (a timer that polls a running program until it is done), where WaitUntil
// cannot loop itself: started when made.
class cTimeBound
{
public:
    explicit cTimeBound(qint64 timeoutMs);
    bool Passed() const;

private:
    QElapsedTimer mTimer;
    qint64 mTimeoutMs;
};
