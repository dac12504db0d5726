#pragma once

// "Monitor Mixer"'s wire contract: its name and its parameters, the levels
// and mutes of the wedge and the IEM, the PFL trims of PAFL buses 0 and 1
// and the dimming of PAFL while talkback is active.

#include "KVNet/Protocol/ParameterFamily.h"

namespace MonitorMixerProtocol
{
constexpr char cName[] = "Monitor Mixer";

// The PAFL buses with a PFL trim.
constexpr int cNumberOfTrimmedBuses = 2;

// The parameter families, in method order; all but the trims are single.
enum eFamily : int
{
    eWedgeLevel,
    eWedgeMute,
    eIEMLevel,
    eIEMMute,
    ePFLTrim, // bus: PAFL bus 0 or 1
    eDimOnTalkback,
    eTalkbackActive, // follows the channel mapper's talkback
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eWedgeLevel,     0x1000, 1, 2, cBus},
    {eWedgeMute,      0x1001, 1, 1, cBus},
    {eIEMLevel,       0x1002, 1, 2, cBus},
    {eIEMMute,        0x1003, 1, 1, cBus},
    {ePFLTrim,        0x1004, 2, 2, cBus},
    {eDimOnTalkback,  0x1006, 1, 1, cBus},
    {eTalkbackActive, 0x1007, 1, 1, cBus},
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
