// A mixer configuration change in the user interface's model on the GUI
// thread, as the holder passes it on (the routing tables, the patch points,
// the channels, their proxies, the listen buses and the thirteen scene-safes
// models rebuilt in place, and the DCA membership drivers, every DCA filled
// before each change, emptied by it once the system builder is idle), beside
// creating as many plain QObjects as the change makes drivers and links with
// all DCAs filled (about 4,900), in the same run. "engine:0" runs without an
// engine, so that the drivers' links wait for the engine's objects;
// "engine:1" with the whole engine in the process, as the offline program
// has it, so that they are made.
//
// The GUI is blocked for the change itself and then for the deletions it
// handed to the event loop and for each event-loop turn until the DCA
// drivers are rebuilt: "longest_blocked_ms" is the longest of these spans
// over all changes, "ticks" that span in 20 ms ticks, and "goal_met" 1 when
// no span was over 5 ticks; "change_ms", "deletions_ms" and
// "rebuild_turn_ms" are the longest of each kind (with the builder idle, the
// drivers are rebuilt in the first turn after the change), "change_cpu_ms" the most
// processor time a change took (on a loaded machine the spans also hold the
// time the thread waited for a processor). While it runs, a thread
// takes the message-pump lock over and over: "longest_lock_ms" is the
// longest it waited. "ratio" is a change's time over the plain objects'
// time. "fill_ms" is the longest the GUI was blocked filling every DCA
// (outside the change; the holder does it once, a while after it is built),
// and "dca_drivers" how many drivers that made. Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchEngineRoot.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace ConfigurationChangeBenchDetail
{
// Drivers and links of a configuration change with every DCA filled.
constexpr int cDriversAndLinks = 4900;
constexpr double cTickMilliseconds = 20.0;
constexpr double cGoalTicks = 5.0;

// Seconds per batch of plain objects; 0 until it ran.
double gPlainSeconds = 0;

// Two configurations the change moves between: the default, and one whose
// groups, auxes and matrices move every mix channel but the mains.
class cBenchConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings::Default();
        if (mOther.load())
        {
            settings.mNumberOfMonoGroups = 4;
            settings.mNumberOfStereoGroups = 2;
            settings.mNumberOfMonoAuxes = 6;
            settings.mNumberOfStereoAuxes = 4;
        }
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }
    std::atomic<bool> mOther{false};
};

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The calling thread's processor time: what a span cost, whatever else the
// machine ran meanwhile.
double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// Ticks and event-loop turns until the system builder has made (or parked)
// every link queued so far, within 20 s.
void SettleBuilder()
{
    const auto start = std::chrono::steady_clock::now();
    while (gSystemBuilder && gSystemBuilder->IsBusy() && MillisecondsSince(start) < 20000)
    {
        DeliverBenchTick();
        QCoreApplication::processEvents();
    }
}
} // namespace ConfigurationChangeBenchDetail

static void BM_PlainObjects(benchmark::State& state)
{
    using namespace ConfigurationChangeBenchDetail;
    double seconds = 0;
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<QObject>> objects;
        objects.reserve(cDriversAndLinks);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < cDriversAndLinks; ++i)
        {
            objects.emplace_back(new QObject);
            objects.back()->setObjectName(QStringLiteral("Driver %1").arg(i));
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
    gPlainSeconds = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
    state.counters["objects"] = cDriversAndLinks;
    ReportTickShare(state);
}
BENCHMARK(BM_PlainObjects)->Unit(benchmark::kMillisecond);

static void BM_MixerConfigurationChange(benchmark::State& state)
{
    using namespace ConfigurationChangeBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // With the engine in the process (as the offline program has it) the
        // drivers' links are made; without it they wait for the engine's
        // objects.
        std::unique_ptr<cBenchEngineRoot> engine(state.range(0) != 0 ? new cBenchEngineRoot : nullptr);
        cBenchConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->Init();
        holder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        SettleBuilder();
        cMultiChannelDCADriverHolder* dca = holder->GetMultiChannelDCADriverHolder();
        double longestBlocked = 0;
        double longestLock = 0;
        double changeSeconds = 0;
        double longestFill = 0;
        double longestChange = 0;
        double longestChangeCpu = 0;
        double longestDeletions = 0;
        double longestRebuildTurn = 0;
        int dcaDrivers = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            const auto fillStart = std::chrono::steady_clock::now();
            dca->CreateAllDrivers();
            longestFill = std::max(longestFill, MillisecondsSince(fillStart));
            dcaDrivers = 0;
            for (int d = 0; d < cMultiChannelDCADriverHolder::cNumberOfDCAs; ++d)
                dcaDrivers += dca->IsFilled(d) ? int(dca->GetRelevantChannels().size()) : 0;
            DrainBenchTicksAndEvents();
            SettleBuilder();
            state.ResumeTiming();
            configuration.mOther.store(!configuration.mOther.load());
            cBenchLockProbe probe;
            auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            holder->NewMixerConfiguration();
            const double change = MillisecondsSince(start);
            longestChangeCpu = std::max(longestChangeCpu, ThreadCpuMilliseconds() - cpuStart);
            start = std::chrono::steady_clock::now();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double deletions = MillisecondsSince(start);
            // The DCA drivers hear of the change on the next turn of the
            // event loop and go once the builder is idle: each turn until
            // then is a span of its own.
            double rebuild = 0;
            double longestTurn = 0;
            const auto waitStart = std::chrono::steady_clock::now();
            bool firstTurn = true;
            while ((firstTurn || dca->IsRebuilding()) && MillisecondsSince(waitStart) < 20000)
            {
                firstTurn = false;
                DeliverBenchTick();
                start = std::chrono::steady_clock::now();
                QCoreApplication::processEvents();
                const double turn = MillisecondsSince(start);
                rebuild += turn;
                longestTurn = std::max(longestTurn, turn);
            }
            changeSeconds += (change + deletions + rebuild) / 1000.0;
            longestBlocked = std::max({longestBlocked, change, deletions, longestTurn});
            longestChange = std::max(longestChange, change);
            longestDeletions = std::max(longestDeletions, deletions);
            longestRebuildTurn = std::max(longestRebuildTurn, longestTurn);
            longestLock = std::max(longestLock, probe.LongestMilliseconds());
            state.PauseTiming();
            DrainBenchTicksAndEvents();
            state.ResumeTiming();
        }
        const double perChange = state.iterations() > 0 ? changeSeconds / double(state.iterations()) : 0;
        state.counters["longest_blocked_ms"] = longestBlocked;
        state.counters["ticks"] = longestBlocked / cTickMilliseconds;
        state.counters["goal_met"] = longestBlocked <= cGoalTicks * cTickMilliseconds ? 1 : 0;
        state.counters["longest_lock_ms"] = longestLock;
        state.counters["fill_ms"] = longestFill;
        state.counters["change_ms"] = longestChange;
        state.counters["change_cpu_ms"] = longestChangeCpu;
        state.counters["deletions_ms"] = longestDeletions;
        state.counters["rebuild_turn_ms"] = longestRebuildTurn;
        state.counters["dca_drivers"] = dcaDrivers;
        if (perChange > 0 && gPlainSeconds > 0)
            state.counters["ratio"] = perChange / gPlainSeconds;
        // What the change went through: the stereo groups of both
        // configurations (the channels whose keys moved) and the models.
        const auto stereoGroups = [holder] {
            int count = 0;
            for (cChannel* channel : holder->GetChannelManager()->GetAllMixOutputChannels())
                count += channel->GetChannelStripKey().mType == eChannelStripStereoGroup ? 1 : 0;
            return count;
        };
        const int before = stereoGroups();
        configuration.mOther.store(!configuration.mOther.load());
        holder->NewMixerConfiguration();
        state.counters["stereo_group_channels"] = before;
        state.counters["stereo_group_channels_other"] = stereoGroups();
        state.counters["models"] = holder->GetSafesModelManager()->GetModels()->count();
        ReportTickShare(state);
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MixerConfigurationChange)->ArgName("engine")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
