#pragma once

// The dynamics units' wire contract: the names of the manager and of each
// of its 64 insertable units, and a unit's parameters. A unit's settings are
// 60 points, each a value word beside its range record.

#include "DedodUri/Protocol/RangeRecord.h"
#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace DynamicsUnitProtocol
{
constexpr char cManagerName[] = "Dynamics Manager";
// Unit n (1 on).
constexpr char cUnitNamePattern[] = "Dynamics Unit %02d";
constexpr char cUnitNamePrefix[] = "Dynamics Unit ";

constexpr int cNumberOfUnits = 64;
constexpr int cNumberOfPoints = 60;
constexpr int cStatusLength = 140;
constexpr int cSideChainLength = 18;

inline std::string UnitName(int number)
{
    return KVNetName::Format(cUnitNamePattern, number);
}

// Single methods beside the families: one left unused, the reset to type 0
// and its defaults (any payload), and the empty warning a unit informs
// before its status changes.
constexpr UWORD P_UNUSED = PARAMETER_BASE + 3;
constexpr UWORD P_RESET = PARAMETER_BASE + 4;
constexpr UWORD P_STATUS_COMING = PARAMETER_BASE + 5;

// The parameter families, in method order.
enum eFamily : int
{
    eStatus,    // the status record
    eType,      // byte: the unit's type
    eSideChain, // the side-chain record
    ePoint,     // bus: point; word
    eRange,     // bus: point; the range record
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eStatus,    0x1000,               1, cStatusLength,         cBus},
    {eType,      0x1001,               1, 1,                     cBus},
    {eSideChain, 0x1002,               1, cSideChainLength,      cBus},
    {ePoint,     0x1006, cNumberOfPoints, 2,                     cBus},
    {eRange,     0x1042, cNumberOfPoints, sRangeRecord::cLength, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");
static_assert(P_STATUS_COMING < cFamilies[ePoint].mBase, "the single methods lie between the families");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
