// The System page's connection tab on the real facade and connection manager,
// against a simulated Tarvex in another network namespace: the unit found by
// broadcast appears in the tab's list, Connect reaches it over KVNet, the
// program reconfigures itself to the unit's setup when told to, the unit's
// own users and password are asked for and checked, and the tab shows the
// unit connected and then disconnected again.

#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cUnitFinder.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMEditor/cConnectionTabView.h"
#include "ZEMEditor/cQmlUnit.h"
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"
#include "RemoteLinkTestSupport.h"
#include "cRecordingSynchronisingProgram.h"
#include "cRemoteConnectionManagerFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using M = cRemoteConnectionManager;
constexpr const char* cUnitName = "Stage Rack";
} // namespace

// The program side, with the tab, in namespace "a"; the simulator in "b".
class ConnectionTabOnTheNetwork : public cRemoteConnectionAcrossNamespacesFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cRemoteConnectionAcrossNamespacesFixture::SetUp();
    }
    void TearDown() override
    {
        if (mConnection)
        {
            mConnection->SetSynchronisingProgram(nullptr);
            mConnection->SetParameterLinkEnvironment(nullptr);
        }
        cRemoteConnectionAcrossNamespacesFixture::TearDown();
    }

    QString State(QQuickItem* tab) const { return tab->property("machineState").toString(); }
    bool WaitForTab(QQuickItem* tab, const char* state, int timeoutMs = 30000)
    {
        return WaitFor([&] { return State(tab) == QLatin1String(state); }, timeoutMs);
    }

    cTemporaryDataRoot mRoot;
    // The program's synchronising side and what its link families reach;
    // they outlive the manager.
    cRecordingSynchronisingProgram mSync;
    RemoteLinkTest::cStandInEnvironment mLinkEnvironment;
};

TEST_F(ConnectionTabOnTheNetwork, TheTabFindsTheUnitConnectsWithItsUserAndDisconnects)
{
    ASSERT_TRUE(StartSimulator(QLatin1String(cUnitName), 0,
                               {QStringLiteral("--cards"), QStringLiteral("17,0,3"), QStringLiteral("--user"),
                                QStringLiteral("1:Engineer:s3cret:1")}))
        << mSimulator->Output().toStdString();
    mSync.mScenesRemaining = 0;
    mConnection->SetSynchronisingProgram(&mSync);
    mConnection->SetParameterLinkEnvironment(&mLinkEnvironment);

    cMultiUnitFinder finder;
    cUnitFinder::sNetwork network;
    network.mPeriodMs = 200;
    finder.AddFinder(new cUnitFinder(QLatin1String(cQmlUnit::cTarvexFindString), network, nullptr));
    auto facade = std::make_unique<cRemoteConnectionManagerInterface>(mConnection.get(), &finder);

    cConnectionTabView view(facade.get());
    {
        QQuickItem* tab = view.Tab();
        ASSERT_TRUE(tab);

        // The broadcast finds the unit: it is listed after the typed-address row.
        cQmlUnit* unit = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (int i = 1; i < facade->GetNumberOfUnits() && !unit; ++i)
                    if (facade->GetUnit(i)->name() == QLatin1String(cUnitName))
                        unit = facade->GetUnit(i);
                return unit != nullptr;
            },
            10000));
        EXPECT_EQ(unit->ipAddress(), mNetns->AddressB());
        unit->SetSelected(true);
        ASSERT_TRUE(tab->property("connectEnabled").toBool());
        QMetaObject::invokeMethod(tab, "connectPressed");
        EXPECT_EQ(State(tab), QStringLiteral("Connecting"));

        // The enquiry and the cards come from the unit, whose model differs
        // from the program's: Yes to the question stores the show and restarts
        // the program (played here) with the unit's setup, then recalls the
        // show and deletes it.
        ASSERT_TRUE(WaitForTab(tab, "Reconfigure")) << mConnection->GetConnectionFailureReason().toStdString();
        QMetaObject::invokeMethod(tab, "answer", Q_ARG(QVariant, QStringLiteral("Yes")));
        EXPECT_EQ(State(tab), QStringLiteral("Connecting"));
        ASSERT_TRUE(WaitForState(QStringLiteral("StoringShow")));
        mSync.Answer(true);
        ASSERT_TRUE(WaitForState(QStringLiteral("ApplicationRestarting")));
        ASSERT_EQ(mSync.mApplied.size(), 1u);
        mConnection->DeleteNetObjects();
        mSync.mSetup = mSync.mApplied[0];
        mConnection->EmitApplicationRestarted();
        for (const int request : {2, 3})
        {
            ASSERT_TRUE(WaitFor([&] { return mSync.mShowRequests.size() == request; }, 10000));
            mSync.Answer(true);
        }

        // Reached again, the unit's users come from it; both active ones are offered.
        ASSERT_TRUE(WaitForTab(tab, "UserSelection")) << mConnection->GetConnectionFailureReason().toStdString();
        EXPECT_EQ(
            tab->property("statusText").toString(),
            QStringLiteral("User selection requested for %1 %2").arg(QLatin1String(cUnitName), mNetns->AddressB()));
        ASSERT_EQ(facade->activeUserList()->count(), 2);
        QMetaObject::invokeMethod(tab, "chooseUser", Q_ARG(QVariant, 1));
        ASSERT_TRUE(WaitForTab(tab, "Password")) << mConnection->GetConnectionFailureReason().toStdString();
        EXPECT_EQ(tab->property("selectedUserName").toString(), QStringLiteral("Engineer"));
        EXPECT_EQ(mConnection->GetSelectedUser(), 1);

        // The unit's password for that user, checked: a wrong one is refused.
        QObject* password = tab->findChild<QObject*>(QStringLiteral("passwordField"));
        QObject* error = tab->findChild<QObject*>(QStringLiteral("passwordError"));
        ASSERT_TRUE(password && error);
        password->setProperty("text", QStringLiteral("secret"));
        QMetaObject::invokeMethod(tab, "submitPassword");
        EXPECT_EQ(State(tab), QStringLiteral("Password"));
        EXPECT_TRUE(error->property("visible").toBool());
        password->setProperty("text", QStringLiteral("s3cret"));
        QMetaObject::invokeMethod(tab, "submitPassword");
        EXPECT_EQ(State(tab), QStringLiteral("Connecting"));
        EXPECT_TRUE(password->property("text").toString().isEmpty());

        // The busy state and the scenes follow on the program's side; the
        // ends of the configurations and links of a real engine, which the
        // stand-in unit lacks, are played here; the user is then logged in.
        const struct
        {
            const char* mStep;
            void (M::*mDone)();
        } played[] = {
            {"SyncingMixerConfig", &M::MixerConfigSyncCompleteSignal},
            {"SyncingInputConfig", &M::InputConfigSyncCompleteSignal},
            {"CreatingVirtualToRemoteParameterLinks", &M::VirtualToRemoteParameterLinksCompleteSignal},
        };
        for (const auto& step : played)
        {
            ASSERT_TRUE(WaitForState(QLatin1String(step.mStep)))
                << mConnection->GetConnectionFailureReason().toStdString();
            EXPECT_EQ(State(tab), QStringLiteral("Connecting")) << step.mStep;
            EXPECT_TRUE(tab->property("blocking").toBool()) << step.mStep;
            Q_EMIT(mConnection.get()->*step.mDone)();
        }
        ASSERT_TRUE(WaitForTab(tab, "Connected")) << mConnection->GetConnectionFailureReason().toStdString();
        EXPECT_EQ(M::eConnected, mConnection->GetConnectionState());
        EXPECT_TRUE(tab->property("connectedStateFlag").toBool());
        EXPECT_FALSE(tab->property("blocking").toBool());
        EXPECT_EQ(tab->property("statusText").toString(),
                  QStringLiteral("Connected to %1 %2").arg(QLatin1String(cUnitName), mNetns->AddressB()));
        EXPECT_NE(KVNet::cNoConnection, mManager->GetConnectionIDFromHostName(mNetns->AddressB().toStdString()));

        // Disconnect ends the connection to the unit.
        QMetaObject::invokeMethod(tab, "disconnectPressed");
        EXPECT_EQ(State(tab), QStringLiteral("WaitingForDisconnect"));
        ASSERT_TRUE(WaitForTab(tab, "Disconnected", 10000));
        EXPECT_EQ(M::eUnconnected, mConnection->GetConnectionState());
        EXPECT_TRUE(WaitFor(
            [&] {
                return mManager->GetConnectionIDFromHostName(mNetns->AddressB().toStdString()) == KVNet::cNoConnection;
            },
            10000));
    }
    view.CloseView();
    EXPECT_TRUE(view.Warnings().isEmpty()) << view.Warnings().join('\n').toStdString();
    facade.reset();
    // Entries handed to deleteLater go now, while their facade is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
