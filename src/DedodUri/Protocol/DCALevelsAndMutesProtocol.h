#pragma once

// "DCA Levels and Mutes"'s wire contract: its name and its parameter
// families. The bus of a parameter is the DCA (0 to 31) or, for the PAFL
// bus rules, the PAFL bus; a DCA's PAFL selections take the PAFL bus as the
// index.

#include "KVNet/Protocol/ParameterFamily.h"

namespace DCALevelsAndMutesProtocol
{
constexpr char cName[] = "DCA Levels and Mutes";

constexpr int cNumberOfDCAs = 32;
constexpr int cNumberOfPAFLBuses = 10;

// The parameter families, in method order.
enum eFamily : int
{
    eGain,          // bus: DCA
    eMute,          // bus: DCA
    ePAFL,          // bus: DCA, index: PAFL bus
    eAddMode,       // bus: PAFL bus
    ePAFLActive,    // bus: PAFL bus
    eClearPAFLs,    // bus: PAFL bus; acts once
    eInputAFLMode,  // bus: PAFL bus
    eOutputAFLMode, // bus: PAFL bus
    eForceTo0dB,    // bus: DCA
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using sAddress = ParameterFamily::sAddress<eFamily>;
using ParameterFamily::BusFirst;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eGain,          0x1000,  32, 2, cBus},
    {eMute,          0x1020,  32, 1, cBus},
    {ePAFL,          0x1040, 320, 1, BusFirst(10)},
    {eAddMode,       0x1180,  10, 1, cBus},
    {ePAFLActive,    0x118A,  10, 1, cBus},
    {eClearPAFLs,    0x1194,  10, 1, cBus},
    {eInputAFLMode,  0x119E,  10, 1, cBus},
    {eOutputAFLMode, 0x11A8,  10, 1, cBus},
    {eForceTo0dB,    0x11B2,  32, 1, cBus},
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
