// Going online with a unit, end to end: the headless program with its whole
// engine, in process in network namespace "a", and the unit simulator serving
// the whole engine in namespace "b" (the two joined by a veth pair, as the
// end-to-end tests run them).
//
// - Discovery to mirrored state: from the program's start to the unit listed
//   by broadcast (found_ms), then from the request to connect to "Connected"
//   with every link made (connect_ms), and the time spent in each
//   synchronising state (ms_<state>). links_requested is the families'
//   count; the run fails when any step fails.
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

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace RemoteConnectionBenchDetail
{
constexpr const char* cUnitName = "Stage Rack";
constexpr int cRoundTrips = 200;
constexpr int cRunTimeoutMs = 180000;

int gArgc = 1;
char gName[] = "RemoteConnectionBench";
char* gArgv[] = {gName, nullptr};

struct sRun
{
    bool mDone = false;
    QString mSkipped;
    QString mFailure;
    cWholeEngineConnection::sResult mResult;
};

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
    if (!simulator.Start(WholeEngineConnection::SimulatorArguments(QLatin1String(cUnitName), unitData.path(), unitType),
                         netns->NamespaceB()) ||
        simulator.WaitForLine(QStringLiteral("READY"), 60000).isEmpty())
    {
        run.mFailure = QStringLiteral("simulator: ") + simulator.Output();
        return run;
    }
    {
        cWholeEngineConnection driver(simulator, QLatin1String(cUnitName), false, cRunTimeoutMs);
        driver.SetRoundTrips(cRoundTrips);
        RunProgram(application);
        run.mResult = driver.Result();
    }
    simulator.Stop();
    const cWholeEngineConnection::sResult& result = run.mResult;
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
    // The run builds its own application.
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
