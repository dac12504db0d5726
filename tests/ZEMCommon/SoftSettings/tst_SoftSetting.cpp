/*
 * Checks byte by byte how soft settings are written to messages and to 35-byte slots, and that
 * reading either form gives back an equal setting. A table pairs settings with their two expected
 * forms, and two parameterised tests run over it, one with whole data and one with messages cut
 * short. The single tests after it cover older versions, values out of range, equality, copies,
 * too little room and function names. Many refusals are checked through the unmoved read position
 * and the text caught by a cTraceCapture, which has to exist before the call it observes.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftSettings/SoftSettingTestSupport.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace SoftSettingKindTests
{
using namespace SoftSettingTestSupport;

const sChannelStripKey cInput5(eChannelStripInput, 5);

// One setting and the two byte forms it must produce. A message starts with function, base
// version, colour and kind version, then holds its words high byte first. The stored form drops
// the versions, so it starts with function and colour, and holds its words low byte first. Scene
// 300 is 0x012C, so its message ends in 01 2C and its stored bytes in 2C 01.
struct sKindCase
{
    const char* mName;
    // Makes a new setting on each call, and the caller owns it.
    std::function<cSoftSetting*()> mMake;
    Bytes mMessage;
    Bytes mStored;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in a failure
// instead of a dump of the struct.
void PrintTo(const sKindCase& kind, std::ostream* out)
{
    *out << kind.mName;
}

// Counted from 0, byte 6 of the PAFL and combination messages is one more version, 2 here, and
// like the others it is not stored. The custom MIDI slot repeats its function number as the third
// byte, which its message does not do. The lambdas run when a test calls mMake, not when the table
// is built.
const std::vector<sKindCase>& KindCases()
{
    static const std::vector<sKindCase> cases = {
        {"Unused", [] { return new cUnusedSoftSetting(eRGBLEDOff); }, {0, 1, 0, 1}, {0, 0}},
        {"On",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionOn, cInput5, eRGBLEDGreen); },
         {1, 1, 2, 1, 1, 5},
         {1, 2, 1, 5}},
        {"Sel",
         [] {
             return new cChannelBasedSoftSetting(eSoftFunctionSel, {eChannelStripMonoAux, 3}, eRGBLEDCyan);
         },
         {3, 1, 6, 1, 4, 3},
         {3, 6, 4, 3}},
        {"MuteGroupOn",
         [] {
             return new cChannelBasedSoftSetting(eSoftFunctionMuteGroupOn, {eChannelStripDCA, 30}, eRGBLEDRed);
         },
         {22, 1, 1, 1, 13, 30},
         {22, 1, 13, 30}},
        {"PAFL",
         [] {
             return new cPAFLSoftSetting({eChannelStripInput, 7}, eRGBLEDYellow, 2, true);
         },
         {5, 1, 3, 1, 1, 7, 2, 2, 1},
         {5, 3, 1, 7, 2, 1}},
        {"ComboNoScene",
         [] {
             return new cPAFLComboSoftSetting({eChannelStripInput, 2}, ePAFLComboSelPAFL, eRGBLEDYellow, 1, false);
         },
         {6, 1, 3, 1, 1, 2, 2, 2, 1, 0},
         {6, 3, 1, 2, 2, 1, 0}},
        {"ComboScene",
         [] {
             return new cPAFLComboSoftSetting({eChannelStripInput, 2}, ePAFLComboMixPAFL, 0x0102, eRGBLEDBlue, 1, true);
         },
         {18, 1, 4, 1, 1, 2, 2, 1, 1, 1, 0x01, 0x02},
         {18, 4, 1, 2, 1, 1, 1, 0x02, 0x01}},
        {"LevelUp",
         [] {
             return new cLevelSoftSetting(eSoftFunctionLevelUp, {eChannelStripMonoGroup, 1}, 0x5800, 0x8000,
                                          eRGBLEDGreen);
         },
         {7, 1, 2, 1, 2, 1, 1, 0x58, 0x00, 0x80, 0x00},
         {7, 2, 2, 1, 0x00, 0x58, 0x00, 0x80}},
        {"SendLevelDown",
         [] {
             return new cSendLevelSoftSetting(eSoftFunctionSendLevelDown, {eChannelStripInput, 3},
                                              {eChannelStripMonoAux, 2}, 0x1234, 0x8765, eRGBLEDBlue);
         },
         {10, 1, 4, 1, 1, 3, 1, 0x12, 0x34, 0x87, 0x65, 1, 4, 2},
         {10, 4, 1, 3, 0x34, 0x12, 0x65, 0x87, 4, 2}},
        {"TalkbackAssign",
         [] {
             return new cChannelBasedSoftSetting(eSoftFunctionTalkbackAssign, {eChannelStripMain, 0}, eRGBLEDWhite);
         },
         {11, 1, 7, 1, 8, 0},
         {11, 7, 8, 0}},
        {"TapTempo",
         [] { return new cTapTempoSoftSetting(false, 5, false, eRGBLEDYellow); },
         {12, 1, 3, 1, 0, 5, 0},
         {12, 3, 0, 5, 0}},
        {"SceneRecall",
         [] { return new cSceneRecallSoftSetting(300, eRGBLEDGreen); },
         {13, 1, 2, 1, 0x01, 0x2C},
         {13, 2, 0x2C, 0x01}},
        {"CustomMIDI",
         [] {
             return new cCustomMIDISoftSetting({0xB0, 0x10, 0x7F}, {0xB0, 0x10, 0x00}, eRGBLEDRed);
         },
         {14, 1, 1, 1, 3, 0xB0, 0x10, 0x7F, 3, 0xB0, 0x10, 0x00},
         {14, 1, 14, 3, 0xB0, 0x10, 0x7F, 3, 0xB0, 0x10, 0x00}},
        {"PAFLClear",
         [] { return new cPAFLClearSoftSetting(1, true, eRGBLEDYellow); },
         {15, 1, 3, 2, 1, 1},
         {15, 3, 1, 1}},
        {"SceneGo", [] { return new cSceneGoSoftSetting(true, eRGBLEDGreen); }, {16, 1, 2, 1, 1}, {16, 2, 1}},
        {"SceneControl",
         [] { return new cSceneControlSoftSetting(eSceneControlPrevious, eRGBLEDYellow); },
         {17, 1, 3, 2, 4},
         {17, 3, 4}},
        {"Layer",
         [] { return new cIPCtlrLayerSoftSetting(eSoftFunctionIPCtlrLayer, 3, eRGBLEDCyan); },
         {19, 1, 6, 1, 3},
         {19, 6, 3}},
        {"LCDView",
         [] { return new cIPCtlrLCDViewSoftSetting(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite); },
         {20, 1, 7, 1},
         {20, 7}},
        {"Spills", [] { return new cSpillsSoftSetting(eRGBLEDMagenta); }, {23, 1, 5, 1}, {23, 5}},
    };
    return cases;
}

// Empty because it just binds the parameter type; the tests fetch their row with GetParam.
class SoftSettingKinds : public ::testing::TestWithParam<sKindCase>
{
};

// Sends each row out through both writers and back through both readers. What was read is then
// written again, so a value lost on the way in shows up even where equality does not look at it.
TEST_P(SoftSettingKinds, MessageAndStoredForms_AreExact_AndReadBackEqual)
{
    const sKindCase& kind = GetParam();
    const SettingPtr setting(kind.mMake());
    const cAllKindsSoftSettingFactory factory;

    EXPECT_EQ(setting->GetSizeofData(), kind.mMessage.size());
    EXPECT_EQ(Packed(*setting), kind.mMessage);
    // The write must also clear the rest of the slot: On stores 4 bytes, so the 31 after them are
    // expected to be 0.
    Bytes slot = kind.mStored;
    slot.resize(cSoftSetting::cBBSRAMSlotSize, 0);
    EXPECT_EQ(Stored(*setting), slot);

    const SettingPtr fromMessage(factory.FromKVNetMessage(MessageOf(kind.mMessage)));
    ASSERT_TRUE(fromMessage);
    EXPECT_TRUE(*fromMessage == *setting);
    // Equality ignores the colour of the PAFL and combination kinds, so the colour needs a check
    // of its own.
    EXPECT_EQ(fromMessage->GetLEDColour(), setting->GetLEDColour());
    EXPECT_EQ(Packed(*fromMessage), kind.mMessage);

    const SettingPtr fromSlot(factory.FromBBSRAM(slot.data()));
    EXPECT_TRUE(*fromSlot == *setting);
    EXPECT_EQ(Stored(*fromSlot), slot);

    // The copy is compared by equality and not by its bytes, because a combination with function 6
    // is copied as function 18 and packs two bytes more.
    const SettingPtr copy(setting->CreateNewCopy());
    EXPECT_TRUE(*copy == *setting);
    EXPECT_FALSE(*copy != *setting);
}

// Cuts each message at all lengths from 1 to one byte short of whole, so the 6 bytes of On are
// tried at 1 to 5. Each cut must give a null setting and leave the position at 0, even if the cut
// falls between two values.
TEST_P(SoftSettingKinds, EveryShortenedMessage_IsRefused_WithoutReadingPastIt)
{
    const sKindCase& kind = GetParam();
    const cAllKindsSoftSettingFactory factory;
    cTraceCapture trace;
    for (size_t length = 1; length < kind.mMessage.size(); ++length)
    {
        const Bytes shortened(kind.mMessage.begin(), kind.mMessage.begin() + static_cast<long>(length));
        UWORD position = 0;
        const SettingPtr setting(factory.FromKVNetMessage(MessageOf(shortened), position));
        EXPECT_FALSE(setting) << "length " << length;
        EXPECT_EQ(position, 0) << "length " << length;
    }
}

// The case name becomes part of the test name, so each mName must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, SoftSettingKinds, ::testing::ValuesIn(KindCases()),
                         [](const ::testing::TestParamInfo<sKindCase>& info) { return std::string(info.param.mName); });

TEST(CustomMIDISoftSetting, Blank_PacksSixBytes)
{
    // An empty string still packs its length byte, so the four leading bytes are followed by two
    // zeros.
    const cCustomMIDISoftSetting blank({}, {}, eRGBLEDRed);
    EXPECT_EQ(Packed(blank), (Bytes{14, 1, 1, 1, 0, 0}));
}

// The largest custom MIDI setting fills its slot exactly. The message needs 4 + 1 + 15 + 1 + 15 =
// 36 bytes. The slot has no version bytes but repeats the function, which makes 2 + 1 + 1 + 15 + 1
// + 15 = 35.
TEST(CustomMIDISoftSetting, TwoFullStrings_Message36_Stored35_ReadBackWhole)
{
    Bytes press(15), release(15);
    for (UBYTE index = 0; index < 15; ++index)
    {
        press[index] = static_cast<UBYTE>(0x90 + index);
        release[index] = static_cast<UBYTE>(0x20 + index);
    }
    const cCustomMIDISoftSetting full(press, release, eRGBLEDBlue);
    EXPECT_EQ(full.GetSizeofData(), 36);

    Bytes slot(cSoftSetting::cBBSRAMSlotSize, 0xEE);
    UWORD position = 0;
    {
        // GetSizeofData gives the message size, so the write traces 36 against 35 although the
        // stored form fits. It must still succeed.
        cTraceCapture trace;
        EXPECT_TRUE(full.WriteToBBSRAM(slot.data(), position, cSoftSetting::cBBSRAMSlotSize));
        EXPECT_TRUE(trace.Contains("GetSizeofData = 36,  Size = 35"));
    }
    EXPECT_EQ(position, 35);
    EXPECT_EQ(slot, Concat({{14, 4, 14, 15}, press, {15}, release}));

    const SettingPtr back(cSoftSettingFactoryBase().FromBBSRAM(slot.data()));
    // The cast below is valid just for a custom MIDI setting, so any other function has to end the
    // test here.
    ASSERT_EQ(back->GetFunction(), eSoftFunctionCustomMIDI);
    const auto& midi = static_cast<const cCustomMIDISoftSetting&>(*back);
    EXPECT_EQ(midi.GetPressString(), press);
    EXPECT_EQ(midi.GetReleaseString(), release);
}

// The press string is checked first. If it is too long, the release string stays empty as well,
// although its 2 bytes would fit; if just the release string is too long, the press string is
// kept.
TEST(CustomMIDISoftSetting, OverlongStrings_AreTracedAndLeftEmpty)
{
    cTraceCapture trace;
    // The round brackets matter: Bytes(16, 1) is sixteen bytes of value 1, while braces would make
    // the two bytes 16 and 1.
    const cCustomMIDISoftSetting longPress(Bytes(16, 1), Bytes(2, 2), eRGBLEDRed);
    EXPECT_TRUE(trace.Contains("Press length 16 greater max allowed MIDI string length"));
    EXPECT_TRUE(longPress.GetPressString().empty());
    EXPECT_TRUE(longPress.GetReleaseString().empty());

    const cCustomMIDISoftSetting longRelease(Bytes(2, 1), Bytes(20, 2), eRGBLEDRed);
    EXPECT_TRUE(trace.Contains("Release length 20 greater max allowed MIDI string length"));
    EXPECT_EQ(longRelease.GetPressString(), Bytes(2, 1));
    EXPECT_TRUE(longRelease.GetReleaseString().empty());
}

TEST(CustomMIDISoftSetting, LengthAbove15_InMessageOrSlot_IsRefused)
{
    cTraceCapture trace;
    // Sixteen bytes and an empty release string do follow, so the message is long enough and the
    // refusal comes from the length limit alone.
    Bytes message = Concat({{14, 1, 1, 1, 16}, Bytes(16, 0x90), {0}});
    EXPECT_FALSE(SettingPtr(cSoftSettingFactoryBase().FromKVNetMessage(MessageOf(message))));
    EXPECT_TRUE(trace.Contains("Length 16 greater max allowed MIDI string length"));

    Bytes slot(cSoftSetting::cBBSRAMSlotSize, 0);
    slot[0] = 14;
    slot[1] = 1;
    slot[2] = 14;
    // The press length is 0, so the next byte is read as the release length, and 200 is over the
    // limit of 15.
    slot[3] = 0;
    slot[4] = 200;
    const SettingPtr stored(cSoftSettingFactoryBase().FromBBSRAM(slot.data()));
    // A bad message gives null, but a bad slot gives an unused setting with its LED off, whatever
    // colour the slot held.
    EXPECT_EQ(stored->GetFunction(), eSoftFunctionUnused);
    EXPECT_EQ(stored->GetLEDColour(), eRGBLEDOff);
}

// Function 6 has no scene in its message and reports 0xFFFF for it. Copying turns it into function
// 18, which does pack the scene, so 10 bytes become 12. Equality has to hold across the two
// function numbers, or a copy would differ from its source.
TEST(PAFLComboSoftSetting, FunctionSix_Packs10_ItsCopyIsEighteen_Packs12_AndBothCompareEqual)
{
    const cPAFLComboSoftSetting six(cInput5, ePAFLComboSelMixPAFL, eRGBLEDYellow, 4, true);
    EXPECT_EQ(six.GetSceneNumber(), 0xFFFF);
    EXPECT_EQ(Packed(six).size(), 10u);

    const SettingPtr copy(six.CreateNewCopy());
    EXPECT_EQ(copy->GetFunction(), eSoftFunctionSelMixPAFLScene);
    EXPECT_EQ(static_cast<const cPAFLComboSoftSetting&>(*copy).GetSceneNumber(), 0xFFFF);
    // After channel 1, 5 come the version 2, the mode 0, the values 4 and 1 from the constructor,
    // and the scene 0xFFFF.
    EXPECT_EQ(Packed(*copy), (Bytes{18, 1, 3, 1, 1, 5, 2, 0, 4, 1, 0xFF, 0xFF}));
    EXPECT_TRUE(six == *copy);
    EXPECT_TRUE(*copy == six);
}

// For the PAFL kinds two settings that differ in colour alone are equal, while the other values
// still count. A mute setting differs as soon as its colour does.
TEST(SoftSettingEquality, PAFLAndCombo_IgnoreColour_OtherKindsDoNot)
{
    EXPECT_TRUE(cPAFLSoftSetting(cInput5, eRGBLEDRed, 1, false) == cPAFLSoftSetting(cInput5, eRGBLEDBlue, 1, false));
    EXPECT_FALSE(cPAFLSoftSetting(cInput5, eRGBLEDRed, 1, false) != cPAFLSoftSetting(cInput5, eRGBLEDBlue, 1, false));
    EXPECT_FALSE(cPAFLSoftSetting(cInput5, eRGBLEDRed, 1, false) == cPAFLSoftSetting(cInput5, eRGBLEDRed, 2, false));
    EXPECT_TRUE(cPAFLComboSoftSetting(cInput5, ePAFLComboMixPAFL, 7, eRGBLEDRed, 1, false) ==
                cPAFLComboSoftSetting(cInput5, ePAFLComboMixPAFL, 7, eRGBLEDWhite, 1, false));
    // The scene number takes part in the comparison, so 7 and 8 make two otherwise equal settings
    // differ.
    EXPECT_FALSE(cPAFLComboSoftSetting(cInput5, ePAFLComboMixPAFL, 7, eRGBLEDRed, 1, false) ==
                 cPAFLComboSoftSetting(cInput5, ePAFLComboMixPAFL, 8, eRGBLEDRed, 1, false));
    EXPECT_TRUE(cChannelBasedSoftSetting(eSoftFunctionMute, cInput5, eRGBLEDRed) !=
                cChannelBasedSoftSetting(eSoftFunctionMute, cInput5, eRGBLEDBlue));
    // A different kind never compares equal, whichever side asks.
    const cChannelBasedSoftSetting on(eSoftFunctionOn, cInput5, eRGBLEDGreen);
    // Channel and colour match those of the setting above, so neither can be what makes the two
    // unequal.
    const cLevelSoftSetting level(eSoftFunctionLevelUp, cInput5, 0, 0, eRGBLEDGreen);
    EXPECT_FALSE(on == cUnusedSoftSetting(eRGBLEDGreen));
    EXPECT_FALSE(cPAFLSoftSetting(cInput5, eRGBLEDGreen, 0, false) == on);
    EXPECT_FALSE(level == on);
    EXPECT_FALSE(on == level);
}

// Channel type 9 in a message is turned into eChannelStripMain, which is written as 8. A slot is
// read without this mapping, so 9 stays 9 there.
TEST(ChannelBasedSoftSetting, TypeNineFromMessage_IsMain_ButKeptFromStorage)
{
    const cAllKindsSoftSettingFactory factory;
    const SettingPtr fromMessage(factory.FromKVNetMessage(MessageOf({2, 1, 2, 1, 9, 0})));
    ASSERT_TRUE(fromMessage);
    EXPECT_EQ(static_cast<const cChannelBasedSoftSetting&>(*fromMessage).GetChannelStripKey().mType, eChannelStripMain);

    // Type 9 stands in both the channel and the destination here, and both have to be mapped.
    const SettingPtr send(factory.FromKVNetMessage(MessageOf({9, 1, 4, 1, 9, 0, 1, 0, 0, 0x80, 0, 1, 9, 0})));
    ASSERT_TRUE(send);
    const auto& sendLevel = static_cast<const cSendLevelSoftSetting&>(*send);
    EXPECT_EQ(sendLevel.GetChannelStripKey().mType, eChannelStripMain);
    EXPECT_EQ(sendLevel.GetDestinationChannelStripKey().mType, eChannelStripMain);

    Bytes slot(cSoftSetting::cBBSRAMSlotSize, 0);
    slot[0] = 2;
    slot[1] = 2;
    slot[2] = 9;
    const SettingPtr fromSlot(factory.FromBBSRAM(slot.data()));
    // Compared as a number, because the stored 9 is kept as it is and not turned into
    // eChannelStripMain.
    EXPECT_EQ(static_cast<int>(static_cast<const cChannelBasedSoftSetting&>(*fromSlot).GetChannelStripKey().mType), 9);
}

// In version 1 the mode byte 0 means next and 1 means previous. Any other value tried here, such
// as 7, is traced and read as next, not refused.
TEST(SceneControlSoftSetting, VersionOne_MapsTheOldModes)
{
    const cAllKindsSoftSettingFactory factory;
    struct sRow
    {
        UBYTE mByte;
        eSceneControlMode mMode;
        bool mTraced;
    };
    for (const sRow& row :
         {sRow{0, eSceneControlNext, false}, sRow{1, eSceneControlPrevious, false}, sRow{7, eSceneControlNext, true}})
    {
        // A new capture for each row keeps the trace of one row from counting for another.
        cTraceCapture trace;
        const SettingPtr setting(factory.FromKVNetMessage(MessageOf({17, 1, 3, 1, row.mByte})));
        ASSERT_TRUE(setting);
        EXPECT_EQ(static_cast<const cSceneControlSoftSetting&>(*setting).GetMode(), row.mMode) << int(row.mByte);
        EXPECT_EQ(trace.Contains("Invalid Version 1 Scene control mode: 7."), row.mTraced);
    }
    // Version 2 carries the mode as it is.
    const SettingPtr current(factory.FromKVNetMessage(MessageOf({17, 1, 3, 2, 1})));
    // The same byte 1 that means previous in version 1 means eSceneControlNew in version 2, so the
    // version must be looked at before the mode.
    EXPECT_EQ(static_cast<const cSceneControlSoftSetting&>(*current).GetMode(), eSceneControlNew);
}

// Version 1 messages end one byte earlier, and follow surface then reads as false. If the reader
// took that byte anyway, it would swallow the 23 that starts the next key and put the rest of the
// row out of step.
TEST(PAFLSoftSettings, VersionOne_HasNoFollowSurfaceByte)
{
    const cAllKindsSoftSettingFactory factory;
    // PAFL, PAFL clear and both combinations, each followed by a spills key.
    const Bytes next{23, 1, 5, 1};
    // The version 1 that matters is byte 6, after the channel, for functions 5, 6 and 18, but byte
    // 3 for function 15.
    const std::vector<Bytes> versionOne = {
        {5, 1, 3, 1, 1, 7, 1, 2},
        {15, 1, 3, 1, 2},
        {6, 1, 3, 1, 1, 2, 1, 0, 1},
        {18, 1, 3, 1, 1, 2, 1, 0, 1, 0x00, 0x05},
    };
    for (const Bytes& bytes : versionOne)
    {
        const cKVNetMessage message = MessageOf(Concat({bytes, next}));
        UWORD position = 0;
        const SettingPtr setting(factory.FromKVNetMessage(message, position));
        ASSERT_TRUE(setting) << int(bytes[0]);
        EXPECT_EQ(position, bytes.size()) << int(bytes[0]);
        // Once read, the setting is sized in the current version, which has the follow surface
        // byte, so it is one byte larger than what was read.
        EXPECT_EQ(setting->GetSizeofData(), bytes.size() + 1) << int(bytes[0]);
        // Starts as true so that the check below also fails if none of the three casts matches.
        bool follow = true;
        if (const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(setting.get()))
            follow = pafl->GetFollowSurface();
        if (const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(setting.get()))
            follow = clear->GetFollowSurface();
        if (const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(setting.get()))
            follow = combo->GetFollowSurface();
        EXPECT_FALSE(follow) << int(bytes[0]);
        // Reads on from where the first call left the position, which works just if that call
        // stopped at the right byte.
        const SettingPtr after(factory.FromKVNetMessage(message, position));
        ASSERT_TRUE(after);
        EXPECT_EQ(after->GetFunction(), eSoftFunctionDCASpillActive);
    }
    const SettingPtr scene(factory.FromKVNetMessage(MessageOf(versionOne[3])));
    EXPECT_EQ(static_cast<const cPAFLComboSoftSetting&>(*scene).GetSceneNumber(), 5);
}

// The constructor traces a channel that does not suit a mute group but still keeps it. DCA 3 has
// the right type and a wrong number, so it draws one trace; input 5 draws both.
TEST(SoftSettingValidity, MuteGroupOffItsRange_IsTracedAndStillMade)
{
    cTraceCapture trace;
    const cChannelBasedSoftSetting dca3(eSoftFunctionMuteGroup, {eChannelStripDCA, 3}, eRGBLEDGreen);
    EXPECT_TRUE(trace.Contains("Cannot create mute group soft setting on a non-mute group channel"));
    EXPECT_FALSE(trace.Contains("non-DCA Channel type"));
    EXPECT_EQ(dca3.GetChannelStripKey().mNumber, 3);

    const cChannelBasedSoftSetting input(eSoftFunctionMuteGroupOn, cInput5, eRGBLEDGreen);
    EXPECT_TRUE(trace.Contains("Cannot create mute group soft setting on a non-DCA Channel type"));
    // The capture covers both settings, so the count is one from DCA 3 and one from input 5.
    EXPECT_EQ(trace.CountPrinted("non-mute group channel"), 2);
}

// 499 is the highest scene that passes without a trace. Scene 500 is traced but still made, and
// its copy is checked again, which takes the count from 1 to 2. The last setting must leave it at
// 2.
TEST(SoftSettingValidity, SceneAbove499_IsTracedWhenMadeAndWhenCopied)
{
    cTraceCapture trace;
    const cSceneRecallSoftSetting scene(500, eRGBLEDGreen);
    EXPECT_EQ(trace.CountPrinted("Scene exceeds maximum"), 1);
    const SettingPtr copy(scene.CreateNewCopy());
    EXPECT_EQ(trace.CountPrinted("Scene exceeds maximum"), 2);
    const cSceneRecallSoftSetting last(499, eRGBLEDGreen);
    EXPECT_EQ(trace.CountPrinted("Scene exceeds maximum"), 2);
}

// Each row spoils one thing in a message that would otherwise be read, except the foreign
// function, which is a whole scene-go message given to a scene-recall setting. UnpackMessage must
// return false, leave the position at 0 and trace the value it refused.
TEST(SoftSettingUnpack, WrongVersionOrForeignFunctionOrBadValue_IsRefused_PositionKept)
{
    struct sRow
    {
        const char* mWhat;
        Bytes mBytes;
        const char* mTrace;
    };
    const std::vector<sRow> rows = {
        {"base version", {13, 2, 2, 1, 0, 5}, "Version number mismatch, Version  = 2"},
        {"kind version", {13, 1, 2, 3, 0, 5}, "Version number mismatch, Version  = 3"},
        {"foreign function", {16, 1, 2, 1, 1}, "mFunction = 16"},
        {"colour", {13, 1, 8, 1, 0, 5}, "Invalid soft setting LED colour: 8"},
    };
    for (const sRow& row : rows)
    {
        cTraceCapture trace;
        cSceneRecallSoftSetting setting(7, eRGBLEDRed);
        UWORD position = 0;
        EXPECT_FALSE(setting.UnpackMessage(MessageOf(row.mBytes), position)) << row.mWhat;
        EXPECT_EQ(position, 0) << row.mWhat;
        EXPECT_TRUE(trace.Contains(row.mTrace)) << row.mWhat;
        // A setting never takes a function of another kind.
        EXPECT_EQ(setting.GetFunction(), eSoftFunctionSceneRecall) << row.mWhat;
    }

    cTraceCapture trace;
    cCustomMIDISoftSetting midi({}, {}, eRGBLEDRed);
    UWORD position = 0;
    // Custom MIDI reports a wrong kind version in words of its own, so the trace differs from the
    // one in the table above.
    EXPECT_FALSE(midi.UnpackMessage(MessageOf({14, 1, 1, 2, 0, 0}), position));
    EXPECT_TRUE(trace.Contains("Invalid Version: 2"));

    cTapTempoSoftSetting tap(true, 0, true, eRGBLEDYellow);
    // The position is not reset in between, so this read depends on the refused one before it
    // having left it at 0. FX unit 16 is the first one past the valid 15.
    EXPECT_FALSE(tap.UnpackMessage(MessageOf({12, 1, 3, 1, 0, 16, 0}), position));
    EXPECT_TRUE(trace.Contains("Invalid tap tempo FX unit: 16"));
}

// This kind stores 10 bytes, but the write is told there is room for 6. It must return false, keep
// the position, clear those 6 bytes and not touch the 6 behind them, which still hold 0xEE.
TEST(SoftSettingStorage, WriteIntoTooSmallRoom_IsRefusedAndLeavesItZeroed)
{
    const cSendLevelSoftSetting send(eSoftFunctionSendLevelUp, cInput5, cInput5, 1, 2, eRGBLEDBlue);
    Bytes room(12, 0xEE);
    UWORD position = 0;
    cTraceCapture trace;
    EXPECT_FALSE(send.WriteToBBSRAM(room.data(), position, 6));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(Bytes(room.begin(), room.begin() + 6), Bytes(6, 0));
    EXPECT_EQ(Bytes(room.begin() + 6, room.end()), Bytes(6, 0xEE));
}

// Functions 13 and 17 share one name, so a name does not identify a function. Function 18 has
// none, though function 6 carries the scene wording. It gives null, as do 24 and -1, so a caller
// has to be ready for a null name.
TEST(SoftFunctionNames, NamesForTheUserInterface)
{
    EXPECT_STREQ(GetSoftFunctionName(eSoftFunctionUnused), "Unused");
    EXPECT_STREQ(GetSoftFunctionName(eSoftFunctionSelMixPAFL), "Sel Mix PAFL Scene");
    EXPECT_STREQ(GetSoftFunctionName(eSoftFunctionSceneRecall), "Scene Controls");
    EXPECT_STREQ(GetSoftFunctionName(eSoftFunctionSceneControl), "Scene Controls");
    EXPECT_STREQ(GetSoftFunctionName(eSoftFunctionDCASpillActive), "DCA Spill Active");
    EXPECT_EQ(GetSoftFunctionName(eSoftFunctionSelMixPAFLScene), nullptr);
    EXPECT_EQ(GetSoftFunctionName(24), nullptr);
    EXPECT_EQ(GetSoftFunctionName(-1), nullptr);
}
}
