/*
 * Runs the home key manager between probe objects that stand for the switches it drives. A key
 * state posted to the manager comes out as a zero to each target, and the probes record what they
 * hear. The manager must exist before the targets are made, because MakeTargets also subscribes an
 * observer to it. Construction and the factory hook are checked without any targets.
 */
#include "Surface/Core/Panel/iSurfaceKeyParts.h"
#include "Surface/Core/Root/cHomeKeyManager.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class HomeKeyManager : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // The objects made by the test are released while the base fixture is still up; its own
        // TearDown comes last.
        mTargets.clear();
        mManager.reset();
        mObserver.reset();
        cRouterFixture::TearDown();
    }
    // The six switches: the manager's waiting links reach them as they register.
    void MakeTargets()
    {
        for (const char* name : cHomeKeyManager::cHomeTargets)
            mTargets.push_back(std::make_unique<cProbeObject>(name, 1));
        // The links were requested before these names existed, so a few ticks are given for them
        // to be made before a key is sent.
        for (int i = 0; i < 5; ++i)
            Tick();
        mObserver = std::make_unique<cProbeObject>("Home Key Observer", 1);
        Subscribe(*mManager, *mObserver, PARAMETER_BASE, cHomeKeyManager::cKeyStateMethod);
    }
    void SendKey(UBYTE state)
    {
        // The payload is the single state byte, 1 for pressed and 0 for released. Pump delivers
        // it, so the probes can be read as soon as this returns.
        Post(mManager->GetHandle(), cHomeKeyManager::cKeyStateMethod, &state, 1);
        Pump();
    }

    std::unique_ptr<cHomeKeyManager> mManager;
    std::vector<std::unique_ptr<cProbeObject>> mTargets;
    std::unique_ptr<cProbeObject> mObserver;
};

TEST_F(HomeKeyManager, Construction_LinksHomeSwitchInAndSixSwitchesOut)
{
    // The recorder has to be in place first, since the links are requested inside the manager's
    // constructor.
    cLinkCommandRecorder recorder;
    mManager = std::make_unique<cHomeKeyManager>();
    EXPECT_STREQ(mManager->GetName(), "Home Key Manager");
    // The comparison is exact, so the order of the links counts as well. The key comes in on
    // 0x1000 and the six targets hang on the separate 0x1001, which keeps the key state itself
    // from reaching them.
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Control Surface Home Switch 0x1000 -> Home Key Manager 0x1000 sync 0 remove 0 bidirectional 0",
                  "Home Key Manager 0x1001 -> Control Surface Encoder Function Switch Manager 0x1000 sync 0 remove 0 "
                  "bidirectional 0",
                  "Home Key Manager 0x1001 -> Control Surface Settings East Page Switch Manager 0x1000 sync 0 remove 0 "
                  "bidirectional 0",
                  "Home Key Manager 0x1001 -> Control Surface Processing East Page Switch Manager 0x1000 sync 0 "
                  "remove 0 bidirectional 0",
                  "Home Key Manager 0x1001 -> Control Surface View Switch Manager 0x1000 sync 0 remove 0 "
                  "bidirectional 0",
                  "Home Key Manager 0x1001 -> Control Surface Processing Help Switch 0x1000 sync 0 remove 0 "
                  "bidirectional 0",
                  "Home Key Manager 0x1001 -> Control Surface Settings Help Switch 0x1000 sync 0 remove 0 "
                  "bidirectional 0",
              }));
}

TEST_F(HomeKeyManager, Press_SendsZeroToEachSwitchOnce_ReleaseAndShortSendNothing)
{
    mManager = std::make_unique<cHomeKeyManager>();
    MakeTargets();
    SendKey(1);
    for (const auto& target : mTargets)
    {
        const std::vector<cKVNetMessage> heard = target->ReceivedWith(cHomeKeyManager::cSwitchMethod);
        ASSERT_EQ(heard.size(), 1u) << target->GetName();
        ASSERT_EQ(heard[0].mLength, 1);
        EXPECT_EQ(heard[0].GetDataBufferUBYTE(0), 0);
        // Emptied here so that the second loop sees just what the release and the short message
        // cause.
        target->ClearReceived();
    }
    SendKey(0);
    // No payload at all: the manager has no state byte to read and must not take this as a press.
    Post(mManager->GetHandle(), cHomeKeyManager::cKeyStateMethod);
    Pump();
    for (const auto& target : mTargets)
        EXPECT_TRUE(target->ReceivedWith(cHomeKeyManager::cSwitchMethod).empty()) << target->GetName();
    // The key's own state is not relayed to anyone.
    EXPECT_TRUE(mObserver->ReceivedWith(PARAMETER_BASE).empty());
}

TEST_F(HomeKeyManager, RootsDefaultHook_BuildsTheHomeKeyManager)
{
    iSurfaceKeyParts factory;
    // The caller owns what the hook returns. The cast below only looks at the object and leaves
    // its ownership with part.
    std::unique_ptr<iSurfacePart> part(factory.CreateHomeKeyManager());
    auto* manager = dynamic_cast<cHomeKeyManager*>(part.get());
    ASSERT_NE(manager, nullptr);
    EXPECT_STREQ(manager->GetName(), "Home Key Manager");
}
