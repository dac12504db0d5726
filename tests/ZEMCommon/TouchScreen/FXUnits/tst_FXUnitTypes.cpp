/*
 * Pins the FX unit tables against literal copies of their contents. Unit numbers and program
 * numbers are cast to their enums and passed to cFXGUIIdentity::GetSFXUnitType, and the enum picks
 * the overload. The record that comes back carries the name, the class and the expanded input and
 * output counts, and its class then goes through FXUnitTypes::ClassTypeIndex to find a row of
 * gFXClassTypes. Numbers outside either enum must end at the empty rack, as must class names that
 * the list lacks. The tests share nothing but constant data, so they can run in any order.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace FXUnitTypesTest
{
// One expected record, in plain integers and literals rather than the enum's own names, so that a
// renumbered enumerator or an edited name shows up as a failure.
struct sUnitRow
{
    // The number cast to eFXUnitType, equal to the row's position in the table; it also labels
    // every failure message.
    int mType;
    const char* mName;
    const char* mClass;
    int mClassIndex; // its place in the FX library's class list
};

// Every unit type: its name, class, and the library row its presets fall in.
const sUnitRow cUnitRows[] = {
    {0, "Empty Rack", "Empty Rack", 24},
    {1, "TQR", "Reverbs", 0},
    {2, "Digital Delay", "Delays", 1},
    {3, "Flanger", "Flange", 8},
    {4, "Chorus", "Chorus", 7},
    {5, "Doubler", "ADT", 6},
    {6, "Tremelo", "Tremolo", 11},
    {7, "2Tap Digital Delay", "Delays", 1},
    {8, "Symphonic", "Symphonic", 10},
    {9, "Sub Harmonic Synth", "Sub Harmonics", 12},
    {10, "Gated Verb", "Gated Verb", 13},
    {11, "Gated Resonator", "Gated Verb", 13},
    {12, "Phaser", "Phaser", 9},
    {13, "Speaker Matrix", "Speaker Matrix", 23},
    {14, "FX V3 Test", "FX Version 3", 24},
    {15, "SDRAM test", "SDRAM Test", 24},
    {16, "SDRAM test v2", "SDRAM Test V2", 24},
    {17, "SDRAM test v3", "SDRAM Test V3", 24},
    {18, "SDRAM test v4", "SDRAM Test V4", 24},
    {19, "Vocal Shift", "Pitch Shift", 14},
    {20, "Pitch Doubler", "Pitch Shift", 14},
    {21, "De Esser", "De-Esser", 16},
    {22, "Stereo Delay", "Delays", 1},
    {23, "Rotator", "Rotary Speaker", 15},
    {24, "Transient", "Transient Controller", 20},
    {25, "Dynamic EQ4", "Dynamic EQ", 17},
    {26, "Multi Band Comp Four", "Multi Band Comp 4", 19},
    {27, "Multi Band Comp Three", "Multi Band Comp 3", 18},
    {28, "Overdrive", "Distortion", 22},
    {29, "Distortion", "Distortion", 22},
    {30, "Channel Model", "Empty Rack", 24},
    {31, "Tape Delay", "Tape Delay", 3},
    {32, "Bucket Brigade", "Bucket Brigade", 4},
    {33, "Stereo Tap Delay", "Stereo Tap Delay", 2},
    {34, "Echo", "Echo", 5},
    {35, "Dimension", "Dimension Chorus", 21},
};

TEST(FXUnitTypes, EveryUnitType_HasItsNameClassAndLibraryRow)
{
    for (const sUnitRow& row : cUnitRows)
    {
        // The cast selects the unit-type overload; the same number cast to eIFXDSPProgType would
        // be looked up as a program. Number 12, for example, is the Phaser here but the Symphonic
        // as a program.
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(row.mType));
        EXPECT_EQ(row.mType, int(record.mUnitType)) << row.mType;
        EXPECT_EQ(QString(row.mName), record.Name()) << row.mType;
        EXPECT_EQ(QString(row.mClass), record.mClassType.ClassName()) << row.mType;
        EXPECT_EQ(row.mClassIndex, int(FXUnitTypes::ClassTypeIndex(record.mClassType))) << row.mType;
        // Of all the rows, just the Speaker Matrix (13) and the FX V3 Test (14) have the expanded
        // type 1; the others must report 0.
        const bool expanded = row.mType == 13 || row.mType == 14;
        EXPECT_EQ(expanded ? 1 : 0, int(record.mExpandedIO.mExpandedIOType)) << row.mType;
    }
    const sFXExpandedIO matrix = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_SPEAKER_MATRIX).mExpandedIO;
    const sFXExpandedIO v3 = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_FX_V3_TEST).mExpandedIO;
    EXPECT_EQ(3, matrix.mNumInputs);
    EXPECT_EQ(7, matrix.mNumOutputs);
    EXPECT_EQ(4, v3.mNumInputs);
    EXPECT_EQ(8, v3.mNumOutputs);
    // A unit without expanded connections still reports a usable stereo pair, not zero inputs and
    // outputs.
    const sFXExpandedIO empty = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_EMPTY_RACK).mExpandedIO;
    EXPECT_EQ(2, empty.mNumInputs);
    EXPECT_EQ(2, empty.mNumOutputs);
}

// Every effect a user can choose is filed in a class of its kind: the delays
// together after the reverbs, and only the empty rack under "Empty Rack".
TEST(FXUnitTypes, ClassList_HasTwentyFiveRowsReverbsFirstEmptyRackLast)
{
    const char* const expected[] = {"Reverbs",
                                    "Delays",
                                    "Stereo Tap Delay",
                                    "Tape Delay",
                                    "Bucket Brigade",
                                    "Echo",
                                    "ADT",
                                    "Chorus",
                                    "Flange",
                                    "Phaser",
                                    "Symphonic",
                                    "Tremolo",
                                    "Sub Harmonics",
                                    "Gated Verb",
                                    "Pitch Shift",
                                    "Rotary Speaker",
                                    "De-Esser",
                                    "Dynamic EQ",
                                    "Multi Band Comp 3",
                                    "Multi Band Comp 4",
                                    "Transient Controller",
                                    "Dimension Chorus",
                                    "Distortion",
                                    "Speaker Matrix",
                                    "Empty Rack"};
    // This has to stop the test on a mismatch: the loop runs to cNumFXClassTypes, and a longer
    // class list would read past the end of expected.
    ASSERT_EQ(int(std::size(expected)), cNumFXClassTypes);
    for (int i = 0; i < cNumFXClassTypes; ++i)
        EXPECT_EQ(QString(expected[i]), gFXClassTypes[i].ClassName()) << i;
}

// Classes compare by text, not by which constant they were copied from.
TEST(FXUnitTypes, ClassIndex_ComparesNamesAndFilesUnknownClassesUnderEmptyRack)
{
    // The string object holds its own copy of the text, so its address differs from that of the
    // literal in the class list. A lookup that compared pointers would miss it and give 24 instead
    // of 5.
    const std::string echo = "Echo";
    EXPECT_EQ(5, FXUnitTypes::ClassTypeIndex(sFXClassType{echo.c_str()}));
    // The comparison is case-sensitive: a lower-case initial is enough to make the class unknown,
    // and it lands on the last row.
    EXPECT_EQ(24, FXUnitTypes::ClassTypeIndex(sFXClassType{"echo"}));
    EXPECT_EQ(24, FXUnitTypes::ClassTypeIndex(sFXClassType{""}));
}

TEST(FXUnitTypes, OutOfRangeTypes_GiveTheEmptyRackRecord)
{
    // Unit types run from 0 to 35, so 36 is the first number past the end; -1 checks the lower
    // bound, and 0 is the empty rack itself.
    for (int type : {0, 36, 255, -1})
    {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(type));
        EXPECT_EQ(FX_UNIT_EMPTY_RACK, record.mUnitType) << type;
        EXPECT_EQ(QString("Empty Rack"), record.Name()) << type;
    }
}

// Program type to unit type: every program 0..40 and beyond.
TEST(FXUnitTypes, ProgramTypes_MapOntoTheirUnitTypes)
{
    // The index is the program number and the entry is its unit type. Programs 2 to 5 all share
    // unit 1, and the order is not monotonic: program 10 gives unit 7 and program 11 gives unit 6.
    // If IFX_NUM_PROG_TYPES grows, the new entries are filled with 0 and so expect the empty rack
    // until they are given a value.
    const int expected[IFX_NUM_PROG_TYPES] = {0,  0,  1,  1,  1,  1,  2,  3,  4,  5,  7,  6,  8,  9,
                                              10, 11, 12, 13, 14, 15, 22, 21, 16, 17, 18, 19, 20, 23,
                                              25, 26, 27, 24, 28, 29, 32, 33, 34, 30, 31, 35, 0};
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
        EXPECT_EQ(expected[p], int(cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(p)).mUnitType)) << p;
    // Program 40 is the last one, so 41 is the first number outside the enum.
    for (int p : {-1, 41, 255})
        EXPECT_EQ(FX_UNIT_EMPTY_RACK, cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(p)).mUnitType) << p;
    // Program 12 is named "Chorus" but is the symphonic effect.
    EXPECT_EQ(QString("Chorus"), cFXGUIIdentity::GetNameAsQString(IFX_SYMPH_CHORUS_PROG));
    // The program's name and its unit's name come from different lookups. Program 12 maps to unit
    // 8, whose record says "Symphonic".
    EXPECT_EQ(QString("Symphonic"), cFXGUIIdentity::GetSFXUnitType(IFX_SYMPH_CHORUS_PROG).Name());
}
} // namespace FXUnitTypesTest
