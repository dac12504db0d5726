// One metering tick of the engine: "Metering Sources" builds its six meter
// pages from the raw table and the engine's metering repeater takes them,
// ramps every meter and informs one subscriber per meter point (about 3,300
// informs). Beside it, the baseline: as many bare one-word messages through
// the same router to the same subscriber. "tick_%" gives the share of one
// 20 ms tick (the library marks the inverted rate with an "s"; read the
// number). The goal: the metering tick under 10 % of a tick. Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "DedodUri/Core/Services/cMeteringSources.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <benchmark/benchmark.h>

#include <memory>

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

BENCHMARK_MAIN();
