#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cSyscall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SceneProxyTesting
{
constexpr const char* cEngineManager = "DedodUri Scene Manager";
constexpr const char* cSurfaceManager = "Surface Scene Manager";

using tBytes = std::vector<UBYTE>;

tBytes Bytes(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// A scene manager stand-in: records every message, answers header requests
// from its table (or refuses them), and sends what the test asks it to.
class cFakeSceneManager : public cProbeObject
{
public:
    explicit cFakeSceneManager(const char* name)
        : cProbeObject(name, cSceneManager::cNumberOfParameters)
    {
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        cProbeObject::EntrypointMessage(message);
        if (message.mMethod != cSceneManager::HEADER_DOWNLOAD_COMMAND || mMute || message.mLength < 2)
            return;
        const UWORD scene = message.GetDataBufferUWORD(0);
        if (mRefusedHeaders.count(scene))
        {
            ReplyFail(message);
            return;
        }
        PrepareReply(message, cSceneHeader::cMessageLength);
        mHeaders[scene].CreateKVNetMessage(mOutMessage);
        SyscallSendMessage(mOutMessage);
    }

    // Sends message's method and payload to the proxy, from this manager.
    void SendTo(const cNetObject& proxy, const cKVNetMessage& message)
    {
        cKVNetMessage copy = message;
        copy.mConnectionId = KVNet::cLocalConnection;
        copy.mDestination = proxy.GetHandle();
        copy.mSource = GetHandle();
        SyscallSendMessage(copy);
    }
    void SendTo(const cNetObject& proxy, UWORD method, const tBytes& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mMethod = method;
        if (!payload.empty())
            std::memcpy(message.Data(), payload.data(), payload.size());
        SendTo(proxy, message);
    }

    // The requests it was sent (methods 256..4095), as method and length.
    std::vector<std::pair<UWORD, UWORD>> Requests() const
    {
        std::vector<std::pair<UWORD, UWORD>> requests;
        for (const cKVNetMessage& message : Received())
            if (message.mMethod >= NON_PARAMETER_BASE && message.mMethod < PARAMETER_BASE)
                requests.emplace_back(message.mMethod, message.mLength);
        return requests;
    }

    std::map<UWORD, cSceneHeader> mHeaders;
    std::set<UWORD> mRefusedHeaders;
    bool mMute = false;
};

// Records the listener calls, one line each.
class cRecordingOwner : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget, UWORD scene) override { Log("SceneHeaderChanged", scene); }
    void SceneRecalled(eSceneDataTarget, UWORD scene) override { Log("SceneRecalled", scene); }
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD scene) override { Log("SceneRecallFilterReceived", scene); }
    void SceneStored(eSceneDataTarget, UWORD scene) override { Log("SceneStored", scene); }
    void SceneReceived(eSceneDataTarget) override { Log("SceneReceived"); }
    void GetSceneFailed(eSceneDataTarget) override { Log("GetSceneFailed"); }
    void SceneSet(eSceneDataTarget) override { Log("SceneSet"); }
    void SetSceneFailed(eSceneDataTarget) override { Log("SetSceneFailed"); }
    void ScenesUpdated(eSceneDataTarget) override { Log("ScenesUpdated"); }
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD scene) override
    {
        Log("LastRecalledSceneNumberChanged", scene);
    }
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD scene) override
    {
        Log("LastRecalledEmbeddedSceneNumberChanged", scene);
    }
    void GotAllHeaders(eSceneDataTarget) override { Log("GotAllHeaders"); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget, ULONG count) override
    {
        Log("AddingObjectBusyStatusChanged", long(count));
    }
    void PreviewModeStatusChanged(eSceneDataTarget, bool on) override { Log("PreviewModeStatusChanged", on); }
    void SceneUpdateStatusChanged(eSceneDataTarget, cSceneManager::eSceneUpdateScope scope) override
    {
        Log("SceneUpdateStatusChanged", long(scope));
    }
    UWORD GetCurrentSceneNumber(eSceneDataTarget) override { return mCurrentScene; }
    void SceneStoreFailed(eSceneDataTarget, UWORD scene) override { Log("SceneStoreFailed", scene); }
    void SceneRecallFilterFailed(eSceneDataTarget, UWORD scene) override { Log("SceneRecallFilterFailed", scene); }

    int Count(const std::string& line) const { return int(std::count(mCalls.begin(), mCalls.end(), line)); }

    std::vector<std::string> mCalls;
    UWORD mCurrentScene = NO_SCENE;

private:
    void Log(const char* what) { mCalls.emplace_back(what); }
    void Log(const char* what, long value) { mCalls.push_back(std::string(what) + " " + std::to_string(value)); }
};

sMixerConfigurationSettings TestMixerConfiguration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    config.mNumberOfMonoFXSends = 2;
    config.mNumberOfStereoFXSends = 2;
    config.mNumberOfStereoAuxes = 4;
    config.mMainMixMode = eMainMixLR;
    config.mMainLRStereo = true;
    config.mNumberOfPAFLs = 1;
    return config;
}

cDedodUriSceneSafesOrRecallFilter EngineFilter()
{
    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = TestMixerConfiguration();
    filter.mInputs[2].mGate = true;
    filter.mInputs[127].mDelay = true;
    return filter;
}

cSurfaceSceneSafesOrRecallFilter SurfaceFilter()
{
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mIOPort[1] = true;
    return filter;
}

template<class tScene>
void FillScene(tScene& scene, const char* name, ULONG recordBytes)
{
    scene.mHeader.SetName(name);
    scene.mHeader.mHasData = true;
    scene.mHeader.mCrossFadeTime = 256;
    const tBytes status(recordBytes, 0x5A);
    ASSERT_TRUE(scene.mData.AddRecord("Object A", status.data(), ULONG(status.size())));
    ASSERT_TRUE(scene.mData.AddRecord("Object B", status.data(), ULONG(status.size())));
}

// The lengths of the eight engine filter sections, in the order they travel.
std::vector<UWORD> EngineSectionLengths()
{
    using tFilter = cDedodUriSceneSafesOrRecallFilter;
    return {tFilter::GetInputMessageLength(),    tFilter::GetMixMessageLength(),
            tFilter::GetFXMessageLength(),       tFilter::GetFXSendMessageLength(),
            tFilter::GetFXReturnMessageLength(), tFilter::GetDCAMessageLength(),
            tFilter::GetOtherMessageLength(),    tFilter::GetMixerConfigurationMessageLength()};
}

std::vector<cKVNetMessage> EngineFilterMessages(const cDedodUriSceneSafesOrRecallFilter& filter)
{
    std::vector<cKVNetMessage> messages(8);
    filter.AddInputSceneSafesOrRecallFilterToKVNetMessage(messages[0]);
    filter.AddMixSceneSafesOrRecallFilterToKVNetMessage(messages[1]);
    filter.AddFXSceneSafesOrRecallFilterToKVNetMessage(messages[2]);
    filter.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(messages[3]);
    filter.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(messages[4]);
    filter.AddDCASceneSafesOrRecallFilterToKVNetMessage(messages[5]);
    filter.AddOtherSceneSafesOrRecallFilterToKVNetMessage(messages[6]);
    filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(messages[7]);
    return messages;
}

cKVNetMessage SurfaceFilterMessage(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    cKVNetMessage message(cSurfaceSceneSafesOrRecallFilter::cMessageLength);
    UWORD position = 0;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, position);
    return message;
}

// The answers of a scene fetch: header, filter messages, data length, slices.
std::vector<cKVNetMessage> FetchAnswers(const cScene& scene, const std::vector<cKVNetMessage>& filterMessages)
{
    std::vector<cKVNetMessage> messages;
    cKVNetMessage message;
    scene.mHeader.CreateKVNetMessage(message);
    messages.push_back(message);
    messages.insert(messages.end(), filterMessages.begin(), filterMessages.end());
    scene.mData.CreateLengthKVNetMessage(message);
    messages.push_back(message);
    ULONG position = 0;
    while (position < scene.mData.mLength)
    {
        scene.mData.CreateKVNetMessage(message, position);
        messages.push_back(message);
    }
    for (cKVNetMessage& answer : messages)
        answer.mMethod = M_REPLY_OK;
    return messages;
}

tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

class SceneProxyTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mTrace = std::make_unique<cTraceCapture>();
    }
    void TearDown() override
    {
        mEngine.reset();
        mSurface.reset();
        mEngineManager.reset();
        mSurfaceManager.reset();
        mTrace.reset();
        cRouterFixture::TearDown();
    }

    // Both managers and both proxies, every header fetched.
    void BuildAll()
    {
        mEngineManager = std::make_unique<cFakeSceneManager>(cEngineManager);
        mSurfaceManager = std::make_unique<cFakeSceneManager>(cSurfaceManager);
        BuildEngineProxy();
        mSurface = std::make_unique<cSurfaceSceneManagerIntermediateData>(
            &mSurfaceOwner, "Surface Scene Manager Intermediate Data", "", cSurfaceManager);
        Pump();
        ClearRecords();
    }
    void BuildEngineProxy()
    {
        mEngine = std::make_unique<cDedodUriSceneManagerIntermediateData>(
            &mEngineOwner, "DedodUri Scene Manager Intermediate Data", "", cEngineManager);
    }
    void ClearRecords()
    {
        if (mEngineManager)
            mEngineManager->ClearReceived();
        if (mSurfaceManager)
            mSurfaceManager->ClearReceived();
        mEngineOwner.mCalls.clear();
        mSurfaceOwner.mCalls.clear();
    }
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    void Answer(cFakeSceneManager& manager, const cNetObject& proxy, const std::vector<cKVNetMessage>& answers)
    {
        for (const cKVNetMessage& answer : answers)
            manager.SendTo(proxy, answer);
        Pump();
    }
    void Reply(cFakeSceneManager& manager, const cNetObject& proxy, UWORD method)
    {
        manager.SendTo(proxy, method, {});
        Pump();
    }
    // The requests of one method the manager was sent, as payloads.
    static std::vector<tBytes> Payloads(const cFakeSceneManager& manager, UWORD method)
    {
        std::vector<tBytes> payloads;
        for (const cKVNetMessage& message : manager.ReceivedWith(method))
            payloads.push_back(Bytes(message));
        return payloads;
    }

    std::unique_ptr<cTraceCapture> mTrace;
    cRecordingOwner mEngineOwner;
    cRecordingOwner mSurfaceOwner;
    std::unique_ptr<cFakeSceneManager> mEngineManager;
    std::unique_ptr<cFakeSceneManager> mSurfaceManager;
    std::unique_ptr<cDedodUriSceneManagerIntermediateData> mEngine;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurface;
};

TEST(SceneProxyStates, StateToString_NamesEveryStateAndNoOther)
{
    const std::vector<std::pair<int, const char*>> rows = {
        {0, "STATE_IDLE"},
        {1, "STATE_GETTING_SCENE"},
        {2, "STATE_GETTING_SCENE_HEADER"},
        {3, "STATE_GETTING_SCENE_RECALL_FILTER"},
        {4, "STATE_STORING_SCENE"},
        {5, "STATE_SETTING_SCENE_AND_DATA"},
        {6, "STATE_UPDATING_SCENES"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(cSceneManagerIntermediateData::StateToString(cSceneManagerIntermediateData::eState(row.first)),
                     row.second);
    cTraceCapture trace;
    EXPECT_EQ(cSceneManagerIntermediateData::StateToString(cSceneManagerIntermediateData::eState(7)), nullptr);
    EXPECT_TRUE(trace.Contains("Unknown enum value"));
}

TEST_F(SceneProxyTest, Construction_LinksToTheManagerAndFetchesEveryHeaderOnce)
{
    // The user interface's proxies reach the managers under a prefix.
    mEngineManager = std::make_unique<cFakeSceneManager>("Client DedodUri Scene Manager");
    cSceneHeader three;
    three.SetName("Three");
    three.mLocked = true;
    three.mHasData = true;
    three.mHasRecallFilters = true;
    three.mCrossFadeTime = 512;
    mEngineManager->mHeaders[3] = three;

    cLinkCommandRecorder links;
    mEngine = std::make_unique<cDedodUriSceneManagerIntermediateData>(
        &mEngineOwner, "DedodUri Scene Manager Intermediate Data", "Client ", cEngineManager);
    Pump();

    const std::string self = " DedodUri Scene Manager Intermediate Data ";
    const std::vector<std::string> expected = {
        "Client DedodUri Scene Manager 0x1004 ->" + self + "0x1000 sync 0 remove 0 bidirectional 0",
        "Client DedodUri Scene Manager 0x1003 ->" + self + "0x1001 sync 0 remove 0 bidirectional 0",
        "Client DedodUri Scene Manager 0x1007 ->" + self + "0x1005 sync 0 remove 0 bidirectional 0",
        "Client DedodUri Scene Manager 0x100B ->" + self + "0x1006 sync 1 remove 0 bidirectional 1",
        "Client DedodUri Scene Manager 0x1008 ->" + self + "0x1007 sync 1 remove 0 bidirectional 0",
        "Client DedodUri Scene Manager 0x1005 ->" + self + "0x1003 sync 0 remove 0 bidirectional 1",
        "Client DedodUri Scene Manager 0x1006 ->" + self + "0x1004 sync 0 remove 0 bidirectional 0",
    };
    EXPECT_EQ(links.Lines(), expected);

    const auto requests = Payloads(*mEngineManager, cSceneManager::HEADER_DOWNLOAD_COMMAND);
    ASSERT_EQ(requests.size(), size_t(MAX_SCENES));
    for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
        EXPECT_EQ(requests[scene], Word(scene));
    EXPECT_EQ(mEngineOwner.Count("GotAllHeaders"), 1);
    EXPECT_EQ(mEngineOwner.mCalls.back(), "SceneHeaderChanged 499");
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    EXPECT_EQ(mEngine->GetSceneName(3), "Three");
    EXPECT_TRUE(mEngine->GetSceneLocked(3));
    EXPECT_TRUE(mEngine->GetSceneExistsWithData(3));
    EXPECT_TRUE(mEngine->GetSceneHasFilters(3));
    EXPECT_FALSE(mEngine->GetSceneHasEmbeddedRecalls(3));
    EXPECT_EQ(mEngine->GetCrossFadeTime(3), 512);
    EXPECT_FALSE(mEngine->GetSceneExistsWithData(4));
    // Numbers outside the cache give the defaults.
    for (const UWORD scene : {UWORD(500), CURRENT_SETTINGS_SCENE, NO_SCENE})
    {
        EXPECT_TRUE(mEngine->GetSceneName(scene).isEmpty());
        EXPECT_FALSE(mEngine->GetSceneLocked(scene));
        EXPECT_EQ(mEngine->GetCrossFadeTime(scene), 0);
    }
}

TEST_F(SceneProxyTest, ManagerNotFound_GuardedRequestsDropped_FetchGivesUp_ManagerSoughtAgain)
{
    BuildEngineProxy();
    mEngine->ResetLastSceneRecalled();
    mEngineOwner.mCalls.clear();

    // Before the find has answered, and after it answered "not found".
    for (int round = 0; round < 2; ++round)
    {
        mEngine->Recall(3);
        mEngine->SceneStoreAll(3);
        mEngine->DeleteScene(3);
        mEngine->Copy(3);
        mEngine->Paste(3);
        mEngine->SetSceneName(3, "Name");
        mEngine->ToggleLock(3);
        mEngine->UndoRecall();
        mEngine->PostGetRecallFilter(3);
        mEngine->SetDedodUriRecallFilter(3, EngineFilter());
        EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
        EXPECT_EQ(mEngine->GetLastRecalledSceneNumber(), NO_SCENE);
        EXPECT_TRUE(mEngineOwner.mCalls.empty());
        Pump();
    }
    EXPECT_TRUE(mEngine->IsManagerFound());
    EXPECT_EQ(mEngine->GetManagerHandle(), KVNet::cNoHandle);
    EXPECT_TRUE(mTrace->Contains("Scene manager \"DedodUri Scene Manager\" not found"));

    // A fetch still goes out, and gives up in time.
    mEngine->PostGetScene(3);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE);
    Ticks(cSceneManagerIntermediateData::cReplyTimeoutTicks);
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"GetSceneFailed"});
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    // The manager appears later: it is found and every header is fetched.
    mEngineManager = std::make_unique<cFakeSceneManager>(cEngineManager);
    Ticks(250);
    EXPECT_EQ(mEngine->GetManagerHandle(), mEngineManager->GetHandle());
    EXPECT_EQ(Payloads(*mEngineManager, cSceneManager::HEADER_DOWNLOAD_COMMAND).size(), size_t(MAX_SCENES));
    EXPECT_EQ(mEngineOwner.Count("GotAllHeaders"), 1);
}

// A manager missing for long is sought again every few seconds: the log says
// once that it is missing and once that it is found, whatever the number of
// looks between; missing again after its connection closed, once more.
TEST_F(SceneProxyTest, ManagerMissingWhileSoughtAgain_ToldOnceMissingAndOnceFound)
{
    const std::string missing = "Scene manager \"DedodUri Scene Manager\" not found; it is sought again";
    const std::string found = "Scene manager \"DedodUri Scene Manager\" found";
    const auto errors = [&] {
        const std::vector<std::string> logged = mTrace->LoggedAt(EventLogger::eError);
        return std::count_if(logged.begin(), logged.end(),
                             [&](const std::string& line) { return line.find(missing) != std::string::npos; });
    };
    BuildEngineProxy();
    Pump();
    Ticks(4 * 250);
    EXPECT_EQ(errors(), 1) << mTrace->Printed();
    EXPECT_EQ(mTrace->CountPrinted(found), 0);

    mEngineManager = std::make_unique<cFakeSceneManager>(cEngineManager);
    Ticks(250);
    ASSERT_EQ(mEngine->GetManagerHandle(), mEngineManager->GetHandle());
    EXPECT_EQ(mTrace->CountPrinted(found), 1);
    EXPECT_EQ(errors(), 1);

    // As if the manager were on a unit reached over connection 5, which closes.
    mEngine->FoundObject(cEngineManager, 5, mEngineManager->GetHandle());
    mEngineManager.reset();
    mEngine->ConnectionTerminated(5);
    Ticks(3 * 250);
    EXPECT_EQ(errors(), 2) << mTrace->Printed();
    EXPECT_EQ(mTrace->CountPrinted(found), 1);
}

TEST_F(SceneProxyTest, Store_HeaderChangesDuringItWait_CurrentSettingsStoreKeepsLastRecalled)
{
    BuildAll();
    mEngine->SceneStoreAll(5);
    Pump();
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"LastRecalledSceneNumberChanged 5"});
    EXPECT_EQ(mEngine->GetLastRecalledSceneNumber(), 5);
    EXPECT_EQ(Payloads(*mEngineManager, cSceneManager::STORE_COMMAND), std::vector<tBytes>{Word(5)});
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_STORING_SCENE);

    // Another request waits for the store's answer.
    mEngine->PostGetScene(1);
    EXPECT_TRUE(
        mTrace->Contains("Expected state STATE_IDLE, actual state STATE_STORING_SCENE, - DedodUri Scene Manager"));
    EXPECT_TRUE(mEngineManager->ReceivedWith(cSceneManager::DOWNLOAD_COMMAND).empty());

    // Two header changes arrive while the store runs: nothing is fetched yet.
    mEngineManager->mHeaders[7].SetName("Seven");
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(7));
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(9));
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(600));
    Pump();
    EXPECT_TRUE(mEngineManager->ReceivedWith(cSceneManager::HEADER_DOWNLOAD_COMMAND).empty());
    EXPECT_TRUE(mEngine->IsSceneHeaderNeeded(7));
    EXPECT_TRUE(mTrace->Contains("Received invalid scene number 600"));

    // The store is acknowledged; then both waiting headers are fetched.
    Reply(*mEngineManager, *mEngine, M_REPLY_OK);
    EXPECT_EQ(mEngineOwner.mCalls[1], "SceneStored 5");
    EXPECT_EQ(Payloads(*mEngineManager, cSceneManager::HEADER_DOWNLOAD_COMMAND),
              (std::vector<tBytes>{Word(7), Word(9)}));
    EXPECT_EQ(mEngine->GetSceneName(7), "Seven");
    EXPECT_EQ(mEngineOwner.Count("GotAllHeaders"), 1);

    // The current settings are stored without touching the last recalled scene.
    mEngineOwner.mCalls.clear();
    mEngine->SceneStoreAll(CURRENT_SETTINGS_SCENE);
    Pump();
    EXPECT_EQ(Payloads(*mEngineManager, cSceneManager::STORE_COMMAND).back(), Word(0xFFFE));
    EXPECT_EQ(mEngine->GetLastRecalledSceneNumber(), 5);
    Reply(*mEngineManager, *mEngine, M_REPLY_FAIL);
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"SceneStoreFailed 65534"});
    EXPECT_TRUE(mTrace->Contains("Failed to store scene: 65534"));
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneProxyTest, DeleteLastRecalledScene_ManagerForgetsItBeforeTheDelete)
{
    BuildAll();
    Subscribe(*mEngine, *mEngineManager, cSceneManager::CURRENT_SCENE_PARAMETER,
              cSceneManagerIntermediateData::LAST_RECALLED_SCENE_PARAMETER);
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::LAST_RECALLED_SCENE_PARAMETER, Word(8));
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::LAST_RECALLED_SCENE_PARAMETER, Word(8));
    Pump();
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"LastRecalledSceneNumberChanged 8"});
    mEngineManager->ClearReceived();

    mEngine->DeleteScene(2);
    mEngine->DeleteScene(8);
    mEngine->DeleteScene(500);
    Pump();
    std::vector<std::pair<UWORD, tBytes>> received;
    for (const cKVNetMessage& message : mEngineManager->Received())
        received.emplace_back(message.mMethod, Bytes(message));
    const std::vector<std::pair<UWORD, tBytes>> expected = {
        {cSceneManager::DELETE_COMMAND, Word(2)},
        {cSceneManager::CURRENT_SCENE_PARAMETER, Word(0xFFFF)},
        {cSceneManager::DELETE_COMMAND, Word(8)},
    };
    EXPECT_EQ(received, expected);
    EXPECT_EQ(mEngine->GetLastRecalledSceneNumber(), NO_SCENE);
    EXPECT_EQ(mEngineOwner.mCalls.back(), "LastRecalledSceneNumberChanged 65535");
}

TEST_F(SceneProxyTest, EngineFilter_EightSectionsWith263InAWrittenSceneAnd280InAnUpdate)
{
    BuildAll();
    cDedodUriScene scene;
    FillScene(scene, "Written", 40000);
    scene.mRecallFilter = EngineFilter();
    const std::vector<UWORD> sections = EngineSectionLengths();

    mEngine->SetDedodUriScene(4, scene);
    std::vector<std::pair<UWORD, UWORD>> expected = {{262, 2}, {263, 328}};
    for (const UWORD length : sections)
        expected.emplace_back(263, length);
    expected.emplace_back(263, 4);
    for (ULONG left = scene.mData.mLength; left > 0; left -= std::min<ULONG>(left, 35000))
        expected.emplace_back(263, UWORD(std::min<ULONG>(left, 35000)));
    Pump();
    EXPECT_EQ(mEngineManager->Requests(), expected);
    EXPECT_EQ(Payloads(*mEngineManager, 262).front(), Word(4));
    EXPECT_EQ(mEngine->GetSceneName(4), "Written");
    EXPECT_EQ(mEngine->GetCrossFadeTime(4), 256);

    // The manager reports the header it filed: the owner hears of it, nothing is fetched.
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(4));
    Pump();
    EXPECT_TRUE(mEngineManager->ReceivedWith(cSceneManager::HEADER_DOWNLOAD_COMMAND).empty());
    Reply(*mEngineManager, *mEngine, M_REPLY_OK);
    EXPECT_EQ(mEngineOwner.mCalls, (std::vector<std::string>{"SceneHeaderChanged 4", "SceneSet"}));

    mEngineManager->ClearReceived();
    const cDedodUriSceneSafesOrRecallFilter filter = EngineFilter();
    mEngine->UpdateScenes({1, 2}, &filter);
    Pump();
    expected = {{280, 6}};
    for (const UWORD length : sections)
        expected.emplace_back(280, length);
    EXPECT_EQ(mEngineManager->Requests(), expected);
    EXPECT_EQ(Payloads(*mEngineManager, 280).front(), (tBytes{0, 2, 0, 1, 0, 2}));
    const auto filterMessages = EngineFilterMessages(filter);
    for (size_t i = 0; i < filterMessages.size(); ++i)
        EXPECT_EQ(Payloads(*mEngineManager, 280)[i + 1], Bytes(filterMessages[i])) << "section " << i;
    Reply(*mEngineManager, *mEngine, M_REPLY_FAIL);
    EXPECT_EQ(mEngineOwner.mCalls.back(), "ScenesUpdated");
    EXPECT_TRUE(mTrace->Contains("Failed to Update Scenes"));

    // A filter alone: the scene, then the sections; no answer awaited.
    mEngineManager->ClearReceived();
    mEngine->SetDedodUriRecallFilter(3, filter);
    mEngine->SetDedodUriRecallFilter(500, filter);
    Pump();
    expected = {{272, 2}};
    for (const UWORD length : sections)
        expected.emplace_back(272, length);
    EXPECT_EQ(mEngineManager->Requests(), expected);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneProxyTest, SurfaceFilter_OneMessageOf176Bytes)
{
    BuildAll();
    cSurfaceScene scene;
    FillScene(scene, "Surface", 100);
    scene.mRecallFilter = SurfaceFilter();
    const tBytes filterBytes = Bytes(SurfaceFilterMessage(scene.mRecallFilter));

    mSurface->SetSurfaceScene(CURRENT_SETTINGS_SCENE, scene);
    Pump();
    const std::vector<std::pair<UWORD, UWORD>> written = {
        {262, 2}, {263, 328}, {263, 176}, {263, 4}, {263, UWORD(scene.mData.mLength)}};
    EXPECT_EQ(mSurfaceManager->Requests(), written);
    EXPECT_EQ(Payloads(*mSurfaceManager, 262).front(), Word(0xFFFE));
    EXPECT_EQ(Payloads(*mSurfaceManager, 263)[1], filterBytes);
    Reply(*mSurfaceManager, *mSurface, M_REPLY_FAIL);
    EXPECT_EQ(mSurfaceOwner.mCalls, std::vector<std::string>{"SetSceneFailed"});

    mSurfaceManager->ClearReceived();
    mSurface->UpdateScenes({1, 2}, &scene.mRecallFilter);
    Reply(*mSurfaceManager, *mSurface, M_REPLY_OK);
    mSurface->UpdateScenes({3});
    Reply(*mSurfaceManager, *mSurface, M_REPLY_OK);
    mSurface->SetSurfaceRecallFilter(6, scene.mRecallFilter);
    Pump();
    const auto updates = Payloads(*mSurfaceManager, 280);
    ASSERT_EQ(updates.size(), 2u);
    tBytes withFilter = {0, 2, 0, 1, 0, 2};
    withFilter.insert(withFilter.end(), filterBytes.begin(), filterBytes.end());
    EXPECT_EQ(updates[0], withFilter);
    EXPECT_EQ(updates[1], (tBytes{0, 1, 0, 3}));
    tBytes recallFilter = Word(6);
    recallFilter.insert(recallFilter.end(), filterBytes.begin(), filterBytes.end());
    EXPECT_EQ(Payloads(*mSurfaceManager, 272), std::vector<tBytes>{recallFilter});
    EXPECT_EQ(mSurfaceOwner.Count("ScenesUpdated"), 2);
}

TEST_F(SceneProxyTest, ThreeQuickCrossfadeEdits_OneMessage270WithTheLastValue)
{
    BuildAll();
    mEngineOwner.mCurrentScene = 3;
    for (const UWORD time : {100, 200, 300})
    {
        Post(mEngine->GetHandle(), cSceneManagerIntermediateData::CROSS_FADE_TIME_PARAMETER, Word(time).data(), 2);
        Ticks(3);
    }
    EXPECT_EQ(mEngine->PendingCrossfadeTimeCount(), 1u);
    Ticks(40);
    EXPECT_EQ(Payloads(*mEngineManager, cSceneManager::SET_CROSS_FADE_TIME_COMMAND),
              (std::vector<tBytes>{{0, 3, 0x01, 0x2C}}));
    EXPECT_EQ(mEngine->PendingCrossfadeTimeCount(), 0u);

    // Without a current scene an edit goes nowhere.
    mEngineOwner.mCurrentScene = NO_SCENE;
    Post(mEngine->GetHandle(), cSceneManagerIntermediateData::CROSS_FADE_TIME_PARAMETER, Word(50).data(), 2);
    Ticks(40);
    EXPECT_EQ(mEngineManager->ReceivedWith(cSceneManager::SET_CROSS_FADE_TIME_COMMAND).size(), 1u);
}

TEST_F(SceneProxyTest, FetchScene_EngineAndSurfaceSceneReceivedWhole)
{
    BuildAll();
    cDedodUriScene engineScene;
    FillScene(engineScene, "Engine", 40000);
    engineScene.mRecallFilter = EngineFilter();
    mEngine->PostGetScene(7);
    Answer(*mEngineManager, *mEngine, FetchAnswers(engineScene, EngineFilterMessages(engineScene.mRecallFilter)));
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"SceneReceived"});
    EXPECT_EQ(mEngine->GetScene().mHeader, engineScene.mHeader);
    EXPECT_TRUE(mEngine->GetScene().mRecallFilter == engineScene.mRecallFilter);
    EXPECT_EQ(mEngine->GetScene().mData, engineScene.mData);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    cSurfaceScene surfaceScene;
    FillScene(surfaceScene, "Surface", 10);
    surfaceScene.mRecallFilter = SurfaceFilter();
    mSurface->PostGetScene(CURRENT_SETTINGS_SCENE);
    Pump();
    EXPECT_EQ(Payloads(*mSurfaceManager, cSceneManager::DOWNLOAD_COMMAND), std::vector<tBytes>{Word(0xFFFE)});
    Answer(*mSurfaceManager, *mSurface, FetchAnswers(surfaceScene, {SurfaceFilterMessage(surfaceScene.mRecallFilter)}));
    EXPECT_EQ(mSurfaceOwner.mCalls, std::vector<std::string>{"SceneReceived"});
    EXPECT_EQ(mSurface->GetScene().mHeader, surfaceScene.mHeader);
    EXPECT_TRUE(mSurface->GetScene().mRecallFilter == surfaceScene.mRecallFilter);
    EXPECT_EQ(mSurface->GetScene().mData, surfaceScene.mData);

    // A scene without data ends at its length message.
    cSurfaceScene empty;
    empty.mHeader.SetName("Empty");
    mSurfaceOwner.mCalls.clear();
    mSurface->PostGetScene(8);
    Answer(*mSurfaceManager, *mSurface, FetchAnswers(empty, {SurfaceFilterMessage(empty.mRecallFilter)}));
    EXPECT_EQ(mSurfaceOwner.mCalls, std::vector<std::string>{"SceneReceived"});
    EXPECT_EQ(mSurface->GetSceneName(8), "");
    EXPECT_EQ(mSurface->GetScene().mData.mLength, 0u);
}

TEST_F(SceneProxyTest, PostGetScene_OnlyUserScenesAndCurrentSettings)
{
    BuildAll();
    const std::vector<std::pair<UWORD, bool>> rows = {
        {0, true},    {499, true},     {0xFFFE, true},  {500, false},
        {501, false}, {0xFFFA, false}, {0xFFFD, false}, {0xFFFF, false},
    };
    for (const auto& row : rows)
    {
        mEngineManager->ClearReceived();
        mEngine->PostGetScene(row.first);
        Pump();
        EXPECT_EQ(mEngineManager->ReceivedWith(cSceneManager::DOWNLOAD_COMMAND).size(), row.second ? 1u : 0u)
            << row.first;
        if (row.second)
            Reply(*mEngineManager, *mEngine, M_REPLY_FAIL);
        EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE) << row.first;
    }
    EXPECT_EQ(mEngineOwner.Count("GetSceneFailed"), 3);
}

// Each case spoils one answer of a good fetch; the fetch then fails and the
// scratch scene is empty, not half filled.
TEST_F(SceneProxyTest, MalformedFetch_FailsAndNeverHandsOutTheScratchScene)
{
    BuildAll();
    cSurfaceScene scene;
    FillScene(scene, "Good", 20);
    scene.mRecallFilter = SurfaceFilter();
    const auto good = FetchAnswers(scene, {SurfaceFilterMessage(scene.mRecallFilter)});

    struct sCase
    {
        const char* mName;
        std::function<void(std::vector<cKVNetMessage>&)> mSpoil;
        const char* mTrace;
    };
    const std::vector<sCase> cases = {
        {"short header", [](auto& answers) { answers[0].SetLength(300); }, "the header is malformed"},
        {"short filter", [](auto& answers) { answers[1].SetLength(175); }, "the recall filter is malformed"},
        {"long filter", [](auto& answers) { answers[1].SetLength(177); }, "the recall filter is malformed"},
        {"length above 299,999", [](auto& answers) { answers[2].SetDataBufferULONG(0, 300000); },
         "the data length is malformed"},
        {"slice past the length", [](auto& answers) { answers[2].SetDataBufferULONG(0, 10); },
         "a data slice runs past the announced length"},
    };
    for (const sCase& spoilt : cases)
    {
        mSurface->PostGetScene(1);
        Answer(*mSurfaceManager, *mSurface, good);
        ASSERT_EQ(mSurface->GetScene().mHeader.mName, std::string("Good"));
        mSurfaceOwner.mCalls.clear();

        auto answers = good;
        spoilt.mSpoil(answers);
        mSurface->PostGetScene(1);
        Answer(*mSurfaceManager, *mSurface, answers);
        EXPECT_EQ(mSurfaceOwner.mCalls, std::vector<std::string>{"GetSceneFailed"}) << spoilt.mName;
        EXPECT_TRUE(mTrace->Contains(spoilt.mTrace)) << spoilt.mName;
        EXPECT_EQ(mSurface->GetScene().mData.mLength, 0u) << spoilt.mName;
        EXPECT_EQ(mSurface->GetScene().mHeader.mName, std::string()) << spoilt.mName;
        EXPECT_EQ(mSurface->GetState(), cSceneManagerIntermediateData::STATE_IDLE) << spoilt.mName;
    }

    // An engine section of the wrong length fails the fetch as well.
    cDedodUriScene engineScene;
    FillScene(engineScene, "Engine", 20);
    auto sections = EngineFilterMessages(EngineFilter());
    sections[3].SetLength(UWORD(sections[3].mLength - 1));
    mEngine->PostGetScene(2);
    Answer(*mEngineManager, *mEngine, FetchAnswers(engineScene, sections));
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"GetSceneFailed"});
    EXPECT_EQ(mEngine->GetScene().mData.mLength, 0u);
}

TEST_F(SceneProxyTest, RecallFilterFetch_EngineEightSectionsSurfaceOneMessage)
{
    BuildAll();
    const cDedodUriSceneSafesOrRecallFilter filter = EngineFilter();
    mEngine->PostGetRecallFilter(3);
    Pump();
    EXPECT_EQ(Payloads(*mEngineManager, cSceneManagerIntermediateData::cGetRecallFilterCommand),
              std::vector<tBytes>{Word(3)});
    auto answers = EngineFilterMessages(filter);
    for (auto& answer : answers)
        answer.mMethod = M_REPLY_OK;
    Answer(*mEngineManager, *mEngine, answers);
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"SceneRecallFilterReceived 3"});
    EXPECT_TRUE(mEngine->GetRecallFilter() == filter);

    // A section of the wrong length: the fetch fails and the last filter stays.
    answers[6].SetLength(10);
    mEngine->PostGetRecallFilter(4);
    Answer(*mEngineManager, *mEngine, answers);
    EXPECT_EQ(mEngineOwner.mCalls.back(), "SceneRecallFilterFailed 4");
    EXPECT_TRUE(mEngine->GetRecallFilter() == filter);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    mEngine->PostGetRecallFilter(500);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    cKVNetMessage surfaceAnswer = SurfaceFilterMessage(SurfaceFilter());
    surfaceAnswer.mMethod = M_REPLY_OK;
    mSurface->PostGetRecallFilter(9);
    Answer(*mSurfaceManager, *mSurface, {surfaceAnswer});
    EXPECT_EQ(mSurfaceOwner.mCalls, std::vector<std::string>{"SceneRecallFilterReceived 9"});
    EXPECT_TRUE(mSurface->GetRecallFilter() == SurfaceFilter());
    mSurface->PostGetRecallFilter(9);
    Reply(*mSurfaceManager, *mSurface, M_REPLY_FAIL);
    EXPECT_EQ(mSurfaceOwner.mCalls.back(), "SceneRecallFilterFailed 9");
    EXPECT_TRUE(mTrace->Contains("Failed to get scene recall filter"));
}

// Every request that awaits an answer gives up after its bounded wait, not
// before, with the call a refusal would give.
TEST_F(SceneProxyTest, BoundedWaits_EveryAwaitedAnswerGivesUp)
{
    BuildAll();
    mEngineManager->mMute = true;
    cDedodUriScene scene;
    FillScene(scene, "Unanswered", 10);
    struct sCase
    {
        const char* mName;
        std::function<void(cDedodUriSceneManagerIntermediateData&)> mRequest;
        int mTicks;
        const char* mCall;
    };
    const std::vector<sCase> cases = {
        {"fetch", [](auto& proxy) { proxy.PostGetScene(1); }, cSceneManagerIntermediateData::cReplyTimeoutTicks,
         "GetSceneFailed"},
        {"write", [&scene](auto& proxy) { proxy.SetDedodUriScene(1, scene); },
         cSceneManagerIntermediateData::cReplyTimeoutTicks, "SetSceneFailed"},
        {"update", [](auto& proxy) { proxy.UpdateScenes({1}); }, cSceneManagerIntermediateData::cReplyTimeoutTicks,
         "ScenesUpdated"},
        {"filter", [](auto& proxy) { proxy.PostGetRecallFilter(1); }, cSceneManagerIntermediateData::cReplyTimeoutTicks,
         "SceneRecallFilterFailed 1"},
        {"store", [](auto& proxy) { proxy.SceneStoreAll(1); }, cSceneManagerIntermediateData::cStoreTimeoutTicks,
         "SceneStoreFailed 1"},
        // The manager stores the current settings before it sends them.
        {"current settings", [](auto& proxy) { proxy.PostGetScene(CURRENT_SETTINGS_SCENE); },
         cSceneManagerIntermediateData::cStoreTimeoutTicks, "GetSceneFailed"},
    };
    for (const sCase& request : cases)
    {
        mEngineOwner.mCalls.clear();
        request.mRequest(*mEngine);
        EXPECT_NE(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE) << request.mName;
        Ticks(request.mTicks - 1);
        EXPECT_EQ(mEngineOwner.Count(request.mCall), 0) << request.mName;
        Ticks(1);
        EXPECT_EQ(mEngineOwner.Count(request.mCall), 1) << request.mName;
        EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE) << request.mName;
    }
}

TEST_F(SceneProxyTest, StoreWait_RestartsWhileTheManagerReportsProgress)
{
    BuildAll();
    mEngine->SceneStoreAll(2);
    const tBytes queued = {0, 0, 0, 4};
    for (int i = 0; i < 3; ++i)
    {
        Ticks(cSceneManagerIntermediateData::cStoreTimeoutTicks - 10);
        mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::ADDING_OBJECT_BUSY_PARAMETER, queued);
        Pump();
    }
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_STORING_SCENE);
    Reply(*mEngineManager, *mEngine, M_REPLY_OK);
    EXPECT_EQ(mEngineOwner.mCalls.back(), "SceneStored 2");
}

TEST_F(SceneProxyTest, HeaderRequests_RefusedOneIsEmptiedAndUnansweredOneIsAskedAgain)
{
    BuildAll();
    // A refused header: the slot is emptied and the search goes on.
    mEngineManager->mHeaders[2].SetName("Two");
    mEngineManager->mHeaders[3].SetName("Three");
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(2));
    Pump();
    ASSERT_EQ(mEngine->GetSceneName(2), "Two");
    mEngineManager->mRefusedHeaders.insert(2);
    mEngineOwner.mCalls.clear();
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(2));
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(3));
    Pump();
    EXPECT_EQ(mEngine->GetSceneName(2), "");
    EXPECT_EQ(mEngine->GetSceneName(3), "Three");
    EXPECT_EQ(mEngineOwner.Count("SceneHeaderChanged 2"), 1);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    // An unanswered header: idle after the wait, the manager is sought
    // again, and the header is asked for once it is found.
    mEngineManager->mMute = true;
    mEngineManager->mHeaders[7].SetName("Seven");
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(7));
    Pump();
    Ticks(cSceneManagerIntermediateData::cReplyTimeoutTicks);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_TRUE(mEngine->IsSceneHeaderNeeded(7));
    mEngineManager->mMute = false;
    Ticks(250);
    EXPECT_EQ(mEngine->GetSceneName(7), "Seven");
    EXPECT_FALSE(mEngine->IsSceneHeaderNeeded(7));

    // The manager answers a rename at once; a refusal that reaches the proxy
    // while it fetches a header is not taken for that header's answer.
    mEngineManager->mMute = true;
    mEngine->SetSceneName(2, "Renamed");
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(3));
    Pump();
    ASSERT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER);
    cKVNetMessage header;
    mEngineManager->mHeaders[3].SetName("Three again");
    mEngineManager->mHeaders[3].CreateKVNetMessage(header);
    header.mMethod = M_REPLY_OK;
    Reply(*mEngineManager, *mEngine, M_REPLY_FAIL);
    Answer(*mEngineManager, *mEngine, {header});
    EXPECT_EQ(mEngine->GetSceneName(3), "Three again");
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneProxyTest, ManagerParameters_ReachTheOwner)
{
    BuildAll();
    const std::vector<std::pair<UWORD, tBytes>> posts = {
        {cSceneManagerIntermediateData::SCENE_RECALLED_PARAMETER, Word(4)},
        {cSceneManagerIntermediateData::LAST_RECALLED_EMBEDDED_SCENE_PARAMETER, Word(6)},
        {cSceneManagerIntermediateData::LAST_RECALLED_EMBEDDED_SCENE_PARAMETER, Word(6)},
        {cSceneManagerIntermediateData::ADDING_OBJECT_BUSY_PARAMETER, {0, 1, 0, 2}},
        {cSceneManagerIntermediateData::PREVIEW_MODE_PARAMETER, {1}},
        {cSceneManagerIntermediateData::UPDATE_SCOPE_PARAMETER, {1}},
        {cSceneManagerIntermediateData::UPDATE_SCOPE_PARAMETER, {7}},
        {cSceneManagerIntermediateData::SCENE_RECALLED_PARAMETER, {4}},
    };
    for (const auto& post : posts)
        mEngineManager->SendTo(*mEngine, post.first, post.second);
    Pump();
    const std::vector<std::string> expected = {
        "SceneRecalled 4",
        "LastRecalledSceneNumberChanged 6",
        "LastRecalledEmbeddedSceneNumberChanged 6",
        "AddingObjectBusyStatusChanged 65538",
        "PreviewModeStatusChanged 1",
        "SceneUpdateStatusChanged 1",
    };
    EXPECT_EQ(mEngineOwner.mCalls, expected);
    EXPECT_TRUE(mTrace->Contains("Scene update scope 7 ignored"));
}

TEST_F(SceneProxyTest, PreviewModeAndUpdateModes_ReachTheManager)
{
    BuildAll();
    Subscribe(*mEngine, *mEngineManager, cSceneManager::PREVIEW_MODE_PARAMETER,
              cSceneManagerIntermediateData::PREVIEW_MODE_PARAMETER);
    mEngineManager->ClearReceived();
    mEngine->SetPreviewMode(true, true);
    mEngine->SetPreviewMode(false, true);
    mEngine->SetSceneUpdateRelativeMode(true);
    mEngine->SetSceneUpdateAbsoluteMode(false);
    mEngine->SetSceneUpdateManualScope(true);
    mEngine->SetSceneUpdateAutoScope(false);
    mEngine->ResetUndoSceneNumber();
    mEngine->Copy(3);
    mEngine->SetSceneName(3, "Scène");
    Pump();
    std::vector<std::pair<UWORD, tBytes>> received;
    for (const cKVNetMessage& message : mEngineManager->Received())
        received.emplace_back(message.mMethod, Bytes(message));
    const std::vector<std::pair<UWORD, tBytes>> expected = {
        {cSceneManager::PREVIEW_MODE_PARAMETER, {1}},
        {cSceneManager::PREVIEW_MODE_PARAMETER, {0, 1}},
        {276, {1}},
        {277, {0}},
        {278, {1}},
        {279, {0}},
        {282, {}},
        {264, {0, 3, 1}},
        {267, {0, 3, 'S', 'c', 0xC3, 0xA8, 'n', 'e', 0}},
    };
    EXPECT_EQ(received, expected);
}

TEST_F(SceneProxyTest, CurrentSceneCrossfadeTime_FollowsTheHeaderUnlessAnEditIsPending)
{
    BuildAll();
    mEngineOwner.mCurrentScene = 3;
    cProbeObject control("Crossfade Control", 4);
    // A new subscriber is told the cached time of the current scene.
    mEngineManager->mHeaders[3].mCrossFadeTime = 700;
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(3));
    Pump();
    Subscribe(*mEngine, control, PARAMETER_BASE, cSceneManagerIntermediateData::CROSS_FADE_TIME_PARAMETER, true);
    EXPECT_EQ(control.Value(0), 700);

    // A refreshed header of the current scene reaches the control.
    mEngineManager->mHeaders[3].mCrossFadeTime = 800;
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(3));
    Pump();
    EXPECT_EQ(control.Value(0), 800);

    // While the user's edit is pending, the manager's time does not overwrite it.
    Post(mEngine->GetHandle(), cSceneManagerIntermediateData::CROSS_FADE_TIME_PARAMETER, Word(900).data(), 2,
         control.GetHandle());
    mEngineManager->mHeaders[3].mCrossFadeTime = 100;
    mEngineManager->SendTo(*mEngine, cSceneManagerIntermediateData::SCENE_HEADER_CHANGED_PARAMETER, Word(3));
    Pump();
    EXPECT_EQ(control.Value(0), 800);
}

TEST_F(SceneProxyTest, ManagerConnectionClosed_OutstandingRequestFailsAndEveryHeaderIsNeeded)
{
    BuildAll();
    // As if the manager were on a unit reached over connection 5.
    mEngine->FoundObject(cEngineManager, 5, mEngineManager->GetHandle());
    mEngineOwner.mCalls.clear();
    mEngine->PostGetScene(1);
    // An answer from the manager's handle here, not over connection 5, is
    // not the manager's.
    mEngineManager->SendTo(*mEngine, M_REPLY_FAIL, {});
    Pump();
    EXPECT_TRUE(mTrace->Contains("Answer from 0/")) << mTrace->Printed();
    EXPECT_TRUE(mEngineOwner.mCalls.empty());
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE);
    mEngine->ConnectionTerminated(4);
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE);
    mEngine->ConnectionTerminated(5);
    EXPECT_EQ(mEngineOwner.mCalls, std::vector<std::string>{"GetSceneFailed"});
    EXPECT_EQ(mEngine->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mEngine->GetManagerHandle(), KVNet::cNoHandle);
    EXPECT_TRUE(mEngine->IsSceneHeaderNeeded(0));
    EXPECT_TRUE(mEngine->IsSceneHeaderNeeded(499));

    // Found again (here, locally): every header is fetched anew.
    mEngineManager->ClearReceived();
    Ticks(250);
    EXPECT_EQ(mEngineManager->ReceivedWith(cSceneManager::HEADER_DOWNLOAD_COMMAND).size(), size_t(MAX_SCENES));
}
}
