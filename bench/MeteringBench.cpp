// One metering tick of the engine: "Metering Sources" builds its six meter
// pages from the raw table and the engine's metering repeater takes them,
// ramps every meter and informs one subscriber per meter point (about 3,300
// informs) when every meter moves; the same tick at rest (nothing changes:
// nothing built or informed) and with one meter moving. Beside it, the baseline: as many bare one-word messages through
// the same router to the same subscriber. "tick_%" gives the share of one
// 20 ms tick (the library marks the inverted rate with an "s"; read the
// number). The goal: the metering tick under 10 % of a tick. Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "DedodUri/Core/Services/cMeteringSources.h"
#include "BenchMeterPages.h"
#include "BenchSmoke.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace MeteringBenchDetail
{
// Every meter point of the repeater, inputs to dynamics.
constexpr UWORD cFirstPoint = cMeteringUtility::cFirstInputPoint;
constexpr UWORD cLastPoint = 7366;

// The metering driver without a device, its sources, the engine's repeater
// on the six pages, and a listener on every meter point.
class cRig
{
public:
    cRig()
        : mBus("", "")
        , mDriver("Metering Sources", &mBus)
        , mRepeater("DedodUri Metering Repeater", true, 3523)
    {
        for (UWORD page = 0; page < cMeteringSources::cNumberOfPages; ++page)
            PostBenchSubscription(mDriver.GetSources()->GetHandle(), mRepeater.GetHandle(),
                                  UWORD(PARAMETER_BASE + page), UWORD(cMeteringSources::P_FIRST_PAGE + page));
        for (UWORD method = cFirstPoint; method <= cLastPoint; ++method)
        {
            mListener.SubscribeTo(mRepeater.GetHandle(), method);
            if (method % 256 == 0)
                gRegistryRouter->SyscallPoll();
        }
        gRegistryRouter->SyscallPoll();
    }
    // Raw values that move every meter: full scale or silence, in turn.
    void Inject(bool loud)
    {
        for (int i = 0; i < cMeteringDriver::cRawMeters; ++i)
            mDriver.SetRawMeter(i, loud ? 0x1FFFFF - ULONG(i) * 64 : 0);
    }
    // One raw value of the mix page (mix 0's first column) moves.
    void InjectOne(bool loud) { mDriver.SetRawMeter(cMeteringDriver::cMixBase, loud ? 0x1FFFFF : 0); }
    cBenchCountingListener& Listener() { return mListener; }

private:
    cUSBManager mBus;
    cMeteringDriver mDriver;
    cEngineMeteringRepeater mRepeater;
    // Subscribed to every meter point; counts what it is told.
    cBenchCountingListener mListener{"Metering bench listener"};
};
}

// One tick: six pages built, taken by the repeater and ramped into one inform per meter point.
static void BM_MeteringTick(benchmark::State& state)
{
    using namespace MeteringBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        bool loud = false;
        for (auto _ : state)
        {
            state.PauseTiming();
            rig.Inject(loud = !loud);
            state.ResumeTiming();
            DeliverBenchTick();
        }
        state.counters["informs"] =
            benchmark::Counter(double(rig.Listener().Informs()), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MeteringTick)->Unit(benchmark::kMicrosecond);

// One tick where no meter changes (argument 0: offline, the sources and the
// repeater rest and nothing is built or informed), or where a single meter
// moves (1: full scale or silence in turn; its page is built and sent, and
// the repeater informs that meter alone).
static void BM_MeteringTickQuiet(benchmark::State& state)
{
    using namespace MeteringBenchDetail;
    const bool oneMoves = state.range(0) != 0;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig;
        // Until the first pages have settled and everything rests.
        for (int i = 0; i < 200; ++i)
            DeliverBenchTick();
        bool loud = false;
        const long before = rig.Listener().Informs();
        for (auto _ : state)
        {
            if (oneMoves)
            {
                state.PauseTiming();
                rig.InjectOne(loud = !loud);
                state.ResumeTiming();
            }
            DeliverBenchTick();
        }
        state.counters["informs"] =
            benchmark::Counter(double(rig.Listener().Informs() - before), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MeteringTickQuiet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline: as many bare four-byte messages posted through the router to the listener.
static void BM_BareInforms(benchmark::State& state)
{
    using namespace MeteringBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cBenchCountingListener listener("Metering bench listener");
        const int count = cLastPoint - cFirstPoint + 1;
        cKVNetMessage message(4);
        message.mDestination = listener.GetHandle();
        message.mMethod = PARAMETER_BASE;
        for (auto _ : state)
        {
            for (int i = 0; i < count; ++i)
            {
                message.SetDataBufferSWORD(0, SWORD(-i));
                gRegistryRouter->PostLocalMessage(message);
            }
            gRegistryRouter->SyscallPoll();
        }
        state.counters["informs"] = benchmark::Counter(double(listener.Informs()), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_BareInforms)->Unit(benchmark::kMicrosecond);

// A meter driver whose every value costs what one costs in a sanitised build
// on a loaded machine (about a microsecond), so that meters are delivered
// more slowly than the repeater makes them, as there.
class cSlowMeterListener : public cBenchCountingListener
{
public:
    using cBenchCountingListener::cBenchCountingListener;
    void EntrypointMessage(cKVNetMessage& message) override
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1);
        while (std::chrono::steady_clock::now() < until)
        {
        }
        cBenchCountingListener::EntrypointMessage(message);
    }
};

// A control message (a fader move, a scene store's question) through the
// running pump while a unit's meters arrive: the engine's repeater informs a
// slow listener on every meter point. The unit's six pages come every given
// number of microseconds (a unit sends them every 20,000); 0 is the baseline
// without meters. At 2,000 the meters are delivered more slowly than they
// come, as on a loaded machine; at 200 the repeater alone takes longer than
// the pages' period. "queued" is the router's mean queue length where each
// control message was posted, "pages_taken" the share of the input pages
// sent that reached the repeater (the rest replaced by newer ones waiting),
// "pages_done" the share of those it did not skip for a long queue.
static void BM_ControlMessageLatency(benchmark::State& state)
{
    using namespace MeteringBenchDetail;
    const auto pagePeriod = std::chrono::microseconds(state.range(0));
    const bool flood = pagePeriod.count() != 0;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cEngineMeteringRepeater repeater("DedodUri Metering Repeater", true, 3523);
        cSlowMeterListener meters("Metering bench listener");
        cBenchCountingListener control("Control bench listener");
        cBenchCountingListener pagesTaken("Page bench listener");
        pagesTaken.SubscribeTo(repeater.GetHandle(), cMeteringRepeaterBase::P_PAGE_INPUT_1);
        for (UWORD method = cFirstPoint; method <= cLastPoint; ++method)
        {
            meters.SubscribeTo(repeater.GetHandle(), method);
            if (method % 256 == 0)
                gRegistryRouter->SyscallPoll();
        }
        gRegistryRouter->SyscallPoll();

        cSyscallThread pump;
        pump.StartSyscall();
        std::atomic<bool> stop{false};
        std::atomic<int> ticks{0};
        std::thread unit([&] {
            auto next = std::chrono::steady_clock::now();
            for (int tick = 0; flood && !stop.load(); ++tick)
            {
                ticks.store(tick);
                {
                    cSyscallPollLocker lock;
                    PostBenchMeterPages(repeater.GetHandle(), tick);
                }
                next += pagePeriod;
                std::this_thread::sleep_until(next);
            }
        });
        // Let the flood reach its steady queue before measuring.
        std::this_thread::sleep_for(std::chrono::milliseconds(flood ? BenchSpanMs(500, 50) : 10));

        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mSource = control.GetHandle();
        message.mDestination = control.GetHandle();
        message.mMethod = PARAMETER_BASE;
        long sent = 0;
        double queued = 0;
        const long informsBefore = meters.Informs();
        const ULONG droppedBefore = repeater.GetDroppedPages();
        const int ticksBefore = ticks.load();
        const long takenBefore = pagesTaken.Informs();
        for (auto _ : state)
        {
            queued += double(SyscallGetNumberOfMessagesInBuffer());
            message.SetDataBufferUWORD(0, UWORD(sent));
            gRegistryRouter->PostLocalMessage(message);
            ++sent;
            while (control.Informs() < sent)
                std::this_thread::yield();
        }
        state.counters["queued"] = queued / double(sent ? sent : 1);
        state.counters["meter_informs"] =
            benchmark::Counter(double(meters.Informs() - informsBefore), benchmark::Counter::kIsRate);
        const double sentPages = double(ticks.load() - ticksBefore);
        const double taken = double(pagesTaken.Informs() - takenBefore);
        state.counters["pages_taken"] = sentPages > 0 ? taken / sentPages : 1.0;
        state.counters["pages_done"] =
            taken > 0 ? 1.0 - double(repeater.GetDroppedPages() - droppedBefore) / (6.0 * taken) : 1.0;
        stop.store(true);
        unit.join();
        pump.QuitSyscallAndWait();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ControlMessageLatency)
    ->Arg(0)
    ->Arg(20000)
    ->Arg(2000)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    // The smoke run's one message each (a time of its own would override
    // the run's).
    ->Apply([](benchmark::internal::Benchmark* bench) {
        if (!BenchSmokeRun())
            bench->MinTime(2.0);
    });

BENCHMARK_MAIN();
