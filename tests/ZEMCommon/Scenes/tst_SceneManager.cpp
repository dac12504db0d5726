/*
 * Runs a scene manager against an in-memory storage, three probe objects and a client, and checks
 * what comes out at each end. A test posts a command from the client and pumps the router; the
 * manager then asks the probes for their status or sets it. The probes and the manager's overrides
 * write to one shared log, so its order shows how capture, filter and set-status steps interleave.
 * The client collects replies and the parameter messages it subscribed to, while the storage shows
 * what was really filed. Scene numbers count from 0, but default names count from 1, so scene 4 is
 * "Scene 5".
 */
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include "TestSupport/cMessageTally.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cSyscall.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SceneManagerTesting
{
constexpr UWORD cStore = cSceneManager::STORE_COMMAND;

// A scene that has no recall filters: storing and restoring them succeed without touching the
// device, so what a test sees comes from the header and the records alone.
class cPlainScene : public cScene
{
public:
    bool StoreRecallFilters(QIODevice&) const override { return true; }
    bool RestoreRecallFilters(QIODevice&) override { return true; }
    std::unique_ptr<cScene> CreateEmptyScene() const override { return std::make_unique<cPlainScene>(); }
    void CopyRecallFilters(const cScene&) override {}
};

// Scenes in memory; a scene can be made unreadable and writes can be made to fail.
class cMemoryStorage : public cSceneStorageManagerBase
{
public:
    bool SaveScene(UWORD scene, cScene& value) override
    {
        // Checked before anything is touched, so a failed write leaves the earlier scene and its
        // unreadable mark as they were.
        if (mFailWrites)
            return false;
        auto& stored = mScenes[scene];
        if (!stored)
            stored = std::make_unique<cPlainScene>();
        // Copies into the scene object already held, so a pointer got from Find stays valid when
        // the same scene is saved again.
        stored->Copy(value);
        // A successful write makes the scene readable again. Tests use this the other way round: a
        // mark that is still there proves that no write took place.
        mUnreadable.erase(scene);
        ++mSaves;
        return true;
    }
    bool LoadScene(UWORD scene, cScene& value) override
    {
        // Both failures return false, but they differ in what the caller is left with: an
        // unreadable scene leaves value untouched, a scene that was never stored leaves it reset.
        if (mUnreadable.count(scene))
            return false;
        auto found = mScenes.find(scene);
        if (found == mScenes.end())
        {
            value.Reset();
            return false;
        }
        value.Copy(*found->second);
        return true;
    }
    bool LoadSceneHeader(UWORD scene, cSceneHeader& header) override
    {
        auto found = mScenes.find(scene);
        // On failure the header is left as the caller passed it.
        if (mUnreadable.count(scene) || found == mScenes.end())
            return false;
        header = found->second->mHeader;
        return true;
    }
    void DeleteScene(UWORD scene) override
    {
        mScenes.erase(scene);
        mUnreadable.erase(scene);
        // The number is noted even if no such scene was stored, so the list counts delete calls
        // and not scenes removed.
        mDeleted.push_back(scene);
    }

    // The scene stays owned by the map and may be edited in place to change what the next load
    // returns. The pointer dies when the scene is deleted; nullptr means that the scene isn't
    // stored.
    cPlainScene* Find(UWORD scene)
    {
        auto found = mScenes.find(scene);
        return found == mScenes.end() ? nullptr : found->second.get();
    }
    void Put(UWORD scene, const cScene& value)
    {
        auto& stored = mScenes[scene];
        stored = std::make_unique<cPlainScene>();
        stored->Copy(value);
    }

    std::map<UWORD, std::unique_ptr<cPlainScene>> mScenes;
    std::set<UWORD> mUnreadable;
    std::vector<UWORD> mDeleted;
    bool mFailWrites = false;
    int mSaves = 0;
};

// A scene object: answers method 11 with its status (or a refusal, or not at
// all) and logs the set-status messages it is given.
class cSceneObjectProbe : public cProbeObject
{
public:
    // How the probe treats a status request. A silent probe keeps the manager waiting until its
    // timeout, which tests use to hold a store open.
    enum eAnswer : UBYTE
    {
        eAnswerOk = 0,
        eAnswerFail = 1,
        eSilent = 2,
    };

    cSceneObjectProbe(const char* name, std::vector<std::string>& log, std::vector<UBYTE> status)
        : cProbeObject(name)
        , mLog(log)
        , mStatus(std::move(status))
    {
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case M_ALL_GET_CURRENT_STORE:
            // Logged before the answer is chosen, so a probe that refuses or stays silent still
            // shows that it was asked.
            mLog.push_back(std::string(GetName()) + " 11");
            // After the refusal the next test returns, since the answer isn't eAnswerOk, so a
            // refusal is not followed by a status reply.
            if (mAnswer == eAnswerFail)
                ReplyFail(message);
            if (mAnswer != eAnswerOk)
                return;
            PrepareReply(message, static_cast<UWORD>(mStatus.size()));
            // An empty vector may give a null data pointer, which memcpy must not be given even
            // for zero bytes.
            if (!mStatus.empty())
                std::memcpy(mOutMessage.Data(), mStatus.data(), mStatus.size());
            SyscallSendMessage(mOutMessage);
            return;
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            mLog.push_back(std::string(GetName()) + (message.mMethod == M_ALL_SET_CURRENT_STORE ? " 10" : " 14"));
            // Holds the payload of the last set-status message and replaces the one before. It
            // stays empty until the first arrives, so an empty mSet means the probe was never set.
            mSet.assign(message.Data(), message.Data() + message.mLength);
            return;
        default:
            cProbeObject::EntrypointMessage(message);
            return;
        }
    }

    // A reference to the log shared with the other probes and the manager, so it must outlive the
    // probe.
    std::vector<std::string>& mLog;
    std::vector<UBYTE> mStatus;
    std::vector<UBYTE> mSet;
    eAnswer mAnswer = eAnswerOk;
};

// Supplies the parts the base leaves to a derived class. Held scenes live in members, the object
// list is a plain list of names, and overrides that matter to a test leave a trace in the log or a
// counter. Those with empty bodies play no part in these tests.
class cTestSceneManager : public cSceneManager
{
public:
    cTestSceneManager(cSceneStorageManagerBase& storage, std::vector<std::string>& log)
        : cSceneManager("Test Scene Manager", storage, mWorking, mUpload, 16)
        , mLog(log)
    {
    }

    void SceneUpload(cKVNetMessage&) override {}
    void SetPreviewModeStatus(cKVNetMessage*) override {}
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override
    {
        for (const std::string& name : mObjects)
        {
            // Each queue entry is a copy of the given one with only the name changed, so whatever
            // else the caller set carries over to each object. The order of mObjects becomes the
            // order in which objects are asked.
            sSceneObjectInfo copy = entry;
            copy.SetObjectName(name.c_str());
            mActionQueue.push_back(copy);
        }
    }
    // Logs the number of the scene in hand. "filters 3" ahead of the " 14" lines shows that the
    // filters were set before the first object was.
    void SetRecallFilters() override { mLog.push_back("filters " + std::to_string(mSceneSceneNumber)); }
    bool UpdatemScene(UWORD scene) override
    {
        // The preview, update, undo and current-settings numbers stand for scenes held in memory,
        // so those are loaded from members. Other numbers go through the storage.
        if (cPlainScene* held = Held(scene))
            return LoadmScene(scene, held);
        return LoadmScene(scene);
    }
    bool SavemScene() override { return mStorage.SaveScene(mSceneSceneNumber, mScene); }
    void ResetmScene() override { mScene.Reset(); }
    void CopymSceneToUndoScene() override { mUndo.Copy(mScene); }
    void CopymSceneToUpdateScene() override { mUpdate.Copy(mScene); }
    void CopymSceneToPreviewScene() override { mPreview.Copy(mScene); }
    bool SavemUploadScene(UWORD) override { return true; }
    void SendSceneToRemoteSceneManager(UWORD, UWORD, UWORD) override {}
    void SceneDownload(cKVNetMessage&) override {}
    void SendCurrentSettings() override
    {
        // Keeps the captured scene where Held finds it, so that a later recall of
        // CURRENT_SETTINGS_SCENE has something to send.
        mCurrent.Copy(mScene);
        ++mCurrentSettingsSent;
    }
    bool SceneSetName(UWORD scene, std::string& name) override
    {
        return EditHeader(scene, [&](cSceneHeader& header) { header.SetName(name.c_str()); });
    }
    bool SceneSetDescription(UWORD scene, std::string& description) override
    {
        return EditHeader(scene, [&](cSceneHeader& header) { header.SetDescription(description.c_str()); });
    }
    bool SceneSetLocked(UWORD scene, bool locked) override
    {
        return EditHeader(scene, [&](cSceneHeader& header) { header.mLocked = locked; });
    }
    bool SceneSetCrossFadeTime(UWORD scene, UWORD time) override
    {
        return EditHeader(scene, [&](cSceneHeader& header) { header.mCrossFadeTime = time; });
    }
    void CopyScene(cKVNetMessage&) override {}
    void PasteScene(cKVNetMessage&) override {}
    void ExtractSceneRecallFilters(cKVNetMessage&) override {}
    void ApplyManualScopeSceneUpdate(cKVNetMessage&, int&) override {}
    void StoreUpdateSceneBase() override {}
    void ApplyCrossFadeTime(UWORD frames) override { mCrossFades.push_back(frames); }

    // The shared path of the four header edits: load the scene, change its header, write it back.
    // It returns true only if the scene was both loaded and saved; a scene that can't be loaded is
    // not edited or written.
    template<typename tEdit>
    bool EditHeader(UWORD scene, tEdit edit)
    {
        if (!UpdatemScene(scene))
            return false;
        edit(mScene.mHeader);
        // Set before the save and cleared only after it succeeds. When the save fails the flag
        // stays set, since mScene then holds an edit that the storage does not.
        mDirty = true;
        if (!SavemScene())
            return false;
        mDirty = false;
        return true;
    }
    // Maps the reserved scene numbers to the scenes held in memory; nullptr tells the caller to go
    // to the storage.
    cPlainScene* Held(UWORD scene)
    {
        switch (scene)
        {
        case PREVIEW_SCENE:
            return &mPreview;
        case UPDATE_BASE_SCENE:
            return &mUpdate;
        case UNDO_SCENE:
            return &mUndo;
        case CURRENT_SETTINGS_SCENE:
            return &mCurrent;
        default:
            return nullptr;
        }
    }
    // Puts the manager straight into a state without the steps that normally lead there, so each
    // cell of the state table can be tried on its own.
    void ForceState(eSceneManagerState state) { mState = state; }
    // Drops the working scene so that the next use has to load it. Tests need this after changing
    // a stored scene behind the manager's back.
    void DiscardSceneForTest() { DiscardmScene(); }

    std::vector<std::string>& mLog;
    // Names only, in store order. A name need not belong to a registered object, which is how
    // tests bring in one that can't be found.
    std::vector<std::string> mObjects;
    std::vector<UWORD> mCrossFades;
    cPlainScene mWorking;
    cPlainScene mUpload;
    cPlainScene mUndo;
    cPlainScene mUpdate;
    cPlainScene mPreview;
    cPlainScene mCurrent;
    int mCurrentSettingsSent = 0;
};

// Holds the cast of each test: a client, three probes named "Object A" to "Object C", the storage
// and the manager. SetUp leaves the manager subscribed to and the client's messages cleared.
class SceneManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mClient = std::make_unique<cProbeObject>("Scene Client", 16);
        for (const char* name : {"Object A", "Object B", "Object C"})
        {
            // The letter at index 7 of the name opens the status, so "Object B" answers {'B', 1,
            // 2} and a record can be traced to its object.
            const UBYTE first = UBYTE(name[7]);
            mObjects.push_back(std::make_unique<cSceneObjectProbe>(name, mLog, std::vector<UBYTE>{first, 1, 2}));
        }
        UseStorage(mStorage);
    }
    // Builds a new manager on the given storage, which must outlive that manager. A test that
    // passes a local storage has to reset mManager before the local goes out of scope.
    void UseStorage(cSceneStorageManagerBase& storage)
    {
        // The old manager goes first, so two managers are never alive together.
        mManager.reset();
        mManager = std::make_unique<cTestSceneManager>(storage, mLog);
        for (const auto& object : mObjects)
            mManager->mObjects.push_back(object->GetName());
        for (UWORD parameter : {4096, 4099, 4100, 4101, 4102, 4103, 4108})
            Subscribe(*mManager, *mClient, parameter, parameter);
        Pump();
        // Drops whatever the subscriptions brought in, so counts in a test start from zero.
        mClient->ClearReceived();
    }
    void TearDown() override
    {
        mObjects.clear();
        mClient.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }

    // Sends a command as the client, so replies come back to mClient, and pumps the router before
    // returning. Tests that need two commands under way at once post them themselves and pump
    // afterwards.
    void Command(UWORD method, std::vector<UBYTE> payload = {})
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }
    // High byte first, as the commands carry scene numbers: 640 becomes {2, 128}.
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
    // Lists the first word of each message the client got with this method, in order of arrival,
    // so one comparison checks both values and count.
    std::vector<UWORD> Words(UWORD method) const
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mClient->ReceivedWith(method))
            values.push_back(message.mLength >= 2 ? message.GetDataBufferUWORD(0) : 0xEEEE);
        return values;
    }
    size_t Count(UWORD method) const { return mClient->ReceivedWith(method).size(); }
    void Store(UWORD scene) { Command(cSceneManager::STORE_COMMAND, Word(scene)); }
    // A stored scene of the three objects, with the client's messages cleared.
    void StoreScene(UWORD scene, UWORD crossFade = 0)
    {
        Store(scene);
        // The time is written straight into the stored header. The manager may still hold the
        // scene it has just stored, so that copy is dropped or the recall would not see the new
        // time.
        if (crossFade)
        {
            cPlainScene* stored = mStorage.Find(scene);
            ASSERT_NE(stored, nullptr);
            stored->mHeader.mCrossFadeTime = crossFade;
            mManager->DiscardSceneForTest();
        }
        mClient->ClearReceived();
        mLog.clear();
    }

    // Object B goes, another object takes its place in the registry, and
    // Object B comes back with the status given; the log is cleared.
    std::unique_ptr<cSceneObjectProbe> RegisterObjectBAgain(std::vector<UBYTE> status)
    {
        mObjects[1].reset();
        // Created while Object B is absent, so that it can take the place B had. It is returned to
        // the caller because it must stay alive: a message sent under the old handle would then
        // show up in its mSet or in the log.
        auto stranger = std::make_unique<cSceneObjectProbe>("Stranger", mLog, std::vector<UBYTE>{'S'});
        mObjects[1] = std::make_unique<cSceneObjectProbe>("Object B", mLog, std::move(status));
        Pump();
        mLog.clear();
        return stranger;
    }

    // The log and the storage are declared ahead of the manager and probes that refer to them, so
    // they are destroyed after them.
    std::vector<std::string> mLog;
    cMemoryStorage mStorage;
    std::unique_ptr<cTestSceneManager> mManager;
    std::unique_ptr<cProbeObject> mClient;
    std::vector<std::unique_ptr<cSceneObjectProbe>> mObjects;
};

// The store-list example: each object in list order is asked for its status,
// its reply is filed as a record, and only then is the client answered and
// the scene announced.
TEST_F(SceneManagerTest, Store_FilesEachObjectInListOrder_ThenRepliesAndAnnounces)
{
    Store(4);

    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 11", "Object B 11", "Object C 11"}));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(Words(4100), std::vector<UWORD>{4});
    const cPlainScene* stored = mStorage.Find(4);
    ASSERT_NE(stored, nullptr);
    // The default name comes from the scene number plus one.
    EXPECT_STREQ(stored->mHeader.mName, "Scene 5");
    EXPECT_TRUE(stored->mHeader.mHasData);
    // One record takes 14 bytes: 2, then the name with its terminator (9 for "Object A"), then the
    // 3 status bytes. Three make 42, and the second one starts at offset 14.
    ASSERT_EQ(stored->mData.mLength, 3u * (2 + 9 + 3));
    sSceneRecord record;
    ASSERT_TRUE(stored->mData.GetRecord(14, record));
    EXPECT_STREQ(record.mName, "Object B");
    EXPECT_EQ(std::vector<UBYTE>(record.mStatus, record.mStatus + record.mStatusLength),
              (std::vector<UBYTE>{'B', 1, 2}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);

    // A named scene keeps its name on a new store.
    Command(cSceneManager::SET_NAME_COMMAND, {0, 4, 'K', 'i', 'c', 'k', 0});
    Store(4);
    EXPECT_STREQ(mStorage.Find(4)->mHeader.mName, "Kick");
    // Still 42 bytes: a new store replaces the records and does not append to them.
    EXPECT_EQ(mStorage.Find(4)->mData.mLength, 3u * 14);

    // The finished store forgot its requester: a stray reply in IDLE is only traced.
    mClient->ClearReceived();
    cTraceCapture capture;
    Post(mManager->GetHandle(), M_REPLY_OK, nullptr, 0, mObjects[0]->GetHandle());
    Pump();
    EXPECT_TRUE(capture.Contains("Cannot do this operation"));
    EXPECT_EQ(Count(M_REPLY_FAIL), 0u);
}

// A failed write must reach the client as one M_REPLY_FAIL, with no announcement on 4100, and must
// leave the earlier scene in force.
TEST_F(SceneManagerTest, Store_WriteFails_RepliesFailAndKeepsTheFiledScene)
{
    Store(2);
    // Differs from the filed {'A', 1, 2} in both length and values, so the unfiled capture would
    // be recognisable anywhere.
    mObjects[0]->mStatus = {9, 9};
    mStorage.mFailWrites = true;
    mClient->ClearReceived();
    cTraceCapture capture;

    Store(2);

    EXPECT_EQ(Count(M_REPLY_OK), 0u);
    EXPECT_EQ(Count(M_REPLY_FAIL), 1u);
    EXPECT_EQ(Count(4100), 0u);
    // Neither the file nor a later load sees the unfiled capture.
    mStorage.mFailWrites = false;
    // Moves the manager on to another scene with writes working again. If it wrote the unfiled
    // capture back on the way, the first status byte of scene 2 would be 9 and no longer 'A'.
    Store(3);
    EXPECT_EQ(mStorage.Find(2)->mData.FindRecord("Object A"), 0);
    sSceneRecord record;
    ASSERT_TRUE(mStorage.Find(2)->mData.GetRecord(0, record));
    EXPECT_EQ(record.mStatus[0], 'A');
}

// One store meets three ways an object can fail to give a status: a refusal, an unknown name and
// silence. None of them may stop the store, which still files Object C and answers OK.
TEST_F(SceneManagerTest, Store_ObjectsThatRefuseNeverAnswerOrAreMissing_AreSkipped)
{
    // The list becomes Object A, Nobody, Object B, Object C.
    mManager->mObjects.insert(mManager->mObjects.begin() + 1, "Nobody");
    mObjects[0]->mAnswer = cSceneObjectProbe::eAnswerFail;
    mObjects[1]->mAnswer = cSceneObjectProbe::eSilent;
    cTraceCapture capture;

    Store(0);
    // The refusal and the unknown name are passed over at once, but Object B is silent, so pumping
    // alone can't finish the store. The ticks below run out its wait.
    EXPECT_EQ(mManager->State(), cSceneManager::AWAITING_OBJECT_REPLY);
    for (int i = 0; i < cSceneManager::cObjectReplyTimeoutTicks; ++i)
        Tick();

    EXPECT_TRUE(capture.Contains("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for Object A"));
    EXPECT_TRUE(capture.Contains("Object could not be found - Nobody"));
    EXPECT_TRUE(capture.Contains("no answer from \"Object B\""));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    const cPlainScene* stored = mStorage.Find(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->mData.FindRecord("Object A"), -1);
    EXPECT_EQ(stored->mData.FindRecord("Object B"), -1);
    // FindRecord gives the offset of a record, or -1 if there is none. Offset 0 shows that the
    // skipped objects left no gap.
    EXPECT_EQ(stored->mData.FindRecord("Object C"), 0);
}

// A store takes each registered object's handle from the registry: no find
// goes to the router and no answer comes back, so an object costs only its
// request and its reply, however much else the router has to deliver. An
// object gone and registered again is asked under its new handle, never
// under the one a cache kept; one not registered is still sought, and skipped.
TEST_F(SceneManagerTest, Store_AsksRegisteredObjectsByTheirPresentHandleWithoutSeekingThem)
{
    // The one name that isn't registered, so the one find and the one router answer expected below
    // both belong to it.
    mManager->mObjects.push_back("Nobody");
    const auto finds = [](const cMessageTally& tally) {
        return tally.Count(
            [](const cMessageTally::sDelivery& delivery) { return delivery.mMethod == M_REG_FIND_OBJECT; });
    };
    const auto answers = [this](const cMessageTally& tally) {
        return tally.Count([this](const cMessageTally::sDelivery& delivery) {
            return delivery.mDestination == mManager->GetHandle() && delivery.mSource == KVNet::cRouterHandle;
        });
    };
    cTraceCapture capture;
    {
        // A tally of its own for each store, so the second count starts from zero and leaves out
        // the messages of registering Object B again.
        cMessageTally tally;
        Store(0);
        EXPECT_EQ(finds(tally), 1u);
        EXPECT_EQ(answers(tally), 1u);
    }
    EXPECT_TRUE(capture.Contains("Object could not be found - Nobody"));
    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 11", "Object B 11", "Object C 11"}));

    const auto stranger = RegisterObjectBAgain({'b', 7});
    mClient->ClearReceived();
    {
        cMessageTally tally;
        Store(0);
        EXPECT_EQ(finds(tally), 1u);
        EXPECT_EQ(answers(tally), 1u);
    }
    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 11", "Object B 11", "Object C 11"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    const cPlainScene* stored = mStorage.Find(0);
    ASSERT_NE(stored, nullptr);
    const long at = stored->mData.FindRecord("Object B");
    sSceneRecord record;
    // The sign is tested before the cast, since -1 turned into a ULONG would become a huge offset.
    ASSERT_TRUE(at >= 0 && stored->mData.GetRecord(ULONG(at), record));
    EXPECT_EQ(std::vector<UBYTE>(record.mStatus, record.mStatus + record.mStatusLength), (std::vector<UBYTE>{'b', 7}));
}

// A recall sends each record of a local object to the object registered
// under its name now, not to a handle cached before it went and came back.
TEST_F(SceneManagerTest, Recall_SendsToTheObjectRegisteredNowUnderTheRecordsName)
{
    StoreScene(1);
    const auto stranger = RegisterObjectBAgain({'b'});

    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(1));

    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 1", "Object A 14", "Object B 14", "Object C 14"}));
    // The recorded status is sent, not the {'b'} that the new Object B would report.
    EXPECT_EQ(mObjects[1]->mSet, (std::vector<UBYTE>{'B', 1, 2}));
    EXPECT_TRUE(stranger->mSet.empty());
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

// The lock guards a scene's content, name, description and existence. The cross-fade time, recall
// and the lock itself stay open, otherwise a locked scene could never be unlocked.
TEST_F(SceneManagerTest, LockedScene_RefusesStoreAddRenameDescribeDelete_AcceptsLockFadeAndRecall)
{
    StoreScene(7);
    Command(cSceneManager::SET_LOCKED_COMMAND, {0, 7, 1});
    ASSERT_TRUE(mStorage.Find(7)->mHeader.mLocked);
    mClient->ClearReceived();

    struct sRefused
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::vector<sRefused> refused = {
        {cStore, {0, 7}},
        {cSceneManager::ADD_OBJECT_COMMAND, {0, 7, 'X', 0}},
        {cSceneManager::SET_NAME_COMMAND, {0, 7, 'N', 0}},
        {cSceneManager::SET_DESCRIPTION_COMMAND, {0, 7, 'D', 0}},
        {cSceneManager::DELETE_COMMAND, {0, 7}},
    };
    for (const sRefused& request : refused)
    {
        // Cleared for each request, so the one refusal counted belongs to that request.
        mClient->ClearReceived();
        Command(request.mMethod, request.mPayload);
        EXPECT_EQ(Count(M_REPLY_FAIL), 1u) << request.mMethod;
        EXPECT_EQ(Count(M_REPLY_OK), 0u) << request.mMethod;
    }
    EXPECT_NE(mStorage.Find(7), nullptr);
    EXPECT_STREQ(mStorage.Find(7)->mHeader.mName, "Scene 8");

    // 2 * 256 + 128 = 640.
    Command(cSceneManager::SET_CROSS_FADE_TIME_COMMAND, {0, 7, 2, 128});
    EXPECT_EQ(mStorage.Find(7)->mHeader.mCrossFadeTime, 640);
    mLog.clear();
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, {0, 7});
    EXPECT_EQ(mLog.back(), "Object C 14");
    Command(cSceneManager::SET_LOCKED_COMMAND, {0, 7, 0});
    EXPECT_FALSE(mStorage.Find(7)->mHeader.mLocked);
}

// A recall through parameter 0 captures the undo scene, recalls, and reports
// completion only after its last set-status message; undo then recalls the
// capture and puts the previous current scene back. The request is relayed:
// another subscriber hears it, its sender does not hear it back.
TEST_F(SceneManagerTest, RecallThroughParameter0_CapturesUndoRecallsReportsThenUndoes)
{
    StoreScene(3);
    // Object B now reports something other than what scene 3 holds. The undo capture and the
    // recalled scene therefore differ, and mSet tells which of the two was sent.
    mObjects[1]->mStatus = {'b', 7};
    // Gives the manager a current scene before the recall, so there is a previous one for the undo
    // to return to.
    Command(cSceneManager::CURRENT_SCENE_PARAMETER, Word(1));
    cProbeObject observer("Scene Observer", 16);
    Subscribe(*mManager, observer, 4096, 4096);
    mClient->ClearReceived();

    Command(cSceneManager::RECALL_PARAMETER, Word(3));

    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 11", "Object B 11", "Object C 11", "filters 3", "Object A 14",
                                              "Object B 14", "Object C 14"}));
    EXPECT_EQ(Words(4101), std::vector<UWORD>{3});
    EXPECT_EQ(Words(4096), std::vector<UWORD>{});
    ASSERT_EQ(observer.ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(observer.ReceivedWith(4096)[0].GetDataBufferUWORD(0), 3);
    EXPECT_EQ(Words(4108), std::vector<UWORD>{3});
    EXPECT_EQ(Words(4099), std::vector<UWORD>{3});
    EXPECT_EQ(mObjects[1]->mSet, (std::vector<UBYTE>{'B', 1, 2}));
    EXPECT_EQ(mManager->CurrentSceneNumber(), 3);
    EXPECT_EQ(mManager->PreviousCurrentSceneNumber(), 1);

    mClient->ClearReceived();
    Command(cSceneManager::UNDO_COMMAND);
    // The status Object B reported just before the recall, taken from the undo capture. No stored
    // scene contains it.
    EXPECT_EQ(mObjects[1]->mSet, (std::vector<UBYTE>{'b', 7}));
    EXPECT_EQ(Words(4101), std::vector<UWORD>{1});
    EXPECT_EQ(Words(4108), std::vector<UWORD>{});
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

// Compares three recalls: a stored scene, the current settings, and a scene that was never stored.
TEST_F(SceneManagerTest, Recall_MethodDependsOnScene_EmptySceneReportsAtOnce)
{
    StoreScene(4);
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 4", "Object A 14", "Object B 14", "Object C 14"}));
    EXPECT_EQ(Words(4102), std::vector<UWORD>{4});

    // The current settings are set with method 10, without filter and safes.
    Store(CURRENT_SETTINGS_SCENE);
    EXPECT_EQ(mManager->mCurrentSettingsSent, 1);
    EXPECT_EQ(Count(M_REPLY_OK), 0u);
    mLog.clear();
    Command(cSceneManager::RECALL_PARAMETER, Word(CURRENT_SETTINGS_SCENE));
    // SetRecallFilters is still called, with the reserved number 65534; what sets this recall
    // apart is that the objects get method 10 and not 14.
    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 65534", "Object A 10", "Object B 10", "Object C 10"}));

    mLog.clear();
    mClient->ClearReceived();
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(9));
    // Nothing is stored under 9, so not even the filters are set, yet completion is reported with
    // the number asked for and not with NO_SCENE.
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(Words(4099), std::vector<UWORD>{9});
}

TEST_F(SceneManagerTest, Recall_CrossFadeFramesTruncate)
{
    // The pairs fit time * 50 / 256 with the fraction dropped: 640 gives 125, 65535 gives 12799
    // from 12799.8, and 1 gives 0.
    const std::vector<std::pair<UWORD, UWORD>> cases = {{640, 125}, {65535, 12799}, {1, 0}, {256, 50}};
    for (const auto& [time, frames] : cases)
    {
        EXPECT_EQ(CrossFadeTimeToFrames(time), frames);
        StoreScene(10, time);
        mManager->mCrossFades.clear();
        Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(10));
        // Exactly one call for each recall, even when the time comes to 0 frames.
        EXPECT_EQ(mManager->mCrossFades, std::vector<UWORD>{frames}) << time;
    }
}

// Here the scene loads but its records don't hold together. Only the first record is spoiled, yet
// none is sent and no filter is set, so the records have to be checked before the recall starts.
TEST_F(SceneManagerTest, Recall_DamagedRecords_SendNothingAndEndWithNoScene)
{
    StoreScene(5);
    // A record whose length runs past the data.
    mStorage.Find(5)->mData.mData[0] = 0x7F;
    mManager->DiscardSceneForTest();
    cTraceCapture capture;
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(5));
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(Words(4099), std::vector<UWORD>{NO_SCENE});
    EXPECT_TRUE(capture.Contains("records are damaged"));
}

// Here the scene can't be loaded at all. The recall makes 5 the current scene, fails to read it
// and goes back to 2, so 4101 is announced twice.
TEST_F(SceneManagerTest, Recall_UnreadableScene_SendsNothingPutsCurrentBackAndEndsWithNoScene)
{
    StoreScene(5);
    Command(cSceneManager::CURRENT_SCENE_PARAMETER, Word(2));
    mManager->DiscardSceneForTest();
    mStorage.mUnreadable.insert(5);
    mClient->ClearReceived();
    mLog.clear();
    cTraceCapture capture;

    Command(cSceneManager::RECALL_PARAMETER, Word(5));

    // The log need not be empty, because the undo capture may have asked the objects for their
    // status. Only set-status messages are ruled out.
    for (const std::string& line : mLog)
        EXPECT_EQ(line.find(" 14"), std::string::npos) << line;
    EXPECT_EQ(Words(4101), (std::vector<UWORD>{5, 2}));
    EXPECT_EQ(Words(4099), std::vector<UWORD>{NO_SCENE});
    EXPECT_EQ(mManager->CurrentSceneNumber(), 2);
    EXPECT_TRUE(capture.Logged("Scene 6 not recalled", EventLogger::eExplicitError));

    // Nor is the unread scene ever written back.
    Command(cSceneManager::SET_CROSS_FADE_TIME_COMMAND, {0, 5, 0, 1});
    // SaveScene would have erased the mark.
    EXPECT_EQ(mStorage.mUnreadable.count(5), 1u);
}

// The second recall's filter is set only once every set-status message of the
// first has been delivered, and each recall is reported after its own.
TEST_F(SceneManagerTest, BackToBackRecalls_NextFilterWaitsForLastMessageOfPrevious)
{
    StoreScene(1);
    StoreScene(2);
    // Cold cache for the first, warm for the second.
    Post(mManager->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(1).data(), 2,
         mClient->GetHandle());
    Post(mManager->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(2).data(), 2,
         mClient->GetHandle());
    Pump();

    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 1", "Object A 14", "Object B 14", "Object C 14", "filters 2",
                                              "Object A 14", "Object B 14", "Object C 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

// The two overlaps are treated differently: a store that meets a recall is refused and leaves no
// scene behind, while a recall that meets a store waits for its turn.
TEST_F(SceneManagerTest, StoreDuringRecallIsRefused_RecallDuringStoreIsQueued)
{
    StoreScene(1);
    Post(mManager->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(1).data(), 2,
         mClient->GetHandle());
    Post(mManager->GetHandle(), cStore, Word(8).data(), 2, mClient->GetHandle());
    Pump();
    EXPECT_EQ(Count(M_REPLY_FAIL), 1u);
    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 1", "Object A 14", "Object B 14", "Object C 14"}));
    EXPECT_EQ(mStorage.Find(8), nullptr);

    mLog.clear();
    mClient->ClearReceived();
    Post(mManager->GetHandle(), cStore, Word(8).data(), 2, mClient->GetHandle());
    Post(mManager->GetHandle(), cSceneManager::RECALL_PARAMETER, Word(1).data(), 2, mClient->GetHandle());
    Pump();
    // The store drains first; its requester is answered; then the recall
    // (no undo capture: the manager was busy) runs and reports.
    EXPECT_EQ(mLog, (std::vector<std::string>{"Object A 11", "Object B 11", "Object C 11", "filters 1", "Object A 14",
                                              "Object B 14", "Object C 14"}));
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(Words(4099), std::vector<UWORD>{1});
}

// A scene deleted while a recall walks it: the recall sends every record it
// started with, a header asked for meanwhile is the file's, and the working
// scene follows the file once the recall has ended.
TEST_F(SceneManagerTest, Delete_OfTheSceneBeingRecalledWaitsForTheRecallToEnd)
{
    StoreScene(4);
    // With no cached handles the recall has to wait before its first send, which lets the two
    // later commands in while it is running.
    mManager->ClearObjectCache();
    // The delete and the header download arrive while the recall waits for its first object.
    const std::vector<UBYTE> four = Word(4);
    Post(mManager->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, four.data(), 2, mClient->GetHandle());
    Post(mManager->GetHandle(), cSceneManager::DELETE_COMMAND, four.data(), 2, mClient->GetHandle());
    Post(mManager->GetHandle(), cSceneManager::HEADER_DOWNLOAD_COMMAND, four.data(), 2, mClient->GetHandle());
    Pump();

    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 4", "Object A 14", "Object B 14", "Object C 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
    EXPECT_EQ(mStorage.Find(4), nullptr);
    EXPECT_EQ(Words(4100), std::vector<UWORD>{4});
    std::vector<cKVNetMessage> headers;
    for (const cKVNetMessage& reply : mClient->ReceivedWith(M_REPLY_OK))
        if (reply.mLength == cSceneHeader::cMessageLength)
            headers.push_back(reply);
    ASSERT_EQ(headers.size(), 1u);
    // The empty name shows that the header was read from the storage, where the scene is already
    // gone, and not from the working scene still being recalled.
    EXPECT_STREQ(headers[0].GetDataBufferString(0), "");

    mLog.clear();
    mClient->ClearReceived();
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, four);
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(Words(4099), std::vector<UWORD>{4});
    // The working scene was emptied as well, and the check below shows that it did not bring the
    // deleted scene back by being written.
    EXPECT_EQ(mManager->mWorking.mData.mLength, 0u);
    EXPECT_EQ(mStorage.Find(4), nullptr);
}

TEST_F(SceneManagerTest, RecallQueue_HasACap)
{
    // The last object never answers, so the store stays open and each recall sent below has to
    // queue.
    mObjects[2]->mAnswer = cSceneObjectProbe::eSilent;
    Store(2);
    ASSERT_EQ(mManager->State(), cSceneManager::AWAITING_OBJECT_REPLY);
    cTraceCapture capture;
    for (size_t i = 0; i < cSceneManager::cMaxRecallQueue + 5; ++i)
        Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(1));
    EXPECT_EQ(mManager->RecallQueueSize(), cSceneManager::cMaxRecallQueue);
    // The queue takes cMaxRecallQueue recalls, and each of the five beyond that is dropped with
    // one trace line.
    EXPECT_EQ(capture.CountPrinted("Recall queue full"), 5);
}

// Every cell of the table from each state, with nothing queued: the actions
// on an empty queue do nothing, and only the refusing cells trace a refusal.
TEST_F(SceneManagerTest, StateMachine_EveryCell)
{
    // Next state and whether the cell refuses, as the table gives them. A
    // recall from IDLE or LINK_CLEARED goes on through PRE_RECALL (no
    // pre-recall work here) to RECALLING; a sync with nothing to sync goes
    // on through SYNCING back to IDLE.
    struct sCell
    {
        int mNext;
        bool mRefuses;
    };
    // Rows are states and columns are events, both by number. Row 0, column 4 holds {4, false}:
    // the event in state 0 is not refused and leaves the manager in state 4.
    const sCell table[7][7] = {
        {{0, true}, {0, true}, {0, false}, {0, false}, {4, false}, {0, false}, {0, false}},
        {{0, false}, {2, false}, {1, false}, {1, true}, {1, true}, {1, false}, {1, true}},
        {{0, false}, {0, false}, {2, false}, {2, true}, {2, true}, {2, false}, {1, true}},
        {{3, true}, {3, false}, {3, true}, {3, true}, {3, true}, {4, false}, {1, true}},
        {{4, false}, {4, false}, {4, true}, {4, true}, {4, true}, {0, false}, {1, true}},
        {{0, true}, {0, false}, {5, false}, {5, false}, {5, true}, {0, false}, {0, false}},
        {{0, true}, {6, false}, {0, false}, {0, false}, {4, false}, {0, false}, {0, false}},
    };
    for (int state = 0; state < 7; ++state)
    {
        for (int event = 0; event < 7; ++event)
        {
            // Set afresh for each cell, since the cell before may have moved the state.
            mManager->ForceState(static_cast<cSceneManager::eSceneManagerState>(state));
            cKVNetMessage message(0);
            message.mConnectionId = 0;
            message.mSource = mClient->GetHandle();
            // A new capture for each cell, so one cell's refusal can't be taken for the next
            // one's.
            cTraceCapture capture;
            mManager->ProcessEvent(static_cast<cSceneManager::eEvent>(event), &message);
            EXPECT_EQ(int(mManager->State()), table[state][event].mNext) << state << "/" << event;
            EXPECT_EQ(capture.Contains("Cannot do this operation"), table[state][event].mRefuses)
                << state << "/" << event;
            EXPECT_EQ(mManager->ActionQueueSize(), 0u);
        }
    }
    cTraceCapture capture;
    // One past the last event of the table, and without a message, so an unknown event has to be
    // turned away before the message is used.
    mManager->ProcessEvent(static_cast<cSceneManager::eEvent>(7), nullptr);
    EXPECT_TRUE(capture.Contains("Unknown Scene Manager Event"));
}

// A record whose object has gone is passed over and the recall goes on: Object C is still set and
// the manager returns to IDLE.
TEST_F(SceneManagerTest, Recall_MissingObjectRecordIsSkipped)
{
    StoreScene(1);
    mObjects.erase(mObjects.begin() + 1);
    mManager->ClearObjectCache();
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(1));
    EXPECT_EQ(mLog, (std::vector<std::string>{"filters 1", "Object A 14", "Object C 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
}

TEST_F(SceneManagerTest, AddAndRemoveObjects_FileBeforeReply_LastRecordDeletesTheScene)
{
    // Scene 6 doesn't exist yet, so adding an object creates it with its default name. The payload
    // is the scene number followed by the object's name and a terminator.
    Command(cSceneManager::ADD_OBJECT_COMMAND, {0, 6, 'O', 'b', 'j', 'e', 'c', 't', ' ', 'B', 0});
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    EXPECT_EQ(Words(4100), std::vector<UWORD>{6});
    ASSERT_NE(mStorage.Find(6), nullptr);
    EXPECT_STREQ(mStorage.Find(6)->mHeader.mName, "Scene 7");

    // Re-reading an object replaces its record in place.
    mObjects[1]->mStatus = {1, 2, 3, 4, 5};
    Command(cSceneManager::ADD_OBJECT_COMMAND, {0, 6, 'O', 'b', 'j', 'e', 'c', 't', ' ', 'B', 0});
    Pump();
    mManager->DiscardSceneForTest();
    // 2 + 9 + 5 = 16 bytes. A second record added next to the old one would have made it 30.
    EXPECT_EQ(mStorage.Find(6)->mData.mLength, 2u + 9 + 5);

    mClient->ClearReceived();
    Command(cSceneManager::REMOVE_OBJECTS_COMMAND, {0, 6, 'O', 'b', 'j', 'e', 'c', 't', ' ', 'B', 0});
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    // Object B was the one record left, so removing it deletes the scene and doesn't leave an
    // empty one stored.
    EXPECT_EQ(mStorage.Find(6), nullptr);
    EXPECT_EQ(mStorage.mDeleted, std::vector<UWORD>{6});
    EXPECT_EQ(Words(4100), std::vector<UWORD>{6});

    // A malformed removal is refused.
    mClient->ClearReceived();
    cTraceCapture capture;
    // One byte is too short to hold even the scene number.
    Command(cSceneManager::REMOVE_OBJECTS_COMMAND, {0});
    EXPECT_EQ(Count(M_REPLY_FAIL), 1u);
}

// An edit counts as done only when it has been written: the client gets OK after the save, and a
// failed save brings neither an OK nor an announcement on 4100.
TEST_F(SceneManagerTest, HeaderDownloadAndEdits_ReplyOnlyWhenFiled)
{
    StoreScene(3);
    Command(cSceneManager::HEADER_DOWNLOAD_COMMAND, Word(3));
    auto replies = mClient->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mLength, cSceneHeader::cMessageLength);
    EXPECT_STREQ(replies[0].GetDataBufferString(0), "Scene 4");

    // A name is cut to 20 characters.
    mClient->ClearReceived();
    std::vector<UBYTE> rename = {0, 3};
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz"))
        rename.push_back(UBYTE(c));
    rename.push_back(0);
    Command(cSceneManager::SET_NAME_COMMAND, rename);
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    // Of the 26 letters sent, 'a' to 't' are kept.
    EXPECT_STREQ(mStorage.Find(3)->mHeader.mName, "abcdefghijklmnopqrst");

    mStorage.mFailWrites = true;
    mClient->ClearReceived();
    cTraceCapture capture;
    Command(cSceneManager::SET_DESCRIPTION_COMMAND, {0, 3, 'x', 0});
    EXPECT_EQ(Count(M_REPLY_FAIL), 1u);
    EXPECT_EQ(Count(4100), 0u);
    Command(cSceneManager::SET_LOCKED_COMMAND, {0, 3, 1});
    // For the lock the failure is looked for in the trace, and the stored header must still be
    // unlocked.
    EXPECT_TRUE(capture.Contains("could not be filed"));
    EXPECT_FALSE(mStorage.Find(3)->mHeader.mLocked);
}

TEST_F(SceneManagerTest, ActionQueueSize_ReportedAtOnceThenEveryTenthTick)
{
    mObjects[0]->mAnswer = cSceneObjectProbe::eSilent;
    Store(1);
    Tick();
    auto reports = mClient->ReceivedWith(4103);
    ASSERT_EQ(reports.size(), 1u);
    // The entry being waited for still counts, so with Object A silent all three are in the queue.
    EXPECT_EQ(reports[0].GetDataBufferULONG(0), 3u);
    for (int i = 0; i < 8; ++i)
        Tick();
    // Nine ticks have passed since the store began, and there is still just the first report.
    EXPECT_EQ(mClient->ReceivedWith(4103).size(), 1u);
}

// With the scene files themselves: a damaged file is neither recalled nor
// written back by an edit, and a store replaces it whole.
TEST_F(SceneManagerTest, DamagedSceneFile_NotRecalledNorWrittenBack_StoreReplacesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    cZEMSceneStorageManager files(folder.path());
    UseStorage(files);
    const QString path = files.ScenePath(5);
    // The literal is split because 'd' and 'a' are hex digits and would otherwise be read as part
    // of the second \x escape. The length is 2 + 7 = 9.
    const QByteArray damaged("\x01\x01"
                             "damaged",
                             9);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    auto fileBytes = [&path] {
        QFile file(path);
        // A file that can't be opened reads as empty, so a deleted file fails the comparison with
        // the damaged bytes as well.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    cTraceCapture capture;

    Command(cSceneManager::RECALL_PARAMETER, Word(5));
    EXPECT_EQ(Words(4099), std::vector<UWORD>{NO_SCENE});
    for (const std::string& line : mLog)
        EXPECT_EQ(line.find(" 14"), std::string::npos) << line;

    Command(cSceneManager::SET_CROSS_FADE_TIME_COMMAND, {0, 5, 0, 1});
    Command(cSceneManager::SET_NAME_COMMAND, {0, 5, 'X', 0});
    Command(cSceneManager::ADD_OBJECT_COMMAND, {0, 5, 'O', 'b', 'j', 'e', 'c', 't', ' ', 'A', 0});
    EXPECT_EQ(fileBytes(), damaged);
    EXPECT_EQ(Count(M_REPLY_OK), 0u);
    // The rename and the added object are refused with a reply; the cross-fade command fails
    // without one.
    EXPECT_EQ(Count(M_REPLY_FAIL), 2u);

    Store(5);
    EXPECT_EQ(Count(M_REPLY_OK), 1u);
    // Read back into a separate scene, so the check rests on the file and not on what the manager
    // holds in memory.
    cPlainScene reread;
    EXPECT_TRUE(files.LoadScene(5, reread));
    // Objects A and B take 14 bytes each, which puts Object C at 28 in a scene built anew.
    EXPECT_EQ(reread.mData.FindRecord("Object C"), 2 * 14);

    // A missing file is an empty scene: recalled at once, nothing sent.
    mLog.clear();
    mClient->ClearReceived();
    Command(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(9));
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(Words(4099), std::vector<UWORD>{9});
    // The manager refers to files, a local of this test, and TearDown would destroy it only after
    // that local is gone.
    mManager.reset();
}
}
