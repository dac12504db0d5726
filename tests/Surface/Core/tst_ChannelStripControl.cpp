/*
 * Checks the common channel strip code and its text helpers by feeding input on one side and
 * comparing what arrives on the other. Engine messages go in through Deliver, hand moves go in
 * through the listeners mA and mB, and the results are read from getters, from the call strings of
 * mBank, from display and LED state, and from the words a cProbeObject received. Calls on the bank
 * show at once, but what the strip sends is read after Pump(). mManager and mEngine hold the
 * modes, keys and mixer layout that steer the strip, so tests set them before the step they
 * affect.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ChannelStripControlTest
{
using namespace ChannelStripFakes;
using StripKindTestSupport::Config;
using StripKindTestSupport::Values;
using StripKindTestSupport::Word;

// The smallest kind: exposes what the kinds set up in their constructors.
class cTestStrip : public cChannelStripControl
{
public:
    // The parameter count passed to the base is cNumberOfBaseParameters, so this strip adds no
    // parameter of its own. The using declarations below let tests call the setters directly
    // instead of needing a real kind to do it.
    cTestStrip(const char* name, sStripConfig config, iChannelStripManager* manager, const iSurfaceEngineView* engine)
        : cChannelStripControl(name, cNumberOfBaseParameters, false, config, manager, engine)
    {
    }
    using cChannelStripControl::SetEngineChannelNumber;
    using cChannelStripControl::SetHasPreAmp;
    using cChannelStripControl::SetStereo;
    using cChannelStripControl::SetTalkbackAssign;
};

// The suite shares one strip and two listeners, so a test can tell the strip that was touched (mA)
// from one that merely follows (mB). SetUp connects neither listener; a test that wants output
// calls Connect itself, which also makes the strip report its stored state, and that is why many
// tests clear mBank.mCalls straight afterwards.
class ChannelStripControl : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mControl = std::make_unique<cTestStrip>("Test Strip", Config(eChannelStripInput, 0), &mManager, &mEngine);
        mA = std::make_unique<cChannelListener>(&mBank, 0, 0, &mDisplay, 0, &mLEDs);
        mB = std::make_unique<cChannelListener>(&mBank, 1, 1, &mDisplay, 1, &mLEDs);
    }
    void TearDown() override
    {
        // The listeners go before the control they may be connected to. Pump() then runs once more
        // with the strip gone but the router still up, so it has to come before the base TearDown.
        mA.reset();
        mB.reset();
        mControl.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Stands in for a message from the engine. Tests pass the parameter number counted from zero
    // and PARAMETER_BASE is added here, so adding it at the call as well would address another
    // parameter.
    static void Deliver(cChannelStripControl& control, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        StripKindTestSupport::Deliver(control, UWORD(PARAMETER_BASE + parameter), payload);
    }
    // Builds the four-byte payload of a meter message: two signed words, high byte first.
    // Words(-1000, -900) gives FC 18 FC 7C.
    static std::vector<UBYTE> Words(SWORD a, SWORD b)
    {
        // The casts to unsigned come first so that the shifts and masks work on the plain 16-bit
        // pattern and a negative value does not drag its sign along.
        const UWORD ua = static_cast<UWORD>(a);
        const UWORD ub = static_cast<UWORD>(b);
        return {UBYTE(ua >> 8), UBYTE(ua & 0xFF), UBYTE(ub >> 8), UBYTE(ub & 0xFF)};
    }

    // Members are destroyed in reverse order, so the fakes stay declared ahead of the control and
    // listeners that are built with pointers to them.
    cFakeStripManager mManager;
    cFakeEngineView mEngine;
    cRecordingBank mBank;
    cOfflineStripDisplayDriver mDisplay;
    cOfflineStripLEDDriver mLEDs{12, false};
    std::unique_ptr<cTestStrip> mControl;
    std::unique_ptr<cChannelListener> mA;
    std::unique_ptr<cChannelListener> mB;
};

// ---- numbers and texts ------------------------------------------------------------

TEST(ChannelStripText, SegmentCount_IsFloorOfTheShare_ForEveryWordOfEachRange)
{
    // mCoarse mirrors the last argument of CCValueToSegmentCount; of the ranges listed here, just
    // the level range sets it.
    struct sRange
    {
        UWORD mLower;
        UWORD mUpper;
        bool mCoarse;
    };
    const sRange ranges[] = {
        {cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true},
        {cChannelStripText::cPreampGainLower, cChannelStripText::cPreampGainUpper, false},
        {cChannelStripText::cTrimLower, cChannelStripText::cTrimUpper, false},
        {cChannelStripText::cThresholdLower, cChannelStripText::cThresholdUpper, false},
        {cChannelStripText::cPanLower, cChannelStripText::cPanUpper, false},
    };
    for (const sRange& range : ranges)
    {
        // The counter is wider than a UWORD, so a range that ended at 0xFFFF would still finish
        // instead of wrapping to zero.
        for (unsigned v = range.mLower; v <= range.mUpper; ++v)
        {
            // A coarse range ignores the low four bits of the word before counting. The mask can
            // only lower the word, which is why the next step has to handle a word below the
            // range.
            const unsigned word = range.mCoarse ? (v & 0xFFF0) : v;
            // The range is cut into 31 equal shares and the result is rounded down. Dividing by
            // the number of words (upper - lower + 1) keeps the top word at 30: for 0x8A00 in
            // 0x5800..0x8A00 it is 12800 * 31 / 12801 = 30.99.
            const double share =
                word < range.mLower
                    ? 0.0
                    : std::floor((double(word) - range.mLower) * 31.0 / (double(range.mUpper) - range.mLower + 1.0));
            // ASSERT stops at the first wrong word; EXPECT could print one failure for thousands
            // of words.
            ASSERT_EQ(unsigned(share),
                      cChannelStripText::CCValueToSegmentCount(range.mLower, range.mUpper, UWORD(v), range.mCoarse))
                << "range " << range.mLower << ".." << range.mUpper << " word " << v;
        }
        // One word below a range still gives zero segments. The conditional keeps a range that
        // starts at 0 from wrapping to 0xFFFF, which would test the far end instead.
        EXPECT_EQ(0, cChannelStripText::CCValueToSegmentCount(
                         range.mLower, range.mUpper, UWORD(range.mLower ? range.mLower - 1 : 0), range.mCoarse));
    }
    // Examples: a level just above -40 dB counts as -40 dB; +10 dB is 30 segments.
    EXPECT_EQ(0, cChannelStripText::CCValueToSegmentCount(0x5800, 0x8A00, 0x5805, true));
    EXPECT_EQ(30, cChannelStripText::CCValueToSegmentCount(0x5800, 0x8A00, 0x8A00, true));
    // Above a range the count goes past 31 (the LCD clamps it).
    EXPECT_EQ(105, cChannelStripText::CCValueToSegmentCount(0, 74, 255, false));
    // Coarse masking applies above the range too: 0xFFFF becomes 0xFFF0, which is 42992 above the
    // lower end, and 42992 * 31 / 12801 = 104.1.
    EXPECT_EQ(104, cChannelStripText::CCValueToSegmentCount(0x5800, 0x8A00, 0xFFFF, true));
}

TEST(ChannelStripText, GainAndPanTexts_MatchTheShownForms)
{
    struct sCase
    {
        UWORD mWord;
        const char* mGain;
        const char* mValue;
    };
    // Words count 256 to the dB with 0 dB at 0x8000, so 0x8A00 is 2560 / 256 = +10 dB, and word 0
    // reads as -Inf. The two text forms differ just below zero: GainToString gives -0.1 for 38 or
    // 25 words under 0x8000, while GainValueText gives 0.0. Both agree again at -0.2 and on the
    // positive side.
    const sCase gains[] = {
        {0, "-Inf ", "-Inf "},
        {0x8000, "  0.0", "  0.0"},
        {UWORD(0x8000 - 38), " -0.1", "  0.0"}, // -0.15 dB
        {UWORD(0x8000 - 64), " -0.2", " -0.2"}, // -0.25 dB
        {UWORD(0x8000 - 25), " -0.1", "  0.0"}, // -0.098 dB: a negative zero
        {UWORD(0x8000 + 26), "  0.1", "  0.1"},
        {0x8A00, " 10.0", " 10.0"},
        {0x5800, "-40.0", "-40.0"},
        {UWORD(0x5800 - 77), "-40.3", "-40.3"},
    };
    for (const sCase& c : gains)
    {
        char gain[cChannelStripText::cTextSize];
        ASSERT_TRUE(cChannelStripText::GainToString(c.mWord, gain, sizeof(gain)));
        EXPECT_STREQ(c.mGain, gain) << c.mWord;
        char value[cChannelStripText::cTextSize];
        cChannelStripText::GainValueText(c.mWord, value);
        EXPECT_STREQ(c.mValue, value) << c.mWord;
    }

    // Pan runs from 0 to 74 with the centre at 37, and the text shows the distance from the
    // centre: 36 is one step left and 74 is 37 steps right.
    const std::pair<UWORD, const char*> pans[] = {
        {0, "L   37"}, {36, "L    1"}, {37, "     0"}, {38, "R    1"}, {74, "R   37"}};
    for (const auto& pan : pans)
    {
        char text[cChannelStripText::cTextSize];
        cChannelStripText::PanValueText(pan.first, text);
        EXPECT_STREQ(pan.second, text) << pan.first;
    }

    cTraceCapture trace;
    // A gain text such as "  0.0" has five characters and needs a sixth byte for the terminator,
    // so five bytes are one too few. The call must fail without touching the buffer, hence the
    // known content.
    char small[5] = "keep";
    EXPECT_FALSE(cChannelStripText::GainToString(0x8000, small, sizeof(small)));
    EXPECT_STREQ("keep", small);
    EXPECT_TRUE(trace.Contains("OutputSize too small"));
}

TEST(ChannelStripText, FrequencyText_AgreesWithTheExactLawForEveryWord)
{
    // The counter must be wider than 16 bits: a UWORD is always <= 0xFFFF, so the loop would never
    // end.
    for (unsigned word = 0; word <= 0xFFFF; ++word)
    {
        // Word 0 is 4 Hz and every 4608 words double the frequency.
        const double hz = 4.0 * std::pow(2.0, double(word) / 4608.0);
        char expected[32];
        // The form is chosen from the unrounded frequency, and rounding comes after. So 999.6 Hz
        // reads "1000" and not "1.00k", and 99.96 Hz reads "100.0". Rounding before choosing would
        // change the texts next to both limits.
        if (hz >= 1000.0)
            std::snprintf(expected, sizeof(expected), "%.2fk", std::floor(hz / 10.0 + 0.5) / 100.0);
        else if (hz >= 100.0)
            std::snprintf(expected, sizeof(expected), "%d", int(hz + 0.5));
        else
            std::snprintf(expected, sizeof(expected), "%.1f", std::floor(hz * 10.0 + 0.5) / 10.0);
        char text[cChannelStripText::cTextSize];
        cChannelStripText::FrequencyValueText(UWORD(word), text);
        ASSERT_STREQ(expected, text) << word;
    }
    char text[cChannelStripText::cTextSize];
    cChannelStripText::FrequencyValueText(0, text);
    EXPECT_STREQ("4.0", text);
    // Five octaves above 4 Hz: 4 * 2^5 = 128, which falls in the whole-number form.
    cChannelStripText::FrequencyValueText(4608 * 5, text); // 128 Hz
    EXPECT_STREQ("128", text);
    // 4 * 2^8 = 1024 Hz; in steps of 10 Hz that is 102.4, rounded to 102 and shown as 1.02k.
    cChannelStripText::FrequencyValueText(4608 * 8, text); // 1024 Hz
    EXPECT_STREQ("1.02k", text);
}

// ---- listeners and connect ----------------------------------------------------------

TEST_F(ChannelStripControl, Connect_ShowsTheStoredStateInOrder)
{
    // Set before Connect, because Connect looks at the rotary modes: rotary 1 in level mode is
    // what brings the CustomRange and Custom calls at the end of the expected list.
    mManager.mModes[1] = eCustomRotaryModeChannelLevel;
    Deliver(*mControl, cChannelStripControl::P_COLOUR, {5});
    Deliver(*mControl, cChannelStripControl::P_MUTE, {1});
    Deliver(*mControl, cChannelStripControl::P_PAFL, {1});
    Deliver(*mControl, cChannelStripControl::P_FIRST_DCA_ASSIGN + 3, {1});
    Deliver(*mControl, cChannelStripControl::P_DCA_MUTED, {1});
    Deliver(*mControl, cChannelStripControl::P_MAIN_SCENE_SAFE, {1});
    // The enable goes ahead of the reduction here and for the compressor. A reduction that arrives
    // while its stage is disabled is passed on as 0, as
    // ReductionAndPeak_FollowTheEnabledFlagsAndBothLegs shows.
    Deliver(*mControl, cChannelStripControl::P_GATE_ENABLED, {1});
    Deliver(*mControl, cChannelStripControl::P_GATE_GR, Word(UWORD(-300)));
    Deliver(*mControl, cChannelStripControl::P_COMP_ENABLED, {1});
    Deliver(*mControl, cChannelStripControl::P_COMP_GR, Word(UWORD(-512)));
    Deliver(*mControl, cChannelStripControl::P_METER_MONO_LEFT, Words(-1000, -900));
    Deliver(*mControl, cChannelStripControl::P_PEAK_MONO_LEFT, {1});
    Deliver(*mControl, cChannelStripControl::P_MAIN_LEVEL, Word(0x8000));
    // Nothing is connected yet, so the values above are merely stored. Whatever the bank records
    // from here on comes from Connect.
    ASSERT_TRUE(mBank.mCalls.empty());

    mControl->Connect(mA.get());

    // The whole list is compared, so an added, missing or reordered call fails the test. Ranges
    // come ahead of the value they apply to: GainRange before Gain, PanRange, and CustomRange
    // before Custom. The gate shows 1 because its reduction of -300 lies below -256.
    const std::vector<std::string> expected = {
        "Colour(0,5)",
        "RotaryColour(0,0)",
        "Mute(0,1)",
        "PAFL(0,1)",
        "Type(0,1)",
        "InDCA(0,1)",
        "DCAMute(0,1)",
        "Safe(0,1)",
        "Gate(0,1)",
        "GR(0,-512)",
        "Mix(0,0)",
        "Meter(0,-1000,-900)",
        "Peaking(0,1)",
        "GainRange(0,26624,38912)",
        "Gain(0,0)",
        "PanRange(0,0,74)",
        "CustomRange(0,1,22528,35328,1)",
        "Custom(0,1,32768)",
    };
    EXPECT_EQ(expected, mBank.mCalls);
    EXPECT_EQ(mControl.get(), mA->GetControl());
    EXPECT_EQ("Ip", mDisplay.Strip(0).mLines[iStripDisplayDriver::eLCDRectChannelType]);
    EXPECT_TRUE(mDisplay.Strip(0).mIcons[iStripDisplayDriver::eLCDIconDCA]);
    EXPECT_TRUE(mDisplay.Strip(0).mIcons[iStripDisplayDriver::eLCDIconSafe]);
    EXPECT_FALSE(mDisplay.Strip(0).mIcons[iStripDisplayDriver::eLCDIconStereo]);
    EXPECT_EQ(5, mLEDs.GetBacklight(0));
    EXPECT_TRUE(mLEDs.GetPeakLED(0));

    // A strip with a preamp gets the preamp's range.
    mBank.mCalls.clear();
    // On the 256-words-per-dB scale the range changes from 26624..38912 (-24 to +24 dB) to
    // 34048..48128 (+5 to +60 dB). mB is used because Connect is what reports the range, and mA is
    // already connected.
    mControl->SetHasPreAmp(true);
    mControl->Connect(mB.get());
    EXPECT_EQ(1u, mBank.Calls("GainRange(1,34048,48128)").size());
}

TEST_F(ChannelStripControl, Listeners_AreKeptOnceAndMoveBetweenControls)
{
    cTestStrip other("Other Strip", Config(eChannelStripInput, 1), &mManager, &mEngine);

    // A listener may be joined from either side and more than once, but the control's list holds
    // it a single time. A duplicate entry would make that strip receive its updates twice.
    mControl->Connect(mA.get());
    mControl->Connect(mA.get());
    mA->Connect(mControl.get());
    EXPECT_EQ(1u, mControl->GetListeners().size());

    // A listener has one control at a time. Connecting it elsewhere takes it off the old control's
    // list, whichever of the two Connect methods is called.
    other.Connect(mA.get());
    EXPECT_TRUE(mControl->GetListeners().empty());
    ASSERT_EQ(1u, other.GetListeners().size());
    EXPECT_EQ(&other, mA->GetControl());

    mA->Connect(mControl.get());
    EXPECT_TRUE(other.GetListeners().empty());
    EXPECT_EQ(1u, mControl->GetListeners().size());

    mA->Disconnect();
    EXPECT_TRUE(mControl->GetListeners().empty());
    EXPECT_EQ(nullptr, mA->GetControl());

    {
        // The inner scope destroys a listener that is still connected. It must take itself off the
        // control's list, or the control would keep a pointer to a dead object; mB, connected
        // later, has to stay.
        cChannelListener passing(&mBank, 5, 5, &mDisplay, 1, &mLEDs);
        mControl->Connect(&passing);
        mControl->Connect(mB.get());
    }
    ASSERT_EQ(1u, mControl->GetListeners().size());
    EXPECT_EQ(mB.get(), mControl->GetListeners().front());

    // A control that goes tells its listeners.
    mControl.reset();
    // Without this the listener would keep pointing at the destroyed control, and the fader move
    // below would go through that pointer.
    EXPECT_EQ(nullptr, mB->GetControl());
    mB->SurfaceFader(0x8000); // dropped without a control
}

// ---- fader, custom rotaries and value texts -------------------------------------------

TEST_F(ChannelStripControl, Fader_SendsTheLevel_AndUpdatesTheOtherStripsAndLevelRotaries)
{
    cProbeObject engine("Input Mixer Probe", 4);
    // Links the strip's level parameter to a method of the probe, so Values() lists the words the
    // strip sent in the order they came.
    Subscribe(*mControl, engine, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_MAIN_LEVEL));
    mManager.mView = eSurfaceViewFaderLevels;
    mManager.mModes[2] = eCustomRotaryModeChannelLevel;
    mManager.mSelectedCustom = eCustomRotary2;
    mControl->Connect(mA.get());
    mControl->Connect(mB.get());
    mBank.mCalls.clear();
    mDisplay.ClearCalls();

    // One hand move has four effects to check: the level goes to the engine, the other strip's
    // fader follows, rotaries in level mode follow, and the display changes.
    mA->SurfaceFader(0x8000);
    Pump();

    EXPECT_EQ(std::vector<UWORD>{0x8000}, Values(engine, PARAMETER_BASE));
    EXPECT_EQ(0x8000, mControl->GetMainLevel());
    // The fader under the hand is not driven by its own move; otherwise the motor would work
    // against the finger. Only strip 1 gets a Fader call.
    EXPECT_TRUE(mBank.Calls("Fader(0,").empty());
    EXPECT_EQ(std::vector<std::string>{"Fader(1,32768)"}, mBank.Calls("Fader("));
    EXPECT_EQ(1u, mBank.Calls("Custom(0,2,32768)").size());
    EXPECT_EQ(1u, mBank.Calls("Custom(1,2,32768)").size());
    EXPECT_EQ(LOWER_DISPLAY_LEVEL, mDisplay.Strip(0).mEyebrow);
    // 0x8000 lies 10240 above the lower end 0x5800, and 10240 * 31 / 12801 = 24.8, so 24 segments.
    EXPECT_EQ(24, mDisplay.Strip(0).mSegments);
    // View 1 shows the level on every strip; the moving strip shows the value text for a while.
    EXPECT_EQ("  0.0", std::string(mB->GetDisplayText()));
    // Both strips read the same text for different reasons, and the timeout tells them apart: mB
    // shows it through the view and has no timeout running, while mA has started one.
    EXPECT_EQ(0, mB->GetTextTimeout());
    EXPECT_EQ("  0.0", std::string(mA->GetDisplayText()));
    EXPECT_EQ(cChannelListener::cTextTimeoutTicks, mA->GetTextTimeout());

    // A level from the engine moves every fader and is not sent back.
    engine.ClearReceived();
    mBank.mCalls.clear();
    Deliver(*mControl, cChannelStripControl::P_MAIN_LEVEL, Word(0x8A00));
    Pump();
    EXPECT_TRUE(engine.Received().empty());
    EXPECT_EQ((std::vector<std::string>{"Fader(0,35328)", "Fader(1,35328)"}), mBank.Calls("Fader("));
    EXPECT_EQ(" 10.0", std::string(mA->GetDisplayText()));
}

TEST_F(ChannelStripControl, CustomRotaryInLevelMode_SetsTheLevelAndMovesFadersAndOtherLevelRotaries)
{
    cProbeObject engine("Input Mixer Probe", 4);
    Subscribe(*mControl, engine, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_MAIN_LEVEL));
    // Rotaries 0 and 3 both control the level, so a turn of one has to show on the other, on both
    // strips.
    mManager.mModes[0] = eCustomRotaryModeChannelLevel;
    mManager.mModes[3] = eCustomRotaryModeChannelLevel;
    mControl->Connect(mA.get());
    mControl->Connect(mB.get());
    mBank.mCalls.clear();

    mA->SurfaceCustomRotaryValue(eCustomRotary0, 0x7000);
    Pump();
    EXPECT_EQ(std::vector<UWORD>{0x7000}, Values(engine, PARAMETER_BASE));
    // The order is the rule here: first the same rotary on the other strip, then the other level
    // rotary on both strips. Custom(0,0,...) is absent because that is the control being turned.
    EXPECT_EQ((std::vector<std::string>{"Custom(1,0,28672)", "Custom(0,3,28672)", "Custom(1,3,28672)"}),
              mBank.Calls("Custom("));
    // Unlike a fader move, a rotary turn drives both faders, the touched strip's own included,
    // since no hand is on them.
    EXPECT_EQ((std::vector<std::string>{"Fader(0,28672)", "Fader(1,28672)"}), mBank.Calls("Fader("));
    EXPECT_STREQ("-16.0", mA->GetDisplayText());

    // Not in level mode: the value is copied to the other strips and nothing is sent.
    engine.ClearReceived();
    mBank.mCalls.clear();
    // Rotary 1 was given no level mode. Its value 0x1234 (4660) reaches the same rotary on strip
    // 1, and no fader or level follows.
    mA->SurfaceCustomRotaryValue(eCustomRotary1, 0x1234);
    Pump();
    EXPECT_TRUE(engine.Received().empty());
    EXPECT_EQ(std::vector<std::string>{"Custom(1,1,4660)"}, mBank.Calls("Custom("));
}

// ---- incoming parameters ---------------------------------------------------------------

TEST_F(ChannelStripControl, ShortPayloads_AreRefusedWithATrace_AndNothingIsStored)
{
    mControl->Connect(mA.get());
    struct sCase
    {
        UWORD mParameter;
        size_t mNeeded;
    };
    // mNeeded is the smallest payload in bytes that the parameter accepts: one for a switch, two
    // for a word, four for the two words of a meter. A new base parameter belongs in this table
    // with its size.
    const sCase cases[] = {
        {cChannelStripControl::P_MAIN_LEVEL, 2},
        {cChannelStripControl::P_MAIN_ASSIGN, 1},
        {cChannelStripControl::P_MAIN_MONO_ASSIGN, 1},
        {cChannelStripControl::P_MUTE, 1},
        {cChannelStripControl::P_IMAGE_CONTROL_1, 2},
        {cChannelStripControl::P_IMAGE_CONTROL_2, 2},
        {cChannelStripControl::P_LCR_MODE, 1},
        {cChannelStripControl::P_DIVERGENCE, 2},
        {cChannelStripControl::P_LFE_SEND, 2},
        {cChannelStripControl::P_NON_LFE_LEVEL, 2},
        {cChannelStripControl::P_METER_MONO_LEFT, 4},
        {cChannelStripControl::P_METER_RIGHT, 4},
        {cChannelStripControl::P_GATE_GR, 2},
        {cChannelStripControl::P_GATE_ENABLED, 1},
        {cChannelStripControl::P_COMP_GR, 2},
        {cChannelStripControl::P_COMP_ENABLED, 1},
        {cChannelStripControl::P_PEAK_MONO_LEFT, 1},
        {cChannelStripControl::P_PEAK_RIGHT, 1},
        {cChannelStripControl::P_PAFL, 1},
        {cChannelStripControl::P_DCA_MUTED, 1},
        {cChannelStripControl::P_MAIN_SCENE_SAFE, 1},
        {cChannelStripControl::P_FIRST_DCA_ASSIGN + 23, 1},
        {cChannelStripControl::P_WEDGE_ASSIGN, 1},
        {cChannelStripControl::P_IEM_ASSIGN, 1},
        {cChannelStripControl::P_NAME, 1},
        {cChannelStripControl::P_COLOUR, 1},
        {cChannelStripControl::P_PREAMP_SCENE_SAFE, 1},
        {cChannelStripControl::P_COMP_TYPE, 1},
    };
    // Puts the stored values into one string, so a single comparison finds a change in a parameter
    // other than the one delivered. DCA 23 is added separately because it is the highest DCA the
    // table above addresses.
    auto snapshot = [this]() {
        const cChannelStripControl& c = *mControl;
        char text[256];
        std::snprintf(text, sizeof(text), "%u %d %d %d %u %u %u %u %u %u %d %d %d %d %d %d %d %d %d %d %d %s %d %d %u",
                      c.GetMainLevel(), c.GetMainAssign(), c.GetMainMonoAssign(), c.GetMute(), c.GetImageControl1(),
                      c.GetImageControl2(), c.GetLCRMode(), c.GetDivergence(), c.GetLFESend(), c.GetNonLFELevel(),
                      c.GetShownMeterLevel(), c.GetShownMeterSecond(), c.GetGateEnabled(), c.GetCompressorEnabled(),
                      c.GetCompressorReduction(), c.GetPeaking(), c.GetPAFL(), c.GetMutedByDCA(), c.GetMainSceneSafe(),
                      c.GetWedgeAssign(), c.GetIEMAssign(), c.GetChannelName(), c.GetLCDColour(),
                      c.GetPreAmpSceneSafe(), unsigned(c.GetCompressorType()));
        return std::string(text) + (c.GetDCAAssign(23) ? " dca" : "");
    };
    const std::string before = snapshot();
    mBank.mCalls.clear();
    for (const sCase& c : cases)
    {
        // A fresh capture for each case; a shared one would still hold the trace of an earlier
        // case and hide a missing one.
        cTraceCapture trace;
        // One byte short of the need, so an empty payload for the switches. The filler 0x55 is not
        // zero, so a half-read word would show up in the snapshot.
        Deliver(*mControl, c.mParameter, std::vector<UBYTE>(c.mNeeded - 1, 0x55));
        EXPECT_TRUE(trace.Contains("payload has")) << c.mParameter;
        EXPECT_EQ(before, snapshot()) << c.mParameter;
    }
    // Connected listeners and the manager must hear nothing either: a refused message stops before
    // any update.
    EXPECT_TRUE(mBank.mCalls.empty());
    EXPECT_TRUE(mManager.mInformedDCAs.empty());
}

// A switch byte other than 0 or 1 counts as true, and the trace says which
// strip and which parameter it came for (a word sent to a switch arrives as
// its high byte first).
TEST_F(ChannelStripControl, SwitchBytesBeyondOne_CountAsTrue_AndTheTraceNamesTheStripAndParameter)
{
    using C = cChannelStripControl;
    struct sCase
    {
        UWORD mParameter;
        const char* mWhat;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no heavier type.
        bool (*mStored)(const C&);
    };
    const sCase cases[] = {
        {C::P_MAIN_ASSIGN, "main assign", [](const C& c) { return c.GetMainAssign(); }},
        {C::P_MAIN_MONO_ASSIGN, "main mono assign", [](const C& c) { return c.GetMainMonoAssign(); }},
        {C::P_MUTE, "mute", [](const C& c) { return c.GetMute(); }},
        {C::P_GATE_ENABLED, "gate enabled", [](const C& c) { return c.GetGateEnabled(); }},
        {C::P_COMP_ENABLED, "compressor enabled", [](const C& c) { return c.GetCompressorEnabled(); }},
        {C::P_PEAK_MONO_LEFT, "peak", [](const C& c) { return c.GetPeaking(); }},
        {C::P_PAFL, "PAFL", [](const C& c) { return c.GetPAFL(); }},
        {C::P_DCA_MUTED, "muted by DCA", [](const C& c) { return c.GetMutedByDCA(); }},
        {C::P_MAIN_SCENE_SAFE, "main scene safe", [](const C& c) { return c.GetMainSceneSafe(); }},
        {C::P_FIRST_DCA_ASSIGN + 2, "DCA assign", [](const C& c) { return c.GetDCAAssign(2); }},
        {C::P_PREAMP_SCENE_SAFE, "preamp scene safe", [](const C& c) { return c.GetPreAmpSceneSafe(); }},
    };
    for (const sCase& c : cases)
    {
        {
            // Delivering 1 and then 0 proves that the two regular values pass without a trace. It
            // also leaves the switch false, so the true read after the odd byte can come only from
            // that byte.
            cTraceCapture trace;
            Deliver(*mControl, c.mParameter, {1});
            Deliver(*mControl, c.mParameter, {0});
            EXPECT_FALSE(c.mStored(*mControl)) << c.mWhat;
            EXPECT_FALSE(trace.Contains("Bad conversion")) << c.mWhat;
        }
        cTraceCapture trace;
        // Two bytes are sent and just the first is judged: the trace must name 0x3, and the 0x09
        // behind it plays no part.
        Deliver(*mControl, c.mParameter, {0x03, 0x09});
        EXPECT_TRUE(c.mStored(*mControl)) << c.mWhat;
        EXPECT_TRUE(trace.Contains(std::string("Bad conversion to boolean for UBYTE with value 0x3 (\"Test Strip\" ") +
                                   c.mWhat + ")"))
            << c.mWhat;
        // Back to false, so the next case does not start with this switch still on.
        Deliver(*mControl, c.mParameter, {0});
    }
}

TEST_F(ChannelStripControl, Name_IsCutAtEightCharactersAndNeverReadPastThePayload)
{
    mControl->Connect(mA.get());
    const char* longName = "ABCDEFGHIJ";
    // The range includes the terminator, so eleven bytes arrive for a ten-character name and the
    // cut at eight comes from the strip, not from the payload's length.
    Deliver(*mControl, cChannelStripControl::P_NAME,
            std::vector<UBYTE>(longName, longName + std::strlen(longName) + 1));
    EXPECT_STREQ("ABCDEFGH", mControl->GetChannelName());
    EXPECT_STREQ("ABCDEFGH", mA->GetDisplayText());

    // Three bytes without a terminator, in a buffer that holds more.
    cKVNetMessage message(16);
    message.SetDataBufferString(0, "XYZWVU");
    // The length is shortened after the text is written, so "WVU" still sits in the buffer behind
    // the payload. A reader that looked for a terminator instead of the length would return
    // "XYZWVU".
    message.mLength = 3;
    message.mMethod = cChannelStripControl::Method(cChannelStripControl::P_NAME);
    mControl->EntrypointMessage(message);
    EXPECT_STREQ("XYZ", mControl->GetChannelName());

    // Here the terminator comes before the payload ends, so the name stops there and the Q is
    // ignored. Whichever comes first ends the name: eight characters, the payload's end or a zero
    // byte.
    Deliver(*mControl, cChannelStripControl::P_NAME, {'M', 'C', 0, 'Q'});
    EXPECT_STREQ("MC", mControl->GetChannelName());
}

TEST_F(ChannelStripControl, StereoMeter_ShowsTheLargerLegOnlyWhenTheRightComes)
{
    mControl->SetStereo(true);
    mControl->Connect(mA.get());
    mBank.mCalls.clear();

    // On a stereo strip the left message is held back. Showing it at once would make the meter
    // move twice for one reading.
    Deliver(*mControl, cChannelStripControl::P_METER_MONO_LEFT, Words(-1000, -900));
    EXPECT_TRUE(mBank.Calls("Meter(").empty());
    Deliver(*mControl, cChannelStripControl::P_METER_RIGHT, Words(-1200, -800));
    // Each of the two values takes the larger leg by itself: -1000 against -1200 gives -1000, and
    // -900 against -800 gives -800. The result therefore mixes the legs.
    EXPECT_EQ(std::vector<std::string>{"Meter(0,-1000,-800)"}, mBank.Calls("Meter("));

    // A mono strip shows the left message at once.
    cTestStrip mono("Mono Strip", Config(eChannelStripInput, 2), &mManager, &mEngine);
    mono.Connect(mB.get());
    Deliver(mono, cChannelStripControl::P_METER_MONO_LEFT, Words(-700, -600));
    EXPECT_EQ(1u, mBank.Calls("Meter(1,-700,-600)").size());
}

TEST_F(ChannelStripControl, ReductionAndPeak_FollowTheEnabledFlagsAndBothLegs)
{
    mControl->Connect(mA.get());
    mBank.mCalls.clear();
    // The first -300 finds the gate disabled and shows 0. Enabling makes no Gate call; the next
    // reduction does. The light needs a value strictly below -256, so -256 stays dark and -257
    // lights it.
    Deliver(*mControl, cChannelStripControl::P_GATE_GR, Word(UWORD(-300)));
    Deliver(*mControl, cChannelStripControl::P_GATE_ENABLED, {1});
    Deliver(*mControl, cChannelStripControl::P_GATE_GR, Word(UWORD(-256)));
    Deliver(*mControl, cChannelStripControl::P_GATE_GR, Word(UWORD(-257)));
    EXPECT_EQ((std::vector<std::string>{"Gate(0,0)", "Gate(0,0)", "Gate(0,1)"}), mBank.Calls("Gate("));

    // The compressor follows the same pattern but passes the value itself: 0 while disabled, then
    // -600 once enabled. Enabling alone does not bring back the earlier reduction.
    Deliver(*mControl, cChannelStripControl::P_COMP_GR, Word(UWORD(-600)));
    Deliver(*mControl, cChannelStripControl::P_COMP_ENABLED, {1});
    Deliver(*mControl, cChannelStripControl::P_COMP_GR, Word(UWORD(-600)));
    EXPECT_EQ((std::vector<std::string>{"GR(0,0)", "GR(0,-600)"}), mBank.Calls("GR("));

    // The light is the OR of both legs and is reported only when that result changes. The right
    // peak arrives while the light is on and the left one clears while the right still holds it,
    // so four messages give two calls.
    Deliver(*mControl, cChannelStripControl::P_PEAK_MONO_LEFT, {1});
    Deliver(*mControl, cChannelStripControl::P_PEAK_RIGHT, {1});
    Deliver(*mControl, cChannelStripControl::P_PEAK_MONO_LEFT, {0});
    EXPECT_TRUE(mControl->GetPeaking());
    Deliver(*mControl, cChannelStripControl::P_PEAK_RIGHT, {0});
    EXPECT_FALSE(mControl->GetPeaking());
    EXPECT_EQ((std::vector<std::string>{"Peaking(0,1)", "Peaking(0,0)"}), mBank.Calls("Peaking("));
}

// ---- mix key, safe icon and selected mix ----------------------------------------------

TEST_F(ChannelStripControl, MixKeyAndSafeIcon_FollowTheAssignModes)
{
    mControl->Connect(mA.get());
    mBank.mCalls.clear();

    // Talkback assign mode: the mix key shows the talkback assign, the safe icon keeps its state.
    mManager.mTalkbackMode = true;
    // The Mix call comes from the talkback assign. The scene safe that follows is stored, which
    // the next steps rely on, but it shows nowhere while this mode is on.
    mControl->SetTalkbackAssign(true);
    Deliver(*mControl, cChannelStripControl::P_MAIN_SCENE_SAFE, {1});
    EXPECT_TRUE(mBank.Calls("Safe(").empty());
    EXPECT_EQ(std::vector<std::string>{"Mix(0,1)"}, mBank.Calls("Mix("));

    // Scene-safe assign mode: both show main and preamp safe together.
    mBank.mCalls.clear();
    mManager.mTalkbackMode = false;
    mManager.mSceneSafeMode = true;
    // Main safe is still true from the step above, so preamp safe going false is enough to show 0
    // on both: it takes main AND preamp.
    Deliver(*mControl, cChannelStripControl::P_PREAMP_SCENE_SAFE, {0});
    EXPECT_EQ((std::vector<std::string>{"Safe(0,0)", "Mix(0,0)"}), mBank.mCalls);

    // No mode: the safe icon and the selected-mix flag.
    mBank.mCalls.clear();
    mManager.mSceneSafeMode = false;
    // Both parts are now true, so the safe icon lights. The mix key has gone back to the
    // selected-mix flag, which is false because no mix was selected.
    Deliver(*mControl, cChannelStripControl::P_PREAMP_SCENE_SAFE, {1});
    EXPECT_EQ((std::vector<std::string>{"Safe(0,1)", "Mix(0,0)"}), mBank.mCalls);
}

TEST_F(ChannelStripControl, SceneSafeKey_SendsMainAndLinkedPreampSafe)
{
    cProbeObject safes("Safe Probe", 4);
    Subscribe(*mControl, safes, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_MAIN_SCENE_SAFE));
    Subscribe(*mControl, safes, PARAMETER_BASE + 1,
              cChannelStripControl::Method(cChannelStripControl::P_PREAMP_SCENE_SAFE));
    mControl->Connect(mA.get());

    // No IO card is linked yet, so the key sends the main safe alone. After LinkIOCardSceneSafe
    // the same key sends both values.
    mA->SurfaceSceneSafe(true);
    Pump();
    EXPECT_EQ(std::vector<UWORD>{1}, Values(safes, PARAMETER_BASE));
    EXPECT_TRUE(safes.ReceivedWith(PARAMETER_BASE + 1).empty());

    mControl->LinkIOCardSceneSafe("", "Surface Scene Safe Manager", 0x1020, 2, 0);
    mA->SurfaceSceneSafe(false);
    Pump();
    EXPECT_EQ((std::vector<UWORD>{1, 0}), Values(safes, PARAMETER_BASE));
    EXPECT_EQ(std::vector<UWORD>{0}, Values(safes, PARAMETER_BASE + 1));
    EXPECT_FALSE(mA->GetSafe());
}

TEST_F(ChannelStripControl, SelectedMain_LightsThePairOrTheMonoMainInMode3)
{
    // The strips vector is declared after mains, so the listeners are destroyed before the
    // controls they are connected to.
    std::vector<std::unique_ptr<cTestStrip>> mains;
    std::vector<std::unique_ptr<cChannelListener>> strips;
    for (UBYTE n = 0; n < 3; ++n)
    {
        const std::string name = "Main Strip " + std::to_string(n);
        mains.push_back(std::make_unique<cTestStrip>(name.c_str(), Config(eChannelStripMain, n), &mManager, &mEngine));
        strips.push_back(std::make_unique<cChannelListener>(&mBank, UBYTE(10 + n), UBYTE(n), &mDisplay, n, &mLEDs));
        mains.back()->Connect(strips.back().get());
    }
    // Selects the given main on the three strips and collects which of them light up, so one
    // comparison covers the whole group.
    auto flags = [&](UBYTE number) {
        std::vector<bool> lit;
        for (auto& main : mains)
        {
            main->SelectMixChannel(eChannelStripMain, number, 0);
            lit.push_back(main->GetSelectedMixFlag());
        }
        return lit;
    };
    // With eMainMixLRM, mains 0 and 1 act as a pair and main 2 stands alone: selecting 0 lights
    // the first two, selecting 2 lights just the third. With eMainMixLCR the three light together.
    mEngine.mMixer.mMainMixMode = eMainMixLRM;
    EXPECT_EQ((std::vector<bool>{true, true, false}), flags(0));
    EXPECT_EQ((std::vector<bool>{false, false, true}), flags(2));
    mEngine.mMixer.mMainMixMode = eMainMixLCR;
    EXPECT_EQ((std::vector<bool>{true, true, true}), flags(0));

    // The kind must match as well as the number. This strip is input 0, so selecting main 0 leaves
    // it dark and selecting input 0 lights it.
    mControl->SelectMixChannel(eChannelStripMain, 0, 0);
    EXPECT_FALSE(mControl->GetSelectedMixFlag());
    mControl->SelectMixChannel(eChannelStripInput, 0, 0);
    EXPECT_TRUE(mControl->GetSelectedMixFlag());
}

// ---- DCA assignment and range checks -----------------------------------------------------

TEST_F(ChannelStripControl, DCAAssign_IsRangeChecked_AndKeepsMembershipAndTheOnIcon)
{
    cProbeObject engine("DCA Probe", 4);
    Subscribe(*mControl, engine, PARAMETER_BASE,
              cChannelStripControl::Method(cChannelStripControl::P_FIRST_DCA_ASSIGN + 3));
    mControl->Connect(mA.get());
    mBank.mCalls.clear();
    {
        cTraceCapture trace;
        // DCAs are numbered 0 to 23. One refused set and two refused reads make the three traces
        // counted below, and a refused read returns false.
        EXPECT_FALSE(mControl->SetDCAAssign(true, 24));
        EXPECT_FALSE(mControl->GetDCAAssign(24));
        EXPECT_FALSE(mControl->GetDCAAssign(255));
        EXPECT_EQ(3, trace.CountPrinted("out of range"));
    }
    EXPECT_FALSE(mControl->IsMemberOfDCA());
    EXPECT_TRUE(mManager.mInformedDCAs.empty());

    EXPECT_TRUE(mControl->SetDCAAssign(true, 3));
    EXPECT_TRUE(mControl->SetDCAAssign(true, 3)); // unchanged: nothing sent
    Pump();
    EXPECT_EQ(std::vector<UWORD>{1}, Values(engine, PARAMETER_BASE));
    EXPECT_TRUE(mControl->IsMemberOfDCA());
    // The manager is told once about DCA 3, although it was set twice: the unchanged second set
    // stops before it.
    EXPECT_EQ(std::vector<UBYTE>{3}, mManager.mInformedDCAs);

    // From the engine, with DCA 5 the selected mix: the on icon follows.
    mControl->SelectMixChannel(eChannelStripDCA, 5, 5);
    Deliver(*mControl, cChannelStripControl::P_FIRST_DCA_ASSIGN + 5, {1});
    EXPECT_EQ(1u, mBank.Calls("OnIcon(0,1)").size());
    // Flips the selected mix, DCA 5, back off. The strip still belongs to DCA 3, so membership has
    // to survive until that one is cleared too.
    mControl->ToggleDCAOn();
    EXPECT_FALSE(mControl->GetDCAAssign(5));
    EXPECT_TRUE(mControl->IsMemberOfDCA());
    mControl->SetDCAAssign(false, 3);
    EXPECT_FALSE(mControl->IsMemberOfDCA());
    EXPECT_FALSE(mA->GetInDCAGroup());

    // A selected "DCA" beyond the 24 changes nothing.
    mControl->SelectMixChannel(eChannelStripDCA, 30, 30);
    cTraceCapture trace;
    mControl->ToggleDCAOn();
    EXPECT_TRUE(trace.Contains("out of range"));
    EXPECT_FALSE(mControl->IsMemberOfDCA());
}

TEST_F(ChannelStripControl, CustomRotaryKey_MustNameAMixOfTheConfiguration)
{
    // Default configuration: ten mono groups, ten mono auxes, LR mains.
    struct sCase
    {
        sChannelStripKey mKey;
        bool mFound;
        UBYTE mIndex;
    };
    // The index counts through the mixes in bus order, so mono aux 3 comes after the ten mono
    // groups: 10 + 3 = 13. A kind with no buses in this configuration, a number past the end, or a
    // kind that is not a mix is not found.
    const sCase cases[] = {
        {{eChannelStripMonoAux, 3}, true, 13},   {{eChannelStripMonoGroup, 0}, true, 0},
        {{eChannelStripStereoAux, 0}, false, 0}, {{eChannelStripMonoAux, 200}, false, 0},
        {{eChannelStripInput, 0}, false, 0},     {{eChannelStripNone, 0}, false, 0},
    };
    for (const sCase& c : cases)
    {
        mManager.mKeys[1] = c.mKey;
        UBYTE index = 77;
        cTraceCapture trace;
        EXPECT_EQ(c.mFound, mControl->GetCustomRotaryMixIndex(eCustomRotary1, index))
            << c.mKey.mType << "/" << int(c.mKey.mNumber);
        // On failure the output must stay untouched. 77 is not the index of any case, so a stray
        // write would show.
        EXPECT_EQ(c.mFound ? c.mIndex : 77, index);
        EXPECT_EQ(!c.mFound, trace.Contains("names no mix"));
    }
    UBYTE index = 0;
    cTraceCapture trace;
    // eCustomRotaryNone has no key to look up, so the call simply returns false.
    EXPECT_FALSE(mControl->GetCustomRotaryMixIndex(eCustomRotaryNone, index));
}

TEST_F(ChannelStripControl, ToggleMain_UsesMonoAssignForTheMonoMainInMode3)
{
    cProbeObject engine("Main Probe", 4);
    Subscribe(*mControl, engine, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_MAIN_ASSIGN));
    Subscribe(*mControl, engine, PARAMETER_BASE + 1,
              cChannelStripControl::Method(cChannelStripControl::P_MAIN_MONO_ASSIGN));
    mControl->Connect(mA.get());
    mEngine.mMixer.mMainMixMode = eMainMixLRM;

    // Main 2 in this mode switches the mono assign, and main 0 switches the normal one. Main 0 is
    // toggled twice, so its probe gets 1 and then 0 and the icon ends dark, while the single mono
    // toggle must not appear there.
    mControl->SelectMixChannel(eChannelStripMain, 2, 0);
    mControl->ToggleMainOn(mA.get());
    mControl->SelectMixChannel(eChannelStripMain, 0, 0);
    mControl->ToggleMainOn(mA.get());
    mControl->ToggleMainOn(mA.get());
    Pump();
    EXPECT_EQ(std::vector<UWORD>{1}, Values(engine, PARAMETER_BASE + 1));
    EXPECT_EQ((std::vector<UWORD>{1, 0}), Values(engine, PARAMETER_BASE));
    EXPECT_FALSE(mA->GetMixAssignIconShowing());
}

// ---- views, rotary names and links ---------------------------------------------------------

TEST_F(ChannelStripControl, CurrentText_FollowsTheSurfaceView)
{
    Deliver(*mControl, cChannelStripControl::P_NAME, {'K', 'i', 'c', 'k', 0});
    mControl->Connect(mA.get());
    // With the fader at position 0, the level view reads "-Inf ".
    mBank.mFaderPositions[0] = 0;
    const std::pair<eSurfaceView, const char*> views[] = {{eSurfaceViewNames, "Kick"},
                                                          {eSurfaceViewFaderLevels, "-Inf "},
                                                          {eSurfaceViewSockets, ""},
                                                          {eSurfaceViewDSPChannels, "1"}};
    // Builds the DSP text before the views are walked through, so the last view has something to
    // show.
    mControl->SetDSPChannelString();
    for (const auto& view : views)
    {
        mManager.mView = view.first;
        mControl->ViewChanged();
        EXPECT_STREQ(view.second, mA->GetDisplayText()) << view.first;
        EXPECT_EQ(std::string(view.second).substr(0, 6),
                  mDisplay.Strip(0).mLines[iStripDisplayDriver::eLCDRectMainText]);
    }
}

TEST_F(ChannelStripControl, DSPChannelText_MarksAStereoInputWithASlash)
{
    mManager.mView = eSurfaceViewDSPChannels;
    mControl->Connect(mA.get());
    mControl->SetStereo(true);
    // Channel numbers count from zero and the text from one: 40 reads as 41, and the slash marks
    // the stereo input.
    mControl->SetEngineChannelNumber(40);
    mControl->SetDSPChannelString();
    EXPECT_STREQ("41/", mA->GetDisplayText());

    // A group takes its own strip number instead: 6 + 1 = 7. Engine channel 40 and the stereo flag
    // are set here to show that neither affects the text.
    cTestStrip group("Group Strip", Config(eChannelStripMonoGroup, 6), &mManager, &mEngine);
    group.SetStereo(true);
    group.SetEngineChannelNumber(40);
    group.SetDSPChannelString();
    EXPECT_STREQ("7", group.GetDSPChannelText());
}

TEST_F(ChannelStripControl, OtherCustomRotaries_FollowInTheSameModeAndForSendsTheSameChannel)
{
    mManager.mModes[0] = eCustomRotaryModeSendLevel;
    mManager.mModes[1] = eCustomRotaryModeSendLevel;
    mManager.mModes[2] = eCustomRotaryModeSendLevel;
    mManager.mModes[3] = eCustomRotaryModeChannelLevel;
    mManager.mKeys[0] = sChannelStripKey(eChannelStripMonoAux, 3);
    mManager.mKeys[1] = sChannelStripKey(eChannelStripMonoAux, 3);
    mManager.mKeys[2] = sChannelStripKey(eChannelStripMonoAux, 4);
    mControl->Connect(mA.get());
    mBank.mCalls.clear();

    // Rotary 0 is the one being turned and is skipped. Rotary 1 has the same mode and the same
    // aux, so it follows; rotary 2 sends to aux 4 and rotary 3 is in level mode, so they stay.
    mControl->UpdateListenersOtherCustomRotaryValue(eCustomRotary0, eCustomRotaryModeSendLevel, 0x7100);
    EXPECT_EQ(std::vector<std::string>{"Custom(0,1,28928)"}, mBank.Calls("Custom("));

    mBank.mCalls.clear();
    // Rotaries 2 and 3 now share the level mode. Their keys play no part there, because every
    // level rotary of a strip controls the same level, so rotary 2 follows even though its key
    // names an aux.
    mManager.mModes[2] = eCustomRotaryModeChannelLevel;
    mControl->UpdateListenersOtherCustomRotaryValue(eCustomRotary3, eCustomRotaryModeChannelLevel, 0x7200);
    EXPECT_EQ(std::vector<std::string>{"Custom(0,2,29184)"}, mBank.Calls("Custom("));
}

TEST_F(ChannelStripControl, RotaryTypes_SetNameAndColour)
{
    mControl->Connect(mA.get());
    struct sCase
    {
        eChannelRotaryType mType;
        eCustomRotaryId mId;
        const char* mName;
        eRGBLEDColours mColour;
    };
    const sCase cases[] = {
        {ROTARY_TYPE_GAIN, eCustomRotaryNone, "Gain", eRGBLEDRed},
        {ROTARY_TYPE_PAN, eCustomRotaryNone, "Pan", eRGBLEDYellow},
        {ROTARY_TYPE_THRESHOLD, eCustomRotary2, "Thresh", eRGBLEDCyan},
        {ROTARY_TYPE_LEVEL, eCustomRotary0, "Level", eRGBLEDBlue},
        {ROTARY_TYPE_NONE, eCustomRotaryNone, "", eRGBLEDOff},
    };
    for (const sCase& c : cases)
    {
        mControl->SetRotaryTypeNameColour(c.mType, c.mId);
        EXPECT_STREQ(c.mName, mControl->GetRotaryName());
        EXPECT_EQ(c.mColour, mControl->GetRotaryColour());
    }
    EXPECT_EQ(1u, mBank.Calls("RotaryType(0,9)").size());

    cTraceCapture trace;
    // A frequency rotary needs to know which custom rotary it is to get its colour. Without the id
    // the name is still set, but the colour goes to off and a trace is printed.
    mControl->SetRotaryTypeNameColour(ROTARY_TYPE_FREQUENCY, eCustomRotaryNone);
    EXPECT_TRUE(trace.Contains("Custom rotary id not provided"));
    EXPECT_EQ(eRGBLEDOff, mControl->GetRotaryColour());
    EXPECT_STREQ("Freq", mControl->GetRotaryName());
    mControl->SetRotaryTypeNameColour(static_cast<eChannelRotaryType>(10), eCustomRotaryNone);
    EXPECT_TRUE(trace.Contains("Rotary type out of range"));
    mControl->SetRotaryTypeNameColour(ROTARY_TYPE_SEND, eCustomRotaryNone);
    EXPECT_TRUE(trace.Contains("This function should not be called for ROTARY_TYPE_SEND"));

    // Sends have their own method because they need the key of the mix as well. For mono aux 5 the
    // colour here is 5.
    mControl->SetRotarySendTypeNameColour(sChannelStripKey(eChannelStripMonoAux, 5));
    EXPECT_STREQ("Send", mControl->GetRotaryName());
    EXPECT_EQ(5, mControl->GetRotaryColour());
    EXPECT_EQ(ROTARY_TYPE_SEND, mControl->GetRotaryType());
}

TEST_F(ChannelStripControl, PreampSceneSafeLinks_MatchTheTable)
{
    struct sCase
    {
        bool mStereo;
        bool mHasPreAmp;
        UBYTE mPreamp;
        UBYTE mRemove;
        std::vector<std::string> mLines;
    };
    const std::string safe = "Rack/Scene safe manager";
    // The manager's method is the base plus the preamp number: 0x1118 + 4 = 0x111C. A mono strip
    // with a preamp gets that one link in both directions. In the other cases a second, one-way
    // link goes to the neighbour of the even/odd pair: 5 goes with 4, 4 with 5, and 6 with 7. The
    // remove flag is handed on to both links unchanged.
    const sCase cases[] = {
        {false, true, 4, 0, {safe + " 0x111C -> Test Strip 0x1032 sync 1 remove 0 bidirectional 1"}},
        {false,
         false,
         5,
         0,
         {safe + " 0x111D -> Test Strip 0x1032 sync 1 remove 0 bidirectional 1",
          "Test Strip 0x1032 -> " + safe + " 0x111C sync 0 remove 0 bidirectional 0"}},
        {false,
         false,
         4,
         0,
         {safe + " 0x111C -> Test Strip 0x1032 sync 1 remove 0 bidirectional 1",
          "Test Strip 0x1032 -> " + safe + " 0x111D sync 0 remove 0 bidirectional 0"}},
        {true,
         true,
         6,
         1,
         {safe + " 0x111E -> Test Strip 0x1032 sync 1 remove 1 bidirectional 1",
          "Test Strip 0x1032 -> " + safe + " 0x111F sync 0 remove 1 bidirectional 0"}},
    };
    for (const sCase& c : cases)
    {
        // A new recorder per case, so the lines compared are those of this one call.
        cLinkCommandRecorder recorder;
        mControl->SetStereo(c.mStereo);
        mControl->SetHasPreAmp(c.mHasPreAmp);
        mControl->LinkIOCardSceneSafe("Rack/", "Scene safe manager", 0x1118, c.mPreamp, c.mRemove);
        EXPECT_EQ(c.mLines, recorder.Lines()) << int(c.mPreamp);
        EXPECT_TRUE(mControl->GetPreAmpSceneSafe());
    }
}

TEST_F(ChannelStripControl, AuxType_FollowsTheBusOrder)
{
    // Starts from a default configuration, so just the counts set below decide the bus order.
    mEngine.mMixer = sMixerConfigurationSettings();
    mEngine.mMixer.mNumberOfMonoGroups = 2;
    mEngine.mMixer.mNumberOfStereoGroups = 1;
    mEngine.mMixer.mNumberOfMonoFXSends = 2;
    mEngine.mMixer.mNumberOfMonoAuxes = 4;
    mEngine.mMixer.mNumberOfStereoFXSends = 1;
    mEngine.mMixer.mNumberOfStereoAuxes = 2;
    // A stereo mix takes two buses. The groups fill 0 to 3 (two mono, one stereo), mono FX sends 4
    // and 5, mono auxes 6 to 9, the stereo FX send 10 and 11, and the stereo auxes 12 to 15. The
    // rows test the first and last bus of each block behind the groups, where an error of one
    // would show.
    const std::pair<UBYTE, UBYTE> rows[] = {{4, 6}, {5, 6}, {6, 4}, {9, 4}, {10, 7}, {11, 7}, {12, 5}, {15, 5}};
    for (const auto& row : rows)
        EXPECT_EQ(row.second, mControl->GetAuxType(row.first)) << int(row.first);
    // The mono assign depends on the mode as well as the number: main 2 uses it only once the mode
    // is eMainMixLRM, and main 1 does not use it even then.
    EXPECT_TRUE(mControl->UsingMainMonoAssign(2) == false);
    mEngine.mMixer.mMainMixMode = eMainMixLRM;
    EXPECT_TRUE(mControl->UsingMainMonoAssign(2));
    EXPECT_FALSE(mControl->UsingMainMonoAssign(1));
}

TEST_F(ChannelStripControl, MainPanFromTheEngine_MovesPanRotariesAndThePanBar)
{
    mControl->Connect(mA.get());
    mBank.mCalls.clear();
    Deliver(*mControl, cChannelStripControl::P_IMAGE_CONTROL_1, Word(74));
    EXPECT_EQ(std::vector<std::string>{"Pan(0,74)"}, mBank.Calls("Pan("));
    EXPECT_TRUE(mBank.Calls("Lower(").empty());

    mManager.mRotaryFunction = eRotaryFunctionPan;
    // The pan bar is the segment count over 0..74: 37 * 31 / 75 = 15.3 gives 15, and 74 gives 30.
    // 0xFFFF lies far above the range, and the display shows its limit of 31.
    const std::pair<UWORD, UBYTE> rows[] = {{0, 0}, {37, 15}, {74, 30}, {0xFFFF, 31}};
    for (const auto& row : rows)
    {
        Deliver(*mControl, cChannelStripControl::P_IMAGE_CONTROL_1, Word(row.first));
        EXPECT_EQ(LOWER_DISPLAY_PAN, mDisplay.Strip(0).mEyebrow);
        EXPECT_EQ(row.second, mDisplay.Strip(0).mSegments) << row.first;
    }
}

TEST_F(ChannelStripControl, MonitorAssigns_ShowTheOnIconOnlyForTheirSelectedMix)
{
    cProbeObject engine("Monitor Probe", 4);
    Subscribe(*mControl, engine, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_WEDGE_ASSIGN));
    mControl->Connect(mA.get());
    mBank.mCalls.clear();

    // The value 2 also counts as true. No icon call follows, because the selected mix is not a
    // wedge.
    Deliver(*mControl, cChannelStripControl::P_WEDGE_ASSIGN, {2});
    EXPECT_TRUE(mControl->GetWedgeAssign());
    EXPECT_TRUE(mBank.Calls("OnIcon(").empty());
    mControl->SelectMixChannel(eChannelStripMonoWedge, 0, 0);
    Deliver(*mControl, cChannelStripControl::P_WEDGE_ASSIGN, {0});
    // With a wedge selected, an IEM assign is stored without an icon call, so the wedge's 0 stays
    // the single call.
    Deliver(*mControl, cChannelStripControl::P_IEM_ASSIGN, {1});
    EXPECT_EQ(std::vector<std::string>{"OnIcon(0,0)"}, mBank.Calls("OnIcon("));

    mControl->ToggleWedgeOn();
    Pump();
    // Just the toggle's 1 arrives: the two wedge values delivered as engine messages were not sent
    // back.
    EXPECT_EQ(std::vector<UWORD>{1}, Values(engine, PARAMETER_BASE));
    EXPECT_TRUE(mA->GetMixAssignIconShowing());
}

TEST_F(ChannelStripControl, MuteAndPAFLKeys_SendAndCopyToTheOtherStrips)
{
    cProbeObject engine("Mute Probe", 4);
    Subscribe(*mControl, engine, PARAMETER_BASE, cChannelStripControl::Method(cChannelStripControl::P_MUTE));
    Subscribe(*mControl, engine, PARAMETER_BASE + 1, cChannelStripControl::Method(cChannelStripControl::P_PAFL));
    Subscribe(*mControl, engine, PARAMETER_BASE + 2, cChannelStripControl::Method(cChannelStripControl::P_MIX_FLASH));
    mControl->Connect(mA.get());
    mControl->Connect(mB.get());
    mBank.mCalls.clear();

    // The strip whose key was pressed is not told its own new state, so Mute, PAFL and Mix calls
    // appear for strip 1 alone. The flash has no pressed strip, so MixLED goes to both.
    mA->SurfaceMute(true);
    mA->SurfacePAFL(true);
    mA->SurfaceMix(true);
    mB->SurfaceTalkback(true);
    mControl->UpdateListenersOfMixFlash(true);
    Pump();
    EXPECT_EQ(std::vector<UWORD>{1}, Values(engine, PARAMETER_BASE));
    EXPECT_EQ(std::vector<UWORD>{1}, Values(engine, PARAMETER_BASE + 1));
    EXPECT_EQ(std::vector<UWORD>{1}, Values(engine, PARAMETER_BASE + 2));
    // Compares the complete call list, which also proves that strip 0 received nothing except its
    // MixLED call.
    EXPECT_EQ(
        (std::vector<std::string>{"Mute(1,1)", "PAFL(1,1)", "Mix(1,1)", "Mix(1,0)", "MixLED(0,1)", "MixLED(1,1)"}),
        mBank.mCalls);
}
} // namespace ChannelStripControlTest
