#include "SceneTransferTestManager.h"

#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

namespace SceneUpdateTesting
{
using namespace SceneTransferTesting;
using cManager = cTransferTestManager;

class SceneUpdateTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        mStorage = std::make_unique<cZEMSceneStorageManager>(mFolder.path());
        mClient = std::make_unique<cProbeObject>("Update Client", 16);
        for (const char* name : {"Object A", "Object B", "Object C"})
            mObjects.push_back(std::make_unique<cUpdatableObject>(name, mLog, std::vector<UBYTE>{UBYTE(name[7]), 1}));
        mManager = std::make_unique<cManager>("Update Scene Manager", *mStorage, mLog);
        for (const auto& object : mObjects)
            mManager->mObjects.push_back(object->GetName());
        for (UWORD parameter : {4099, 4100, 4101, 4104, 4105, 4106, 4107})
            Subscribe(*mManager, *mClient, parameter, parameter);
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mObjects.clear();
        mClient.reset();
        cRouterFixture::TearDown();
    }

    void Command(UWORD method, std::vector<UBYTE> payload = {}, UWORD connection = 0)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle(), connection);
        Pump();
    }
    // Scenes 0 and 1 stored from the objects (A1 B1 C1 statuses), 2 locked, 3
    // empty; the manager holds scene 1.
    void StoreScenes()
    {
        for (UWORD scene : {2, 0, 1})
            Command(cSceneManager::STORE_COMMAND, Word(scene));
        cTestScene locked;
        ASSERT_TRUE(mStorage->LoadScene(2, locked));
        locked.mHeader.mLocked = true;
        ASSERT_TRUE(mStorage->SaveScene(2, locked));
        mLog.clear();
        mClient->ClearReceived();
    }
    size_t Count(UWORD method) const { return mClient->ReceivedWith(method).size(); }
    std::vector<int> Bytes(UWORD method) const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mClient->ReceivedWith(method))
            values.push_back(message.mLength ? message.GetDataBufferUBYTE(0) : -1);
        return values;
    }
    cUpdatableObject& Object(size_t index) { return *mObjects[index]; }
    // The apply message: the scene list, then the manual filter's object indices.
    static std::vector<UBYTE> Apply(std::vector<UWORD> scenes, std::vector<UBYTE> filter = {})
    {
        std::vector<UBYTE> payload = Word(UWORD(scenes.size()));
        for (UWORD scene : scenes)
        {
            payload.push_back(UBYTE(scene >> 8));
            payload.push_back(UBYTE(scene));
        }
        payload.insert(payload.end(), filter.begin(), filter.end());
        return payload;
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cZEMSceneStorageManager> mStorage;
    std::vector<std::string> mLog;
    std::unique_ptr<cProbeObject> mClient;
    std::vector<std::unique_ptr<cUpdatableObject>> mObjects;
    std::unique_ptr<cManager> mManager;
};

// Manual absolute update: the filter picks A and B; each gets 15 with its
// stored status for each updatable scene, its answer is filed in place, the
// locked and empty scenes are left alone and the requester is answered once
// the queue drains, with scope and mode back to none.
TEST_F(SceneUpdateTest, ManualAbsoluteUpdateFilesTheAnswersOfTheFilteredObjects)
{
    StoreScenes();
    Object(0).mUpdate = {0xA9, 9};
    Object(1).mUpdate = {0xB9, 9, 9};
    Command(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    Command(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    EXPECT_EQ(Bytes(4104), std::vector<int>{0});
    mClient->ClearReceived();

    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({0, 1, 2, 3}, {0, 1}));

    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 15 2", "Object B 15 2", "Object A 15 2", "Object B 15 2"}));
    EXPECT_EQ(Object(0).mUpdatePayloads[0], (std::vector<UBYTE>{'A', 1}));
    for (UWORD scene : {0, 1})
    {
        EXPECT_EQ(StoredStatus(*mStorage, scene, "Object A"), (std::vector<UBYTE>{0xA9, 9}));
        EXPECT_EQ(StoredStatus(*mStorage, scene, "Object B"), (std::vector<UBYTE>{0xB9, 9, 9}));
        EXPECT_EQ(StoredStatus(*mStorage, scene, "Object C"), (std::vector<UBYTE>{'C', 1}));
    }
    EXPECT_EQ(StoredStatus(*mStorage, 2, "Object A"), (std::vector<UBYTE>{'A', 1}));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(Bytes(4104), std::vector<int>{2});
    EXPECT_EQ(mManager->UpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

// Relative mode: an object that takes relative updates gets 19 with its base
// status then its stored status; the other gets 15 as in absolute mode. An
// object refusing its update leaves its record as it was.
TEST_F(SceneUpdateTest, RelativeUpdateSendsBaseAndStoredStatusOnlyToRelativeObjects)
{
    StoreScenes();
    cTestScene current = MakeScene("Current", {{"Object A", {'A', 5}}, {"Object B", {'B', 5}}});
    ASSERT_TRUE(mStorage->SaveScene(4, current));
    Command(cSceneManager::CURRENT_SCENE_PARAMETER, Word(4));
    mManager->mRelativeObjects = {"Object B"};
    Object(0).mUpdate = {0xA9, 9};
    Command(cSceneManager::SET_RELATIVE_UPDATE_MODE_COMMAND, {1});
    Command(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});

    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({0}, {0, 1}));

    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 15 2", "Object B 19 4"}));
    EXPECT_EQ(Object(1).mUpdatePayloads[0], (std::vector<UBYTE>{'B', 5, 'B', 1}));
    EXPECT_EQ(StoredStatus(*mStorage, 0, "Object A"), (std::vector<UBYTE>{0xA9, 9}));
    EXPECT_EQ(StoredStatus(*mStorage, 0, "Object B"), (std::vector<UBYTE>{'B', 1}));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
}

// Applies that update nothing answer at once: only locked and empty scenes,
// or a mode of none (the entries are traced and not sent).
TEST_F(SceneUpdateTest, AnApplyWithNothingToSendAnswersAtOnce)
{
    StoreScenes();
    Command(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    Command(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({2, 3}, {0, 1, 2}));
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(mManager->UpdateScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);

    mClient->ClearReceived();
    cTraceCapture trace;
    Command(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({0}, {0}));
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(trace.Contains("Incorrect eSceneUpdateMode in Auto Scope Update Stop"));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

// Auto update: 279 starts tracking on every object and captures the base;
// the apply offers each object's change for each scene, then stops tracking.
TEST_F(SceneUpdateTest, AutoUpdateStartsTracksAppliesAndStops)
{
    StoreScenes();
    Command(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    Command(cSceneManager::SET_AUTO_UPDATE_SCOPE_COMMAND, {1});
    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 18 1", "Object B 18 1", "Object C 18 1", "Object A 11",
                                              "Object B 11", "Object C 11"}));
    EXPECT_EQ(Bytes(4104), std::vector<int>{1});
    // The base holds the three objects' records.
    EXPECT_EQ(mManager->mHeld[UPDATE_BASE_SCENE].mData.mLength, 3u * (2 + 9 + 2));
    mLog.clear();
    mClient->ClearReceived();

    Object(2).mUpdate = {0xC9};
    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({1}));

    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 15 2", "Object B 15 2", "Object C 15 2", "Object A 18 0",
                                              "Object B 18 0", "Object C 18 0"}));
    EXPECT_EQ(StoredStatus(*mStorage, 1, "Object C"), (std::vector<UBYTE>{0xC9}));
    EXPECT_EQ(StoredStatus(*mStorage, 1, "Object A"), (std::vector<UBYTE>{'A', 1}));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(mManager->UpdateScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);
    EXPECT_EQ(mManager->UpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
}

TEST_F(SceneUpdateTest, AutoUpdateAppliedToNoSceneStillStopsTrackingAndAnswers)
{
    StoreScenes();
    Command(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    Command(cSceneManager::SET_AUTO_UPDATE_SCOPE_COMMAND, {1});
    mLog.clear();
    mClient->ClearReceived();
    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({2, 3}));
    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 18 0", "Object B 18 0", "Object C 18 0"}));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(mManager->UpdateScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);
}

// Losing the connection of the client that started an auto update stops
// tracking on every object and broadcasts scope none.
TEST_F(SceneUpdateTest, LosingTheUpdateRequesterCancelsTheAutoUpdate)
{
    Command(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    Command(cSceneManager::SET_AUTO_UPDATE_SCOPE_COMMAND, {1}, 7);
    mLog.clear();
    mClient->ClearReceived();
    mManager->ConnectionTerminated(3);
    Pump();
    EXPECT_TRUE(mLog.empty());

    mManager->ConnectionTerminated(7);
    Pump();
    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 18 0", "Object B 18 0", "Object C 18 0"}));
    EXPECT_EQ(Bytes(4104), std::vector<int>{2});
    EXPECT_EQ(mManager->UpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
}

// Scope commands and apply are refused while the manager is busy.
TEST_F(SceneUpdateTest, UpdateCommandsAreRefusedWhileBusy)
{
    // An object that never answers keeps the store running.
    cMuteObject mute("Mute");
    mManager->mObjects = {"Mute"};
    Command(cSceneManager::STORE_COMMAND, Word(0));
    ASSERT_EQ(mManager->State(), cSceneManager::AWAITING_OBJECT_REPLY);
    mClient->ClearReceived();
    cTraceCapture trace;
    Command(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Command(cSceneManager::SET_AUTO_UPDATE_SCOPE_COMMAND, {1});
    Command(cSceneManager::APPLY_UPDATE_COMMAND, Apply({0}));
    EXPECT_EQ(Count(M_REPLY_FAIL), 3u);
    EXPECT_EQ(trace.CountPrinted("SetAutoSceneUpdateScope in Non Idle State"), 2);
    EXPECT_TRUE(trace.Contains("ApplySceneUpdate when not Idle"));
    EXPECT_EQ(mManager->UpdateScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);
}

// The update status is kept for connections 1..70 only; parameter 10 gives
// the first status other than 2, and losing a connection puts its status back.
// A received status is relayed on both parameters to everyone but its sender:
// the client's own status (connection 0) is not told back to it, a status from
// connection 71 is.
TEST_F(SceneUpdateTest, UpdateStatusIsKeptForConnectionsOneToSeventy)
{
    Command(cSceneManager::UPDATE_STATUS_PARAMETER, {0}, 0);
    Command(cSceneManager::UPDATE_STATUS_PARAMETER, {1}, 71);
    EXPECT_EQ(mManager->OverallUpdateStatus(), cSceneManager::cNoUpdateStatus);
    EXPECT_EQ(Bytes(4105), (std::vector<int>{1}));
    EXPECT_EQ(Bytes(4106), (std::vector<int>{1}));

    Command(cSceneManager::UPDATE_STATUS_PARAMETER, {1}, 70);
    Command(cSceneManager::UPDATE_STATUS_PARAMETER, {0}, 3);
    EXPECT_EQ(mManager->OverallUpdateStatus(), 0);
    // A new subscriber to parameter 10 is told the overall status.
    cProbeObject newcomer("Newcomer", 16);
    Subscribe(*mManager, newcomer, 4106, 4106, true);
    ASSERT_EQ(newcomer.ReceivedWith(4106).size(), 1u);
    EXPECT_EQ(newcomer.ReceivedWith(4106)[0].GetDataBufferUBYTE(0), 0);
    mClient->ClearReceived();
    mManager->ConnectionTerminated(3);
    Pump();
    EXPECT_EQ(mManager->OverallUpdateStatus(), 1);
    EXPECT_EQ(Bytes(4105), std::vector<int>{2});
    EXPECT_EQ(Bytes(4106), std::vector<int>{2});
}

// Preview: entering captures the system and switches the hardware; leaving
// without a second byte recalls the state captured at entry with method 10
// and puts the scene before preview back on parameter 5.
TEST_F(SceneUpdateTest, LeavingPreviewRecallsTheStateCapturedAtEntry)
{
    Command(cSceneManager::CURRENT_SCENE_PARAMETER, Word(6));
    Command(cSceneManager::PREVIEW_MODE_PARAMETER, {1});
    EXPECT_EQ(mLog, (std::vector<std::string>{"preview on", "Object A 11", "Object B 11", "Object C 11"}));
    EXPECT_TRUE(mManager->PreviewMode());
    EXPECT_EQ(mManager->SceneBeforePreview(), 6);
    // Changes made during preview (a recall onto the silenced system).
    Object(0).mStatus = {'A', 7};
    Command(cSceneManager::CURRENT_SCENE_PARAMETER, Word(9));
    mLog.clear();
    mClient->ClearReceived();

    Command(cSceneManager::PREVIEW_MODE_PARAMETER, {0});

    EXPECT_EQ(mLog, (std::vector<std::string>{"preview off", "Object A 10", "Object B 10", "Object C 10"}));
    EXPECT_EQ(Object(0).mStatus, (std::vector<UBYTE>{'A', 1}));
    EXPECT_FALSE(mManager->PreviewMode());
    EXPECT_EQ(mManager->CurrentSceneNumber(), 6);
    EXPECT_FALSE(mClient->ReceivedWith(4101).empty());
    EXPECT_EQ(mClient->ReceivedWith(4101).back().GetDataBufferUWORD(0), 6);
}

// With a second byte not 0 the state reached during preview is captured
// first and that is recalled; losing the requester's connection leaves preview.
TEST_F(SceneUpdateTest, PreviewExitWithCaptureAndOnLossOfTheRequester)
{
    Command(cSceneManager::PREVIEW_MODE_PARAMETER, {1});
    Object(0).mStatus = {'A', 7};
    mLog.clear();
    Command(cSceneManager::PREVIEW_MODE_PARAMETER, {0, 1});
    EXPECT_EQ(mLog, (std::vector<std::string>{"preview off", "Object A 11", "Object B 11", "Object C 11", "Object A 10",
                                              "Object B 10", "Object C 10"}));
    EXPECT_EQ(Object(0).mStatus, (std::vector<UBYTE>{'A', 7}));

    Command(cSceneManager::PREVIEW_MODE_PARAMETER, {1}, 5);
    ASSERT_TRUE(mManager->PreviewMode());
    mLog.clear();
    mManager->ConnectionTerminated(5);
    Pump();
    EXPECT_FALSE(mManager->PreviewMode());
    EXPECT_EQ(mLog.front(), "preview off");
    EXPECT_EQ(Bytes(4107).back(), 0);
}
}
