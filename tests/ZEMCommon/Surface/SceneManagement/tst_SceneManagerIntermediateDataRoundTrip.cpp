/*
 * Runs a scene manager proxy against a real scene manager that stores its scenes in a temporary
 * folder, and checks that what the proxy caches or writes matches what the manager holds. Proxy
 * calls post messages, the router's ticks carry them to the manager and to one fake scene object,
 * and replies come back as listener calls that an owner object logs as text. Tests therefore act,
 * let the router settle, and only then look at the log, the proxy or the manager. The router must
 * be up before the object, manager and proxy are created, and go down after them.
 */
#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"

#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include "KVNet/Core/cSyscall.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SceneProxyRoundTrip
{
// A scene object: answers method 11 with its status.
class cSceneObject : public cProbeObject
{
public:
    cSceneObject(const char* name, std::vector<UBYTE> status)
        : cProbeObject(name)
        , mStatus(std::move(status))
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        // A recall sets the status; nothing to do for that here.
        if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
            return;
        if (message.mMethod != M_ALL_GET_CURRENT_STORE)
        {
            cProbeObject::EntrypointMessage(message);
            return;
        }
        // The reply is sized to the status before the copy, so for the fixture's status of {1, 2,
        // 3} the message has three bytes to receive.
        PrepareReply(message, UWORD(mStatus.size()));
        std::memcpy(mOutMessage.Data(), mStatus.data(), mStatus.size());
        SyscallSendMessage(mOutMessage);
    }

    std::vector<UBYTE> mStatus;
};

// A real scene manager of surface scenes over scene files: its store list is
// one object, and its recall filter travels as one 176-byte message.
class cRoundTripSceneManager : public cSceneManager
{
public:
    static constexpr UWORD cGetRecallFilterCommand = 271;

    // The base constructor runs before mWorking and mUpload are constructed, so it may keep
    // references to them but must not read their contents.
    explicit cRoundTripSceneManager(cSceneStorageManagerBase& storage)
        : cSceneManager("Surface Scene Manager", storage, mWorking, mUpload, 16)
    {
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        // Only the filter request is answered here; every other method takes the real manager's
        // own dispatch, which is what the tests exercise.
        if (message.mMethod != cGetRecallFilterCommand)
        {
            cSceneManager::EntrypointMessage(message);
            return;
        }
        cSurfaceScene stored;
        // The length test comes first because reading the scene number needs two bytes. A short
        // request and a scene that cannot be loaded both end in the same failure reply.
        if (message.mLength < 2 || !mStorage.LoadScene(message.GetDataBufferUWORD(0), stored))
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        SendFilter(message.mConnectionId, message.mSource, M_REPLY_OK, stored);
    }

    void SceneUpload(cKVNetMessage& message) override { ReceiveSceneUploadMessage(message, 1); }
    void SetPreviewModeStatus(cKVNetMessage* message) override { ChangePreviewMode(message, false); }
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override
    {
        // The copy keeps the other fields of the entry it was given. The name must match the
        // object the fixture creates, since the manager addresses it by name and the second test
        // looks up its record under that name.
        sSceneObjectInfo copy = entry;
        copy.SetObjectName("Object A");
        copy.mSendStoredStatus = true;
        mActionQueue.push_back(copy);
    }
    void SetRecallFilters() override {}
    // The undo, update-base and preview scenes and the current settings are kept in memory.
    bool UpdatemScene(UWORD scene) override
    {
        if (scene < MAX_SCENES)
            return LoadmScene(scene);
        // On first use of a number, operator[] creates an empty scene for it. Map elements keep
        // their address when others are added, so the pointer handed over stays valid.
        return LoadmScene(scene, &mHeld[scene]);
    }
    bool SavemScene() override { return mStorage.SaveScene(mSceneSceneNumber, mScene); }
    void ResetmScene() override { mScene.Reset(); }
    void CopymSceneToUndoScene() override {}
    void CopymSceneToUpdateScene() override {}
    void CopymSceneToPreviewScene() override {}
    // Saves mUpload directly, so the uploaded parts, including the filter read by
    // ExtractSceneRecallFilters, must already be in it.
    bool SavemUploadScene(UWORD scene) override { return mStorage.SaveScene(scene, mUpload); }
    void SendSceneToRemoteSceneManager(UWORD, UWORD, UWORD) override {}
    void SceneDownload(cKVNetMessage& message) override
    {
        cSurfaceScene stored;
        if (message.mLength < 2 || !mStorage.LoadScene(message.GetDataBufferUWORD(0), stored))
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        // The scene goes out as header, filter and data, all under the requester's connection id.
        // Loading comes before the first reply, so a failed load sends the failure alone and never
        // a partial scene.
        SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, stored.mHeader);
        SendFilter(message.mConnectionId, message.mSource, M_REPLY_OK, stored);
        SendSceneData(message.mConnectionId, message.mSource, M_REPLY_OK, stored.mData);
    }
    void SendCurrentSettings() override {}
    bool SceneSetName(UWORD scene, std::string& name) override
    {
        // Loading first makes mScene the scene to rename. If that fails, nothing is saved, so
        // whatever mScene held is not written back under a new name.
        if (!UpdatemScene(scene))
            return false;
        mScene.mHeader.SetName(name.c_str());
        return SavemScene();
    }
    bool SceneSetDescription(UWORD, std::string&) override { return true; }
    bool SceneSetLocked(UWORD, bool) override { return true; }
    bool SceneSetCrossFadeTime(UWORD, UWORD) override { return true; }
    void CopyScene(cKVNetMessage&) override {}
    void PasteScene(cKVNetMessage&) override {}
    void ExtractSceneRecallFilters(cKVNetMessage& message) override
    {
        UWORD position = 0;
        mUpload.mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position);
    }
    void ApplyManualScopeSceneUpdate(cKVNetMessage&, int&) override {}
    void StoreUpdateSceneBase() override {}

private:
    // Shared by the filter request and the full download. mOutMessage is reused between sends, so
    // length, connection, destination and method are all set again here.
    void SendFilter(UWORD connectionId, UWORD handle, UWORD method, const cSurfaceScene& scene)
    {
        mOutMessage.SetLength(cSurfaceSceneSafesOrRecallFilter::cMessageLength);
        UWORD position = 0;
        scene.mRecallFilter.AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = method;
        SyscallSendMessage(mOutMessage);
    }

    cSurfaceScene mWorking;
    cSurfaceScene mUpload;
    std::map<UWORD, cSurfaceScene> mHeld;
};

// Counts the listener calls by name and argument.
class cCountingOwner : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget, UWORD scene) override { Log("SceneHeaderChanged", scene); }
    void SceneRecalled(eSceneDataTarget, UWORD scene) override { Log("SceneRecalled", scene); }
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD scene) override { Log("SceneRecallFilterReceived", scene); }
    void SceneStored(eSceneDataTarget, UWORD scene) override { Log("SceneStored", scene); }
    void SceneReceived(eSceneDataTarget) override { mCalls.emplace_back("SceneReceived"); }
    void GetSceneFailed(eSceneDataTarget) override {}
    void SceneSet(eSceneDataTarget) override { mCalls.emplace_back("SceneSet"); }
    void SetSceneFailed(eSceneDataTarget) override {}
    void ScenesUpdated(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD scene) override { Log("LastRecalled", scene); }
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void GotAllHeaders(eSceneDataTarget) override { mCalls.emplace_back("GotAllHeaders"); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget, ULONG) override {}
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget, cSceneManager::eSceneUpdateScope) override {}
    UWORD GetCurrentSceneNumber(eSceneDataTarget) override { return NO_SCENE; }

    // Matches the whole entry: Log("SceneStored", 5) writes "SceneStored 5", and "SceneStored"
    // alone would not find it. Entries pile up until a test clears mCalls.
    bool Heard(const std::string& call) const { return std::find(mCalls.begin(), mCalls.end(), call) != mCalls.end(); }

    std::vector<std::string> mCalls;

private:
    void Log(const char* what, UWORD scene) { mCalls.push_back(std::string(what) + " " + std::to_string(scene)); }
};

// A proxy and a real scene manager over scene files, joined by the links the
// proxy asks the system builder for.
class SceneProxyRoundTripTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal failure here leaves SetUp early and the test body is skipped, but TearDown still
        // runs; resetting the empty pointers is harmless.
        ASSERT_TRUE(mFolder.isValid());
        mStorage = std::make_unique<cZEMSceneStorageManager>(mFolder.path());
        mObject = std::make_unique<cSceneObject>("Object A", std::vector<UBYTE>{1, 2, 3});
        mManager = std::make_unique<cRoundTripSceneManager>(*mStorage);
        // Created last, so the object and manager already exist when the proxy starts asking for
        // headers. It keeps using mOwner, which is declared before it and so outlives it.
        mProxy = std::make_unique<cSurfaceSceneManagerIntermediateData>(
            &mOwner, "Surface Scene Manager Intermediate Data", "", "Surface Scene Manager");
        Settle();
    }
    void TearDown() override
    {
        // Reverse order of creation, while the router is still up. mStorage is left to the
        // fixture's destructor, as the manager refers to it until its own reset.
        mProxy.reset();
        mManager.reset();
        mObject.reset();
        cRouterFixture::TearDown();
    }
    static void Settle()
    {
        // A fixed number of ticks, not a wait for a condition: an exchange that needs more than 20
        // shows up as a failed expectation in the test.
        for (int i = 0; i < 20; ++i)
            Tick();
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cZEMSceneStorageManager> mStorage;
    std::unique_ptr<cSceneObject> mObject;
    std::unique_ptr<cRoundTripSceneManager> mManager;
    cCountingOwner mOwner;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mProxy;
};

TEST_F(SceneProxyRoundTripTest, StoreRenameRecallDelete_CacheFollowsTheManager)
{
    // Nothing has been requested by the test yet; the headers arrive during the Settle at the end
    // of SetUp.
    EXPECT_TRUE(mOwner.Heard("GotAllHeaders"));

    // The stored scene's header is fetched once the store is acknowledged.
    mProxy->SceneStoreAll(5);
    Settle();
    EXPECT_TRUE(mOwner.Heard("SceneStored 5"));
    EXPECT_TRUE(mProxy->GetSceneExistsWithData(5));
    // Idle shows that the header fetch following the store has finished as well.
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    mProxy->SetSceneName(5, "Five");
    Settle();
    EXPECT_EQ(mProxy->GetSceneName(5), "Five");

    mOwner.mCalls.clear();
    mProxy->Recall(5);
    Settle();
    EXPECT_TRUE(mOwner.Heard("SceneRecalled 5"));
    EXPECT_EQ(mProxy->GetLastRecalledSceneNumber(), 5);
    EXPECT_EQ(mManager->CurrentSceneNumber(), 5);

    // Deleting the last recalled scene clears the manager's current scene too.
    mProxy->DeleteScene(5);
    Settle();
    EXPECT_EQ(mManager->CurrentSceneNumber(), NO_SCENE);
    EXPECT_EQ(mProxy->GetLastRecalledSceneNumber(), NO_SCENE);
    EXPECT_FALSE(mProxy->GetSceneExistsWithData(5));
}

TEST_F(SceneProxyRoundTripTest, WrittenSceneComesBackWhole_WithItsFilter)
{
    mProxy->SceneStoreAll(5);
    Settle();
    mProxy->PostGetScene(5);
    Settle();
    ASSERT_TRUE(mOwner.Heard("SceneReceived"));
    // A copy, so the edits below do not touch the scene held by the proxy.
    cSurfaceScene written = mProxy->GetScene();
    // Without this record, the later comparison of mData could pass on two empty scenes.
    ASSERT_NE(written.mData.FindRecord("Object A"), -1);

    written.mHeader.SetName("Six");
    written.mRecallFilter.mOther.mIOPort[0] = true;
    mProxy->SetSurfaceScene(6, written);
    Settle();
    EXPECT_TRUE(mOwner.Heard("SceneSet"));
    EXPECT_EQ(mProxy->GetSceneName(6), "Six");

    // "SceneReceived" carries no scene number, so the entry left by fetching scene 5 would satisfy
    // the check for scene 6.
    mOwner.mCalls.clear();
    mProxy->PostGetScene(6);
    Settle();
    ASSERT_TRUE(mOwner.Heard("SceneReceived"));
    EXPECT_EQ(mProxy->GetScene().mHeader.mName, std::string("Six"));
    EXPECT_EQ(mProxy->GetScene().mData, written.mData);
    EXPECT_TRUE(mProxy->GetScene().mRecallFilter == written.mRecallFilter);

    // Fetches the filter by itself, separately from the full scene compared above, and expects the
    // same content from both.
    mProxy->PostGetRecallFilter(6);
    Settle();
    EXPECT_TRUE(mOwner.Heard("SceneRecallFilterReceived 6"));
    EXPECT_TRUE(mProxy->GetRecallFilter() == written.mRecallFilter);
}
}
