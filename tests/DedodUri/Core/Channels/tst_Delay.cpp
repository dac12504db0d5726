/*
 * Runs the delay block, its drivers and its settings object against a real message router, with
 * probe objects as the clients and recorders in place of the hardware. A test posts a message,
 * pumps the router so that it is handled, and then ticks, because a delay reaches the processor on
 * a later tick and not when the message arrives. What comes out is checked at three places: the
 * steps or words the driver wrote, the messages the probes heard, and the status record the block
 * reports. Storage is a file in a temporary directory, so an object that is destroyed and built
 * again finds its earlier values.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cDelay.h"
#include "DedodUri/Core/Channels/cDelayDriver.h"
#include "DedodUri/Core/Channels/cDelaySettings.h"
#include "DedodUri/Core/Channels/cFPGALineDelayDriver.h"
#include "DedodUri/Core/Channels/cPFLDelayDriver.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cFPGADelayUnit.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A delay driver that logs the steps of the settling sequence.
class cRecordingDelayDriver : public cDelayDriver
{
public:
    cRecordingDelayDriver(const char* name, cNonVolatileStorageManager& storage, bool forceDefaults = false)
        : cDelayDriver(name, 0, 0, storage, forceDefaults)
    {
    }
    // The three overrides append to one list, so the log keeps their order relative to each other:
    // a set that came after its unmute would show.
    void MuteDelay(SWORD gain) override { mSteps.push_back("mute " + std::to_string(gain)); }
    void UnMuteDelay() override { mSteps.push_back("unmute"); }
    void SetDelay(UWORD samples) override { mSteps.push_back("set " + std::to_string(samples)); }
    std::vector<std::string> mSteps;
};

// High byte first, as the messages and status records carry a word: 480 is 0x01E0 and becomes
// {0x01, 0xE0}.
std::vector<UBYTE> DelayWordBytes(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}
}

// Two probes play the clients. mSender is the source of what Send posts and mOther listens to the
// delay's parameters, so a test can tell a value relayed to others from one echoed to its sender.
class DelayBlock : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mRings.reset(new cFPGARingRecorder);
        // The unit keeps working through a pointer into mRings, so mRings is created before it and
        // has to outlive it.
        mUnit.reset(new cFPGADelayUnit(&mRings->mDriver));
        mSender.reset(new cProbeObject("Delay sender", cDelay::cNumberOfParameters));
        mOther.reset(new cProbeObject("Delay other", cDelaySettings::cNumberOfParameters));
        Build();
    }
    // Takes things down in the reverse order of use: driver before storage, unit before rings. The
    // last Pump runs while the base fixture's router still exists.
    void TearDown() override
    {
        Destroy();
        mSender.reset();
        mOther.reset();
        mUnit.reset();
        mRings.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Opens the same file on every call, so a second Build restores what the first one stored
    // unless defaults are forced. The driver is new each time, which is why mOther has to be
    // subscribed again.
    void Build(bool forceDefaults = false)
    {
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
        mDriver.reset(new cRecordingDelayDriver("Delay, Input Channel 01", *mStorage, forceDefaults));
        Pump();
        // Source and destination method are the same number, so mOther receives a value under the
        // parameter's own method and ReceivedWith can look it up by that.
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDelay::cNumberOfParameters; ++method)
            Subscribe(Delay(), *mOther, method, method);
    }
    // The driver was given a reference to the storage and must go first. Afterwards Delay() has no
    // driver to follow, so a test that builds its own drivers has to name the target in Send.
    void Destroy()
    {
        mDriver.reset();
        mStorage.reset();
        Pump();
    }
    cDelay& Delay() { return *mDriver->GetDelay(); }

    void Send(UWORD method, const std::vector<UBYTE>& payload, const cNetObject* to = nullptr)
    {
        // Delay() is evaluated only when no target is given, which keeps Send usable after
        // Destroy. The sender's handle goes along as the source, so that the block can leave the
        // sender out when it relays a value.
        Post(to ? to->GetHandle() : Delay().GetHandle(), method, payload.data(), int(payload.size()),
             mSender->GetHandle());
        Pump();
    }
    // Ticks n times; each step the driver took, prefixed by the tick it came on.
    std::vector<std::string> RunTicks(int n, std::vector<std::string>& steps)
    {
        // Steps logged before this call are dropped, so tick 1 is the first tick after the change
        // a test has just sent.
        steps.clear();
        std::vector<std::string> log;
        for (int tick = 1; tick <= n; ++tick)
        {
            Tick();
            for (const std::string& step : steps)
                log.push_back(std::to_string(tick) + ": " + step);
            // Emptied after every tick, otherwise a step would be logged again under each later
            // tick.
            steps.clear();
        }
        return log;
    }
    std::vector<std::string> RunTicks(int n) { return RunTicks(n, mDriver->mSteps); }
    // Asks the block for its record: version, delay high byte, delay low byte, bypass. Clearing
    // the probe first keeps an older reply out, but also discards anything else mSender has heard.
    // No reply gives an empty vector, which matches no expected record.
    std::vector<UBYTE> Status()
    {
        mSender->ClearReceived();
        Send(M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mSender->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return {};
        return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }
    // Reads a payload of two bytes or more as a word and a shorter one as a byte, so delays and
    // bypass flags can be compared in the same way: {0x01, 0xE0} gives 480 and {1} gives 1.
    static std::vector<UWORD> Words(const std::vector<cKVNetMessage>& messages)
    {
        std::vector<UWORD> words;
        for (const cKVNetMessage& message : messages)
            words.push_back(message.mLength >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        return words;
    }
    // The delay amounts the delay unit was given since the last call, by line address.
    std::vector<std::pair<UWORD, ULONG>> TakeUnitWrites()
    {
        return cFPGARingRecorder::Words(mRings->Drain(eFPGADelayUnit));
    }

    // Declared first and so destroyed last: the directory is removed after the objects that use
    // the file in it.
    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGADelayUnit> mUnit;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingDelayDriver> mDriver;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mOther;
};

TEST_F(DelayBlock, Settling_MutesOrNot_ThenSetsAndUnmutes)
{
    // The stored delay reaches the processor on the first ticks after start-up.
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 0", "2: unmute"}));

    // With mute-on-change off there is no mute step, and the new delay is set on the second tick.
    Send(cDelay::P_DELAY, DelayWordBytes(480));
    EXPECT_EQ(RunTicks(5), (std::vector<std::string>{"2: set 480", "2: unmute"}));

    Send(cDelay::P_MUTE_ON_DELAY_CHANGE, {1});
    Send(cDelay::P_DELAY, DelayWordBytes(960));
    // With the mute on, the gain drops on tick 1 and the delay is set on tick 4, so the change
    // happens after three ticks of settling. The unmute follows on the same tick as the set.
    EXPECT_EQ(RunTicks(6), (std::vector<std::string>{"1: mute -16384", "4: set 960", "4: unmute"}));

    // A further change while settling starts it again, with a new mute.
    Send(cDelay::P_DELAY, DelayWordBytes(100));
    // Two ticks stop the sequence halfway: muted, with 100 not yet set.
    EXPECT_EQ(RunTicks(2), (std::vector<std::string>{"1: mute -16384"}));
    Send(cDelay::P_DELAY, DelayWordBytes(200));
    // The count starts afresh with the second change. Had the first sequence simply run on, the
    // set would have come on tick 2 instead of 4. The 100 is never written.
    EXPECT_EQ(RunTicks(5), (std::vector<std::string>{"1: mute -16384", "4: set 200", "4: unmute"}));
}

// A delay with nothing to apply is off the message pump's tick list: a new
// delay and a bypass each put it back until the processor has them.
TEST_F(DelayBlock, AnIdleDelayRestsFromTheTicks_EveryChangeWakesIt)
{
    // Looks the delay up on each call, so it asks about the object that exists at that moment.
    auto ticked = [&] { return gRegistryRouter->IsTicked(&Delay()); };
    RunTicks(3);
    EXPECT_FALSE(ticked()) << "after the start";
    Send(cDelay::P_DELAY, DelayWordBytes(480));
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 480", "2: unmute"}));
    EXPECT_FALSE(ticked()) << "after a delay";
    Send(cDelay::P_BYPASS, {1});
    // A bypass takes the same route as a new delay, with 0 as the amount to set.
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 0", "2: unmute"}));
    EXPECT_FALSE(ticked()) << "after a bypass";
}

TEST_F(DelayBlock, SameDelay_MarksChangedAndRelays_ButWritesNothing)
{
    // Lets the start-up steps pass, so that the empty log at the end speaks for the repeated delay
    // alone.
    RunTicks(3);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // The delay already is 0. The changed flag and the relay therefore follow from being set, not
    // from a different value, while the write to the processor does need a difference.
    Send(cDelay::P_DELAY, DelayWordBytes(0));
    EXPECT_TRUE(Delay().IsChanged());
    EXPECT_EQ(Words(mOther->ReceivedWith(cDelay::P_DELAY)), std::vector<UWORD>{0});
    EXPECT_TRUE(mSender->ReceivedWith(cDelay::P_DELAY).empty());
    // A change would show by tick 2, so five ticks are enough to prove that none is pending.
    EXPECT_TRUE(RunTicks(5).empty());
}

TEST_F(DelayBlock, Bypass_WritesNoDelay_AndKeepsTheStoredOne)
{
    Send(cDelay::P_DELAY, DelayWordBytes(480));
    RunTicks(3);
    Send(cDelay::P_BYPASS, {1});
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 0", "2: unmute"}));
    // Bypass changes what is written, not what is stored. That is why 480 returns below when the
    // bypass is lifted, without the delay being sent again.
    EXPECT_EQ(Delay().GetDelay(), 480);
    Send(cDelay::P_BYPASS, {0});
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 480", "2: unmute"}));
}

TEST_F(DelayBlock, StatusRoundTrip_SafeTrackingAndDefaults)
{
    RunTicks(3);
    // The record holds version 1, delay 0x01E0 = 480 and bypass on.
    Send(M_ALL_SET_CURRENT_STORE, {1, 0x01, 0xE0, 1});
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0x01, 0xE0, 1}));
    EXPECT_EQ(Words(mOther->ReceivedWith(cDelay::P_DELAY)), std::vector<UWORD>{480});
    EXPECT_EQ(Words(mOther->ReceivedWith(cDelay::P_BYPASS)), std::vector<UWORD>{1});
    // The processor was already given 0 at start-up, yet 0 is written again: a new stored delay or
    // bypass starts the sequence, even where the resulting amount is the same.
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 0", "2: unmute"}));

    // Version 0 is read as 1; a later version is refused.
    Send(M_ALL_SET_CURRENT_STORE, {0, 0x00, 0x60, 0});
    // The record is taken, with 0x0060 = 96 as its delay, and is reported back with version 1
    // rather than the 0 that was sent.
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0x00, 0x60, 0}));
    {
        cTraceCapture trace;
        Send(M_ALL_SET_CURRENT_STORE, {2, 0x00, 0x10, 0});
        EXPECT_TRUE(trace.Contains("Invalid version number"));
        EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0x00, 0x60, 0}));
        // A short record changes nothing.
        Send(M_ALL_SET_CURRENT_STORE, {1, 0x00});
        EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0x00, 0x60, 0}));
    }

    // The same record is sent twice, with the recall filter on and then off, so the filter alone
    // decides whether 0x1000 = 4096 and the bypass are taken.
    mDriver->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x10, 0x00, 1});
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0x00, 0x60, 0}));
    mDriver->SetRecallFilter(false);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x10, 0x00, 1});
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0x10, 0x00, 1}));

    // Switching tracking on starts from an unchanged state, although a record was set just before.
    // The update request is then answered with a fail reply that has no payload.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mSender->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    ASSERT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);

    // Defaults inform the bypass, then the delay.
    mOther->ClearReceived();
    // Going back to defaults counts as a change, so the update request that failed above is
    // answered with OK further down.
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    std::vector<UWORD> heard;
    for (const cKVNetMessage& message : mOther->Received())
        heard.push_back(message.mMethod);
    EXPECT_EQ(heard, (std::vector<UWORD>{cDelay::P_BYPASS, cDelay::P_DELAY}));
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 0, 0}));
    mSender->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_OK).size(), 1u);
}

TEST_F(DelayBlock, StoredDelay_SurvivesARebuild_UnlessDefaultsAreForced)
{
    // No tick runs before Destroy, so the values are stored without ever having been set on the
    // driver.
    Send(cDelay::P_DELAY, DelayWordBytes(1234));
    Send(cDelay::P_BYPASS, {1});
    Destroy();
    Build();
    EXPECT_EQ(Delay().GetDelay(), 1234);
    EXPECT_TRUE(Delay().GetBypass());
    // Restoring from storage does not mark the block as changed.
    EXPECT_FALSE(Delay().IsChanged());
    // The restored bypass already holds at start-up: the first amount set is 0 and not the stored
    // 1234.
    EXPECT_EQ(RunTicks(3), (std::vector<std::string>{"2: set 0", "2: unmute"}));
    Destroy();
    // Same file, but forced defaults win over the 1234 and the bypass stored in it.
    Build(true);
    EXPECT_EQ(Delay().GetDelay(), 0);
    EXPECT_FALSE(Delay().GetBypass());
}

TEST_F(DelayBlock, ChannelDelays_WriteTheirLine_AndInputsAreLimited)
{
    // The fixture's driver and storage are let go before the file is opened again for the drivers
    // under test. Those are locals, so they are gone before TearDown releases the storage they
    // refer to.
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
    cInputDelayDriver input("Delay, Input Channel 04", 3, *mStorage, mUnit.get());
    cMixDelayDriver mix("Mix Delay, Mono Group Channel 01 ", 0, *mStorage, mUnit.get(), false);
    cInputDelayDriver detached("Delay, Input Channel 05", 4, *mStorage, nullptr);
    Pump();
    EXPECT_EQ(mix.GetDelayLine(), 128);
    // The fixture subscribes mOther to its own delay only. Here mSender listens as well, because a
    // limited value must also come back to the one who sent it.
    Subscribe(*input.GetDelay(), *mSender, cDelay::P_DELAY, cDelay::P_DELAY);
    Subscribe(*input.GetDelay(), *mOther, cDelay::P_DELAY, cDelay::P_DELAY);
    // Two ticks bring out the start-up delays, and their writes are then discarded so that the
    // later list holds just the new ones.
    Tick();
    Tick();
    TakeUnitWrites();

    // Beyond 32767 an input is limited, and everyone, the sender too, is told the limited value.
    cTraceCapture trace;
    Send(cDelay::P_DELAY, DelayWordBytes(40000), input.GetDelay());
    Send(cDelay::P_DELAY, DelayWordBytes(40000), mix.GetDelay());
    Send(cDelay::P_DELAY, DelayWordBytes(500), detached.GetDelay());
    EXPECT_EQ(input.GetDelay()->GetDelay(), 32767);
    EXPECT_EQ(Words(mSender->ReceivedWith(cDelay::P_DELAY)), std::vector<UWORD>{32767});
    EXPECT_EQ(Words(mOther->ReceivedWith(cDelay::P_DELAY)), std::vector<UWORD>{32767});
    EXPECT_TRUE(trace.Contains("delay 40000 beyond the line's 32767 samples, limited"));
    // The 32767 limit belongs to inputs: the mix delay keeps the same 40000 unchanged.
    EXPECT_EQ(mix.GetDelay()->GetDelay(), 40000);
    Tick();
    Tick();
    std::vector<std::pair<UWORD, ULONG>> written = TakeUnitWrites();
    // Sorted by line address, so the test does not depend on which driver ticks first.
    std::sort(written.begin(), written.end());
    const std::vector<std::pair<UWORD, ULONG>> expected = {{3, 32767}, {128, 40000}};
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(trace.Contains("Delay value too high"));

    // A recall is limited the same way.
    Send(M_ALL_SET_CURRENT_STORE, {1, 0xFF, 0xFF, 0}, input.GetDelay());
    EXPECT_EQ(input.GetDelay()->GetDelay(), 32767);
}

// A delay and the words expected for its two stages. The first stage takes up to 8190 samples and
// the second the rest, and each word is one more than its share: 8191 splits into 8190 and 1,
// giving 8191 and 2; 65535 leaves 57345 for the second, giving 57346.
struct sPFLStageCase
{
    UWORD mDelay;
    ULONG mFirst;
    ULONG mSecond;
};

TEST_F(DelayBlock, PFLDelay_SplitsOverTwoStages_AndMutesThroughTheGainWord)
{
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
    // Bus, driver and core point to one another in this order and the part uses the core, so as
    // locals they are destroyed the other way round, the part first.
    cUSBManager bus("", "");
    cUSBDriverDSP dsp(&bus, 99);
    cDSPM5637x core(&dsp, 1);
    iAudioCoreChannelParts defaults;
    std::unique_ptr<iAudioCorePart> part(defaults.CreatePFLDelay("PFL 01 Delay Right", 0, 1, &core, *mStorage));
    // The cast to a reference throws if the factory made another type, which fails the test at
    // once.
    cPFLDelayDriver& right = dynamic_cast<cPFLDelayDriver&>(*part);
    auto drain = [&] { return dsp.DrainCommands(core.GetCoreIndex()); };
    // Discards what construction queued, so the first case sees its own two words only.
    drain();
    const sPFLStageCase cases[] = {{0, 1, 1}, {8190, 8191, 1}, {8191, 8191, 2}, {65535, 8191, 57346}};
    for (const sPFLStageCase& c : cases)
    {
        right.SetDelay(c.mDelay);
        const std::vector<sDSPCommand> words = {{cDSPM5637x::cWriteX | 4177, c.mFirst},
                                                {cDSPM5637x::cWriteX | 4179, c.mSecond}};
        // Compares the whole list, so an extra write or a swapped order of the stages fails too.
        EXPECT_EQ(drain(), words) << c.mDelay;
    }
    // Called directly on the driver, without ticks: the mute writes the table's coefficient for
    // the settling gain, and the unmute writes 0x7FFFFF, the largest positive 24-bit value, to the
    // same address.
    right.MuteDelay(cDelay::cSettlingMute);
    right.UnMuteDelay();
    const std::vector<sDSPCommand> gains = {
        {cDSPM5637x::cWriteY | 2219, ULONG(COEFF_LOOKUP.GetCoeffSd23(cDelay::cSettlingMute, 0, 0))},
        {cDSPM5637x::cWriteY | 2219, 0x7FFFFF}};
    EXPECT_EQ(drain(), gains);

    // Without a core nothing is written, and the whole sequence still runs.
    cPFLDelayDriver detached("PFL 02 Delay Left", 0, nullptr, *mStorage);
    Pump();
    Send(cDelay::P_MUTE_ON_DELAY_CHANGE, {1}, detached.GetDelay());
    Send(cDelay::P_DELAY, DelayWordBytes(65535), detached.GetDelay());
    // The muted sequence needs four ticks, so five must bring it back to idle. The full 65535 is
    // kept, with no limit as on an input line.
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(detached.GetDelay()->GetApplyState(), cDelay::eApplyIdle);
    EXPECT_EQ(detached.GetDelay()->GetDelay(), 65535);
}

TEST_F(DelayBlock, FrontEnd_DrivesBothMembers_AndPassesTheLimitBack)
{
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
    cInputDelayDriver left("Delay, Input Channel 01", 0, *mStorage, mUnit.get());
    cInputDelayDriver right("Delay, Input Channel 02", 1, *mStorage, mUnit.get());
    // Keeps the right member from informing others. The expectations below accept the limited
    // value once, not once per member.
    right.GetDelay()->SetAllowInformOtherObjects(false);
    // Set before the front end exists, so the 300 found in the right member later can only have
    // been copied from the left one.
    left.GetDelay()->SetDelay(300);
    Pump();
    sAudioCoreFrontEndArguments arguments;
    // The left and right names are those the two drivers were built with; the front end is given
    // no pointers to them.
    arguments.mName = "Delay, Input Channel 01 - Intermediate";
    arguments.mLeft = "Delay, Input Channel 01";
    arguments.mRight = "Delay, Input Channel 02";
    iAudioCoreChannelParts defaults;
    std::unique_ptr<iAudioCorePart> frontEnd(defaults.CreateFrontEnd(eFrontEndDelay, arguments));
    Pump();
    // An empty queue means the front end has found its members. Without that the checks below
    // would be meaningless, hence the ASSERT.
    ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
    cNetObject& front = dynamic_cast<cNetObject&>(*frontEnd);
    // The right member starts from the left one's values.
    EXPECT_EQ(right.GetDelay()->GetDelay(), 300);
    Subscribe(front, *mSender, cDelay::P_DELAY, cDelay::P_DELAY);
    Subscribe(front, *mOther, cDelay::P_DELAY, cDelay::P_DELAY);

    // One message to the front end has to reach both blocks.
    Send(cDelay::P_BYPASS, {1}, &front);
    EXPECT_TRUE(left.GetDelay()->GetBypass());
    EXPECT_TRUE(right.GetDelay()->GetBypass());

    Send(cDelay::P_DELAY, DelayWordBytes(40000), &front);
    EXPECT_EQ(left.GetDelay()->GetDelay(), 32767);
    EXPECT_EQ(right.GetDelay()->GetDelay(), 32767);
    // The sender sees the limited value only; the other control sees what was sent, then the limit.
    EXPECT_EQ(Words(mSender->ReceivedWith(cDelay::P_DELAY)), std::vector<UWORD>{32767});
    EXPECT_EQ(Words(mOther->ReceivedWith(cDelay::P_DELAY)), (std::vector<UWORD>{40000, 32767}));

    // A subscriber on another connection gets the value it asks for there.
    cInstalledRecordingNetwork network(8);
    const std::vector<cKVNetMessage> values =
        SubscribeFromAnotherConnection(network.mSent, front.GetHandle(), cDelay::P_DELAY, cDelay::P_DELAY);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(Words(values), std::vector<UWORD>{32767});
    // Removed by hand while both members and the network still exist, so the Pump handles what its
    // removal leaves in the queue.
    frontEnd.reset();
    Pump();
}

// Here a single probe both sends and listens. Unlike the delay block, the settings object has no
// driver and needs no ticks, so a Pump is enough to see a result.
class DelaySettingsObject : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mProbe.reset(new cProbeObject("Delay settings probe", cDelaySettings::cNumberOfParameters));
        Build();
    }
    void TearDown() override
    {
        mSettings.reset();
        mStorage.reset();
        mProbe.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Also serves as a restart: the old object is released before its storage, the same file is
    // opened again, and the new object gets new subscriptions. The probe is cleared last, so a
    // test hears nothing from the building itself.
    void Build()
    {
        mSettings.reset();
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
        iAudioCoreChannelParts defaults;
        mSettings.reset(dynamic_cast<cDelaySettings*>(defaults.CreateDelaySettings(*mStorage)));
        Pump();
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cDelaySettings::cNumberOfParameters; ++method)
            Subscribe(*mSettings, *mProbe, method, method);
        mProbe->ClearReceived();
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(mSettings->GetHandle(), method, payload.data(), int(payload.size()), mProbe->GetHandle());
        Pump();
    }
    // Clears the probe before asking, so a test has to read the relayed messages before it calls
    // this.
    std::vector<UBYTE> Status()
    {
        mProbe->ClearReceived();
        Send(M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mProbe->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return {};
        return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDelaySettings> mSettings;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(DelaySettingsObject, Defaults_StatusRoundTrip_AndPersistence)
{
    EXPECT_EQ(std::string(mSettings->GetName()), "Delay Settings");
    // The temperature is held as a word, and 0x9400 stands for 20.0 degrees Celsius.
    EXPECT_EQ(mSettings->GetTemperature(), 0x9400);
    EXPECT_DOUBLE_EQ(mSettings->GetTemperatureCelsius(), 20.0);
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 0, 0, 0, 0, 0, 0x94, 0x00}));

    // Version, six single-byte parameters, then the temperature with its high byte first, here
    // 0x8000.
    const std::vector<UBYTE> record = {1, 2, 1, 3, 0, 1, 1, 0x80, 0x00};
    mProbe->ClearReceived();
    Send(M_ALL_SET_CURRENT_STORE, record);
    std::vector<UWORD> heard;
    for (const cKVNetMessage& message : mProbe->Received())
        heard.push_back(message.mMethod);
    // All seven parameters are told, even the fourth, whose 0 equals the default. They come in
    // ascending method order.
    EXPECT_EQ(heard.size(), 7u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(Status(), record);
    EXPECT_EQ(mSettings->GetMixUnits(), eDelayUnitsSamples);

    cTraceCapture trace;
    // This record holds the defaults, so taking it by mistake would show at once as a status
    // different from the one set before.
    Send(M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 0, 0x94, 0x00});
    EXPECT_TRUE(trace.Contains("Mismatched version numbers"));
    EXPECT_EQ(Status(), record);

    // A parameter is stored and relayed; the values survive a rebuild.
    Send(PARAMETER_BASE + 6, {0x90, 0x00});
    EXPECT_EQ(mSettings->GetTemperature(), 0x9000);
    Build();
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 2, 1, 3, 0, 1, 1, 0x90, 0x00}));

    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 0, 0, 0, 0, 0, 0x94, 0x00}));
}

TEST_F(DelaySettingsObject, Setters_InformAndSyncUpAnswersTheValue)
{
    // Direct calls instead of messages: a setter informs the subscribers as well, once the Pump
    // has delivered it.
    mSettings->SetPFLUnits(eDelayUnitsFeet);
    mSettings->SetInputMuteOnDelayChange(true);
    Pump();
    ASSERT_EQ(mProbe->ReceivedWith(PARAMETER_BASE + 4).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE + 4)[0].GetDataBufferUBYTE(0), 2);
    // Created after the setters ran, so it cannot have heard the change. The Pump comes before it
    // is used as a subscriber.
    cProbeObject asker("Delay settings asker", cDelaySettings::cNumberOfParameters);
    Pump();
    // The last argument asks for the current value along with the subscription, so the 1 set
    // earlier arrives without another change.
    Subscribe(*mSettings, asker, PARAMETER_BASE + 1, PARAMETER_BASE + 1, true);
    ASSERT_EQ(asker.ReceivedWith(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(PARAMETER_BASE + 1)[0].GetDataBufferUBYTE(0), 1);
    Subscribe(*mSettings, asker, PARAMETER_BASE + 6, PARAMETER_BASE + 6, true);
    // The answer has the parameter's own width, a word here, and gives the default because nothing
    // has set the temperature.
    EXPECT_EQ(asker.ReceivedWith(PARAMETER_BASE + 6)[0].GetDataBufferUWORD(0), 0x9400);
}
