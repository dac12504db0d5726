#include "SceneTransferTestManager.h"

#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cMessageTally.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace SceneSyncTesting
{
using namespace SceneTransferTesting;
constexpr const char* cRemoteName = "Remote Scene Manager";

// Two managers in one process, each with its own scene folder: the local one
// is linked to the remote one as to the manager of a real unit.
class SceneSyncTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mLocalFolder.isValid());
        ASSERT_TRUE(mRemoteFolder.isValid());
        mLocalStorage = std::make_unique<cZEMSceneStorageManager>(mLocalFolder.path());
        mRemoteStorage = std::make_unique<cZEMSceneStorageManager>(mRemoteFolder.path());
        mClient = std::make_unique<cProbeObject>("Sync Client", 16);
        mLocal = std::make_unique<cTransferTestManager>("Local Scene Manager", *mLocalStorage, mLog);
        mRemote = std::make_unique<cTransferTestManager>(cRemoteName, *mRemoteStorage, mLog);
        Pump();
    }
    void TearDown() override
    {
        mLocal.reset();
        mRemote.reset();
        mClient.reset();
        cRouterFixture::TearDown();
    }

    void Send(cSceneManager& manager, UWORD method, std::vector<UBYTE> payload)
    {
        Post(manager.GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }
    // Scene 5 on the local side; scenes 0 and 3 on the remote side.
    void StoreBothSides()
    {
        cTestScene local = MakeScene("Local five", {{"Object A", {1, 2, 3}}}, 0x11);
        ASSERT_TRUE(mLocalStorage->SaveScene(5, local));
        cTestScene zero = MakeScene("Remote zero", {{"Object A", {4}}, {"Object B", {5, 6}}}, 0x22);
        // 80,022 bytes of data: slices of 35,000, 35,000 and 10,022 bytes.
        cTestScene three = MakeScene("Remote three", {{"Object C", std::vector<UBYTE>(40000, 0x33)},
                                                      {"Object D", std::vector<UBYTE>(40000, 0x44)}});
        ASSERT_TRUE(mRemoteStorage->SaveScene(0, zero));
        ASSERT_TRUE(mRemoteStorage->SaveScene(3, three));
    }
    static bool SameScene(cSceneStorageManagerBase& a, cSceneStorageManagerBase& b, UWORD scene)
    {
        cTestScene first;
        cTestScene second;
        a.LoadScene(scene, first);
        b.LoadScene(scene, second);
        return first == second;
    }
    static std::vector<UWORD> AllScenes()
    {
        std::vector<UWORD> scenes(MAX_SCENES);
        for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
            scenes[scene] = scene;
        return scenes;
    }
    size_t Count(UWORD method) const { return mClient->ReceivedWith(method).size(); }
    // The messages of the remote's scene 3 as a sender sends them: header,
    // filter, length, three slices.
    std::vector<cKVNetMessage> UploadMessagesOfRemoteThree()
    {
        mRemote->SendStoredScene(3, KVNet::cLocalConnection, mClient->GetHandle(), cSceneManager::UPLOAD_COMMAND);
        Pump();
        return mClient->ReceivedWith(cSceneManager::UPLOAD_COMMAND);
    }
    void SendUploadMessage(cSceneManager& manager, const cKVNetMessage& part)
    {
        Send(manager, cSceneManager::UPLOAD_COMMAND, std::vector<UBYTE>(part.Data(), part.Data() + part.mLength));
    }

    QTemporaryDir mLocalFolder;
    QTemporaryDir mRemoteFolder;
    std::unique_ptr<cZEMSceneStorageManager> mLocalStorage;
    std::unique_ptr<cZEMSceneStorageManager> mRemoteStorage;
    std::vector<std::string> mLog;
    std::unique_ptr<cProbeObject> mClient;
    std::unique_ptr<cTransferTestManager> mLocal;
    std::unique_ptr<cTransferTestManager> mRemote;
};

// The remote is master: every scene is fetched (its header first, the rest
// when it has more) and held aside, the manager's own scenes untouched,
// until all are taken over at once: each filed under its own number,
// filters and data of three slices included; a local scene the remote lacks
// becomes empty. Nothing is pushed back.
TEST_F(SceneSyncTest, LinkingWithTheRemoteAsMasterFetchesAllScenes)
{
    StoreBothSides();
    mLocal->SetRemoteSceneManager(cRemoteName, false);
    Pump();

    EXPECT_TRUE(mLocal->IsLinked());
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_TRUE(mLocal->mFiled.empty());
    EXPECT_TRUE(mLocal->IsHoldingReceivedScenes());
    cTestScene ownFive;
    ASSERT_TRUE(mLocalStorage->LoadScene(5, ownFive));
    EXPECT_STREQ(ownFive.mHeader.mName, "Local five");
    EXPECT_FALSE(mLocalStorage->LoadScene(0, ownFive));

    mLocal->TakeOverHeldScenes();
    EXPECT_FALSE(mLocal->IsHoldingReceivedScenes());
    EXPECT_EQ(mLocal->mFiled, AllScenes());
    EXPECT_TRUE(mRemote->mFiled.empty());
    for (UWORD scene : {0, 3, 5})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    cTestScene zero;
    ASSERT_TRUE(mLocalStorage->LoadScene(0, zero));
    EXPECT_EQ(zero.mFlags[0], 0x22);
    cTestScene five;
    mLocalStorage->LoadScene(5, five);
    EXPECT_FALSE(five.mHeader.mHasData);

    // Linked from then on: the remote's rename of a scene that is its header
    // alone comes over on the header and is not pushed back.
    Send(*mRemote, cSceneManager::SET_NAME_COMMAND, {0, 9, 'V', 'e', 'r', 's', 'e', 0});
    cTestScene nine;
    ASSERT_TRUE(mLocalStorage->LoadScene(9, nine));
    EXPECT_STREQ(nine.mHeader.mName, "Verse");
    EXPECT_TRUE(mRemote->mFiled.empty());
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
}

// A pull whose link goes before the manager is told to take the scenes
// over gives the held scenes up: the manager's own scenes stay as they were,
// none half replaced.
TEST_F(SceneSyncTest, APullGivenUpBeforeItsEndLeavesTheOwnScenesAsTheyWere)
{
    StoreBothSides();
    mLocal->SetRemoteSceneManager(cRemoteName, false);
    Pump();
    ASSERT_EQ(mLocal->HeldScenesCount(), size_t(MAX_SCENES));

    mLocal->SetRemoteSceneManager(nullptr, false);
    mLocal->TakeOverHeldScenes();

    EXPECT_EQ(mLocal->HeldScenesCount(), 0u);
    EXPECT_TRUE(mLocal->mFiled.empty());
    cTestScene five;
    ASSERT_TRUE(mLocalStorage->LoadScene(5, five));
    EXPECT_STREQ(five.mHeader.mName, "Local five");
    EXPECT_FALSE(mLocalStorage->LoadScene(0, five));
}

// The local side is master: scenes 0..499 are pushed in order (262, then the
// 263 sequence), each after the remote's acknowledgement of the one before;
// the remote's announcement of each pushed scene is not fetched back. A
// scene that is its header alone on both sides, with equal headers, stays
// where it is: here only scene 5 (local data) and scenes 0 and 3 (the
// remote's data, replaced by the local empty scenes) go.
TEST_F(SceneSyncTest, LinkingWithTheLocalSideAsMasterPushesAllScenesInOrder)
{
    StoreBothSides();
    // Named on one side only: the headers differ.
    cTestScene named;
    named.mHeader.SetName("Local seven");
    ASSERT_TRUE(mLocalStorage->SaveScene(7, named));
    named.mHeader.SetName("Remote eight");
    ASSERT_TRUE(mRemoteStorage->SaveScene(8, named));
    mLocal->SetRemoteSceneManager(cRemoteName, true);
    Pump();

    EXPECT_EQ(mRemote->mFiled, (std::vector<UWORD>{0, 3, 5, 7, 8}));
    EXPECT_FALSE(mLocal->IsHoldingReceivedScenes());
    for (UWORD scene : {7, 8})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    EXPECT_TRUE(mLocal->mFiled.empty());
    for (UWORD scene : {0, 3, 5})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);
}

// Once linked, a local rename pushes that scene once, and a scene stored on
// the remote is fetched through the remote's parameter 4.
TEST_F(SceneSyncTest, LinkedManagersExchangeEachChangeOnce)
{
    StoreBothSides();
    mLocal->SetRemoteSceneManager(cRemoteName, true);
    Pump();
    mRemote->mFiled.clear();
    mLocal->mFiled.clear();

    std::vector<UBYTE> rename = Word(7);
    for (char c : std::string("Chorus"))
        rename.push_back(UBYTE(c));
    rename.push_back(0);
    Send(*mLocal, cSceneManager::SET_NAME_COMMAND, rename);
    EXPECT_EQ(mRemote->mFiled, std::vector<UWORD>{7});
    EXPECT_TRUE(mLocal->mFiled.empty());
    cTestScene seven;
    mRemoteStorage->LoadScene(7, seven);
    EXPECT_STREQ(seven.mHeader.mName, "Chorus");

    cTestScene changed = MakeScene("Remote nine", {{"Object A", {9}}});
    ASSERT_TRUE(mRemoteStorage->SaveScene(9, changed));
    Send(*mRemote, cSceneManager::SET_NAME_COMMAND, {0, 9, 'V', 'e', 'r', 's', 'e', 0});
    EXPECT_EQ(mLocal->mFiled, std::vector<UWORD>{9});
    EXPECT_EQ(mRemote->mFiled, std::vector<UWORD>{7});
    EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, 9));
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
}

// A remote that never answers a fetch: the wait ends with an error trace,
// nothing is filed, and the sync moves on to the next scene.
TEST_F(SceneSyncTest, AnUnansweredFetchIsGivenUpAndTheSyncMovesOn)
{
    mRemote.reset();
    cProbeObject silent(cRemoteName, 16);
    Pump();
    mLocal->SetRemoteSceneManager(cRemoteName, false);
    Pump();
    ASSERT_EQ(silent.ReceivedWith(cSceneManager::HEADER_DOWNLOAD_COMMAND).size(), 1u);

    cTraceCapture trace;
    for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();

    EXPECT_TRUE(trace.Contains("did not answer"));
    EXPECT_EQ(mLocal->ScenesLeftOut(), std::vector<UWORD>{0});
    const auto fetches = silent.ReceivedWith(cSceneManager::HEADER_DOWNLOAD_COMMAND);
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[1].GetDataBufferUWORD(0), 1);
    EXPECT_EQ(mLocal->SyncQueueSize(), 499u);
    EXPECT_TRUE(mLocal->mFiled.empty());

    mLocal->SetRemoteSceneManager(nullptr, false);
    EXPECT_EQ(mLocal->State(), cSceneManager::LINK_CLEARED);
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_FALSE(mLocal->IsLinked());
}

// The link removed while a store waits for an object (the connection closing
// during a store) goes at once: the store goes on and files its scene, and
// nothing is queued for the remote that is gone.
TEST_F(SceneSyncTest, TheLinkRemovedDuringAStoreGoesAtOnceAndTheStoreGoesOn)
{
    // The silent object takes no status request and never answers: both
    // are said.
    const cExpectedTraces unanswered({"\"Silent Object\""});
    mLocal->SetRemoteSceneManager(cRemoteName, true);
    Pump();
    ASSERT_TRUE(mLocal->IsLinked());
    cProbeObject silent("Silent Object", 0);
    mLocal->mObjects = {"Silent Object"};
    Pump();
    Send(*mLocal, cSceneManager::STORE_COMMAND, Word(2));
    ASSERT_EQ(mLocal->State(), cSceneManager::AWAITING_OBJECT_REPLY);

    mLocal->SetRemoteSceneManager(nullptr, false);
    EXPECT_FALSE(mLocal->IsLinked());
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_EQ(mLocal->State(), cSceneManager::AWAITING_OBJECT_REPLY);

    cMessageTally tally;
    for (int tick = 0; tick < cSceneManager::cObjectReplyTimeoutTicks; ++tick)
        Tick();
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_EQ(tally.CountTo(mRemote->GetHandle(), cSceneManager::UPLOAD_START_COMMAND), 0u);
}

TEST_F(SceneSyncTest, AFailedSeekOfTheRemoteLeavesThePairsQueuedAndUnlinked)
{
    cTraceCapture trace;
    mLocal->SetRemoteSceneManager("Nobody Here", true);
    Pump();
    EXPECT_TRUE(trace.Contains("Seek Remote Scene Manager Failed"));
    EXPECT_FALSE(mLocal->IsLinked());
    EXPECT_EQ(mLocal->SyncQueueSize(), 500u);
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);
}

TEST_F(SceneSyncTest, TheSyncQueueHoldsEachPairOnce)
{
    mLocal->AddSceneToSyncQueue(3, cSceneManager::SYNC_SEND);
    mLocal->AddSceneToSyncQueue(3, cSceneManager::SYNC_SEND);
    mLocal->AddSceneToSyncQueue(3, cSceneManager::SYNC_FETCH);
    mLocal->AddSceneToSyncQueue(4, cSceneManager::SYNC_SEND);
    mLocal->AddSceneToSyncQueue(3, cSceneManager::SYNC_FETCH);
    EXPECT_EQ(mLocal->SyncQueueSize(), 3u);
}

// Uploads by command: the loopback test files scene 0 as scene 501; an upload
// to the current settings fills the working scene and files nothing.
TEST_F(SceneSyncTest, LoopbackTestAndCurrentSettingsUpload)
{
    StoreBothSides();
    Send(*mRemote, cSceneManager::LOOPBACK_TEST_COMMAND, {});
    EXPECT_EQ(mRemote->mFiled, std::vector<UWORD>{LOOPBACK_TEST_SCENE});
    cTestScene zero;
    cTestScene copy;
    mRemoteStorage->LoadScene(0, zero);
    ASSERT_TRUE(mRemoteStorage->LoadScene(LOOPBACK_TEST_SCENE, copy));
    EXPECT_TRUE(copy == zero);
    EXPECT_EQ(mRemote->State(), cSceneManager::IDLE);

    mRemote->mFiled.clear();
    mClient->ClearReceived();
    const std::vector<UBYTE> current = Word(CURRENT_SETTINGS_SCENE);
    Post(mRemote->GetHandle(), cSceneManager::UPLOAD_START_COMMAND, current.data(), 2, mRemote->GetHandle());
    mRemote->SendStoredScene(3, KVNet::cLocalConnection, mRemote->GetHandle(), cSceneManager::UPLOAD_COMMAND);
    Pump();
    EXPECT_TRUE(mRemote->mFiled.empty());
    EXPECT_FALSE(mRemote->IsUploadInProgress());
    EXPECT_STREQ(mRemote->Working().mHeader.mName, "Remote three");
    EXPECT_EQ(mRemote->Working().mData.mLength, 2u * (2 + 9 + 40000));
}

// An upload of the current settings is received apart from the working
// scene: a recall between two of its messages, and an upload that then stops
// and is given up, leave the recalled scene as it is stored.
TEST_F(SceneSyncTest, AnUploadOfTheCurrentSettingsLeavesARecalledSceneAlone)
{
    // The upload that stops is given up, and says so.
    const cExpectedTraces givenUp({"given up, nothing filed: its sender stopped sending"});
    StoreBothSides();
    cUpdatableObject object("Object A", mLog, {});
    // The first record names no object: a recall of scene 5 waits for its seek.
    cTestScene five = MakeScene("Remote five", {{"Object Gone", {1}}, {"Object A", {5, 5}}});
    ASSERT_TRUE(mRemoteStorage->SaveScene(5, five));
    Pump();
    const std::vector<cKVNetMessage> parts = UploadMessagesOfRemoteThree();
    ASSERT_EQ(parts.size(), 6u);
    auto sendPart = [&](size_t index) { SendUploadMessage(*mRemote, parts[index]); };
    auto recallFive = [&] {
        mLog.clear();
        object.mStatus.clear();
        Send(*mRemote, cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(5));
        EXPECT_EQ(mLog, std::vector<std::string>{"Object A 14"});
        EXPECT_EQ(object.mStatus, (std::vector<UBYTE>{5, 5}));
    };

    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(CURRENT_SETTINGS_SCENE));
    sendPart(0);
    sendPart(1);
    recallFive();
    for (size_t index = 2; index < parts.size(); ++index)
        sendPart(index);
    EXPECT_FALSE(mRemote->IsUploadInProgress());
    EXPECT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_STREQ(mRemote->Working().mHeader.mName, "Remote three");
    recallFive();

    // One that ends while a recall walks moves in once the recall has ended.
    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(CURRENT_SETTINGS_SCENE));
    for (size_t index = 0; index + 1 < parts.size(); ++index)
        sendPart(index);
    mLog.clear();
    const std::vector<UBYTE> fiveWord = Word(5);
    Post(mRemote->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, fiveWord.data(), 2,
         mClient->GetHandle());
    Post(mRemote->GetHandle(), cSceneManager::UPLOAD_COMMAND, parts.back().Data(), parts.back().mLength,
         mClient->GetHandle());
    Pump();
    EXPECT_EQ(mLog, std::vector<std::string>{"Object A 14"});
    EXPECT_EQ(object.mStatus, (std::vector<UBYTE>{5, 5}));
    EXPECT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 2u);
    EXPECT_STREQ(mRemote->Working().mHeader.mName, "Remote three");
    EXPECT_EQ(mRemote->Working().mData.mLength, 2u * (2 + 9 + 40000));

    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(CURRENT_SETTINGS_SCENE));
    sendPart(0);
    recallFive();
    for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();
    EXPECT_FALSE(mRemote->IsUploadInProgress());
    recallFive();
    EXPECT_TRUE(mRemote->mFiled.empty());
}

// A change on the remote while a client uploads a scene to this manager: the
// fetch it asks for waits for the upload, which is filed whole, and then runs.
TEST_F(SceneSyncTest, AFetchWaitsForAClientUploadInProgress)
{
    StoreBothSides();
    mLocal->SetRemoteSceneManager(cRemoteName, false);
    Pump();
    mLocal->TakeOverHeldScenes();
    mLocal->mFiled.clear();
    const std::vector<cKVNetMessage> parts = UploadMessagesOfRemoteThree();
    ASSERT_EQ(parts.size(), 6u);
    auto sendPart = [&](size_t index) { SendUploadMessage(*mLocal, parts[index]); };

    Send(*mLocal, cSceneManager::UPLOAD_START_COMMAND, Word(8));
    sendPart(0);
    sendPart(1);
    cTestScene nine = MakeScene("Remote nine", {{"Object A", {9}}});
    ASSERT_TRUE(mRemoteStorage->SaveScene(9, nine));
    Send(*mRemote, cSceneManager::SET_NAME_COMMAND, {0, 9, 'V', 'e', 'r', 's', 'e', 0});
    EXPECT_TRUE(mLocal->mFiled.empty());
    EXPECT_TRUE(mLocal->IsUploadInProgress());
    mClient->ClearReceived();
    for (size_t index = 2; index < parts.size(); ++index)
        sendPart(index);

    EXPECT_EQ(Count(M_REPLY_FAIL), 0u);
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(mLocal->mFiled, (std::vector<UWORD>{8, 9}));
    cTestScene eight;
    cTestScene three;
    ASSERT_TRUE(mLocalStorage->LoadScene(8, eight));
    ASSERT_TRUE(mRemoteStorage->LoadScene(3, three));
    EXPECT_EQ(eight.mData, three.mData);
    EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, 9));
    EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, 8));
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);

    // One that stops is given up at its time-out (and says so), and the
    // fetch runs then.
    const cExpectedTraces givenUp({"given up, nothing filed: its sender stopped sending"});
    mLocal->mFiled.clear();
    Send(*mLocal, cSceneManager::UPLOAD_START_COMMAND, Word(8));
    sendPart(0);
    Send(*mRemote, cSceneManager::SET_NAME_COMMAND, {0, 9, 'B', 'r', 'i', 'd', 'g', 'e', 0});
    EXPECT_TRUE(mLocal->mFiled.empty());
    mClient->ClearReceived();
    for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();
    EXPECT_EQ(Count(M_REPLY_FAIL), 1u);
    EXPECT_EQ(mLocal->mFiled, std::vector<UWORD>{9});
    EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, 9));
    EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, 8));
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
}

// The scene numbers an upload may start on: the user scenes to 499, the
// loopback test's 501 and the current settings; the numbers beside them are
// refused. A download answers the user scenes only.
TEST_F(SceneSyncTest, UploadsAndDownloadsTakeTheUserScenesToTheirLastAndRefuseTheNumbersBeside)
{
    // The numbers beside are refused, and each upload taken is left to run
    // out: both are said.
    const cExpectedTraces refusedAndGivenUp(
        {"Scene upload start: scene number", "given up, nothing filed: its sender stopped sending"});
    StoreBothSides();
    cTestScene last = MakeScene("Last", {{"Object A", {9}}});
    ASSERT_TRUE(mRemoteStorage->SaveScene(MAX_SCENES - 1, last));
    const struct
    {
        UWORD mScene;
        bool mTaken;
    } cases[] = {
        {0, true},
        {MAX_SCENES - 1, true},
        {MAX_SCENES, false},
        {LOOPBACK_TEST_SCENE, true},
        {LOOPBACK_TEST_SCENE + 1, false},
        {CURRENT_SETTINGS_SCENE, true},
        {UNDO_SCENE, false},
        {NO_SCENE, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mScene);
        const size_t failsBefore = Count(M_REPLY_FAIL);
        Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(c.mScene));
        EXPECT_EQ(mRemote->IsUploadInProgress(), c.mTaken);
        EXPECT_EQ(Count(M_REPLY_FAIL), failsBefore + (c.mTaken ? 0 : 1));
        for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
            Tick();
        ASSERT_FALSE(mRemote->IsUploadInProgress());
    }
    EXPECT_TRUE(mRemote->mFiled.empty());

    for (const auto& c : {std::make_pair(UWORD(MAX_SCENES - 1), true), std::make_pair(UWORD(MAX_SCENES), false)})
    {
        SCOPED_TRACE(c.first);
        mClient->ClearReceived();
        Send(*mRemote, cSceneManager::DOWNLOAD_COMMAND, Word(c.first));
        EXPECT_EQ(!mClient->ReceivedWith(M_REPLY_OK).empty(), c.second);
    }
}

// An upload belongs to the sender that started it; a data length above
// 299,999, an upload that stops and one that cannot be filed are refused,
// and the stored scene is unchanged.
TEST_F(SceneSyncTest, RefusedUploadsAreAnsweredFailAndChangeNothing)
{
    StoreBothSides();
    cProbeObject stranger("Stranger");
    Pump();
    cTestScene before;
    mRemoteStorage->LoadScene(0, before);
    cTestScene pushed = MakeScene("Pushed", {{"Object A", {7}}});

    cTraceCapture trace;
    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(0));
    // The header of another sender is refused; the starter's goes on.
    Post(mRemote->GetHandle(), cSceneManager::UPLOAD_COMMAND, nullptr, 0, stranger.GetHandle());
    Pump();
    EXPECT_EQ(stranger.ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mRemote->IsUploadInProgress());

    cKVNetMessage part;
    pushed.mHeader.CreateKVNetMessage(part);
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, std::vector<UBYTE>(part.Data(), part.Data() + part.mLength));
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, {0, 0});
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, {0x00, 0x04, 0x93, 0xE0});
    EXPECT_FALSE(mRemote->IsUploadInProgress());
    EXPECT_EQ(Count(M_REPLY_FAIL), 1u);

    // An upload that stops after its header is given up after the wait.
    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(0));
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, std::vector<UBYTE>(part.Data(), part.Data() + part.mLength));
    for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();
    EXPECT_FALSE(mRemote->IsUploadInProgress());
    EXPECT_EQ(Count(M_REPLY_FAIL), 2u);
    EXPECT_TRUE(trace.Contains("its sender stopped sending"));

    EXPECT_TRUE(mRemote->mFiled.empty());
    EXPECT_EQ(Count(M_REPLY_OK), 0u);

    // A whole upload whose scene cannot be filed is answered M_REPLY_FAIL.
    mRemote->mFailFiling = true;
    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(0));
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, std::vector<UBYTE>(part.Data(), part.Data() + part.mLength));
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, {0, 0});
    Send(*mRemote, cSceneManager::UPLOAD_COMMAND, {0, 0, 0, 0});
    EXPECT_EQ(mRemote->mFiled, std::vector<UWORD>{0});
    EXPECT_EQ(Count(M_REPLY_FAIL), 3u);
    cTestScene after;
    mRemoteStorage->LoadScene(0, after);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(Count(M_REPLY_OK), 0u);

    // While a store works on a scene, an upload to it or to the current
    // settings is refused.
    cMuteObject mute("Mute");
    mRemote->mObjects = {"Mute"};
    Send(*mRemote, cSceneManager::STORE_COMMAND, Word(4));
    ASSERT_EQ(mRemote->State(), cSceneManager::AWAITING_OBJECT_REPLY);
    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(4));
    Send(*mRemote, cSceneManager::UPLOAD_START_COMMAND, Word(CURRENT_SETTINGS_SCENE));
    EXPECT_FALSE(mRemote->IsUploadInProgress());
    EXPECT_EQ(Count(M_REPLY_FAIL), 5u);
}
}

namespace SceneSyncTesting
{
// Carries what is sent over connection 4 (the unit "desk") back into this
// process as arriving over that connection, so that the two managers talk
// as over a network; fetch requests may be lost on the way.
class cLoopbackUnitLayer : public iNetworkLayer
{
public:
    static constexpr UWORD cConnection = 4;

    void SendNetworkMessage(const cKVNetMessage& message) override
    {
        if (message.mMethod == cSceneManager::DOWNLOAD_COMMAND ||
            message.mMethod == cSceneManager::HEADER_DOWNLOAD_COMMAND)
        {
            mEvents.push_back((message.mMethod == cSceneManager::DOWNLOAD_COMMAND ? "fetch " : "header ") +
                              std::to_string(message.GetDataBufferUWORD(0)));
            if (mLoseFetches)
                return;
        }
        else if (message.mMethod == M_REPLY_FAIL && message.mDestination != KVNet::cRouterHandle)
        {
            mEvents.push_back("refused");
        }
        else if (message.mMethod == M_REPLY_OK && message.mLength == cSceneHeader::cMessageLength)
        {
            mEvents.push_back("scene"); // a header, alone or the first message of a fetched scene
        }
        cKVNetMessage arriving(message);
        arriving.mConnectionId = cConnection;
        // A data length past any scene's, as a garbled or foreign peer sends.
        if (mGarbleLength != 0 && message.mMethod == M_REPLY_OK && message.mLength == 4 &&
            message.GetDataBufferULONG(0) == mGarbleLength)
            arriving.SetDataBufferULONG(0, 0xFFFFFFFF);
        if (mHoldRepliesOf != KVNet::cNoHandle && message.mSource == mHoldRepliesOf &&
            (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL))
        {
            mHeld.push_back(arriving);
            return;
        }
        gRegistryRouter->PostLocalMessage(arriving);
    }
    // The replies held back arrive, in the order sent.
    void ReleaseReplies()
    {
        mHoldRepliesOf = KVNet::cNoHandle;
        for (const cKVNetMessage& message : mHeld)
            gRegistryRouter->PostLocalMessage(message);
        mHeld.clear();
    }
    void SendNetworkDatagramMessage(const cKVNetMessage& message) override { SendNetworkMessage(message); }
    UWORD FindConnection(const char* host) override
    {
        return std::string(host) == "desk" ? cConnection : KVNet::cNoConnection;
    }
    const char* GetHostNameFromConnId(UWORD id) override { return id == cConnection ? "desk" : ""; }
    UBYTE GetNumberOfConnections() override { return 1; }

    std::vector<std::string> mEvents;
    bool mLoseFetches = false;
    // A scene answer announcing this data length announces an impossible one.
    ULONG mGarbleLength = 0;
    // The replies of the object with this handle are held back until released.
    UWORD mHoldRepliesOf = KVNet::cNoHandle;
    std::vector<cKVNetMessage> mHeld;
};

// A remote that refuses to send one scene.
class cRefusingTestManager : public cTransferTestManager
{
public:
    cRefusingTestManager(cSceneStorageManagerBase& storage, std::vector<std::string>& log, UWORD refused)
        : cTransferTestManager(cRemoteName, storage, log)
        , mRefused(refused)
    {
    }
    void SceneDownload(cKVNetMessage& message) override
    {
        if (message.mLength >= 2 && message.GetDataBufferUWORD(0) == mRefused)
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        else
            cTransferTestManager::SceneDownload(message);
    }

private:
    const UWORD mRefused;
};

class SceneSyncOverANetworkTest : public SceneSyncTest
{
protected:
    void SetUp() override
    {
        SetNetworkLayer(&mNetwork);
        SceneSyncTest::SetUp();
    }
    void TearDown() override
    {
        SceneSyncTest::TearDown();
        SetNetworkLayer(nullptr);
    }
    void LinkToTheUnitsManager()
    {
        mLocal->SetRemoteSceneManager((std::string("desk/") + cRemoteName).c_str(), false);
        Pump();
    }
    static std::vector<std::string> Requests(const char* kind, std::initializer_list<int> scenes)
    {
        std::vector<std::string> requests;
        for (int scene : scenes)
            requests.push_back(kind + std::to_string(scene));
        return requests;
    }
    static std::vector<std::string> Headers(std::initializer_list<int> scenes) { return Requests("header ", scenes); }
    long Count(const char* kind) const
    {
        return std::count_if(mNetwork.mEvents.begin(), mNetwork.mEvents.end(),
                             [kind](const std::string& event) { return event.rfind(kind, 0) == 0; });
    }

    cLoopbackUnitLayer mNetwork;
};

// A remote on another unit is asked for the next scenes while it sends one,
// each scene's header first: only the scenes with more than a header (0 and
// 3) are asked for whole, and each answer is filed under its own number, in
// order.
TEST_F(SceneSyncOverANetworkTest, FetchesAreAskedForAheadAndFiledInOrder)
{
    StoreBothSides();
    LinkToTheUnitsManager();

    ASSERT_GE(mNetwork.mEvents.size(), 2 + cSceneManager::cFetchesAhead);
    const std::vector<std::string> first(mNetwork.mEvents.begin(),
                                         mNetwork.mEvents.begin() + 2 + cSceneManager::cFetchesAhead);
    std::vector<std::string> expected = Headers({0, 1, 2, 3, 4});
    expected.push_back("scene");
    EXPECT_EQ(first, expected);
    EXPECT_EQ(Count("header "), MAX_SCENES);
    EXPECT_EQ(Count("fetch "), 2);
    EXPECT_NE(std::find(mNetwork.mEvents.begin(), mNetwork.mEvents.end(), "fetch 0"), mNetwork.mEvents.end());
    EXPECT_NE(std::find(mNetwork.mEvents.begin(), mNetwork.mEvents.end(), "fetch 3"), mNetwork.mEvents.end());
    mLocal->TakeOverHeldScenes();
    EXPECT_EQ(mLocal->mFiled, AllScenes());
    for (UWORD scene : {0, 3, 5})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);
}

// The remote refuses scene 3 while scenes 4 to 7 are
// asked for after it: they are still filed under their own numbers, and the
// refused scene stays queued, asked for once more after the others.
TEST_F(SceneSyncOverANetworkTest, ARefusedFetchDoesNotShiftTheScenesAskedForAfterIt)
{
    cTraceCapture trace;
    StoreBothSides();
    mRemote.reset();
    mRemote = std::make_unique<cRefusingTestManager>(*mRemoteStorage, mLog, 3);
    Pump();
    LinkToTheUnitsManager();

    std::vector<UWORD> filed = AllScenes();
    filed.erase(filed.begin() + 3);
    mLocal->TakeOverHeldScenes();
    EXPECT_EQ(mLocal->mFiled, filed);
    for (UWORD scene : {0, 5})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    ASSERT_EQ(mLocal->SyncQueueSize(), 1u);
    EXPECT_EQ(mLocal->SyncQueue().front().mScene, 3);
    EXPECT_EQ(std::count(mNetwork.mEvents.begin(), mNetwork.mEvents.end(), std::string("refused")), 2);
}

// Fetches that are lost on the way: the running one is given up after its
// wait and left out of the sync; the others keep their places, none is asked
// for twice, and the next is asked for once they are all given up.
TEST_F(SceneSyncOverANetworkTest, LostFetchesAreGivenUpOneAtATimeAndNotAskedForAgain)
{
    cTraceCapture trace;
    mNetwork.mLoseFetches = true;
    LinkToTheUnitsManager();
    EXPECT_EQ(mNetwork.mEvents, Headers({0, 1, 2, 3, 4}));

    for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();

    EXPECT_TRUE(trace.Contains("did not answer for scene 1; it is left out of this sync"));
    EXPECT_EQ(mNetwork.mEvents, Headers({0, 1, 2, 3, 4}));
    EXPECT_EQ(mLocal->SyncQueueSize(), 499u);
    EXPECT_EQ(mLocal->ScenesLeftOut(), std::vector<UWORD>{0});
    EXPECT_TRUE(mLocal->mFiled.empty());

    for (int tick = 0; tick < 4 * cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();
    EXPECT_EQ(mNetwork.mEvents, Headers({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mLocal->ScenesLeftOut(), (std::vector<UWORD>{0, 1, 2, 3, 4}));
}

// The unit answers only after the wait for scene 0 has run out: each late
// answer is still filed under the scene it answers, in its turn, so scene 0
// is taken over after all and no scene gets another's data.
TEST_F(SceneSyncOverANetworkTest, LateAnswersAreFiledUnderTheScenesTheyAnswer)
{
    cTraceCapture trace;
    StoreBothSides();
    mNetwork.mHoldRepliesOf = mRemote->GetHandle();
    LinkToTheUnitsManager();
    for (int tick = 0; tick < cSceneManager::cTransferTimeoutTicks; ++tick)
        Tick();
    ASSERT_EQ(mLocal->ScenesLeftOut(), std::vector<UWORD>{0});
    const ULONG answersBefore = mLocal->RemoteAnswers();

    mNetwork.ReleaseReplies();
    Pump();

    mLocal->TakeOverHeldScenes();
    EXPECT_EQ(mLocal->mFiled, AllScenes());
    for (UWORD scene : {0, 3, 5})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    EXPECT_TRUE(mLocal->ScenesLeftOut().empty());
    EXPECT_GT(mLocal->RemoteAnswers(), answersBefore);
    EXPECT_FALSE(trace.Contains("malformed"));
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
    EXPECT_EQ(mLocal->State(), cSceneManager::IDLE);
}

// The unit's answer for scene 3 announces an impossible data length, and the
// rest of that answer (its three slices) still follows: the scene is left
// out with the reason traced, and no slice of it is taken as the answer to
// another scene's request, so every other scene is filed under its own
// number with its own contents.
TEST_F(SceneSyncOverANetworkTest, AGarbledAnswerIsLeftOutAndTheRestOfItAnswersNoOtherScene)
{
    cTraceCapture trace;
    StoreBothSides();
    cTestScene seven = MakeScene("Remote seven", {{"Object E", {7, 7}}}, 0x77);
    ASSERT_TRUE(mRemoteStorage->SaveScene(7, seven));
    mNetwork.mGarbleLength = 80022;
    LinkToTheUnitsManager();
    for (int tick = 0; tick < cSceneManager::cQuietTicksAfterGarble; ++tick)
        Tick();
    Pump();

    EXPECT_TRUE(trace.Contains("Scene data length 4294967295 refused"));
    EXPECT_EQ(mLocal->ScenesLeftOut(), std::vector<UWORD>{3});
    mLocal->TakeOverHeldScenes();
    std::vector<UWORD> filed = AllScenes();
    filed.erase(filed.begin() + 3);
    EXPECT_EQ(mLocal->mFiled, filed);
    for (UWORD scene : {0, 5, 7})
        EXPECT_TRUE(SameScene(*mLocalStorage, *mRemoteStorage, scene)) << scene;
    EXPECT_EQ(mLocal->SyncQueueSize(), 0u);
}

// The unit's connection closes while the pull waits for its answers, and
// those answers then arrive on a connection that took the same number: none
// is taken, the scenes received so far are given up, the manager's own
// scenes stay as they were, and what was not synchronised stays queued, so
// the sync is never taken as complete.
TEST_F(SceneSyncOverANetworkTest, TheUnitsConnectionClosingMidPullKeepsTheOwnScenes)
{
    cTraceCapture trace;
    StoreBothSides();
    mNetwork.mHoldRepliesOf = mRemote->GetHandle();
    LinkToTheUnitsManager();
    ASSERT_FALSE(mNetwork.mHeld.empty());

    gRegistryRouter->ConnectionTerminated(cLoopbackUnitLayer::cConnection);
    Pump();
    mNetwork.ReleaseReplies();
    Pump();

    EXPECT_TRUE(trace.Contains("the connection to the remote scene manager closed"));
    mLocal->TakeOverHeldScenes();
    EXPECT_TRUE(mLocal->mFiled.empty());
    cTestScene five;
    ASSERT_TRUE(mLocalStorage->LoadScene(5, five));
    EXPECT_EQ(five, MakeScene("Local five", {{"Object A", {1, 2, 3}}}, 0x11));
    EXPECT_EQ(mLocal->SyncQueueSize(), size_t(MAX_SCENES));
}
}
