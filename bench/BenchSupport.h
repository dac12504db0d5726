#pragma once

// What several benchmarks share: the bare queue they stand the router
// beside, a listener that counts what it is told, the tick-share counter,
// and a main that keeps the trace lines out of the timings.

#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Core/sSubscribeRecord.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

// A bare mutex-protected queue handed to a consumer thread, which takes the
// items one by one under the lock: the practical limit of handing messages
// from one thread to another.
class cBareQueue
{
public:
    cBareQueue()
    {
        mConsumer = std::thread([this] { Consume(); });
    }
    ~cBareQueue()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mConsumer.join();
    }
    cBareQueue(const cBareQueue&) = delete;
    cBareQueue& operator=(const cBareQueue&) = delete;

    // One item, waking the consumer.
    void Push(unsigned short value)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mQueue.push_back({value, {0, 0}});
        }
        mWake.notify_all();
    }
    // count items queued at once, then the consumer woken; returns the
    // moment they were handed over.
    std::chrono::steady_clock::time_point PushBurst(long count)
    {
        std::chrono::steady_clock::time_point handedOver;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            for (long i = 0; i < count; ++i)
                mQueue.push_back({static_cast<unsigned short>(i), {0, 0}});
            handedOver = std::chrono::steady_clock::now();
        }
        mWake.notify_all();
        return handedOver;
    }
    // Until the consumer has taken target items in all.
    void WaitForTaken(long target) const
    {
        while (mTaken.load(std::memory_order_acquire) < target)
            std::this_thread::yield();
    }

private:
    struct sItem
    {
        unsigned short mValue;
        unsigned char mPayload[2];
    };

    void Consume()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mStop)
        {
            while (!mQueue.empty())
            {
                sItem item = mQueue.front();
                mQueue.pop_front();
                lock.unlock();
                benchmark::DoNotOptimize(item);
                mTaken.fetch_add(1, std::memory_order_release);
                lock.lock();
            }
            if (!mStop)
                mWake.wait(lock);
        }
    }

    // Each on a line of its own: the consumer's count, written for every
    // item outside the lock, sharing a line with the queue's tail, which the
    // producer writes for every item, made every hand-off pay for that line
    // crossing between the cores too, at some of the addresses the queue can
    // be made at (half as slow again at half of them) and not at the others.
    alignas(64) std::mutex mMutex;
    alignas(64) std::condition_variable mWake;
    alignas(64) std::deque<sItem> mQueue;
    alignas(64) std::atomic<long> mTaken{0};
    bool mStop = false;
    std::thread mConsumer;
};

// The value at fraction `q` of the sorted values, between neighbours.
inline double Quantile(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

// The calling thread pinned, for a scope, to one of the cores the process
// may run on (the index-th of them, counted round): a thread it starts in
// the scope keeps that core. A hand-off between two threads is measured
// with each on a core of its own, the same two for whatever it is measured
// beside, not wherever the scheduler happens to put them in a run: on one
// core a hand-off shares every cache line for free, across two it pays for
// each line both threads write, so an unpinned figure swings from run to run
// with where the threads landed.
class cPinnedCore
{
public:
    explicit cPinnedCore(int index)
    {
        CPU_ZERO(&mBefore);
        mPinned = pthread_getaffinity_np(pthread_self(), sizeof(mBefore), &mBefore) == 0;
        if (!mPinned)
            return;
        std::vector<int> cores;
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &mBefore))
                cores.push_back(core);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cores[static_cast<std::size_t>(index) % cores.size()], &one);
        mPinned = pthread_setaffinity_np(pthread_self(), sizeof(one), &one) == 0;
    }
    ~cPinnedCore()
    {
        if (mPinned)
            pthread_setaffinity_np(pthread_self(), sizeof(mBefore), &mBefore);
    }
    cPinnedCore(const cPinnedCore&) = delete;
    cPinnedCore& operator=(const cPinnedCore&) = delete;

private:
    cpu_set_t mBefore;
    bool mPinned = false;
};

// The mean time, in nanoseconds, for a cache line to go from the first of the
// process's cores to the second and back, each thread pinned as cPinnedCore
// pins it: what every hand-off between two threads on those cores pays for
// each line both write. A virtual machine's two cores may sit on one core
// complex of the host or on two, at several times the cost, which a
// hand-off's figure follows. Zero for a process on one core.
inline double CoreRoundTripNanoseconds(int rounds = 20000)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (pthread_getaffinity_np(pthread_self(), sizeof(cores), &cores) != 0 || CPU_COUNT(&cores) < 2)
        return 0;
    struct alignas(64) sLine
    {
        std::atomic<long> mValue{0};
    };
    sLine line;
    std::thread answerer([&] {
        const cPinnedCore core(1);
        for (long round = 1; round <= rounds; ++round)
        {
            while (line.mValue.load(std::memory_order_acquire) != 2 * round - 1)
            {
            }
            line.mValue.store(2 * round, std::memory_order_release);
        }
    });
    const cPinnedCore core(0);
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    for (long round = 1; round <= rounds; ++round)
    {
        line.mValue.store(2 * round - 1, std::memory_order_release);
        while (line.mValue.load(std::memory_order_acquire) != 2 * round)
        {
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    answerer.join();
    return 1e9 * seconds / rounds;
}

// The calling thread's processor time in seconds: what a span cost, whatever
// else a busy machine ran meanwhile.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs the registered benchmarks in a Qt application (none when
// withApplication is false, for benchmarks that start programs of their own
// in child processes), with the trace lines (which would dominate the
// timings) going nowhere.
inline int RunBenchmarksWithoutTraces(int argc, char** argv, bool withApplication = true)
{
    std::unique_ptr<QCoreApplication> application(withApplication ? new QCoreApplication(argc, argv) : nullptr);
    std::FILE* devNull = std::fopen("/dev/null", "w");
    SetTracePrintStream(devNull);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetTracePrintStream(nullptr);
    if (devNull)
        std::fclose(devNull);
    return 0;
}

// A benchmark's time as a share of one 20 ms engine tick, in per cent, in
// the counter "tick_%" (the library marks the inverted rate with an "s";
// read the number).
inline void ReportTickShare(benchmark::State& state)
{
    state.counters["tick_%"] =
        benchmark::Counter(0.020 / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Hands the memory a torn-down model freed back to the allocator's bins
// now, so that the next build, timed, does not pay for sorting it.
inline void SettleFreedMemory()
{
    // A block too large for the small bins has the allocator merge what
    // was freed before it is found (the memory stays with the process).
    std::free(std::malloc(64 * 1024));
}

// A tick from the router to every ticked object, and everything it causes.
inline void DeliverBenchTick()
{
    cKVNetMessage message(0);
    message.mDestination = 0;
    message.mMethod = M_REG_TICK;
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->SyscallPoll();
}

// Takes and drops the message-pump lock every 200 µs on a thread of its own,
// as the pump does between deliveries, and keeps the longest wait for it:
// the longest the measured work held the pump off at once.
class cBenchLockProbe
{
public:
    cBenchLockProbe()
        : mThread([this] { Run(); })
    {
    }
    ~cBenchLockProbe()
    {
        mStop.store(true);
        mThread.join();
    }
    cBenchLockProbe(const cBenchLockProbe&) = delete;
    cBenchLockProbe& operator=(const cBenchLockProbe&) = delete;
    double LongestMilliseconds() const { return double(mLongestMicroseconds.load()) / 1000.0; }

private:
    void Run()
    {
        while (!mStop.load())
        {
            const auto asked = std::chrono::steady_clock::now();
            {
                cSyscallPollLocker lock;
            }
            const long waited =
                long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - asked)
                         .count());
            if (waited > mLongestMicroseconds.load())
                mLongestMicroseconds.store(waited);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::atomic<bool> mStop{false};
    std::atomic<long> mLongestMicroseconds{0};
    std::thread mThread;
};

// Lets the system builder and the GUI work off what a build left.
inline void DrainBenchTicksAndEvents()
{
    for (int i = 0; i < 20; ++i)
    {
        DeliverBenchTick();
        QCoreApplication::processEvents();
    }
}

// Deletes what a timed step built, outside the timing, and lets the builder
// and the GUI work off what it left queued before the next step is built.
inline void DeleteUntimed(benchmark::State& state, QObject* built)
{
    state.PauseTiming();
    delete built;
    DrainBenchTicksAndEvents();
    state.ResumeTiming();
}

// The GUI thread's processor seconds of make(), which builds (and shows and
// draws) a tree and returns it; the tree is then deleted untimed.
template<typename tMake>
double CpuSecondsToMake(benchmark::State& state, tMake make)
{
    const double start = ThreadCpuSeconds();
    QObject* built = make();
    const double seconds = ThreadCpuSeconds() - start;
    DeleteUntimed(state, built);
    return seconds;
}

// Posts (without delivering) the subscription of subscriber to the parameter
// sourceMethod of informer, told on destinationMethod.
inline void PostBenchSubscription(UWORD informer, UWORD subscriber, UWORD destinationMethod, UWORD sourceMethod)
{
    sSubscribeRecord record;
    record.mHandle = subscriber;
    record.mDestinationMethod = destinationMethod;
    record.mSourceMethod = sourceMethod;
    cKVNetMessage message(sSubscribeRecord::cLength);
    message.mDestination = informer;
    message.mSource = subscriber;
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    cKVNetWriter writer(message.Data(), sSubscribeRecord::cLength);
    record.Write(writer);
    gRegistryRouter->PostLocalMessage(message);
}

// A subscriber that counts the informs it is told on PARAMETER_BASE. The
// count may be read from another thread than the one that delivers.
class cBenchCountingListener : public cNetObject
{
public:
    explicit cBenchCountingListener(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cBenchCountingListener() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE)
            mInforms.store(mInforms.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        else
            cNetObject::EntrypointMessage(message);
    }
    // Posts its subscription to the parameter sourceMethod of informer.
    void SubscribeTo(UWORD informer, UWORD sourceMethod)
    {
        PostBenchSubscription(informer, GetHandle(), PARAMETER_BASE, sourceMethod);
    }
    // Subscribes to every parameter of informer and delivers the subscriptions.
    void SubscribeToEveryParameter(UWORD informer)
    {
        cNetObject* object = gRegistryRouter->GetObject(informer);
        if (!object)
        {
            std::fprintf(stderr, "informer %u not built\n", informer);
            return;
        }
        for (UWORD p = 0; p < object->GetNumberOfParameters(); ++p)
        {
            SubscribeTo(informer, UWORD(PARAMETER_BASE + p));
            if ((p & 1023) == 1023)
                gRegistryRouter->SyscallPoll();
        }
        gRegistryRouter->SyscallPoll();
    }
    long Informs() const { return mInforms.load(std::memory_order_acquire); }
    void ResetInforms() { mInforms = 0; }

private:
    std::atomic<long> mInforms{0};
};

// Counts, while watching, the tick periods in which the driver holds its tick
// back: the queue at its gate or an earlier tick still outstanding.
class cBenchTickWatch : public cActionTickParent
{
public:
    void TickEvent() override
    {
        if (!mDriver || !mWatching.load())
            return;
        if (SyscallGetNumberOfMessagesInBuffer() >= cActionTickDriver::cQueueGate || mDriver->OutstandingTicks() > 1)
            ++mHeld;
    }
    cActionTickDriver* mDriver = nullptr;
    std::atomic<bool> mWatching{false};
    std::atomic<int> mHeld{0};
};

// Keeps every link command the system builder queues while it lives.
class cBenchCommandRecorder : public iLinkCommandObserver
{
public:
    cBenchCommandRecorder() { gSystemBuilder->SetLinkCommandObserver(this); }
    ~cBenchCommandRecorder() override { gSystemBuilder->SetLinkCommandObserver(nullptr); }
    void LinkCommandQueued(const sParameterLinkingCommand& command) override { mCommands.push_back(command); }
    std::vector<sParameterLinkingCommand> mCommands;
};

// A bare end of links: parameters parameters, each answering a new link with
// one byte.
class cBenchLinkProbe : public cNetObject
{
public:
    cBenchLinkProbe(const std::string& name, UWORD parameters)
        : cNetObject(name.c_str(), parameters, false, false)
    {
    }
    ~cBenchLinkProbe() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        SendUBYTE(connectionId, handle, destinationMethod, 0);
    }
};

// The baseline of a link-making benchmark: the builder making commands, with
// their methods and flags, between two fresh probes named sourceName and
// destinationName of parameters parameters each; "links" the links made.
// Runs between InitialiseSyscall and UninitialiseSyscall of its own.
inline void RunLinksBetweenProbes(benchmark::State& state, const std::vector<sParameterLinkingCommand>& commands,
                                  const char* sourceName, const char* destinationName, UWORD parameters)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    double links = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<cBenchLinkProbe> source(new cBenchLinkProbe(sourceName, parameters));
        std::unique_ptr<cBenchLinkProbe> destination(new cBenchLinkProbe(destinationName, parameters));
        gRegistryRouter->SyscallPoll();
        const ULONG before = gSystemBuilder->GetMadeCount();
        state.ResumeTiming();

        for (const sParameterLinkingCommand& original : commands)
        {
            sParameterLinkingCommand command = original;
            command.SetSourcePath(source->GetName());
            command.SetDestinationPath(destination->GetName());
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        }
        gRegistryRouter->SyscallPoll();

        state.PauseTiming();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("the builder did not finish the probes' links");
        links += double(gSystemBuilder->GetMadeCount() - before);
        source.reset();
        destination.reset();
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    state.counters["links"] = benchmark::Counter(links, benchmark::Counter::kAvgIterations);
    UninitialiseSyscall();
}
