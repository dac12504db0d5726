#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;

// The configurations both the user interface and the engine's mapper read.
class cPatchConfiguration : public iProjectUIConfigurationSource, public iMixerConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInput; }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// A stand-in owner of points of one kind: logs its validations and reports
// ("V1" validated, "S1"/"R1" told of a change), and answers a validation
// with the tasks it is given once.
class cLoggingParent : public cAudioSendPointParent, public cAudioReceivePointParent
{
public:
    cLoggingParent(eAudioPointParent kind, std::vector<std::string>& log)
        : cAudioSendPointParent(kind)
        , cAudioReceivePointParent(kind)
        , mLog(log)
        , mTag(std::to_string(int(kind)))
    {
    }
    void ValidateSendPointChanges() override { Validate(); }
    void ValidateReceivePointChanges() override { Validate(); }
    void SendPointUpdated() override
    {
        mLog.push_back("S" + mTag);
        mOnGUIThread = mOnGUIThread && QThread::currentThread() == qApp->thread();
    }
    void ReceivePointUpdated() override
    {
        mLog.push_back("R" + mTag);
        mOnGUIThread = mOnGUIThread && QThread::currentThread() == qApp->thread();
    }
    std::function<void()> mAnswer;
    bool mOnGUIThread = true;

private:
    void Validate()
    {
        mLog.push_back("V" + mTag);
        if (mAnswer)
        {
            auto answer = std::move(mAnswer);
            mAnswer = nullptr;
            answer();
        }
    }
    std::vector<std::string>& mLog;
    std::string mTag;
};

class AudioSendReceivePointManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mManager = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName, nullptr,
                                                                   nullptr, sUnitAddress{});
    }
    void TearDown() override
    {
        mParents.clear();
        mMapper.reset();
        mManager.reset();
        mStorage.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cRouterFixture::TearDown();
    }
    cLoggingParent& Parent(eAudioPointParent kind)
    {
        mParents.push_back(std::make_unique<cLoggingParent>(kind, mLog));
        return *mParents.back();
    }
    cAudioSendPoint* Send(eAudioSourceType type, UWORD number) { return mManager->GetSendPoint(type, number); }
    cAudioReceivePoint* Receive(eAudioTargetType type, UWORD number) { return mManager->GetReceivePoint(type, number); }
    // The engine's channel mapper, linked to the manager.
    void BuildMapper()
    {
        ASSERT_TRUE(mRoot.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("mapper.ram"), 0x100000, true, true);
        mMapper = std::make_unique<cChannelMapperUSBDriver>(nullptr, *mStorage, nullptr, nullptr, mSceneFilter,
                                                            &mConfiguration);
        mManager->CreateAssignments();
        Pump();
    }
    cChannelMapper& Mapper() { return *mMapper->GetChannelMapper(); }
    static tBytes Payload(const cKVNetMessage& message)
    {
        return tBytes(message.Data(), message.Data() + message.mLength);
    }
    // The payload of the one table probe heard with method; empty (with a
    // failure) when it heard none, more, or one of another length.
    static tBytes OneTable(const cProbeObject& probe, UWORD method, std::size_t length)
    {
        const std::vector<cKVNetMessage> heard = probe.ReceivedWith(method);
        EXPECT_EQ(heard.size(), 1u) << "tables of method " << method;
        if (heard.size() != 1)
            return {};
        const tBytes table = Payload(heard[0]);
        EXPECT_EQ(table.size(), length) << "the table of method " << method;
        return table.size() == length ? table : tBytes{};
    }
    static sAudioSource EntryOf(const tBytes& table, int entry)
    {
        return sAudioSource(eAudioSourceType(table[std::size_t(3 * entry)]),
                            UWORD((table[std::size_t(3 * entry + 1)] << 8) | table[std::size_t(3 * entry + 2)]));
    }

    cPatchConfiguration mConfiguration;
    std::unique_ptr<cAudioSendReceivePointManager> mManager;
    std::vector<std::string> mLog;
    std::vector<std::unique_ptr<cLoggingParent>> mParents;
    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cDedodUriSceneSafesOrRecallFilter mSceneFilter;
    std::unique_ptr<cChannelMapperUSBDriver> mMapper;
};
} // namespace

TEST_F(AudioSendReceivePointManagerTest, StartsWithEveryReceivePointMuted)
{
    int sends = 0, receives = 0;
    for (int type = 0; type < cAudioSendReceivePointManager::cNumberOfSourceTypes; ++type)
        sends += cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(type));
    for (int type = 0; type < cAudioSendReceivePointManager::cNumberOfTargetTypes; ++type)
        receives += cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(type));
    EXPECT_EQ(sends, 2775);
    EXPECT_EQ(receives, 2464);
    // Every receive point but the invalid target, which stands only in lists that are otherwise empty.
    EXPECT_EQ(mManager->GetMutedSourcePoint()->GetReceivePoints().size(), 2463);
    EXPECT_EQ(mManager->GetInvalidTargetPoint()->GetSendPoint(), mManager->GetMutedSourcePoint());
    EXPECT_EQ(Receive(eAudioTargetGVOQOutput, 511)->GetSendPoint(), mManager->GetMutedSourcePoint());
    EXPECT_EQ(Send(eAudioSourceMixOutput, 3)->GetReceivePoints(),
              QList<cAudioReceivePoint*>{mManager->GetInvalidTargetPoint()});
    EXPECT_EQ(mManager->GetMutedSourcePoint()->GetConcatenatedReceivePointDescriptions(), "Muted");
}

// The points' own rules, case by case.
TEST_F(AudioSendReceivePointManagerTest, PointsKeepTheirListsOrderAndSides)
{
    cLoggingParent& channel = Parent(AUDIO_POINT_PARENT_CHANNEL);
    channel.ClaimChildTarget(eAudioTargetInputChannelSource, 2, mManager.get(), true);
    cAudioReceivePoint* input2 = Receive(eAudioTargetInputChannelSource, 2);
    cAudioSendPoint* local0 = Send(eAudioSourceDedodUriInput, 0);
    cAudioSendPoint* local1 = Send(eAudioSourceDedodUriInput, 1);

    // Moving a point: the old source gets the placeholder back, both are told.
    mManager->PerformTaskSetTargetToHaveSource(input2, local0);
    mManager->PerformTaskSetTargetToHaveSource(input2, local1);
    EXPECT_EQ(local0->GetReceivePoints(), QList<cAudioReceivePoint*>{mManager->GetInvalidTargetPoint()});
    EXPECT_EQ(local1->GetReceivePoints(), QList<cAudioReceivePoint*>{input2});
    EXPECT_TRUE(local0->IsUpdated(nullptr));
    EXPECT_TRUE(local0->IsUpdated(nullptr));
    EXPECT_TRUE(input2->IsUpdated(nullptr));
    EXPECT_TRUE(input2->IsUpdated(&channel));
    EXPECT_FALSE(input2->IsUpdated(&channel));

    // The same source again: nothing is reported.
    mLog.clear();
    mManager->PerformTaskSetTargetToHaveSource(input2, local1);
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(input2->IsUpdated(nullptr));

    // A send point's list in screen order.
    mManager->PerformTasks({
        mManager->CreateTaskSetTargetToHaveSource(eAudioTargetMonoGroupInsertReturn, 0, eAudioSourceDedodUriInput, 5),
        mManager->CreateTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 5, eAudioSourceDedodUriInput, 5),
        mManager->CreateTaskSetTargetToHaveSource(eAudioTargetFXUnitInput, 3, eAudioSourceDedodUriInput, 5),
        mManager->CreateTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 1, eAudioSourceDedodUriInput, 5),
        mManager->CreateTaskSetTargetToHaveSource(eAudioTargetInputInsertReturnB, 0, eAudioSourceDedodUriInput, 5),
        mManager->CreateTaskSetTargetToHaveSource(eAudioTargetInputInsertReturnA, 7, eAudioSourceDedodUriInput, 5),
    });
    QList<sAudioTarget> order;
    for (const cAudioReceivePoint* point : Send(eAudioSourceDedodUriInput, 5)->GetReceivePoints())
        order.append(point->GetTarget());
    const QList<std::pair<int, int>> expected = {{33, 3}, {8, 1}, {8, 5}, {10, 7}, {11, 0}, {13, 0}};
    ASSERT_EQ(order.size(), expected.size());
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(std::make_pair(int(order[i].mTargetType), int(order[i].mTargetNumber)), expected[i]) << i;

    // Unassigning a source that feeds nothing changes nothing.
    mLog.clear();
    mManager->PerformTaskUnassignSendPoint(eAudioSourceMixOutput, 9);
    EXPECT_TRUE(mLog.empty());
    mManager->PerformTaskUnassignSendPoint(eAudioSourceDedodUriInput, 5);
    EXPECT_EQ(Receive(eAudioTargetFXUnitInput, 3)->GetSendPoint(), mManager->GetMutedSourcePoint());

    // Sides of stereo sources.
    mConfiguration.mInput.mPairIsStereo[3] = 1;
    struct sSide
    {
        eAudioSourceType mType;
        UWORD mNumber;
        bool mRight;
    };
    const sSide sides[] = {
        {eAudioSourceStereoGroupOutput, 3, true}, {eAudioSourceStereoGroupOutput, 2, false},
        {eAudioSourceMonoGroupOutput, 3, false},  {eAudioSourceDirectOutput, 7, true},
        {eAudioSourceDirectOutput, 9, false},     {eAudioSourceStereoIEMOutput, 1, true},
    };
    for (const sSide& side : sides)
        EXPECT_EQ(Send(side.mType, side.mNumber)->IsStereoRightHandSide(), side.mRight)
            << int(side.mType) << " " << side.mNumber;

    cTraceCapture trace;
    Parent(AUDIO_POINT_PARENT_SOCKET).ClaimChildTarget(eAudioTargetInputChannelSource, 2, mManager.get(), false);
    EXPECT_TRUE(trace.Contains("Parent already set"));
}

// The owners validate kind by kind (channels, PAFL, FX, sockets, dynamics);
// a validation's own tasks run nested, and everything is reported once.
TEST_F(AudioSendReceivePointManagerTest, ValidationPassesRunInOrderAndReportOnce)
{
    const eAudioPointParent kinds[] = {AUDIO_POINT_PARENT_DYNAMICS_UNIT, AUDIO_POINT_PARENT_SOCKET,
                                       AUDIO_POINT_PARENT_FX_UNIT, AUDIO_POINT_PARENT_PAFL_OBJECT,
                                       AUDIO_POINT_PARENT_CHANNEL};
    QList<sASRPMTask> tasks;
    for (int i = 0; i < 5; ++i)
    {
        Parent(kinds[i]).ClaimChildTarget(eAudioTargetFXUnitInput, UWORD(i), mManager.get(), true);
        tasks.append(
            mManager->CreateTaskSetTargetToHaveSource(eAudioTargetFXUnitInput, UWORD(i), eAudioSourceDedodUriInput, 1));
    }
    cLoggingParent& channel = *mParents.back();
    // The channel answers with a task that touches its own point again.
    channel.mAnswer = [&] {
        mManager->PerformTaskSetTargetToHaveSource(eAudioTargetFXUnitInput, 4, eAudioSourceDedodUriInput, 2);
    };
    QList<cAudioReceivePoint*> told;
    QObject listening;
    QObject::connect(Receive(eAudioTargetFXUnitInput, 4), &cAudioReceivePoint::SendPointHasChanged, &listening,
                     [&](cAudioReceivePoint* point) { told.append(point); });
    mManager->PerformTasks(tasks);
    const std::vector<std::string> expected = {"V1", "V1", "V4", "V2", "V3", "V5", "R5", "R3", "R2", "R4", "R1"};
    EXPECT_EQ(mLog, expected);
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(Receive(eAudioTargetFXUnitInput, 4)->GetSendPoint(), Send(eAudioSourceDedodUriInput, 2));
}

TEST_F(AudioSendReceivePointManagerTest, RefusesTasksOnTheFallBackPoints)
{
    cTraceCapture trace;
    // A claim out of range claims nothing.
    cLoggingParent& socket = Parent(AUDIO_POINT_PARENT_SOCKET);
    socket.ClaimChildSource(eAudioSourceType(44), 0, mManager.get(), true);
    socket.ClaimChildTarget(eAudioTargetGVOQOutput, 512, mManager.get(), true);
    EXPECT_TRUE(socket.GetSendPoints().isEmpty());
    EXPECT_TRUE(socket.cAudioReceivePointParent::GetReceivePoints().isEmpty());
    EXPECT_EQ(mManager->GetMutedSourcePoint()->GetParent(), nullptr);
    EXPECT_TRUE(trace.Contains("SourceType out of range: 44"));
    EXPECT_TRUE(trace.Contains("TargetNumber out of range: Type 2, Num: 512"));

    // A task whose target fell back to the invalid target patches nothing.
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetGVOQOutput, 600, eAudioSourceDedodUriInput, 0);
    EXPECT_EQ(mManager->GetInvalidTargetPoint()->GetSendPoint(), mManager->GetMutedSourcePoint());
    EXPECT_TRUE(trace.Contains("Attempt to patch INVALID_TARGET"));

    // Unassigning the muted source is refused; the rest of the list applies.
    mManager->PerformTasks(
        {mManager->CreateTaskUnassignSendPoint(eAudioSourceNone, 0),
         mManager->CreateTaskSetTargetToHaveSource(eAudioTargetTalkback, 0, eAudioSourceMixOutput, 1)});
    EXPECT_TRUE(trace.Contains("Attempt to unassign SOURCE_MUTED_CHANNEL"));
    EXPECT_EQ(Receive(eAudioTargetTalkback, 0)->GetSendPoint(), Send(eAudioSourceMixOutput, 1));
    mManager->PerformTaskUnassignReceivePoint(eAudioTargetInvalid, 0);
    EXPECT_TRUE(trace.Contains("Attempt to unassign INVALID_TARGET"));
}

// Patch tables against the engine's channel mapper.
TEST_F(AudioSendReceivePointManagerTest, ExchangesWholeTablesWithTheChannelMapper)
{
    BuildMapper();
    cProbeObject watcher("Patch watcher", ChannelMapperProtocol::cNumberOfPatchTables);
    const UWORD surfaceOutputs = 0x1008;
    Subscribe(*mManager, watcher, surfaceOutputs, surfaceOutputs);
    Subscribe(*mManager, watcher, 0x1001, 0x1001);

    // Two edits before a tick: one whole table.
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetGVOQOutput, 3, eAudioSourceDedodUriInput, 7);
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetGVOQOutput, 300, eAudioSourceMonoAuxOutput, 2);
    EXPECT_TRUE(watcher.ReceivedWith(surfaceOutputs).empty());
    Tick();
    const tBytes sent = OneTable(watcher, surfaceOutputs, 1536);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(EntryOf(sent, 3), sAudioSource(eAudioSourceDedodUriInput, 7));
    EXPECT_EQ(EntryOf(sent, 300), sAudioSource(eAudioSourceMonoAuxOutput, 2));
    Tick();
    EXPECT_EQ(watcher.ReceivedWith(surfaceOutputs).size(), 1u);

    // The mapper took it: a subscriber linked now hears it in the sync answer.
    cProbeObject reader("Mapper reader", ChannelMapperProtocol::cNumberOfParameters);
    Subscribe(Mapper(), reader, ChannelMapperProtocol::P_GVOQ_OUTPUTS, ChannelMapperProtocol::P_GVOQ_OUTPUTS, true);
    ASSERT_FALSE(reader.ReceivedWith(ChannelMapperProtocol::P_GVOQ_OUTPUTS).empty());
    EXPECT_EQ(EntryOf(Payload(reader.ReceivedWith(ChannelMapperProtocol::P_GVOQ_OUTPUTS).back()), 300),
              sAudioSource(eAudioSourceMonoAuxOutput, 2));

    // A table from the mapper replaces the patch and is not sent back.
    tBytes table = sent;
    table[3 * 3 + 2] = 9;
    cProbeObject sender("Mapper sender", 1);
    Post(Mapper().GetHandle(), ChannelMapperProtocol::P_GVOQ_OUTPUTS, table.data(), int(table.size()),
         sender.GetHandle());
    Pump();
    EXPECT_EQ(Receive(eAudioTargetGVOQOutput, 3)->GetSendPoint(), Send(eAudioSourceDedodUriInput, 9));
    watcher.ClearReceived();
    Tick();
    EXPECT_TRUE(watcher.ReceivedWith(surfaceOutputs).empty());

    // Record send 5 is the highest input channel using virtual input 5.
    mManager->PerformTasks(
        {mManager->CreateTaskSetTargetToHaveSource(eAudioTargetInputVirtualSource, 3, eAudioSourceVirtualSoundCheck, 5),
         mManager->CreateTaskSetTargetToHaveSource(eAudioTargetInputVirtualSource, 10, eAudioSourceVirtualSoundCheck,
                                                   5)});
    Tick();
    ASSERT_EQ(watcher.ReceivedWith(0x1001).size(), 1u);
    const tBytes virtualTable = Payload(watcher.ReceivedWith(0x1001)[0]);
    ASSERT_EQ(virtualTable.size(), 768u);
    EXPECT_EQ(EntryOf(virtualTable, 3), sAudioSource(eAudioSourceVirtualSoundCheck, 5));
    EXPECT_EQ(EntryOf(virtualTable, 128 + 5), sAudioSource(eAudioSourceVirtualSoundCheckFeed, 10));
    // Port 3 (input channel 3's by default) is used by nobody now.
    EXPECT_EQ(EntryOf(virtualTable, 128 + 3), sAudioSource(eAudioSourceNone, 0));
}

// A tick that meets an operation under way sends nothing and leaves the
// marked tables for the next tick, which sends each once. A right-hand
// stereo target has no table of its own; a table received as the patch
// stands changes nothing, tells nobody and goes nowhere; of the virtual
// sound-check table only the first half is read.
TEST_F(AudioSendReceivePointManagerTest, ATickMeetingAnOperationSendsNothing_TheNextSendsEachMarkedTableOnce)
{
    cProbeObject watcher("Patch watcher", ChannelMapperProtocol::cNumberOfPatchTables);
    for (const ChannelMapperProtocol::sPatchTable& table : ChannelMapperProtocol::cPatchTables)
        Subscribe(*mManager, watcher, table.mClientMethod, table.mClientMethod);
    const UWORD fxInputs = 0x101B;
    cProbeObject engine("Mapper stand-in", ChannelMapperProtocol::cNumberOfPatchTables);
    Subscribe(*mManager, engine, fxInputs, fxInputs);
    const auto tables = [](const cProbeObject& probe) {
        int count = 0;
        for (const cKVNetMessage& message : probe.Received())
            count += message.mMethod >= 0x1000 && message.mMethod <= 0x101D ? 1 : 0;
        return count;
    };
    watcher.ClearReceived();
    engine.ClearReceived();

    const UWORD inputs = 0x1000;
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 6, eAudioSourceDedodUriInput, 40);
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetFXUnitInput, 1, eAudioSourceDedodUriInput, 3);
    cLoggingParent& owner = Parent(AUDIO_POINT_PARENT_FX_UNIT);
    owner.ClaimChildTarget(eAudioTargetFXUnitInput, 2, mManager.get(), true);
    std::future<void> tick;
    bool tickReturned = false;
    owner.mAnswer = [&] {
        tick = std::async(std::launch::async, [&] { mManager->ActionTick(); });
        tickReturned = tick.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    };
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetFXUnitInput, 2, eAudioSourceDedodUriInput, 4);
    ASSERT_TRUE(tick.valid());
    tick.wait();
    EXPECT_TRUE(tickReturned) << "the tick waited for the operation";
    Pump();
    EXPECT_EQ(tables(watcher), 0) << "a table went out during an operation";
    Tick();
    const tBytes sent = OneTable(watcher, fxInputs, 96);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(EntryOf(sent, 1), sAudioSource(eAudioSourceDedodUriInput, 3));
    EXPECT_EQ(EntryOf(sent, 2), sAudioSource(eAudioSourceDedodUriInput, 4));
    const tBytes marked = OneTable(watcher, inputs, 384);
    ASSERT_FALSE(marked.empty()) << "a table marked before the operation";
    EXPECT_EQ(EntryOf(marked, 6), sAudioSource(eAudioSourceDedodUriInput, 40));
    EXPECT_EQ(tables(watcher), 2);

    watcher.ClearReceived();
    engine.ClearReceived();
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetStereoGroupInsertReturnR, 0, eAudioSourceDedodUriInput, 5);
    Tick();
    EXPECT_EQ(tables(watcher), 0) << "a right-hand target's change sent a table";

    // Passed on to the other subscribers, never back to its sender, and not
    // sent again on the tick.
    QSignalSpy told(Receive(eAudioTargetFXUnitInput, 1), &cAudioReceivePoint::SendPointHasChanged);
    Post(mManager->GetHandle(), fxInputs, sent.data(), int(sent.size()), engine.GetHandle());
    Pump();
    Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(told.count(), 0);
    EXPECT_EQ(tables(watcher), 1);
    EXPECT_EQ(tables(engine), 0) << "a table received as it stands went back";

    tBytes virtualTable(768, 0);
    virtualTable[3 * 5] = UBYTE(eAudioSourceVirtualSoundCheck);
    virtualTable[3 * 5 + 2] = 9;
    for (std::size_t at = 384; at < virtualTable.size(); at += 3)
        virtualTable[at] = 77;
    cTraceCapture trace;
    Post(mManager->GetHandle(), 0x1001, virtualTable.data(), int(virtualTable.size()), engine.GetHandle());
    Pump();
    EXPECT_EQ(Receive(eAudioTargetInputVirtualSource, 5)->GetSendPoint(), Send(eAudioSourceVirtualSoundCheck, 9));
    EXPECT_FALSE(trace.Contains("out of range")) << trace.Printed();
}

// Tables are taken whole, and only from the engine's connection.
TEST_F(AudioSendReceivePointManagerTest, RefusesShortTablesAndStrangers)
{
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetTalkback, 0, eAudioSourceMixOutput, 4);
    cProbeObject watcher("Patch watcher", ChannelMapperProtocol::cNumberOfPatchTables);
    Subscribe(*mManager, watcher, 0x1000, 0x1000);
    tBytes inputs(384, 0);
    inputs[0] = eAudioSourceDedodUriInput;
    inputs[2] = 6;
    {
        cTraceCapture trace;
        Post(mManager->GetHandle(), 0x1000, inputs.data(), 383, 0xFFFF, 0);
        Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 5);
        Pump();
        EXPECT_TRUE(trace.Contains("refused: 383 bytes, 384 expected"));
        EXPECT_TRUE(trace.Contains("from connection 5 dropped"));
    }
    EXPECT_EQ(Receive(eAudioTargetInputChannelSource, 0)->GetSendPoint(), mManager->GetMutedSourcePoint());
    EXPECT_TRUE(watcher.ReceivedWith(0x1000).empty());

    // An entry out of range mutes its point; a target out of range is refused.
    inputs[3] = 77;
    {
        cTraceCapture trace;
        Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 0);
        Pump();
        EXPECT_TRUE(trace.Contains("SourceType out of range: 77"));
        mManager->Update(sAudioTarget(eAudioTargetTalkback, 1), sAudioSource(eAudioSourceMixOutput, 1));
        EXPECT_TRUE(trace.Contains("TargetNumber out of range: Type 34, Num: 1"));
    }
    EXPECT_EQ(Receive(eAudioTargetInputChannelSource, 0)->GetSendPoint(), Send(eAudioSourceDedodUriInput, 6));
    EXPECT_EQ(mManager->GetInvalidTargetPoint()->GetSendPoint(), mManager->GetMutedSourcePoint());
    EXPECT_EQ(Receive(eAudioTargetTalkback, 0)->GetSendPoint(), Send(eAudioSourceMixOutput, 4));

    // Made for a real unit's engine (behind its prefix) on a real
    // connection, this program's own engine still announces its tables:
    // they are dropped, traced once (no error) until the engine's connection
    // changes; a stranger's is traced each time as that connection's fault,
    // not as an error of this program.
    mManager.reset();
    Pump();
    mManager = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName, nullptr,
                                                               nullptr, sUnitAddress{"rack/", 0});
    inputs[3] = eAudioSourceDedodUriInput;
    inputs[5] = 2;
    for (int connection : {7, 3})
    {
        mManager->SetEngineConnection(UWORD(connection));
        cTraceCapture trace;
        for (int repeat = 0; repeat < 3; ++repeat)
            Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 0);
        Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 5);
        Pump();
        EXPECT_EQ(trace.CountPrinted("from this program's own engine dropped: the engine is on connection " +
                                     std::to_string(connection)),
                  1);
        EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
        EXPECT_TRUE(trace.Logged("from connection 5 dropped: the engine is on connection " + std::to_string(connection),
                                 EventLogger::eEvent));
    }
    EXPECT_EQ(Receive(eAudioTargetInputChannelSource, 1)->GetSendPoint(), mManager->GetMutedSourcePoint());
}

// A table applied on the pump thread: dynamics units are not validated while
// it applies, and the owners hear of it on the GUI thread, once.
TEST_F(AudioSendReceivePointManagerTest, ReceivedTablesReportOnTheGUIThread)
{
    cLoggingParent& channel = Parent(AUDIO_POINT_PARENT_CHANNEL);
    cLoggingParent& dynamics = Parent(AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    for (UWORD input = 0; input < 128; ++input)
        channel.ClaimChildTarget(eAudioTargetInputChannelSource, input, mManager.get(), true);
    dynamics.ClaimChildSource(eAudioSourceDynamicsUnitOutput, 0, mManager.get(), true);
    dynamics.ClaimChildTarget(eAudioTargetDynamicsUnitInput, 0, mManager.get(), true);
    tBytes inputs(384, 0);
    for (int input = 0; input < 128; ++input)
        inputs[std::size_t(3 * input)] = eAudioSourceDynamicsUnitOutput;
    // The pump starts once the GUI thread reads, which reads again once the
    // pump is done: a loaded machine may run either thread to its end before
    // the other starts.
    std::atomic<bool> reading{false};
    std::atomic<bool> done{false};
    std::thread pump([&] {
        while (!reading)
            std::this_thread::yield();
        for (int round = 0; round < 20; ++round)
        {
            inputs[2] = UBYTE(round % 2);
            Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 0);
            Pump();
        }
        done = true;
    });
    int reads = 0;
    while (!done)
    {
        reads += Send(eAudioSourceDynamicsUnitOutput, 0)->GetReceivePoints().size();
        reading = true;
    }
    pump.join();
    reads += Send(eAudioSourceDynamicsUnitOutput, 0)->GetReceivePoints().size();
    EXPECT_GT(reads, 0);
    ASSERT_TRUE(WaitUntil([&] { return std::count(mLog.begin(), mLog.end(), "R1") == 20; }));
    EXPECT_TRUE(channel.mOnGUIThread);
    EXPECT_TRUE(dynamics.mOnGUIThread);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "V5"), 0);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "V1"), 20);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "S5"), 20);
}

// Tables applied on the pump thread while the user renames the channels the
// patched points are named after: a point's description changes and is
// announced on the GUI thread while the pump repatches the same points, and
// at the end every point has the last table's source and the last name.
TEST_F(AudioSendReceivePointManagerTest, TablesOnThePumpWhileTheirPointsAreRenamed)
{
    cUINameColourManager names(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
    mManager.reset();
    mManager = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName, &names,
                                                               nullptr, sUnitAddress{});
    constexpr int cRounds = 40;
    std::atomic<bool> done{false};
    std::thread pump([&] {
        tBytes inputs(384, 0);
        for (int round = 0; round < cRounds; ++round)
        {
            for (int input = 0; input < 128; ++input)
            {
                inputs[std::size_t(3 * input)] = eAudioSourceDedodUriInput;
                inputs[std::size_t(3 * input + 2)] = UBYTE((input + round) % 64);
            }
            Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 0);
            Pump();
        }
        done = true;
    });
    int renames = 0;
    while (!done || renames < 3)
    {
        const QString name = QStringLiteral("N%1").arg(renames++ % 100);
        for (int input = 0; input < 128; ++input)
            names.SetName(sChannelStripKey(eChannelStripInput, UBYTE(input)), name);
        QCoreApplication::processEvents();
    }
    pump.join();
    Pump();
    QCoreApplication::processEvents();
    const QString last = QStringLiteral("N%1").arg((renames - 1) % 100);
    for (int input = 0; input < 128; ++input)
    {
        cAudioReceivePoint* point = Receive(eAudioTargetInputChannelSource, UWORD(input));
        cAudioSendPoint* source = Send(eAudioSourceDedodUriInput, UWORD((input + cRounds - 1) % 64));
        EXPECT_EQ(point->GetSendPoint(), source) << input;
        EXPECT_TRUE(source->GetReceivePoints().contains(point)) << input;
        EXPECT_TRUE(point->GetDescription().contains(last)) << input << " " << point->GetDescription().toStdString();
    }

    // What a point and its source tell each other follows the patch the pump
    // made last: input 0 moves from local input 39 to mono group output 0.
    cAudioReceivePoint* input0 = Receive(eAudioTargetInputChannelSource, 0);
    cAudioSendPoint* before = input0->GetSendPoint();
    cAudioSendPoint* group = Send(eAudioSourceMonoGroupOutput, 0);
    std::thread repatch([&] {
        tBytes inputs(384, 0);
        inputs[0] = eAudioSourceMonoGroupOutput;
        Post(mManager->GetHandle(), 0x1000, inputs.data(), 384, 0xFFFF, 0);
        Pump();
    });
    repatch.join();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return group->GetFirstReceivePoint() == input0;
    }));
    QSignalSpy groupNamed(input0, &cAudioReceivePoint::SendPointsParentBasedNameChanged);
    QSignalSpy listed(group, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    QSignalSpy firstNamed(group, &cAudioSendPoint::FirstReceivePointsParentBasedNameChanged);
    QSignalSpy unlisted(before, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    names.SetName(sChannelStripKey(eChannelStripMonoGroup, 0), QStringLiteral("Bass"));
    ASSERT_EQ(groupNamed.count(), 1);
    EXPECT_TRUE(groupNamed.at(0).at(0).toString().contains("Bass")) << groupNamed.at(0).at(0).toString().toStdString();
    names.SetName(sChannelStripKey(eChannelStripInput, 0), QStringLiteral("Kick"));
    ASSERT_EQ(listed.count(), 1);
    EXPECT_TRUE(listed.at(0).at(0).toString().contains("Kick")) << listed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(firstNamed.count(), 1);
    EXPECT_TRUE(firstNamed.at(0).at(0).toString().contains("Kick"));
    EXPECT_EQ(unlisted.count(), 0);
    mManager.reset();
}

// The 30 tables as the manager links them: 29 tables of one kind each and the
// virtual sound-check table, every kind of destination at most once.
TEST_F(AudioSendReceivePointManagerTest, LinksThirtyTablesToTheChannelMapper)
{
    int bytes = 0;
    std::vector<int> kinds;
    for (const ChannelMapperProtocol::sPatchTable& table : ChannelMapperProtocol::cPatchTables)
    {
        EXPECT_EQ(table.mClientMethod, PARAMETER_BASE + int(kinds.size()));
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), table.mTargetKind), 0);
        kinds.push_back(table.mTargetKind);
        if (table.mTargetKind != eAudioTargetInputVirtualSource)
            bytes += ChannelMapperProtocol::PatchTableLength(table.mTargetKind);
    }
    EXPECT_EQ(kinds.size(), 30u);
    EXPECT_EQ(bytes, 6333);
    EXPECT_EQ(ChannelMapperProtocol::PatchTableLength(eAudioTargetInputVirtualSource), 768);
    EXPECT_EQ(ChannelMapperProtocol::PatchTableLength(eAudioTargetGVOQOutput), 1536);

    cLinkCommandRecorder links;
    mManager->CreateAssignments();
    ASSERT_EQ(links.Commands().size(), 30u);
    EXPECT_EQ(cLinkCommandRecorder::Line(links.Commands()[8]),
              "Channel Mapper 0x108E -> Audio Send Receive Point Manager 0x1008 sync 1 remove 0 bidirectional 1");
}

// The method table of the patch tables, row by row: the manager's method, the
// mapper's method it is linked to, the kind of destination it carries, how
// many entries and bytes. Each row is linked in the table's order, is taken
// at its own length and patches the last point of its own kind.
TEST_F(AudioSendReceivePointManagerTest, EveryPatchTableHasItsMethodsKindAndLength)
{
    struct sRow
    {
        UWORD mMethod;
        UWORD mRemote;
        int mKind;
        int mEntries;
        int mBytes;
    };
    // clang-format off
    const sRow rows[] = {
        {0x1000, 0x1000,  8, 128,  384}, {0x1001, 0x1001,  9, 256,  768}, {0x1002, 0x1088,  1,  32,   96},
        {0x1003, 0x1089, 10, 128,  384}, {0x1004, 0x108A, 11, 128,  384}, {0x1005, 0x108B,  3, 128,  384},
        {0x1006, 0x108C,  4, 128,  384}, {0x1007, 0x108D,  5, 128,  384}, {0x1008, 0x108E,  2, 512, 1536},
        {0x1009, 0x108F,  6,  32,   96}, {0x100A, 0x1090,  7,  32,   96}, {0x100B, 0x1091, 36,  40,  120},
        {0x100C, 0x1099, 13,  64,  192}, {0x100D, 0x109A, 14,  32,   96}, {0x100E, 0x109B, 16,  64,  192},
        {0x100F, 0x109C, 17,  32,   96}, {0x1010, 0x109D, 19,   6,   18}, {0x1011, 0x109E, 20,  64,  192},
        {0x1012, 0x109F, 21,  32,   96}, {0x1013, 0x1092, 23,  64,  192}, {0x1014, 0x1093, 24,  32,   96},
        {0x1015, 0x1094, 26,  64,  192}, {0x1016, 0x1095, 27,  32,   96}, {0x1017, 0x1096, 29,   6,   18},
        {0x1018, 0x1097, 30,  64,  192}, {0x1019, 0x1098, 31,  32,   96}, {0x101A, 0x10A1, 34,   1,    3},
        {0x101B, 0x10A0, 33,  32,   96}, {0x101C, 0x1147, 35,  10,   30}, {0x101D, 0x1149, 37,  64,  192},
    };
    // clang-format on
    cLinkCommandRecorder links;
    mManager->CreateAssignments();
    std::vector<std::string> expected;
    for (const sRow& row : rows)
    {
        char line[160];
        std::snprintf(line, sizeof line,
                      "Channel Mapper 0x%X -> Audio Send Receive Point Manager 0x%X sync 1 remove 0 bidirectional 1",
                      unsigned(row.mRemote), unsigned(row.mMethod));
        expected.push_back(line);
    }
    EXPECT_EQ(links.Lines(), expected);

    const sAudioSource source(eAudioSourceDedodUriInput, 5);
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mMethod);
        tBytes table(std::size_t(row.mBytes), 0);
        for (int entry = 0; entry < row.mEntries; ++entry)
            table[std::size_t(3 * entry)] = eAudioSourceNone;
        cTraceCapture trace;
        // One byte short is refused; the whole table is taken.
        Post(mManager->GetHandle(), row.mMethod, table.data(), row.mBytes - 1, 0xFFFF, 0);
        const int last = row.mEntries - 1;
        table[std::size_t(3 * last)] = UBYTE(source.mSourceType);
        table[std::size_t(3 * last + 2)] = UBYTE(source.mSourceNumber);
        Post(mManager->GetHandle(), row.mMethod, table.data(), row.mBytes, 0xFFFF, 0);
        Pump();
        char refusal[80];
        std::snprintf(refusal, sizeof refusal, "refused: %d bytes, %d expected", row.mBytes - 1, row.mBytes);
        EXPECT_TRUE(trace.Contains(refusal));
        EXPECT_FALSE(trace.Contains("refused: " + std::to_string(row.mBytes) + " bytes"));
        if (row.mKind == 9)
            continue; // the virtual sound-check table, whose second half is what the ports record
        const cAudioReceivePoint* point = Receive(eAudioTargetType(row.mKind), UWORD(last));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetSendPoint(), Send(source.mSourceType, source.mSourceNumber));
    }
}

// How many points of each kind of source and destination exist: the last
// one of a kind is a point of its own, the one after it falls back to the
// muted source or the invalid target.
TEST_F(AudioSendReceivePointManagerTest, EachKindHasItsNumberOfPoints)
{
    // clang-format off
    const int sources[42] = {
        64, 512, 128, 128, 128, 32, 32, 128, 128, 128, 64, 0, 64, 64, 64, 64, 6, 64, 64, 64, 1,
        64, 64, 64, 64, 6, 64, 64, 32, 16, 1, 0, 0, 2, 1, 64, 2, 16, 128, 64, 128, 4,
    };
    const int targets[38] = {
        1, 32, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 32, 64, 32, 32, 64, 32, 32,
        6, 64, 32, 32, 64, 32, 32, 64, 32, 32, 6, 64, 32, 32, 32, 1, 10, 40, 64,
    };
    // clang-format on
    cAudioSendPoint* muted = mManager->GetMutedSourcePoint();
    cAudioReceivePoint* invalid = mManager->GetInvalidTargetPoint();
    const cTraceCapture outOfRange; // each look-up past the last point is traced
    for (int kind = 0; kind < 42; ++kind)
    {
        const auto type = eAudioSourceType(kind);
        EXPECT_EQ(cAudioSendReceivePointManager::GetNumberOfSendPoints(type), sources[kind]) << "source " << kind;
        EXPECT_EQ(Send(type, UWORD(sources[kind])), muted) << "source " << kind;
        if (sources[kind] > 0 && type != eAudioSourceNone)
            EXPECT_NE(Send(type, UWORD(sources[kind] - 1)), muted) << "source " << kind;
    }
    for (int kind = 0; kind < 38; ++kind)
    {
        const auto type = eAudioTargetType(kind);
        EXPECT_EQ(cAudioSendReceivePointManager::GetNumberOfReceivePoints(type), targets[kind]) << "target " << kind;
        EXPECT_EQ(Receive(type, UWORD(targets[kind])), invalid) << "target " << kind;
        if (type != eAudioTargetInvalid)
            EXPECT_NE(Receive(type, UWORD(targets[kind] - 1)), invalid) << "target " << kind;
    }
}

// Where each kind of destination stands in a send point's list: kind by
// kind, the rank the screen order gives it (38: last, as unknown kinds).
TEST_F(AudioSendReceivePointManagerTest, ReceivePointsAreListedByTheRankOfTheirKind)
{
    // clang-format off
    const int ranks[38] = {
        // 0    1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
           38, 25, 26, 26, 26, 26, 26, 26,  2, 38,  3,  3, 10,  5,  8,  9, 12, 15, 16,
        // 19  20  21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37
           18, 20, 23, 24,  4,  6,  7, 11, 13, 14, 17, 19, 21, 22,  1, 27, 28, 38,  0,
    };
    // clang-format on
    for (int a = 0; a < 38; ++a)
        for (int b = 0; b < 38; ++b)
        {
            if (ranks[a] == ranks[b])
                continue;
            const bool before = cAudioReceivePoint::AudioTargetCompare(Receive(eAudioTargetType(a), 0),
                                                                       Receive(eAudioTargetType(b), 0));
            EXPECT_EQ(before, ranks[a] < ranks[b]) << "target kinds " << a << " and " << b;
        }
    // Within a kind, by number.
    EXPECT_TRUE(cAudioReceivePoint::AudioTargetCompare(Receive(eAudioTargetInputChannelSource, 2),
                                                       Receive(eAudioTargetInputChannelSource, 5)));
    EXPECT_FALSE(cAudioReceivePoint::AudioTargetCompare(Receive(eAudioTargetInputChannelSource, 5),
                                                        Receive(eAudioTargetInputChannelSource, 2)));
    // The parents' kinds by number.
    const std::pair<eAudioPointParent, int> kinds[] = {
        {AUDIO_POINT_PARENT_NONE, 0},   {AUDIO_POINT_PARENT_CHANNEL, 1},     {AUDIO_POINT_PARENT_FX_UNIT, 2},
        {AUDIO_POINT_PARENT_SOCKET, 3}, {AUDIO_POINT_PARENT_PAFL_OBJECT, 4}, {AUDIO_POINT_PARENT_DYNAMICS_UNIT, 5}};
    for (const auto& kind : kinds)
        EXPECT_EQ(int(kind.first), kind.second);
    EXPECT_EQ(Send(eAudioSourceMixOutput, 0)->GetParentType(), AUDIO_POINT_PARENT_NONE);
}

// The manager's name, its task kinds by number and the traces of its look-ups.
TEST_F(AudioSendReceivePointManagerTest, TaskKindsAndLookUpTraces)
{
    EXPECT_STREQ(cAudioSendReceivePointManager::cObjectName, "Audio Send Receive Point Manager");
    struct sKind
    {
        sASRPMTask mTask;
        int mKind;
    };
    const sKind kinds[] = {
        {mManager->CreateTaskSetTargetToHaveSource(eAudioTargetTalkback, 0, eAudioSourceMixOutput, 1), 0},
        {mManager->CreateTaskUnassignReceivePoint(eAudioTargetTalkback, 0), 1},
        {mManager->CreateTaskUnassignSendPoint(eAudioSourceMixOutput, 1), 2},
    };
    for (const sKind& k : kinds)
        EXPECT_EQ(int(k.mTask.mKind), k.mKind);

    struct sLookUp
    {
        std::function<bool()> mFellBack;
        const char* mTrace;
    };
    const sLookUp lookUps[] = {
        {[&] { return Send(eAudioSourceType(42), 0) == mManager->GetMutedSourcePoint(); },
         "SourceType out of range: 42"},
        {[&] { return Send(eAudioSourceMixOutput, 64) == mManager->GetMutedSourcePoint(); },
         "SourceType out of range: Type 10, Num: 64"},
        {[&] { return Receive(eAudioTargetType(38), 0) == mManager->GetInvalidTargetPoint(); },
         "TargetType out of range: 38"},
        {[&] { return Receive(eAudioTargetTalkback, 1) == mManager->GetInvalidTargetPoint(); },
         "TargetNumber out of range: Type 34, Num: 1"},
    };
    for (const sLookUp& l : lookUps)
    {
        cTraceCapture trace;
        EXPECT_TRUE(l.mFellBack()) << l.mTrace;
        EXPECT_TRUE(trace.Contains(l.mTrace)) << l.mTrace;
    }
}

// Which sources are the right half of a stereo pair: the stereo kinds by an
// odd number alone, the input channels' points by their pair's stereo flag;
// every other kind never.
TEST_F(AudioSendReceivePointManagerTest, RightHalvesOfStereoSourcesByKind)
{
    const std::set<int> byOddNumber = {13, 15, 18, 22, 24, 27, 31, 33};
    const std::set<int> byConfiguration = {7, 8, 9, 16, 25, 29};
    for (int kind = 0; kind < cAudioSendReceivePointManager::cNumberOfSourceTypes; ++kind)
    {
        const auto type = eAudioSourceType(kind);
        if (byConfiguration.count(kind) || cAudioSendReceivePointManager::GetNumberOfSendPoints(type) < 2)
            continue;
        EXPECT_FALSE(Send(type, 0)->IsStereoRightHandSide()) << "source " << kind;
        EXPECT_EQ(Send(type, 1)->IsStereoRightHandSide(), byOddNumber.count(kind) == 1) << "source " << kind;
    }
    // Input channel points: odd numbers of a stereo pair only.
    mConfiguration.mInput.mPairIsStereo[2] = 1;
    for (eAudioSourceType type : {eAudioSourceDirectOutput, eAudioSourceInsertSend1, eAudioSourceInsertSend2})
    {
        EXPECT_TRUE(Send(type, 5)->IsStereoRightHandSide()) << int(type);
        EXPECT_FALSE(Send(type, 4)->IsStereoRightHandSide()) << int(type);
        EXPECT_FALSE(Send(type, 7)->IsStereoRightHandSide()) << int(type);
    }
}
