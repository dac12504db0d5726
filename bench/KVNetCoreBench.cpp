// Message delivery through the registry router beside Qt's queued
// signal/slot delivery and a bare mutex-protected queue (the practical limit),
// subscriber fan-out, and start-up linking by the system builder.

#include "BenchSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Counts the parameter messages it is given.
class cCountingObject : public cNetObject
{
public:
    cCountingObject(const char* name, UWORD parameters = 4)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cCountingObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            mLast = message.GetDataBufferUWORD(0);
            mCount.fetch_add(1, std::memory_order_release);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Change(UWORD value)
    {
        cKVNetMessage& message = mOutMessage;
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mMethod = PARAMETER_BASE;
        message.SetLength(2);
        message.SetDataBufferUWORD(0, value);
        InformOtherObjects(message);
    }

    std::atomic<long> mCount{0};
    UWORD mLast = 0;
};

// A router with its pump thread, the system most of these benchmarks run in.
class cRunningSystem
{
public:
    explicit cRunningSystem(bool withPump)
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        if (withPump)
        {
            mPump.reset(new cSyscallThread);
            mPump->StartSyscall();
        }
    }
    ~cRunningSystem()
    {
        if (mPump)
            mPump->QuitSyscallAndWait();
        mPump.reset();
        UninitialiseSyscall();
    }

private:
    std::unique_ptr<cSyscallThread> mPump;
};

// Messages in one burst; the larger runs match the engine's bursts of about 100,000.
constexpr int cBatch = 10000;

void WaitForCount(const std::atomic<long>& count, long target)
{
    while (count.load(std::memory_order_acquire) < target)
        std::this_thread::yield();
}

// Two local objects, the sender's messages to the receiver delivered by the
// pump thread; the pump is started on the second of the process's cores
// (the sending thread's own is the caller's to choose).
class cRouterBursts
{
public:
    cRouterBursts()
    {
        {
            const cPinnedCore pumpCore(1);
            mSystem = std::make_unique<cRunningSystem>(true);
        }
        cSyscallPollLocker lock;
        mSender.reset(new cCountingObject("Sender"));
        mReceiver.reset(new cCountingObject("Receiver"));
        mMessage.mConnectionId = KVNet::cLocalConnection;
        mMessage.mSource = mSender->GetHandle();
        mMessage.mDestination = mReceiver->GetHandle();
        mMessage.mMethod = PARAMETER_BASE;
    }
    ~cRouterBursts()
    {
        {
            cSyscallPollLocker lock;
            mSender.reset();
            mReceiver.reset();
        }
        mSystem.reset();
    }
    cRouterBursts(const cRouterBursts&) = delete;
    cRouterBursts& operator=(const cRouterBursts&) = delete;

    // Sends a burst of messages, one each, and waits until all are delivered.
    void Send(int burst)
    {
        for (int i = 0; i < burst; ++i)
        {
            mMessage.SetDataBufferUWORD(0, static_cast<UWORD>(i));
            SyscallSendMessage(mMessage);
        }
        mSent += burst;
        WaitForCount(mReceiver->mCount, mSent);
    }
    long Sent() const { return mSent; }

private:
    std::unique_ptr<cRunningSystem> mSystem;
    std::unique_ptr<cCountingObject> mSender;
    std::unique_ptr<cCountingObject> mReceiver;
    cKVNetMessage mMessage{2};
    long mSent = 0;
};

// A bare queue whose consumer runs on the second of the process's cores.
std::unique_ptr<cBareQueue> BareQueueOnSecondCore()
{
    const cPinnedCore consumerCore(1);
    return std::make_unique<cBareQueue>();
}

// Pushes a burst into the queue and waits until the consumer has taken it.
void PushBareBurst(cBareQueue& queue, int burst, long& pushed)
{
    for (int i = 0; i < burst; ++i)
        queue.Push(static_cast<unsigned short>(i));
    pushed += burst;
    queue.WaitForTaken(pushed);
}

// (a) Two local objects, one message each, delivered by the pump thread.
// The sending thread on the first of the process's cores, the pump on the
// second, as the bare queue's threads are.
void BM_RouterDelivery(benchmark::State& state)
{
    const int burst = static_cast<int>(state.range(0));
    cRouterBursts router;
    const cPinnedCore senderCore(0);
    for (auto _ : state)
        router.Send(burst);
    state.SetItemsProcessed(router.Sent());
}

// (a) beside (c) in one run, burst for burst: a busy machine that takes one
// of the two cores for a while slows the router's bursts and the bare
// queue's of that while alike, where run one after the other the two cases
// would each meet a different machine. The router's burst goes first in
// every other pair, so neither always runs on what the other left warm or
// cold; "ratio" is the median of the pairs' ratios (a pair the machine took
// moves it by a place, not by its size), "ratio_p25" and "ratio_p75" how
// the pairs spread, "mean_ratio" the ratio of the summed times, "router_ms"
// and "bare_ms" one burst's mean time, "cores_round_trip_ns" what a cache
// line takes between the two cores and back (which placement of the cores
// the figures were read on). The iteration's time is the router's.
void BM_RouterBesideBareQueue(benchmark::State& state)
{
    using tClock = std::chrono::steady_clock;
    const int burst = static_cast<int>(state.range(0));
    const double roundTripNs = CoreRoundTripNanoseconds();
    cRouterBursts router;
    const std::unique_ptr<cBareQueue> queue = BareQueueOnSecondCore();
    const cPinnedCore sendingCore(0);
    long pushed = 0;
    auto timed = [](auto work) {
        const tClock::time_point start = tClock::now();
        work();
        return std::chrono::duration<double>(tClock::now() - start).count();
    };
    auto routerBurst = [&] { return timed([&] { router.Send(burst); }); };
    auto bareBurst = [&] { return timed([&] { PushBareBurst(*queue, burst, pushed); }); };
    std::vector<double> ratios;
    double routerSeconds = 0;
    double bareSeconds = 0;
    bool routerFirst = false;
    for (auto _ : state)
    {
        routerFirst = !routerFirst;
        const double routerFirstTime = routerFirst ? routerBurst() : 0;
        const double bareTime = bareBurst();
        const double routerTime = routerFirst ? routerFirstTime : routerBurst();
        routerSeconds += routerTime;
        bareSeconds += bareTime;
        ratios.push_back(routerTime / bareTime);
        state.SetIterationTime(routerTime);
    }
    state.SetItemsProcessed(router.Sent());
    std::sort(ratios.begin(), ratios.end());
    const double iterations = state.iterations() > 0 ? double(state.iterations()) : 1;
    state.counters["router_ms"] = 1000 * routerSeconds / iterations;
    state.counters["bare_ms"] = 1000 * bareSeconds / iterations;
    state.counters["ratio"] = Quantile(ratios, 0.5);
    state.counters["ratio_p25"] = Quantile(ratios, 0.25);
    state.counters["ratio_p75"] = Quantile(ratios, 0.75);
    state.counters["mean_ratio"] = bareSeconds > 0 ? routerSeconds / bareSeconds : 0;
    state.counters["cores_round_trip_ns"] = roundTripNs;
}

// (b) The same payload by Qt's queued signal/slot to an object on another thread.
class cQtReceiver : public QObject
{
public:
    void Receive(int value)
    {
        mLast = value;
        mCount.fetch_add(1, std::memory_order_release);
    }
    std::atomic<long> mCount{0};
    int mLast = 0;
};

void BM_QtQueuedDelivery(benchmark::State& state)
{
    QThread thread;
    cQtReceiver receiver;
    receiver.moveToThread(&thread);
    thread.start();
    long sent = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cBatch; ++i)
            QMetaObject::invokeMethod(
                &receiver, [&receiver, i] { receiver.Receive(i); }, Qt::QueuedConnection);
        sent += cBatch;
        WaitForCount(receiver.mCount, sent);
    }
    state.SetItemsProcessed(sent);
    thread.quit();
    thread.wait();
}

// (c) A bare mutex-protected queue handed to a consumer thread.
// The producer on the first of the process's cores, the consumer on the
// second, as the router's sender and pump are.
void BM_BareQueueHandoff(benchmark::State& state)
{
    const int burst = static_cast<int>(state.range(0));
    const std::unique_ptr<cBareQueue> queue = BareQueueOnSecondCore();
    const cPinnedCore producerCore(0);
    long pushed = 0;
    for (auto _ : state)
        PushBareBurst(*queue, burst, pushed);
    state.SetItemsProcessed(pushed);
}

// (d) One parameter change fanned out to N subscribers, delivered on this thread.
void BM_FanOut(benchmark::State& state)
{
    const int subscribers = static_cast<int>(state.range(0));
    cRunningSystem system(false);
    cCountingObject source("Source");
    std::vector<std::unique_ptr<cCountingObject>> sinks;
    for (int i = 0; i < subscribers; ++i)
    {
        sinks.emplace_back(new cCountingObject(("Sink " + std::to_string(i)).c_str()));
        CreateAssignmentsUtility("Source", PARAMETER_BASE, sinks.back()->GetName(), PARAMETER_BASE, false, 0, 0);
    }
    gRegistryRouter->SyscallPoll();
    UWORD value = 0;
    for (auto _ : state)
    {
        source.Change(++value);
        gRegistryRouter->SyscallPoll();
    }
    state.SetItemsProcessed(state.iterations() * subscribers);
    sinks.clear();
    gRegistryRouter->SyscallPoll();
}

// (e) The system builder making 13,000 links, as at a full engine's start-up,
// and the bytes its subscriber lists hold per link.
void BM_BuilderLinks(benchmark::State& state)
{
    constexpr int cObjects = 1000;
    constexpr int cLinksPerObject = 13;
    for (auto _ : state)
    {
        state.PauseTiming();
        cRunningSystem system(false);
        std::vector<std::unique_ptr<cCountingObject>> objects;
        for (int i = 0; i < cObjects; ++i)
            objects.emplace_back(new cCountingObject(("Channel Block " + std::to_string(i)).c_str(), 16));
        state.ResumeTiming();

        // Each block links to its neighbour, as strips link to channel blocks.
        for (int i = 0; i < cObjects; ++i)
            for (int p = 0; p < cLinksPerObject; ++p)
                CreateAssignmentsUtility(objects[i]->GetName(), PARAMETER_BASE + p,
                                         objects[(i + 1) % cObjects]->GetName(), PARAMETER_BASE + p, p % 2 == 0, 0, 1);
        gRegistryRouter->SyscallPoll();

        state.PauseTiming();
        if (gSystemBuilder->GetMadeCount() != ULONG(cObjects * cLinksPerObject) || gSystemBuilder->IsBusy())
            state.SkipWithError("not every link was made");
        // What the informers' subscriber lists hold for them.
        std::size_t bytes = 0;
        for (const std::unique_ptr<cCountingObject>& object : objects)
            bytes += object->GetSubscriberListBytes();
        state.counters["list_bytes_per_link"] = double(bytes) / (cObjects * cLinksPerObject);
        objects.clear();
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cObjects * cLinksPerObject);
}
}

BENCHMARK(BM_RouterDelivery)->Arg(cBatch)->Arg(10 * cBatch)->UseRealTime();
BENCHMARK(BM_RouterBesideBareQueue)->Arg(cBatch)->Arg(10 * cBatch)->UseManualTime();
BENCHMARK(BM_QtQueuedDelivery)->UseRealTime();
BENCHMARK(BM_BareQueueHandoff)->Arg(cBatch)->Arg(10 * cBatch)->UseRealTime();
BENCHMARK(BM_FanOut)->Arg(1)->Arg(64)->Arg(1000);
BENCHMARK(BM_BuilderLinks)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
