// The headless program with the whole engine (the engine root's own parts,
// no stand-in audio core): it reaches its connected offline state, the
// program's engine discovery holds channel selector slot 0, and its links to
// the channel mapper and the channel selector manager are made, none left
// waiting for an object.

#include "cApplicationTestSupport.h"

#include "TestSupport/WaitUntil.h"

#include "DedodUri/Core/Patching/cChannelSelectorManager.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ProgramWholeEngineTest
{
// The stand-in parts of the other program tests, but the engine root builds
// with its own defaults: the whole engine.
class cWholeEngineParts : public cStandInApplicationParts
{
public:
    cYKBoxPartFactory* EngineParts() override { return nullptr; }
};

// Polls the running program every 10 ms until the check says it is done, then
// closes the main window, which ends the program. Gives up at the time bound
// of a run with the whole engine.
class cConnectedProgramDriver : public QObject
{
public:
    using tCheck = std::function<bool(cApplication&)>;

    explicit cConnectedProgramDriver(tCheck check)
        : mCheck(std::move(check))
    {
        connect(&mTimer, &QTimer::timeout, this, [this]() { Poll(); });
        mTimer.start(10);
    }
    bool TimedOut() const { return mTimedOut; }

private:
    void Poll()
    {
        cApplication* application = cApplication::Instance();
        if (mBound.Passed())
        {
            mTimedOut = true;
            mTimer.stop();
            QCoreApplication::quit();
            return;
        }
        if (application && mCheck(*application) && application->GetMainWindow())
            application->GetMainWindow()->close();
    }

    tCheck mCheck;
    QTimer mTimer;
    const cTimeBound mBound{cWholeEngineRunLimitMs};
    bool mTimedOut = false;
};

constexpr UWORD cSelectorRequestParameter = 4096;
constexpr UWORD cMapperFirstTalkback = 4258;
constexpr UWORD cMapperFirstSignalGenerator = 4327;
constexpr UWORD cDiscoveryFirstTalkback = 4100;
constexpr UWORD cDiscoveryFirstSignalGenerator = 4164;
constexpr int cMixes = 64;

// What the connected program shows of the discovery's links to the engine.
struct sSeen
{
    bool mConnected = false;
    int mEngineObjects = 0;
    bool mBuilderIdle = false;
    UWORD mSlot0Connection = cChannelSelectorManager::cFreeSlot;
    UWORD mSlot1Connection = 0;
    UBYTE mSelectorInstance = 0xFF;
    UWORD mSelectorRequests = 0;
    int mMapperLinksMade = 0;
    int mDiscoveryLinksMade = 0;
};

cNetObject* Registered(const char* name)
{
    return gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name));
}

// Under the dispatch lock, once the builder has nothing left to do.
void Look(sSeen& seen)
{
    seen.mEngineObjects = gRegistryRouter->GetNumberOfObjects();
    auto* selectors = dynamic_cast<cChannelSelectorManager*>(Registered("Channel Selector Manager"));
    cNetObject* mapper = Registered("Channel Mapper");
    cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    if (!selectors || !mapper || !discovery)
        return;
    seen.mSlot0Connection = selectors->GetSlotConnection(0);
    seen.mSlot1Connection = selectors->GetSlotConnection(1);
    seen.mSelectorRequests = selectors->GetNumberOfInformListItems(cSelectorRequestParameter);
    seen.mSelectorInstance = discovery->GetChannelSelectorInstanceNumber();
    for (int k = 0; k < cMixes; ++k)
    {
        seen.mMapperLinksMade += mapper->GetNumberOfInformListItems(UWORD(cMapperFirstTalkback + k)) > 0;
        seen.mMapperLinksMade += mapper->GetNumberOfInformListItems(UWORD(cMapperFirstSignalGenerator + k)) > 0;
        // Both links are two-way: the mapper follows the discovery too.
        seen.mDiscoveryLinksMade += discovery->GetNumberOfInformListItems(UWORD(cDiscoveryFirstTalkback + k)) > 0;
        seen.mDiscoveryLinksMade +=
            discovery->GetNumberOfInformListItems(UWORD(cDiscoveryFirstSignalGenerator + k)) > 0;
    }
}
} // namespace ProgramWholeEngineTest

class ProgramWholeEngine : public cProgramFixture
{
};

TEST_F(ProgramWholeEngine, HeadlessProgram_ConnectsWithTheWholeEngine_DiscoveryHoldsSelectorSlot0AndItsLinksAreMade)
{
    using namespace ProgramWholeEngineTest;
    cWholeEngineParts parts;
    cApplicationPartFactory::Install(&parts);

    sSeen seen;
    cConnectedProgramDriver driver([&](cApplication& application) {
        if (application.GetSurfaceApplicationState() != SAS_CONNECTED_OK ||
            application.GetTouchscreenApplicationState() != TSAS_CONNECTED_OK)
            return false;
        seen.mConnected = true;
        cSyscallPollLocker lock;
        // The links the connection queued are worked through on ticks; the
        // driver's time bound ends a builder that never goes idle.
        if (gSystemBuilder->IsBusy())
            return false;
        seen.mBuilderIdle = !gSystemBuilder->IsBusy();
        Look(seen);
        return true;
    });
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(seen.mConnected);
    EXPECT_TRUE(seen.mBuilderIdle);
    // The whole engine, not a stand-in core, answered the discovery.
    EXPECT_GT(seen.mEngineObjects, 4500);
    // The program's own discovery took the first slot, and only that one.
    EXPECT_EQ(seen.mSlot0Connection, KVNet::cLocalConnection);
    EXPECT_EQ(seen.mSlot1Connection, cChannelSelectorManager::cFreeSlot);
    EXPECT_EQ(seen.mSelectorInstance, 0);
    EXPECT_EQ(seen.mSelectorRequests, 1);
    // Every talkback and signal-generator link to the mapper is made both ways.
    EXPECT_EQ(seen.mMapperLinksMade, 2 * cMixes);
    EXPECT_EQ(seen.mDiscoveryLinksMade, 2 * cMixes);
    EXPECT_EQ(cApplication::Instance(), nullptr);
}
