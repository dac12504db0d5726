// The whole engine, measured beside the engine as it first came up:
//
// - start-up of the headless program to its connected offline state with the
//   whole engine (the engine root's default parts), and in the same run with
//   the first engine: the engine root with its identification and an audio
//   core of only the input and mix channels (their compressors) and the name
//   and colour managers, every other hook of the root and the core giving
//   null. That engine has no "Channel Mapper", "Channel Selector Manager" or
//   "MIDI Manager", so it gets stand-ins of them that answer the discovery's
//   sync requests. Each start is a child process of its own, so that its time
//   is a cold start and its peak memory (maximum resident set) its own.
//   Reported: whole_ms, partial_ms, their ratio, and the peaks in KiB. The
//   goal: the whole engine under half a second.
//
// - a mixer-configuration change of the whole engine root, sent to "YK Box
//   Identification" as a client sends it (the scenes rescanned), with one
//   subscriber on every parameter of "Input Mixer", "FX Return Mixer" and
//   "Mix Mixer", the pump and the action-tick driver running. Reported:
//   messages the subscriber was given, lost (must be 0), peak (most messages
//   queued at once), and in 20 ms ticks from the command: gate_ticks (until
//   the queue is back under the tick gate), drain_ticks (until the subscriber
//   has all), empty_ticks (until the queue is empty; max_empty_ticks the
//   longest); held_ticks (tick periods the driver held back meanwhile) and
//   resumed (1 when the driver had caught up with its ticks once the burst
//   drained). The goal: empty within five ticks, nothing lost.
//
// Run it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSmoke.h"
#include "BenchEngineRoot.h"
#include "BenchMixerChange.h"
#include "BenchProgramStart.h"
#include "BenchSupport.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iEngineRootParts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace WholeEngineBenchDetail
{
// The audio core of the first engine, with stand-ins of the objects the
// discovery links to that it does not build.
class cPartialAudioCore : public cAudioCoreQZ
{
public:
    using cAudioCoreQZ::cAudioCoreQZ;
    ~cPartialAudioCore() override
    {
        mStandIns.clear();
        gRegistryRouter->SyscallPoll();
    }
    void CreateNetObjects(cNonVolatileStorageManager& storage) override
    {
        cAudioCoreQZ::CreateNetObjects(storage);
        mStandIns = MakeBenchEngineStandIns();
    }

private:
    std::vector<std::unique_ptr<cBenchStandInObject>> mStandIns;
};

// Every audio-core hook but the input and mix channels, their compressor
// front ends and the name and colour managers gives null.
class cPartialCoreParts : public iAudioCoreServiceParts,
                          public iAudioCoreMixerParts,
                          public iAudioCoreChannelParts,
                          public iAudioCorePatchingParts,
                          public iAudioCoreFXParts,
                          public iAudioCoreSceneParts,
                          public iAudioCoreHardwareParts
{
public:
    // Services: the name and colour managers stay.
    iAudioCorePart* CreateMeterLevelLookup() override { return nullptr; }
    iAudioCorePart* CreateZerodBInput(const char*) override { return nullptr; }
    iAudioCorePart* CreateMeteringDriver(const char*, cUSBManager*) override { return nullptr; }
    iAudioCorePart* CreateMeteringSourcesGlobal(cNonVolatileStorageManager&) override { return nullptr; }
    iAudioCoreMeteringRepeater* CreateMeteringRepeater(const char*, bool, UWORD) override { return nullptr; }
    iAudioCoreIPControllers* CreateIPControllerHolder(const char*, cNonVolatileStorageManager&,
                                                      const iMixerConfigurationSource*) override
    {
        return nullptr;
    }

    // Mixers.
    iAudioCorePart* CreateMainPAFLGains(cNonVolatileStorageManager&) override { return nullptr; }
    iAudioCoreDCAs* CreateDCAs(cNonVolatileStorageManager&, tAudioCoreFilter, tAudioCoreFilter,
                               const sMixerConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCoreMixerDriver* CreateInputMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, iAudioCoreGanging*,
                                            tAudioCoreFilter, tAudioCoreFilter, cFPGAMixer*,
                                            const sMixerConfigurationSettings&,
                                            const sInputConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCoreMixerDriver* CreateFXReturnMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, tAudioCoreFilter,
                                               tAudioCoreFilter, cFPGAMixer*,
                                               const sMixerConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCoreMixerDriver* CreateFXSendMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, tAudioCoreFilter,
                                             tAudioCoreFilter, cDSPManager*,
                                             const sMixerConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCoreMixerDriver* CreateMixMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, iAudioCoreGanging*,
                                          tAudioCoreFilter, tAudioCoreFilter, cFPGAMixer*, cFPGAMixProc*,
                                          const sMixerConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateMonitorMixer(cDSPM5637x*, cDSPM5637x*, cNonVolatileStorageManager&, iAudioCoreDCAs*) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateMonitorManager(iAudioCoreMixerDriver*, iAudioCoreMixerDriver*, iAudioCoreMixerDriver*,
                                         iAudioCoreMixerDriver*, cFPGAInputProc*, cFPGAMixProc*, cFPGADynProc*,
                                         cFPGAMixer*, cDSPManager*) override
    {
        return nullptr;
    }

    // Channels: the input and mix channels and the compressor front ends stay.
    iAudioCorePart* CreateDigitalAttenuator(const char*, cDSPM5637x*, ULONG, cNonVolatileStorageManager&,
                                            cFPGAAudioProc*, ULONG, bool) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateSignalGenerator(cDSPM5637x*, cNonVolatileStorageManager&) override { return nullptr; }
    iAudioCoreRecallFiltered* CreateParametricEQDriver(const sAudioCorePEQDriverArguments&,
                                                       cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateFrontEnd(eAudioCoreFrontEndKind kind, const sAudioCoreFrontEndArguments& arguments) override
    {
        return kind == eFrontEndCompressor ? iAudioCoreChannelParts::CreateFrontEnd(kind, arguments) : nullptr;
    }
    iAudioCoreDynamicsManager* CreateDynamicsManager(cFPGADynProc*, iAudioCoreChannelMapper*,
                                                     cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateDelaySettings(cNonVolatileStorageManager&) override { return nullptr; }
    iAudioCorePart* CreatePFLDelay(const char*, ULONG, UBYTE, cDSPM5637x*, cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
    iAudioCorePart* CreatePEQAttributes(const char*, cNonVolatileStorageManager&, bool) override { return nullptr; }
    iAudioCoreSendSourceSelect* CreateSendSourceSelect(const char*, UBYTE, cNonVolatileStorageManager&,
                                                       iAudioCoreMixerDriver*, bool) override
    {
        return nullptr;
    }
    iAudioCoreRecallFiltered* CreateDirectOutputGlobal(cNonVolatileStorageManager&) override { return nullptr; }
    iAudioCorePreampOptions* CreatePreampOptionManager(cNonVolatileStorageManager&) override { return nullptr; }

    // Patching.
    iAudioCoreGanging* CreateGanging(cAudioCoreQZ*, cNonVolatileStorageManager&,
                                     const sMixerConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCoreChannelMapper* CreateChannelMapper(cUSBManager*, cNonVolatileStorageManager&, cAudioCoreQZ*,
                                                 iYKBoxExpanderStatus*, tAudioCoreFilter) override
    {
        return nullptr;
    }
    iAudioCoreChannelSelectorManager* CreateChannelSelectorManager(iAudioCoreChannelMapper*, iAudioCorePreampOptions*,
                                                                   iYKBoxExpanderStatus*,
                                                                   iAudioCoreOptionCards*) override
    {
        return nullptr;
    }

    // FX.
    iAudioCorePart* CreateFXGlobalTapTempo(cDSPM5637x*, const char*, cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
    iAudioCoreFXManager* CreateFXManager(cDSPM5637x*, UBYTE, iAudioCorePart*, cNonVolatileStorageManager&,
                                         iAudioCorePart*) override
    {
        return nullptr;
    }

    // Scenes.
    iAudioCoreSceneSafeManager* CreateSceneSafeManager(const char*, cNonVolatileStorageManager&,
                                                       const iMixerConfigurationSource*) override
    {
        return nullptr;
    }

    // Hardware.
    iAudioCoreLinkStatus* CreateLinkStatusDriver(cUSBManager*) override { return nullptr; }
    iAudioCoreOptionCards* CreateOptionCardManager(cUSBManager*, const UBYTE*, int, const char*) override
    {
        return nullptr;
    }
    iAudioCoreAnalogueInputDriver* CreateMicPreDriver(cUSBManager*, cNonVolatileStorageManager&,
                                                      iAudioCoreChannelMapper*) override
    {
        return nullptr;
    }
    iAudioCoreExpanderDriver* CreateExpanderDriver(cUSBManager*, const char*, cNonVolatileStorageManager&,
                                                   unsigned long long, UBYTE, bool, bool) override
    {
        return nullptr;
    }
    iAudioCoreExpanderDeviceManager* CreateExpanderDeviceManager(iAudioCoreExpanderDriver*, cAudioCoreQZ*,
                                                                 const sMixerConfigurationSettings&) override
    {
        return nullptr;
    }
    iAudioCoreAnalogueInputDriver* CreateExpanderAnalogueInputDriver(iAudioCoreExpanderDriver*,
                                                                     cNonVolatileStorageManager&,
                                                                     iAudioCoreChannelMapper*) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateExpanderDigitalInputDriver(iAudioCoreExpanderDriver*, cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
    iAudioCorePart* CreateExpanderDigitalOutputDriver(iAudioCoreExpanderDriver*, cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
};

// The engine root of the first engine: its pin reader and the partial audio
// core; every other part null.
class cPartialRootParts : public iYKBoxEngineParts, public iYKBoxSceneParts, public iYKBoxHardwareParts
{
public:
    iYKBoxHardwareDiscovery* CreateHardwareDiscovery(cUSBManager*) override { return nullptr; }
    iYKBoxMacAddressManager* CreateMacAddressManager(cUSBManager*) override { return nullptr; }
    iYKBoxPart* CreatePSUStatusMonitorDriver(cUSBManager*) override { return nullptr; }
    iYKBoxAudioCore* CreateAudioCore(const sYKBoxAudioCoreArguments& arguments) override
    {
        return new cPartialAudioCore(arguments.mBus, arguments.mDSPManager, *arguments.mStorage,
                                     arguments.mUpdateFilter, arguments.mMacAddresses, arguments.mExpanderStatus,
                                     arguments.mHighCapacityBoard, arguments.mConfiguration, arguments.mParts);
    }
    iYKBoxPart* CreateMIDIManager(const char*, iYKBoxAudioCore*, cNonVolatileStorageManager&) override
    {
        return nullptr;
    }
    iYKBoxPart* CreateMMCMediator() override { return nullptr; }
    QThread* CreateTCPMidiServerThread() override { return nullptr; }
    iYKBoxPart* CreateWordClockOutSelectorDriver(cUSBManager*, cNonVolatileStorageManager&) override { return nullptr; }
    iYKBoxPart* CreateWordClockBNCController(cUSBManager*, const char*, UBYTE, cNonVolatileStorageManager&) override
    {
        return nullptr;
    }

    iYKBoxPart* CreateSceneStorage(UBYTE) override { return nullptr; }
    iYKBoxSceneManager* CreateSceneManager(const char*, cYKBox*, iYKBoxPart*) override { return nullptr; }

    iYKBoxPart* CreateGigaVOQDriver(cUSBManager*, UBYTE, unsigned long long, const char*) override { return nullptr; }
    iYKBoxExpanderStatus* CreateExpanderStatusManager(cDravexStatusManagerParent*, const char*) override
    {
        return nullptr;
    }
};

// The program's parts: the engine root's defaults (the whole engine) or the
// first engine.
class cApplicationParts : public cApplicationPartFactory, public iEngineRootParts
{
public:
    explicit cApplicationParts(bool whole)
        : mWhole(whole)
    {
        Provide<iEngineRootParts>(this);
        mPartialRoot.Install(&mPartialRootParts);
        mPartialRoot.AudioCoreParts().Install(&mPartialCoreParts);
    }
    cYKBoxPartFactory* EngineParts() override { return mWhole ? nullptr : &mPartialRoot; }

private:
    bool mWhole;
    cPartialRootParts mPartialRootParts;
    cPartialCoreParts mPartialCoreParts;
    cYKBoxPartFactory mPartialRoot;
};

// Milliseconds to the connected offline state of the whole engine or the
// first; negative when it was not reached.
double StartToConnectedOffline(bool whole)
{
    return BenchStartToConnectedOffline([whole] { return std::make_unique<cApplicationParts>(whole); });
}

// ---- The mixer-configuration change ----

using tClock = std::chrono::steady_clock;
constexpr double cTickMs = cActionTickDriver::cTickPeriodMs;

// The whole engine root in a temporary folder, the listener on the three
// mixers; then the pump and the tick driver running.
class cEngineRig
{
public:
    cEngineRig()
    {
        mListener.reset(new cBenchCountingListener("Whole engine bench listener"));
        mChange.reset(new cBenchMixerChangeRig(*mListener, [this](bool toChanged) { PostChange(toChanged); }));
    }
    ~cEngineRig()
    {
        mChange.reset();
        mListener.reset();
    }

    // Posts the other configuration.
    void Change() { mChange->Change(); }
    long Expected() const { return mChange->Expected(); }
    cBenchCountingListener& Listener() { return *mListener; }
    cBenchTickWatch& Watch() { return mChange->Watch(); }
    cActionTickDriver& Ticks() { return mChange->Ticks(); }

private:
    // Posts the configuration to the identification, as a client sends it
    // (the scenes rescanned).
    void PostChange(bool toChanged)
    {
        PostBenchMixerConfiguration(mEngine.Box().GetIdentification()->GetHandle(), mListener->GetHandle(),
                                    toChanged ? BenchChangedMixerConfiguration()
                                              : sMixerConfigurationSettings::Default());
    }

    cBenchEngineRoot mEngine;
    std::unique_ptr<cBenchCountingListener> mListener;
    std::unique_ptr<cBenchMixerChangeRig> mChange;
};
} // namespace WholeEngineBenchDetail

// Start-up to the connected offline state, the whole engine and the first
// engine alternating, each start in a child process.
static void BM_StartupWholeBesidePartial(benchmark::State& state)
{
    using namespace WholeEngineBenchDetail;
    double whole = 0, partial = 0;
    long wholePeak = 0, partialPeak = 0;
    for (auto _ : state)
    {
        const sBenchRun wholeRun = BenchRunInChild([] { return StartToConnectedOffline(true); });
        const sBenchRun partialRun = BenchRunInChild([] { return StartToConnectedOffline(false); });
        if (wholeRun.mMilliseconds < 0 || partialRun.mMilliseconds < 0)
        {
            state.SkipWithError(wholeRun.mMilliseconds < 0 ? "the whole engine did not reach its connected state"
                                                           : "the first engine did not reach its connected state");
            return;
        }
        state.SetIterationTime(wholeRun.mMilliseconds / 1000.0);
        whole += wholeRun.mMilliseconds;
        partial += partialRun.mMilliseconds;
        wholePeak = std::max(wholePeak, wholeRun.mPeakKiB);
        partialPeak = std::max(partialPeak, partialRun.mPeakKiB);
    }
    const double n = double(state.iterations());
    state.counters["whole_ms"] = whole / n;
    state.counters["partial_ms"] = partial / n;
    state.counters["ratio"] = partial > 0 ? whole / partial : 0;
    state.counters["whole_peak_KiB"] = double(wholePeak);
    state.counters["partial_peak_KiB"] = double(partialPeak);
    state.counters["under_500ms"] = whole / n < 500.0 ? 1 : 0;
}
BENCHMARK(BM_StartupWholeBesidePartial)->UseManualTime()->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

// A mixer-configuration change of the whole engine root, drained by the pump
// while the tick driver runs.
static void BM_WholeEngineMixerConfigurationChange(benchmark::State& state)
{
    using namespace WholeEngineBenchDetail;
    int argc = 1;
    QCoreApplication application(argc, gBenchProgramArgv);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cEngineRig rig;
        double messages = 0, lost = 0, peak = 0, gateTicks = 0, drainTicks = 0, emptyTicks = 0, heldTicks = 0,
               maxEmptyTicks = 0;
        bool resumed = true;
        for (auto _ : state)
        {
            // Start from a quiet queue.
            while (SyscallGetNumberOfMessagesInBuffer() != 0)
                std::this_thread::yield();
            cBenchCountingListener& listener = rig.Listener();
            listener.ResetInforms();
            rig.Watch().mHeld = 0;
            rig.Watch().mWatching = true;

            const tClock::time_point start = tClock::now();
            rig.Change();
            const long expected = rig.Expected();
            // Until the subscriber has everything and the queue is empty, or a
            // second without progress: lost messages never come. The queue is
            // sampled meanwhile: its peak, when it is back under the gate and
            // when it is empty.
            ULONG most = 0;
            bool overGate = false;
            tClock::time_point gateAt = start, drained = start, emptyAt = start;
            bool haveAll = false;
            long seen = -1;
            tClock::time_point lastProgress = tClock::now();
            for (;;)
            {
                const ULONG queued = SyscallGetNumberOfMessagesInBuffer();
                const tClock::time_point now = tClock::now();
                most = std::max(most, queued);
                if (queued >= cActionTickDriver::cQueueGate)
                {
                    overGate = true;
                    gateAt = now;
                }
                const long informs = listener.Informs();
                if (!haveAll && informs >= expected)
                {
                    haveAll = true;
                    drained = now;
                }
                if (haveAll && queued == 0)
                {
                    emptyAt = now;
                    break;
                }
                if (informs != seen)
                {
                    seen = informs;
                    lastProgress = now;
                }
                else if (BenchMilliseconds(lastProgress, now) > 1000)
                {
                    drained = emptyAt = now;
                    break;
                }
                std::this_thread::yield();
            }
            // Let the tick driver see the open gate before the counts are taken.
            std::this_thread::sleep_for(std::chrono::milliseconds(3 * int(cTickMs)));
            rig.Watch().mWatching = false;
            resumed = resumed && rig.Ticks().OutstandingTicks() <= 1;

            state.SetIterationTime(BenchMilliseconds(start, emptyAt) / 1000.0);
            const double ticks = BenchMilliseconds(start, emptyAt) / cTickMs;
            messages += double(listener.Informs());
            lost += double(expected - listener.Informs());
            peak = std::max(peak, double(most));
            gateTicks += overGate ? BenchMilliseconds(start, gateAt) / cTickMs : 0;
            drainTicks += BenchMilliseconds(start, drained) / cTickMs;
            emptyTicks += ticks;
            maxEmptyTicks = std::max(maxEmptyTicks, ticks);
            heldTicks += rig.Watch().mHeld.load();
        }
        const double n = double(state.iterations());
        state.counters["messages"] = messages / n;
        state.counters["lost"] = lost;
        state.counters["peak"] = peak;
        state.counters["gate_ticks"] = gateTicks / n;
        state.counters["drain_ticks"] = drainTicks / n;
        state.counters["empty_ticks"] = emptyTicks / n;
        state.counters["max_empty_ticks"] = maxEmptyTicks;
        state.counters["held_ticks"] = heldTicks / n;
        state.counters["resumed"] = resumed ? 1 : 0;
        state.counters["within_5_ticks"] = maxEmptyTicks <= 5 ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_WholeEngineMixerConfigurationChange)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(10));

int main(int argc, char** argv)
{
    // The start-up children build their own application; the change builds one for itself.
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
