// The UI manager holder follows the remote connection: each unit whose
// connection completes gets a connection counter on its identification
// object, a lost unit loses it, and a holder made while connected counts at
// once.

#include "ZEMEditor/UIManagerHolderRemoteUnits.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "cRemoteConnectionManagerFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace
{
using M = cRemoteConnectionManager;

class RemoteUnitCounters : public cRemoteConnectionManagerFixture
{
protected:
    // The holder is a single instance shared by the process, so each test must delete its own or
    // the next one would start with a holder that already follows a connection. It goes before the
    // base fixture takes its own parts down.
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        cRemoteConnectionManagerFixture::TearDown();
    }
    // Emits each signal on the connection and waits for the state paired with it before the next,
    // since a signal sent early would meet the wrong state. A failed wait returns from Walk only:
    // the remaining steps are not emitted, and the calling test goes on.
    void Walk(const std::vector<std::pair<void (M::*)(), const char*>>& steps)
    {
        for (const auto& step : steps)
        {
            Q_EMIT(mConnection.get()->*step.first)();
            ASSERT_TRUE(WaitForState(QLatin1String(step.second))) << "expected " << step.second;
        }
    }
};
} // namespace

TEST_F(RemoteUnitCounters, ACompletedTarvexIsCounted_ALostOneIsNot)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    UIManagerHolderRemoteUnits::Follow(*mConnection, *holder);
    QSignalSpy changed(holder, &cUIManagerHolder::DedodUriNetworkConnectionCounterChanged);
    mConnection->ConnectToUnit("Rack", "127.0.0.1", false, M::eDedodUriOnly);
    ASSERT_TRUE(WaitForState(QStringLiteral("ConnectoToDedodUriOnly")));
    // Reaching the unit is not yet a connection.
    EXPECT_EQ(holder->GetDedodUriNetworkConnectionCounter(), nullptr);
    const cDedodUriDiscoveryObject* discovery = mConnection->GetRemoteDedodUriDiscoveryObject();
    ASSERT_NE(discovery, nullptr);
    // The sending side of the expected link: the host prefix directly followed by the object name,
    // as the recorder writes it.
    const std::string identification =
        std::string(discovery->GetHostPrefix()) + discovery->GetIdentificationObjectName();
    // Forgets the links made while connecting, so that the count below covers only those made by
    // the completion signal.
    mLinks->Clear();

    Walk({{&M::DedodUriConnectionCompleteSignal, "GettingOptionCards"}});
    ASSERT_NE(holder->GetDedodUriNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(changed.count(), 2);
    const std::string link = identification + " 0x1001 -> " + cNetworkConnectionCounter::cDedodUriObjectName +
                             " 0x1000 sync 1 remove 0 bidirectional 0";
    const std::vector<std::string> lines = mLinks->Lines();
    // Counted rather than searched for, so that a link made twice fails as well as a missing one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), link), 1) << link;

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

    // The user interface of a new turn: its holder counts the unit at once.
    cUIManagerHolder::DeleteInstance();
    // The old pointer died with DeleteInstance, and the new holder knows nothing of the connection
    // until Follow is called for it. No completion signal is emitted again: the counter must come
    // from the state already reached.
    holder = cUIManagerHolder::CreateInstance();
    UIManagerHolderRemoteUnits::Follow(*mConnection, *holder);
    ASSERT_NE(holder->GetDedodUriNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(holder->GetSurfaceNetworkConnectionCounter(), nullptr);

    // The first spy watched the deleted holder, so the new one needs its own.
    QSignalSpy cleared(holder, &cUIManagerHolder::DedodUriNetworkConnectionCounterChanged);
    Q_EMIT mConnection->DedodUriDisconnected();
    // Checked without a wait: the counter must be gone by the time the emission returns.
    EXPECT_EQ(holder->GetDedodUriNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(cleared.count(), 1);
}
