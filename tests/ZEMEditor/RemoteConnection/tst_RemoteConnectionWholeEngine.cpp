// The real program going online with a unit that serves the whole engine:
// the headless program, with its own whole engine, runs in this process in
// network namespace "a"; the unit simulator serves the project's engine root
// in namespace "b". The program finds it by broadcast, joins it through the
// connection screen's facade, goes through every synchronising step of its
// own, pulling the unit's settings or pushing its own, reaches "Connected"
// with every link it asked for made, and mirrors an "Input Mixer" parameter
// both ways.

#include "RemoteLinkCountFormulas.h"
#include "cWholeEngineConnection.h"

#include "TestSupport/BuildPaths.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace RemoteConnectionWholeEngineTest
{
constexpr const char* cUnitName = "Stage Rack";
// The whole run, start to teardown of both sides, is bounded.
constexpr int cRunTimeoutMs = 240000;
constexpr int cRoundTrips = 3;

// The names the system builder reported in the trace with the text before
// them ("Links to \"X\" wait..." or "given up ... can't find = X (").
std::set<std::string> TracedNames(const std::string& printed, const QString& pattern)
{
    std::set<std::string> names;
    QRegularExpressionMatchIterator match = QRegularExpression(pattern).globalMatch(QString::fromStdString(printed));
    while (match.hasNext())
        names.insert(match.next().captured(1).toStdString());
    return names;
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}
} // namespace RemoteConnectionWholeEngineTest

// How the program goes online: pushing its settings or pulling the unit's,
// to a Tarvex alone or to a surface with it.
struct sWholeEngineCase
{
    bool mPushing;
    bool mWithSurface;
};

class RemoteConnectionWholeEngine : public ::testing::TestWithParam<sWholeEngineCase>
{
protected:
    void SetUp() override
    {
        const QString refused = EnterNamespaceA(mNetns, mScope);
        if (!refused.isEmpty())
            GTEST_SKIP() << refused.toStdString();
        mProgram = std::make_unique<cWholeEngineProgramSetUp>();
        ASSERT_TRUE(mProgram->IsValid());
    }
    void TearDown() override
    {
        mSimulator.reset();
        mProgram.reset();
        mScope.reset();
        mNetns.reset();
    }

    std::unique_ptr<cNetnsPair> mNetns;
    std::unique_ptr<cNetnsScope> mScope;
    std::unique_ptr<cWholeEngineProgramSetUp> mProgram;
    std::unique_ptr<cPeerProcess> mSimulator;
    QTemporaryDir mUnitData;
};

TEST_P(RemoteConnectionWholeEngine, ProgramFindsTheUnitConnectsWithEveryLinkMadeAndMirrorsBothWays)
{
    const bool pushing = GetParam().mPushing;
    const bool withSurface = GetParam().mWithSurface;
    using namespace RemoteConnectionWholeEngineTest;
    QElapsedTimer runTime;
    runTime.start();
    // The unit's setup equals the program's offline one: no reconfiguration.
    const cOfflineSystemManager offline;
    mSimulator = std::make_unique<cPeerProcess>(BuildPath(REMOTE_UNIT_SIMULATOR));
    ASSERT_TRUE(mSimulator->Start(WholeEngineConnection::SimulatorArguments(
                                      QLatin1String(cUnitName), mUnitData.path(), offline.GetTarvexTypeCode(),
                                      withSurface ? offline.GetSurfaceTypeCode() : -1, mNetns->AddressB()),
                                  mNetns->NamespaceB()));
    ASSERT_FALSE(mSimulator->WaitForLine(QStringLiteral("READY"), 120000).isEmpty())
        << mSimulator->Output().toStdString();
    ASSERT_TRUE(mSimulator->HasLine(QStringLiteral("ENGINE "))) << mSimulator->Output().toStdString();

    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), pushing, cRunTimeoutMs);
    // A few round trips through the unit's echoes, as the benchmark times them.
    driver.SetRoundTrips(cRoundTrips);
    std::string printed;
    int exitCode = -1;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
        printed = capture.Printed();
    }
    const cWholeEngineConnection::sResult& result = driver.Result();
    const std::set<std::string> waiting =
        TracedNames(printed, QStringLiteral("Links to \"([^\"]+)\" wait until it is registered"));
    const std::set<std::string> givenUp =
        TracedNames(printed, QStringLiteral("Link given up after \\d+ ticks, can't find = (.+) \\(later"));
    const cWholeEngineConnection::sBuilderCounts& before = result.mBuilderBefore;
    const cWholeEngineConnection::sBuilderCounts& connected = result.mBuilderConnected;

    std::string states;
    for (const auto& state : result.mStates)
        states += state.first.toStdString() + " " + std::to_string(state.second) + " ms\n";
    std::printf("Whole-engine connection: found after %lld ms, connected after %lld ms, %d of %d links, run %lld ms\n%s"
                "Builder before: requested %lu, made %lu, queued %lu, waiting %d; connected: requested %lu, made %lu, "
                "queued %lu, waiting %d\nWaiting for: %s\nGiven up: %s\n",
                static_cast<long long>(result.mFoundMs), static_cast<long long>(result.mConnectedMs), result.mLinksMade,
                result.mLinksRequested, static_cast<long long>(runTime.elapsed()), states.c_str(),
                static_cast<unsigned long>(before.mRequested), static_cast<unsigned long>(before.mMade),
                static_cast<unsigned long>(before.mQueued), before.mParked,
                static_cast<unsigned long>(connected.mRequested), static_cast<unsigned long>(connected.mMade),
                static_cast<unsigned long>(connected.mQueued), connected.mParked, Joined(waiting).c_str(),
                Joined(givenUp).c_str());

    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(result.mTimedOut);
    ASSERT_TRUE(result.mFound);
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString() << "\n" << states;
    // The families asked for the links of their rules (a Tarvex alone in its
    // default configuration, no cards), and linking ended on its count, with
    // the builder idle.
    const int tarvexLinks = RemoteLinkCounts::cStaticTarvexAlone +
                            RemoteLinkCounts::ConfigurationLinks(sMixerConfigurationSettings::Default(), 0);
    if (withSurface)
        EXPECT_EQ(result.mLinksRequested, tarvexLinks + RemoteLinkCounts::cStaticWithSurface + result.mBankSwitchers);
    else
        EXPECT_EQ(result.mLinksRequested, tarvexLinks);
    EXPECT_GE(result.mLinksMade, result.mLinksRequested);
    EXPECT_FLOAT_EQ(result.mProgress, 1.0F);
    EXPECT_FALSE(connected.mBusy);
    // Every link asked for since the program set out was made, but for those
    // of the "Event Log Form"'s clients when the form was not built yet (it is
    // built with the setup screen's utility page, which may come after the
    // connection): those wait for it. Nothing was lost and no name on the
    // unit was given up but the surface's echoes.
    EXPECT_EQ(connected.mMade - before.mMade + connected.mQueued,
              connected.mRequested - before.mRequested + before.mQueued);
    std::set<std::string> formClients = {"Event Log Form Tarvex Event Log Client"};
    if (withSurface)
        for (const char* client : {"Surface", "Processing TouchScreen", "Settings TouchScreen", "External Screen"})
            formClients.insert(std::string("Event Log Form ") + client + " Event Log Client");
    for (const std::string& name : waiting)
        EXPECT_EQ(formClients.count(name), 1u) << name;
    EXPECT_EQ(connected.mParked - before.mParked == 0, waiting.empty()) << Joined(waiting);
    EXPECT_EQ(connected.mQueued, static_cast<ULONG>(connected.mParked));
    // The simulated surface has no event-log echoes: each is given up once.
    const std::string surfaceHost = mNetns->AddressB().toStdString() + "/";
    const std::set<std::string> notOnTheSurface = {surfaceHost + "Surface External App Event Log Echo",
                                                   surfaceHost + "Surface Processing Event Log Echo",
                                                   surfaceHost + "Surface Settings Event Log Echo"};
    EXPECT_EQ(givenUp, withSurface ? notOnTheSurface : std::set<std::string>()) << Joined(givenUp);
    EXPECT_TRUE(result.mUnitToProgram);
    EXPECT_TRUE(result.mProgramToUnit) << mSimulator->Output().right(2000).toStdString();
    // A value the unit echoes on another parameter comes back through the
    // links, and the unit's echo object answers a bare message.
    EXPECT_EQ(result.mMirroredRoundTripsUs.size(), std::size_t(cRoundTrips));
    EXPECT_EQ(result.mRawRoundTripsUs.size(), std::size_t(cRoundTrips));
}

INSTANTIATE_TEST_SUITE_P(GoingOnline, RemoteConnectionWholeEngine,
                         ::testing::Values(sWholeEngineCase{false, false}, sWholeEngineCase{true, false},
                                           sWholeEngineCase{false, true}),
                         [](const ::testing::TestParamInfo<sWholeEngineCase>& info) {
                             return std::string(info.param.mPushing ? "Pushing" : "Pulling") +
                                    (info.param.mWithSurface ? "WithSurface" : "TarvexAlone");
                         });

// The scene journey online: connected to the unit, the program left alone,
// then a scene stored and recalled through its scene client, and left alone
// again, once the recall's own values have come over. In each quiet spell the
// unit sends no more than a few messages a second beyond the meters (the
// connection's keep-alives are the transport's own and reach no object).
TEST_F(RemoteConnectionWholeEngine, SceneStoredAndRecalledOnline_TheConnectionStaysQuietWhileNothingIsPressed)
{
    using namespace RemoteConnectionWholeEngineTest;
    const cOfflineSystemManager offline;
    mSimulator = std::make_unique<cPeerProcess>(BuildPath(REMOTE_UNIT_SIMULATOR));
    ASSERT_TRUE(mSimulator->Start(WholeEngineConnection::SimulatorArguments(QLatin1String(cUnitName), mUnitData.path(),
                                                                            offline.GetTarvexTypeCode()),
                                  mNetns->NamespaceB()));
    ASSERT_FALSE(mSimulator->WaitForLine(QStringLiteral("READY"), 120000).isEmpty())
        << mSimulator->Output().toStdString();
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false,
                                  cRunTimeoutMs + 2 * cWholeEngineConnection::cQuietSpellMs);
    driver.SetSceneJourney(true);
    int exitCode = -1;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
    }
    const cWholeEngineConnection::sResult& result = driver.Result();
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString();
    EXPECT_TRUE(result.mSceneStored);
    EXPECT_TRUE(result.mSceneRecalled);
    // How many of each kind came, the commonest first.
    const auto counted = [](const std::vector<std::string>& lines) {
        std::map<std::string, int> counts;
        for (const std::string& line : lines)
            ++counts[line];
        std::vector<std::pair<int, std::string>> kinds;
        for (const auto& count : counts)
            kinds.emplace_back(count.second, count.first);
        std::sort(kinds.rbegin(), kinds.rend());
        std::string text;
        for (std::size_t kind = 0; kind < kinds.size() && kind < 12; ++kind)
            text += std::to_string(kinds[kind].first) + " x " + kinds[kind].second + "\n";
        return text + std::to_string(lines.size()) + " messages in all";
    };
    // A few a second: a status now and then, not the thousands of two objects
    // handing a message back and forth.
    constexpr std::size_t cFewPerSecond = 10 * cWholeEngineConnection::cQuietSpellMs / 1000;
    std::printf("From the unit while quiet: %zu messages and %d meters after connecting, %zu and %d after the recall\n",
                result.mQuietAfterConnect.size(), result.mMetersAfterConnect, result.mQuietAfterRecall.size(),
                result.mMetersAfterRecall);
    EXPECT_LE(result.mQuietAfterConnect.size(), cFewPerSecond) << counted(result.mQuietAfterConnect);
    EXPECT_LE(result.mQuietAfterRecall.size(), cFewPerSecond) << counted(result.mQuietAfterRecall);
}
