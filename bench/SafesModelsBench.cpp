// The thirteen scene-safes category models over the channel model's proxies,
// on the default mixer (argument 0) and on one of 48 mono auxes and 16 mono
// FX sends (argument 1): the cold build, beside creating as many plain
// QObjects with a hash insert and two connections each, in the same
// iteration ("ratio", goal: within 2 times, "goal_met" also needs the build
// under 1 s), with the teardown of all thirteen after it ("teardown_ms"); the
// teardown of a build whose recalculations were never delivered, as at a stop
// right after the start ("ratio" to that build, goal: below it); an unchanged
// rebuild ("ratio" to the cold build, goal: under
// 20 % and no new object, "new_objects"); a rebuild after two more auxes;
// and the drain of the recalculations one setting of every cell posts. Run
// it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QSet>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace SafesModelsBenchDetail
{
using tClock = std::chrono::steady_clock;

double Seconds(tClock::time_point since)
{
    return std::chrono::duration<double>(tClock::now() - since).count();
}

sMixerConfigurationSettings Mixer(int which, int moreAuxes = 0)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    if (which == 1)
    {
        mixer = sMixerConfigurationSettings();
        mixer.mNumberOfMonoAuxes = 48;
        mixer.mNumberOfMonoFXSends = 16;
    }
    mixer.mNumberOfMonoAuxes = UBYTE(mixer.mNumberOfMonoAuxes - moreAuxes);
    return mixer;
}

// The channel model and its proxies on one mixer.
class cWorld
{
public:
    explicit cWorld(const sMixerConfigurationSettings& mixer)
        : mNames(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{})
        , mPoints(cAudioSendReceivePointManager::cObjectName, &mNames, nullptr, sUnitAddress{})
        , mMixer(mixer)
        , mChannels(&mPoints, mixer, mInput)
        , mProxies(&mChannels, mixer)
    {
    }
    void NewMixer(const sMixerConfigurationSettings& mixer)
    {
        mMixer = mixer;
        mPoints.NewMixerConfiguration();
        mChannels.NewMixerConfiguration(mixer, mInput, false);
        mProxies.NewMixerConfiguration(mixer);
    }
    std::unique_ptr<cSafesModelManager> Models()
    {
        cSafesModelManager::sSources sources;
        sources.mMixer = [this] { return mMixer; };
        sources.mProxies = [this]() -> const cChannelProxyManager* { return &mProxies; };
        sources.mSurfaceType = [] { return eUnitTypeZEM168Surface; };
        return std::make_unique<cSafesModelManager>(sources);
    }

private:
    cUINameColourManager mNames;
    cAudioSendReceivePointManager mPoints;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    cChannelManager mChannels;
    cChannelProxyManager mProxies;
};

void Drain()
{
    for (int pass = 0; pass < 16; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every header and cell of the models: their children.
QSet<QObject*> Nodes(const cSafesModelManager& models)
{
    QSet<QObject*> nodes;
    for (cSafesModel* model : models.GetModels()->toList())
    {
        for (QObject* child : model->findChildren<QObject*>())
            nodes.insert(child);
    }
    return nodes;
}

// As many plain objects, each entered in a hash and connected twice.
double Baseline(int objects)
{
    QObject receiver;
    QHash<quint32, QObject*> table;
    std::vector<std::unique_ptr<QObject>> made;
    made.reserve(std::size_t(objects));
    const tClock::time_point start = tClock::now();
    for (int i = 0; i < objects; ++i)
    {
        made.push_back(std::make_unique<QObject>());
        QObject* object = made.back().get();
        table.insert(quint32(i), object);
        QObject::connect(object, &QObject::objectNameChanged, &receiver, &QObject::deleteLater);
        QObject::connect(object, &QObject::destroyed, &receiver, &QObject::deleteLater);
    }
    const double seconds = Seconds(start);
    made.clear();
    return seconds;
}
} // namespace SafesModelsBenchDetail

using namespace SafesModelsBenchDetail;

static void BM_ColdBuild(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cWorld world(Mixer(int(state.range(0))));
        double cold = 0;
        double baseline = 0;
        double largest = 0;
        double teardown = 0;
        int objects = 0;
        for (auto _ : state)
        {
            tClock::time_point start = tClock::now();
            std::unique_ptr<cSafesModelManager> models = world.Models();
            Drain();
            const double seconds = Seconds(start);
            state.PauseTiming();
            objects = Nodes(*models).size();
            start = tClock::now();
            models.reset();
            Drain();
            teardown += Seconds(start);
            cold += seconds;
            largest = std::max(largest, seconds);
            baseline += Baseline(objects);
            SettleFreedMemory();
            state.ResumeTiming();
        }
        const double ratio = baseline > 0 ? cold / baseline : 0;
        state.counters["objects"] = objects;
        state.counters["baseline_ms"] = 1000 * baseline / double(state.iterations());
        state.counters["teardown_ms"] = 1000 * teardown / double(state.iterations());
        state.counters["ratio"] = ratio;
        state.counters["largest_ms"] = 1000 * largest;
        state.counters["goal_met"] = ratio <= 2.0 && largest < 1.0 ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ColdBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Built and deleted before the event loop ran: the teardown beside the build.
static void BM_TeardownUndelivered(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cWorld world(Mixer(int(state.range(0))));
        double built = 0;
        double teardown = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            tClock::time_point start = tClock::now();
            std::unique_ptr<cSafesModelManager> models = world.Models();
            built += Seconds(start);
            state.ResumeTiming();
            start = tClock::now();
            models.reset();
            Drain();
            teardown += Seconds(start);
            state.PauseTiming();
            SettleFreedMemory();
            state.ResumeTiming();
        }
        const double ratio = built > 0 ? teardown / built : 0;
        state.counters["build_ms"] = 1000 * built / double(state.iterations());
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = ratio < 1.0 ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_TeardownUndelivered)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_UnchangedRebuild(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cWorld world(Mixer(int(state.range(0))));
        tClock::time_point start = tClock::now();
        std::unique_ptr<cSafesModelManager> models = world.Models();
        Drain();
        const double cold = Seconds(start);
        const QSet<QObject*> before = Nodes(*models);
        double rebuilt = 0;
        for (auto _ : state)
        {
            start = tClock::now();
            models->InputConfigChanged();
            Drain();
            rebuilt += Seconds(start);
        }
        const int created = (Nodes(*models) - before).size();
        const double ratio = cold > 0 ? rebuilt / double(state.iterations()) / cold : 0;
        state.counters["cold_ms"] = 1000 * cold;
        state.counters["ratio"] = ratio;
        state.counters["new_objects"] = created;
        state.counters["goal_met"] = ratio < 0.2 && created == 0 ? 1 : 0;
        models.reset();
        Drain();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_UnchangedRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two auxes come and go: each iteration is the rebuild after the change.
static void BM_TwoMoreAuxes(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        const int which = int(state.range(0));
        cWorld world(Mixer(which, 2));
        std::unique_ptr<cSafesModelManager> models = world.Models();
        Drain();
        bool more = false;
        double largest = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            more = !more;
            world.NewMixer(Mixer(which, more ? 0 : 2));
            state.ResumeTiming();
            const tClock::time_point start = tClock::now();
            models->MixerConfigChanged(false);
            Drain();
            largest = std::max(largest, Seconds(start));
        }
        state.counters["largest_ms"] = 1000 * largest;
        state.counters["goal_met"] = largest < 1.0 ? 1 : 0;
        models.reset();
        Drain();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_TwoMoreAuxes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every model's all cell set, then the recalculations it posted delivered.
static void BM_EventDrain(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cWorld world(Mixer(int(state.range(0))));
        std::unique_ptr<cSafesModelManager> models = world.Models();
        Drain();
        bool on = false;
        for (auto _ : state)
        {
            state.PauseTiming();
            on = !on;
            for (cSafesModel* model : models->GetModels()->toList())
                model->allNode()->setOnGS(on ? cSceneSafeNode::On : cSceneSafeNode::Off);
            state.ResumeTiming();
            Drain();
        }
        models.reset();
        Drain();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_EventDrain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
