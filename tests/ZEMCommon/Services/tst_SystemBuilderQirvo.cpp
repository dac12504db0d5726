#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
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
    // A link to a name nobody has keeps the builder busy.
    cTraceCapture capture;
    CreateAssignmentsUtility("Nobody", PARAMETER_BASE, "Nobody Either", PARAMETER_BASE, false, 0, 0);
    Pump();
    ASSERT_TRUE(mBuilder->IsBusy());

    const UBYTE subscribe[10] = {0, 0, UBYTE(manager.GetHandle() >> 8), UBYTE(manager.GetHandle()), 0x10, 0x00,
                                 0x10, 0x00, 0, 1};
    Post(mBuilder->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, subscribe, sizeof subscribe);
    Pump();
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}}));

    manager.ClearReceived();
    mBuilder->SendBusyStateMessage();
    Pump();
    EXPECT_EQ(BusyReports(manager), (std::vector<std::pair<int, int>>{{1, 8}}));

    // A subscriber over connection 5 goes when that connection closes.
    const UBYTE remote[10] = {0, 5, 0, 9, 0x10, 0x00, 0x10, 0x00, 0, 0};
    Post(mBuilder->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, remote, sizeof remote);
    Pump();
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
