#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class cRecordingBuilder : public cSystemBuilder
{
public:
    explicit cRecordingBuilder(cConnectionTerminatedBehaviourDelegate* delegate = nullptr)
        : cSystemBuilder("Test Builder", 0, false, 40, cConnectionTerminatedBehaviourDelegate::eKeepWorking, delegate)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            mAnswerLengths.push_back(message.mLength);
        cSystemBuilder::EntrypointMessage(message);
    }
    void EnterBusy() override
    {
        ++mEnterBusy;
        cSystemBuilder::EnterBusy();
    }
    void ExitBusy() override
    {
        ++mExitBusy;
        cSystemBuilder::ExitBusy();
    }
    using cSystemBuilder::SeekObject;

    std::vector<int> mAnswerLengths;
    int mEnterBusy = 0;
    int mExitBusy = 0;
};

class SystemBuilder : public cRouterFixture
{
protected:
    void SetUp() override
    {
        mWithBuilder = false;
        cRouterFixture::SetUp();
        mBuilder.reset(new cRecordingBuilder);
        SetSystemBuilder(mBuilder.get());
    }
    void TearDown() override
    {
        gSystemBuilder = nullptr;
        mBuilder.reset();
        cRouterFixture::TearDown();
    }

    std::unique_ptr<cRecordingBuilder> mBuilder;
};

TEST_F(SystemBuilder, OneWayLinkSubscribesTheDestination)
{
    cProbeObject a("A");
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "B", 4097, false, 0, 0);
    Pump();
    EXPECT_EQ(a.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).size(), 1u);
    EXPECT_EQ(b.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).size(), 0u);
    a.SetOwnValue(0, 42);
    b.SetOwnValue(1, 7);
    Pump();
    EXPECT_EQ(b.Value(1), 42);
    EXPECT_EQ(a.Value(0), 42);
    EXPECT_EQ(mBuilder->GetMadeCount(), 1u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
}

TEST_F(SystemBuilder, BidirectionalLinkWithSync_FlowsBothWaysWithoutEcho)
{
    cProbeObject a("A");
    cProbeObject b("B");
    a.SetOwnValue(0, 99);
    CreateAssignmentsUtility("A", 4096, "B", 4097, true, 0, 1);
    Pump();
    EXPECT_EQ(b.Value(1), 99); // the sync pushed A's value to B
    EXPECT_EQ(a.ReceivedWith(4096).size(), 0u); // the reverse direction never syncs
    const auto toB = b.ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST);
    ASSERT_EQ(toB.size(), 1u);
    EXPECT_EQ(toB[0].GetDataBufferUWORD(2), a.GetHandle());
    EXPECT_EQ(toB[0].GetDataBufferUWORD(4), 4096);
    EXPECT_EQ(toB[0].GetDataBufferUWORD(6), 4097);
    EXPECT_EQ(toB[0].GetDataBufferUBYTE(9), 0);

    b.SendValue(0, b.GetHandle(), 4097, 5); // a change arriving at B
    Pump();
    EXPECT_EQ(a.Value(0), 5);
    EXPECT_EQ(b.ReceivedWith(4097).size(), 2u); // the sync and its own message, no echo from A
    a.ClearReceived();
    a.SendValue(0, a.GetHandle(), 4096, 6); // a change arriving at A
    Pump();
    EXPECT_EQ(b.Value(1), 6);
    EXPECT_EQ(a.ReceivedWith(4096).size(), 1u); // its own message, no echo from B
}

TEST_F(SystemBuilder, RepeatedSourceIsAnsweredFromTheCache)
{
    cProbeObject a("A");
    cProbeObject b("B");
    cProbeObject c("C");
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4097, "C", 4096, false, 0, 0);
    Pump();
    const std::vector<int> expected = {2, 2, 3, 2};
    EXPECT_EQ(mBuilder->mAnswerLengths, expected);
    EXPECT_EQ(a.GetNumberOfInformListItems(4097), 1);
}

TEST_F(SystemBuilder, BusyIsEnteredOnceAndLeftOnce)
{
    cProbeObject a("A");
    cProbeObject b("B");
    for (int i = 0; i < 3; ++i)
        CreateAssignmentsUtility("A", 4096, "B", 4096 + i, false, 0, 0);
    EXPECT_TRUE(mBuilder->IsBusy());
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->mEnterBusy, 1);
    EXPECT_EQ(mBuilder->mExitBusy, 1);
    EXPECT_EQ(mBuilder->GetRequestedCount(), 3u);
    EXPECT_EQ(mBuilder->GetMadeCount(), 3u);
}

TEST_F(SystemBuilder, MissingNameIsRetriedOnTicksNotInALoop)
{
    cTraceCapture capture;
    cProbeObject a("A");
    CreateAssignmentsUtility("A", 4096, "Late", 4096, false, 0, 0);
    Pump();
    // The queue drained: the builder waits for a tick instead of re-seeking at once.
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1);
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(capture.CountPrinted("Can't find = Late"), 1);
    EXPECT_TRUE(mBuilder->IsBusy());

    cProbeObject late("Late");
    Tick();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 1);
}

TEST_F(SystemBuilder, MissingNameIsGivenUp_AndTheQueueMovesOn)
{
    cTraceCapture capture;
    mBuilder->SetGiveUpTicks(5, 50);
    cProbeObject a("A");
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "Never", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    Pump();
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_TRUE(capture.Contains("Link given up after 5 ticks, can't find = Never"));
    EXPECT_EQ(b.ReceivedWith(M_OBJECT_ADD_TO_DELETE_LIST).size(), 1u);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetMadeCount(), 2u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
}

TEST_F(SystemBuilder, LaterLinksToAGivenUpNameAreDroppedAtOnce_UnlessItAppears)
{
    cTraceCapture capture;
    mBuilder->SetGiveUpTicks(5, 50);
    cProbeObject a("A");
    for (int i = 0; i < 100; ++i)
        CreateAssignmentsUtility("Absent", 4096, "A", 4096, false, 0, 0);
    CreateAssignmentsUtility("Late", 4096, "A", 4097, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "Absent", 4097, false, 0, 0);
    Pump();
    for (int i = 0; i < 5; ++i)
        Tick();
    // One give-up for the hundred links; the queue has reached "Late".
    EXPECT_EQ(capture.CountPrinted("can't find = Absent"), 1);
    EXPECT_EQ(capture.CountPrinted("Can't find = Absent"), 1);
    cProbeObject late("Late");
    Tick();
    EXPECT_EQ(late.GetNumberOfInformListItems(4096), 1);
    // The last link names "Absent" again and is dropped without waiting.
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetMadeCount(), 102u);

    // A new batch tries again, and a name that appears is linked.
    cProbeObject absent("Absent");
    CreateAssignmentsUtility("Absent", 4096, "A", 4096, false, 0, 0);
    Pump();
    EXPECT_EQ(absent.GetNumberOfInformListItems(4096), 1);
}

TEST_F(SystemBuilder, ARemoteNameWaitsLongerThanALocalOne)
{
    cTraceCapture capture;
    mBuilder->SetGiveUpTicks(3, 8);
    cProbeObject b("B");
    CreateAssignmentsUtility("desk/Fader", 4096, "B", 4096, false, 0, 0);
    Pump();
    for (int i = 0; i < 7; ++i)
        Tick();
    EXPECT_TRUE(mBuilder->IsBusy());
    Tick();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_TRUE(capture.Contains("Link given up after 8 ticks, can't find = desk/Fader"));
}

TEST_F(SystemBuilder, RemovalOfAnUnknownNameIsDropped)
{
    cTraceCapture capture;
    cProbeObject a("A");
    cProbeObject b("B");
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    CreateAssignmentsUtility("Nobody", 4096, "B", 4096, false, 1, 0);
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 1, 0);
    Pump();
    EXPECT_TRUE(capture.Contains("Can't find = Nobody"));
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 0);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, SeekWhilePendingSendsNothing)
{
    cProbeObject a("A");
    EXPECT_FALSE(mBuilder->SeekObject("A"));
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);
    EXPECT_TRUE(mBuilder->SeekObject("A"));
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);
    Pump();
}

TEST_F(SystemBuilder, AbortEmptiesTheQueue)
{
    cProbeObject a("A");
    CreateAssignmentsUtility("A", 4096, "Missing", 4096, false, 0, 0);
    CreateAssignmentsUtility("A", 4096, "Missing", 4097, false, 0, 0);
    Pump();
    mBuilder->AbortAllLinksAndExitbusy();
    EXPECT_EQ(mBuilder->GetRequestedCount(), 2u);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::eIdle);
    Tick();
    EXPECT_EQ(mBuilder->mExitBusy, 1);
}

TEST_F(SystemBuilder, LateAnswerToAnAbandonedSeekIsNotTakenForANewOne)
{
    cProbeObject a("A");
    cProbeObject b("B");
    cProbeObject c("C");
    // The find for "A" is queued; the builder is aborted before its answer comes.
    CreateAssignmentsUtility("A", 4096, "B", 4096, false, 0, 0);
    mBuilder->AbortAllLinksAndExitbusy();
    // A new batch starts while A's answer is still on its way.
    CreateAssignmentsUtility("C", 4096, "B", 4097, false, 0, 0);
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(4096), 0);
    EXPECT_EQ(c.GetNumberOfInformListItems(4096), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, LateFailureToAnAbandonedSeekIsNotTakenForANewOne)
{
    cTraceCapture capture;
    cProbeObject b("B");
    cProbeObject c("C");
    CreateAssignmentsUtility("Missing", 4096, "B", 4096, false, 0, 0);
    mBuilder->AbortAllLinksAndExitbusy();
    CreateAssignmentsUtility("C", 4096, "B", 4097, false, 0, 0);
    Pump();
    EXPECT_FALSE(capture.Contains("Can't find = C"));
    EXPECT_EQ(c.GetNumberOfInformListItems(4096), 1);
}

namespace
{
class cFixedBehaviour : public cConnectionTerminatedBehaviourDelegate
{
public:
    explicit cFixedBehaviour(eConnectionTerminatedBehaviour behaviour)
        : mBehaviour(behaviour)
    {
    }
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD) override { return mBehaviour; }
    eConnectionTerminatedBehaviour mBehaviour;
};

class cHostLayer : public iNetworkLayer
{
public:
    void SendNetworkMessage(const cKVNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cKVNetMessage&) override {}
    UWORD FindConnection(const char* host) override { return std::string(host) == "desk" ? 4 : 0xFFFF; }
    const char* GetHostNameFromConnId(UWORD id) override { return id == 4 ? "desk" : ""; }
    UBYTE GetNumberOfConnections() override { return 1; }
    std::vector<cKVNetMessage> mSent;
};
}

TEST_F(SystemBuilder, ClosedConnectionAbortsWhenTheDelegateSaysSo)
{
    cFixedBehaviour abort(cConnectionTerminatedBehaviourDelegate::eAbortAll);
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mBuilder.reset(new cRecordingBuilder(&abort));
    gSystemBuilder = mBuilder.get();
    CreateAssignmentsUtility("Missing", 4096, "B", 4096, false, 0, 0);
    Pump();
    gRegistryRouter->ConnectionTerminated(3);
    EXPECT_EQ(mBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());
}

namespace
{
void PostFindAnswer(UWORD connection, UWORD destination, UWORD handle)
{
    cKVNetMessage answer(2);
    answer.mConnectionId = connection;
    answer.mDestination = destination;
    answer.mSource = 0;
    answer.mMethod = M_REPLY_OK;
    answer.SetDataBufferUWORD(0, handle);
    gRegistryRouter->PostLocalMessage(answer);
}
}

TEST_F(SystemBuilder, RemoteAnswersMustComeFromTheirHost_AndStaleOnesAreSkipped)
{
    cHostLayer network;
    SetNetworkLayer(&network);
    cProbeObject b("B");
    CreateAssignmentsUtility("desk/Fader", 4096, "B", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u); // the find went out over connection 4

    PostFindAnswer(6, mBuilder->GetHandle(), 33); // another unit's answer
    Pump();
    EXPECT_TRUE(mBuilder->IsSeekPending());

    // Given up while its answer is still on the way; a new seek to the same unit starts.
    mBuilder->AbortAllLinksAndExitbusy();
    CreateAssignmentsUtility("desk/Other", 4096, "B", 4096, false, 0, 0);
    Pump();
    ASSERT_EQ(network.mSent.size(), 2u);

    PostFindAnswer(4, mBuilder->GetHandle(), 33); // the old answer
    Pump();
    EXPECT_TRUE(mBuilder->IsSeekPending());
    PostFindAnswer(4, mBuilder->GetHandle(), 34); // the new one
    Pump();
    ASSERT_EQ(network.mSent.size(), 3u);
    EXPECT_EQ(network.mSent[2].mMethod, M_OBJECT_ADD_TO_INFORM_LIST);
    EXPECT_EQ(network.mSent[2].mDestination, 34);
    EXPECT_EQ(network.mSent[2].GetDataBufferUWORD(2), b.GetHandle());
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}

TEST_F(SystemBuilder, ClosedConnectionOfTheSoughtHostSeeksAgain)
{
    cTraceCapture capture;
    cHostLayer network;
    SetNetworkLayer(&network);
    cProbeObject b("B");
    CreateAssignmentsUtility("desk/Fader", 4096, "B", 4096, false, 0, 0);
    Pump();
    gRegistryRouter->ConnectionTerminated(4);
    EXPECT_FALSE(mBuilder->IsSeekPending());
    Tick();
    ASSERT_EQ(network.mSent.size(), 2u);
    // Nothing is outstanding from the closed connection: the next answer is taken.
    PostFindAnswer(4, mBuilder->GetHandle(), 35);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    SetNetworkLayer(nullptr);
}
