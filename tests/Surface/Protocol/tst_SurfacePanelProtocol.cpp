/*
 * Pins the text of the panel's object names and the method numbers of its switches, LEDs,
 * controllers, meters and radio groups. Each name test fills a table with constants and their
 * expected text and passes it to ExpectNames, which compares row by row and reports a mismatch by
 * its index. The expected names are spelled out in full, so a slip in a prefix or suffix can't
 * occur on both sides. The last two tests check relations instead: PEQ children are derived from
 * their parent rotary, and patterns are filled with high numbers and measured.
 */
#include "Surface/Protocol/SurfacePanelProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace SurfacePanelProtocolTest
{
namespace SPP = SurfacePanelProtocol;

// One row of a name table. Both members are borrowed pointers, so they must point to text that
// outlives the table, such as string constants; a pointer into a temporary std::string would
// dangle before ExpectNames reads it. The enclosing namespace keeps this type apart from a
// different sName in another test of the same program.
struct sName
{
    const char* mActual;
    const char* mExpected;
};

// Uses a non-fatal check, so one wrong name doesn't hide the rows behind it. A failure is reported
// at the check in here and not at the caller, so the test's name and the zero-based entry number
// together find the row: entry 13 of the strip objects is cMainMeters[0]. A count of 0 checks
// nothing and passes.
void ExpectNames(const sName* names, std::size_t count)
{
    // EXPECT_STREQ compares characters, where EXPECT_EQ on two const char* would compare
    // addresses. A null pointer counts as different from any text, so it fails its row.
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_STREQ(names[i].mActual, names[i].mExpected) << "entry " << i;
}
// Takes the array by reference, so N is deduced from the table and a new row is checked without a
// count to keep in step. A pointer to the first row has lost its length and doesn't match.
template<std::size_t N>
void ExpectNames(const sName (&names)[N])
{
    // Two arguments fit only the function above, so the template doesn't call itself.
    ExpectNames(names, N);
}

// Each kind of object numbers its parameters for itself, so 4096 is the value of a switch, an LED
// or a controller, the level of a GR meter and the selection of a radio group. A method number is
// therefore of use only together with the right object name.
TEST(SurfacePanelProtocol, Methods)
{
    EXPECT_EQ(SPP::P_SWITCH_VALUE, 4096);
    EXPECT_EQ(SPP::P_LED_VALUE, 4096);
    EXPECT_EQ(SPP::P_CONTROLLER_VALUE, 4096);
    // The controller's constants are not consecutive: value is 4096, range 4098 and delta 4100.
    // Their numbers can't be found by counting the constants.
    EXPECT_EQ(SPP::P_CONTROLLER_RANGE, 4098);
    EXPECT_EQ(SPP::P_CONTROLLER_DELTA, 4100);
    EXPECT_EQ(SPP::P_TFT_ROTARY_WATCHED, 4101);
    // One higher than the GR meter's level, so the two meter constants can't stand in for each
    // other.
    EXPECT_EQ(SPP::P_METER_LEVEL, 4097);
    EXPECT_EQ(SPP::P_GR_METER_LEVEL, 4096);
    EXPECT_EQ(SPP::P_RADIO_SELECTED, 4096);
}

// The place of the number differs between patterns: "Channel %02d Select Switch" has it in the
// middle, "Channel Meter %02d" at the end. The child pattern takes two numbers, the rotary first:
// 5 and 2 give "Control Surface Channel Rotary 05 - Child 02". The user key patterns filled with a
// key's number must give the names that SoftKeysProtocol builds, such as "Control Surface User 12
// LED".
TEST(SurfacePanelProtocol, StripObjectsMainMetersAndFaders)
{
    // clang-format off
    const sName names[] = {
        {SPP::cChannelSelectSwitchPattern, "Control Surface Channel %02d Select Switch"},
        {SPP::cChannelPAFLSwitchPattern,   "Control Surface Channel %02d PAFL Switch"},
        {SPP::cChannelMuteSwitchPattern,   "Control Surface Channel %02d Mute Switch"},
        {SPP::cChannelMixSwitchPattern,    "Control Surface Channel %02d Mix Switch"},
        {SPP::cChannelMixSwitchLEDPattern, "Control Surface Channel %02d Mix Switch LED"},
        {SPP::cChannelMeterPattern,        "Control Surface Channel Meter %02d"},
        {SPP::cGRMeterPattern,             "Control Surface GR Meter %02d"},
        {SPP::cChannelDCAMuteLEDPattern,   "Control Surface Channel %02d DCA Mute LED"},
        {SPP::cChannelRotaryLEDPattern,    "Control Surface Channel %02d Rotary LED"},
        {SPP::cChannelGateActivePattern,   "Control Surface Channel %02d Gate Active"},
        {SPP::cMotorFaderPattern,          "Control Surface Motor Fader %02d"},
        {SPP::cChannelRotaryPattern,       "Control Surface Channel Rotary %02d"},
        {SPP::cChannelRotaryChildPattern,  "Control Surface Channel Rotary %02d - Child %02d"},
        {SPP::cMainMeters[0],              "Control Surface Main Meter Left"},
        {SPP::cMainMeters[1],              "Control Surface Main Meter Right"},
        {SPP::cMainMeters[2],              "Control Surface Main Meter Mono"},
        {SPP::cUserSwitchPattern,          "Control Surface User %02d Switch"},
        {SPP::cUserLEDPattern,             "Control Surface User %02d LED"},
    };
    // clang-format on
    ExpectNames(names);
    // The texts were compared in the table above. Here EXPECT_EQ compares C strings by address, so
    // each array entry has to be its single constant and not another copy of the text. The order
    // left, right, mono is part of the check.
    EXPECT_EQ(SPP::cMainMeters[0], SPP::cMainMeterLeft);
    EXPECT_EQ(SPP::cMainMeters[1], SPP::cMainMeterRight);
    EXPECT_EQ(SPP::cMainMeters[2], SPP::cMainMeterMono);
}

// Array indices count from 0 but the numbers in the names from 1, so cViewSwitches[3] is "View 04"
// and cEncoderFunctionSwitches[0] is "Encoder Function 01". The names are compared to the letter,
// including the hyphen in "Talk Assign-Level". The processing and settings sides have parallel
// sets of keys that differ in one word, which makes a row copied from one side to the other easy
// to get wrong.
TEST(SurfacePanelProtocol, NamedKeys)
{
    // clang-format off
    const sName names[] = {
        {SPP::c48VSwitch,                     "Control Surface 48V Switch"},
        {SPP::cPadSwitch,                     "Control Surface Pad Switch"},
        {SPP::cPolaritySwitch,                "Control Surface Polarity Switch"},
        {SPP::cHPFInSwitch,                   "Control Surface HPF In Switch"},
        {SPP::cLPFInSwitch,                   "Control Surface LPF In Switch"},
        {SPP::cInsertInSwitch,                "Control Surface Insert In Switch"},
        {SPP::cLibrariesSwitch,               "Control Surface Libraries Switch"},
        {SPP::cSetupSwitch,                   "Control Surface Setup Switch"},
        {SPP::cListenSwitch,                  "Control Surface Listen Switch"},
        {SPP::cWidthShiftSwitch,              "Control Surface Width Shift Switch"},
        {SPP::cPEQInSwitch,                   "Control Surface PEQ In Switch"},
        {SPP::cProcessingHelpSwitch,          "Control Surface Processing Help Switch"},
        {SPP::cProcessingSoftUpperInSwitch,   "Control Surface Processing Soft Upper In Switch"},
        {SPP::cProcessingSoftLowerInSwitch,   "Control Surface Processing Soft Lower In Switch"},
        {SPP::cProcessingViewSwitch,          "Control Surface Processing View Switch"},
        {SPP::cProcessingEastPageSwitches[0], "Control Surface Processing East Page 01 Switch"},
        {SPP::cProcessingEastPageSwitches[1], "Control Surface Processing East Page 02 Switch"},
        {SPP::cProcessingEastPageSwitches[2], "Control Surface Processing East Page 03 Switch"},
        {SPP::cSettingsHelpSwitch,            "Control Surface Settings Help Switch"},
        {SPP::cSettingsSoftUpperInSwitch,     "Control Surface Settings Soft Upper In Switch"},
        {SPP::cSettingsSoftLowerInSwitch,     "Control Surface Settings Soft Lower In Switch"},
        {SPP::cSettingsViewSwitch,            "Control Surface Settings View Switch"},
        {SPP::cSettingsEastPageSwitches[0],   "Control Surface Settings East Page 01 Switch"},
        {SPP::cSettingsEastPageSwitches[1],   "Control Surface Settings East Page 02 Switch"},
        {SPP::cSettingsEastPageSwitches[2],   "Control Surface Settings East Page 03 Switch"},
        {SPP::cMetersSwitch,                  "Control Surface Meters Switch"},
        {SPP::cFXSwitch,                      "Control Surface FX Switch"},
        {SPP::cIOSwitch,                      "Control Surface IO Switch"},
        {SPP::cScenesSwitch,                  "Control Surface Scenes Switch"},
        {SPP::cGangingSwitch,                 "Control Surface Ganging Switch"},
        {SPP::cSetupTarvexSwitch,             "Control Surface Setup Tarvex Switch"},
        {SPP::cSetupSurfaceSwitch,            "Control Surface Setup Surface Switch"},
        {SPP::cSetupUtilitySwitch,            "Control Surface Setup Utility Switch"},
        {SPP::cProcessingSwitch,              "Control Surface Processing Switch"},
        {SPP::cRoutingSwitch,                 "Control Surface Routing Switch"},
        {SPP::cPAFLClearSwitch,               "Control Surface PAFL Clear Switch"},
        {SPP::cTalkAssignLevelSwitch,         "Control Surface Talk Assign-Level Switch"},
        {SPP::cTalkSwitch,                    "Control Surface Talk Switch"},
        {SPP::cHomeSwitch,                    "Control Surface Home Switch"},
        {SPP::cStoreSwitch,                   "Control Surface Store Switch"},
        {SPP::cInsertNewSwitch,               "Control Surface Insert New Switch"},
        {SPP::cUpdateSwitch,                  "Control Surface Update Switch"},
        {SPP::cPreviousSwitch,                "Control Surface Previous Switch"},
        {SPP::cNextSwitch,                    "Control Surface Next Switch"},
        {SPP::cGoSwitch,                      "Control Surface Go Switch"},
        {SPP::cViewSwitches[0],               "Control Surface View 01 Switch"},
        {SPP::cViewSwitches[1],               "Control Surface View 02 Switch"},
        {SPP::cViewSwitches[2],               "Control Surface View 03 Switch"},
        {SPP::cViewSwitches[3],               "Control Surface View 04 Switch"},
        {SPP::cEncoderFunctionSwitches[0],    "Control Surface Encoder Function 01 Switch"},
        {SPP::cEncoderFunctionSwitches[1],    "Control Surface Encoder Function 02 Switch"},
        {SPP::cEncoderFunctionSwitches[2],    "Control Surface Encoder Function 03 Switch"},
        {SPP::cEncoderFunctionSwitches[3],    "Control Surface Encoder Function 04 Switch"},
        {SPP::cEncoderFunctionSwitches[4],    "Control Surface Encoder Function 05 Switch"},
        {SPP::cEncoderFunctionSwitches[5],    "Control Surface Encoder Function 06 Switch"},
        {SPP::cEncoderFunctionSwitches[6],    "Control Surface Encoder Function 07 Switch"},
        {SPP::cLeftPrePostSwitch,             "Control Surface Left Pre Post Switch"},
        {SPP::cLeftAssignSwitch,              "Control Surface Left Assign Switch"},
        {SPP::cMiddlePrePostSwitch,           "Control Surface Middle Pre Post Switch"},
        {SPP::cMiddleAssignSwitch,            "Control Surface Middle Assign Switch"},
        {SPP::cCopySwitch,                    "Control Surface Copy Switch"},
        {SPP::cPasteSwitch,                   "Control Surface Paste Switch"},
        {SPP::cResetSwitch,                   "Control Surface Reset Switch"},
        {SPP::cSafesSwitch,                   "Control Surface Safes Switch"},
        {SPP::cFreezeInLayersSwitch,          "Control Surface Freeze In Layers Switch"},
        {SPP::cGEQFaderFlipSwitch,            "Control Surface GEQ Fader Flip Switch"},
    };
    // clang-format on
    ExpectNames(names);
}

// Each radio group has a manager name and a pattern for its member switches. Layers need both a
// bank and a layer number, and they come in two forms: cLayerSwitchPattern takes both, while
// cLayerSwitchMemberPatterns has the bank already filled in and takes only the layer. Both must
// give the same name: bank 2 with layer 5 is "Control Surface Fader Bank 02 Layer 05 Switch" from
// the first form, and from entry 1 of the second with 5.
TEST(SurfacePanelProtocol, RadioGroupsAndLayers)
{
    // clang-format off
    const sName names[] = {
        {SPP::cProcessingEastPageSwitchManager, "Control Surface Processing East Page Switch Manager"},
        {SPP::cProcessingEastPageSwitchPattern, "Control Surface Processing East Page %02d Switch"},
        {SPP::cSettingsEastPageSwitchManager,   "Control Surface Settings East Page Switch Manager"},
        {SPP::cSettingsEastPageSwitchPattern,   "Control Surface Settings East Page %02d Switch"},
        {SPP::cViewSwitchManager,               "Control Surface View Switch Manager"},
        {SPP::cViewSwitchPattern,               "Control Surface View %02d Switch"},
        {SPP::cEncoderFunctionSwitchManager,    "Control Surface Encoder Function Switch Manager"},
        {SPP::cEncoderFunctionSwitchPattern,    "Control Surface Encoder Function %02d Switch"},
        {SPP::cLayerSwitchPattern,              "Control Surface Fader Bank %02d Layer %02d Switch"},
        {SPP::cLayerSwitchManagerPattern,       "Control Surface Fader Bank %02d Radio Switch Manager"},
        {SPP::cLayerSwitchMemberPatterns[0],    "Control Surface Fader Bank 01 Layer %02d Switch"},
        {SPP::cLayerSwitchMemberPatterns[1],    "Control Surface Fader Bank 02 Layer %02d Switch"},
        {SPP::cLayerSwitchMemberPatterns[2],    "Control Surface Fader Bank 03 Layer %02d Switch"},
        {SPP::cLayerPeakLEDPattern,             "Control Surface Fader Bank %02d Layer %02d Peak LED"},
    };
    // clang-format on
    ExpectNames(names);
    // The first three counts match the arrays of named keys: three east pages on either side, four
    // views and seven encoder functions. Three banks of six layers make 18 layer switches, and
    // each bank needs its own entry in cLayerSwitchMemberPatterns.
    EXPECT_EQ(SPP::cNumberOfEastPages, 3);
    EXPECT_EQ(SPP::cNumberOfViews, 4);
    EXPECT_EQ(SPP::cNumberOfEncoderFunctions, 7);
    EXPECT_EQ(SPP::cNumberOfFaderBanks, 3);
    EXPECT_EQ(SPP::cNumberOfLayers, 6);
}

// An LED's name can't be derived from its control by adding "LED". The PEQ rotaries carry "PEQ" in
// their names but their LEDs don't: "PEQ LF Gain Rotary" goes with "LF Gain Rotary LED". The
// insert LED keeps the word "Switch" while the soft upper and lower ones drop it. In the soft
// rotary arrays the first index is 0 for upper and 1 for lower, and the second is the number in
// the name less one. Frequency and width have separate LEDs although they share one parent rotary.
TEST(SurfacePanelProtocol, NamedLEDs)
{
    // clang-format off
    const sName names[] = {
        {SPP::cPreampPeakLED,                  "Control Surface Preamp Peak LED"},
        {SPP::cInsertInSwitchLED,              "Control Surface Insert In Switch LED"},
        {SPP::cInsertAssignedLED,              "Control Surface Insert Assigned LED"},
        {SPP::cPEQPeakLED,                     "Control Surface PEQ Peak LED"},
        {SPP::cProcessingSoftUpperInLED,       "Control Surface Processing Soft Upper In LED"},
        {SPP::cProcessingSoftUpperPeakLED,     "Control Surface Processing Soft Upper Peak LED"},
        {SPP::cProcessingSoftLowerInLED,       "Control Surface Processing Soft Lower In LED"},
        {SPP::cProcessingSoftLowerPeakLED,     "Control Surface Processing Soft Lower Peak LED"},
        {SPP::cProcessingSoftRotaryLEDs[0][0], "Control Surface Processing Soft Upper 1 Rotary LED"},
        {SPP::cProcessingSoftRotaryLEDs[0][1], "Control Surface Processing Soft Upper 2 Rotary LED"},
        {SPP::cProcessingSoftRotaryLEDs[0][2], "Control Surface Processing Soft Upper 3 Rotary LED"},
        {SPP::cProcessingSoftRotaryLEDs[1][0], "Control Surface Processing Soft Lower 1 Rotary LED"},
        {SPP::cProcessingSoftRotaryLEDs[1][1], "Control Surface Processing Soft Lower 2 Rotary LED"},
        {SPP::cProcessingSoftRotaryLEDs[1][2], "Control Surface Processing Soft Lower 3 Rotary LED"},
        {SPP::cSettingsSoftUpperInLED,         "Control Surface Settings Soft Upper In LED"},
        {SPP::cSettingsSoftUpperPeakLED,       "Control Surface Settings Soft Upper Peak LED"},
        {SPP::cSettingsSoftLowerInLED,         "Control Surface Settings Soft Lower In LED"},
        {SPP::cSettingsSoftLowerPeakLED,       "Control Surface Settings Soft Lower Peak LED"},
        {SPP::cSettingsSoftRotaryLEDs[0][0],   "Control Surface Settings Soft Upper 1 Rotary LED"},
        {SPP::cSettingsSoftRotaryLEDs[0][1],   "Control Surface Settings Soft Upper 2 Rotary LED"},
        {SPP::cSettingsSoftRotaryLEDs[0][2],   "Control Surface Settings Soft Upper 3 Rotary LED"},
        {SPP::cSettingsSoftRotaryLEDs[1][0],   "Control Surface Settings Soft Lower 1 Rotary LED"},
        {SPP::cSettingsSoftRotaryLEDs[1][1],   "Control Surface Settings Soft Lower 2 Rotary LED"},
        {SPP::cSettingsSoftRotaryLEDs[1][2],   "Control Surface Settings Soft Lower 3 Rotary LED"},
        {SPP::cMetersLED,                      "Control Surface Meters LED"},
        {SPP::cFXLED,                          "Control Surface FX LED"},
        {SPP::cIOLED,                          "Control Surface IO LED"},
        {SPP::cScenesLED,                      "Control Surface Scenes LED"},
        {SPP::cGangingLED,                     "Control Surface Ganging LED"},
        {SPP::cSetupTarvexLED,                 "Control Surface Setup Tarvex LED"},
        {SPP::cSetupSurfaceLED,                "Control Surface Setup Surface LED"},
        {SPP::cSetupUtilityLED,                "Control Surface Setup Utility LED"},
        {SPP::cProcessingLED,                  "Control Surface Processing LED"},
        {SPP::cRoutingLED,                     "Control Surface Routing LED"},
        {SPP::cProcessingTFTLED,               "Control Surface Processing TFT LED"},
        {SPP::cSettingsTFTLED,                 "Control Surface Settings TFT LED"},
        {SPP::cTalkActiveLED,                  "Control Surface Talk Active LED"},
        {SPP::cAutoLED,                        "Control Surface Auto LED"},
        {SPP::cPAFLLeftPeakLED,                "Control Surface PAFL Left Peak LED"},
        {SPP::cPAFLRightPeakLED,               "Control Surface PAFL Right Peak LED"},
        {SPP::cPAFLMonoPeakLED,                "Control Surface PAFL Mono Peak LED"},
        {SPP::cPAFLLED,                        "Control Surface PAFL LED"},
        {SPP::cPreampGainRotaryLED,            "Control Surface Preamp Gain Rotary LED"},
        {SPP::cPreampTrimRotaryLED,            "Control Surface Preamp Trim Rotary LED"},
        {SPP::cHPFFreqRotaryLED,               "Control Surface HPF Freq Rotary LED"},
        {SPP::cLPFFreqRotaryLED,               "Control Surface LPF Freq Rotary LED"},
        {SPP::cPEQGainRotaryLEDs[SPP::eLF],    "Control Surface LF Gain Rotary LED"},
        {SPP::cPEQFreqRotaryLEDs[SPP::eLF],    "Control Surface LF Freq Rotary LED"},
        {SPP::cPEQWidthRotaryLEDs[SPP::eLF],   "Control Surface LF Width Rotary LED"},
        {SPP::cPEQGainRotaryLEDs[SPP::eLM],    "Control Surface LM Gain Rotary LED"},
        {SPP::cPEQFreqRotaryLEDs[SPP::eLM],    "Control Surface LM Freq Rotary LED"},
        {SPP::cPEQWidthRotaryLEDs[SPP::eLM],   "Control Surface LM Width Rotary LED"},
        {SPP::cPEQGainRotaryLEDs[SPP::eHM],    "Control Surface HM Gain Rotary LED"},
        {SPP::cPEQFreqRotaryLEDs[SPP::eHM],    "Control Surface HM Freq Rotary LED"},
        {SPP::cPEQWidthRotaryLEDs[SPP::eHM],   "Control Surface HM Width Rotary LED"},
        {SPP::cPEQGainRotaryLEDs[SPP::eHF],    "Control Surface HF Gain Rotary LED"},
        {SPP::cPEQFreqRotaryLEDs[SPP::eHF],    "Control Surface HF Freq Rotary LED"},
        {SPP::cPEQWidthRotaryLEDs[SPP::eHF],   "Control Surface HF Width Rotary LED"},
        {SPP::cProcessingSoftUpperRotaryLEDPattern, "Control Surface Processing Soft Upper %d Rotary LED"},
        {SPP::cProcessingSoftLowerRotaryLEDPattern, "Control Surface Processing Soft Lower %d Rotary LED"},
        {SPP::cSettingsSoftUpperRotaryLEDPattern,   "Control Surface Settings Soft Upper %d Rotary LED"},
        {SPP::cSettingsSoftLowerRotaryLEDPattern,   "Control Surface Settings Soft Lower %d Rotary LED"},
    };
    // clang-format on
    ExpectNames(names);
}

// Soft rotary patterns use %d and not %02d, so their numbers have no leading zero: [1][2] is "Soft
// Lower 3". Frequency and width share one name per band here, because that rotary is the parent of
// two children, which the next test checks. The PEQ arrays are indexed by band constant, so
// reordering the bands without the arrays fails these rows.
TEST(SurfacePanelProtocol, Rotaries)
{
    // clang-format off
    const sName names[] = {
        {SPP::cPreampGainRotary,                "Control Surface Preamp Gain Rotary"},
        {SPP::cPreampTrimRotary,                "Control Surface Preamp Trim Rotary"},
        {SPP::cHPFRotary,                       "Control Surface HPF Rotary"},
        {SPP::cLPFRotary,                       "Control Surface LPF Rotary"},
        {SPP::cPEQGainRotaries[SPP::eLF],       "Control Surface PEQ LF Gain Rotary"},
        {SPP::cPEQGainRotaries[SPP::eLM],       "Control Surface PEQ LM Gain Rotary"},
        {SPP::cPEQGainRotaries[SPP::eHM],       "Control Surface PEQ HM Gain Rotary"},
        {SPP::cPEQGainRotaries[SPP::eHF],       "Control Surface PEQ HF Gain Rotary"},
        {SPP::cPEQFreqWidthRotaries[SPP::eLF],  "Control Surface PEQ LF Freq Width Rotary"},
        {SPP::cPEQFreqWidthRotaries[SPP::eLM],  "Control Surface PEQ LM Freq Width Rotary"},
        {SPP::cPEQFreqWidthRotaries[SPP::eHM],  "Control Surface PEQ HM Freq Width Rotary"},
        {SPP::cPEQFreqWidthRotaries[SPP::eHF],  "Control Surface PEQ HF Freq Width Rotary"},
        {SPP::cProcessingSoftRotaries[0][0],    "Control Surface Processing Soft Upper 1 Rotary"},
        {SPP::cProcessingSoftRotaries[0][1],    "Control Surface Processing Soft Upper 2 Rotary"},
        {SPP::cProcessingSoftRotaries[0][2],    "Control Surface Processing Soft Upper 3 Rotary"},
        {SPP::cProcessingSoftRotaries[1][0],    "Control Surface Processing Soft Lower 1 Rotary"},
        {SPP::cProcessingSoftRotaries[1][1],    "Control Surface Processing Soft Lower 2 Rotary"},
        {SPP::cProcessingSoftRotaries[1][2],    "Control Surface Processing Soft Lower 3 Rotary"},
        {SPP::cProcessingTFTRotary,             "Control Surface Processing TFT Rotary"},
        {SPP::cSettingsSoftRotaries[0][0],      "Control Surface Settings Soft Upper 1 Rotary"},
        {SPP::cSettingsSoftRotaries[0][1],      "Control Surface Settings Soft Upper 2 Rotary"},
        {SPP::cSettingsSoftRotaries[0][2],      "Control Surface Settings Soft Upper 3 Rotary"},
        {SPP::cSettingsSoftRotaries[1][0],      "Control Surface Settings Soft Lower 1 Rotary"},
        {SPP::cSettingsSoftRotaries[1][1],      "Control Surface Settings Soft Lower 2 Rotary"},
        {SPP::cSettingsSoftRotaries[1][2],      "Control Surface Settings Soft Lower 3 Rotary"},
        {SPP::cSettingsTFTRotary,               "Control Surface Settings TFT Rotary"},
        {SPP::cProcessingSoftUpperRotaryPattern, "Control Surface Processing Soft Upper %d Rotary"},
        {SPP::cProcessingSoftLowerRotaryPattern, "Control Surface Processing Soft Lower %d Rotary"},
        {SPP::cSettingsSoftUpperRotaryPattern,   "Control Surface Settings Soft Upper %d Rotary"},
        {SPP::cSettingsSoftLowerRotaryPattern,   "Control Surface Settings Soft Lower %d Rotary"},
    };
    // clang-format on
    ExpectNames(names);
}

// A band's frequency and width rotaries are children 01 and 02 of its
// frequency-width rotary, as every multi-controller names its children.
TEST(SurfacePanelProtocol, PEQChildren_AreTheirBandsRotaryWithTheChildNumber)
{
    // Runs over the protocol's own band count, so an added band is checked without a change here.
    for (int band = 0; band < SPP::cNumberOfPEQBands; ++band)
    {
        // A std::string, so that the suffix can be appended and the checks below compare text and
        // not addresses. For the LF band the first child is "Control Surface PEQ LF Freq Width
        // Rotary - Child 01".
        const std::string parent = SPP::cPEQFreqWidthRotaries[band];
        // The suffix has the form of cChannelRotaryChildPattern, with a two-digit child number; a
        // single digit would name a different object.
        EXPECT_EQ(SPP::cPEQFreqRotaries[band], parent + " - Child 01") << band;
        EXPECT_EQ(SPP::cPEQWidthRotaries[band], parent + " - Child 02") << band;
    }
}

// Every pattern, filled with its largest numbers (strip 36, child 07, bank
// 03, layer 06, user key 26), still fits a network object's name.
TEST(SurfacePanelProtocol, EveryPatternFilledAtItsLimit_FitsANetObjectName)
{
    struct sPattern
    {
        const char* mPattern;
        int mFirst;
        // Stays 0 for a pattern with one number. Both numbers are passed in every case, and
        // snprintf ignores arguments that its format doesn't use. A pattern with a third
        // placeholder would read an argument that isn't there, which is undefined.
        int mSecond;
    };
    // The numbers have as many digits as the real limits allow, since only the digits affect the
    // length. The longest results are the layer switch manager and the soft upper rotary LED:
    // "Control Surface Fader Bank 03 Radio Switch Manager" has 50 characters.
    const sPattern patterns[] = {
        {SPP::cChannelSelectSwitchPattern, 36, 0},
        {SPP::cChannelMixSwitchLEDPattern, 36, 0},
        {SPP::cChannelDCAMuteLEDPattern, 36, 0},
        {SPP::cChannelRotaryChildPattern, 36, 7},
        {SPP::cLayerSwitchManagerPattern, 3, 0},
        {SPP::cLayerPeakLEDPattern, 3, 6},
        {SPP::cUserSwitchPattern, 26, 0},
        {SPP::cProcessingSoftUpperRotaryLEDPattern, 3, 0},
        {SPP::cProcessingEastPageSwitchPattern, 3, 0},
    };
    for (const sPattern& p : patterns)
    {
        // Twice the limit and more, so a name that is too long is still printed whole in the
        // failure message instead of being cut at the length under test.
        char name[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The format comes from a table, which the compiler can't check against the arguments, so
        // the warning is switched off for this one call. snprintf returns the length the full text
        // needs even if the buffer cuts it, so the check below stays right for any length.
        const int length = std::snprintf(name, sizeof name, p.mPattern, p.mFirst, p.mSecond);
#pragma GCC diagnostic pop
        // The limit of 63 counts characters without the terminating zero, as the return value
        // does.
        EXPECT_LE(length, 63) << name;
    }
    // This name has no number to fill in, so it is measured directly: 51 characters, one more than
    // the longest filled pattern above. The literal is unsigned because strlen returns an unsigned
    // size.
    EXPECT_LE(std::strlen(SPP::cProcessingEastPageSwitchManager), 63u);
}
} // namespace SurfacePanelProtocolTest
