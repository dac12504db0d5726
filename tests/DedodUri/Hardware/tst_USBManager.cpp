#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A driver with a number of exchanges to make; it logs every call.
class cScriptedDriver : public cUSBDriverBase
{
public:
    cScriptedDriver(cUSBManager* manager, std::string name, std::vector<std::string>* log)
        : cUSBDriverBase(manager)
        , mName(std::move(name))
        , mLog(log)
    {
    }
    bool USBSetup() override
    {
        if (mLog)
            mLog->push_back(mName + (mPending > 0 ? " setup*" : " setup"));
        if (mPending == 0)
            return false;
        --mPending;
        return true;
    }
    void USBReturn() override
    {
        if (mLog)
            mLog->push_back(mName + " return");
    }
    int mPending = 0;

private:
    std::string mName;
    std::vector<std::string>* mLog;
};

// A driver whose offline override forgets to set the base flag.
class cForgetfulDriver : public cScriptedDriver
{
public:
    using cScriptedDriver::cScriptedDriver;
    void SetOffline(bool) override {}
};
}

TEST(USBManager, StartsWithoutDevice_NameAndStatusText)
{
    cUSBManager named("/dev/kv_tarvex", "Version 2.9");
    EXPECT_STREQ(named.GetName(), "/dev/kv_tarvex");
    EXPECT_STREQ(named.GetStatusText(), "No Device");
    EXPECT_FALSE(named.IsHardwareOffline());
    cUSBManager unnamed(nullptr, nullptr);
    EXPECT_STREQ(unnamed.GetName(), "Dummy");
    const std::string longPath(300, 'x');
    cUSBManager longName(longPath.c_str(), "");
    EXPECT_EQ(std::string(longName.GetName()), longPath.substr(0, 255));
}

TEST(USBManager, Registry_KeepsPortOrderAndInsertionOrderWithinPort)
{
    cUSBManager manager("bus", "");
    cScriptedDriver a(&manager, "a", nullptr), b(&manager, "b", nullptr), c(&manager, "c", nullptr),
        d(&manager, "d", nullptr);
    a.AddDriver(21, 0);
    b.AddDriver(16, 0);
    c.AddDriver(21, 0);
    d.AddDriver(32, 0);
    ASSERT_EQ(manager.GetNumberOfDrivers(), 4);
    const cUSBDriverBase* expected[] = {&b, &a, &c, &d};
    const UBYTE ports[] = {16, 21, 21, 32};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(manager.GetDriver(i), expected[i]) << i;
        EXPECT_EQ(manager.GetDriverPort(i), ports[i]) << i;
    }
    a.RemoveDriver();
    ASSERT_EQ(manager.GetNumberOfDrivers(), 3);
    EXPECT_EQ(manager.GetDriver(0), &b);
    EXPECT_EQ(manager.GetDriver(1), &c);
    EXPECT_EQ(manager.GetDriver(2), &d);
    EXPECT_EQ(manager.GetDriver(3), nullptr);
}

TEST(USBManager, Registry_FullOrMissingDriverIsReportedAndChangesNothing)
{
    cUSBManager manager("bus", "");
    std::vector<std::unique_ptr<cScriptedDriver>> drivers;
    for (int i = 0; i < 65; ++i)
        drivers.emplace_back(new cScriptedDriver(&manager, "d", nullptr));
    cTraceCapture capture;
    for (int i = 0; i < 64; ++i)
        drivers[i]->AddDriver(static_cast<UBYTE>(i), 0);
    EXPECT_FALSE(capture.Contains("No room"));
    drivers[64]->AddDriver(0, 0);
    EXPECT_EQ(manager.GetNumberOfDrivers(), 64);
    EXPECT_TRUE(capture.Contains("bus - No room for USB Driver!"));
    EXPECT_EQ(manager.GetDriver(0), drivers[0].get());

    drivers[64]->RemoveDriver();
    EXPECT_TRUE(capture.Contains("bus - USB Driver not in list!"));
    EXPECT_EQ(manager.GetNumberOfDrivers(), 64);
}

TEST(USBManager, Kicker_SetsKickedEveryIntervalAndNeverForZero)
{
    cUSBManager manager("bus", "");
    cScriptedDriver every25(&manager, "k", nullptr), never(&manager, "n", nullptr);
    every25.AddDriver(21, 25);
    never.AddDriver(21, 0);
    std::vector<int> kickedAt;
    for (int tick = 1; tick <= 75; ++tick)
    {
        manager.KickerTick();
        if (every25.mKicked)
        {
            kickedAt.push_back(tick);
            every25.mKicked = false;
        }
        EXPECT_FALSE(never.mKicked);
    }
    EXPECT_EQ(kickedAt, (std::vector<int>{25, 50, 75}));
}

TEST(USBManager, WithoutDevice_NothingReachesTheDrivers)
{
    cUSBManager manager("bus", "");
    std::vector<std::string> log;
    cScriptedDriver driver(&manager, "a", &log);
    driver.AddDriver(16, 1);
    driver.mPending = 3;
    manager.USBStart();
    manager.USBSetPortPin(69, true);
    manager.UpdateFirmware("image.bin");
    manager.KickerTick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(driver.mPending, 3);
    EXPECT_TRUE(driver.mKicked);
    EXPECT_FALSE(manager.USBGetPortPin(69));
}

TEST(USBManager, PollingPass_ServesLowerPortsFirstUntilAllIdle)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    manager.AttachDevice(&device);
    std::vector<std::string> log;
    cScriptedDriver low(&manager, "low", &log), high(&manager, "high", &log);
    high.AddDriver(32, 0);
    low.AddDriver(16, 0);
    low.mPending = 1;
    high.mPending = 2;
    manager.USBStart();
    const std::vector<std::string> expected = {
        "low setup*", "low return",                 // low served, walk restarts
        "low setup",  "high setup*", "high return", // then high
        "low setup",  "high setup*", "high return", // high again, after low is asked first
        "low setup",  "high setup",                 // all idle: pass ends
    };
    EXPECT_EQ(log, expected);
}

TEST(USBManager, HardwareOffline_SkipsOfflineDriversButPollsForgetfulOnes)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    manager.AttachDevice(&device);
    std::vector<std::string> log;
    cScriptedDriver plain(&manager, "plain", &log);
    cForgetfulDriver forgetful(&manager, "forgetful", &log);
    plain.AddDriver(16, 0);
    forgetful.AddDriver(21, 0);
    manager.SetHardwareOffline(true);
    EXPECT_TRUE(manager.IsHardwareOffline());
    EXPECT_TRUE(plain.mOffline);
    EXPECT_FALSE(forgetful.mOffline);
    manager.USBStart();
    EXPECT_EQ(log, (std::vector<std::string>{"forgetful setup"}));

    log.clear();
    manager.SetHardwareOffline(false);
    EXPECT_FALSE(plain.mOffline);
    manager.USBStart();
    EXPECT_EQ(log, (std::vector<std::string>{"plain setup", "forgetful setup"}));
}

TEST(USBManager, PortPin_WritesTheFiveByteCommandAndReportsFailures)
{
    cUSBManager manager("bus", "");
    cRecordingUSBDevice device;
    device.mHighPin = 69;
    manager.AttachDevice(&device);
    manager.USBSetPortPin(69, true);
    manager.USBSetPortPin(12, false);
    ASSERT_EQ(device.mWrites.size(), 2u);
    EXPECT_EQ(device.mWrites[0], (std::vector<UBYTE>{0, 5, 11, 69, 1}));
    EXPECT_EQ(device.mWrites[1], (std::vector<UBYTE>{0, 5, 11, 12, 0}));
    EXPECT_TRUE(manager.USBGetPortPin(69));
    EXPECT_FALSE(manager.USBGetPortPin(12));

    cTraceCapture capture;
    device.mFailWrites = true;
    device.mFailFlush = true;
    manager.USBSetPortPin(69, true);
    EXPECT_TRUE(capture.Contains("bus - Error Tx File - device gone"));
    EXPECT_TRUE(capture.Contains("Flush failed, bus, device gone"));
}
