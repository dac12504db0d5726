#pragma once

// The message-pump thread: delivers the router's queue and sleeps while it is
// empty. It runs network objects' entry points, ticks and tocks; only a
// parameter message to an object that takes its parameters on any thread may
// instead be delivered by the connection's reader that received it, while the
// pump is not delivering (cRegistryRouter::DeliverHereIfFree), one thread at a time and
// under the dispatch lock; other threads reach objects under the dispatch lock.

#include <QThread>

#include <atomic>
#include <cstdint>

class cSyscallThread : public QThread
{
    Q_OBJECT
public:
    cSyscallThread();
    ~cSyscallThread() override;

    void StartSyscall();
    void QuitSyscallAndWait();

    // How long the pump, and a connection's reader, stays awake looking for work
    // after its last, giving up its core between looks. An answer from a unit (a
    // fader move's round trip) comes back within it, and picking it up awake costs
    // far less than a sleep and a wake-up on another core. Long enough that an
    // answer held up by a busy machine still finds the thread awake: were the wait
    // shorter than a slow round trip, every later answer would pay the wake-ups
    // too. A time, not a count, so that it is the same on every processor.
    // Only while a network connection is open: offline nothing answers.
    static constexpr qint64 cStayAwakeNs = 1000000;
    // How many times any pump has looked for work while staying awake.
    static std::uint64_t StayAwakeLooks() { return sStayAwakeLooks.load(std::memory_order_relaxed); }

protected:
    void run() override;

private:
    static std::atomic<std::uint64_t> sStayAwakeLooks;
    std::atomic<bool> mRunning{false};
};
