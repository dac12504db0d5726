/*
 * Checks how clock and sample-rate settings turn into board state, with values posted as messages
 * and the bus polled and ticked by hand. A value goes from the message to a selector or follower
 * object, from there to its driver, and ends as a configuration byte that stays pending until a
 * poll picks it up. The clock source driver also asks the board for its PLL status on a tick
 * interval. The digital input driver instead sets converter bits in the mic preamp driver. The
 * last test covers the texts of the list items for the same settings.
 */
#include "SurfaceBusTestSupport.h"

#include "ZEMCommon/cFerrunDigitalInput.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/ClockListItems/cClockListItems.h"
#include "Surface/Core/Hardware/cSurfaceClockDrivers.h"
#include "Surface/Core/Hardware/cSurfaceDigitalInputDriver.h"
#include "Surface/Core/Hardware/cSurfaceMicPreDriver.h"
#include "Surface/Core/Hardware/cSurfacePLLStatusDriver.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SurfaceClockDrivers : public cSurfaceBusFixture<>
{
protected:
    // The engine's value as it reaches a follower.
    static void Send(const cNetObject& follower, UBYTE value)
    {
        // The payload is a single byte, and the pump delivers it before the caller looks at the
        // driver, so the checks can follow directly.
        Post(follower.GetHandle(), cSurfaceSettingFollower::cValueMethod, &value, 1);
        Pump();
    }
};

TEST_F(SurfaceClockDrivers, BoardBytesOfEveryValue)
{
    struct sCase
    {
        // A plain function pointer lets the two mappings share one table and one loop.
        UBYTE (*mByte)(UBYTE);
        UBYTE mValue;
        UBYTE mByteExpected;
        // Null means the value is valid and must leave no "Unhandled" trace.
        const char* mTrace;
    };
    // The mappings are called without an object, so this test needs no driver on the bus.
    const auto aes = &cSurfaceAESSampleRateSelectorDriver::BoardByte;
    const auto clock = &cSurfaceClockSourceSelectorDriver::BoardByte;
    // Neither mapping is the identity: rates run backwards (0 gives 2, 2 gives 0), and source 11
    // gives 5 while 12 gives 3. The first value past each list, 3 and 14, falls back to byte 0 and
    // is traced.
    const sCase cases[] = {
        {aes, 0, 2, nullptr},    {aes, 1, 1, nullptr},
        {aes, 2, 0, nullptr},    {aes, 3, 0, "Unhandled eAESSampleRate"},
        {clock, 0, 0, nullptr},  {clock, 8, 0, nullptr},
        {clock, 9, 1, nullptr},  {clock, 10, 2, nullptr},
        {clock, 11, 5, nullptr}, {clock, 12, 3, nullptr},
        {clock, 13, 4, nullptr}, {clock, 14, 0, "Unhandled eSurfaceSyncSource"},
    };
    for (const sCase& c : cases)
    {
        // A new capture per row keeps the message of one bad value from counting for the next row.
        cTraceCapture trace;
        EXPECT_EQ(c.mByte(c.mValue), c.mByteExpected) << int(c.mValue);
        // With a null text both sides are false and the && keeps Contains from being called with
        // it; with a text the trace has to hold it.
        EXPECT_EQ(c.mTrace != nullptr, c.mTrace && trace.Contains(c.mTrace)) << int(c.mValue);
        EXPECT_EQ(c.mTrace == nullptr, !trace.Contains("Unhandled")) << int(c.mValue);
    }
    // The table has just the ends of this range, so the loop fills in the sources between them,
    // which share byte 0.
    for (UBYTE source = 1; source <= 8; ++source)
        EXPECT_EQ(clock(source), 0) << int(source);
}

TEST_F(SurfaceClockDrivers, AESRate_ObjectSetsTheByteAndOnePollTakesTheLastOfSeveral)
{
    cSurfaceAESSampleRateSelectorDriver driver(&mBus, *mStorage);
    EXPECT_TRUE(IsRegistered("Surface AES Sample Rate"));
    // Asserted, because the next two lines index driver 0.
    ASSERT_EQ(mBus.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mBus.GetDriverPort(0), 21);
    EXPECT_EQ(mBus.GetDriverKickInterval(0), 20);
    // The stored 96 kHz at construction.
    EXPECT_EQ(driver.GetConfigByte(), 0);
    // Construction alone leaves a byte pending, so the stored rate reaches the board without
    // anyone setting it.
    EXPECT_TRUE(driver.IsPending());

    // Two changes before one poll: 48 kHz would give byte 1, 44.1 kHz gives 2. The poll reports
    // work once with 2, and the second poll finds nothing left.
    driver.SetAESSampleRateConfigByte(eAESSampleRate48k);
    driver.SetAESSampleRateConfigByte(eAESSampleRate44k1);
    EXPECT_TRUE(driver.USBSetup());
    EXPECT_EQ(driver.GetConfigByte(), 2);
    EXPECT_FALSE(driver.USBSetup());

    // A message to the object reaches the byte.
    const UBYTE rate = eAESSampleRate48k;
    Post(driver.GetSelector().GetHandle(), cSurfaceAESSampleRateSelector::cRateMethod, &rate, 1);
    Pump();
    EXPECT_EQ(driver.GetConfigByte(), 1);
    // A poll writes nothing to the board for the rate.
    mBus.USBStart();
    // The start of the bus has consumed the pending state left by the message above.
    EXPECT_FALSE(driver.IsPending());
    EXPECT_TRUE(mDevice.mWrites.empty());
}

TEST_F(SurfaceClockDrivers, WordClockOut_TheEngineValueReachesTheByte)
{
    cSurfaceWordClockOutSelectorDriver driver(&mBus);
    EXPECT_TRUE(IsRegistered("Surface Word Clock Out Sync"));
    EXPECT_EQ(mBus.GetDriverKickInterval(0), 20);
    cTraceCapture trace;
    // Rates 3 and 0 both end as byte 0, so the trace is what tells the unhandled 0 from the valid
    // 3.
    const struct
    {
        UBYTE mRate;
        UBYTE mByte;
    } cases[] = {{1, 2}, {2, 1}, {3, 0}, {0, 0}};
    for (const auto& c : cases)
    {
        Send(driver.GetSync(), c.mRate);
        EXPECT_EQ(driver.GetConfigByte(), c.mByte) << int(c.mRate);
        // True in the last round as well, where the byte stays 0 from rate 3 to rate 0: a received
        // value makes the driver pending even if the byte does not change.
        EXPECT_TRUE(driver.USBSetup());
        EXPECT_FALSE(driver.USBSetup());
    }
    EXPECT_TRUE(trace.Contains("Unhandled eWordClockOut 0"));
}

TEST_F(SurfaceClockDrivers, ClockSource_FollowsTheEngineAndAsksThePLLWhenDue)
{
    // Held by pointer so that the test can destroy it before the fixture goes and look at what
    // remains on the bus.
    auto driver = std::make_unique<cSurfaceClockSourceSelectorDriver>(&mBus);
    EXPECT_TRUE(IsRegistered("Surface Clock Source Sync"));
    EXPECT_TRUE(IsRegistered(cSurfacePLLStatusDriver::cObjectName));
    EXPECT_EQ(mBus.GetDriverKickInterval(0), 20);
    Send(driver->GetSync(), eClockSurfaceBNC);
    EXPECT_EQ(driver->GetConfigByte(), 5);
    EXPECT_EQ(driver->GetPLLStatus(), 0);

    // The pending byte goes with the first poll, and nothing is written.
    mBus.USBStart();
    EXPECT_TRUE(mDevice.mWrites.empty());

    // Due on the 20th tick: the request goes out and one byte comes back.
    mDevice.QueueReply({3, 9});
    // 19 ticks stay one short of the interval of 20, which pins the request to the tick after the
    // loop.
    for (int tick = 0; tick < 19; ++tick)
        mBus.KickerTick();
    EXPECT_TRUE(mDevice.mWrites.empty());
    mBus.KickerTick();
    // The index below needs this one write to exist.
    ASSERT_EQ(mDevice.mWrites.size(), 1u);
    EXPECT_EQ(mDevice.mWrites[0], (std::vector<UBYTE>{0x00, 0x03, 0x0E}));
    EXPECT_EQ(driver->GetPLLStatus(), 3);
    EXPECT_EQ(mDevice.mReplyBytes.size(), 1u);
    EXPECT_TRUE(driver->GetPLLLocked());
    // No tick has passed since the single request was checked, so this longer write comes from the
    // status queries in between.
    EXPECT_EQ(mDevice.mWrites.back(), (std::vector<UBYTE>{0, 5, 11, 24, 1}));

    // A short write is traced and the answer is still read.
    mDevice.mFailWrites = true;
    cTraceCapture trace;
    // Another full interval, counted from the tick that sent the first request.
    for (int tick = 0; tick < 20; ++tick)
        mBus.KickerTick();
    EXPECT_TRUE(trace.Contains("Error Tx File"));
    EXPECT_EQ(driver->GetPLLStatus(), 9);
    EXPECT_FALSE(driver->GetPLLLocked());
    // The failed write must not leave the request marked as pending, since its answer has been
    // read.
    EXPECT_FALSE(driver->IsPLLRequestPending());

    // Destroying the driver takes it off the bus and removes the PLL status object that came with
    // it.
    driver.reset();
    EXPECT_EQ(mBus.GetNumberOfDrivers(), 0);
    EXPECT_FALSE(IsRegistered(cSurfacePLLStatusDriver::cObjectName));
}

TEST_F(SurfaceClockDrivers, DigitalInputs_BypassReachesTheMicPreConvertersAndNumbersMapToInputs)
{
    cSurfaceMicPreDriver micPre(nullptr, *mStorage, nullptr);
    // Both converters are switched off first; otherwise the zero bits checked after construction
    // could be mere defaults instead of the driver's work.
    micPre.EnableAESInASRC(false);
    micPre.EnableAESInBSRC(false);
    cSurfaceDigitalInputDriver driver(&micPre, *mStorage);
    EXPECT_TRUE(IsRegistered("Surface Digital Input, Number 01"));
    EXPECT_TRUE(IsRegistered("Surface Digital Input, Number 02"));
    // The stored flags (no bypass) at construction switch both converters on.
    EXPECT_EQ(micPre.GetSRCControl() & 0x03, 0);

    // Bit 0 belongs to index 0 and bit 1 to index 1, and a set bit means bypassed. The steps go
    // 0x01, 0x03, 0x02, which shows that changing one input leaves the other's bit alone.
    driver.SetSRCBypass(0, true);
    EXPECT_EQ(micPre.GetSRCControl() & 0x03, 0x01);
    driver.SetSRCBypass(1, true);
    EXPECT_EQ(micPre.GetSRCControl() & 0x03, 0x03);
    driver.SetSRCBypass(0, false);
    EXPECT_EQ(micPre.GetSRCControl() & 0x03, 0x02);
    {
        cTraceCapture trace;
        // Index 2 is the first one out of range: it is traced and the bits stay at 0x02.
        driver.SetSRCBypass(2, true);
        EXPECT_TRUE(trace.Contains("SetSRCBypass out of range"));
        EXPECT_EQ(micPre.GetSRCControl() & 0x03, 0x02);
    }

    // These numbers start at 1, unlike the indices of SetSRCBypass. Number 2 and number 3 both
    // give the second input, while 0 and 4 give null.
    cFerrunDigitalInput* inputA = driver.GetFerrunDigitalInput(1);
    cFerrunDigitalInput* inputB = driver.GetFerrunDigitalInput(2);
    ASSERT_NE(inputA, nullptr);
    ASSERT_NE(inputB, nullptr);
    EXPECT_NE(inputA, inputB);
    EXPECT_EQ(driver.GetFerrunDigitalInput(0), nullptr);
    EXPECT_EQ(driver.GetFerrunDigitalInput(3), inputB);
    EXPECT_EQ(driver.GetFerrunDigitalInput(4), nullptr);
}

TEST(SurfaceClockListItems, DescriptionsOfEveryValueAndEmptyOutsideTheLists)
{
    // Each list ends with the first value beyond it, 3 and 14, whose text is empty.
    const struct
    {
        int mValue;
        const char* mText;
    } rates[] = {{0, "44.1kHz (SRC Enabled)"}, {1, "48kHz (SRC Enabled)"}, {2, "96kHz (SRC Bypass)"}, {3, ""}},
      sources[] = {{0, "Internal (96kHz)"},
                   {1, "Tarvex I/O Port 1"},
                   {2, "Tarvex I/O Port 2"},
                   {3, "Tarvex I/O Port 3"},
                   {4, "Exo 1"},
                   {5, "Exo 2"},
                   {6, "Exo 3"},
                   {7, "Exo 4"},
                   {8, "Tarvex Ext BNC (96kHz only)"},
                   {9, "Surface I/O Port 4"},
                   {10, "Surface I/O Port 5"},
                   {11, "Surface Ext BNC (96kHz only)"},
                   {12, "Exo 5"},
                   {13, "Exo 6"},
                   {14, ""}};
    for (const auto& rate : rates)
    {
        const cAESSampleRateListItem item(eAESSampleRate(rate.mValue), nullptr);
        EXPECT_EQ(item.mText, QString::fromLatin1(rate.mText)) << rate.mValue;
        // The item hands back the number it was built with, even for the value that has no text.
        EXPECT_EQ(item.GetAESSampleRate(), rate.mValue);
    }
    for (const auto& source : sources)
    {
        const cClockSourcesListItem item(eClockSource(source.mValue), nullptr);
        EXPECT_EQ(item.mText, QString::fromLatin1(source.mText)) << source.mValue;
        EXPECT_EQ(item.GetClockSource(), source.mValue);
    }
}
