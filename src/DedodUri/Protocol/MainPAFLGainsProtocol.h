#pragma once

// "Main PAFL Gains"'s wire contract: its name and its two families, the
// left and the right level at which main bus r (the bus) feeds PAFL bus b
// (the index).

#include "KVNet/Protocol/ParameterFamily.h"

namespace MainPAFLGainsProtocol
{
constexpr char cName[] = "Main PAFL Gains";

constexpr int cNumberOfMains = 6;
constexpr int cNumberOfPAFLBuses = 10;

enum eFamily : int
{
    eLeft,  // bus: main, index: PAFL bus
    eRight, // bus: main, index: PAFL bus
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using sAddress = ParameterFamily::sAddress<eFamily>;
using ParameterFamily::BusFirst;

// clang-format off
constexpr sRow cFamilies[] = {
    {eLeft,  0x1000, 60, 2, BusFirst(10)},
    {eRight, 0x103C, 60, 2, BusFirst(10)},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

// Every parameter method, from PARAMETER_BASE on.
constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
