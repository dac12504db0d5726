#pragma once

// What the start-up benchmarks share: an engine object that stands in for
// one the discovery links to, the program started to its connected offline
// state with the parts a benchmark gives it (every file in a temporary
// folder, every socket on loopback), and a scenario run in a child process
// of its own, so that its time is a cold start and its peak memory (maximum
// resident set) is its own. With VANTOR_BENCH_END_AT_STATE set, the child
// ends as soon as its state is reached, for profiling the start alone; with
// VANTOR_BENCH_IN_PROCESS set as well, the scenario runs in the benchmark's
// own process, for a profiler that does not follow a child (what it holds
// when it ends is what the program held in that state).

#include "Common/Qt/SettingsKeys.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iTouchScreenParts.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

// Stand-ins of the engine objects the discovery links to that a partial
// audio core does not build, each with its contract's name and parameter
// count, so that every subscription the program makes is in range.
inline std::vector<std::unique_ptr<cBenchStandInObject>> MakeBenchEngineStandIns()
{
    std::vector<std::unique_ptr<cBenchStandInObject>> standIns;
    standIns.emplace_back(std::make_unique<cBenchStandInObject>(ChannelSelectorProtocol::cManagerName,
                                                                ChannelSelectorProtocol::cNumberOfParameters));
    standIns.emplace_back(std::make_unique<cBenchStandInObject>(ChannelMapperProtocol::cName,
                                                                ChannelMapperProtocol::cNumberOfParameters));
    standIns.emplace_back(std::make_unique<cBenchStandInObject>(MIDIManagerProtocol::cName,
                                                                MIDIManagerProtocol::cNumberOfEngineParameters));
    return standIns;
}

// The program's own parts, its touch screen building the given screens ahead.
class cBenchScreensAheadParts : public cApplicationPartFactory, public iTouchScreenParts
{
public:
    explicit cBenchScreensAheadParts(std::vector<eTFTSwitchStates> ahead)
        : mAhead(std::move(ahead))
    {
        Provide<iTouchScreenParts>(this);
    }
    iTouchScreenDialog* CreateTouchScreenDialog(QWidget* parent) override
    {
        iTouchScreenDialog* dialog = iTouchScreenParts::CreateTouchScreenDialog(parent);
        if (auto* window = dynamic_cast<cUserInterfaceDialog*>(dialog))
            window->SetScreensToBuildAhead(mAhead);
        return dialog;
    }

private:
    std::vector<eTFTSwitchStates> mAhead;
};

// Whether the touch screen's home screen is shown.
inline bool BenchHomeScreenShown()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
        return widget->objectName() == QLatin1String("HomeScreen") && widget->isVisible();
    });
}

// The process's resident memory now, in MiB; negative when unknown.
inline double BenchResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1.0;
}

inline int gBenchProgramArgc = 1;
inline char gBenchProgramName[] = "VantorBench";
inline char* gBenchProgramArgv[] = {gBenchProgramName, nullptr};

// Whether the scenarios run in the benchmark's own process rather than each
// in a child of its own (for a profiler that follows no child).
inline bool BenchInProcess()
{
    return qEnvironmentVariableIsSet("VANTOR_BENCH_IN_PROCESS");
}

// The Qt application a scenario runs in. In a child of its own a scenario
// makes its own, and its making is part of the time measured. In the
// benchmark's own process the first scenario's application serves every
// later one, as the program keeps one application for all its turns: Qt
// Quick's software scene graph hands each view the one context it made
// first, and the end of an application deletes that context, so the first
// view of a second application in the process would draw with a deleted
// one. The kept application lives until the process ends.
class cBenchApplication
{
public:
    cBenchApplication()
    {
        if (!BenchInProcess())
            mOwn.emplace(gBenchProgramArgc, gBenchProgramArgv);
        else if (!QCoreApplication::instance())
            new QApplication(gBenchProgramArgc, gBenchProgramArgv);
    }
    QApplication& Get() const { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

private:
    std::optional<QApplication> mOwn;
};

// Milliseconds from before the Qt application exists to the program's
// connected offline state and, where reached is given, on until it holds
// (polled on the GUI thread); negative when it was not reached. makeParts
// builds the program's part factory (once the application exists).
inline double BenchStartToConnectedOffline(const std::function<std::unique_ptr<cApplicationPartFactory>()>& makeParts,
                                           const std::function<bool(cApplication&)>& reached = {})
{
    QElapsedTimer clock;
    clock.start();
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    const cBenchApplication kept;
    QApplication& application = kept.Get();
    QTemporaryDir root;
    SetApplicationNames();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.filePath("settings"));
    cFileLocations::SetRootFolders(root.filePath("home"), root.filePath("data"));
    // The program built beside this one reads its factory data (the FX
    // library, the touch screen's help) from beside its own folder.
    cFileLocations::SetFactoryDataFolder(QStringLiteral(VANTOR_FACTORY_DATA_FOLDER));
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
    const std::unique_ptr<cApplicationPartFactory> parts = makeParts();
    cApplicationPartFactory::Install(parts.get());

    double connectedMs = -1.0;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* current = cApplication::Instance();
        if (++polls > 30000)
            QCoreApplication::quit();
        if (!current || current->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK)
            return;
        if (reached && !reached(*current))
            return;
        if (connectedMs < 0)
        {
            connectedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            // For profiling the start alone: the process ends here, its
            // time on standard error, before anything is torn down.
            if (qEnvironmentVariableIsSet("VANTOR_BENCH_END_AT_STATE"))
            {
                std::fprintf(stderr, "State reached after %.1f ms\n", connectedMs);
                ::_exit(0);
            }
            current->GetMainWindow()->close();
        }
    });
    poll.start(1);
    RunProgram(application);
    cApplicationPartFactory::Install(nullptr);
    return connectedMs;
}

// Starts the whole program (its default parts, or those makeParts builds;
// the offline system) and, once its home screen shows, runs measure once on
// the GUI thread, inside the running program; false when the home screen
// never showed.
inline bool BenchOnWholeProgramHomeScreen(
    const std::function<void()>& measure,
    const std::function<std::unique_ptr<cApplicationPartFactory>()>& makeParts = {})
{
    bool measured = false;
    // The start's poll may come again inside the measuring's own event loops.
    bool measuring = false;
    std::function<std::unique_ptr<cApplicationPartFactory>()> parts = makeParts;
    if (!parts)
        parts = [] { return std::make_unique<cApplicationPartFactory>(); };
    const double homeMs = BenchStartToConnectedOffline(parts, [&](cApplication&) {
        if (measured)
            return true;
        if (measuring || !BenchHomeScreenShown())
            return false;
        measuring = true;
        measure();
        measured = true;
        return true;
    });
    return homeMs >= 0 && measured;
}

// The main of a benchmark that starts the whole program: headless (or, with
// keepNamedPlatform, on the platform the run names in QT_QPA_PLATFORM; Qt
// Quick draws in software there when headless), its MIDI server on a port of
// the system's choosing.
inline int BenchWholeProgramMain(int argc, char** argv, bool keepNamedPlatform = false)
{
    if (!keepNamedPlatform || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Headless there is no OpenGL to draw Qt Quick with.
    else if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv(sTCPMidiServerSettings::cPortVariable, "0");
    // The program's trace lines go to stderr, so that stdout carries only the
    // library's report (--benchmark_format=json can be read).
    SetTracePrintStream(stderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

struct sBenchRun
{
    double mMilliseconds = -1.0;
    long mPeakKiB = 0;
    // What the scenario left in gBenchResidentKiB (negative: nothing).
    double mResidentKiB = -1.0;
};

// Where a scenario run by BenchRunInChild may leave the resident memory of
// the moment it measured, for its parent.
inline double gBenchResidentKiB = -1.0;

// In a child of BenchInChild, where its result goes: a scenario whose
// process ends before it returns (a program that ends at once) hands its
// result back itself with BenchHandBackResult.
inline int gBenchChildResultFd = -1;

template<typename tResult>
inline void BenchHandBackResult(const tResult& result)
{
    if (gBenchChildResultFd >= 0 && ::write(gBenchChildResultFd, &result, sizeof result) == sizeof result)
        gBenchChildResultFd = -1;
}

// Runs scenario in a child process on the platform the process has now and
// hands back what it returned (a plain value, through a pipe), with the
// child's peak memory in KiB; the value is fallback when the child gave none.
template<typename tResult>
inline tResult BenchInChild(const std::function<tResult()>& scenario, const tResult& fallback, long* peakKiB)
{
    tResult result = fallback;
    // For a profiler that follows no child: the scenario in this process.
    if (BenchInProcess())
        return scenario();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return result;
    const pid_t child = ::fork();
    if (child == 0)
    {
        // The program's trace lines to stderr: the parent's stdout carries
        // only the library's report.
        SetTracePrintStream(stderr);
        ::close(pipeEnds[0]);
        gBenchChildResultFd = pipeEnds[1];
        const tResult measured = scenario();
        // Handed back already when the scenario did so itself.
        const bool handedBack = gBenchChildResultFd < 0;
        BenchHandBackResult(measured);
        ::_exit(handedBack || gBenchChildResultFd < 0 ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    if (child < 0)
    {
        ::close(pipeEnds[0]);
        return result;
    }
    if (::read(pipeEnds[0], &result, sizeof result) != sizeof result)
        result = fallback;
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (peakKiB)
        *peakKiB = usage.ru_maxrss;
    return result;
}

// Runs scenario (milliseconds, negative on failure) in a child process, on
// the offscreen platform (with VANTOR_BENCH_KEEP_PLATFORM set, the one the
// run names) and with MIDI over TCP on any free port.
inline sBenchRun BenchRunInChild(const std::function<double()>& scenario)
{
    struct sResult
    {
        double mMilliseconds;
        double mResidentKiB;
    };
    sBenchRun run;
    const sResult result = BenchInChild<sResult>(
        [&scenario] {
            // For a measure on a real X server: the platform the run names.
            if (!qEnvironmentVariableIsSet("VANTOR_BENCH_KEEP_PLATFORM"))
            {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                qputenv("QT_QUICK_BACKEND", "software");
            }
            qputenv(sTCPMidiServerSettings::cPortVariable, "0");
            const double milliseconds = scenario();
            return sResult{milliseconds, gBenchResidentKiB};
        },
        sResult{-1.0, -1.0}, &run.mPeakKiB);
    run.mMilliseconds = result.mMilliseconds;
    run.mResidentKiB = result.mResidentKiB;
    return run;
}
