// The touch screen's busy status client: its links to the engine's busy
// status manager, the busy states it accepts, when it enters and leaves
// busy, the hold it asks for, and the thread its changes run on.

#include "TouchScreen/Core/cSystemBusyStatusClient.h"

#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace SystemBusyStatusClientTest
{
using tBytes = std::vector<UBYTE>;
using C = cSystemBusyStatusClient;

// What the client told the GUI side, in order.
struct sHeard
{
    std::vector<bool> mChanges;
    int mStatesUpdated = 0;
    int mManualEnterBusy = 0;
};

class SystemBusyStatusClient : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mClient = std::make_unique<C>();
        mManager = std::make_unique<cProbeObject>("Busy manager stand-in", 4);
        Pump();
        // The hold the client asks for, as the manager would hear it.
        Subscribe(*mClient, *mManager, cSystemBusyStatusManager::P_MANUAL_BUSY, C::P_MANUAL_BUSY);
        // Received on the client's thread, as the forms receive them.
        C* client = mClient.get();
        QObject::connect(client, &C::SystemBusyChanged, client, [this](bool busy) { mHeard.mChanges.push_back(busy); });
        QObject::connect(client, &C::SystemBusyStatesUpdated, client, [this]() { ++mHeard.mStatesUpdated; });
        QObject::connect(client, &C::ManualEnterBusy, client, [this]() { ++mHeard.mManualEnterBusy; });
    }
    void TearDown() override
    {
        mClient.reset();
        mManager.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Send(UWORD method, const tBytes& payload)
    {
        Post(mClient->GetHandle(), method, payload.data(), int(payload.size()), mManager->GetHandle());
        Pump();
    }
    // The manager's busy states with only the overall flag.
    void Overall(bool busy) { Send(C::P_BUSY_STATES, {0, UBYTE(busy ? 1 : 0)}); }
    void Hold(UWORD ticks) { Send(C::P_MANUAL_BUSY, {UBYTE(ticks >> 8), UBYTE(ticks)}); }
    QTimer* ExitTimer() const { return mClient->findChild<QTimer*>(); }
    // The exit timer's interval while it runs, 0 while it does not.
    int Running() const { return ExitTimer()->isActive() ? ExitTimer()->interval() : 0; }
    void FireExitTimer() { QMetaObject::invokeMethod(mClient.get(), "ExitBusyTimeout", Qt::DirectConnection); }
    // The holds the manager heard, oldest first.
    std::vector<UWORD> Holds()
    {
        std::vector<UWORD> holds;
        for (const cKVNetMessage& message : mManager->ReceivedWith(cSystemBusyStatusManager::P_MANUAL_BUSY))
            holds.push_back(message.mLength == 2 ? message.GetDataBufferUWORD(0) : 0xDEAD);
        mManager->ClearReceived();
        return holds;
    }

    std::unique_ptr<C> mClient;
    std::unique_ptr<cProbeObject> mManager;
    sHeard mHeard;
};

TEST_F(SystemBusyStatusClient, CreateAssignments_StatesWithSyncToOwn4096_HoldBothWaysWithOwn4097)
{
    cLinkCommandRecorder links;
    mClient->CreateAssignments("Rack/");
    mClient->CreateAssignments("");
    EXPECT_EQ(links.Lines(),
              (std::vector<std::string>{
                  "Rack/System Busy Status Manager 0x1001 -> TouchScreen Busy Status Client 0x1000 sync 1 remove 0 "
                  "bidirectional 0",
                  "Rack/System Busy Status Manager 0x1002 -> TouchScreen Busy Status Client 0x1001 sync 0 remove 0 "
                  "bidirectional 1",
                  "System Busy Status Manager 0x1001 -> TouchScreen Busy Status Client 0x1000 sync 1 remove 0 "
                  "bidirectional 0",
                  "System Busy Status Manager 0x1002 -> TouchScreen Busy Status Client 0x1001 sync 0 remove 0 "
                  "bidirectional 1",
              }));
}

TEST_F(SystemBusyStatusClient, BusyStates_ListTakenWhole_ShortOrInconsistentRefusedTraced)
{
    cTraceCapture capture;
    // Two reporters, the overall flag set.
    Send(C::P_BUSY_STATES, {2, 1, 0, 0, 8, 5, 1, 3});
    QList<C::sBusyState> states = mClient->GetBusyStates();
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0].mConnection, 0);
    EXPECT_FALSE(states[0].mBusy);
    EXPECT_EQ(states[0].mDevice, eSystemBusyDeviceEditor);
    EXPECT_EQ(states[1].mConnection, 5);
    EXPECT_TRUE(states[1].mBusy);
    EXPECT_EQ(int(states[1].mDevice), 3);
    EXPECT_TRUE(mClient->IsBuilderBusy());
    EXPECT_EQ(mHeard.mStatesUpdated, 1);

    // Refused whole: nothing stored, nothing applied, nothing signalled.
    const std::vector<tBytes> refused = {
        {},
        {1},
        {1, 0},                // one entry announced, none there
        {2, 0, 0, 0, 8, 5, 1}, // the second entry a byte short
        {255, 0, 1, 1, 8},
    };
    for (const tBytes& payload : refused)
    {
        const int traced = capture.CountPrinted("Busy states: payload of");
        Send(C::P_BUSY_STATES, payload);
        EXPECT_EQ(capture.CountPrinted("Busy states: payload of"), traced + 1) << payload.size() << " bytes";
        EXPECT_EQ(mClient->GetBusyStates().size(), 2) << payload.size() << " bytes";
        EXPECT_TRUE(mClient->IsBuilderBusy()) << payload.size() << " bytes";
    }
    EXPECT_EQ(mHeard.mStatesUpdated, 1);

    // n = 0 is 2 bytes: the list empties, the overall flag still applies.
    Send(C::P_BUSY_STATES, {0, 0});
    EXPECT_TRUE(mClient->GetBusyStates().isEmpty());
    EXPECT_FALSE(mClient->IsBuilderBusy());
    EXPECT_EQ(mHeard.mStatesUpdated, 2);

    // A hold shorter than its word is refused too.
    Send(C::P_MANUAL_BUSY, {1});
    EXPECT_TRUE(capture.Contains("Manual busy hold: payload of"));
    EXPECT_EQ(mHeard.mManualEnterBusy, 0);
}

TEST_F(SystemBusyStatusClient, Builder_BusyHoldsIt_IdleLeaves1000msLater_NewBusyReportStopsTheTimer)
{
    Overall(true);
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(Running(), 0);
    // Every report is passed on, changed or not.
    Overall(true);
    EXPECT_EQ(mHeard.mStatesUpdated, 2);

    Overall(false);
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(Running(), 1000);
    Overall(true);
    EXPECT_EQ(Running(), 0);
    Overall(false);
    EXPECT_EQ(Running(), 1000);
    FireExitTimer();
    EXPECT_FALSE(mClient->IsSystemBusy());
    EXPECT_EQ(mHeard.mChanges, (std::vector<bool>{true, false}));

    // A request leaves at once when asked to, but not while a builder is busy.
    Overall(true);
    mClient->SetSystemBusy(false);
    EXPECT_TRUE(mClient->IsSystemBusy());
    // The timer cannot end what a busy builder holds.
    FireExitTimer();
    EXPECT_TRUE(mClient->IsSystemBusy());
    Overall(false);
    mClient->SetSystemBusy(false);
    EXPECT_FALSE(mClient->IsSystemBusy());
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(mHeard.mChanges, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SystemBusyStatusClient, Request_Busy5000msWhileTheBuilderIsIdle_150TicksSentWhateverTheArgument)
{
    mClient->SetSystemBusy(true);
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_TRUE(mClient->property("SystemBusy").toBool());
    EXPECT_EQ(Running(), 5000);
    Pump();
    EXPECT_EQ(Holds(), std::vector<UWORD>{150});

    // Asking again while busy stops the exit timer: the manager's report of
    // its hold takes over.
    mClient->SetSystemBusy(true);
    EXPECT_EQ(Running(), 0);
    Overall(true);
    Overall(false);
    EXPECT_EQ(Running(), 1000);

    EXPECT_TRUE(mClient->setProperty("SystemBusy", false));
    EXPECT_FALSE(mClient->IsSystemBusy());
    Pump();
    EXPECT_EQ(Holds(), (std::vector<UWORD>{150, 150}));
    EXPECT_EQ(mHeard.mChanges, (std::vector<bool>{true, false}));
}

TEST_F(SystemBusyStatusClient, ManualHold_NonZeroEntersBusyFor5000ms_ZeroLeaves_EachAnnouncedAsManualEnterBusy)
{
    std::vector<std::pair<bool, bool>> setBusy;
    QObject::connect(mClient.get(), &C::SetBusy, mClient.get(),
                     [&setBusy](bool busy, bool internal) { setBusy.emplace_back(busy, internal); });
    Hold(30);
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(Running(), 5000);
    EXPECT_EQ(mHeard.mManualEnterBusy, 1);

    Hold(0);
    EXPECT_FALSE(mClient->IsSystemBusy());
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(mHeard.mManualEnterBusy, 2);

    // A hold of 0 while idle changes nothing but is still announced.
    Hold(0);
    EXPECT_FALSE(mClient->IsSystemBusy());
    EXPECT_EQ(mHeard.mManualEnterBusy, 3);
    EXPECT_EQ(mHeard.mChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(setBusy, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}, {false, false}}));
    // Nothing of this goes back to the manager.
    EXPECT_TRUE(Holds().empty());
}

TEST_F(SystemBusyStatusClient, ExitTimer_RealTimerEndsBusyAfterTheBuilderGoesIdle)
{
    Overall(true);
    Overall(false);
    EXPECT_TRUE(WaitUntil([this] { return !mClient->IsSystemBusy(); }));
    EXPECT_EQ(mHeard.mChanges, (std::vector<bool>{true, false}));
}

TEST_F(SystemBusyStatusClient, FromTheMessagePump_ChangesQueuedToTheClientsThread)
{
    std::vector<QThread*> changedOn;
    QObject::connect(mClient.get(), &C::SystemBusyChanged, mClient.get(),
                     [&changedOn](bool) { changedOn.push_back(QThread::currentThread()); });
    std::atomic<int> enteredOnPump{0};
    QObject::connect(
        mClient.get(), &C::ManualEnterBusy, mClient.get(), [&enteredOnPump]() { ++enteredOnPump; },
        Qt::DirectConnection);

    std::thread pump([this]() {
        cSyscallPollLocker lock;
        Overall(true);
        Hold(20);
    });
    pump.join();
    // The pump only queued the changes.
    EXPECT_FALSE(mClient->IsSystemBusy());
    EXPECT_TRUE(changedOn.empty());
    EXPECT_EQ(enteredOnPump, 1);
    EXPECT_EQ(mHeard.mManualEnterBusy, 0);

    QCoreApplication::processEvents();
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(changedOn, std::vector<QThread*>{QThread::currentThread()});
    EXPECT_EQ(mHeard.mManualEnterBusy, 1);
    // The builder is busy: the hold starts no exit timer.
    EXPECT_EQ(Running(), 0);
}

TEST_F(SystemBusyStatusClient, SetSystemBusy_SendsUnderTheDispatchLock)
{
    std::atomic<bool> locked{false};
    std::atomic<bool> released{false};
    std::thread holder([&]() {
        cSyscallPollLocker lock;
        locked = true;
        QThread::msleep(100);
        released = true;
    });
    while (!locked)
        QThread::yieldCurrentThread();
    mClient->SetSystemBusy(true);
    EXPECT_TRUE(released);
    holder.join();
    Pump();
    EXPECT_EQ(Holds(), std::vector<UWORD>{150});
}

// The client against the engine's own manager, linked as CreateAssignments
// links them.
class SystemBusyStatusClientWithManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mManager = std::make_unique<cSystemBusyStatusManager>();
        mClient = std::make_unique<C>();
        mOtherClient = std::make_unique<cProbeObject>("Other Busy Client", 2);
        Pump();
        mClient->CreateAssignments("");
        Pump();
        Subscribe(*mManager, *mOtherClient, C::P_MANUAL_BUSY, cSystemBusyStatusManager::P_MANUAL_BUSY);
        Subscribe(*mOtherClient, *mManager, cSystemBusyStatusManager::P_MANUAL_BUSY, C::P_MANUAL_BUSY);
        QObject::connect(mClient.get(), &C::ManualEnterBusy, [this]() { ++mManualEnterBusy; });
    }
    void TearDown() override
    {
        mClient.reset();
        mOtherClient.reset();
        mManager.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    std::unique_ptr<cSystemBusyStatusManager> mManager;
    std::unique_ptr<C> mClient;
    std::unique_ptr<cProbeObject> mOtherClient;
    int mManualEnterBusy = 0;
};

TEST_F(SystemBusyStatusClientWithManager, Hold_ReachesTheManagerAndTheOtherClients_OthersHoldsComeBack)
{
    // The synchronised link delivered the manager's states at once.
    EXPECT_FALSE(mClient->IsBuilderBusy());
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cSystemBusyStatusManager::P_BUSY_STATUS), 1);

    mClient->SetSystemBusy(true);
    Pump();
    EXPECT_EQ(mManager->GetManualBusyCount(), 150);
    ASSERT_EQ(mOtherClient->ReceivedWith(C::P_MANUAL_BUSY).size(), 1u);
    EXPECT_EQ(mOtherClient->ReceivedWith(C::P_MANUAL_BUSY)[0].GetDataBufferUWORD(0), 150);
    // The manager's report of its hold: a busy builder holds the client.
    EXPECT_TRUE(mClient->IsBuilderBusy());
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(mManualEnterBusy, 0);

    for (int tick = 0; tick < 150; ++tick)
        Tick();
    EXPECT_FALSE(mClient->IsBuilderBusy());
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_TRUE(mClient->findChild<QTimer*>()->isActive());
    EXPECT_EQ(mClient->findChild<QTimer*>()->interval(), 1000);

    // Another client's hold comes back through the manager.
    mOtherClient->SetOwnValue(1, 40);
    Pump();
    EXPECT_EQ(mManualEnterBusy, 1);
    EXPECT_EQ(mManager->GetManualBusyCount(), 40);
}
} // namespace SystemBusyStatusClientTest
