#pragma once

// The high-capacity link status objects' wire contract: one parameter, the
// link status record (port A up, port B up, link mode), relayed to a linked
// subscriber on change and with sync. The Tarvex's built-in port, the
// surface's and each link option card's speak the same contract under their
// own names.

#include "KVNet/Protocol/ParameterFamily.h"

namespace GigaVOQStatusProtocol
{
constexpr char cTarvexName[] = "Tarvex GigaVOQ Status";
constexpr char cSurfaceName[] = "Surface GigaVOQ Status";

// The link status record: boolean bytes for the two ports, then the mode.
constexpr int cPortAUpByte = 0;
constexpr int cPortBUpByte = 1;
constexpr int cLinkModeByte = 2;
constexpr int cLinkStatusLength = 3;
// The link mode byte.
constexpr UBYTE cModeHighCapacity = 1;
constexpr UBYTE cModeFibre = 2;
constexpr UBYTE cModeFibreConvert = 3;

enum eFamily : int
{
    eLinkStatus, // the link status record
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eLinkStatus, 0x1000, 1, cLinkStatusLength, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
} // namespace GigaVOQStatusProtocol
