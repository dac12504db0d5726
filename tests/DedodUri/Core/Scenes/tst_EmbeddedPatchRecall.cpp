// The engine's embedded scene recall: its settings and status record, the
// unit kinds it finds in the unit finder's list, its workers with their delay
// and running flag, what each kind of unit is sent (over loopback to a fake
// unit), and a recall that goes through the engine's own scene manager.

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cEmbeddedPatchRecall.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace EmbeddedPatchRecallTesting
{
using tBytes = std::vector<UBYTE>;

// An identification object that only carries the unit name.
class cNamedIdentification : public cYKBoxIdentificationBase
{
public:
    // The name is not taken here: it is set afterwards through SetUnitName, and that is what the
    // recall compares a record's unit name with.
    cNamedIdentification()
        : cYKBoxIdentificationBase("Test Identification", 2)
    {
    }

protected:
    void GetBoxType(const cKVNetMessage&) override {}
    UBYTE GetBootStatus() override { return 0; }
    void SetNetworkSettingsFromMessage(cKVNetMessage&) override {}
    void GetNetworkSettings(cKVNetMessage&) override {}
};

sUnit Unit(const char* address, const char* name, const char* findString)
{
    // Only the address, name and find string are filled in; the other fields keep what sUnit gives
    // them by default.
    sUnit unit;
    unit.mAddress = QHostAddress(QString::fromLatin1(address));
    unit.mUnitName = QString::fromLatin1(name);
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}

tBytes Payload(const cKVNetMessage& message)
{
    // Copying exactly mLength bytes makes a comparison fail on a wrong length as well as on wrong
    // content.
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// Number and delay big-endian, then the text and (unless unterminated) its NUL.
tBytes Settings(UWORD number, UWORD delay, const std::string& name, bool terminated = true)
{
    // The high byte goes first: Settings(0x0102, 0x0304, "A") gives 01 02 03 04 41 00. The casts
    // drop the upper bits.
    tBytes bytes = {UBYTE(number >> 8), UBYTE(number), UBYTE(delay >> 8), UBYTE(delay)};
    bytes.reserve(bytes.size() + name.size() + 1);
    bytes.insert(bytes.end(), name.begin(), name.end());
    if (terminated)
        bytes.push_back(0);
    return bytes;
}

tBytes Record(UWORD number, UWORD delay, const std::string& name, UBYTE version = 1, bool terminated = true)
{
    // A record is the settings with one version byte in front, so Record(7, 0, "Local Unit") is 1
    // + 2 + 2 + 10 + 1 = 16 bytes. Building it from Settings keeps the two layouts in step.
    tBytes bytes = Settings(number, delay, name, terminated);
    bytes.insert(bytes.begin(), version);
    return bytes;
}

// The recall object with an identification named "FOH Rack", its own unit
// finder list and a client subscribed to the running flag, on the router (and
// transport) of tFixture.
template<typename tFixture>
class cRecallFixture : public tFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the objects made below register on its router.
        tFixture::SetUp();
        ASSERT_TRUE(mFolders.isValid());
        // Set before any object is made, so that no path is worked out from the real home and data
        // folders.
        cFileLocations::SetRootFolders(mFolders.filePath("home"), mFolders.filePath("data"));
        mIdentification.reset(new cNamedIdentification);
        mIdentification->SetUnitName("FOH Rack");
        // The recall is handed plain pointers to the identification and the finder, so both must
        // exist before it and stay until it is gone.
        mRecall.reset(new cEmbeddedPatchRecall(mIdentification.get(), &mFinder));
        mClient.reset(new cProbeObject("Recall Client", 4));
        // Updates of the running flag reach the client as method PARAMETER_BASE, which is what
        // RunningFlags filters on.
        tFixture::Subscribe(*mRecall, *mClient, PARAMETER_BASE, cEmbeddedPatchRecall::cRunningParameter);
        tFixture::Pump();
        // Drops whatever the set-up itself delivered, so that a test counts only the messages it
        // caused.
        mClient->ClearReceived();
    }
    void TearDown() override
    {
        // The recall goes before the identification it points to. The finder is a member and
        // outlives both.
        mRecall.reset();
        mClient.reset();
        mIdentification.reset();
        // Messages posted by the destructors are delivered here, while the router still exists.
        tFixture::Pump();
        cFileLocations::ResetRootFolders();
        tFixture::TearDown();
    }

    // The client is given as the sender, so that answers such as the one to
    // M_ALL_GET_CURRENT_STORE come back to it. The pump after the post means that a test can check
    // the effect as soon as this returns. No tick is made here, so workers do not move on.
    void Send(UWORD method, const tBytes& payload)
    {
        tFixture::Post(mRecall->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        tFixture::Pump();
    }
    // Uses the method that respects safes, the same one the scene manager is seen to use for its
    // objects further down.
    void Recall(const tBytes& record) { Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record); }
    // Gives the flag's values in order of arrival since the last ClearReceived. One busy period
    // reads {1, 0}, and a repeated 1 would show that the flag was sent without a change.
    std::vector<UBYTE> RunningFlags() const
    {
        std::vector<UBYTE> flags;
        for (const cKVNetMessage& message : mClient->ReceivedWith(PARAMETER_BASE))
            flags.push_back(message.GetDataBufferUBYTE(0));
        return flags;
    }
    // A finished worker leaves a null slot while others still run. It is shown as "(empty)" so
    // that the positions in the list stay visible.
    std::vector<std::string> WorkerNames() const
    {
        std::vector<std::string> names;
        for (const auto& worker : mRecall->Workers())
            names.push_back(worker ? worker->GetName() : "(empty)");
        return names;
    }

    QTemporaryDir mFolders;
    // Declared before mRecall, which points to it, so that it is also destroyed later if TearDown
    // did not get to reset the recall.
    cMultiUnitFinder mFinder;
    std::unique_ptr<cNamedIdentification> mIdentification;
    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cProbeObject> mClient;
};

class EmbeddedPatchRecallTest : public cRecallFixture<cRouterFixture>
{
protected:
    void TearDown() override
    {
        // The probe is registered on the router, so it has to go before the base class takes the
        // router down.
        mTarget.reset();
        cRecallFixture::TearDown();
    }
    // This engine's scene manager, as far as the workers see it.
    void AddLocalSceneManager() { mTarget.reset(new cProbeObject("DedodUri Scene Manager", 16)); }
    // Ticks until no worker runs; false when they are still running after limit ticks.
    bool TickUntilIdle(int limit = 200)
    {
        // Running is checked before each tick, so an idle recall uses no ticks, and it is checked
        // once more after the loop in case the last tick finished the work.
        for (int tick = 0; tick < limit && mRecall->IsRunning(); ++tick)
            Tick();
        return !mRecall->IsRunning();
    }
    // Needs AddLocalSceneManager first, as mTarget is used without a check. The list grows over
    // the whole test because the probe is never cleared.
    std::vector<UWORD> LocalRecalls() const
    {
        std::vector<UWORD> scenes;
        for (const cKVNetMessage& message : mTarget->ReceivedWith(4098))
            scenes.push_back(message.mLength == 2 ? message.GetDataBufferUWORD(0) : UWORD(0xDEAD));
        // A payload that is not exactly two bytes becomes 0xDEAD, a number no test recalls, so a
        // wrong length fails the comparison instead of being read as a scene.
        return scenes;
    }

    std::unique_ptr<cProbeObject> mTarget;
};

TEST_F(EmbeddedPatchRecallTest, Store_AnswersTheSettingsAsAVersionOneRecord)
{
    EXPECT_EQ(gRegistryRouter->LookupHandle("Embedded Scene Recall"), mRecall->GetHandle());
    // Asked before any settings were sent, so this pins the starting state: version 1, number 0,
    // delay 0 and an empty name, six bytes in all.
    Send(M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(Payload(mClient->ReceivedWith(M_REPLY_OK)[0]), Record(0, 0, ""));

    // Every byte of the number and delay differs, so swapped bytes or swapped fields would show in
    // the answer.
    Send(cEmbeddedPatchRecall::cSetSettingsMethod, Settings(0x0102, 0x0304, "Stage Left"));
    Send(M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 2u);
    EXPECT_EQ(Payload(mClient->ReceivedWith(M_REPLY_OK)[1]), Record(0x0102, 0x0304, "Stage Left"));

    // A name longer than the field is cut to 16 characters.
    Send(cEmbeddedPatchRecall::cSetSettingsMethod, Settings(5, 6, "ABCDEFGHIJKLMNOPQRS"));
    // Nineteen characters are sent and the first 16, A to P, are kept. The message is well formed,
    // so it is shortened and not refused.
    EXPECT_STREQ(mRecall->GetUnitName(), "ABCDEFGHIJKLMNOP");
}

TEST_F(EmbeddedPatchRecallTest, Settings_MalformedMessagesAreRefusedAndKeepTheSettings)
{
    // The values differ from those in every case below, so a field taken from a refused message
    // would be noticed.
    Send(cEmbeddedPatchRecall::cSetSettingsMethod, Settings(9, 10, "Monitor Rack"));
    // The cases stop after each part of the message in turn. In the last one number and delay are
    // readable and only the NUL is missing, which shows that nothing may be stored before the name
    // has been checked too.
    const struct
    {
        const char* mWhat;
        tBytes mPayload;
    } cases[] = {
        {"empty", {}},
        {"number only", {0, 1}},
        {"number and delay, no name", {0, 1, 0, 2}},
        {"unterminated name", Settings(1, 2, "Other", false)},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case, so that the text checked below was printed for this
        // message and not for an earlier one.
        cTraceCapture trace;
        Send(cEmbeddedPatchRecall::cSetSettingsMethod, c.mPayload);
        EXPECT_EQ(mRecall->GetNumber(), 9) << c.mWhat;
        EXPECT_EQ(mRecall->GetDelay(), 10) << c.mWhat;
        EXPECT_STREQ(mRecall->GetUnitName(), "Monitor Rack") << c.mWhat;
        EXPECT_NE(trace.Printed(), "") << c.mWhat;
    }
}

TEST_F(EmbeddedPatchRecallTest, Recall_DamagedRecordsStartNothing)
{
    // With a target present, an absent recall can only come from the refusal and not from a failed
    // find.
    AddLocalSceneManager();
    // The five bytes hold version, number and delay but no name. "Local Unit 345678" has 17
    // characters, so its NUL would be the 18th byte and falls outside the 17 that are searched.
    // Each case names the trace it expects, so that a record refused for the wrong reason fails.
    const struct
    {
        const char* mWhat;
        tBytes mRecord;
        const char* mTrace;
    } cases[] = {
        {"version 2", Record(1, 0, "Local Unit", 2), "Mismatched version numbers"},
        {"version 0", Record(1, 0, "Local Unit", 0), "Mismatched version numbers"},
        {"five bytes", {1, 0, 1, 0, 0}, "Embedded recall record"},
        {"empty", {}, "Embedded recall record"},
        {"name of 17 characters", Record(1, 0, "Local Unit 345678"), "not terminated within 17 bytes"},
        {"unterminated name", Record(1, 0, "Local Unit", 1, false), "no unit name terminated"},
    };
    for (const auto& c : cases)
    {
        cTraceCapture trace;
        Recall(c.mRecord);
        EXPECT_FALSE(mRecall->IsRunning()) << c.mWhat;
        EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mWhat << ": " << trace.Printed();
    }
    // Checked after all cases: the flag did not even go up and down briefly for one of them.
    EXPECT_TRUE(RunningFlags().empty());
    EXPECT_TRUE(TickUntilIdle());
    EXPECT_TRUE(LocalRecalls().empty());
}

TEST_F(EmbeddedPatchRecallTest, UnitKinds_FollowTheFinderListInItsOrder)
{
    mFinder.SingleUnitFound(Unit("10.0.0.1", "Alpha", UnitFind::cPallox));
    mFinder.SingleUnitFound(Unit("10.0.0.2", "Beta", UnitFind::cGorritDedodUri));
    mFinder.SingleUnitFound(Unit("10.0.0.3", "Gamma", UnitFind::cPEX));
    mFinder.SingleUnitFound(Unit("10.0.0.4", "Delta", UnitFind::cDedodUri));
    // A unit of a kind nobody recalls on is passed over; the walk goes on.
    mFinder.SingleUnitFound(Unit("10.0.0.5", "Echo", UnitFind::cSurface));
    mFinder.SingleUnitFound(Unit("10.0.0.6", "Echo", UnitFind::cDedodUri));
    mFinder.SingleUnitFound(Unit("10.0.0.7", "Foxtrot", UnitFind::cLumbra));

    // "Local Unit" is answered without being in the finder's list. "Echo" is listed twice and the
    // second entry is the one found, because the first is of a kind that cannot be recalled on.
    // "Foxtrot" is listed only with such a kind, and "alpha" shows that case matters.
    const struct
    {
        const char* mName;
        eBoxType mKind;
        const char* mAddress;
    } cases[] = {
        {"Local Unit", eBoxTypeLocalUnit, "127.0.0.1"},
        {"Alpha", eBoxTypePallox, "10.0.0.1"},
        {"Beta", eBoxTypeGorritDedodUri, "10.0.0.2"},
        {"Gamma", eBoxTypePEX, "10.0.0.3"},
        {"Delta", eBoxTypeDedodUri, "10.0.0.4"},
        {"Echo", eBoxTypeDedodUri, "10.0.0.6"},
        {"Foxtrot", eBoxTypeNotFound, ""},
        {"Nobody", eBoxTypeNotFound, ""},
        {"alpha", eBoxTypeNotFound, ""},
    };
    for (const auto& c : cases)
    {
        // New for each case. A null QHostAddress prints as an empty string, so the "" cases check
        // that no address is handed out when nothing was found.
        QHostAddress address;
        EXPECT_EQ(mRecall->ConvertNameAddrToHostAddr(c.mName, address), c.mKind) << c.mName;
        EXPECT_EQ(address.toString().toStdString(), c.mAddress) << c.mName;
    }

    // A name that matches no found unit starts nothing.
    Recall(Record(3, 0, "Nobody"));
    EXPECT_FALSE(mRecall->IsRunning());
    EXPECT_TRUE(RunningFlags().empty());
}

TEST_F(EmbeddedPatchRecallTest, DelayInTicks_IsTheDelayTimesFiftyOver256RoundedDown)
{
    // Worked out: 5 * 50 = 250 is below 256 and gives 0, 6 * 50 = 300 gives 1, and 255 * 50 =
    // 12750 gives 49. The largest delay makes 3276750, which does not fit 16 bits, so the product
    // must be formed in a wider type before dividing.
    const struct
    {
        UWORD mDelay;
        UWORD mTicks;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {255, 49}, {256, 50}, {512, 100}, {65535, 12799}};
    for (const auto& c : cases)
        EXPECT_EQ(cEmbeddedPatchRecallWorker::DelayToTicks(c.mDelay), c.mTicks) << c.mDelay;
}

TEST_F(EmbeddedPatchRecallTest, LocalUnit_DelayOf255WaitsFortyNineTicksThenRecallsOnThisEngine)
{
    AddLocalSceneManager();
    Recall(Record(41, 255, "Local Unit"));
    ASSERT_TRUE(mRecall->IsRunning());
    // The delay is counted in full first: 49 ticks pass with nothing sent and the 50th sends.
    for (int tick = 0; tick < 49; ++tick)
        Tick();
    EXPECT_TRUE(LocalRecalls().empty());
    Tick();
    EXPECT_EQ(LocalRecalls(), std::vector<UWORD>({41}));
    // The recall stays inside this engine and does not go over a network connection, although the
    // name resolves to a loopback address.
    EXPECT_EQ(mTarget->ReceivedWith(4098)[0].mConnectionId, KVNet::cLocalConnection);

    // A delay of 0 sends on the first tick once the target is found.
    EXPECT_TRUE(TickUntilIdle());
    Recall(Record(0x1234, 0, "Local Unit"));
    Tick();
    EXPECT_EQ(LocalRecalls(), std::vector<UWORD>({41, 0x1234}));
}

TEST_F(EmbeddedPatchRecallTest, TwoRecalls_MakeWorkersOneAndTwo_AndTheRunningFlagGoesUpAndDownOnce)
{
    AddLocalSceneManager();
    // The delays are 50 and 100 ticks, far enough apart for the first worker to be gone while the
    // second still waits.
    Recall(Record(1, 256, "Local Unit"));
    Recall(Record(2, 512, "Local Unit"));
    EXPECT_EQ(WorkerNames(),
              std::vector<std::string>({"Embedded Scene Recall Worker 01", "Embedded Scene Recall Worker 02"}));
    EXPECT_NE(gRegistryRouter->LookupHandle("Embedded Scene Recall Worker 02"), KVNet::cNoHandle);
    // Two recalls but a single 1: the flag is sent when it changes, not for each worker.
    EXPECT_EQ(RunningFlags(), tBytes({1}));

    // A late subscriber hears the flag as it is.
    cProbeObject late("Late Client");
    // The last argument asks for the current value at once. Without it this client would hear
    // nothing until the flag next changed.
    Subscribe(*mRecall, late, PARAMETER_BASE + 1, cEmbeddedPatchRecall::cRunningParameter, true);
    ASSERT_EQ(late.ReceivedWith(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(Payload(late.ReceivedWith(PARAMETER_BASE + 1)[0]), tBytes({1}));

    // The first finishes: its slot stays while the second runs.
    for (int tick = 0; tick < 52; ++tick)
        Tick();
    EXPECT_EQ(LocalRecalls(), std::vector<UWORD>({1}));
    EXPECT_EQ(WorkerNames(), std::vector<std::string>({"(empty)", "Embedded Scene Recall Worker 02"}));
    // The worker was really deleted, not just marked as done: its name is no longer in the
    // registry.
    EXPECT_EQ(gRegistryRouter->LookupHandle("Embedded Scene Recall Worker 01"), KVNet::cNoHandle);
    // A third recall is appended after the last slot.
    Recall(Record(3, 0, "Local Unit"));
    // The empty first slot is not used again. Two slots exist, so the new worker is number 03, and
    // its name cannot clash with that of a worker still running.
    EXPECT_EQ(WorkerNames().back(), "Embedded Scene Recall Worker 03");
    EXPECT_EQ(RunningFlags(), tBytes({1}));

    EXPECT_TRUE(TickUntilIdle());
    // Scenes arrive in the order their delays run out: the third has no delay and overtakes the
    // second.
    EXPECT_EQ(LocalRecalls(), std::vector<UWORD>({1, 3, 2}));
    // The slots are dropped together once no worker is left, and this is also when the flag goes
    // down.
    EXPECT_TRUE(mRecall->Workers().empty());
    EXPECT_EQ(RunningFlags(), tBytes({1, 0}));
    EXPECT_EQ(gRegistryRouter->LookupHandle("Embedded Scene Recall Worker 02"), KVNet::cNoHandle);

    // The next recall numbers from 01 again.
    Recall(Record(4, 0, "Local Unit"));
    EXPECT_EQ(WorkerNames(), std::vector<std::string>({"Embedded Scene Recall Worker 01"}));
    EXPECT_EQ(RunningFlags(), tBytes({1, 0, 1}));
}

TEST_F(EmbeddedPatchRecallTest, OwnUnitName_IsIgnored_WhileLocalUnitRecallsHere)
{
    AddLocalSceneManager();
    // Even when discovery lists this engine under its own name.
    mFinder.SingleUnitFound(Unit("127.0.0.1", "FOH Rack", UnitFind::cDedodUri));
    // The name is the one SetUp gave the identification. The finder would match it, so the refusal
    // has to come from the comparison with the own name.
    Recall(Record(8, 0, "FOH Rack"));
    EXPECT_FALSE(mRecall->IsRunning());
    EXPECT_TRUE(RunningFlags().empty());

    Recall(Record(8, 0, "Local Unit"));
    EXPECT_TRUE(TickUntilIdle());
    // Exactly one 8: had the recall by own name gone through as well, there would be two.
    EXPECT_EQ(LocalRecalls(), std::vector<UWORD>({8}));
}

TEST_F(EmbeddedPatchRecallTest, TargetThatCannotBeFound_EndsTheWorkerSilently)
{
    // No local scene manager registered.
    Recall(Record(8, 1000, "Local Unit"));
    ASSERT_TRUE(mRecall->IsRunning());
    // A delay of 1000 is 195 ticks, yet one tick ends the worker: a failed find is acted on at
    // once and does not wait for the delay.
    Tick();
    EXPECT_FALSE(mRecall->IsRunning());
    EXPECT_EQ(RunningFlags(), tBytes({1, 0}));
}

TEST_F(EmbeddedPatchRecallTest, Worker_WaitsForAnAnswerAfterTheDelayOnlyForABoundedTime)
{
    cTraceCapture trace;
    // Made without the recall object, so the test alone decides when it ticks. A delay of 256
    // gives the 50 used in the loop.
    cEmbeddedPatchRecallWorker worker("Embedded Scene Recall Worker 01", QHostAddress(QHostAddress::LocalHost),
                                      eBoxTypeLocalUnit, 1, 256);
    worker.FindPatchManager();
    // The find's answer is never delivered.
    for (int tick = 0; tick < 50 + cEmbeddedPatchRecallWorker::cFindTimeoutTicks - 1; ++tick)
        worker.ActionTick();
    EXPECT_FALSE(worker.IsDone());
    worker.ActionTick();
    EXPECT_TRUE(worker.IsDone());
    EXPECT_TRUE(trace.Contains("not found in time"));
    // Delivers what the find left in the queue while the worker still exists.
    Pump();
}

TEST_F(EmbeddedPatchRecallTest, Worker_OfAnUnknownKindTracesAndSeeksNothing)
{
    cTraceCapture trace;
    // The cast makes a value for which the worker has no target.
    cEmbeddedPatchRecallWorker worker("Embedded Scene Recall Worker 01", QHostAddress(QHostAddress::LocalHost),
                                      static_cast<eBoxType>(5), 1, 0);
    worker.FindPatchManager();
    // Done straight after FindPatchManager, before any tick, so that such a worker cannot hold the
    // running flag up.
    EXPECT_TRUE(worker.IsDone());
    EXPECT_FALSE(worker.IsSeekPending());
    EXPECT_TRUE(trace.Contains("Unknown Box Type"));
}

TEST_F(EmbeddedPatchRecallTest, Destruction_LowersTheRunningFlagAndDeletesTheWorkers)
{
    AddLocalSceneManager();
    // Both delays are 195 ticks and no tick is made, so both workers are still waiting when the
    // recall is destroyed.
    Recall(Record(1, 1000, "Local Unit"));
    Recall(Record(2, 1000, "Local Unit"));
    mRecall.reset();
    Pump();
    // The client outlives the recall and hears a single 0 for both workers. Without it, a client
    // would go on showing a recall in progress.
    EXPECT_EQ(RunningFlags(), tBytes({1, 0}));
    EXPECT_EQ(gRegistryRouter->LookupHandle("Embedded Scene Recall Worker 01"), KVNet::cNoHandle);
    EXPECT_EQ(gRegistryRouter->LookupHandle("Embedded Scene Recall Worker 02"), KVNet::cNoHandle);
    EXPECT_EQ(gRegistryRouter->LookupHandle("Embedded Scene Recall"), KVNet::cNoHandle);
}

// ---------------------------------------------------------------------------
// Other units over loopback
// ---------------------------------------------------------------------------

using EmbeddedPatchRecallOnUnits = cRecallFixture<cTransportFixture>;

TEST_F(EmbeddedPatchRecallOnUnits, EachKindOfUnit_IsSentItsMethodAndPayload)
{
    cFakeUnit unit(QStringLiteral("Stage Rack"));
    // Each object gets its own handle, so the destination of a received message tells which name
    // the worker looked up.
    unit.AddObject(QStringLiteral("Patch Manager"), 0x0201);
    unit.AddObject(QStringLiteral("Stage Box Patch Manager"), 0x0202);
    unit.AddObject(QStringLiteral("DedodUri Scene Manager"), 0x0203);
    ASSERT_NE(ConnectTo(unit), KVNet::cNoConnection);
    // Four names of one unit on loopback, one per find string.
    mFinder.SingleUnitFound(Unit("127.0.0.1", "Pallox", UnitFind::cPallox));
    mFinder.SingleUnitFound(Unit("127.0.0.1", "Gorrit", UnitFind::cGorritDedodUri));
    mFinder.SingleUnitFound(Unit("127.0.0.1", "PEX", UnitFind::cPEX));
    mFinder.SingleUnitFound(Unit("127.0.0.1", "Rack", UnitFind::cDedodUri));

    // Three kinds count scenes from one, so 0x0105 is sent as 06 to Pallox and as 01 06 to PEX.
    // Pallox and Gorrit get only the low byte: 0x0310 becomes 11, and 0x00FF plus one wraps to 00.
    // Another engine gets the number unchanged, as 01 05.
    const struct
    {
        const char* mUnitName;
        UWORD mNumber;
        UWORD mHandle;
        UWORD mMethod;
        tBytes mPayload;
    } cases[] = {
        {"Pallox", 0x0105, 0x0201, 16386, {0x06}},    {"Pallox", 0x00FF, 0x0201, 16386, {0x00}},
        {"Gorrit", 0x0310, 0x0202, 32768, {0x11}},    {"PEX", 0x0105, 0x0201, 4105, {0x01, 0x06}},
        {"Rack", 0x0105, 0x0203, 4098, {0x01, 0x05}},
    };
    for (const auto& c : cases)
    {
        // The unit keeps its messages from case to case and method 16386 is used twice, so
        // arrivals are counted from here.
        const size_t before = unit.ReceivedWith(c.mMethod).size();
        Recall(Record(c.mNumber, 0, c.mUnitName));
        ASSERT_TRUE(mRecall->IsRunning()) << c.mUnitName;
        // The answer to the find travels over a real socket and takes an unknown time. Ticking
        // inside the wait keeps the worker moving until the message has arrived.
        EXPECT_TRUE(WaitFor([&] {
            Tick();
            return unit.ReceivedWith(c.mMethod).size() == before + 1;
        })) << c.mUnitName;
        // Each case ends idle. Otherwise the next recall would join a busy list and the flag would
        // not go down and up between the cases.
        EXPECT_TRUE(WaitFor([&] {
            Tick();
            return !mRecall->IsRunning();
        })) << c.mUnitName;
        const std::vector<cKVNetMessage> received = unit.ReceivedWith(c.mMethod);
        // Counted again once the worker is gone, so that a second send on its last ticks would be
        // caught.
        ASSERT_EQ(received.size(), before + 1) << c.mUnitName;
        EXPECT_EQ(received.back().mDestination, c.mHandle) << c.mUnitName;
        EXPECT_EQ(Payload(received.back()), c.mPayload) << c.mUnitName;
    }
    // One up and one down for each of the five cases.
    EXPECT_EQ(RunningFlags(), tBytes({1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(EmbeddedPatchRecallOnUnits, AnObjectTheUnitDoesNotHave_EndsTheWorkerAndSendsNothing)
{
    // The unit has no objects at all, so the find for the patch manager is refused by the other
    // side.
    cFakeUnit unit(QStringLiteral("Stage Rack"));
    ASSERT_NE(ConnectTo(unit), KVNet::cNoConnection);
    mFinder.SingleUnitFound(Unit("127.0.0.1", "PEX", UnitFind::cPEX));
    Recall(Record(4, 0, "PEX"));
    ASSERT_TRUE(mRecall->IsRunning());
    EXPECT_TRUE(WaitFor([&] {
        Tick();
        return !mRecall->IsRunning();
    }));
    // The worker did ask, once, and did not try again after the refusal.
    EXPECT_EQ(unit.FindRequests(), 1);
    EXPECT_TRUE(unit.ReceivedWith(4105).empty());
}

// ---------------------------------------------------------------------------
// With the engine's scene manager
// ---------------------------------------------------------------------------

class cDefaultConfiguration : public iMixerConfigurationSource
{
public:
    // PutScene stores this same configuration in its scenes, so a recall finds no difference
    // between scene and engine.
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        return sMixerConfigurationSettings::Default();
    }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
};

class EmbeddedPatchRecallInScenes : public cRecallFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        cRecallFixture::SetUp();
        ASSERT_TRUE(mScenes.isValid());
        // The storage is passed to the manager by reference and must be made before it.
        mStorage.reset(new cZEMSceneStorageManager(mScenes.path()));
        mManager.reset(new cZEMDedodUriSceneManager("DedodUri Scene Manager", nullptr, *mStorage, &mConfiguration));
        // Carries the object name used in the scenes' records, so the statuses a recall sets
        // arrive at this probe.
        mInputMixer.reset(new cProbeObject("Input Mixer"));
        Pump();
    }
    void TearDown() override
    {
        mInputMixer.reset();
        // The manager refers to the storage, so it goes first.
        mManager.reset();
        mStorage.reset();
        cRecallFixture::TearDown();
    }
    // A scene whose one record, for object, holds the byte mark.
    void PutScene(UWORD scene, const char* object, UBYTE mark)
    {
        cDedodUriScene value;
        const UBYTE status[] = {mark};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(value.mData.AddRecord(object, status, 1));
        // Marks the scene as holding data; the record alone does not set this.
        value.mHeader.mHasData = true;
        value.mRecallFilter.mMixerConfiguration = mConfiguration.GetMixerConfiguration();
        ASSERT_TRUE(mStorage->SaveScene(scene, value));
    }
    cDedodUriScene Stored(UWORD scene)
    {
        cDedodUriScene value;
        mStorage->LoadScene(scene, value);
        return value;
    }
    // The counterpart of Send for the scene manager: the client is again the sender, and the
    // command has been handled when this returns.
    void Command(UWORD method, const tBytes& payload)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }
    void RecallScene(UWORD scene)
    {
        Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, {UBYTE(scene >> 8), UBYTE(scene)});
        // Pumping alone is not enough: an embedded recall started by the scene needs ticks to send
        // its own recall and to finish.
        for (int tick = 0; tick < 10; ++tick)
            Tick();
    }
    // Method and mark of each status the input mixer was set.
    std::vector<std::pair<UWORD, UBYTE>> InputMixerStatuses() const
    {
        // Both set methods are collected, so a status set past the safes would show up with the
        // wrong method. A status of another length gives the mark 0, which no scene here uses.
        std::vector<std::pair<UWORD, UBYTE>> statuses;
        for (const cKVNetMessage& message : mInputMixer->Received())
            if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
                statuses.emplace_back(message.mMethod, message.mLength == 1 ? message.GetDataBufferUBYTE(0) : 0);
        return statuses;
    }

    QTemporaryDir mScenes;
    cDefaultConfiguration mConfiguration;
    std::unique_ptr<cZEMSceneStorageManager> mStorage;
    std::unique_ptr<cZEMDedodUriSceneManager> mManager;
    std::unique_ptr<cProbeObject> mInputMixer;
};

TEST_F(EmbeddedPatchRecallInScenes, StoredRecord_RecallsALocalSceneThroughTheSafes_AndCanBeRemoved)
{
    // Each mark equals its scene number, so the statuses tell which scene they came from.
    PutScene(2, "Input Mixer", 2);
    PutScene(7, "Input Mixer", 7);
    // The touch screen's form sets the recall, then adds it to scene 2.
    Send(cEmbeddedPatchRecall::cSetSettingsMethod, Settings(7, 0, "Local Unit"));
    // Scene number, high byte first, then the object's name including its NUL; the + 1 brings the
    // NUL along.
    tBytes add = {0, 2};
    add.insert(add.end(), cEmbeddedSceneRecallObjectName,
               cEmbeddedSceneRecallObjectName + std::strlen(cEmbeddedSceneRecallObjectName) + 1);
    Command(cSceneManager::ADD_OBJECT_COMMAND, add);
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    cDedodUriScene stored = Stored(2);
    // The header flag and the record are separate, and both must be there after the add and gone
    // after the removal.
    EXPECT_TRUE(stored.mHeader.mHasEmbeddedRecalls);
    const long offset = stored.mData.FindRecord(cEmbeddedSceneRecallObjectName);
    ASSERT_GE(offset, 0);
    sSceneRecord record;
    ASSERT_TRUE(stored.mData.GetRecord(ULONG(offset), record));
    // The scene holds the same version 1 record that the recall answers to
    // M_ALL_GET_CURRENT_STORE, so it can be sent back to it unchanged on recall.
    EXPECT_EQ(tBytes(record.mStatus, record.mStatus + record.mStatusLength), Record(7, 0, "Local Unit"));

    // Recalling scene 2 recalls scene 7 on this engine, again through method 14.
    mInputMixer->ClearReceived();
    RecallScene(2);
    using tStatuses = std::vector<std::pair<UWORD, UBYTE>>;
    // Order matters: scene 2 sets its own status first, then the embedded recall brings in scene
    // 7, whose value is the one that stays.
    EXPECT_EQ(InputMixerStatuses(),
              tStatuses({{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 2}, {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 7}}));
    EXPECT_FALSE(mRecall->IsRunning());
    EXPECT_EQ(RunningFlags(), tBytes({1, 0}));

    // Removed from the scene, the recall no longer follows.
    Command(cSceneManager::REMOVE_EMBEDDED_RECALL_COMMAND, {0, 2, 0, 0});
    EXPECT_FALSE(Stored(2).mHeader.mHasEmbeddedRecalls);
    EXPECT_EQ(Stored(2).mData.FindRecord(cEmbeddedSceneRecallObjectName), -1);
    mInputMixer->ClearReceived();
    RecallScene(2);
    EXPECT_EQ(InputMixerStatuses(), tStatuses({{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 2}}));
    // The flag list has not grown since the first recall, so no worker was started this time.
    EXPECT_EQ(RunningFlags(), tBytes({1, 0}));
}
} // namespace EmbeddedPatchRecallTesting
