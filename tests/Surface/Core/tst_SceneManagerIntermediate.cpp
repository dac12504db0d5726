/*
 * Exercises cSceneManagerIntermediate between two fake scene managers, one for the engine and one
 * for the surface, with the messages going through the router fixture. A test fills the fakes'
 * header tables, builds the controller, sets its positions, then posts key bytes or command words
 * to it and pumps until the traffic has settled. Results are read from three places: the request
 * lists kept by the fakes, the messages that a watching probe received from the controller, and
 * the controller's own getters. A recall is sent to the surface fake, which relays it to the
 * engine fake through a subscription, so one Go can produce two reports. Flags on the fakes make
 * them refuse, hold, fail or ignore requests, which is how the waiting, dropping and timeout paths
 * are reached.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/Scenes/cSceneSelectNetObject.h"
#include "Surface/Core/Scenes/iSceneControllerPreferences.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingUserIdentification.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cUserProfilePublisher.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Services/cUserIdentification.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Stands in for a scene manager: answers header requests from its table,
// stores (or refuses, or holds) stores, reports recalls and undos on its
// scene-recalled parameter as the real managers do.
class cFakeSceneManager : public cNetObject
{
public:
    static constexpr UWORD cSceneRecalled = 4099;
    static constexpr UWORD cHeaderChanged = 4100;
    static constexpr UWORD cCurrentScene = 4101;
    static constexpr UWORD cObjectsToAdd = 4103;
    static constexpr UWORD cUpdateScope = 4104;

    explicit cFakeSceneManager(const char* name)
        : cNetObject(name, 12, false, false)
    {
    }
    // Unregisters while the object is still a complete cFakeSceneManager, before its members and
    // its base are destroyed.
    ~cFakeSceneManager() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case 258: // store
            // Noted before the outcome is chosen, so mStores lists the requests that arrived,
            // including refused and held ones.
            mStores.push_back(message.GetDataBufferUWORD(0));
            if (mRefuseStores)
                ReplyFail(message);
            else if (mHoldStores)
                mHeldStore = message;
            else
                Store(message);
            return;
        case 260: // header
        {
            const UWORD scene = message.GetDataBufferUWORD(0);
            cKVNetMessage answer;
            // The scene number is range checked by at(), which throws for an index outside the
            // table.
            mHeaders.at(scene).CreateKVNetMessage(answer);
            PrepareReply(message, answer.mLength);
            std::memcpy(mOutMessage.Data(), answer.Data(), answer.mLength);
            SyscallSendMessage(mOutMessage);
            return;
        }
        case 4096: // recall
        {
            const UWORD scene = message.GetDataBufferUWORD(0);
            mRecalls.push_back(scene);
            // Leaves after noting the request but before any report or relay. When the surface
            // fake is silent, the engine fake therefore never hears of the recall either, and
            // neither manager confirms it.
            if (mSilentRecalls)
                return;
            // The range test comes before the table access, so a scene number past the end counts
            // as a failed recall and does not index the array.
            const bool recalled = !mFailRecalls && scene < MAX_SCENES && mHeaders[scene].mHasData;
            if (recalled)
            {
                // Undo is one level deep. After recalls of 2 and then 4, mUndoScene is 2 and
                // mCurrent is 4; an undo returns to 2, and a second undo stays at 2.
                mUndoScene = mCurrent;
                mCurrent = scene;
                Inform(cCurrentScene, scene);
            }
            // A failure is reported on the same parameter as a success, with NO_SCENE in place of
            // the number, and without a current-scene message before it.
            Inform(cSceneRecalled, recalled ? scene : NO_SCENE);
            // The recall request is relayed to whoever follows parameter 0.
            Inform(4096, scene);
            return;
        }
        case 273: // undo
            // An undo reports through the scene-recalled parameter just as a recall does, so a
            // receiver cannot tell the two apart from the message alone. It is not relayed on
            // parameter 0, so each manager has to be asked itself.
            ++mUndos;
            mCurrent = mUndoScene;
            Inform(cCurrentScene, mCurrent);
            Inform(cSceneRecalled, mCurrent);
            return;
        case 259:
        case 264:
        case 265:
        case 282:
            mOther.push_back(message.mMethod);
            // Method 282 is noted but gets no reply; the other three are acknowledged with an
            // empty one.
            if (message.mMethod != 282)
            {
                PrepareReply(message, 0);
                SyscallSendMessage(mOutMessage);
            }
            return;
        default:
            // Parameter messages without a case of their own are swallowed here; lower method
            // numbers go on to the base class.
            if (message.mMethod >= PARAMETER_BASE)
                return;
            cNetObject::EntrypointMessage(message);
        }
    }
    // Answers one new subscriber directly, on the method it chose, with a single byte. Only the
    // update scope carries a real value; a subscriber to another parameter gets 0.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, sourceMethod == cUpdateScope ? UBYTE(mScope) : 0);
        SyscallSendMessage(mOutMessage);
    }

    // Changes the table only and sends nothing, so a controller that already exists is not told.
    // The name counts from one: index 4 becomes "Scene 5". The default argument also clears a lock
    // set earlier.
    void SetData(UWORD scene, bool locked = false)
    {
        mHeaders.at(scene).mHasData = true;
        mHeaders.at(scene).mLocked = locked;
        std::snprintf(mHeaders[scene].mName, sizeof(mHeaders[scene].mName), "Scene %d", scene + 1);
    }
    // Completes the held store as if it had just arrived, with the table change, acknowledgement
    // and header notice. Call it only after a store was held.
    void ReleaseHeldStore() { Store(mHeldStore); }
    void Inform(UWORD method, UWORD value) { InformSubscribersUWORD(method, value); }
    // Sends a four-byte count, which the one- and two-byte helpers cannot carry. The tests use a
    // count above 0 to make the engine busy and 0 to end that.
    void InformObjectsToAdd(ULONG count)
    {
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = cObjectsToAdd;
        mOutMessage.SetLength(4);
        mOutMessage.SetDataBufferULONG(0, count);
        InformOtherObjects(mOutMessage);
    }
    // Tells the present subscribers only; mScope keeps its value, so an object that subscribes
    // later is still sent mScope.
    void InformUpdateScope(UBYTE scope) { InformSubscribersUBYTE(cUpdateScope, scope); }

    std::array<cSceneHeader, MAX_SCENES> mHeaders;
    std::vector<UWORD> mStores;
    std::vector<UWORD> mRecalls;
    std::vector<UWORD> mOther;
    int mUndos = 0;
    bool mRefuseStores = false;
    bool mHoldStores = false;
    bool mFailRecalls = false;
    bool mSilentRecalls = false;
    UBYTE mScope = 2;
    UWORD mCurrent = NO_SCENE;
    UWORD mUndoScene = NO_SCENE;

private:
    // The table is changed before the reply and the header notice go out, so a header request
    // prompted by either one already reads the new contents. A scene number of MAX_SCENES or more
    // is acknowledged but changes nothing and sends no notice.
    void Store(const cKVNetMessage& request)
    {
        const UWORD scene = request.GetDataBufferUWORD(0);
        if (scene < MAX_SCENES)
            SetData(scene);
        PrepareReply(request, 0);
        SyscallSendMessage(mOutMessage);
        if (scene < MAX_SCENES)
            Inform(cHeaderChanged, scene);
    }

    // The whole request is kept, not just its scene number, because the late reply is prepared
    // from it.
    cKVNetMessage mHeldStore;
};

// Preferences whose answers a test can change at any time, even after the controller was built.
// ControlBlocked is const in the interface, so its counter has to be mutable.
class cTestPreferences : public iSceneControllerPreferences
{
public:
    bool GetSceneStoreConfirmation() const override { return mStoreConfirmation; }
    bool GetSceneRecallConfirmation() const override { return mRecallConfirmation; }
    bool GetDisableSurfaceControls() const override { return mDisableControls; }
    void ControlBlocked() const override { ++mControlBlocked; }

    bool mStoreConfirmation = false;
    bool mRecallConfirmation = false;
    bool mDisableControls = false;
    mutable int mControlBlocked = 0;
};

using tParameter = cSceneManagerIntermediate::eParameter;
} // namespace

// Owns the fakes, the logged-in user, the watching probe and the controller. The controller is not
// made in SetUp, because each test first decides which scenes have data and whether there are
// preferences; a test must call Build, or make mController itself, before it sends anything.
class SceneManagerIntermediate : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cRouterFixture::SetUp();
        mProfiles.reset(new cUserProfilePublisher);
        cUserProfile active;
        active.mActive = true;
        // All users get an active profile, although only user 1 logs in. The profiles are
        // published before the login object exists.
        for (int user = 0; user < cUserProfilePublisher::cNumberOfUsers; ++user)
            mProfiles->Publish(user, active);
        // Logs in user 1 (no password) once the profiles have arrived.
        mUser.reset(new cRecordingUserIdentification(1));
        mUser->Init();
        mEngine.reset(new cFakeSceneManager("DedodUri Scene Manager"));
        mSurface.reset(new cFakeSceneManager("Surface Scene Manager"));
        mWatcher.reset(new cProbeObject("Controller watcher", 40));
        Settle();
        // As the surface control links do: the surface's recalls reach the engine rack.
        Subscribe(*mSurface, *mEngine, 4096, 4096);
        // The refusal notice comes from the user identification object, not from the controller,
        // so it needs a subscription of its own to reach the watcher.
        Subscribe(*mUser, *mWatcher, cUserIdentification::cPermissionBlockedMethod,
                  cUserIdentification::cPermissionBlockedMethod);
    }
    // The controller goes first because it was given a plain pointer to mUser. The Pump after the
    // resets handles what the destructors may have queued while the router still exists.
    void TearDown() override
    {
        mController.reset();
        mWatcher.reset();
        mSurface.reset();
        mEngine.reset();
        mUser.reset();
        mProfiles.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // One Pump may not be enough, since handling a message can cause others: a key leads to a
    // surface recall, that to a relay to the engine, and that to a report back to the controller.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            Pump();
    }

    // Scenes with data in both managers.
    void SetData(std::initializer_list<UWORD> scenes)
    {
        for (UWORD scene : scenes)
        {
            mEngine->SetData(scene);
            mSurface->SetData(scene);
        }
    }

    // The first Settle lets the controller finish its start-up exchange with the fakes. The
    // watcher then follows the first 32 parameters under their own method numbers, so Informed can
    // look them up by parameter; higher ones are not watched. What arrives on subscribing is
    // cleared at the end, so tests count from zero.
    void Build(bool withPreferences = true)
    {
        mController.reset(
            new cSceneManagerIntermediate(nullptr, mUser.get(), withPreferences ? &mPreferences : nullptr));
        Settle();
        for (UWORD parameter = 0; parameter < 32; ++parameter)
            Subscribe(*mController, *mWatcher, UWORD(PARAMETER_BASE + parameter), UWORD(PARAMETER_BASE + parameter));
        Settle();
        mWatcher->ClearReceived();
    }

    // Starts from the profile last published for user 1, so permissions changed by earlier calls
    // are kept and one call alters just one of them.
    void Permit(eUserPermissions permission, bool permitted)
    {
        cUserProfile profile = mProfiles->Profile(1);
        profile.SetPermission(permitted, permission);
        mProfiles->Publish(1, profile);
        Settle();
    }

    void SendByte(UWORD method, UBYTE value)
    {
        Post(mController->GetHandle(), method, &value, 1);
        Settle();
    }
    // A key press is the byte 1; tests send the release, byte 0, through SendByte when they need
    // it.
    void Press(tParameter parameter) { SendByte(cSceneManagerIntermediate::Method(parameter), 1); }
    // Packs each word with its high byte first, the order in which the message getters read it:
    // scene 498 (0x01F2) is sent as 0x01, 0xF2. Without words the message has length 0.
    void Command(UWORD method, std::vector<UWORD> words = {})
    {
        std::vector<UBYTE> bytes;
        for (UWORD word : words)
        {
            bytes.push_back(UBYTE(word >> 8));
            bytes.push_back(UBYTE(word));
        }
        Post(mController->GetHandle(), method, bytes.data(), int(bytes.size()));
        Settle();
    }

    // Gives what arrived since the watcher was last cleared, so the counts depend on where Build
    // or SetPositions was last called.
    std::vector<cKVNetMessage> Informed(tParameter parameter) const
    {
        return mWatcher->ReceivedWith(cSceneManagerIntermediate::Method(parameter));
    }
    size_t PermissionBlockedCount() const
    {
        return mWatcher->ReceivedWith(cUserIdentification::cPermissionBlockedMethod).size();
    }
    std::vector<UWORD> RecalledScenes() const
    {
        std::vector<UWORD> scenes;
        for (const cKVNetMessage& message : Informed(tParameter::SCENE_RECALLED_PARAMETER))
            scenes.push_back(message.GetDataBufferUWORD(0));
        return scenes;
    }
    // Clears everything the watcher holds, including refusal notices, so that moving the positions
    // does not count as a result. Call it before the action under test, not between the action and
    // its checks.
    void SetPositions(UWORD current, UWORD go)
    {
        mController->SetCurrentAndGoSceneIndex(current, go);
        Settle();
        mWatcher->ClearReceived();
    }

    // The controller reads and lists its cue-list files at construction.
    cTemporaryDataRoot mRoot;
    // Declared before mController, which is given its address, so it is also destroyed after it.
    cTestPreferences mPreferences;
    std::unique_ptr<cUserProfilePublisher> mProfiles;
    std::unique_ptr<cRecordingUserIdentification> mUser;
    std::unique_ptr<cFakeSceneManager> mEngine;
    std::unique_ptr<cFakeSceneManager> mSurface;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cSceneManagerIntermediate> mController;
};

TEST_F(SceneManagerIntermediate, Construction_LinksPreferencesKeysAndAutoLED)
{
    // Must exist before Build, as the links are requested while the controller is being
    // constructed.
    cLinkCommandRecorder recorder;
    Build();
    std::vector<std::string> own;
    // Keeps the commands that have the controller at either end; links between other objects do
    // not matter here.
    for (const sParameterLinkingCommand& command : recorder.Commands())
        if (std::string(command.mSourcePath) == "Scene Manager Intermediate" ||
            std::string(command.mDestinationPath) == "Scene Manager Intermediate")
            own.push_back(cLinkCommandRecorder::Line(command));
    const std::string in = " -> Scene Manager Intermediate ";
    const std::vector<std::string> expected = {
        "Preferences Manager 0x100A" + in + "0x1020 sync 1 remove 0 bidirectional 0",
        "Preferences Manager 0x100B" + in + "0x1021 sync 1 remove 0 bidirectional 0",
        "Preferences Manager 0x100C" + in + "0x1022 sync 1 remove 0 bidirectional 0",
        "Surface Scene Select 0x1000" + in + "0x1010 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1001" + in + "0x1016 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1002" + in + "0x1017 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1003" + in + "0x1011 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1004" + in + "0x1012 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1005" + in + "0x1013 sync 0 remove 0 bidirectional 1",
        "Surface Scene Select 0x1006" + in + "0x1014 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1009" + in + "0x1015 sync 0 remove 0 bidirectional 0",
        "Surface Scene Select 0x1008" + in + "0x100F sync 0 remove 0 bidirectional 0",
        "Scene Manager Intermediate 0x101F -> Surface Scene Select 0x1007 sync 1 remove 0 bidirectional 0",
    };
    // Comparing the vectors checks the order as well as the contents, so the same links requested
    // in another sequence fail the test.
    EXPECT_EQ(own, expected);
}

// One row per scene key: the permission it needs and what a granted press does.
struct sKeyCase
{
    const char* mName;
    tParameter mKey;
    // An int rather than eUserPermissions so that -1 fits; it is cast back only after a check that
    // it is not negative.
    int mPermission; // -1 for none
};

class SceneControllerKeys : public SceneManagerIntermediate, public ::testing::WithParamInterface<sKeyCase>
{
protected:
    // Counts what a press of the row's key did.
    int Effects() const
    {
        // Adds up unlike things because the keys leave different traces: Next and Previous show up
        // only as a position message, Store as an engine store, Go as a surface recall. Only zero
        // or more than zero means anything, not the exact sum. Engine recalls are left out because
        // they merely follow those of the surface.
        return int(mEngine->mStores.size() + mSurface->mRecalls.size() +
                   Informed(tParameter::POSITIONS_PARAMETER).size() +
                   Informed(tParameter::GO_PERFORMED_PARAMETER).size());
    }
};

TEST_P(SceneControllerKeys, Gate_RefusesInOrder_ThenActs)
{
    const sKeyCase& row = GetParam();
    // With 1, 3 and 5 filled and both positions on 3, every key has something to do: Go finds
    // data, Next can reach 5 and Previous can reach 1. A press without effect is then due to a
    // gate and not to the scene list.
    SetData({1, 3, 5});
    Build();
    SetPositions(3, 3);

    // A release does nothing.
    SendByte(cSceneManagerIntermediate::Method(row.mKey), 0);
    EXPECT_EQ(Effects(), 0);

    // Busy and an open confirmation: silently ignored, even without permission.
    if (row.mPermission >= 0)
        Permit(eUserPermissions(row.mPermission), false);
    mEngine->InformObjectsToAdd(2);
    Settle();
    Press(row.mKey);
    mEngine->InformObjectsToAdd(0);
    Settle();
    SendByte(cSceneManagerIntermediate::Method(tParameter::CONFIRMATION_OPEN_PARAMETER), 1);
    Press(row.mKey);
    SendByte(cSceneManagerIntermediate::Method(tParameter::CONFIRMATION_OPEN_PARAMETER), 0);
    EXPECT_EQ(Effects(), 0);
    // The permission was withdrawn during both presses, so a count of 0 shows that the busy and
    // confirmation gates are asked before the permission gate.
    EXPECT_EQ(PermissionBlockedCount(), 0u);

    // Without the permission: PermissionBlocked and nothing else.
    if (row.mPermission >= 0)
    {
        Press(row.mKey);
        EXPECT_EQ(PermissionBlockedCount(), 1u);
        EXPECT_EQ(Effects(), 0);
        // Granted again before the next gate is tried, so that only the preference can refuse the
        // following press.
        Permit(eUserPermissions(row.mPermission), true);
    }

    // Surface controls disabled by the preferences.
    mPreferences.mDisableControls = true;
    Press(row.mKey);
    EXPECT_EQ(mPreferences.mControlBlocked, 1);
    EXPECT_EQ(Effects(), 0);
    mPreferences.mDisableControls = false;

    Press(row.mKey);
    EXPECT_GT(Effects(), 0);
    // Still the single notice from the refused press above; neither the blocked press nor the
    // successful one adds another.
    EXPECT_EQ(PermissionBlockedCount(), row.mPermission >= 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SceneControllerKeys,
    ::testing::Values(sKeyCase{"Go", tParameter::GO_KEY_PARAMETER, eUserPermissionSceneRecall},
                      sKeyCase{"GoAndAdvance", tParameter::GO_AND_ADVANCE_KEY_PARAMETER, eUserPermissionSceneRecall},
                      sKeyCase{"GoAndStay", tParameter::GO_AND_STAY_KEY_PARAMETER, eUserPermissionSceneRecall},
                      sKeyCase{"Store", tParameter::STORE_KEY_PARAMETER, eUserPermissionSceneStore},
                      sKeyCase{"InsertNew", tParameter::INSERT_NEW_KEY_PARAMETER, eUserPermissionSceneStore},
                      sKeyCase{"Next", tParameter::NEXT_KEY_PARAMETER, -1},
                      sKeyCase{"Previous", tParameter::PREVIOUS_KEY_PARAMETER, -1}),
    [](const ::testing::TestParamInfo<sKeyCase>& info) { return std::string(info.param.mName); });

TEST_F(SceneManagerIntermediate, GoKey_IgnoredWhileTheEngineUpdatesAutomatically)
{
    SetData({3});
    Build();
    SetPositions(0, 3);
    mEngine->InformUpdateScope(UBYTE(cSceneManager::SCENE_UPDATE_AUTO_SCOPE));
    Settle();
    // Scene 3 has data and Go is permitted, so the update scope is the only reason for this press
    // to do nothing; the same press succeeds once the scope is manual.
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_TRUE(mSurface->mRecalls.empty());
    mEngine->InformUpdateScope(UBYTE(cSceneManager::SCENE_UPDATE_MANUAL_SCOPE));
    Settle();
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{3});
}

// Undo, Go and a store by command are refused without their permissions:
// Undo and Go report it, the store stays silent.
TEST_F(SceneManagerIntermediate, UndoGoAndStoreCommands_WithoutPermission)
{
    SetData({3});
    Build();
    SetPositions(0, 3);
    Permit(eUserPermissionSceneRecall, false);
    Permit(eUserPermissionSceneStore, false);
    Command(cSceneManagerIntermediate::UNDO_RECALL_COMMAND);
    Command(cSceneManagerIntermediate::GO_COMMAND);
    Command(cSceneManagerIntermediate::SCENE_STORE_ALL_COMMAND, {3});
    // Three commands were sent but only two notices arrive, which is how the silent refusal of the
    // store shows.
    EXPECT_EQ(PermissionBlockedCount(), 2u);
    EXPECT_EQ(mEngine->mUndos + mSurface->mUndos, 0);
    EXPECT_TRUE(mSurface->mRecalls.empty());
    EXPECT_TRUE(Informed(tParameter::GO_PERFORMED_PARAMETER).empty());
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 0);
    EXPECT_TRUE(mEngine->mStores.empty());
    EXPECT_TRUE(mSurface->mStores.empty());

    // Given the permission, the same Go recalls.
    Permit(eUserPermissionSceneRecall, true);
    // The store permission is still withdrawn here, so this also shows that a plain Go does not
    // need it.
    Command(cSceneManagerIntermediate::GO_COMMAND);
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{3});
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 3);
}

TEST_F(SceneManagerIntermediate, Go_RecallsThroughTheSurface_AnnouncesOnce_AndAdvances)
{
    SetData({2, 4, 7});
    Build();
    SetPositions(0, 4);
    Press(tParameter::GO_AND_ADVANCE_KEY_PARAMETER);
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{4});
    // The engine fake gets the recall through the surface's relay. Each list holds the scene
    // exactly once, so the controller does not send the engine a second request of its own.
    EXPECT_EQ(mEngine->mRecalls, std::vector<UWORD>{4});
    // Both fakes reported scene 4, yet the watcher gets a single announcement.
    ASSERT_EQ(RecalledScenes(), std::vector<UWORD>{4});
    const std::vector<cKVNetMessage> recalled = Informed(tParameter::SCENE_RECALLED_PARAMETER);
    // The message is a two-byte scene number followed by 21 bytes for the name, 23 in all, so the
    // string starts at offset 2.
    ASSERT_EQ(recalled[0].mLength, 23);
    EXPECT_STREQ(recalled[0].GetDataBufferString(2), "Scene 5");
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 4);
    // Advancing skips the empty scenes 5 and 6 and lands on 7, the next one with data.
    EXPECT_EQ(mController->GetGoSceneIndex(), 7);
    EXPECT_EQ(Informed(tParameter::GO_PERFORMED_PARAMETER).size(), 1u);
    EXPECT_FALSE(mController->IsRecallAwaited(SCENE_DATA_TARGET_SURFACE));
}

// A Go onto an empty scene recalls nothing but still moves and advances.
TEST_F(SceneManagerIntermediate, GoOntoEmptyScene_MovesAndAdvancesWithoutRecall)
{
    SetData({2, 9});
    Build();
    // The plain Go key advances here because of this preference; the tests with GO_AND_ADVANCE do
    // not need it.
    SendByte(cSceneManagerIntermediate::Method(tParameter::AUTO_INCREMENT_PREFERENCE_PARAMETER), 1);
    SetPositions(0, 5);
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_TRUE(mSurface->mRecalls.empty());
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 5);
    // The advance searches upward from the empty scene 5, so it reaches 9 and not 2.
    EXPECT_EQ(mController->GetGoSceneIndex(), 9);
}

TEST_F(SceneManagerIntermediate, NextAndPrevious_StopAtTheEndsWithoutWrapping)
{
    SetData({2, 9});
    Build();
    SetPositions(0, 9);
    Press(tParameter::NEXT_KEY_PARAMETER);
    EXPECT_EQ(mController->GetGoSceneIndex(), 9);
    Press(tParameter::PREVIOUS_KEY_PARAMETER);
    EXPECT_EQ(mController->GetGoSceneIndex(), 2);
    Press(tParameter::PREVIOUS_KEY_PARAMETER);
    EXPECT_EQ(mController->GetGoSceneIndex(), 2);
    mController->SetGoSceneIndex(NO_SCENE);
    Press(tParameter::NEXT_KEY_PARAMETER);
    // From no position at all, Next gives scene 0 although 0 holds no data; the search for filled
    // scenes does not apply to this start.
    EXPECT_EQ(mController->GetGoSceneIndex(), 0);
}

// With auto update the last recalled scene is stored into both managers
// first; the recall goes out only when both have acknowledged.
TEST_F(SceneManagerIntermediate, AutoUpdateGo_StoresLastRecalledFirst_ThenRecalls)
{
    SetData({2, 6});
    Build();
    SetPositions(0, 2);
    // Makes 2 the last recalled scene and moves the Go position to 6. The next Go therefore has to
    // store 2 before it may recall 6.
    Press(tParameter::GO_AND_ADVANCE_KEY_PARAMETER);
    ASSERT_EQ(mSurface->mRecalls, std::vector<UWORD>{2});
    SendByte(cSceneManagerIntermediate::Method(tParameter::AUTO_UPDATE_PREFERENCE_PARAMETER), 1);
    ASSERT_EQ(Informed(tParameter::AUTO_UPDATE_ON_PARAMETER).size(), 1u);
    mEngine->mHoldStores = true;
    mSurface->mHoldStores = true;

    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_EQ(mEngine->mStores, std::vector<UWORD>{2});
    EXPECT_EQ(mSurface->mStores, std::vector<UWORD>{2});
    EXPECT_TRUE(mController->IsGoAwaitingStore());
    mEngine->ReleaseHeldStore();
    Settle();
    // Only the engine has acknowledged, so the list still has just the first recall.
    EXPECT_EQ(mSurface->mRecalls.size(), 1u);
    mSurface->ReleaseHeldStore();
    Settle();
    EXPECT_EQ(mSurface->mRecalls, (std::vector<UWORD>{2, 6}));
    const std::vector<cKVNetMessage> stored = Informed(tParameter::SCENE_STORED_PARAMETER);
    // Two acknowledgements lead to one stored message.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetDataBufferUWORD(0), 2);
    EXPECT_FALSE(mController->IsGoAwaitingStore());
}

// A refused automatic store drops its Go; a later store does not fire it.
TEST_F(SceneManagerIntermediate, AutoUpdateGo_DroppedWhenItsStoreIsRefused)
{
    SetData({2, 6});
    Build();
    SetPositions(0, 2);
    Press(tParameter::GO_AND_ADVANCE_KEY_PARAMETER);
    SendByte(cSceneManagerIntermediate::Method(tParameter::AUTO_UPDATE_PREFERENCE_PARAMETER), 1);
    // Only the engine refuses; the surface still accepts its store. One refusal is enough to drop
    // the Go and to end the wait for both managers.
    mEngine->mRefuseStores = true;
    // Removes the traces of the first Go, so the check for an empty GO_PERFORMED at the end covers
    // only the dropped one.
    mWatcher->ClearReceived();

    cTraceCapture trace;
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_TRUE(trace.Contains("Go dropped"));
    EXPECT_FALSE(mController->IsGoPending());
    EXPECT_FALSE(mController->IsStoreAwaited(SCENE_DATA_TARGET_DEDODURI));
    EXPECT_FALSE(mController->IsStoreAwaited(SCENE_DATA_TARGET_SURFACE));
    EXPECT_TRUE(Informed(tParameter::SCENE_STORED_PARAMETER).empty());

    mEngine->mRefuseStores = false;
    mController->SetCurrentSceneIndex(6);
    // An ordinary store that succeeds in both managers. Had the dropped Go been left pending, this
    // completion would release it and 6 would appear among the recalls.
    Press(tParameter::STORE_KEY_PARAMETER);
    EXPECT_EQ(Informed(tParameter::SCENE_STORED_PARAMETER).size(), 1u);
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{2});
    EXPECT_TRUE(Informed(tParameter::GO_PERFORMED_PARAMETER).empty());
}

// An automatic store that cannot start (no store permission) drops the Go at once.
TEST_F(SceneManagerIntermediate, AutoUpdateGo_DroppedWhenItsStoreNeverStarts)
{
    SetData({2, 6});
    Build();
    SetPositions(0, 2);
    Press(tParameter::GO_AND_ADVANCE_KEY_PARAMETER);
    SendByte(cSceneManagerIntermediate::Method(tParameter::AUTO_UPDATE_PREFERENCE_PARAMETER), 1);
    // The recall permission stays, so the Go passes its own gate and fails only at the automatic
    // store.
    Permit(eUserPermissionSceneStore, false);

    cTraceCapture trace;
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_TRUE(trace.Contains("Go dropped"));
    EXPECT_FALSE(mController->IsGoPending());
    EXPECT_TRUE(mEngine->mStores.empty());

    Permit(eUserPermissionSceneStore, true);
    Command(cSceneManagerIntermediate::SCENE_STORE_ALL_COMMAND, {6});
    EXPECT_EQ(Informed(tParameter::SCENE_STORED_PARAMETER).size(), 1u);
    // The store of 6 succeeds, yet the recalls still hold only 2, so nothing was left waiting from
    // the dropped Go.
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{2});
}

// Stores and recalls that are never confirmed are given up after their waits.
TEST_F(SceneManagerIntermediate, UnconfirmedStoreAndRecall_AreGivenUp)
{
    SetData({2, 6});
    Build();
    // The engine learns of recalls only through the surface, so silencing the surface leaves both
    // without a confirmation.
    mSurface->mSilentRecalls = true;
    SetPositions(0, 2);
    cTraceCapture trace;
    Press(tParameter::GO_KEY_PARAMETER);
    ASSERT_TRUE(mController->IsRecallAwaited(SCENE_DATA_TARGET_SURFACE));
    for (int tick = 0; tick < cSceneManagerIntermediate::cRecallWaitTicks; ++tick)
        Tick();
    EXPECT_FALSE(mController->IsRecallAwaited(SCENE_DATA_TARGET_DEDODURI));
    EXPECT_FALSE(mController->IsRecallAwaited(SCENE_DATA_TARGET_SURFACE));
    EXPECT_TRUE(trace.Contains("was not confirmed in time"));

    mEngine->mHoldStores = true;
    mSurface->mHoldStores = true;
    SendByte(cSceneManagerIntermediate::Method(tParameter::AUTO_UPDATE_PREFERENCE_PARAMETER), 1);
    // No recall has been confirmed in this test, so the surface reports 6 as its current scene
    // before the next Go. That Go then waits for an automatic store.
    mSurface->Inform(cFakeSceneManager::cCurrentScene, 6);
    Settle();
    Press(tParameter::GO_KEY_PARAMETER);
    ASSERT_TRUE(mController->IsGoAwaitingStore());
    // Both stores are held and never released, so only the passing ticks can end this wait.
    for (int tick = 0; tick < cSceneManagerIntermediate::cStoreWaitTicks; ++tick)
        Tick();
    EXPECT_FALSE(mController->IsStoreAwaited(SCENE_DATA_TARGET_DEDODURI));
    EXPECT_FALSE(mController->IsStoreAwaited(SCENE_DATA_TARGET_SURFACE));
    EXPECT_FALSE(mController->IsGoPending());
    EXPECT_FALSE(mController->IsGoAwaitingStore());
}

// A recall that a manager reports with no scene is a failure, not a recall.
TEST_F(SceneManagerIntermediate, RecallReportedWithNoScene_IsReportedAsFailed)
{
    SetData({4});
    Build();
    // Only the surface fails. It still relays the request, so the engine recalls scene 4 and
    // reports success; that alone must not lead to an announcement.
    mSurface->mFailRecalls = true;
    SetPositions(0, 4);
    cTraceCapture trace;
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_TRUE(RecalledScenes().empty());
    bool reported = false;
    // Looks for an error-level entry containing "failed", so text logged at another level does not
    // count.
    for (const auto& report : trace.Logger().Reports())
        reported = reported ||
                   (report.first == EventLogger::eExplicitError && report.second.find("failed") != std::string::npos);
    EXPECT_TRUE(reported);
}

// After an Undo only the first recall report is silenced.
TEST_F(SceneManagerIntermediate, Undo_SilencesOneReport_AndRestoresPositions)
{
    SetData({2, 4});
    Build();
    SetPositions(0, 2);
    Press(tParameter::GO_AND_ADVANCE_KEY_PARAMETER);
    Press(tParameter::GO_AND_ADVANCE_KEY_PARAMETER);
    ASSERT_EQ(RecalledScenes(), (std::vector<UWORD>{2, 4}));
    mWatcher->ClearReceived();

    Command(cSceneManagerIntermediate::UNDO_RECALL_COMMAND);
    EXPECT_EQ(mEngine->mUndos, 1);
    // The fakes do not relay an undo to each other, so one on each side shows that the controller
    // asked both.
    EXPECT_EQ(mSurface->mUndos, 1);
    // Both fakes report scene 2 after the undo. One report is silenced and the other is announced,
    // hence exactly one.
    EXPECT_EQ(RecalledScenes().size(), 1u);
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 2);
    // After the first Go the positions were current 2 and Go 4; the undo brings back that pair.
    EXPECT_EQ(mController->GetGoSceneIndex(), 4);
    EXPECT_FALSE(mController->IsUndoInProgress());
}

// Reset held turns Go into Undo and lets the Reset key go.
TEST_F(SceneManagerIntermediate, GoWithResetHeld_UndoesAndReleasesReset)
{
    SetData({2});
    Build();
    SetPositions(0, 2);
    Press(tParameter::GO_KEY_PARAMETER);
    Press(tParameter::RESET_HELD_PARAMETER);
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_EQ(mSurface->mUndos, 1);
    // Still the recall from the first Go; the second press was used up by the undo.
    EXPECT_EQ(mSurface->mRecalls.size(), 1u);
    const std::vector<cKVNetMessage> reset = Informed(tParameter::RESET_HELD_PARAMETER);
    // The press of Reset was posted straight to the controller and is not echoed to the watcher,
    // so the single message is the release, with value 0.
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(SceneManagerIntermediate, InsertNew_WithEverySceneInUse_ReportsAndStoresNothing)
{
    // Fills the surface only. The engine has no data at all, so data in the surface is enough for
    // a scene to count as in use.
    for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
        mSurface->SetData(scene);
    Build();
    Press(tParameter::INSERT_NEW_KEY_PARAMETER);
    EXPECT_EQ(Informed(tParameter::NO_FREE_SCENE_PARAMETER).size(), 1u);
    EXPECT_TRUE(mEngine->mStores.empty());
    EXPECT_TRUE(mSurface->mStores.empty());
}

// The search runs from the current scene upward, then from 0.
TEST_F(SceneManagerIntermediate, InsertNew_StoresTheFirstFreeScene_AndMovesThere)
{
    SetData({0, 1, 498, 499});
    Build();
    SetPositions(498, 498);
    Press(tParameter::INSERT_NEW_KEY_PARAMETER);
    // Starting at 498, the search finds 498 and 499 taken, goes on at 0, passes 0 and 1, and stops
    // at 2.
    EXPECT_EQ(mSurface->mStores, std::vector<UWORD>{2});
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 2);
    EXPECT_EQ(mController->GetGoSceneIndex(), 2);
}

TEST_F(SceneManagerIntermediate, StoreKey_WithConfirmation_StoresOnlyOnYes)
{
    SetData({3});
    Build();
    mPreferences.mStoreConfirmation = true;
    SetPositions(3, 3);
    Press(tParameter::STORE_KEY_PARAMETER);
    const std::vector<cKVNetMessage> asked = Informed(tParameter::STORE_CONFIRMATION_REQUEST_PARAMETER);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].GetDataBufferUWORD(0), 3);
    EXPECT_TRUE(mController->IsConfirmationOpen());
    // Go is tried while the question is open and must be ignored, although scene 3 has data.
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_TRUE(mSurface->mRecalls.empty());

    // The answer to a store question is three bytes: 1 for yes, then the scene number with its
    // high byte first, here 3. The recall and undo answers are a single byte.
    const UBYTE yes[] = {1, 0, 3};
    Post(mController->GetHandle(), cSceneManagerIntermediate::Method(tParameter::STORE_CONFIRMATION_ANSWER_PARAMETER),
         yes, 3);
    Settle();
    EXPECT_EQ(mSurface->mStores, std::vector<UWORD>{3});
    EXPECT_FALSE(mController->IsConfirmationOpen());

    // An answer nobody asked for stores nothing.
    Post(mController->GetHandle(), cSceneManagerIntermediate::Method(tParameter::STORE_CONFIRMATION_ANSWER_PARAMETER),
         yes, 3);
    Settle();
    EXPECT_EQ(mSurface->mStores.size(), 1u);
}

TEST_F(SceneManagerIntermediate, Paste_OntoSceneLockedInTheEngine_DoesNothing)
{
    // The lock is set in the engine only, with the surface's copy of scene 5 unlocked, so a lock
    // on one side must be enough to stop the paste.
    mEngine->SetData(5, true);
    mSurface->SetData(5);
    Build();
    Command(cSceneManagerIntermediate::PASTE_COMMAND, {5});
    EXPECT_TRUE(mEngine->mOther.empty());
    EXPECT_TRUE(mSurface->mOther.empty());
    EXPECT_TRUE(Informed(tParameter::SCENE_PASTED_PARAMETER).empty());
    // Scene 6 is empty and unlocked, so the same command goes through; this shows that the lock
    // stopped the first one.
    Command(cSceneManagerIntermediate::PASTE_COMMAND, {6});
    EXPECT_EQ(mSurface->mOther, std::vector<UWORD>{265});
    EXPECT_EQ(Informed(tParameter::SCENE_PASTED_PARAMETER).size(), 1u);
}

// Without preferences: no confirmation is asked and controls stay enabled.
TEST_F(SceneManagerIntermediate, WithoutPreferences_GoesWithoutConfirmation)
{
    SetData({1});
    Build(false);
    SetPositions(0, 1);
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{1});
}

// An embedded recall on the surface moves the current position when the
// preference is on.
TEST_F(SceneManagerIntermediate, EmbeddedRecall_MovesCurrentWhenPreferred)
{
    Build();
    mSurface->Inform(4102, 7);
    Settle();
    // The preference is still off, so the reported scene 7 leaves the position at its initial 0.
    // Scene 8 later moves it although neither 7 nor 8 has data.
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 0);
    SendByte(cSceneManagerIntermediate::Method(tParameter::MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE_PARAMETER), 1);
    mSurface->Inform(4102, 8);
    Settle();
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 8);
}

// The cue-list region: guard, 21-byte name, dirty flag, guard. Garbage in
// the storage gives an empty name, a clear flag and both guards written.
TEST_F(SceneManagerIntermediate, CueListRegion_DefaultsAndGuardsOnBadStorage)
{
    const QString path = mRoot.FilePath("Surface SRAM");
    {
        cNonVolatileStorageManager storage(path, 256, false, false);
        // Every byte becomes 0xAB, so neither guard matches. The inner scope ends this storage
        // manager before the next one opens the same file.
        std::memset(storage.AllocateBBSRAM(64), 0xAB, 64);
    }
    {
        cNonVolatileStorageManager storage(path, 256, false, false);
        // Built directly, since Build passes no storage.
        mController.reset(new cSceneManagerIntermediate(&storage, mUser.get(), &mPreferences));
        EXPECT_STREQ(mController->GetLoadedCueListName(), "");
        EXPECT_FALSE(mController->IsCueListDirty());
        // The controller must go before the storage object it was given, which ends with this
        // scope.
        mController.reset();
        Pump();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The region is 2 bytes of guard, 21 of name, 1 of flag and 2 of guard, 26 in all, so the
    // second guard starts at offset 24.
    const QByteArray bytes = file.read(26);
    ASSERT_EQ(bytes.size(), 26);
    UWORD first = 0;
    UWORD second = 0;
    // The guards are copied in the machine's own byte order, unlike message words, which have the
    // high byte first.
    std::memcpy(&first, bytes.constData(), 2);
    std::memcpy(&second, bytes.constData() + 24, 2);
    EXPECT_EQ(first, cSceneManagerIntermediate::cCueListFirstSentinel);
    EXPECT_EQ(second, cSceneManagerIntermediate::cCueListSecondSentinel);
    // Offsets 2 to 23 cover the whole name and the flag; all 22 bytes must be cleared, not only
    // the first byte of the name.
    EXPECT_EQ(bytes.mid(2, 22), QByteArray(22, 0));
}

// The recall confirmation: the Go waits for a yes, and Reset held asks for
// the undo confirmation instead.
TEST_F(SceneManagerIntermediate, GoWithRecallConfirmation_RecallsOnlyOnYes)
{
    SetData({2, 4});
    Build();
    mPreferences.mRecallConfirmation = true;
    SetPositions(0, 4);
    Press(tParameter::GO_AND_STAY_KEY_PARAMETER);
    const std::vector<cKVNetMessage> asked = Informed(tParameter::RECALL_CONFIRMATION_REQUEST_PARAMETER);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].GetDataBufferUWORD(0), 4);
    EXPECT_TRUE(mSurface->mRecalls.empty());

    // A no must also close the question; otherwise the next press would be ignored as one made
    // during an open confirmation.
    SendByte(cSceneManagerIntermediate::Method(tParameter::RECALL_CONFIRMATION_ANSWER_PARAMETER), 0);
    EXPECT_TRUE(mSurface->mRecalls.empty());
    EXPECT_FALSE(mController->IsConfirmationOpen());

    Press(tParameter::GO_AND_STAY_KEY_PARAMETER);
    SendByte(cSceneManagerIntermediate::Method(tParameter::RECALL_CONFIRMATION_ANSWER_PARAMETER), 1);
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{4});
    // GO_AND_STAY leaves the Go position on the recalled scene.
    EXPECT_EQ(mController->GetGoSceneIndex(), 4);

    Press(tParameter::RESET_HELD_PARAMETER);
    Press(tParameter::GO_KEY_PARAMETER);
    EXPECT_EQ(Informed(tParameter::UNDO_CONFIRMATION_REQUEST_PARAMETER).size(), 1u);
    // At this point the undo has only been asked about; it runs after the yes below.
    EXPECT_EQ(mSurface->mUndos, 0);
    SendByte(cSceneManagerIntermediate::Method(tParameter::UNDO_CONFIRMATION_ANSWER_PARAMETER), 1);
    EXPECT_EQ(mSurface->mUndos, 1);
}

// Through the real links: the panel's Go switch reaches the controller by
// way of "Surface Scene Select", and the auto-update preference lights the
// Auto LED by the same way back.
TEST_F(SceneManagerIntermediate, PanelKeysAndAutoLED_ThroughSceneSelect)
{
    SetData({3});
    // The probes take the names of the real panel and preference objects, since links find their
    // ends by name. They are made before Build, so they are present when the controller requests
    // its links.
    cProbeObject goSwitch("Control Surface Go Switch", 1);
    cProbeObject autoLED("Control Surface Auto LED", 1);
    cProbeObject preferences("Preferences Manager", 16);
    cSceneSelectNetObject select;
    Build();
    for (int i = 0; i < 5; ++i)
        Settle();
    SetPositions(0, 3);

    // The value is a word whose first byte in a message is its high byte, so 0x0100 is read as 1,
    // a pressed key, by a receiver that takes one byte.
    goSwitch.SetOwnValue(0, 0x0100);
    Settle();
    EXPECT_EQ(mSurface->mRecalls, std::vector<UWORD>{3});

    autoLED.ClearReceived();
    // Index 10 is parameter 0x100A of the Preferences Manager, which the controller links to its
    // own 0x1020.
    preferences.SetOwnValue(10, 0x0100);
    Settle();
    EXPECT_TRUE(mController->GetAutoUpdate());
    const std::vector<cKVNetMessage> led = autoLED.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(led.size(), 1u);
    EXPECT_EQ(led[0].GetDataBufferUBYTE(0), 1);
    // The probes and the scene select object are locals that end before TearDown runs, so the
    // controller is removed here while they still exist.
    mController.reset();
    Settle();
}

// The Update key goes on to the user interface, except while a confirmation is open.
TEST_F(SceneManagerIntermediate, UpdateKey_PassedOnUnlessConfirmationOpen)
{
    Build();
    Press(tParameter::UPDATE_KEY_PARAMETER);
    EXPECT_EQ(Informed(tParameter::UPDATE_KEY_PARAMETER).size(), 1u);
    SendByte(cSceneManagerIntermediate::Method(tParameter::CONFIRMATION_OPEN_PARAMETER), 1);
    Press(tParameter::UPDATE_KEY_PARAMETER);
    // The watcher was not cleared in between, so the count staying at 1 means the second press was
    // not passed on.
    EXPECT_EQ(Informed(tParameter::UPDATE_KEY_PARAMETER).size(), 1u);
}
