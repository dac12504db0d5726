// The engine's scenes, over the whole engine as its root builds it with the
// default parts (every object the store list names, in a temporary folder):
//
// - a store: from command 258 to the manager's reply;
// - a recall through parameter 0, to the recall-complete report (parameter 3,
//   method 4099), the capture of the undo scene included. That capture takes
//   the working scene, so this recall always reads the scene's file;
// - a recall through parameter 2 with the scene already held (warm) and with
//   the working scene taken by another scene first, so the file is read
//   (cold); the difference is the cost of the file;
// - beside them, the same bytes as a plain file: written and flushed, read back;
// - the recall's message burst (parameter 0): the most messages pending at
//   any moment ("peak", so the most a tick can find at its gate) and the
//   20 ms ticks from the command until the queue is empty ("ticks").
// The goals: store and recall each under 100 ms, the burst below the
// 5,000-message tick gate and drained within five ticks.
//
// The engine runs with every one of the 64 buses in use (every kind of bus
// present); SCENE_BENCH_DEFAULT_LAYOUT=1 keeps the engine's default layout,
// SCENE_BENCH_TRACES=1 keeps the trace lines.
//
// Run it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSmoke.h"
#include "BenchEngineRoot.h"
#include "BenchMixerChange.h"
#include "BenchSupport.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace SceneBenchDetail
{
// The client of the scene manager: sends its commands and notes the store
// replies and the recall-complete reports.
class cSceneBenchClient : public cNetObject
{
public:
    cSceneBenchClient()
        : cNetObject("Scene bench client", 1, false, false)
    {
    }
    ~cSceneBenchClient() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            ++mStoreReplies;
        else if (message.mMethod == M_REPLY_FAIL)
            ++mStoreFailures;
        else if (message.mMethod == cRecallCompleteMethod)
        {
            ++mRecallsComplete;
            mLastRecallComplete = message.mLength >= 2 ? message.GetDataBufferUWORD(0) : 0xFFFF;
        }
        else
            cNetObject::EntrypointMessage(message);
    }

    // Posts a command with a scene number to the manager (not delivered).
    void PostCommand(UWORD manager, UWORD method, UWORD scene)
    {
        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = manager;
        message.mSource = GetHandle();
        message.mMethod = method;
        message.SetDataBufferUWORD(0, scene);
        gRegistryRouter->PostLocalMessage(message);
    }

    static constexpr UWORD cRecallCompleteMethod = PARAMETER_BASE + 3;
    long mStoreReplies = 0;
    long mStoreFailures = 0;
    long mRecallsComplete = 0;
    UWORD mLastRecallComplete = 0xFFFF;
};

// The engine in a temporary folder, with the client subscribed to the
// recall-complete report.
class cEngineRig
{
public:
    cEngineRig()
    {
        mManager = dynamic_cast<cZEMDedodUriSceneManager*>(mEngine.Box().GetSceneManager());
        mClient.reset(new cSceneBenchClient);
        if (!qEnvironmentVariableIsSet("SCENE_BENCH_DEFAULT_LAYOUT"))
            UseEveryBus();
        if (mManager)
            PostBenchSubscription(mManager->GetHandle(), mClient->GetHandle(), cSceneBenchClient::cRecallCompleteMethod,
                                  cSceneManager::RECALL_COMPLETE_PARAMETER);
        gRegistryRouter->SyscallPoll();
    }
    ~cEngineRig() { mClient.reset(); }

    // Every one of the 64 buses in use, every kind of bus present, set as a
    // client would (method 4103 of the identification, the scenes rescanned).
    void UseEveryBus()
    {
        sMixerConfigurationSettings every;
        every.mNumberOfMonoGroups = 8;
        every.mNumberOfStereoGroups = 4;
        every.mNumberOfMonoFXSends = 8;
        every.mNumberOfStereoFXSends = 4;
        every.mNumberOfMonoAuxes = 12;
        every.mNumberOfStereoAuxes = 4;
        every.mNumberOfMonoMatrices = 4;
        every.mNumberOfStereoMatrices = 2;
        every.mMainMixMode = eMainMixLR;
        every.mMainLRStereo = true;
        every.mNumberOfPAFLs = 1;
        PostBenchMixerConfiguration(mEngine.Box().GetIdentification()->GetHandle(), mClient->GetHandle(), every);
        gRegistryRouter->SyscallPoll();
    }
    int Mixes() const { return mEngine.Box().GetIdentification()->GetMixerConfiguration().GetNumberOfMixes(); }

    bool IsUp() const { return mManager != nullptr; }
    UWORD Manager() const { return mManager->GetHandle(); }
    cZEMDedodUriSceneManager& SceneManager() { return *mManager; }
    cSceneBenchClient& Client() { return *mClient; }

    // Stores scene and delivers everything it causes; true on M_REPLY_OK.
    bool Store(UWORD scene)
    {
        const long before = mClient->mStoreReplies;
        mClient->PostCommand(Manager(), cSceneManager::STORE_COMMAND, scene);
        gRegistryRouter->SyscallPoll();
        return mClient->mStoreReplies == before + 1;
    }
    // Recalls scene through method (parameter 0 or 2) and delivers everything
    // it causes; true when it ended with the recall-complete report of scene
    // (parameter 0) or delivered (parameter 2).
    bool Recall(UWORD method, UWORD scene)
    {
        const long before = mClient->mRecallsComplete;
        mClient->PostCommand(Manager(), method, scene);
        gRegistryRouter->SyscallPoll();
        if (method != cSceneManager::RECALL_PARAMETER)
            return mManager->State() == cSceneManager::IDLE;
        return mClient->mRecallsComplete == before + 1 && mClient->mLastRecallComplete == scene;
    }

    // The file of a stored scene (the one file under the root named so).
    QString SceneFile(UWORD scene) const
    {
        const QString name = QStringLiteral("Scene %1.dat").arg(int(scene) + 1);
        QDirIterator files(mEngine.Path(), QStringList() << name, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext() ? files.next() : QString();
    }
    QString ScratchPath() const { return mEngine.FilePath("plain.dat"); }

private:
    cBenchEngineRoot mEngine;
    cZEMDedodUriSceneManager* mManager = nullptr;
    std::unique_ptr<cSceneBenchClient> mClient;
};

cEngineRig* gRig = nullptr;

// The scene every benchmark uses, and the one that takes the working scene for a cold recall.
constexpr UWORD cBenchScene = 0;
constexpr UWORD cOtherScene = 1;

bool RigReady(benchmark::State& state)
{
    if (!gRig || !gRig->IsUp())
    {
        state.SkipWithError("the engine or its \"DedodUri Scene Manager\" did not come up");
        return false;
    }
    return true;
}

void ReportSceneSize(benchmark::State& state)
{
    state.counters["bytes"] = double(QFileInfo(gRig->SceneFile(cBenchScene)).size());
    state.counters["mixes"] = gRig->Mixes();
}

// What the working scene holds when a timed recall starts.
enum eWorkingScene : int
{
    eAsItComes,    // whatever the recall before left (parameter 0: the undo scene)
    eSceneHeld,    // the recalled scene itself
    eSceneDropped, // another scene: the recall reads the file
};

// Stores the scene, then recalls it through method every iteration, the
// working scene as asked (set outside the timing).
void MeasureRecalls(benchmark::State& state, UWORD method, eWorkingScene working)
{
    if (!RigReady(state) || !gRig->Store(cBenchScene) || (working == eSceneHeld && !gRig->Recall(method, cBenchScene)))
    {
        state.SkipWithError("the scene could not be stored or first recalled");
        return;
    }
    for (auto _ : state)
    {
        if (working == eSceneDropped)
        {
            state.PauseTiming();
            const bool dropped = gRig->Store(cOtherScene) && gRig->SceneManager().SceneSceneNumber() == cOtherScene;
            state.ResumeTiming();
            if (!dropped)
            {
                state.SkipWithError("the working scene could not be dropped");
                break;
            }
        }
        if (!gRig->Recall(method, cBenchScene))
        {
            state.SkipWithError("the recall did not finish (parameter 0: did not report complete for its scene)");
            break;
        }
    }
    ReportSceneSize(state);
}

// Watches the router's queue from another thread while the poll runs: the
// most messages pending at any moment (what a tick arriving then would see at
// its gate) and the ticks from the command until the queue has drained.
class cBurstWatcher
{
public:
    cBurstWatcher()
        : mStart(std::chrono::steady_clock::now())
    {
        mThread = std::thread([this] { Watch(); });
    }
    ~cBurstWatcher() { Stop(); }

    void Stop()
    {
        if (mThread.joinable())
        {
            mDone.store(true, std::memory_order_release);
            mThread.join();
        }
    }
    ULONG Peak() const { return mPeak; }
    // Ticks from the command to the drained queue (1 when it drained within the first).
    long Ticks() const { return mTicks; }

private:
    void Watch()
    {
        // The count is two loads apart: a watcher pre-empted between them
        // reads too many, so each sample is the smaller of two reads. The
        // pause keeps the watcher off the counters the poll writes.
        while (!mDone.load(std::memory_order_acquire))
        {
            const ULONG first = gRegistryRouter->GetNumberOfMessagesInBuffer();
            const ULONG second = gRegistryRouter->GetNumberOfMessagesInBuffer();
            mPeak = std::max(mPeak, std::min(first, second));
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        const auto tick = std::chrono::milliseconds(cActionTickDriver::cTickPeriodMs);
        mTicks = long((std::chrono::steady_clock::now() - mStart) / tick) + 1;
    }

    std::chrono::steady_clock::time_point mStart;
    std::atomic<bool> mDone{false};
    ULONG mPeak = 0;
    long mTicks = 0;
    std::thread mThread;
};
} // namespace SceneBenchDetail

// A full store of the engine: command 258 to the manager's reply.
static void BM_Store(benchmark::State& state)
{
    using namespace SceneBenchDetail;
    if (!RigReady(state))
        return;
    for (auto _ : state)
    {
        if (!gRig->Store(cBenchScene))
        {
            state.SkipWithError("the store was not answered M_REPLY_OK");
            break;
        }
    }
    ReportSceneSize(state);
}
BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond);

// A recall through parameter 0 to recall complete, the undo capture included.
static void BM_RecallParameter0(benchmark::State& state)
{
    SceneBenchDetail::MeasureRecalls(state, cSceneManager::RECALL_PARAMETER, SceneBenchDetail::eAsItComes);
}
BENCHMARK(BM_RecallParameter0)->Unit(benchmark::kMillisecond);

// A recall through parameter 2, the scene already held: no file is read.
static void BM_RecallWarm(benchmark::State& state)
{
    SceneBenchDetail::MeasureRecalls(state, cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER,
                                     SceneBenchDetail::eSceneHeld);
}
BENCHMARK(BM_RecallWarm)->Unit(benchmark::kMillisecond);

// A recall through parameter 2 after another scene took the working scene
// (a store of it, not timed): the file is read.
static void BM_RecallCold(benchmark::State& state)
{
    SceneBenchDetail::MeasureRecalls(state, cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER,
                                     SceneBenchDetail::eSceneDropped);
}
BENCHMARK(BM_RecallCold)->Unit(benchmark::kMillisecond);

// The stored scene's bytes written to a plain file and flushed.
static void BM_PlainFileWrite(benchmark::State& state)
{
    using namespace SceneBenchDetail;
    if (!RigReady(state) || !gRig->Store(cBenchScene))
    {
        state.SkipWithError("the scene could not be stored or first recalled");
        return;
    }
    QFile source(gRig->SceneFile(cBenchScene));
    if (!source.open(QIODevice::ReadOnly))
    {
        state.SkipWithError("the stored scene's file was not found");
        return;
    }
    const QByteArray bytes = source.readAll();
    for (auto _ : state)
    {
        QFile file(gRig->ScratchPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush())
        {
            state.SkipWithError("the plain file could not be written");
            break;
        }
        file.close();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_PlainFileWrite)->Unit(benchmark::kMillisecond);

// The same bytes read back from the plain file.
static void BM_PlainFileRead(benchmark::State& state)
{
    using namespace SceneBenchDetail;
    if (!RigReady(state))
        return;
    double size = 0;
    for (auto _ : state)
    {
        QFile file(gRig->ScratchPath());
        if (!file.open(QIODevice::ReadOnly))
        {
            state.SkipWithError("the plain file was not there to read");
            break;
        }
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
        size = double(bytes.size());
    }
    state.counters["bytes"] = size;
}
BENCHMARK(BM_PlainFileRead)->Unit(benchmark::kMillisecond);

// The message burst of a recall through parameter 0, watched from another thread.
static void BM_RecallBurst(benchmark::State& state)
{
    using namespace SceneBenchDetail;
    if (!RigReady(state) || !gRig->Store(cBenchScene))
    {
        state.SkipWithError("the scene could not be stored or first recalled");
        return;
    }
    ULONG peak = 0;
    long ticks = 0;
    for (auto _ : state)
    {
        cBurstWatcher watcher;
        const bool complete = gRig->Recall(cSceneManager::RECALL_PARAMETER, cBenchScene);
        watcher.Stop();
        if (!complete)
        {
            state.SkipWithError("the recall did not report complete for its scene");
            break;
        }
        peak = std::max(peak, watcher.Peak());
        ticks = std::max(ticks, watcher.Ticks());
    }
    state.counters["peak"] = double(peak);
    state.counters["ticks"] = double(ticks);
    state.counters["below_gate"] = peak < cActionTickDriver::cQueueGate ? 1 : 0;
    state.counters["within_5_ticks"] = ticks <= 5 ? 1 : 0;
}
BENCHMARK(BM_RecallBurst)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::FILE* devNull = qEnvironmentVariableIsSet("SCENE_BENCH_TRACES") ? nullptr : std::fopen("/dev/null", "w");
    if (devNull)
        SetTracePrintStream(devNull);
    benchmark::Initialize(&argc, argv);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        SceneBenchDetail::cEngineRig rig;
        SceneBenchDetail::gRig = &rig;
        benchmark::RunSpecifiedBenchmarks();
        SceneBenchDetail::gRig = nullptr;
    }
    UninitialiseSyscall();
    benchmark::Shutdown();
    SetTracePrintStream(nullptr);
    if (devNull)
        std::fclose(devNull);
    return 0;
}
