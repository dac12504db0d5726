// Going online with a unit, end to end: the headless program with its whole
// engine, in process in network namespace "a", and the unit simulator serving
// the whole engine in namespace "b" (the two joined by a veth pair, as the
// end-to-end tests run them).
//
// - Discovery to mirrored state: from the program's start to the unit listed
//   by broadcast (found_ms), then from the request to connect to "Connected"
//   with every link made (connect_ms), and the time spent in each
//   synchronising state (ms_<state>). links_requested is the families'
//   count; the run fails when any step fails. The timeline of the states
//   (when each was entered, how long it lasted and the bytes it moved) is
//   printed before the table.
//
// - With --pushing the program pushes its settings to the unit instead.
//
// - The bytes moved: what the program's TCP connection to the unit sent and
//   received, as the kernel counts them on the socket (TCP payload, the
//   KVNet framing included): while the scenes were synchronised
//   (scenes_bytes; both sides hold the empty show of a fresh start, 500
//   empty scenes) and from the request to "Connected" (connect_bytes).
//
// - The turnaround of the scene sync, per batch of scenes asked for at once
//   (the scene manager asks for one scene and the next four ahead): the CPU
//   time of the program's message thread while the scenes were synchronised
//   (scenes_program_us_per_batch) beside that of the whole unit simulator
//   (scenes_unit_us_per_batch), both from the kernel's count of each
//   thread's time on a core. The message thread's figure includes the spells
//   it stays awake, yielding, for a next message before it sleeps.
//
// - The GUI thread's longest time away from its event loop while connecting
//   (gui_longest_ms): another thread posts a call to the GUI thread, waits
//   until it has run, notes how long it waited, and posts the next 2 ms
//   later; the longest wait of a call posted between the request and
//   "Connected". The goal: under 100 ms.
//
// - A mirrored parameter change's round trip beside the raw KVNet round trip
//   of the same two processes, in turns in the same run: mirrored, a value
//   set in the program on its "Input Mixer" reaches the unit's "Input Mixer"
//   through the links, the unit sets it on another of the mixer's parameters
//   and that comes back to the program through the links; raw, a parameter
//   message to the unit's echo object and its answer, over the same
//   connection. Medians in microseconds (mirrored_us, raw_us) and their ratio.
//   The goal: the mirrored round trip within 1.5 times the raw one.
//
// Needs network namespaces (root or CAP_NET_ADMIN): where they are refused
// the benchmark is skipped with the reason. Run it from an optimised build of
// its own (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/RemoteConnection/cWholeEngineConnection.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace RemoteConnectionBenchDetail
{
constexpr const char* cUnitName = "Stage Rack";
constexpr int cRoundTrips = 200;
constexpr int cRunTimeoutMs = 180000;

int gArgc = 1;
// "--pushing": the program pushes its settings instead of pulling the unit's.
bool gPushing = false;
char gName[] = "RemoteConnectionBench";
char* gArgv[] = {gName, nullptr};

qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What this process's TCP sockets to the peer have moved so far, as the
// kernel counts them: bytes sent and acknowledged, bytes received.
struct sTraffic
{
    quint64 mSent = 0;
    quint64 mReceived = 0;
    quint64 Total() const { return mSent + mReceived; }
};

sTraffic TrafficTo(const QHostAddress& peer, quint16 port)
{
    sTraffic traffic;
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& entry : descriptors)
    {
        bool number = false;
        const int descriptor = entry.toInt(&number);
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        if (!number || ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port ||
            ntohl(address.sin_addr.s_addr) != peer.toIPv4Address())
            continue;
        tcp_info info{};
        socklen_t infoLength = sizeof(info);
        if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &infoLength) != 0)
            continue;
        traffic.mSent += info.tcpi_bytes_acked;
        traffic.mReceived += info.tcpi_bytes_received;
    }
    return traffic;
}

// The nanoseconds the threads of a process have spent on a core, as the
// kernel counts them (the first field of each task's schedstat); with a
// thread name, only the threads of that name.
qint64 CpuNs(const QString& process, const QString& threadName = QString())
{
    qint64 total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(process);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString base = tasks + QLatin1Char('/') + task;
        if (!threadName.isEmpty())
        {
            QFile comm(base + QStringLiteral("/comm"));
            if (!comm.open(QIODevice::ReadOnly) || QString::fromLatin1(comm.readAll()).trimmed() != threadName)
                continue;
        }
        QFile stat(base + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            total += QString::fromLatin1(stat.readAll()).section(QLatin1Char(' '), 0, 0).toLongLong();
    }
    return total;
}

// The unit simulator: this process's child of that name.
QString SimulatorProcess()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QString line = QString::fromLatin1(stat.readAll());
        const int close = line.lastIndexOf(QLatin1Char(')'));
        const QString comm = line.mid(line.indexOf(QLatin1Char('(')) + 1, close - line.indexOf(QLatin1Char('(')) - 1);
        if (comm.startsWith(QLatin1String("RemoteUnitSimul")) &&
            line.mid(close + 2).section(QLatin1Char(' '), 1, 1) == self)
            return entry;
    }
    return QString();
}

// How long calls posted to the GUI thread wait before they run: one at a
// time, the next 2 ms after the last has run.
class cEventLoopLatency
{
public:
    explicit cEventLoopLatency(QObject* onGuiThread)
        : mTarget(onGuiThread)
    {
        mThread = std::thread([this]() { Run(); });
    }
    ~cEventLoopLatency()
    {
        mStop = true;
        mThread.join();
    }
    cEventLoopLatency(const cEventLoopLatency&) = delete;
    cEventLoopLatency& operator=(const cEventLoopLatency&) = delete;

    // The longest wait, in nanoseconds, of a call posted between the two moments.
    qint64 LongestNs(qint64 fromNs, qint64 toNs) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        qint64 longest = 0;
        for (const auto& sample : mSamples)
            if (sample.first >= fromNs && sample.first <= toNs)
                longest = std::max(longest, sample.second);
        return longest;
    }
    // The calls posted between the two moments that waited longer than
    // overNs: when posted, and how long they waited.
    std::vector<std::pair<qint64, qint64>> LongWaits(qint64 fromNs, qint64 toNs, qint64 overNs) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::pair<qint64, qint64>> waits;
        for (const auto& sample : mSamples)
            if (sample.first >= fromNs && sample.first <= toNs && sample.second > overNs)
                waits.push_back(sample);
        return waits;
    }

private:
    void Run()
    {
        while (!mStop)
        {
            auto ran = std::make_shared<std::atomic<bool>>(false);
            const qint64 posted = NowNs();
            QMetaObject::invokeMethod(
                mTarget,
                [this, ran, posted]() {
                    {
                        std::lock_guard<std::mutex> lock(mMutex);
                        mSamples.emplace_back(posted, NowNs() - posted);
                    }
                    *ran = true;
                },
                Qt::QueuedConnection);
            while (!*ran && !mStop)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    QObject* mTarget;
    std::atomic<bool> mStop{false};
    mutable std::mutex mMutex;
    std::vector<std::pair<qint64, qint64>> mSamples;
    std::thread mThread;
};

struct sStateEntered
{
    QString mName;
    qint64 mMs;
    sTraffic mTraffic;
    // The CPU time so far of the program's message thread and of the unit.
    qint64 mProgramCpuNs;
    qint64 mUnitCpuNs;
};

struct sRun
{
    bool mDone = false;
    QString mSkipped;
    QString mFailure;
    cWholeEngineConnection::sResult mResult;
    // Each state as entered, and the traffic once "Connected".
    std::vector<sStateEntered> mTimeline;
    sTraffic mAtConnected;
    quint64 mScenesBytes = 0;
    quint64 mConnectBytes = 0;
    // While the scenes were synchronised.
    qint64 mScenesProgramCpuNs = -1;
    qint64 mScenesUnitCpuNs = -1;
    double mGuiLongestMs = -1.0;
    // The GUI thread's waits over 50 ms while connecting: when (ms from the
    // request and on the steady clock) and how long.
    std::vector<std::pair<qint64, qint64>> mLongWaits;
};

void PrintTimeline(const sRun& run)
{
    std::printf("Timeline from the connect request (ms at entry, ms in the state, bytes sent/received):\n");
    for (std::size_t index = 0; index < run.mTimeline.size(); ++index)
    {
        const sStateEntered& entered = run.mTimeline[index];
        const bool last = index + 1 == run.mTimeline.size();
        const sStateEntered* next = last ? nullptr : &run.mTimeline[index + 1];
        const qint64 lasted = next ? next->mMs - entered.mMs : 0;
        const sTraffic until = next ? next->mTraffic : entered.mTraffic;
        std::printf(
            "  %6lld  %6lld  %10llu / %-10llu  %s\n", static_cast<long long>(entered.mMs),
            static_cast<long long>(lasted), static_cast<unsigned long long>(until.mSent - entered.mTraffic.mSent),
            static_cast<unsigned long long>(until.mReceived - entered.mTraffic.mReceived), qPrintable(entered.mName));
        if (entered.mName == QLatin1String("Connected"))
            break;
    }
    for (const auto& wait : run.mLongWaits)
        std::printf("  GUI thread away %lld ms from %lld ms (steady clock %.6f s)\n",
                    static_cast<long long>(wait.second / 1000000),
                    static_cast<long long>((wait.first - run.mResult.mConnectRequestNs) / 1000000), wait.first / 1e9);
    std::fflush(stdout);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One run, shared by both benchmarks: the program goes online once.
const sRun& Run()
{
    static sRun run;
    if (run.mDone)
        return run;
    run.mDone = true;
    std::unique_ptr<cNetnsPair> netns;
    std::unique_ptr<cNetnsScope> scope;
    run.mSkipped = EnterNamespaceA(netns, scope);
    if (!run.mSkipped.isEmpty())
        return run;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv(sTCPMidiServerSettings::cPortVariable, "0");
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    QApplication application(gArgc, gArgv);
    QTemporaryDir unitData;
    const cWholeEngineProgramSetUp program;
    cPeerProcess simulator(BuildPath(REMOTE_UNIT_SIMULATOR));
    const int unitType = cOfflineSystemManager().GetTarvexTypeCode();
    QString ready;
    if (!simulator.Start(WholeEngineConnection::SimulatorArguments(QLatin1String(cUnitName), unitData.path(), unitType),
                         netns->NamespaceB()) ||
        (ready = simulator.WaitForLine(QStringLiteral("READY"), 60000)).isEmpty())
    {
        run.mFailure = QStringLiteral("simulator: ") + simulator.Output();
        return run;
    }
    const QHostAddress unitAddress(netns->AddressB());
    const quint16 unitPort = static_cast<quint16>(ready.section(QLatin1Char(' '), 1, 1).toUInt());
    {
        cEventLoopLatency latency(&application);
        cWholeEngineConnection driver(simulator, QLatin1String(cUnitName), gPushing, cRunTimeoutMs);
        driver.SetRoundTrips(cRoundTrips);
        const QString self = QString::number(QCoreApplication::applicationPid());
        const QString unit = SimulatorProcess();
        driver.SetOnStateEntered([&driver, unitAddress, unitPort, self, unit](const QString& state) {
            const cWholeEngineConnection::sResult& sofar = driver.Result();
            const qint64 ms = sofar.mStates.empty() ? 0 : sofar.mStates.back().second;
            run.mTimeline.push_back({state, ms, TrafficTo(unitAddress, unitPort),
                                     CpuNs(self, QStringLiteral("SyscallThread")), unit.isEmpty() ? -1 : CpuNs(unit)});
        });
        RunProgram(application);
        run.mResult = driver.Result();
        const cWholeEngineConnection::sResult& result = run.mResult;
        if (result.mConnected)
        {
            run.mGuiLongestMs =
                static_cast<double>(latency.LongestNs(result.mConnectRequestNs, result.mConnectedNs)) / 1e6;
            run.mLongWaits = latency.LongWaits(result.mConnectRequestNs, result.mConnectedNs, 50000000);
        }
    }
    simulator.Stop();
    const cWholeEngineConnection::sResult& result = run.mResult;
    for (std::size_t index = 0; index < run.mTimeline.size(); ++index)
    {
        const sStateEntered& entered = run.mTimeline[index];
        if (entered.mName == QLatin1String("SyncingScenes") && index + 1 < run.mTimeline.size())
        {
            const sStateEntered& next = run.mTimeline[index + 1];
            run.mScenesBytes = next.mTraffic.Total() - entered.mTraffic.Total();
            run.mScenesProgramCpuNs = next.mProgramCpuNs - entered.mProgramCpuNs;
            if (entered.mUnitCpuNs >= 0)
                run.mScenesUnitCpuNs = next.mUnitCpuNs - entered.mUnitCpuNs;
        }
        if (entered.mName == QLatin1String("Connected"))
            run.mConnectBytes = entered.mTraffic.Total();
    }
    PrintTimeline(run);
    if (!result.mConnected)
        run.mFailure = QStringLiteral("not connected: ") + result.mFailure;
    else if (!result.mUnitToProgram || !result.mProgramToUnit)
        run.mFailure = QStringLiteral("the parameter was not mirrored both ways");
    else if (result.mLinksMade < result.mLinksRequested)
        run.mFailure = QStringLiteral("links missing");
    return run;
}

bool Usable(benchmark::State& state, const sRun& run)
{
    if (!run.mSkipped.isEmpty())
    {
        state.SkipWithError(run.mSkipped.toLocal8Bit().constData());
        return false;
    }
    if (!run.mFailure.isEmpty())
    {
        state.SkipWithError(run.mFailure.toLocal8Bit().constData());
        return false;
    }
    return true;
}
} // namespace RemoteConnectionBenchDetail

static void BM_DiscoveryToMirroredState(benchmark::State& state)
{
    using namespace RemoteConnectionBenchDetail;
    const sRun& run = Run();
    for (auto _ : state)
    {
        if (!Usable(state, run))
            return;
        state.SetIterationTime(static_cast<double>(run.mResult.mConnectedMs) / 1000.0);
    }
    const cWholeEngineConnection::sResult& result = run.mResult;
    state.counters["found_ms"] = static_cast<double>(result.mFoundMs);
    state.counters["connect_ms"] = static_cast<double>(result.mConnectedMs);
    state.counters["scenes_bytes"] = static_cast<double>(run.mScenesBytes);
    state.counters["connect_bytes"] = static_cast<double>(run.mConnectBytes);
    state.counters["gui_longest_ms"] = run.mGuiLongestMs;
    // Batches of scenes asked for at once: the one wanted and those ahead.
    constexpr double batches = double(MAX_SCENES) / double(cSceneManager::cFetchesAhead + 1);
    state.counters["scenes_program_us_per_batch"] = static_cast<double>(run.mScenesProgramCpuNs) / 1000.0 / batches;
    state.counters["scenes_unit_us_per_batch"] = static_cast<double>(run.mScenesUnitCpuNs) / 1000.0 / batches;
    state.counters["links_requested"] = result.mLinksRequested;
    // Each state's time: until the next state was entered.
    for (std::size_t index = 0; index + 1 < result.mStates.size(); ++index)
    {
        const auto& entered = result.mStates[index];
        if (entered.first == QLatin1String("Connected"))
            break;
        state.counters["ms_" + entered.first.toStdString()] =
            static_cast<double>(result.mStates[index + 1].second - entered.second);
    }
}
BENCHMARK(BM_DiscoveryToMirroredState)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_MirroredParameterRoundTrip(benchmark::State& state)
{
    using namespace RemoteConnectionBenchDetail;
    const sRun& run = Run();
    const double mirrored = Median(run.mResult.mMirroredRoundTripsUs);
    const double raw = Median(run.mResult.mRawRoundTripsUs);
    for (auto _ : state)
    {
        if (!Usable(state, run))
            return;
        if (mirrored < 0 || raw <= 0)
        {
            state.SkipWithError("round trips missing");
            return;
        }
        state.SetIterationTime(mirrored / 1e6);
    }
    state.counters["mirrored_us"] = mirrored;
    state.counters["raw_us"] = raw;
    state.counters["ratio"] = mirrored / raw;
    state.counters["round_trips"] = static_cast<double>(run.mResult.mMirroredRoundTripsUs.size());
}
BENCHMARK(BM_MirroredParameterRoundTrip)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    using RemoteConnectionBenchDetail::gPushing;
    const auto end = std::remove_if(argv + 1, argv + argc, [](const char* argument) {
        return std::strcmp(argument, "--pushing") == 0 && (gPushing = true);
    });
    argc = static_cast<int>(end - argv);
    // The run builds its own application.
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
