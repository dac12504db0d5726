#pragma once

// The delays' wire contract: the names of the channel and PFL delays and of
// the channel delays' intermediates, and the parameters every delay has.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace DelayProtocol
{
// The delay of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Delay, Input Channel %02d";
// The delay of a mix channel: its type name, number (1 on) and suffix.
constexpr char cMixChannelNamePattern[] = "Mix Delay, %s Channel %02d %s";
// What every mix channel delay's name begins with.
constexpr char cMixChannelNamePrefix[] = "Mix Delay, ";
// The delays of each side of PAFL bus n (1 on).
constexpr char cPFLLeftNamePattern[] = "PFL %02d Delay Left";
constexpr char cPFLRightNamePattern[] = "PFL %02d Delay Right";
// The PAFL buses with PFL delays (buses 1 and 2).
constexpr int cNumberOfPFLDelays = 2;
// The intermediates the user interfaces link to, by input channel or mix bus (1 on).
constexpr char cInputChannelIntermediatePattern[] = "Delay, Input Channel %02d - Intermediate";
constexpr char cMixChannelIntermediatePattern[] = "Delay, Mix Channel %02d - Intermediate";

inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}
inline std::string MixChannelName(const char* typeName, int number, const char* suffix)
{
    return KVNetName::Format(cMixChannelNamePattern, typeName, number, suffix);
}
inline std::string PFLLeftName(int number)
{
    return KVNetName::Format(cPFLLeftNamePattern, number);
}

// The parameters, each single.
enum eFamily : int
{
    eDelay,             // samples at 96 kHz
    eBypass,            // bool
    eMuteOnDelayChange, // bool, not stored
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eDelay,             0x1000, 1, 2, cBus},
    {eBypass,            0x1001, 1, 1, cBus},
    {eMuteOnDelayChange, 0x1002, 1, 1, cBus},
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

// "Delay Settings"'s wire contract: the display units (an eDelayUnits value,
// one byte) and the mute-on-change preference (bool) of each kind of delay,
// then the air temperature (offset binary, 32768 = 0 degrees C, 1/256
// degree a step).
namespace DelaySettingsProtocol
{
constexpr char cName[] = "Delay Settings";

constexpr UWORD P_INPUT_UNITS = PARAMETER_BASE;
constexpr UWORD P_INPUT_MUTE_ON_CHANGE = PARAMETER_BASE + 1;
constexpr UWORD P_MIX_UNITS = PARAMETER_BASE + 2;
constexpr UWORD P_MIX_MUTE_ON_CHANGE = PARAMETER_BASE + 3;
constexpr UWORD P_PFL_UNITS = PARAMETER_BASE + 4;
constexpr UWORD P_PFL_MUTE_ON_CHANGE = PARAMETER_BASE + 5;
constexpr UWORD P_TEMPERATURE = PARAMETER_BASE + 6;
constexpr UWORD cNumberOfParameters = 7;
} // namespace DelaySettingsProtocol
