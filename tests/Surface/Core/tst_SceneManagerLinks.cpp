// The surface's and the engine's scene managers linked as the surface root
// links them (recall on parameter 0 both ways): a recall asked of either runs
// once on each and ends, nothing is recalled again afterwards, and stores
// still work after any number of recalls.

#include "cRecordingSurfaceParts.h"

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cMessageTally.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SceneManagerLinksTesting
{
constexpr int cBoundMs = 30000;
// 10 s of 20 ms ticks.
constexpr int cTicksInTenSeconds = 500;
// A scene manager reports its action queue's size at most every 10 ticks.
constexpr int cQueueReportTicks = 10;

class cConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        return sMixerConfigurationSettings::Default();
    }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
};

std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// The deliveries that match, one line each, for a failure's message.
std::string Described(const cMessageTally& tally, const std::function<bool(const cMessageTally::sDelivery&)>& match)
{
    std::string text;
    for (const cMessageTally::sDelivery& delivery : tally.Deliveries())
    {
        if (!match(delivery))
            continue;
        const auto name = [](UWORD handle) {
            const char* found = handle != 0 && handle != 0xFFFF ? gRegistryRouter->GetObjectName(handle) : nullptr;
            return std::string(found ? found : std::to_string(handle));
        };
        const std::string from = name(delivery.mSource);
        const std::string to = name(delivery.mDestination);
        text += from + " -> " + to + " method " + std::to_string(delivery.mMethod) + "\n";
    }
    return text;
}
} // namespace SceneManagerLinksTesting

class SceneManagerLinks : public cSurfaceRootFixture
{
protected:
    void SetUp() override
    {
        cSurfaceRootFixture::SetUp();
        ASSERT_TRUE(mEngineScenes.isValid());
        mEngineStorage = std::make_unique<cZEMSceneStorageManager>(mEngineScenes.path());
        mEngineManager = std::make_unique<cZEMDedodUriSceneManager>(SceneManagerProtocol::cName, nullptr,
                                                                    *mEngineStorage, &mConfiguration);
        mClient = std::make_unique<cProbeObject>("Scene Client", 16);
        Build(8);
        const UWORD surface = gRegistryRouter->LookupHandle(SurfaceScenesProtocol::cSceneManagerName);
        ASSERT_NE(surface, 0xFFFF);
        mSurfaceManager = dynamic_cast<cSceneManager*>(gRegistryRouter->GetObject(surface));
        ASSERT_NE(mSurfaceManager, nullptr);
        // The root's links are made by the system builder as ticks pass.
        ASSERT_TRUE(WaitUntil(
            [&] {
                Tick();
                return mEngineManager->GetNumberOfInformListItems(SceneManagerProtocol::P_RECALL) > 0 &&
                       mSurfaceManager->GetNumberOfInformListItems(SceneManagerProtocol::P_RECALL) > 0;
            },
            SceneManagerLinksTesting::cBoundMs));
        for (cSceneManager* manager : {mSurfaceManager, static_cast<cSceneManager*>(mEngineManager.get())})
            Subscribe(*manager, *mClient, cSceneManager::RECALL_COMPLETE_PARAMETER,
                      cSceneManager::RECALL_COMPLETE_PARAMETER);
        ASSERT_TRUE(Settled());
        mClient->ClearReceived();
    }
    void TearDown() override
    {
        mClient.reset();
        mSurface.reset();
        mEngineManager.reset();
        mEngineStorage.reset();
        cSurfaceRootFixture::TearDown();
    }

    void Send(cSceneManager& manager, UWORD method, UWORD scene)
    {
        const std::vector<UBYTE> payload = SceneManagerLinksTesting::Word(scene);
        Post(manager.GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
    }
    bool Idle() const
    {
        for (const cSceneManager* manager : {static_cast<const cSceneManager*>(mSurfaceManager),
                                             static_cast<const cSceneManager*>(mEngineManager.get())})
            if (manager->State() != cSceneManager::IDLE || manager->RecallQueueSize() != 0)
                return false;
        return true;
    }
    // Ticks until both managers are idle with nothing queued, or a run-away
    // exchange has stopped the router.
    bool Settled(const cMessageTally* tally = nullptr)
    {
        return WaitUntil(
            [&] {
                Tick();
                return (tally && tally->LimitReached()) || Idle();
            },
            SceneManagerLinksTesting::cBoundMs);
    }
    // A store of scene through manager, answered to the client.
    bool Stored(cSceneManager& manager, UWORD scene)
    {
        mClient->ClearReceived();
        Send(manager, cSceneManager::STORE_COMMAND, scene);
        return WaitUntil(
                   [&] {
                       Tick();
                       return !mClient->ReceivedWith(M_REPLY_OK).empty() ||
                              !mClient->ReceivedWith(M_REPLY_FAIL).empty();
                   },
                   SceneManagerLinksTesting::cBoundMs) &&
               mClient->ReceivedWith(M_REPLY_FAIL).empty();
    }

    // The objects the engine's manager looks for are not there: its traces
    // are kept out of the test's output.
    cTraceCapture mTrace{false};
    SceneManagerLinksTesting::cConfiguration mConfiguration;
    QTemporaryDir mEngineScenes;
    std::unique_ptr<cZEMSceneStorageManager> mEngineStorage;
    std::unique_ptr<cZEMDedodUriSceneManager> mEngineManager;
    std::unique_ptr<cProbeObject> mClient;
    cSceneManager* mSurfaceManager = nullptr;
};

// A recall asked of either manager is relayed to the other once and not handed
// back: each recalls once, reports once, and both are idle again.
TEST_F(SceneManagerLinks, ARecallThroughEitherManagerRunsOnceOnEachAndEnds)
{
    ASSERT_TRUE(Stored(*mSurfaceManager, 1));
    ASSERT_TRUE(Stored(*mEngineManager, 1));
    for (cSceneManager* asked : {mSurfaceManager, static_cast<cSceneManager*>(mEngineManager.get())})
    {
        SCOPED_TRACE(asked->GetName());
        mClient->ClearReceived();
        cMessageTally tally;
        Send(*asked, cSceneManager::RECALL_PARAMETER, 1);
        ASSERT_TRUE(Settled(&tally));
        ASSERT_FALSE(tally.LimitReached()) << "the recall went back and forth";
        EXPECT_EQ(tally.CountTo(mSurfaceManager->GetHandle(), cSceneManager::RECALL_PARAMETER), 1u);
        EXPECT_EQ(tally.CountTo(mEngineManager->GetHandle(), cSceneManager::RECALL_PARAMETER), 1u);
        EXPECT_EQ(mClient->ReceivedWith(cSceneManager::RECALL_COMPLETE_PARAMETER).size(), 2u);
        EXPECT_EQ(mSurfaceManager->CurrentSceneNumber(), 1);
        EXPECT_EQ(mEngineManager->CurrentSceneNumber(), 1);
    }
    EXPECT_FALSE(mTrace.Contains("refused"));
}

// After a recall has ended, 10 s of ticks carry nothing but the ticks: no
// object is set again (a change made after the recall stays), and no request
// goes round.
TEST_F(SceneManagerLinks, AfterARecallTenSecondsOfTicksCarryNothingElse)
{
    ASSERT_TRUE(Stored(*mSurfaceManager, 2));
    cMessageTally tally;
    Send(*mSurfaceManager, cSceneManager::RECALL_PARAMETER, 2);
    ASSERT_TRUE(Settled(&tally));
    ASSERT_FALSE(tally.LimitReached()) << "the recall went back and forth";
    // The managers' last report of their emptied action queues comes within
    // 10 ticks; the quiet ten seconds are counted after it.
    for (int tick = 0; tick < SceneManagerLinksTesting::cQueueReportTicks; ++tick)
        Tick();
    tally.Clear();
    for (int tick = 0; tick < SceneManagerLinksTesting::cTicksInTenSeconds && !tally.LimitReached(); ++tick)
        Tick();
    const auto other = [](const cMessageTally::sDelivery& delivery) {
        return delivery.mMethod != M_REG_TICK && delivery.mMethod != M_REG_TOCK;
    };
    EXPECT_EQ(tally.Count(other), 0u) << SceneManagerLinksTesting::Described(tally, other);
    EXPECT_EQ(tally.Count([](const cMessageTally::sDelivery& delivery) {
        return delivery.mMethod == M_ALL_SET_CURRENT_STORE || delivery.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    }),
              0u);
}

// However many recalls went before, through either manager, a store of a
// scene (as a show store fetches them) is taken and answered by both.
TEST_F(SceneManagerLinks, StoresWorkAfterAnyNumberOfRecalls)
{
    ASSERT_TRUE(Stored(*mSurfaceManager, 3));
    ASSERT_TRUE(Stored(*mEngineManager, 3));
    cMessageTally tally;
    for (int round = 0; round < 4; ++round)
    {
        Send(round % 2 ? static_cast<cSceneManager&>(*mEngineManager) : *mSurfaceManager,
             cSceneManager::RECALL_PARAMETER, 3);
        ASSERT_TRUE(Settled(&tally));
        ASSERT_FALSE(tally.LimitReached()) << "the recall went back and forth";
    }
    EXPECT_TRUE(Stored(*mSurfaceManager, 4));
    EXPECT_TRUE(Stored(*mEngineManager, 4));
    EXPECT_TRUE(Idle());
}
