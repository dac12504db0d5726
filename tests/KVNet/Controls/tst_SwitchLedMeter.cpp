/*
 * Drives the switch, LED and meter objects with messages and checks both sides: what the test
 * driver records and what subscribed probes receive. The network object comes from the driver's
 * GetAudioObject, and a probe subscribes with the number its messages arrive under, followed by
 * the method it listens to. Driver records and probe messages pile up during a test, so later
 * expectations repeat the earlier entries unless ClearReceived is called.
 */
#include "ControlsTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cLEDObject.h"
#include "KVNet/Controls/cMeterNet.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

class SwitchLedMeter : public ControlsFixture
{
};

TEST_F(SwitchLedMeter, Switch_SendsOnlyChanges_AndRelaysEveryWrite)
{
    cTestSwitchDriver driver("Mute 1");
    cProbeObject a("a");
    cProbeObject b("b");
    Subscribe(*driver.GetAudioObject(), a, 4096, M_SWITCH_VALUE);
    Subscribe(*driver.GetAudioObject(), b, 4096, M_SWITCH_VALUE);
    // The first value sampled is not sent, not even on a second tick. Probes hear only of the
    // later move from 1 to 0.
    driver.mValue = 1;
    Tick(); // samples only
    Tick();
    EXPECT_TRUE(Parameters(a).empty());
    driver.mValue = 0;
    Tick();
    Tick();
    EXPECT_EQ(Parameters(a), (tParams{{4096, 0}}));
    EXPECT_EQ(Parameters(b), (tParams{{4096, 0}}));

    // Values written by message are not filtered as sampled ones are: 1 sent twice reaches the
    // driver twice and is relayed twice.
    Send(*driver.GetAudioObject(), M_SWITCH_VALUE, {1});
    Send(*driver.GetAudioObject(), M_SWITCH_VALUE, {1});
    EXPECT_EQ(driver.mWritten, (std::vector<UBYTE>{1, 1}));
    EXPECT_EQ(Parameters(a), (tParams{{4096, 0}, {4096, 1}, {4096, 1}}));

    cTraceCapture capture;
    Send(*driver.GetAudioObject(), M_SWITCH_VALUE, {});
    EXPECT_EQ(driver.mWritten.size(), 2u); // a short payload is refused
}

TEST_F(SwitchLedMeter, Switch_SyncSamplesTheDriverFirst_AndRefusesOtherMethods)
{
    cTraceCapture capture;
    cTestSwitchDriver driver("Mute 2");
    // No Tick comes before the subscription, so the 1 in its answer shows that the driver is read
    // while subscribing.
    driver.mValue = 1;
    cProbeObject probe("probe");
    Subscribe(*driver.GetAudioObject(), probe, 4100, M_SWITCH_VALUE, 1);
    ASSERT_EQ(probe.ReceivedWith(4100).size(), 1u);
    EXPECT_EQ(probe.ReceivedWith(4100)[0].GetDataBufferUBYTE(0), 1);
    Tick(); // sampled already: no change to send
    EXPECT_EQ(probe.ReceivedWith(4100).size(), 1u);

    // Asking for a first value of the delta method leaves a trace and delivers nothing; the
    // capture must already exist by then.
    Subscribe(*driver.GetAudioObject(), probe, 4101, M_SWITCH_DELTA, 1);
    EXPECT_TRUE(capture.Contains("Method undefined at this level"));
    EXPECT_TRUE(probe.ReceivedWith(4101).empty());
}

TEST_F(SwitchLedMeter, Switch_StepsGoToTheDriverOnly)
{
    cTestSwitchDriver driver("Selector 1");
    cProbeObject probe("probe");
    Subscribe(*driver.GetAudioObject(), probe, 4096, 4096);
    Subscribe(*driver.GetAudioObject(), probe, 4097, 4097);
    // Steps travel as 16-bit words and are read back signed: -3 is sent as 0xFFFD and reaches the
    // driver as -3.
    Send(*driver.GetAudioObject(), 4097, Word(UWORD(-3)));
    Send(*driver.GetAudioObject(), 4097, Word(2));
    EXPECT_EQ(driver.mDeltas, (std::vector<SWORD>{-3, 2}));
    EXPECT_TRUE(driver.mWritten.empty());
    EXPECT_TRUE(Parameters(probe).empty());
    // A step is no value: nothing is written or relayed, and the object's own value stays 0.
    EXPECT_EQ(static_cast<cSwitchObject*>(driver.GetAudioObject())->GetValue(), 0);
}

TEST_F(SwitchLedMeter, Led_WritesEveryByte_ButRelaysOnlyChanges_WithOrWithoutADriver)
{
    cTestLEDDriver driver("LED 1");
    cLEDObject bare("LED bare", nullptr);
    cProbeObject probe("probe");
    // The cast gives both list elements one type, which the braced list needs to compile.
    for (cNetObject* led : {driver.GetAudioObject(), static_cast<cNetObject*>(&bare)})
    {
        // Both LEDs share the probe, so the first one's message would otherwise still be there
        // when the second is checked.
        probe.ClearReceived();
        Subscribe(*led, probe, 4096, M_LED_VALUE);
        Send(*led, M_LED_VALUE, {3});
        Send(*led, M_LED_VALUE, {3});
        EXPECT_EQ(Parameters(probe), (tParams{{4096, 3}})) << led->GetName();
    }
    EXPECT_EQ(driver.mWritten, (std::vector<UBYTE>{3, 3}));
    EXPECT_EQ(bare.GetValue(), 3);
    // With no driver to ask, the answer to the subscription comes from the value the object kept.
    Subscribe(bare, probe, 4097, M_LED_VALUE, 1);
    EXPECT_EQ(probe.ReceivedWith(4097).at(0).GetDataBufferUBYTE(0), 3);
}

TEST_F(SwitchLedMeter, Meter_BallisticsMoveByAtMostOneStepPerReading)
{
    // Steps are signed, positive for attack and negative for decay. mFrom and mReading are sent in
    // that order, and mShown is expected after the second.
    struct sCase
    {
        SWORD mAttack;
        SWORD mDecay;
        SWORD mFrom;
        SWORD mReading;
        SWORD mShown;
    };
    // A reading further away than one step is approached by that step: -3000 + 256 = -2744 going
    // up, -3000 - 64 = -3064 going down. At the top, 32700 + 256 would pass the 16-bit limit, yet
    // 32767 must be shown.
    const sCase cases[] = {
        {256, -64, -3000, -1000, -2744},                                       // rises by the attack step
        {256, -64, -3000, -3100, -3064},                                       // falls by the decay step
        {256, -64, -3000, -3010, -3010},                                       // within a step: reaches the reading
        {256, -64, -3000, -2900, -2900},      {32767, -64, -3000, 1000, 1000}, // no attack ballistics
        {256, -32767, -3000, -32767, -32767},                                  // no decay ballistics
        {256, -64, 32700, 32767, 32767},                                       // near the top: no overflow
        {256, -64, -32700, -32768, -32764},                                    // near the bottom: no overflow
    };
    for (const sCase& c : cases)
    {
        // Each case needs a fresh meter, because only a first reading is shown without ballistics.
        cTestMeterDriver driver("Meter", c.mAttack, c.mDecay, false, 0);
        cMeterNet* meter = static_cast<cMeterNet*>(driver.GetAudioObject());
        Send(*meter, M_METER_VALUE, Word(UWORD(c.mFrom))); // the first reading is shown at once
        Send(*meter, M_METER_VALUE, Word(UWORD(c.mReading)));
        // Stops here if an entry is missing, before the indexing below.
        ASSERT_EQ(driver.mShown.size(), 2u);
        EXPECT_EQ(driver.mShown[0].first, c.mFrom);
        EXPECT_EQ(driver.mShown[1].first, c.mShown) << c.mFrom << " -> " << c.mReading;
        EXPECT_EQ(driver.mShown[1].second, c.mShown); // without peak hold the peak follows
    }
}

TEST_F(SwitchLedMeter, Meter_BypassByteAndSettingsMessages)
{
    cTestMeterDriver driver("Meter", 256, -64, false, 0);
    cMeterNet* meter = static_cast<cMeterNet*>(driver.GetAudioObject());
    cProbeObject probe("probe");
    Subscribe(*meter, probe, 4098, M_METER_ATTACK_STEP);
    Send(*meter, M_METER_VALUE, Word(UWORD(-3000)));
    // The word 0xFC18 is -1000; without the third byte the attack step would allow only -2744.
    Send(*meter, M_METER_VALUE, {0xFC, 0x18, 1}); // -1000 with ballistics bypassed
    EXPECT_EQ(driver.mShown.back(), (std::pair<SWORD, SWORD>{-1000, -1000}));

    Send(*meter, M_METER_VALUE_NO_BALLISTICS, {0xF0, 0x60, 0xFF, 0x9C}); // -4000, peak -100
    EXPECT_EQ(driver.mShown.back(), (std::pair<SWORD, SWORD>{-4000, -100}));

    // Steps are sent with 0x8000 added: 0x8200 means 512 and 0x7F80 means -128.
    Send(*meter, M_METER_ATTACK_STEP, Word(0x8000 + 512));
    Send(*meter, M_METER_DECAY_STEP, Word(0x8000 - 128));
    EXPECT_EQ(meter->GetAttackStep(), 512);
    EXPECT_EQ(driver.GetAttackStep(), 512);
    EXPECT_EQ(driver.GetDecayStep(), -128);
    EXPECT_EQ(probe.ReceivedWith(4098).size(), 1u);

    cTraceCapture capture;
    // A byte other than 0 or 1 is traced but still counts as true.
    Send(*meter, M_METER_PEAK_HOLD, {2});
    EXPECT_TRUE(meter->IsPeakHold());
    EXPECT_TRUE(capture.Contains("Bad conversion to boolean for UBYTE with value 0x2"));
    Send(*meter, M_METER_DISPLAY_STATE_TOGGLE, {1});
    EXPECT_EQ(driver.mToggles, std::vector<bool>{true});
}

TEST_F(SwitchLedMeter, Meter_EveryMethodIsRelayedToEverySubscriber)
{
    // Method, payload, and the first word or byte the subscribers see.
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> methods = {
        {4096, {0xF4, 0x48, 0}}, // a reading of -3000
        {4097, {0xF0, 0x60, 0xFF, 0x9C}},
        {4098, {0x82, 0x00}},
        {4099, {0x7F, 0x80}},
        {4100, {2}},
        {4101, {1}},
        {4102, {1}},
    };
    cTestMeterDriver driver("Meter", 256, -64, false, 0);
    cMeterNet* meter = static_cast<cMeterNet*>(driver.GetAudioObject());
    cProbeObject a("a");
    cProbeObject b("b");
    for (const auto& m : methods)
    {
        Subscribe(*meter, a, m.first, m.first);
        Subscribe(*meter, b, m.first, m.first);
    }
    a.ClearReceived();
    b.ClearReceived();
    tParams expected;
    for (const auto& m : methods)
    {
        Send(*meter, m.first, m.second);
        // Subscribers get the payload as sent, not the decoded setting: 0x82 0x00 is expected as
        // the signed word -32256, although the meter reads it as a step of 512.
        expected.emplace_back(m.first, m.second.size() >= 2 ? SWORD((m.second[0] << 8) | m.second[1]) : m.second[0]);
    }
    EXPECT_EQ(Parameters(a), expected);
    EXPECT_EQ(Parameters(b), expected);
    // Only the two value messages reach the display; the settings add no entry.
    EXPECT_EQ(driver.mShown, (std::vector<std::pair<SWORD, SWORD>>{{-3000, -3000}, {-4000, -100}}));
    EXPECT_EQ(driver.GetAttackStep(), 512);
    EXPECT_EQ(driver.GetDecayStep(), -128);
    EXPECT_EQ(driver.mToggles, std::vector<bool>{true});
    EXPECT_TRUE(meter->IsPeakHold());

    // 4100 set a hold of two readings: a new peak of -500 stays for one
    // reading below it and follows on the second.
    Send(*meter, 4096, {0xF8, 0x30, 1}); // -2000, shown at once
    // The peak comes from the reading, not from the value shown: it jumps to -500 although the
    // attack step of 512 lifts the display from -2000 only to -1488.
    for (SWORD reading : {-500, -900, -900})
        Send(*meter, 4096, Word(UWORD(reading)));
    std::vector<SWORD> peaks;
    // Skips the two entries already checked above.
    for (std::size_t i = 2; i < driver.mShown.size(); ++i)
        peaks.push_back(driver.mShown[i].second);
    EXPECT_EQ(peaks, (std::vector<SWORD>{-2000, -500, -500, -900}));
}

TEST_F(SwitchLedMeter, Meter_PeakHoldKeepsThePeakForTheHoldTime)
{
    struct sCase
    {
        UBYTE mHoldTime;
        std::vector<SWORD> mReadings;
        std::vector<SWORD> mPeaks;
    };
    // With a hold of 3, the peak of -500 outlasts two lower readings and gives way on the third. A
    // higher reading, -400, replaces it at once and restarts the count. With 0 the peak stays
    // throughout.
    const sCase cases[] = {
        {3, {-500, -900, -900, -900, -900}, {-500, -500, -500, -900, -900}},
        {3, {-500, -900, -400, -900}, {-500, -500, -400, -400}},
        {0, {-500, -900, -900, -900, -900}, {-500, -500, -500, -500, -500}},
    };
    for (const sCase& c : cases)
    {
        // Full-range steps keep ballistics out of the result.
        cTestMeterDriver driver("Meter", 32767, -32767, true, c.mHoldTime);
        cMeterNet* meter = static_cast<cMeterNet*>(driver.GetAudioObject());
        Send(*meter, M_METER_VALUE, Word(UWORD(-2000)));
        for (SWORD reading : c.mReadings)
            Send(*meter, M_METER_VALUE, Word(UWORD(reading)));
        std::vector<SWORD> peaks;
        // Entry 0 belongs to the opening -2000, which is not in mPeaks.
        for (std::size_t i = 1; i < driver.mShown.size(); ++i)
            peaks.push_back(driver.mShown[i].second);
        // The cast prints the byte as a number, not as a character.
        EXPECT_EQ(peaks, c.mPeaks) << int(c.mHoldTime);
    }
}
