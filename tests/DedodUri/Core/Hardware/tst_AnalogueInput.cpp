/*
 * Tests the preamp input against a recording driver: how gain, pad and phantom power are set,
 * stored, relayed to subscribers and written to the hardware. Messages go in through Send, which
 * also pumps the queue; results are read from the input's getters, from the two probe objects and
 * from the driver's log. Gains are written at once, while pad and phantom changes wait for a muted
 * sequence that advances with Tick. Build can be called again to act as a restart on the same
 * storage file.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cAnalogueInput.h"
#include "ZEMCommon/cAnalogueInputDriverBase.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "cRecordingAnalogueInputDriver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using tAnalogueInputLog = std::vector<std::string>;

// A GAIN has 256 units per dB: 27 dB is 6912, or 0x1B00, and 40 dB is 10240.
constexpr GAIN AnalogueInputDB(int dB)
{
    return GAIN(dB * 256);
}

// A status record: version, gain (big-endian), pad, phantom.
std::vector<UBYTE> AnalogueInputStatus(GAIN gain, bool pad, bool phantom, UBYTE version = 1)
{
    // For 40 dB the gain bytes are 0x28 and 0x00. The cast to UWORD comes before the shift, so a
    // negative gain gives its two's complement bytes: -100 dB is 0x9C00.
    return {version, UBYTE(UWORD(gain) >> 8), UBYTE(gain), UBYTE(pad), UBYTE(phantom)};
}
}

// Two sockets on a storage file that survives rebuilds, a watcher of the
// three parameters and a sender that gets the replies.
class AnalogueInput : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mWatcher.reset(new cProbeObject("Preamp watcher", cAnalogueInput::cNumberOfParameters));
        mSender.reset(new cProbeObject("Preamp sender", cAnalogueInput::cNumberOfParameters));
        Build();
    }
    // The inputs were built on the storage, so the driver that owns them has to go before it. The
    // last Pump runs while the router still exists.
    void TearDown() override
    {
        mDriver.reset();
        mStorage.reset();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        // The old inputs must be gone before their storage is replaced. Pointers from Input() do
        // not survive this call, and the new inputs need new subscriptions, which the loop below
        // makes.
        mDriver.reset();
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("Preamps.sram"), 0x1000, false, true));
        mDriver.reset(new cRecordingAnalogueInputDriver(*mStorage, "Test Analogue Input", 2));
        for (UWORD method : {cAnalogueInput::cGainMethod, cAnalogueInput::cPhantomMethod, cAnalogueInput::cPadMethod})
        {
            Subscribe(*Input(), *mWatcher, method, method);
            Subscribe(*Input(), *mSender, method, method);
        }
        Pump();
    }
    cAnalogueInput* Input() const { return mDriver->GetAnalogueInput(0); }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        // Posting in the name of mSender makes it the receiver of the replies, and lets a test see
        // that a change is relayed to the watcher but not back to its sender.
        Post(Input()->GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle(), 0);
        Pump();
    }
    // The driver's log from now on.
    void ClearLog() { mDriver->mLog.clear(); }
    // The driver's log of each of count ticks, tick numbers from 1.
    std::vector<std::pair<int, std::string>> TickLog(int count)
    {
        // Numbers restart at 1 with each call: after TickLog(25), the sequence's tick 26 is
        // reported as tick 1. Lines logged before the first tick are dropped.
        std::vector<std::pair<int, std::string>> log;
        for (int tick = 1; tick <= count; ++tick)
        {
            ClearLog();
            Tick();
            for (const std::string& line : mDriver->mLog)
                log.emplace_back(tick, line);
        }
        return log;
    }
    std::vector<cKVNetMessage> Replies(UWORD method) const { return mSender->ReceivedWith(method); }

    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingAnalogueInputDriver> mDriver;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
};

TEST_F(AnalogueInput, CorruptedStorage_ComesUpAt27dBPadAndPhantomOff_AndTheHardwareFollows)
{
    EXPECT_EQ(Input()->GetGain(), cAnalogueInput::cDefaultGain);
    EXPECT_EQ(mDriver->mLog,
              (tAnalogueInputLog{"gain 0 6912", "pad 0 0", "phantom 0 0", "gain 1 6912", "pad 1 0", "phantom 1 0"}));
    // Reset throws away the stored contents, so the second Build has to fall back to the defaults:
    // 0x1B00 is again 27 dB.
    mStorage->Reset();
    Build();
    EXPECT_EQ(Input()->GetGain(), 0x1B00);
    EXPECT_FALSE(Input()->GetPad());
}

TEST_F(AnalogueInput, StoredState_SurvivesARestartAndReachesTheHardware)
{
    Input()->SetGain(AnalogueInputDB(30));
    Input()->SetPad(true);
    Build();
    EXPECT_EQ(Input()->GetGain(), AnalogueInputDB(30));
    // Socket 0 writes its three lines before socket 1, so the first three are enough to see the
    // restored state.
    EXPECT_EQ((tAnalogueInputLog{mDriver->mLog.begin(), mDriver->mLog.begin() + 3}),
              (tAnalogueInputLog{"gain 0 7680", "pad 0 1", "phantom 0 0"}));
}

TEST_F(AnalogueInput, PadAndPhantomInOneTick_GiveOneSequence)
{
    Send(cAnalogueInput::cPadMethod, {1});
    Send(cAnalogueInput::cPhantomMethod, {1});
    // Gains go straight to the driver.
    ClearLog();
    Send(cAnalogueInput::cGainMethod,
         {UBYTE(GainToUWORD(AnalogueInputDB(40)) >> 8), UBYTE(GainToUWORD(AnalogueInputDB(40)))});
    EXPECT_EQ(mDriver->mLog, tAnalogueInputLog{"gain 0 10240"});
    // The sequence mutes on tick 1, switches five ticks later and unmutes 20 ticks after that.
    // Both requests share it, and phantom is written before pad although the pad was asked for
    // first.
    const auto log = TickLog(30);
    EXPECT_EQ(log, (std::vector<std::pair<int, std::string>>{
                       {1, "mute 0"}, {6, "phantom 0 1"}, {6, "pad 0 1"}, {26, "unmute 0"}}));
    // Both were relayed to the other subscriber.
    EXPECT_EQ(mWatcher->ReceivedWith(cAnalogueInput::cPadMethod).size(), 1u);
    EXPECT_EQ(mWatcher->ReceivedWith(cAnalogueInput::cPhantomMethod).size(), 1u);
}

// An input with no sequence to run is off the message pump's tick list: a
// pad or phantom change puts it back for the whole sequence.
TEST_F(AnalogueInput, AnIdleInputRestsFromTheTicks_ASwitchChangeWakesItForTheSequence)
{
    auto ticked = [&] { return gRegistryRouter->IsTicked(Input()); };
    // Thirty ticks outlast the 26 of a sequence, so whatever the start set going is over.
    TickLog(30);
    EXPECT_FALSE(ticked()) << "after the start";
    for (UWORD method : {cAnalogueInput::cPadMethod, cAnalogueInput::cPhantomMethod})
    {
        Send(method, {1});
        const auto log = TickLog(25);
        EXPECT_TRUE(ticked());
        // Mute, phantom and pad make three lines: both switches are written even when only one has
        // changed. The unmute follows on tick 26, outside this window.
        EXPECT_EQ(log.size(), 3u);
        EXPECT_EQ(TickLog(2), (std::vector<std::pair<int, std::string>>{{1, "unmute 0"}}));
        EXPECT_FALSE(ticked()) << "after the sequence";
    }
}

TEST_F(AnalogueInput, ChangeDuringASequence_StartsItAgain)
{
    Send(cAnalogueInput::cPadMethod, {1});
    // The mute of the first sequence has been logged by now. The second change makes the count
    // begin again, so the mute is repeated and the switching comes six ticks after this point, not
    // three.
    TickLog(3);
    Send(cAnalogueInput::cPhantomMethod, {1});
    const auto log = TickLog(30);
    EXPECT_EQ(log, (std::vector<std::pair<int, std::string>>{
                       {1, "mute 0"}, {6, "phantom 0 1"}, {6, "pad 0 1"}, {26, "unmute 0"}}));
}

TEST_F(AnalogueInput, EqualPad_StartsNoSequenceButIsRelayed)
{
    // The pad is already off, so there is nothing to switch, but other subscribers are still told.
    Send(cAnalogueInput::cPadMethod, {0});
    EXPECT_EQ(Input()->GetSwitchState(), cAnalogueInput::eIdle);
    EXPECT_EQ(mWatcher->ReceivedWith(cAnalogueInput::cPadMethod).size(), 1u);
    EXPECT_TRUE(mSender->ReceivedWith(cAnalogueInput::cPadMethod).empty());
}

TEST_F(AnalogueInput, Recall_HonoursTheFilter_SetStatusDoesNot_OtherVersionsChangeNothing)
{
    Input()->SetRecallFilter(true);
    // With the filter on, this message is ignored as a whole: neither gain nor pad changes. The
    // plain M_ALL_SET_CURRENT_STORE below takes no notice of the filter.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, AnalogueInputStatus(AnalogueInputDB(40), true, true));
    EXPECT_EQ(Input()->GetGain(), cAnalogueInput::cDefaultGain);
    EXPECT_FALSE(Input()->GetPad());
    Send(M_ALL_SET_CURRENT_STORE, AnalogueInputStatus(AnalogueInputDB(40), true, false));
    EXPECT_EQ(Input()->GetGain(), AnalogueInputDB(40));
    EXPECT_TRUE(Input()->GetPad());
    EXPECT_EQ(Input()->GetSwitchState(), cAnalogueInput::eMuting);
    cTraceCapture capture;
    // A record of version 2 and one that ends after two bytes must both be refused completely. Had
    // either been used in part, the gain would no longer be 40 dB or phantom would be on.
    Send(M_ALL_SET_CURRENT_STORE, AnalogueInputStatus(AnalogueInputDB(20), false, true, 2));
    Send(M_ALL_SET_CURRENT_STORE, {1, 0x10});
    EXPECT_TRUE(capture.Contains("Mismatched version numbers"));
    EXPECT_EQ(Input()->GetGain(), AnalogueInputDB(40));
    EXPECT_FALSE(Input()->GetPhantomPower());
}

TEST_F(AnalogueInput, GetAndResetStatus)
{
    Input()->SetGain(AnalogueInputDB(33));
    Input()->SetPhPwr(true);
    Send(M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(Replies(M_REPLY_OK).size(), 1u);
    const cKVNetMessage reply = Replies(M_REPLY_OK)[0];
    EXPECT_EQ(std::vector<UBYTE>(reply.Data(), reply.Data() + reply.mLength),
              AnalogueInputStatus(AnalogueInputDB(33), false, true));
    ClearLog();
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // The reset writes all three values during the message itself, without a tick and without the
    // mute sequence.
    EXPECT_EQ(mDriver->mLog, (tAnalogueInputLog{"gain 0 6912", "pad 0 0", "phantom 0 0"}));
    EXPECT_FALSE(Input()->GetPhantomPower());
}

TEST_F(AnalogueInput, RelativeStatus_AddsTheDifferenceWithin5To60dB)
{
    struct sRow
    {
        int mCurrent, mFirst, mSecond, mReplied;
    };
    // The reply is current + second - first, held between 5 and 60 dB: 55 + 30 - 20 = 65 gives 60,
    // and 12 + 20 - 30 = 2 gives 5. Even an unchanged 3 is raised to 5. In the last row the sum is
    // 220 dB, or 56320, which in signed 16 bits would wrap to a negative number and end at 5
    // instead of 60.
    for (const sRow row :
         {sRow{55, 20, 30, 60}, sRow{12, 30, 20, 5}, sRow{30, 10, 15, 35}, sRow{3, 10, 10, 5}, sRow{20, -100, 100, 60}})
    {
        Input()->SetGain(AnalogueInputDB(row.mCurrent));
        mSender->ClearReceived();
        std::vector<UBYTE> payload = AnalogueInputStatus(AnalogueInputDB(row.mFirst), true, true);
        const std::vector<UBYTE> second = AnalogueInputStatus(AnalogueInputDB(row.mSecond), false, false);
        payload.insert(payload.end(), second.begin(), second.end());
        Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, payload);
        ASSERT_EQ(Replies(M_REPLY_OK).size(), 1u);
        const cKVNetMessage reply = Replies(M_REPLY_OK)[0];
        EXPECT_EQ(std::vector<UBYTE>(reply.Data(), reply.Data() + reply.mLength),
                  AnalogueInputStatus(AnalogueInputDB(row.mReplied), false, false))
            << row.mCurrent;
        // A query leaves the stored state alone.
        EXPECT_EQ(Input()->GetGain(), AnalogueInputDB(row.mCurrent));
    }
}

TEST_F(AnalogueInput, StoreQueries_FailWhileTrackingFindsNothingChanged)
{
    // From here on a store query fails as long as nothing has changed since tracking began; this
    // holds for the absolute and the relative one, which gives the two failures. The pad change
    // then lets the absolute query succeed.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    std::vector<UBYTE> twoRecords = AnalogueInputStatus(0, false, false);
    twoRecords.insert(twoRecords.end(), twoRecords.begin(), twoRecords.end());
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, twoRecords);
    EXPECT_EQ(Replies(M_REPLY_FAIL).size(), 2u);
    Send(cAnalogueInput::cPadMethod, {1});
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(Replies(M_REPLY_OK).size(), 1u);
    // A short relative record is refused.
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {1, 0, 0});
    EXPECT_EQ(Replies(M_REPLY_FAIL).size(), 3u);
}

TEST_F(AnalogueInput, Offline_RestoresTheKeptStateAndAnnouncesIt)
{
    Input()->SetGain(AnalogueInputDB(30));
    mDriver->SetHardwareOffline(true);
    ClearLog();
    Send(cAnalogueInput::cGainMethod,
         {UBYTE(GainToUWORD(AnalogueInputDB(40)) >> 8), UBYTE(GainToUWORD(AnalogueInputDB(40)))});
    // While offline the input still accepts and reports a new gain, but the 30 dB from before is
    // what counts when the hardware returns.
    EXPECT_EQ(Input()->GetGain(), AnalogueInputDB(40));
    mWatcher->ClearReceived();
    mDriver->SetHardwareOffline(false);
    Pump();
    EXPECT_EQ(Input()->GetGain(), AnalogueInputDB(30));
    const auto gains = mWatcher->ReceivedWith(cAnalogueInput::cGainMethod);
    ASSERT_EQ(gains.size(), 1u);
    // The message carries the gain in the form of GainToUWORD, not as the raw GAIN.
    EXPECT_EQ(gains[0].GetDataBufferUWORD(0), GainToUWORD(AnalogueInputDB(30)));
    EXPECT_EQ(mWatcher->ReceivedWith(cAnalogueInput::cPadMethod).size(), 1u);
    EXPECT_EQ(mWatcher->ReceivedWith(cAnalogueInput::cPhantomMethod).size(), 1u);
}

TEST_F(AnalogueInput, DriverBase_RoutesBySocketAndRefusesUnknownSockets)
{
    mDriver->MIDISetGain(1, AnalogueInputDB(50));
    mDriver->MIDISetPad(1, true);
    mDriver->MIDISetPhPwr(1, true);
    mDriver->SetRecallFilter(1, true);
    EXPECT_EQ(mDriver->GetAnalogueInput(1)->GetGain(), AnalogueInputDB(50));
    EXPECT_TRUE(mDriver->GetPad(1));
    EXPECT_TRUE(mDriver->GetPhantomPower(1));
    cTraceCapture capture;
    // With two sockets, 2 is the first number that does not exist. The setter only leaves a trace,
    // and a getter for an unknown socket answers false.
    mDriver->MIDISetGain(2, AnalogueInputDB(50));
    EXPECT_FALSE(mDriver->GetPad(200));
    EXPECT_TRUE(capture.Contains("socket 2 does not exist"));
}

TEST(MicPreLookup, GainCodesTrimsAndIndices)
{
    const UBYTE codes[61] = {72,  72, 72,  72,  72,  72,  72,  72,  72,  64,  64,  68,  40, 32,  36, 130,
                             2,   66, 104, 34,  100, 134, 70,  38,  131, 35,  24,  20,  18, 18,  22, 19,
                             129, 33, 97,  69,  17,  88,  86,  48,  54,  81,  49,  53,  53, 112, 23, 113,
                             87,  55, 55,  119, 119, 119, 119, 119, 119, 119, 119, 119, 119};
    for (int n = 0; n < cAnalogueInputDriverBase::cNumberOfMicPreGains; ++n)
    {
        const sMicPreLookup& row = cAnalogueInputDriverBase::MIC_PRE_LOOKUP[n];
        EXPECT_EQ(row.mGainCode, codes[n]) << n;
        // The code stays at 72 up to index 8 and at 119 from 51, and the trim supplies what is
        // left: -8 dB at index 0, none from 8 to 52, and (60 - 52) * 256 = 2048, or +8 dB, at
        // index 60.
        const int trim = n <= 8 ? (n - 8) * 256 : n <= 52 ? 0 : (n - 52) * 256;
        EXPECT_EQ(row.mTrim, trim) << n;
    }
    struct sRow
    {
        GAIN mGain;
        int mIndex;
    };
    // The index is the gain in whole dB, rounded down and held between 0 and 60: 255 is still 0,
    // 256 is 1, and 15361 stays at 60.
    for (const sRow row : {sRow{-1, 0}, sRow{-32768, 0}, sRow{0, 0}, sRow{255, 0}, sRow{256, 1}, sRow{6912, 27},
                           sRow{15360, 60}, sRow{15361, 60}, sRow{32767, 60}})
        EXPECT_EQ(cAnalogueInputDriverBase::MicPreLookupIndex(row.mGain), row.mIndex) << row.mGain;
}

TEST_F(AnalogueInput, NewSubscribers_AreSentTheCurrentValues)
{
    Input()->SetGain(AnalogueInputDB(44));
    Input()->SetPhPwr(true);
    cProbeObject asker("Preamp asker", cAnalogueInput::cNumberOfParameters);
    // The last argument asks for the current value at once, so the asker gets one message without
    // any change being made.
    Subscribe(*Input(), asker, cAnalogueInput::cGainMethod, cAnalogueInput::cGainMethod, true);
    Subscribe(*Input(), asker, cAnalogueInput::cPhantomMethod, cAnalogueInput::cPhantomMethod, true);
    Subscribe(*Input(), asker, cAnalogueInput::cPadMethod, cAnalogueInput::cPadMethod, true);
    ASSERT_EQ(asker.ReceivedWith(cAnalogueInput::cGainMethod).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(cAnalogueInput::cGainMethod)[0].GetDataBufferUWORD(0),
              GainToUWORD(AnalogueInputDB(44)));
    EXPECT_EQ(asker.ReceivedWith(cAnalogueInput::cPhantomMethod)[0].GetDataBufferUBYTE(0), BoolToUBYTE(true));
    EXPECT_EQ(asker.ReceivedWith(cAnalogueInput::cPadMethod)[0].GetDataBufferUBYTE(0), BoolToUBYTE(false));
}
