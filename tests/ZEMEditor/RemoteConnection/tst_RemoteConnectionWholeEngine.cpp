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

#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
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

// The configurations the program's own engine holds (defaults when it has
// no identification).
const cYKIdentification* ProgramIdentification()
{
    return dynamic_cast<const cYKIdentification*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(YKIdentificationProtocol::cObjectName)));
}
sMixerConfigurationSettings ProgramMixerConfiguration()
{
    cSyscallPollLocker lock;
    const cYKIdentification* identification = ProgramIdentification();
    return identification ? identification->GetMixerConfiguration() : sMixerConfigurationSettings();
}
sInputConfigurationSettings ProgramInputConfiguration()
{
    cSyscallPollLocker lock;
    const cYKIdentification* identification = ProgramIdentification();
    return identification ? identification->GetInputStereoConfiguration() : sInputConfigurationSettings();
}

constexpr int cRoundTrips = 3;
// The show name a push leaves in the program: the one it tells the unit's
// show file manager once linked.
constexpr const char* cProgramShowName = "Qirvo Vantor";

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

// The first few traced lines that name an object: what a failure shows of
// how its links went.
std::string LinesNaming(const std::string& printed, const std::string& name)
{
    std::string lines;
    int naming = 0;
    for (const QString& line : QString::fromStdString(printed).split(QLatin1Char('\n')))
    {
        const std::string text = line.toStdString();
        if (text.find(name) == std::string::npos)
            continue;
        lines += text + "\n";
        if (++naming == 5)
            break;
    }
    return lines;
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The scenes of the unit the program has taken before the unit stalls.
constexpr int cScenesBeforeStall = 3;

// Stalls the unit at a point the test sets, however fast the scenes come:
// as the program's message pump takes a delivery once a few of the unit's
// scenes are in, it throttles the unit's TCP there and then, so the program
// asks for no more scenes than it already has on their way until the
// throttle holds.
class cStallAfterScenes : public iDeliveryObserver
{
public:
    explicit cStallAfterScenes(cNetnsPair& netns)
        : mNetns(netns)
    {
    }
    ~cStallAfterScenes() override
    {
        // The program's router is gone by then unless the program still runs.
        if (mWatching && gRegistryRouter)
            gRegistryRouter->SetDeliveryObserver(nullptr);
    }
    cStallAfterScenes(const cStallAfterScenes&) = delete;
    cStallAfterScenes& operator=(const cStallAfterScenes&) = delete;

    // Starts watching the program's scene manager, once the program runs
    // (on the GUI thread, the dispatch lock not held).
    void Watch()
    {
        if (mWatching)
            return;
        cSyscallPollLocker lock;
        mScenes = dynamic_cast<const cSceneManager*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(SceneManagerProtocol::cName)));
        if (!mScenes)
            return;
        mWatching = true;
        gRegistryRouter->SetDeliveryObserver(this);
    }
    bool Throttled() const { return mState.load(std::memory_order_acquire) == eThrottled; }
    bool Refused() const { return mState.load(std::memory_order_acquire) == eRefused; }
    qint64 SinceThrottledMs() const { return mSinceThrottled.elapsed(); }

    // On the message pump, under the dispatch lock.
    void MessageDelivering(const cKVNetMessage&) override
    {
        if (mState.load(std::memory_order_relaxed) != eWaiting || mScenes->RemoteAnswers() == 0 ||
            mScenes->SyncQueueSize() > std::size_t(MAX_SCENES - cScenesBeforeStall))
            return;
        const bool throttled = mNetns.ThrottleTcpFromB(true);
        mSinceThrottled.start();
        mState.store(throttled ? eThrottled : eRefused, std::memory_order_release);
    }

private:
    enum eState
    {
        eWaiting,
        eThrottled,
        eRefused,
    };
    cNetnsPair& mNetns;
    const cSceneManager* mScenes = nullptr;
    bool mWatching = false;
    QElapsedTimer mSinceThrottled;
    std::atomic<int> mState{eWaiting};
};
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

    // The unit simulator in namespace "b", its setup equal to the program's
    // offline one (no reconfiguration), ready; ticking as a unit does.
    void StartUnit(bool withSurface)
    {
        const cOfflineSystemManager offline;
        mSimulator = std::make_unique<cPeerProcess>(BuildPath(REMOTE_UNIT_SIMULATOR));
        mUnitArguments = WholeEngineConnection::SimulatorArguments(
            QLatin1String(RemoteConnectionWholeEngineTest::cUnitName), mUnitData.path(), offline.GetTarvexTypeCode(),
            withSurface ? offline.GetSurfaceTypeCode() : -1, mNetns->AddressB());
        ASSERT_TRUE(mSimulator->Start(mUnitArguments, mNetns->NamespaceB()));
        ASSERT_FALSE(mSimulator->WaitForLine(QStringLiteral("READY"), 120000).isEmpty())
            << mSimulator->Output().toStdString();
        ASSERT_TRUE(mSimulator->HasLine(QStringLiteral("ENGINE "))) << mSimulator->Output().toStdString();
    }
    static std::string States(const std::vector<std::pair<QString, qint64>>& states)
    {
        std::string text;
        for (const auto& state : states)
            text += state.first.toStdString() + " " + std::to_string(state.second) + " ms\n";
        return text;
    }
    static qint64 EnteredMs(const std::vector<std::pair<QString, qint64>>& states, const char* name)
    {
        for (const auto& state : states)
            if (state.first == QLatin1String(name))
                return state.second;
        return -1;
    }

    std::unique_ptr<cNetnsPair> mNetns;
    std::unique_ptr<cNetnsScope> mScope;
    QStringList mUnitArguments;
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
    StartUnit(withSurface);

    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), pushing, cRunTimeoutMs);
    // A few round trips through the unit's echoes, as the benchmark times them.
    driver.SetRoundTrips(cRoundTrips);
    // What the program holds of what the unit owns, once connected.
    QString showName;
    QString user;
    QString ipControllerHost = QStringLiteral("<none>");
    QString ipControllerName = QStringLiteral("<none>");
    // What the user interface shows of them: the Name & Colour page's (and
    // the strips') name and colour of the unit's named input, and Home's
    // last show.
    QString shownName;
    int shownColour = -1;
    QString shownShow;
    const sChannelStripKey namedInput(eChannelStripInput, UBYTE(WholeEngineConnection::cUnitNamedInput - 1));
    const auto uiNames = []() {
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        return holder ? holder->GetUINameColourManager() : nullptr;
    };
    // The show's name comes through the last-show manager's links, which may
    // be made a poll after the builder went idle; pulling, the unit's input
    // name reaches the user interface through the program's own engine.
    driver.SetConnectedOnceThere([&]() {
        if (!pushing)
        {
            const cUINameColourManager* names = uiNames();
            if (!names || names->GetName(namedInput) != QLatin1String(WholeEngineConnection::cUnitInputName))
                return false;
        }
        cSyscallPollLocker lock;
        const auto* shows = dynamic_cast<const cLastShowRecalledManager*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cLastShowRecalledManager::cObjectName)));
        return shows && !shows->GetLastShowRecalled().isEmpty();
    });
    driver.SetWhenConnected([&]() {
        if (const cUIManagerHolder* holder = cUIManagerHolder::Instance())
        {
            cChannelManager* channels = holder->GetChannelManager();
            if (const cChannel* channel = channels ? channels->GetChannel(namedInput) : nullptr)
            {
                shownName = channel->GetName();
                shownColour = int(channel->GetColour());
            }
            if (cShowManagerClient* shows = holder->GetShowManagerClient())
                shownShow = shows->GetLastRecalledShowName();
        }
        cSyscallPollLocker lock;
        if (const auto* shows = dynamic_cast<const cLastShowRecalledManager*>(
                gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cLastShowRecalledManager::cObjectName))))
            showName = shows->GetLastShowRecalled();
        if (const auto* users = dynamic_cast<const cUserProfileManager*>(
                gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cUserProfileManager::cObjectName))))
            user = QString::fromLatin1(users->GetUserProfile(WholeEngineConnection::cUnitUser).mName);
        if (const auto* holder = dynamic_cast<const cIPCtlrManagerHolderBase*>(
                gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(IPControllerProtocol::cHolderName))))
            if (const cIPCtlrManagerBase* manager = holder->GetIPCtlrManager(
                    eIPControllerLumbra, static_cast<UBYTE>(WholeEngineConnection::cUnitIPControllerSlot - 1)))
            {
                ipControllerHost = QString::fromLatin1(manager->GetTargetHostName());
                ipControllerName = QString::fromLatin1(manager->GetUnitName());
            }
    });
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

    const std::string states = States(result.mStates);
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

    int errorLines = 0;
    int refusalLines = 0;
    std::string errors;
    // A unit's faults are printed without the error prefix: an object the unit lacks counts too.
    const QRegularExpression unitLacks(QStringLiteral("^Can't find = [^ /]+/"));
    for (const QString& line : QString::fromStdString(printed).split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("ERROR")) || unitLacks.match(line).hasMatch())
        {
            ++errorLines;
            refusalLines += line.contains(QLatin1String("refused")) ? 1 : 0;
            errors += line.left(300).toStdString() + "\n";
        }
    std::printf("Traced while going online: %d ERROR lines, %d of them refusals; show \"%s\", user \"%s\", IP "
                "controller host \"%s\" named \"%s\"\n",
                errorLines, refusalLines, qPrintable(showName), qPrintable(user), qPrintable(ipControllerHost),
                qPrintable(ipControllerName));

    EXPECT_EQ(exitCode, 0);
    // Going online is no error: the event log of a show has none of it.
    EXPECT_EQ(errorLines, 0) << errors;
    EXPECT_FALSE(result.mTimedOut);
    ASSERT_TRUE(result.mFound);
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString() << "\n"
                                   << states << LinesNaming(printed, "Busy state still awaited")
                                   << LinesNaming(printed, "Show recall activation:")
                                   << LinesNaming(printed, "Unit's grant without")
                                   << LinesNaming(printed, "unannounced");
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
    // Any other object may be between its old and its new build when its
    // links come (the unit's input configuration rebuilds the metering
    // strips while the program links): its links wait and are made once it
    // registers again, before the run ends.
    const std::set<std::string> resumed =
        TracedNames(printed, QStringLiteral("(?m)^\"([^\"]+)\" registered: \\d+ waiting link\\(s\\) resume"));
    for (const std::string& name : waiting)
        EXPECT_TRUE(formClients.count(name) == 1 || resumed.count(name) == 1) << name << "\n"
                                                                              << LinesNaming(printed, name);
    // A link still parked was traced as waiting; one traced may have been
    // made since, once the form was built before "Connected".
    EXPECT_TRUE(connected.mParked - before.mParked == 0 || !waiting.empty()) << connected.mParked - before.mParked;
    EXPECT_EQ(connected.mQueued, static_cast<ULONG>(connected.mParked));
    // The simulated surface has the echoes of its touch screens' event logs:
    // nothing is given up.
    EXPECT_TRUE(givenUp.empty()) << Joined(givenUp);
    EXPECT_TRUE(result.mUnitToProgram);
    EXPECT_TRUE(result.mProgramToUnit) << mSimulator->Output().right(2000).toStdString();
    // Pulling takes over what the unit owns: its show name, its users and
    // its IP controllers' host and unit names. Pushing, the program's show
    // name and controller hosts go to the unit, while the users and the name
    // each controller reported are still the unit's. Either way the unit the
    // user connected to may change them, and none of its changes is refused.
    using WholeEngineConnection::cUnitIPControllerHost;
    using WholeEngineConnection::cUnitIPControllerName;
    using WholeEngineConnection::cUnitShowName;
    using WholeEngineConnection::cUnitUserName;
    EXPECT_EQ(user, QLatin1String(cUnitUserName));
    EXPECT_EQ(ipControllerName, QLatin1String(cUnitIPControllerName));
    if (pushing)
    {
        EXPECT_EQ(showName, QLatin1String(cProgramShowName));
        EXPECT_EQ(ipControllerHost, QString());
    }
    else
    {
        EXPECT_EQ(showName, QLatin1String(cUnitShowName));
        EXPECT_EQ(ipControllerHost, QLatin1String(cUnitIPControllerHost));
        EXPECT_EQ(shownName, QLatin1String(WholeEngineConnection::cUnitInputName));
        EXPECT_EQ(shownColour, WholeEngineConnection::cUnitInputColour);
        EXPECT_EQ(shownShow, QLatin1String(cUnitShowName));
    }
    const std::set<std::string> refused =
        TracedNames(printed, QStringLiteral("([^\\n]*from connection \\d+ (handle \\d+ )?refused)"));
    EXPECT_TRUE(refused.empty()) << Joined(refused);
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
    StartUnit(false);
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false,
                                  cRunTimeoutMs + 2 * cWholeEngineConnection::cQuietSpellMs);
    driver.SetSceneJourney(true);
    int exitCode = -1;
    std::string printed;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
        printed = capture.Printed();
    }
    // The scene managers' lines of both sides, should the journey fail.
    std::string sceneLines;
    for (const QString& side : {QString::fromStdString(printed), QStringLiteral("-- unit:"), mSimulator->Output()})
        for (const QString& line : side.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("cene")) || line.contains(QLatin1String("tore")) ||
                line.startsWith(QLatin1String("--")))
                sceneLines += line.left(300).toStdString() + "\n";
    const cWholeEngineConnection::sResult& result = driver.Result();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(printed.find("Bad conversion"), std::string::npos) << printed.substr(printed.find("Bad conversion"), 300);
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString();
    EXPECT_TRUE(result.mSceneStored) << "in the engine " << result.mSceneStoredInTheEngine << ", in the surface "
                                     << result.mSceneStoredInTheSurface << "; ended in step " << result.mEndedInStep
                                     << (result.mTimedOut ? ", timed out" : "") << ", unit to program "
                                     << result.mUnitToProgram << ", program to unit " << result.mProgramToUnit << "\n"
                                     << result.mRunaway << States(result.mStates) << sceneLines;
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
    std::printf("Scene stored in %lld ms\n", static_cast<long long>(result.mSceneStoreMs));
    std::printf("From the unit while quiet: %zu messages and %d meters after connecting, %zu and %d after the recall\n",
                result.mQuietAfterConnect.size(), result.mMetersAfterConnect, result.mQuietAfterRecall.size(),
                result.mMetersAfterRecall);
    EXPECT_LE(result.mQuietAfterConnect.size(), cFewPerSecond) << counted(result.mQuietAfterConnect);
    EXPECT_LE(result.mQuietAfterRecall.size(), cFewPerSecond) << counted(result.mQuietAfterRecall);
}

// The program connects to the same unit again after disconnecting: the unit
// ticks, so the busy hold the first connection left on it ends, and the
// second connection goes through the busy step and on to "Connected" as the
// first did.
TEST_F(RemoteConnectionWholeEngine, ReconnectingToTheSameUnitConnectsAgain)
{
    using namespace RemoteConnectionWholeEngineTest;
    StartUnit(false);
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false, 2 * cRunTimeoutMs);
    driver.SetReconnections(1);
    int exitCode = -1;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
    }
    const cWholeEngineConnection::sResult& result = driver.Result();
    const std::string states = States(result.mEarlierStates) + "--\n" + States(result.mStates);
    std::printf("Connected after %lld ms, again after %lld ms\n%s",
                static_cast<long long>(result.mEarlierConnectedMs.empty() ? -1 : result.mEarlierConnectedMs[0]),
                static_cast<long long>(result.mConnectedMs), states.c_str());
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(result.mEarlierConnectedMs.size(), 1u) << result.mFailure.toStdString() << "\n" << states;
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString() << "\n" << states;
    // The unit's busy hold ends after 150 of its ticks (3 s): the busy step
    // of the second connection waits no longer than that, with room for a
    // loaded machine.
    const qint64 busy = EnteredMs(result.mStates, "SyncingSystemBusy");
    const qint64 scenes = EnteredMs(result.mStates, "SyncingScenes");
    ASSERT_GE(busy, 0) << states;
    ASSERT_GE(scenes, 0) << states;
    EXPECT_LT(scenes - busy, 10000) << states;
    EXPECT_TRUE(result.mUnitToProgram);
    EXPECT_TRUE(result.mProgramToUnit);
}

// The unit's own screen changes its mixer configuration while the program
// is connected: the program's engine takes it, its user interface lays its
// strips out anew, the links that depend on the configuration are made again
// (none given up), and parameters still go both ways afterwards.
TEST_F(RemoteConnectionWholeEngine, MixerConfigurationChangedOnTheUnitWhileConnectedIsFollowed)
{
    using namespace RemoteConnectionWholeEngineTest;
    StartUnit(false);
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false, cRunTimeoutMs);
    const auto programConfiguration = ProgramMixerConfiguration;
    sMixerConfigurationSettings wanted;
    bool followed = false;
    int layouts = 0;
    ULONG requestedBefore = 0;
    ULONG requestedAfter = 0;
    driver.SetWhenConnected([&]() {
        wanted = programConfiguration();
        wanted.mNumberOfMonoAuxes = static_cast<UBYTE>(wanted.mNumberOfMonoAuxes == 14 ? 12 : 14);
        wanted.mNumberOfStereoGroups = 1;
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        ASSERT_NE(holder, nullptr);
        QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged, qApp, [&]() { ++layouts; });
        {
            cSyscallPollLocker lock;
            requestedBefore = gSystemBuilder->GetRequestedCount();
        }
        mSimulator->Send(
            QStringLiteral("mixer %1 %2").arg(wanted.mNumberOfMonoAuxes).arg(wanted.mNumberOfStereoGroups));
        followed = WaitUntil(
            [&]() {
                if (programConfiguration() != wanted || layouts == 0)
                    return false;
                cSyscallPollLocker lock;
                requestedAfter = gSystemBuilder->GetRequestedCount();
                return requestedAfter > requestedBefore && !gSystemBuilder->IsBusy();
            },
            60000);
    });
    int exitCode = -1;
    std::string printed;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
        printed = capture.Printed();
    }
    const cWholeEngineConnection::sResult& result = driver.Result();
    const std::set<std::string> givenUp =
        TracedNames(printed, QStringLiteral("Link given up after \\d+ ticks, can't find = (.+) \\(later"));
    std::printf("Mixer configuration followed: %d, %d layouts, links requested %lu before and %lu after\n", followed,
                layouts, static_cast<unsigned long>(requestedBefore), static_cast<unsigned long>(requestedAfter));
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString();
    EXPECT_TRUE(followed) << "mono auxes " << int(programConfiguration().mNumberOfMonoAuxes) << " for "
                          << int(wanted.mNumberOfMonoAuxes) << ", " << layouts << " layouts";
    EXPECT_TRUE(givenUp.empty()) << Joined(givenUp);
    EXPECT_TRUE(result.mUnitToProgram);
    EXPECT_TRUE(result.mProgramToUnit);
}

// A unit whose input configuration is the program's own: pulling it lays
// nothing out anew (the strips that follow the input configuration stay as
// they are). An input pair the unit's own screen then makes stereo is
// followed: the program's engine takes it and its user interface lays out
// once.
TEST_F(RemoteConnectionWholeEngine, PulledInputConfigurationLaysOutOnlyWhenItDiffers)
{
    using namespace RemoteConnectionWholeEngineTest;
    StartUnit(false);
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false, cRunTimeoutMs);
    const auto programConfiguration = ProgramInputConfiguration;
    constexpr UBYTE cPair = 3;
    std::atomic<int> layouts{0};
    bool counting = false;
    int layoutsWhilePulling = -1;
    bool followed = false;
    driver.SetOnStateEntered([&](const QString&) {
        if (counting)
            return;
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        ASSERT_NE(holder, nullptr);
        QObject::connect(holder, &cUIManagerHolder::InputConfigurationChanged, qApp, [&]() { ++layouts; });
        counting = true;
    });
    driver.SetWhenConnected([&]() {
        layoutsWhilePulling = layouts;
        ASSERT_EQ(programConfiguration().mPairIsStereo[cPair], 0);
        mSimulator->Send(QStringLiteral("input %1 1").arg(cPair));
        followed = WaitUntil(
            [&]() {
                if (programConfiguration().mPairIsStereo[cPair] == 0 || layouts == 0)
                    return false;
                cSyscallPollLocker lock;
                return !gSystemBuilder->IsBusy();
            },
            60000);
    });
    int exitCode = -1;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
    }
    const cWholeEngineConnection::sResult& result = driver.Result();
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString();
    EXPECT_EQ(layoutsWhilePulling, 0);
    EXPECT_TRUE(followed) << layouts << " layouts";
    EXPECT_EQ(layouts, 1);
}

// The unit is killed while the program is connected: the loss is reported
// at once (its socket closes; no keep-alive time to live is waited for), the
// program is unconnected again, and once the unit is back the program finds
// it and connects to it again, parameters going both ways.
TEST_F(RemoteConnectionWholeEngine, UnitKilledWhileConnectedIsLostAtOnceAndJoinedAgainWhenBack)
{
    using namespace RemoteConnectionWholeEngineTest;
    StartUnit(false);
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false, 2 * cRunTimeoutMs);
    bool back = false;
    // Its output keeps the first run's lines: the second run is ready at its second READY.
    const auto readyLines = [&]() {
        return mSimulator->Output()
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^READY ")))
            .size();
    };
    driver.SetLossWhileConnected([&]() { mSimulator->Kill(); },
                                 [&]() {
                                     back = mSimulator->Start(mUnitArguments, mNetns->NamespaceB()) &&
                                            WaitUntil([&]() { return readyLines() >= 2; }, 120000);
                                 });
    int exitCode = -1;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
    }
    const cWholeEngineConnection::sResult& result = driver.Result();
    const std::string states = States(result.mEarlierStates) + "--\n" + States(result.mStates);
    std::printf(
        "Unit killed: the loss reported after %lld ms, unconnected after %lld ms; connected again after %lld ms\n%s",
        static_cast<long long>(result.mLossReportedMs), static_cast<long long>(result.mUnconnectedAfterLossMs),
        static_cast<long long>(result.mConnectedMs), states.c_str());
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(result.mEarlierConnectedMs.size(), 1u) << result.mFailure.toStdString() << "\n" << states;
    EXPECT_GE(result.mLossReportedMs, 0) << states;
    // At once, with room for a loaded machine: far from the keep-alives' 30 s.
    EXPECT_LT(result.mLossReportedMs, 2000) << states;
    EXPECT_TRUE(back) << mSimulator->Output().right(2000).toStdString();
    ASSERT_TRUE(result.mConnected) << result.mFailure.toStdString() << "\n" << states;
    EXPECT_TRUE(result.mUnitToProgram);
    EXPECT_TRUE(result.mProgramToUnit);
}

// The unit stops answering while the program pulls its scenes: its TCP is
// throttled to almost nothing while its UDP keep-alives go on, so the
// connection is not lost. The attempt ends at the step's 30 s limit from the
// unit's last answer, with a text that says so; scenes given up meanwhile,
// one every 10 s, do not keep it waiting, and "Connected" is never reported.
// The program's own show is kept whole: its stored "Scene 2", among the
// scenes the unit sent before it stalled, is still there, and the text says
// the program's scenes were kept.
TEST_F(RemoteConnectionWholeEngine, UnitThatStopsAnsweringDuringTheScenesEndsTheAttemptAtTheStepsLimit)
{
    using namespace RemoteConnectionWholeEngineTest;
    cDedodUriScene own;
    own.mHeader.SetName("Scene 2");
    const UBYTE status[] = {1, 2, 3};
    ASSERT_TRUE(own.mData.AddRecord("Input Mixer", status, sizeof status));
    own.mHeader.mHasData = true;
    ASSERT_TRUE(cZEMSceneStorageManager(cZEMSceneStorageManager::eDedodUriSceneStorage).SaveScene(1, own));
    StartUnit(false);
    cStallAfterScenes stall(*mNetns);
    cWholeEngineConnection driver(*mSimulator, QLatin1String(cUnitName), false, cRunTimeoutMs);
    qint64 lastConnectingMs = -1;
    driver.SetWhileConnecting([&](const cWholeEngineConnection::sResult&, float) {
        stall.Watch();
        if (stall.Throttled())
            lastConnectingMs = stall.SinceThrottledMs();
    });
    int exitCode = -1;
    std::string printed;
    {
        cTraceCapture capture(false);
        exitCode = RunProgram(*qApp);
        printed = capture.Printed();
    }
    if (stall.Refused())
        GTEST_SKIP() << "traffic control refused: " << mNetns->Reason().toStdString();
    const cWholeEngineConnection::sResult& result = driver.Result();
    const std::string states = States(result.mStates);
    std::printf("Unit throttled; the attempt ended %lld ms later: %s\n%s", static_cast<long long>(lastConnectingMs),
                result.mFailure.toStdString().c_str(), states.c_str());
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(stall.Throttled()) << states;
    EXPECT_FALSE(result.mConnected);
    EXPECT_FALSE(result.mTimedOut);
    // The scenes that did not come over are named, the first ten as the user
    // numbers them: the ones that came before the stall are not among them.
    const QRegularExpressionMatch failure =
        QRegularExpression(QStringLiteral("^Synchronising the scenes: the unit did not answer within 30 s; "
                                          "(\\d+) scenes were not taken over from the unit \\((\\d+), "))
            .match(result.mFailure);
    ASSERT_TRUE(failure.hasMatch()) << result.mFailure.toStdString();
    EXPECT_LE(failure.captured(1).toInt(), int(MAX_SCENES) - cScenesBeforeStall);
    EXPECT_GT(failure.captured(2).toInt(), cScenesBeforeStall);
    EXPECT_LT(EnteredMs(result.mStates, "SyncingMixerConfig"), 0) << states;
    // 30 s from the unit's last answer, which came at most shortly after
    // the throttle; the bound leaves room for a loaded machine.
    EXPECT_GE(lastConnectingMs, 25000);
    EXPECT_LE(lastConnectingMs, 45000);
    EXPECT_EQ(printed.find("header message is malformed"), std::string::npos);
    EXPECT_TRUE(result.mFailure.endsWith(QLatin1String("; the program's own scenes were kept as they were")))
        << result.mFailure.toStdString();
    cDedodUriScene kept;
    ASSERT_TRUE(cZEMSceneStorageManager(cZEMSceneStorageManager::eDedodUriSceneStorage).LoadScene(1, kept));
    EXPECT_STREQ(kept.mHeader.mName, "Scene 2");
    EXPECT_EQ(kept.mData, own.mData);
}
