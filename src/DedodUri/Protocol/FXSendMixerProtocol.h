#pragma once

// "FX Send Mixer"'s wire contract: its name and its parameter families. The
// bus of a parameter is the FX send (0 to 15); the index the PAFL bus or the
// DCA.

#include "KVNet/Protocol/ParameterFamily.h"

namespace FXSendMixerProtocol
{
constexpr char cName[] = "FX Send Mixer";

constexpr int cNumberOfFXSends = 16;
constexpr int cNumberOfDCAs = 32;
constexpr int cNumberOfPAFLBuses = 10;

// The parameter families, in method order.
enum eFamily : int
{
    eGain,
    eMute,
    ePAFL,       // index: PAFL bus
    eDCAAssign,  // index: DCA
    eMutedByDCA, // reported only
    eWedge,
    eIEM,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using sAddress = ParameterFamily::sAddress<eFamily>;
using ParameterFamily::BusFirst;
using ParameterFamily::cBus;
using ParameterFamily::IndexFirst;

// clang-format off
constexpr sRow cFamilies[] = {
    {eGain,       0x1000,  16, 2, cBus},
    {eMute,       0x1010,  16, 1, cBus},
    {ePAFL,       0x1020, 160, 1, BusFirst(10)},
    {eDCAAssign,  0x10C0, 512, 1, IndexFirst(16)},
    {eMutedByDCA, 0x12C0,  16, 1, cBus},
    {eWedge,      0x12D0,  16, 1, cBus},
    {eIEM,        0x12E0,  16, 1, cBus},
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
