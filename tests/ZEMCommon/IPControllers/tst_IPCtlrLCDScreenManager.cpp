/*
 * Drives the LCD screen manager with knobs, keys, view changes and posted messages, and compares
 * the bytes it sends with those a screen expects. A probe object subscribes to its output methods
 * and stands for the screen. Messages reach the probe only when the router is pumped or ticked, so
 * tests act, pump, then read, and clear the probe first when earlier output would get in the way.
 * Values shown for a while are timed in ticks. The scales, level texts, key texts and button
 * images are checked through static functions, without the fixture.
 */
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManagerUtility.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftContinuousController.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftSettingFactories.h"
#include "ZEMCommon/IPControllers/cRecordingKnobOwner.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A key of the strip: only its setting and LED colour are read.
class cTestKeyControl : public cSoftControl
{
public:
    cTestKeyControl(const char* name, const cSoftSetting& setting)
        : cSoftControl(name, setting, 0, false, nullptr)
    {
    }
    // Unregisters here, while the object is still whole, before the base class parts are
    // destroyed.
    ~cTestKeyControl() override { Unregister(); }
};

// Copies the payload into a vector, which can be compared with an expected list and printed when
// they differ.
std::vector<UBYTE> Bytes(const cKVNetMessage& message)
{
    return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
}

// Builds an expected payload: the head bytes, the text, then its closing zero. TextBytes("Sel",
// {1, 0, 4, 0}) gives 1, 0, 4, 0, 'S', 'e', 'l', 0, and an empty text still adds the zero.
std::vector<UBYTE> TextBytes(const std::string& text, std::vector<UBYTE> head = {})
{
    head.insert(head.end(), text.begin(), text.end());
    head.push_back(0);
    return head;
}

// Four mono groups, so that a knob on group 30 names a channel the mixer does not have.
sMixerConfigurationSettings LCDTestMixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfMonoAuxes = 6;
    mixer.mMainMixMode = eMainMixMode(1);
    return mixer;
}
} // namespace

// Holds a manager, the probe that hears it and at most one knob. The owner is a plain member, so
// it outlives the manager and the knob that are given its address.
class IPCtlrLCDScreenManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("LCD Test Helpers", "Unit/", "Metering Repeater",
                                                                   "MIDI Manager", "Scene Manager", LCDTestMixer(),
                                                                   sInputConfigurationSettings());
        mManager = std::make_unique<cIPCtlrLCDScreenManager>("Test LCD Screen Manager 01", &mOwner);
        mScreen = std::make_unique<cProbeObject>("Test LCD Screen 01", 1);
        // Subscribes to all 13 output methods, 4096 to 4108, each under its own number, so the
        // method of a received message tells which output sent it.
        for (UWORD method = 4096; method <= 4108; ++method)
            Subscribe(*mManager, *mScreen, method, method);
    }
    void TearDown() override
    {
        // Everything built in SetUp or by SetKnob is released before the router fixture is torn
        // down. The knob goes before the helpers, whose address it was given.
        mKnob.reset();
        mManager.reset();
        mScreen.reset();
        mHelpers.reset();
        cRouterFixture::TearDown();
    }
    // Replaces the strip's knob with one of full range and no second channel, then tells the
    // manager. The pump delivers what the change itself sends, so a test can clear it before going
    // on.
    void SetKnob(eIPCtlrContinuousControllerFunction function, sChannelStripKey first, bool lower = false)
    {
        mKnob = std::make_unique<cIPCtlrSoftContinuousController>(
            cIPCtlrContinuousControllerSetting(function, first, {}, 0, 0xFFFF, false), "Test IP Controller", 4200,
            "Test", &mOwner, 0, 0, 0, mHelpers.get());
        mManager->ContinuousControllerFunctionChanged(mKnob.get(), lower);
        Pump();
    }
    // What the screen was sent on method, oldest first.
    std::vector<std::vector<UBYTE>> Heard(UWORD method) const
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const cKVNetMessage& message : mScreen->ReceivedWith(method))
            heard.push_back(Bytes(message));
        return heard;
    }
    // Tests read the probe straight after this, without a pump of their own.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }

    cRecordingKnobOwner mOwner;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cIPCtlrLCDScreenManager> mManager;
    std::unique_ptr<cProbeObject> mScreen;
    std::unique_ptr<cIPCtlrSoftContinuousController> mKnob;
};

TEST_F(IPCtlrLCDScreenManager, LevelFromUnitAtZero_ShowsInfThenNameAfter75Ticks)
{
    SetKnob(eIPCtlrCCInputLevel, sChannelStripKey(eChannelStripInput, 0));
    mManager->SetChannelName("Vox");
    Pump();
    mScreen->ClearReceived();
    // The second argument says that the value comes from the unit. Only then is the level shown as
    // text in place of the name; the fader byte on 4103 is sent either way.
    mManager->ContinuousControllerValueChanged(0, true, false);
    Pump();
    EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("-Inf ")}));
    EXPECT_EQ(Heard(4103), (std::vector<std::vector<UBYTE>>{{0}}));
    mScreen->ClearReceived();
    // The level text stays for 74 ticks, and the name comes back on the 75th. Checking both sides
    // catches a count that is off by one.
    Ticks(74);
    EXPECT_TRUE(Heard(4101).empty());
    Tick();
    EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("Vox")}));
    // A level that does not come from the unit moves the fader only.
    mScreen->ClearReceived();
    // 0x8A00 is 12800 words above the fader's start at 0x5800, which is the whole scale, so the
    // byte is 255.
    mManager->ContinuousControllerValueChanged(0x8A00, false, false);
    Pump();
    EXPECT_TRUE(Heard(4101).empty());
    EXPECT_EQ(Heard(4103), (std::vector<std::vector<UBYTE>>{{255}}));
}

// With nothing to count down the manager is off the message pump's tick
// list: a value shown for a while, a level's text or a pan's widget, puts it
// back until the view's own text and widget return.
TEST_F(IPCtlrLCDScreenManager, RestsFromTheTicksWhileNothingCountsDown)
{
    // Both kinds of knob are run because they put back different things: a level only its text, a
    // pan its widget as well.
    const std::pair<eIPCtlrContinuousControllerFunction, const char*> knobs[] = {{eIPCtlrCCInputLevel, "a level"},
                                                                                 {eIPCtlrCCPan, "a pan"}};
    for (const auto& knob : knobs)
    {
        SCOPED_TRACE(knob.second);
        SetKnob(knob.first, sChannelStripKey(eChannelStripInput, 0));
        mManager->SetChannelName("Vox");
        Pump();
        // Two ticks with nothing to count are enough for the manager to leave the tick list.
        Ticks(2);
        EXPECT_FALSE(gRegistryRouter->IsTicked(mManager.get()));
        mManager->ContinuousControllerValueChanged(0, true, false);
        Pump();
        // Clears the value text itself, so whatever is heard during the countdown can only be the
        // return of the name.
        mScreen->ClearReceived();
        Ticks(74);
        EXPECT_TRUE(gRegistryRouter->IsTicked(mManager.get()));
        EXPECT_TRUE(Heard(4101).empty());
        Tick();
        EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("Vox")}));
        // Once the name is back the manager must leave the list again, or it would be ticked for
        // nothing from the first value on.
        Ticks(2);
        EXPECT_FALSE(gRegistryRouter->IsTicked(mManager.get()));
    }
}

TEST_F(IPCtlrLCDScreenManager, PanFromUnitAtCentre_ShowsZeroAndPanWidget_ThenKeyButtonAgain)
{
    const cChannelBasedSoftSetting muteSetting(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, 0), eRGBLEDCyan);
    cTestKeyControl lowerKey("Test Lower Key", muteSetting);
    // Pan borrows the place of the lower key's button, so a key is put there first to have
    // something to return to.
    mManager->LowerSwitchSoftControlFunctionChanged(&lowerKey);
    SetKnob(eIPCtlrCCPan, sChannelStripKey(eChannelStripInput, 0));
    Pump();
    // A lower key lit cyan shows button image 2.
    const std::vector<UBYTE> button = TextBytes("Mute", {1, 0, 2, 0});
    // The first byte on 4105 is the kind of widget: 1 for a button, here with its image and text,
    // 2 for gain and 3 for pan.
    ASSERT_EQ(Heard(4105), (std::vector<std::vector<UBYTE>>{button}));

    // Without the unit a pan value changes nothing at all.
    mScreen->ClearReceived();
    mManager->ContinuousControllerValueChanged(37, false, false);
    Pump();
    EXPECT_TRUE(mScreen->Received().empty());

    // 37 is the centre of the pan range: 37 * 3.445946 + 0.5 - 128 is just above 0 and truncates
    // to 0. The text, the pan position and the widget are each sent once.
    mManager->ContinuousControllerValueChanged(37, true, false);
    Pump();
    EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("     0")}));
    EXPECT_EQ(Heard(4108), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(4105), (std::vector<std::vector<UBYTE>>{{3}}));
    mScreen->ClearReceived();
    // The same 75 ticks as for a level, after which the whole button is sent again along with one
    // text.
    Ticks(75);
    EXPECT_EQ(Heard(4105), (std::vector<std::vector<UBYTE>>{button}));
    EXPECT_EQ(Heard(4101).size(), 1u);
}

TEST_F(IPCtlrLCDScreenManager, PanTexts_LeftAndRight)
{
    char text[16];
    // The number is the distance from the centre at 37, padded so that every text has six
    // characters: 37 - 30 = 7 to the left and 74 - 37 = 37 to the right.
    cIPCtlrLCDScreenManager::PanText(30, text, sizeof text);
    EXPECT_STREQ(text, "L    7");
    cIPCtlrLCDScreenManager::PanText(74, text, sizeof text);
    EXPECT_STREQ(text, "R   37");
}

TEST_F(IPCtlrLCDScreenManager, GainKnob_ShowsGainWidgetOnceForSeveralValues)
{
    SetKnob(eIPCtlrCCGain, sChannelStripKey(eChannelStripInput, 1));
    mScreen->ClearReceived();
    // Neither value comes from the unit, yet the gain widget appears, unlike with pan. 0xBC00 is
    // 14080 above the start at 0x8500, and 14080 * 0.018110795 is just under 255, so it truncates
    // to 254.
    mManager->ContinuousControllerValueChanged(0xBC00, false, false);
    mManager->ContinuousControllerValueChanged(0x8500, false, false);
    Pump();
    EXPECT_EQ(Heard(4107), (std::vector<std::vector<UBYTE>>{{254}, {0}}));
    // Two values were sent but the widget only once, since it was already showing at the second.
    EXPECT_EQ(Heard(4105), (std::vector<std::vector<UBYTE>>{{2}}));
}

TEST_F(IPCtlrLCDScreenManager, AuxSendKnob_ShowsTypeAndNumberInView1)
{
    SetKnob(eIPCtlrCCAuxSendLevel, sChannelStripKey(eChannelStripInput, 2));
    mScreen->ClearReceived();
    // Changing the view sends the new view's texts and east widget, without the knob being touched
    // again.
    mManager->CurrentViewChanged(eLCDViewChannel);
    Pump();
    EXPECT_EQ(Heard(4100), (std::vector<std::vector<UBYTE>>{TextBytes("Aux")}));
    EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("3")}));
    EXPECT_EQ(Heard(4102), (std::vector<std::vector<UBYTE>>{{3}}));
    // The keys view is not the current one here, but it keeps its own east widget, ready for when
    // it is shown again.
    EXPECT_EQ(mManager->GetView(eLCDViewKeys).GetEastWidgetType(), eLCDEastLevel);
}

TEST_F(IPCtlrLCDScreenManager, KnobOnMissingChannel_ClearsTextsAndEast)
{
    SetKnob(eIPCtlrCCDCALevel, sChannelStripKey(eChannelStripDCA, 1));
    EXPECT_EQ(mManager->GetView(eLCDViewKeys).GetEastWidgetType(), eLCDEastDCALevel);
    // Any colour but zero, so that the reset by the next knob can be seen.
    mManager->SetChannelColour(5);
    // Mono group 30 is past the four groups of the test mixer, so the knob has no channel to name
    // and the earlier content must go.
    SetKnob(eIPCtlrCCMixLevel, sChannelStripKey(eChannelStripMonoGroup, 30));
    EXPECT_EQ(mManager->GetChannelColour(), 0);
    EXPECT_STREQ(mManager->GetView(eLCDViewChannel).GetMidAreaText1(), "");
    EXPECT_STREQ(mManager->GetView(eLCDViewChannel).GetMidAreaText2(), "");
    // The DCA knob also sent an east widget, so only the last message tells the state the screen
    // is left in.
    EXPECT_EQ(Heard(4102).back(), std::vector<UBYTE>{0});
}

TEST_F(IPCtlrLCDScreenManager, View2_SendsColourZeroAndLayerKeyTexts)
{
    const cIPCtlrLayerSoftSetting layerSetting(eSoftFunctionIPCtlrLayer, 1, eRGBLEDGreen);
    cTestKeyControl layerKey("Test Layer Key", layerSetting);
    // The layer view must send colour zero even though the channel has this one.
    mManager->SetChannelColour(4);
    mManager->LayerSwitchSoftControlFunctionChanged(&layerKey, 0);
    EXPECT_STREQ(mManager->GetView(eLCDViewLayer).GetNorthText(), "S 1");
    Pump();
    mScreen->ClearReceived();
    mManager->CurrentViewChanged(eLCDViewLayer);
    Pump();
    std::vector<UWORD> order;
    for (const cKVNetMessage& message : mScreen->Received())
        order.push_back(message.mMethod);
    // Checks both the order and that nothing else is sent. Both texts and the colour go before the
    // widgets.
    EXPECT_EQ(order, (std::vector<UWORD>{4100, 4101, 4096, 4098, 4105, 4102}));
    EXPECT_EQ(Heard(4096), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(4100), (std::vector<std::vector<UBYTE>>{TextBytes("Layer")}));
    EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("2")}));
    // The head is a single 0 here, meaning plain text; a button has 1 and its image in front of
    // the text.
    EXPECT_EQ(Heard(4098), (std::vector<std::vector<UBYTE>>{TextBytes("S 1", {0})}));
}

TEST_F(IPCtlrLCDScreenManager, InvalidView_IsTracedAndChangesNothing)
{
    // Delivers and drops what was sent at the start, so that any message heard later would come
    // from the refused view.
    Pump();
    mScreen->ClearReceived();
    cTraceCapture trace;
    // 3 is one past the last view; the manager stays on the keys view it started with.
    mManager->CurrentViewChanged(3);
    Pump();
    EXPECT_TRUE(trace.Contains("View type 3 is not valid"));
    EXPECT_EQ(mManager->GetCurrentView(), eLCDViewKeys);
    EXPECT_TRUE(mScreen->Received().empty());
}

TEST_F(IPCtlrLCDScreenManager, UpperKey_ButtonFollowsLEDOnlyWhenItChanges)
{
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, sChannelStripKey(eChannelStripInput, 0), eRGBLEDBlue);
    // Without a key the LED state has nowhere to go.
    mManager->UpperLEDStateChanged(eRGBLEDBlue);
    cTestKeyControl upperKey("Test Upper Key", sel);
    mManager->UpperSwitchSoftControlFunctionChanged(&upperKey);
    // The repeated blue sends nothing. Only the changes to lit and then to off reach the screen,
    // as 1 and 0.
    mManager->UpperLEDStateChanged(eRGBLEDBlue);
    mManager->UpperLEDStateChanged(eRGBLEDBlue);
    mManager->UpperLEDStateChanged(eRGBLEDOff);
    Pump();
    // Image 4 is the blue button. The exact lists also show that the LED state given before there
    // was a key sent nothing, then or later.
    EXPECT_EQ(Heard(4098), (std::vector<std::vector<UBYTE>>{TextBytes("Sel", {1, 0, 4, 0})}));
    EXPECT_EQ(Heard(4099), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
}

TEST_F(IPCtlrLCDScreenManager, Messages_ColourNameAndMeterFromLinks)
{
    const UBYTE colour = 6;
    // Messages 4109, 4111 and 4112 bring the colour, the name and the meter in, and the manager
    // passes them on as 4096, 4101 and 4104.
    Post(mManager->GetHandle(), 4109, &colour, 1);
    const UBYTE name[] = {'K', 'i', 'c', 'k', 0};
    Post(mManager->GetHandle(), 4111, name, sizeof name);
    // A signed word, high byte first: 0xB000 is 45056, or 45056 - 65536 = -20480.
    const UBYTE meter[] = {0xB0, 0x00}; // -20480: the bottom of the scale
    Post(mManager->GetHandle(), 4112, meter, sizeof meter);
    Pump();
    EXPECT_EQ(Heard(4096), (std::vector<std::vector<UBYTE>>{{6}}));
    EXPECT_EQ(Heard(4101), (std::vector<std::vector<UBYTE>>{TextBytes("Kick")}));
    EXPECT_EQ(Heard(4104), (std::vector<std::vector<UBYTE>>{{0}}));

    // Cut or short payloads are refused.
    mScreen->ClearReceived();
    cTraceCapture trace;
    // Five letters with no closing zero. The name is refused as a whole and not cut, so the
    // earlier "Kick" stays.
    const UBYTE unterminated[] = {'S', 'n', 'a', 'r', 'e'};
    Post(mManager->GetHandle(), 4111, unterminated, sizeof unterminated);
    // One byte of the two that a meter value needs, and below it a colour message with no byte at
    // all.
    Post(mManager->GetHandle(), 4112, meter, 1);
    Post(mManager->GetHandle(), 4109, nullptr, 0);
    Pump();
    EXPECT_TRUE(mScreen->Received().empty());
    EXPECT_STREQ(mManager->GetView(eLCDViewKeys).GetMidAreaText2(), "Kick");
    EXPECT_TRUE(trace.Contains("channel name without its end"));
}

TEST_F(IPCtlrLCDScreenManager, NewSubscriber_GetsCurrentWidgetsOnly)
{
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, sChannelStripKey(eChannelStripInput, 0), eRGBLEDRed);
    cTestKeyControl upperKey("Test Upper Key", sel);
    mManager->UpperSwitchSoftControlFunctionChanged(&upperKey);
    mManager->SetMixChannelColour(9);
    cProbeObject late("Late LCD Screen", 1);
    // The last argument asks for the current content on subscribing; the fixture's own
    // subscriptions leave it out.
    Subscribe(*mManager, late, 4098, 4098, true);
    Subscribe(*mManager, late, 4097, 4097, true);
    Subscribe(*mManager, late, 4105, 4105, true);
    Pump();
    std::vector<std::vector<UBYTE>> heard;
    for (const cKVNetMessage& message : late.Received())
        if (message.mMethod >= 4096)
            heard.push_back(Bytes(message));
    // One answer for each subscription, in the order they were made. There is no lower key, so
    // 4105 gives kind 0 with an empty text, which is two zero bytes.
    EXPECT_EQ(heard, (std::vector<std::vector<UBYTE>>{TextBytes("Sel", {1, 0, 1, 0}), {9}, TextBytes("", {0})}));
}

TEST_F(IPCtlrLCDScreenManager, LinkToLCDScreen_SyncsContentButNotStatesAndMeter)
{
    // Must exist before the link is made, so that it catches the commands.
    cLinkCommandRecorder recorder;
    mManager->LinkToLCDScreen("Unit/IP Controller LCD Screen 01", 0);
    std::vector<std::string> expected;
    // The order is part of the check. The ten content methods come first with a last argument of
    // 1, then 4099, 4106 and 4104 with 0, so the screen does not get those three on linking.
    for (UWORD method : {4096, 4097, 4098, 4100, 4101, 4102, 4103, 4105, 4107, 4108, 4099, 4106, 4104})
    {
        sParameterLinkingCommand command =
            CreateLinkingCommand("Test LCD Screen Manager 01", method, "Unit/IP Controller LCD Screen 01", method,
                                 false, 0, method == 4099 || method == 4106 || method == 4104 ? 0 : 1);
        expected.push_back(cLinkCommandRecorder::Line(command));
    }
    EXPECT_EQ(recorder.Lines(), expected);
}

// The screen's scales against the formulas in double precision, held to the
// byte's range beyond their ends.
TEST(IPCtlrLCDScreenScales, MatchDoubleReferenceOverEveryWord)
{
    // Holds the value to the range first and then cuts the fraction towards zero, so -127.5
    // becomes -127 and not -128.
    auto hold = [](double value, double lowest, double highest) {
        return value <= lowest ? lowest : value >= highest ? highest : std::trunc(value);
    };
    // The counter is an int because a 16-bit word would wrap to 0 after 0xFFFF and the loop would
    // never end.
    for (int v = 0; v <= 0xFFFF; ++v)
    {
        const UWORD word = UWORD(v);
        // Words below 0x5800 give 0, and the 12800 words above it spread over the byte. 0x8000 is
        // 10240 above, so 10240 / 12800 * 255 = 204.
        const double fader = v < 0x5800 ? 0.0 : hold((v - 0x5800) / 12800.0 * 255.0, 0, 255);
        ASSERT_EQ(cIPCtlrLCDScreenManager::FaderValue(word), fader) << v;
        ASSERT_EQ(cIPCtlrLCDScreenManager::GainValue(word), hold((v - 0x8500) * 0.018110795, 0, 255)) << v;
        ASSERT_EQ(cIPCtlrLCDScreenManager::PanValue(word), hold(v * 3.445946 + 0.5 - 128, -128, 127)) << v;
        // Shifts the loop's range to -32768 to 32767, every signed word. The scale runs from
        // -20480 to 0, and halfway, -10240, gives 127.5 and so 127.
        const int m = v - 32768;
        const double meter = m < -20480 ? 0.0 : hold((m + 20480) / 20480.0 * 255.0, 0, 255);
        ASSERT_EQ(cIPCtlrLCDScreenManager::MeterValue(SWORD(m)), meter) << m;
    }
    EXPECT_EQ(cIPCtlrLCDScreenManager::GainValue(0xBC00), 254);
    EXPECT_EQ(cIPCtlrLCDScreenManager::FaderValue(0x8A00), 255);
    EXPECT_EQ(cIPCtlrLCDScreenManager::PanValue(37), 0);
    // 0 + 0.5 - 128 is -127.5, which truncates to -127, so the lowest pan word does not reach
    // -128. Word 200 is far past the top and is held at 127.
    EXPECT_EQ(cIPCtlrLCDScreenManager::PanValue(0), -127);
    EXPECT_EQ(cIPCtlrLCDScreenManager::PanValue(200), 127);
    EXPECT_EQ(cIPCtlrLCDScreenManager::MeterValue(0), 255);
}

TEST(IPCtlrLCDScreenScales, LevelText_TruncatedToATenth)
{
    // 256 words make 1.0, so 2560 above 0x8000 is 10.0. 3251 below is -12.699, which is cut to
    // -12.6 and not rounded to -12.7. 26 words to either side still read 0.0, while 52 read 0.2.
    // Only word 0 is "-Inf "; word 1 already has a number.
    const struct
    {
        UWORD mWord;
        const char* mText;
    } cases[] = {
        {0, "-Inf "},           {0x8000, "  0.0"},      {0x8000 - 26, "  0.0"},   {0x8000 + 26, "  0.0"},
        {0x8000 - 52, " -0.2"}, {0x8000 + 52, "  0.2"}, {0x8000 - 3251, "-12.6"}, {0x8000 + 2560, " 10.0"},
        {1, "-127.9"},
    };
    for (const auto& c : cases)
    {
        char text[16];
        cIPCtlrLCDScreenManager::LevelText(c.mWord, text, sizeof text);
        EXPECT_STREQ(text, c.mText) << c.mWord;
    }
}

TEST(IPCtlrLCDScreenManagerUtility, ShortAndLongTextOfEveryFunction)
{
    // In this table a short text has at most five characters and a long one at most eight.
    // Functions 1 and 22 share the short text "On" and differ only in the long one.
    const struct
    {
        int mFunction;
        const char* mShort;
        const char* mLong;
    } functions[] = {
        {1, "On", "On"},         {2, "Mute", "Mute"},      {3, "Sel", "Sel"},         {4, "Mix", "Mix"},
        {5, "PAFL", "PAFL"},     {6, "P Cmb", "PL Combo"}, {7, "+", "Level +"},       {8, "-", "Level -"},
        {9, "SL +", "Send L +"}, {10, "SL -", "Send L -"}, {11, "Tlk A", "Talkback"}, {12, "Tap T", "T Tempo"},
        {13, "Scene", "Scene"},  {14, "MIDI", "MIDI"},     {15, "P Clr", "PL Clear"}, {16, "Go", "Go"},
        {18, "PSC", "PS Combo"}, {19, "Layer", "Layer"},   {20, "View", "View"},      {21, "M Grp", "Mute Grp"},
        {22, "On", "MG On"},
    };
    const cIPCtlrSurfaceSoftSettingFactory factory;
    for (const auto& f : functions)
    {
        SCOPED_TRACE(f.mFunction);
        const std::unique_ptr<cSoftSetting> setting(factory.CreateBlankSoftSetting(eSoftFunction(f.mFunction)));
        // Makes sure the factory really built the function asked for, or the texts below would be
        // those of another setting.
        ASSERT_EQ(setting->GetFunction(), f.mFunction);
        EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(*setting), f.mShort);
        EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(*setting), f.mLong);
    }

    // Scene control reads its mode; a mode outside the five has the function's own texts.
    const struct
    {
        int mMode;
        const char* mShort;
        const char* mLong;
    } modes[] = {
        {0, "Store", "Store"}, {1, "New", "New"},   {2, "Updt", "Update"},
        {3, "Next", "Next"},   {4, "Prev", "Prev"}, {5, "S Ctl", "S Ctrl"},
    };
    for (const auto& m : modes)
    {
        // Built directly and not through the factory, since the mode has to be chosen.
        const cSceneControlSoftSetting control(eSceneControlMode(m.mMode), eRGBLEDRed);
        EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(control), m.mShort) << m.mMode;
        EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(control), m.mLong) << m.mMode;
    }

    // Past the last function of the table.
    const std::unique_ptr<cSoftSetting> spill(factory.CreateBlankSoftSetting(eSoftFunctionDCASpillActive));
    ASSERT_EQ(spill->GetFunction(), eSoftFunctionDCASpillActive);
    // Starts only after the setting has been made, so the trace must come from asking for its
    // text. The answer is an empty text and not null.
    cTraceCapture trace;
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(*spill), "");
    EXPECT_TRUE(trace.Contains("Unknown Soft Function Type"));
}

TEST(IPCtlrLCDScreenManagerUtility, TextsAndImages)
{
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(cUnusedSoftSetting(eRGBLEDOff)), "");
    const cSceneControlSoftSetting update(eSceneControlUpdate, eRGBLEDRed);
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(update), "Updt");
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(update), "Update");
    const cChannelBasedSoftSetting talk(eSoftFunctionTalkbackAssign, sChannelStripKey(eChannelStripMonoAux, 1),
                                        eRGBLEDRed);
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(talk), "Talkback");
    cTestKeyControl talkKey("Test Talk Key", talk);
    // The channel number is shown counting from one, so aux 1 reads "Aux 2", while a scene number
    // is shown as it is.
    EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(talkKey), "Aux 2");
    const cSceneRecallSoftSetting scene(12, eRGBLEDRed);
    cTestKeyControl sceneKey("Test Scene Key", scene);
    EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(sceneKey), "No. 12");

    // Indexed by colour value. Values 5 to 7 have no image of their own and show green, so a key
    // lit in one of them still looks lit.
    const eLCDButtonImages images[] = {eLCDButtonImageNone,   eLCDButtonImageRed,  eLCDButtonImageGreen,
                                       eLCDButtonImageYellow, eLCDButtonImageBlue, eLCDButtonImageGreen,
                                       eLCDButtonImageGreen,  eLCDButtonImageGreen};
    for (int colour = 0; colour < 8; ++colour)
        EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(eRGBLEDColours(colour)), images[colour]);
    cTraceCapture trace;
    // 8 is one past the last colour: it gives no image and a trace.
    EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(eRGBLEDColours(8)), eLCDButtonImageNone);
    EXPECT_TRUE(trace.Contains("Unknown eRGBLEDColours value"));
}
