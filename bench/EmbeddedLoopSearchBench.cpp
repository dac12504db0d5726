// How long the embedded recall popup's loop search blocks the GUI thread:
// a search over one unit of this system that answers (its version, then a
// scene without recalls), one that refuses its version and one that stays
// silent, each a fake unit over loopback with the program's own transport
// and message pump, beside one plain round trip to the answering unit (a
// request and its reply) in the same run. The goal: under one 20 ms tick for
// each answering or refusing unit ("goal_met" 1). The silent unit costs the
// wait the search is given (5000 ms in the program; shortened here so that
// the run ends, and reported only).

#include "BenchSmoke.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/sUnit.h"
#include "TouchScreen/Forms/Scenes/cFakeSceneUnits.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchLoopSearcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace EmbeddedLoopSearchBenchDetail
{
constexpr int cSilentWaitMs = 100;
constexpr double cTickMs = 20.0;
const char* const cAnswering = "127.0.0.1";
const char* const cRefusing = "127.0.0.2";
const char* const cSilent = "127.0.0.3";

// One request to the answering unit's identification and its reply, timed
// on the asking thread.
class cRoundTripObject : public cNetObject
{
public:
    cRoundTripObject()
        : cNetObject("Bench Round Trip", 0, false, false)
    {
    }
    ~cRoundTripObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        std::lock_guard<std::mutex> lock(mMutex);
        mAnswered = true;
        mCondition.notify_one();
    }
    bool Ask(UWORD connection, UWORD handle)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mAnswered = false;
        }
        {
            cSyscallPollLocker lock;
            SendEmptyMessage(connection, handle, cEmbeddedPatchLoopSearcher::cVersionMethod);
        }
        std::unique_lock<std::mutex> lock(mMutex);
        return mCondition.wait_for(lock, std::chrono::seconds(5), [this] { return mAnswered; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mAnswered = false;
};

// The program's transport and pump, and the three fake units.
class cUnits
{
public:
    bool Start()
    {
        std::FILE* quiet = std::fopen("/dev/null", "w");
        SetTracePrintStream(quiet);
        // A scene without embedded recalls on the answering unit.
        mPort = mFakes.Make({{cAnswering, cFakeSceneUnits::eIdentification::eVersion, {{3, {}}}},
                             {cRefusing, cFakeSceneUnits::eIdentification::eRefuse, {}},
                             {cSilent, cFakeSceneUnits::eIdentification::eSilent, {}}});
        if (mPort == 0)
            return false;
        cNetworkConnection::AllowInstanceOf(true);
        cNetworkConnection::InstallNetworkInitialiser();
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
        cNetworkConnection::Instance()->InitialiseLostComms();
        cNetworkConnection::Instance()->SetKVNetPort(mPort);
        mPump = std::make_unique<cSyscallThread>();
        mPump->StartSyscall();
        {
            cSyscallPollLocker lock;
            mRoundTrip = std::make_unique<cRoundTripObject>();
        }
        for (const char* host : {cAnswering, cRefusing, cSilent})
        {
            const UWORD connection = cNetworkConnection::Instance()->OutgoingRemoteConnection(host);
            if (connection == KVNet::cNoConnection)
                return false;
            if (host == cAnswering)
                mAnsweringConnection = connection;
        }
        mSearch.mOriginUnitName = "FOH";
        mSearch.mOriginScene = 4;
        mSearch.mWaitMs = 5000;
        const QList<sUnit> found = mFakes.Found();
        mSearch.mFoundUnits = [found] { return found; };
        return true;
    }
    void Stop()
    {
        if (mPump)
            mPump->QuitSyscallAndWait();
        if (cNetworkConnection* manager = cNetworkConnection::Published())
        {
            manager->UninitialiseLostComms();
            cNetworkConnection::DeleteInstance();
        }
        {
            cSyscallPollLocker lock;
            mRoundTrip.reset();
        }
        mPump.reset();
        if (gRegistryRouter)
            UninitialiseSyscall();
    }
    // The search's time blocked; false when its outcome is not the expected one.
    bool Search(const char* unit, int waitMs, eEmbeddedPatchLoopSearcherStatus expected, double& ms)
    {
        mSearch.mWaitMs = waitMs;
        QElapsedTimer timer;
        timer.start();
        const eEmbeddedPatchLoopSearcherStatus status = cEmbeddedPatchLoopSearcher::Search(mSearch, unit, 3);
        ms = double(timer.nsecsElapsed()) / 1e6;
        return status == expected;
    }
    bool RoundTrip(double& ms)
    {
        QElapsedTimer timer;
        timer.start();
        const bool answered = mRoundTrip->Ask(mAnsweringConnection, cFakeSceneUnits::cIdentificationHandle);
        ms = double(timer.nsecsElapsed()) / 1e6;
        return answered;
    }

private:
    cFakeSceneUnits mFakes;
    quint16 mPort = 0;
    std::unique_ptr<cSyscallThread> mPump;
    std::unique_ptr<cRoundTripObject> mRoundTrip;
    UWORD mAnsweringConnection = KVNet::cNoConnection;
    sEmbeddedPatchLoopSearch mSearch;
};
} // namespace EmbeddedLoopSearchBenchDetail

// Per iteration: one round trip, then a search over each kind of unit, in
// turn, so that a busy machine slows all of them alike. The figures are
// medians over the iterations; "ratio" is the answering unit's search over
// the round trip.
static void BM_LoopSearch_BlockedBesideRoundTrip(benchmark::State& state)
{
    using namespace EmbeddedLoopSearchBenchDetail;
    cUnits units;
    if (!units.Start())
    {
        state.SkipWithError("the fake units could not be reached");
        units.Stop();
        return;
    }
    std::vector<double> roundTrip, answering, refusing, silent;
    for (auto _ : state)
    {
        double ms = 0;
        if (!units.RoundTrip(ms))
        {
            state.SkipWithError("no answer to the round trip");
            break;
        }
        roundTrip.push_back(ms);
        if (!units.Search(cAnswering, 5000, eLoopSearchNoLoop, ms))
        {
            state.SkipWithError("the answering unit's search did not end with no loop");
            break;
        }
        answering.push_back(ms);
        if (!units.Search(cRefusing, 5000, eLoopSearchNotAllUnitsReached, ms))
        {
            state.SkipWithError("the refusing unit's search was not given up");
            break;
        }
        refusing.push_back(ms);
        if (!units.Search(cSilent, cSilentWaitMs, eLoopSearchNotAllUnitsReached, ms))
        {
            state.SkipWithError("the silent unit's search was not given up");
            break;
        }
        silent.push_back(ms);
    }
    units.Stop();
    // Medians, so that a moment of a loaded machine does not decide; the
    // worst beside them.
    const auto median = [](std::vector<double> values) {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const auto worst = [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    const double trip = median(roundTrip);
    state.counters["round_trip_ms"] = trip;
    state.counters["answering_ms"] = median(answering);
    state.counters["refusing_ms"] = median(refusing);
    state.counters["silent_ms"] = median(silent);
    state.counters["silent_wait_ms"] = cSilentWaitMs;
    state.counters["answering_worst_ms"] = worst(answering);
    state.counters["refusing_worst_ms"] = worst(refusing);
    state.counters["ratio"] = trip > 0 ? median(answering) / trip : 0;
    state.counters["goal_ms"] = cTickMs;
    state.counters["goal_met"] = median(answering) < cTickMs && median(refusing) < cTickMs ? 1 : 0;
}
BENCHMARK(BM_LoopSearch_BlockedBesideRoundTrip)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(BenchIterations(40));

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
