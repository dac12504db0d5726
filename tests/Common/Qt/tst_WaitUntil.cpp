#include "TestSupport/WaitUntil.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

// What another thread changes without posting an event to the waiting one
// (a flag) is still seen: the wait looks again while no event comes.
TEST(WaitUntil, SeesAFlagAnotherThreadSetsWithoutAnEvent)
{
    std::atomic<bool> set{false};
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        set = true;
    });
    const bool seen = WaitUntil([&] { return set.load(); });
    setter.join();
    EXPECT_TRUE(seen);
}

// A queued call or a timer of the waiting thread runs while it waits.
TEST(WaitUntil, RunsTheWaitingThreadsTimersAndQueuedCalls)
{
    bool queued = false;
    bool timed = false;
    QTimer::singleShot(0, [&] { queued = true; });
    QTimer::singleShot(30, [&] { timed = true; });
    EXPECT_TRUE(WaitUntil([&] { return queued && timed; }));
}

// A condition that never holds ends the wait false once its bound has passed,
// on a thread with an event dispatcher and on one without (not started by Qt).
TEST(WaitUntil, EndsFalseAtItsBound_WithOrWithoutAnEventDispatcher)
{
    const auto waitNever = [] {
        QElapsedTimer timer;
        timer.start();
        const bool held = WaitUntil([] { return false; }, 100);
        return std::make_pair(held, timer.elapsed());
    };
    const auto [held, elapsed] = waitNever();
    EXPECT_FALSE(held);
    EXPECT_GE(elapsed, 100);

    std::pair<bool, qint64> alone{true, 0};
    bool dispatcher = true;
    std::thread thread([&] {
        dispatcher = QAbstractEventDispatcher::instance() != nullptr;
        alone = waitNever();
    });
    thread.join();
    EXPECT_FALSE(dispatcher);
    EXPECT_FALSE(alone.first);
    EXPECT_GE(alone.second, 100);
}

// A look that takes time is followed by a pause at least as long: a wait on
// a costly condition (a picture of a screen) leaves half of its core to what
// it waits for. Each look here takes 20 ms or more, and so does each pause,
// so however loaded the machine, there are at most one look per 40 ms.
TEST(WaitUntil, PausesAfterACostlyLookAsLongAsItTook)
{
    int looks = 0;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(WaitUntil(
        [&] {
            ++looks;
            QThread::msleep(20);
            return false;
        },
        400));
    EXPECT_LE(looks, timer.elapsed() / 40 + 1);
    EXPECT_GE(looks, 2);
}
