#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ShowRecallActivationTest
{
using tBytes = std::vector<UBYTE>;
// The method on which the requester probe wants its answer.
constexpr UWORD cReplyMethod = PARAMETER_BASE + 1;
// The method on which a grant-giver hears "show recall pending" (the touch
// screen client's 4096).
constexpr UWORD cGiverMethod = PARAMETER_BASE;
// The handle a grant-giver on a network connection has there.
constexpr UWORD cRemoteGiverHandle = 40;

// Network connections that exist only as a record of what was sent to them.
class cRecordingNetwork : public cRecordingNetworkLayer
{
public:
    // The first payload byte of each message sent to a connection on a method.
    tBytes BytesTo(UWORD connection, UWORD method) const
    {
        tBytes bytes;
        for (const cKVNetMessage& message : mSent)
            if (message.mConnectionId == connection && message.mMethod == method)
                bytes.push_back(message.mLength ? message.GetDataBufferUBYTE(0) : 0xEE);
        return bytes;
    }
};

tBytes FirstBytes(const std::vector<cKVNetMessage>& messages)
{
    tBytes bytes;
    for (const cKVNetMessage& message : messages)
        bytes.push_back(message.mLength ? message.GetDataBufferUBYTE(0) : 0xEE);
    return bytes;
}
}

// One manager on a busy manager. A requester probe asks for activation, a
// touch-screen probe is the local grant-giver (connection 0), grant-givers
// and requesters on network connections are records, and a watcher hears the
// granted (4097), pending (4098) and complete (4100) broadcasts without
// being a grant-giver.
class ShowRecallActivation : public cRouterFixture
{
protected:
    using tManager = cShowRecallActivationManager;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        mNetwork.mSent.clear();
        SetNetworkLayer(&mNetwork);
        mBusy = std::make_unique<cSystemBusyStatusManager>();
        mManager = std::make_unique<tManager>(mBusy.get());
        mRequester = std::make_unique<cProbeObject>("Show file manager probe", 4);
        mTouchScreen = std::make_unique<cProbeObject>("Touch screen client probe", 4);
        mWatcher = std::make_unique<cProbeObject>("Handshake watcher", 4);
        Pump();
        for (UWORD method :
             {tManager::P_ACTIVATION_GRANTED, tManager::P_SHOW_RECALL_PENDING, tManager::P_SHOW_RECALL_COMPLETE})
            Subscribe(*mManager, *mWatcher, method, method);
    }
    void TearDown() override
    {
        mManager.reset();
        mPeer.reset();
        mBusy.reset();
        mRequester.reset();
        mTouchScreen.reset();
        mWatcher.reset();
        Pump();
        SetNetworkLayer(nullptr);
        cRouterFixture::TearDown();
    }

    void Send(const cNetObject& to, UWORD method, const ShowRecallActivationTest::tBytes& payload, UWORD connection = 0,
              UWORD source = 0xFFFF)
    {
        if (source == 0xFFFF)
            source = mRequester->GetHandle();
        Post(to.GetHandle(), method, payload.data(), int(payload.size()), source, connection);
        Pump();
    }
    void Request(UWORD connection = 0)
    {
        using namespace ShowRecallActivationTest;
        Send(*mManager, tManager::P_ACTIVATION_REQUEST, {UBYTE(cReplyMethod >> 8), UBYTE(cReplyMethod)}, connection);
    }
    // The answers a requester on that connection got, oldest first.
    ShowRecallActivationTest::tBytes Replies(UWORD connection = 0) const
    {
        using namespace ShowRecallActivationTest;
        if (connection == 0)
            return FirstBytes(mRequester->ReceivedWith(cReplyMethod));
        return mNetwork.BytesTo(connection, cReplyMethod);
    }
    void Grant(UWORD connection)
    {
        Send(*mManager, tManager::P_SHOW_RECALL_PENDING, {}, connection,
             connection == 0 ? mTouchScreen->GetHandle() : ShowRecallActivationTest::cRemoteGiverHandle);
    }
    // Links a grant-giver as the touch screen's client does: 4098 with sync.
    void LinkGrantGiver(UWORD connection)
    {
        using namespace ShowRecallActivationTest;
        if (connection == 0)
        {
            Subscribe(*mManager, *mTouchScreen, cGiverMethod, tManager::P_SHOW_RECALL_PENDING, true);
            return;
        }
        sSubscribeRecord record;
        record.mConnectionId = connection;
        record.mHandle = cRemoteGiverHandle;
        record.mDestinationMethod = cGiverMethod;
        record.mSourceMethod = tManager::P_SHOW_RECALL_PENDING;
        record.mSync = 1;
        Subscribe(mManager->GetHandle(), record);
    }
    // What a grant-giver heard of "show recall pending", oldest first.
    ShowRecallActivationTest::tBytes PendingHeardBy(UWORD connection) const
    {
        using namespace ShowRecallActivationTest;
        if (connection == 0)
            return FirstBytes(mTouchScreen->ReceivedWith(cGiverMethod));
        return mNetwork.BytesTo(connection, cGiverMethod);
    }
    void SetBusy(bool busy)
    {
        Send(*mBusy, cSystemBusyStatusManager::P_BUSY_REPORT, {UBYTE(busy ? 1 : 0), 8});
        ASSERT_EQ(mBusy->IsSystemBusy(), busy);
    }
    // How often the watcher heard a broadcast, and its payloads' first bytes.
    int Heard(UWORD method) const { return int(mWatcher->ReceivedWith(method).size()); }
    ShowRecallActivationTest::tBytes HeardBytes(UWORD method) const
    {
        return ShowRecallActivationTest::FirstBytes(mWatcher->ReceivedWith(method));
    }
    // Ticks until the system builder has made every queued link.
    static void SettleLinks()
    {
        for (int tick = 0; tick < 200 && gSystemBuilder->IsBusy(); ++tick)
            Tick();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }

    ShowRecallActivationTest::cRecordingNetwork mNetwork;
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<tManager> mManager;
    std::unique_ptr<tManager> mPeer;
    std::unique_ptr<cProbeObject> mRequester;
    std::unique_ptr<cProbeObject> mTouchScreen;
    std::unique_ptr<cProbeObject> mWatcher;
};

namespace ShowRecallActivationTest
{
struct sGrantStep
{
    enum eKind : int
    {
        eLink,
        eGrant,
        eEnd,
    };
    eKind mKind;
    UWORD mConnection;
    // Granted broadcasts heard after this step.
    int mGrantedAfter;
};

struct sGrantCase
{
    const char* mName;
    std::vector<UWORD> mGivers;
    std::vector<sGrantStep> mSteps;
};
}

TEST_F(ShowRecallActivation, GrantGivers_GrantedBroadcastFollowsTheLastAwaitedGrant)
{
    using namespace ShowRecallActivationTest;
    using S = sGrantStep;
    const std::vector<sGrantCase> cases = {
        {"no grant-giver: granted at once, no pending broadcast", {}, {}},
        {"two network grant-givers: the second grant grants", {3, 5}, {{S::eGrant, 3, 0}, {S::eGrant, 5, 1}}},
        {"the local touch screen", {0}, {{S::eGrant, 0, 1}}},
        {"a grant nobody awaits changes nothing", {3}, {{S::eGrant, 4, 0}, {S::eGrant, 3, 1}}},
        {"a grant-giver linked while pending is awaited too",
         {3},
         {{S::eLink, 6, 0}, {S::eGrant, 3, 0}, {S::eGrant, 6, 1}}},
        {"a lost grant-giver counts as granted", {3, 5}, {{S::eGrant, 3, 0}, {S::eEnd, 5, 1}}},
        {"the last grant-giver lost", {3}, {{S::eEnd, 3, 1}}},
    };
    for (const sGrantCase& row : cases)
    {
        SCOPED_TRACE(row.mName);
        TearDown();
        SetUp();
        for (UWORD giver : row.mGivers)
            LinkGrantGiver(giver);
        Request();
        EXPECT_EQ(Replies(), tBytes({1}));
        EXPECT_TRUE(mManager->IsActive());
        EXPECT_EQ(mManager->GetHolder(), 0);
        EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_PENDING), row.mGivers.empty() ? 0 : 1);
        EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), row.mGivers.empty() ? 1 : 0);
        // Linked while idle: told "not pending" at once, then "pending".
        for (UWORD giver : row.mGivers)
            EXPECT_EQ(PendingHeardBy(giver), tBytes({0, 1})) << giver;
        for (const sGrantStep& step : row.mSteps)
        {
            if (step.mKind == sGrantStep::eLink)
            {
                LinkGrantGiver(step.mConnection);
                EXPECT_EQ(PendingHeardBy(step.mConnection), tBytes({1}));
            }
            else if (step.mKind == sGrantStep::eGrant)
                Grant(step.mConnection);
            else
            {
                mManager->ConnectionTerminated(step.mConnection);
                Pump();
            }
            EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), step.mGrantedAfter)
                << "after step on connection " << step.mConnection;
        }
        EXPECT_FALSE(mManager->IsPending());
        EXPECT_TRUE(mManager->IsActive());
        EXPECT_EQ(HeardBytes(tManager::P_ACTIVATION_GRANTED), tBytes({0xEE})) << "granted has no payload";
    }
}

TEST_F(ShowRecallActivation, Busy_DefersBothChecksToTheFirstTickAfterItClears_GrantsAndRefusalsGoOn)
{
    LinkGrantGiver(3);
    SetBusy(true);
    Request();
    EXPECT_EQ(Replies(), ShowRecallActivationTest::tBytes({1}));
    Tick();
    Tick();
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_PENDING), 0);
    EXPECT_EQ(PendingHeardBy(3), ShowRecallActivationTest::tBytes({0}));

    SetBusy(false);
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_PENDING), 0);
    Tick();
    EXPECT_EQ(PendingHeardBy(3), ShowRecallActivationTest::tBytes({0, 1}));
    Tick();
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_PENDING), 1);

    // A grant is taken while busy; a second request is refused.
    SetBusy(true);
    Grant(3);
    EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), 1);
    Request(9);
    EXPECT_EQ(Replies(9), ShowRecallActivationTest::tBytes({0}));
    EXPECT_EQ(mManager->GetHolder(), 0);

    // Completion waits for the system too.
    Send(*mManager, tManager::P_RECALL_COMPLETED, {});
    Tick();
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_COMPLETE), 0);
    EXPECT_TRUE(mManager->IsActive());
    SetBusy(false);
    Tick();
    EXPECT_EQ(HeardBytes(tManager::P_SHOW_RECALL_COMPLETE), ShowRecallActivationTest::tBytes({1}));
    EXPECT_FALSE(mManager->IsActive());
    EXPECT_EQ(mManager->GetHolder(), tManager::cNoHolder);
    Tick();
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_COMPLETE), 1);

    // Free for the next request.
    Request(9);
    EXPECT_EQ(Replies(9), ShowRecallActivationTest::tBytes({0, 1}));
    EXPECT_EQ(mManager->GetHolder(), 9);
}

TEST_F(ShowRecallActivation, NothingActive_CompletionReportIgnored_UnitMessagesIgnoredOutsideEditorMode)
{
    Send(*mManager, tManager::P_RECALL_COMPLETED, {});
    Send(*mManager, tManager::P_SHOW_RECALL_COMPLETE, {1});
    Send(*mManager, tManager::P_EDITOR_PENDING, {1});
    Tick();
    EXPECT_FALSE(mManager->IsActive());
    EXPECT_FALSE(mManager->IsPending());
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_COMPLETE), 0);
    EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_PENDING), 0);

    // A new subscriber of 4100 hears "complete" while idle, "active" while held.
    Subscribe(*mManager, *mTouchScreen, PARAMETER_BASE + 1, tManager::P_SHOW_RECALL_COMPLETE, true);
    Request();
    Subscribe(*mManager, *mTouchScreen, PARAMETER_BASE + 2, tManager::P_SHOW_RECALL_COMPLETE, true);
    EXPECT_EQ(ShowRecallActivationTest::FirstBytes(mTouchScreen->ReceivedWith(PARAMETER_BASE + 1)),
              ShowRecallActivationTest::tBytes({1}));
    EXPECT_EQ(ShowRecallActivationTest::FirstBytes(mTouchScreen->ReceivedWith(PARAMETER_BASE + 2)),
              ShowRecallActivationTest::tBytes({0}));
}

namespace ShowRecallActivationTest
{
enum eHolderPhase : int
{
    ePending,
    eGranted,
    eCompleting,
};
}

TEST_F(ShowRecallActivation, HolderLost_EndsTheActivationAndAnnouncesCompletionOnce_InEveryPhase)
{
    using namespace ShowRecallActivationTest;
    constexpr UWORD cHolder = 4;
    for (eHolderPhase phase : {ePending, eGranted, eCompleting})
    {
        SCOPED_TRACE(int(phase));
        TearDown();
        SetUp();
        LinkGrantGiver(3);
        Request(cHolder);
        ASSERT_EQ(Replies(cHolder), tBytes({1}));
        ASSERT_EQ(mManager->GetHolder(), cHolder);
        if (phase != ePending)
            Grant(3);
        if (phase == eCompleting)
        {
            SetBusy(true);
            Send(*mManager, tManager::P_RECALL_COMPLETED, {}, cHolder);
        }

        mManager->ConnectionTerminated(cHolder);
        Pump();
        EXPECT_EQ(HeardBytes(tManager::P_SHOW_RECALL_COMPLETE), tBytes({1}));
        EXPECT_FALSE(mManager->IsActive());
        EXPECT_FALSE(mManager->IsPending());
        EXPECT_FALSE(mManager->IsAwaited(3));
        EXPECT_TRUE(mManager->IsGrantGiver(3));
        EXPECT_EQ(mManager->GetHolder(), tManager::cNoHolder);

        // No late grant or tick brings anything back.
        if (phase == eCompleting)
            SetBusy(false);
        Grant(3);
        Tick();
        EXPECT_EQ(Heard(tManager::P_SHOW_RECALL_COMPLETE), 1);
        EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), phase == ePending ? 0 : 1);
        Request(5);
        EXPECT_EQ(Replies(5), tBytes({1}));
    }
}

TEST_F(ShowRecallActivation, EditorModeTwice_TracesAndKeepsTheFirstLinks_LeavingOnlyClears)
{
    cTraceCapture capture;
    cLinkCommandRecorder links;
    mManager->SetEditorMode(true, "Rack/", true);
    const std::vector<std::string> master = {
        "Rack/Show Recall Activation Manager 0x1001 -> Show Recall Activation Manager 0x1009 sync 0 remove 0 "
        "bidirectional 0",
        "Show Recall Activation Manager 0x1008 -> Rack/Show Recall Activation Manager 0x1000 sync 0 remove 0 "
        "bidirectional 0",
        "Show Recall Activation Manager 0x1006 -> Rack/Show Recall Activation Manager 0x1006 sync 0 remove 0 "
        "bidirectional 0",
        "Show Recall Activation Manager 0x1003 -> Rack/Show Recall Activation Manager 0x1003 sync 0 remove 0 "
        "bidirectional 0",
        "Rack/Show Recall Activation Manager 0x1001 -> Show Recall Activation Manager 0x1001 sync 0 remove 0 "
        "bidirectional 0",
        "Rack/Show Recall Activation Manager 0x1004 -> Show Recall Activation Manager 0x1004 sync 1 remove 0 "
        "bidirectional 0",
        "Rack/Show Recall Activation Manager 0x1002 -> Show Recall Activation Manager 0x1005 sync 1 remove 0 "
        "bidirectional 1",
    };
    EXPECT_EQ(links.Lines(), master);
    EXPECT_TRUE(mManager->IsEditorMode());
    EXPECT_TRUE(mManager->IsRequestOutstanding());

    mManager->SetEditorMode(true, "Other/", false);
    EXPECT_EQ(capture.CountPrinted("Editor mode already set!"), 1);
    EXPECT_EQ(links.Lines(), master);
    EXPECT_TRUE(mManager->IsRequestOutstanding());

    mManager->SetEditorMode(false, "", false);
    EXPECT_FALSE(mManager->IsEditorMode());
    EXPECT_FALSE(mManager->IsRequestOutstanding());
    // Leaving while not in it: no trace, state cleared.
    LinkGrantGiver(3);
    Request();
    mManager->SetEditorMode(false, "", false);
    EXPECT_FALSE(mManager->IsActive());
    EXPECT_FALSE(mManager->IsPending());
    EXPECT_FALSE(mManager->IsAwaited(3));
    EXPECT_EQ(capture.CountPrinted("Editor mode already set!"), 1);

    // Not the master: no own request, so neither of its two links.
    links.Clear();
    mManager->SetEditorMode(true, "Rack/", false);
    EXPECT_EQ(links.Lines(), std::vector<std::string>(master.begin() + 2, master.end()));
    EXPECT_FALSE(mManager->IsRequestOutstanding());
}

// The remote connection's calls against a second manager that plays the
// unit's, linked by name through the system builder: "Rack " in front of the
// manager's name keeps both in this process.
TEST_F(ShowRecallActivation, EditorMode_AgainstAUnitsManager_OwnRequestRelayedRequestsAndCompletion)
{
    using namespace ShowRecallActivationTest;
    mPeer = std::make_unique<tManager>(mBusy.get(), "Rack Show Recall Activation Manager");
    Pump();
    LinkGrantGiver(0);
    cProbeObject unitWatcher("Unit watcher", 4);
    Pump();
    Subscribe(*mPeer, unitWatcher, tManager::P_ACTIVATION_GRANTED, tManager::P_ACTIVATION_GRANTED);

    // Entering as master: the own request goes out as soon as the unit's
    // pending flag arrives and holds the unit until all local grants are in.
    mManager->SetEditorMode(true, "Rack ", true);
    SettleLinks();
    // The unit's completion flag came with its link and was passed on.
    EXPECT_EQ(HeardBytes(tManager::P_SHOW_RECALL_COMPLETE), tBytes({1}));
    mWatcher->ClearReceived();
    EXPECT_TRUE(mManager->IsRequestOutstanding());
    EXPECT_TRUE(mPeer->IsActive());
    EXPECT_TRUE(mManager->IsActive());
    EXPECT_EQ(mManager->GetHolder(), 0);
    EXPECT_EQ(PendingHeardBy(0), tBytes({0, 1}));
    {
        // What a wait that runs out here is told: the unit took the request,
        // the local grant is still awaited.
        cTraceCapture capture;
        mManager->TraceHandshake();
        EXPECT_TRUE(capture.Contains("request outstanding 1, granted 1")) << capture.Printed();
        EXPECT_TRUE(capture.Contains("grants awaited from connections: 0")) << capture.Printed();
    }
    Grant(0);
    EXPECT_FALSE(mManager->IsRequestOutstanding());
    EXPECT_EQ(unitWatcher.ReceivedWith(tManager::P_ACTIVATION_GRANTED).size(), 1u);
    EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), 1) << "the unit's grant is passed on";

    // A local request while the unit is held is refused by the unit.
    Request();
    EXPECT_EQ(Replies(), tBytes({0}));

    // The completion report goes to the unit, whose completion comes back.
    Send(*mManager, tManager::P_RECALL_COMPLETED, {});
    EXPECT_FALSE(mPeer->IsActive());
    EXPECT_FALSE(mManager->IsActive());
    EXPECT_EQ(HeardBytes(tManager::P_SHOW_RECALL_COMPLETE), tBytes({1}));

    // Now the local request is accepted by the unit and answered here.
    Request();
    EXPECT_EQ(Replies(), tBytes({0, 1}));
    EXPECT_TRUE(mPeer->IsActive());
    EXPECT_TRUE(mManager->IsPending());
    EXPECT_EQ(PendingHeardBy(0), tBytes({0, 1, 1}));
    Grant(0);
    EXPECT_EQ(unitWatcher.ReceivedWith(tManager::P_ACTIVATION_GRANTED).size(), 2u);
    EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), 2);
    Send(*mManager, tManager::P_RECALL_COMPLETED, {});
    EXPECT_FALSE(mPeer->IsActive());
    EXPECT_EQ(HeardBytes(tManager::P_SHOW_RECALL_COMPLETE), tBytes({1, 1}));
}

TEST_F(ShowRecallActivation, BusyUnit_HoldsTheEditorsOwnRequestUntilItClears)
{
    mPeer = std::make_unique<tManager>(mBusy.get(), "Rack Show Recall Activation Manager");
    Pump();
    SetBusy(true);
    mManager->SetEditorMode(true, "Rack ", true);
    SettleLinks();
    EXPECT_TRUE(mPeer->IsActive());
    EXPECT_FALSE(mManager->IsActive()) << "the unit's pending flag waits for the system";
    EXPECT_TRUE(mManager->IsRequestOutstanding());
    SetBusy(false);
    Tick();
    Tick();
    EXPECT_FALSE(mManager->IsRequestOutstanding());
}

// The same world with the program's own builder, which reports its busy
// state to the busy manager.
class ShowRecallActivationWithTheProgramsBuilder : public ShowRecallActivation
{
protected:
    void SetUp() override
    {
        mWithBuilder = false;
        ShowRecallActivation::SetUp();
        mBuilder = new cSystemBuilderQirvo(eSystemBusyDeviceEditor, nullptr);
        SetSystemBuilder(mBuilder);
    }

    cSystemBuilderQirvo* mBuilder = nullptr; // owned by the syscall layer
};

// Pushing to a unit that is not busy: as the connection starts, the builder's
// link to the program's own busy manager is undone while the builder is still
// making links queued behind the removal; then the unit takes the program's
// own request and asks for the program's grant. The program's system is not
// busy: its grant-giver is asked, and its grant ends the request.
TEST_F(ShowRecallActivationWithTheProgramsBuilder, BusyLinkUndoneWhileTheBuilderWorks_TheUnitIsGrantedFromHere)
{
    using namespace ShowRecallActivationTest;
    mBuilder->CreateAssignments("", 0);
    SettleLinks();
    LinkGrantGiver(0);
    mBuilder->CreateAssignments("", 255);
    CreateAssignmentsUtility(mWatcher->GetName(), PARAMETER_BASE + 3, mRequester->GetName(), PARAMETER_BASE + 3, false,
                             0, 0);
    SettleLinks();
    EXPECT_FALSE(mBusy->IsSystemBusy()) << "the builder no longer reports to this manager";

    mPeer = std::make_unique<tManager>(nullptr, "Rack Show Recall Activation Manager");
    Pump();
    mManager->SetEditorMode(true, "Rack ", true);
    SettleLinks();
    EXPECT_TRUE(mPeer->IsActive());
    EXPECT_EQ(PendingHeardBy(0), tBytes({0, 1}));
    Grant(0);
    EXPECT_FALSE(mManager->IsRequestOutstanding());
    EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), 1) << "the unit's grant is passed on";
}

TEST_F(ShowRecallActivation, ConnectionIdsAbove70AndShortPayloads_AreRefused_NothingChanges)
{
    using namespace ShowRecallActivationTest;
    cTraceCapture capture;
    LinkGrantGiver(80);
    EXPECT_FALSE(mManager->IsGrantGiver(80));
    EXPECT_EQ(PendingHeardBy(80), tBytes());

    Request(71);
    Request(0x0104); // its low byte would be connection 4
    EXPECT_EQ(Replies(71), tBytes());
    EXPECT_EQ(Replies(0x0104), tBytes());
    EXPECT_FALSE(mManager->IsActive());

    // Short requests: no answer.
    Send(*mManager, tManager::P_ACTIVATION_REQUEST, {0x10});
    Send(*mManager, tManager::P_INTERNAL_EDITOR_REQUEST, {0, 0, 0, 7, 0x10});
    EXPECT_EQ(mRequester->Received().size(), 0u);
    EXPECT_FALSE(mManager->IsActive());

    LinkGrantGiver(3);
    Request();
    Grant(200);
    Grant(0x0103);
    mManager->ConnectionTerminated(300);
    Pump();
    EXPECT_TRUE(mManager->IsAwaited(3));
    EXPECT_EQ(Heard(tManager::P_ACTIVATION_GRANTED), 0);
    EXPECT_EQ(capture.CountPrinted("no such connection"), 6);
    EXPECT_EQ(capture.CountPrinted("is shorter than"), 2);
}

TEST_F(ShowRecallActivation, EditorRequests_ServedWhole_ResponsesOnlyForRelayedRequests)
{
    using namespace ShowRecallActivationTest;
    cTraceCapture capture;
    // Outside editor mode an editor's request is answered on 4103 with its
    // six bytes and the verdict; the editor's connection holds it.
    const tBytes request = {0, 2, 0, 33, 0x10, 0x05};
    Send(*mManager, tManager::P_INTERNAL_EDITOR_REQUEST, request, 7, 12);
    Send(*mManager, tManager::P_INTERNAL_EDITOR_REQUEST, request, 8, 12);
    std::vector<tBytes> responses;
    for (const cKVNetMessage& message : mNetwork.mSent)
        if (message.mMethod == tManager::P_INTERNAL_EDITOR_RESPONSE)
            responses.push_back(tBytes(message.Data(), message.Data() + message.mLength));
    EXPECT_EQ(responses, std::vector<tBytes>({{0, 2, 0, 33, 0x10, 0x05, 1}, {0, 2, 0, 33, 0x10, 0x05, 0}}));
    EXPECT_EQ(mManager->GetHolder(), 7);
    Send(*mManager, tManager::P_INTERNAL_EDITOR_RESPONSE, {0, 0, 0, 1, 0x10, 0x01, 1});
    EXPECT_EQ(capture.CountPrinted("Recieved IEAResp when not in Editor Mode!"), 1);

    // In editor mode a local request goes out on 4102; only the answer to it
    // reaches the requester, once; 4102 itself is refused.
    mManager->SetEditorMode(true, "Rack/", false);
    cProbeObject unitSide("Unit side probe", 10);
    Pump();
    Subscribe(*mManager, unitSide, tManager::P_INTERNAL_EDITOR_REQUEST, tManager::P_INTERNAL_EDITOR_REQUEST);
    Request();
    const auto relayed = unitSide.ReceivedWith(tManager::P_INTERNAL_EDITOR_REQUEST);
    ASSERT_EQ(relayed.size(), 1u);
    ASSERT_EQ(relayed[0].mLength, 6);
    const tBytes asked(relayed[0].Data(), relayed[0].Data() + 6);
    EXPECT_EQ(asked, tBytes({0, 0, UBYTE(mRequester->GetHandle() >> 8), UBYTE(mRequester->GetHandle()),
                             UBYTE(cReplyMethod >> 8), UBYTE(cReplyMethod)}));

    tBytes forged = asked;
    forged[5] ^= 1;
    forged.push_back(1);
    Send(*mManager, tManager::P_INTERNAL_EDITOR_RESPONSE, forged);
    tBytes shortAnswer = asked;
    Send(*mManager, tManager::P_INTERNAL_EDITOR_RESPONSE, shortAnswer);
    EXPECT_EQ(Replies(), tBytes());
    tBytes answer = asked;
    answer.push_back(1);
    Send(*mManager, tManager::P_INTERNAL_EDITOR_RESPONSE, answer);
    Send(*mManager, tManager::P_INTERNAL_EDITOR_RESPONSE, answer);
    EXPECT_EQ(Replies(), tBytes({1}));
    EXPECT_EQ(capture.CountPrinted("answers no relayed request"), 2);
    EXPECT_EQ(capture.CountPrinted("is shorter than"), 1);

    Send(*mManager, tManager::P_INTERNAL_EDITOR_REQUEST, request, 7, 12);
    EXPECT_EQ(capture.CountPrinted("Recieved IEAReq when in Editor Mode!"), 1);
}
