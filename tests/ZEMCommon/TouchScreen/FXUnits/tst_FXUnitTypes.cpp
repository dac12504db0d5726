#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <gtest/gtest.h>

#include <string>

namespace FXUnitTypesTest
{
struct sUnitRow
{
    int mType;
    const char* mName;
    const char* mClass;
    int mClassIndex; // its place in the FX library's class list
};

// Every unit type: its name, class, and the library row its presets fall in.
const sUnitRow cUnitRows[] = {
    {0, "Empty Rack", "Empty Rack", 19},
    {1, "TQR", "Reverbs", 0},
    {2, "Digital Delay", "Delays", 19},
    {3, "Flanger", "Flange", 6},
    {4, "Chorus", "Chorus", 5},
    {5, "Doubler", "ADT", 4},
    {6, "Tremelo", "Empty Rack", 19},
    {7, "2Tap Digital Delay", "Delays", 19},
    {8, "Symphonic", "Symphonic", 8},
    {9, "Sub Harmonic Synth", "Sub Harmonics", 9},
    {10, "Gated Verb", "Gated Verb", 10},
    {11, "Gated Resonator", "Gated Verb", 10},
    {12, "Phaser", "Phaser", 7},
    {13, "Speaker Matrix", "Speaker Matrix", 19},
    {14, "FX V3 Test", "FX Version 3", 19},
    {15, "SDRAM test", "SDRAM Test", 19},
    {16, "SDRAM test v2", "SDRAM Test V2", 19},
    {17, "SDRAM test v3", "SDRAM Test V3", 19},
    {18, "SDRAM test v4", "SDRAM Test V4", 19},
    {19, "Vocal Shift", "Pitch Shift", 11},
    {20, "Pitch Doubler", "Pitch Shift", 11},
    {21, "De Esser", "De-Esser", 13},
    {22, "Stereo Delay", "Delays", 19},
    {23, "Rotator", "Rotary Speaker", 12},
    {24, "Transient", "Transient Controller", 17},
    {25, "Dynamic EQ4", "Dynamic EQ", 14},
    {26, "Multi Band Comp Four", "Multi Band Comp 4", 16},
    {27, "Multi Band Comp Three", "Multi Band Comp 3", 15},
    {28, "Overdrive", "Distortion", 19},
    {29, "Distortion", "Distortion", 19},
    {30, "Channel Model", "Empty Rack", 19},
    {31, "Tape Delay", "Tape Delay", 19},
    {32, "Bucket Brigade", "Bucket Brigade", 2},
    {33, "Stereo Tap Delay", "Stereo Tap Delay", 1},
    {34, "Echo", "Echo", 3},
    {35, "Dimension", "Dimension Chorus", 18},
};

TEST(FXUnitTypes, EveryUnitType_HasItsNameClassAndLibraryRow)
{
    for (const sUnitRow& row : cUnitRows)
    {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(row.mType));
        EXPECT_EQ(row.mType, int(record.mUnitType)) << row.mType;
        EXPECT_EQ(QString(row.mName), record.Name()) << row.mType;
        EXPECT_EQ(QString(row.mClass), record.mClassType.ClassName()) << row.mType;
        EXPECT_EQ(row.mClassIndex, int(FXUnitTypes::ClassTypeIndex(record.mClassType))) << row.mType;
        const bool expanded = row.mType == 13 || row.mType == 14;
        EXPECT_EQ(expanded ? 1 : 0, int(record.mExpandedIO.mExpandedIOType)) << row.mType;
    }
    const sFXExpandedIO matrix = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_SPEAKER_MATRIX).mExpandedIO;
    const sFXExpandedIO v3 = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_FX_V3_TEST).mExpandedIO;
    EXPECT_EQ(3, matrix.mNumInputs);
    EXPECT_EQ(7, matrix.mNumOutputs);
    EXPECT_EQ(4, v3.mNumInputs);
    EXPECT_EQ(8, v3.mNumOutputs);
    const sFXExpandedIO empty = cFXGUIIdentity::GetSFXUnitType(FX_UNIT_EMPTY_RACK).mExpandedIO;
    EXPECT_EQ(2, empty.mNumInputs);
    EXPECT_EQ(2, empty.mNumOutputs);
}

TEST(FXUnitTypes, ClassList_HasTwentyRowsReverbsFirstEmptyRackLast)
{
    const char* const expected[cNumFXClassTypes] = {"Reverbs",
                                                    "Stereo Tap Delay",
                                                    "Bucket Brigade",
                                                    "Echo",
                                                    "ADT",
                                                    "Chorus",
                                                    "Flange",
                                                    "Phaser",
                                                    "Symphonic",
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
                                                    "Empty Rack"};
    for (int i = 0; i < cNumFXClassTypes; ++i)
        EXPECT_EQ(QString(expected[i]), gFXClassTypes[i].ClassName()) << i;
}

// Classes compare by text, not by which constant they were copied from.
TEST(FXUnitTypes, ClassIndex_ComparesNamesAndFilesUnknownClassesUnderEmptyRack)
{
    const std::string echo = "Echo";
    EXPECT_EQ(3, FXUnitTypes::ClassTypeIndex(sFXClassType{echo.c_str()}));
    EXPECT_EQ(19, FXUnitTypes::ClassTypeIndex(sFXClassType{"echo"}));
    EXPECT_EQ(19, FXUnitTypes::ClassTypeIndex(sFXClassType{""}));
}

TEST(FXUnitTypes, OutOfRangeTypes_GiveTheEmptyRackRecord)
{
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
    const int expected[IFX_NUM_PROG_TYPES] = {0,  0,  1,  1,  1,  1,  2,  3,  4,  5,  7,  6,  8,  9,
                                              10, 11, 12, 13, 14, 15, 22, 21, 16, 17, 18, 19, 20, 23,
                                              25, 26, 27, 24, 28, 29, 32, 33, 34, 30, 31, 35, 0};
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
        EXPECT_EQ(expected[p], int(cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(p)).mUnitType)) << p;
    for (int p : {-1, 41, 255})
        EXPECT_EQ(FX_UNIT_EMPTY_RACK, cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(p)).mUnitType) << p;
    // Program 12 is named "Chorus" but is the symphonic effect.
    EXPECT_EQ(QString("Chorus"), cFXGUIIdentity::GetNameAsQString(IFX_SYMPH_CHORUS_PROG));
    EXPECT_EQ(QString("Symphonic"), cFXGUIIdentity::GetSFXUnitType(IFX_SYMPH_CHORUS_PROG).Name());
}
} // namespace FXUnitTypesTest
