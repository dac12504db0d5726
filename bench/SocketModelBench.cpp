// Building every socket of the user interface's patching model on the GUI
// thread (942 inputs and 824 outputs, each claiming its point, the switches
// of those that have them bound and their links queued with the system
// builder, the list-picker sets), beside creating as many plain QObjects
// with the same names, in the same run. While each builds, a thread takes
// the message-pump lock over and over, as the pump does every tick:
// "longest_lock_ms" is the longest it waited, the longest the build held the
// pump off at once. The sockets' run reports "ratio", its time over the
// plain objects' time measured earlier in the same run. The goals: the lock
// never held longer than two ticks (40 ms) at once, the build within 3x of
// the baseline. Run it through scripts/vantor-bench or from an optimised
// build of its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace SocketModelBenchDetail
{
// Seconds per build of the plain objects; 0 until it ran.
double gPlainSeconds = 0;

class cBenchConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings::Default();
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }
};

// The patch model the sockets are built on, and the sockets' names.
struct sModel
{
    sModel()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mPoints.reset(new cAudioSendReceivePointManager(cAudioSendReceivePointManager::cObjectName, nullptr, nullptr,
                                                        sUnitAddress{}));
        mServices.mPoints = mPoints.get();
        cSocketManager sockets(&mServices, sSocketCounts());
        for (cSocket* socket : sockets.GetAllSockets())
            mNames.push_back(socket->GetName());
    }
    ~sModel()
    {
        mPoints.reset();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }

    cBenchConfiguration mConfiguration;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    sSocketServices mServices;
    std::vector<QString> mNames;
};

} // namespace SocketModelBenchDetail

static void BM_PlainObjects(benchmark::State& state)
{
    using namespace SocketModelBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sModel model;
        double longest = 0;
        double seconds = 0;
        for (auto _ : state)
        {
            std::vector<std::unique_ptr<QObject>> objects;
            cBenchLockProbe probe;
            const auto start = std::chrono::steady_clock::now();
            for (const QString& name : model.mNames)
            {
                objects.emplace_back(new QObject);
                objects.back()->setObjectName(name);
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, probe.LongestMilliseconds());
            state.PauseTiming();
            objects.clear();
            DrainBenchTicksAndEvents();
            SettleFreedMemory();
            state.ResumeTiming();
        }
        gPlainSeconds = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
        state.counters["objects"] = double(model.mNames.size());
        state.counters["longest_lock_ms"] = longest;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_PlainObjects)->Unit(benchmark::kMillisecond);

static void BM_Sockets(benchmark::State& state)
{
    using namespace SocketModelBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sModel model;
        double longest = 0;
        double seconds = 0;
        int sockets = 0;
        for (auto _ : state)
        {
            std::unique_ptr<cSocketManager> manager;
            cBenchLockProbe probe;
            const auto start = std::chrono::steady_clock::now();
            manager.reset(new cSocketManager(&model.mServices, sSocketCounts()));
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, probe.LongestMilliseconds());
            state.PauseTiming();
            sockets = manager->GetAllSockets().size();
            DrainBenchTicksAndEvents();
            manager.reset();
            DrainBenchTicksAndEvents();
            SettleFreedMemory();
            state.ResumeTiming();
        }
        const double perBuild = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
        state.counters["sockets"] = sockets;
        state.counters["longest_lock_ms"] = longest;
        if (perBuild > 0 && gPlainSeconds > 0)
            state.counters["ratio"] = perBuild / gPlainSeconds;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_Sockets)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
