#pragma once

// The direct outputs' wire contract: the name of each input channel's direct
// output and its parameters and commands, and "Global Direct Outputs", the
// settings every direct output shares.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace DirectOutputProtocol
{
// The direct output of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Direct Output, Input Channel %02d";
constexpr char cInputChannelNamePrefix[] = "Direct Output, Input Channel ";
constexpr char cGlobalName[] = "Global Direct Outputs";
constexpr int cNumberOfDirectOutputs = 128;

inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}

// What a direct output hears of its channel: the fader (gain word) and mute
// (bool) from the input mixer, and the gain (gain word) of the analogue input
// patched to the channel.
constexpr UWORD cChannelFaderCommand = 256;
constexpr UWORD cChannelMuteCommand = 257;
constexpr UWORD cPreampGainCommand = 258;
constexpr int cGainCommandPayload = 2;
constexpr int cMuteCommandPayload = 1;

// A direct output's parameters, each single.
enum eFamily : int
{
    eTapPoint,     // byte: the input channel source point
    eTrim,         // gain word
    eFollowFader,  // bool
    eFollowMute,   // bool
    eCompensation, // bool: preamp-gain compensation
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eTapPoint,     0x1000, 1, 1, cBus},
    {eTrim,         0x1001, 1, 2, cBus},
    {eFollowFader,  0x1002, 1, 1, cBus},
    {eFollowMute,   0x1003, 1, 1, cBus},
    {eCompensation, 0x1004, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// "Global Direct Outputs"' parameters, each single, each one byte.
namespace Global
{
enum eFamily : int
{
    eTapPoint,     // the input channel source point
    eFollowFader,  // bool
    eFollowMute,   // bool
    eCompensation, // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eTapPoint,     0x1000, 1, 1, cBus},
    {eFollowFader,  0x1001, 1, 1, cBus},
    {eFollowMute,   0x1002, 1, 1, cBus},
    {eCompensation, 0x1003, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
}
