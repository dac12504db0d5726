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
}
