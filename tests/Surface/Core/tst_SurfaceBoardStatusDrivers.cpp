/*
 * Runs the surface board's bus drivers against a USB device that records writes and plays back
 * chosen pin levels. Most tests construct a driver on the fixture's bus or on none, call its USB
 * hooks by hand in place of the polling, and compare state, registered names and recorded frames.
 * The mic preamp tests also follow a gain through code and trim into the channel mapper's
 * coefficient. FPGA programming gets its own device and bus for each case, because its constructor
 * does all the work. The last test builds the parts through the board hooks and checks how they
 * are wired together.
 */
#include "SurfaceBusTestSupport.h"

#include "ZEMCommon/cAnalogueInput.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Banks/cSurfaceChannelMapper.h"
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Hardware/cSurfaceDigitalInputDriver.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Hardware/iSurfaceClockParts.h"
#include "Surface/Core/Hardware/cSurfaceClockDrivers.h"
#include "Surface/Core/Hardware/cSurfaceFPGAProgramming.h"
#include "Surface/Core/Hardware/cSurfaceHSLinkStatusDriver.h"
#include "Surface/Core/Hardware/cSurfaceMicPreDriver.h"
#include "Surface/Core/Hardware/cSurfacePLLStatusDriver.h"
#include "Surface/Core/Hardware/cSurfacePSUStatusMonitor.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace SurfaceBoardStatusTest
{
using tBytes = std::vector<UBYTE>;

// A recording device whose listed pins read high.
class cPinDevice : public cRecordingUSBDevice
{
public:
    // A pin that isn't listed reads low, so leaving one out of the set is how a test makes a step
    // fail.
    bool GetPortPin(UBYTE pin) override { return mHighPins.count(pin) != 0; }
    std::set<UBYTE> mHighPins;
};

// The frame the bus manager writes to drive a port pin.
tBytes PinFrame(UBYTE pin, bool high)
{
    // For example, PinFrame(13, false) is 0, 5, 11, 13, 0; only the last two bytes vary between
    // pins and levels.
    return {0, 5, 11, pin, UBYTE(high ? 1 : 0)};
}
} // namespace SurfaceBoardStatusTest

using namespace SurfaceBoardStatusTest;

// Adds a channel mapper without an expander manager to the bus fixture, so that tests can see
// where a preamp trim ends up.
class SurfaceBoardStatus : public cSurfaceBusFixture<cPinDevice>
{
protected:
    void SetUp() override
    {
        cSurfaceBusFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // next line could dereference storage that was never made.
        if (!HasFatalFailure())
            mMapper.reset(new cSurfaceChannelMapper(*mStorage, nullptr));
    }
    void TearDown() override
    {
        // The mapper was built on the base fixture's storage, so it has to go before the base
        // tears down.
        mMapper.reset();
        cSurfaceBusFixture::TearDown();
    }
    // The coefficient a trim gives the surface input in the map.
    static SLONG CoefficientOfTrim(SWORD trim) { return COEFF_LOOKUP.GetCoeffS4d27(trim, 0, 0); }
    // Each input owns two neighbouring coefficients, starting at index 2, and this reads the first
    // of them: input 3 gives 2 * 3 + 2 = 8.
    SLONG MappedCoefficient(UBYTE input) const { return mMapper->GetCoefficient(2 * input + 2).mValue; }

    std::unique_ptr<cSurfaceChannelMapper> mMapper;
};

TEST_F(SurfaceBoardStatus, HSLink_MaskKeepsBit2AndTheExchangeFollowsThePendingMask)
{
    cSurfaceHSLinkStatusDriver driver(&mBus);
    // The constructor puts the driver on the bus by itself; the checks on driver 0 below need it
    // to be there.
    ASSERT_EQ(mBus.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mBus.GetDriverPort(0), 21);
    EXPECT_EQ(mBus.GetDriverKickInterval(0), 250);
    EXPECT_EQ(driver.GetLEDMask(), 0x04);
    EXPECT_EQ(driver.GetState(), 1);
    EXPECT_FALSE(driver.USBSetup());

    // State 1 without a pending mask stays; with one it goes to 0, and 0
    // goes back to 1, taking the mask.
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 1);
    driver.SetMaskByte(0x03);
    // Bit 2 is added to whatever is asked for: 0x03 | 0x04 = 0x07.
    EXPECT_EQ(driver.GetLEDMask(), 0x07);
    EXPECT_TRUE(driver.IsMaskPending());
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 0);
    EXPECT_TRUE(driver.IsMaskPending());
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 1);
    EXPECT_FALSE(driver.IsMaskPending());

    driver.SetLEDMask();
    driver.ReadStatus();
    // Exactly two writes also shows that the constructor, USBSetup and the USBReturn steps above
    // sent nothing themselves.
    ASSERT_EQ(mDevice.mWrites.size(), 2u);
    EXPECT_EQ(mDevice.mWrites[0], (tBytes{0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, 0x07}));
    EXPECT_EQ(mDevice.mWrites[1],
              (tBytes{0x00, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x03, 0x22, 0x1C, 0x00, 0x11, 0x00, 0x07}));

    // The capture has to exist before the failing write, since the trace is the only result
    // checked here.
    cTraceCapture trace;
    mDevice.mFailWrites = true;
    driver.SetLEDMask();
    EXPECT_TRUE(trace.Contains("Error Tx File"));
}

TEST_F(SurfaceBoardStatus, PSUMonitor_PublishesTheStatusBitsAndTakesItsKick)
{
    // Held by pointer so that the test can destroy it midway and see both the name and the bus
    // entry disappear.
    auto monitor = std::make_unique<cSurfacePSUStatusMonitor>(&mBus);
    EXPECT_TRUE(IsRegistered("Surface PSU Status"));
    EXPECT_EQ(mBus.GetDriverPort(0), 16);
    EXPECT_EQ(mBus.GetDriverKickInterval(0), 100);
    // Nothing read: neither supply is good.
    EXPECT_FALSE(monitor->GetPSU1PowerGood());
    EXPECT_FALSE(monitor->GetPSU2PowerGood());
    EXPECT_FALSE(monitor->GetNetObject().GetPowerGood(0));
    EXPECT_FALSE(monitor->GetNetObject().GetPowerGood(1));

    // Set by hand in place of the bus's periodic kick. USBSetup clears the flag, reports nothing
    // to send and writes nothing.
    monitor->mKicked = true;
    EXPECT_FALSE(monitor->USBSetup());
    EXPECT_FALSE(monitor->mKicked);
    EXPECT_TRUE(mDevice.mWrites.empty());

    monitor.reset();
    EXPECT_FALSE(IsRegistered("Surface PSU Status"));
    EXPECT_EQ(mBus.GetNumberOfDrivers(), 0);
}

TEST_F(SurfaceBoardStatus, PLLLockedSwitch_StartsLockedAndKeepsWhatIsWritten)
{
    // No bus is needed, because only the switch value held by the object is tested.
    cSurfacePLLStatusDriver pll(nullptr);
    EXPECT_TRUE(IsRegistered("Surface PLL Locked"));
    EXPECT_EQ(pll.ReadSwitch(), 1);
    pll.WriteSwitch(0);
    EXPECT_EQ(pll.ReadSwitch(), 0);
}

TEST_F(SurfaceBoardStatus, MicPre_BuildsEightInputsDrivesItsPinAndRegisters)
{
    // Held by pointer because destruction has effects of its own, checked at the end of the test.
    auto driver = std::make_unique<cSurfaceMicPreDriver>(&mBus, *mStorage, mMapper.get());
    for (const char* name :
         {"Surface Analogue Input, Number 01", "Surface Analogue Input, Number 08", "Surface SRC Bypass"})
        EXPECT_TRUE(IsRegistered(name)) << name;
    EXPECT_FALSE(IsRegistered("Surface Analogue Input, Number 09"));
    ASSERT_EQ(mBus.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mBus.GetDriverPort(0), 21);
    EXPECT_EQ(mBus.GetDriverKickInterval(0), 0);
    // The poll at construction took the start-up change; pin 13 went low.
    EXPECT_FALSE(driver->IsChanged());
    EXPECT_EQ(mDevice.mWrites.back(), PinFrame(13, false));

    // Asking twice must give the same object, so a lookup doesn't create a new input.
    EXPECT_EQ(driver->GetAnalogueInput(7), driver->GetAnalogueInput(7));
    ASSERT_NE(driver->GetAnalogueInput(7), nullptr);
    {
        cTraceCapture trace;
        EXPECT_EQ(driver->GetAnalogueInput(8), nullptr);
        EXPECT_TRUE(trace.Contains("Invalid Port Number 8"));
    }

    // Destruction undoes construction: pin 13 goes back high, the driver leaves the bus and the
    // inputs are unregistered.
    driver.reset();
    EXPECT_EQ(mDevice.mWrites.back(), PinFrame(13, true));
    EXPECT_EQ(mBus.GetNumberOfDrivers(), 0);
    EXPECT_FALSE(IsRegistered("Surface Analogue Input, Number 01"));
}

TEST_F(SurfaceBoardStatus, MicPre_GainTakesTheLookupRowAndTheTrimReachesTheMap)
{
    cSurfaceMicPreDriver driver(&mBus, *mStorage, mMapper.get());
    struct sCase
    {
        GAIN mGain;
        UBYTE mCode;
        SWORD mTrim;
    };
    // A gain the code can't give exactly is made up by the trim. Gain 0 uses the same code 72 as 8
    // * 256 with a trim of 0 - 2048 = -2048, and -300 is treated like 0. At the top, 60 * 256
    // keeps code 119 and adds 2048. Only 8 * 256 and 12 * 256 need no trim.
    const sCase cases[] = {
        {0, 72, -2048}, {-300, 72, -2048}, {8 * 256, 72, 0}, {12 * 256, 40, 0}, {60 * 256, 119, 2048}};
    for (const sCase& c : cases)
    {
        driver.SetGain(3, c.mGain);
        EXPECT_EQ(driver.GetGainCode(3), c.mCode) << c.mGain;
        EXPECT_EQ(driver.GetTrim(3), c.mTrim) << c.mGain;
        EXPECT_EQ(MappedCoefficient(3), CoefficientOfTrim(c.mTrim)) << c.mGain;
        // The first call reports the pending change and takes it, so the second finds none. The
        // -300 row has the same code and trim as the row before it and still reports a change, so
        // the mark doesn't depend on those two differing.
        EXPECT_TRUE(driver.USBSetup());
        EXPECT_FALSE(driver.USBSetup());
    }

    // Muted around a switch, then back to the trim.
    driver.MuteInput(3);
    EXPECT_EQ(MappedCoefficient(3), CoefficientOfTrim(cSurfaceMicPreDriver::cMutedGain));
    driver.UnMuteInput(3);
    EXPECT_EQ(MappedCoefficient(3), CoefficientOfTrim(2048));

    // Offline (scene preview): the gain changes nothing, the map included.
    driver.SetOffline(true);
    driver.SetGain(3, 0);
    EXPECT_EQ(driver.GetGainCode(3), 119);
    EXPECT_EQ(driver.GetTrim(3), 2048);
    EXPECT_EQ(MappedCoefficient(3), CoefficientOfTrim(2048));
    // This holds only because the loop's last USBSetup calls consumed the earlier change and
    // muting left no new one.
    EXPECT_FALSE(driver.IsChanged());

    // Inputs beyond 7 are ignored.
    driver.SetOffline(false);
    // Input 8 is the first one out of range. The driver has to be online again here, or the
    // offline state alone would explain the missing change.
    driver.SetGain(8, 0);
    EXPECT_FALSE(driver.IsChanged());
}

TEST_F(SurfaceBoardStatus, MicPre_PadPhantomBitsAndSRCControlByte)
{
    // With neither bus nor mapper the driver still keeps its control bytes, which is all this test
    // reads.
    cSurfaceMicPreDriver driver(nullptr, *mStorage, nullptr);
    // Stored inputs start without pad or phantom power.
    EXPECT_EQ(driver.GetPadPhantomByte(0), 0x00);
    EXPECT_EQ(driver.GetPadPhantomByte(1), 0x00);

    // Four inputs share a byte and each has two bits, phantom power below pad. Phantom on input 0
    // is 0x01 and pad on input 3 is 0x80, so byte 0 is 0x81; phantom on input 5 is 0x04 and pad on
    // input 7 is 0x80, so byte 1 is 0x84.
    driver.SetPhPwr(0, 1);
    driver.SetPad(3, 1);
    driver.SetPhPwr(5, 1);
    driver.SetPad(7, 1);
    EXPECT_EQ(driver.GetPadPhantomByte(0), 0x81);
    EXPECT_EQ(driver.GetPadPhantomByte(1), 0x84);
    driver.SetPad(3, 0);
    EXPECT_EQ(driver.GetPadPhantomByte(0), 0x01);
    driver.SetOffline(true);
    // Online, this would add 0x02 and give 0x03; the byte stays at 0x01 because the change is
    // dropped.
    driver.SetPad(0, 1);
    EXPECT_EQ(driver.GetPadPhantomByte(0), 0x01);
    driver.SetOffline(false);

    // A bit is set while its converter is off.
    EXPECT_EQ(driver.GetSRCControl(), 0x00);
    driver.EnableAESOutSRC(false);
    EXPECT_EQ(driver.GetSRCControl(), 0x04);
    driver.EnableAESInASRC(false);
    driver.EnableAESInBSRC(false);
    // The output converter's 0x04 stays set while the two input converters add 0x03, so each call
    // touches only its own bits.
    EXPECT_EQ(driver.GetSRCControl(), 0x07);
    driver.EnableAESOutSRC(true);
    EXPECT_EQ(driver.GetSRCControl(), 0x03);
    EXPECT_TRUE(driver.USBSetup());
}

TEST_F(SurfaceBoardStatus, MicPre_OutputConverterFollowsTheAESSampleRate)
{
    cSurfaceAESSampleRateSelectorDriver aes(nullptr, *mStorage);
    cSurfaceMicPreDriver micPre(nullptr, *mStorage, nullptr);
    // The converter state is read only once the system builder has settled. The limit of 50 ticks
    // keeps the test from hanging if it never does.
    for (int tick = 0; tick < 50 && gSystemBuilder->IsBusy(); ++tick)
        Tick();
    // 96 kHz at start: the output converter is bypassed.
    EXPECT_EQ(micPre.GetSRCControl() & cSurfaceMicPreDriver::cAESOutSRCOff, cSurfaceMicPreDriver::cAESOutSRCOff);

    const UBYTE rate = eAESSampleRate48k;
    // The rate is sent as a router message, so nothing changes until Pump has delivered it.
    Post(aes.GetSelector().GetHandle(), cSurfaceAESSampleRateSelector::cRateMethod, &rate, 1);
    Pump();
    EXPECT_EQ(micPre.GetSRCControl() & cSurfaceMicPreDriver::cAESOutSRCOff, 0);
}

TEST_F(SurfaceBoardStatus, FPGAProgramming_LoadsBothImagesAndSetsTheStatusOfAFailure)
{
    struct sCase
    {
        std::set<UBYTE> mHighPins;
        UBYTE mStatus;
        const char* mTrace;
        // True when the second load was started, not when it succeeded: the third case fails in
        // that load and still has true here.
        bool mGigaVOQLoaded;
        bool mHoldReleased;
    };
    // The pin sets decide the outcome. Without pin 39 the routing load fails and the second load
    // is never started; without pin 27 the second load is started but fails. In both failures the
    // hold pin isn't released.
    const sCase cases[] = {
        {{2, 39, 28, 27}, 0, nullptr, true, true},
        {{2, 28, 27}, cSurfaceFPGAProgramming::cRoutingFailed, "Surface Routing FPGA Programming failed", false, false},
        {{2, 39, 28}, cSurfaceFPGAProgramming::cGigaVOQFailed, "Giga VOQ FPGA Programming failed", true, false},
    };
    for (const sCase& c : cases)
    {
        // A fresh device and bus for each case keep recorded frames, pin levels and queued replies
        // from leaking into the next one.
        cPinDevice device;
        device.mHighPins = c.mHighPins;
        // Must be queued before the object below is made, since its constructor reads the type and
        // runs both loads.
        device.QueueReply({cSurfaceFPGAProgramming::cArtix15FPGAType});
        cUSBManager bus("Surface Processing Bus", "1.0");
        bus.AttachDevice(&device);
        cTraceCapture trace;
        const cSurfaceFPGAProgramming programming(&bus);
        EXPECT_EQ(programming.GetFPGAType(), cSurfaceFPGAProgramming::cArtix15FPGAType);
        EXPECT_EQ(programming.GetStatus(), c.mStatus);
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mTrace;
        // The hold pin goes low first; the routing FPGA's PROG pin is pulsed.
        ASSERT_GE(device.mWrites.size(), 3u);
        EXPECT_EQ(device.mWrites[0], PinFrame(37, false));
        EXPECT_EQ(device.mWrites[1], PinFrame(38, false));
        EXPECT_EQ(device.mWrites[2], PinFrame(38, true));
        const bool gigaVOQ =
            std::find(device.mWrites.begin(), device.mWrites.end(), PinFrame(25, false)) != device.mWrites.end();
        EXPECT_EQ(gigaVOQ, c.mGigaVOQLoaded);
        // Pin 37 going high must be the very last write, and only when both loads succeeded.
        EXPECT_EQ(device.mWrites.back() == PinFrame(37, true), c.mHoldReleased);
        // Programming leaves nothing registered on the bus.
        EXPECT_EQ(bus.GetNumberOfDrivers(), 0);
    }
}

TEST_F(SurfaceBoardStatus, RootHooks_BuildTheDriversWithTheirObjectsOnTheAudioBoard)
{
    mMapper.reset(); // the hooks build the surface's own map
    // The struct overrides nothing, so the calls below run the bodies that the two interfaces
    // supply themselves.
    struct : iSurfaceBoardParts, iSurfaceClockParts
    {
    } parts;
    cUSBManager audio("Surface Audio Board", "1.0");
    // The order of these pointers matters: the mic preamps are given the map and the digital
    // inputs are given the mic preamps. Locals are destroyed in reverse, so each user goes before
    // the part it was handed.
    std::unique_ptr<iSurfaceChannelMapPart> map(parts.CreateChannelMapDriver(audio, *mStorage, nullptr));
    std::unique_ptr<iSurfacePart> aes(parts.CreateAESSampleRateDriver(audio, *mStorage));
    std::unique_ptr<iSurfaceMicPrePart> micPre(parts.CreateMicPreDriver(audio, *mStorage, map.get()));
    std::unique_ptr<iSurfacePart> digital(parts.CreateDigitalInputDriver(micPre.get(), *mStorage));
    std::unique_ptr<iSurfacePart> psu(parts.CreatePSUStatusMonitor(audio));
    std::unique_ptr<iSurfaceHSLinkStatusPart> link(parts.CreateHSLinkStatusDriver(audio));
    std::unique_ptr<iSurfacePart> clock(parts.CreateClockSourceDriver(audio, ""));
    std::unique_ptr<iSurfacePart> word(parts.CreateWordClockOutDriver(audio, ""));
    std::unique_ptr<iSurfacePart> bnc(
        parts.CreateWordClockBNCController(audio, "Surface Word Clock BNC controller", 3, *mStorage));
    for (const char* name : {"Surface AES Sample Rate", "Surface Analogue Input, Number 01", "Surface SRC Bypass",
                             "Surface Digital Input, Number 02", "Surface PSU Status", "Surface Clock Source Sync",
                             "Surface PLL Locked", "Surface Word Clock Out Sync", "Surface Word Clock BNC controller"})
        EXPECT_TRUE(IsRegistered(name)) << name;
    // The mic preamps' trims reach the local channel map.
    auto* mapDriver = dynamic_cast<cSurfaceChannelMapperUSBDriver*>(map.get());
    ASSERT_NE(mapDriver, nullptr);
    // Gain 0 needs a trim of -2048, as in the lookup test, and input 2 has its coefficient at 2 *
    // 2 + 2 = 6.
    dynamic_cast<cSurfaceMicPreDriver&>(*micPre).SetGain(2, 0);
    EXPECT_EQ(mapDriver->GetChannelMapper().GetCoefficient(2 * 2 + 2).mValue, CoefficientOfTrim(-2048));
    // The digital inputs' bypass reaches the mic preamps' converters.
    dynamic_cast<cSurfaceDigitalInputDriver&>(*digital).SetSRCBypass(1, true);
    EXPECT_EQ(dynamic_cast<cSurfaceMicPreDriver&>(*micPre).GetSRCControl() & 0x02, 0x02);
    // Ports in polling order: PSU 16, then the drivers of port 21, the map at 32.
    std::vector<int> ports;
    for (int i = 0; i < audio.GetNumberOfDrivers(); ++i)
        ports.push_back(audio.GetDriverPort(i));
    // The map was created first and the PSU monitor after several others, yet the ports come out
    // ascending, so polling follows the port number and not the order of creation.
    EXPECT_EQ(ports, (std::vector<int>{16, 21, 21, 21, 21, 21, 32}));
}
