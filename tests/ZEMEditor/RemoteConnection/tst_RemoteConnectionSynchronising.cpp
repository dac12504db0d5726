// The synchronising steps after a unit has been reached, on the real
// transport with the program's system builder: the test plays the unit (slot
// lists and profiles posted to the manager's own objects, the builder's queue
// emptied where the unit would have answered) and the program's side (a
// recording synchronising program).

#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "Common/Qt/cEncryption.h"
#include "RemoteLinkTestSupport.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMEditor/RemoteConnection/cConfigurationRemoteConnections.h"
#include "ZEMEditor/RemoteConnection/cRemoteOptionCardManager.h"
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"
#include "cRecordingSynchronisingProgram.h"
#include "cRemoteConnectionManagerFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using M = cRemoteConnectionManager;

cUserProfile SyncTestProfile(const char* name, bool active, const char* password, bool push)
{
    cUserProfile profile;
    std::strncpy(profile.mName, name, cUserProfile::cNameLength);
    profile.mActive = active;
    EXPECT_TRUE(cEncryption::EncryptPaddedPassword(password, std::strlen(password), profile.mPassword));
    profile.SetPermission(push, eUserPermissionRemoteSetup);
    return profile;
}

bool HasLink(const cLinkCommandRecorder& links, const std::string& line)
{
    for (const std::string& recorded : links.Lines())
        if (recorded == line)
            return true;
    return false;
}
// "Link Source" and "Link Sink": links between these two local objects stand
// in for the unit's answers. Built and destroyed under the dispatch lock.
class cLinkEnds
{
public:
    cLinkEnds()
    {
        cSyscallPollLocker lock;
        mSource = std::make_unique<cProbeObject>("Link Source", 1);
        mSink = std::make_unique<cProbeObject>("Link Sink", 1);
    }
    ~cLinkEnds()
    {
        cSyscallPollLocker lock;
        mSink.reset();
        mSource.reset();
    }
    cLinkEnds(const cLinkEnds&) = delete;
    cLinkEnds& operator=(const cLinkEnds&) = delete;

private:
    std::unique_ptr<cProbeObject> mSource;
    std::unique_ptr<cProbeObject> mSink;
};
} // namespace

class RemoteConnectionSynchronising : public cRemoteConnectionManagerFixture
{
protected:
    void SetUp() override
    {
        cRemoteConnectionManagerFixture::SetUp();
        mSync.mSetup.mIOPortCardIdents = {0x11, 0x12, 0x13, 0x30, 0x31};
        mConnection->SetSynchronisingProgram(&mSync);
    }

    // Reached with three users, "Engineer" (user 2, password "s3cret")
    // picked: the machine asks for the password.
    void ReachThePasswordOfUser2(QSignalSpy& password)
    {
        Reach(true);
        ReportCards(0x11, 0x12, 0x13);
        ASSERT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
        ReportProfiles(SyncTestProfile("Admin", true, "root pw", true),
                       {SyncTestProfile("Guest", true, "", false), SyncTestProfile("Engineer", true, "s3cret", true)});
        ASSERT_TRUE(WaitForState(QStringLiteral("SelectingUser")));
        mConnection->SetSelectedUser(2);
        ASSERT_TRUE(WaitFor([&] { return password.count() == 1; }));
    }

    // A Tarvex alone on loopback, reached: the machine in "GettingOptionCards".
    void Reach(bool localIsMaster)
    {
        mConnection->ConnectToUnit("Rack", "127.0.0.1", localIsMaster, M::eDedodUriOnly);
        ASSERT_TRUE(WaitForState(QStringLiteral("ConnectoToDedodUriOnly")));
        Q_EMIT mConnection->DedodUriConnectionCompleteSignal();
        ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards")));
    }
    // The unit's option-card discovery object reports its three slots.
    void ReportCards(UBYTE slot0, UBYTE slot1, UBYTE slot2)
    {
        auto* cards = mConnection->findChild<cRemoteOptionCardManager*>();
        ASSERT_NE(nullptr, cards);
        const UBYTE list[] = {3, 0, slot0, 1, slot1, 2, slot2};
        Post(cards->GetHandle(), OptionCardProtocol::P_SLOT_LIST, list, sizeof list);
        Pump();
    }
    // The unit's ten profiles: user 0 as given, the rest as the others.
    void ReportProfiles(const cUserProfile& admin, const std::vector<cUserProfile>& others = {})
    {
        auto* login = mConnection->findChild<cRemoteUserLoginManager*>();
        ASSERT_NE(nullptr, login);
        for (UWORD user = 0; user < cRemoteUserLoginManager::cNumberOfUsers; ++user)
        {
            const cUserProfile profile = user == 0                       ? admin
                                         : user - 1 < int(others.size()) ? others[user - 1]
                                                                         : SyncTestProfile("Off", false, "", false);
            cKVNetMessage packed;
            cUserProfile::PackKVNetMessage(profile, packed);
            Post(login->GetHandle(), PARAMETER_BASE + user, packed.Data(), packed.mLength);
        }
        Pump();
    }
    // The unit answered every link queued so far.
    static void DrainBuilder()
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // From "GettingOptionCards" with matching cards and an administrator
    // without a password to "SyncingSystemBusy".
    void ToBusySync()
    {
        ReportCards(0x11, 0x12, 0x13);
        ASSERT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
        ReportProfiles(SyncTestProfile("Admin", true, "", true));
        ASSERT_TRUE(WaitForState(QStringLiteral("SyncingSystemBusy")));
    }
    // Pulling, with the scenes left to synchronise: from the start past the
    // busy state, the builder idle.
    void PastBusySync(int scenesRemaining)
    {
        mSync.mScenesRemaining = scenesRemaining;
        Reach(false);
        ToBusySync();
        DrainBuilder();
    }
    // Pulling: the unit's mixer and then input configuration arrive.
    void PullConfigurations()
    {
        ASSERT_TRUE(WaitForState(QStringLiteral("SyncingMixerConfig")));
        DrainBuilder();
        MixerConfigurationArrives();
        ASSERT_TRUE(WaitForState(QStringLiteral("SyncingInputConfig")));
        DrainBuilder();
        InputConfigurationArrives();
    }
    void MixerConfigurationArrives()
    {
        auto* mixer = mConnection->findChild<cMixerConfigurationRemoteConnection*>();
        ASSERT_NE(nullptr, mixer);
        mixer->MixerConfigurationReceived();
    }
    void InputConfigurationArrives()
    {
        auto* input = mConnection->findChild<cInputConfigurationRemoteConnection*>();
        ASSERT_NE(nullptr, input);
        input->LocalInputConfigurationReceived();
    }
    // A unit equal to the program, pulled from, up to the linking step.
    void ToLinking()
    {
        mSync.mScenesRemaining = 0;
        Reach(false);
        ToBusySync();
        DrainBuilder();
        PullConfigurations();
        DrainBuilder();
    }
    // The link watchdog fires only when the test fires it.
    void HoldTheLinkWatchdog()
    {
        M::sStepLimits limits;
        limits.mLinkWatchdogPeriodMs = 3600 * 1000;
        mConnection->SetStepLimits(limits);
    }
    bool WaitUnconnected(QSignalSpy& unconnected, int timeoutMs = 5000)
    {
        return WaitFor([&] { return unconnected.count() > 0; }, timeoutMs);
    }

    cRecordingSynchronisingProgram mSync;
};

// A unit equal to the offline setup: no question, the administrator alone
// picked without a password, busy state, scenes and both configurations
// synchronised in turn; without a link environment linking fails with its text.
TEST_F(RemoteConnectionSynchronising, MatchingUnitWalksEveryStepInOrder)
{
    QSignalSpy permission(mConnection.get(), &M::RequestingPermissionToReconfigureSignal);
    QSignalSpy selection(mConnection.get(), &M::UserSelectionRequested);
    QSignalSpy password(mConnection.get(), &M::PasswordRequested);
    QSignalSpy scenes(mConnection.get(), &M::NumberOfScenesRemaingToSyncSignal);
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    Reach(false);
    // Only the Tarvex's option cards are asked for; its three slots decide.
    EXPECT_TRUE(HasLink(*mLinks, "127.0.0.1/Dedoduri Option Card Discovery 0x1000 -> Editor Option Card Manager "
                                 "0x1000 sync 1 remove 0 bidirectional 0"));
    EXPECT_FALSE(HasLink(*mLinks, "127.0.0.1/Surface Option Card Discovery 0x1000 -> Editor Option Card Manager "
                                  "0x1000 sync 1 remove 0 bidirectional 0"));
    ToBusySync();
    EXPECT_EQ(0, permission.count());
    EXPECT_EQ(0, selection.count());
    EXPECT_EQ(0, password.count());
    EXPECT_EQ(0, mConnection->GetSelectedUser());
    EXPECT_TRUE(HasLink(*mLinks, "127.0.0.1/System Busy Status Manager 0x1001 -> System Busy Status Manager 0x1001 "
                                 "sync 0 remove 0 bidirectional 0"));
    EXPECT_TRUE(HasLink(*mLinks, "127.0.0.1/System Busy Status Manager 0x1002 -> System Busy Status Manager 0x1002 "
                                 "sync 1 remove 0 bidirectional 1"));

    DrainBuilder();
    ASSERT_TRUE(WaitForState(QStringLiteral("SyncingScenes")));
    EXPECT_EQ(1, mSync.mBusyEntered);
    const std::vector<std::string> paths = {"", "", "127.0.0.1/DedodUri Scene Manager"};
    EXPECT_EQ(paths, mSync.mSceneManagerPaths);
    EXPECT_FALSE(mSync.mScenesPushed);
    ASSERT_TRUE(WaitFor([&] { return scenes.count() > 0; }));
    EXPECT_EQ(500, scenes.last().at(0).toInt());
    EXPECT_EQ(0, mSync.mScenesTakenOver);
    mSync.mScenesRemaining = 0;

    PullConfigurations();
    // Every scene came: the unit's are taken over, once.
    EXPECT_EQ(1, mSync.mScenesTakenOver);
    ASSERT_TRUE(WaitUnconnected(unconnected));
    EXPECT_EQ(QLatin1String("Remote parameter linking has failed"), mConnection->GetConnectionFailureReason());
}

// With a busy status client the step waits, after the busy links are made,
// for the unit's busy value to reach it: a value before the links are made
// counts, one while the client is busy is checked again until it clears.
TEST_F(RemoteConnectionSynchronising, BusyStepWaitsForTheUnitsBusyValue)
{
    mSync.mBusyClient = true;
    Reach(false);
    ToBusySync();
    DrainBuilder();
    Pump();
    QTest::qWait(300);
    EXPECT_TRUE(IsIn(QStringLiteral("SyncingSystemBusy")));
    EXPECT_EQ(0, mSync.mBusyEntered);

    mSync.mBusy = true;
    mSync.BusyValueArrives();
    QTest::qWait(300);
    EXPECT_TRUE(IsIn(QStringLiteral("SyncingSystemBusy")));
    mSync.mBusy = false;
    ASSERT_TRUE(WaitForState(QStringLiteral("SyncingScenes")));
    EXPECT_EQ(1, mSync.mBusyEntered);
    // Done with: later values are not listened to.
    EXPECT_FALSE(mSync.mBusyNotify);
}

// A unit whose cards differ: the user agrees, "Vantor Reconf" is stored, the
// program restarts with the unit's setup, recalls and only then deletes the
// show, reaches the unit again and finds it equal.
TEST_F(RemoteConnectionSynchronising, ReconfigurationStoresRestartsRecallsThenDeletes)
{
    Reach(false);
    ReportCards(0x11, 0x22, 0x13);
    ASSERT_TRUE(WaitForState(QStringLiteral("RequestingPermissionToReconfigure")));
    EXPECT_TRUE(mSync.mShowRequests.isEmpty());

    Q_EMIT mConnection->PermissionGranted();
    ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
    EXPECT_EQ(QStringList{QStringLiteral("store Vantor Reconf")}, mSync.mShowRequests);
    EXPECT_TRUE(mSync.mApplied.empty());
    mSync.Answer(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("ApplicationRestarting")));
    ASSERT_EQ(1u, mSync.mApplied.size());
    const QList<UBYTE> corrected = {0x11, 0x22, 0x13, 0x30, 0x31};
    EXPECT_EQ(corrected, mSync.mApplied[0].mIOPortCardIdents);

    // The launcher's restart: the net objects go, the rebuilt program runs the unit's setup.
    mConnection->DeleteNetObjects();
    mSync.mSetup = mSync.mApplied[0];
    DrainBuilder();
    mConnection->EmitApplicationRestarted();
    ASSERT_TRUE(WaitForState(QStringLiteral("RecallingShow")));
    ASSERT_TRUE(WaitFor([&] { return mSync.mShowRequests.size() == 2; }));
    EXPECT_EQ(QStringLiteral("recall Vantor Reconf"), mSync.mShowRequests[1]);
    mSync.Answer(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("DeletingShow")));
    EXPECT_EQ(QStringLiteral("delete Vantor Reconf"), mSync.mShowRequests.value(2));
    // A delete that fails does not hold the attempt.
    mSync.Answer(false);
    ASSERT_TRUE(WaitForState(QStringLiteral("RecreateDedodUriDiscoveryNetObject")));
    Q_EMIT mConnection->DedodUriConnectionCompleteSignal();
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards")));
    ReportCards(0x11, 0x22, 0x13);
    EXPECT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
    EXPECT_EQ(1u, mSync.mApplied.size());
}

// A one-port Tarvex reports its two missing slots empty, where the program
// that took its setup holds "None": they are not compared, so the rebuilt
// program is found equal instead of asked to reconfigure again.
TEST_F(RemoteConnectionSynchronising, SlotsTheModelLacksAreNotCompared)
{
    constexpr UBYTE cNone = 63;
    mSync.mSlotsLacking = {1, 2};
    mSync.mSetup.mIOPortCardIdents = {0x11, cNone, cNone, 0x30, 0x31};
    QSignalSpy permission(mConnection.get(), &M::RequestingPermissionToReconfigureSignal);
    Reach(false);
    ReportCards(0x11, 0, 0);
    EXPECT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
    EXPECT_EQ(0, permission.count());
}

// A store or recall that fails, or cannot be asked for, ends the attempt with
// its text; the show is never deleted then.
TEST_F(RemoteConnectionSynchronising, FailedStoreOrRecallEndsTheAttemptAndKeepsTheShow)
{
    struct sCase
    {
        const char* mName;
        bool mFailRecall;
        bool mNoShowClient;
        const char* mText;
    };
    const sCase cases[] = {
        {"store fails", false, false, M::cTextShowNotStored},
        {"no show client to store", false, true, M::cTextShowNotStored},
        {"recall fails", true, false, M::cTextShowNotRecalled},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        mSync.mShowRequests.clear();
        mSync.mApplied.clear();
        mSync.mShowClient = !c.mNoShowClient;
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        Reach(false);
        ReportCards(0x11, 0x22, 0x13);
        ASSERT_TRUE(WaitForState(QStringLiteral("RequestingPermissionToReconfigure")));
        Q_EMIT mConnection->PermissionGranted();
        if (c.mFailRecall)
        {
            ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
            mSync.Answer(true);
            ASSERT_TRUE(WaitForState(QStringLiteral("ApplicationRestarting")));
            mConnection->DeleteNetObjects();
            DrainBuilder();
            mConnection->EmitApplicationRestarted();
            ASSERT_TRUE(WaitFor([&] { return mSync.mShowRequests.size() == 2; }));
        }
        else if (!c.mNoShowClient)
        {
            ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
        }
        if (!c.mNoShowClient)
            mSync.Answer(false);
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        EXPECT_FALSE(mSync.mShowRequests.contains(QStringLiteral("delete Vantor Reconf")));
        EXPECT_EQ(c.mFailRecall ? 1u : 0u, mSync.mApplied.size());
    }
}

// Several users: only an active user (pushing: with permission 40) may be
// picked; a password is asked for and must have been checked before the
// facade's verdict passes.
TEST_F(RemoteConnectionSynchronising, LoginTakesOnlyAllowedUsersAndACheckedPassword)
{
    QSignalSpy selection(mConnection.get(), &M::UserSelectionRequested);
    QSignalSpy password(mConnection.get(), &M::PasswordRequested);
    cTraceCapture capture;
    Reach(true);
    ReportCards(0x11, 0x12, 0x13);
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
    ReportProfiles(SyncTestProfile("Admin", true, "root pw", true),
                   {SyncTestProfile("Guest", true, "", false), SyncTestProfile("Engineer", true, "s3cret", true),
                    SyncTestProfile("Gone", false, "", true)});
    ASSERT_TRUE(WaitForState(QStringLiteral("SelectingUser")));
    ASSERT_TRUE(WaitFor([&] { return selection.count() == 1; }));
    EXPECT_EQ(3, mConnection->GetActiveUsers().size());

    mConnection->SetSelectedUser(10); // out of range
    mConnection->SetSelectedUser(1);  // no push permission
    mConnection->SetSelectedUser(3);  // inactive
    WaitFor([] { return false; }, 100);
    EXPECT_TRUE(IsIn(QStringLiteral("SelectingUser")));
    EXPECT_TRUE(capture.Contains("User 10 out of range"));
    EXPECT_EQ(1, capture.CountPrinted("User 1 may not connect"));
    EXPECT_EQ(1, capture.CountPrinted("User 3 may not connect"));

    mConnection->SetSelectedUser(2);
    ASSERT_TRUE(WaitForState(QStringLiteral("CheckingPassword")));
    ASSERT_TRUE(WaitFor([&] { return password.count() == 1; }));
    // A verdict without a good check, and a wrong password, change nothing.
    mConnection->UserLoginResult(true);
    EXPECT_FALSE(mConnection->CheckPassword(QStringLiteral("wrong")));
    WaitFor([] { return false; }, 100);
    EXPECT_TRUE(IsIn(QStringLiteral("CheckingPassword")));
    EXPECT_FALSE(mConnection->CheckPassword(QStringLiteral("s3cret")));
    EXPECT_TRUE(capture.Contains("Login result without a good password check: refused"));
    // The refused verdict dropped the profiles: every check now fails closed.
    EXPECT_TRUE(mConnection->GetActiveUsers().isEmpty());
    Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));

    // Again, with the right password checked first.
    password.clear();
    ASSERT_NO_FATAL_FAILURE(ReachThePasswordOfUser2(password));
    EXPECT_TRUE(mConnection->CheckPassword(QStringLiteral("s3cret")));
    mConnection->UserLoginResult(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("SyncingSystemBusy")));
    EXPECT_EQ(2, mConnection->GetSelectedUser());
    // Once past the password no other user can be slipped in.
    mConnection->SetSelectedUser(0);
    EXPECT_EQ(2, mConnection->GetSelectedUser());
}

// The unit's password checks count in the program's login back-off: while it
// refuses, even the right password fails and nothing is counted.
TEST_F(RemoteConnectionSynchronising, PasswordChecksCountInTheProgramsLoginBackOff)
{
    QSignalSpy password(mConnection.get(), &M::PasswordRequested);
    cTraceCapture capture;
    ASSERT_NO_FATAL_FAILURE(ReachThePasswordOfUser2(password));

    mProgram.mLoginRefusedForMs = 1000;
    EXPECT_FALSE(mConnection->CheckPassword(QStringLiteral("s3cret")));
    EXPECT_TRUE(mProgram.mPasswordChecks.empty());
    EXPECT_TRUE(capture.Contains("Password check refused: too many failed logins, 1000 ms to wait"));
    mProgram.mLoginRefusedForMs = 0;
    EXPECT_FALSE(mConnection->CheckPassword(QStringLiteral("wrong")));
    EXPECT_TRUE(mConnection->CheckPassword(QStringLiteral("s3cret")));
    EXPECT_EQ(mProgram.mPasswordChecks, (std::vector<bool>{false, true}));
    EXPECT_FALSE(capture.Contains("s3cret"));
}

// The administrator alone, not allowed to push, cannot connect pushing.
TEST_F(RemoteConnectionSynchronising, AdministratorWithoutPushPermissionCannotPush)
{
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    Reach(true);
    ReportCards(0x11, 0x12, 0x13);
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
    ReportProfiles(SyncTestProfile("Admin", true, "", false));
    ASSERT_TRUE(WaitUnconnected(unconnected));
    EXPECT_EQ(QLatin1String(M::cTextNoUserMayConnect), mConnection->GetConnectionFailureReason());
}

// The waits are bounded: a builder that stays busy at the start, a busy
// state that never clears and linking that stops each fail with their text.
TEST_F(RemoteConnectionSynchronising, WaitsEndAtTheirLimitsWithTheirTexts)
{
    mConnection->SetRetryLimits(3, 3);
    {
        // The builder busy for good: the attempt never starts.
        sParameterLinkingCommand command;
        std::strcpy(command.mSourcePath, "10.9.9.9/Input Mixer");
        std::strcpy(command.mDestinationPath, "Input Mixer");
        gSystemBuilder->AddLinkCommandToList(command, false);
        QSignalSpy reason(mConnection.get(), &M::ConnectionFailureReasonChanged);
        QSignalSpy failed(mConnection.get(), &M::ConnectionAttemptFailedSignal);
        mConnection->ConnectToUnit("Rack", "127.0.0.1", false, M::eDedodUriOnly);
        ASSERT_TRUE(WaitFor([&] { return mConnection->GetConnectionFailureReason() == M::cTextSystemBusy; }, 3000));
        EXPECT_TRUE(IsIn(QStringLiteral("Unconnected")));
        // The screen hears that the attempt failed.
        EXPECT_EQ(1, failed.count());
        ASSERT_FALSE(mLinks->Commands().empty());
        EXPECT_EQ(0, mLinks->Commands().back().mRemove);
        DrainBuilder();
    }
    {
        // The busy state never clears.
        SCOPED_TRACE("busy");
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        mSync.mBusy = true;
        Reach(false);
        ToBusySync();
        DrainBuilder();
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ(QLatin1String(M::cTextSystemBusySync), mConnection->GetConnectionFailureReason());
        EXPECT_EQ(0, mSync.mBusyEntered);
        mSync.mBusy = false;
    }
    {
        // The unit's busy value never reaches the busy status client.
        SCOPED_TRACE("busy value");
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        cTraceCapture capture;
        mSync.mBusyClient = true;
        Reach(false);
        ToBusySync();
        DrainBuilder();
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ(QLatin1String(M::cTextSystemBusySync), mConnection->GetConnectionFailureReason());
        EXPECT_TRUE(capture.Contains("The unit's busy state never arrived"));
        EXPECT_EQ(0, mSync.mBusyEntered);
        mSync.mBusyClient = false;
    }
    {
        // Linking stalls: the links to the unit are never answered.
        SCOPED_TRACE("linking");
        RemoteLinkTest::cStandInEnvironment environment;
        mConnection->SetParameterLinkEnvironment(&environment);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        QSignalSpy progress(mConnection.get(), &M::ParameterLinksMade);
        cTraceCapture capture;
        ToLinking();
        const std::size_t linksBefore = mLinks->Commands().size();
        ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
        // Counted from this step on: the links dropped by earlier drains and
        // cleanups are not expected.
        const ULONG requested = mConnection->GetNumberOfRemoteLinksToBeMade();
        EXPECT_GT(requested, 20000u);
        EXPECT_EQ(mLinks->Commands().size() - linksBefore, requested);
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ(QLatin1String("Remote parameter linking has failed"), mConnection->GetConnectionFailureReason());
        EXPECT_TRUE(capture.Contains("Remote connection linking has hung!"));
        ASSERT_GE(progress.count(), 1);
        EXPECT_EQ(int(requested), progress.first().at(1).toInt());
        mConnection->SetParameterLinkEnvironment(nullptr);
    }
}

// A configuration step's limit is for the unit's answer: once the
// configuration has arrived, a builder still at work with the links that
// follow it holds the step only as long as the builder's own wait, which ends
// with its own text, not blaming the unit. The unit's limit runs out here (as
// the test fires it) while the builder is still busy.
TEST_F(RemoteConnectionSynchronising, ConfigurationArrivedEndsTheUnitsLimit_TheBuilderWaitKeepsItsOwn)
{
    mConnection->SetRetryLimits(3, M::cLinkStallFires);
    for (const bool input : {false, true})
    {
        SCOPED_TRACE(input ? "input" : "mixer");
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        PastBusySync(0);
        ASSERT_TRUE(WaitForState(QStringLiteral("SyncingMixerConfig")));
        DrainBuilder();
        if (input)
        {
            MixerConfigurationArrives();
            ASSERT_TRUE(WaitForState(QStringLiteral("SyncingInputConfig")));
            DrainBuilder();
        }
        {
            // A link nobody answers keeps the builder busy.
            cSyscallPollLocker lock;
            gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand("10.9.9.9/Input Mixer", PARAMETER_BASE,
                                                                      "Input Mixer", PARAMETER_BASE, false, 0, 0),
                                                 false);
        }
        if (input)
            InputConfigurationArrives();
        else
            MixerConfigurationArrives();
        QMetaObject::invokeMethod(mConnection.get(), "StepLimitReached", Qt::QueuedConnection);
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ(M::cTextConfigurationSync, mConnection->GetConnectionFailureReason().toStdString());
        DrainBuilder();
    }
}

// While linking, a configuration change remakes the dependent links; the
// builder running dry short of the links asked for releases the surface's
// clients and ends the attempt, saying how many links were made.
TEST_F(RemoteConnectionSynchronising, ConfigurationChangeRemakesLinks_MissingLinksEndTheAttempt)
{
    RemoteLinkTest::cStandInEnvironment environment;
    mConnection->SetParameterLinkEnvironment(&environment);
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    ToLinking();
    ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
    // A configuration change of the Tarvex remakes the links that depend on
    // it: every one removed before any is made again.
    mLinks->Clear();
    mConnection->MixerConfigurationChanged();
    const std::vector<sParameterLinkingCommand> changed = mLinks->Commands();
    const auto removal = [](const sParameterLinkingCommand& command) { return command.mRemove != 0; };
    const auto removals = std::count_if(changed.begin(), changed.end(), removal);
    EXPECT_GT(removals, 0);
    EXPECT_EQ(changed.size(), std::size_t(2 * removals));
    EXPECT_TRUE(std::is_partitioned(changed.begin(), changed.end(), removal));

    DrainBuilder();
    ASSERT_TRUE(WaitUnconnected(unconnected));
    EXPECT_TRUE(mConnection->GetConnectionFailureReason().startsWith(QLatin1String("Linking: only ")))
        << mConnection->GetConnectionFailureReason().toStdString();
    EXPECT_TRUE(mConnection->GetConnectionFailureReason().endsWith(QLatin1String(" links could be made")));
    EXPECT_EQ(QStringList{QStringLiteral("Qirvo Vantor")}, mSync.mShowCompleteNames);
    mConnection->SetParameterLinkEnvironment(nullptr);
}

// Every link counted as made completes the step: the metering links follow,
// the surface is told the unit's show is complete, the user is logged in and
// the program is "Connected". The unit's answers are stood in for by as many
// links between two local objects as the families asked for. Links to local
// objects that are not built yet (a later subsystem's clients) wait in the
// builder until the objects register: linking goes on without them, counting
// them as done, instead of hanging until the watchdog fails the attempt.
TEST_F(RemoteConnectionSynchronising, AllLinksMadeLogTheUserInAndConnect_LinksWaitingForLocalObjectsCountAsDone)
{
    RemoteLinkTest::cStandInEnvironment environment;
    mConnection->SetParameterLinkEnvironment(&environment);
    // Three fires without a new link would fail the attempt.
    mConnection->SetRetryLimits(cRemoteConnectionManager::cBuilderIdleRetries, 3);
    const cLinkEnds linkEnds;
    for (const ULONG waiting : {0UL, 12UL})
    {
        SCOPED_TRACE(waiting);
        QSignalSpy progress(mConnection.get(), &M::ParameterLinksMade);
        cTraceCapture capture;
        ToLinking();
        ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
        const ULONG requested = mConnection->GetNumberOfRemoteLinksToBeMade();
        DrainBuilder();
        {
            cSyscallPollLocker lock;
            for (ULONG link = 0; link < requested; ++link)
                gSystemBuilder->AddLinkCommandToList(
                    CreateLinkingCommand("Link Source", PARAMETER_BASE,
                                         link < waiting ? "Client Not Built" : "Link Sink", PARAMETER_BASE, false, 0,
                                         0),
                    false);
        }
        // The metering links are asked of the unit once every other link is made.
        ASSERT_TRUE(WaitFor(
            [&] { return !environment.mCalls.empty() && environment.mCalls.back().rfind("Metering(", 0) == 0; }, 60000))
            << mConnection->GetConnectionFailureReason().toStdString();
        environment.mCalls.clear();
        DrainBuilder();
        ASSERT_TRUE(WaitForState(QStringLiteral("Connected")));
        EXPECT_EQ(M::eConnected, mConnection->GetConnectionState());
        EXPECT_EQ(int(requested), progress.last().at(0).toInt());
        EXPECT_EQ(int(requested), progress.last().at(1).toInt());
        EXPECT_EQ(waiting > 0, capture.Contains("12 remote parameter link(s) wait for local objects not built yet"));
        // Pulling: the surface hears the name of the show the unit holds.
        ASSERT_FALSE(mSync.mShowCompleteNames.isEmpty());
        EXPECT_EQ(QStringLiteral("Unit Show"), mSync.mShowCompleteNames.last());
        ASSERT_FALSE(mProgram.mLoggedInUsers.empty());
        EXPECT_EQ(0, mProgram.mLoggedInUsers.back());

        Q_EMIT mConnection->UserDisconnectedSignal();
        ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
    }
    mConnection->SetParameterLinkEnvironment(nullptr);
}

// Linking ends as soon as its last link is made, though the watchdog would
// not fire for an hour; but not while a link is still in the builder, even
// with as many links made since the step began as it asked for.
TEST_F(RemoteConnectionSynchronising, LinkingEndsAsItsLastLinkIsMade_NotWhileALinkIsLeft)
{
    RemoteLinkTest::cStandInEnvironment environment;
    mConnection->SetParameterLinkEnvironment(&environment);
    HoldTheLinkWatchdog();
    const cLinkEnds linkEnds;
    const auto metering = [&environment]() {
        return !environment.mCalls.empty() && environment.mCalls.back().rfind("Metering(", 0) == 0;
    };
    ToLinking();
    ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
    const ULONG requested = mConnection->GetNumberOfRemoteLinksToBeMade();
    DrainBuilder();
    ULONG madeBefore = 0;
    {
        // As many links as asked for, then one nobody answers.
        cSyscallPollLocker lock;
        madeBefore = gSystemBuilder->GetMadeCount();
        for (ULONG link = 0; link < requested; ++link)
            gSystemBuilder->AddLinkCommandToList(
                CreateLinkingCommand("Link Source", PARAMETER_BASE, "Link Sink", PARAMETER_BASE, false, 0, 0), false);
        gSystemBuilder->AddLinkCommandToList(
            CreateLinkingCommand("10.9.9.9/Input Mixer", PARAMETER_BASE, "Link Sink", PARAMETER_BASE, false, 0, 0),
            false);
    }
    ASSERT_TRUE(WaitFor([&] { return gSystemBuilder->GetMadeCount() >= madeBefore + requested; }, 60000));
    QMetaObject::invokeMethod(mConnection.get(), "LinksLookFired", Qt::DirectConnection);
    EXPECT_FALSE(metering());
    EXPECT_TRUE(IsIn(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));

    // The builder empty, linking ends without waiting for the watchdog.
    DrainBuilder();
    ASSERT_TRUE(WaitFor(metering, 30000)) << mConnection->GetConnectionFailureReason().toStdString();
    DrainBuilder();
    EXPECT_TRUE(WaitForState(QStringLiteral("Connected")));
    mConnection->SetParameterLinkEnvironment(nullptr);
}

// Each step that waits for the unit or for the program ends at its time limit
// with a text naming the step and why; the question to the user has no limit,
// and deleting the show goes on without its answer.
TEST_F(RemoteConnectionSynchronising, StepsWaitingForTheUnitOrTheProgramEndAtTheirLimits)
{
    M::sStepLimits limits;
    limits.mUnitAnswerMs = 2000;
    limits.mProgramMs = 2000;
    mConnection->SetStepLimits(limits);
    const auto toReconfiguration = [this]() {
        Reach(false);
        ReportCards(0x11, 0x22, 0x13);
        ASSERT_TRUE(WaitForState(QStringLiteral("RequestingPermissionToReconfigure")));
        Q_EMIT mConnection->PermissionGranted();
        ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
    };
    const auto toRestart = [this, toReconfiguration]() {
        toReconfiguration();
        mSync.Answer(true);
        ASSERT_TRUE(WaitForState(QStringLiteral("ApplicationRestarting")));
    };
    const auto toRecall = [this, toRestart]() {
        toRestart();
        mConnection->DeleteNetObjects();
        DrainBuilder();
        mConnection->EmitApplicationRestarted();
        ASSERT_TRUE(WaitFor([&] { return mSync.mShowRequests.size() == 2; }));
    };
    struct sCase
    {
        const char* mText;
        std::function<void()> mTo;
    };
    const sCase cases[] = {
        {"Getting the option cards: the unit sent no option cards within 2 s", [this]() { Reach(false); }},
        {"Getting the user profiles: the unit did not send every user profile within 2 s",
         [this]() {
             Reach(false);
             ReportCards(0x11, 0x12, 0x13);
         }},
        {"Storing the show: the show was not stored within 2 s",
         [this]() {
             // The user thinks it over for longer than any step may wait.
             Reach(false);
             ReportCards(0x11, 0x22, 0x13);
             ASSERT_TRUE(WaitForState(QStringLiteral("RequestingPermissionToReconfigure")));
             WaitFor([] { return false; }, 2500);
             ASSERT_TRUE(IsIn(QStringLiteral("RequestingPermissionToReconfigure")));
             Q_EMIT mConnection->PermissionGranted();
             ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
         }},
        {"Restarting as the unit's system: the program did not restart within 2 s", toRestart},
        {"Recalling the show: the show was not recalled within 2 s", toRecall},
        // The scenes still waited on are named; the program's own are kept.
        {"Synchronising the scenes: the unit did not answer within 2 s; 3 scenes were not taken over from the unit "
         "(61, 62, 500); the program's own scenes were kept as they were",
         [this]() {
             mSync.mScenesRemaining = 500;
             mSync.mScenesWaiting = {60, 61, 499};
             Reach(false);
             ToBusySync();
             DrainBuilder();
         }},
        {"Synchronising the mixer configuration: the unit sent no mixer configuration within 2 s",
         [this]() {
             mSync.mScenesRemaining = 0;
             Reach(false);
             ToBusySync();
             DrainBuilder();
         }},
        {"Synchronising the input configuration: the unit sent no input configuration within 2 s",
         [this]() {
             mSync.mScenesRemaining = 0;
             Reach(false);
             ToBusySync();
             DrainBuilder();
             ASSERT_TRUE(WaitForState(QStringLiteral("SyncingMixerConfig")));
             DrainBuilder();
             auto* mixer = mConnection->findChild<cMixerConfigurationRemoteConnection*>();
             ASSERT_NE(nullptr, mixer);
             mixer->MixerConfigurationReceived();
         }},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mText);
        mSync.mShowRequests.clear();
        mSync.mApplied.clear();
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        c.mTo();
        ASSERT_TRUE(WaitUnconnected(unconnected, 10000));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        DrainBuilder();
    }

    // The show has done its work once recalled: deleting it may go unanswered.
    toRecall();
    mSync.Answer(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("DeletingShow")));
    EXPECT_TRUE(WaitForState(QStringLiteral("RecreateDedodUriDiscoveryNetObject"), 10000));
    Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
}

// The scenes' limit counts from the units' last answer: a slow but moving
// synchronisation goes on for longer than the limit; scenes given up one
// after another for want of an answer are no progress, and the attempt ends
// at the limit once the unit stops answering.
TEST_F(RemoteConnectionSynchronising, ScenesLimitRestartsWithEveryAnswer_ScenesGivenUpAreNoProgress)
{
    M::sStepLimits limits;
    limits.mUnitAnswerMs = 1500;
    mConnection->SetStepLimits(limits);
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    PastBusySync(400);
    ASSERT_TRUE(WaitForState(QStringLiteral("SyncingScenes")));
    QElapsedTimer moving;
    moving.start();
    while (moving.elapsed() < 3500)
    {
        WaitFor([] { return false; }, 250);
        ASSERT_TRUE(IsIn(QStringLiteral("SyncingScenes"))) << moving.elapsed() << " ms";
        --mSync.mScenesRemaining;
        ++mSync.mSceneAnswers;
    }
    QElapsedTimer silent;
    silent.start();
    while (unconnected.count() == 0 && silent.elapsed() < 10000)
    {
        WaitFor([&] { return unconnected.count() > 0; }, 100);
        --mSync.mScenesRemaining;
        mSync.mScenesLeftOut.push_back(static_cast<UWORD>(mSync.mScenesLeftOut.size()));
    }
    ASSERT_GT(mSync.mScenesRemaining, 0);
    ASSERT_EQ(1, unconnected.count());
    EXPECT_LT(silent.elapsed(), 5000);
    // The scenes given up are named with those still waited on.
    const QString text = mConnection->GetConnectionFailureReason();
    EXPECT_TRUE(text.startsWith(QLatin1String("Synchronising the scenes: the unit did not answer within 2 s; ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(" scenes were not taken over from the unit (1, 2, 3")))
        << text.toStdString();
}

// Scenes left out of the sync fail the attempt once the rest have come over,
// with a text that names them (as the user numbers them, the first ten):
// the program never reports as connected a show it did not take over.
TEST_F(RemoteConnectionSynchronising, ScenesLeftOutFailTheAttemptNamingThem)
{
    struct sCase
    {
        std::vector<UWORD> mLeftOut;
        const char* mText;
    };
    const sCase cases[] = {
        {{392},
         "Synchronising the scenes: 1 scene was not taken over from the unit (393); the program's own scenes were "
         "kept as they were"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 499},
         "Synchronising the scenes: 12 scenes were not taken over from the unit (1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
         "and 2 more); the program's own scenes were kept as they were"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mText);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        QSignalSpy connected(mConnection.get(), &M::ConnectedStateEnteredSignal);
        mSync.mScenesLeftOut = c.mLeftOut;
        PastBusySync(0);
        ASSERT_TRUE(WaitUnconnected(unconnected, 10000));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        EXPECT_FALSE(mConnection->findChild<cMixerConfigurationRemoteConnection*>());
        EXPECT_EQ(0, connected.count());
        EXPECT_EQ(0, mSync.mScenesTakenOver);
        DrainBuilder();
    }
}

// The link watchdog, fired here by the test: a fire without a new link counts
// towards the limit, a fire that finds one restarts the count, and the limit
// reached in a row fails the attempt with its text.
TEST_F(RemoteConnectionSynchronising, LinkWatchdogFailsAfterItsLimit_ProgressRestartsTheCount)
{
    RemoteLinkTest::cStandInEnvironment environment;
    mConnection->SetParameterLinkEnvironment(&environment);
    mConnection->SetRetryLimits(M::cBuilderIdleRetries, 3);
    HoldTheLinkWatchdog();
    const cLinkEnds linkEnds;
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    cTraceCapture capture;
    ToLinking();
    ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
    // One new link, then a link to the unit that is never answered: the
    // builder stays at work without making another.
    const auto oneLinkMade = [this]() {
        DrainBuilder();
        ULONG made = 0;
        {
            cSyscallPollLocker lock;
            made = gSystemBuilder->GetMadeCount();
            gSystemBuilder->AddLinkCommandToList(
                CreateLinkingCommand("Link Source", PARAMETER_BASE, "Link Sink", PARAMETER_BASE, false, 0, 0), false);
            gSystemBuilder->AddLinkCommandToList(
                CreateLinkingCommand("127.0.0.1/Input Mixer", PARAMETER_BASE, "Link Sink", PARAMETER_BASE, false, 0, 0),
                false);
        }
        ASSERT_TRUE(WaitFor([&] { return gSystemBuilder->GetMadeCount() == made + 1; }));
    };
    const auto fire = [this]() {
        QMetaObject::invokeMethod(mConnection.get(), "ConnectionTimerFired", Qt::DirectConnection);
    };
    const QString linking = QStringLiteral("CreatingVirtualToRemoteParameterLinks");
    oneLinkMade();
    fire(); // a new link
    fire();
    fire(); // two without
    ASSERT_TRUE(IsIn(linking));
    oneLinkMade();
    fire(); // restarts the count
    fire();
    fire(); // four without in all, but only two in a row
    ASSERT_TRUE(IsIn(linking));
    EXPECT_FALSE(capture.Contains("Remote connection linking has hung!"));
    fire(); // the third in a row
    ASSERT_TRUE(WaitUnconnected(unconnected));
    EXPECT_EQ(QLatin1String("Remote parameter linking has failed"), mConnection->GetConnectionFailureReason());
    EXPECT_TRUE(capture.Contains("Remote connection linking has hung!"));
    mConnection->SetParameterLinkEnvironment(nullptr);
}

// A link to the unit that the builder gives up ends the attempt at once,
// with a text naming the step, the object and why: nothing the step waits for
// can come through it. A given-up link used to count as made, so a unit that
// stayed connected but stopped answering held the step, and linking moved on
// one link per give-up, each restarting the watchdog's count. Linking alone
// goes on past an object the unit answers it does not have; a link given up
// on another host is not the attempt's.
TEST_F(RemoteConnectionSynchronising, LinkToTheUnitGivenUpEndsTheAttempt_UnlessLinkingToAnObjectTheUnitLacks)
{
    RemoteLinkTest::cStandInEnvironment environment;
    mConnection->SetParameterLinkEnvironment(&environment);
    HoldTheLinkWatchdog();
    constexpr int cGiveUpTicks = 3;
    gSystemBuilder->SetTickLimits(cSystemBuilder::cDefaultLocalResendTicks, cGiveUpTicks);
    const auto queue = [](const char* remote) {
        cSyscallPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(
            CreateLinkingCommand(remote, PARAMETER_BASE, EDITOR_OPTION_CARD_MANAGER_NAME, PARAMETER_BASE, false, 0, 1),
            false);
    };
    // The builder's ticks run out while the find is answered, or not.
    const auto giveUp = [this]() {
        for (int tick = 0; tick <= cGiveUpTicks; ++tick)
        {
            WaitFor([] { return false; }, 100);
            Tick();
        }
    };
    {
        // Nothing listens at the unit's port: every find of it fails.
        SCOPED_TRACE("option cards");
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        cTraceCapture capture;
        Reach(false);
        DrainBuilder();
        queue("10.9.9.9/Dedoduri Option Card Discovery");
        giveUp();
        ASSERT_TRUE(capture.Contains("Link given up"));
        WaitFor([] { return false; }, 200);
        ASSERT_TRUE(IsIn(QStringLiteral("GettingOptionCards")));
        queue("127.0.0.1/Dedoduri Option Card Discovery");
        giveUp();
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ("Getting the option cards: the unit has no \"127.0.0.1/Dedoduri Option Card Discovery\"",
                  mConnection->GetConnectionFailureReason().toStdString());
    }
    {
        SCOPED_TRACE("linking, the object missing");
        cTraceCapture capture;
        ToLinking();
        ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
        DrainBuilder();
        queue("127.0.0.1/Input Mixer");
        giveUp();
        ASSERT_TRUE(WaitFor([&] { return capture.Contains("The unit has no 127.0.0.1/Input Mixer"); }));
        EXPECT_TRUE(IsIn(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
        Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
        ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
        DrainBuilder();
    }
    {
        // The unit on loopback keeps its connection but answers no find.
        SCOPED_TRACE("linking, the unit silent");
        cFakeUnit unit;
        const quint16 port = unit.Listen();
        ASSERT_NE(0, port);
        unit.AnswerFinds(false);
        mManager->SetKVNetPort(port);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        ToLinking();
        ASSERT_TRUE(WaitForState(QStringLiteral("CreatingVirtualToRemoteParameterLinks")));
        DrainBuilder();
        const int finds = unit.FindRequests();
        queue("127.0.0.1/Output Mixer");
        ASSERT_TRUE(WaitFor([&] { return unit.FindRequests() > finds; }));
        giveUp();
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ("Linking: no answer from the unit for \"127.0.0.1/Output Mixer\"",
                  mConnection->GetConnectionFailureReason().toStdString());
    }
    mConnection->SetParameterLinkEnvironment(nullptr);
}

// A unit lost, or closing its connection, during a step ends the attempt
// with a text naming the step.
TEST_F(RemoteConnectionSynchronising, UnitLostDuringAStepNamesTheStep)
{
    struct sCase
    {
        std::function<void()> mLose;
        const char* mText;
    };
    const sCase cases[] = {
        {[this]() { Q_EMIT mManager->LostComms(7, "127.0.0.1"); },
         "Getting the user profiles: lost contact with the Tarvex"},
        {[this]() {
             Q_EMIT mManager->ConnectionDisconnected(7, "127.0.0.1", false, QAbstractSocket::UnknownSocketError);
         },
         "Getting the user profiles: the Tarvex closed the connection"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mText);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        Reach(false);
        ReportCards(0x11, 0x12, 0x13);
        ASSERT_TRUE(WaitForState(QStringLiteral("GettingUserProfiles")));
        c.mLose();
        ASSERT_TRUE(WaitUnconnected(unconnected));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        DrainBuilder();
    }
}
