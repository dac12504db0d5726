#pragma once

// The input gates' wire contract: the names of each input channel's gate,
// its side-chain filter and side-chain source and of their intermediates,
// and the gate's parameters.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace GateProtocol
{
// The objects of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Gate, Input Channel %02d";
constexpr char cSideChainFilterNamePattern[] = "SCF Gate, Input Channel %02d";
constexpr char cSideChainSourceNamePattern[] = "Gate side chain source, Input Channel %02d";
// The intermediates the user interfaces link to.
constexpr char cInputChannelIntermediatePattern[] = "Gate, Input Channel %02d - Intermediate";
constexpr char cSideChainFilterIntermediatePattern[] = "SCF Gate, Input Channel %02d - Intermediate";
constexpr char cSideChainSelectPattern[] = "SC Select Gate, Input Channel %02d - Intermediate";

inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}
inline std::string InputChannelIntermediateName(int number)
{
    return KVNetName::Format(cInputChannelIntermediatePattern, number);
}

// The parameters, each single; the intermediate numbers them alike.
enum eFamily : int
{
    eType,      // gate or ducker
    eThreshold, // gain word
    eAttack,    // time word
    eHold,      // time word
    eDepth,     // gain word, positive values attenuate
    eRelease,   // time word
    eEnable,    // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eType,      0x1000, 1, 1, cBus},
    {eThreshold, 0x1001, 1, 2, cBus},
    {eAttack,    0x1002, 1, 2, cBus},
    {eHold,      0x1003, 1, 2, cBus},
    {eDepth,     0x1004, 1, 2, cBus},
    {eRelease,   0x1005, 1, 2, cBus},
    {eEnable,    0x1006, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The gate graph's own object, which the forms link to the gate (or the
// channel selector) they show.
namespace GraphDriver
{
enum eFamily : int
{
    eGateIn,    // bool byte: 1 = working
    eDepth,     // gain word
    eThreshold, // gain word
    eType,      // byte: eGateType
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eGateIn,    0x1000, 1, 1, cBus},
    {eDepth,     0x1001, 1, 2, cBus},
    {eThreshold, 0x1002, 1, 2, cBus},
    {eType,      0x1003, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);
}
}
