#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"

#include <utility>
#include <vector>

class SystemBuilderQirvoTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        mWithBuilder = false;
        cRouterFixture::SetUp();
        mBuilder = new cSystemBuilderQirvo(eSystemBusyDeviceEditor, nullptr);
        SetSystemBuilder(mBuilder);
    }

    // The busy reports a probe received, as (busy, device) pairs.
    static std::vector<std::pair<int, int>> BusyReports(const cProbeObject& probe)
    {
        std::vector<std::pair<int, int>> reports;
        for (const cKVNetMessage& message : probe.ReceivedWith(cSystemBuilderQirvo::cBusyStatusManagerMethod))
        {
            EXPECT_EQ(message.mLength, 2);
            reports.emplace_back(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        }
        return reports;
    }

    cSystemBuilderQirvo* mBuilder = nullptr; // owned by the syscall layer
};

TEST_F(SystemBuilderQirvoTest, BusyManager_HearsBusyAroundABatchOfLinks)
{
    cProbeObject manager(cSystemBuilderQirvo::cBusyStatusManagerName);
    cProbeObject source("Source");
    cProbeObject destination("Destination");
    mBuilder->CreateAssignments("", 0);
    Pump();
    // Linked after the queue emptied: the sync gives the idle state.
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{0, 8}}));
    manager.ClearReceived();

    CreateAssignmentsUtility("Source", PARAMETER_BASE, "Destination", PARAMETER_BASE, false, 0, 0);
    CreateAssignmentsUtility("Source", PARAMETER_BASE + 1, "Destination", PARAMETER_BASE + 1, false, 0, 0);
    EXPECT_TRUE(mBuilder->IsBusy());
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}, {0, 8}}));
}

TEST_F(SystemBuilderQirvoTest, NewSubscriber_GetsCurrentBusyStateAtOnce_AndIsDroppedWithItsConnection)
{
    cProbeObject manager(cSystemBuilderQirvo::cBusyStatusManagerName);
    // A link to a unit that cannot be reached keeps the builder busy.
    cTraceCapture capture;
    CreateAssignmentsUtility("desk/Nobody", PARAMETER_BASE, "Nobody Either", PARAMETER_BASE, false, 0, 0);
    Pump();
    ASSERT_TRUE(mBuilder->IsBusy());

    sSubscribeRecord subscribe;
    subscribe.mHandle = manager.GetHandle();
    subscribe.mDestinationMethod = subscribe.mSourceMethod = PARAMETER_BASE;
    subscribe.mSync = 1;
    Subscribe(mBuilder->GetHandle(), subscribe);
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}}));

    manager.ClearReceived();
    mBuilder->SendBusyStateMessage();
    Pump();
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}}));

    // A subscriber over connection 5 goes when that connection closes.
    sSubscribeRecord remote;
    remote.mConnectionId = 5;
    remote.mHandle = 9;
    remote.mDestinationMethod = remote.mSourceMethod = PARAMETER_BASE;
    Subscribe(mBuilder->GetHandle(), remote);
    EXPECT_EQ(mBuilder->GetNumberOfInformListItems(cSystemBuilderQirvo::cBusyStateMethod), 2);
    mBuilder->ConnectionTerminated(5);
    EXPECT_EQ(mBuilder->GetNumberOfInformListItems(cSystemBuilderQirvo::cBusyStateMethod), 1);
}

TEST_F(SystemBuilderQirvoTest, RemovedLink_ManagerHearsNoMoreBusyChanges)
{
    cProbeObject manager(cSystemBuilderQirvo::cBusyStatusManagerName);
    cProbeObject source("Source");
    cProbeObject destination("Destination");
    mBuilder->CreateAssignments("", 0);
    Pump();
    mBuilder->CreateAssignments("", 255);
    Pump();
    EXPECT_EQ(mBuilder->GetNumberOfInformListItems(cSystemBuilderQirvo::cBusyStateMethod), 0);

    manager.ClearReceived();
    CreateAssignmentsUtility("Source", PARAMETER_BASE, "Destination", PARAMETER_BASE, false, 0, 0);
    Pump();
    EXPECT_TRUE(BusyReports(manager).empty());
}

// The order a connection to a unit meets: the link to the program's own
// manager is undone while the builder is busy, with links queued behind the
// removal, so that the removal takes effect before the batch ends. The
// manager is told last that the builder no longer reports to it (not busy,
// no device); it would otherwise keep "busy" from the batch's start.
TEST_F(SystemBuilderQirvoTest, BusyLinkUndoneInTheMiddleOfABatch_TheManagerHearsLastThatTheBuilderLeft)
{
    cProbeObject manager(cSystemBuilderQirvo::cBusyStatusManagerName);
    cProbeObject source("Source");
    cProbeObject destination("Destination");
    mBuilder->CreateAssignments("", 0);
    Pump();
    manager.ClearReceived();

    mBuilder->CreateAssignments("", 255);
    CreateAssignmentsUtility("Source", PARAMETER_BASE, "Destination", PARAMETER_BASE, false, 0, 0);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(mBuilder->GetNumberOfInformListItems(cSystemBuilderQirvo::cBusyStateMethod), 0);
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}, {0, 0}}));

    // Undoing a link that is not there tells nobody anything.
    manager.ClearReceived();
    mBuilder->CreateAssignments("", 255);
    Pump();
    EXPECT_TRUE(BusyReports(manager).empty());

    // Linked again, the manager hears the builder's state at once.
    mBuilder->CreateAssignments("", 0);
    Pump();
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{0, 8}}));
}

// Links to objects built later (the engine's managers, say) wait aside: the
// batch still ends its busy state, and finishing them later is a short busy
// spell of its own.
TEST_F(SystemBuilderQirvoTest, BatchWithParkedLinks_EndsItsBusyState)
{
    cTraceCapture capture;
    cProbeObject manager(cSystemBuilderQirvo::cBusyStatusManagerName);
    cProbeObject discovery("Discovery");
    mBuilder->CreateAssignments("", 0);
    Pump();
    manager.ClearReceived();

    for (int i = 0; i < 8; ++i)
        CreateAssignmentsUtility("Channel Mapper", PARAMETER_BASE + i, "Discovery", PARAMETER_BASE, false, 0, 0);
    CreateAssignmentsUtility("MIDI Manager", PARAMETER_BASE, "Discovery", PARAMETER_BASE + 1, false, 0, 0);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}, {0, 8}}));
    EXPECT_EQ(mBuilder->GetParkedCount(), 9);
    EXPECT_EQ(capture.CountPrinted("Can't find = Channel Mapper"), 1);

    manager.ClearReceived();
    cProbeObject mapper("Channel Mapper");
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mapper.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).size(), 8u);
    EXPECT_EQ(mBuilder->GetParkedCount(), 1);
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}, {0, 8}}));
}
