/*
 * Runs the surface's clock setting objects against a fake driver that logs calls, a probe object
 * that receives messages and a storage file in a temporary directory. A rate posted to the
 * selector is checked, stored, given to the driver and passed on to subscribers; the bypass
 * controller is one of those, through a link that the system builder sets up. The follower tests
 * look at the link commands and at the values handed to the drivers. The last test builds a whole
 * surface with default parts and sends a status through its recall filter.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Hardware/cSurfaceClockSettings.h"
#include "Surface/Core/Hardware/cSurfaceOutputPolarity.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "cRecordingSurfaceParts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Every driver call, as "aes 2", "src 1", "clock 9", "word 3".
class cClockTestDrivers : public iSurfaceAESSampleRateDriver,
                          public iSurfaceAESOutSRCDriver,
                          public iSurfaceClockSourceDriver,
                          public iSurfaceWordClockOutDriver
{
public:
    // Enum, bool and byte arguments all widen to int in Log, so a byte source of 9 is logged as
    // the number "9" and not as a character.
    void SetAESSampleRateConfigByte(eAESSampleRate rate) override { Log("aes", rate); }
    void EnableAESOutSRC(bool enable) override { Log("src", enable); }
    void SetClkConfigByte(UBYTE source) override { Log("clock", source); }
    void SetWordClkOutConfigByte(UBYTE rate) override { Log("word", rate); }

    // Hands over the log and empties it, so a check sees the calls since the previous Take and an
    // unexpected extra call makes the comparison fail.
    std::vector<std::string> Take()
    {
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }

private:
    void Log(const char* what, int value) { mCalls.push_back(std::string(what) + " " + std::to_string(value)); }
    std::vector<std::string> mCalls;
};

using tClockCalls = std::vector<std::string>;
} // namespace

// Holds one selector on one storage file. Build can be called again within a test to act as a
// restart, because the file and the fake driver outlive the selector and its storage.
class SurfaceClockSettings : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Without the directory there is no place for the storage file, so the set-up stops before
        // Build.
        ASSERT_TRUE(mRoot.isValid());
        mProbe.reset(new cProbeObject("clock settings probe", 2));
        Build();
    }
    void TearDown() override
    {
        // The selector was built on a reference to the storage, so it goes first; the router
        // fixture goes last, after the objects registered with it.
        mSelector.reset();
        mStorage.reset();
        mProbe.reset();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        // The old selector must be gone before the storage it refers to is replaced.
        mSelector.reset();
        // The path is the same on every call, so a second Build reads what the first selector
        // stored.
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Surface.sram"), 0x1000, false, true));
        mSelector.reset(new cSurfaceAESSampleRateSelector(*mStorage, &mDrivers));
        Pump();
    }
    void Send(UWORD method, std::vector<UBYTE> payload)
    {
        // The probe is the sender, which is why replies reach it and why a rate sent this way is
        // not reported back to it.
        Post(mSelector->GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mProbe->GetHandle());
        Pump();
    }
    // The values the probe heard on its 4096.
    std::vector<int> Heard()
    {
        std::vector<int> values;
        // A message that is not exactly one byte long becomes -1, a value no test expects, so a
        // wrong length shows up as a failed comparison.
        for (const cKVNetMessage& message : mProbe->ReceivedWith(PARAMETER_BASE))
            values.push_back(message.mLength == 1 ? message.GetDataBufferUBYTE(0) : -1);
        // Clearing makes the next call report just what arrived since this one.
        mProbe->ClearReceived();
        return values;
    }
    static void RunBuilder()
    {
        // The limit of 50 ticks turns a builder that never finishes into a failed assertion
        // instead of an endless loop.
        for (int tick = 0; tick < 50 && gSystemBuilder->IsBusy(); ++tick)
            Tick();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }

    // Declared first and therefore destroyed last, so the directory outlives the objects that work
    // on the file in it.
    QTemporaryDir mRoot;
    cClockTestDrivers mDrivers;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceAESSampleRateSelector> mSelector;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(SurfaceClockSettings, AESRate_FreshStoreStartsAt96kKeptAcrossRestartCorruptValueReset)
{
    EXPECT_EQ(mSelector->GetSetting(), eAESSampleRate96k);
    // The default is passed to the driver as well, once, during construction.
    EXPECT_EQ(mDrivers.Take(), (tClockCalls{"aes 2"}));

    Send(cSurfaceAESSampleRateSelector::cRateMethod, {0});
    Build();
    EXPECT_EQ(mSelector->GetSetting(), eAESSampleRate44k1);
    // The first call comes from the message and the second from the rebuilt selector, which read 0
    // back from the file.
    EXPECT_EQ(mDrivers.Take(), (tClockCalls{"aes 0", "aes 0"}));

    // A stored value that is no rate, under intact guards, is not used.
    mSelector.reset();
    {
        // Opens the same file beside the fixture's own objects; the inner scope ends this manager
        // before Build reads the file again.
        cNonVolatileStorageManager storage(mRoot.filePath("Surface.sram"), 0x1000, false, true);
        // The order of the allocations matters: two bytes come first, and the four bytes after
        // them hold the setting. The trace checked below quotes the 7 written there.
        storage.AllocateBBSRAM(2);
        *static_cast<ULONG*>(storage.AllocateBBSRAM(4)) = 7;
    }
    // The capture has to exist before Build, because the selector complains while it is being
    // constructed.
    cTraceCapture trace;
    Build();
    EXPECT_EQ(mSelector->GetSetting(), eAESSampleRate96k);
    EXPECT_TRUE(trace.Contains("stored setting 7 is no sample rate"));
}

TEST_F(SurfaceClockSettings, AESRate_SetStatusVersionsRangeAndLength)
{
    // The last argument asks for the current value at once, so the probe hears 2 before anything
    // has changed.
    cRouterFixture::Subscribe(*mSelector, *mProbe, PARAMETER_BASE, PARAMETER_BASE, true);
    EXPECT_EQ(Heard(), (std::vector<int>{2}));
    // Drops the call made during construction, which would otherwise be counted for the first row.
    mDrivers.Take();

    struct sCase
    {
        std::vector<UBYTE> status;
        int expected;  // the setting afterwards
        bool informed; // subscribers told the new setting
        const char* trace;
    };
    // The rows build on each other, starting from 2: row one sets 0, row two sets 1, and the rest
    // must leave it at 1. Both version 1 and version 2 are accepted, and version 3 is refused even
    // though its rate is valid.
    const sCase cases[] = {
        {{1, 0}, 0, true, nullptr},
        {{2, 1}, 1, true, nullptr},
        {{2, 1}, 1, false, nullptr}, // unchanged: nobody is told
        {{3, 0}, 1, false, "cSurfaceAESSampleRateSelector - Mismatch version numbers"},
        {{2, 3}, 1, false, "invalid eAESSampleRate 3"},
        {{2}, 1, false, "AES sample rate status"},
        {{}, 1, false, "AES sample rate status"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.status));
        cTraceCapture trace;
        // The probe sends the status itself and still hears the new value, unlike with the rate
        // method.
        Send(M_ALL_SET_CURRENT_STORE, c.status);
        EXPECT_EQ(mSelector->GetSetting(), c.expected);
        EXPECT_EQ(Heard(), c.informed ? std::vector<int>{c.expected} : std::vector<int>{});
        // Driver and subscribers go together: a row that informs nobody must not reach the driver
        // either.
        EXPECT_EQ(mDrivers.Take(), c.informed ? tClockCalls{"aes " + std::to_string(c.expected)} : tClockCalls{});
        if (c.trace)
            EXPECT_TRUE(trace.Contains(c.trace));
    }

    // The reply has the same layout as the status that sets the rate: version 2 first, then the
    // current rate, 1.
    Send(M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mProbe->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mLength, 2);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1), 1);
}

TEST_F(SurfaceClockSettings, AESRate_ParameterTakesOnlyZeroToTwo)
{
    // A second object is needed here, because the probe does the sending and so cannot show
    // whether others are told.
    cProbeObject listener("aes listener", 1);
    cRouterFixture::Subscribe(*mSelector, listener, PARAMETER_BASE, PARAMETER_BASE, false);
    cRouterFixture::Subscribe(*mSelector, *mProbe, PARAMETER_BASE, PARAMETER_BASE, false);
    mDrivers.Take();

    Send(cSurfaceAESSampleRateSelector::cRateMethod, {1});
    EXPECT_EQ(mSelector->GetSetting(), eAESSampleRate48k);
    EXPECT_EQ(mDrivers.Take(), (tClockCalls{"aes 1"}));
    EXPECT_EQ(listener.ReceivedWith(PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(Heard().empty()) << "the sender is not told its own value";

    // Three bad messages follow: two rates above 2 and one without a payload.
    cTraceCapture trace;
    Send(cSurfaceAESSampleRateSelector::cRateMethod, {3});
    Send(cSurfaceAESSampleRateSelector::cRateMethod, {0xFF});
    Send(cSurfaceAESSampleRateSelector::cRateMethod, {});
    EXPECT_EQ(mSelector->GetSetting(), eAESSampleRate48k);
    EXPECT_TRUE(mDrivers.Take().empty());
    // Still one, since the listener is not cleared: the bad messages added nothing to the good
    // one.
    EXPECT_EQ(listener.ReceivedWith(PARAMETER_BASE).size(), 1u);
    // Two, not three: the empty message is refused for its length and not for its value.
    EXPECT_EQ(trace.CountPrinted("invalid eAESSampleRate"), 2);
    // The text with spaces does not occur in "invalid eAESSampleRate", so it must come from the
    // empty message.
    EXPECT_TRUE(trace.Contains("AES sample rate"));
}

// The bypass follows the AES rate through its link: at once with the
// current rate, then with each new one.
TEST_F(SurfaceClockSettings, SRCBypass_BypassedExactlyAt96k)
{
    cSurfaceDigitalSampleRateController bypass(&mDrivers);
    // The link is made by the system builder, so the controller has no rate until the builder has
    // run.
    RunBuilder();
    // The first entry is left from the fixture's Build; the second is the link delivering the
    // current 96 kHz, which switches the converter off.
    EXPECT_EQ(mDrivers.Take(), (tClockCalls{"aes 2", "src 0"}));

    const struct
    {
        UBYTE rate;
        const char* call;
    } cases[] = {{0, "src 1"}, {1, "src 1"}, {2, "src 0"}};
    for (const auto& c : cases)
    {
        Send(cSurfaceAESSampleRateSelector::cRateMethod, {c.rate});
        // The order is part of the check: the selector calls its own driver before the new rate
        // arrives at the controller.
        EXPECT_EQ(mDrivers.Take(), (tClockCalls{"aes " + std::to_string(c.rate), c.call}));
    }
    // A rate set by a status takes the same way through the link as one set by the rate method.
    Send(M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_EQ(mDrivers.Take(), (tClockCalls{"aes 0", "src 1"}));
}

TEST_F(SurfaceClockSettings, Followers_LinkToTheEngineWithItsPrefixAndPassValues)
{
    // Created ahead of the followers, because their constructors queue links.
    cLinkCommandRecorder links;
    cSurfaceClockSourceSync clock(&mDrivers, "Rack/");
    cSurfaceWordClockOutSync word(&mDrivers, "Rack/");
    cSurfaceDigitalSampleRateController bypass(nullptr);
    // Repeats the link its constructor already queued, which is why the word clock line appears
    // twice in the list.
    word.CreateAssignments();
    // The prefix goes in front of the engine's source names; the bypass has its source on the
    // surface itself, so that line has none.
    EXPECT_EQ(links.Lines(), (std::vector<std::string>{
                                 "Rack/Audio Clock Source 0x1000 -> Surface Clock Source Sync 0x1000 sync 1 remove 0 "
                                 "bidirectional 0",
                                 "Rack/Word Clock Out 0x1000 -> Surface Word Clock Out Sync 0x1000 sync 1 remove 0 "
                                 "bidirectional 0",
                                 "Surface AES Sample Rate 0x1000 -> Surface SRC Bypass 0x1000 sync 1 remove 0 "
                                 "bidirectional 0",
                                 "Rack/Word Clock Out 0x1000 -> Surface Word Clock Out Sync 0x1000 sync 1 remove 0 "
                                 "bidirectional 0",
                             }));

    mDrivers.Take();
    const UBYTE eleven = 11;
    const UBYTE three = 3;
    Post(clock.GetHandle(), cSurfaceSettingFollower::cValueMethod, &eleven, 1);
    Post(word.GetHandle(), cSurfaceSettingFollower::cValueMethod, &three, 1);
    Post(bypass.GetHandle(), cSurfaceSettingFollower::cValueMethod, &three, 1); // no driver: nothing happens
    cTraceCapture trace;
    // A message without a value must not reach the driver. The follower's name in the trace shows
    // that it was noticed.
    Post(clock.GetHandle(), cSurfaceSettingFollower::cValueMethod);
    Pump();
    // The exact list also proves that the bypass without a driver and the empty message caused no
    // call.
    EXPECT_EQ(mDrivers.Take(), (tClockCalls{"clock 11", "word 3"}));
    EXPECT_TRUE(trace.Contains("Surface Clock Source Sync"));
}

// Without the drivers that make them, the root's default parts build the
// objects at their drivers' places, with the engine's prefix, and the root's
// recall filter reaches the output polarity.
namespace
{
// Puts the interfaces' own default bodies back for the clock parts and the mic preamp, while the
// rest keeps the recording behaviour of the base.
class cClockDefaultParts : public cRecordingSurfaceParts
{
public:
    using cRecordingSurfaceParts::cRecordingSurfaceParts;
    iSurfaceChannelMapPart* CreateChannelMapDriver(cUSBManager& board, cNonVolatileStorageManager& storage,
                                                   cDravexStatusManager* status) override
    {
        // The qualified name calls the interface's body directly; an unqualified call would come
        // back to this override.
        return iSurfaceClockParts::CreateChannelMapDriver(board, storage, status);
    }
    iSurfacePart* CreateAESSampleRateDriver(cUSBManager& board, cNonVolatileStorageManager& storage) override
    {
        return iSurfaceClockParts::CreateAESSampleRateDriver(board, storage);
    }
    iSurfaceMicPrePart* CreateMicPreDriver(cUSBManager& board, cNonVolatileStorageManager& storage,
                                           iSurfaceChannelMapPart* map) override
    {
        // This default lives in the board parts interface, not in the clock parts.
        return iSurfaceBoardParts::CreateMicPreDriver(board, storage, map);
    }
    iSurfacePart* CreateClockSourceDriver(cUSBManager& board, const char* enginePrefix) override
    {
        return iSurfaceClockParts::CreateClockSourceDriver(board, enginePrefix);
    }
    iSurfacePart* CreateWordClockOutDriver(cUSBManager& board, const char* enginePrefix) override
    {
        return iSurfaceClockParts::CreateWordClockOutDriver(board, enginePrefix);
    }
};
} // namespace

class SurfaceClockDefaultParts : public cSurfaceRootFixture
{
};

TEST_F(SurfaceClockDefaultParts, RootBuildsTheObjectsWithoutDriversAndFiltersThePolarity)
{
    // Set before the surface exists, so that the names it links to already carry the prefix.
    mEngine.mPrefix = "Rack/";
    cTraceCapture trace; // the other parts' links find nobody here
    cLinkCommandRecorder links;
    // The surface gets a raw pointer to the parts, so they are made first.
    mParts.reset(new cClockDefaultParts(8));
    mSurface.reset(new cSurface(nullptr, mParts.get(), &mEngine));
    mSurface->InitialEnquiryComplete();
    for (const char* name : {cSurfaceOutputPolarity::cObjectName, cSurfaceAESSampleRateSelector::cObjectName,
                             cSurfaceDigitalSampleRateController::cObjectName, cSurfaceClockSourceSync::cObjectName,
                             cSurfaceWordClockOutSync::cObjectName})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), 0xFFFF) << name;
    const std::vector<std::string> lines = links.Lines();
    // Searches the whole list, since the other parts queue links too and their order does not
    // matter here.
    auto linked = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(linked("Rack/Audio Clock Source 0x1000 -> Surface Clock Source Sync 0x1000 sync 1 remove 0 "
                       "bidirectional 0"));
    EXPECT_TRUE(linked("Rack/Word Clock Out 0x1000 -> Surface Word Clock Out Sync 0x1000 sync 1 remove 0 "
                       "bidirectional 0"));

    auto polarity = static_cast<cSurfaceOutputPolarity*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cSurfaceOutputPolarity::cObjectName)));
    ASSERT_NE(polarity, nullptr);
    // Filled with ones, so an accepted status switches output 0 to true; the first byte is then
    // replaced by the version.
    std::vector<UBYTE> status(cSurfaceOutputPolarity::cStatusLength, 1);
    status[0] = cSurfaceOutputPolarity::cStatusVersion;
    // Safe comes first on purpose: the status must be ignored and the polarity stay false. The
    // other way round, the accepted status would leave it true and the safe round could not show
    // anything.
    for (bool safe : {true, false})
    {
        SCOPED_TRACE(safe);
        cSurfaceSceneSafesOrRecallFilter scene;
        scene.mOther.mOutputPolarity = safe;
        // The filter has to be in place before the status is posted, because this message is the
        // one that respects it.
        mSurface->SetRecallFilters(scene);
        Post(polarity->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status.data(),
             static_cast<int>(status.size()));
        Pump();
        EXPECT_EQ(polarity->GetOutputPolarity(0), !safe);
    }
}
