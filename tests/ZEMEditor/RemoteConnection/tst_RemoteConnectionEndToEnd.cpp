// The connection state machine against a simulated Tarvex in another network
// namespace: found by broadcast, reached over KVNet, lost when it dies.

#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cUnitFinder.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "RemoteLinkTestSupport.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/cDateTimeNTPClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cMixerRemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"
#include "cRecordingSynchronisingProgram.h"
#include "cRemoteConnectionManagerFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using M = cRemoteConnectionManager;
}

// The program side lives in namespace "a", the simulator in "b".
class RemoteConnectionEndToEnd : public cRemoteConnectionAcrossNamespacesFixture
{
protected:
    void SetUp() override
    {
        cRemoteConnectionAcrossNamespacesFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Keep-alives as a unit sends them; time to live aged ten times as fast,
        // so that a frozen unit is lost within seconds.
        mManager->UninitialiseLostComms();
        mManager->SetLostCommsPeriods(KVNetTransport::cKeepAlivePeriodMs, KVNetTransport::cAgingPeriodMs / 10);
        mManager->InitialiseLostComms();
    }

    // Finds a unit with the find string by broadcast; its address, or empty.
    QString FindByBroadcast(const QString& expectedName, const QString& findString = QStringLiteral("ZEM Find"))
    {
        cUnitFinder::sNetwork network;
        network.mPeriodMs = 200;
        cUnitFinder finder(findString, network, nullptr);
        QString address;
        QObject::connect(&finder, &cUnitFinder::UnitFound, [&](sUnit unit) {
            if (unit.mUnitName == expectedName)
                address = unit.mAddress.toString();
        });
        WaitFor([&] { return !address.isEmpty(); }, 8000);
        return address;
    }
    // The synchronising steps, from the option cards to the user logged in,
    // played by the test instead of the units.
    void PlaySynchronisingSteps()
    {
        for (auto signal :
             {&M::OptionCardsReceivedSignal, &M::SystemSetupCorrectSignal, &M::AllUserProfilesReceivedSignal,
              &M::UserSelectedSignal, &M::PasswordOkSignal, &M::SystemBusySyncCompleteSignal,
              &M::SceneSyncCompleteSignal, &M::MixerConfigSyncCompleteSignal, &M::InputConfigSyncCompleteSignal,
              &M::VirtualToRemoteParameterLinksCompleteSignal, &M::UserLoggedInSignal})
            Q_EMIT(mConnection.get()->*signal)();
    }
    // Connects to the simulator as a Tarvex alone; the leaf state reached.
    void ConnectTo(const QString& address)
    {
        mConnection->ConnectToUnit("Stage Rack", address.toStdString(), false, M::eDedodUriOnly);
    }
};

TEST_F(RemoteConnectionEndToEnd, FindsTheUnitConnectsAndLosesItWhenItDies)
{
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    const QString address = FindByBroadcast(QStringLiteral("Stage Rack"));
    ASSERT_EQ(mNetns->AddressB(), address);

    ConnectTo(address);
    // The enquiry of the real Tarvex completes: the hand-over to the synchronising steps.
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
        << mConnection->GetConnectionFailureReason().toStdString();
    EXPECT_EQ(M::eConnecting, mConnection->GetConnectionState());
    EXPECT_EQ(mNetns->AddressB().toStdString(), mConnection->GetDedodUriHostName());
    EXPECT_NE(KVNet::cNoConnection, mManager->GetConnectionIDFromHostName(address.toStdString()));

    // The synchronising steps, played here, take it to "Connected".
    PlaySynchronisingSteps();
    ASSERT_TRUE(WaitForState(QStringLiteral("Connected")));
    EXPECT_EQ(M::eConnected, mConnection->GetConnectionState());

    // The unit dies: the loss is shown and the program is unconnected again.
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    const size_t passwordsBefore = mProgram.mUserZeroPasswordValues.size();
    mSimulator->Kill();
    ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000));
    EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
    EXPECT_EQ("", mConnection->GetUnitName());
    EXPECT_EQ(KVNet::cNoConnection, mManager->GetConnectionIDFromHostName(address.toStdString()));
    ASSERT_EQ(passwordsBefore + 1, mProgram.mUserZeroPasswordValues.size());
    EXPECT_EQ(M::BlankPasswordValue(), mProgram.mUserZeroPasswordValues.back());

    // Back again, it is listed and connects anew.
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    ASSERT_EQ(address, FindByBroadcast(QStringLiteral("Stage Rack")));
    ConnectTo(address);
    EXPECT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
        << mConnection->GetConnectionFailureReason().toStdString();
}

// A typed address is tested for a listener, tried as a surface, and, when no
// surface answers there, joined as a Tarvex.
TEST_F(RemoteConnectionEndToEnd, TypedAddressOfATarvexIsJoinedAfterTheSurfaceTry)
{
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    QSignalSpy surfaceTimeout(mConnection.get(), &M::SurfaceConnectionTimeoutSignal);
    mConnection->ConnectToUnit("Custom", mNetns->AddressB().toStdString(), false, M::eUnknownConnection);
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 20000))
        << mConnection->GetConnectionFailureReason().toStdString();
    EXPECT_EQ(1, surfaceTimeout.count());
    EXPECT_EQ(M::eDedodUriOnly, mConnection->GetConnectionType());
    EXPECT_EQ(mNetns->AddressB().toStdString(), mConnection->GetDedodUriHostName());
}

// The UI manager holder follows the real Tarvex: one whose connection
// completed before the holder's initial enquiry is picked up then; once the
// unit is lost both its objects go, and a later completion makes a new
// counter (the old one cleared, then the new one: two signals) and a new
// network settings manager (one signal). The counter hears the unit's number
// of connections.
TEST_F(RemoteConnectionEndToEnd, TheUIManagerHolderFollowsTheRealTarvex)
{
    cTemporaryDataRoot root;
    ASSERT_TRUE(root.IsValid());
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    const QString address = FindByBroadcast(QStringLiteral("Stage Rack"));
    ASSERT_FALSE(address.isEmpty());
    ConnectTo(address);
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
        << mConnection->GetConnectionFailureReason().toStdString();

    // The holder's other objects look for this program's own units, which
    // this test does not run.
    cTraceCapture quiet(false);
    cRemoteUnitsOf<cRemoteConnectionManager> units(*mConnection);
    cUIManagerHolder::SetRemoteUnits(&units);
    std::vector<std::string> made;
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->SetNetworkSettingsMaker([&](const cDiscoveryObjectBase* unit, bool dedodUri) {
        made.push_back(std::string(unit->GetHostPrefix()) + (dedodUri ? " Tarvex" : " surface"));
        return new QObject;
    });
    holder->InitialEnquiryComplete("", "");
    cNetworkConnectionCounter* counter = holder->GetTarvexNetworkConnectionCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(holder->GetSurfaceNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(made, (std::vector<std::string>{address.toStdString() + "/ Tarvex"}));
    QSignalSpy numbers(counter, &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    EXPECT_TRUE(WaitFor([&] { return numbers.count() >= 1; }, 10000));
    // Time is taken from the address the Tarvex reports in its settings.
    EXPECT_EQ(holder->GetDateTimeNTPClient()->GetHostAddress(),
              QHostAddress(QString::fromLatin1(mConnection->GetDedodUriDiscoveryObject()->GetIPAddress())));

    QSignalSpy counters(holder, &cUIManagerHolder::TarvexNetworkConnectionCounterChanged);
    QSignalSpy settings(holder, &cUIManagerHolder::TarvexNetworkSettingsManagerChanged);
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    mSimulator->Kill();
    ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000));
    EXPECT_EQ(holder->GetTarvexNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(holder->GetTarvexNetworkSettingsManager(), nullptr);
    counters.clear();
    settings.clear();

    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    ASSERT_EQ(address, FindByBroadcast(QStringLiteral("Stage Rack")));
    ConnectTo(address);
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
        << mConnection->GetConnectionFailureReason().toStdString();
    // Each cleared, then new.
    EXPECT_EQ(counters.count(), 2);
    EXPECT_EQ(settings.count(), 2);
    ASSERT_NE(holder->GetTarvexNetworkConnectionCounter(), nullptr);
    EXPECT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);
    EXPECT_EQ(made.size(), 2u);
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetRemoteUnits(nullptr);
}

// A unit that freezes is lost through its keep-alives: the low time to live
// is shown, then the loss, and the program is unconnected again. The UI
// manager holder lets the unit's counter and network settings manager go
// with it: they read the discovery object that the cleanup deletes.
TEST_F(RemoteConnectionEndToEnd, FrozenUnitIsLostThroughItsTimeToLive)
{
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    ConnectTo(mNetns->AddressB());
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
        << mConnection->GetConnectionFailureReason().toStdString();
    // The holder's other objects look for this program's own units, which
    // this test does not run.
    cTraceCapture quiet(false);
    cRemoteUnitsOf<cRemoteConnectionManager> units(*mConnection);
    cUIManagerHolder::SetRemoteUnits(&units);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->InitialEnquiryComplete("", "");
    ASSERT_NE(holder->GetTarvexNetworkConnectionCounter(), nullptr);
    ASSERT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);

    QSignalSpy low(mConnection.get(), &M::DedodUriLowTTLWarning);
    QSignalSpy lost(mConnection.get(), &M::DedodUriLostCommsSignal);
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    mSimulator->Freeze(true);
    const bool reachedUnconnected = WaitFor([&] { return unconnected.count() == 1; }, 15000);
    mSimulator->Freeze(false);
    ASSERT_TRUE(reachedUnconnected);
    EXPECT_GE(low.count(), 1);
    EXPECT_EQ(1, lost.count());
    EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
    EXPECT_EQ(holder->GetTarvexNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(holder->GetTarvexNetworkSettingsManager(), nullptr);
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetRemoteUnits(nullptr);
}

// A surface and its Tarvex on one address share one connection: when it
// closes, or goes silent, while connected, both are told gone, the program
// is unconnected again with the Tarvex's text, and the holder lets the
// Tarvex's counter and network settings manager go.
TEST_F(RemoteConnectionEndToEnd, SurfaceAndItsTarvexOnOneAddressAreBothLeftWhenItGoes)
{
    for (const bool closes : {true, false})
    {
        SCOPED_TRACE(closes ? "closes" : "goes silent");
        const QString address = mNetns->AddressB();
        ASSERT_TRUE(StartSimulator(QStringLiteral("Front Desk"), 0,
                                   {QStringLiteral("--surface"), QStringLiteral("9"), QStringLiteral("--tarvex-host"),
                                    address, QStringLiteral("--with-tarvex")}))
            << mSimulator->Output().toStdString();
        mConnection->ConnectToUnit("Front Desk", address.toStdString(), false, M::eSurfaceAndDedodUri);
        ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 20000))
            << mConnection->GetConnectionFailureReason().toStdString();
        ASSERT_EQ(address.toStdString(), mConnection->GetSurfaceHostName());
        ASSERT_EQ(address.toStdString(), mConnection->GetDedodUriHostName());

        cTraceCapture quiet(false);
        cRemoteUnitsOf<cRemoteConnectionManager> units(*mConnection);
        cUIManagerHolder::SetRemoteUnits(&units);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        ASSERT_NE(holder->GetTarvexNetworkSettingsManager(), nullptr);

        PlaySynchronisingSteps();
        ASSERT_TRUE(WaitForState(QStringLiteral("Connected")));

        QSignalSpy surfaceGone(mConnection.get(), closes ? &M::SurfaceDisconnected : &M::SurfaceLostCommsSignal);
        QSignalSpy tarvexGone(mConnection.get(), closes ? &M::DedodUriDisconnected : &M::DedodUriLostCommsSignal);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        if (closes)
            mSimulator->Kill();
        else
            mSimulator->Freeze(true);
        const bool reachedUnconnected = WaitFor([&] { return unconnected.count() == 1; }, 15000);
        if (!closes)
            mSimulator->Freeze(false);
        ASSERT_TRUE(reachedUnconnected);
        EXPECT_EQ(1, surfaceGone.count());
        EXPECT_EQ(1, tarvexGone.count());
        EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
        EXPECT_EQ(closes ? "While connected: the Tarvex closed the connection"
                         : "While connected: lost contact with the Tarvex",
                  mConnection->GetConnectionFailureReason().toStdString());
        EXPECT_EQ(holder->GetTarvexNetworkConnectionCounter(), nullptr);
        EXPECT_EQ(holder->GetTarvexNetworkSettingsManager(), nullptr);
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetRemoteUnits(nullptr);
        mSimulator->Stop();
    }
}

// A Tarvex without option cards: the builder gives the link up, and the
// attempt ends there with a text naming the step and the object, instead of
// waiting on the step. The unit's failure is no error of this program.
TEST_F(RemoteConnectionEndToEnd, OptionCardLinkGivenUpEndsTheAttempt)
{
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    cTraceCapture trace;
    cRecordingSynchronisingProgram sync;
    mConnection->SetSynchronisingProgram(&sync);
    // Given up after 1 s of ticks rather than 10 s.
    gSystemBuilder->SetTickLimits(cSystemBuilder::cDefaultLocalResendTicks, 50);
    QSignalSpy lost(mConnection.get(), &M::DedodUriLostCommsSignal);
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    ConnectTo(mNetns->AddressB());
    ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 20000));
    EXPECT_EQ(QStringLiteral("Getting the option cards: the unit has no \"%1/Dedoduri Option Card Discovery\"")
                  .arg(mNetns->AddressB())
                  .toStdString(),
              mConnection->GetConnectionFailureReason().toStdString());
    EXPECT_EQ(0, lost.count());
    EXPECT_TRUE(trace.Contains("Link given up")) << trace.Printed();
    EXPECT_EQ(std::vector<std::string>{}, trace.LoggedAt(EventLogger::eError));
    mConnection->SetSynchronisingProgram(nullptr);
}

// Units that must not be joined: another instance of this program, and a
// unit that failed to boot.
TEST_F(RemoteConnectionEndToEnd, AnotherProgramAndABootFailureGiveTheirTexts)
{
    struct sCase
    {
        const char* mName;
        int mBootStatus;
        const char* mText;
    };
    const sCase cases[] = {
        {"ZEM Editor", 0, "Cannot connect to a Surface which\nis connected to a Vantor"},
        {"Stage Rack", 3, "Tarvex hardware failure"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mText);
        ASSERT_TRUE(StartSimulator(QLatin1String(c.mName), c.mBootStatus)) << mSimulator->Output().toStdString();
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        ConnectTo(mNetns->AddressB());
        // Where the attempt stands when it does not end: the step it waits in.
        ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000))
            << "still in " << QStringList(ActiveLeaves().values()).join(QLatin1Char(',')).toStdString() << ", "
            << mConnection->GetConnectionFailureReason().toStdString();
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        EXPECT_EQ(KVNet::cNoConnection, mManager->GetConnectionIDFromHostName(mNetns->AddressB().toStdString()));
        mSimulator->Stop();
    }
}

// A surface is reached first and names its Tarvex, which is tried next; a
// surface that is another instance of this program, failed to boot or names
// no Tarvex ends the attempt with its text. None of it is an error of this
// program.
TEST_F(RemoteConnectionEndToEnd, SurfaceIsReachedFirstAndNamesItsTarvex)
{
    struct sCase
    {
        const char* mName;
        int mBootStatus;
        bool mNamesTarvex;
        const char* mText;
        int mTimeoutMs;
    };
    const sCase cases[] = {
        // The surface names its own address, where no Tarvex answers.
        {"Front Desk", 0, true, "Reaching the unit: the Tarvex did not answer", 15000},
        {"ZEM Editor", 0, true, "Cannot connect to another Vantor", 10000},
        {"Front Desk", 5, true, "Surface hardware failure", 10000},
        {"Front Desk", 0, false, "Failed to obtain Tarvex hostname from Surface", 20000},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mText);
        QStringList surface{QStringLiteral("--surface"), QStringLiteral("9")};
        if (c.mNamesTarvex)
            surface << QStringLiteral("--tarvex-host") << mNetns->AddressB();
        ASSERT_TRUE(StartSimulator(QLatin1String(c.mName), c.mBootStatus, surface))
            << mSimulator->Output().toStdString();
        const QString address = FindByBroadcast(QLatin1String(c.mName), QStringLiteral("ZEM Surface Find"));
        ASSERT_EQ(mNetns->AddressB(), address);

        QSignalSpy surfaceComplete(mConnection.get(), &M::SurfaceConnectionCompleteSignal);
        QSignalSpy dedodUriTimeout(mConnection.get(), &M::DedodUriConnectionTimeoutSignal);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        cTraceCapture trace;
        mConnection->ConnectToUnit(c.mName, address.toStdString(), false, M::eSurfaceAndDedodUri);
        ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, c.mTimeoutMs));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        EXPECT_EQ(std::vector<std::string>{}, trace.LoggedAt(EventLogger::eError));
        const bool tarvexTried = c.mNamesTarvex && c.mBootStatus == 0 && c.mName != std::string("ZEM Editor");
        EXPECT_EQ(tarvexTried || !c.mNamesTarvex ? 1 : 0, surfaceComplete.count());
        // Only the surface that names its Tarvex has it tried.
        EXPECT_EQ(tarvexTried ? 1 : 0, dedodUriTimeout.count());
        EXPECT_EQ(KVNet::cNoConnection, mManager->GetConnectionIDFromHostName(address.toStdString()));
        mSimulator->Stop();
    }
}

// The synchronising steps against the simulated Tarvex: its cards and users
// come over the network. A setup that differs goes through "Vantor Reconf"
// (the program's side played by the test) and reaches the unit again; of two
// users the one picked must give the right password.
TEST_F(RemoteConnectionEndToEnd, MismatchedSetupIsReconfiguredAndAPasswordIsChecked)
{
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"), 0,
                               {QStringLiteral("--cards"), QStringLiteral("17,0,3"), QStringLiteral("--user"),
                                QStringLiteral("1:Engineer:s3cret:0")}))
        << mSimulator->Output().toStdString();
    cRecordingSynchronisingProgram sync;
    sync.mSetup.mDedodUriUnitType = 999;
    sync.mSetup.mIOPortCardIdents = {17, 0, 4, 0, 0};
    mConnection->SetSynchronisingProgram(&sync);
    QSignalSpy selection(mConnection.get(), &M::UserSelectionRequested);
    QSignalSpy password(mConnection.get(), &M::PasswordRequested);

    ConnectTo(mNetns->AddressB());
    ASSERT_TRUE(WaitForState(QStringLiteral("RequestingPermissionToReconfigure"), 15000))
        << mConnection->GetConnectionFailureReason().toStdString();
    Q_EMIT mConnection->PermissionGranted();
    ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
    sync.Answer(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("ApplicationRestarting")));
    ASSERT_EQ(1u, sync.mApplied.size());
    EXPECT_NE(999, sync.mApplied[0].mDedodUriUnitType);
    const QList<UBYTE> unitCards = {17, 0, 3, 0, 0};
    EXPECT_EQ(unitCards, sync.mApplied[0].mIOPortCardIdents);

    // The restart: the net objects go, the program comes back with the unit's setup.
    mConnection->DeleteNetObjects();
    sync.mSetup = sync.mApplied[0];
    mConnection->EmitApplicationRestarted();
    ASSERT_TRUE(WaitFor([&] { return sync.mShowRequests.size() == 2; }, 10000));
    sync.Answer(true);
    ASSERT_TRUE(WaitFor([&] { return sync.mShowRequests.size() == 3; }));
    sync.Answer(true);
    const QStringList requests = {QStringLiteral("store Vantor Reconf"), QStringLiteral("recall Vantor Reconf"),
                                  QStringLiteral("delete Vantor Reconf")};
    EXPECT_EQ(requests, sync.mShowRequests);

    // Reached again, the unit now equals the program: on to its users.
    ASSERT_TRUE(WaitFor([&] { return selection.count() == 1; }, 15000))
        << mConnection->GetConnectionFailureReason().toStdString();
    EXPECT_EQ(2, mConnection->GetActiveUsers().size());
    mConnection->SetSelectedUser(1);
    ASSERT_TRUE(WaitFor([&] { return password.count() == 1; }));
    EXPECT_FALSE(mConnection->CheckPassword(QStringLiteral("secret")));
    EXPECT_TRUE(mConnection->CheckPassword(QStringLiteral("s3cret")));
    mConnection->UserLoginResult(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("SyncingSystemBusy")));
    EXPECT_EQ(1u, sync.mApplied.size());
    EXPECT_EQ(1, mConnection->GetSelectedUser());

    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000));
    mConnection->SetSynchronisingProgram(nullptr);
}

// A unit the program neither found nor is connecting to cannot open a
// connection to it; once the program expects it (as it does a unit it
// connects to), the same unit can.
TEST_F(RemoteConnectionEndToEnd, StrangersConnectionIsRefused)
{
    cKVNetTCPServer server(nullptr, KVNetTransport::cTCPPort);
    ASSERT_TRUE(server.isListening());
    const QStringList connectBack = {QStringLiteral("--connect-to"), mNetns->AddressA()};
    {
        cTraceCapture capture;
        ASSERT_TRUE(StartSimulator(QStringLiteral("Stranger"), 0, connectBack)) << mSimulator->Output().toStdString();
        // Its socket is closed at once: the connection it thought it had ends.
        ASSERT_FALSE(mSimulator->WaitForLine(QStringLiteral("OUTGOING"), 10000).isEmpty());
        EXPECT_FALSE(mSimulator->WaitForLine(QStringLiteral("CONNECTIONS 0"), 10000).isEmpty())
            << mSimulator->Output().toStdString();
        EXPECT_EQ(0, mManager->GetNumberOfConnections());
        EXPECT_TRUE(capture.Contains("refused: not this machine nor a known unit"));
        mSimulator->Stop();
    }
    mManager->ExpectPeer(QHostAddress(mNetns->AddressB()));
    ASSERT_TRUE(StartSimulator(QStringLiteral("Known"), 0, connectBack)) << mSimulator->Output().toStdString();
    const QString outgoing = mSimulator->WaitForLine(QStringLiteral("OUTGOING"), 10000);
    EXPECT_TRUE(outgoing.startsWith(QLatin1String("OUTGOING ")));
    EXPECT_NE(QStringLiteral("OUTGOING 65535"), outgoing);
    EXPECT_TRUE(WaitFor([&] { return mManager->GetNumberOfConnections() == 1; }));
    mManager->ForgetExpectedPeer(QHostAddress(mNetns->AddressB()));
}

// The unit the user connects to may change what it owns here from the moment
// it is reached, pulling or pushing (its users, and the names its IP
// controllers report, come from it either way), until it is left; any other
// connection is refused, as that connection's fault. The program's own profile store and
// show name keeper take the messages.
TEST_F(RemoteConnectionEndToEnd, TheUnitReachedMayChangeWhatItOwnsPullingOrPushing_OthersMayNot)
{
    cTemporaryDataRoot data;
    ASSERT_TRUE(data.IsValid());
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"))) << mSimulator->Output().toStdString();
    cRecordingSynchronisingProgram sync;
    mConnection->SetSynchronisingProgram(&sync);
    std::unique_ptr<cUserProfileManager> users;
    std::unique_ptr<cLastShowRecalledManager> shows;
    {
        cSyscallPollLocker lock;
        users = std::make_unique<cUserProfileManager>();
        shows = std::make_unique<cLastShowRecalledManager>();
    }
    // A profile named name for user 3 and a show name, sent over connection.
    const auto send = [&](const char* name, UWORD connection) {
        cUserProfile profile;
        std::strncpy(profile.mName, name, cUserProfile::cNameLength);
        cKVNetMessage packed;
        cUserProfile::PackKVNetMessage(profile, packed);
        Post(users->GetHandle(), cUserProfileManager::cFirstProfileMethod + 3, packed.Data(), packed.mLength, 0xFFFF,
             connection);
        Post(shows->GetHandle(), cLastShowRecalledManager::cNameMethod, reinterpret_cast<const UBYTE*>(name),
             static_cast<int>(std::strlen(name) + 1), 0xFFFF, connection);
        Pump();
    };
    const auto holds = [&](const char* name) {
        return QString::fromLatin1(users->GetUserProfile(3).mName) == QLatin1String(name) &&
               shows->GetLastShowRecalled() == QLatin1String(name);
    };
    for (const bool pushing : {false, true})
    {
        SCOPED_TRACE(pushing ? "pushing" : "pulling");
        mConnection->ConnectToUnit("Stage Rack", mNetns->AddressB().toStdString(), pushing, M::eDedodUriOnly);
        ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
            << mConnection->GetConnectionFailureReason().toStdString();
        const UWORD unit = mManager->GetConnectionIDFromHostName(mNetns->AddressB().toStdString());
        ASSERT_NE(KVNet::cNoConnection, unit);
        const UWORD stranger = static_cast<UWORD>(unit + 1);
        {
            cTraceCapture trace;
            send(pushing ? "Pushed Unit" : "Pulled Unit", unit);
            EXPECT_TRUE(holds(pushing ? "Pushed Unit" : "Pulled Unit"));
            EXPECT_FALSE(trace.Contains("refused")) << trace.Printed();
            send("Stranger", stranger);
            EXPECT_TRUE(holds(pushing ? "Pushed Unit" : "Pulled Unit"));
            // The stranger's fault, not an error of this program.
            const std::string from = "from connection " + std::to_string(stranger) + " refused (handle 65535)";
            for (const std::string& refusal :
                 {"User Profile Manager: profile of user 3 " + from, "Last Show Recalled Manager: name " + from})
            {
                EXPECT_TRUE(trace.Contains(refusal)) << trace.Printed();
                EXPECT_TRUE(trace.Logged(refusal, EventLogger::eEvent));
            }
            EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
            EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty());
        }
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
        ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000));
        // Left, the unit is a stranger again.
        cTraceCapture trace;
        send("Left", unit);
        EXPECT_TRUE(holds(pushing ? "Pushed Unit" : "Pulled Unit"));
        EXPECT_TRUE(trace.Contains("refused"));
    }
    mConnection->SetSynchronisingProgram(nullptr);
    cSyscallPollLocker lock;
    shows.reset();
    users.reset();
}

// The "Input Mixer" family linked to the simulated Tarvex's "Input Mixer":
// a value changed on the unit reaches the program, and one changed in the
// program reaches the unit.
TEST_F(RemoteConnectionEndToEnd, InputMixerMirrorsAParameterBothWays)
{
    constexpr UWORD cParameters = 0xEB40 - PARAMETER_BASE;
    constexpr UWORD cChannel1Gain = 0x3000;
    constexpr UWORD cChannel1Second = 0x3080;
    ASSERT_TRUE(StartSimulator(QStringLiteral("Stage Rack"), 0, {QStringLiteral("--input-mixer")}))
        << mSimulator->Output().toStdString();
    std::unique_ptr<cProbeObject> local;
    {
        cSyscallPollLocker lock;
        local = std::make_unique<cProbeObject>("Input Mixer", cParameters);
    }
    ConnectTo(mNetns->AddressB());
    ASSERT_TRUE(WaitForState(QStringLiteral("GettingOptionCards"), 10000))
        << mConnection->GetConnectionFailureReason().toStdString();

    RemoteLinkTest::cStandInEnvironment environment;
    cInputMixerRemoteParameterLink link(environment);
    {
        cSyscallPollLocker lock;
        link.CreateAssignments(mNetns->AddressB().toStdString() + "/", "/", false);
    }
    ASSERT_TRUE(WaitFor([] { return !gSystemBuilder->IsBusy(); }, 60000));

    mSimulator->Send(QStringLiteral("set %1 1234").arg(cChannel1Gain));
    EXPECT_TRUE(WaitFor([&] { return local->Value(cChannel1Gain - PARAMETER_BASE) == 1234; }));
    {
        cSyscallPollLocker lock;
        local->SetOwnValue(cChannel1Second - PARAMETER_BASE, 777);
    }
    EXPECT_FALSE(mSimulator->WaitForLine(QStringLiteral("INPUT MIXER %1 777").arg(cChannel1Second), 5000).isEmpty())
        << mSimulator->Output().toStdString();

    Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
    EXPECT_TRUE(WaitForState(QStringLiteral("Unconnected"), 10000));
    cSyscallPollLocker lock;
    local.reset();
}

// A surface that works with its Tarvex (one simulated unit here): the cards
// of all five slots are compared, and the scenes of both are synchronised.
TEST_F(RemoteConnectionEndToEnd, SurfaceAndItsTarvexAreSynchronisedTogether)
{
    const QString address = mNetns->AddressB();
    ASSERT_TRUE(StartSimulator(QStringLiteral("Front Desk"), 0,
                               {QStringLiteral("--surface"), QStringLiteral("9"), QStringLiteral("--tarvex-host"),
                                address, QStringLiteral("--with-tarvex"), QStringLiteral("--cards"),
                                QStringLiteral("17,0,3"), QStringLiteral("--surface-cards"), QStringLiteral("4,0")}))
        << mSimulator->Output().toStdString();
    cRecordingSynchronisingProgram sync;
    sync.mSetup.mIOPortCardIdents = {17, 0, 3, 0, 0};
    mConnection->SetSynchronisingProgram(&sync);
    QSignalSpy scenes(mConnection.get(), &M::NumberOfScenesRemaingToSyncSignal);

    // The program's setup differs in slot 3: the unit's setup, all five
    // slots, is what a reconfiguration would restart with.
    mConnection->ConnectToUnit("Front Desk", address.toStdString(), false, M::eSurfaceAndDedodUri);
    ASSERT_TRUE(WaitForState(QStringLiteral("RequestingPermissionToReconfigure"), 20000))
        << mConnection->GetConnectionFailureReason().toStdString();
    EXPECT_EQ(M::eSurfaceAndDedodUri, mConnection->GetConnectionType());
    Q_EMIT mConnection->PermissionGranted();
    ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
    sync.Answer(true);
    ASSERT_TRUE(WaitForState(QStringLiteral("ApplicationRestarting")));
    ASSERT_EQ(1u, sync.mApplied.size());
    const QList<UBYTE> unitCards = {17, 0, 3, 4, 0};
    EXPECT_EQ(unitCards, sync.mApplied[0].mIOPortCardIdents);
    EXPECT_EQ(9, sync.mApplied[0].mSurfaceUnitType);
    Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected"), 10000));

    // A program with the unit's setup, pushing it, goes straight on to the
    // users, the busy state (the unit grants the program's show-recall
    // activation) and the scenes of both units.
    sync.mSetup = sync.mApplied[0];
    mConnection->ConnectToUnit("Front Desk", address.toStdString(), true, M::eSurfaceAndDedodUri);
    ASSERT_TRUE(WaitForState(QStringLiteral("SyncingScenes"), 30000))
        << mConnection->GetConnectionFailureReason().toStdString();
    const std::vector<std::string> paths = {address.toStdString() + "/Surface Scene Manager",
                                            address.toStdString() + "/Scene Manager Intermediate",
                                            address.toStdString() + "/DedodUri Scene Manager"};
    EXPECT_EQ(paths, sync.mSceneManagerPaths);
    EXPECT_TRUE(sync.mScenesPushed);
    ASSERT_TRUE(WaitFor([&] { return scenes.count() > 0; }));
    EXPECT_EQ(1000, scenes.last().at(0).toInt());
    // The unit may answer the mixer configuration at once: the step is
    // looked for among the states entered, not only as the current one.
    const int mark = EnteredMark();
    sync.mScenesRemaining = 0;
    EXPECT_TRUE(WaitForEntered(QStringLiteral("SyncingMixerConfig"), mark))
        << mEntered.mid(mark).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(1u, sync.mApplied.size());

    Q_EMIT mConnection->UserCancelledConnectionAttemptSignal();
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected"), 10000));
    mConnection->SetSynchronisingProgram(nullptr);
}
