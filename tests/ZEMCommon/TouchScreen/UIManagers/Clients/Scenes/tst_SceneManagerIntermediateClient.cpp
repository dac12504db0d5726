// The scene client against the surface's real scene controller and the
// real engine and surface scene managers: its links, the bytes of its
// commands, what it makes of the controller's and the data objects' news,
// the cross-fade animation, the popups and the scene update page.

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SceneClientTest
{
namespace SMI = SceneManagerIntermediateProtocol;
using tClient = cSceneManagerIntermediateClient;
using tBytes = std::vector<UBYTE>;

// Each popup becomes one string of text, milliseconds and popup id, so a test can compare the
// whole list at once, order included: "Scene 5 stored 2000 0" is the text, 2000 ms and id 0.
class cScenePopupRecorder : public iTimedNotificationPopup
{
public:
    void NewTimedPopup(const QString& text, int milliseconds, int popupId) override
    {
        mShown.push_back(text.toStdString() + " " + std::to_string(milliseconds) + " " + std::to_string(popupId));
    }
    std::vector<std::string> mShown;
};

// The engine's embedded recall as its subscribers hear it: one byte on its
// running parameter.
class cSceneRecallRunning : public cNetObject
{
public:
    // The object takes the embedded recall's own name, so the client's link to "Embedded Scene
    // Recall" ends here and the test decides when a recall is running.
    cSceneRecallRunning()
        : cNetObject(cEmbeddedSceneRecallObjectName, 1, false, false)
    {
    }
    ~cSceneRecallRunning() override { Unregister(); }
    // Answers a new subscriber with the present flag. Without this a synced link would have
    // nothing to deliver until the next Set.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        SendUBYTE(connectionId, handle, destinationMethod, mRunning);
    }
    // The flag is stored before the subscribers are told, so one that joins later gets the same
    // value from UpdateNewObject.
    void Set(bool running)
    {
        mRunning = running ? 1 : 0;
        InformSubscribersUBYTE(SceneManagerProtocol::P_EMBEDDED_RECALL_RUNNING, mRunning);
    }

private:
    UBYTE mRunning = 0;
};

// A fixed configuration for the engine's scene manager. PutEngineScene writes the same default
// into the recall filter, so a stored scene and the running mixer agree.
class cSceneMixerConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        return sMixerConfigurationSettings::Default();
    }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
};

// High byte first, the order in which the commands carry scene numbers: 499 (0x01F3) becomes 0x01,
// 0xF3.
tBytes SceneWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// Takes just the mLength bytes in use, so a command without a payload compares equal to an empty
// vector.
tBytes ScenePayload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}
} // namespace SceneClientTest

using namespace SceneClientTest;

// The two scene managers on scene files, the engine's embedded recall (its
// running flag) and, once Build has run, the scene controller and the client.
class SceneClient : public cRouterFixture
{
protected:
    // The directories are checked first because the storages are built on their paths. A failed
    // assertion here skips the test body but not TearDown, which then resets pointers that are
    // still null.
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        ASSERT_TRUE(mEngineScenes.isValid());
        ASSERT_TRUE(mSurfaceScenes.isValid());
        cRouterFixture::SetUp();
        mEngineStorage = std::make_unique<cZEMSceneStorageManager>(mEngineScenes.path());
        mSurfaceStorage = std::make_unique<cZEMSceneStorageManager>(mSurfaceScenes.path());
    }
    // The order matters. The client goes before the preferences, show client and controllers it
    // works with, and the scene managers go before the storages they were handed. The Pump between
    // them lets the router work off what the destructors left queued while the storages still
    // exist. The touch screen states pointer is static and would otherwise reach into the next
    // test.
    void TearDown() override
    {
        cTouchScreenStates::Set(nullptr);
        mClient.reset();
        mShowClient.reset();
        mPreferences.reset();
        mController.reset();
        mProbeController.reset();
        mEmbeddedRecall.reset();
        mSurfaceManager.reset();
        mEngineManager.reset();
        Pump();
        mSurfaceStorage.reset();
        mEngineStorage.reset();
        cRouterFixture::TearDown();
    }

    // An engine scene with data and the cross-fade time (1/256 s).
    void PutEngineScene(UWORD scene, UWORD crossFadeTime)
    {
        // Call this before Build, as the fade tests do, so that the scene is on disk when the
        // engine's manager is created. A failed assertion in here leaves only this helper, and the
        // calling test carries on.
        cDedodUriScene value;
        const UBYTE status[] = {1};
        ASSERT_TRUE(value.mData.AddRecord("Nobody", status, 1));
        value.mHeader.mHasData = true;
        // In units of 1/256 s, so 16 is 62.5 ms, which CrossFadeTicks turns into three ticks.
        value.mHeader.mCrossFadeTime = crossFadeTime;
        value.mRecallFilter.mMixerConfiguration = mConfiguration.GetMixerConfiguration();
        ASSERT_TRUE(mEngineStorage->SaveScene(scene, value));
    }

    // realController false: a probe stands in for the scene controller and
    // records what the client sends it.
    void Build(bool realController = true)
    {
        mEngineManager = std::make_unique<cZEMDedodUriSceneManager>(SceneManagerProtocol::cName, nullptr,
                                                                    *mEngineStorage, &mConfiguration);
        mSurfaceManager = std::make_unique<cZEMSurfaceSceneManager>(nullptr, mSurfaceStorage.get());
        mEmbeddedRecall = std::make_unique<cSceneRecallRunning>();
        if (realController)
            mController = std::make_unique<cSceneManagerIntermediate>(nullptr, nullptr, nullptr);
        else
            mProbeController = std::make_unique<cProbeObject>(SMI::cName, SMI::cNumberOfParameters);
        // Everything the client looks for is in place and settled before the client exists. This
        // is needed because a seek that fails is not repeated, as the test of commands before the
        // controller is found shows.
        Settle();
        sSceneClientServices services;
        // The client gets plain pointers as they are at this moment. A test that needs preferences
        // or the show client must therefore create them before Build; otherwise the client works
        // with null for them.
        services.mPreferences = mPreferences.get();
        services.mPopup = &mPopup;
        services.mShowManager = mShowClient.get();
        services.mUserProfiles = mUserProfiles.get();
        mClient = std::make_unique<tClient>(services);
        Settle();
    }
    // One round is not enough when a message causes a Qt event or an answer that in turn needs
    // delivery. Five rounds of router and event loop leave room for such a chain to run out.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // Posts straight to the client's handle, past the links, so a test can play the controller and
    // also send malformed payloads. It needs the client, hence Build first.
    void ToClient(UWORD method, const tBytes& payload = {})
    {
        Post(mClient->GetHandle(), method, payload.data(), int(payload.size()));
        Settle();
    }
    // Works only after Build(false), since it reads the probe. The list holds what arrived since
    // the last ClearReceived. The lower bound is the undo command, 256, so the parameter methods
    // from 0x1000 upwards pass as well.
    std::vector<cKVNetMessage> SentToController() const
    {
        std::vector<cKVNetMessage> sent;
        // Commands and confirmations, not the system's own messages.
        for (const cKVNetMessage& message : mProbeController->Received())
            if (message.mSource == mClient->GetHandle() && message.mMethod >= SMI::sNumbers::UNDO_RECALL_COMMAND)
                sent.push_back(message);
        return sent;
    }

    // Members are destroyed in reverse order of declaration, so the temporary root and directories
    // outlive the storages, and the storages outlive the managers. Keep that order when adding
    // members.
    cTemporaryDataRoot mRoot;
    QTemporaryDir mEngineScenes;
    QTemporaryDir mSurfaceScenes;
    cSceneMixerConfiguration mConfiguration;
    cScenePopupRecorder mPopup;
    std::unique_ptr<cPreferencesManagerClient> mPreferences;
    std::unique_ptr<cShowManagerClient> mShowClient;
    std::unique_ptr<cUIUserProfileManager> mUserProfiles;
    std::unique_ptr<cZEMSceneStorageManager> mEngineStorage;
    std::unique_ptr<cZEMSceneStorageManager> mSurfaceStorage;
    std::unique_ptr<cZEMDedodUriSceneManager> mEngineManager;
    std::unique_ptr<cZEMSurfaceSceneManager> mSurfaceManager;
    std::unique_ptr<cSceneRecallRunning> mEmbeddedRecall;
    std::unique_ptr<cSceneManagerIntermediate> mController;
    std::unique_ptr<cProbeObject> mProbeController;
    std::unique_ptr<tClient> mClient;
};

TEST_F(SceneClient, QueuesItsTwentyTwoLinksInOrder)
{
    // The recorder has to exist before Build, because the client queues its links while it is
    // being built and settled.
    cLinkCommandRecorder links;
    Build();
    // The managers and the controller queue links of their own, so only lines that mention the
    // client are kept.
    std::vector<std::string> lines;
    for (const std::string& line : links.Lines())
        if (line.find(tClient::cObjectName) != std::string::npos)
            lines.push_back(line);
    const std::string server = "Scene Manager Intermediate ";
    const std::string client = " Scene Manager Intermediate Client ";
    auto from = [&](const char* source, const char* destination, const char* tail) {
        return server + source + " ->" + client + destination + " " + tail;
    };
    // The two common endings differ in the sync flag: a synced link delivers the source's present
    // value at once, a plain one waits for the next change.
    const char* plain = "sync 0 remove 0 bidirectional 0";
    const char* synced = "sync 1 remove 0 bidirectional 0";
    // Eighteen links come from the controller, one goes to it, and three come straight from the
    // engine's objects. The vectors are compared whole, so a link that is moved, added or doubled
    // fails the test too.
    const std::vector<std::string> expected = {
        from("0x1000", "0x1000", plain),
        from("0x1004", "0x1004", plain),
        from("0x1005", "0x1005", plain),
        from("0x1006", "0x1006", plain),
        from("0x1007", "0x1007", plain),
        from("0x1008", "0x1008", plain),
        from("0x1009", "0x1009", plain),
        from("0x100A", "0x100A", plain),
        from("0x100B", "0x100B", plain),
        from("0x100C", "0x100C", synced),
        from("0x100D", "0x100D", synced),
        from("0x1001", "0x1001", synced),
        from("0x1002", "0x1002", "sync 1 remove 0 bidirectional 1"),
        from("0x1003", "0x1003", synced),
        from("0x1018", "0x1018", plain),
        from("0x101A", "0x101A", plain),
        from("0x101C", "0x101C", plain),
        from("0x100F", "0x100F", plain),
        "Scene Manager Intermediate Client 0x101E -> Scene Manager Intermediate 0x101E " + std::string(plain),
        "Embedded Scene Recall 0x1000 ->" + client + "0x1023 " + synced,
        "DedodUri Scene Manager 0x100C ->" + client + "0x1024 " + plain,
        "DedodUri Scene Manager 0x100A ->" + client + "0x1025 " + synced,
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(SceneClient, CommandsCarryTheirBytes_AndTheFindAsksForTheCueFiles)
{
    Build(false);
    // The find's own request for the cue files.
    auto sent = SentToController();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, SMI::sNumbers::SEND_CUE_FILE_LIST_COMMAND);
    EXPECT_EQ(sent[0].mLength, 0);
    // From here on each case expects exactly one message, so the request made on finding the
    // controller has to be out of the record.
    mProbeController->ClearReceived();

    // Only the first and last entries differ from the empty filling. This shows that the list
    // starts at byte 0, that it is sent to its full length, and that entry 499 lands in bytes 998
    // and 999.
    std::vector<UWORD> cueList(MAX_SCENES, NO_SCENE);
    cueList[0] = 0x0102;
    cueList[499] = 7;
    // An empty entry travels as 0xFF, 0xFF, so the expected bytes start out filled with 0xFF.
    tBytes cueBytes(2 * MAX_SCENES, 0xFF);
    cueBytes[0] = 0x01;
    cueBytes[1] = 0x02;
    cueBytes[998] = 0;
    cueBytes[999] = 7;
    // A name travels in a fixed field of 21 bytes, padded with zeros. That leaves 20 characters
    // and a closing zero.
    tBytes nameField(21, 0);
    for (size_t i = 0; i < 6; ++i)
        nameField[i] = UBYTE("Show A"[i]);

    struct sCase
    {
        const char* mWhat;
        std::function<void(tClient&)> mCall;
        UWORD mMethod;
        tBytes mPayload;
    };
    // Scene numbers above 255 are mixed in to pin the byte order, since a small one such as 3 has
    // a zero high byte. With two values the current scene comes before the go scene: 1 and 0x0203
    // give 0, 1, 2, 3. The store reply puts its yes or no ahead of the scene: true and 0x0102 give
    // 1, 1, 2.
    const std::vector<sCase> cases = {
        {"undo", [](tClient& c) { c.UndoRecall(); }, 256, {}},
        {"copy", [](tClient& c) { c.Copy(3); }, 257, {0, 3}},
        {"paste", [](tClient& c) { c.Paste(0x0104); }, 258, {1, 4}},
        {"delete", [](tClient& c) { c.DeleteScene(499); }, 259, {0x01, 0xF3}},
        {"go", [](tClient& c) { c.PerformGo(); }, 260, {}},
        {"store", [](tClient& c) { c.SceneStoreAll(10); }, 261, {0, 10}},
        {"store current", [](tClient& c) { c.StoreCurrentSettings(); }, 261, {0xFF, 0xFE}},
        {"recall current", [](tClient& c) { c.RecallCurrentSettings(); }, 262, {}},
        {"current", [](tClient& c) { c.SetCurrentSceneIndex(5); }, 263, {0, 5}},
        {"go index", [](tClient& c) { c.SetGoSceneIndex(6); }, 264, {0, 6}},
        {"both", [](tClient& c) { c.SetCurrentAndGoSceneIndex(1, 0x0203); }, 265, {0, 1, 2, 3}},
        {"cue list", [&](tClient& c) { c.SetCuelist(cueList.data()); }, 266, cueBytes},
        {"open", [](tClient& c) { c.OpenCuelist("Show A"); }, 268, nameField},
        {"save", [](tClient& c) { c.SaveCuelist("Show A"); }, 269, nameField},
        {"delete cue", [](tClient& c) { c.DeleteCuelist("Show A"); }, 270, nameField},
        {"recall yes", [](tClient& c) { c.SurfaceSceneRecallConfirmationReply(true); }, 0x1019, {1}},
        {"undo no", [](tClient& c) { c.SurfaceUndoSceneRecallConfirmationReply(false); }, 0x101B, {0}},
        {"store yes", [](tClient& c) { c.SurfaceSceneStoreConfirmationReply(true, 0x0102); }, 0x101D, {1, 1, 2}},
    };
    for (const sCase& c : cases)
    {
        c.mCall(*mClient);
        Settle();
        sent = SentToController();
        // This is an assertion and not an expectation because the next lines read sent[0], which
        // must exist.
        ASSERT_EQ(sent.size(), 1u) << c.mWhat;
        EXPECT_EQ(sent[0].mMethod, c.mMethod) << c.mWhat;
        EXPECT_EQ(ScenePayload(sent[0]), c.mPayload) << c.mWhat;
        mProbeController->ClearReceived();
    }
}

TEST_F(SceneClient, CueListNamesTheStoredFilesRefuse_AreNotSent)
{
    Build(false);
    mProbeController->ClearReceived();
    // An empty name, a path separator, 21 letters (one more than the name field holds beside its
    // closing zero) and a path that climbs out of the directory.
    for (const char* name : {"", "Bad/Name", "ABCDEFGHIJKLMNOPQRSTU", "../Show"})
    {
        // A new capture for each name, so the trace of one refusal cannot stand in for the next.
        cTraceCapture capture;
        mClient->SaveCuelist(QString::fromLatin1(name));
        Settle();
        EXPECT_TRUE(capture.Contains("refused")) << name;
        EXPECT_TRUE(SentToController().empty()) << name;
    }
}

TEST_F(SceneClient, CommandsBeforeTheControllerIsFound_AreDroppedWithATrace)
{
    // No scene controller at all: the seek finds nothing.
    mEngineManager = std::make_unique<cZEMDedodUriSceneManager>(SceneManagerProtocol::cName, nullptr, *mEngineStorage,
                                                                &mConfiguration);
    // All services are null here, so this also shows that the client can be built and used without
    // them.
    mClient = std::make_unique<tClient>(sSceneClientServices{});
    Settle();
    ASSERT_FALSE(mClient->IsServerFound());
    cTraceCapture capture;
    mClient->Copy(3);
    mClient->SetCurrentAndGoSceneIndex(1, 2);
    Settle();
    // One trace for each of the two calls: a dropped command is neither silent nor kept for later.
    EXPECT_EQ(capture.CountPrinted("before the scene controller is found: dropped"), 2);
    // A controller that turns up later is not found by the seek that failed.
    cProbeObject late(SMI::cName, SMI::cNumberOfParameters);
    Settle();
    mClient->PerformGo();
    Settle();
    EXPECT_FALSE(mClient->IsServerFound());
    // The late probe may still receive the system's own messages from the client, so the check is
    // on the method number: nothing from the undo command upwards may arrive.
    for (const cKVNetMessage& message : late.Received())
    {
        if (message.mSource == mClient->GetHandle())
        {
            EXPECT_LT(message.mMethod, SMI::sNumbers::UNDO_RECALL_COMMAND) << message.mMethod;
        }
    }
}

TEST_F(SceneClient, FollowsTheRealControllersPositionsCueListAndCueFiles)
{
    Build();
    ASSERT_TRUE(mClient->IsServerFound());
    QSignalSpy indexes(mClient.get(), &tClient::SceneIndexesChanged);
    QSignalSpy files(mClient.get(), &tClient::CueFileListChanged);

    // The command makes a round trip: the controller takes the positions and its news brings them
    // back. Both ends are compared only after Settle.
    mClient->SetCurrentAndGoSceneIndex(4, 6);
    Settle();
    EXPECT_EQ(mController->GetCurrentSceneIndex(), 4);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 4);
    EXPECT_EQ(mClient->GetGoSceneIndex(), 6);
    // How many signals one command causes is left open. The last one must carry the current scene
    // as its first argument and the go scene as its third.
    ASSERT_GE(indexes.count(), 1);
    EXPECT_EQ(indexes.last().at(0).value<UWORD>(), 4);
    EXPECT_EQ(indexes.last().at(2).value<UWORD>(), 6);

    // The cue list must be selected for the lookup further down: with it unselected, index 0 would
    // give scene 0 and not the listed 12.
    mClient->SetCueListSelected(true);
    Settle();
    EXPECT_TRUE(mController->IsCueListSelected());
    EXPECT_TRUE(mClient->IsCueListSelected());

    std::vector<UWORD> cueList(MAX_SCENES, NO_SCENE);
    cueList[0] = 12;
    mClient->SetCuelist(cueList.data());
    Settle();
    EXPECT_EQ(mClient->GetCueListEntry(0), 12);
    EXPECT_EQ(mClient->SceneIndexToNumber(0), 12);

    mClient->SaveCuelist("Show A");
    Settle();
    EXPECT_TRUE(mClient->CuelistExists("Show A"));
    // Names are told apart by case, so "show a" does not match the stored "Show A".
    EXPECT_FALSE(mClient->CuelistExists("show a"));
    EXPECT_GE(files.count(), 1);
    // Saving also makes the file the loaded one, without a separate open.
    EXPECT_EQ(mClient->GetLoadedCueFileName(), "Show A");
}

TEST_F(SceneClient, SceneIndexToNumber_FollowsTheCueListOnlyWhenSelected)
{
    Build(false);
    // Selected twice: one inform, one signal.
    QSignalSpy selected(mClient.get(), &tClient::SelectedSceneListChanged);
    const UWORD selectedMethod = SMI::Method(SMI::sNumbers::CUE_LIST_SELECTED_PARAMETER);
    mProbeController->ClearReceived();
    mClient->SetCueListSelected(true);
    mClient->SetCueListSelected(true);
    Settle();
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(mProbeController->ReceivedWith(selectedMethod).size(), 1u);
    // Posted as the controller's news, this takes the selection back so that the lookups can first
    // be checked without the cue list.
    ToClient(selectedMethod, {0});
    tBytes cueBytes(2 * MAX_SCENES, 0xFF);
    // Entry 7 occupies bytes 14 and 15, two bytes to an entry. All the others stay empty.
    cueBytes[14] = 0;
    cueBytes[15] = 42;
    ToClient(SMI::Method(SMI::sNumbers::CUE_LIST_PARAMETER), cueBytes);
    // Without the cue list an index is its own scene number, as long as it lies within 0 to 499;
    // 500 is one past the end and gives NO_SCENE.
    EXPECT_EQ(mClient->SceneIndexToNumber(7), 7);
    EXPECT_EQ(mClient->SceneIndexToNumber(500), NO_SCENE);
    ToClient(SMI::Method(SMI::sNumbers::CUE_LIST_SELECTED_PARAMETER), {1});
    EXPECT_EQ(mClient->SceneIndexToNumber(7), 42);
    // Two different ways to NO_SCENE: entry 499 is in range but empty, while 500 is out of range
    // and must not be read from the list.
    EXPECT_EQ(mClient->SceneIndexToNumber(499), NO_SCENE);
    EXPECT_EQ(mClient->SceneIndexToNumber(500), NO_SCENE);
}

TEST_F(SceneClient, ShortOrUnterminatedMessages_AreRefusedAndChangeNothing)
{
    Build(false);
    QSignalSpy cueList(mClient.get(), &tClient::CuelistChanged);
    QSignalSpy indexes(mClient.get(), &tClient::SceneIndexesChanged);
    QSignalSpy added(mClient.get(), &tClient::AddCueFileName);
    QSignalSpy recalled(mClient.get(), &tClient::SceneRecalledSignal);
    QSignalSpy fade(mClient.get(), &tClient::DedodUriSceneRecalCrossFadeUpdated);
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        tBytes mPayload;
    };
    // Each payload fails in one way only: a list one entry short, positions that end in the middle
    // of a word, text with no closing zero, a scene one past the last, and a single byte where a
    // word is due.
    const std::vector<sCase> cases = {
        {"499 cue entries", SMI::Method(SMI::sNumbers::CUE_LIST_PARAMETER), tBytes(2 * MAX_SCENES - 2, 0)},
        {"positions short", SMI::Method(SMI::sNumbers::POSITIONS_PARAMETER), {0, 1, 0, 2, 0, 3, 0}},
        {"name without its end", SMI::Method(SMI::sNumbers::CUE_FILE_NAME_ADDED_PARAMETER), {'A', 'B'}},
        {"recalled without a name", SMI::Method(SMI::sNumbers::SCENE_RECALLED_PARAMETER), {0, 1, 'A'}},
        {"fade of no scene", tClient::M_CROSS_FADE_START, SceneWord(MAX_SCENES)},
        {"fade short", tClient::M_CROSS_FADE_START, {1}},
    };
    for (const sCase& c : cases)
        ToClient(c.mMethod, c.mPayload);
    EXPECT_EQ(cueList.count(), 0);
    EXPECT_EQ(indexes.count(), 0);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(recalled.count(), 0);
    EXPECT_EQ(fade.count(), 0);
    // The short cue list was all zeros, so if even its first entry had been taken this would read
    // 0 and not NO_SCENE.
    EXPECT_EQ(mClient->GetCueListEntry(0), NO_SCENE);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 0);

    // Whole ones are taken.
    ToClient(SMI::Method(SMI::sNumbers::SCENE_RECALLED_PARAMETER), {0, 1, 'A', 0});
    // The same message with its closing zero gets through, so the silence above came from the
    // check and not from a spy that hears nothing. The signal gives the name first and the scene
    // second, the reverse of the bytes.
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), "A");
    EXPECT_EQ(recalled.at(0).at(1).value<UWORD>(), 1);
}

TEST_F(SceneClient, PopupsForCopyPasteStoreAndAFullList)
{
    Build(false);
    QSignalSpy currentStored(mClient.get(), &tClient::CurrentSettingsStored);
    // Scenes count from 0 in the messages and from 1 in the popups: 4 shows as "Scene 5" and 499
    // as "scene 500". Storing the current settings raises a signal and no popup, so five messages
    // lead to four texts.
    ToClient(SMI::Method(SMI::sNumbers::SCENE_STORED_PARAMETER), SceneWord(4));
    ToClient(SMI::Method(SMI::sNumbers::SCENE_STORED_PARAMETER), SceneWord(CURRENT_SETTINGS_SCENE));
    ToClient(SMI::Method(SMI::sNumbers::SCENE_COPIED_PARAMETER), SceneWord(0));
    ToClient(SMI::Method(SMI::sNumbers::SCENE_PASTED_PARAMETER), SceneWord(499));
    ToClient(SMI::Method(SMI::sNumbers::NO_FREE_SCENE_PARAMETER));
    const std::vector<std::string> expected = {
        "Scene 5 stored 2000 0",
        "Copied scene 1 2000 0",
        "Pasted to scene 500 2000 0",
        "Scene list full 2000 0",
    };
    EXPECT_EQ(mPopup.mShown, expected);
    EXPECT_EQ(currentStored.count(), 1);
}

TEST_F(SceneClient, TheUpdateSwitchOpensTheUpdatePage_UnlessControlsAreDisabled)
{
    // Created before Build, which hands the pointer to the client.
    mPreferences = std::make_unique<cPreferencesManagerClient>("", &mPopup);
    Build(false);
    cTouchScreenStatesStandIn dialog;
    cTouchScreenStates::Set(&dialog);
    const UWORD updateKey = SMI::Method(SMI::sNumbers::UPDATE_KEY_PARAMETER);

    // The release of the key, value 0, does nothing; only the press opens the page.
    ToClient(updateKey, {0});
    EXPECT_TRUE(dialog.mCalls.empty());
    ToClient(updateKey, {1});
    // The section has to be chosen before the page inside it, so the order of the two calls is
    // part of the check.
    EXPECT_EQ(dialog.mCalls, (std::vector<std::string>{"TFT 4", "Screen 11"}));
    // Already in the scenes section: the page alone.
    dialog.mCalls.clear();
    ToClient(updateKey, {1});
    EXPECT_EQ(dialog.mCalls, (std::vector<std::string>{"Screen 11"}));

    dialog.mCalls.clear();
    // With the surface controls disabled the press must leave the screen alone and tell the user
    // why in a popup.
    mPreferences->SetSceneDisableSurfaceControls(1);
    ToClient(updateKey, {1});
    EXPECT_TRUE(dialog.mCalls.empty());
    EXPECT_EQ(mPopup.mShown, (std::vector<std::string>{"Control Disabled 2000 0"}));
}

TEST_F(SceneClient, CrossFadeTicks)
{
    struct sCase
    {
        UWORD mTime;
        UWORD mTicks;
    };
    // One second, 256, is 50 ticks, so the result is time * 50 / 256 rounded down, but at least 1
    // for any time above 0: 5 gives 0.98 and becomes 1, 11 gives 2.15 and becomes 2, and 65535
    // gives 12799.8 and becomes 12799.
    for (const sCase& c : std::vector<sCase>{{0, 0}, {1, 1}, {5, 1}, {6, 1}, {11, 2}, {256, 50}, {65535, 12799}})
        EXPECT_EQ(tClient::CrossFadeTicks(c.mTime), c.mTicks) << c.mTime;
}

TEST_F(SceneClient, AnEngineRecallRunsTheFade_CountsDown_HoldsAndRests)
{
    // 16/256 s: three ticks.
    PutEngineScene(3, 16);
    PutEngineScene(4, 0);
    Build(false);
    // The client must know the scene's fade length before a recall starts. The assertion after
    // these ticks stops the test if it does not, since every later count rests on the 3.
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    ASSERT_EQ(mClient->GetCrossFadeLength(3), 3);
    QSignalSpy fade(mClient.get(), &tClient::DedodUriSceneRecalCrossFadeUpdated);
    QSignalSpy active(mClient.get(), &tClient::SceneRecalActiveUpdated);

    // The engine's scene manager tells the scene whose recall starts.
    const tBytes scene = SceneWord(3);
    // Posted to the engine manager's own parameter, so the news takes the real way through the
    // link to the client. No tick is run before the checks, which is why the countdown still
    // stands at its full 3.
    Post(mEngineManager->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, scene.data(), 2);
    Pump();
    ASSERT_EQ(mClient->GetCrossFadeCountdown(3), 3);
    EXPECT_EQ(mClient->GetCrossFadeTotal(3), 3);
    EXPECT_TRUE(mClient->IsRecallActive());
    EXPECT_EQ(fade.count(), 1);
    EXPECT_EQ(active.count(), 1);

    std::vector<SLONG> countdowns;
    for (int tick = 1; tick <= 3; ++tick)
    {
        Tick();
        countdowns.push_back(mClient->GetCrossFadeCountdown(3));
    }
    // The countdown skips 0, because 0 means at rest: the third tick goes from 1 straight to -1.
    // Below zero the fade is over and the recall no longer active, but the display is still held.
    EXPECT_EQ(countdowns, (std::vector<SLONG>{2, 1, -1}));
    EXPECT_FALSE(mClient->IsRecallActive());
    EXPECT_EQ(active.count(), 2);
    // A scene without a cross-fade started meanwhile only zeroes its own.
    mClient->StartSceneCrossFade(4);
    // One signal from the start and three from the ticks. Scene 4 has no fade time and adds none
    // while scene 3 is being held.
    EXPECT_EQ(fade.count(), 4);
    // Ticks 4 to 101 are 98 steps, which take the hold from -1 down to -99. The tick after that
    // sets the countdown to 0.
    for (int tick = 4; tick < 3 + 99; ++tick)
        Tick();
    EXPECT_EQ(mClient->GetCrossFadeCountdown(3), -99);
    EXPECT_TRUE(mClient->IsCrossFadeRunning());
    Tick();
    EXPECT_EQ(mClient->GetCrossFadeCountdown(3), 0);
    EXPECT_FALSE(mClient->IsCrossFadeRunning());
    // One signal at the start, three while counting down and 99 for the hold: 98 steps down to -99
    // and the one back to 0.
    EXPECT_EQ(fade.count(), 1 + 3 + 99);
    EXPECT_EQ(active.count(), 3);
    // At rest: a tick costs nothing.
    Tick();
    EXPECT_EQ(fade.count(), 1 + 3 + 99);
}

TEST_F(SceneClient, TheEnginesRecallActivityHoldsTheRecallActive)
{
    PutEngineScene(2, 16);
    Build(false);
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    QSignalSpy active(mClient.get(), &tClient::SceneRecalActiveUpdated);
    // The embedded recall runs (the link is synced: 0 came first).
    mEmbeddedRecall->Set(true);
    Settle();
    ASSERT_TRUE(mClient->IsRemoteRecallActive());
    // No fade has been started yet, so the engine's flag alone makes the recall active.
    EXPECT_TRUE(mClient->IsRecallActive());
    EXPECT_EQ(active.count(), 1);
    // A second fade while one runs sets its tables and says nothing.
    mClient->StartSceneCrossFade(2);
    // Created after the first start, so that fade's own signal is not counted and only the second
    // start is under test.
    QSignalSpy fade(mClient.get(), &tClient::DedodUriSceneRecalCrossFadeUpdated);
    mClient->StartSceneCrossFade(2);
    EXPECT_EQ(fade.count(), 0);
    // Three ticks of fade and 99 of hold bring it to rest, and two more go past that point. The
    // recall stays active throughout because the engine still reports its own as running.
    for (int tick = 0; tick < 3 + 99 + 2; ++tick)
        Tick();
    EXPECT_FALSE(mClient->IsCrossFadeRunning());
    EXPECT_TRUE(mClient->IsRecallActive());
    mEmbeddedRecall->Set(false);
    Settle();
    // The end of the engine's recall is not acted on when the message arrives; the next tick works
    // out the active state again.
    EXPECT_TRUE(mClient->IsRecallActive());
    Tick();
    EXPECT_FALSE(mClient->IsRecallActive());
}

TEST_F(SceneClient, TheDataObjectsReports)
{
    // Needed before Build, so that the client can listen for the recalled show used near the end
    // of this test.
    mShowClient = std::make_unique<cShowManagerClient>("");
    Build(false);
    const auto engine = SCENE_DATA_TARGET_DEDODURI;
    const auto surface = SCENE_DATA_TARGET_SURFACE;

    // Last recalled: only when both sides agree.
    QSignalSpy last(mClient.get(), QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged));
    mClient->LastRecalledSceneNumberChanged(engine, 12);
    EXPECT_EQ(last.count(), 0);
    mClient->LastRecalledSceneNumberChanged(surface, 12);
    ASSERT_EQ(last.count(), 1);
    EXPECT_EQ(last.at(0).at(0).value<UWORD>(), 12);
    EXPECT_EQ(mClient->GetLastSceneRecalled(), 12);

    // The current settings recalled: once both sides have reported.
    QSignalSpy current(mClient.get(), &tClient::SceneCurrentSettingsRecalled);
    // Scene 5 is not the current settings and does not count towards the pair; the engine's next
    // report does.
    mClient->SceneRecalled(engine, 5);
    mClient->SceneRecalled(engine, CURRENT_SETTINGS_SCENE);
    EXPECT_EQ(current.count(), 0);
    mClient->SceneRecalled(surface, CURRENT_SETTINGS_SCENE);
    EXPECT_EQ(current.count(), 1);
    // The first pair was used up by its signal, so one more report from the surface alone cannot
    // complete another.
    mClient->SceneRecalled(surface, CURRENT_SETTINGS_SCENE);
    EXPECT_EQ(current.count(), 1);

    // Objects being added.
    QSignalSpy display(mClient.get(), &tClient::DisplaySceneAddingObjectsBusyStatus);
    QSignalSpy remove(mClient.get(), &tClient::RemoveSceneAddingObjectsBusyStatus);
    QSignalSpy adding(mClient.get(), &tClient::SceneAddingObjectsBusyStatusChanged);
    struct sStep
    {
        eSceneDataTarget mTarget;
        ULONG mCount;
        int mDisplays;
        int mRemoves;
        int mTotal;
    };
    // The total is the sum of both sides: 5, then 5 + 3 = 8, then 3, then 0. The busy display is
    // raised once, when the total leaves 0, and removed only when both sides are back at 0, not
    // when the engine alone has finished.
    for (const sStep& s :
         std::vector<sStep>{{engine, 5, 1, 0, 5}, {surface, 3, 1, 0, 8}, {engine, 0, 1, 0, 3}, {surface, 0, 1, 1, 0}})
    {
        mClient->AddingObjectBusyStatusChanged(s.mTarget, s.mCount);
        EXPECT_EQ(display.count(), s.mDisplays) << s.mTotal;
        EXPECT_EQ(remove.count(), s.mRemoves) << s.mTotal;
        EXPECT_EQ(adding.last().at(0).toInt(), s.mTotal);
    }

    // A scene update: the auto scope set here is cleared, complete once both answered.
    QSignalSpy autoUpdate(mClient.get(), &tClient::AutoUpdateStatusChangedSignal);
    QSignalSpy complete(mClient.get(), &tClient::ScenesUpdateCompleteSignal);
    mClient->SetSceneUpdateAutoScope(1);
    ASSERT_EQ(autoUpdate.count(), 1);
    EXPECT_TRUE(autoUpdate.last().at(0).toBool());
    mClient->ScenesToUpdate() = {1, 2};
    // No data objects are passed, so nothing answers by itself and the two ScenesUpdated calls
    // below play the answers of both sides.
    mClient->ApplySceneUpdate(nullptr, nullptr);
    ASSERT_EQ(autoUpdate.count(), 2);
    EXPECT_FALSE(autoUpdate.last().at(0).toBool());
    mClient->ScenesUpdated(engine);
    EXPECT_EQ(complete.count(), 0);
    mClient->ScenesUpdated(surface);
    EXPECT_EQ(complete.count(), 1);
    // Completing the update leaves the list of scenes as it was.
    EXPECT_EQ(mClient->ScenesToUpdate(), (QList<int>{1, 2}));

    // The engine's update status and preview: the surface's reports change nothing.
    QSignalSpy remote(mClient.get(), &tClient::RemoteAutoUpdateStatusChangedSignal);
    QSignalSpy preview(mClient.get(), &tClient::PreviewModeStatusChangedSignal);
    // The engine's scope arrives as a message, and one report raises both the general and the
    // remote signal.
    ToClient(tClient::M_REMOTE_UPDATE_SCOPE, {UBYTE(cSceneManager::SCENE_UPDATE_AUTO_SCOPE)});
    EXPECT_TRUE(autoUpdate.last().at(0).toBool());
    EXPECT_EQ(remote.count(), 1);
    const int autoUpdates = autoUpdate.count();
    // The same values that take effect when they come from the engine are given here from the
    // surface, so only the target decides.
    mClient->SceneUpdateStatusChanged(surface, cSceneManager::SCENE_UPDATE_AUTO_SCOPE);
    mClient->PreviewModeStatusChanged(surface, true);
    EXPECT_EQ(autoUpdate.count(), autoUpdates);
    EXPECT_EQ(preview.count(), 0);
    mClient->SceneUpdateStatusChanged(engine, cSceneManager::SCENE_UPDATE_MANUAL_SCOPE);
    EXPECT_FALSE(mClient->GetEngineAutoUpdate());
    EXPECT_FALSE(autoUpdate.last().at(0).toBool());
    mClient->PreviewModeStatusChanged(engine, true);
    EXPECT_TRUE(mClient->GetPreviewMode());
    EXPECT_EQ(preview.count(), 1);

    // A recalled show empties the list.
    Q_EMIT mShowClient->ShowRecalled("Show");
    // No Settle comes before this, so the list has to be emptied while the signal is being
    // handled.
    EXPECT_TRUE(mClient->ScenesToUpdate().isEmpty());

    // Another side is traced and changes nothing.
    cTraceCapture capture;
    mClient->AddingObjectBusyStatusChanged(eSceneDataTarget(2), 9);
    EXPECT_TRUE(capture.Contains("Unhandled eSceneDataTarget: 2"));
    // Both sides were back at 0 after the last step above, so a 9 booked to either of them would
    // show in this sum.
    EXPECT_EQ(mClient->GetAddingObjects(engine) + mClient->GetAddingObjects(surface), 0u);
}
