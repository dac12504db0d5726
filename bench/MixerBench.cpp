// The road from a control to the FPGA mix coefficients: one input fader
// message (the 64 levels of one input, 128 for a stereo pair) and one DCA
// level that reaches 128 assigned inputs (8,192 levels), each posted through
// the router, written into the FPGA command ring and reported to one
// subscriber per level. Each stands beside the same number of bare ring
// writes, and "tick_%" gives its share of one 20 ms tick (the library marks
// the inverted rate with an "s"; read the number). The goal: a fader under
// 1 % of a tick, a DCA level under 25 %. Run it through scripts/vantor-bench
// or from an optimised build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace MixerBenchDetail
{
constexpr int cInputs = cInputMixer::cNumberOfInputs;
constexpr int cMixes = cMixer::cNumberOfMixes;

// 22 mono groups, 40 mono auxes and the stereo mains: every one of the 64
// buses takes a level from every input.
sMixerConfigurationSettings EveryBusInUse()
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 22;
    configuration.mNumberOfMonoAuxes = 40;
    configuration.mMainMixMode = eMainMixLR;
    configuration.mMainLRStereo = true;
    return configuration;
}

class cConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixes; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }
    sMixerConfigurationSettings mMixes = EveryBusInUse();
    sInputConfigurationSettings mInputs;
};

// The input mixer on the DCA object and an FPGA mixer without a device,
// every input routed to every bus post-fader at 0 dB.
class cRig
{
public:
    explicit cRig(bool firstPairStereo)
        : mManager("", "")
        , mFDSP(&mManager)
        , mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
    {
        mConfiguration.mInputs.mPairIsStereo[0] = firstPairStereo;
        mFPGAMixer.reset(new cFPGAMixer(&mFDSP, &mConfiguration));
        mMixes = mConfiguration.mMixes;
        mInputs = mConfiguration.mInputs;
        mDCAs.reset(new cDCALevelsAndMutes(mStorage, mRecallFilter, mUpdateFilter, mMixes));
        mDriver.reset(new cInputMixerDriver(mStorage, mDCAs.get(), nullptr, mRecallFilter, mUpdateFilter,
                                            mFPGAMixer.get(), mMixes, mInputs));
        mDCAs->TellMixersOfSettings();
        cInputMixer& mixer = Mixer();
        for (int n = 0; n < cInputs; ++n)
        {
            const UBYTE input = UBYTE(n);
            mixer.SetMainGain(input, 0);
            for (int m = 0; m < cMixes; ++m)
            {
                const UBYTE mix = UBYTE(m);
                if (m < mMixes.mNumberOfMonoGroups)
                    mixer.SetGroupSwitch(input, mix, true);
                else
                    mixer.SetAuxGain(input, mix, 0);
            }
        }
        // Subscribed to every raw gain; counts what it is told.
        mListener.reset(new cBenchCountingListener("Mixer bench listener"));
        for (int n = 0; n < cInputs; ++n)
        {
            for (int m = 0; m < cMixes; ++m)
                mListener->SubscribeTo(mixer.GetHandle(), UWORD(cInputMixer::cRawGainBase + n * cMixes + m));
            gRegistryRouter->SyscallPoll();
        }
        Drain();
        mListener->ResetInforms();
    }
    ~cRig()
    {
        mListener.reset();
        mDriver.reset();
        mDCAs.reset();
        gRegistryRouter->SyscallPoll();
    }

    cInputMixer& Mixer() { return *mDriver->GetInputMixer(); }
    // Posts one gain word to an object and delivers it and everything it causes.
    void Send(UWORD handle, UWORD method, UWORD word)
    {
        cKVNetMessage message(2);
        message.mDestination = handle;
        message.mMethod = method;
        message.SetDataBufferUWORD(0, word);
        gRegistryRouter->PostLocalMessage(message);
        gRegistryRouter->SyscallPoll();
    }
    int Drain() { return int(mFDSP.GetCommandBuffer(eFPGAMixer)->Drain().size()); }

    cDCALevelsAndMutes& DCAs() { return *mDCAs; }
    cBenchCountingListener& Listener() { return *mListener; }

private:
    QTemporaryDir mRoot;
    cUSBManager mManager;
    cUSBDriverFDSP mFDSP;
    cNonVolatileStorageManager mStorage;
    cConfiguration mConfiguration;
    sMixerConfigurationSettings mMixes;
    sInputConfigurationSettings mInputs;
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cDCALevelsAndMutes> mDCAs;
    std::unique_ptr<cInputMixerDriver> mDriver;
    std::unique_ptr<cBenchCountingListener> mListener;
};

// Two levels, taken in turn, so that every iteration changes every level.
constexpr UWORD cLevels[2] = {0x8000, 0x8000 - 2560};

// Sends the level message to the object every iteration; the ring is
// emptied outside the timing. Reports the words and informs per message.
void MeasureLevelMessages(benchmark::State& state, cRig& rig, UWORD handle, UWORD method)
{
    gRegistryRouter->SyscallPoll();
    rig.Drain();
    rig.Listener().ResetInforms();
    int turn = 0;
    double words = 0;
    for (auto _ : state)
    {
        rig.Send(handle, method, cLevels[turn ^= 1]);
        state.PauseTiming();
        words += rig.Drain();
        state.ResumeTiming();
    }
    state.counters["words"] = benchmark::Counter(words, benchmark::Counter::kAvgIterations);
    state.counters["informs"] =
        benchmark::Counter(double(rig.Listener().Informs()), benchmark::Counter::kAvgIterations);
    ReportTickShare(state);
}
}

// One fader message of input 1 (argument 1: input 1 and 2 as a stereo pair).
static void BM_InputFader(benchmark::State& state)
{
    using namespace MixerBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig(state.range(0) != 0);
        MeasureLevelMessages(state, rig, rig.Mixer().GetHandle(), cInputMixer::cMainGainBase);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_InputFader)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One level of DCA 1, to which all 128 inputs belong.
static void BM_DCALevel(benchmark::State& state)
{
    using namespace MixerBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cRig rig(false);
        for (int n = 0; n < cInputs; ++n)
            rig.Mixer().SetDCAGroupAssign(0, UBYTE(n), true);
        MeasureLevelMessages(state, rig, rig.DCAs().GetHandle(), cDCALevelsAndMutes::cGainMethodBase);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_DCALevel)->Unit(benchmark::kMicrosecond);

// The baseline: as many bare single-word writes into the FPGA mixer's ring.
static void BM_BareRingWrites(benchmark::State& state)
{
    using namespace MixerBenchDetail;
    cUSBManager manager("", "");
    cUSBDriverFDSP fdsp(&manager);
    const int count = int(state.range(0));
    ULONG word = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < count; ++i)
        {
            ++word;
            fdsp.SetDSPCommand(eFPGAMixer, UWORD(i), &word, 1);
        }
        state.PauseTiming();
        fdsp.GetCommandBuffer(eFPGAMixer)->Drain();
        state.ResumeTiming();
    }
    ReportTickShare(state);
}
BENCHMARK(BM_BareRingWrites)->Arg(64)->Arg(128)->Arg(8192)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
