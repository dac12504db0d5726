#pragma once

// The constants by which the user interface tells one kind of effect from
// another: the 36 unit types with their display name, FX class and
// expanded-I/O descriptor, the 30 FX classes and the 25 classes of the FX
// library in the order it shows them. Constant data only (no global with a
// constructor), so any thread may read it at any time.

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <cstring>

enum eFXUnitType : int
{
    FX_UNIT_EMPTY_RACK = 0,
    FX_UNIT_TQR = 1,
    FX_UNIT_DIGITAL_DELAY = 2,
    FX_UNIT_FLANGER = 3,
    FX_UNIT_CHORUS = 4,
    FX_UNIT_DOUBLER = 5,
    FX_UNIT_TREMELO = 6,
    FX_UNIT_TWO_TAP_DIGITAL_DELAY = 7,
    FX_UNIT_SYMPHONIC = 8,
    FX_UNIT_SUB_HARMONIC_SYNTH = 9,
    FX_UNIT_GATED_VERB = 10,
    FX_UNIT_GATED_RESONATOR = 11,
    FX_UNIT_PHASER = 12,
    FX_UNIT_SPEAKER_MATRIX = 13,
    FX_UNIT_FX_V3_TEST = 14,
    FX_UNIT_SDRAM_TEST = 15,
    FX_UNIT_SDRAM_TEST_V2 = 16,
    FX_UNIT_SDRAM_TEST_V3 = 17,
    FX_UNIT_SDRAM_TEST_V4 = 18,
    FX_UNIT_VOCAL_SHIFT = 19,
    FX_UNIT_PITCH_DOUBLER = 20,
    FX_UNIT_DE_ESSER = 21,
    FX_UNIT_STEREO_DELAY = 22,
    FX_UNIT_ROTATOR = 23,
    FX_UNIT_TRANSIENT = 24,
    FX_UNIT_DYNAMIC_EQ4 = 25,
    FX_UNIT_MULTI_BAND_COMP_FOUR = 26,
    FX_UNIT_MULTI_BAND_COMP_THREE = 27,
    FX_UNIT_OVERDRIVE = 28,
    FX_UNIT_DISTORTION = 29,
    FX_UNIT_CHANNEL_MODEL = 30,
    FX_UNIT_TAPE_DELAY = 31,
    FX_UNIT_BUCKET_BRIGADE = 32,
    FX_UNIT_STEREO_TAP_DELAY = 33,
    FX_UNIT_ECHO = 34,
    FX_UNIT_DIMENSION = 35,
    FX_NUM_UNIT_TYPES = 36,
};

// An FX class: presets are filed in the FX library by it. Two classes are
// equal when their names are.
struct sFXClassType
{
    const char* mClassName;

    QString ClassName() const { return QString::fromLatin1(mClassName); }
    bool operator==(const sFXClassType& other) const { return std::strcmp(mClassName, other.mClassName) == 0; }
    bool operator!=(const sFXClassType& other) const { return !(*this == other); }
};

// Whether a unit has expanded I/O, and its input and output counts (which
// nothing reads yet).
struct sFXExpandedIO
{
    UBYTE mExpandedIOType;
    UBYTE mNumInputs;
    UBYTE mNumOutputs;
};

// The record of one unit type; a plain value, handed out by copy.
struct sFXUnitType
{
    const char* mName;
    eFXUnitType mUnitType;
    sFXClassType mClassType;
    sFXExpandedIO mExpandedIO;

    QString Name() const { return QString::fromLatin1(mName); }
};

namespace FXClassNames
{
// In their order of declaration.
constexpr char cReverbs[] = "Reverbs";
constexpr char cDelays[] = "Delays";
constexpr char cADT[] = "ADT";
constexpr char cChorus[] = "Chorus";
constexpr char cFlange[] = "Flange";
constexpr char cPhaser[] = "Phaser";
constexpr char cSymphonic[] = "Symphonic";
constexpr char cSubHarmonics[] = "Sub Harmonics";
constexpr char cGatedVerb[] = "Gated Verb";
constexpr char cSpeakerMatrix[] = "Speaker Matrix";
constexpr char cFXVersion3[] = "FX Version 3";
constexpr char cEmptyRack[] = "Empty Rack";
constexpr char cSDRAMTest[] = "SDRAM Test";
constexpr char cSDRAMTestV2[] = "SDRAM Test V2";
constexpr char cSDRAMTestV3[] = "SDRAM Test V3";
constexpr char cSDRAMTestV4[] = "SDRAM Test V4";
constexpr char cPitchShift[] = "Pitch Shift";
constexpr char cDeEsser[] = "De-Esser";
constexpr char cRotarySpeaker[] = "Rotary Speaker";
constexpr char cTransientController[] = "Transient Controller";
constexpr char cDynamicEQ[] = "Dynamic EQ";
constexpr char cMultiBandComp3[] = "Multi Band Comp 3";
constexpr char cMultiBandComp4[] = "Multi Band Comp 4";
constexpr char cDistortion[] = "Distortion";
constexpr char cTapeDelay[] = "Tape Delay";
constexpr char cBucketBrigade[] = "Bucket Brigade";
constexpr char cStereoTapDelay[] = "Stereo Tap Delay";
constexpr char cEcho[] = "Echo";
constexpr char cDimensionChorus[] = "Dimension Chorus";
constexpr char cTremolo[] = "Tremolo";
} // namespace FXClassNames

namespace FXExpandedIO
{
constexpr sFXExpandedIO cStandard{0, 2, 2};
constexpr sFXExpandedIO cThreeInSevenOut{1, 3, 7};
constexpr sFXExpandedIO cFourInEightOut{1, 4, 8};
// Declared for expanded units to come; no record uses them.
constexpr sFXExpandedIO cThreeInFiveOut{1, 3, 5};
constexpr sFXExpandedIO cThreeInEightOut{1, 3, 8};
constexpr sFXExpandedIO cFourInFourOut{1, 4, 4};
constexpr sFXExpandedIO cTwoInSixOut{1, 2, 6};
} // namespace FXExpandedIO

// The FX library's classes in the order it shows them; an entry's index is
// its class index. Every effect a user can choose is filed in the class of
// its kind: the delays (of whatever class their records name) beside each
// other, the tremolo among the modulation effects, the distortions and the
// speaker matrix in classes of their own, and only the empty rack (and the
// channel model, which has no preset) under "Empty Rack", the last.
constexpr int cNumFXClassTypes = 25;
constexpr sFXClassType gFXClassTypes[cNumFXClassTypes] = {
    {FXClassNames::cReverbs},
    {FXClassNames::cDelays},
    {FXClassNames::cStereoTapDelay},
    {FXClassNames::cTapeDelay},
    {FXClassNames::cBucketBrigade},
    {FXClassNames::cEcho},
    {FXClassNames::cADT},
    {FXClassNames::cChorus},
    {FXClassNames::cFlange},
    {FXClassNames::cPhaser},
    {FXClassNames::cSymphonic},
    {FXClassNames::cTremolo},
    {FXClassNames::cSubHarmonics},
    {FXClassNames::cGatedVerb},
    {FXClassNames::cPitchShift},
    {FXClassNames::cRotarySpeaker},
    {FXClassNames::cDeEsser},
    {FXClassNames::cDynamicEQ},
    {FXClassNames::cMultiBandComp3},
    {FXClassNames::cMultiBandComp4},
    {FXClassNames::cTransientController},
    {FXClassNames::cDimensionChorus},
    {FXClassNames::cDistortion},
    {FXClassNames::cSpeakerMatrix},
    {FXClassNames::cEmptyRack},
};

namespace FXUnitTypes
{
// The record of a unit type; any value outside 0..35 gives the "Empty Rack"
// record.
sFXUnitType Record(eFXUnitType type);
// The first entry of the class list equal to the class; a class the list
// lacks files under "Empty Rack", 19.
UBYTE ClassTypeIndex(const sFXClassType& classType);
} // namespace FXUnitTypes
