/*
 * Runs a cIPCtlrStatusManager against the engine's holder over the router and checks the copy of
 * slot statuses it keeps. Statuses travel from holder to mirror, commands from mirror to holder,
 * and the tests look at both ends. Nothing crosses until the queue is pumped, and a change made on
 * the holder is reported on a Tick, so the order of Pump and Tick decides what each check sees.
 * Forged statuses are posted straight to the mirror's handle to show which are refused.
 */
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"

#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cEngineIPHolderFixture.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
class IPCtlrStatusManagerTest : public cEngineIPHolderFixture
{
protected:
    // Left out of SetUp so that a test can name slots first and have them arrive with the first
    // sync, or act before the holder has been found.
    void MakeStatusManager()
    {
        mStatus = std::make_unique<cIPCtlrStatusManager>(cIPCtlrStatusManager::cDedodUriObjectName,
                                                         IPControllerProtocol::cHolderName);
    }
    void TearDown() override
    {
        // The mirror goes while the holder and the router it talks through still exist; the base
        // then takes those down.
        mStatus.reset();
        cEngineIPHolderFixture::TearDown();
    }
    // A status as the holder's sender would carry it.
    void PostStatus(UWORD method, const std::vector<UBYTE>& payload, UWORD source)
    {
        // Aimed at the mirror's own handle, bypassing the holder, so a test can pick any source
        // and send cut-off payloads.
        Post(mStatus->GetHandle(), method, payload.data(), int(payload.size()), source);
    }

    std::unique_ptr<cIPCtlrStatusManager> mStatus;
};
} // namespace

TEST_F(IPCtlrStatusManagerTest, TheHoldersStatusesAreMirrored_AndNamesFoundInEitherModel)
{
    // Named before the mirror exists, so these can only reach it through the first sync. Fennix
    // slots 3 and 9 share a name on purpose: the lookup below must answer 3, the lower index.
    Manager(eIPControllerFennix, 3).SetTargetHostName("stage-left");
    Manager(eIPControllerLumbra, 5).SetTargetHostName("lumbra-5");
    Manager(eIPControllerFennix, 9).SetTargetHostName("stage-left");
    MakeStatusManager();
    QSignalSpy changed(mStatus.get(), &cIPCtlrStatusManager::IPCtlrStatusChanged);
    Pump();
    // Every slot's current status, synced when linked.
    EXPECT_EQ(changed.count(), IPControllerProtocol::cHolderParameters);
    ASSERT_TRUE(mStatus->IsServerFound());

    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerFennix, 3).mTargetHostName, QStringLiteral("stage-left"));
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerLumbra, 5).mTargetHostName, QStringLiteral("lumbra-5"));
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("stage-left")));
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("lumbra-5")));
    EXPECT_FALSE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("lumbra-6")));
    // Kept: the empty name is in use while any slot has none.
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QString()));
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerFennix, QStringLiteral("stage-left")), 3);
    // The index lookup stays within the model asked for, while the in-use check above covers both.
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerLumbra, QStringLiteral("stage-left")), -1);

    // A later change arrives as the holder reports it (its first tick reports every slot).
    Tick();
    // Drops the signals of the sync and the first tick, so the count of 1 below belongs to the
    // "wing" change alone.
    changed.clear();
    Manager(eIPControllerLumbra, 0).SetTargetHostName("wing");
    Tick();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<eIPControllerManagerType>(), eIPControllerLumbra);
    EXPECT_EQ(changed[0][1].value<UWORD>(), 0);
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerLumbra, 0).mTargetHostName, QStringLiteral("wing"));
}

TEST_F(IPCtlrStatusManagerTest, StatusesParse_AndOnlyTheHoldersAreTaken)
{
    MakeStatusManager();
    Pump();
    const UWORD holder = mHolder->GetHandle();
    // Started after the first sync, so the messages looked for at the end come from the cases
    // below.
    cTraceCapture trace;
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        UWORD mSource;
        bool mTaken;
    };
    // A payload is a state byte, an error byte, then host name and unit name, each ended by a
    // zero. The second case is well formed and fails on its source alone; the last two come from
    // the holder and fail on their length.
    const std::vector<sCase> cases = {
        {"empty host name: the unit name follows at 3",
         IPControllerProtocol::P_FENNIX_STATUS + 15,
         {3, 1, 0, 'U', '1', 0},
         holder,
         true},
        {"a stranger's status", IPControllerProtocol::P_LUMBRA_STATUS + 1, {3, 0, 'x', 0, 'y', 0}, 0x0123, false},
        {"no unit name terminator", IPControllerProtocol::P_LUMBRA_STATUS + 2, {3, 0, 'x', 0, 'y'}, holder, false},
        {"state only", IPControllerProtocol::P_LUMBRA_STATUS + 2, {3}, holder, false},
    };
    for (const sCase& c : cases)
    {
        // A new spy for each case, so its count is 0 or 1 for that case and not a running total.
        QSignalSpy changed(mStatus.get(), &cIPCtlrStatusManager::IPCtlrStatusChanged);
        PostStatus(c.mMethod, c.mPayload, c.mSource);
        Pump();
        EXPECT_EQ(changed.count(), c.mTaken ? 1 : 0) << c.mWhat;
    }
    // From {3, 1, 0, 'U', '1', 0}: state 3, error set, the zero at index 2 ends an empty host
    // name, and "U1" follows.
    const sIPStatus fennix = mStatus->GetIPStatus(eIPControllerFennix, 15);
    EXPECT_EQ(fennix.mState, 3);
    EXPECT_TRUE(fennix.mError);
    EXPECT_TRUE(fennix.mTargetHostName.isEmpty());
    EXPECT_EQ(fennix.mUnitName, QStringLiteral("U1"));
    // A Fennix unit name is in use whichever model asks.
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("U1")));
    EXPECT_TRUE(mStatus->GetIPStatus(eIPControllerLumbra, 1).mTargetHostName.isEmpty());
    // Both cut-off payloads aimed at slot 2 carried state 3, so a 0 here shows that nothing of
    // them was stored before the refusal.
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerLumbra, 2).mState, 0);
    EXPECT_TRUE(trace.Contains("not the holder"));
    EXPECT_TRUE(trace.Contains("IP controller status"));

    // Unknown models and slots give an empty status.
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerManagerType(2), 0).mState, 0);
    // Slots run from 0 to 15, so 16 is the first index past the end.
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerFennix, 16).mState, 0);
    EXPECT_TRUE(trace.Contains("Unhandled eIPControllerManagerType 2"));
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerManagerType(7), QString()), -1);
}

// The last of the sixteen slots of each model is searched too: a name held
// there is found at its index, and only in its own model.
TEST_F(IPCtlrStatusManagerTest, ANameInTheLastSlotOfEitherModelIsFoundAtItsIndex)
{
    Manager(eIPControllerLumbra, 15).SetTargetHostName("lumbra-16");
    Manager(eIPControllerFennix, 15).SetTargetHostName("fennix-16");
    MakeStatusManager();
    Pump();
    ASSERT_TRUE(mStatus->IsServerFound());
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerLumbra, QStringLiteral("lumbra-16")), 15);
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerFennix, QStringLiteral("fennix-16")), 15);
    // The name exists, but in the other model, so the answer is -1 although the in-use check finds
    // it.
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerLumbra, QStringLiteral("fennix-16")), -1);
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse(QStringLiteral("fennix-16")));
}

// A status from another connection, even under the holder's handle, is that
// connection's fault: refused, the slot kept, and no error of this program.
TEST_F(IPCtlrStatusManagerTest, AnotherConnectionsStatusIsRefusedAsItsFault)
{
    Manager(eIPControllerLumbra, 4).SetTargetHostName("kept");
    MakeStatusManager();
    Pump();
    ASSERT_EQ(mStatus->GetIPStatus(eIPControllerLumbra, 4).mTargetHostName, QStringLiteral("kept"));
    cTraceCapture trace;
    QSignalSpy changed(mStatus.get(), &cIPCtlrStatusManager::IPCtlrStatusChanged);
    // Well formed, with state 2, the error set and names "x" and "y", so the connection is the one
    // thing left to refuse it for.
    const std::vector<UBYTE> payload = {2, 1, 'x', 0, 'y', 0};
    Post(mStatus->GetHandle(), IPControllerProtocol::P_LUMBRA_STATUS + 4, payload.data(), int(payload.size()),
         mHolder->GetHandle(), cOtherConnection);
    Pump();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerLumbra, 4).mTargetHostName, QStringLiteral("kept"));
    EXPECT_TRUE(trace.Logged("status 4 from connection 7 refused (handle " + std::to_string(mHolder->GetHandle()) +
                                 "): not the holder",
                             EventLogger::eEvent))
        << trace.Printed();
    // The refusal is logged as an event; neither the printed output nor the error level may show
    // an error for it.
    EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
    EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty());
}

TEST_F(IPCtlrStatusManagerTest, AStrangersStatusBeforeTheFindMakesItNoTarget)
{
    MakeStatusManager();
    cTraceCapture trace;
    // Queued before the find's answer.
    PostStatus(IPControllerProtocol::P_LUMBRA_STATUS + 6, {1, 0, 's', 0, 0}, 0x0456);
    Pump();
    ASSERT_TRUE(mStatus->IsServerFound());
    EXPECT_TRUE(trace.Contains("not the holder"));
    EXPECT_TRUE(mStatus->GetIPStatus(eIPControllerLumbra, 6).mTargetHostName.isEmpty());
    // Commands still reach the holder.
    mStatus->AssignUnitToSlot(eIPControllerLumbra, 6, QStringLiteral("fohdesk"));
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumbra, 6).GetTargetHostName(), "fohdesk");
}

TEST_F(IPCtlrStatusManagerTest, AssignAndResetGoToTheHolder_NeverBeforeItIsFound)
{
    MakeStatusManager();
    cTraceCapture trace;
    // No Pump has run yet, so the find has no answer. Assign reports this by returning false;
    // ResetSlot returns nothing, so its trace is the sign.
    EXPECT_FALSE(mStatus->AssignUnitToSlot(eIPControllerFennix, 2, QStringLiteral("desk-7")));
    mStatus->ResetSlot(eIPControllerFennix, 2);
    EXPECT_TRUE(trace.Contains("AssignUnitToSlot Called Before Target IPCtlrManager Found"));
    EXPECT_TRUE(trace.Contains("ResetSlot Called Before Target IPCtlrManager Found"));
    Pump();
    // Still empty after the Pump: the early command was dropped, not kept for sending once the
    // holder was found.
    EXPECT_STREQ(Manager(eIPControllerFennix, 2).GetTargetHostName(), "");

    EXPECT_TRUE(mStatus->AssignUnitToSlot(eIPControllerFennix, 2, QStringLiteral("desk-7")));
    Pump();
    EXPECT_STREQ(Manager(eIPControllerFennix, 2).GetTargetHostName(), "desk-7");
    // The Pump delivered the command to the holder; the mirror learns the new name when the holder
    // reports it on a tick.
    Tick();
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerFennix, 2).mTargetHostName, QStringLiteral("desk-7"));

    // The bytes, as a probe in the holder's place receives them.
    mStatus.reset();
    // The holder has to give up its name before the probe registers under the same one, and a new
    // mirror then finds the probe instead.
    mHolder.reset();
    cProbeObject probe(IPControllerProtocol::cHolderName, IPControllerProtocol::cHolderParameters);
    MakeStatusManager();
    Pump();
    mStatus->AssignUnitToSlot(eIPControllerLumbra, 3, QString());
    mStatus->ResetSlot(eIPControllerFennix, 15);
    Pump();
    const auto assign = probe.ReceivedWith(IPControllerProtocol::M_SET_TARGET_HOST_NAME);
    ASSERT_EQ(assign.size(), 1u);
    EXPECT_EQ(assign[0].mMethod, 256);
    // Model 0 (Lumbra), slot 3, then the terminator alone, as the name was empty.
    EXPECT_EQ(Payload(assign[0]), (std::vector<UBYTE>{0x00, 0x03, 0x00}));
    EXPECT_EQ(assign[0].mSource, mStatus->GetHandle());
    const auto reset = probe.ReceivedWith(IPControllerProtocol::M_RESET_MANAGER);
    ASSERT_EQ(reset.size(), 1u);
    // Model 1 (Fennix) and slot 15; a reset carries no name.
    EXPECT_EQ(Payload(reset[0]), (std::vector<UBYTE>{0x01, 0x0F}));
}
