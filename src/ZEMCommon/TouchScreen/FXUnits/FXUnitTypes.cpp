/*
 * Holds the constant table of unit types and answers two lookups: a unit type gives its record,
 * and an FX class gives its index in the library's class list. The two chain, since the class in a
 * record is what ClassTypeIndex takes: FX_UNIT_GATED_RESONATOR (11) has the class "Gated Verb",
 * which is index 13. Both fall back to the empty rack instead of reporting failure, so the result
 * alone does not tell an unknown input from a real empty rack.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"

namespace FXUnitTypesTable
{
using namespace FXClassNames;
using FXExpandedIO::cStandard;

// Record uses the enum value as the row number, so row n must describe the unit type of value n; a
// row out of step would hand out another unit's record without an error. Too few rows would still
// compile and leave zeroed records with null names at the end.
constexpr sFXUnitType cRecords[FX_NUM_UNIT_TYPES] = {
    {"Empty Rack", FX_UNIT_EMPTY_RACK, {cEmptyRack}, cStandard},
    {"TQR", FX_UNIT_TQR, {cReverbs}, cStandard},
    {"Digital Delay", FX_UNIT_DIGITAL_DELAY, {cDelays}, cStandard},
    {"Flanger", FX_UNIT_FLANGER, {cFlange}, cStandard},
    {"Chorus", FX_UNIT_CHORUS, {cChorus}, cStandard},
    {"Doubler", FX_UNIT_DOUBLER, {cADT}, cStandard},
    {"Tremelo", FX_UNIT_TREMELO, {cTremolo}, cStandard},
    {"2Tap Digital Delay", FX_UNIT_TWO_TAP_DIGITAL_DELAY, {cDelays}, cStandard},
    {"Symphonic", FX_UNIT_SYMPHONIC, {cSymphonic}, cStandard},
    {"Sub Harmonic Synth", FX_UNIT_SUB_HARMONIC_SYNTH, {cSubHarmonics}, cStandard},
    {"Gated Verb", FX_UNIT_GATED_VERB, {cGatedVerb}, cStandard},
    {"Gated Resonator", FX_UNIT_GATED_RESONATOR, {cGatedVerb}, cStandard},
    {"Phaser", FX_UNIT_PHASER, {cPhaser}, cStandard},
    {"Speaker Matrix", FX_UNIT_SPEAKER_MATRIX, {cSpeakerMatrix}, FXExpandedIO::cThreeInSevenOut},
    {"FX V3 Test", FX_UNIT_FX_V3_TEST, {cFXVersion3}, FXExpandedIO::cFourInEightOut},
    {"SDRAM test", FX_UNIT_SDRAM_TEST, {cSDRAMTest}, cStandard},
    {"SDRAM test v2", FX_UNIT_SDRAM_TEST_V2, {cSDRAMTestV2}, cStandard},
    {"SDRAM test v3", FX_UNIT_SDRAM_TEST_V3, {cSDRAMTestV3}, cStandard},
    {"SDRAM test v4", FX_UNIT_SDRAM_TEST_V4, {cSDRAMTestV4}, cStandard},
    {"Vocal Shift", FX_UNIT_VOCAL_SHIFT, {cPitchShift}, cStandard},
    {"Pitch Doubler", FX_UNIT_PITCH_DOUBLER, {cPitchShift}, cStandard},
    {"De Esser", FX_UNIT_DE_ESSER, {cDeEsser}, cStandard},
    {"Stereo Delay", FX_UNIT_STEREO_DELAY, {cDelays}, cStandard},
    {"Rotator", FX_UNIT_ROTATOR, {cRotarySpeaker}, cStandard},
    {"Transient", FX_UNIT_TRANSIENT, {cTransientController}, cStandard},
    {"Dynamic EQ4", FX_UNIT_DYNAMIC_EQ4, {cDynamicEQ}, cStandard},
    {"Multi Band Comp Four", FX_UNIT_MULTI_BAND_COMP_FOUR, {cMultiBandComp4}, cStandard},
    {"Multi Band Comp Three", FX_UNIT_MULTI_BAND_COMP_THREE, {cMultiBandComp3}, cStandard},
    {"Overdrive", FX_UNIT_OVERDRIVE, {cDistortion}, cStandard},
    {"Distortion", FX_UNIT_DISTORTION, {cDistortion}, cStandard},
    {"Channel Model", FX_UNIT_CHANNEL_MODEL, {cEmptyRack}, cStandard},
    {"Tape Delay", FX_UNIT_TAPE_DELAY, {cTapeDelay}, cStandard},
    {"Bucket Brigade", FX_UNIT_BUCKET_BRIGADE, {cBucketBrigade}, cStandard},
    {"Stereo Tap Delay", FX_UNIT_STEREO_TAP_DELAY, {cStereoTapDelay}, cStandard},
    {"Echo", FX_UNIT_ECHO, {cEcho}, cStandard},
    {"Dimension", FX_UNIT_DIMENSION, {cDimensionChorus}, cStandard},
};
} // namespace FXUnitTypesTable

sFXUnitType FXUnitTypes::Record(eFXUnitType type)
{
    const int index = static_cast<int>(type);
    // Zero may share this branch because row 0 is the empty rack itself.
    if (index <= 0 || index >= FX_NUM_UNIT_TYPES)
        return FXUnitTypesTable::cRecords[FX_UNIT_EMPTY_RACK];
    return FXUnitTypesTable::cRecords[index];
}

UBYTE FXUnitTypes::ClassTypeIndex(const sFXClassType& classType)
{
    for (int i = 0; i < cNumFXClassTypes; ++i)
        if (gFXClassTypes[i] == classType)
            return UBYTE(i);
    // "SDRAM Test", for one, is not in the list and comes here. The recursion ends after one step
    // only because the list holds cEmptyRack, at index 24; without that entry it would not end.
    return ClassTypeIndex(sFXClassType{FXClassNames::cEmptyRack});
}
