// Storing and recalling a full show (500 engine and 500 surface scenes and
// both current-settings scenes, all distinct, each about as large as a scene
// of the largest configuration) through the show file manager, beside the
// system's tar with gzip doing the same file work on the same folder: every
// scene file packed on its own, then the show folder packed (store); the show
// unpacked, then every scene file unpacked (recall).
// Goal: the show file manager is no slower. The counter "max_pump_slice_ms"
// is the longest the message pump was held by one delivery of messages and
// ticks during a store or recall (packing runs on the main thread apart).
//
// Beside them a show as users mostly have it: the current settings and the
// given number of stored scenes on each side, every other slot empty. Goal:
// the store grows with what is stored; an empty show (0 stored) in at most
// 100 ms.

#include "BenchSmoke.h"
#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/ShowManagement/cConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace
{
constexpr UWORD cShowBenchCurrent = cSceneArchiverRestorer::cCurrentSettingsScene;
// Records per scene: every channel object of the largest configuration has
// one of a few tens of bytes.
constexpr int cShowBenchRecordsPerScene = 1200;
constexpr int cShowBenchSmokeTarFiles = 4;

template<class tScene>
QByteArray ShowBenchSceneBytes(int side, UWORD number)
{
    tScene scene;
    scene.mHeader.SetName((std::string(side == 0 ? "Engine " : "Surface ") + std::to_string(number)).c_str());
    UBYTE status[32];
    for (int record = 0; record < cShowBenchRecordsPerScene; ++record)
    {
        for (int i = 0; i < int(sizeof(status)); ++i)
            status[i] = UBYTE((record * 7 + i * 3 + number * 13 + side) & 0x3F);
        const std::string name = "Object " + std::to_string(record);
        scene.mData.AddRecord(name.c_str(), status, sizeof(status));
    }
    QByteArray bytes;
    SceneFile::WriteScene(scene, bytes);
    return bytes;
}

// Both scene managers behind the scene controller: every fetch and every
// hand-over is answered on the next delivery.
class cShowBenchScenes : public iShowSceneController
{
public:
    cShowBenchScenes() { SetStoredScenes(cSceneArchiverRestorer::cScenesPerSide); }
    // Scenes 0 to stored - 1 of each side hold a scene, the others are empty
    // slots (a manager answers an empty scene for them); the current settings
    // always hold one.
    void SetStoredScenes(int stored)
    {
        if (stored == mStored)
            return;
        mStored = stored;
        for (UWORD number = 0; number <= cSceneArchiverRestorer::cScenesPerSide; ++number)
        {
            const bool current = number == cSceneArchiverRestorer::cScenesPerSide;
            const UWORD scene = current ? cShowBenchCurrent : number;
            const bool held = current || number < stored;
            mEngine[scene] = held ? ShowBenchSceneBytes<cDedodUriScene>(0, scene) : QByteArray();
            mSurface[scene] = held ? ShowBenchSceneBytes<cSurfaceScene>(1, scene) : QByteArray();
        }
    }
    bool RegisterSceneSection(cSceneArchiverRestorer* section) override
    {
        mSection = section;
        return true;
    }
    bool PostGetDedodUriScene(UWORD scene) override
    {
        mGets.push_back({0, scene});
        return true;
    }
    bool PostGetSurfaceScene(UWORD scene) override
    {
        mGets.push_back({1, scene});
        return true;
    }
    const cDedodUriScene* GetFetchedDedodUriScene() const override { return &mFetchedEngine; }
    const cSurfaceScene* GetFetchedSurfaceScene() const override { return &mFetchedSurface; }
    bool SetDedodUriScene(UWORD, const cDedodUriScene&) override
    {
        mSets.push_back(0);
        return true;
    }
    bool SetSurfaceScene(UWORD, const cSurfaceScene&) override
    {
        mSets.push_back(1);
        return true;
    }
    void RecallCurrentSettings() override {}

    // Answers what was waiting (not what the answers ask for in turn, which
    // waits for the next slice, as a real scene manager's answer would);
    // false when nothing was.
    bool Deliver()
    {
        bool any = false;
        for (size_t waiting = mGets.size(); waiting > 0 && !mGets.empty() && mSection; --waiting)
        {
            const auto get = mGets.front();
            mGets.pop_front();
            if (get.first == 0)
            {
                const QByteArray& bytes = mEngine[get.second];
                if (bytes.isEmpty())
                    mFetchedEngine.Reset();
                else
                    SceneFile::ReadScene(bytes, mFetchedEngine);
                mSection->DedodUriSceneReceived();
            }
            else
            {
                const QByteArray& bytes = mSurface[get.second];
                if (bytes.isEmpty())
                    mFetchedSurface.Reset();
                else
                    SceneFile::ReadScene(bytes, mFetchedSurface);
                mSection->SurfaceSceneReceived();
            }
            any = true;
        }
        for (size_t waiting = mSets.size(); waiting > 0 && !mSets.empty() && mSection; --waiting)
        {
            const int side = mSets.front();
            mSets.pop_front();
            side == 0 ? mSection->DedodUriSceneSet() : mSection->SurfaceSceneSet();
            any = true;
        }
        return any;
    }

private:
    std::map<UWORD, QByteArray> mEngine;
    std::map<UWORD, QByteArray> mSurface;
    std::deque<std::pair<int, UWORD>> mGets;
    std::deque<int> mSets;
    cDedodUriScene mFetchedEngine;
    cSurfaceScene mFetchedSurface;
    cSceneArchiverRestorer* mSection = nullptr;
    int mStored = -1;
};

// The engine's configurations as the configuration sections see them.
class cShowBenchEngine : public iShowEngineConfiguration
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
    bool SendInputConfiguration(const sInputConfigurationSettings&) override { return true; }
    bool GetMIDIChannelNumber(UBYTE& channel) const override
    {
        channel = 1;
        return true;
    }
    bool SetMIDIChannelNumber(UBYTE) override { return true; }
};

class cShowBenchHost : public iShowFileManagerHost
{
public:
    iShowSceneController* GetSceneController() override { return &mScenes; }
    cShowBenchScenes mScenes;
};

// The program's data folders in a temporary root, the message router and one
// show file manager with the scene section, for the whole run.
class cShowBenchSystem
{
public:
    static cShowBenchSystem& Instance()
    {
        static cShowBenchSystem system;
        return system;
    }

    cShowFileManager& Manager() { return *mManager; }
    cShowBenchHost& Host() { return mHost; }
    QString Root() const { return mRoot.path(); }

    void Post(UWORD method, const cKVNetMessage& payload = cKVNetMessage())
    {
        cKVNetMessage message(payload.mLength);
        message.mConnectionId = 0;
        message.mDestination = mManager->GetHandle();
        message.mSource = 0xFFFF;
        message.mMethod = method;
        std::copy(payload.Data(), payload.Data() + payload.mLength, message.Data());
        gRegistryRouter->PostLocalMessage(message);
    }
    // One slice of the message pump: a tick and every delivery it brings.
    void PumpSlice()
    {
        QElapsedTimer timer;
        timer.start();
        cKVNetMessage tick(0);
        tick.mMethod = M_REG_TICK;
        tick.mDestination = 0;
        tick.mSource = 0xFFFF;
        gRegistryRouter->PostLocalMessage(tick);
        gRegistryRouter->SyscallPoll();
        if (mHost.mScenes.Deliver())
            gRegistryRouter->SyscallPoll();
        mLongestSliceMs = std::max(mLongestSliceMs, double(timer.nsecsElapsed()) / 1e6);
    }
    double TakeLongestSliceMs()
    {
        const double longest = mLongestSliceMs;
        mLongestSliceMs = 0;
        return longest;
    }

private:
    cShowBenchSystem()
    {
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        mManager = std::make_unique<cShowFileManager>(&mHost, &mEngine, false);
    }

    QTemporaryDir mRoot;
    cShowBenchHost mHost;
    cShowBenchEngine mEngine;
    std::unique_ptr<cShowFileManager> mManager;
    double mLongestSliceMs = 0;
};

cKVNetMessage ShowBenchKey(bool recall)
{
    cKVNetMessage message;
    const sShowKey key(QStringLiteral("Bench Show"), eShowLocationInternal, 0, QString());
    if (recall)
        key.PutShowKeyInMessage(message, 0, true);
    else
        key.PutShowKeyInMessage(message, 0);
    return message;
}

void ShowBenchStore(cShowBenchSystem& system)
{
    cShowFileManager& manager = system.Manager();
    system.Post(cShowFileManager::eStore, ShowBenchKey(false));
    system.PumpSlice();
    while (manager.IsStoring())
    {
        system.PumpSlice();
        QCoreApplication::processEvents();
    }
}

void BM_ShowFileManager_StoreFullShow(benchmark::State& state)
{
    cShowBenchSystem& system = cShowBenchSystem::Instance();
    system.Host().mScenes.SetStoredScenes(cSceneArchiverRestorer::cScenesPerSide);
    system.TakeLongestSliceMs();
    for (auto _ : state)
        ShowBenchStore(system);
    state.counters["max_pump_slice_ms"] = system.TakeLongestSliceMs();
}

constexpr double cShowBenchEmptyStoreGoalMs = 100.0;

// The argument: the scenes stored on each side, the other slots empty.
void BM_ShowFileManager_StoreShowOfStoredScenes(benchmark::State& state)
{
    cShowBenchSystem& system = cShowBenchSystem::Instance();
    const int stored = int(state.range(0));
    system.Host().mScenes.SetStoredScenes(stored);
    system.TakeLongestSliceMs();
    QElapsedTimer clock;
    double totalMs = 0;
    for (auto _ : state)
    {
        clock.start();
        ShowBenchStore(system);
        totalMs += double(clock.nsecsElapsed()) / 1e6;
    }
    const double storeMs = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0;
    state.counters["store_ms"] = storeMs;
    state.counters["max_pump_slice_ms"] = system.TakeLongestSliceMs();
    if (stored == 0)
        state.counters["goal_met"] = storeMs <= cShowBenchEmptyStoreGoalMs ? 1 : 0;
    system.Host().mScenes.SetStoredScenes(cSceneArchiverRestorer::cScenesPerSide);
}

void BM_ShowFileManager_RecallFullShow(benchmark::State& state)
{
    cShowBenchSystem& system = cShowBenchSystem::Instance();
    cShowFileManager& manager = system.Manager();
    system.Host().mScenes.SetStoredScenes(cSceneArchiverRestorer::cScenesPerSide);
    ShowBenchStore(system);
    system.TakeLongestSliceMs();
    for (auto _ : state)
    {
        system.Post(cShowFileManager::eRecall, ShowBenchKey(true));
        // The show unpacks off the pump; the recall goes on once it is out.
        while (manager.IsUnpacking())
            system.PumpSlice();
        cKVNetMessage granted(1);
        granted.SetDataBufferUBYTE(0, 1);
        system.Post(cShowFileManager::eActivation, granted);
        system.Post(cShowFileManager::eGoAhead);
        system.PumpSlice();
        manager.NewMixerConfiguration(true);
        manager.NewInputConfiguration();
        while (manager.IsRecallPending())
            system.PumpSlice();
    }
    state.counters["max_pump_slice_ms"] = system.TakeLongestSliceMs();
}

bool ShowBenchTar(const QStringList& arguments)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), arguments);
    return tar.waitForFinished(-1) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

// The scene files of a store, written plain into a "Show/Scenes" folder.
QString ShowBenchPlainShow()
{
    static const QString folder = [] {
        cShowBenchSystem& system = cShowBenchSystem::Instance();
        const QString show = system.Root() + QStringLiteral("/tar/Show");
        QDir().mkpath(show + QStringLiteral("/Scenes"));
        QFile version(show + QStringLiteral("/Version.dat"));
        if (version.open(QIODevice::WriteOnly))
            version.write("8\n");
        for (UWORD number = 0; number <= cSceneArchiverRestorer::cScenesPerSide; ++number)
        {
            const UWORD scene = number == cSceneArchiverRestorer::cScenesPerSide ? cShowBenchCurrent : number;
            for (int side = 0; side < 2; ++side)
            {
                const char* prefix =
                    side == 0 ? cSceneArchiverRestorer::cDedodUriPrefix : cSceneArchiverRestorer::cSurfacePrefix;
                QFile file(show + QStringLiteral("/Scenes/") + cSceneArchiverRestorer::SceneFileName(prefix, scene));
                if (file.open(QIODevice::WriteOnly))
                    file.write(side == 0 ? ShowBenchSceneBytes<cDedodUriScene>(0, scene)
                                         : ShowBenchSceneBytes<cSurfaceScene>(1, scene));
            }
        }
        return show;
    }();
    return folder;
}

// The scene files the tar baselines pack one by one: a few in a smoke run,
// where each of the 1,002 would start a process of its own.
QStringList ShowBenchTarFiles(const QString& scenes)
{
    const QStringList files = QDir(scenes).entryList(QStringList(QStringLiteral("*.dat")), QDir::Files);
    return BenchSmokeRun() ? QStringList(files.mid(0, cShowBenchSmokeTarFiles)) : files;
}

void BM_Tar_StoreFullShowFileWork(benchmark::State& state)
{
    const QString show = ShowBenchPlainShow();
    const QString scenes = show + QStringLiteral("/Scenes");
    const QStringList files = ShowBenchTarFiles(scenes);
    for (auto _ : state)
    {
        for (const QString& file : files)
        {
            const QString packed = QString(file).replace(QStringLiteral(".dat"), QStringLiteral(".tar.gz"));
            ShowBenchTar(
                {QStringLiteral("-C"), scenes, QStringLiteral("-czf"), scenes + QLatin1Char('/') + packed, file});
        }
        ShowBenchTar({QStringLiteral("-C"), show + QStringLiteral("/.."), QStringLiteral("-czf"),
                      show + QStringLiteral("/../Bench Show.tar.gz"), QStringLiteral("Show")});
        state.PauseTiming();
        for (const QString& packed : QDir(scenes).entryList(QStringList(QStringLiteral("*.tar.gz")), QDir::Files))
            QFile::remove(scenes + QLatin1Char('/') + packed);
        state.ResumeTiming();
    }
}

void BM_Tar_RecallFullShowFileWork(benchmark::State& state)
{
    const QString show = ShowBenchPlainShow();
    const QString scenes = show + QStringLiteral("/Scenes");
    const QStringList files = ShowBenchTarFiles(scenes);
    // The packed show of the store work.
    for (const QString& file : files)
        ShowBenchTar(
            {QStringLiteral("-C"), scenes, QStringLiteral("-czf"),
             scenes + QLatin1Char('/') + QString(file).replace(QStringLiteral(".dat"), QStringLiteral(".tar.gz")),
             file});
    const QString archive = show + QStringLiteral("/../Recall Show.tar.gz");
    ShowBenchTar({QStringLiteral("-C"), show + QStringLiteral("/.."), QStringLiteral("-czf"), archive,
                  QStringLiteral("--exclude=*.dat"), QStringLiteral("Show")});
    const QString out = show + QStringLiteral("/../out");
    for (auto _ : state)
    {
        state.PauseTiming();
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        state.ResumeTiming();
        ShowBenchTar({QStringLiteral("-C"), out, QStringLiteral("-xzf"), archive});
        const QString unpacked = out + QStringLiteral("/Show/Scenes");
        for (const QString& file : files)
        {
            const QString packed =
                unpacked + QLatin1Char('/') + QString(file).replace(QStringLiteral(".dat"), QStringLiteral(".tar.gz"));
            ShowBenchTar({QStringLiteral("-C"), unpacked, QStringLiteral("-xzf"), packed});
            QFile::remove(packed);
            QFile::remove(unpacked + QLatin1Char('/') + file);
        }
    }
}
} // namespace

BENCHMARK(BM_ShowFileManager_StoreFullShow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(BenchIterations(3));
BENCHMARK(BM_ShowFileManager_StoreShowOfStoredScenes)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(BenchIterations(3));
BENCHMARK(BM_Tar_StoreFullShowFileWork)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));
BENCHMARK(BM_ShowFileManager_RecallFullShow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(BenchIterations(3));
BENCHMARK(BM_Tar_RecallFullShowFileWork)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Trace lines stay out of the results.
    SetTracePrintStream(stderr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
