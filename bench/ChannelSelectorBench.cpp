// The channel selector's two heavy moments, in the whole default audio core:
//   BM_SecondSelectorLinks   - a second selector created (as the manager does
//                              when a second surface asks) until the system
//                              builder has made every link it queued against
//                              the engine's objects; "links" the links made.
//   BM_SameLinksBetweenProbes - the builder making as many links, with the
//                              same methods and flags, between two probe
//                              objects: the bare cost of the links. The goal:
//                              the selector within 2x of it.
//   BM_StereoGroupSelectRefresh - a stereo-group channel select with its
//                              refresh (119 values and the unlock) delivered
//                              to a subscriber on every selected-channel
//                              parameter, against one 20 ms tick ("tick_%";
//                              the library marks the inverted rate with an
//                              "s": read the number).
// Run it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchAudioCore.h"
#include "BenchSupport.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "DedodUri/Core/Patching/cChannelSelectorManager.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ChannelSelectorBenchDetail
{
constexpr char cSecondSelector[] = "Control Surface Channel Selector 02";

// The default audio core; the pump is this thread.
class cRig
{
public:
    cRig()
    {
        auto* driver = dynamic_cast<cChannelMapperUSBDriver*>(mEngine.mCore->GetChannelMapper());
        if (driver && driver->GetChannelMapper())
            mSources.reset(new cChannelMapperSelectorSources(*driver->GetChannelMapper()));
        mPreampOptions = dynamic_cast<iAudioCorePreampOptions*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("PreAmp Option Manager")));
    }

    // A selector as the manager creates one; its links are only queued.
    std::unique_ptr<cChannelSelector> CreateSelector(const char* name) const
    {
        return std::unique_ptr<cChannelSelector>(
            new cChannelSelector(name, "", mEngine.mIdentification.GetMixerConfiguration(),
                                 mSources ? mSources->CurrentInputStereoConfiguration() : sIPStereoConfigurationData(),
                                 mSources.get(), mPreampOptions, nullptr, nullptr));
    }

private:
    cBenchAudioCore mEngine;
    std::unique_ptr<cChannelMapperSelectorSources> mSources;
    iAudioCorePreampOptions* mPreampOptions = nullptr;
};

// Selector 02's link commands, queued once in a core of its own.
const std::vector<sParameterLinkingCommand>& SecondSelectorCommands()
{
    static const std::vector<sParameterLinkingCommand> cCommands = [] {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        std::vector<sParameterLinkingCommand> commands;
        {
            cRig rig;
            cBenchCommandRecorder recorder;
            std::unique_ptr<cChannelSelector> selector = rig.CreateSelector(cSecondSelector);
            commands = recorder.mCommands;
            gRegistryRouter->SyscallPoll();
            selector.reset();
            gRegistryRouter->SyscallPoll();
        }
        UninitialiseSyscall();
        return commands;
    }();
    return cCommands;
}
} // namespace ChannelSelectorBenchDetail

static void BM_SecondSelectorLinks(benchmark::State& state)
{
    using namespace ChannelSelectorBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig;
        double links = 0;
        for (auto _ : state)
        {
            const ULONG before = gSystemBuilder->GetMadeCount();
            std::unique_ptr<cChannelSelector> selector = rig.CreateSelector(cSecondSelector);
            gRegistryRouter->SyscallPoll();
            state.PauseTiming();
            if (gSystemBuilder->IsBusy() || gSystemBuilder->GetParkedCount() != 0)
                state.SkipWithError("the builder did not finish the selector's links");
            links += double(gSystemBuilder->GetMadeCount() - before);
            selector.reset();
            gRegistryRouter->SyscallPoll();
            state.ResumeTiming();
        }
        state.counters["links"] = benchmark::Counter(links, benchmark::Counter::kAvgIterations);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SecondSelectorLinks)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SameLinksBetweenProbes(benchmark::State& state)
{
    // Probes with as many parameters as the selector.
    RunLinksBetweenProbes(state, ChannelSelectorBenchDetail::SecondSelectorCommands(), "Selector Bench Source Probe",
                          "Selector Bench Destination Probe", cChannelSelector::cNumberOfParameters);
}
BENCHMARK(BM_SameLinksBetweenProbes)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_StereoGroupSelectRefresh(benchmark::State& state)
{
    using namespace ChannelSelectorBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig;
        std::unique_ptr<cChannelSelector> selector = rig.CreateSelector(cSecondSelector);
        cBenchCountingListener surface("Selector bench surface");
        for (UWORD method = cChannelSelector::cFirstSelectedMethod; method <= cChannelSelector::cLastSelectedMethod;
             ++method)
            surface.SubscribeTo(selector->GetHandle(), method);
        gRegistryRouter->SyscallPoll();

        // Two stereo groups (mixes 5 and 7) selected in turn.
        const UBYTE selects[2][3] = {{3, 0, 5}, {3, 1, 7}};
        int turn = 0;
        double values = 0;
        for (auto _ : state)
        {
            const long before = surface.Informs();
            cKVNetMessage message(3);
            message.mDestination = selector->GetHandle();
            message.mSource = surface.GetHandle();
            message.mMethod = cChannelSelector::P_CHANNEL_SELECT;
            for (int i = 0; i < 3; ++i)
                message.SetDataBufferUBYTE(i, selects[turn][i]);
            turn ^= 1;
            gRegistryRouter->PostLocalMessage(message);
            gRegistryRouter->SyscallPoll();
            values += double(surface.Informs() - before);
        }
        state.counters["values"] = benchmark::Counter(values, benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
        selector.reset();
        gRegistryRouter->SyscallPoll();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_StereoGroupSelectRefresh)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
