#pragma once

// The analogue inputs' wire contract: the names of the engine's own and its
// expanders' preamps, and the gain, phantom power and pad every preamp has.

#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace AnalogueInputProtocol
{
// The preamp of the engine's own socket n (1 on).
constexpr char cLocalNamePattern[] = "DedodUri Analogue Input, Number %02d";
constexpr char cLocalNamePrefix[] = "DedodUri Analogue Input, Number ";
// The preamp of expander socket n (1 on; the second port's from 33 on).
constexpr char cDravexNamePattern[] = "DedodUri Dravex Analogue Input, Number %02d";
constexpr char cDravexNamePrefix[] = "DedodUri Dravex Analogue Input, Number ";
constexpr int cNumberOfLocalInputs = 64;
constexpr int cNumberOfDravexInputs = 64;

inline std::string LocalName(int number)
{
    return KVNetName::Format(cLocalNamePattern, number);
}
inline std::string DravexName(int number)
{
    return KVNetName::Format(cDravexNamePattern, number);
}

// The parameters, each single; the first parameter method is none of them.
enum eFamily : int
{
    eGain,    // gain word
    ePhantom, // bool
    ePad,     // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eGain,    0x1001, 1, 2, cBus},
    {ePhantom, 0x1002, 1, 1, cBus},
    {ePad,     0x1003, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

// Every parameter method, from PARAMETER_BASE on.
constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
