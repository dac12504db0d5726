/*
 * Checks engine status and clocking: power supply flags, word clock, link and sensor polling, FPGA
 * loading, DSP coefficients and fixed preamp values. The message tests follow one path: the sender
 * probe posts, Pump delivers, and the test reads the object's value, the driver's hardware byte or
 * the device's recorded writes. Sender and listener subscribe to the same method, which shows who
 * is told of a change. Restart tests destroy the object, reopen the storage and build it again.
 * Polling tests call USBReturn by hand to move a driver through its steps.
 */
#include "cEngineBusFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Engine/ciMX6GPIO.h"
#include "ZEMCommon/cDedodUriMacAddressManager.h"
#include "DedodUri/Core/Hardware/cMixFPGAHSLinkStatusDriver.h"
#include "DedodUri/Core/Hardware/cMixFPGASensorsDriver.h"
#include "DedodUri/Core/Hardware/cPLLStatusDriver.h"
#include "DedodUri/Core/Hardware/cPSUStatusMonitor.h"
#include "DedodUri/Core/Hardware/cPSUStatusMonitorDriver.h"
#include "DedodUri/Core/Hardware/cTarvexFPGAProgramming.h"
#include "DedodUri/Core/Hardware/cTarvexHardwareDiscovery.h"
#include "ZEMCommon/cWordClockBNCController.h"
#include "ZEMCommon/cWordClockOutSelector.h"
#include "ZEMCommon/cWordClockOutSelectorDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/iFPGALoader.h"
#include "DedodUri/Core/Services/cRTAControl.h"
#include "ZEMCommon/cZerodBInput.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace EngineStatusTest
{
using tPins = std::vector<std::pair<int, int>>;

// Port-pin commands the device saw, as (pin, level), and forgets them.
tPins TakePins(cRecordingUSBDevice& device)
{
    tPins pins;
    // A pin command is five bytes long with 11 in byte 2, the pin in byte 3 and the level in byte
    // 4. The size is tested first, which keeps the indexes in range for shorter writes.
    for (const auto& write : device.mWrites)
        if (write.size() == 5 && write[2] == 11)
            pins.emplace_back(write[3], write[4]);
    // Other kinds of write are forgotten too, so a test that wants those must read mWrites before
    // calling this.
    device.mWrites.clear();
    return pins;
}
}

class EngineStatusDrivers : public cEngineBusFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the probes are built on what it sets up; Pump then runs
        // their pending work before a test subscribes them.
        cEngineBusFixture::SetUp();
        mSender.reset(new cProbeObject("status sender", 5));
        mListener.reset(new cProbeObject("status listener", 5));
        Pump();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the probes go while the fixture they were built on still stands.
        mSender.reset();
        mListener.reset();
        cEngineBusFixture::TearDown();
    }
    // Both probes listen to method of object; the sender also sends to it.
    void Listen(const cNetObject& object, UWORD method)
    {
        Subscribe(object, *mSender, method, method);
        Subscribe(object, *mListener, method, method);
    }
    void Send(const cNetObject& object, UWORD method, std::vector<UBYTE> payload)
    {
        // The probe's handle goes along as the sender, which lets an object leave the originator
        // out when it passes a change on.
        Post(object.GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    }
    // The byte payloads the probe received with method, and forgets them.
    static std::vector<int> Heard(cProbeObject& probe, UWORD method)
    {
        std::vector<int> values;
        // A two-byte payload is read as one word, high byte first, so {0x94, 0x00} becomes 0x9400;
        // other lengths give their first byte.
        for (const cKVNetMessage& message : probe.ReceivedWith(method))
            values.push_back(message.mLength == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        // Empties the whole list, not just the given method, so anything else of interest must be
        // read before this call.
        probe.ClearReceived();
        return values;
    }
    std::vector<UBYTE> StatusReply(const cNetObject& object)
    {
        // Old replies are dropped so that the one counted below answers this request. Any count
        // but one returns an empty vector, which fails the caller's comparison.
        mSender->ClearReceived();
        Send(object, M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mSender->ReceivedWith(M_REPLY_OK);
        if (replies.size() != 1)
            return {};
        const UBYTE* data = replies[0].Data();
        return std::vector<UBYTE>(data, data + replies[0].mLength);
    }

    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(EngineStatusDrivers, PSUStatus_FlagsChangeOnlyByMessages)
{
    cPSUStatusMonitorDriver driver(mBus.get());
    Pump();
    cPSUStatusMonitor& monitor = *driver.GetMonitor();
    EXPECT_STREQ(monitor.GetName(), "Tarvex PSU Status");
    EXPECT_EQ(mBus->GetDriverPort(0), 21);
    EXPECT_EQ(mBus->GetDriverKickInterval(0), 25);
    EXPECT_FALSE(monitor.GetPowerGood(0));
    EXPECT_FALSE(monitor.GetPowerGood(1));

    // The kick reads the pins into the driver's flags, never into the object.
    mDevice.mHighPin = 76;
    // The kick interval is 25, so 25 ticks bring one kick. Pin 76 alone reads high, which sets the
    // driver's flag 1 and leaves flag 0 clear.
    for (int i = 0; i < 25; ++i)
        mBus->KickerTick();
    EXPECT_FALSE(driver.GetPinPowerGood(0));
    EXPECT_TRUE(driver.GetPinPowerGood(1));
    EXPECT_FALSE(monitor.GetPowerGood(1));

    Listen(monitor, 4097);
    // The method selects the flag: 4096 is flag 0 and 4097 is flag 1.
    Send(monitor, 4097, {1});
    EXPECT_TRUE(monitor.GetPowerGood(1));
    EXPECT_FALSE(monitor.GetPowerGood(0));
    EXPECT_EQ(Heard(*mListener, 4097), std::vector<int>{1});
    // The sender already knows the value it sent and is not told again.
    EXPECT_TRUE(Heard(*mSender, 4097).empty());

    cTraceCapture trace;
    // An empty payload has no flag byte to read, so it is refused with a trace message and the
    // flag keeps its value.
    Send(monitor, 4096, {});
    EXPECT_FALSE(monitor.GetPowerGood(0));
    EXPECT_TRUE(trace.Contains("PSU power-good flag"));

    cProbeObject late("late PSU listener", 2);
    Pump();
    // The last argument asks for the current value on subscribing, so a listener that arrives
    // after the change still hears 1.
    Subscribe(monitor, late, 4097, 4097, true);
    EXPECT_EQ(Heard(late, 4097), std::vector<int>{1});
}

TEST_F(EngineStatusDrivers, WordClockOut_FreshStoreRunsAt96kAndRatesMapToHardwareBytes)
{
    // Held by pointer so that it can be destroyed and built again on the reopened storage below.
    auto driver = std::make_unique<cWordClockOutSelectorDriver>(mBus.get(), *mStorage);
    Pump();
    cWordClockOutSelector* selector = driver->GetSelector();
    EXPECT_STREQ(selector->GetName(), "Word Clock Out");
    EXPECT_EQ(selector->GetRate(), 3);
    EXPECT_EQ(driver->GetConfigByte(), 0);
    EXPECT_EQ(mBus->GetDriverKickInterval(0), 20);

    // The fresh rate is 3, so the order 1, 2, 3 makes each step a real change with something for
    // USBSetup to send. The hardware byte counts the other way, 3 - rate: 2, 1, 0.
    const std::pair<UBYTE, UBYTE> rates[] = {{1, 2}, {2, 1}, {3, 0}};
    for (const auto& rate : rates)
    {
        Send(*selector, 4096, {rate.first});
        EXPECT_EQ(selector->GetRate(), rate.first);
        EXPECT_EQ(driver->GetConfigByte(), rate.second);
        // One exchange per change.
        EXPECT_TRUE(driver->USBSetup());
        EXPECT_FALSE(driver->USBSetup());
    }
    EXPECT_STREQ(cWordClockOutSelector::RateName(0), "Off");
    EXPECT_STREQ(cWordClockOutSelector::RateName(1), "44.1kHz");
    EXPECT_STREQ(cWordClockOutSelector::RateName(2), "48kHz");
    EXPECT_STREQ(cWordClockOutSelector::RateName(3), "96kHz");
    EXPECT_EQ(cWordClockOutSelector::RateName(4), nullptr);

    cTraceCapture trace;
    // A value that is no rate still yields a byte, 0, the same as 96kHz, and leaves a trace
    // message.
    EXPECT_EQ(cWordClockOutSelectorDriver::HardwareByte(7), 0);
    EXPECT_TRUE(trace.Contains("Unhandled eWordClockOut 7"));

    // Kept across a restart.
    Send(*selector, 4096, {2});
    // The old driver must be gone before the storage it was built on is reopened.
    driver.reset();
    OpenStorage();
    driver = std::make_unique<cWordClockOutSelectorDriver>(mBus.get(), *mStorage);
    EXPECT_EQ(driver->GetSelector()->GetRate(), 2);
    EXPECT_EQ(driver->GetConfigByte(), 1);
}

// "Off" has no hardware byte: sending it would have run the clock at 96kHz
// while the control showed "Off". It runs as 96kHz and every control says so.
TEST_F(EngineStatusDrivers, WordClockOut_OffIsTakenAs96kAndEverySubscriberIsTold)
{
    cWordClockOutSelectorDriver driver(mBus.get(), *mStorage);
    Pump();
    cWordClockOutSelector& selector = *driver.GetSelector();
    Listen(selector, 4096);
    // Moving away from 3 first makes the later fall back to 3 a change that subscribers can hear.
    Send(selector, 4096, {1});
    EXPECT_EQ(Heard(*mListener, 4096), std::vector<int>{1});
    EXPECT_TRUE(Heard(*mSender, 4096).empty());

    cTraceCapture trace;
    Send(selector, 4096, {0});
    EXPECT_EQ(selector.GetRate(), 3);
    EXPECT_EQ(driver.GetConfigByte(), 0);
    EXPECT_EQ(Heard(*mListener, 4096), std::vector<int>{3});
    // The sender is told as well this time, since the rate in force differs from the one it sent.
    EXPECT_EQ(Heard(*mSender, 4096), std::vector<int>{3});
    // The 0 has become 3 before the hardware byte is worked out, so the unhandled-rate message
    // stays away.
    EXPECT_FALSE(trace.Contains("Unhandled"));

    // No rate at all is refused and changes nothing.
    Send(selector, 4096, {4});
    Send(selector, 4096, {});
    EXPECT_EQ(selector.GetRate(), 3);
    EXPECT_TRUE(trace.Contains("Invalid eWordClockOut 4 refused"));
    EXPECT_TRUE(trace.Contains("Word clock out rate"));
    EXPECT_TRUE(Heard(*mListener, 4096).empty());
}

TEST_F(EngineStatusDrivers, WordClockOut_StatusRecallAndReply)
{
    cWordClockOutSelectorDriver driver(mBus.get(), *mStorage);
    Pump();
    cWordClockOutSelector& selector = *driver.GetSelector();
    Listen(selector, 4096);

    // A status is the version byte, 1, followed by the rate. Unlike a plain rate message, a recall
    // that changes the rate tells the sender too.
    Send(selector, M_ALL_SET_CURRENT_STORE, {1, 2});
    EXPECT_EQ(selector.GetRate(), 2);
    EXPECT_EQ(Heard(*mListener, 4096), std::vector<int>{2});
    EXPECT_EQ(Heard(*mSender, 4096), std::vector<int>{2});
    EXPECT_EQ(StatusReply(selector), (std::vector<UBYTE>{1, 2}));

    // 0 recalls as 3; the same rate again tells nobody.
    Send(selector, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(selector.GetRate(), 3);
    EXPECT_EQ(Heard(*mListener, 4096), std::vector<int>{3});
    Send(selector, M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_TRUE(Heard(*mListener, 4096).empty());

    cTraceCapture trace;
    // The first status has another version and the second lacks its rate byte. Both are refused,
    // so the rate stays at 3.
    Send(selector, M_ALL_SET_CURRENT_STORE, {2, 1});
    Send(selector, M_ALL_SET_CURRENT_STORE, {1});
    EXPECT_EQ(selector.GetRate(), 3);
    EXPECT_TRUE(trace.Contains("cWordClockOutSelector - Mismatch version numbers"));
    EXPECT_TRUE(trace.Contains("Word clock out status"));
}

TEST_F(EngineStatusDrivers, WordClockOut_StoredOffOrBrokenStoreComesUpAt96k)
{
    // A stored 0 with intact sentinels.
    {
        // Claims 2, 4 and 2 bytes, the sizes and order the selector uses for its first sentinel,
        // rate and second sentinel. After the reopening below, allocation starts from the
        // beginning again, so the selector gets these bytes as its own stored state. A change to
        // its storage layout must be repeated here.
        UWORD* first = static_cast<UWORD*>(mStorage->AllocateBBSRAM(2));
        ULONG* rate = static_cast<ULONG*>(mStorage->AllocateBBSRAM(4));
        UWORD* second = static_cast<UWORD*>(mStorage->AllocateBBSRAM(2));
        *first = cWordClockOutSelector::cFirstSentinel;
        *rate = 0;
        *second = cWordClockOutSelector::cSecondSentinel;
    }
    OpenStorage();
    cWordClockOutSelectorDriver driver(mBus.get(), *mStorage);
    EXPECT_EQ(driver.GetSelector()->GetRate(), 3);
    EXPECT_EQ(driver.GetConfigByte(), 0);
}

TEST_F(EngineStatusDrivers, WordClockBNC_FreshStoreDrivesPinLowAndFollowsMessages)
{
    auto bnc =
        std::make_unique<cWordClockBNCController>(mBus.get(), "DedodUri Word Clock BNC controller", 69, *mStorage);
    Pump();
    EXPECT_TRUE(bnc->GetDirection());
    // Direction true drives pin 69 low and false drives it high. Taking the pins here also removes
    // the constructor's command, so later checks see new commands only.
    EXPECT_EQ(EngineStatusTest::TakePins(mDevice), (EngineStatusTest::tPins{{69, 0}}));
    Listen(*bnc, 4096);

    Send(*bnc, 4096, {0});
    EXPECT_FALSE(bnc->GetDirection());
    EXPECT_EQ(EngineStatusTest::TakePins(mDevice), (EngineStatusTest::tPins{{69, 1}}));
    EXPECT_EQ(Heard(*mListener, 4096), std::vector<int>{0});
    EXPECT_EQ(StatusReply(*bnc), (std::vector<UBYTE>{1, 0}));

    // The recall carries version 1 and then the direction, and it must reach the pin just as a
    // direct message does.
    Send(*bnc, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(bnc->GetDirection());
    EXPECT_EQ(EngineStatusTest::TakePins(mDevice), (EngineStatusTest::tPins{{69, 0}}));
    EXPECT_FALSE(Heard(*mListener, 4096).empty());

    cTraceCapture trace;
    // In turn: a wrong version, a status without its direction byte and an empty message. None may
    // touch the hardware, so the direction stays true and no pin command is written.
    Send(*bnc, M_ALL_SET_CURRENT_STORE, {3, 0});
    Send(*bnc, M_ALL_SET_CURRENT_STORE, {1});
    Send(*bnc, 4096, {});
    EXPECT_TRUE(bnc->GetDirection());
    EXPECT_TRUE(EngineStatusTest::TakePins(mDevice).empty());
    EXPECT_TRUE(trace.Contains("Mismatch version numbers"));

    // Kept across a restart.
    Send(*bnc, 4096, {0});
    // Destroyed before the storage is reopened, so that false, the opposite of the fresh value,
    // can only come from the store.
    bnc.reset();
    OpenStorage();
    bnc = std::make_unique<cWordClockBNCController>(mBus.get(), "DedodUri Word Clock BNC controller", 69, *mStorage);
    EXPECT_FALSE(bnc->GetDirection());
}

TEST_F(EngineStatusDrivers, HSLinkStatus_MaskStepsAndRequests)
{
    cMixFPGAHSLinkStatusDriver driver(mBus.get());
    EXPECT_EQ(mBus->GetDriverKickInterval(0), 250);
    EXPECT_EQ(driver.GetState(), 1);
    EXPECT_FALSE(driver.USBSetup());

    driver.USBReturn(); // nothing changed: stays at step 1
    EXPECT_EQ(driver.GetState(), 1);
    // A changed mask is what lets the next USBReturn leave step 1 for step 0. The return after
    // that goes back to step 1 and clears the changed flag, so one change costs one trip through
    // step 0.
    driver.SetMaskByte(2);
    EXPECT_EQ(driver.GetMask(), 23);
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 0);
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 1);
    EXPECT_FALSE(driver.IsMaskChanged());

    // Drops earlier writes, because the comparison below covers the complete list.
    mDevice.mWrites.clear();
    driver.SetLEDMask();
    driver.ReadStatus();
    // The read request is 24 bytes long, but just its first eleven are given; starting from zeros
    // fills the rest.
    std::vector<UBYTE> status(24, 0);
    const UBYTE head[] = {0, 24, 2, 0, 0, 0, 14, 0x5F, 0, 0, 0xE0};
    std::copy(std::begin(head), std::end(head), status.begin());
    // Comparing the whole list fixes order and count as well as content. Byte 1 of each command is
    // its own length, 15 and 24, and the last byte of the first command is the mask, 23.
    EXPECT_EQ(mDevice.mWrites,
              (std::vector<std::vector<UBYTE>>{{0, 15, 2, 0, 0, 0, 5, 0x5F, 1, 0, 0xE1, 0, 0, 0, 23}, status}));

    cTraceCapture trace;
    mDevice.mFailWrites = true;
    driver.SetLEDMask();
    EXPECT_TRUE(trace.Contains("Error Tx File"));
}

TEST_F(EngineStatusDrivers, MacAddressesHardwareTypePLLAndResetPins)
{
    // Declared before the manager because both address events are reported while it is being
    // built.
    cTraceCapture trace;
    cDedodUriMacAddressManager macs(mBus.get());
    EXPECT_EQ(macs.GetGigaVOQMacAddress(), 0u);
    const auto events = trace.Logger().Reports();
    // Stops the test here if an event is missing, since the lines below index the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0],
              std::make_pair(int(EventLogger::eEvent), std::string("GigaVOQ MAC Address: 00:00:00:00:00:00")));
    EXPECT_EQ(events[1],
              std::make_pair(int(EventLogger::eEvent), std::string("Exo MAC Address Base: 00:00:00:00:00:00")));
    EXPECT_EQ(mBus->GetNumberOfDrivers(), 0);
    // Room for 17 characters and the terminating zero. Just the low 48 bits are printed, so the
    // leading 0xFF of the value below is dropped.
    char text[18];
    cDedodUriMacAddressManager::FormatAddress(0xFF0123456789ABull, text, sizeof text);
    EXPECT_STREQ(text, "01:23:45:67:89:AB");

    cTarvexHardwareDiscovery discovery(mBus.get());
    EXPECT_EQ(discovery.GetHardwareType(), 0);
    EXPECT_EQ(mBus->GetNumberOfDrivers(), 0);

    // Works without a bus: the switch starts at 1, and reading returns the value last written.
    cPLLStatusDriver pll(nullptr);
    EXPECT_EQ(pll.ReadSwitch(), 1);
    pll.WriteSwitch(0);
    EXPECT_EQ(pll.ReadSwitch(), 0);

    // The pins that would clear the stored data read clear on the desktop.
    const ciMX6GPIO pins;
    EXPECT_FALSE(pins.IsClearStoredDataSet());
    EXPECT_FALSE(pins.IsResetUserProfilesSet());
}

namespace EngineStatusTest
{
// The constant 0 dB peak band-pass whose -3 dB edges have the geometric mean
// centre and lie centre / 2.9 apart.
cRTAControl::sRow Resonator(double centre)
{
    const double fs = 48000.0;
    // Half the bandwidth. The edges mean - half and mean + half multiply to mean * mean - half *
    // half = centre * centre, which makes centre their geometric mean. For 800 Hz, half is about
    // 137.9 and mean 811.8, so the edges are near 673.9 and 949.7 Hz.
    const double half = centre / (2 * 2.9);
    const double mean = std::sqrt(half * half + centre * centre);
    const double low = 2 * M_PI * (mean - half) / fs;
    const double high = 2 * M_PI * (mean + half) / fs;
    // alpha depends on the bandwidth alone. At 800 Hz it is about 0.01806, and alpha / (1 + alpha)
    // gives the 0.01774 that the analyser test looks for in row 16.
    const double alpha = std::tan((high - low) / 2);
    // Turns negative once the middle of the band passes a quarter of the sample rate, 12 kHz, and
    // takes the sign of the second coefficient with it.
    const double cosine = std::cos((high + low) / 2) / std::cos((high - low) / 2);
    return {alpha / (1 + alpha), 2 * cosine / (1 + alpha), -(1 - alpha) / (1 + alpha)};
}
}

TEST_F(EngineStatusDrivers, Analyser_RowsAndFixedWordsReachYMemory)
{
    cUSBDriverDSP dsp(mBus.get(), 97);
    cDSPM5637x core(&dsp, 0);
    cRTAControl::InitaliseRTA(&core);
    const std::vector<sDSPCommand> commands = dsp.DrainCommands(0);
    // 32 rows of five words and 15 fixed words make 175 commands. The assertion ends the test
    // before the indexing below could run past a shorter list.
    ASSERT_EQ(commands.size(), 32u * 5u + 15u);

    // The 20 Hz row, each word truncated toward zero.
    const double scale = 0.5 * 8388608.0;
    // 8388608 is full scale for a signed 24-bit fraction, and the factor 0.5 lets coefficients of
    // up to 2 fit: 1.9990908 * 0.5 stays below 1. 0.000451175 * 4194304 = 1892.4 is cut to 1892.
    // Negative values are cut as signed numbers first and then wrapped to unsigned.
    const std::vector<sDSPCommand> first = {{0x100800, ULONG(SLONG(-0.999097651 * scale))},
                                            {0x100801, ULONG(SLONG(1.9990908 * scale))},
                                            {0x100802, ULONG(SLONG(-0.000451175 * scale))},
                                            {0x100803, 0},
                                            {0x100804, ULONG(SLONG(0.000451175 * scale))}};
    EXPECT_EQ(std::vector<sDSPCommand>(commands.begin(), commands.begin() + 5), first);
    EXPECT_EQ(commands[0].mData, ULONG(-4190519));
    EXPECT_EQ(commands[4].mData, 1892u);

    // Every row is the generator's band, to the bit; the telling rows of the
    // 800 Hz and top bands among them, and the last row repeats the top band.
    const double centres[31] = {20,   25,   31.5, 40,   50,   63,    80,    100,   125,  160,  200,
                                250,  315,  400,  500,  630,  800,   1000,  1250,  1600, 2000, 2500,
                                3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 18700};
    for (int k = 0; k < 32; ++k)
    {
        SCOPED_TRACE(k);
        // There are 31 centres for 32 rows, so k = 31 uses index 30 again instead of reading past
        // the array.
        const cRTAControl::sRow expected = EngineStatusTest::Resonator(centres[k < 31 ? k : 30]);
        const sDSPCommand* row = &commands[5 * k];
        // Row k starts at address 0x800 + 5 * k. Its words are mR2, mR1, -mR0, a zero and mR0, so
        // the order differs from that of the fields in sRow.
        EXPECT_EQ(row[0].mCommand, 0x100000u + 0x800 + 5 * k);
        EXPECT_EQ(row[0].mData, cRTAControl::CoefficientWord(expected.mR2));
        EXPECT_EQ(row[1].mData, cRTAControl::CoefficientWord(expected.mR1));
        EXPECT_EQ(row[2].mData, cRTAControl::CoefficientWord(-expected.mR0));
        EXPECT_EQ(row[4].mData, cRTAControl::CoefficientWord(expected.mR0));
    }
    // Literal values guard against an error that Resonator and the driver might share. Row 16 is
    // the 800 Hz band; row 30 is centred on 18700 Hz, above 12 kHz, hence its negative mR1.
    EXPECT_EQ(commands[5 * 16 + 4].mData, cRTAControl::CoefficientWord(0.017736817));
    EXPECT_EQ(commands[5 * 30 + 1].mData, cRTAControl::CoefficientWord(-1.197433104));

    const SLONG fixed[15] = {-7127644, 3290327, 2107123, 3459410, 2107123, -4163694, 3353379, 5938679,
                             2791826,  5938679, -981858, 3627478, 2017775, 21852,    2017775};
    // These words come after the 160 row words in the queue, but their addresses begin at 2203 =
    // 0x800 + 155, where row 31 also begins. The first five therefore land on that row's
    // addresses, so the order of the two groups matters.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(commands[160 + i], (sDSPCommand{0x100000u + 2203 + i, ULONG(fixed[i])}));
}

TEST_F(EngineStatusDrivers, ZerodBInput_AnswersFixedValuesAndCorrectsOthers)
{
    cZerodBInput zero("Zero dB Mic-Pre");
    Pump();
    for (UWORD method = 4096; method <= 4100; ++method)
        Listen(zero, method);

    // The fixed value of 4097 is 0, so a 1 is answered by sending 0 to the other subscriber, while
    // the sender hears nothing.
    Send(zero, 4097, {1});
    EXPECT_EQ(Heard(*mListener, 4097), std::vector<int>{0});
    EXPECT_TRUE(Heard(*mSender, 4097).empty());
    Send(zero, 4097, {0});
    Send(zero, 4098, {1});
    Send(zero, 4096, {0x94, 0x00});
    // The three values just sent equal the fixed ones, so there is nothing to correct. Received()
    // covers the five subscribed methods at once.
    EXPECT_TRUE(mListener->Received().empty());
    Send(zero, 4098, {7});
    EXPECT_EQ(Heard(*mListener, 4098), std::vector<int>{1});
    Send(zero, 4099, {0x12, 0x34});
    EXPECT_EQ(Heard(*mListener, 4099), std::vector<int>{0x8000});

    cTraceCapture trace;
    // One byte for a method that carries a word: it is refused with a trace message and no
    // correction goes out.
    Send(zero, 4096, {0x94});
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_TRUE(trace.Contains("Zero dB preamp value"));

    cProbeObject late("late preamp control", 5);
    Pump();
    // The fixed value of each method, as a new subscriber receives it. Method 4100 is checked
    // through this route alone.
    const std::pair<UWORD, int> fixed[] = {{4096, 0x9400}, {4097, 0}, {4098, 1}, {4099, 0x8000}, {4100, 0}};
    for (const auto& value : fixed)
    {
        Subscribe(zero, late, value.first, value.first, true);
        EXPECT_EQ(Heard(late, value.first), std::vector<int>{value.second}) << value.first;
    }
}

namespace EngineStatusTest
{
class cStandInLoader : public iFPGALoader
{
public:
    bool Program(UBYTE device, ULONG imageSize) override
    {
        // Recorded before the result is decided, so a failing device still appears as the last
        // attempt in the list.
        mPrograms.emplace_back(device, imageSize);
        return device != mFailingDevice;
    }
    std::vector<std::pair<int, ULONG>> mPrograms;
    // 255 matches none of the devices programmed here, so each load succeeds until a test names a
    // device.
    UBYTE mFailingDevice = 255;
};
}

TEST_F(EngineStatusDrivers, FPGAProgramming_StepsInTurnUntilTheFirstFailure)
{
    EngineStatusTest::cStandInLoader loader;
    cTarvexFPGAProgramming all(mBus.get(), true, &loader);
    EXPECT_EQ(all.GetErrorCode(), 0u);
    EXPECT_EQ(mBus->GetNumberOfDrivers(), 0);
    // The constructor runs the whole sequence. Its flag affects the image size for device 9:
    // 340604 here with true, 464196 in the failing run with false.
    EXPECT_EQ(loader.mPrograms,
              (std::vector<std::pair<int, ULONG>>{{14, 0}, {9, 340604}, {12, 464196}, {58, 341160}, {23, 801462}}));
    // Pin 17 goes low and then high, so the order of the list matters as much as its contents.
    EXPECT_EQ(EngineStatusTest::TakePins(mDevice), (EngineStatusTest::tPins{{11, 1}, {73, 0}, {17, 0}, {17, 1}}));

    cTraceCapture trace;
    loader.mPrograms.clear();
    loader.mFailingDevice = 12;
    cTarvexFPGAProgramming failing(mBus.get(), false, &loader);
    // The failure at device 12 ends the run with code 9; devices 58 and 23 are not tried.
    EXPECT_EQ(failing.GetErrorCode(), 9u);
    EXPECT_EQ(loader.mPrograms, (std::vector<std::pair<int, ULONG>>{{14, 0}, {9, 464196}, {12, 464196}}));
    EXPECT_TRUE(trace.Contains("Dravex FPGA Programming failed"));

    // A missing loader counts as a failure too: the result is 7, not 0.
    cTarvexFPGAProgramming none(mBus.get(), false, nullptr);
    EXPECT_EQ(none.GetErrorCode(), 7u);
}

TEST_F(EngineStatusDrivers, Sensors_ConvertAndCycleThroughNine)
{
    // The sensor index selects the formula. For sensor 1, 2400 * 0.12304077 - 273.15 is about
    // 22.15, compared with a tolerance for rounding; a reading of 4096 gives 3.0 for sensor 0 but
    // 0.0 for sensor 2.
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertReading(1, 2400), 2400 * 0.12304077 - 273.15, 1e-9);
    EXPECT_DOUBLE_EQ(cMixFPGASensorsDriver::ConvertReading(0, 4096), 3.0);
    EXPECT_DOUBLE_EQ(cMixFPGASensorsDriver::ConvertReading(2, 4096), 0.0);

    cMixFPGASensorsDriver sensors(mBus.get());
    EXPECT_EQ(mBus->GetDriverKickInterval(0), 250);
    // A reading takes two returns: the first leaves the address step, the second finishes the
    // reading and moves to the next sensor. With nine sensors the ninth read wraps to 0, and the
    // tenth shows that counting goes on from there with 1.
    for (int read = 1; read <= 10; ++read)
    {
        sensors.USBReturn();
        EXPECT_FALSE(sensors.IsAddressStep());
        sensors.USBReturn();
        EXPECT_EQ(sensors.GetSensor(), read % 9);
    }
}
