/*
 * Sends busy reports, manual-busy requests and connection ends to a cSystemBusyStatusManager and
 * checks the status it announces. A probe subscribed to both parameters records what goes out, and
 * Statuses returns and clears that record, so each check sees only what followed the previous one.
 * A status payload is the number of reporters, the combined busy flag, then three bytes for each
 * reporter: connection, busy, kind. Send pumps the messages before it returns, so a check may
 * follow it directly.
 */
#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SystemBusyStatusTest
{
using tBytes = std::vector<UBYTE>;
constexpr UBYTE cEditorKind = 8;

tBytes PayloadOf(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}
}

// A manager, a watcher of its status (4097) and manual busy (4098), and a
// sender that reports from any connection id.
class SystemBusyStatus : public cRouterFixture
{
protected:
    using tManager = cSystemBusyStatusManager;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        mManager = std::make_unique<tManager>();
        mWatcher = std::make_unique<cProbeObject>("Busy watcher", 4);
        mSender = std::make_unique<cProbeObject>("Busy reporter", 4);
        Pump();
        Subscribe(*mManager, *mWatcher, tManager::P_BUSY_STATUS, tManager::P_BUSY_STATUS);
        Subscribe(*mManager, *mWatcher, tManager::P_MANUAL_BUSY, tManager::P_MANUAL_BUSY);
        // Drops whatever the two subscriptions brought, so that a test hears only what it causes
        // itself.
        mWatcher->ClearReceived();
    }
    void TearDown() override
    {
        // The manager goes before the probes, and the pump runs once more while the router is
        // still there.
        mManager.reset();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Send(UWORD method, const SystemBusyStatusTest::tBytes& payload, UWORD connection = 0)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle(), connection);
        Pump();
    }
    void Report(UWORD connection, bool busy, UBYTE kind = SystemBusyStatusTest::cEditorKind)
    {
        Send(tManager::P_BUSY_REPORT, {UBYTE(busy ? 1 : 0), kind}, connection);
    }
    // The count travels high byte first: 150 is sent as 0x00, 0x96.
    void ManualBusy(UWORD ticks) { Send(tManager::P_MANUAL_BUSY, {UBYTE(ticks >> 8), UBYTE(ticks)}); }
    // Every status the watcher heard since the last call, oldest first.
    std::vector<SystemBusyStatusTest::tBytes> Statuses()
    {
        std::vector<SystemBusyStatusTest::tBytes> statuses;
        for (const cKVNetMessage& message : mWatcher->ReceivedWith(tManager::P_BUSY_STATUS))
            statuses.push_back(SystemBusyStatusTest::PayloadOf(message));
        // Clears everything the watcher holds, manual-busy messages included, so a test that wants
        // those reads them before it calls this.
        mWatcher->ClearReceived();
        return statuses;
    }
    using tStatuses = std::vector<SystemBusyStatusTest::tBytes>;

    std::unique_ptr<tManager> mManager;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
};

TEST_F(SystemBusyStatus, Reports_ListReportersInConnectionOrder_AndOrTheirFlags_KindZeroLeavesTheList)
{
    EXPECT_FALSE(mManager->IsSystemBusy());

    Report(5, true);
    // One reporter, system busy, then connection 5 with busy 1 and kind 8.
    EXPECT_EQ(Statuses(), tStatuses({{1, 1, 5, 1, 8}}));
    EXPECT_TRUE(mManager->IsSystemBusy());

    Report(0, false);
    // Connection 0 reported later but is listed first. The combined flag stays 1 because 0 or 1
    // gives 1.
    EXPECT_EQ(Statuses(), tStatuses({{2, 1, 0, 0, 8, 5, 1, 8}}));

    // Every report is announced, whether or not the combined flag changed.
    Report(0, false);
    EXPECT_EQ(Statuses(), tStatuses({{2, 1, 0, 0, 8, 5, 1, 8}}));

    Report(5, false);
    EXPECT_EQ(Statuses(), tStatuses({{2, 0, 0, 0, 8, 5, 0, 8}}));
    EXPECT_FALSE(mManager->IsSystemBusy());

    // Not busy with device kind 0: no longer a reporter.
    Report(0, false, 0);
    EXPECT_EQ(Statuses(), tStatuses({{1, 0, 5, 0, 8}}));

    // The last connection id is a table entry like any other.
    Report(70, true, 3);
    EXPECT_EQ(Statuses(), tStatuses({{2, 1, 5, 0, 8, 70, 1, 3}}));
}

TEST_F(SystemBusyStatus, ManualBusy150Then100_KeepsTheFirstPeriod_BothForwarded_EndAnnouncedOnTheLastTick)
{
    ManualBusy(150);
    ManualBusy(100);
    EXPECT_EQ(mManager->GetManualBusyCount(), 150);
    // Both requests went on to the 4098 subscribers; only the raise was announced.
    const auto forwarded = mWatcher->ReceivedWith(tManager::P_MANUAL_BUSY);
    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[0].GetDataBufferUWORD(0), 150);
    EXPECT_EQ(forwarded[1].GetDataBufferUWORD(0), 100);
    // No reporter is listed, yet the flag is 1: the manual count alone makes the system busy.
    EXPECT_EQ(Statuses(), tStatuses({{0, 1}}));

    // 149 ticks bring the count from 150 to 1, still busy and silent. The next tick reaches zero
    // and announces the end, and a tick at zero announces nothing.
    for (int tick = 0; tick < 149; ++tick)
        Tick();
    EXPECT_TRUE(mManager->IsSystemBusy());
    EXPECT_EQ(Statuses(), tStatuses());
    Tick();
    EXPECT_FALSE(mManager->IsSystemBusy());
    EXPECT_EQ(Statuses(), tStatuses({{0, 0}}));
    Tick();
    EXPECT_EQ(Statuses(), tStatuses());
}

TEST_F(SystemBusyStatus, ManualCountRunsOutWhileAReporterIsBusy_AnnouncedAndStillBusy)
{
    Report(2, true);
    ManualBusy(2);
    // Called only to clear the record.
    Statuses();
    Tick();
    Tick();
    // The second tick ends the count of 2. That is announced although the flag stays 1 for
    // reporter 2.
    EXPECT_EQ(Statuses(), tStatuses({{1, 1, 2, 1, 8}}));
    EXPECT_TRUE(mManager->IsSystemBusy());
}

TEST_F(SystemBusyStatus, ConnectionEnds_BusyReporterLeavesAndIsAnnounced_IdleReporterStaysListed)
{
    Report(3, true);
    Report(4, false);
    Statuses();

    mManager->ConnectionTerminated(4);
    Pump();
    EXPECT_EQ(Statuses(), tStatuses());

    mManager->ConnectionTerminated(3);
    Pump();
    // Connection 4, whose end was silent, is still in the list, now as the only and idle reporter.
    EXPECT_EQ(Statuses(), tStatuses({{1, 0, 4, 0, 8}}));
    EXPECT_FALSE(mManager->IsSystemBusy());
}

TEST_F(SystemBusyStatus, NewSubscribers_GetTheStatusAndTheCountAlone_AUnitsStatusIsPassedOnUnchanged)
{
    Report(1, true);
    ManualBusy(40);
    Statuses();
    cProbeObject late("Late busy client", 4);
    Pump();
    // The client hears the status under a method number of its own, PARAMETER_BASE, and the last
    // argument asks for the present value at once.
    Subscribe(*mManager, late, PARAMETER_BASE, tManager::P_BUSY_STATUS, true);
    Subscribe(*mManager, late, PARAMETER_BASE + 1, tManager::P_MANUAL_BUSY, true);
    const auto status = late.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(SystemBusyStatusTest::PayloadOf(status[0]), SystemBusyStatusTest::tBytes({1, 1, 1, 1, 8}));
    const auto count = late.ReceivedWith(PARAMETER_BASE + 1);
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].GetDataBufferUWORD(0), 40);
    // The sync answers went to the new client alone; the earlier subscriber heard nothing.
    EXPECT_EQ(Statuses(), tStatuses());

    // A unit's status arriving on 4097 is not this system's: passed on as it is.
    Send(tManager::P_BUSY_STATUS, {1, 0, 9, 0, 8});
    EXPECT_EQ(Statuses(), tStatuses({{1, 0, 9, 0, 8}}));
    EXPECT_TRUE(mManager->IsSystemBusy());
}

TEST_F(SystemBusyStatus, ConnectionIdsAbove70AndShortPayloads_AreRefusedWithATrace_NothingChanges)
{
    cTraceCapture capture;
    Report(3, true);
    Statuses();

    // 71 is the first id past the table. 0x0103 is 259 and, cut to a byte, would have turned
    // connection 3 idle.
    Report(71, true);
    Report(0x0103, false); // its low byte would be connection 3
    Send(tManager::P_BUSY_REPORT, {1});
    Send(tManager::P_MANUAL_BUSY, {0x7F});
    mManager->ConnectionTerminated(300);
    Pump();

    EXPECT_EQ(Statuses(), tStatuses());
    EXPECT_EQ(mWatcher->ReceivedWith(tManager::P_MANUAL_BUSY).size(), 0u);
    EXPECT_EQ(mManager->GetManualBusyCount(), 0);
    EXPECT_TRUE(mManager->IsSystemBusy());
    // One trace for 71 and one for 0x0103; the next two come from the one-byte payloads, where
    // both methods need two bytes.
    EXPECT_EQ(capture.CountPrinted("no such connection"), 2);
    EXPECT_EQ(capture.CountPrinted("is shorter than"), 2);
    EXPECT_TRUE(capture.Contains("Connection 300 is not a connection id"));
}
