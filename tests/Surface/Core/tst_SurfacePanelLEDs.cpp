/*
 * Tests the output side of the surface panel: plain and coloured LEDs, segment meters, brightness
 * groups and the board drivers that the default factory hooks build. LED and meter drivers draw on
 * a recording board, so a test can compare what is shown and how often a bar is redrawn. The USB
 * drivers register with a cUSBManager made inside the test, and a recording device catches the
 * frames they write. For brightness, SetGenBrightness stores a level and marks its group, and
 * USBSetup clears the marks, so its place between two steps matters.
 */
#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMeterNet.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/cDigitalInputOutput.h"
#include "Surface/Core/Panel/cLEDBrightnessUSBDriver.h"
#include "Surface/Core/Root/cSurfaceHardwareDiscovery.h"
#include "Surface/Core/Panel/cSurfaceLEDDriver.h"
#include "Surface/Core/Panel/cSurfaceMacAddressManager.h"
#include "Surface/Core/Panel/cSurfaceMeterDisplayDriver.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Hardware/iSurfaceCardParts.h"
#include "Surface/Core/Panel/iSurfaceKeyParts.h"
#include "Surface/Core/Panel/cSurfaceRGBLEDDriver.h"
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"
#include "Surface/Core/Panel/iPanelLEDBoard.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace SurfacePanelLEDsTest
{
// A key/LED board that remembers what each LED shows and every bar drawn.
class cRecordingPanel : public iPanelLEDBoard
{
public:
    bool GetSwitchValue(UBYTE, UBYTE) const override { return false; }
    // Keeps the latest state per byte and mask. An LED that was never written has no entry, which
    // a test can tell from a dark one by asking count() before it uses operator[], since that
    // would add a false entry.
    void SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit) override { mLEDs[{ledByte, ledMask}] = lit; }
    void SetRGBLEDValue(UWORD ledByte, bool upper, eRGBLEDColours colour) override
    {
        mColours[{ledByte, upper}] = colour;
    }
    // Bars are appended rather than overwritten, because the meter test counts redraws as well as
    // comparing them.
    void SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak) override { mBars.push_back({meter, level, peak}); }

    struct sBar
    {
        UBYTE mMeter;
        UBYTE mLevel;
        UBYTE mPeak;
        bool operator==(const sBar& other) const
        {
            return mMeter == other.mMeter && mLevel == other.mLevel && mPeak == other.mPeak;
        }
    };
    std::map<std::pair<UWORD, UBYTE>, bool> mLEDs;
    std::map<std::pair<UWORD, bool>, int> mColours;
    std::vector<sBar> mBars;
};

// GoogleTest finds this by the namespace of sBar, so it has to stay in the same one. The casts to
// int matter: a UBYTE would be printed as a character.
void PrintTo(const cRecordingPanel::sBar& bar, std::ostream* os)
{
    *os << "meter " << int(bar.mMeter) << " level " << int(bar.mLevel) << " peak " << int(bar.mPeak);
}
} // namespace SurfacePanelLEDsTest

using namespace SurfacePanelLEDsTest;

// Gives each test a router, a fresh storage file in a temporary directory and an empty recording
// board. The board is a member, so it outlives the drivers that a test body builds on it.
class SurfacePanelLEDs : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x1000, false, true);
    }
    void TearDown() override
    {
        // Drivers built on this storage are locals of the tests and are gone by now. The Pump()
        // lets the router work off what is left before the base fixture goes.
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingPanel mPanel;
};

TEST_F(SurfacePanelLEDs, LED_IsDarkUntilWritten_AndADisabledLEDOnlyStores)
{
    cSurfaceLEDDriver led("Test Panel LED", &mPanel, 21, 0x08);
    const std::pair<UWORD, UBYTE> at{21, 0x08};
    // Proves that the constructor wrote the LED. Without this check the next line would pass for
    // an untouched LED too, as operator[] adds a missing entry as false.
    ASSERT_EQ(mPanel.mLEDs.count(at), 1u);
    EXPECT_FALSE(mPanel.mLEDs[at]);
    // Any value but 0 counts as lit; the 5 reaches the board as plain true.
    led.WriteLed(5);
    EXPECT_TRUE(mPanel.mLEDs[at]);
    // Disabling darkens a lit LED at once but keeps its value.
    led.SetEnabled(false);
    EXPECT_FALSE(mPanel.mLEDs[at]);
    // Both writes are stored without reaching the board. The later one, 1, is what
    // SetEnabled(true) brings out below.
    led.WriteLed(0);
    led.WriteLed(1);
    EXPECT_FALSE(mPanel.mLEDs[at]);
    led.SetEnabled(true);
    EXPECT_TRUE(mPanel.mLEDs[at]);

    // Through its object: a value message lights it.
    const UBYTE off = 0;
    Post(led.GetAudioObject()->GetHandle(), M_LED_VALUE, &off, 1);
    Pump();
    EXPECT_FALSE(mPanel.mLEDs[at]);
}

TEST_F(SurfacePanelLEDs, ColourLED_ShowsItsColourOnlyWhileEnabled)
{
    cSurfaceRGBLEDDriver led("Test Colour LED", &mPanel, 27, true);
    const std::pair<UWORD, bool> at{27, true};
    EXPECT_EQ(mPanel.mColours[at], eRGBLEDOff);
    led.SetEnabled(false);
    // Stored while disabled, so the board still shows off; enabling shows yellow without another
    // write.
    led.WriteLed(eRGBLEDYellow);
    EXPECT_EQ(mPanel.mColours[at], eRGBLEDOff);
    led.SetEnabled(true);
    EXPECT_EQ(mPanel.mColours[at], eRGBLEDYellow);
    led.WriteLed(eRGBLEDWhite);
    EXPECT_EQ(mPanel.mColours[at], eRGBLEDWhite);
}

TEST(SurfaceMeterSegments, CountTheThresholdsTheShiftedLevelExceeds)
{
    struct sCase
    {
        int mLevel;
        UBYTE mFull;
        UBYTE mCompact;
    };
    // The levels sit on both sides of a threshold. With the offset of 4608, -14848 becomes -10240,
    // which is the lowest threshold itself and lights nothing, while -14847 becomes -10239 and
    // lights one segment. -4608 becomes 0 and exceeds 14 full thresholds, -4607 exceeds 15.
    const sCase cases[] = {
        {-32768, 0, 0}, {-14848, 0, 0}, {-14847, 1, 1}, {-4608, 14, 5},
        {-4607, 15, 6}, {-1536, 20, 8}, {0, 21, 9},     {32767, 21, 9},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLevel);
        const int x = c.mLevel + cSurfaceMeterDisplayDriver::cLevelOffset;
        EXPECT_EQ(cSurfaceMeterDisplayDriver::SegmentsFor(x, false), c.mFull);
        EXPECT_EQ(cSurfaceMeterDisplayDriver::SegmentsFor(x, true), c.mCompact);
    }
}

// Each threshold of both tables: a value at it lights the segments below it,
// one step above it lights one more.
TEST(SurfaceMeterSegments, EveryThresholdOfBothTablesIsExceededStrictly)
{
    // Both tables must stay in ascending order, since index i is also the number of segments
    // expected at threshold i. The compact table takes nine of the full table's values.
    const int full[21] = {-10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688, -2304, -1920, -1536,
                          -1152,  -768,  -384,  0,     384,   768,   1152,  1536,  2304,  3072};
    const int compact[9] = {-10240, -5120, -3072, -1536, -768, 0, 768, 1536, 3072};
    for (int i = 0; i < 21; ++i)
    {
        EXPECT_EQ(cSurfaceMeterDisplayDriver::SegmentsFor(full[i], false), i) << "at full threshold " << full[i];
        EXPECT_EQ(cSurfaceMeterDisplayDriver::SegmentsFor(full[i] + 1, false), i + 1) << "past " << full[i];
    }
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(cSurfaceMeterDisplayDriver::SegmentsFor(compact[i], true), i)
            << "at compact threshold " << compact[i];
        EXPECT_EQ(cSurfaceMeterDisplayDriver::SegmentsFor(compact[i] + 1, true), i + 1) << "past " << compact[i];
    }
}

TEST_F(SurfacePanelLEDs, Meter_RedrawsOnlyWhenItsSegmentsChange)
{
    cSurfaceMeterDisplayDriver meter("Test Panel Meter", &mPanel, 4, false);
    using sBar = cRecordingPanel::sBar;
    // Building the meter draws one empty bar, so the board does not keep an older picture.
    EXPECT_EQ(mPanel.mBars, std::vector<sBar>({{4, 0, 0}}));
    mPanel.mBars.clear();

    // The level becomes 0 + 4608 and exceeds all 21 thresholds. The peak becomes -6000 + 4608 =
    // -1392, which is past -1536 but not -1152, hence segment 11.
    meter.NewMeterValueLog(0, -6000); // peak x = -1392: segment 11
    meter.NewMeterValueLog(0, -6000);
    // 4618 still gives 21 segments and -1393 still gives 11, so nothing is drawn: the comparison
    // is between segments, not raw values.
    meter.NewMeterValueLog(10, -6001);   // same segments
    meter.NewMeterValueLog(-4608, -700); // peaks above -768 show none
    meter.NewMeterValueLog(-32768, -32768);
    // Five values, three bars: the second and third call changed no segment.
    EXPECT_EQ(mPanel.mBars, std::vector<sBar>({{4, 21, 11}, {4, 14, 0}, {4, 0, 0}}));

    cSurfaceMeterDisplayDriver compact("Test Compact Meter", &mPanel, 0, true);
    // Drops the empty bar that the compact meter drew when it was built.
    mPanel.mBars.clear();
    // The peak becomes exactly 0, which exceeds five of the nine compact thresholds; the one at 0
    // must be passed, not met.
    compact.NewMeterValueLog(0, -4608);
    EXPECT_EQ(mPanel.mBars, std::vector<sBar>({{0, 9, 5}}));
    EXPECT_EQ(compact.GetLitSegments(), 9);
    EXPECT_EQ(compact.GetPeakSegment(), 5);
}

// A panel meter's ballistics: a rise at once, a fall of 1.5 dB (384 units)
// per update, no peak hold, a hold count of 20.
TEST_F(SurfacePanelLEDs, Meter_RisesAtOnceFallsOneAndAHalfDecibelsAnUpdateAndHoldsNoPeak)
{
    cSurfaceMeterDisplayDriver meter("Test Ballistics Meter", &mPanel, 2, false);
    auto* net = dynamic_cast<cMeterNet*>(meter.GetAudioObject());
    ASSERT_NE(net, nullptr);
    EXPECT_FALSE(net->IsPeakHold());
    EXPECT_EQ(net->GetHoldTime(), 20);
    const auto send = [&](SWORD level) {
        // The level goes high byte first, -6000 as 0xE8 0x90. It is made a UWORD before the shift,
        // so the sign does not get in the way.
        const UBYTE payload[3] = {UBYTE(UWORD(level) >> 8), UBYTE(level), 0};
        Post(net->GetHandle(), M_METER_VALUE, payload, 3);
        Pump();
    };
    send(-6000); // the first value is shown as it comes
    ASSERT_EQ(net->GetDisplayedValue(), -6000);
    send(0);
    EXPECT_EQ(net->GetDisplayedValue(), 0) << "a rise is shown at once";
    const SWORD falls[] = {-384, -768, -1152};
    for (SWORD expected : falls)
    {
        // The target lies far below, yet each message moves the display by one step of 384: 0,
        // -384, -768, -1152.
        send(-32767);
        EXPECT_EQ(net->GetDisplayedValue(), expected);
        EXPECT_EQ(net->GetPeak(), expected) << "without peak hold the peak is the level shown";
    }
    // From -1152 this is a fall of 148, less than the step of 384, so the display lands on the
    // value and does not overshoot.
    send(-1300);
    EXPECT_EQ(net->GetDisplayedValue(), -1300) << "a fall of less than a step is shown whole";
}

TEST_F(SurfacePanelLEDs, Brightness_IsClampedPerGroup_AndMarksOnlyChanges)
{
    cUSBManager bus(nullptr, "");
    cLEDBrightnessUSBDriver driver(&bus, *mStorage);
    // Lets the router deliver what building the driver posted, so the name can be looked up and
    // the starting levels compared.
    Pump();
    ASSERT_NE(gRegistryRouter->LookupHandle("LED Brightness"), KVNet::cNoHandle);
    // "LED Brightness" hands over its levels when it is built: from a fresh
    // store LEDs, strip displays and touch screen 512, backlights 20, the LED
    // strip 512 at balance 512, all ten groups.
    const UWORD fresh[10] = {512, 512, 512, 512, 20, 1024, 512, 0, 512, 512};
    for (UBYTE group = 0; group < 10; ++group)
        EXPECT_EQ(driver.GetBrightness(group), fresh[group]) << int(group);
    EXPECT_TRUE(driver.GetPWMEnable());
    EXPECT_TRUE(driver.IsPWMEnableChanged());
    ASSERT_EQ(bus.GetNumberOfDrivers(), 1);
    EXPECT_EQ(bus.GetDriverPort(0), 32);
    EXPECT_EQ(bus.GetDriverKickInterval(0), 0);
    // USBSetup takes the pending marks with it: the PWM enable counted as changed before this call
    // and does not after it.
    EXPECT_FALSE(driver.USBSetup());
    EXPECT_EQ(driver.GetChangedGroups(), 0);
    EXPECT_FALSE(driver.IsPWMEnableChanged());

    struct sCase
    {
        UBYTE mGroup;
        SWORD mLevel;
        UWORD mStored;
        UWORD mMarked; // bit n for group n
    };
    // The cases share one driver, so their order matters: each starts from the level the last case
    // left in its group. Levels are held to 0 to 1024. Group 1 turns 8 into 0 but keeps 9, whereas
    // group 8 keeps 8. Storing 1024 again in group 3 sets no mark, yet 1025 in group 9 sets one
    // although 1024 was stored already.
    const sCase cases[] = {
        {1, 8, 0, 0x002},     {1, 9, 9, 0x002}, {1, 9, 9, 0},           {3, 2000, 1024, 0x008}, {3, 1024, 1024, 0},
        {0, 300, 300, 0x001}, {0, 0, 0, 0x001}, {5, -200, 0, 0x020},    {2, 1025, 1024, 0x004}, {7, 1, 1, 0x080},
        {8, 8, 8, 0x100},     {9, 1, 1, 0x200}, {9, 1024, 1024, 0x200}, {9, 1025, 1024, 0x200},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "group " << int(c.mGroup) << " level " << c.mLevel);
        // Clears the mark of the case before, so that GetChangedGroups() shows this case alone.
        driver.USBSetup();
        driver.SetGenBrightness(c.mGroup, c.mLevel);
        EXPECT_EQ(driver.GetBrightness(c.mGroup), c.mStored);
        EXPECT_EQ(driver.GetChangedGroups(), c.mMarked);
    }

    cTraceCapture traces;
    driver.USBSetup();
    // Groups run from 0 to 9, so 10 is the first one refused. It is traced and sets no mark.
    driver.SetGenBrightness(10, 500);
    EXPECT_EQ(driver.GetChangedGroups(), 0);
    EXPECT_TRUE(traces.Contains("Invalid LED group 10"));

    driver.SetRecallFilter(true);
    EXPECT_TRUE(driver.GetSettingObject()->GetRecallFilter());
    // PWM was on already, so enabling it again is no change and leaves no mark.
    driver.LEDPWMEnable(true);
    EXPECT_FALSE(driver.IsPWMEnableChanged());
}

TEST_F(SurfacePanelLEDs, BrightnessFrames_AndTheirShortWrite)
{
    cUSBManager bus(nullptr, "");
    cRecordingUSBDevice device;
    bus.AttachDevice(&device);
    {
        cLEDBrightnessUSBDriver driver(&bus, *mStorage);
        driver.SetGenBrightness(4, 0x0123);
        driver.USBWriteDutyCycle(4);
        driver.USBWritePWMEnable();
        // Two writes in all: neither building the driver nor SetGenBrightness() sends a frame. The
        // level 0x0123 leaves high byte first, as the last two bytes.
        ASSERT_EQ(device.mWrites.size(), 2u);
        EXPECT_EQ(device.mWrites[0], std::vector<UBYTE>({0x00, 0x06, 0x0D, 0x04, 0x01, 0x23}));
        EXPECT_EQ(device.mWrites[1], std::vector<UBYTE>({0x00, 0x04, 0x13, 0x01}));

        cTraceCapture traces;
        // A failed write is reported in the trace and nowhere else, as the call returns no result
        // that is used here.
        device.mFailWrites = true;
        driver.USBWritePWMEnable();
        EXPECT_TRUE(traces.Contains("Error Tx File"));
    }
    Pump();
    // The driver ended with the block above, and both its registrations must be gone: the router
    // name, once pumped, and the place on the bus.
    EXPECT_EQ(gRegistryRouter->LookupHandle("LED Brightness"), KVNet::cNoHandle);
    EXPECT_EQ(bus.GetNumberOfDrivers(), 0);
}

TEST(SurfaceMacAddresses, FixedValuesAreLoggedOnce_AndTheBusIsNotUsed)
{
    // Has to exist before the manager, because the two addresses are logged while that is being
    // built.
    cTraceCapture traces;
    cUSBManager bus(nullptr, "");
    cSurfaceMacAddressManager addresses(&bus);
    EXPECT_EQ(addresses.GetDigitalLinkMacAddress(), 0u);
    EXPECT_EQ(addresses.GetExpanderMacAddressBase(), 1u);
    // Two events in the log.
    const auto events = traces.Logger().Reports();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].second, "GigaVOQ MAC Address: 00:00:00:00:00:00");
    EXPECT_EQ(events[1].second, "Exo MAC Address Base: 00:00:00:00:00:01");
    EXPECT_EQ(bus.GetNumberOfDrivers(), 0);
    EXPECT_FALSE(addresses.USBSetup());
}

TEST(SurfaceDigitalInputOutput, AskTwiceAndOnce_ThenNeverAgain)
{
    cUSBManager bus(nullptr, "");
    {
        cDigitalInput input(&bus);
        cDigitalOutput output(&bus);
        ASSERT_EQ(bus.GetNumberOfDrivers(), 2);
        EXPECT_EQ(bus.GetDriverPort(0), 21);
        // Calls inside braces run from left to right, so the list shows the answers in the order
        // of asking. The extra parentheses keep the commas from splitting the macro's arguments.
        EXPECT_EQ((std::vector<bool>{input.USBSetup(), input.USBSetup(), input.USBSetup()}),
                  (std::vector<bool>{true, true, false}));
        EXPECT_TRUE(input.IsDone());
        EXPECT_EQ(input.GetStep(), 2);
        EXPECT_EQ((std::vector<bool>{output.USBSetup(), output.USBSetup()}), (std::vector<bool>{true, false}));
    }
    // Both drivers took themselves off the bus when the block ended.
    EXPECT_EQ(bus.GetNumberOfDrivers(), 0);
}

TEST_F(SurfacePanelLEDs, FactoryHooks_BuildTheBoardDriversOnTheModel)
{
    // Comes before the first QSettings use, so that the console ID below goes into the sandbox and
    // not the user's settings.
    cTemporaryDataRoot::UseSandboxedSettings();
    // Stored before the parts are built; with this ID the board driver reports 20 strips and
    // GetIsTenvi() is true.
    QSettings().setValue(QLatin1String(gSettingsKeyConsoleID), 12);
    // Adds nothing to the three interfaces, so what runs below is their own default hooks.
    struct : iSurfaceBoardParts, iSurfaceKeyParts, iSurfaceCardParts
    {
    } parts;
    cUSBManager bus(nullptr, "");
    // The hooks return plain pointers and the test takes ownership. The bus is declared before the
    // parts, so it outlives them.
    std::unique_ptr<iSurfaceHardwareDiscoveryPart> discovery(parts.CreateHardwareDiscovery(bus));
    std::unique_ptr<iSurfaceLockablePart> keys(
        parts.CreateSwitchLEDDriver(discovery.get(), bus, discovery->IsKeltSurface()));
    auto* board = dynamic_cast<cSwitchLEDUSBDriver*>(keys.get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetStripCount(), 20);
    EXPECT_TRUE(board->GetIsTenvi());
    // The strips, the talkback settings and the processing section reach it.
    EXPECT_NE(dynamic_cast<iStripLEDDriver*>(keys.get()), nullptr);
    EXPECT_NE(dynamic_cast<iTalkbackSwitchDriver*>(keys.get()), nullptr);
    EXPECT_NE(dynamic_cast<iProcessingSwitchLEDBoard*>(keys.get()), nullptr);
    keys.reset();

    std::unique_ptr<iSurfaceLEDBrightnessPart> brightness(parts.CreateLEDBrightnessDriver(bus, *mStorage));
    EXPECT_NE(dynamic_cast<cLEDBrightnessUSBDriver*>(brightness.get()), nullptr);
    std::unique_ptr<iSurfacePart> addresses(parts.CreateMacAddressManager(bus));
    EXPECT_NE(dynamic_cast<cSurfaceMacAddressManager*>(addresses.get()), nullptr);
    // The brightness driver uses mStorage, so it ends here, well before TearDown() releases that.
    brightness.reset();
    Pump();
    QSettings().remove(QLatin1String(gSettingsKeyConsoleID));
}
