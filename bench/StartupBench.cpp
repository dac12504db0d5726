// Start-up of the whole program, from before the Qt application exists to
// its connected offline state, beside the floor: a minimal Qt Widgets program
// that opens one window. Each run is a child process of its own, so that its
// time is a cold start of the program's objects and its peak memory
// (maximum resident set) is its own.
//
// The engine gets an audio core stand-in and stand-ins of the engine objects
// its discovery links to, so that the enquiry completes as soon as the
// program allows; every file goes to a temporary folder and every socket to
// loopback.

#include "BenchProgramStart.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iEngineRootParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{
class cBenchAudioCore : public iYKBoxAudioCore
{
public:
    ~cBenchAudioCore() override
    {
        delete mChannelSelector;
        delete mChannelMapper;
        delete mMIDIManager;
    }
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineDravexDevice(UBYTE) override {}
    void SetRecallFilters(cDedodUriSceneSafesOrRecallFilter&) override {}
    void SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter&) override {}
    void SetHardwareOffline(bool) override {}
    void CreateNetObjects(cNonVolatileStorageManager&) override
    {
        mChannelSelector = new cBenchStandInObject("Channel Selector Manager", 4);
        mChannelMapper = new cBenchStandInObject("Channel Mapper", 300);
        mMIDIManager = new cBenchStandInObject("MIDI Manager", 4);
    }

private:
    cBenchStandInObject* mChannelSelector = nullptr;
    cBenchStandInObject* mChannelMapper = nullptr;
    cBenchStandInObject* mMIDIManager = nullptr;
};

class cBenchEngineParts : public iYKBoxEngineParts
{
public:
    iYKBoxAudioCore* CreateAudioCore(const sYKBoxAudioCoreArguments&) override { return new cBenchAudioCore; }
};

class cBenchApplicationParts : public cApplicationPartFactory, public iEngineRootParts
{
public:
    cBenchApplicationParts() { Provide<iEngineRootParts>(this); }
    cYKBoxPartFactory* EngineParts() override { return &mEngineFactory; }

private:
    cBenchEngineParts mEngineParts;
    cYKBoxPartFactory mEngineFactory{&mEngineParts};
};

// Milliseconds to the connected offline state; negative when it was not reached.
double BenchVantorStartup()
{
    return BenchStartToConnectedOffline([] { return std::make_unique<cBenchApplicationParts>(); });
}

// Milliseconds until one plain window is shown.
double BenchMinimalWindow()
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(gBenchProgramArgc, gBenchProgramArgv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QCoreApplication::processEvents();
    const double shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.close();
    return shownMs;
}

void BenchStartup(benchmark::State& state, double (*scenario)())
{
    long peak = 0;
    for (auto _ : state)
    {
        const sBenchRun run = BenchRunInChild(scenario);
        if (run.mMilliseconds < 0)
        {
            state.SkipWithError("the program did not reach its state");
            break;
        }
        state.SetIterationTime(run.mMilliseconds / 1000.0);
        peak = std::max(peak, run.mPeakKiB);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}
}

static void BM_StartupToConnectedOffline(benchmark::State& state)
{
    BenchStartup(state, &BenchVantorStartup);
}
BENCHMARK(BM_StartupToConnectedOffline)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_MinimalWidgetsWindowFloor(benchmark::State& state)
{
    BenchStartup(state, &BenchMinimalWindow);
}
BENCHMARK(BM_MinimalWidgetsWindowFloor)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
