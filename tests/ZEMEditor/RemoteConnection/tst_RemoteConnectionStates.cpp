#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "cRemoteConnectionManagerFixture.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using M = cRemoteConnectionManager;
using tSignal = void (cRemoteConnectionManager::*)();

// The busy link to the local "System Busy Status Manager" with the remove flag.
bool IsLocalBusyLink(const sParameterLinkingCommand& command, UBYTE remove)
{
    return std::string(command.mDestinationPath) == "System Busy Status Manager" && command.mRemove == remove;
}

QString FirstOwnIPv4Address()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            return address.toString();
    return QString();
}
} // namespace

class RemoteConnectionStates : public cRemoteConnectionManagerFixture
{
protected:
    // Emits the signals one by one, checking the leaf state after each.
    void Walk(const std::vector<std::pair<tSignal, const char*>>& steps)
    {
        for (const auto& step : steps)
        {
            Q_EMIT(mConnection.get()->*step.first)();
            ASSERT_TRUE(WaitForState(QLatin1String(step.second))) << "expected " << step.second;
        }
    }
    // From "Unconnected" to the hand-over to the synchronising steps, as a Tarvex alone.
    void ReachDedodUri()
    {
        mConnection->ConnectToUnit("Rack", "127.0.0.1", false, M::eDedodUriOnly);
        ASSERT_TRUE(WaitForState(QStringLiteral("ConnectoToDedodUriOnly")));
        Walk({{&M::DedodUriConnectionCompleteSignal, "GettingOptionCards"}});
    }
    // The synchronising steps played by the test, up to "Connected".
    void SynchroniseToConnected()
    {
        Walk({{&M::OptionCardsReceivedSignal, "CheckingSystemSetup"},
              {&M::SystemSetupCorrectSignal, "GettingUserProfiles"},
              {&M::AllUserProfilesReceivedSignal, "SelectingUser"},
              {&M::UserSelectedSignal, "CheckingPassword"},
              {&M::PasswordOkSignal, "SyncingSystemBusy"},
              {&M::SystemBusySyncCompleteSignal, "SyncingScenes"},
              {&M::SceneSyncCompleteSignal, "SyncingMixerConfig"},
              {&M::MixerConfigSyncCompleteSignal, "SyncingInputConfig"},
              {&M::InputConfigSyncCompleteSignal, "CreatingVirtualToRemoteParameterLinks"},
              {&M::VirtualToRemoteParameterLinksCompleteSignal, "LogInUser"},
              {&M::UserLoggedInSignal, "Connected"}});
    }
};

TEST_F(RemoteConnectionStates, StartsUnconnectedWithTheLocalBusyLinkAndABlankAdministrator)
{
    EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
    ASSERT_FALSE(mLinks->Commands().empty());
    EXPECT_TRUE(IsLocalBusyLink(mLinks->Commands().back(), 0));
    ASSERT_EQ(1u, mProgram.mUserZeroPasswordValues.size());
    EXPECT_EQ(M::BlankPasswordValue(), mProgram.mUserZeroPasswordValues[0]);
    EXPECT_EQ(0, mConnection->GetConnectionTerminatedBehaviour(1));
}

// Every way an attempt fails, with its text, and each ends in "Unconnected".
TEST_F(RemoteConnectionStates, FailuresGiveTheirTextsAndEndUnconnected)
{
    struct sCase
    {
        const char* mName;
        int mType;
        const char* mReachedState;
        std::function<void(M&)> mFail;
        const char* mText;
        int mTimeoutMs;
    };
    const sCase cases[] = {
        {"nothing listening", M::eUnknownConnection, nullptr, nullptr, "Failed to discover remote unit", 6000},
        {"surface version", M::eSurfaceAndDedodUri, "ConnectToSurfaceAndDedodUri",
         [](M& m) { m.SurfaceVersionMissmatch(); }, "Surface version mismatch", 5000},
        {"surface type", M::eSurfaceAndDedodUri, "ConnectToSurfaceAndDedodUri",
         [](M& m) { m.SurfaceUnitTypeInvalid(); }, "Surface unit type invalid", 5000},
        {"surface time-out", M::eSurfaceAndDedodUri, "ConnectToSurfaceAndDedodUri",
         [](M& m) { m.SurfaceConnectionTimeout(); }, "Reaching the unit: the surface did not answer", 5000},
        {"tarvex version", M::eDedodUriOnly, "ConnectoToDedodUriOnly", [](M& m) { m.DedodUriVersionMissmatch(); },
         "Tarvex version mismatch", 5000},
        {"tarvex type", M::eDedodUriOnly, "ConnectoToDedodUriOnly", [](M& m) { m.DedodUriUnitTypeInvalid(); },
         "Tarvex unit type invalid", 5000},
        {"tarvex time-out", M::eDedodUriOnly, "ConnectoToDedodUriOnly", [](M& m) { m.DedodUriConnectionTimeout(); },
         "Reaching the unit: the Tarvex did not answer", 5000},
        {"tarvex after surface", M::eSurfaceAndDedodUri, "ConnectToSurfaceAndDedodUri",
         [](M& m) { Q_EMIT m.SurfaceConnectionCompleteSignal(); }, "Failed to obtain Tarvex hostname from Surface",
         15000},
        {"cancelled", M::eDedodUriOnly, "ConnectoToDedodUriOnly",
         [](M& m) { Q_EMIT m.UserCancelledConnectionAttemptSignal(); }, "", 5000},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        mConnection->ConnectToUnit("Unit", "127.0.0.1", false, c.mType);
        if (c.mReachedState)
        {
            ASSERT_TRUE(WaitForState(QLatin1String(c.mReachedState)));
            EXPECT_EQ(M::eConnecting, mConnection->GetConnectionState());
            c.mFail(*mConnection);
        }
        ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, c.mTimeoutMs));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
        EXPECT_EQ(M::cDedodUriHostNameRetries, mConnection->GetDedodUriHostNameRetries());
        // The busy link went to the attempt and came back to the local manager.
        ASSERT_GE(mLinks->Commands().size(), 2u);
        EXPECT_TRUE(IsLocalBusyLink(mLinks->Commands().back(), 0));
        EXPECT_TRUE(IsLocalBusyLink(mLinks->Commands()[mLinks->Commands().size() - 2], 255));
    }
    EXPECT_GE(mProgram.mNoChannelSelections, 9);
    EXPECT_GE(mProgram.mSceneManagerDetaches, 9);
}

TEST_F(RemoteConnectionStates, OwnAddressIsRefusedAtOnce)
{
    const QString own = FirstOwnIPv4Address();
    if (own.isEmpty())
        GTEST_SKIP() << "no IPv4 address besides loopback";
    QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
    mConnection->ConnectToUnit("Custom", own.toStdString(), false, M::eUnknownConnection);
    ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 1500));
    EXPECT_EQ(QLatin1String("Vantor cannot connect to itself"), mConnection->GetConnectionFailureReason());
}

// A typed address that answers is tried as a surface, then as a Tarvex on the
// same address; the synchronising steps take it to "Connected", the user's
// disconnection back.
TEST_F(RemoteConnectionStates, TypedAddressIsTriedAsSurfaceThenTarvexAndConnects)
{
    cFakeUnit unit;
    const quint16 port = unit.Listen();
    ASSERT_NE(0, port);
    mManager->SetKVNetPort(port);
    mConnection->ConnectToUnit("Custom", "127.0.0.1", true, M::eUnknownConnection);
    ASSERT_TRUE(WaitForState(QStringLiteral("ConnnectToUnknown")));
    EXPECT_EQ("127.0.0.1", mConnection->GetSurfaceHostName());

    mConnection->SurfaceConnectionTimeout();
    ASSERT_TRUE(WaitForState(QStringLiteral("ConnectoToDedodUriOnly")));
    EXPECT_EQ(M::eDedodUriOnly, mConnection->GetConnectionType());
    EXPECT_EQ("", mConnection->GetSurfaceHostName());
    EXPECT_EQ("127.0.0.1", mConnection->GetDedodUriHostName());

    Walk({{&M::DedodUriConnectionCompleteSignal, "GettingOptionCards"}});
    SynchroniseToConnected();
    EXPECT_EQ(M::eConnected, mConnection->GetConnectionState());
    EXPECT_TRUE(mConnection->GetLocalIsMaster());

    Walk({{&M::UserDisconnectedSignal, "Unconnected"}});
    EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
    ASSERT_FALSE(mProgram.mLoggedInUsers.empty());
    EXPECT_EQ(0, mProgram.mLoggedInUsers.back());
}

// A peer that answers the handshake and then sends what is not KVNet is
// refused as soon as it does, however it was reached, and the text says what
// it sent; an address typed by the user is not called a surface. The
// refusal is the peer's doing, not an error of this program.
TEST_F(RemoteConnectionStates, PeerSendingWhatIsNotKVNetIsRefusedAtOnce)
{
    struct sCase
    {
        const char* mName;
        int mType;
        const char* mText;
    };
    const sCase cases[] = {
        {"typed", M::eUnknownConnection, "Reaching the unit: the unit sent data that is not KVNet"},
        {"surface", M::eSurfaceAndDedodUri, "Reaching the unit: the surface sent data that is not KVNet"},
        {"tarvex", M::eDedodUriOnly, "Reaching the unit: the Tarvex sent data that is not KVNet"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFakeUnit unit;
        unit.SetHandshake(cFakeUnit::eHandshake::eGarbled);
        unit.AnswerFinds(false);
        const quint16 port = unit.Listen();
        ASSERT_NE(0, port);
        mManager->SetKVNetPort(port);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        cTraceCapture trace;
        mConnection->ConnectToUnit("Unit", "127.0.0.1", false, c.mType);
        // No ticks run here: neither a discovery time-out nor lost comms can end it.
        ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000));
        EXPECT_EQ(QLatin1String(c.mText), mConnection->GetConnectionFailureReason());
        EXPECT_EQ(0, mManager->GetNumberOfConnections());
        // What the peer did is no error of this program: nothing marks its own status failed.
        EXPECT_TRUE(trace.Contains("Invalid KVNetMessage Data Packet! - No message delimiter")) << trace.Printed();
        EXPECT_EQ(std::vector<std::string>{}, trace.LoggedAt(EventLogger::eError));
        EXPECT_EQ(std::vector<std::string>{}, trace.LoggedAt(EventLogger::eExplicitError));
    }
}

// A peer that answers the handshake and then says nothing, not even a
// keep-alive, is refused within seconds as not answering; one that keeps its
// connection alive is waited for (a unit slow to answer on a loaded machine).
TEST_F(RemoteConnectionStates, PeerSilentAfterTheHandshakeIsRefused_OneKeptAliveIsWaitedFor)
{
    for (const bool keptAlive : {false, true})
    {
        SCOPED_TRACE(keptAlive ? "kept alive" : "silent");
        cFakeUnit unit;
        unit.AnswerFinds(false);
        const quint16 port = unit.Listen();
        ASSERT_NE(0, port);
        mManager->SetKVNetPort(port);
        QTimer keepAlives;
        QObject::connect(&keepAlives, &QTimer::timeout, &unit, &cFakeUnit::KeepAliveNow);
        unit.SendKeepAlives(keptAlive);
        keepAlives.start(200);
        QSignalSpy unconnected(mConnection.get(), &M::UnconnectedStateEnteredSignal);
        QElapsedTimer elapsed;
        elapsed.start();
        mConnection->ConnectToUnit("Unit", "127.0.0.1", false, M::eUnknownConnection);
        if (keptAlive)
        {
            // Longer than a silent peer is given; no ticks run, so no discovery time-out either.
            EXPECT_FALSE(WaitFor([&] { return unconnected.count() == 1; }, 8000))
                << mConnection->GetConnectionFailureReason().toStdString();
            EXPECT_TRUE(IsIn(QStringLiteral("ConnnectToUnknown")));
            Walk({{&M::UserCancelledConnectionAttemptSignal, "Unconnected"}});
            continue;
        }
        ASSERT_TRUE(WaitFor([&] { return unconnected.count() == 1; }, 10000));
        EXPECT_GE(elapsed.elapsed(), 4000);
        EXPECT_EQ("Reaching the unit: the unit did not answer",
                  mConnection->GetConnectionFailureReason().toStdString());
        EXPECT_EQ(0, mManager->GetNumberOfConnections());
    }
}

// Losing the peer of a typed address while it is tried names no surface.
TEST_F(RemoteConnectionStates, TypedAddressLostWhileTriedNamesNoSurface)
{
    cFakeUnit unit;
    const UWORD id = ConnectTo(unit);
    ASSERT_NE(KVNet::cNoConnection, id);
    for (const bool lost : {true, false})
    {
        SCOPED_TRACE(lost ? "lost" : "closed");
        mConnection->ConnectToUnit("Custom", "127.0.0.1", false, M::eUnknownConnection);
        ASSERT_TRUE(WaitForState(QStringLiteral("ConnnectToUnknown")));
        if (lost)
            Q_EMIT mManager->LostComms(id, std::string("127.0.0.1"));
        else
            Q_EMIT mManager->ConnectionDisconnected(id, std::string("127.0.0.1"), false,
                                                    QAbstractSocket::RemoteHostClosedError);
        ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
        EXPECT_EQ(lost ? "Reaching the unit: lost contact with the unit"
                       : "Reaching the unit: the unit closed the connection",
                  mConnection->GetConnectionFailureReason().toStdString());
    }
}

// Reconfiguration and refusal, as the graph has them.
TEST_F(RemoteConnectionStates, ReconfigurationLoopsBackAndRefusalCleansUp)
{
    // Setup differs, the user agrees, the show goes round the restart.
    const std::vector<std::pair<tSignal, const char*>> reconfiguration = {
        {&M::OptionCardsReceivedSignal, "CheckingSystemSetup"},
        {&M::RequestingPermissionToReconfigureSignal, "RequestingPermissionToReconfigure"},
        {&M::PermissionGranted, "StoringShow"},
        {&M::ShowStoredSignal, "ApplicationRestarting"},
        {&M::ApplicationRestartedSignal, "ApplicationRestarted"},
        {&M::RecallShowNowSignal, "RecallingShow"},
        {&M::ShowRecalledSignal, "DeletingShow"},
        {&M::ShowDeletedSignal, "RecreateSurfaceDiscoveryNetObject"}};

    ReachDedodUri();
    Walk(reconfiguration);
    Walk({{&M::SurfaceDiscoveryObjectNotRequiredSignal, "RecreateDedodUriDiscoveryNetObject"},
          {&M::DedodUriConnectionCompleteSignal, "GettingOptionCards"},
          {&M::OptionCardsReceivedSignal, "CheckingSystemSetup"},
          {&M::RequestingPermissionToReconfigureSignal, "RequestingPermissionToReconfigure"},
          {&M::PermissionRefused, "Unconnected"}});

    // The rebuilt system's surface no longer matches.
    ReachDedodUri();
    Walk(reconfiguration);
    Walk({{&M::SurfaceVersionMismatchSignal, "Unconnected"}});
}

// While connected the surface may be lost; the Tarvex may not. Low
// time-to-live warnings go to the unit whose connection it is.
TEST_F(RemoteConnectionStates, LossesAndWarningsFollowTheirUnit)
{
    cFakeUnit unit;
    const UWORD id = ConnectTo(unit);
    ASSERT_NE(KVNet::cNoConnection, id);
    mConnection->ConnectToUnit("Rack", "127.0.0.1", false, M::eDedodUriOnly);
    ASSERT_TRUE(WaitForState(QStringLiteral("ConnectoToDedodUriOnly")));
    Walk({{&M::DedodUriConnectionCompleteSignal, "GettingOptionCards"}});
    SynchroniseToConnected();

    QSignalSpy dedodUriLow(mConnection.get(), &M::DedodUriLowTTLWarning);
    QSignalSpy surfaceLow(mConnection.get(), &M::SurfaceLowTTLWarning);
    Q_EMIT mManager->UnitLowTTLWarning(id, true);
    ASSERT_TRUE(WaitFor([&] { return dedodUriLow.count() == 1; }));
    EXPECT_TRUE(dedodUriLow.at(0).at(0).toBool());
    EXPECT_EQ(0, surfaceLow.count());

    // Another host's loss changes nothing; the surface's keeps "Connected".
    Q_EMIT mManager->LostComms(9, std::string("10.9.9.9"));
    Walk({{&M::SurfaceLostCommsSignal, "Connected"}});
    EXPECT_EQ(M::eConnected, mConnection->GetConnectionState());
    EXPECT_EQ(QString(), mConnection->GetConnectionFailureReason());

    // The Tarvex's loss: cleanup closes its connection and waits for the report,
    // and tells once that all are disconnected, however the report and the
    // look for open connections fall.
    QSignalSpy allDisconnected(mConnection.get(), &M::AllDisconnected);
    Q_EMIT mManager->LostComms(id, std::string("127.0.0.1"));
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
    WaitFor([] { return false; }, 3 * M::cRetryPeriodMs);
    EXPECT_EQ(1, allDisconnected.count());
    EXPECT_EQ("", mConnection->GetUnitName());
    EXPECT_EQ("While connected: lost contact with the Tarvex", mConnection->GetConnectionFailureReason().toStdString());
    EXPECT_EQ(0, mConnection->GetConnectionTerminatedBehaviour(id));
}

// A Tarvex that closes its connection while connected: the cleanup that
// follows finds nothing open and tells once that all are disconnected.
TEST_F(RemoteConnectionStates, TarvexThatClosesWhileConnectedIsLeftWithOneAllDisconnected)
{
    cFakeUnit unit;
    ASSERT_NE(KVNet::cNoConnection, ConnectTo(unit));
    ReachDedodUri();
    SynchroniseToConnected();
    QSignalSpy allDisconnected(mConnection.get(), &M::AllDisconnected);
    QSignalSpy reEnabled(mConnection.get(), &M::SurpressedLocalLinksReEnabled);
    unit.Close();
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
    WaitFor([] { return false; }, 3 * M::cRetryPeriodMs);
    EXPECT_EQ(1, allDisconnected.count());
    EXPECT_EQ(1, reEnabled.count());
    EXPECT_EQ("While connected: the Tarvex closed the connection",
              mConnection->GetConnectionFailureReason().toStdString());
}

TEST_F(RemoteConnectionStates, CleanupClosesTheUnitsConnectionsBeforeUnconnected)
{
    cFakeUnit unit;
    ASSERT_NE(KVNet::cNoConnection, ConnectTo(unit));
    ReachDedodUri();
    Walk({{&M::UserCancelledConnectionAttemptSignal, "Unconnected"}});
    EXPECT_EQ(0, mManager->GetNumberOfConnections());
    EXPECT_TRUE(WaitFor([&] { return !unit.IsOpen(); }));
}

// Links still queued to the unit being left do not hold the cleanup.
TEST_F(RemoteConnectionStates, CleanupDropsLinksQueuedToTheUnit)
{
    ReachDedodUri();
    sParameterLinkingCommand command;
    std::strcpy(command.mSourcePath, "127.0.0.1/Input Mixer");
    std::strcpy(command.mDestinationPath, "Input Mixer");
    command.mSourceMethod = command.mDestinationMethod = 0x1000;
    gSystemBuilder->AddLinkCommandToList(command, false);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    Walk({{&M::UserCancelledConnectionAttemptSignal, "Unconnected"}});
    EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
}

// An attempt waits for the builder without blocking: the event loop runs
// meanwhile, and the attempt starts once the builder is idle.
TEST_F(RemoteConnectionStates, AttemptWaitsForTheBuilderWithoutBlocking)
{
    sParameterLinkingCommand command;
    std::strcpy(command.mSourcePath, "10.9.9.9/Input Mixer");
    std::strcpy(command.mDestinationPath, "Input Mixer");
    gSystemBuilder->AddLinkCommandToList(command, false);
    ASSERT_TRUE(gSystemBuilder->IsBusy());

    QElapsedTimer elapsed;
    elapsed.start();
    mConnection->ConnectToUnit("Rack", "127.0.0.1", false, M::eDedodUriOnly);
    EXPECT_LT(elapsed.elapsed(), 100);
    WaitFor([] { return false; }, 600);
    EXPECT_TRUE(IsIn(QStringLiteral("Unconnected")));

    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    EXPECT_TRUE(WaitForState(QStringLiteral("ConnectoToDedodUriOnly")));
    EXPECT_EQ(QString(), mConnection->GetConnectionFailureReason());
}
