#include "ZEMCommon/cFXProgramDefine.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include <initializer_list>

namespace FXProgramDefineTables
{
// A listed slot of the tables below: {slot index, parameter type[, sub-type
// [, fixed word]]}. Slots not listed are empty.
constexpr long cNotFixed = -1;

struct sSlotAt
{
    int mIndex;
    int mType;
    int mSubType = 0;
    long mFixed = cNotFixed;
};

constexpr sIFXCCParameter MakeSlot(const sSlotAt& slot, ULONG adjustableMode)
{
    sIFXCCParameter parameter{};
    parameter.mType = static_cast<eIFXDSPParamType>(slot.mType);
    parameter.mSubType = static_cast<eIFXDSPParamSubType>(slot.mSubType);
    parameter.mMode = slot.mFixed == cNotFixed ? adjustableMode : sIFXCCParameter::cFixed;
    parameter.mFixedValue = slot.mFixed == cNotFixed ? 0 : static_cast<ULONG>(slot.mFixed);
    return parameter;
}

template<int N>
constexpr void CopyName(char (&target)[N], const char* name)
{
    for (int i = 0; i < N - 1 && name[i] != '\0'; ++i)
        target[i] = name[i];
}

constexpr sIFXDSPProgramType Program(int prog, const char* name, ULONG code, ULONG config,
                                     std::initializer_list<sSlotAt> listed)
{
    sIFXDSPProgramType row{};
    row.mProgType = static_cast<eIFXDSPProgType>(prog);
    CopyName(row.mName, name);
    row.mDSPCode = code;
    row.mDSPConfig = config;
    for (const sSlotAt& slot : listed)
        row.mParameters[slot.mIndex] = MakeSlot(slot, sIFXCCParameter::cAdjustable);
    return row;
}

// The reverb rows carry mode 2 in every slot except 1 to 4, empty ones too.
constexpr sIFXDSPProgramType ReverbProgram(int prog, const char* name, ULONG code, ULONG config,
                                           std::initializer_list<sSlotAt> listed)
{
    sIFXDSPProgramType row = Program(prog, name, code, config, listed);
    for (int i = 0; i < sIFXDSPProgramType::cNumSlots; ++i)
    {
        if (i < 1 || i > 4)
            row.mParameters[i].mMode = sIFXCCParameter::cReverbAdjustable;
    }
    return row;
}

constexpr sIFXDSPProgramType AllSlotsProgram(int prog, const char* name, ULONG code, ULONG config, int type)
{
    sIFXDSPProgramType row = Program(prog, name, code, config, {});
    for (sIFXCCParameter& parameter : row.mParameters)
        parameter.mType = static_cast<eIFXDSPParamType>(type);
    return row;
}

// Selects the mute image; its program-type field is 0.
constexpr sIFXDSPProgramType MuteProgram()
{
    return Program(IFX_EMPTY_RACK_PROG, "Mute", 0, 0, {});
}

// One row per program type: type, name, DSP code image, DSP configuration,
// slots 0 to 23.
// clang-format off
constexpr sIFXDSPProgramType cPrograms[IFX_NUM_PROG_TYPES] = {
    Program(0, "Empty Rack", 0, 0, {}),
    Program(1, "Bypass", 1, 1, {}),
    ReverbProgram(2, "Classic", 2, 2, {
        {0, 5}, {1, 4}, {2, 1, 9}, {3, 2}, {4, 3}, {5, 16}, {6, 6}, {7, 7, 10}, {8, 8}, {9, 9}, {10, 12, 5},
        {11, 11, 2}, {12, 12, 6}, {13, 11, 3}, {14, 10, 7}, {15, 10, 8}, {16, 18}, {17, 19}, {18, 13}, {19, 15},
        {20, 14}, {21, 17}, {22, 11, 1}, {23, 11, 4}
    }),
    ReverbProgram(3, "Hall", 2, 2, {
        {0, 5}, {1, 4}, {2, 1, 11}, {3, 2}, {4, 3}, {5, 16}, {6, 6}, {7, 7, 12}, {9, 9}, {10, 12, 5}, {11, 11, 2},
        {12, 12, 6}, {13, 11, 3}, {14, 10, 7}, {15, 10, 8}, {16, 18}, {17, 19}, {18, 13}, {19, 15}, {20, 14},
        {21, 17}, {22, 11, 1}, {23, 11, 4}
    }),
    ReverbProgram(4, "EMT", 2, 2, {
        {0, 5}, {1, 4}, {2, 1, 13}, {3, 21}, {4, 3}, {5, 16}, {8, 20}, {10, 12, 5}, {11, 11, 2}, {12, 12, 6},
        {13, 11, 3}, {14, 10, 7}, {15, 10, 8}, {16, 18}, {17, 19}, {18, 13}, {19, 15}, {20, 14}, {21, 17},
        {22, 11, 1}, {23, 11, 4}
    }),
    ReverbProgram(5, "Room", 2, 2, {
        {0, 5}, {1, 4}, {2, 1, 14}, {3, 2}, {4, 3}, {5, 16}, {6, 6}, {7, 7, 15}, {9, 9}, {10, 12, 5}, {11, 11, 2},
        {12, 12, 6}, {13, 11, 3}, {14, 10, 7}, {15, 10, 8}, {16, 18}, {17, 19}, {18, 13}, {19, 15}, {20, 14},
        {21, 17}, {22, 11, 1}, {23, 11, 4}
    }),
    Program(6, "TwoTapDelay", 3, 3, {
        {0, 28}, {1, 29}, {2, 30}, {3, 31}, {4, 25}, {5, 23}, {6, 32}, {7, 24}, {8, 26}, {9, 27},
        {10, 22, 0, 57255}
    }),
    Program(7, "Flanger", 4, 4, {
        {0, 34}, {1, 35}, {2, 33, 19}, {3, 39, 16}, {4, 41, 25}, {5, 42}, {6, 44, 0, 32784}, {8, 36, 0, 32784},
        {9, 37, 0, 32768}, {10, 43, 0, 32768}, {11, 40, 22}, {12, 47}
    }),
    Program(8, "Chorus", 4, 4, {
        {0, 34}, {1, 35}, {2, 33, 20}, {3, 39, 17}, {4, 41, 26}, {5, 38}, {6, 44, 0, 32768}, {8, 36}, {9, 37},
        {10, 43, 0, 32784}, {11, 40, 23, 32880}
    }),
    Program(9, "Doubler", 4, 4, {
        {0, 34, 0, 32768}, {1, 35, 0, 32768}, {2, 33, 21, 32864}, {3, 39, 18}, {4, 41, 27}, {5, 40, 24}, {6, 38},
        {7, 36}, {8, 37}, {9, 43, 0, 32800}, {10, 44, 0, 32768}
    }),
    Program(10, "TwoTapDelaySubTs", 5, 5, {
        {0, 28}, {1, 29}, {2, 30}, {3, 31}, {4, 25}, {5, 45}, {6, 32}, {7, 46}, {8, 26}, {9, 27}
    }),
    Program(11, "Tremolo", 6, 6, {
        {0, 34, 0, 32784}, {1, 35, 0, 32768}, {2, 33, 0, 32832}, {3, 43, 0, 32784}, {10, 36, 0, 32992},
        {11, 37, 0, 32512}
    }),
    Program(12, "Chorus", 7, 4, {
        {0, 34, 0, 32784}, {1, 35, 0, 32784}, {2, 33, 29}, {3, 39, 30}, {4, 41, 26, 32768}, {5, 38, 0, 32784},
        {6, 44, 0, 32768}, {8, 36, 0, 32848}, {9, 37, 0, 33536}, {10, 43, 0, 32784}, {11, 40, 28, 32880}
    }),
    Program(13, "Sub Harmonic Synth", 8, 7, {
        {0, 48}, {1, 50, 31}, {2, 50, 32}, {3, 49}, {4, 51}
    }),
    Program(14, "GatedVerb", 9, 8, {
        {0, 52}, {1, 53}, {2, 54}, {3, 55}, {4, 56}, {5, 57}, {6, 58}, {7, 60}, {8, 59}
    }),
    Program(15, "GatedRes", 9, 9, {
        {0, 52}, {1, 61}, {2, 54}, {3, 55}, {4, 56}, {5, 57}, {6, 58}, {7, 60}, {8, 59}, {9, 53, 0, 32816}
    }),
    Program(16, "Phaser", 10, 10, {
        {0, 68}, {1, 35}, {2, 33, 38}, {7, 42, 33}, {8, 36}, {9, 37}, {12, 62, 34}, {13, 62, 35}, {14, 63},
        {15, 64}, {16, 67, 36, 32000}, {17, 67, 37, 32768}, {18, 65, 0, 10699}, {19, 66, 0, 41314}
    }),
    Program(17, "SpkrMatrix", 11, 11, {
        {0, 69}, {1, 70}, {2, 71}, {3, 72}, {4, 73}, {5, 74, 39}, {6, 74, 40}, {7, 74, 41}, {8, 74, 42},
        {9, 74, 43}, {10, 74, 44}, {11, 74, 45}, {12, 75, 47}, {13, 75, 48}, {14, 75, 49}, {15, 75, 50},
        {16, 75, 51}, {17, 75, 52}, {18, 75, 53}, {19, 76}, {20, 77}, {21, 78}, {22, 79}
    }),
    AllSlotsProgram(18, "FX V3 Rack", 0, 0, IFX_TEST_PARAM),
    Program(19, "SDRAM Test", 14, 14, {}),
    Program(20, "StereoDelay", 18, 18, {
        {0, 28}, {1, 29}, {2, 30}, {3, 31}, {4, 25}, {5, 91}, {6, 32}, {7, 92}, {8, 26}, {9, 27}
    }),
    Program(21, "Deesser", 19, 19, {
        {0, 93, 57}, {1, 94, 57}, {2, 95, 57}, {3, 93, 58}, {4, 94, 58}, {5, 95, 58}, {6, 96}, {7, 97, 57},
        {8, 97, 58}
    }),
    Program(22, "SDRAM Test V2", 15, 15, {}),
    Program(23, "SDRAM Test V3", 16, 16, {}),
    Program(24, "SDRAM Test V4", 17, 17, {}),
    Program(25, "VocalShift", 12, 12, {
        {0, 80, 55}, {1, 81, 55}, {2, 82, 55}, {3, 80, 56}, {4, 81, 56}, {5, 82, 56}, {6, 85}, {7, 88},
        {8, 83, 55, 0}, {9, 83, 56, 0}, {10, 84, 55, 32768}, {11, 84, 56, 32768}, {12, 86, 55, 32784},
        {13, 86, 56, 32784}, {14, 87, 55, 32768}, {15, 87, 56, 32768}, {16, 89, 55, 32768}, {17, 89, 56, 32768}
    }),
    Program(26, "PitchDoubler", 13, 13, {
        {0, 83, 55}, {1, 83, 56}, {2, 84, 55}, {3, 84, 56}, {4, 86, 55}, {5, 86, 56}, {6, 87, 55}, {7, 87, 56},
        {8, 85}, {9, 88, 0, 32768}, {10, 89, 55}, {11, 89, 56}, {12, 80, 55}, {13, 80, 56}, {14, 81, 55, 32768},
        {15, 81, 56, 32768}, {16, 82, 55, 32768}, {17, 82, 56, 32768}
    }),
    Program(27, "Rotator", 20, 20, {
        {0, 98}, {1, 99}, {2, 100}, {3, 101}, {4, 102}, {5, 103}, {6, 104}, {7, 105}, {8, 106}, {9, 107}, {10, 108},
        {11, 109}
    }),
    Program(28, "Dynamic EQ 4", 22, 22, {
        {0, 110, 59}, {1, 110, 60}, {2, 110, 61}, {3, 110, 62}, {4, 111, 59}, {5, 111, 60}, {6, 111, 61},
        {7, 111, 62}, {8, 112, 59}, {9, 112, 60}, {10, 112, 61}, {11, 112, 62}, {12, 113, 59}, {13, 113, 60},
        {14, 113, 61}, {15, 113, 62}, {16, 114, 59}, {17, 114, 60}, {18, 114, 61}, {19, 114, 62}, {20, 115, 59},
        {21, 115, 60}, {22, 115, 61}, {23, 115, 62}
    }),
    Program(29, "MultiBC Four", 23, 23, {
        {0, 121, 63}, {1, 121, 64}, {2, 121, 65}, {3, 121, 66}, {4, 134, 63}, {5, 134, 64}, {6, 134, 65},
        {7, 134, 66}, {8, 124, 63}, {9, 124, 64}, {10, 124, 65}, {11, 124, 66}, {12, 125, 63}, {13, 125, 64},
        {14, 125, 65}, {15, 125, 66}, {16, 130, 63}, {17, 130, 64}, {18, 130, 65}, {19, 130, 66}, {20, 126},
        {21, 127}, {22, 128}, {23, 129}
    }),
    Program(30, "MultiBCThree", 24, 24, {
        {0, 121, 63}, {1, 121, 64}, {2, 121, 66}, {4, 134, 63}, {5, 134, 64}, {6, 134, 66}, {8, 124, 63},
        {9, 124, 64}, {10, 124, 66}, {12, 125, 63}, {13, 125, 64}, {14, 125, 66}, {16, 130, 63}, {17, 130, 64},
        {18, 130, 66}, {20, 126}, {21, 127}, {23, 129}
    }),
    Program(31, "Transient", 21, 21, {
        {0, 136, 67}, {1, 137, 67}, {2, 138, 67}, {3, 139, 67}, {4, 140, 67}, {5, 141, 67}, {6, 136, 68},
        {7, 137, 68}, {8, 138, 68}, {9, 139, 68}, {10, 140, 68}, {11, 141, 68}, {12, 142}
    }),
    Program(32, "Overdrive", 25, 25, {
        {0, 156, 69}, {1, 154, 69}, {2, 155, 69}, {3, 153, 69}, {6, 156, 70}, {7, 154, 70}, {8, 155, 70},
        {9, 153, 70}, {12, 157, 71}, {13, 158, 71}, {14, 157, 72}, {15, 158, 72}, {18, 157, 74}, {19, 158, 74},
        {20, 157, 75}, {21, 158, 75}
    }),
    Program(33, "Distortion", 26, 26, {
        {0, 147, 79}, {1, 148, 79}, {2, 147, 80}, {3, 148, 80}, {4, 147, 81}, {5, 148, 81}, {6, 147, 82},
        {7, 148, 82}, {8, 147, 83}, {9, 148, 83}, {10, 147, 84}, {11, 148, 84}, {13, 145, 77}, {14, 150, 77},
        {15, 151, 77}, {16, 152, 77}, {19, 145, 78}, {20, 150, 78}, {21, 151, 78}, {22, 152, 78}
    }),
    Program(34, "Bucket Brigade", 29, 29, {
        {0, 202, 87}, {1, 202, 88}, {2, 203}, {3, 204}, {4, 205}, {5, 206}, {6, 207}, {7, 208}, {8, 209}, {10, 212},
        {11, 213, 87}, {12, 213, 88}, {13, 211}, {14, 210, 87}, {15, 210, 88}, {16, 180}, {17, 214}
    }),
    Program(35, "Delay", 30, 30, {
        {0, 215, 89}, {1, 215, 90}, {2, 216}, {3, 217}, {4, 218}, {5, 219}, {6, 220}, {7, 221}, {8, 222}, {9, 223},
        {10, 180}, {11, 224, 89}, {12, 224, 90}, {13, 225}, {14, 226}
    }),
    Program(36, "Echo", 31, 31, {
        {0, 227}, {1, 228}, {2, 229}, {3, 230}, {4, 231}, {5, 232}, {6, 233}
    }),
    Program(37, "Channel Model", 27, 27, {
        {0, 161}, {1, 162}, {2, 163}, {3, 164}, {4, 165}, {5, 166}, {6, 167}, {12, 174}, {13, 175}, {15, 177},
        {17, 179}, {18, 168}, {19, 169}
    }),
    Program(38, "Tape Delay", 28, 28, {
        {0, 181}, {1, 182, 85}, {2, 182, 86}, {3, 183, 85}, {4, 183, 86}, {5, 184, 85}, {6, 184, 86}, {7, 185},
        {8, 186}, {9, 187}, {10, 188}, {11, 189}, {12, 190}, {13, 191}, {14, 192}, {15, 193}, {16, 194}, {17, 195},
        {18, 196}, {19, 197}
    }),
    Program(39, "Dimension Chorus", 32, 32, {
        {0, 234}, {1, 235}
    }),
    MuteProgram(),
};
// clang-format on

// Extended slots 24 to 47; the listed indices are the program's slot numbers.
constexpr sIFXV3Params V3Params(std::initializer_list<sSlotAt> listed)
{
    sIFXV3Params params{};
    for (const sSlotAt& slot : listed)
        params.mParameters[slot.mIndex - sIFXDSPProgramType::cNumSlots] = MakeSlot(slot, sIFXCCParameter::cAdjustable);
    return params;
}

constexpr sIFXV3Params AllV3Params(int type)
{
    sIFXV3Params params{};
    for (sIFXCCParameter& parameter : params.mParameters)
        parameter.mType = static_cast<eIFXDSPParamType>(type);
    return params;
}

constexpr sIFXV3Params cEmptyV3Params{};
constexpr sIFXV3Params cTestRackV3Params = AllV3Params(IFX_TEST_PARAM);
// clang-format off
constexpr sIFXV3Params cDynEQ4V3Params = V3Params({
    {24, 116, 59}, {25, 116, 60}, {26, 116, 61}, {27, 116, 62}, {28, 118, 59}, {29, 118, 60}, {30, 118, 61},
    {31, 118, 62}, {32, 117}, {33, 119}, {34, 120}
});
constexpr sIFXV3Params cMultiBCompFourV3Params = V3Params({
    {24, 135}, {25, 131}, {26, 132}, {27, 133}, {28, 122, 63}, {29, 122, 64}, {30, 122, 65}, {31, 122, 66},
    {32, 123, 63}, {33, 123, 64}, {34, 123, 65}, {35, 123, 66}
});
constexpr sIFXV3Params cMultiBCompThreeV3Params = V3Params({
    {24, 135}, {25, 131}, {26, 132}, {27, 133}, {28, 122, 63}, {29, 122, 64}, {30, 122, 66}, {32, 123, 63},
    {33, 123, 64}, {34, 123, 66}
});
constexpr sIFXV3Params cOverdriveV3Params = V3Params({
    {24, 159, 71}, {25, 160, 71}, {26, 159, 72}, {27, 160, 72}, {28, 159, 73}, {29, 160, 73}, {30, 159, 74},
    {31, 160, 74}, {32, 159, 75}, {33, 160, 75}, {34, 159, 76}, {35, 160, 76}
});
constexpr sIFXV3Params cTapeDelayV3Params = V3Params({
    {25, 198, 85}, {26, 198, 86}, {27, 199, 85}, {28, 199, 86}, {29, 200, 85}, {30, 200, 86}, {31, 201}
});
// clang-format on

// type, name, minimum word, maximum word, format
constexpr sIFXDSPParameterType ParamType(int type, const char* name, UWORD min, UWORD max, int format)
{
    sIFXDSPParameterType row{};
    row.mType = static_cast<eIFXDSPParamType>(type);
    CopyName(row.mName, name);
    row.mMin = min;
    row.mMax = max;
    row.mFormat = static_cast<eIFXDSPParamFormat>(format);
    return row;
}

// clang-format off
constexpr sIFXDSPParameterType cParameterTypes[IFX_NUM_PARAM_TYPES] = {
    ParamType(0, "Null", 0, 0, 0),
    ParamType(1, "Predelay", 32768, 35488, 6),
    ParamType(2, "Decay Time", 29790, 41705, 12),
    ParamType(3, "HF Decay", 41314, 56622, 15),
    ParamType(4, "HF Cut", 41314, 56622, 15),
    ParamType(5, "LF Cut", 10666, 30615, 17),
    ParamType(6, "Diffusion", 32768, 33088, 4),
    ParamType(7, "Size", 32784, 32928, 4),
    ParamType(8, "Shape", 32784, 33088, 4),
    ParamType(9, "Ref Detail", 32768, 33088, 4),
    ParamType(10, "Diffusion", 32768, 33088, 4),
    ParamType(11, "Level", 22528, 32768, 21),
    ParamType(12, "Echo Time", 33088, 35488, 6),
    ParamType(13, "LF Decay", 32608, 32848, 5),
    ParamType(14, "Colour", 32608, 32848, 5),
    ParamType(15, "LF XOver", 10699, 36707, 15),
    ParamType(16, "HF Slope", 32784, 32928, 5),
    ParamType(17, "Colour Freq", 32098, 54709, 15),
    ParamType(18, "Mod Depth", 32784, 33088, 4),
    ParamType(19, "Mod Speed", 32784, 33088, 4),
    ParamType(20, "Decay Delay", 32768, 33408, 4),
    ParamType(21, "Decay Time", 33376, 39638, 12),
    ParamType(22, "InputAlias", 36707, 57255, 15),
    ParamType(23, "Delay Left", 32848, 43648, 6),
    ParamType(24, "Delay Right", 32848, 43648, 6),
    ParamType(25, "Delay Mode", 32768, 32784, 4),
    ParamType(26, "Delay Regen", 32784, 33088, 4),
    ParamType(27, "Delay Width", 32784, 33088, 4),
    ParamType(28, "DelayInHPF", 10699, 50530, 15),
    ParamType(29, "DelayInLPF", 30615, 56622, 15),
    ParamType(30, "DlyDampFreq", 36707, 56622, 15),
    ParamType(31, "DlyDampSlpe", 32784, 32928, 4),
    ParamType(32, "DlyLink", 32768, 32784, 4),
    ParamType(33, "ModLFOSpeed", 32784, 33088, 4),
    ParamType(34, "ModLFOSelct", 32768, 32832, 4),
    ParamType(35, "ModLFOPhase", 32768, 32784, 4),
    ParamType(36, "ModPanSpeed", 32784, 33088, 4),
    ParamType(37, "ModPanDepth", 32768, 37888, 22),
    ParamType(38, "ModMltVoice", 32768, 32784, 4),
    ParamType(39, "Mod Depth", 32784, 33088, 4),
    ParamType(40, "ModPredelay", 32784, 33088, 4),
    ParamType(41, "Mod Width", 32768, 33088, 4),
    ParamType(42, "Mod Regen", 32784, 33088, 4),
    ParamType(43, "Mod Mode", 32768, 32816, 4),
    ParamType(44, "Mod Type", 32768, 32784, 4),
    ParamType(45, "Delay Left", 22038, 36543, 13),
    ParamType(46, "Delay Right", 22038, 36543, 13),
    ParamType(47, "Manual LFO", 0, 256, 24),
    ParamType(48, "IP Bell  G", 32672, 32960, 4),
    ParamType(49, "Harmonic F", 18327, 25051, 15),
    ParamType(50, "SubHarmLev", 32784, 33088, 4),
    ParamType(51, "SubHarmPh", 32768, 32784, 4),
    ParamType(52, "GVPredelay", 32768, 35488, 6),
    ParamType(53, "GV Ref Patt", 32768, 32800, 4),
    ParamType(54, "GV Attack", 32768, 40768, 6),
    ParamType(55, "GV Hold", 32768, 40768, 6),
    ParamType(56, "GV Release", 32768, 40768, 6),
    ParamType(57, "GV Width", 32768, 32800, 4),
    ParamType(58, "GV Diffn", 32768, 32928, 4),
    ParamType(59, "GV HF Cut", 30615, 56622, 15),
    ParamType(60, "GV LF Cut", 10666, 48617, 15),
    ParamType(61, "GR Freq", 32768, 34368, 4),
    ParamType(62, "PhaserFltrs", 32784, 32864, 11),
    ParamType(63, "PhaserDepth", 32768, 40960, 4),
    ParamType(64, "PhasrOffSet", 32816, 38528, 4),
    ParamType(65, "HPF Freq", 10699, 49643, 15),
    ParamType(66, "LPF Freq", 30615, 54251, 15),
    ParamType(67, "DistortGain", 28928, 32768, 20),
    ParamType(68, "PhasrLFOSel", 32768, 32816, 4),
    ParamType(69, "SpkMatInput", 32768, 32800, 4),
    ParamType(70, "SpkrMatCoef", 32768, 32800, 4),
    ParamType(71, "HPFFreqLR", 8787, 56622, 16),
    ParamType(72, "HPFFreqSub", 8787, 56622, 16),
    ParamType(73, "LPF Freq", 8787, 56622, 18),
    ParamType(74, "SpkMatDly", 0, 4095, 25),
    ParamType(75, "SpkMatMutes", 32768, 32784, 4),
    ParamType(76, "SpkMatXover", 32768, 32784, 4),
    ParamType(77, "SpkMXoLRHig", 32768, 32848, 4),
    ParamType(78, "SpkMXoSuHig", 32768, 32848, 4),
    ParamType(79, "SpkMXoSuLow", 32768, 32848, 4),
    ParamType(80, "Cents", 32668, 32868, 8),
    ParamType(81, "Semitones", 32576, 32960, 7),
    ParamType(82, "Octave", 32752, 32784, 4),
    ParamType(83, "Delay", 0, 1200, 25),
    ParamType(84, "Level", 0, 32768, 23),
    ParamType(85, "Width", 32784, 33088, 4),
    ParamType(86, "LFO Speed", 32784, 33088, 4),
    ParamType(87, "LFO Depth", 32768, 34368, 4),
    ParamType(88, "Link", 32768, 32784, 4),
    ParamType(89, "Mod On", 32768, 32784, 4),
    ParamType(90, "TestParamLG", 0, 65000, 1),
    ParamType(91, "Delay Left ", 22038, 38317, 13),
    ParamType(92, "Delay Right", 22038, 38317, 13),
    ParamType(93, "Reduction ", 32768, 33408, 4),
    ParamType(94, "LPF Freq", 44009, 50530, 19),
    ParamType(95, "Response", 32784, 33088, 4),
    ParamType(96, "Link", 32768, 32784, 4),
    ParamType(97, "Null", 0, 0, 0),
    ParamType(98, "Speed", 32784, 33088, 4),
    ParamType(99, "Mains Freq", 32768, 32784, 4),
    ParamType(100, "Mains Depth", 32784, 33088, 4),
    ParamType(101, "Balance", 32768, 33408, 4),
    ParamType(102, "Back Panel", 32768, 32784, 4),
    ParamType(103, "Width", 32784, 33088, 4),
    ParamType(104, "Deflectors", 32768, 32784, 4),
    ParamType(105, "Microphones", 32784, 32816, 4),
    ParamType(106, "Mic. Sep", 32784, 65520, 4),
    ParamType(107, "Motor STOP", 32768, 32784, 4),
    ParamType(108, "Drive", 46368, 48768, 4),
    ParamType(109, "Drive By", 32768, 32784, 4),
    ParamType(110, "Width", 32768, 33280, 4),
    ParamType(111, "Frequency", 15307, 55921, 15),
    ParamType(112, "Cut/Boost", 32768, 33536, 4),
    ParamType(113, "Threshold", 31968, 33056, 4),
    ParamType(114, "Above/Below", 32768, 32784, 4),
    ParamType(115, "Release", 32768, 32784, 4),
    ParamType(116, "Band In", 32768, 32784, 4),
    ParamType(117, "Bypass", 32768, 32784, 4),
    ParamType(118, "Null", 0, 0, 0),
    ParamType(119, "Dyn EQ Trim", 32384, 33152, 9),
    ParamType(120, "SideChain", 32768, 32784, 4),
    ParamType(121, "Threshold", 32032, 33056, 4),
    ParamType(122, "Attack", 14759, 32633, 14),
    ParamType(123, "Release", 27996, 37541, 14),
    ParamType(124, "Gain", 32576, 33344, 9),
    ParamType(125, "Ratio", 32768, 33600, 4),
    ParamType(126, "Freq 0", 10699, 55921, 15),
    ParamType(127, "Freq 1", 10699, 55921, 15),
    ParamType(128, "Freq 2", 10699, 55921, 15),
    ParamType(129, "Slope", 32768, 32800, 4),
    ParamType(130, "Null", 0, 0, 0),
    ParamType(131, "Type", 32768, 32848, 4),
    ParamType(132, "Soft Knee", 32768, 32784, 4),
    ParamType(133, "Bypass", 32768, 32784, 4),
    ParamType(134, "Band In", 32768, 32784, 4),
    ParamType(135, "Trim", 32384, 33152, 9),
    ParamType(136, "Pre Gain", 32528, 33008, 4),
    ParamType(137, "Attack", 32528, 33008, 4),
    ParamType(138, "Sustain", 32384, 33152, 4),
    ParamType(139, "Output Gain", 32528, 33008, 4),
    ParamType(140, "In", 32768, 32784, 4),
    ParamType(141, "Tran/Cont", 32768, 32784, 4),
    ParamType(142, "Stereo Link", 32768, 32784, 4),
    ParamType(143, "LPF Freq", 32098, 56622, 15),
    ParamType(144, "Threshold", 20480, 32768, 23),
    ParamType(145, "Mode", 0, 3, 1),
    ParamType(146, "Asym", 0, 100, 1),
    ParamType(147, "Em.Freq", 19915, 50530, 15),
    ParamType(148, "Em.Gain", 28928, 36608, 23),
    ParamType(149, "Makeup", 32768, 45056, 23),
    ParamType(150, "Distort", 0, 1, 1),
    ParamType(151, "Shelf Freq", 36707, 56622, 15),
    ParamType(152, "Shelf Att.", 29696, 32768, 23),
    ParamType(153, "Drive", 25088, 32768, 23),
    ParamType(154, "Bias", 18944, 29696, 23),
    ParamType(155, "Asym", 0, 1, 1),
    ParamType(156, "Bypass", 0, 1, 1),
    ParamType(157, "Freq", 19915, 50530, 15),
    ParamType(158, "Gain", 28928, 36608, 23),
    ParamType(159, "Freq", 19915, 50530, 15),
    ParamType(160, "Gain", 28928, 36608, 23),
    ParamType(161, "HF Thresh", 23552, 30464, 23),
    ParamType(162, "HF Freq", 36707, 53226, 15),
    ParamType(163, "Excite D", 0, 10, 1),
    ParamType(164, "Excite F", 35223, 48617, 15),
    ParamType(165, "Quant", 0, 23, 1),
    ParamType(166, "Sag", 0, 32768, 23),
    ParamType(167, "Angel Freq", 21398, 54709, 15),
    ParamType(168, "Stage1 Driv", 0, 10, 1),
    ParamType(169, "Stage1 Freq", 21398, 54709, 15),
    ParamType(170, "Stage2 Driv", 0, 10, 1),
    ParamType(171, "Stage2 Freq", 21398, 54709, 15),
    ParamType(172, "Stage3 Driv", 0, 10, 1),
    ParamType(173, "Stage3 Freq", 21398, 54709, 15),
    ParamType(174, "S1 Boost", 29696, 32768, 23),
    ParamType(175, "S1 Recover", 26624, 32768, 23),
    ParamType(176, "S2 Boost", 29696, 32768, 23),
    ParamType(177, "S2 Recover", 26624, 32768, 23),
    ParamType(178, "S3 Boost", 29696, 32768, 23),
    ParamType(179, "S3 Recover", 0, 32768, 23),
    ParamType(180, "LockGlobal", 32768, 32784, 4),
    ParamType(181, "Input Gain", 32528, 33008, 4),
    ParamType(182, "Delay V1", 5, 2700, 1),
    ParamType(183, "Delay V2", 5, 2700, 1),
    ParamType(184, "Delay V3", 5, 2700, 1),
    ParamType(185, "Ramp Speed", 32784, 64768, 4),
    ParamType(186, "Tap Mode", 32784, 32880, 4),
    ParamType(187, "Delay Regen", 32784, 33088, 4),
    ParamType(188, "Delay Mode", 32768, 32784, 4),
    ParamType(189, "Delay Width", 32784, 33088, 4),
    ParamType(190, "DlyLink", 32768, 32784, 4),
    ParamType(191, "DelayInHPF", 10699, 50530, 15),
    ParamType(192, "DelayInLPF", 30615, 56622, 15),
    ParamType(193, "HF DampFreq", 36707, 56622, 15),
    ParamType(194, "HF DampSlpe", 32784, 32928, 4),
    ParamType(195, "LF DampFreq", 30615, 56622, 15),
    ParamType(196, "LF DampSlpe", 32784, 32928, 4),
    ParamType(197, "WOW", 32768, 32928, 4),
    ParamType(198, "Note V1", 32768, 32992, 4),
    ParamType(199, "Note V2", 32768, 32992, 4),
    ParamType(200, "Note V3", 32768, 32992, 4),
    ParamType(201, "BPM/MS MODE", 32768, 32784, 4),
    ParamType(202, "Delay V1", 5, 2700, 3),
    ParamType(203, "Delay Regen", 32784, 33200, 4),
    ParamType(204, "Delay Width", 32784, 33088, 4),
    ParamType(205, "DlyLink", 32768, 32784, 4),
    ParamType(206, "DelayInHPF", 10699, 50530, 15),
    ParamType(207, "DelayInLPF", 30615, 56622, 15),
    ParamType(208, "HF DampFreq", 36707, 56622, 15),
    ParamType(209, "LF DampFreq", 10699, 50530, 15),
    ParamType(210, "Note V1", 32768, 32992, 4),
    ParamType(211, "BPM/MS MODE", 32768, 32784, 4),
    ParamType(212, "DistMode", 32768, 32784, 4),
    ParamType(213, "EQ Mode", 32768, 32800, 4),
    ParamType(214, "NoteMode", 32768, 32784, 4),
    ParamType(215, "Delay", 5, 2700, 2),
    ParamType(216, "Delay Mode", 32768, 32784, 4),
    ParamType(217, "Delay Regen", 32784, 33088, 4),
    ParamType(218, "Delay Width", 32784, 33088, 4),
    ParamType(219, "DelayInHPF", 10699, 50530, 15),
    ParamType(220, "DelayInLPF", 30615, 56622, 15),
    ParamType(221, "DlyDampFreq", 36707, 56622, 15),
    ParamType(222, "DlyDampSlpe", 32784, 32928, 4),
    ParamType(223, "DlyLink", 32768, 32784, 4),
    ParamType(224, "Note", 32768, 32992, 4),
    ParamType(225, "BPM/MS MODE", 32768, 32784, 4),
    ParamType(226, "NoteMode", 32768, 32784, 4),
    ParamType(227, "Input Gain", 32528, 33008, 4),
    ParamType(228, "Repeat Rate", 32768, 34368, 4),
    ParamType(229, "Mode Select", 32784, 32880, 4),
    ParamType(230, "Intensity", 32784, 33280, 4),
    ParamType(231, "Bass", 32768, 32928, 4),
    ParamType(232, "Treble", 32768, 32928, 4),
    ParamType(233, "Echo Volume", 32528, 33008, 4),
    ParamType(234, "Mode", 32768, 32896, 4),
    ParamType(235, "Ins/SdRtn", 32768, 32784, 4),
};
// clang-format on

constexpr eIFXDSPParamType cPrecisionControlTypes[] = {
    IFX_SPKR_MATRIX_HPF_FREQ_LR_PARAM,
    IFX_SPKR_MATRIX_HPF_FREQ_SUB_PARAM,
    IFX_SPKR_MATRIX_LPF_FREQ_PARAM,
    IFX_SPKR_MATRIX_DELAY_PARAM,
    IFX_TEST_PARAM,
    IFX_TAPE_DELAY_V1_PARAM,
    IFX_TAPE_DELAY_V2_PARAM,
    IFX_TAPE_DELAY_V3_PARAM,
    IFX_BBD_DELAY_PARAM,
    IFX_BEAT_DLY_DELAY_PARAM,
};

const sIFXDSPProgramType& ProgramRow(eIFXDSPProgType prog)
{
    if (prog < 0 || prog >= IFX_NUM_PROG_TYPES)
    {
        KV_ERR("FX program type %d is not valid", static_cast<int>(prog));
        return cPrograms[IFX_MUTE_PROG];
    }
    return cPrograms[prog];
}
} // namespace FXProgramDefineTables

namespace tbl = FXProgramDefineTables;

sIFXDSPProgramType cFXProgramDefine::GetFXProgramType(eIFXDSPProgType prog)
{
    return tbl::ProgramRow(prog);
}

ULONG cFXProgramDefine::GetDSPCode(eIFXDSPProgType prog)
{
    return tbl::ProgramRow(prog).mDSPCode;
}

ULONG cFXProgramDefine::GetDSPConfig(eIFXDSPProgType prog)
{
    return tbl::ProgramRow(prog).mDSPConfig;
}

sIFXV3Params GetFXV3Params(eIFXDSPProgType prog)
{
    switch (prog)
    {
    case IFX_FX_V3_RACK_PROG:
        return tbl::cTestRackV3Params;
    case IFX_DYN_EQ4_PROG:
        return tbl::cDynEQ4V3Params;
    case IFX_MULTI_B_COMP_FOUR_PROG:
        return tbl::cMultiBCompFourV3Params;
    case IFX_MULTI_B_COMP_THREE_PROG:
        return tbl::cMultiBCompThreeV3Params;
    case IFX_OVERDRIVE_PROG:
        return tbl::cOverdriveV3Params;
    case IFX_TAPE_DELAY_PROG:
        return tbl::cTapeDelayV3Params;
    default:
        return tbl::cEmptyV3Params;
    }
}

sIFXCCParameter cFXProgramDefine::GetIFXParameter(eIFXDSPProgType prog, UWORD index)
{
    if (index < sIFXDSPProgramType::cNumSlots)
        return tbl::ProgramRow(prog).mParameters[index];
    if (index < cNumParameters)
        return GetFXV3Params(prog).mParameters[index - sIFXDSPProgramType::cNumSlots];
    return sIFXCCParameter{};
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(eIFXDSPParamType type)
{
    if (type < 0 || type >= IFX_NUM_PARAM_TYPES)
    {
        KV_ERR("FX parameter type %d is not valid", static_cast<int>(type));
        return tbl::cParameterTypes[IFX_NULL_PARAM];
    }
    return tbl::cParameterTypes[type];
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(sIFXCCParameter parameter)
{
    return GetParameterType(parameter.mType);
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(eIFXDSPProgType prog, UWORD index)
{
    return GetParameterType(GetIFXParameter(prog, index).mType);
}

bool cFXProgramDefine::IsPrecisionControl(eIFXDSPParamType type)
{
    for (eIFXDSPParamType precise : tbl::cPrecisionControlTypes)
    {
        if (precise == type)
            return true;
    }
    return false;
}

bool cFXProgramDefine::IsPrecisionControl(sIFXCCParameter parameter)
{
    return IsPrecisionControl(parameter.mType);
}

bool cFXProgramDefine::IsPrecisionControl(eIFXDSPProgType prog, UWORD index)
{
    return IsPrecisionControl(GetIFXParameter(prog, index).mType);
}

bool cFXProgramDefine::HasParameterIndex(eIFXDSPProgType prog, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    for (UWORD i = 0; i < cNumParameters; ++i)
    {
        const sIFXCCParameter parameter = GetIFXParameter(prog, i);
        if (parameter.mType == type && parameter.mSubType == subType)
            return true;
    }
    return false;
}

UBYTE cFXProgramDefine::GetParameterIndex(eIFXDSPProgType prog, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    for (UWORD i = 0; i < cNumParameters; ++i)
    {
        const sIFXCCParameter parameter = GetIFXParameter(prog, i);
        if (parameter.mType == type && parameter.mSubType == subType)
            return static_cast<UBYTE>(i);
    }
    const sIFXDSPParameterType row = GetParameterType(type);
    KV_ERR("IFX GetParameterIndex(...) ParameterType %d: %.*s, SubType 0x%X not matched", static_cast<int>(type),
           sIFXDSPParameterType::cNameSize, row.mName, static_cast<unsigned>(subType));
    return 0;
}

// The FX and dynamics programs share the half-step word format and the
// range rule.
double cFXProgramDefine::GetFromOffsetHalved(UWORD word)
{
    return cDynamicsProgramDefines::GetFromOffsetHalved(word);
}

UWORD cFXProgramDefine::RangeLimitValue(int value, UWORD min, UWORD max)
{
    return cDynamicsProgramDefines::RangeLimitValue(value, min, max);
}
