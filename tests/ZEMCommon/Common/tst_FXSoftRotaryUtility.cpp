/*
 * Checks which program parameter each of the six soft rotaries controls. A table written here
 * names, for each program or group of programs, the slot behind each rotary; the test fetches that
 * slot through cFXProgramDefine and expects the rotary lookup to give the same record. Programs
 * without a table, and rotaries without a parameter, must give the no-parameter record. A second
 * test calls some of the per-program row operations directly, with a fallback supplied by the
 * caller.
 */
#include "ZEMCommon/cFXSoftRotaryUtility.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace FXSoftRotaryUtilityTest
{
// The type name and sub-type are kept beside the slot number because comparing slots alone would
// follow any change in the program table; these two pin down what the slot has to contain.
struct sCell
{
    int mSlot; // -1: no parameter
    const char* mTypeName;
    int mSubType;
};

struct sRow
{
    // Programs whose rotaries use the same slots share one row, as 6, 10 and 20 do.
    std::initializer_list<int> mProgs;
    // The position is the rotary number, and it need not follow slot order: on program 14 rotary 0
    // is slot 7 and rotary 2 is slot 0.
    sCell mCells[cFXSoftRotaryUtility::cNumRotaries];
};

// Fills a rotary that has no parameter so that the ones behind it keep their positions. Program 7
// needs it at rotary 0, since its first parameter sits on rotary 1.
constexpr sCell cNo{-1, "", 0};

// The east zone's table: slot, the slot's type name and sub-type.
const sRow cRows[] = {
    {{2},
     {{0, "LF Cut", 0},
      {1, "HF Cut", 0},
      {2, "Predelay", 9},
      {3, "Decay Time", 0},
      {4, "HF Decay", 0},
      {5, "HF Slope", 0}}},
    {{6, 10, 20},
     {{0, "DelayInHPF", 0},
      {1, "DelayInLPF", 0},
      {2, "DlyDampFreq", 0},
      {3, "DlyDampSlpe", 0},
      {8, "Delay Regen", 0},
      {9, "Delay Width", 0}}},
    {{7}, {cNo, {3, "Mod Depth", 16}, {5, "Mod Regen", 0}, cNo, cNo, cNo}},
    {{8}, {{2, "ModLFOSpeed", 20}, {3, "Mod Depth", 17}, cNo, {8, "ModPanSpeed", 0}, {9, "ModPanDepth", 0}, cNo}},
    {{9}, {{5, "ModPredelay", 24}, {3, "Mod Depth", 18}, cNo, {7, "ModPanSpeed", 0}, {8, "ModPanDepth", 0}, cNo}},
    {{12}, {{2, "ModLFOSpeed", 29}, {3, "Mod Depth", 30}, cNo, cNo, cNo, cNo}},
    {{13}, {{0, "IP Bell  G", 0}, {1, "SubHarmLev", 31}, {2, "SubHarmLev", 32}, {3, "Harmonic F", 0}, cNo, cNo}},
    {{14},
     {{7, "GV LF Cut", 0},
      {8, "GV HF Cut", 0},
      {0, "GVPredelay", 0},
      {2, "GV Attack", 0},
      {3, "GV Hold", 0},
      {4, "GV Release", 0}}},
    {{16},
     {{13, "PhaserFltrs", 35},
      {7, "Mod Regen", 33},
      {12, "PhaserFltrs", 34},
      {2, "ModLFOSpeed", 38},
      {14, "PhaserDepth", 0},
      {15, "PhasrOffSet", 0}}},
    {{21},
     {{1, "LPF Freq", 57},
      {0, "Reduction ", 57},
      {2, "Response", 57},
      {4, "LPF Freq", 58},
      {3, "Reduction ", 58},
      {5, "Response", 58}}},
    {{25}, {{1, "Semitones", 55}, {0, "Cents", 55}, cNo, {4, "Semitones", 56}, {3, "Cents", 56}, cNo}},
    {{26},
     {{0, "Delay", 55}, {12, "Cents", 55}, {2, "Level", 55}, {1, "Delay", 56}, {13, "Cents", 56}, {3, "Level", 56}}},
    {{27}, {{0, "Speed", 0}, {10, "Drive", 0}, cNo, {5, "Width", 0}, {3, "Balance", 0}, {8, "Mic. Sep", 0}}},
    {{28},
     {{4, "Frequency", 59},
      {5, "Frequency", 60},
      {6, "Frequency", 61},
      {7, "Frequency", 62},
      cNo,
      {33, "Dyn EQ Trim", 0}}},
    {{29},
     {{0, "Threshold", 63}, {1, "Threshold", 64}, {2, "Threshold", 65}, {3, "Threshold", 66}, cNo, {24, "Trim", 0}}},
    {{30},
     {{0, "Threshold", 63},
      {1, "Threshold", 64},
      {2, "Threshold", 66},
      {20, "Freq 0", 0},
      {21, "Freq 1", 0},
      {24, "Trim", 0}}},
    {{31}, {{1, "Attack", 67}, {2, "Sustain", 67}, cNo, {7, "Attack", 68}, {8, "Sustain", 68}, cNo}},
    {{34},
     {{5, "DelayInHPF", 0},
      {6, "DelayInLPF", 0},
      {3, "Delay Width", 0},
      {8, "LF DampFreq", 0},
      {7, "HF DampFreq", 0},
      {2, "Delay Regen", 0}}},
    {{35},
     {{5, "DelayInHPF", 0},
      {6, "DelayInLPF", 0},
      {7, "DlyDampFreq", 0},
      {8, "DlyDampSlpe", 0},
      {3, "Delay Regen", 0},
      {4, "Delay Width", 0}}},
    {{36},
     {{0, "Input Gain", 0},
      {4, "Bass", 0},
      {5, "Treble", 0},
      {1, "Repeat Rate", 0},
      {3, "Intensity", 0},
      {6, "Echo Volume", 0}}},
};

// Stricter than looking for the null type: mode and value must fit as well, so a null record with
// the fixed value 77, like the marker in the last test, is not accepted.
bool IsNoParameter(const sIFXCCParameter& p)
{
    return p.mType == IFX_NULL_PARAM && p.mSubType == IFX_NO_SPARAM && p.mMode == sIFXCCParameter::cFixed &&
           p.mFixedValue == 0;
}

// Compares all four fields, since two slots may agree in type and sub-type and still differ in
// mode or fixed word.
bool Same(const sIFXCCParameter& a, const sIFXCCParameter& b)
{
    return a.mType == b.mType && a.mSubType == b.mSubType && a.mMode == b.mMode && a.mFixedValue == b.mFixedValue;
}

TEST(FXSoftRotaryUtility, EveryCell_IsItsProgramSlot)
{
    // Records the programs that have a table, so the closing loop can demand the no-parameter
    // answer from the rest. That loop also runs over -1 and 41, and tests the range before it
    // reads this array, so neither is used as an index.
    bool covered[IFX_NUM_PROG_TYPES] = {};
    for (const sRow& row : cRows)
        for (int prog : row.mProgs)
        {
            covered[prog] = true;
            const auto p = eIFXDSPProgType(prog);
            for (UBYTE r = 0; r < cFXSoftRotaryUtility::cNumRotaries; ++r)
            {
                const sCell& cell = row.mCells[r];
                const sIFXCCParameter answer = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(p, r);
                if (cell.mSlot < 0)
                {
                    // An empty cell has no slot number to look up: -1 cast to UWORD would ask for
                    // slot 65535, so the cell ends here.
                    EXPECT_TRUE(IsNoParameter(answer)) << prog << "/" << int(r);
                    continue;
                }
                EXPECT_TRUE(Same(cFXProgramDefine::GetIFXParameter(p, UWORD(cell.mSlot)), answer))
                    << prog << "/" << int(r);
                const std::string name = cFXProgramDefine::GetParameterType(answer.mType).mName;
                EXPECT_EQ(std::string(cell.mTypeName), name) << prog << "/" << int(r);
                EXPECT_EQ(cell.mSubType, int(answer.mSubType)) << prog << "/" << int(r);
            }
            // Rotaries run from 0 to 5, so 6 is the first past the end, and it must not run on
            // into another row.
            EXPECT_TRUE(IsNoParameter(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(p, 6))) << prog;
        }
    // The reverbs' own predelay sub-types, and the EMT's decay type.
    for (int prog : {3, 4, 5})
        covered[prog] = true;
    // The table above lists just program 2 for the reverbs. The others are checked by the numbers
    // that set them apart: predelay sub-type 11 for the hall and 14 for the room, against 9 on
    // program 2.
    EXPECT_EQ(11, int(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_HALL_REVERB_PROG, 2).mSubType));
    EXPECT_EQ(14, int(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_ROOM_REVERB_PROG, 2).mSubType));
    EXPECT_EQ(1, int(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_ROOM_REVERB_PROG, 2).mType));
    // Decay is type 21 here but type 2 on the hall, so the reverbs cannot all be served by one
    // fixed list of types.
    EXPECT_EQ(21, int(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_EMT_REVERB_PROG, 3).mType));
    EXPECT_EQ(2, int(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_HALL_REVERB_PROG, 3).mType));
    // This rotary leads to slot 33, in the extended part of the program, so the lookup must reach
    // beyond the first 24 slots.
    EXPECT_EQ(119, int(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_DYN_EQ4_PROG, 5).mType));
    // Every program without a table, and types outside the table, answer nothing.
    for (int prog = -1; prog <= 41; ++prog)
        if (prog < 0 || prog >= IFX_NUM_PROG_TYPES || !covered[prog])
            for (UBYTE r = 0; r < 8; ++r)
                EXPECT_TRUE(IsNoParameter(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(eIFXDSPProgType(prog), r)))
                    << prog << "/" << int(r);
}

TEST(FXSoftRotaryUtility, RowOperations_AnswerTheirOwnProgramsOnly)
{
    // Passed in as the fallback, so a row operation that declines can be recognised with
    // IsNoParameter.
    const sIFXCCParameter none = cFXSoftRotaryUtility::NoParameter();
    for (int prog : {2, 3, 4, 5})
        for (UBYTE r = 0; r < 6; ++r)
            EXPECT_TRUE(Same(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(eIFXDSPProgType(prog), r),
                             cFXSoftRotaryUtility::GetTQR1SoftRotaryIFXParameter(eIFXDSPProgType(prog), r, none)));
    // The reverb operation takes the program as an argument and must turn away one that is not a
    // reverb, even for a valid rotary.
    EXPECT_TRUE(IsNoParameter(cFXSoftRotaryUtility::GetTQR1SoftRotaryIFXParameter(IFX_ECHO_PROG, 0, none)));
    // This row serves several programs, so the program is passed along to read the slot from the
    // right one: rotary 5 is slot 9 of the stereo delay itself.
    EXPECT_TRUE(Same(cFXProgramDefine::GetIFXParameter(IFX_STEREO_DELAY_PROG, 9),
                     cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(IFX_STEREO_DELAY_PROG, 5, none)));
    // A row that belongs to a single program needs just the rotary and the fallback.
    EXPECT_TRUE(Same(cFXProgramDefine::GetIFXParameter(IFX_FLANGER_PROG, 3),
                     cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(1, none)));
    EXPECT_TRUE(IsNoParameter(cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(0, none)));
    EXPECT_TRUE(Same(cFXProgramDefine::GetIFXParameter(IFX_ECHO_PROG, 6),
                     cFXSoftRotaryUtility::GetSpaceEchoSoftRotaryIFXParameter(5, none)));
    // Rotary 3 jumps from the threshold slots to slot 20, so the slot cannot be worked out from
    // the rotary number.
    EXPECT_TRUE(Same(cFXProgramDefine::GetIFXParameter(IFX_MULTI_B_COMP_THREE_PROG, 20),
                     cFXSoftRotaryUtility::GetMultiBandComp3SoftRotaryIFXParameter(3, none)));
    // The no-parameter answer given is the one handed back.
    const sIFXCCParameter marker{IFX_NULL_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cFixed, 77};
    // The value 77 sets the marker apart from NoParameter, whose value is 0. Getting it back from
    // a rotary without a parameter proves that the caller's record was returned and not one made
    // afresh.
    EXPECT_EQ(77u, cFXSoftRotaryUtility::GetSymphSoftRotaryIFXParameter(4, marker).mFixedValue);
}
} // namespace FXSoftRotaryUtilityTest
