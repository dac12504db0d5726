// A mixer-configuration change in the whole default audio core, with one
// subscriber on every parameter of "Input Mixer", "FX Return Mixer" and "Mix
// Mixer", so that every value the change reports becomes a message in the
// router's queue (about 100,000). The message pump and the action-tick
// driver run as in the engine. Reported per change:
//   messages   - messages the subscriber was given (lost: fewer than the
//                change reports when the pump has it alone; must be 0)
//   peak       - messages queued when the change is done
//   change_ms  - the change itself, which holds the pump
//   gate_ticks - 20 ms ticks from the start of the change until the queue is
//                back under the tick driver's gate (5,000), and held_ticks
//                the ticks the driver really held back meanwhile
//   drain_ms   - from the end of the change until the subscriber has all,
//                bare_ms the same number of items through a bare
//                mutex-protected queue and its consumer thread, ratio the two
// The goal: under the gate within 5 ticks, drained within 3 times the bare
// queue, nothing lost. Run it through scripts/vantor-bench or from an
// optimised build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSmoke.h"
#include "BenchAudioCore.h"
#include "BenchMixerChange.h"
#include "BenchSupport.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace MixerConfigurationBenchDetail
{
using tClock = std::chrono::steady_clock;
constexpr double cTickMs = cActionTickDriver::cTickPeriodMs;

// Subscribed to every parameter of the three mixers; counts what it is given
// and notes when the queue behind it is back under the tick gate.
class cListener : public cBenchCountingListener
{
public:
    cListener()
        : cBenchCountingListener("Mixer configuration bench listener")
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE && ((Informs() + 1) & 255) == 0 &&
            !mUnderGate.load(std::memory_order_relaxed) &&
            SyscallGetNumberOfMessagesInBuffer() < cActionTickDriver::cQueueGate)
        {
            mUnderGateAt = tClock::now();
            mUnderGate.store(true, std::memory_order_relaxed);
        }
        cBenchCountingListener::EntrypointMessage(message);
    }
    void Reset()
    {
        ResetInforms();
        mUnderGate = false;
    }

    std::atomic<bool> mUnderGate{false};
    tClock::time_point mUnderGateAt;
};

// The default audio core on a bus without a device, the listener on the
// three mixers, the pump and the tick driver running.
class cRig
{
public:
    // Each change as the identification applies a new configuration (the
    // caller holds the pump off).
    cRig()
        : mListener(new cListener)
        , mChange(new cBenchMixerChangeRig(*mListener, [this](bool toChanged) {
            const sMixerConfigurationSettings old = mEngine.mIdentification.GetMixerConfiguration();
            mEngine.mIdentification.SetMixerConfiguration(toChanged ? BenchChangedMixerConfiguration()
                                                                    : sMixerConfigurationSettings::Default());
            mEngine.mCore->NewMixerConfiguration(old);
        }))
    {
    }

    // The other configuration.
    void Change() { mChange->Change(); }
    long Expected() const { return mChange->Expected(); }

    cListener& Listener() { return *mListener; }
    cBenchTickWatch& Watch() { return mChange->Watch(); }

private:
    cBenchAudioCore mEngine;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<cBenchMixerChangeRig> mChange;
};

// count items, queued at once, through the bare queue of KVNetCoreBench: the
// time from their hand-over until its consumer has them all.
double BareQueueDrainMs(long count)
{
    cBareQueue queue;
    const tClock::time_point handedOver = queue.PushBurst(count);
    queue.WaitForTaken(count);
    return BenchMilliseconds(handedOver, tClock::now());
}
}

static void BM_MixerConfigurationChange(benchmark::State& state)
{
    using namespace MixerConfigurationBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig;
        double messages = 0, lost = 0, peak = 0, changeMs = 0, gateTicks = 0, heldTicks = 0, drainMs = 0, bareMs = 0;
        for (auto _ : state)
        {
            // Start from a quiet queue.
            while (SyscallGetNumberOfMessagesInBuffer() != 0)
                std::this_thread::yield();
            cListener& listener = rig.Listener();
            listener.Reset();
            rig.Watch().mHeld = 0;
            rig.Watch().mWatching = true;

            const tClock::time_point start = tClock::now();
            ULONG queued = 0;
            {
                cSyscallPollLocker lock;
                rig.Change();
                queued = SyscallGetNumberOfMessagesInBuffer();
            }
            const tClock::time_point changed = tClock::now();
            const long expected = rig.Expected();
            // Everything reported, or a second without a new message: lost ones never come.
            long seen = -1;
            tClock::time_point lastProgress = tClock::now();
            while (listener.Informs() < expected)
            {
                const long now = listener.Informs();
                if (now != seen)
                {
                    seen = now;
                    lastProgress = tClock::now();
                }
                else if (BenchMilliseconds(lastProgress, tClock::now()) > 1000)
                    break;
                std::this_thread::yield();
            }
            const tClock::time_point drained = tClock::now();
            const bool underGate = listener.mUnderGate.load();
            const tClock::time_point gateAt = underGate ? listener.mUnderGateAt : drained;
            // Let the tick driver see the open gate before the count is taken.
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * int(cTickMs)));
            rig.Watch().mWatching = false;

            const double bare = BareQueueDrainMs(expected);
            state.SetIterationTime(BenchMilliseconds(start, drained) / 1000.0);
            messages += double(listener.Informs());
            lost += double(expected - listener.Informs());
            peak += double(queued);
            changeMs += BenchMilliseconds(start, changed);
            gateTicks += BenchMilliseconds(start, gateAt < changed ? changed : gateAt) / cTickMs;
            heldTicks += rig.Watch().mHeld.load();
            drainMs += BenchMilliseconds(changed, drained);
            bareMs += bare;
        }
        const double n = double(state.iterations());
        state.counters["messages"] = messages / n;
        state.counters["lost"] = lost;
        state.counters["peak"] = peak / n;
        state.counters["change_ms"] = changeMs / n;
        state.counters["gate_ticks"] = gateTicks / n;
        state.counters["held_ticks"] = heldTicks / n;
        state.counters["drain_ms"] = drainMs / n;
        state.counters["bare_ms"] = bareMs / n;
        state.counters["ratio"] = bareMs > 0 ? drainMs / bareMs : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MixerConfigurationChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
