/*
 * Drives controllers from both ends: a test driver's readings are sampled by ticks and reach
 * subscribed probes, and messages posted to the driver's object are written to the driver and
 * relayed. The tests lean on the order of these steps: a first tick samples values without sending
 * them, and posted messages take effect only once pumped. Around this core lie the range rules,
 * the conversions between words and fractions, encoder deltas, and the multi controller, where
 * several children share one encoder and a selector switch decides which child it turns. The last
 * test covers a driver destroyed before its object.
 */
#include "ControlsTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Controls/cContinuousControllerWithDelta.h"
#include "KVNet/Controls/cMultiCCDriverChild.h"
#include "KVNet/Controls/cMultiContinuousControllerDriverBase.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

class ContinuousController : public ControlsFixture
{
};

TEST_F(ContinuousController, Tick_SendsOnlyChanges_ValueBeforeTouch_AndNeverOnTheFirstTick)
{
    cTestControllerDriver driver("Fader 1", 0, 1000);
    cProbeObject probe("probe");
    driver.mValue = 10;
    driver.mTouched = 1;
    // The third argument is the method number under which the probe receives the parameter, the
    // fourth the parameter of the driver. They may differ, as in the sync test that receives 4097
    // as 4200.
    Subscribe(*driver.GetAudioObject(), probe, 4096, M_CONTINUOUS_CONTROLLER_VALUE);
    Subscribe(*driver.GetAudioObject(), probe, 4097, M_CONTINUOUS_CONTROLLER_TOUCHED);

    Tick(); // first tick only samples
    Tick();
    Tick();
    EXPECT_TRUE(Parameters(probe).empty());

    // Both change between the same two ticks. The value goes out first, so a subscriber has the
    // final position before it hears of the release.
    driver.mValue = 20;
    driver.mTouched = 0;
    Tick();
    EXPECT_EQ(Parameters(probe), (tParams{{4096, 20}, {4097, 0}}));
    EXPECT_EQ(probe.Received().back().mSource, driver.GetAudioObject()->GetHandle());
}

TEST_F(ContinuousController, PostedValue_IsClampedReported_AndWrittenAndRelayedToAll)
{
    cTraceCapture capture;
    cTestControllerDriver driver("Fader 1", 0, 255);
    cProbeObject a("a");
    cProbeObject b("b");
    Subscribe(*driver.GetAudioObject(), a, 4096, M_CONTINUOUS_CONTROLLER_VALUE);
    Subscribe(*driver.GetAudioObject(), b, 4096, M_CONTINUOUS_CONTROLLER_VALUE);

    // 300 is above the upper end of 255. It is traced and clamped, not dropped, and both the
    // driver and the subscribers get 255.
    driver.PostContinuousControllerValue(300);
    Pump();
    EXPECT_TRUE(capture.Contains("PostCCValue provided out of range value. Min:0, Max:255, Val:300, \"Fader 1\""));
    EXPECT_EQ(driver.mWritten, std::vector<UWORD>{255});
    EXPECT_EQ(Parameters(a), (tParams{{4096, 255}}));
    EXPECT_EQ(Parameters(b), (tParams{{4096, 255}}));

    // A value from a subscriber is written and relayed to the others only.
    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_VALUE, Word(7), a.GetHandle());
    EXPECT_EQ(driver.mValue, 7);
    // Still the single message from before: the sender does not get its own value back.
    EXPECT_EQ(Parameters(a).size(), 1u);
    EXPECT_EQ(Parameters(b).back(), (std::pair<UWORD, int>{4096, 7}));
}

TEST_F(ContinuousController, RangeMessage_ClampsTheHeldValueOrTakesTheGivenOne_AndRefusesAnInvertedRange)
{
    struct sCase
    {
        UWORD mLower;
        UWORD mUpper;
        bool mWithValue;
        UWORD mGiven;
        UWORD mWritten;
    };
    // The driver holds 500 when the range arrives. 0 to 255 pulls it down to 255, 600 to 700 lifts
    // it to 600, and 0 to 1000 leaves it alone. A value given in the message, 42, replaces the
    // held one.
    const sCase cases[] = {
        {0, 255, false, 0, 255},
        {600, 700, false, 0, 600},
        {0, 1000, false, 0, 500},
        {0, 1000, true, 42, 42},
    };
    for (const sCase& c : cases)
    {
        cTestControllerDriver driver("Rotary", 0, 1000);
        driver.mValue = 500;
        // Lets the driver sample 500, so that there is a held value for the new range to clamp.
        Tick();
        // Lower and upper as words, then one byte for the level type; the value is an optional
        // word after these five bytes.
        std::vector<UBYTE> payload = {UBYTE(c.mLower >> 8), UBYTE(c.mLower), UBYTE(c.mUpper >> 8), UBYTE(c.mUpper), 0};
        if (c.mWithValue)
            payload.insert(payload.end(), {UBYTE(c.mGiven >> 8), UBYTE(c.mGiven)});
        Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_RANGE, payload);
        // Exactly one write is expected in each case, even where the held 500 already fits the
        // range.
        EXPECT_EQ(driver.mWritten, std::vector<UWORD>{c.mWritten}) << c.mLower << ".." << c.mUpper;
        EXPECT_EQ(driver.GetLower(), c.mLower);
        EXPECT_EQ(driver.GetUpper(), c.mUpper);
    }

    cTraceCapture capture;
    cTestControllerDriver driver("Rotary", 0, 1000);
    cProbeObject probe("probe");
    Subscribe(*driver.GetAudioObject(), probe, 4098, M_CONTINUOUS_CONTROLLER_RANGE);
    // The lower end, 200, is above the upper end, 100: the old range stays and nothing is written.
    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_RANGE, {0, 200, 0, 100, 0});
    EXPECT_TRUE(capture.Contains("ControllerRangeUpper = 100, is lower than ControllerRangeLower = 200"));
    EXPECT_EQ(driver.GetUpper(), 1000);
    EXPECT_TRUE(driver.mWritten.empty());
    EXPECT_EQ(probe.ReceivedWith(4098).size(), 1u); // relayed even when refused
}

TEST_F(ContinuousController, TouchedIsReadOnly_ShortPayloadsAreRefused_AndSyncAnswersEachParameter)
{
    cTraceCapture capture;
    cTestControllerDriver driver("Fader 2", 10, 90, true);
    driver.mValue = 33;
    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_TOUCHED, {1});
    EXPECT_TRUE(capture.Contains("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"));
    // One byte is too short for a value word, and the four bytes on the next line are one short of
    // a range. Neither reaches the driver.
    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_VALUE, {1});
    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_RANGE, {0, 1, 0, 2});
    EXPECT_TRUE(driver.mWritten.empty());

    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_FADER_NULL, {1});
    EXPECT_TRUE(driver.GetFaderNull());

    // Samples the 33, so that the value sync at the end has it to answer with.
    Tick();
    cProbeObject probe("probe");
    // The final argument asks for a sync: the current state is sent to the probe at once, without
    // waiting for a change.
    Subscribe(*driver.GetAudioObject(), probe, 4098, M_CONTINUOUS_CONTROLLER_RANGE, 1);
    const auto range = probe.ReceivedWith(4098);
    ASSERT_EQ(range.size(), 1u);
    ASSERT_EQ(range[0].mLength, 5);
    EXPECT_EQ(range[0].GetDataBufferUWORD(0), 10);
    EXPECT_EQ(range[0].GetDataBufferUWORD(2), 90);
    // The driver was made with the level type on, which the range message carries as 0xFF.
    EXPECT_EQ(range[0].GetDataBufferUBYTE(4), 0xFF);
    Subscribe(*driver.GetAudioObject(), probe, 4096, M_CONTINUOUS_CONTROLLER_VALUE, 1);
    EXPECT_EQ(probe.ReceivedWith(4096).back().GetDataBufferUWORD(0), 33);
}

TEST_F(ContinuousController, EveryMethodByNumber_ReachesTheDriver_AndAllButTouchedAreRelayed)
{
    cTraceCapture capture;
    cTestEncoderDriver driver("Encoder 4", 0, 1000);
    cProbeObject a("a");
    cProbeObject b("b");
    for (UWORD method : {4096, 4097, 4098, 4099, 4100})
    {
        Subscribe(*driver.GetAudioObject(), a, method, method);
        Subscribe(*driver.GetAudioObject(), b, method, method);
    }
    // Drops whatever the subscriptions themselves delivered, so the comparison below covers the
    // sent messages alone.
    a.ClearReceived();
    b.ClearReceived();
    Send(*driver.GetAudioObject(), 4096, Word(300));
    Send(*driver.GetAudioObject(), 4097, {1});
    Send(*driver.GetAudioObject(), 4098, {0, 100, 0x01, 0xF4, 0}); // 100 to 500: 300 stays
    Send(*driver.GetAudioObject(), 4099, {2});
    // Kept now, because the next message switches it off again: 2 counts as on just as 1 does, and
    // 0 is off.
    const bool nullAfterTwo = driver.GetFaderNull();
    Send(*driver.GetAudioObject(), 4099, {0});
    Send(*driver.GetAudioObject(), 4100, Word(UWORD(-5)));
    // 4097 is absent since it is refused, and the range shows only its first word, 100.
    const tParams expected = {{4096, 300}, {4098, 100}, {4099, 2}, {4099, 0}, {4100, -5}};
    EXPECT_EQ(Parameters(a), expected);
    EXPECT_EQ(Parameters(b), expected);
    // Two writes: the value message writes 300, and the range message writes the held value again
    // although it fits.
    EXPECT_EQ(driver.mWritten, (std::vector<UWORD>{300, 300}));
    EXPECT_EQ(driver.GetLower(), 100);
    EXPECT_EQ(driver.GetUpper(), 500);
    EXPECT_TRUE(nullAfterTwo);
    EXPECT_FALSE(driver.GetFaderNull());
    EXPECT_EQ(driver.mWrittenDeltas, std::vector<SWORD>{-5});
    EXPECT_TRUE(capture.Contains("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"));

    // A sync of 4097 answers the touched state the driver last showed.
    driver.mTouched = 1;
    Tick();
    Tick();
    cProbeObject late("late");
    Subscribe(*driver.GetAudioObject(), late, 4200, 4097, 1);
    ASSERT_EQ(late.ReceivedWith(4200).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(4200)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(ContinuousController, RangeAndValuePost_SendsRangeThenValue)
{
    cTraceCapture capture;
    cTestControllerDriver driver("Fader 3", 0, 100);
    cProbeObject probe("probe");
    Subscribe(*driver.GetAudioObject(), probe, 4098, M_CONTINUOUS_CONTROLLER_RANGE);
    Subscribe(*driver.GetAudioObject(), probe, 4096, M_CONTINUOUS_CONTROLLER_VALUE);
    // The arguments are lower, upper and value. 60 is above the new upper end and becomes 50. The
    // range is sent first, so subscribers already know the limits when the value arrives.
    driver.PostContinuousControllerRangeAndValue(20, 50, 60);
    Pump();
    EXPECT_TRUE(
        capture.Contains("PostContinuousControllerRangeAndValue provided out of range values. Min:20, Max:50, Val:60"));
    const auto params = Parameters(probe);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].first, 4098);
    EXPECT_EQ(probe.Received().back().GetDataBufferUWORD(0), 50);
    EXPECT_EQ(driver.mValue, 50);
    EXPECT_EQ(driver.GetLower(), 20);
}

TEST(ContinuousControllerConversions, LevelTypeAndFractions)
{
    struct sNoRouter : cTestControllerDriver
    {
        // The null name lets these drivers be built in a plain TEST, where no fixture has set up a
        // router.
        sNoRouter(UWORD lower, UWORD upper, bool levelType)
            : cTestControllerDriver(nullptr, lower, upper, levelType)
        {
        }
    };
    const sNoRouter level(10, 90, true);
    // For a level type, the lower end is sent as 0 and other values as they are. Decoding reverses
    // this, so 0 becomes 10 again.
    EXPECT_EQ(level.EncodeLevelTypeValue(10), 0);
    EXPECT_EQ(level.EncodeLevelTypeValue(11), 11);
    EXPECT_EQ(level.DecodeLevelTypeValue(0), 10);
    EXPECT_EQ(level.GetUWORDForFloat(0.0f), 0);
    // 10 + 0.5 x 80 = 50. Fractions outside 0 to 1 are clamped, so 2.0 gives 90, and -1.0 gives
    // the lower end, encoded as 0.
    EXPECT_EQ(level.GetUWORDForFloat(0.5f), 50);
    EXPECT_EQ(level.GetUWORDForFloat(2.0f), 90);
    EXPECT_EQ(level.GetUWORDForFloat(-1.0f), 0);
    EXPECT_FLOAT_EQ(level.GetFloatForUWORD(50), 0.5f);
    EXPECT_FLOAT_EQ(level.GetFloatForUWORD(5), 0.0f); // clamped first

    const sNoRouter plain(10, 90, false);
    EXPECT_EQ(plain.EncodeLevelTypeValue(10), 10);
    EXPECT_EQ(plain.GetUWORDForFloat(0.0f), 10);
    // NaN has no place in the range and takes the lower end.
    EXPECT_EQ(plain.GetUWORDForFloat(std::nanf("")), 10);
    EXPECT_EQ(sNoRouter(0, 3, false).GetUWORDForFloat(0.5f), 2); // halves round away from zero

    // A range with no width would mean dividing by zero; values below, at and above its single
    // point all give 0.
    for (UWORD value : {UWORD(0), UWORD(40), UWORD(0xFFFF)})
        EXPECT_EQ(sNoRouter(40, 40, false).GetFloatForUWORD(value), 0.0f);
    // An inverted range counts as 0 wide; plain unsigned arithmetic on 40 - 50 would wrap to
    // 65526.
    EXPECT_EQ(sNoRouter(50, 40, false).GetRange(), 0);
}

TEST_F(ContinuousController, SlowDeltas_GoOutEveryOtherTickAsSums)
{
    struct sCase
    {
        bool mSlow;
        std::deque<SWORD> mDeltas;
        tParams mExpected;
    };
    // The slow driver sends on the second and fourth tick: 3 + 0 = 3, then 2 + 5 = 7. The normal
    // one sends at each tick, the first included, but leaves out the zero. In the last case, -4 +
    // 0 goes out on the second tick and the third has nothing to add.
    const sCase cases[] = {
        {true, {3, 0, 2, 5}, {{4100, 3}, {4100, 7}}},
        {false, {3, 0, 2, 5}, {{4100, 3}, {4100, 2}, {4100, 5}}},
        {true, {-4, 0, 0}, {{4100, -4}}},
    };
    for (const sCase& c : cases)
    {
        cTestEncoderDriver driver("Encoder", 0, 100);
        if (c.mSlow)
            driver.UseSlowDeltaGeneration();
        cProbeObject probe("probe");
        Subscribe(*driver.GetAudioObject(), probe, 4100, M_CONTINUOUS_CONTROLLER_DELTA);
        driver.mDeltas = c.mDeltas;
        // One tick per delta. The count comes from the case's own queue, since the driver's copy
        // shrinks as it is read.
        for (std::size_t i = 0; i < c.mDeltas.size(); ++i)
            Tick();
        EXPECT_EQ(Parameters(probe), c.mExpected) << c.mSlow;
    }

    cTestEncoderDriver driver("Encoder", 0, 100);
    Send(*driver.GetAudioObject(), M_CONTINUOUS_CONTROLLER_DELTA, {0xFF, 0xFE});
    EXPECT_EQ(driver.mWrittenDeltas, std::vector<SWORD>{-2});
}

class cTestMultiController : public cMultiContinuousControllerDriverBase
{
public:
    cTestMultiController()
        : cMultiContinuousControllerDriverBase("Multi", 3, "Selector")
    {
        CreateChild(0, "Multi 0");
        CreateChild(1, "Multi 1");
        CreateChild(2, "Multi 2");
        for (UBYTE i = 0; i < 3; ++i)
            SetEnabled(i, true);
    }
    // Reading uses the delta up, so one turn cannot be applied twice. Whether mDelta is still set
    // also shows whether the encoder was read at all.
    SBYTE GetRotaryDelta() override
    {
        const SBYTE delta = mDelta;
        mDelta = 0;
        return delta;
    }
    SBYTE mDelta = 0;
};

TEST_F(ContinuousController, MultiController_ScalesItsStepToTheRange)
{
    cTestMultiController multi;
    struct sCase
    {
        UWORD mUpper;
        UWORD mScale;
    };
    // A narrow range keeps a step of 1, never 0. Wider ones get larger steps so that the encoder
    // can cross them in a fair number of counts: 255 / 3 is 85 counts, and 65535 at 256 a count
    // takes 256.
    const sCase cases[] = {{255, 3}, {0xFFFF, 256}, {10, 1}, {100, 1}, {1000, 12}};
    for (const sCase& c : cases)
    {
        multi.SetRange(0, 0, c.mUpper, false);
        EXPECT_EQ(multi.GetChild(0)->GetRotaryScaleFactor(), c.mScale) << c.mUpper;
    }
    multi.SetRange(7, 0, 10, false); // beyond the count: ignored
    multi.SetEnabled(7, true);
}

TEST_F(ContinuousController, MultiController_OnlyTheSelectedEnabledChildTakesTheEncoder)
{
    // Carries the same name that the multi controller was given for its selector, which is how the
    // two come together.
    cTestSwitchDriver selector("Selector");
    cTestMultiController multi;
    Pump();
    for (UBYTE i = 0; i < 3; ++i)
        multi.SetRange(i, 0, 255, false);
    Tick(); // children sample their first values
    multi.GetChild(0)->StoreValue(5);
    multi.GetChild(1)->StoreValue(100);

    multi.mDelta = -2;
    EXPECT_EQ(multi.ReadControllerValue(0), 0); // 5 - 2 x 3, clamped to the lower end

    selector.mValue = 1; // the selector picks child 1
    // The earlier tick ran with the selector at 0, so this one meets a change to 1.
    Tick();
    EXPECT_EQ(multi.GetSelectedIndex(), 1);
    multi.mDelta = 4;
    EXPECT_EQ(multi.ReadControllerValue(0), 0); // not selected: keeps its value
    // The child that is not selected did not read the encoder, so the 4 is still there for child
    // 1: 100 + 4 x 3 = 112.
    EXPECT_EQ(multi.mDelta, 4);
    EXPECT_EQ(multi.ReadControllerValue(1), 112);

    multi.SetEnabled(1, false);
    multi.mDelta = 4;
    // Child 1 is still selected, but a disabled child keeps its value despite the waiting delta.
    EXPECT_EQ(multi.ReadControllerValue(1), 112);

    // The child's controller informs its subscribers of the change on a tick.
    multi.SetEnabled(1, true);
    cProbeObject probe("probe");
    Subscribe(*multi.GetChild(1)->GetAudioObject(), probe, 4096, M_CONTINUOUS_CONTROLLER_VALUE);
    // Replaces the 4 set above, so the tick adds 1 x 3 to 112 and the probe sees 115.
    multi.mDelta = 1;
    Tick();
    EXPECT_EQ(Parameters(probe), (tParams{{4096, 115}}));
}

// Hands an object to the base class and has no destructor that destroys it, which sets up the case
// of a driver that goes while its object is alive.
class cLeakyDriver : public cAudioDriver
{
public:
    explicit cLeakyDriver(cNetObject* object) { SetAudioObject(object); }
};

TEST_F(ContinuousController, DriverGoneWithItsObjectAlive_IsReported_AndTheObjectLeavesTheRouter)
{
    // Opened outside the block, because the report is traced while the driver is being destroyed
    // at the closing brace.
    cTraceCapture capture;
    {
        cLeakyDriver driver(new cProbeObject("orphan"));
    }
    EXPECT_TRUE(capture.Contains("ERROR - The audio object should have been destroyed by now"));
    // After the driver is gone, its object's name must no longer lead to a handle.
    EXPECT_EQ(gRegistryRouter->LookupHandle("orphan"), KVNet::cNoHandle);
}
