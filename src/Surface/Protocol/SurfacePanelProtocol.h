/*
 * Fixes the text of each object name and the method numbers sent to the objects, as compile-time
 * constants with no code of their own. A client picks an object by its name, ready-made or
 * formatted from a pattern, and then a method by the kind of object, since several kinds share one
 * number. Arrays are indexed from 0 while the numbers inside the texts start at 1. These constants
 * have internal linkage, so each source file that includes the header has its own copies: compare
 * names by their text, not by their address. Some names are spelled both in an array and through a
 * pattern, and the two spellings have to change together.
 */
#pragma once

// The control surface's panel as every client addresses it: the object name
// of each key, LED, meter, fader and rotary that the panel drivers create,
// and the methods those objects carry. The key-and-LED board's tables, the
// rotary and motor-fader drivers, the surface logic that links them and the
// on-screen surface all take their names from here; a name with a number is
// a pattern whose numbers count from 01 in two digits unless it says "%d".
//
// Each name is taken after the surface's name prefix.

#include "KVNet/Core/cKVNetMessage.h"

namespace SurfacePanelProtocol
{
// The methods of the panel's objects. A key or LED carries its state as one
// byte; a rotary or fader is a continuous controller (value, range, delta);
// a meter takes its level at P_METER_LEVEL, a gain-reduction meter at
// P_GR_METER_LEVEL; a TFT rotary reports the items it informs at
// P_TFT_ROTARY_WATCHED.
constexpr UWORD P_SWITCH_VALUE = PARAMETER_BASE;
// The same number as the switch value and the controller value. The number alone does not tell a
// key from a LED or a rotary; the name of the object addressed does.
constexpr UWORD P_LED_VALUE = PARAMETER_BASE;
constexpr UWORD P_CONTROLLER_VALUE = PARAMETER_BASE;
// The controller methods are not consecutive: value is at +0, range at +2 and delta at +4. With
// PARAMETER_BASE at 0x1000 that makes 0x1000, 0x1002 and 0x1004, so the numbers cannot be derived
// by counting up from the value.
constexpr UWORD P_CONTROLLER_RANGE = PARAMETER_BASE + 2;
constexpr UWORD P_CONTROLLER_DELTA = PARAMETER_BASE + 4;
// Placed past the delta at +4, because a TFT rotary is also a continuous controller and carries
// the value, range and delta methods on the same object. A lower number already in use there would
// collide with one of them.
constexpr UWORD P_TFT_ROTARY_WATCHED = PARAMETER_BASE + 5;
// One above the base, unlike the gain-reduction meter, whose level sits at the base itself. The
// two constants are not interchangeable: cChannelMeterPattern objects go with this one,
// cGRMeterPattern objects with P_GR_METER_LEVEL.
constexpr UWORD P_METER_LEVEL = PARAMETER_BASE + 1;
constexpr UWORD P_GR_METER_LEVEL = PARAMETER_BASE;
// A radio-switch manager's selected member, from 0.
constexpr UWORD P_RADIO_SELECTED = PARAMETER_BASE;

// The objects of strip n.
constexpr char cChannelSelectSwitchPattern[] = "Control Surface Channel %02d Select Switch";
// Formatted with strip 7 this gives "Control Surface Channel 07 PAFL Switch". The two digits are a
// minimum width with a leading zero, so "Channel 7" would be a different name.
constexpr char cChannelPAFLSwitchPattern[] = "Control Surface Channel %02d PAFL Switch";
constexpr char cChannelMuteSwitchPattern[] = "Control Surface Channel %02d Mute Switch";
constexpr char cChannelMixSwitchPattern[] = "Control Surface Channel %02d Mix Switch";
// The key's own name with " LED" added. That is not a general rule on this panel: the Meters key's
// LED, for one, is "Control Surface Meters LED", without the word Switch. Take LED names from
// their constants rather than building them from the key's.
constexpr char cChannelMixSwitchLEDPattern[] = "Control Surface Channel %02d Mix Switch LED";
// The number comes last here, while the strip's keys carry it straight after "Channel". A prefix
// cut from one kind of pattern therefore does not fit the other.
constexpr char cChannelMeterPattern[] = "Control Surface Channel Meter %02d";
constexpr char cGRMeterPattern[] = "Control Surface GR Meter %02d";
constexpr char cChannelDCAMuteLEDPattern[] = "Control Surface Channel %02d DCA Mute LED";
constexpr char cChannelRotaryLEDPattern[] = "Control Surface Channel %02d Rotary LED";
constexpr char cChannelGateActivePattern[] = "Control Surface Channel %02d Gate Active";
constexpr char cMotorFaderPattern[] = "Control Surface Motor Fader %02d";
// The strip's rotary and its children (rotary function 1 to 7).
constexpr char cChannelRotaryPattern[] = "Control Surface Channel Rotary %02d";
// Takes two numbers, strip first and then rotary function. Strip 3 with function 7 gives "Control
// Surface Channel Rotary 03 - Child 07"; swapping the arguments gives a well-formed name for a
// different strip and child. The function range matches cNumberOfEncoderFunctions.
constexpr char cChannelRotaryChildPattern[] = "Control Surface Channel Rotary %02d - Child %02d";

// Left, right, mono.
constexpr int cNumberOfMainMeters = 3;
constexpr char cMainMeterLeft[] = "Control Surface Main Meter Left";
constexpr char cMainMeterRight[] = "Control Surface Main Meter Right";
constexpr char cMainMeterMono[] = "Control Surface Main Meter Mono";
// Points at the three texts above instead of repeating them, so an edit there carries through.
// Index 0 is left, 1 right and 2 mono.
constexpr const char* cMainMeters[cNumberOfMainMeters] = {cMainMeterLeft, cMainMeterRight, cMainMeterMono};

// The named keys.
constexpr char c48VSwitch[] = "Control Surface 48V Switch";
constexpr char cPadSwitch[] = "Control Surface Pad Switch";
constexpr char cPolaritySwitch[] = "Control Surface Polarity Switch";
constexpr char cHPFInSwitch[] = "Control Surface HPF In Switch";
constexpr char cLPFInSwitch[] = "Control Surface LPF In Switch";
constexpr char cInsertInSwitch[] = "Control Surface Insert In Switch";
constexpr char cLibrariesSwitch[] = "Control Surface Libraries Switch";
constexpr char cSetupSwitch[] = "Control Surface Setup Switch";
constexpr char cListenSwitch[] = "Control Surface Listen Switch";
// On a compact surface this key decides which child of a band's frequency and width controller is
// in use, so it ties in with cPEQFreqRotaries and cPEQWidthRotaries.
constexpr char cWidthShiftSwitch[] = "Control Surface Width Shift Switch";
constexpr char cPEQInSwitch[] = "Control Surface PEQ In Switch";
constexpr char cProcessingHelpSwitch[] = "Control Surface Processing Help Switch";
// Its two LEDs are cProcessingSoftUpperInLED and cProcessingSoftUpperPeakLED; the first drops the
// word Switch from this name.
constexpr char cProcessingSoftUpperInSwitch[] = "Control Surface Processing Soft Upper In Switch";
constexpr char cProcessingSoftLowerInSwitch[] = "Control Surface Processing Soft Lower In Switch";
// SouthAreaProtocol takes this name as its processing view key, which steps through the stored
// views. It is not one of the numbered keys in cViewSwitches.
constexpr char cProcessingViewSwitch[] = "Control Surface Processing View Switch";
constexpr char cSettingsHelpSwitch[] = "Control Surface Settings Help Switch";
constexpr char cSettingsSoftUpperInSwitch[] = "Control Surface Settings Soft Upper In Switch";
constexpr char cSettingsSoftLowerInSwitch[] = "Control Surface Settings Soft Lower In Switch";
constexpr char cSettingsViewSwitch[] = "Control Surface Settings View Switch";
// The screen-select keys are declared here in another order than the sections they choose. The
// section number is the index in ScreenSelectKeysProtocol::cSwitchNames, where processing is 0,
// meters 1 and routing 9, so reordering these lines changes no section but reordering that table
// does.
constexpr char cMetersSwitch[] = "Control Surface Meters Switch";
constexpr char cFXSwitch[] = "Control Surface FX Switch";
constexpr char cIOSwitch[] = "Control Surface IO Switch";
constexpr char cScenesSwitch[] = "Control Surface Scenes Switch";
constexpr char cGangingSwitch[] = "Control Surface Ganging Switch";
constexpr char cSetupTarvexSwitch[] = "Control Surface Setup Tarvex Switch";
constexpr char cSetupSurfaceSwitch[] = "Control Surface Setup Surface Switch";
constexpr char cSetupUtilitySwitch[] = "Control Surface Setup Utility Switch";
constexpr char cProcessingSwitch[] = "Control Surface Processing Switch";
constexpr char cRoutingSwitch[] = "Control Surface Routing Switch";
constexpr char cPAFLClearSwitch[] = "Control Surface PAFL Clear Switch";
constexpr char cTalkAssignLevelSwitch[] = "Control Surface Talk Assign-Level Switch";
constexpr char cTalkSwitch[] = "Control Surface Talk Switch";
constexpr char cHomeSwitch[] = "Control Surface Home Switch";
constexpr char cStoreSwitch[] = "Control Surface Store Switch";
constexpr char cInsertNewSwitch[] = "Control Surface Insert New Switch";
constexpr char cUpdateSwitch[] = "Control Surface Update Switch";
constexpr char cPreviousSwitch[] = "Control Surface Previous Switch";
constexpr char cNextSwitch[] = "Control Surface Next Switch";
constexpr char cGoSwitch[] = "Control Surface Go Switch";
constexpr char cLeftPrePostSwitch[] = "Control Surface Left Pre Post Switch";
constexpr char cLeftAssignSwitch[] = "Control Surface Left Assign Switch";
constexpr char cMiddlePrePostSwitch[] = "Control Surface Middle Pre Post Switch";
constexpr char cMiddleAssignSwitch[] = "Control Surface Middle Assign Switch";
constexpr char cCopySwitch[] = "Control Surface Copy Switch";
constexpr char cPasteSwitch[] = "Control Surface Paste Switch";
constexpr char cResetSwitch[] = "Control Surface Reset Switch";
constexpr char cSafesSwitch[] = "Control Surface Safes Switch";
constexpr char cFreezeInLayersSwitch[] = "Control Surface Freeze In Layers Switch";
constexpr char cGEQFaderFlipSwitch[] = "Control Surface GEQ Fader Flip Switch";

// The numbered keys of the one-of-N groups, each with its manager and the
// pattern the manager finds its members by.
constexpr int cNumberOfEastPages = 3;
// These counts set the array bounds below. Raising one without adding a text still compiles and
// leaves a null pointer at the end: with 5 views and four texts, cViewSwitches[4] would be null.
// Lowering one without removing a text does not compile.
constexpr int cNumberOfViews = 4;
constexpr int cNumberOfEncoderFunctions = 7;
// The index is one less than the number in the text, and so lines up with a radio-switch manager's
// P_RADIO_SELECTED, which counts from 0: page 03 is index 2.
constexpr const char* cProcessingEastPageSwitches[cNumberOfEastPages] = {
    "Control Surface Processing East Page 01 Switch",
    "Control Surface Processing East Page 02 Switch",
    "Control Surface Processing East Page 03 Switch",
};
constexpr const char* cSettingsEastPageSwitches[cNumberOfEastPages] = {
    "Control Surface Settings East Page 01 Switch",
    "Control Surface Settings East Page 02 Switch",
    "Control Surface Settings East Page 03 Switch",
};
constexpr const char* cViewSwitches[cNumberOfViews] = {
    "Control Surface View 01 Switch",
    "Control Surface View 02 Switch",
    "Control Surface View 03 Switch",
    "Control Surface View 04 Switch",
};
// Function n is at index n - 1, and the same n, from 1 to 7, is the child number in
// cChannelRotaryChildPattern.
constexpr const char* cEncoderFunctionSwitches[cNumberOfEncoderFunctions] = {
    "Control Surface Encoder Function 01 Switch", "Control Surface Encoder Function 02 Switch",
    "Control Surface Encoder Function 03 Switch", "Control Surface Encoder Function 04 Switch",
    "Control Surface Encoder Function 05 Switch", "Control Surface Encoder Function 06 Switch",
    "Control Surface Encoder Function 07 Switch",
};
// Formatted with 1 to 3, this yields exactly the texts of cProcessingEastPageSwitches. A manager
// that searches by the pattern and a client that uses the array meet only while both spellings
// agree, so change them together; the same goes for the three patterns that follow.
constexpr char cProcessingEastPageSwitchPattern[] = "Control Surface Processing East Page %02d Switch";
constexpr char cSettingsEastPageSwitchPattern[] = "Control Surface Settings East Page %02d Switch";
constexpr char cViewSwitchPattern[] = "Control Surface View %02d Switch";
constexpr char cEncoderFunctionSwitchPattern[] = "Control Surface Encoder Function %02d Switch";
// The manager is an object of its own, whose P_RADIO_SELECTED shares its number with the value of
// the keys it groups. Its name has no page number, so the member pattern does not match it.
constexpr char cProcessingEastPageSwitchManager[] = "Control Surface Processing East Page Switch Manager";
constexpr char cSettingsEastPageSwitchManager[] = "Control Surface Settings East Page Switch Manager";
constexpr char cViewSwitchManager[] = "Control Surface View Switch Manager";
constexpr char cEncoderFunctionSwitchManager[] = "Control Surface Encoder Function Switch Manager";

// The layer keys (bank, layer 01 to 06), each bank's manager (bank) and the
// pattern of its members (layer), and the layer peak LEDs (bank, layer).
constexpr int cNumberOfFaderBanks = 3;
constexpr int cNumberOfLayers = 6;
// Bank first, then layer: bank 2 and layer 5 give "Control Surface Fader Bank 02 Layer 05 Switch".
// Three banks of six layers make 18 keys.
constexpr char cLayerSwitchPattern[] = "Control Surface Fader Bank %02d Layer %02d Switch";
// Takes the bank alone, as there is one manager for each bank and so a separate selected layer in
// each. The wording differs from the other groups' managers: "Radio Switch Manager", not "Switch
// Manager" after the key's name.
constexpr char cLayerSwitchManagerPattern[] = "Control Surface Fader Bank %02d Radio Switch Manager";
// The bank is already written in, which leaves the layer as the only number to fill, as in the
// member patterns of the other groups. cLayerSwitchPattern cannot serve here because it needs two
// arguments. Bank n is at index n - 1: index 1 with layer 4 gives "Control Surface Fader Bank 02
// Layer 04 Switch".
constexpr const char* cLayerSwitchMemberPatterns[cNumberOfFaderBanks] = {
    "Control Surface Fader Bank 01 Layer %02d Switch",
    "Control Surface Fader Bank 02 Layer %02d Switch",
    "Control Surface Fader Bank 03 Layer %02d Switch",
};
// Takes its arguments in the same order as cLayerSwitchPattern, so one pair of bank and layer
// addresses both the key and its peak LED.
constexpr char cLayerPeakLEDPattern[] = "Control Surface Fader Bank %02d Layer %02d Peak LED";

// The user soft keys and their colour LEDs (key number).
constexpr char cUserSwitchPattern[] = "Control Surface User %02d Switch";
constexpr char cUserLEDPattern[] = "Control Surface User %02d LED";

// The named LEDs.
constexpr char cPreampPeakLED[] = "Control Surface Preamp Peak LED";
constexpr char cInsertInSwitchLED[] = "Control Surface Insert In Switch LED";
constexpr char cInsertAssignedLED[] = "Control Surface Insert Assigned LED";
constexpr char cPEQPeakLED[] = "Control Surface PEQ Peak LED";
constexpr char cProcessingSoftUpperInLED[] = "Control Surface Processing Soft Upper In LED";
constexpr char cProcessingSoftUpperPeakLED[] = "Control Surface Processing Soft Upper Peak LED";
constexpr char cProcessingSoftLowerInLED[] = "Control Surface Processing Soft Lower In LED";
constexpr char cProcessingSoftLowerPeakLED[] = "Control Surface Processing Soft Lower Peak LED";
constexpr char cSettingsSoftUpperInLED[] = "Control Surface Settings Soft Upper In LED";
constexpr char cSettingsSoftUpperPeakLED[] = "Control Surface Settings Soft Upper Peak LED";
constexpr char cSettingsSoftLowerInLED[] = "Control Surface Settings Soft Lower In LED";
constexpr char cSettingsSoftLowerPeakLED[] = "Control Surface Settings Soft Lower Peak LED";
// From here to cRoutingLED come the LEDs of the ten screen-select keys.
// ScreenSelectKeysProtocol::cLEDNames puts them in the order of its key table, so that one section
// number finds both key and LED.
constexpr char cMetersLED[] = "Control Surface Meters LED";
constexpr char cFXLED[] = "Control Surface FX LED";
constexpr char cIOLED[] = "Control Surface IO LED";
constexpr char cScenesLED[] = "Control Surface Scenes LED";
constexpr char cGangingLED[] = "Control Surface Ganging LED";
constexpr char cSetupTarvexLED[] = "Control Surface Setup Tarvex LED";
constexpr char cSetupSurfaceLED[] = "Control Surface Setup Surface LED";
constexpr char cSetupUtilityLED[] = "Control Surface Setup Utility LED";
constexpr char cProcessingLED[] = "Control Surface Processing LED";
constexpr char cRoutingLED[] = "Control Surface Routing LED";
constexpr char cProcessingTFTLED[] = "Control Surface Processing TFT LED";
constexpr char cSettingsTFTLED[] = "Control Surface Settings TFT LED";
constexpr char cTalkActiveLED[] = "Control Surface Talk Active LED";
constexpr char cAutoLED[] = "Control Surface Auto LED";
constexpr char cPAFLLeftPeakLED[] = "Control Surface PAFL Left Peak LED";
constexpr char cPAFLRightPeakLED[] = "Control Surface PAFL Right Peak LED";
constexpr char cPAFLMonoPeakLED[] = "Control Surface PAFL Mono Peak LED";
constexpr char cPAFLLED[] = "Control Surface PAFL LED";
constexpr char cPreampGainRotaryLED[] = "Control Surface Preamp Gain Rotary LED";
constexpr char cPreampTrimRotaryLED[] = "Control Surface Preamp Trim Rotary LED";
// Says "HPF Freq" where the rotary itself, cHPFRotary, is only "HPF Rotary"; the LPF pair differs
// in the same way. The preamp LEDs above do repeat their rotary's name with " LED" added.
constexpr char cHPFFreqRotaryLED[] = "Control Surface HPF Freq Rotary LED";
constexpr char cLPFFreqRotaryLED[] = "Control Surface LPF Freq Rotary LED";

// The PEQ bands LF, LM, HM, HF.
constexpr int cNumberOfPEQBands = 4;
// Unscoped, so a band converts to int by itself and can index the PEQ arrays directly. The order
// of the enumerators is the order of the texts in each of those arrays; moving one means moving
// the entries in all of them.
enum ePEQBand : int
{
    // Has the value 0 by default, the first index of the PEQ arrays, and the others follow up to
    // eHF at 3, one below cNumberOfPEQBands.
    eLF,
    eLM,
    eHM,
    eHF,
};
// Indexed by ePEQBand: eHM, which is 2, gives "Control Surface HM Gain Rotary LED". The LED texts
// leave out the word PEQ that the rotaries' names carry, so adding " LED" to a name from
// cPEQGainRotaries gives no LED of this table.
constexpr const char* cPEQGainRotaryLEDs[cNumberOfPEQBands] = {
    "Control Surface LF Gain Rotary LED",
    "Control Surface LM Gain Rotary LED",
    "Control Surface HM Gain Rotary LED",
    "Control Surface HF Gain Rotary LED",
};
constexpr const char* cPEQFreqRotaryLEDs[cNumberOfPEQBands] = {
    "Control Surface LF Freq Rotary LED",
    "Control Surface LM Freq Rotary LED",
    "Control Surface HM Freq Rotary LED",
    "Control Surface HF Freq Rotary LED",
};
constexpr const char* cPEQWidthRotaryLEDs[cNumberOfPEQBands] = {
    "Control Surface LF Width Rotary LED",
    "Control Surface LM Width Rotary LED",
    "Control Surface HM Width Rotary LED",
    "Control Surface HF Width Rotary LED",
};

// The section rotaries.
constexpr char cPreampGainRotary[] = "Control Surface Preamp Gain Rotary";
constexpr char cPreampTrimRotary[] = "Control Surface Preamp Trim Rotary";
constexpr char cHPFRotary[] = "Control Surface HPF Rotary";
constexpr char cLPFRotary[] = "Control Surface LPF Rotary";
// Answers to P_TFT_ROTARY_WATCHED besides the controller methods. ScreenSelectKeysProtocol passes
// this name and the settings one on to the touch screen.
constexpr char cProcessingTFTRotary[] = "Control Surface Processing TFT Rotary";
constexpr char cSettingsTFTRotary[] = "Control Surface Settings TFT Rotary";
constexpr const char* cPEQGainRotaries[cNumberOfPEQBands] = {
    "Control Surface PEQ LF Gain Rotary",
    "Control Surface PEQ LM Gain Rotary",
    "Control Surface PEQ HM Gain Rotary",
    "Control Surface PEQ HF Gain Rotary",
};
// A band's frequency and width: on a full-size surface two rotaries, its
// children 01 (frequency) and 02 (width); on a compact one a multi-controller
// of that name whose two children the Width Shift key chooses.
constexpr const char* cPEQFreqWidthRotaries[cNumberOfPEQBands] = {
    "Control Surface PEQ LF Freq Width Rotary",
    "Control Surface PEQ LM Freq Width Rotary",
    "Control Surface PEQ HM Freq Width Rotary",
    "Control Surface PEQ HF Freq Width Rotary",
};
// Each text is the entry of the same band in cPEQFreqWidthRotaries followed by " - Child 01", so
// renaming a rotary there means renaming both of its children here.
constexpr const char* cPEQFreqRotaries[cNumberOfPEQBands] = {
    "Control Surface PEQ LF Freq Width Rotary - Child 01",
    "Control Surface PEQ LM Freq Width Rotary - Child 01",
    "Control Surface PEQ HM Freq Width Rotary - Child 01",
    "Control Surface PEQ HF Freq Width Rotary - Child 01",
};
constexpr const char* cPEQWidthRotaries[cNumberOfPEQBands] = {
    "Control Surface PEQ LF Freq Width Rotary - Child 02",
    "Control Surface PEQ LM Freq Width Rotary - Child 02",
    "Control Surface PEQ HM Freq Width Rotary - Child 02",
    "Control Surface PEQ HF Freq Width Rotary - Child 02",
};

// The soft rotaries beside the processing and the settings touch screens,
// [row: upper, lower][rotary 1 to 3], each with its colour LED, and the same
// by pattern (rotary number, one digit).
constexpr int cSoftRows = 2;
// Counts within a row, so the numbers in the names start again at 1 in the lower row instead of
// running on to 6.
constexpr int cSoftRotariesPerRow = 3;
// The row comes first and both indices start at 0: [1][2] is "Control Surface Processing Soft
// Lower 3 Rotary".
constexpr const char* cProcessingSoftRotaries[cSoftRows][cSoftRotariesPerRow] = {
    {"Control Surface Processing Soft Upper 1 Rotary", "Control Surface Processing Soft Upper 2 Rotary",
     "Control Surface Processing Soft Upper 3 Rotary"},
    {"Control Surface Processing Soft Lower 1 Rotary", "Control Surface Processing Soft Lower 2 Rotary",
     "Control Surface Processing Soft Lower 3 Rotary"},
};
constexpr const char* cSettingsSoftRotaries[cSoftRows][cSoftRotariesPerRow] = {
    {"Control Surface Settings Soft Upper 1 Rotary", "Control Surface Settings Soft Upper 2 Rotary",
     "Control Surface Settings Soft Upper 3 Rotary"},
    {"Control Surface Settings Soft Lower 1 Rotary", "Control Surface Settings Soft Lower 2 Rotary",
     "Control Surface Settings Soft Lower 3 Rotary"},
};
// Laid out like cProcessingSoftRotaries, so the same row and column give a rotary and its LED.
// Each text here is the rotary's name with " LED" added.
constexpr const char* cProcessingSoftRotaryLEDs[cSoftRows][cSoftRotariesPerRow] = {
    {"Control Surface Processing Soft Upper 1 Rotary LED", "Control Surface Processing Soft Upper 2 Rotary LED",
     "Control Surface Processing Soft Upper 3 Rotary LED"},
    {"Control Surface Processing Soft Lower 1 Rotary LED", "Control Surface Processing Soft Lower 2 Rotary LED",
     "Control Surface Processing Soft Lower 3 Rotary LED"},
};
constexpr const char* cSettingsSoftRotaryLEDs[cSoftRows][cSoftRotariesPerRow] = {
    {"Control Surface Settings Soft Upper 1 Rotary LED", "Control Surface Settings Soft Upper 2 Rotary LED",
     "Control Surface Settings Soft Upper 3 Rotary LED"},
    {"Control Surface Settings Soft Lower 1 Rotary LED", "Control Surface Settings Soft Lower 2 Rotary LED",
     "Control Surface Settings Soft Lower 3 Rotary LED"},
};
// The row is part of the text, so the caller chooses the pattern by row and fills in the column
// plus one: column 2 gives "Soft Upper 3". The plain %d matters, because two digits would give
// "Soft Upper 03", which matches no name in the array.
constexpr char cProcessingSoftUpperRotaryPattern[] = "Control Surface Processing Soft Upper %d Rotary";
constexpr char cProcessingSoftLowerRotaryPattern[] = "Control Surface Processing Soft Lower %d Rotary";
constexpr char cSettingsSoftUpperRotaryPattern[] = "Control Surface Settings Soft Upper %d Rotary";
constexpr char cSettingsSoftLowerRotaryPattern[] = "Control Surface Settings Soft Lower %d Rotary";
// Formatted with 1 to 3 it gives the upper row of cProcessingSoftRotaryLEDs, so an edit to either
// has to be made in both. The number stands before "Rotary LED", not at the end.
constexpr char cProcessingSoftUpperRotaryLEDPattern[] = "Control Surface Processing Soft Upper %d Rotary LED";
constexpr char cProcessingSoftLowerRotaryLEDPattern[] = "Control Surface Processing Soft Lower %d Rotary LED";
constexpr char cSettingsSoftUpperRotaryLEDPattern[] = "Control Surface Settings Soft Upper %d Rotary LED";
constexpr char cSettingsSoftLowerRotaryLEDPattern[] = "Control Surface Settings Soft Lower %d Rotary LED";
} // namespace SurfacePanelProtocol
