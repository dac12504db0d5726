/*
 * Drives a MIDI channel strip and the matcher that turns incoming MIDI bytes back into control
 * values, each alone and then linked through the router. A strip holds ten message records in
 * battery-backed storage; moving a control puts its value in place of the record's 0xFF byte and
 * sends the result to the probe named as the MIDI manager. The matcher takes the same records as
 * patterns and sends each matched value back to the strip. Delivery waits for the router, so the
 * tests pump it before they read what a probe received.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cMIDIStripMatcher.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripMIDIController.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace StripMIDIControllerTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;
using tBytes = std::vector<UBYTE>;

constexpr UWORD cMIDIOut = 0x1002;

// Strip 31 with two listeners: tests work the controls through mA at position 0 and read at
// position 1 of mBank what mB was shown, so an update passed on to the other listener can be told
// from the one that caused it.
class StripMIDIController : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The strip is given no pointer to this probe and reaches it by its registered name, so
        // the name has to stay exactly this.
        mMIDIManager = std::make_unique<cProbeObject>("Surface MIDI Manager", 3);
        mStrip = Make(31);
        mA = std::make_unique<cChannelListener>(&mBank, 0, 0, &mDisplay, 0, &mLEDs);
        mB = std::make_unique<cChannelListener>(&mBank, 1, 1, &mDisplay, 1, &mLEDs);
        mStrip->Connect(mA.get());
        mStrip->Connect(mB.get());
        Pump();
        // Building and connecting the strip may already have caused traffic; dropping it lets a
        // test compare the complete list of sent messages.
        mMIDIManager->ClearReceived();
    }
    void TearDown() override
    {
        // Listeners go before the strip they are connected to, and the pump at the end lets queued
        // messages run out while the router still exists.
        mA.reset();
        mB.reset();
        mStrip.reset();
        mOther.reset();
        mMIDIManager.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    std::unique_ptr<cStripMIDIController> Make(UBYTE number)
    {
        // Names count from one and numbers from zero, so 31 is MIDI 32 and 0 is MIDI 01. A number
        // other than 31 gets the MIDI 01 name, so a new test with a third strip needs a name of
        // its own.
        return std::make_unique<cStripMIDIController>(number == 31 ? "Surface Strip, MIDI 32"
                                                                   : "Surface Strip, MIDI 01",
                                                      Config(eChannelStripMIDI, number), &mManager, &mEngine, mStorage);
    }
    std::vector<tBytes> SentMIDI()
    {
        Pump();
        // Reading and clearing together means that each call returns only the messages sent since
        // the call before.
        std::vector<tBytes> sent = Payloads(*mMIDIManager, cMIDIOut);
        mMIDIManager->ClearReceived();
        return sent;
    }
    static tBytes Setting(const sCustomMIDIMessage& record)
    {
        // Only the first mLength bytes are the message; whatever lies behind them in the record
        // stays out of the comparison.
        return tBytes(record.mBytes, record.mBytes + record.mLength);
    }
    // Writes through the const getter and so past the checks a setting message has to pass, which
    // is how a test can plant a length such as 40.
    sCustomMIDIMessage& StoredRecord(int record)
    {
        // The battery-backed store as a fault would leave it.
        return const_cast<sCustomMIDIMessage&>(mStrip->GetRecord(record));
    }

    // Declared before the strips and so destroyed after them, since their records live in this
    // store.
    cNonVolatileStorageManager mStorage{QString(), 0x4000, true, true};
    cFakeStripManager mManager;
    cFakeEngineView mEngine;
    cRecordingBank mBank;
    cOfflineStripDisplayDriver mDisplay;
    cOfflineStripLEDDriver mLEDs{12, false};
    std::unique_ptr<cProbeObject> mMIDIManager;
    std::unique_ptr<cStripMIDIController> mStrip;
    std::unique_ptr<cStripMIDIController> mOther;
    std::unique_ptr<cChannelListener> mA;
    std::unique_ptr<cChannelListener> mB;
};

TEST_F(StripMIDIController, DefaultRecords_OfStrip31_UseControllers31To127AndRepeatTheFirstTwoCustomRotaries)
{
    // In record order: fader, gain and pan, four custom rotaries, then the mute, PAFL and mix
    // keys. The second byte is the strip number plus a multiple of 32: 31, 63, 95 and 31 + 96 =
    // 127, the highest data byte MIDI allows. Records 5 and 6 equal records 3 and 4.
    const tBytes expected[cStripMIDIController::cNumberOfRecords] = {
        {0xB1, 31, 0xFF}, {0xB2, 31, 0xFF},  {0xB2, 63, 0xFF}, {0xB2, 95, 0xFF}, {0xB2, 127, 0xFF},
        {0xB2, 95, 0xFF}, {0xB2, 127, 0xFF}, {0x91, 31, 0xFF}, {0x91, 95, 0xFF}, {0x91, 63, 0xFF},
    };
    for (int i = 0; i < cStripMIDIController::cNumberOfRecords; ++i)
    {
        EXPECT_EQ(Setting(mStrip->GetRecord(i)), expected[i]) << "record " << i;
        EXPECT_EQ(mStrip->GetRecord(i).mValue, 0);
    }
    for (int k = 0; k < cStripMIDIController::cNumberOfKeys; ++k)
        EXPECT_FALSE(mStrip->GetToggleMode(static_cast<cStripMIDIController::eKey>(k)));
}

TEST_F(StripMIDIController, BatteryBackedSettings_SurviveARebuildOverTheSameStore)
{
    // A setting starts with its length: two bytes follow, 0xC5 and the place of the value.
    Deliver(*mStrip, cStripMIDIController::M_FIRST_SETTING + 2, {2, 0xC5, 0xFF});
    const std::size_t cursor = 0;
    mStrip.reset();
    // The strip from SetUp took the first allocation of the store, so going back to the start
    // gives the rebuilt strip the same bytes. With the cursor left where it was, it would be given
    // other memory and the setting would not be found.
    ASSERT_TRUE(mStorage.SetAllocationCursor(cursor));
    mStrip = Make(31);
    EXPECT_EQ(Setting(mStrip->GetRecord(2)), (tBytes{0xC5, 0xFF}));
}

TEST_F(StripMIDIController, Fader_SendsItsMessageWithHalfThePosition_OnceperValue)
{
    // The raw position is halved to fit seven bits: 0x80 and 0x81 both give 0x40, so the second
    // move sends nothing, and 0xFE gives 0x7F. The other listener still gets the unhalved
    // position, 254.
    mStrip->SurfaceFaderRaw(0x80, mA.get());
    mStrip->SurfaceFaderRaw(0x81, mA.get()); // the same MIDI value
    mStrip->SurfaceFaderRaw(0xFE, mA.get());
    EXPECT_EQ(SentMIDI(), (std::vector<tBytes>{{0xB1, 31, 0x40}, {0xB1, 31, 0x7F}}));
    EXPECT_EQ(mBank.Calls("FaderRaw(1,").back(), "FaderRaw(1,254)");
}

TEST_F(StripMIDIController, RecordOfLengthZero_SendsNothing)
{
    // Length zero turns the message off but not the control: the record goes on following the
    // rotary, which is why its value ends at 11.
    Deliver(*mStrip, cStripMIDIController::M_FIRST_SETTING + cStripMIDIController::RECORD_GAIN, {0});
    mStrip->SurfaceGainRotary(10, mA.get());
    mStrip->SurfaceGainRotary(11, mA.get());
    EXPECT_TRUE(SentMIDI().empty());
    EXPECT_EQ(mStrip->GetRecord(cStripMIDIController::RECORD_GAIN).mValue, 11);
}

TEST_F(StripMIDIController, MuteKey_TriggerSends127EveryPress_ToggleSends127Then63)
{
    // Without toggle mode a press is an event and not a state, so two presses send the same
    // message twice and the key state stays false.
    mStrip->SurfaceMute(true, mA.get());
    mStrip->SurfaceMute(true, mA.get());
    EXPECT_EQ(SentMIDI(), (std::vector<tBytes>{{0x91, 31, 127}, {0x91, 31, 127}}));
    EXPECT_FALSE(mStrip->GetKeyState(cStripMIDIController::KEY_MUTE));
    EXPECT_EQ(mBank.Calls("Mute(0,").back(), "Mute(0,0)") << "a trigger does not stay lit";

    // Mode 1 makes the key a toggle. It sends 127 for on and 63 for off, and 63 is also the
    // highest value that reads as off when it comes in from MIDI.
    Deliver(*mStrip, cStripMIDIController::M_FIRST_KEY_MODE + cStripMIDIController::KEY_PAFL, {1});
    mStrip->SurfacePAFL(true, mA.get());
    EXPECT_TRUE(mStrip->GetKeyState(cStripMIDIController::KEY_PAFL));
    mStrip->SurfacePAFL(false, mA.get());
    EXPECT_EQ(SentMIDI(), (std::vector<tBytes>{{0x91, 95, 127}, {0x91, 95, 63}}));
    EXPECT_FALSE(mStrip->GetKeyState(cStripMIDIController::KEY_PAFL));
}

TEST_F(StripMIDIController, KeyFromMIDI_ValueZeroAndAbove127LeaveTheState)
{
    const UWORD mute = cStripMIDIController::M_FIRST_MIDI_VALUE + cStripMIDIController::RECORD_MUTE;
    // The order matters, as the state carries over from case to case. Zero comes while the key is
    // on and 200 while it is off, so each would show if it were taken as a value. 64 and 63 sit on
    // either side of the switching point.
    const struct
    {
        UBYTE mValue;
        bool mState;
    } cases[] = {{100, true}, {0, true}, {63, false}, {200, false}, {64, true}, {1, false}};
    for (const auto& c : cases)
    {
        Deliver(*mStrip, mute, {c.mValue});
        EXPECT_EQ(mStrip->GetKeyState(cStripMIDIController::KEY_MUTE), c.mState) << int(c.mValue);
        EXPECT_EQ(mBank.Calls("Mute(1,").back(), c.mState ? "Mute(1,1)" : "Mute(1,0)");
    }
    EXPECT_TRUE(SentMIDI().empty()) << "MIDI in sends no MIDI";
}

TEST_F(StripMIDIController, FaderFromMIDI_IsHeldOffFor26TicksAfterAMove)
{
    const UWORD fader = cStripMIDIController::M_FIRST_MIDI_VALUE + cStripMIDIController::RECORD_FADER;
    mStrip->SurfaceFaderRaw(20, mA.get());
    // The surface move starts the hold. After 25 ticks the incoming 0x30 is still dropped and the
    // other listener keeps 20; one tick more ends the hold, and the same message moves the fader
    // to 2 * 0x30 = 96.
    for (int tick = 0; tick < 25; ++tick)
        mStrip->ActionTick();
    Deliver(*mStrip, fader, {0x30});
    EXPECT_EQ(mBank.Calls("FaderRaw(1,").back(), "FaderRaw(1,20)") << "still held after 25 ticks";
    mStrip->ActionTick();
    Deliver(*mStrip, fader, {0x30});
    EXPECT_EQ(mBank.Calls("FaderRaw(1,").back(), "FaderRaw(1,96)");
    EXPECT_EQ(mStrip->GetRecord(cStripMIDIController::RECORD_FADER).mValue, 0x30);
}

TEST_F(StripMIDIController, RestsFromTheTicksOutsideATouchHold_AMoveWakesIt)
{
    // Runs three router ticks before asking, enough for an idle strip to leave the tick list but
    // too few to end a hold.
    auto ticked = [&] {
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        return gRegistryRouter->IsTicked(mStrip.get());
    };
    EXPECT_FALSE(ticked()) << "the start";
    // Method 0 means a direct call from the surface; the other entry brings the move in as a
    // message. Each pass ends with the strip at rest, so the next one proves again that a move
    // wakes it.
    for (const UWORD method : {UWORD(0), UWORD(cStripMIDIController::M_FADER_POSITION)})
    {
        if (method == 0)
            mStrip->SurfaceFaderRaw(20, mA.get());
        else
            Deliver(*mStrip, method, {0x00, 0x40});
        EXPECT_TRUE(ticked()) << "held, after a move " << method;
        for (int tick = 0; tick < cStripMIDIController::cTouchHoldTicks; ++tick)
            Tick();
        // A hold of -1 means none is running; the strip then takes itself off the tick list.
        EXPECT_EQ(mStrip->GetTouchHold(), -1);
        EXPECT_FALSE(gRegistryRouter->IsTicked(mStrip.get())) << "the hold over " << method;
    }
}

// ---- settings and status: checked whole before anything is stored ----------------------

TEST_F(StripMIDIController, SettingMessage_IsCheckedWholeAndAnOverlongLengthRepairedOnlyWithThreeBytes)
{
    cTraceCapture trace;
    const UWORD setting = cStripMIDIController::M_FIRST_SETTING + cStripMIDIController::RECORD_PAN;
    const tBytes before = Setting(mStrip->GetRecord(cStripMIDIController::RECORD_PAN));

    // The length byte is checked against the bytes that really follow. Cutting 20 down to three
    // needs three bytes, so the last of these messages, with only two, is refused like the others,
    // and a refusal does not count as a change.
    Deliver(*mStrip, setting, {4, 0xB0, 0x01}); // claims four, holds two
    Deliver(*mStrip, setting, {});
    Deliver(*mStrip, setting, {20, 0xB0, 0x01}); // overlong and short
    EXPECT_EQ(Setting(mStrip->GetRecord(cStripMIDIController::RECORD_PAN)), before);
    EXPECT_FALSE(mStrip->GetChangedSinceTracking());

    // Four bytes follow the impossible length, so the record becomes the first three and 0x55 is
    // dropped.
    Deliver(*mStrip, setting, {20, 0xB3, 0x07, 0xFF, 0x55});
    EXPECT_EQ(Setting(mStrip->GetRecord(cStripMIDIController::RECORD_PAN)), (tBytes{0xB3, 0x07, 0xFF}));
    EXPECT_GE(trace.CountPrinted("Corrupt CustomMIDI Message"), 2);
}

TEST_F(StripMIDIController, Status_RoundTripsAndAStoredOverlongRecordComesBackAsLengthThree)
{
    Deliver(*mStrip, cStripMIDIController::M_FIRST_KEY_MODE + cStripMIDIController::KEY_PAFL, {1});
    Deliver(*mStrip, cStripMIDIController::M_FIRST_SETTING + 4, {5, 0xF0, 0x43, 0x10, 0xFF, 0xF7});
    // Past the limit of fifteen, as no setting message could leave it. Sending only caps the
    // length at fifteen; it is GetStatus that traces the record and sets its length to three.
    StoredRecord(6).mLength = 40;
    StoredRecord(6).mBytes[0] = 0xB5;
    // A control never sends past its record's fifteen bytes.
    mStrip->SurfaceCustomRotaryValue(eCustomRotary3, 9, mA.get());
    const std::vector<tBytes> sent = SentMIDI();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), size_t(sCustomMIDIMessage::cMaxLength));

    cTraceCapture trace;
    cKVNetMessage status(cStripMIDIController::cStatusMaxLength);
    // The buffer has the maximum size, so the length really written has to be set, or SetStatus
    // would read on into unused bytes.
    status.SetLength(mStrip->GetStatus(status, 0));
    EXPECT_EQ(trace.CountPrinted("Corrupt CustomMIDI Message"), 1);
    EXPECT_EQ(mStrip->GetRecord(6).mLength, 3);

    // Strip 0 has other default controller numbers than strip 31, so equal records can only have
    // come through the status.
    mOther = Make(0);
    ASSERT_TRUE(mOther->SetStatus(status, 0));
    for (int i = 0; i < cStripMIDIController::cNumberOfRecords; ++i)
        EXPECT_EQ(Setting(mOther->GetRecord(i)), Setting(mStrip->GetRecord(i))) << "record " << i;
    EXPECT_TRUE(mOther->GetToggleMode(cStripMIDIController::KEY_PAFL));
    EXPECT_FALSE(mOther->GetToggleMode(cStripMIDIController::KEY_MUTE));
}

TEST_F(StripMIDIController, Status_WithAWrongVersionOrCutShort_ChangesNothing)
{
    cKVNetMessage status(cStripMIDIController::cStatusMaxLength);
    const UWORD length = mStrip->GetStatus(status, 0);
    mOther = Make(0);
    // A setting found neither in the defaults nor in the status, so a status taken even in part
    // would show in record 0.
    Deliver(*mOther, cStripMIDIController::M_FIRST_SETTING, {1, 0x99});
    const tBytes first = Setting(mOther->GetRecord(0));

    cTraceCapture trace;
    // Cut inside the last setting, and inside the key modes: the first
    // settings would fit, but none of them is taken.
    for (UWORD cut : {UWORD(length - 5), UWORD(length - 1)})
    {
        status.SetLength(cut);
        EXPECT_FALSE(mOther->SetStatus(status, 0)) << cut;
        EXPECT_EQ(Setting(mOther->GetRecord(0)), first);
    }
    status.SetLength(length);
    // Byte 0 is the version. The length is whole again, so only the version can be the cause of
    // this refusal.
    status.SetDataBufferUBYTE(0, 2);
    EXPECT_FALSE(mOther->SetStatus(status, 0));
    EXPECT_EQ(trace.CountPrinted("Mismatch version numbers"), 1);
    EXPECT_EQ(Setting(mOther->GetRecord(0)), first);
}

TEST_F(StripMIDIController, Tracking_AnswersEmptyUntilASettingChanges)
{
    cProbeObject asker("Asker", 4);
    // Turns tracking on. The same request is then sent twice: the first gets a fail reply because
    // nothing has changed, the second a full status starting with the version byte.
    Deliver(*mStrip, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    cKVNetMessage update = Message(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    update.mSource = asker.GetHandle();
    update.mConnectionId = 0;
    mStrip->EntrypointMessage(update);
    Deliver(*mStrip, cStripMIDIController::M_FIRST_SETTING, {1, 0xF8});
    mStrip->EntrypointMessage(update);
    Pump();
    EXPECT_EQ(asker.ReceivedWith(M_REPLY_FAIL).size(), 1u);
    ASSERT_EQ(asker.ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(M_REPLY_OK)[0].GetDataBufferUBYTE(0), cStripMIDIController::cStatusVersion);
}

// ---- the matcher ----------------------------------------------------------------------

class MIDIStripMatcher : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mMatcher = std::make_unique<cMasterMIDIStripMatcher>();
        mStrip = std::make_unique<cProbeObject>("Strip Probe", 4);
        // 0x1005 takes the fader setting of strip 5 and 0x1145 gives out the values matched by it.
        Subscribe(*mMatcher, *mStrip, PARAMETER_BASE, 0x1145);
    }
    void TearDown() override
    {
        mMatcher.reset();
        mStrip.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Feed(const tBytes& bytes)
    {
        // The matcher sees one byte at a time and keeps its place between calls, so a message may
        // be spread over several.
        for (UBYTE byte : bytes)
            static_cast<iSurfaceMIDIStripMatcher&>(*mMatcher).ProcessByte(byte);
    }
    std::vector<UWORD> Delivered()
    {
        Pump();
        std::vector<UWORD> values = Values(*mStrip, PARAMETER_BASE);
        mStrip->ClearReceived();
        return values;
    }
    std::unique_ptr<cMasterMIDIStripMatcher> mMatcher;
    std::unique_ptr<cProbeObject> mStrip;
};

TEST_F(MIDIStripMatcher, FaderPatternOfStrip5_DeliversEachValue_AlsoUnderRunningStatus)
{
    Deliver(*mMatcher, 0x1005, {3, 0xB1, 0x05, 0xFF});
    // The second pair has no status byte: under MIDI running status 0xB1 still applies, and 0x05
    // 0x41 is a full match.
    Feed({0xB1, 0x05, 0x40, 0x05, 0x41});
    EXPECT_EQ(Delivered(), (std::vector<UWORD>{0x40, 0x41}));
}

TEST_F(MIDIStripMatcher, NewSettingReplacesTheOldPattern_AndAFixedPatternDeliversZero)
{
    Deliver(*mMatcher, 0x1005, {3, 0xB1, 0x05, 0xFF});
    // With no 0xFF in it the pattern has no place for a value, so a match reports zero.
    Deliver(*mMatcher, 0x1005, {3, 0x91, 0x05, 0x7F});
    Feed({0xB1, 0x05, 0x40});
    EXPECT_TRUE(Delivered().empty());
    Feed({0x91, 0x05, 0x7F});
    EXPECT_EQ(Delivered(), (std::vector<UWORD>{0}));
}

TEST_F(MIDIStripMatcher, ShortSetting_IsRefusedAndTheOldPatternKept)
{
    cTraceCapture trace;
    Deliver(*mMatcher, 0x1005, {3, 0xB1, 0x05, 0xFF});
    // The first claims three bytes and brings one; the second claims sixteen, more than a record
    // holds. Neither may disturb the pattern already in use.
    Deliver(*mMatcher, 0x1005, {3, 0x91});
    Deliver(*mMatcher, 0x1005, {16, 0x91});
    Feed({0xB1, 0x05, 0x22});
    EXPECT_EQ(Delivered(), (std::vector<UWORD>{0x22}));
}

TEST_F(MIDIStripMatcher, ANewSubscriberOfASetting_GetsTheLastSettingStored)
{
    Deliver(*mMatcher, 0x1005, {3, 0xB1, 0x05, 0xFF});
    cProbeObject watcher("Setting Watcher", 4);
    // The setting came before this subscription, so the watcher can get it only from what the
    // matcher stored, length byte included.
    Subscribe(*mMatcher, watcher, PARAMETER_BASE + 1, 0x1005, true);
    Pump();
    const std::vector<tBytes> got = Payloads(watcher, PARAMETER_BASE + 1);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), (tBytes{3, 0xB1, 0x05, 0xFF}));
}

// The strip and the matcher linked by name, as the surface builds them: a
// setting reaches the matcher, and the matching bytes move the strip.
TEST_F(StripMIDIController, ByteStreamThroughTheMatcher_MovesTheStripsFader)
{
    cMasterMIDIStripMatcher matcher;
    mOther = Make(0);
    // The strip's settings have to reach the matcher before the first byte does, or there is no
    // pattern to match.
    Pump();
    for (UBYTE byte : tBytes{0xB1, 0x00, 0x21})
        static_cast<iSurfaceMIDIStripMatcher&>(matcher).ProcessByte(byte);
    Pump();
    EXPECT_EQ(mOther->GetRecord(cStripMIDIController::RECORD_FADER).mValue, 0x21);
}
// Each of the last strip's ten records, the mix key last, is linked both
// ways through the matcher: the settings reach it and the values come back.
TEST_F(StripMIDIController, EveryRecordOfTheLastStrip_IsMatchedAndMovesItsControl)
{
    cMasterMIDIStripMatcher matcher;
    Pump();
    // Custom rotaries 3 and 4 repeat 1 and 2 by default: give them messages of their own.
    Deliver(*mStrip, 4156, {3, 0xB3, 0x1F, 0xFF});
    // Settings follow record order, so 4156 and 4157 belong to records 5 and 6.
    Deliver(*mStrip, 4157, {3, 0xB4, 0x1F, 0xFF});
    Pump();
    // One message for each record, in record order and each with its own value, so a mix-up
    // between records shows. The keys get 0x40 and up because lower values would not switch them
    // on.
    const tBytes stream = {0xB1, 0x1F, 0x10, 0xB2, 0x1F, 0x11, 0xB2, 0x3F, 0x12, 0xB2, 0x5F, 0x13, 0xB2, 0x7F, 0x14,
                           0xB3, 0x1F, 0x15, 0xB4, 0x1F, 0x16, 0x91, 0x1F, 0x40, 0x91, 0x5F, 0x41, 0x91, 0x3F, 0x42};
    for (UBYTE byte : stream)
        static_cast<iSurfaceMIDIStripMatcher&>(matcher).ProcessByte(byte);
    Pump();
    const UBYTE values[10] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x40, 0x41, 0x42};
    for (int record = 0; record < 10; ++record)
        EXPECT_EQ(mStrip->GetRecord(record).mValue, values[record]) << "record " << record;
    EXPECT_TRUE(mStrip->GetKeyState(cStripMIDIController::KEY_MUTE));
    EXPECT_TRUE(mStrip->GetKeyState(cStripMIDIController::KEY_PAFL));
    EXPECT_TRUE(mStrip->GetKeyState(cStripMIDIController::KEY_MIX));
}
} // namespace StripMIDIControllerTest
