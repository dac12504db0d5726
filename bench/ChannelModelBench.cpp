// Building the user interface's channels on the GUI thread (the 291 channels
// of the channel manager: their strips, pairs, names, claimed points, the
// inputs' virtual-input switch drivers and their queued links) beside
// creating as many plain QObjects with the channels' names, in the same run.
// Goal: within 3 times the plain objects, and the dispatch lock, which the
// build takes only to make each switch driver, never held from the pump for
// more than two ticks (40 ms) at once: a thread standing in for the pump
// takes and releases it all through the build and reports its longest wait
// ("pump_wait_ms"). Run it through scripts/vantor-bench or from an optimised
// build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QObject>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace ChannelModelBenchDetail
{
// The managers the channels stand on, made once.
class cModel
{
public:
    cModel()
        : mNames(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{})
        , mPoints(cAudioSendReceivePointManager::cObjectName, &mNames, nullptr, sUnitAddress{})
        , mMixer(sMixerConfigurationSettings::Default())
    {
        for (int pair = 0; pair < cNumberOfInputPairs; pair += 4)
            mInput.mPairIsStereo[pair] = 1;
    }
    std::unique_ptr<cChannelManager> Build() { return std::make_unique<cChannelManager>(&mPoints, mMixer, mInput); }
    // The channels' names, as the plain objects carry them.
    QStringList Names()
    {
        std::unique_ptr<cChannelManager> channels = Build();
        QStringList names;
        for (const QList<cChannel*>& kind :
             {channels->GetAllInputChannels(), channels->GetAllMixOutputChannels(), channels->GetAllFXReturnChannels(),
              channels->GetDCAChannels(), channels->GetMuteGroupChannels(), channels->GetMonitorChannels(),
              channels->GetMIDIStripChannels()})
            for (cChannel* channel : kind)
                names.append(channel->GetName());
        return names;
    }

private:
    cUINameColourManager mNames;
    cAudioSendReceivePointManager mPoints;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
};

// Takes and releases the dispatch lock over and over, as the pump does
// between deliveries, and keeps its longest wait for it.
class cPumpStandIn
{
public:
    cPumpStandIn()
        : mThread([this] { Run(); })
    {
    }
    ~cPumpStandIn()
    {
        mStop = true;
        mThread.join();
    }
    cPumpStandIn(const cPumpStandIn&) = delete;
    cPumpStandIn& operator=(const cPumpStandIn&) = delete;
    double LongestWaitMs() const { return double(mLongestWaitUs.load()) / 1000.0; }
    // Waits that end while not measuring (the links worked off between
    // builds, which is the pump's own work) are not counted.
    void Measure(bool measuring)
    {
        ++mPauses;
        mMeasuring = measuring;
    }

private:
    void Run()
    {
        while (!mStop)
        {
            const int pauses = mPauses;
            const auto asked = std::chrono::steady_clock::now();
            SyscallMessagesPollLock();
            const auto waited =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - asked).count();
            SyscallMessagesPollUnLock();
            if (mMeasuring && pauses == mPauses && waited > mLongestWaitUs)
                mLongestWaitUs = waited;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    std::atomic<bool> mStop{false};
    std::atomic<bool> mMeasuring{true};
    std::atomic<int> mPauses{0};
    std::atomic<long long> mLongestWaitUs{0};
    std::thread mThread;
};
} // namespace ChannelModelBenchDetail

using namespace ChannelModelBenchDetail;

static void BM_BuildTheChannels(benchmark::State& state)
{
    // With the system builder, as the program runs: the links are queued.
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cModel model;
        gRegistryRouter->SyscallPoll();
        cPumpStandIn pump;
        for (auto _ : state)
        {
            std::unique_ptr<cChannelManager> channels = model.Build();
            state.PauseTiming();
            pump.Measure(false);
            channels.reset();
            // The links the build queued, worked off as the pump would.
            for (int tick = 0; tick < 20; ++tick)
                DeliverBenchTick();
            SettleFreedMemory();
            pump.Measure(true);
            state.ResumeTiming();
        }
        state.counters["pump_wait_ms"] = pump.LongestWaitMs();
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_BuildTheChannels)->Unit(benchmark::kMillisecond);

static void BM_CreatePlainQObjectsWithTheChannelsNames(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    QStringList names;
    {
        cModel model;
        names = model.Names();
    }
    UninitialiseSyscall();
    std::vector<QObject*> objects(std::size_t(names.size()), nullptr);
    for (auto _ : state)
    {
        for (int i = 0; i < names.size(); ++i)
        {
            objects[std::size_t(i)] = new QObject;
            objects[std::size_t(i)]->setObjectName(names[i]);
        }
        state.PauseTiming();
        for (QObject*& object : objects)
        {
            delete object;
            object = nullptr;
        }
        SettleFreedMemory();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(names.size());
    ReportTickShare(state);
}
BENCHMARK(BM_CreatePlainQObjectsWithTheChannelsNames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
