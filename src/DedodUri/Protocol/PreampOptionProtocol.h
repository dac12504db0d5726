#pragma once

// "PreAmp Option Manager"'s wire contract: its name, each input's
// preamp-on-surface flag and the two commands that set them all.

#include "KVNet/Protocol/ParameterFamily.h"

namespace PreampOptionProtocol
{
constexpr char cName[] = "PreAmp Option Manager";

constexpr int cNumberOfInputs = 128;

// Commands of one byte: non-zero turns every input's flag on, or off.
constexpr UWORD cAllOnCommand = 256;
constexpr UWORD cAllOffCommand = 257;
constexpr int cCommandPayload = 1;

enum eFamily : int
{
    eOnSurface, // bus: input (0 on), bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eOnSurface, 0x1000, cNumberOfInputs, 1, cBus},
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
