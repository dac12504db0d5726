/*
 * Checks how the preamp and digital I/O drivers and the personal mixer name sender turn settings
 * into calls, switch bits and message bytes. A test builds a driver on the fixture's bus or on a
 * recording object, drives it directly or through its input and output objects, then compares what
 * arrived with literals or with rows of the driver's own lookup table. One recorder plays five
 * interfaces, so it can fill several constructor arguments at once. Building a driver already
 * pushes stored values through it, so tests that read the log must count or clear those first.
 */
#include "cEngineBusFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cAnalogueInput.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexAnalogueInputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDeviceManager.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDigitalInputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDigitalOutputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriMicPreDriver.h"
#include "ZEMCommon/cFerrunDigitalInput.h"
#include "ZEMCommon/cFerrunDigitalOutput.h"
#include "DedodUri/Core/Hardware/DravexIOParts.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace EngineIOTest
{
// The link driver, its message queue, the channel mapper and the strip names,
// recording what reaches them.
class cStandIns : public iDravexIODriver,
                  public iDravexMessageQueue,
                  public iPreampGainMapper,
                  public iPersonalMixerSources,
                  public iChannelStripNames
{
public:
    // These five setters share one log under different words, so a test can check order across
    // kinds of setting; SetPad(5, 1) leaves "pad 5 1".
    void SetMicPreData(UBYTE input, UBYTE code) override { Log("code", input, code); }
    void SetPad(UBYTE input, bool on) override { Log("pad", input, on); }
    void SetPhPwr(UBYTE input, bool on) override { Log("phantom", input, on); }
    void SetSRCBypass(UBYTE input, bool on) override { Log("src", input, on); }
    void SetSampleRate(UBYTE output, UBYTE rate) override { Log("rate", output, rate); }
    UBYTE GetQOStereoLink(UBYTE pair) const override { return pair == 1 ? 1 : 0; }

    // Hands out 40, then 41. The post-increment matters, as the first queued message is expected
    // to carry 40.
    UBYTE NextMessageID() override { return mNextID++; }
    void AddMessageToQueue(const UBYTE* message, int length) override
    {
        // Copies the bytes during the call, so the record does not depend on the sender's buffer
        // afterwards.
        mMessages.emplace_back(message, message + length);
    }

    void SetDedodUriInputGain(UBYTE input, SWORD gain) override { mRackGains[input] = gain; }
    void SetDravexInputGain(UBYTE input, SWORD gain) override
    {
        // The map keeps just the last gain per input, so the counter is what reveals a resend of
        // an unchanged value.
        mDravexGains[input] = gain;
        ++mDravexGainCalls;
    }

    sAudioSource GetPersonalMixerChannelSource(UBYTE channel) const override
    {
        // Two consecutive channels cover both ways of forming a name: channel 0 gives type 5,
        // number 0, named from its number, and channel 1 gives stereo group output 5, named from
        // its strip.
        return channel % 2 ? sAudioSource(eAudioSourceStereoGroupOutput, 5)
                           : sAudioSource(eAudioSourceType(5), channel);
    }

    const char* GetChannelStripName(int type, UBYTE number) override
    {
        mAskedStrip = std::to_string(type) + "/" + std::to_string(number);
        return type == eChannelStripStereoGroup ? "Drums Left And Right" : nullptr;
    }

    void Log(const char* what, int n, int value)
    {
        mLog.push_back(std::string(what) + " " + std::to_string(n) + " " + std::to_string(value));
    }

    std::vector<std::string> mLog;
    std::vector<std::vector<UBYTE>> mMessages;
    // An entry appears when a gain first reaches an input, so size() counts the distinct inputs
    // reached. Reading with [] adds a zero entry for a missing one.
    std::map<int, int> mRackGains;
    std::map<int, int> mDravexGains;
    int mDravexGainCalls = 0;
    UBYTE mNextID = 40;
    std::string mAskedStrip;
};
}

class EngineIODrivers : public cEngineBusFixture
{
protected:
    // Trim and Code read the driver's own table, so the tests pin down which row is picked, not
    // what the row holds.
    static SWORD Trim(int entry) { return cAnalogueInputDriverBase::MIC_PRE_LOOKUP[entry].mTrim; }
    static UBYTE Code(int entry) { return cAnalogueInputDriverBase::MIC_PRE_LOOKUP[entry].mGainCode; }

    EngineIOTest::cStandIns mStandIns;
};

TEST_F(EngineIODrivers, RackPreamps_BuildObjectsRegisterAndFollowTheStoredState)
{
    cDedodUriMicPreDriver driver(mBus.get(), *mStorage, &mStandIns);
    // Names count from 1 while indexes count from 0, so index 63 is Number 64.
    EXPECT_STREQ(driver.GetAnalogueInput(0)->GetName(), "DedodUri Analogue Input, Number 01");
    EXPECT_STREQ(driver.GetAnalogueInput(63)->GetName(), "DedodUri Analogue Input, Number 64");
    EXPECT_EQ(mBus->GetNumberOfDrivers(), 1);
    EXPECT_EQ(mBus->GetDriverPort(0), 21);
    EXPECT_EQ(mBus->GetDriverKickInterval(0), 0);
    ASSERT_FALSE(mDevice.mWrites.empty());
    EXPECT_EQ(mDevice.mWrites.back(), (std::vector<UBYTE>{0, 5, 11, 11, 0}));

    // Fresh objects come up at 27 dB, pad and phantom power off.
    ASSERT_EQ(mStandIns.mRackGains.size(), 64u);
    // The size is asserted first because [] would itself add a missing input 63.
    EXPECT_EQ(mStandIns.mRackGains[63], Trim(27));
    EXPECT_EQ(driver.GetGainCode(63), Code(27));
    // Four inputs share a byte, so byte 15 holds the switches of inputs 60 to 63.
    EXPECT_EQ(driver.GetSwitchByte(15), 0);

    cTraceCapture trace;
    EXPECT_EQ(driver.GetAnalogueInput(64), nullptr);
    EXPECT_TRUE(trace.Contains("Invalid Port Number 64"));
}

TEST_F(EngineIODrivers, RackPreamps_GainPicksTheLookupRowAndSwitchesSetTheirBits)
{
    cDedodUriMicPreDriver driver(mBus.get(), *mStorage, &mStandIns);
    struct sCase
    {
        GAIN gain;
        int entry;
    };
    // Gain is in 1/256 dB and the row is the whole decibels, held within 0 to 60. 6912 / 256 = 27;
    // 70 dB is held at 60 and -10 dB at 0; 255 is just under 1 dB and gives 0; 8 * 256 + 255 gives
    // 8, so fractions are dropped, not rounded.
    const sCase cases[] = {{6912, 27}, {70 * 256, 60}, {-10 * 256, 0}, {15360, 60}, {255, 0}, {8 * 256 + 255, 8}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.gain);
        driver.SetGain(5, c.gain);
        EXPECT_EQ(driver.GetGainCode(5), Code(c.entry));
        EXPECT_EQ(driver.GetDigitalGain(5), Trim(c.entry));
        EXPECT_EQ(mStandIns.mRackGains[5], Trim(c.entry));
    }
    // USBSetup reports whether there was something to send and uses the change up, so a second
    // call in a row returns false.
    EXPECT_TRUE(driver.USBSetup());
    EXPECT_FALSE(driver.IsBankChanged(0));
    EXPECT_FALSE(driver.USBSetup());

    driver.SetPad(5, 1);
    driver.SetPhPwr(6, 1);
    // Input 5's pad is 0x08 and input 6's phantom power is 0x10, both in byte 1 because 5 / 4 and
    // 6 / 4 are 1. Clearing the pad must leave the neighbour's bit in place.
    EXPECT_EQ(driver.GetSwitchByte(1), 0x08 | 0x10);
    EXPECT_TRUE(driver.IsBankChanged(0));
    EXPECT_FALSE(driver.IsBankChanged(1));
    driver.SetPad(5, 0);
    EXPECT_EQ(driver.GetSwitchByte(1), 0x10);

    // Muting goes through the digital gain.
    driver.SetGain(3, 6912);
    driver.MuteInput(3);
    EXPECT_EQ(mStandIns.mRackGains[3], -32767);
    driver.UnMuteInput(3);
    EXPECT_EQ(mStandIns.mRackGains[3], Trim(27));

    // Beyond the inputs nothing changes, silently.
    cTraceCapture trace;
    driver.SetGain(64, 0);
    driver.SetPad(64, 1);
    driver.MuteInput(200);
    // count() is needed here, since [] would create the very entry being looked for.
    EXPECT_EQ(mStandIns.mRackGains.count(64), 0u);
    EXPECT_TRUE(trace.Printed().empty());
}

TEST_F(EngineIODrivers, RackPreamps_IgnoreChangesWhileOfflineAndObjectsFollowTheOfflineSwitch)
{
    cDedodUriMicPreDriver driver(mBus.get(), *mStorage, &mStandIns);
    // Uses up any change left from construction, so that IsChanged below answers for the offline
    // calls alone.
    driver.USBSetup();
    driver.SetOffline(true);
    driver.SetGain(2, 40 * 256);
    driver.SetPad(2, 1);
    // An offline setter drops the value instead of holding it for later: the code stays at row 27
    // although 40 dB was asked for.
    EXPECT_EQ(driver.GetGainCode(2), Code(27));
    EXPECT_EQ(driver.GetSwitchByte(0), 0);
    EXPECT_FALSE(driver.IsChanged());
    driver.SetOffline(false);

    cAnalogueInput* input = driver.GetAnalogueInput(2);
    // SetOffline gates the driver's setters, while this switch acts on the input objects: the
    // object itself refuses 40 dB and still holds 27 * 256 afterwards.
    driver.SetHardwareOffline(true);
    input->SetGain(40 * 256);
    driver.SetHardwareOffline(false);
    EXPECT_EQ(input->GetGain(), 27 * 256);
}

TEST_F(EngineIODrivers, DravexPreamps_SendToTheLinkOfflineOrNotAndResendGainsOnStatusChange)
{
    cDedodUriDravexAnalogueInputDriver driver(&mStandIns, *mStorage, &mStandIns);
    EXPECT_STREQ(driver.GetAnalogueInput(0)->GetName(), "DedodUri Dravex Analogue Input, Number 01");
    // Drops what the input objects sent while being built, leaving the calls below to compare.
    mStandIns.mLog.clear();
    driver.SetOffline(true);
    driver.SetGain(5, 6912);
    driver.SetPad(5, 1);
    driver.SetPhPwr(7, 0);
    driver.SetGain(64, 0);
    // Unlike the rack driver, this one sends while offline. The exact list also shows that input
    // 64 sent nothing.
    EXPECT_EQ(mStandIns.mLog,
              (std::vector<std::string>{"code 5 " + std::to_string(Code(27)), "pad 5 1", "phantom 7 0"}));
    EXPECT_EQ(mStandIns.mDravexGains[5], Trim(27));

    driver.SetGain(1, -2560);
    driver.MuteInput(1);
    EXPECT_EQ(mStandIns.mDravexGains[1], -32767);
    mStandIns.mDravexGainCalls = 0;
    driver.DravexDeviceStatusChanged();
    // One gain call per input, 64 in all. Input 1 was set to -2560 / 256 = -10 dB, below the
    // table, so its trim is that of row 0.
    EXPECT_EQ(mStandIns.mDravexGainCalls, 64);
    EXPECT_EQ(mStandIns.mDravexGains[1], Trim(0));
}

TEST_F(EngineIODrivers, ExpanderDrivers_WithoutALinkKeepTheirValuesAndSendNothing)
{
    cDedodUriDravexAnalogueInputDriver preamps(nullptr, *mStorage, nullptr);
    cDedodUriDravexDigitalInputDriver inputs(nullptr, *mStorage);
    cDedodUriDravexDigitalOutputDriver outputs(nullptr, *mStorage);
    Pump();
    preamps.GetAnalogueInput(4)->SetGain(33 * 256);
    EXPECT_EQ(preamps.GetAnalogueInput(4)->GetGain(), 33 * 256);
    const UBYTE on = 1;
    // Method 4096 of a digital input carries the SRC bypass as one byte; the object keeps it
    // although there is no link to pass it to.
    Post(inputs.GetFerrunDigitalInput(31)->GetHandle(), 4096, &on, 1);
    Pump();
    EXPECT_TRUE(inputs.GetFerrunDigitalInput(31)->GetSRCBypass());
    EXPECT_EQ(outputs.GetFerrunDigitalOutput(0)->GetSampleRate(), eDigitalOutput44k1);
}

TEST_F(EngineIODrivers, DigitalDrivers_NameTheirObjectsAndPassSettingsToTheLink)
{
    // Built before the outputs, which puts "src 0 0" at the front of the log and the last output's
    // rate at the back. 32 inputs and 32 outputs make 64 entries.
    cDedodUriDravexDigitalInputDriver inputs(&mStandIns, *mStorage);
    cDedodUriDravexDigitalOutputDriver outputs(&mStandIns, *mStorage);
    EXPECT_STREQ(inputs.GetFerrunDigitalInput(0)->GetName(), "DedodUri Dravex Digital Input, Number 01");
    EXPECT_STREQ(outputs.GetFerrunDigitalOutput(31)->GetName(), "DedodUri Dravex Digital Output, Number 32");
    // Each object told its driver its stored value at construction.
    EXPECT_EQ(mStandIns.mLog.size(), 64u);
    EXPECT_EQ(mStandIns.mLog.front(), "src 0 0");
    EXPECT_EQ(mStandIns.mLog.back(), "rate 31 3");

    cTraceCapture trace;
    EXPECT_EQ(inputs.GetFerrunDigitalInput(32), nullptr);
    EXPECT_EQ(outputs.GetFerrunDigitalOutput(40), nullptr);
    EXPECT_TRUE(trace.Contains("Invalid Port Number 32"));
    EXPECT_TRUE(trace.Contains("Invalid Port Number 40"));
}

TEST_F(EngineIODrivers, PersonalMixerNames_OneChannelEveryFifthCallWrappingAfter39)
{
    sMixerConfigurationSettings configuration;
    cDedodUriDravexDeviceManager manager(&mStandIns, &mStandIns, &mStandIns, &mStandIns, configuration);
    for (int call = 1; call <= 4; ++call)
        manager.SendQONames();
    EXPECT_TRUE(mStandIns.mMessages.empty());
    manager.SendQONames();
    // Expected layout: message ID in byte 2, channel in byte 4, up to seven name characters padded
    // with zeros in bytes 5 to 12, the stereo link in byte 13, then source type and number. Source
    // type 5 is sent as 1.
    ASSERT_EQ(mStandIns.mMessages.size(), 1u);
    // Channel 0: first expander pair input 0.
    EXPECT_EQ(mStandIns.mMessages[0],
              (std::vector<UBYTE>{15, 255, 40, 10, 0, 'E', 'x', 'o', '1', '-', '1', 0, 0, 0, 1, 0}));
    for (int call = 0; call < 5; ++call)
        manager.SendQONames();
    ASSERT_EQ(mStandIns.mMessages.size(), 2u);
    // Channel 1: stereo group 2 by its strip name, cut to seven characters; pair 0.
    EXPECT_EQ(mStandIns.mMessages[1],
              (std::vector<UBYTE>{15, 255, 41, 10, 1, 'D', 'r', 'u', 'm', 's', ' ', 'L', 0, 0, 9, 5}));
    // Two outputs share a stereo strip, so output 5 asks for strip 5 / 2 = 2 of strip type 3.
    EXPECT_EQ(mStandIns.mAskedStrip, "3/2");

    // Ten calls have sent channels 0 and 1. Another 5 * 38 = 190 send channels 2 to 39, after
    // which the next channel is 0 again.
    for (int call = 0; call < 5 * 38; ++call)
        manager.SendQONames();
    EXPECT_EQ(mStandIns.mMessages.back()[4], 39);
    EXPECT_EQ(mStandIns.mMessages[2][13], 1); // channel 2 is in pair 1, linked
    EXPECT_EQ(manager.GetNextChannel(), 0);

    cDedodUriDravexDeviceManager unmapped(&mStandIns, &mStandIns, &mStandIns, nullptr, configuration);
    // Ten calls cover two sending turns. With no source mapper they queue nothing, so the total
    // stays at 40, and the channel does not move on.
    for (int call = 0; call < 10; ++call)
        unmapped.SendQONames();
    EXPECT_EQ(mStandIns.mMessages.size(), 40u);
    EXPECT_EQ(unmapped.GetNextChannel(), 0);
}

TEST_F(EngineIODrivers, PersonalMixerNames_BySourceType)
{
    sMixerConfigurationSettings configuration;
    // These counts split type 29: numbers 0 to 7 are mono sends and 8 to 15 are stereo sends.
    configuration.mNumberOfMonoFXSends = 8;
    configuration.mNumberOfStereoFXSends = 8;
    cDedodUriDravexDeviceManager manager(nullptr, nullptr, &mStandIns, nullptr, configuration);
    auto name = [&](int type, int number) {
        return manager.GetChannelNameForAudioSource(sAudioSource(eAudioSourceType(type), UWORD(number)));
    };
    EXPECT_EQ(name(1, 9), "Surf");
    EXPECT_EQ(name(5, 2), "Exo1-3");
    EXPECT_EQ(name(6, 0), "Exo3-1");
    // Two numbers share one name: 5 / 2 = 2, counted from 1 as FX-3.
    EXPECT_EQ(name(28, 5), "FX-3");
    EXPECT_EQ(name(13, 5), "Drums Left And Right");
    EXPECT_EQ(mStandIns.mAskedStrip, "3/2");
    EXPECT_EQ(name(29, 20), "");

    struct sCase
    {
        int type, number;
        sChannelStripKey strip;
    };
    // Stereo groups, auxes and matrices halve the number, 7 / 2 = 3 and 9 / 2 = 4, while their
    // mono kinds keep it. Type 29 subtracts the eight mono sends instead: 10 - 8 = 2, and 16 - 8 =
    // 8 is one past the last stereo send. An empty key means no strip.
    const sCase strips[] = {
        {8, 12, {eChannelStripInput, 12}},
        {21, 3, {eChannelStripMonoGroup, 3}},
        {22, 7, {eChannelStripStereoGroup, 3}},
        {14, 4, {eChannelStripMonoAux, 4}},
        {24, 5, {eChannelStripStereoAux, 2}},
        {25, 1, {eChannelStripMain, 1}},
        {17, 6, {eChannelStripMonoMatrix, 6}},
        {27, 9, {eChannelStripStereoMatrix, 4}},
        {29, 7, {eChannelStripMonoFXSend, 7}},
        {29, 10, {eChannelStripStereoFXSend, 2}},
        {29, 16, {}},
        {30, 4, {eChannelStripMonoWedge, 0}},
        {33, 1, {eChannelStripStereoIEM, 0}},
        {20, 0, {}},
        {38, 0, {}},
    };
    for (const sCase& c : strips)
        EXPECT_EQ(manager.GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceType(c.type), UWORD(c.number))),
                  c.strip)
            << c.type << " " << c.number;

    const std::pair<int, int> types[] = {{0, 3},  {1, 2},  {4, 2},  {5, 1},   {6, 1},   {7, 3},   {8, 4},  {9, 4},
                                         {10, 6}, {11, 7}, {12, 8}, {33, 29}, {34, 16}, {-1, 16}, {20, 16}};
    for (const auto& t : types)
        EXPECT_EQ(cDedodUriDravexDeviceManager::GetQO1AudioSourceType(t.first), t.second) << t.first;
    // Types 5 and 6 are both sent as type 1, so the number tells them apart: type 6 adds 32,
    // giving 35, while type 5 keeps 3.
    EXPECT_EQ(cDedodUriDravexDeviceManager::GetQO1AudioSourceNumber(6, 3), 35);
    EXPECT_EQ(cDedodUriDravexDeviceManager::GetQO1AudioSourceNumber(5, 3), 3);
}

namespace EngineIOTest
{
// What the audio core's hooks would hand over once the link driver and the
// channel mapper offer the calls.
class cLinkPart : public iAudioCoreExpanderDriver, public cStandIns
{
};
class cMapperPart : public iAudioCoreChannelMapper, public cStandIns
{
};
}

TEST_F(EngineIODrivers, HookPartsAreSeenThroughTheNarrowCalls)
{
    // Two separate recorders, so a code arriving at the mapper or a gain arriving at the link
    // would show.
    EngineIOTest::cLinkPart link;
    EngineIOTest::cMapperPart mapper;
    iAudioCoreExpanderDriver* driverPart = &link;
    iAudioCoreChannelMapper* mapperPart = &mapper;
    // With several base classes each interface has its own address inside the object. The
    // static_cast from the concrete class gives the address that the lookup must return.
    EXPECT_EQ(DravexIODriverOf(driverPart), static_cast<iDravexIODriver*>(&link));
    EXPECT_EQ(DravexMessageQueueOf(driverPart), static_cast<iDravexMessageQueue*>(&link));
    EXPECT_EQ(PreampGainMapperOf(mapperPart), static_cast<iPreampGainMapper*>(&mapper));
    EXPECT_EQ(PersonalMixerSourcesOf(mapperPart), static_cast<const iPersonalMixerSources*>(&mapper));
    EXPECT_EQ(DravexIODriverOf(nullptr), nullptr);

    iAudioCoreExpanderDriver plainDriver;
    iAudioCoreChannelMapper plainMapper;
    // An object without the narrow interface yields null, just as a null argument does.
    EXPECT_EQ(DravexIODriverOf(&plainDriver), nullptr);
    EXPECT_EQ(PreampGainMapperOf(&plainMapper), nullptr);

    cDedodUriDravexAnalogueInputDriver preamps(DravexIODriverOf(driverPart), *mStorage, PreampGainMapperOf(mapperPart));
    preamps.SetGain(2, 6912);
    EXPECT_EQ(link.mLog.back(), "code 2 " + std::to_string(Code(27)));
    EXPECT_EQ(mapper.mDravexGains[2], Trim(27));

    // Without the core no source is named and nothing is queued.
    cDedodUriDravexDeviceManager manager(driverPart, nullptr, sMixerConfigurationSettings());
    // Ten calls span two sending turns, so the empty queue is not merely the wait for a fifth
    // call.
    for (int call = 0; call < 10; ++call)
        manager.SendQONames();
    EXPECT_TRUE(link.mMessages.empty());
}
