#pragma once

// "Signal Generator Manager"'s wire contract: its name and its parameters.
// Which mix buses hear the generator is the channel mapper's.

#include "KVNet/Protocol/ParameterFamily.h"

namespace SignalGeneratorProtocol
{
constexpr char cName[] = "Signal Generator Manager";

// The parameters, each single.
enum eFamily : int
{
    eSignalType, // sine, white, pink or band-pass noise
    eFrequency,  // frequency word
    eLevel,      // gain word
    eMute,       // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eSignalType, 0x1000, 1, 1, cBus},
    {eFrequency,  0x1001, 1, 2, cBus},
    {eLevel,      0x1002, 1, 2, cBus},
    {eMute,       0x1003, 1, 1, cBus},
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
