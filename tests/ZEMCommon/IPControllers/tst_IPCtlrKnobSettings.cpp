/*
 * Checks knob settings in the forms they take: as an object, as a network message of 10 or 11
 * bytes, and as a 10-byte stored record. It then checks the layer data that keeps switch, LED and
 * knob settings in a storage file and decides whether the channels they name can be used. The
 * message tests stand alone. The layer tests share a fixture that supplies the router, the channel
 * helpers and a temporary folder, and each opens the storage first and builds the layer on it.
 * Opening the same file twice in one test stands for a restart.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cTestIPSoftSettingFactory.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Sizes the message to the list, so its length is exactly the number of bytes given and an empty
// list gives a message of length zero. The refusal test depends on that.
cKVNetMessage KnobMessage(std::initializer_list<UBYTE> bytes)
{
    cKVNetMessage message(static_cast<UWORD>(bytes.size()));
    int i = 0;
    for (UBYTE b : bytes)
        message.SetDataBufferUBYTE(i++, b);
    return message;
}

// In a packed setting a channel key takes two bytes, type then number: these two appear as 1, 3
// and 4, 2.
const sChannelStripKey cInput3(eChannelStripInput, 3);
const sChannelStripKey cAux2(eChannelStripMonoAux, 2);
} // namespace

TEST(IPCtlrKnobSetting, PacksElevenBytesAndReadsBackEqual)
{
    // The four range bytes all differ, so swapped bytes or a swapped minimum and maximum cannot
    // pass unseen.
    const cIPCtlrContinuousControllerSetting setting(eIPCtlrCCAuxSendLevel, cInput3, cAux2, 0x1234, 0xABCD, true);
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    ASSERT_EQ(11, message.mLength);
    // In order: version 2, function 4, first channel 1 3, second channel 4 2, minimum and maximum
    // with the high byte first, then the flag.
    const UBYTE expected[11] = {2, 4, 1, 3, 4, 2, 0x12, 0x34, 0xAB, 0xCD, 1};
    EXPECT_EQ(0, std::memcmp(expected, message.Data(), 11));

    // The utility hands back a new object that the caller must delete, or null when it refuses the
    // message.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> back(cIPCtlrCCSettingUtility::FromWholeMessage(message));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == setting);
    EXPECT_FALSE(*back != setting);

    // The stored form: 10 bytes, words in host order, the rest of the room cleared.
    UBYTE record[14];
    // The fill shows which bytes are written. Ten bytes go from index 2 to 11, so the position
    // ends at 12. Byte 12 lies in the rest of the 12-byte room and is cleared, while byte 1 lies
    // before the start and keeps 0xEE.
    std::memset(record, 0xEE, sizeof(record));
    UWORD position = 2;
    ASSERT_TRUE(setting.WriteToBBSRAM(record, position, 12));
    EXPECT_EQ(12, position);
    EXPECT_EQ(0, record[12]);
    EXPECT_EQ(0xEE, record[1]);
    // The record has no version byte, so reading starts directly at the function, at index 2.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(cIPCtlrCCSettingUtility::FromBBSRAM(record + 2));
    EXPECT_TRUE(*stored == setting);

    // Every field takes part in equality.
    const cIPCtlrContinuousControllerSetting others[] = {
        {eIPCtlrCCFXSendLevel, cInput3, cAux2, 0x1234, 0xABCD, true},
        {eIPCtlrCCAuxSendLevel, cAux2, cAux2, 0x1234, 0xABCD, true},
        {eIPCtlrCCAuxSendLevel, cInput3, cInput3, 0x1234, 0xABCD, true},
        {eIPCtlrCCAuxSendLevel, cInput3, cAux2, 0x1235, 0xABCD, true},
        {eIPCtlrCCAuxSendLevel, cInput3, cAux2, 0x1234, 0xABCE, true},
        {eIPCtlrCCAuxSendLevel, cInput3, cAux2, 0x1234, 0xABCD, false},
    };
    // Each entry differs from the setting in just one field, so a comparison that left a field out
    // would fail at that entry.
    for (const auto& other : others)
        EXPECT_TRUE(other != setting);
}

// Version 1 has no flag byte, so the reader has to work the flag out from the function number.
TEST(IPCtlrKnobSetting, VersionOneDerivesTheFlagFromTheFunction)
{
    struct sCase
    {
        UBYTE mFunction;
        bool mFlag;
        bool mTraced;
    };
    // The level functions 4, 1 and 6 give true; pan, 7, and unused, 0, give false. Function 12 is
    // past the last one: it is still accepted with the flag false, but traced.
    const sCase cases[] = {{4, true, false},  {1, true, false},  {6, true, false},
                           {7, false, false}, {0, false, false}, {12, false, true}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mFunction);
        // A new capture for each case keeps one case's trace from counting for another.
        cTraceCapture capture;
        // Ten bytes, the full length of version 1. The last four are the range, high byte first:
        // 0x00 0x10 reads as 0x0010 and 0xFF 0x00 as 0xFF00.
        const cKVNetMessage message = KnobMessage({1, c.mFunction, 1, 3, 4, 2, 0, 0x10, 0xFF, 0x00});
        std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(cIPCtlrCCSettingUtility::FromWholeMessage(message));
        ASSERT_TRUE(setting);
        EXPECT_EQ(c.mFunction, setting->GetFunction());
        EXPECT_EQ(c.mFlag, setting->GetFlag());
        EXPECT_EQ(0x0010, setting->GetRangeMinimum());
        EXPECT_EQ(0xFF00, setting->GetRangeMaximum());
        EXPECT_EQ(c.mTraced, capture.Contains("Unknown CC function: 12"));
    }
}

TEST(IPCtlrKnobSetting, MessagesOfAnyOtherLengthOrVersionAreRefused)
{
    cTraceCapture capture;
    // Version and length must agree: 10 bytes for version 1, 11 for version 2. The third and
    // fourth entries have a length that is valid only for the other version.
    const cKVNetMessage refused[] = {
        KnobMessage({}),
        KnobMessage({2, 1, 1, 3, 0, 0, 0, 0, 0xFF}),             // 9 bytes
        KnobMessage({2, 1, 1, 3, 0, 0, 0, 0, 0xFF, 0xFF}),       // version 2 without its flag
        KnobMessage({1, 1, 1, 3, 0, 0, 0, 0, 0xFF, 0xFF, 1}),    // version 1 with a flag
        KnobMessage({2, 1, 1, 3, 0, 0, 0, 0, 0xFF, 0xFF, 1, 0}), // 12 bytes
        KnobMessage({3, 1, 1, 3, 0, 0, 0, 0, 0xFF, 0xFF, 1}),    // unknown version
    };
    for (const cKVNetMessage& message : refused)
        EXPECT_EQ(nullptr, cIPCtlrCCSettingUtility::FromWholeMessage(message)) << message.mLength;

    // At a running position a short tail leaves the position where it was.
    const cKVNetMessage tail = KnobMessage({0xAA, 2, 1, 1, 3});
    // Position 1 skips 0xAA and lands on version 2, with only three of its ten further bytes
    // there. The unmoved position tells the caller that nothing was consumed.
    UWORD position = 1;
    EXPECT_EQ(nullptr, cIPCtlrCCSettingUtility::FromKVNetMessage(tail, position));
    EXPECT_EQ(1, position);
}

// Gives each test a running router, helpers that know which channels are hidden, and an empty
// folder for the storage file.
class IPCtlrLayerData : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The router fixture comes up before the helpers are built, and the pump lets their
        // start-up messages run before the test body begins.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Surface Lumbra - 1 Helpers", "", "Metering", "MIDI Manager", "Surface Scene Manager",
            sMixerConfigurationSettings::Default(), sInputConfigurationSettings());
        Pump();
    }
    void TearDown() override
    {
        // Members are destroyed only after TearDown has returned, so without this reset the
        // helpers would outlive the router fixture's own teardown.
        mHelpers.reset();
        cRouterFixture::TearDown();
    }
    // Every call opens the same file in the test's folder, so a second call finds what an earlier
    // storage left there.
    std::unique_ptr<cNonVolatileStorageManager> OpenStorage()
    {
        return std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Surface.sram"), 0x8000, false, true);
    }
    // A layer of 19 switches, 19 LEDs and 12 knobs, whose key 18 comes up as the LCD view. Tests
    // declare the storage before the layer, so the layer is destroyed first.
    std::unique_ptr<cIPCtlrLayerData> Lumbra(cNonVolatileStorageManager& storage)
    {
        return std::make_unique<cIPCtlrLayerData>(19, 19, 12, storage, mHelpers.get(), mFactory, 18);
    }

    // Created with each test's fixture object and removed with it, so no test starts from
    // another's stored settings.
    QTemporaryDir mFolder;
    cTestIPSoftSettingFactory mFactory;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
};

TEST_F(IPCtlrLayerData, DefaultsAreWrittenAndComeBackAfterARestart)
{
    {
        // The inner block ends the layer and then the storage before the second pair opens the
        // same file. Without it both pairs would be alive at once and nothing would have been
        // restarted.
        auto storage = OpenStorage();
        auto layer = Lumbra(*storage);
        for (UWORD i = 0; i < 18; ++i)
        {
            EXPECT_EQ(eSoftFunctionUnused, layer->GetSoftSwitchSetting(i)->GetFunction());
            EXPECT_EQ(eRGBLEDOff, layer->GetSoftLEDSetting(i)->GetLEDColour());
        }
        // Key 18 differs from the 18 before it: its switch and its LED both start as the LCD view
        // in white, not as unused and off.
        for (const cSoftSetting* lcdView : {layer->GetSoftSwitchSetting(18), layer->GetSoftLEDSetting(18)})
        {
            EXPECT_EQ(eSoftFunctionIPCtlrLCDView, lcdView->GetFunction());
            EXPECT_EQ(eRGBLEDWhite, lcdView->GetLEDColour());
        }
        for (UBYTE i = 0; i < 12; ++i)
            EXPECT_TRUE(*layer->GetContinuousControllerSetting(i) == cIPCtlrContinuousControllerSetting());
        // A default knob covers the whole word, up to 0xFFFF.
        EXPECT_EQ(0xFFFF, layer->GetContinuousControllerSetting(0)->GetRangeMaximum());

        const cLevelSoftSetting level(eSoftFunctionLevelUp, cInput3, 0x100, 0x8000, eRGBLEDGreen);
        const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, cInput3, sChannelStripKey(), 0, 0xFFFF, false);
        // The switch goes to 4 and the LED to 5, so mixing up the two tables would show after the
        // restart. Knob 11 is the last one and tests the end of its block.
        EXPECT_TRUE(layer->NewSoftSwitchSetting(&level, 4));
        EXPECT_TRUE(layer->NewSoftLEDSetting(&level, 5));
        EXPECT_TRUE(layer->NewSoftContinuousControllerSetting(&pan, 11));
    }
    auto storage = OpenStorage();
    auto layer = Lumbra(*storage);
    // Built again because the first one ended with the inner block; it compares by value with what
    // was read from the file.
    const cLevelSoftSetting level(eSoftFunctionLevelUp, cInput3, 0x100, 0x8000, eRGBLEDGreen);
    EXPECT_TRUE(*layer->GetSoftSwitchSetting(4) == level);
    EXPECT_TRUE(*layer->GetSoftLEDSetting(5) == level);
    EXPECT_EQ(eIPCtlrCCPan, layer->GetContinuousControllerSetting(11)->GetFunction());
    EXPECT_EQ(eSoftFunctionIPCtlrLCDView, layer->GetSoftSwitchSetting(18)->GetFunction());
}

// A Lumbra layer's stored region from the start of the storage, each block
// aligned to 8: the start guard, 19 switch and 19 LED records of 35 bytes, 12
// knob records of 10 bytes and the end guard, as the last start left them.
TEST_F(IPCtlrLayerData, StoredRegion_GuardsAndKnobRecordsAtTheirPlaces)
{
    auto storage = OpenStorage();
    auto layer = Lumbra(*storage);
    // The start guard takes 2 bytes, so the switches start at 8 and end at 8 + 19 * 35 = 673. The
    // LEDs start at 680 and end at 1345, the knobs start at 1352 and end at 1472. That is already
    // a multiple of 8, so the end guard follows at once and the cursor stops at 1474.
    EXPECT_EQ(storage->GetAllocationCursor(), 1474u);
    const cIPCtlrContinuousControllerSetting send(eIPCtlrCCAuxSendPan, cInput3, cAux2, 0x0102, 0xA0B0, true);
    ASSERT_TRUE(layer->NewSoftContinuousControllerSetting(&send, 11));
    // Moving the cursor back makes the next allocation return the region the layer already uses,
    // so the test can read its bytes directly.
    ASSERT_TRUE(storage->SetAllocationCursor(0));
    const auto* bytes = static_cast<const UBYTE*>(storage->AllocateBBSRAM(1474));
    // Copies the bytes because offsets such as 1352 + 110 + 5 = 1467 are odd, where reading
    // through a word pointer would be misaligned.
    const auto word = [&](std::size_t offset) {
        UWORD value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    EXPECT_EQ(word(0), 23343);
    EXPECT_EQ(word(1472), 41626);
    // The last knob's record: function, both channels, the range in the
    // host's byte order, the flag.
    const UBYTE* knob = bytes + 1352 + 11 * 10;
    EXPECT_EQ(std::vector<UBYTE>(knob, knob + 5), (std::vector<UBYTE>{8, 1, 3, 4, 2}));
    EXPECT_EQ(word(1352 + 110 + 5), 0x0102);
    EXPECT_EQ(word(1352 + 110 + 7), 0xA0B0);
    EXPECT_EQ(knob[9], 1);
}

TEST_F(IPCtlrLayerData, IndexesOutOfRangeAreTracedAndChangeNothing)
{
    auto storage = OpenStorage();
    auto layer = Lumbra(*storage);
    cTraceCapture capture;
    const cLevelSoftSetting level(eSoftFunctionLevelUp, cInput3, 0x100, 0x8000, eRGBLEDGreen);
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, cInput3, sChannelStripKey(), 0, 0xFFFF, false);
    // 19 and 12 are one past the last switch and the last knob, and 0xFFFF is the largest index a
    // word can hold.
    EXPECT_FALSE(layer->NewSoftSwitchSetting(&level, 19));
    EXPECT_FALSE(layer->NewSoftLEDSetting(&level, 0xFFFF));
    EXPECT_FALSE(layer->NewSoftContinuousControllerSetting(&pan, 12));
    // A getter with a bad index returns the layer's own invalid setting and not null, so the
    // result can still be dereferenced.
    EXPECT_EQ(layer->GetInvalidSoftSwitchSetting(), layer->GetSoftSwitchSetting(19));
    EXPECT_EQ(layer->GetInvalidSoftLEDSetting(), layer->GetSoftLEDSetting(200));
    EXPECT_EQ(layer->GetInvalidContinuousControllerSetting(), layer->GetContinuousControllerSetting(12));
    EXPECT_FALSE(layer->IsSoftSwitchSettingValid(19));
    EXPECT_FALSE(layer->IsContinuousControllerSettingValid(255));
    EXPECT_TRUE(capture.Contains("Index 19 out of bounds"));
    EXPECT_TRUE(capture.Contains("Index 12 out of bounds"));
}

TEST_F(IPCtlrLayerData, UsableOnlyWhenEveryChannelOfTheFunctionIsShown)
{
    auto storage = OpenStorage();
    auto layer = Lumbra(*storage);
    const sChannelStripKey hidden(eChannelStripMonoFXSend, 0); // an FX send that is not short
    // The expectations below mean something only if the mixer configuration really shows input 3
    // and hides the other key, so both are asserted first.
    ASSERT_TRUE(mHelpers->ChannelIsNotHidden(cInput3));
    ASSERT_FALSE(mHelpers->ChannelIsNotHidden(hidden));

    using tKnob = cIPCtlrContinuousControllerSetting;
    const tKnob unused;
    // 13 is past the last function, so no channel is looked at and two hidden ones do not matter.
    const tKnob unknown(static_cast<eIPCtlrContinuousControllerFunction>(13), hidden, hidden, 0, 1, false);
    // Pan uses its first channel only, so the hidden second one is ignored; the FX send below uses
    // both and is refused.
    const tKnob pan(eIPCtlrCCPan, cInput3, hidden, 0, 1, false);
    const tKnob fxSend(eIPCtlrCCFXSendLevel, cInput3, hidden, 0, 1, true);
    EXPECT_FALSE(layer->SoftCCSettingChannelsAreValid(&unused));
    EXPECT_TRUE(layer->SoftCCSettingChannelsAreValid(&unknown));
    EXPECT_TRUE(layer->SoftCCSettingChannelsAreValid(&pan));
    EXPECT_FALSE(layer->SoftCCSettingChannelsAreValid(&fxSend));

    const cSendLevelSoftSetting send(eSoftFunctionSendLevelUp, cInput3, hidden, 0, 0x8000, eRGBLEDRed);
    EXPECT_FALSE(layer->SoftSettingChannelsAreValid(&send));
    const cSendLevelSoftSetting shown(eSoftFunctionSendLevelUp, cInput3, cAux2, 0, 0x8000, eRGBLEDRed);
    // Whether aux 2 is shown depends on the configuration, so the expected answer is taken from
    // the helpers.
    EXPECT_EQ(mHelpers->ChannelIsNotHidden(cAux2), layer->SoftSettingChannelsAreValid(&shown));
    // A setting on a hidden channel can still be stored. Only the validity check turns it down.
    ASSERT_TRUE(layer->NewSoftSwitchSetting(&send, 2));
    EXPECT_FALSE(layer->IsSoftSwitchSettingValid(2));
    EXPECT_TRUE(layer->IsSoftSwitchSettingValid(18)); // the LCD view needs no channel
}

// Every knob function by the channels it uses: the first alone, both, or none
// (unused is never usable, a function past the last needs no check).
TEST_F(IPCtlrLayerData, EveryKnobFunctionChecksTheChannelsItUses)
{
    auto storage = OpenStorage();
    auto layer = Lumbra(*storage);
    const sChannelStripKey hidden(eChannelStripMonoFXSend, 0);
    const sChannelStripKey shown(eChannelStripInput, 4);
    ASSERT_FALSE(mHelpers->ChannelIsNotHidden(hidden));
    ASSERT_TRUE(mHelpers->ChannelIsNotHidden(cInput3));
    ASSERT_TRUE(mHelpers->ChannelIsNotHidden(shown));
    // One row for each function, with the answer expected for each of three channel pairs.
    struct sCase
    {
        int mFunction;
        bool mFirstHidden;  // usable with the first channel hidden
        bool mSecondHidden; // usable with the second channel hidden
        bool mBothShown;
    };
    const sCase cases[] = {
        {0, false, false, false}, // "Unused"
        {1, false, true, true},   // "Input Level"
        {2, false, true, true},   // "Mix Level"
        {3, false, true, true},   // "DCA Level"
        {4, false, false, true},  // "Aux Send Level"
        {5, false, false, true},  // "FX Send Level"
        {6, false, false, true},  // "Matrix Send Level"
        {7, false, true, true},   // "Pan"
        {8, false, false, true},  // "Aux Send Pan"
        {9, false, false, true},  // "FX Send Pan"
        {10, false, false, true}, // "Matrix Send Pan"
        {11, false, true, true},  // "Gain"
        {12, true, true, true},   // past the last function
    };
    using tKnob = cIPCtlrContinuousControllerSetting;
    for (const sCase& c : cases)
    {
        const auto function = static_cast<eIPCtlrContinuousControllerFunction>(c.mFunction);
        // The other channel of each pair is a shown one, so a refusal can come only from the
        // hidden channel. Pan, for example, gives false, true, true and an aux send gives false,
        // false, true.
        const tKnob firstHidden(function, hidden, shown, 0, 1, false);
        const tKnob secondHidden(function, cInput3, hidden, 0, 1, false);
        const tKnob bothShown(function, cInput3, shown, 0, 1, false);
        EXPECT_EQ(layer->SoftCCSettingChannelsAreValid(&firstHidden), c.mFirstHidden) << c.mFunction;
        EXPECT_EQ(layer->SoftCCSettingChannelsAreValid(&secondHidden), c.mSecondHidden) << c.mFunction;
        EXPECT_EQ(layer->SoftCCSettingChannelsAreValid(&bothShown), c.mBothShown) << c.mFunction;
    }
}

// Every switch function that names channels checks them: the first channel
// for the channel keys, levels and mute groups, both for the send levels.
TEST_F(IPCtlrLayerData, EverySwitchFunctionWithChannelsChecksThem)
{
    auto storage = OpenStorage();
    auto layer = Lumbra(*storage);
    const sChannelStripKey hidden(eChannelStripMonoFXSend, 0);
    const sChannelStripKey shown(eChannelStripInput, 4);
    // Mute groups are DCAs 24 to 31; one past the last DCA is no channel.
    const sChannelStripKey hiddenDCA(eChannelStripDCA, 32);
    const sChannelStripKey shownDCA(eChannelStripDCA, 31);
    ASSERT_FALSE(mHelpers->ChannelIsNotHidden(hiddenDCA));
    ASSERT_TRUE(mHelpers->ChannelIsNotHidden(shownDCA));
    // Usable with its channel shown, not with it hidden.
    const auto check = [&](const cSoftSetting& withHidden, const cSoftSetting& withShown) {
        // Prints the function on failure, since the same lambda serves many functions.
        EXPECT_FALSE(layer->SoftSettingChannelsAreValid(&withHidden)) << withHidden.GetFunction();
        EXPECT_TRUE(layer->SoftSettingChannelsAreValid(&withShown)) << withShown.GetFunction();
    };
    for (eSoftFunction function :
         {eSoftFunctionOn, eSoftFunctionMute, eSoftFunctionSel, eSoftFunctionMix, eSoftFunctionTalkbackAssign})
        check(cChannelBasedSoftSetting(function, hidden, eRGBLEDGreen),
              cChannelBasedSoftSetting(function, cInput3, eRGBLEDGreen));
    {
        cTraceCapture noMuteGroup; // the key past the last DCA is said to be none
        for (eSoftFunction function : {eSoftFunctionMuteGroup, eSoftFunctionMuteGroupOn})
            check(cChannelBasedSoftSetting(function, hiddenDCA, eRGBLEDGreen),
                  cChannelBasedSoftSetting(function, shownDCA, eRGBLEDGreen));
        EXPECT_TRUE(noMuteGroup.Contains("Cannot create mute group soft setting on a non-mute group channel"));
    }
    check(cPAFLSoftSetting(hidden, eRGBLEDGreen, 0, false), cPAFLSoftSetting(cInput3, eRGBLEDGreen, 0, false));
    for (eSoftFunction function : {eSoftFunctionLevelUp, eSoftFunctionLevelDown})
        check(cLevelSoftSetting(function, hidden, 0, 0x8000, eRGBLEDGreen),
              cLevelSoftSetting(function, cInput3, 0, 0x8000, eRGBLEDGreen));
    for (eSoftFunction function : {eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown})
    {
        struct sSend
        {
            sChannelStripKey mSource;
            sChannelStripKey mDestination;
            bool mUsable;
        };
        // Either end hidden is enough to refuse a send; only the last row, with both ends shown,
        // is usable.
        const sSend sends[] = {{hidden, shown, false}, {cInput3, hidden, false}, {cInput3, shown, true}};
        for (const sSend& s : sends)
            EXPECT_EQ(layer->SoftSettingChannelsAreValid(std::make_unique<cSendLevelSoftSetting>(function, s.mSource,
                                                                                                 s.mDestination, 0,
                                                                                                 0x8000, eRGBLEDGreen)
                                                             .get()),
                      s.mUsable)
                << function;
    }
}
