/*
 * Drives cZEMDedodUriSceneManager with messages, as a client would, and checks what reaches the
 * scene objects, the stored scene files and the client. The first fixture uses stand-alone objects
 * that log the statuses they are set, with a scene storage and an editable mixer configuration, so
 * order and choice of objects can be seen. The second builds the whole engine in temporary folders
 * and compares real object statuses before and after recalls. In both, a message takes effect when
 * the queues are pumped, and recalls that wait go on with ticks.
 */
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Scenes/cSceneSafeManager.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cSceneManagerFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace DedodUriSceneManagerTesting
{
using tManager = cZEMDedodUriSceneManager;

// The manager gets a pointer to this object, so a test can edit the public settings after the
// manager has been built and the next store list follows them.
class cFixedConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }

    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
};

// The manager with its action queue open to inspection.
class cInspectableManager : public cZEMDedodUriSceneManager
{
public:
    using cSceneManager::mActionQueue;
    using cZEMDedodUriSceneManager::cZEMDedodUriSceneManager;
};

// A scene object: answers method 11 with its status and logs the statuses it is set.
class cSceneObject : public cProbeObject
{
public:
    cSceneObject(const char* name, std::vector<std::string>& log, std::vector<UBYTE> status)
        : cProbeObject(name)
        , mLog(log)
        , mStatus(std::move(status))
    {
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        // A read of the status is answered and not logged, so captures for a download or a preview
        // leave the log as it was.
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            PrepareReply(message, UWORD(mStatus.size()));
            std::memcpy(mOutMessage.Data(), mStatus.data(), mStatus.size());
            SyscallSendMessage(mOutMessage);
            return;
        }
        // The log line is the object name, a blank and the method number. In the tests 14 marks a
        // scene recall, 15 an absolute update and 10 the state put back after a preview.
        if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED ||
            message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ||
            message.mMethod == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
        {
            mLog.push_back(std::string(GetName()) + " " + std::to_string(message.mMethod));
            // An update is answered with the status, while a plain set ends without a reply. The
            // update still takes nothing from its payload, since mStatus does not change after
            // construction.
            if (message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ||
                message.mMethod == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
            {
                PrepareReply(message, UWORD(mStatus.size()));
                std::memcpy(mOutMessage.Data(), mStatus.data(), mStatus.size());
                SyscallSendMessage(mOutMessage);
            }
            return;
        }
        cProbeObject::EntrypointMessage(message);
    }

private:
    // A reference to the fixture's log, shared by its objects, so one list shows the order across
    // objects.
    std::vector<std::string>& mLog;
    std::vector<UBYTE> mStatus;
};

// Runs the manager alone, with just those scene objects a test adds. A name in a scene that has no
// object can therefore be tried simply by not adding it.
class DedodUriSceneManagerTest : public cSceneManagerFixture<cInspectableManager, cDedodUriScene>
{
protected:
    DedodUriSceneManagerTest()
        : cSceneManagerFixture("Scene Client", true)
    {
    }
    cInspectableManager* MakeManager(cZEMSceneStorageManager& storage) override
    {
        return new cInspectableManager("DedodUri Scene Manager", nullptr, storage, &mConfiguration);
    }
    void TearDown() override
    {
        // The objects go before the base fixture is taken down. They also have to go before the
        // fixture's members are destroyed, because mLog is declared after mObjects and would
        // otherwise disappear while objects still refer to it.
        mObjects.clear();
        cSceneManagerFixture::TearDown();
        // A recall writes this global, so it is set back to keep one test's cross-fade out of the
        // next.
        gCrossFadeTimeInFrames = 0;
    }

    void AddObject(const char* name, std::vector<UBYTE> status = {1, 2, 3})
    {
        mObjects.emplace_back(new cSceneObject(name, mLog, std::move(status)));
    }
    // A stored scene holding one record per name.
    void PutScene(UWORD scene, const std::vector<std::string>& names, const char* sceneName = "")
    {
        cDedodUriScene value = SceneHolding(names, sceneName);
        // The filter is stamped with the configuration in force at this moment. A test that
        // changes the configuration afterwards has a scene made for the old one, which the refit
        // test depends on.
        value.mRecallFilter.mMixerConfiguration = mConfiguration.mMixer;
        ASSERT_TRUE(mStorage->SaveScene(scene, value));
    }
    // Scene numbers travel high byte first: 4 becomes {0, 4}.
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
    std::vector<std::string> Names(const std::vector<cKVNetMessage>& messages, UWORD method)
    {
        std::vector<std::string> names;
        for (const cKVNetMessage& message : messages)
            if (message.mMethod == method)
                names.push_back(std::to_string(message.GetDataBufferUWORD(0)));
        return names;
    }
    // A manual-scope absolute update of the listed scenes (a count word, then
    // each scene's word), its eight filter areas sent one by one.
    void ApplyAbsoluteManualUpdate(const std::vector<UBYTE>& scenes, const cDedodUriSceneSafesOrRecallFilter& scope)
    {
        // Scope and mode have to be set before the apply command. With manual scope that command
        // only names the scenes; the update runs after the eight filter areas have followed.
        Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
        Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
        Send(cSceneManager::APPLY_UPDATE_COMMAND, scenes);
        for (UBYTE index = 1; index <= 8; ++index)
        {
            cKVNetMessage& out = mClient->mOutMessage;
            cDedodUriScene carrier;
            carrier.mRecallFilter = scope;
            // The manager packs the filter itself and sends it to the client as eight messages, so
            // the test needs no packing code of its own. This is repeated for each area because
            // the received list is cleared on each pass.
            mManager->SendRecallFilters(0, mClient->GetHandle(), PARAMETER_BASE + 7, carrier);
            Pump();
            const auto areas = mClient->ReceivedWith(PARAMETER_BASE + 7);
            ASSERT_EQ(areas.size(), 8u);
            // The copy brings along the addressing of a message from the manager to the client.
            // Connection, source, destination and method are all rewritten, so that it goes back
            // the other way as the client's own apply command.
            out = areas[index - 1];
            out.mConnectionId = 0;
            out.mSource = mClient->GetHandle();
            out.mDestination = mManager->GetHandle();
            out.mMethod = cSceneManager::APPLY_UPDATE_COMMAND;
            mClient->ClearReceived();
            SyscallSendMessage(out);
            Pump();
        }
    }
    // A recall of scene 4 (with its ganging and an embedded recall) held
    // before its records while the system builder is busy.
    void HoldARecallOfSceneFour()
    {
        AddObject("Input Mixer");
        AddObject("Channel Ganging");
        AddObject("Mix Mixer");
        AddObject(cEmbeddedSceneRecallObjectName);
        PutScene(4, {"Input Mixer", cEmbeddedSceneRecallObjectName, "Channel Ganging", "Mix Mixer"});
        // The builder must be busy before the recall is sent. The recall then sends the ganging
        // status and stops in PRE_RECALL; with an idle builder it would run to its end at once.
        gSystemBuilder->EnterBusy();
        Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
        ASSERT_EQ(mManager->State(), cSceneManager::PRE_RECALL);
    }
    // Lets the held recall go on: it sends the records it started with.
    void EndTheHeldRecallWhole()
    {
        // The ganging shows twice in the list: once ahead of the wait and once more at its own
        // place among the records, which otherwise follow the order stored in the scene.
        gSystemBuilder->ExitBusy();
        Tick();
        const std::string embedded = std::string(cEmbeddedSceneRecallObjectName) + " 14";
        EXPECT_EQ(mLog, std::vector<std::string>(
                            {"Channel Ganging 14", "Input Mixer 14", embedded, "Channel Ganging 14", "Mix Mixer 14"}));
        EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
        // Emptied so that the caller can check a following recall by itself.
        mLog.clear();
    }

    cFixedConfiguration mConfiguration;
    std::vector<std::unique_ptr<cSceneObject>> mObjects;
    std::vector<std::string> mLog;
};

TEST_F(DedodUriSceneManagerTest, StoreList_FollowsTheMixerConfigurationThenTheOptionCardsAndTheTable)
{
    sMixerConfigurationSettings& config = mConfiguration.mMixer;
    // Starts from empty settings, so the list holds just the buses named here.
    config = sMixerConfigurationSettings();
    config.mNumberOfMonoGroups = 2;
    config.mNumberOfMonoFXSends = 4;
    config.mNumberOfStereoFXSends = 2;
    config.mNumberOfMonoAuxes = 4;
    config.mMainMixMode = eMainMixLR;
    config.mMainLRStereo = false;

    cSceneManager::sSceneObjectInfo entry;
    entry.mSceneNumber = 3;
    entry.mRelativeUpdate = true;
    mManager->AddAllObjectsToSceneQueue(entry);
    const auto& queue = mManager->mActionQueue;

    int tableInstances = 0;
    for (const auto& row : tManager::mSystemObjects)
        tableInstances += row.mCount;
    // A group, an aux or a main takes 8 objects, a mono FX send 1 and a stereo FX send 2. That
    // gives 16 + 4 + 32 + 4 + 16 = 72, in the order groups, mono FX sends, auxes, stereo FX sends,
    // mains, so the table begins at index 72.
    const int dynamic = 8 + 8 + 4 + 4 * 8 + 4 + 2 * 8;
    ASSERT_EQ(int(queue.size()), dynamic + tableInstances);

    auto at = [&](int i) { return std::string(queue[size_t(i)].mObjectName); };
    // Names of mono buses end in a blank where stereo ones have Left or Right. The blank is part
    // of the name, and an object registered without it would not match.
    EXPECT_EQ(at(0), "Mix Delay, Mono Group Channel 01 ");
    EXPECT_EQ(at(6), "Insert, Mono Group Channel 01 ");
    EXPECT_EQ(at(7), "Send Source Select, Mono Group 01 ");
    EXPECT_EQ(at(15), "Send Source Select, Mono Group 02 ");
    EXPECT_EQ(at(16), "Send Source Select, Mono FX 01 ");
    EXPECT_EQ(at(19), "Send Source Select, Mono FX 04 ");
    EXPECT_EQ(at(20), "Mix Delay, Mono Aux Channel 01 ");
    EXPECT_EQ(at(52), "Send Source Select, Stereo FX 01 Left");
    EXPECT_EQ(at(53), "Send Source Select, Stereo FX 01 Right");
    EXPECT_EQ(at(55), "Send Source Select, Stereo FX 02 Right");
    EXPECT_EQ(at(56), "Mix Delay, Main Channel 01 ");
    EXPECT_EQ(at(64), "Mix Delay, Main Channel 02 ");
    EXPECT_EQ(at(71), "Send Source Select, Main 02 ");
    EXPECT_EQ(at(dynamic), "FX Send Mixer");
    EXPECT_EQ(at(dynamic + 2), "FX Manager 01");
    EXPECT_EQ(at(int(queue.size()) - 1), "Dynamics Unit 64");

    // Mix objects keep the entry's flags; table rows bring their own.
    EXPECT_TRUE(queue[0].mRelativeUpdate);
    // The entry sets just the relative flag, so a mix object has that one and not the
    // stored-status flag. The first table row has both, which shows that they come from the row.
    EXPECT_FALSE(queue[0].mSendStoredStatus);
    EXPECT_EQ(queue[0].mSceneNumber, 3);
    EXPECT_TRUE(queue[size_t(dynamic)].mSendStoredStatus);
    EXPECT_FALSE(queue[size_t(dynamic + 2)].mRelativeUpdate);
    // Emptied by hand, since the test filled the queue directly and no scene action was started to
    // work it off.
    mManager->mActionQueue.clear();
}

// The fixed part of the store list, after the mixes, row by row: each
// row's instances numbered from 1 (a single object by its bare name), with
// the row's relative-update and send-stored-status flags.
TEST_F(DedodUriSceneManagerTest, StoreList_EndsWithEveryRowOfTheSystemObjectTable)
{
    struct sRow
    {
        int mCount;
        const char* mName;
        bool mRelative;
        bool mSendStored;
    };
    // clang-format off
    const sRow rows[] = {
        {1, "FX Send Mixer", true, true},
        {1, "FX Return Mixer", true, true},
        {16, "FX Manager %02d", false, false},
        {16, "Parametric EQ, FX Return Left %02d", false, false},
        {16, "Parametric EQ, FX Return Right %02d", false, false},
        {1, "Input Mixer", true, true},
        {1, "Global Direct Outputs", false, false},
        {1, "Input Channel Name Colour Manager", false, true},
        {1, "Mono Group Channel Name Colour Manager", false, true},
        {1, "Stereo Group Channel Name Colour Manager", false, true},
        {1, "Mono Aux Channel Name Colour Manager", false, true},
        {1, "Stereo Aux Channel Name Colour Manager", false, true},
        {1, "Mono FX Send Channel Name Colour Manager", false, true},
        {1, "Stereo FX Send Channel Name Colour Manager", false, true},
        {1, "Main Channel Name Colour Manager", false, true},
        {1, "Mono Matrix Channel Name Colour Manager", false, true},
        {1, "Stereo Matrix Channel Name Colour Manager", false, true},
        {1, "FX Return Channel Name Colour Manager", false, true},
        {1, "DCA Channel Name Colour Manager", false, true},
        {1, "Monitor Channel Name Colour Manager", false, true},
        {1, "Channel Mapper", false, true},
        {1, "Output Socket Polarity", false, true},
        {1, "Channel Ganging", false, false},
        {128, "Delay, Input Channel %02d", false, false},
        {128, "Stereo Image Input Channel %02d", false, false},
        {128, "Preamp Model Input Channel %02d", false, false},
        {128, "Digital Attenuator Input Channel %02d", false, false},
        {128, "Highpass Filter Input Channel %02d", false, false},
        {128, "Lowpass Filter Input Channel %02d", false, false},
        {128, "Direct Output, Input Channel %02d", false, false},
        {128, "Gate, Input Channel %02d", false, false},
        {128, "Gate side chain source, Input Channel %02d", false, false},
        {128, "SCF Gate, Input Channel %02d", false, false},
        {128, "Insert 1, Input Channel %02d", false, false},
        {128, "Insert 2, Input Channel %02d", false, false},
        {128, "Parametric EQ, Input Channel %02d", false, false},
        {128, "Compressor, Input Channel %02d", false, false},
        {128, "Compressor side chain source, Input Channel %02d", false, false},
        {1, "Mix Mixer", true, true},
        {1, "DCA Levels and Mutes", true, true},
        {64, "DedodUri Analogue Input, Number %02d", true, false},
        {64, "DedodUri Dravex Analogue Input, Number %02d", true, false},
        {32, "DedodUri Dravex Digital Input, Number %02d", false, false},
        {32, "DedodUri Dravex Digital Output, Number %02d", false, false},
        {1, "Dedoduri Dravex NetObject", false, false},
        {1, "Talkback Highpass Filter", false, false},
        {1, "FX Global Tap Tempo", false, false},
        {16, "DedodUri Lumbra Manager %02d", false, false},
        {16, "DedodUri Fennix Manager %02d", false, false},
        {64, "Dynamics Unit %02d", false, false},
    };
    // clang-format on
    std::vector<std::string> expected;
    // Runs in step with the expected names, one pair per instance: relative update first, stored
    // status second.
    std::vector<std::pair<bool, bool>> flags;
    for (const sRow& row : rows)
        for (int n = 1; n <= row.mCount; ++n)
        {
            // The number has at least two digits, so instance 1 ends in 01 and instance 128 in
            // 128. A single object's name goes through %s and gets no number.
            char name[64];
            // The row's own name pattern, written in the table above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            if (row.mCount > 1)
                std::snprintf(name, sizeof name, row.mName, n);
            else
                std::snprintf(name, sizeof name, "%s", row.mName);
#pragma GCC diagnostic pop
            expected.push_back(name);
            flags.emplace_back(row.mRelative, row.mSendStored);
        }

    // Both flags are set on the entry, so a table row that took them from the entry instead of its
    // own columns would fail wherever the row says false.
    cSceneManager::sSceneObjectInfo entry;
    entry.mSceneNumber = 3;
    entry.mRelativeUpdate = true;
    entry.mSendStoredStatus = true;
    mManager->AddAllObjectsToSceneQueue(entry);
    const auto& queue = mManager->mActionQueue;
    // Checked before the subtraction below, which is unsigned and would wrap if the queue were
    // shorter than the table. Counting back from the end also frees the test from knowing how many
    // mix objects come first.
    ASSERT_GE(queue.size(), expected.size());
    const size_t first = queue.size() - expected.size();
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& queued = queue[first + i];
        // Stops at the first wrong name, because one extra or absent entry would shift all the
        // following ones.
        ASSERT_EQ(std::string(queued.mObjectName), expected[i]) << "store list entry " << i << " of the table";
        EXPECT_EQ(queued.mRelativeUpdate, flags[i].first) << expected[i];
        EXPECT_EQ(queued.mSendStoredStatus, flags[i].second) << expected[i];
        EXPECT_EQ(queued.mSceneNumber, 3) << expected[i];
    }
    mManager->mActionQueue.clear();
}

TEST_F(DedodUriSceneManagerTest, StoreList_StereoMainsAndMatrices)
{
    sMixerConfigurationSettings& config = mConfiguration.mMixer;
    config = sMixerConfigurationSettings();
    // Surround with a stereo main pair mixes both shapes: mains 1 and 2 appear as main 01 left and
    // right, 5 and 6 as main 05 left and right, and 3 and 4 stay mono.
    config.mMainMixMode = eMainMix51Surround;
    config.mMainLRStereo = true;
    config.mNumberOfMonoMatrices = 1;
    config.mNumberOfStereoMatrices = 1;
    cSceneManager::sSceneObjectInfo entry;
    mManager->AddAllObjectsToSceneQueue(entry);
    std::vector<std::string> names;
    for (const auto& queued : mManager->mActionQueue)
        names.emplace_back(queued.mObjectName);
    mManager->mActionQueue.clear();

    // Mains 1 and 5 as stereo pairs (16 + 2 each), 3 and 4 mono (8 each), then 7 + 14 matrix objects.
    ASSERT_GT(names.size(), 69u);
    // A stereo main lists 7 left objects, 7 right ones and then its two source selects, 16 in all.
    // So main 03 begins at 16, 04 at 24, 05 at 32 and the matrices at 48. A matrix has no source
    // select and takes 7 objects for each side.
    EXPECT_EQ(names[0], "Mix Delay, Main Channel 01 Left");
    EXPECT_EQ(names[7], "Mix Delay, Main Channel 01 Right");
    EXPECT_EQ(names[14], "Send Source Select, Main 01 Left");
    EXPECT_EQ(names[16], "Mix Delay, Main Channel 03 ");
    EXPECT_EQ(names[24], "Mix Delay, Main Channel 04 ");
    EXPECT_EQ(names[32], "Mix Delay, Main Channel 05 Left");
    EXPECT_EQ(names[48], "Mix Delay, Mono Matrix Channel 01 ");
    EXPECT_EQ(names[55], "Mix Delay, Stereo Matrix Channel 01 Left");
    EXPECT_EQ(names[68], "Insert, Stereo Matrix Channel 01 Right");
    EXPECT_EQ(names[69], "FX Send Mixer");
}

TEST_F(DedodUriSceneManagerTest, Recall_SendsTheGangingFirstAndWaitsForTheSystemBuilder)
{
    AddObject("Input Mixer");
    AddObject("Channel Ganging");
    AddObject("Mix Mixer");
    PutScene(4, {"Input Mixer", "Channel Ganging", "Mix Mixer"});
    ASSERT_NE(gSystemBuilder, nullptr);

    // With the builder busy, the ganging status alone may go out, and a tick must not change that.
    // Once the builder is idle the next tick sends the records, the ganging once more among them.
    gSystemBuilder->EnterBusy();
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    EXPECT_EQ(mLog, std::vector<std::string>({"Channel Ganging 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::PRE_RECALL);
    Tick();
    EXPECT_EQ(mLog.size(), 1u);

    gSystemBuilder->ExitBusy();
    Tick();
    EXPECT_EQ(mLog,
              std::vector<std::string>({"Channel Ganging 14", "Input Mixer 14", "Channel Ganging 14", "Mix Mixer 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

namespace
{
// Counts the finds the router is asked to answer.
class cFindCounter : public iDeliveryObserver
{
public:
    // Looks at each delivery but counts only requests addressed to the router with the find
    // method; other traffic passes uncounted.
    void MessageDelivering(const cKVNetMessage& message) override
    {
        if (message.mDestination == KVNet::cRouterHandle && message.mMethod == M_REG_FIND_OBJECT)
            ++mFinds;
    }
    int mFinds = 0;
};
}

TEST_F(DedodUriSceneManagerTest, Recall_SendsTheGangingFirstToTheObjectRegisteredNowUnderItsName)
{
    AddObject("Input Mixer");
    AddObject("Channel Ganging");
    PutScene(4, {"Input Mixer", "Channel Ganging"});
    const std::vector<std::string> recalled = {"Channel Ganging 14", "Input Mixer 14", "Channel Ganging 14"};
    cFindCounter finds;
    // The router keeps a pointer to this local object, so it has to be taken off again before the
    // test ends.
    gRegistryRouter->SetDeliveryObserver(&finds);
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    Tick();
    EXPECT_EQ(mLog, recalled);
    EXPECT_EQ(finds.mFinds, 0) << "the registry knows every object of this program";

    // The ganging object goes and comes back under another handle.
    const UWORD oldHandle = mObjects[1]->GetHandle();
    // Leaves an empty slot in the vector, and the new object is added at its end, hence back()
    // below. Resetting first means the name is free when the new object registers.
    mObjects[1].reset();
    AddObject("Channel Ganging");
    // If the new object got the old handle back, a handle remembered from the first recall would
    // still work and the test would prove nothing.
    ASSERT_NE(mObjects.back()->GetHandle(), oldHandle);
    mLog.clear();
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    Tick();
    gRegistryRouter->SetDeliveryObserver(nullptr);
    EXPECT_EQ(mLog, recalled);
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

TEST_F(DedodUriSceneManagerTest, Recall_BuilderThatStaysBusyOrAMissingGangingObjectDoesNotStopTheRecall)
{
    AddObject("Input Mixer");
    PutScene(4, {"Channel Ganging", "Input Mixer"});
    cTraceCapture trace;

    // No ganging object: the recall goes on at once.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    // The scene holds a ganging record but no object has that name. The record is passed over, and
    // there is nothing to wait for.
    EXPECT_EQ(mLog, std::vector<std::string>({"Input Mixer 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);

    // A builder that never finishes holds the recall for a bounded time only.
    AddObject("Channel Ganging");
    mLog.clear();
    gSystemBuilder->EnterBusy();
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    // Runs one tick fewer than the limit. The log must still hold just the early ganging status;
    // the single tick after the loop is the one that reaches the limit and lets the recall go on.
    for (int tick = 0; tick + 1 < tManager::cPreRecallBuilderWaitTicks; ++tick)
        Tick();
    EXPECT_EQ(mLog.size(), 1u);
    Tick();
    EXPECT_EQ(mLog, std::vector<std::string>({"Channel Ganging 14", "Channel Ganging 14", "Input Mixer 14"}));
    EXPECT_TRUE(trace.Contains("system builder stayed busy"));
    // Balances EnterBusy, which the recall's time limit leaves in force.
    gSystemBuilder->ExitBusy();
}

// A builder still making links after the ganging (a rebuilt system makes tens
// of thousands) is waited for past the bound, and the recall goes on once it
// is idle. Here each link made waits behind a unit's name that is given up
// within the bound.
TEST_F(DedodUriSceneManagerTest, Recall_WaitsForABuilderThatKeepsMakingLinks)
{
    AddObject("Input Mixer");
    AddObject("Channel Ganging");
    PutScene(4, {"Channel Ganging", "Input Mixer"});
    cTraceCapture trace;
    // Staying 50 ticks below the bound means that a unit's name is given up, and the next link
    // made, before the recall's wait would run out.
    constexpr int cGiveUpTicks = tManager::cPreRecallBuilderWaitTicks - 50;
    gSystemBuilder->SetTickLimits(25, cGiveUpTicks);
    cProbeObject a("A");
    cProbeObject b("B");
    // Queues four pairs: a link between two objects that exist, then one to a unit that does not
    // answer. Each good link after the first therefore comes one give-up time after the one
    // before.
    for (int link = 0; link < 4; ++link)
    {
        CreateAssignmentsUtility("A", UWORD(4096 + link), "B", 4096, false, 0, 0);
        CreateAssignmentsUtility("A", 4096, ("desk/Never " + std::to_string(link)).c_str(), 4096, false, 0, 0);
    }
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // Taken before any tick, so the count of four below covers exactly the good links of this
    // test.
    const ULONG linkedBefore = gSystemBuilder->GetLinkedCount();

    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    ASSERT_EQ(mLog.size(), 1u);
    // Three give-up times and ten ticks bring the builder past the fourth good link and into the
    // wait for the last unit. It is still busy but has made progress all along, so the recall must
    // still be held.
    for (int tick = 0; tick < 3 * cGiveUpTicks + 10; ++tick)
        Tick();
    EXPECT_EQ(gSystemBuilder->GetLinkedCount(), linkedBefore + 4);
    EXPECT_TRUE(gSystemBuilder->IsBusy());
    EXPECT_EQ(mLog.size(), 1u) << "the recall went on while the builder was making links";

    // The last name is given up within one more give-up time. The loop ends as soon as the builder
    // is idle, and the extra tick lets the manager notice it.
    for (int tick = 0; tick < cGiveUpTicks && gSystemBuilder->IsBusy(); ++tick)
        Tick();
    Tick();
    EXPECT_EQ(mLog, std::vector<std::string>({"Channel Ganging 14", "Channel Ganging 14", "Input Mixer 14"}));
    EXPECT_FALSE(trace.Contains("system builder stayed busy"));
    // Puts the builder's limits back to its defaults after the short ones used here.
    gSystemBuilder->SetTickLimits(cSystemBuilder::cDefaultLocalResendTicks, cSystemBuilder::cDefaultRemoteGiveUpTicks);
}

TEST_F(DedodUriSceneManagerTest, Recall_SetsTheCrossFadeOfItsScene)
{
    AddObject("Input Mixer");
    PutScene(2, {"Input Mixer"});
    cDedodUriScene scene = Stored(2);
    // The scene stores 640 and the recall turns it into 125 frames in the global that is checked
    // below.
    scene.mHeader.mCrossFadeTime = 640;
    ASSERT_TRUE(mStorage->SaveScene(2, scene));
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(2));
    EXPECT_EQ(gCrossFadeTimeInFrames, 125);
}

TEST_F(DedodUriSceneManagerTest, Recall_OfADamagedSceneSendsNothingAndReportsNoScene)
{
    AddObject("Input Mixer");
    PutScene(1, {"Input Mixer"});
    PutScene(6, {"Input Mixer"});
    // Scene 1 is recalled first, so that there is a current scene number the failed recall could
    // wrongly replace.
    Send(cSceneManager::RECALL_PARAMETER, Word(1));
    mLog.clear();
    mClient->ClearReceived();
    {
        // The block closes the file before the recall reads it. Cutting three bytes off the end
        // leaves a file that is there but incomplete, which is a different case from a scene that
        // was not stored.
        QFile file(mStorage->ScenePath(6));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() - 3);
    }
    cTraceCapture trace;
    Send(cSceneManager::RECALL_PARAMETER, Word(6));
    // Looks for recall statuses, method 14, rather than for an empty log. The scene number stays
    // at 1, while clients are told NO_SCENE.
    EXPECT_TRUE(std::none_of(mLog.begin(), mLog.end(), [](const std::string& l) { return l.find(" 14") != l.npos; }));
    EXPECT_EQ(mManager->CurrentSceneNumber(), 1);
    EXPECT_EQ(Announced(PARAMETER_BASE + 3), std::vector<UWORD>({NO_SCENE}));
}

TEST_F(DedodUriSceneManagerTest, Paste_OntoAnUnnamedSceneNamesItAndDropsEmbeddedRecalls)
{
    PutScene(2, {"Input Mixer", cEmbeddedSceneRecallObjectName, "Mix Mixer"}, "Verse");
    cDedodUriScene three = Stored(2);
    // Gives the source both things a paste treats differently: the embedded recalls, which are
    // dropped with their flag, and a recall filter, which is carried over.
    three.mHeader.mHasEmbeddedRecalls = true;
    three.mRecallFilter.mInputs[5].mGain = true;
    ASSERT_TRUE(mStorage->SaveScene(2, three));

    Send(cSceneManager::COPY_COMMAND, Word(2));
    Send(cSceneManager::PASTE_COMMAND, Word(8));

    const cDedodUriScene nine = Stored(8);
    // Scene numbers start at 0 and the names given to scenes at 1, so scene 8 becomes Scene 9. The
    // source's name, Verse, is not taken along.
    EXPECT_STREQ(nine.mHeader.mName, "Scene 9");
    EXPECT_FALSE(nine.mHeader.mHasEmbeddedRecalls);
    EXPECT_EQ(nine.mData.FindRecord(cEmbeddedSceneRecallObjectName), -1);
    EXPECT_GE(nine.mData.FindRecord("Mix Mixer"), 0);
    EXPECT_TRUE(nine.mRecallFilter.mInputs[5].mGain);
    EXPECT_EQ(Announced(PARAMETER_BASE + 4), std::vector<UWORD>({8}));

    // A named target keeps its name; a locked one is left alone.
    PutScene(9, {"Input Mixer"}, "Chorus");
    // No new copy is made, so what was copied can be pasted more than once.
    Send(cSceneManager::PASTE_COMMAND, Word(9));
    EXPECT_STREQ(Stored(9).mHeader.mName, "Chorus");
    EXPECT_GE(Stored(9).mData.FindRecord("Mix Mixer"), 0);
    Send(cSceneManager::SET_LOCKED_COMMAND, {0, 9, 1});
    // The source is changed and copied again, so that a paste into the locked scene would remove
    // its Mix Mixer record. Finding that record afterwards proves that the scene was left alone.
    PutScene(2, {"Delay, Input Channel 01"});
    Send(cSceneManager::COPY_COMMAND, Word(2));
    Send(cSceneManager::PASTE_COMMAND, Word(9));
    EXPECT_GE(Stored(9).mData.FindRecord("Mix Mixer"), 0);
}

TEST_F(DedodUriSceneManagerTest, Refit_AfterAConfigurationChangeClearsTheFlagOfAFilterOnAGoneBus)
{
    mConfiguration.mMixer = sMixerConfigurationSettings::Default();
    PutScene(0, {"Mix Mixer"});
    PutScene(1, {"Mix Mixer"});
    cDedodUriScene scene = Stored(0);
    // The last mono group is the bus that disappears when the group count drops by one, so a
    // filter on its gain has nothing left to act on.
    const int lastGroup = mConfiguration.mMixer.mNumberOfMonoGroups - 1;
    const UBYTE mix = mConfiguration.mMixer.GetNumberOfMixChannel(eChannelStripMonoGroup, UBYTE(lastGroup));
    // Guards the index into mMixes below, should the configuration have no bus for this group.
    ASSERT_LT(int(mix), 64);
    scene.mRecallFilter.mMixes[mix].mGain = true;
    scene.mHeader.mHasRecallFilters = true;
    ASSERT_TRUE(mStorage->SaveScene(0, scene));

    // From a show recall nothing is rescanned.
    mConfiguration.mMixer.mNumberOfMonoGroups = UBYTE(lastGroup);
    mManager->NewMixerConfiguration(true);
    Pump();
    EXPECT_TRUE(Stored(0).mHeader.mHasRecallFilters);
    EXPECT_TRUE(Announced(PARAMETER_BASE + 4).empty());

    // Now the stored scenes are scanned. Scene 0 loses its flag because its single filtered bus is
    // gone, and is announced; scene 1 had no flag, does not change and is not mentioned.
    mManager->NewMixerConfiguration(false);
    Pump();
    EXPECT_FALSE(Stored(0).mHeader.mHasRecallFilters);
    EXPECT_EQ(Announced(PARAMETER_BASE + 4), std::vector<UWORD>({0}));
}

TEST_F(DedodUriSceneManagerTest, RecallFilters_SetInNineMessagesFromOneSenderAndReadBack)
{
    PutScene(5, {"Mix Mixer"});
    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mInputs[3].mGain = true;
    filter.mOther.mGanging = true;

    // Packs one area of the filter into the sender's own message and sends it. The manager takes
    // no area number from the test, so the order of this table is the order the areas have to
    // arrive in.
    auto sendArea = [&](cProbeObject& from, int index) {
        cKVNetMessage& out = from.mOutMessage;
        using tFilter = cDedodUriSceneSafesOrRecallFilter;
        void (tFilter::*packs[])(cKVNetMessage&)
            const = {&tFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
                     &tFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage};
        (filter.*packs[index])(out);
        out.mConnectionId = 0;
        out.mDestination = mManager->GetHandle();
        out.mMethod = cSceneManager::SET_RECALL_FILTER_COMMAND;
        SyscallSendMessage(out);
        Pump();
    };

    cProbeObject other("Other Client");
    cTraceCapture trace;
    // The first of the nine messages holds just the scene number and opens the sequence for this
    // sender. The eight areas follow under the same method.
    Send(cSceneManager::SET_RECALL_FILTER_COMMAND, Word(5));
    for (int i = 0; i < 4; ++i)
        sendArea(*mClient, i);
    sendArea(other, 4); // not the sender of the sequence: refused
    EXPECT_TRUE(trace.Contains("from another sender refused"));
    // Starts again at area 4: the refused message neither ended the sequence nor counted as a part
    // of it.
    for (int i = 4; i < 8; ++i)
        sendArea(*mClient, i);

    const cDedodUriScene stored = Stored(5);
    EXPECT_TRUE(stored.mHeader.mHasRecallFilters);
    EXPECT_TRUE(stored.mRecallFilter.mInputs[3].mGain);
    EXPECT_TRUE(stored.mRecallFilter.mOther.mGanging);
    EXPECT_EQ(stored.mRecallFilter.mMixerConfiguration, mConfiguration.mMixer);
    EXPECT_EQ(Announced(PARAMETER_BASE + 4), std::vector<UWORD>({5}));

    // 271 answers the eight areas in order.
    mClient->ClearReceived();
    Send(tManager::GET_RECALL_FILTERS_COMMAND, Word(5));
    const auto replies = mClient->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 8u);
    cDedodUriSceneSafesOrRecallFilter readBack;
    // Areas are numbered from 1 when unpacked, so reply 0 is area 1. Each call fills its own part
    // of readBack, which is complete after the eighth.
    for (UBYTE i = 0; i < 8; ++i)
        EXPECT_TRUE(tManager::ExtractSceneRecallFilters(replies[i], UBYTE(i + 1), readBack));
    EXPECT_TRUE(readBack.mInputs[3].mGain);
    EXPECT_TRUE(readBack.mOther.mGanging);
}

TEST_F(DedodUriSceneManagerTest, HeaderEdits_ReachTheFileAndTheWorkingScene)
{
    AddObject("Input Mixer");
    PutScene(7, {"Input Mixer"}, "Old");
    // The recall makes scene 7 the working scene, so an edit has two places to reach: the file and
    // the copy in memory.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(7));
    ASSERT_EQ(mManager->SceneSceneNumber(), 7);

    // The scene number comes first, then the text with its closing zero.
    std::vector<UBYTE> rename = {0, 7, 'N', 'e', 'w', 0};
    Send(cSceneManager::SET_NAME_COMMAND, rename);
    // After the scene number the time follows high byte first: 0x0280 is 640.
    Send(cSceneManager::SET_CROSS_FADE_TIME_COMMAND, {0, 7, 0x02, 0x80});
    EXPECT_STREQ(Stored(7).mHeader.mName, "New");
    EXPECT_STREQ(mManager->WorkingScene().mHeader.mName, "New");
    EXPECT_EQ(Stored(7).mHeader.mCrossFadeTime, 640);
    EXPECT_EQ(mManager->WorkingScene().mHeader.mCrossFadeTime, 640);
    // An edit of the header must leave the records in the file as they were.
    EXPECT_GE(Stored(7).mData.FindRecord("Input Mixer"), 0);
}

TEST_F(DedodUriSceneManagerTest, RemoveEmbeddedRecall_ClearsTheFlagWhenTheLastGoes)
{
    PutScene(3, {cEmbeddedSceneRecallObjectName, "Mix Mixer", cEmbeddedSceneRecallObjectName});
    cDedodUriScene scene = Stored(3);
    scene.mHeader.mHasEmbeddedRecalls = true;
    ASSERT_TRUE(mStorage->SaveScene(3, scene));

    // The second word counts embedded recalls and not records: index 1 is the second of them,
    // though it is the third record. One remains, so the flag stays and nothing is announced.
    Send(cSceneManager::REMOVE_EMBEDDED_RECALL_COMMAND, {0, 3, 0, 1});
    EXPECT_TRUE(Stored(3).mHeader.mHasEmbeddedRecalls);
    EXPECT_TRUE(Announced(PARAMETER_BASE + 4).empty());
    // The remaining one has index 0. With it gone the flag falls, and that change is announced.
    Send(cSceneManager::REMOVE_EMBEDDED_RECALL_COMMAND, {0, 3, 0, 0});
    EXPECT_FALSE(Stored(3).mHeader.mHasEmbeddedRecalls);
    EXPECT_EQ(Stored(3).mData.FindRecord(cEmbeddedSceneRecallObjectName), -1);
    EXPECT_EQ(Announced(PARAMETER_BASE + 4), std::vector<UWORD>({3}));
}

// An embedded recall removed from the scene a recall holds leaves that
// recall whole; the next recall of the scene is without it.
TEST_F(DedodUriSceneManagerTest, RemoveEmbeddedRecall_FromTheSceneBeingRecalledWaitsForTheRecallToEnd)
{
    // The helper's assertions return only from the helper, so this wrapper is needed to stop the
    // test if the recall is not held.
    ASSERT_NO_FATAL_FAILURE(HoldARecallOfSceneFour());
    Send(cSceneManager::REMOVE_EMBEDDED_RECALL_COMMAND, {0, 4, 0, 0});
    // The file has changed already while the recall is still waiting; the held recall below must
    // nevertheless send the embedded record.
    EXPECT_EQ(Stored(4).mData.FindRecord(cEmbeddedSceneRecallObjectName), -1);
    EndTheHeldRecallWhole();

    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    EXPECT_EQ(mLog,
              std::vector<std::string>({"Channel Ganging 14", "Input Mixer 14", "Channel Ganging 14", "Mix Mixer 14"}));
}

// A scene deleted while a recall holds it: the recall goes on whole, and an
// embedded recall removed meanwhile edits the file, not the copy the recall
// walks, so the deleted records do not come back.
TEST_F(DedodUriSceneManagerTest, Delete_OfTheSceneBeingRecalledWaitsForTheRecallToEnd)
{
    ASSERT_NO_FATAL_FAILURE(HoldARecallOfSceneFour());
    // The delete comes first, so the removal that follows meets a scene without records. Saving
    // the recall's copy at that point would bring the deleted scene back, which the length of 0
    // rules out.
    Send(cSceneManager::DELETE_COMMAND, Word(4));
    Send(cSceneManager::REMOVE_EMBEDDED_RECALL_COMMAND, {0, 4, 0, 0});
    EXPECT_EQ(Stored(4).mData.mLength, 0u);
    EndTheHeldRecallWhole();

    // Only now is the scene read again from its file, and an empty scene sends nothing, not even
    // the ganging status.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(Stored(4).mData.mLength, 0u);
}

TEST_F(DedodUriSceneManagerTest, DownloadAndUpload_CarryHeaderEightFilterMessagesAndData)
{
    PutScene(2, {"Input Mixer", "Mix Mixer"}, "Intro");
    cDedodUriScene two = Stored(2);
    two.mRecallFilter.mInputs[9].mMute = true;
    two.mRecallFilter.mOther.mTalkbackHPF = true;
    two.mHeader.mHasRecallFilters = true;
    ASSERT_TRUE(mStorage->SaveScene(2, two));

    Send(cSceneManager::DOWNLOAD_COMMAND, Word(2));
    const auto replies = mClient->ReceivedWith(M_REPLY_OK);
    // The positions matter to whoever unpacks them: reply 0 is the header, 1 to 8 the filter
    // areas, 9 the data length and 10 the data itself. The upload expects the same order.
    ASSERT_EQ(replies.size(), 1u + 8u + 2u); // header, filters, length, one slice

    // The same messages pushed back as an upload file the same scene under 7.
    Send(cSceneManager::UPLOAD_START_COMMAND, Word(7));
    for (const cKVNetMessage& reply : replies)
    {
        // Only the payload is copied; Send supplies the addressing and the upload method.
        std::vector<UBYTE> payload(reply.Data(), reply.Data() + reply.mLength);
        Send(cSceneManager::UPLOAD_COMMAND, payload);
    }
    const cDedodUriScene seven = Stored(7);
    // Name and flags are compared as well, so an upload takes them from the sender, unlike a
    // paste, which keeps or makes a name for the target.
    EXPECT_EQ(seven.mHeader, two.mHeader);
    EXPECT_EQ(seven.mData, two.mData);
    EXPECT_EQ(seven.mRecallFilter, two.mRecallFilter);

    // Numbers that are no user scene get no answer.
    mClient->ClearReceived();
    Send(cSceneManager::DOWNLOAD_COMMAND, Word(MAX_SCENES));
    EXPECT_TRUE(mClient->Received().empty());
}

// A received scene is compared with the stored one as their files would
// hold them: one that differs from it in any one part, header field, flag of
// any filter area, the filter's configuration or a data byte, is written as
// its own file and announced; the same scene again is neither.
TEST_F(DedodUriSceneManagerTest, AnUploadDifferingInAnyOnePart_IsWrittenAsItsFileAndTheSameOneIsNot)
{
    // A file that cannot be opened gives an empty array. The check for emptiness further down
    // keeps two unreadable files from passing as equal.
    const auto fileBytes = [this](UWORD scene) {
        QFile file(mStorage->ScenePath(scene));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Scene 3 stored as given, then taken from its download onto scene 7.
    const auto take = [this](cDedodUriScene& value) {
        // Saving straight through the storage announces nothing, and the client's list is cleared
        // again before the upload starts. What Announced returns at the end thus comes from the
        // upload alone: scene 7 once, or nothing.
        EXPECT_TRUE(mStorage->SaveScene(3, value));
        mClient->ClearReceived();
        Send(cSceneManager::DOWNLOAD_COMMAND, Word(3));
        const std::vector<cKVNetMessage> parts = mClient->ReceivedWith(M_REPLY_OK);
        mClient->ClearReceived();
        Send(cSceneManager::UPLOAD_START_COMMAND, Word(7));
        for (const cKVNetMessage& part : parts)
            Send(cSceneManager::UPLOAD_COMMAND, std::vector<UBYTE>(part.Data(), part.Data() + part.mLength));
        // The whole upload is answered once and not part by part, whether or not the file was
        // written.
        EXPECT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 1u);
        return Announced() == std::vector<UWORD>{7};
    };
    PutScene(2, {"Input Mixer", "Mix Mixer"}, "Intro");
    cDedodUriScene base = Stored(2);
    base.mHeader.SetDescription("Opening");
    base.mHeader.mHasRecallFilters = true;
    base.mRecallFilter.mInputs[3].mGate = true;

    struct sCase
    {
        const char* mPart;
        void (*mChange)(cDedodUriScene&);
    };
    // Several cases pick the last element of an array, such as input 127, mix 63 and FX return 31,
    // or the last byte of a block, so a comparison that stops short of the end would miss them.
    const sCase cases[] = {
        {"name", [](cDedodUriScene& s) { s.mHeader.SetName("Intro 2"); }},
        {"description", [](cDedodUriScene& s) { s.mHeader.SetDescription("Opening act"); }},
        {"cross-fade time", [](cDedodUriScene& s) { s.mHeader.mCrossFadeTime = 256; }},
        {"lock", [](cDedodUriScene& s) { s.mHeader.mLocked = true; }},
        {"embedded recalls flag", [](cDedodUriScene& s) { s.mHeader.mHasEmbeddedRecalls = true; }},
        {"input processing flag", [](cDedodUriScene& s) { s.mRecallFilter.mInputs[127].mDirectOut = true; }},
        {"input send pan", [](cDedodUriScene& s) { s.mRecallFilter.mInputs[0].mSendPan[63] = true; }},
        {"mix matrix send", [](cDedodUriScene& s) { s.mRecallFilter.mMixes[63].mMatrixSendLevel[5] = true; }},
        {"FX return membership", [](cDedodUriScene& s) { s.mRecallFilter.mFXReturns[31].mMuteGroup[7] = true; }},
        {"DCA record", [](cDedodUriScene& s) { SceneSafeFlags::Bytes(s.mRecallFilter.mDCAs[31])[0] = 1; }},
        {"socket", [](cDedodUriScene& s) { SceneSafeFlags::Bytes(s.mRecallFilter.mSockets[127])[0] = 1; }},
        {"dynamics processors",
         [](cDedodUriScene& s) {
             UBYTE* flags = SceneSafeFlags::Bytes(s.mRecallFilter.mDynamicsProcessors);
             flags[sizeof(s.mRecallFilter.mDynamicsProcessors) - 1] = 1;
         }},
        {"filter configuration",
         [](cDedodUriScene& s) { s.mRecallFilter.mMixerConfiguration.mNumberOfMonoGroups = 8; }},
        {"data byte", [](cDedodUriScene& s) { s.mData.mData[s.mData.mLength - 1] ^= 1; }},
        {"data length",
         [](cDedodUriScene& s) {
             const UBYTE status[] = {9};
             ASSERT_TRUE(s.mData.AddRecord("Channel Ganging", status, 1));
         }},
    };
    cTraceCapture trace;
    for (const sCase& change : cases)
    {
        SCOPED_TRACE(change.mPart);
        // Scene 7 differs from the base on each pass: at first it does not exist, later it still
        // holds the changed scene of the case before. That is why this first upload must be
        // written.
        ASSERT_TRUE(take(base));
        const QByteArray before = fileBytes(7);
        ASSERT_FALSE(before.isEmpty());
        // The same scene again: the file stays as it is and nobody is told.
        EXPECT_FALSE(take(base));
        EXPECT_EQ(fileBytes(7), before);

        cDedodUriScene changed = base;
        change.mChange(changed);
        QByteArray expected;
        // The expected bytes come from writing the changed scene directly, without the manager.
        // They must differ from the old file, or the case would not test a change at all.
        ASSERT_TRUE(SceneFile::WriteScene(changed, expected));
        ASSERT_NE(expected, before);
        EXPECT_TRUE(take(changed));
        EXPECT_EQ(fileBytes(7), expected);
    }
    EXPECT_FALSE(trace.Contains("ERROR")) << trace.Printed();
}

TEST_F(DedodUriSceneManagerTest, DownloadOfTheCurrentSettings_CapturesTheLiveObjectsForTheRequester)
{
    AddObject("Input Mixer", {4, 5});
    // This is the last name in the store list, so finding its record shows that the capture went
    // through the list to its end.
    AddObject("Dynamics Unit 64", {6});
    Send(cSceneManager::DOWNLOAD_COMMAND, Word(CURRENT_SETTINGS_SCENE));
    const auto replies = mClient->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u + 8u + 2u);
    cSceneData data;
    ULONG length = 0;
    ASSERT_TRUE(cSceneData::UnpackLengthKVNetMessage(replies[9], length));
    ULONG position = 0;
    // The data message holds bytes without their total, which came in the message before it.
    // FindRecord needs mLength, so it is set by hand after unpacking.
    ASSERT_TRUE(data.UnpackKVNetMessage(replies[10], position));
    data.mLength = length;
    EXPECT_GE(data.FindRecord("Input Mixer"), 0);
    EXPECT_GE(data.FindRecord("Dynamics Unit 64"), 0);
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

TEST_F(DedodUriSceneManagerTest, Preview_EndRecallsTheStateFromItsStartUnlessAskedToCaptureAgain)
{
    AddObject("Input Mixer");
    // Entering preview captures the live objects into the preview scene. The capture reads
    // statuses and does not set them.
    Send(cSceneManager::PREVIEW_MODE_PARAMETER, {1});
    ASSERT_TRUE(mManager->PreviewMode());
    EXPECT_GE(mManager->PreviewScene().mData.FindRecord("Input Mixer"), 0);

    mLog.clear();
    Send(cSceneManager::PREVIEW_MODE_PARAMETER, {0});
    EXPECT_FALSE(mManager->PreviewMode());
    // The old state goes back with method 10 and not with the 14 of a scene recall.
    EXPECT_EQ(mLog, std::vector<std::string>({"Input Mixer 10"}));
}

TEST_F(DedodUriSceneManagerTest, ManualUpdate_RightMemberOfAStereoPairFollowsTheLeftRecord)
{
    // Pair 0 is made of inputs 1 and 2. Input 3 stays mono and is decided by its own record.
    mConfiguration.mInputs.mPairIsStereo[0] = 1;
    AddObject("Delay, Input Channel 01");
    AddObject("Delay, Input Channel 02");
    AddObject("Delay, Input Channel 03");
    PutScene(3, {"Delay, Input Channel 01", "Delay, Input Channel 02", "Delay, Input Channel 03"});
    PutScene(4, {"Delay, Input Channel 01"});
    Send(cSceneManager::SET_LOCKED_COMMAND, {0, 4, 1});

    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = mConfiguration.mMixer;
    filter.mInputs[1].mDelay = true; // the right member's own record is not used
    filter.mInputs[0].mDelay = false;
    filter.mInputs[2].mDelay = false;
    // The payload is a count of 2, then scenes 3 and 4. Scene 4 is locked. Input 2 is marked and
    // its left partner is not, so nothing may be updated.
    ApplyAbsoluteManualUpdate({0, 2, 0, 3, 0, 4}, filter);
    EXPECT_TRUE(mLog.empty());

    filter.mInputs[0].mDelay = true;
    ApplyAbsoluteManualUpdate({0, 2, 0, 3, 0, 4}, filter);
    // Marking the left record takes both members along, once each although two scenes were listed,
    // and the unmarked input 3 is left out. The scope falls back to none, so a further manual
    // update has to set it again, as the helper does.
    EXPECT_EQ(mLog, std::vector<std::string>({"Delay, Input Channel 01 15", "Delay, Input Channel 02 15"}));
    EXPECT_EQ(mManager->UpdateScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);
}

// A manual update of the FX sends' source selects reaches the last mono FX
// send as well as the first.
TEST_F(DedodUriSceneManagerTest, ManualUpdate_OfTheFXSendsReachesEveryMonoFXSend)
{
    mConfiguration.mMixer.mNumberOfMonoFXSends = 4;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 0;
    // Sends 1 and 4 are the two ends of the configured range; 2 and 3 are marked in the filter but
    // have neither an object nor a record here.
    AddObject("Send Source Select, Mono FX 01 ");
    AddObject("Send Source Select, Mono FX 04 ");
    PutScene(3, {"Send Source Select, Mono FX 01 ", "Send Source Select, Mono FX 04 "});

    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = mConfiguration.mMixer;
    for (int fx = 0; fx < 4; ++fx)
        filter.mFXSends[fx].mSendSourceSelect = true;
    ApplyAbsoluteManualUpdate({0, 1, 0, 3}, filter);
    // Two blanks stand before the number: one ends the object's name, the other is put in by the
    // log.
    EXPECT_EQ(mLog,
              std::vector<std::string>({"Send Source Select, Mono FX 01  15", "Send Source Select, Mono FX 04  15"}));
}

// A manual update of the FX units reaches the last unit and its return EQs
// as well as the first unit.
TEST_F(DedodUriSceneManagerTest, ManualUpdate_OfTheFXUnitsReachesTheFirstAndTheLastUnit)
{
    const std::vector<std::string> objects = {"FX Manager 01", "FX Manager 16", "Parametric EQ, FX Return Left 16",
                                              "Parametric EQ, FX Return Right 16"};
    for (const std::string& object : objects)
        AddObject(object.c_str());
    PutScene(3, objects);

    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = mConfiguration.mMixer;
    filter.mFX[0].mUnit = true;
    // Unit 16 sets two flags, one for the unit and one for its return EQs. The EQ flag covers left
    // and right together, and unit 1 has no EQ object here.
    filter.mFX[15].mUnit = true;
    filter.mFX[15].mFXPEQ = true;
    ApplyAbsoluteManualUpdate({0, 1, 0, 3}, filter);
    EXPECT_EQ(mLog,
              std::vector<std::string>({"FX Manager 01 15", "FX Manager 16 15", "Parametric EQ, FX Return Left 16 15",
                                        "Parametric EQ, FX Return Right 16 15"}));
}

TEST_F(DedodUriSceneManagerTest, ManualUpdate_ARefusedFilterAreaIsAnsweredOnceWithAFailure)
{
    AddObject("Delay, Input Channel 01");
    PutScene(3, {"Delay, Input Channel 01"});
    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    // One scene, number 3. The manager now waits for eight areas from this client.
    Send(cSceneManager::APPLY_UPDATE_COMMAND, {0, 1, 0, 3});

    cDedodUriScene carrier;
    carrier.mRecallFilter.mMixerConfiguration = mConfiguration.mMixer;
    mManager->SendRecallFilters(0, mClient->GetHandle(), PARAMETER_BASE + 7, carrier);
    Pump();
    const auto areas = mClient->ReceivedWith(PARAMETER_BASE + 7);
    ASSERT_EQ(areas.size(), 8u);
    mClient->ClearReceived();
    for (int index = 0; index < 3; ++index)
    {
        cKVNetMessage& out = mClient->mOutMessage;
        out = areas[index];
        // The third area is cut to one byte, too short to unpack, and no further areas are sent.
        // The failure must therefore come from this message and not from the end of the sequence.
        if (index == 2)
            out.SetLength(1); // a damaged area
        out.mConnectionId = 0;
        out.mSource = mClient->GetHandle();
        out.mDestination = mManager->GetHandle();
        out.mMethod = cSceneManager::APPLY_UPDATE_COMMAND;
        SyscallSendMessage(out);
        Pump();
    }
    // Gives the manager time for a second answer, which must not come: the sequence ends with one
    // failure and no update reaches the object.
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(mClient->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mClient->ReceivedWith(M_REPLY_OK).empty());
    EXPECT_TRUE(mLog.empty());
}

// The whole engine, built by its root with the default parts.
class DedodUriSceneManagerEngine : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        // The folders and the settings path must point into the temporary directory before the
        // engine is built. QSettings::setPath has no effect on settings objects that already
        // exist.
        cFileLocations::SetRootFolders(mTemp.filePath("home"), mTemp.filePath("data"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mTemp.filePath("settings"));
        mBox.reset(new cYKBox(nullptr, nullptr));
        Pump();
        // The box hands out a base pointer; the cast checks that the default parts include this
        // very manager.
        mManager = dynamic_cast<cZEMDedodUriSceneManager*>(mBox->GetSceneManager());
        ASSERT_NE(mManager, nullptr);
        mClient.reset(new cProbeObject("Scene Client", 8));
        Subscribe(*mManager, *mClient, PARAMETER_BASE + 3, cSceneManager::RECALL_COMPLETE_PARAMETER);
        Pump();
    }
    void TearDown() override
    {
        // Taken down in reverse order: the client, then the engine, then whatever messages they
        // left. The folders are reset after that, so the engine still has the temporary ones while
        // it shuts down.
        mClient.reset();
        mBox.reset();
        Pump();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    UWORD Handle(const char* name) const { return gRegistryRouter->LookupHandle(name); }
    void Send(UWORD destination, UWORD method, const std::vector<UBYTE>& payload)
    {
        // Clearing first means that the replies read afterwards belong to this message alone.
        mClient->ClearReceived();
        Post(destination, method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }
    void Command(UWORD method, UWORD scene) { Send(mManager->GetHandle(), method, {UBYTE(scene >> 8), UBYTE(scene)}); }
    std::vector<UBYTE> StatusOf(const char* name)
    {
        // An object that does not answer gives an empty status. Tests check their first status for
        // that, as two empty ones would compare equal.
        Send(Handle(name), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mClient->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return {};
        return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }
    void SetFader(UBYTE input, UWORD word)
    {
        Send(Handle("Input Mixer"), UWORD(cInputMixer::cMainGainBase + input), {UBYTE(word >> 8), UBYTE(word)});
    }
    static constexpr UWORD cZeroDB = 0x8000;
    // The two fader words are 0x0A00 = 2560 apart, which is 256 steps for each of the ten
    // decibels.
    static constexpr UWORD cMinus10dB = 0x7600;
    void SetFaders(UWORD word)
    {
        SetFader(0, word);
        SetFader(1, word);
    }
    // Leaves the message in the queue without pumping, so that two commands can be lined up and
    // delivered in one go.
    void PostCommand(UWORD method, UWORD scene)
    {
        const UBYTE payload[] = {UBYTE(scene >> 8), UBYTE(scene)};
        Post(mManager->GetHandle(), method, payload, 2, mClient->GetHandle());
    }
    void Store(UWORD scene)
    {
        Command(cSceneManager::STORE_COMMAND, scene);
        ASSERT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 1u) << "store of scene " << scene;
    }
    void ProtectFaderInScene(UWORD scene, UBYTE input)
    {
        // Opens the engine's scene files through a second storage object. The edit reaches the
        // manager because a recall reads the scene from its file.
        cZEMSceneStorageManager storage(cZEMSceneStorageManager::eDedodUriSceneStorage);
        cDedodUriScene value;
        ASSERT_TRUE(storage.LoadScene(scene, value));
        // The filter has to carry the configuration the engine runs with, so that it fits the
        // present buses.
        value.mRecallFilter.mMixerConfiguration = gYKIdentification->GetMixerConfiguration();
        // A set flag means that the item is kept from the recall, and the header flag marks the
        // scene as having a filter.
        value.mRecallFilter.mInputs[input].mGain = true;
        value.mHeader.mHasRecallFilters = true;
        ASSERT_TRUE(storage.SaveScene(scene, value));
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cYKBox> mBox;
    cZEMDedodUriSceneManager* mManager = nullptr;
    std::unique_ptr<cProbeObject> mClient;
};

TEST_F(DedodUriSceneManagerEngine, StoreAndRecall_RestoreTheEngineWhileFilteredItemsKeepTheirState)
{
    EXPECT_EQ(mBox->GetSceneManager()->GetUpdateFilter(), mManager->GetUpdateFilter());
    SetFaders(cZeroDB);
    const std::vector<UBYTE> stored = StatusOf("Input Mixer");
    ASSERT_FALSE(stored.empty());
    Store(0);
    Store(1);
    ProtectFaderInScene(1, 0);

    SetFaders(cMinus10dB);
    // Proves that moving the faders changes the status at all; without it the comparisons after
    // the recalls would say nothing.
    const std::vector<UBYTE> moved = StatusOf("Input Mixer");
    ASSERT_NE(moved, stored);

    // Scene 0 has no filter: everything comes back; undo returns to before it.
    Command(cSceneManager::RECALL_PARAMETER, 0);
    EXPECT_EQ(StatusOf("Input Mixer"), stored);
    EXPECT_EQ(mManager->CurrentSceneNumber(), 0);
    Send(mManager->GetHandle(), cSceneManager::UNDO_COMMAND, {});
    EXPECT_EQ(StatusOf("Input Mixer"), moved);

    // Scene 1 protects input 1's fader: input 2 comes back, input 1 stays.
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 1);
    EXPECT_NE(StatusOf("Input Mixer"), stored);
    // Putting input 1 back by hand makes the status equal again, so its fader was the one thing
    // the recall had left alone.
    SetFader(0, cZeroDB);
    EXPECT_EQ(StatusOf("Input Mixer"), stored);
}

TEST_F(DedodUriSceneManagerEngine, StoreAndRecall_BringBackAPatchAndAnFXProgramSetting)
{
    const char* const objects[] = {"Channel Mapper", "FX Manager 01"};
    // Takes both statuses as one value, so a single comparison covers the patch and the FX
    // setting.
    auto snapshot = [&] {
        std::vector<std::vector<UBYTE>> statuses;
        for (const char* name : objects)
            statuses.push_back(StatusOf(name));
        // The FX status's first byte is its format version, which a set status may move to the latest.
        if (!statuses[1].empty())
            statuses[1].erase(statuses[1].begin());
        return statuses;
    };
    const auto stored = snapshot();
    ASSERT_FALSE(stored[0].empty());
    ASSERT_FALSE(stored[1].empty());
    Store(2);

    Send(Handle("Channel Mapper"), 4257, {0, 0, 5}); // talkback source: rack input 6
    Send(Handle("FX Manager 01"), cFXManagerNetObject::P_WET_DRY, {0, 10});
    const auto moved = snapshot();
    // Both objects must have moved away from the stored state, or the recall would have nothing to
    // bring back.
    ASSERT_NE(moved[0], stored[0]);
    ASSERT_NE(moved[1], stored[1]);

    Command(cSceneManager::RECALL_PARAMETER, 2);
    EXPECT_EQ(snapshot(), stored);
}

TEST_F(DedodUriSceneManagerEngine, BackToBackRecalls_EachFilterGovernsOnlyItsOwnMessages)
{
    SetFaders(cZeroDB);
    const std::vector<UBYTE> stored = StatusOf("Input Mixer");
    Store(0);
    Store(1);
    ProtectFaderInScene(1, 0);
    SetFaders(cMinus10dB);

    // Scene 1 (input 1 safe) then scene 0 (no filter), delivered in one go:
    // scene 0's messages run without scene 1's filter.
    PostCommand(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 1);
    PostCommand(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 0);
    // Both recalls are handled in this one pump. If the first scene's filter still applied to the
    // second, input 1 would stay at -10 dB and the statuses would differ.
    Pump();
    EXPECT_EQ(StatusOf("Input Mixer"), stored);

    // And the other way round: scene 1's filter holds for its own messages.
    SetFaders(cMinus10dB);
    PostCommand(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 0);
    PostCommand(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 1);
    // Scene 0 brings both faders to 0 dB before scene 1 passes over input 1. If scene 1's filter
    // took hold too early, input 1 would remain at -10 dB.
    Pump();
    EXPECT_EQ(StatusOf("Input Mixer"), stored);
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

TEST_F(DedodUriSceneManagerEngine, GlobalSafe_HoldsThroughRecallsUndoAndARecallQueuedBehindAStore)
{
    SetFaders(cZeroDB);
    Store(0);
    const std::vector<UBYTE> stored = StatusOf("Input Mixer");

    // Makes input 1's fader safe for the whole desk and not for one scene. Scene 0 is stored
    // without a filter, so what is kept below is kept by this safe.
    cDedodUriSceneSafesOrRecallFilter safes;
    safes.mInputs[0].mGain = true;
    safes.AddInputSceneSafesOrRecallFilterToKVNetMessage(mClient->mOutMessage);
    mClient->mOutMessage.mConnectionId = 0;
    mClient->mOutMessage.mDestination = Handle("Scene safe manager");
    mClient->mOutMessage.mMethod = cSceneSafeManager::P_INPUT_AREA;
    SyscallSendMessage(mClient->mOutMessage);
    Pump();

    // Two steps prove the point: the status differs from the stored one, and setting input 1 by
    // hand removes the difference. The safe holds against scenes but does not block a direct fader
    // message.
    auto faderOneKeptOthersBack = [&](const char* path) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> now = StatusOf("Input Mixer");
        EXPECT_NE(now, stored);
        SetFader(0, cZeroDB);
        EXPECT_EQ(StatusOf("Input Mixer"), stored);
    };

    SetFaders(cMinus10dB);
    Command(cSceneManager::RECALL_PARAMETER, 0);
    faderOneKeptOthersBack("parameter 0");

    SetFaders(cMinus10dB);
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 0);
    faderOneKeptOthersBack("parameter 2");

    // Undo goes back to the state before the last parameter-0 recall, input 1 aside.
    SetFaders(cMinus10dB);
    Command(cSceneManager::RECALL_PARAMETER, 0);
    SetFader(0, cZeroDB);
    // Input 1 is now moved to 0 dB after the recall, so it differs from the -10 dB that undo would
    // restore.
    ASSERT_EQ(StatusOf("Input Mixer"), stored);
    Send(mManager->GetHandle(), cSceneManager::UNDO_COMMAND, {});
    EXPECT_NE(StatusOf("Input Mixer"), stored);
    // Undo took input 2 back to -10 dB, so this sets it by hand. The match that follows shows
    // input 1 still at 0 dB, which means undo respected the safe as well.
    SetFader(1, cZeroDB);
    EXPECT_EQ(StatusOf("Input Mixer"), stored);

    SetFaders(cMinus10dB);
    // The recall arrives while the store before it may still be collecting statuses. It has to run
    // afterwards with the safe in force, not be lost or sent unfiltered.
    PostCommand(cSceneManager::STORE_COMMAND, 5);
    PostCommand(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, 0);
    Pump();
    faderOneKeptOthersBack("queued behind a store");
}

} // namespace DedodUriSceneManagerTesting
