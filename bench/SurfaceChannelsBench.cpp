// A configuration change as a show recall makes it: the surface channel
// registry deletes and creates again every channel strip of the example
// configuration (128 mono inputs; 8 mono and 4 stereo groups; 4 mono and 4
// stereo FX sends; 16 mono and 6 stereo auxes; main mode 1; 2 PAFL buses; 2
// mono matrices: 64 buses), and the system builder makes all their links.
//   BM_NewInputConfiguration  - NewInputConfiguration until every link the
//                               strips queued is made; "links" the links made.
//   BM_SameLinksBetweenProbes - the builder making as many links, with the
//                               same methods and flags, between two plain
//                               objects: the bare cost of the links.
// The goal: the registry within 2x of the probes. The engine's and the
// surface's objects the strips link to are stood in for by probes of the
// same names. Run it through scripts/vantor-bench or from an optimised build
// of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "BenchSurfaceEngine.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "TestSupport/SurfaceProcessingFakes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SurfaceChannelsBenchDetail
{
// The registry with every channel strip, and a probe for each object its
// strips link to that is not a strip.
class cRig
{
public:
    cRig()
        : mStorage(QString(), 0x10000, true, true)
    {
        // The example configuration's FX sends and matrices.
        mEngine.mMixer.mNumberOfMonoFXSends = 4;
        mEngine.mMixer.mNumberOfStereoFXSends = 4;
        mEngine.mMixer.mNumberOfMonoMatrices = 2;
        std::vector<sParameterLinkingCommand> commands;
        {
            cBenchCommandRecorder recorder;
            mChannels.reset(new cSurfaceChannels(&mManager, &mEngine, mStorage, 0, nullptr, nullptr));
            mChannels->InitialEnquiryComplete(nullptr);
            commands = recorder.mCommands;
        }
        std::set<std::string> names;
        for (const sParameterLinkingCommand& command : commands)
            names.insert({command.mSourcePath, command.mDestinationPath});
        for (const std::string& name : names)
            if (name.compare(0, 14, "Surface Strip,") != 0)
                mProbes.emplace_back(new cBenchLinkProbe(name, cMaxNumberOfParameters));
        mChannels->NewInputConfiguration();
        gRegistryRouter->SyscallPoll();
    }
    ~cRig()
    {
        mChannels.reset();
        mProbes.clear();
        gRegistryRouter->SyscallPoll();
    }
    cSurfaceChannels& Channels() { return *mChannels; }

private:
    SurfaceProcessingFakes::cRestingStripManager mManager;
    cBenchSurfaceEngine mEngine;
    cNonVolatileStorageManager mStorage;
    std::unique_ptr<cSurfaceChannels> mChannels;
    std::vector<std::unique_ptr<cBenchLinkProbe>> mProbes;
};

// The link commands of one NewInputConfiguration, recorded once.
const std::vector<sParameterLinkingCommand>& RecallCommands()
{
    static const std::vector<sParameterLinkingCommand> cCommands = [] {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        std::vector<sParameterLinkingCommand> commands;
        {
            cRig rig;
            cBenchCommandRecorder recorder;
            rig.Channels().NewInputConfiguration();
            commands = recorder.mCommands;
            gRegistryRouter->SyscallPoll();
        }
        UninitialiseSyscall();
        return commands;
    }();
    return cCommands;
}
} // namespace SurfaceChannelsBenchDetail

static void BM_NewInputConfiguration(benchmark::State& state)
{
    using namespace SurfaceChannelsBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig;
        double links = 0;
        for (auto _ : state)
        {
            const ULONG before = gSystemBuilder->GetMadeCount();
            rig.Channels().NewInputConfiguration();
            gRegistryRouter->SyscallPoll();
            state.PauseTiming();
            if (gSystemBuilder->IsBusy() || gSystemBuilder->GetParkedCount() != 0)
                state.SkipWithError("the builder did not finish the strips' links");
            links += double(gSystemBuilder->GetMadeCount() - before);
            state.ResumeTiming();
        }
        state.counters["links"] = benchmark::Counter(links, benchmark::Counter::kAvgIterations);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_NewInputConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SameLinksBetweenProbes(benchmark::State& state)
{
    // Probes with every parameter a link may name.
    RunLinksBetweenProbes(state, SurfaceChannelsBenchDetail::RecallCommands(), "Surface Channels Bench Source Probe",
                          "Surface Channels Bench Destination Probe", cMaxNumberOfParameters);
}
BENCHMARK(BM_SameLinksBetweenProbes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
