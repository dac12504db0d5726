/*
 * Checks what a strip listener passes on to its fader bank, its LCD and its LEDs, and how long
 * temporary texts last. The fixture joins a real strip control to recording fakes, so a test
 * drives the listener and then reads the call logs or the kept display state. Time advances only
 * through explicit ticks. Later tests put the board drivers and the bank on one shared log to fix
 * the order of calls, and cover the gain-reduction LED tables together with the limits of the
 * offline drivers.
 */
#include "ChannelStripFakes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Strips/cChannelGRMeterDisplay.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ChannelListenerTest
{
using namespace ChannelStripFakes;

// The listener gets a different index for its bank and LCD (2) than for its LEDs (6), so a mix-up
// between them shows in the recorded calls.
class ChannelListener : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        sStripConfig config;
        config.mStripType = eChannelStripInput;
        config.mStripNumber = 4;
        mControl = std::make_unique<cChannelStripControl>(
            "Listener Test Strip", cChannelStripControl::cNumberOfBaseParameters, false, config, &mManager, &mEngine);
        // Delivers the name as a message straight to the control. "Kick" is the channel text that
        // later tests expect once a temporary text ends.
        cKVNetMessage name(5);
        name.mMethod = cChannelStripControl::Method(cChannelStripControl::P_NAME);
        name.SetDataBufferString(0, "Kick");
        mControl->EntrypointMessage(name);
        mListener = std::make_unique<cChannelListener>(&mBank, 2, 6, &mDisplay, 2, &mLEDs);
    }
    void TearDown() override
    {
        // The listener goes first, while the control it may be connected to still exists. The
        // control goes before Pump and the base teardown, so the router fixture is still up when
        // it is destroyed.
        mListener.reset();
        mControl.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Stands in for the periodic timer, which makes the time-outs exact and independent of the
    // clock.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            mListener->ActionTick();
    }
    // Reads the line kept by the display driver, whereas GetDisplayText asks the listener;
    // comparing both shows that a text was really sent on.
    std::string MainLine() const { return mDisplay.Strip(2).mLines[iStripDisplayDriver::eLCDRectMainText]; }

    cFakeStripManager mManager;
    cFakeEngineView mEngine;
    cRecordingBank mBank;
    cOfflineStripDisplayDriver mDisplay;
    // Declared ahead of the control and the listener, as are the other fakes, so they outlive both
    // objects that hold pointers to them.
    cOfflineStripLEDDriver mLEDs{12, false};
    std::unique_ptr<cChannelStripControl> mControl;
    std::unique_ptr<cChannelListener> mListener;
};

// Pins the time-out from both sides: the value is still there after 24 ticks and gone after the
// 25th. With a control connected and no restore text, the name of the channel comes back.
TEST_F(ChannelListener, ValueText_StaysTwentyFiveTicks_ThenTheChannelTextReturns)
{
    mListener->Connect(mControl.get());
    mListener->SetTextWithTimeout("-3.0", nullptr);
    EXPECT_EQ("-3.0", MainLine());
    Ticks(24);
    EXPECT_STREQ("-3.0", mListener->GetDisplayText());
    Ticks(1);
    EXPECT_STREQ("Kick", mListener->GetDisplayText());
    EXPECT_EQ("Kick", MainLine());

    // A newer text restarts the count.
    mListener->SetTextWithTimeout("-2.0", nullptr);
    // 20 ticks here and 24 below make 44, well past 25, so the second text can only still be there
    // if its own count started from the beginning.
    Ticks(20);
    mListener->SetTextWithTimeout("-1.0", nullptr);
    Ticks(24);
    EXPECT_STREQ("-1.0", mListener->GetDisplayText());
    Ticks(1);
    EXPECT_STREQ("Kick", mListener->GetDisplayText());

    // SetText cancels a running time-out.
    mListener->SetTextWithTimeout("-6.0", nullptr);
    mListener->SetText("Other");
    EXPECT_EQ(0, mListener->GetTextTimeout());
    // More than a full time-out. If the earlier count were still running, "Other" would have been
    // replaced by "Kick".
    Ticks(30);
    EXPECT_STREQ("Other", mListener->GetDisplayText());
}

// Starts without a connected control, so the text that returns can only be the one handed in by
// the caller.
TEST_F(ChannelListener, RestoreText_IsKeptAsACopy_AndShownWithoutAControl)
{
    char label[8] = "1k";
    mListener->SetTextWithTimeout("+3.0", label);
    // Overwrites the caller's buffer while the time-out runs. "1k" can return only if the listener
    // copied the characters instead of keeping the pointer.
    std::strcpy(label, "gone");
    Ticks(25);
    EXPECT_STREQ("1k", mListener->GetDisplayText());

    // Without a control and a restore text the value text stays.
    mListener->SetTextWithTimeout("+4.0", nullptr);
    Ticks(25);
    EXPECT_STREQ("+4.0", mListener->GetDisplayText());

    mListener->Connect(mControl.get());
    mListener->WriteGainTextWithTimeout(0x8500, nullptr);
    // The formatted gain is padded on the left, and the comparison includes those spaces.
    EXPECT_STREQ("  5.0", mListener->GetDisplayText());
    // Restores the channel text at once and also ends the time-out, so no later tick changes the
    // display again.
    mListener->UpdateText();
    EXPECT_STREQ("Kick", mListener->GetDisplayText());
    EXPECT_EQ(0, mListener->GetTextTimeout());
}

// The LCD bar takes at most 31 segments: 31 passes unchanged, while 32 and 105 both arrive as 31.
// For the off type the segment count is not passed on at all.
TEST_F(ChannelListener, LowerDisplay_ClampsSegmentsForTheLCD_AndRefusesUnknownTypes)
{
    struct sCase
    {
        eLowerDisplayType mType;
        UBYTE mSegments;
        const char* mCall;
    };
    const sCase cases[] = {
        {LOWER_DISPLAY_GAIN, 12, "ShowGain(2,12)"},     {LOWER_DISPLAY_TRIM, 31, "ShowTrim(2,31)"},
        {LOWER_DISPLAY_PAN, 105, "ShowPan(2,31)"},      {LOWER_DISPLAY_LEVEL, 32, "ShowLev(2,31)"},
        {LOWER_DISPLAY_GENERIC, 0, "ShowGeneric(2,0)"}, {LOWER_DISPLAY_OFF, 9, "EyebrowOff(2)"},
    };
    for (const sCase& c : cases)
    {
        mDisplay.ClearCalls();
        mListener->SetLowerDisplay(c.mType, c.mSegments);
        EXPECT_EQ(std::vector<std::string>{c.mCall}, mDisplay.Calls());
        EXPECT_EQ(c.mType, mListener->GetLowerDisplayType());
    }
    // Both logs are emptied because the bank has been collecting calls from the six cases above.
    mDisplay.ClearCalls();
    mBank.mCalls.clear();
    cTraceCapture trace;
    // The LCD gets no call for an unknown type, but the bank is still told, with the raw value 9.
    mListener->SetLowerDisplay(static_cast<eLowerDisplayType>(9), 3);
    EXPECT_TRUE(trace.Contains("Unknown LowerDisplayType"));
    EXPECT_TRUE(mDisplay.Calls().empty());
    EXPECT_EQ(std::vector<std::string>{"Lower(2,9)"}, mBank.mCalls);
}

// Each row gives the channel type text, then the mix channel text. They can differ: a wedge shows
// "PAFL" as its type and "Wdg" as its mix text. An unassigned type value blanks both lines and is
// still kept as the strip's type.
TEST_F(ChannelListener, TypeTexts_MatchTheTables)
{
    const std::pair<eChannelStripType, std::pair<const char*, const char*>> rows[] = {
        {eChannelStripNone, {"", ""}},
        {eChannelStripInput, {"Ip", "Ip"}},
        {eChannelStripMonoGroup, {"Grp", "Grp"}},
        {eChannelStripStereoGroup, {"Grp", "Grp"}},
        {eChannelStripMonoAux, {"Aux", "Aux"}},
        {eChannelStripStereoAux, {"Aux", "Aux"}},
        {eChannelStripMonoFXSend, {"FX", "FX"}},
        {eChannelStripStereoFXSend, {"FX", "FX"}},
        {eChannelStripMain, {"Main", ""}},
        {eChannelStripMonoMatrix, {"Mtx", "Mtx"}},
        {eChannelStripStereoMatrix, {"Mtx", "Mtx"}},
        {eChannelStripFXReturn, {"FXRet", "FXR"}},
        {eChannelStripDCA, {"DCA", "DCA"}},
        {eChannelStripMonoWedge, {"PAFL", "Wdg"}},
        {eChannelStripStereoIEM, {"PAFL", "IEM"}},
        {eChannelStripMIDI, {"MIDI", ""}},
        {static_cast<eChannelStripType>(9), {"", ""}},
    };
    for (const auto& row : rows)
    {
        mListener->SetChannelType(row.first);
        mListener->SetMixChannelIcon(row.first);
        EXPECT_EQ(row.second.first, mDisplay.Strip(2).mLines[iStripDisplayDriver::eLCDRectChannelType]) << row.first;
        EXPECT_EQ(row.second.second, mDisplay.Strip(2).mLines[iStripDisplayDriver::eLCDRectMixChannel]) << row.first;
        EXPECT_EQ(row.first, mListener->GetChannelStripType());
    }
}

// A repeated true reaches the LED again but not the bank, so three calls give three LED entries
// and two bank entries.
TEST_F(ChannelListener, Peaking_TellsTheBankOnChange_AndTheLEDEveryTime)
{
    mListener->SetPeaking(true);
    mListener->SetPeaking(true);
    mListener->SetPeaking(false);
    EXPECT_EQ((std::vector<std::string>{"Peaking(2,1)", "Peaking(2,0)"}), mBank.mCalls);
    EXPECT_EQ((std::vector<std::string>{"SetChannelPeakLED(6,1)", "SetChannelPeakLED(6,1)", "SetChannelPeakLED(6,0)"}),
              mLEDs.Calls());

    mListener->SetColour(static_cast<eLCDBacklightColours>(3));
    EXPECT_EQ(3, mLEDs.GetBacklight(6));
    EXPECT_EQ(3, mListener->GetColour());
}

// Board drivers that write into the fader bank's log, to show which is told first.
class cSharedLogDisplay : public iStripDisplayDriver
{
public:
    // Keeps a reference, so the log must outlive the driver; the test passes the call list of the
    // fixture's bank.
    explicit cSharedLogDisplay(std::vector<std::string>& log)
        : mLog(log)
    {
    }
    void SetText(UBYTE, eLCDRect line, const char*, UBYTE, UBYTE) override
    {
        // Logs the line number but neither strip nor text, since only the place in the sequence
        // matters here.
        mLog.push_back("LCD text " + std::to_string(line));
    }
    void SetIcon(UBYTE, eLCDIcon icon, bool) override { mLog.push_back("LCD icon " + std::to_string(icon)); }
    void SetDCA(UBYTE, bool) override { mLog.push_back("LCD DCA"); }
    void EyebrowOff(UBYTE) override { mLog.push_back("LCD bar"); }
    void ShowGain(UBYTE, UBYTE) override { mLog.push_back("LCD bar"); }
    void ShowTrim(UBYTE, UBYTE) override { mLog.push_back("LCD bar"); }
    void ShowPan(UBYTE, UBYTE) override { mLog.push_back("LCD bar"); }
    void ShowLev(UBYTE, UBYTE) override { mLog.push_back("LCD bar"); }
    void ShowGeneric(UBYTE, UBYTE) override { mLog.push_back("LCD bar"); }

private:
    std::vector<std::string>& mLog;
};

// LED counterpart of the display above, writing to the same log so that the calls of both boards
// and the bank form a single sequence.
class cSharedLogLEDs : public iStripLEDDriver
{
public:
    explicit cSharedLogLEDs(std::vector<std::string>& log)
        : mLog(log)
    {
    }
    void SetLCDisplayColour(UBYTE, eLCDBacklightColours) override { mLog.push_back("LED backlight"); }
    void SetChannelPeakLED(UBYTE, bool) override { mLog.push_back("LED peak"); }
    void SetGRMeterLEDs(UBYTE, UBYTE) override { mLog.push_back("LED GR"); }
    bool GetIsTenvi() const override { return false; }

private:
    std::vector<std::string>& mLog;
};

// One vector collects the calls of all three receivers, so its order is the order in which they
// were told.
TEST_F(ChannelListener, BoardsAreToldBeforeTheBank_ExceptForTextsAndPeaking)
{
    cSharedLogDisplay display(mBank.mCalls);
    cSharedLogLEDs leds(mBank.mCalls);
    // A listener local to the test, using index 7 for the bank. It is declared after the two
    // drivers and is therefore destroyed before them.
    cChannelListener strip(&mBank, 7, 7, &display, 3, &leds);
    strip.SetOnIcon(true);
    strip.SetPreIcon(true);
    strip.SetLowerDisplay(LOWER_DISPLAY_GAIN, 3);
    strip.SetChannelType(eChannelStripDCA);
    strip.SetInDCAGroup(true);
    strip.SetSafeIcon(true);
    strip.SetColour(static_cast<eLCDBacklightColours>(2));
    strip.SetText("A");
    strip.SetTextWithTimeout("B", nullptr);
    strip.SetPeaking(true);
    // In the icon, bar, type, DCA and colour steps the board entry precedes the bank entry. Both
    // texts and the peaking step have the bank first.
    const std::vector<std::string> expected = {
        "LCD icon 3",    "OnIcon(7,1)", "LCD icon 4",    "PreIcon(7,1)", "LCD bar",      "Lower(7,1)",    "LCD text 0",
        "Type(7,13)",    "LCD DCA",     "InDCA(7,1)",    "LCD icon 2",   "Safe(7,1)",    "LED backlight", "Colour(7,2)",
        "Text(7,\"A\")", "LCD text 1",  "Text(7,\"B\")", "LCD text 1",   "Peaking(7,1)", "LED peak",
    };
    EXPECT_EQ(expected, mBank.mCalls);
}

// The strip joins a DCA group beforehand so that the icon is on and its removal can be seen. The
// log is then cleared, leaving only what HideAll sends, in exactly this order.
TEST_F(ChannelListener, HideAll_BlanksTheStrip)
{
    mListener->SetInDCAGroup(true);
    mBank.mCalls.clear();
    mListener->HideAll();
    EXPECT_EQ((std::vector<std::string>{"Fader(2,0)", "Mix(2,0)", "Mute(2,0)", "PAFL(2,0)", "Meter(2,-24576,1)",
                                        "Text(2,\"\")", "InDCA(2,0)"}),
              mBank.mCalls);
    EXPECT_FALSE(mDisplay.Strip(2).mIcons[iStripDisplayDriver::eLCDIconDCA]);
}

// Values for the last valid ID read back as stored. Unknown IDs yield 0 or false instead of
// reaching a stored entry, and each such call leaves a trace.
TEST_F(ChannelListener, CustomRotaryQueries_RefuseAnUnknownId)
{
    mListener->SetCustomRotaryRange(eCustomRotary3, 0x5800, 0x8A00, true);
    mListener->SetCustomRotaryValue(eCustomRotary3, 0x8000);
    EXPECT_EQ(0x8000, mListener->GetCustomRotaryValue(eCustomRotary3));
    EXPECT_EQ(0x5800, mListener->GetCustomRotaryRangeLower(eCustomRotary3));
    EXPECT_EQ(0x8A00, mListener->GetCustomRotaryRangeUpper(eCustomRotary3));
    EXPECT_TRUE(mListener->GetCustomRotaryRangeLevelType(eCustomRotary3));

    cTraceCapture trace;
    EXPECT_EQ(0, mListener->GetCustomRotaryValue(eCustomRotaryNone));
    // 200 and -1 cover values far above and below the valid range, next to eCustomRotaryNone,
    // which is 4 and lies just past the last rotary.
    EXPECT_EQ(0, mListener->GetCustomRotaryRangeUpper(static_cast<eCustomRotaryId>(200)));
    EXPECT_FALSE(mListener->GetCustomRotaryRangeLevelType(static_cast<eCustomRotaryId>(-1)));
    mListener->SetCustomRotaryValue(eCustomRotaryNone, 1);
    // Three queries and one setter were called with unknown IDs, so the setter has to trace as
    // well.
    EXPECT_EQ(4, trace.CountPrinted("Unknown Custom Rotary ID"));
    EXPECT_TRUE(trace.Contains("Unknown Custom Rotary ID: 4"));
}

TEST_F(ChannelListener, EventsReachTheConnectedControl)
{
    cFakeStripManager& manager = mManager;
    // Switched off before any event, because a fader move could otherwise start a value text and
    // leave a time-out running.
    manager.mDisplayValues = false;
    mListener->Connect(mControl.get());
    mListener->SurfaceMute(true);
    mListener->SurfacePAFL(true);
    mListener->SurfaceFader(0x7000);
    EXPECT_TRUE(mControl->GetMute());
    EXPECT_TRUE(mControl->GetPAFL());
    EXPECT_EQ(0x7000, mControl->GetMainLevel());
    // No value text while the display-values option is off.
    EXPECT_EQ(0, mListener->GetTextTimeout());
}

// ---- gain-reduction LEDs ----------------------------------------------------------------

TEST_F(ChannelListener, GainReductionLEDs_FollowTheThresholdTablesOfBothVariants)
{
    struct sRow
    {
        SWORD mValue;
        UBYTE mSix;
        UBYTE mFour;
    };
    // Values come in pairs on either side of a threshold, and a limit itself still belongs to the
    // lower count: -256 lights nothing, -257 lights one LED. Six LEDs step below -256, -768,
    // -1280, -2048, -4096 and -5120; four LEDs step below -256, -768, -1536 and -3072.
    const sRow rows[] = {
        {0, 0, 0},     {-256, 0, 0},  {-257, 1, 1},  {-768, 1, 1},  {-769, 2, 2},  {-1280, 2, 2},
        {-1281, 3, 2}, {-1536, 3, 2}, {-1537, 3, 3}, {-2048, 3, 3}, {-2049, 4, 3}, {-3072, 4, 3},
        {-3073, 4, 4}, {-4096, 4, 4}, {-4097, 5, 4}, {-5120, 5, 4}, {-5121, 6, 4}, {-32767, 6, 4},
    };
    // The second argument selects the reduced variant with four gain-reduction LEDs per strip; the
    // first is the number of strips.
    cOfflineStripLEDDriver full(12, false);
    cOfflineStripLEDDriver reduced(12, true);
    cChannelGRMeterDisplay sixLEDs("Control Surface GR Meter 04", &full, 3, false);
    cChannelGRMeterDisplay fourLEDs("Control Surface GR Meter 05", &reduced, 4, true);
    for (const sRow& row : rows)
    {
        // The two displays get different second arguments, and the expected counts depend on the
        // first one only.
        sixLEDs.NewMeterValueLog(row.mValue, 0);
        fourLEDs.NewMeterValueLog(row.mValue, -32767);
        EXPECT_EQ(row.mSix, full.GetGRLEDs(3)) << row.mValue;
        EXPECT_EQ(row.mFour, reduced.GetGRLEDs(4)) << row.mValue;
    }
    EXPECT_EQ(0x7FFF, sixLEDs.GetAttackStep());
    EXPECT_EQ(-32767, sixLEDs.GetDecayStep());

    // The offline board keeps to its LEDs and strips.
    cTraceCapture trace;
    // Asking for 6 LEDs on the reduced board is limited to the 4 it has.
    reduced.SetGRMeterLEDs(4, 6);
    EXPECT_EQ(4, reduced.GetGRLEDs(4));
    // With 12 strips the valid indices are 0 to 11, so 12 is the first one refused. Meters and
    // peak LEDs report this with different trace texts.
    full.SetGRMeterLEDs(12, 1);
    EXPECT_TRUE(trace.Contains("Unknown GR MeterID 12"));
    full.SetChannelPeakLED(40, true);
    EXPECT_TRUE(trace.Contains("Unknown Strip ID 40"));
    EXPECT_TRUE(reduced.GetIsTenvi());
}
} // namespace ChannelListenerTest

// ---- the offline board drivers under a strip -------------------------------------------

namespace ChannelListenerTest
{
// Runs the offline drivers directly, then beneath a listener, and reads the result back from the
// drivers themselves.
TEST(OfflineStripDrivers, KeepWhatTheStripsShow)
{
    auto offlineLEDs = std::make_unique<cOfflineStripLEDDriver>(12, true);
    auto offlineDisplayOwner = std::make_unique<cOfflineStripDisplayDriver>();
    // A plain pointer for reading the display. The owner above is declared before the strip and so
    // outlives it.
    cOfflineStripDisplayDriver* offlineDisplay = offlineDisplayOwner.get();
    // The compact panel: 12 strips and the reduced gain-reduction meters.
    EXPECT_TRUE(offlineLEDs->GetIsTenvi());
    cTraceCapture traces;
    // 11 is the last valid strip and is kept; 12 in the next call is only traced.
    offlineLEDs->SetChannelPeakLED(11, true);
    offlineLEDs->SetChannelPeakLED(12, true);
    EXPECT_TRUE(offlineLEDs->GetPeakLED(11));
    EXPECT_TRUE(traces.Contains("Unknown Strip ID 12"));
    offlineLEDs->SetGRMeterLEDs(0, 6);
    EXPECT_EQ(4, offlineLEDs->GetGRLEDs(0));

    cRecordingBank bank;
    // The three indices differ on purpose: 0 for the bank, 11 for the LEDs and 3 for the LCD,
    // which is why the texts are looked up on display strip 3.
    cChannelListener strip(&bank, 0, 11, offlineDisplay, 3, offlineLEDs.get());
    strip.SetText("Vocal");
    strip.SetChannelType(eChannelStripInput);
    EXPECT_EQ("Vocal", offlineDisplay->Strip(3).mLines[iStripDisplayDriver::eLCDRectMainText]);
    EXPECT_EQ("Ip", offlineDisplay->Strip(3).mLines[iStripDisplayDriver::eLCDRectChannelType]);
}
} // namespace ChannelListenerTest
