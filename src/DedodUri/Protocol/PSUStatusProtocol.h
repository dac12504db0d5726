#pragma once

// The power-supply status objects' wire contract: the power-good flag of
// each of a unit's two supplies, one byte each (0 off, anything else on),
// relayed to a linked subscriber on change and with sync. The Tarvex's and
// the surface's speak the same contract under their own names.

#include "KVNet/Protocol/ParameterFamily.h"

namespace PSUStatusProtocol
{
constexpr char cTarvexName[] = "Tarvex PSU Status";
constexpr char cSurfaceName[] = "Surface PSU Status";

constexpr int cNumberOfSupplies = 2;

enum eFamily : int
{
    ePowerGood, // bool; bus: supply (0 the first)
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {ePowerGood, 0x1000, cNumberOfSupplies, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
} // namespace PSUStatusProtocol
