#pragma once

// "Monitor Manager"'s wire contract: its name and the listen source of each
// of its two outputs (PAFL buses 0 and 1). A source message is one to four
// bytes long, by its listen point (the first byte).

#include "KVNet/Protocol/ParameterFamily.h"

namespace MonitorManagerProtocol
{
constexpr char cName[] = "Monitor Manager";

constexpr int cNumberOfOutputs = 2;
// The longest source message: a channel point.
constexpr int cLongestSource = 4;

// The bytes of a source message by its listen point (its first byte): a
// channel point (1 to 11) 4, an FX point (12 to 15) 2, an inserted
// dynamics unit's point (16 to 23) 3, none or an unknown point 1.
constexpr int SourceLength(UBYTE point)
{
    return point >= 1 && point <= 11    ? cLongestSource
           : point >= 12 && point <= 15 ? 2
           : point >= 16 && point <= 23 ? 3
                                        : 1;
}

enum eFamily : int
{
    eSource, // bus: output
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eSource, 0x1000, cNumberOfOutputs, cLongestSource, cBus},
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
