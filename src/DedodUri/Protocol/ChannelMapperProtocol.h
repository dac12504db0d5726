#pragma once

// "Channel Mapper"'s wire contract: its name, its single methods and its
// parameter families. Parameter n is method PARAMETER_BASE + n.

#include "KVNet/Protocol/ParameterFamily.h"

namespace ChannelMapperProtocol
{
constexpr char cName[] = "Channel Mapper";

// The patch tables and single switches.
constexpr UWORD P_INPUT_CHANNELS = 4096;
constexpr UWORD P_VIRTUAL_SOUND_CHECK = 4097; // the virtual inputs, then the virtual outputs
constexpr UWORD P_RANGE_START = 4098;
constexpr UWORD P_RANGE_END = 4099;
constexpr UWORD P_RANGE_START_LIMITS = 4100;
constexpr UWORD P_RANGE_END_LIMITS = 4101;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_MODE = 4230;
constexpr UWORD P_VIRTUAL_SOUND_CHECK_PORT = 4231;
constexpr UWORD P_LOCAL_OUTPUTS = 4232;
constexpr UWORD P_INSERT_RETURNS_1 = 4233;
constexpr UWORD P_INSERT_RETURNS_2 = 4234;
constexpr UWORD P_IO_MODULE_1_OUTPUTS = 4235;
constexpr UWORD P_IO_MODULE_2_OUTPUTS = 4236;
constexpr UWORD P_IO_MODULE_3_OUTPUTS = 4237;
constexpr UWORD P_GVOQ_OUTPUTS = 4238;
constexpr UWORD P_DRAVEX_1_OUTPUTS = 4239;
constexpr UWORD P_DRAVEX_2_OUTPUTS = 4240;
constexpr UWORD P_QO_OUTPUTS = 4241;
// The seven mix tables, in the mixer configuration's mix-type order.
constexpr UWORD P_FIRST_MIX_EXTERNAL_INPUTS = 4242;
constexpr UWORD P_MAIN_EXTERNAL_INPUTS = 4246;
constexpr UWORD P_FIRST_MIX_INSERT_RETURNS = 4249;
constexpr UWORD P_MAIN_INSERT_RETURNS = 4253;
constexpr UWORD P_RACK_INPUTS = 4256;
constexpr UWORD P_TALKBACK_SOURCE = 4257;
constexpr UWORD P_TALKBACK_ASSIGN_CLEAR = 4322;
constexpr UWORD P_TALK_SWITCH_1 = 4323;
constexpr UWORD P_TALK_SWITCH_2 = 4324;
constexpr UWORD P_TALKBACK_ACTIVE = 4325;
constexpr UWORD P_TALKBACK_RESET = 4326;
constexpr UWORD P_EXTERNAL_TALK_TO_PAFL = 4423;
constexpr UWORD P_SURFACE_HEADPHONE_PAFL = 4424;
// The patch of the 64 dynamics units' inputs.
constexpr UWORD P_DYNAMICS_UNIT_INPUTS = 4425;

constexpr UWORD cNumberOfParameters = 330;

// The runs of one-byte switches, by input channel, mix bus or FX unit.
enum eFamily : int
{
    eVirtualInputActive,    // bus: input channel
    eVirtualSoundCheckMode, // single: the mode byte
    eTalkbackAssign,        // bus: mix bus
    eSignalGeneratorAssign, // bus: mix bus
    eShortReturn,           // bus: FX unit
    eShortSend,             // bus: FX unit
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eVirtualInputActive,    4102, 128, 1, cBus},
    {eVirtualSoundCheckMode, 4230,   1, 1, cBus},
    {eTalkbackAssign,        4258,  64, 1, cBus},
    {eSignalGeneratorAssign, 4327,  64, 1, cBus},
    {eShortReturn,           4391,  16, 1, cBus},
    {eShortSend,             4407,  16, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(ParameterFamily::End(cFamilies) <= PARAMETER_BASE + cNumberOfParameters, "within the parameters");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
static_assert(ParameterFamily::Base(eVirtualSoundCheckMode) == P_VIRTUAL_SOUND_CHECK_MODE, "the mode's one method");

// The patch tables. A table holds the whole patch of one kind of
// destination: for each of its points, in number order, the source that
// feeds it as one entry of cPatchEntryLength bytes: the source kind, then the
// source number, big-endian.
constexpr int cPatchEntryLength = 3;

// The kinds of source (what feeds) and of destination (what is fed), as the
// entries and tables name them, and how many points of each kind exist.
constexpr int cNumberOfSourceKinds = 42;
constexpr int cNumberOfTargetKinds = 38;
// clang-format off
constexpr UWORD cSourceKindCounts[cNumberOfSourceKinds] = {
    64, 512, 128, 128, 128, 32, 32, 128, 128, 128, 64, 0, 64, 64, 64, 64, 6, 64, 64, 64, 1,
    64, 64, 64, 64, 6, 64, 64, 32, 16, 1, 0, 0, 2, 1, 64, 2, 16, 128, 64, 128, 4,
};
constexpr UWORD cTargetKindCounts[cNumberOfTargetKinds] = {
    1, 32, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 32, 64, 32, 32, 64, 32, 32,
    6, 64, 32, 32, 64, 32, 32, 64, 32, 32, 6, 64, 32, 32, 32, 1, 10, 40, 64,
};
// clang-format on
// The source kinds the tables give a meaning of their own: nothing, a virtual
// sound-check input, and what a virtual sound-check port records (the input
// channel whose virtual source it is).
constexpr UBYTE cSourceMuted = 20;
constexpr UBYTE cSourceVirtualSoundCheckInput = 38;
constexpr UBYTE cSourceVirtualRecordSend = 40;
// The destination kind of the input channels' virtual sources, which the
// virtual sound-check table carries with the ports' record sends.
constexpr int cTargetInputVirtualSource = 9;

// The virtual sound-check table: the input channels' virtual sources, then
// what each virtual sound-check port records.
constexpr int cVirtualSoundCheckChannels = 128;
constexpr int cVirtualSoundCheckTableLength = 2 * cVirtualSoundCheckChannels * cPatchEntryLength;

// The tables a patch-keeping client exchanges with the mapper: its own
// parameter, the mapper's parameter it is linked to, and the destination
// kind it carries.
struct sPatchTable
{
    UWORD mClientMethod;
    UWORD mMapperMethod;
    int mTargetKind;
};
// clang-format off
constexpr sPatchTable cPatchTables[] = {
    {0x1000, P_INPUT_CHANNELS,                8},
    {0x1001, P_VIRTUAL_SOUND_CHECK,           cTargetInputVirtualSource},
    {0x1002, P_LOCAL_OUTPUTS,                 1},
    {0x1003, P_INSERT_RETURNS_1,              10},
    {0x1004, P_INSERT_RETURNS_2,              11},
    {0x1005, P_IO_MODULE_1_OUTPUTS,           3},
    {0x1006, P_IO_MODULE_2_OUTPUTS,           4},
    {0x1007, P_IO_MODULE_3_OUTPUTS,           5},
    {0x1008, P_GVOQ_OUTPUTS,                  2},
    {0x1009, P_DRAVEX_1_OUTPUTS,              6},
    {0x100A, P_DRAVEX_2_OUTPUTS,              7},
    {0x100B, P_QO_OUTPUTS,                    36},
    {0x100C, P_FIRST_MIX_INSERT_RETURNS + 0,  13},
    {0x100D, P_FIRST_MIX_INSERT_RETURNS + 1,  14},
    {0x100E, P_FIRST_MIX_INSERT_RETURNS + 2,  16},
    {0x100F, P_FIRST_MIX_INSERT_RETURNS + 3,  17},
    {0x1010, P_MAIN_INSERT_RETURNS,           19},
    {0x1011, P_MAIN_INSERT_RETURNS + 1,       20},
    {0x1012, P_MAIN_INSERT_RETURNS + 2,       21},
    {0x1013, P_FIRST_MIX_EXTERNAL_INPUTS + 0, 23},
    {0x1014, P_FIRST_MIX_EXTERNAL_INPUTS + 1, 24},
    {0x1015, P_FIRST_MIX_EXTERNAL_INPUTS + 2, 26},
    {0x1016, P_FIRST_MIX_EXTERNAL_INPUTS + 3, 27},
    {0x1017, P_MAIN_EXTERNAL_INPUTS,          29},
    {0x1018, P_MAIN_EXTERNAL_INPUTS + 1,      30},
    {0x1019, P_MAIN_EXTERNAL_INPUTS + 2,      31},
    {0x101A, P_TALKBACK_SOURCE,               34},
    {0x101B, P_RACK_INPUTS,                   33},
    {0x101C, P_EXTERNAL_TALK_TO_PAFL,         35},
    {0x101D, P_DYNAMICS_UNIT_INPUTS,          37},
};
// clang-format on
constexpr int cNumberOfPatchTables = int(sizeof cPatchTables / sizeof cPatchTables[0]);

// The bytes of a kind's table.
constexpr int PatchTableLength(int targetKind)
{
    return targetKind == cTargetInputVirtualSource ? cVirtualSoundCheckTableLength
                                                   : cTargetKindCounts[targetKind] * cPatchEntryLength;
}
}
