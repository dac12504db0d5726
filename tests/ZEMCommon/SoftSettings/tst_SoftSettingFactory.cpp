/*
 * Checks how the factories choose a setting by its function number and read settings from
 * messages, slots, counted rows and a whole soft-key status. The base factory knows the fewest
 * functions, the surface factory adds more, and the test factory adds 19 and 20. OneOfEach and
 * PackedRow build a mixed row for the reading tests, and sStatusFixture builds a status with 26
 * switch and 26 LED settings. A recurring rule is that a row or status with one fault is refused
 * as a whole and leaves no settings behind.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftSettings/SoftSettingTestSupport.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftKeyStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace SoftSettingFactoryTests
{
using namespace SoftSettingTestSupport;

// Each function's blank setting, as packed, from the base and the surface
// factory; empty where the factory does not know the function.
struct sBlankRow
{
    // A plain number and not the enum, so that the table can also hold values such as 200 that no
    // factory knows.
    int mFunction;
    Bytes mBase;
    Bytes mSurface;
};

const std::vector<sBlankRow>& BlankRows()
{
    // The surface factory adds 3, 4, 6, 16, 17, 18 and 23 to what the base knows, while 19 and 20
    // are unknown to both. Blank values are not all zero: the mute groups 21 and 22 start on
    // channel 13, 24, and tap tempo starts with 1, 0, 1.
    static const std::vector<sBlankRow> rows = {
        {0, {0, 1, 0, 1}, {0, 1, 0, 1}},
        {1, {1, 1, 2, 1, 0, 0}, {1, 1, 2, 1, 0, 0}},
        {2, {2, 1, 2, 1, 0, 0}, {2, 1, 2, 1, 0, 0}},
        {3, {}, {3, 1, 2, 1, 0, 0}},
        {4, {}, {4, 1, 2, 1, 0, 0}},
        {5, {5, 1, 3, 1, 0, 0, 2, 0, 0}, {5, 1, 3, 1, 0, 0, 2, 0, 0}},
        {6, {}, {6, 1, 3, 1, 0, 0, 2, 0, 0, 0}},
        {7, {7, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0}, {7, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0}},
        {8, {8, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0}, {8, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0}},
        {9, {9, 1, 4, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, {9, 1, 4, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
        {10, {10, 1, 4, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, {10, 1, 4, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
        {11, {11, 1, 2, 1, 0, 0}, {11, 1, 2, 1, 0, 0}},
        {12, {12, 1, 3, 1, 1, 0, 1}, {12, 1, 3, 1, 1, 0, 1}},
        {13, {13, 1, 2, 1, 0, 0}, {13, 1, 2, 1, 0, 0}},
        {14, {14, 1, 1, 1, 0, 0}, {14, 1, 1, 1, 0, 0}},
        {15, {15, 1, 3, 2, 0, 0}, {15, 1, 3, 2, 0, 0}},
        {16, {}, {16, 1, 2, 1, 0}},
        {17, {}, {17, 1, 3, 2, 3}},
        {18, {}, {18, 1, 3, 1, 0, 0, 2, 0, 0, 0, 0, 0}},
        {19, {}, {}},
        {20, {}, {}},
        {21, {21, 1, 2, 1, 13, 24}, {21, 1, 2, 1, 13, 24}},
        {22, {22, 1, 2, 1, 13, 24}, {22, 1, 2, 1, 13, 24}},
        {23, {}, {23, 1, 5, 1}},
        {24, {}, {}},
        {200, {}, {}},
    };
    return rows;
}

// An empty expected list means that the factory must trace the function number and fall back to a
// blank unused setting, not to null. The ASSERT leaves just this helper, so the caller's loop goes
// on with the next row.
void ExpectBlank(const cSoftSettingFactoryBase& factory, int function, const Bytes& expected, const char* which)
{
    cTraceCapture trace;
    const SettingPtr blank(factory.CreateBlankSoftSetting(static_cast<eSoftFunction>(function)));
    ASSERT_TRUE(blank);
    if (expected.empty())
    {
        EXPECT_EQ(Packed(*blank), (Bytes{0, 1, 0, 1})) << which << " " << function;
        EXPECT_TRUE(trace.Contains("Unknown Softkey function: " + std::to_string(function))) << which << function;
    }
    else
    {
        EXPECT_EQ(Packed(*blank), expected) << which << " " << function;
        EXPECT_FALSE(trace.Contains("Unknown Softkey function")) << which << " " << function;
    }
}

TEST(SoftSettingFactory, BlankSettings_ByFunction_FromBaseAndSurface)
{
    const cSoftSettingFactoryBase base;
    const cSurfaceSoftSettingFactory surface;
    for (const sBlankRow& row : BlankRows())
    {
        ExpectBlank(base, row.mFunction, row.mBase, "base");
        ExpectBlank(surface, row.mFunction, row.mSurface, "surface");
    }
    // The packed form of function 6 has no scene, so the table cannot show this difference: its
    // blank holds 0xFFFF, the blank of function 18 holds 0.
    const SettingPtr six(surface.CreateBlankSoftSetting(eSoftFunctionSelMixPAFL));
    const SettingPtr eighteen(surface.CreateBlankSoftSetting(eSoftFunctionSelMixPAFLScene));
    EXPECT_EQ(static_cast<const cPAFLComboSoftSetting&>(*six).GetSceneNumber(), 0xFFFF);
    EXPECT_EQ(static_cast<const cPAFLComboSoftSetting&>(*eighteen).GetSceneNumber(), 0);
}

// A single message with an unknown function is not refused. It gives an unused setting with the
// LED off, even though this message carries colour 6. A factory that overrides
// CreateBlankSoftSetting reads the same bytes as a layer setting.
TEST(SoftSettingFactory, LayerMessage_IsUnusedForSurface_AndLayerForADerivedFactory)
{
    const cKVNetMessage layer = MessageOf({19, 1, 6, 1, 3});
    const cSoftSettingFactoryBase base;
    const cSurfaceSoftSettingFactory surface;
    // The cast gives both pointers the same type, without which the braced list has no element
    // type to deduce.
    for (const cSoftSettingFactoryBase* factory : {&base, static_cast<const cSoftSettingFactoryBase*>(&surface)})
    {
        cTraceCapture trace;
        const SettingPtr setting(factory->FromKVNetMessage(layer));
        ASSERT_TRUE(setting);
        EXPECT_EQ(setting->GetFunction(), eSoftFunctionUnused);
        EXPECT_EQ(setting->GetLEDColour(), eRGBLEDOff);
        EXPECT_TRUE(trace.Contains("Unknown Softkey function: 19"));
    }
    const SettingPtr known(cAllKindsSoftSettingFactory().FromKVNetMessage(layer));
    ASSERT_EQ(known->GetFunction(), eSoftFunctionIPCtlrLayer);
    EXPECT_EQ(static_cast<const cIPCtlrLayerSoftSetting&>(*known).GetLayer(), 3);
}

// FromBBSRAM gives an unused setting with its LED off for an empty slot and for a corrupt one, so
// the two differ just by the trace. The three corrupt starts have an unknown function, colour 9
// and FX unit 40.
TEST(SoftSettingFactory, Slots_ZeroIsUnused_UnknownOrCorruptIsUnused)
{
    const cSurfaceSoftSettingFactory factory;
    Bytes slot(cSoftSetting::cBBSRAMSlotSize, 0);
    const SettingPtr zero(factory.FromBBSRAM(slot.data()));
    EXPECT_EQ(zero->GetFunction(), eSoftFunctionUnused);
    EXPECT_EQ(zero->GetLEDColour(), eRGBLEDOff);

    cTraceCapture trace;
    for (const Bytes& start : {Bytes{19, 3, 1}, Bytes{2, 9, 1, 1}, Bytes{12, 3, 1, 40, 1}})
    {
        // The starts grow from 3 to 5 bytes, so each one covers what the one before it left in the
        // slot.
        std::copy(start.begin(), start.end(), slot.begin());
        const SettingPtr corrupt(factory.FromBBSRAM(slot.data()));
        EXPECT_EQ(corrupt->GetFunction(), eSoftFunctionUnused) << int(start[0]);
        EXPECT_EQ(corrupt->GetLEDColour(), eRGBLEDOff) << int(start[0]);
    }
    EXPECT_TRUE(trace.Contains("Unknown Softkey function: 19"));
    EXPECT_TRUE(trace.Contains("Invalid soft setting LED colour: 9"));
    EXPECT_TRUE(trace.Contains("Invalid tap tempo FX unit: 40"));
}

// One of each kind, as a soft-key status holds them.
std::vector<SettingPtr> OneOfEach()
{
    // Some values sit on their upper limit: FX unit 15, scene 499 and two MIDI strings of 15
    // bytes. The order matters to the row tests, which find the tap tempo setting by adding up the
    // sizes before it.
    std::vector<SettingPtr> settings;
    const sChannelStripKey key(eChannelStripInput, 9);
    settings.emplace_back(new cUnusedSoftSetting(eRGBLEDOff));
    settings.emplace_back(new cChannelBasedSoftSetting(eSoftFunctionMute, key, eRGBLEDRed));
    settings.emplace_back(new cPAFLSoftSetting(key, eRGBLEDYellow, 1, true));
    settings.emplace_back(new cPAFLComboSoftSetting(key, ePAFLComboMixPAFL, eRGBLEDYellow, 0, false));
    // The scene argument selects the constructor for function 18; the combination above, without
    // one, has function 6.
    settings.emplace_back(new cPAFLComboSoftSetting(key, ePAFLComboSelPAFL, 42, eRGBLEDYellow, 0, false));
    settings.emplace_back(new cLevelSoftSetting(eSoftFunctionLevelDown, key, 0x100, 0x9000, eRGBLEDGreen));
    settings.emplace_back(
        new cSendLevelSoftSetting(eSoftFunctionSendLevelUp, key, {eChannelStripStereoAux, 1}, 0, 0x8000, eRGBLEDBlue));
    settings.emplace_back(new cTapTempoSoftSetting(false, 15, true, eRGBLEDYellow));
    settings.emplace_back(new cSceneRecallSoftSetting(499, eRGBLEDGreen));
    settings.emplace_back(new cCustomMIDISoftSetting(Bytes(15, 0xF0), Bytes(15, 0xF7), eRGBLEDRed));
    settings.emplace_back(new cPAFLClearSoftSetting(3, false, eRGBLEDYellow));
    settings.emplace_back(new cSceneGoSoftSetting(false, eRGBLEDGreen));
    settings.emplace_back(new cSceneControlSoftSetting(eSceneControlStore, eRGBLEDYellow));
    settings.emplace_back(new cSpillsSoftSetting(eRGBLEDMagenta));
    settings.emplace_back(new cIPCtlrLayerSoftSetting(eSoftFunctionIPCtlrLayer, 2, eRGBLEDCyan));
    settings.emplace_back(new cIPCtlrLCDViewSoftSetting(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite));
    return settings;
}

// Joins the messages with nothing between them, so a reader can find the next setting just by
// using up exactly the bytes of the one before.
Bytes PackedRow(const std::vector<SettingPtr>& settings)
{
    Bytes row;
    for (const SettingPtr& setting : settings)
    {
        const Bytes one = Packed(*setting);
        row.insert(row.end(), one.begin(), one.end());
    }
    return row;
}

// Reads the same row twice, one setting at a time and then by count. Both must stop right after
// the last setting and leave the three trailing bytes unread.
TEST(SoftSettingFactory, PositionedReads_EndRightAfterTheLastSetting)
{
    const std::vector<SettingPtr> settings = OneOfEach();
    const Bytes row = PackedRow(settings);
    // Two header bytes before and trailing bytes after the row.
    const cKVNetMessage message = MessageOf(Concat({{0xAA, 0xBB}, row, {0xCC, 0xDD, 0xEE}}));
    const cAllKindsSoftSettingFactory factory;

    // The position is passed by reference and moves on with each successful read, so it starts
    // behind the two header bytes and is not set again in the loop.
    UWORD position = 2;
    for (const SettingPtr& expected : settings)
    {
        const SettingPtr setting(factory.FromKVNetMessage(message, position));
        ASSERT_TRUE(setting) << int(expected->GetFunction());
        EXPECT_TRUE(*setting == *expected) << int(expected->GetFunction());
    }
    EXPECT_EQ(position, 2 + row.size());

    position = 2;
    std::vector<SettingPtr> read;
    // The caller has to give the count, because neither the row nor the trailing bytes say where
    // the settings end.
    ASSERT_TRUE(factory.FromKVNetMessage(message, position, static_cast<int>(settings.size()), read));
    EXPECT_EQ(position, 2 + row.size());
    ASSERT_EQ(read.size(), settings.size());
    // Packing again also compares the colours, which equality leaves out for the PAFL kinds.
    EXPECT_EQ(PackedRow(read), row);
}

TEST(SoftSettingFactory, RowWithOneFault_IsRefusedWhole)
{
    const std::vector<SettingPtr> settings = OneOfEach();
    const Bytes row = PackedRow(settings);
    // Adds up the packed sizes before tap tempo: 4 + 6 + 9 + 10 + 12 + 11 + 14 = 66. The faults
    // are placed from there, so seven good settings come before the broken one.
    size_t tapAt = 0;
    for (const SettingPtr& setting : settings)
    {
        if (setting->GetFunction() == eSoftFunctionTapTempo)
            break;
        tapAt += Packed(*setting).size();
    }
    ASSERT_EQ(row[tapAt], eSoftFunctionTapTempo);
    struct sFault
    {
        const char* mWhat;
        size_t mOffset;
        UBYTE mByte;
    };
    const cAllKindsSoftSettingFactory factory;
    // Offsets 0 to 3 from the start of a setting are function, base version, colour and kind
    // version. Function 30 is refused here, although a single message with an unknown function
    // gives an unused setting.
    for (const sFault& fault : {sFault{"base version", tapAt + 1u, 0}, sFault{"kind version", tapAt + 3u, 2},
                                sFault{"unknown function", tapAt, 30}, sFault{"colour", tapAt + 2u, 9}})
    {
        Bytes broken = row;
        broken[fault.mOffset] = fault.mByte;
        cTraceCapture trace;
        UWORD position = 0;
        std::vector<SettingPtr> read;
        // Put in beforehand to show that a refused read empties the list instead of leaving old
        // settings in it.
        read.emplace_back(new cUnusedSoftSetting(eRGBLEDOff));
        EXPECT_FALSE(factory.FromKVNetMessage(MessageOf(broken), position, static_cast<int>(settings.size()), read))
            << fault.mWhat;
        EXPECT_TRUE(read.empty()) << fault.mWhat;
        // The seven settings before the fault could be read, yet the position must be back at its
        // starting value.
        EXPECT_EQ(position, 0) << fault.mWhat;
    }
    // One more setting than the payload holds.
    UWORD position = 0;
    std::vector<SettingPtr> read;
    cTraceCapture trace;
    // Asks for 17 settings where the row holds 16, so the read runs out of payload after the last
    // good one.
    EXPECT_FALSE(factory.FromKVNetMessage(MessageOf(row), position, static_cast<int>(settings.size()) + 1, read));
    EXPECT_TRUE(read.empty());
}

// Packs a status in which each setting takes 6 bytes, which keeps offsets easy to work out. Key
// numbers double as scene and input numbers, so a setting that lands on the wrong key compares
// unequal.
struct sStatusFixture
{
    sStatusFixture()
    {
        for (int key = 0; key < 26; ++key)
        {
            mSwitches.emplace_back(new cSceneRecallSoftSetting(static_cast<UWORD>(key), eRGBLEDGreen));
            mLEDs.emplace_back(
                new cChannelBasedSoftSetting(eSoftFunctionMute, {eChannelStripInput, UBYTE(key)}, eRGBLEDRed));
        }
        // Pack takes arrays of raw pointers, so these lists just borrow the settings; mSwitches
        // and mLEDs stay the owners.
        std::vector<const cSoftSetting*> switches, leds;
        for (int key = 0; key < 26; ++key)
        {
            switches.push_back(mSwitches[key].get());
            leds.push_back(mLEDs[key].get());
        }
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(cSoftKeyStatus::Pack(mStatus, switches.data(), 26, leds.data(), 26));
    }

    std::vector<SettingPtr> mSwitches;
    std::vector<SettingPtr> mLEDs;
    cKVNetMessage mStatus;
    cSurfaceSoftSettingFactory mFactory;
};

TEST(SoftKeyStatus, PackedStatus_ReadsBackWhole)
{
    sStatusFixture fixture;
    // The header is one version byte and two counts of two bytes each, at offsets 1 and 3. With
    // 156 bytes of switches and 156 of LEDs the status is 317 bytes long.
    EXPECT_EQ(fixture.mStatus.mLength, 5 + 26 * 6 + 26 * 6);
    EXPECT_EQ(fixture.mStatus.GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(fixture.mStatus.GetDataBufferUWORD(1), 26);
    EXPECT_EQ(fixture.mStatus.GetDataBufferUWORD(3), 26);

    cSoftKeyStatus status;
    ASSERT_TRUE(status.Read(fixture.mStatus, fixture.mFactory));
    ASSERT_EQ(status.mSwitchSettings.size(), 26u);
    ASSERT_EQ(status.mLEDSettings.size(), 26u);
    for (int key = 0; key < 26; ++key)
    {
        EXPECT_TRUE(*status.mSwitchSettings[key] == *fixture.mSwitches[key]) << key;
        EXPECT_TRUE(*status.mLEDSettings[key] == *fixture.mLEDs[key]) << key;
    }
}

TEST(SoftKeyStatus, OneBadVersionByte_RefusesTheWholeStatus)
{
    struct sFault
    {
        const char* mWhat;
        int mOffset;
        UBYTE mByte;
    };
    // Switch key 4's scene-recall version, LED key 20's base version, the
    // status version.
    const int switch4 = 5 + 4 * 6;
    // The LED settings start behind all 26 switch settings, at 5 + 156 = 161, so LED key 20 starts
    // at 281 and its base version is byte 282. Switch key 4 starts at 29, and its kind version is
    // byte 32.
    const int led20 = 5 + 26 * 6 + 20 * 6;
    for (const sFault& fault : {sFault{"switch kind version", switch4 + 3, 2}, sFault{"LED base version", led20 + 1, 0},
                                sFault{"status version", 0, 3}})
    {
        // Built again for each fault, since the next line changes the status in place.
        sStatusFixture fixture;
        fixture.mStatus.SetDataBufferUBYTE(fault.mOffset, fault.mByte);
        cTraceCapture trace;
        cSoftKeyStatus status;
        EXPECT_FALSE(status.Read(fixture.mStatus, fixture.mFactory)) << fault.mWhat;
        // With the fault in LED key 20 all switch settings have been good, and still none of them
        // may be handed out.
        EXPECT_TRUE(status.mSwitchSettings.empty()) << fault.mWhat;
        EXPECT_TRUE(status.mLEDSettings.empty()) << fault.mWhat;
        EXPECT_TRUE(trace.Contains("Version number mismatch, Version  = " + std::to_string(fault.mByte)))
            << fault.mWhat;
    }
}

TEST(SoftKeyStatus, CountsBeyondThePayload_OrAShortHeader_AreRefused)
{
    sStatusFixture fixture;
    cSoftKeyStatus status;
    cTraceCapture trace;
    // Offset 3 holds the LED count. The payload ends after 26 LED settings, so a count of 27 asks
    // for one that is not there.
    fixture.mStatus.SetDataBufferUWORD(3, 27);
    EXPECT_FALSE(status.Read(fixture.mStatus, fixture.mFactory));
    EXPECT_TRUE(status.mSwitchSettings.empty());

    // Fewer settings than sent are fine: the owner fills the rest.
    fixture.mStatus.SetDataBufferUWORD(1, 3);
    fixture.mStatus.SetDataBufferUWORD(3, 0);
    // The counts decide how much is read: 3 switches and no LEDs are accepted although most of the
    // payload stays unread.
    ASSERT_TRUE(status.Read(fixture.mStatus, fixture.mFactory));
    EXPECT_EQ(status.mSwitchSettings.size(), 3u);
    EXPECT_TRUE(status.mLEDSettings.empty());

    // Four bytes are one short of the 5-byte header. The next status has the full header with both
    // counts 0, and shows that version 1 is accepted as well as 2.
    EXPECT_FALSE(status.Read(MessageOf({2, 0, 0, 0}), fixture.mFactory));
    EXPECT_TRUE(status.Read(MessageOf({1, 0, 0, 0, 0}), fixture.mFactory));
}
}
