/*
 * Tests the panel's small router objects: LED brightness settings, power supply status, the switch
 * manager and fader calibration, first alone and then inside a cSurface. One probe plays the touch
 * screen that sends, another watches the parameters, and recording drivers catch what reaches the
 * hardware side. For brightness, six stored settings are turned into ten group levels, which go to
 * the driver after a setting or status message. Send() clears both probes first, so what a test
 * reads afterwards belongs to its last message.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/cLEDBrightnessUSBDriver.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

// Needs the surface filter declared before it.
#include "cRecordingSurfaceParts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PanelSettingsTesting
{
using tBytes = std::vector<UBYTE>;
using tLevels = std::vector<SWORD>;
using tLED = cLEDBrightnessNetObject;

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// High byte first, as the settings travel: 2048 becomes 08 00.
tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

// A status of the given version holding the six settings.
tBytes BrightnessStatus(const std::vector<UWORD>& settings, UBYTE version = tLED::cStatusVersion)
{
    // One version byte and two bytes per setting, so the six settings make 13 bytes.
    tBytes status{version};
    for (UWORD setting : settings)
    {
        const tBytes word = Word(setting);
        status.insert(status.end(), word.begin(), word.end());
    }
    return status;
}

const std::vector<UWORD> cDefaultSettings = {512, 20, 512, 512, 512, 512};
// Levels in group order. Setting 0 goes to groups 0, 2 and 3, setting 1 to group 4, setting 2 to
// group 1 and setting 3 to groups 8 and 9. Settings 4 and 5, the LED strip and its balance,
// together make groups 5 and 6. Group 7 is 0.
const tLevels cDefaultLevels = {512, 512, 512, 512, 20, 1024, 512, 0, 512, 512};

class cRecordingBrightnessDriver : public iLEDBrightnessDriver
{
public:
    // Records the level as given, without any clamping, so the tests see negative levels too.
    void SetGenBrightness(UBYTE group, SWORD level) override { mCalls.emplace_back(group, level); }
    // The last ten levels given, in group order as they came.
    tLevels LastLevels() const
    {
        tLevels levels;
        // With fewer than ten calls it starts at the first and returns a shorter list, which then
        // fails the comparison with ten levels.
        for (size_t call = mCalls.size() >= 10 ? mCalls.size() - 10 : 0; call < mCalls.size(); ++call)
        {
            // Checks that the groups come as 0 to 9. If the calls did not form a whole round, the
            // window would start in the middle of one and this would fail.
            EXPECT_EQ(mCalls[call].first, levels.size());
            levels.push_back(mCalls[call].second);
        }
        return levels;
    }
    std::vector<std::pair<UBYTE, SWORD>> mCalls;
};

// Sends from a stand-in touch screen; a watcher listens to every parameter.
class PanelObjects : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mWatcher.reset(new cProbeObject("Panel watcher", 16));
        mSender.reset(new cProbeObject("Panel touch screen", 16));
        Pump();
    }
    void TearDown() override
    {
        // The settings object goes before the storage it was given by reference. The Pump() below
        // runs while the router is still there.
        mLED.reset();
        mStorage.reset();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // A second call plays a restart: the file is the same, so the new object finds the settings of
    // the old one. The old object goes first, since it refers to the old storage manager. mDriver
    // stays, so its calls add up over both builds.
    void BuildLED()
    {
        mLED.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Surface.sram"), 0x1000, false, true));
        mLED.reset(new tLED(*mStorage, &mDriver));
        Pump();
        WatchAll(*mLED, tLED::cNumberOfSettings);
    }
    void WatchAll(const cNetObject& object, int parameters)
    {
        // The watcher listens on the same method number as the parameter has, so Heard() shows
        // which parameter spoke.
        for (int parameter = 0; parameter < parameters; ++parameter)
            Subscribe(object, *mWatcher, UWORD(PARAMETER_BASE + parameter), UWORD(PARAMETER_BASE + parameter));
        Pump();
    }
    void Send(const cNetObject& object, UWORD method, const tBytes& payload = {})
    {
        // Cleared before posting, so that announcements and replies found afterwards come from
        // this message. Results of an earlier Send() must be copied first if they are still
        // needed.
        mWatcher->ClearReceived();
        mSender->ClearReceived();
        Post(object.GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    }
    std::vector<UWORD> Settings() const
    {
        std::vector<UWORD> settings;
        for (int index = 0; index < tLED::cNumberOfSettings; ++index)
            settings.push_back(mLED->GetSetting(index));
        return settings;
    }
    // What the watcher heard: method and payload, in order.
    std::vector<std::pair<UWORD, tBytes>> Heard() const
    {
        // Keeps what arrived on parameter methods and leaves out lower method numbers, so an
        // expected list holds announcements alone.
        std::vector<std::pair<UWORD, tBytes>> heard;
        for (const cKVNetMessage& message : mWatcher->Received())
            if (message.mMethod >= PARAMETER_BASE)
                heard.emplace_back(message.mMethod, Payload(message));
        return heard;
    }

    // Members are destroyed from the last to the first, so even without TearDown() the settings
    // object would go before its storage and driver, and the directory last.
    QTemporaryDir mRoot;
    cRecordingBrightnessDriver mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<tLED> mLED;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
};

TEST(LEDBrightnessLevels, ComputedInSigned16Bit)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<UWORD> mSettings;
        tLevels mLevels;
    };
    // For groups 5 and 6 a higher level is darker, 1024 being dark. A strip of 512 gives 512 and
    // 1024 at balance 2048, 1024 and 512 at balance 0, and 512 and 511 in the middle. A strip of
    // 2000 gives 1024 - 2000 = -976, and the range is not limited here. 40000 is read as 40000 -
    // 65536 = -25536.
    const sCase cases[] = {
        {"defaults", cDefaultSettings, cDefaultLevels},
        {"balance 2048", {512, 20, 512, 512, 512, 2048}, {512, 512, 512, 512, 20, 512, 1024, 0, 512, 512}},
        {"balance 0", {512, 20, 512, 512, 512, 0}, {512, 512, 512, 512, 20, 1024, 512, 0, 512, 512}},
        {"balance 1024", {1, 2, 3, 4, 512, 1024}, {1, 3, 1, 1, 2, 512, 511, 0, 4, 4}},
        {"strip above 1024", {0, 0, 0, 0, 2000, 1024}, {0, 0, 0, 0, 0, -976, -977, 0, 0, 0}},
        // 40000 is negative in 16 bits, so the strip is dark on both sides.
        {"strip wraps", {0, 0, 0, 0, 40000, 1024}, {0, 0, 0, 0, 0, 1024, 1024, 0, 0, 0}},
        {"settings wrap",
         {40000, 40000, 40000, 40000, 0, 1024},
         {-25536, -25536, -25536, -25536, -25536, 1024, 1023, 0, -25536, -25536}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // ComputeLevels() writes through a bare pointer, so the vector must have its full length
        // beforehand.
        tLevels levels(tLED::cNumberOfLevels);
        tLED::ComputeLevels(c.mSettings.data(), levels.data());
        EXPECT_EQ(levels, c.mLevels);
    }
}

TEST_F(PanelObjects, LEDBrightnessStartsWithTheDefaultsAndKeepsItsSettingsOverARestart)
{
    BuildLED();
    EXPECT_EQ(Settings(), cDefaultSettings);
    // Ten calls, one per group: building the object sends one full round of levels.
    EXPECT_EQ(mDriver.mCalls.size(), 10u);
    EXPECT_EQ(mDriver.LastLevels(), cDefaultLevels);

    Send(*mLED, tLED::P_LED_STRIP_BALANCE, Word(2048));
    EXPECT_EQ(mLED->GetSetting(5), 2048);
    // The balance touches groups 5 and 6, which change from 1024 and 512 to 512 and 1024, but the
    // whole round is sent.
    EXPECT_EQ(mDriver.LastLevels(), (tLevels{512, 512, 512, 512, 20, 512, 1024, 0, 512, 512}));
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, tBytes>>{{tLED::P_LED_STRIP_BALANCE, Word(2048)}}));

    BuildLED();
    EXPECT_EQ(mLED->GetSetting(5), 2048);
    // The default balance would give 1024 here, so 512 shows that the levels were computed from
    // the stored setting.
    EXPECT_EQ(mLED->GetLevel(5), 512);
    // A new subscriber is told the setting.
    Subscribe(*mLED, *mSender, 4100, tLED::P_TOUCH_SCREEN, true);
    const auto told = mSender->ReceivedWith(4100);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(Payload(told[0]), Word(512));
}

TEST_F(PanelObjects, LEDBrightnessSettingWithoutItsWordIsRefused)
{
    BuildLED();
    cTraceCapture trace;
    // One byte where a setting needs two. The message is dropped whole: no setting changes, nobody
    // is told, and the call count stays at the ten from the build.
    Send(*mLED, tLED::P_LEDS, {7});
    EXPECT_EQ(Settings(), cDefaultSettings);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(mDriver.mCalls.size(), 10u);
    EXPECT_TRUE(trace.Contains("needs 2 bytes"));
}

TEST_F(PanelObjects, LEDBrightnessStatusRoundTripAndRefusals)
{
    BuildLED();
    Send(*mLED, M_ALL_GET_CURRENT_STORE);
    auto replies = mSender->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Payload(replies[0]), BrightnessStatus(cDefaultSettings));

    // Only the settings that change are announced.
    const std::vector<UWORD> recalled = {100, 20, 300, 512, 600, 2048};
    // Settings 1 and 3 keep their values of 20 and 512, so 4097 and 4099 are missing from what the
    // watcher hears.
    Send(*mLED, M_ALL_SET_CURRENT_STORE, BrightnessStatus(recalled));
    EXPECT_EQ(Settings(), recalled);
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, tBytes>>{
                           {4096, Word(100)}, {4098, Word(300)}, {4100, Word(600)}, {4101, Word(2048)}}));
    // Group 5 is 1024 - 600 = 424, and group 6 is dark at balance 2048.
    EXPECT_EQ(mDriver.LastLevels(), (tLevels{100, 300, 100, 100, 20, 424, 1024, 0, 512, 512}));

    struct sCase
    {
        const char* mWhat;
        tBytes mStatus;
        const char* mTrace;
    };
    // 13 bytes less one, which is the 12 named in the trace. The version is right, so the length
    // is what gets it refused.
    tBytes shortStatus = BrightnessStatus(cDefaultSettings);
    shortStatus.pop_back();
    // An empty status has no version byte and is therefore reported as a version mismatch, not as
    // too short.
    const sCase refused[] = {
        {"version 2", BrightnessStatus(cDefaultSettings, 2), "Version mismatch"},
        {"empty", {}, "Version mismatch"},
        {"short", shortStatus, "a status of 12 bytes"},
    };
    for (const sCase& c : refused)
    {
        SCOPED_TRACE(c.mWhat);
        cTraceCapture trace;
        // Taken before the message, because the count grows with each round and the check below
        // wants exactly one more.
        const size_t calls = mDriver.mCalls.size();
        Send(*mLED, M_ALL_SET_CURRENT_STORE, c.mStatus);
        EXPECT_EQ(Settings(), recalled);
        EXPECT_TRUE(Heard().empty());
        EXPECT_TRUE(trace.Contains(c.mTrace));
        // The levels are sent again all the same.
        EXPECT_EQ(mDriver.mCalls.size(), calls + 10);
    }
}

TEST_F(PanelObjects, LEDBrightnessIlluminationSafeKeepsItThroughAFilteredRecall)
{
    BuildLED();
    const std::vector<UWORD> scene = {1, 2, 3, 4, 5, 6};
    // The filter stops the recall that respects safes, while the plain recall below still goes
    // through. All six scene values differ from the defaults, so a single setting slipping past
    // the filter would show.
    mLED->SetRecallFilter(true);
    Send(*mLED, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, BrightnessStatus(scene));
    EXPECT_EQ(Settings(), cDefaultSettings);
    EXPECT_TRUE(Heard().empty());
    Send(*mLED, M_ALL_SET_CURRENT_STORE, BrightnessStatus(scene));
    EXPECT_EQ(Settings(), scene);

    mLED->SetRecallFilter(false);
    Send(*mLED, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, BrightnessStatus(cDefaultSettings));
    EXPECT_EQ(Settings(), cDefaultSettings);
}

TEST_F(PanelObjects, LEDBrightnessUpdateAnswersUnchangedOnlyWhileTrackingFindsNoChange)
{
    BuildLED();
    // Not tracking: always the status.
    Send(*mLED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_OK).size(), 1u);

    Send(*mLED, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mLED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    // An M_REPLY_FAIL without data means that nothing changed since tracking began; it does not
    // report an error here.
    const auto unchanged = mSender->ReceivedWith(M_REPLY_FAIL);
    ASSERT_EQ(unchanged.size(), 1u);
    EXPECT_EQ(unchanged[0].mLength, 0);

    Send(*mLED, tLED::P_TOUCH_SCREEN, Word(900));
    Send(*mLED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    const auto status = mSender->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(status.size(), 1u);
    // The answer is the complete status, not just the setting that changed.
    EXPECT_EQ(Payload(status[0]), BrightnessStatus({512, 20, 512, 900, 512, 512}));

    // Starting to track again forgets the change.
    Send(*mLED, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mLED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(mSender->ReceivedWith(M_REPLY_FAIL).size(), 1u);
}

// ---------------------------------------------------------------------------

class cFakePSUMonitor : public iSurfacePSUMonitor
{
public:
    // The two supplies differ, so an object that mixed them up would be noticed.
    bool GetPSU1PowerGood() const override { return false; }
    bool GetPSU2PowerGood() const override { return true; }
};

TEST_F(PanelObjects, PSUStatusStartsFromTheMonitorAndRelaysChanges)
{
    const cFakePSUMonitor monitor;
    cSurfacePSUStatusMonitorNetObject status(&monitor);
    Pump();
    EXPECT_FALSE(status.GetPowerGood(0));
    EXPECT_TRUE(status.GetPowerGood(1));
    // The synced value is 0, which comes from the monitor, as no message has been sent yet.
    Subscribe(status, *mSender, 4100, cSurfacePSUStatusMonitorNetObject::P_PSU1_POWER_GOOD, true);
    const auto told = mSender->ReceivedWith(4100);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(Payload(told[0]), tBytes{0});

    WatchAll(status, 2);
    // Any value but 0 means good and is passed on as 1, so 5 is heard as 1. The monitor still
    // answers false: after the start the messages decide.
    Send(status, cSurfacePSUStatusMonitorNetObject::P_PSU1_POWER_GOOD, {5});
    EXPECT_TRUE(status.GetPowerGood(0));
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, tBytes>>{{4096, {1}}}));

    cTraceCapture trace;
    // Without a payload the state stays good and nobody is told; reading the missing byte as 0
    // would have announced a failure.
    Send(status, cSurfacePSUStatusMonitorNetObject::P_PSU2_POWER_GOOD);
    EXPECT_TRUE(status.GetPowerGood(1));
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(trace.Contains("power-good state missing"));

    // Without a monitor both supplies are good.
    const cSurfacePSUStatusMonitorNetObject offline(nullptr, "Surface PSU Status offline");
    EXPECT_TRUE(offline.GetPowerGood(0));
    EXPECT_TRUE(offline.GetPowerGood(1));
}

// ---------------------------------------------------------------------------

TEST_F(PanelObjects, SwitchManagerLinksTheSevenPanelSwitchesWithoutSync)
{
    // Must exist before the manager, because the links are requested while that is being built.
    cLinkCommandRecorder recorder;
    cSurfaceSwitchManager manager;
    // Each panel switch has its parameter 0x1000 tied to the manager's parameter 0x1000 plus the
    // switch's place in this list. Setup, Listen and Reset are linked in both directions, the
    // other four in one.
    const std::vector<std::string> expected = {
        "Control Surface Setup Switch 0x1000 -> Surface Switch Manager 0x1000 sync 0 remove 0 bidirectional 1",
        "Control Surface Listen Switch 0x1000 -> Surface Switch Manager 0x1001 sync 0 remove 0 bidirectional 1",
        "Control Surface Copy Switch 0x1000 -> Surface Switch Manager 0x1002 sync 0 remove 0 bidirectional 0",
        "Control Surface Paste Switch 0x1000 -> Surface Switch Manager 0x1003 sync 0 remove 0 bidirectional 0",
        "Control Surface Reset Switch 0x1000 -> Surface Switch Manager 0x1004 sync 0 remove 0 bidirectional 1",
        "Control Surface Safes Switch 0x1000 -> Surface Switch Manager 0x1005 sync 0 remove 0 bidirectional 0",
        "Control Surface Freeze In Layers Switch 0x1000 -> Surface Switch Manager 0x1006 sync 0 remove 0 "
        "bidirectional 0",
    };
    EXPECT_EQ(recorder.Lines(), expected);
}

TEST_F(PanelObjects, SwitchManagerKeepsAtMostOneSwitchActive)
{
    cSurfaceSwitchManager manager;
    Pump();
    WatchAll(manager, cSurfaceSwitchManager::cNumberOfParameters);
    using tHeard = std::vector<std::pair<UWORD, tBytes>>;

    Send(manager, 4096, {1});
    EXPECT_EQ(Heard(), (tHeard{{4096, {1}}}));
    EXPECT_TRUE(manager.IsPressed(eSetupSwitch));

    // Setup then Copy: Setup is released, Copy pressed.
    Send(manager, 4098, {1});
    // The order counts: the old switch's 0 goes out before the new switch's 1, so a subscriber
    // does not see two switches pressed at once.
    EXPECT_EQ(Heard(), (tHeard{{4096, {0}}, {4098, {1}}}));
    EXPECT_FALSE(manager.IsPressed(eSetupSwitch));
    EXPECT_TRUE(manager.IsPressed(eCopySwitch));

    // Releasing Copy sends its 0 and nothing else.
    Send(manager, 4098, {0});
    // The release that comes with each message and the message's own 0 fall together here, and a
    // single 0 is sent.
    EXPECT_EQ(Heard(), (tHeard{{4098, {0}}}));
    EXPECT_FALSE(manager.IsPressed(eCopySwitch));

    // Any message, even a short one, releases the active switch.
    Send(manager, 4100, {1});
    cTraceCapture trace;
    // The active switch is released before the payload is looked at, so 4100 sends its 0 although
    // the message for 4101 is then refused.
    Send(manager, 4101);
    EXPECT_EQ(Heard(), (tHeard{{4100, {0}}}));
    EXPECT_TRUE(trace.Contains("switch state missing"));

    // A new subscriber is told whether its switch is pressed.
    Send(manager, 4102, {1});
    // Called directly instead of through a subscription. 4110 and 4111 are the sender's own
    // methods; they get the states of 4102, which is pressed, and of 4096, which is not.
    manager.UpdateNewObject(KVNet::cLocalConnection, mSender->GetHandle(), 4110, 4102);
    manager.UpdateNewObject(KVNet::cLocalConnection, mSender->GetHandle(), 4111, 4096);
    Pump();
    ASSERT_EQ(mSender->ReceivedWith(4110).size(), 1u);
    EXPECT_EQ(Payload(mSender->ReceivedWith(4110)[0]), tBytes{1});
    ASSERT_EQ(mSender->ReceivedWith(4111).size(), 1u);
    EXPECT_EQ(Payload(mSender->ReceivedWith(4111)[0]), tBytes{0});
}

TEST_F(PanelObjects, SwitchManagerAllowsSafesAndFreezeOnlyBesideReset)
{
    cSurfaceSwitchManager manager;
    Pump();
    // With no switch pressed, Copy is allowed. Once Reset is pressed (4100), it no longer is,
    // while Safes and Freeze still are.
    EXPECT_TRUE(manager.SwitchIsAllowedWithCurrenlyPressedSwitches(eCopySwitch));
    Send(manager, 4100, {1});
    EXPECT_TRUE(manager.SwitchIsAllowedWithCurrenlyPressedSwitches(eSafesSwitch));
    EXPECT_TRUE(manager.SwitchIsAllowedWithCurrenlyPressedSwitches(eFreezeInLayersSwitch));
    EXPECT_FALSE(manager.SwitchIsAllowedWithCurrenlyPressedSwitches(eCopySwitch));
    // Pressing Setup releases Reset, and with it goes the permission for Safes.
    Send(manager, 4096, {1});
    EXPECT_FALSE(manager.SwitchIsAllowedWithCurrenlyPressedSwitches(eSafesSwitch));
}

// ---------------------------------------------------------------------------

// A motor-fader driver that records its calibration calls.
class cCalibratingFaderDriver : public cRecordingPart<iSurfaceLockablePart>, public iFaderCalibrationDriver
{
public:
    using cRecordingPart::cRecordingPart;
    // The calls go into the log shared by the drivers of a test, with the driver's name in front,
    // so their order across drivers can be compared.
    void EnterFaderCalibration() override { Log("Enter"); }
    void CancelFaderCalibration() override { Log("Cancel"); }
    void ExitFaderCalibration() override { Log("Exit"); }
    void Calibrate(eFaderCalibrationPoint point) override { Log("Calibrate", point); }
};

TEST_F(PanelObjects, FaderCalibrationGoesToEveryDriverInOrder)
{
    tSurfaceLog log;
    cCalibratingFaderDriver left(log, "left");
    cCalibratingFaderDriver right(log, "right");
    // The list comes from a callback and may hold null entries, which are skipped. The lambda
    // refers to left and right, so both are declared before the manager and outlive it.
    cFaderCalibrationManager manager([&] { return std::vector<iFaderCalibrationDriver*>{&left, nullptr, &right}; });
    Pump();
    WatchAll(manager, cFaderCalibrationManager::cNumberOfParameters);
    // Drops what building the drivers may have logged, so the final comparison can be exact.
    log.clear();
    Send(manager, cFaderCalibrationManager::P_ENTER);
    Send(manager, cFaderCalibrationManager::P_CALIBRATE, {3});
    // Of the four commands just this one is watched: the point is announced on 4100 after the
    // drivers were called.
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, tBytes>>{{4100, {3}}}));
    Send(manager, cFaderCalibrationManager::P_CANCEL);
    Send(manager, cFaderCalibrationManager::P_EXIT);
    cTraceCapture trace;
    // A calibration without its point reaches no driver: the log below ends with the two Exit
    // lines.
    Send(manager, cFaderCalibrationManager::P_CALIBRATE);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(trace.Contains("calibration point missing"));
    EXPECT_EQ(log, (tSurfaceLog{"left Enter", "right Enter", "left Calibrate 3", "right Calibrate 3", "left Cancel",
                                "right Cancel", "left Exit", "right Exit"}));
}

// ---------------------------------------------------------------------------

// The recording parts with real panel objects where the root builds them,
// on calibrating motor-fader drivers.
class cPanelSurfaceParts : public cRecordingSurfaceParts
{
public:
    using cRecordingSurfaceParts::cRecordingSurfaceParts;
    // A name per bank, so the log shows how many fader boards the root built and which one was
    // called.
    iSurfaceLockablePart* CreateMotorFaderDriver(iSurfaceHardwareDiscoveryPart*, cUSBManager&,
                                                 cNonVolatileStorageManager&, UBYTE bank) override
    {
        return new cCalibratingFaderDriver(mLog, "motor fader " + std::to_string(bank));
    }
    iSurfaceLEDBrightnessPart* CreateLEDBrightnessDriver(cUSBManager& board,
                                                         cNonVolatileStorageManager& storage) override
    {
        // Calls the default hook by its qualified name, past the recording override. The
        // static_cast relies on that hook building a cLEDBrightnessUSBDriver and must change along
        // with it.
        auto* driver =
            static_cast<cLEDBrightnessUSBDriver*>(iSurfaceKeyParts::CreateLEDBrightnessDriver(board, storage));
        mLED = driver->GetSettingObject();
        return driver;
    }
    iSurfacePart* CreateFaderCalibrationManager(cSurface* root) override
    {
        mCalibration = static_cast<cFaderCalibrationManager*>(iSurfaceFaderParts::CreateFaderCalibrationManager(root));
        return mCalibration;
    }
    // Both stay null until the root has called the hooks. They are borrowed: this class hands the
    // objects to the root and never deletes them, so do not use them after the surface is gone.
    tLED* mLED = nullptr;
    cFaderCalibrationManager* mCalibration = nullptr;
};

// Adds nothing of its own; mSurface, mParts, mEngine and Log() come from the base fixture.
class PanelInTheSurface : public cSurfaceRootFixture
{
};

TEST_F(PanelInTheSurface, RootGivesTheIlluminationSafeAndCalibratesItsOneFaderBoard)
{
    auto* parts = new cPanelSurfaceParts(11);
    // The fixture's pointer owns the parts, and the plain one is kept for the two members that the
    // base type lacks.
    mParts.reset(parts);
    mSurface.reset(new cSurface(nullptr, parts, &mEngine));
    mSurface->InitialEnquiryComplete();
    Pump();
    ASSERT_NE(parts->mLED, nullptr);
    ASSERT_NE(parts->mCalibration, nullptr);
    EXPECT_TRUE(parts->mLED->IsRegistered());
    // The dark side of the strip at the default balance of 512, so the object inside the surface
    // started with the default settings.
    EXPECT_EQ(parts->mLED->GetLevel(5), 1024);

    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mSurfaceIllumination = true;
    mSurface->SetRecallFilters(scene);
    EXPECT_TRUE(parts->mLED->GetRecallFilter());
    // A filter as constructed has the illumination safe off, so setting it lifts the one set
    // above.
    cSurfaceSceneSafesOrRecallFilter none;
    mSurface->SetRecallFilters(none);
    EXPECT_FALSE(parts->mLED->GetRecallFilter());

    cProbeObject watcher("Calibration watcher", 8);
    Pump();
    Subscribe(*parts->mCalibration, watcher, 4100, cFaderCalibrationManager::P_POINT_CALIBRATED);
    // Building the surface logs a great deal, so the log is emptied to leave the calibration
    // alone.
    Log().clear();
    const UBYTE point = 2;
    Post(parts->mCalibration->GetHandle(), cFaderCalibrationManager::P_CALIBRATE, &point, 1);
    Pump();
    // A single line proves that the root passed on one fader board, bank 0, in its callback.
    EXPECT_EQ(Log(), tSurfaceLog{"motor fader 0 Calibrate 2"});
    const auto heard = watcher.ReceivedWith(4100);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Payload(heard[0]), tBytes{2});
}

// Until the drivers come, the default hooks build the objects on their own.
TEST_F(PanelInTheSurface, DefaultPartsBuildThePanelObjectsUnderTheirNames)
{
    // No parts are given, so the default hooks build the objects.
    mSurface.reset(new cSurface(nullptr));
    mSurface->InitialEnquiryComplete();
    Pump();
    for (const char* name : {"LED Brightness", "Surface PSU Status", "Surface Switch Manager",
                             "Fader Calibration Manager", "Surface Screen State Echo", "External Screen Settings"})
    {
        SCOPED_TRACE(name);
        const UWORD handle = gRegistryRouter->LookupHandle(name);
        // Stops here for an unknown name, so GetObject() is not asked with cNoHandle.
        ASSERT_NE(handle, KVNet::cNoHandle);
        EXPECT_NE(dynamic_cast<iSurfacePart*>(gRegistryRouter->GetObject(handle)), nullptr);
    }
    // The name must be free once the surface is gone and the router has been pumped, so that a
    // later surface can register it again.
    mSurface.reset();
    Pump();
    EXPECT_EQ(gRegistryRouter->LookupHandle("LED Brightness"), KVNet::cNoHandle);
}
} // namespace PanelSettingsTesting
