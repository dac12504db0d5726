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

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/cYKBoxPartFactory.h"
#include "DedodUri/Core/iYKBoxAudioCore.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iEngineRootParts.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace
{
// An engine object that answers every sync request with a zero byte.
class cBenchStandInObject : public cNetObject
{
public:
    cBenchStandInObject(const char* name, UWORD parameters)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cBenchStandInObject() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, 0);
        SyscallSendMessage(mOutMessage);
    }
};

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

int gBenchArgc = 1;
char gBenchProgramName[] = "StartupBench";
char* gBenchArgv[] = {gBenchProgramName, nullptr};

// Milliseconds to the connected offline state; negative when it was not reached.
double BenchVantorStartup()
{
    QElapsedTimer clock;
    clock.start();
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    QApplication application(gBenchArgc, gBenchArgv);
    QTemporaryDir root;
    SetApplicationNames();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.filePath("settings"));
    cFileLocations::SetRootFolders(root.filePath("home"), root.filePath("data"));
    QSettings().setValue(QLatin1String(gSettingsKeyShowInitialSetup), false);

    cUnitFinder::sNetwork finders;
    finders.mTarget = QHostAddress(QHostAddress::LocalHost);
    finders.mBindAddresses = {QHostAddress(QHostAddress::LocalHost)};
    finders.mPeriodMs = 0;
    cApplicationLauncher::SetUnitFinderNetwork(finders);
    cApplication::sServerAddress server;
    server.mOverride = true;
    server.mAddress = QHostAddress(QHostAddress::LocalHost);
    cApplication::SetServerAddress(server);
    cBenchApplicationParts parts;
    cApplicationPartFactory::Install(&parts);

    double connectedMs = -1.0;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* current = cApplication::Instance();
        if (++polls > 30000)
            QCoreApplication::quit();
        if (!current || current->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK)
            return;
        if (connectedMs < 0)
        {
            connectedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            current->GetMainWindow()->close();
        }
    });
    poll.start(1);
    RunProgram(application);
    cApplicationPartFactory::Install(nullptr);
    return connectedMs;
}

// Milliseconds until one plain window is shown.
double BenchMinimalWindow()
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(gBenchArgc, gBenchArgv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QCoreApplication::processEvents();
    const double shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.close();
    return shownMs;
}

struct sBenchRun
{
    double mMilliseconds = -1.0;
    long mPeakKiB = 0;
};

sBenchRun BenchRunInChild(double (*scenario)())
{
    sBenchRun run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipeEnds[0]);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        const double ms = scenario();
        const ssize_t written = ::write(pipeEnds[1], &ms, sizeof ms);
        ::_exit(written == sizeof ms ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    if (child < 0)
    {
        ::close(pipeEnds[0]);
        return run;
    }
    double ms = -1.0;
    if (::read(pipeEnds[0], &ms, sizeof ms) != sizeof ms)
        ms = -1.0;
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.mMilliseconds = ms;
    run.mPeakKiB = usage.ru_maxrss;
    return run;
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
