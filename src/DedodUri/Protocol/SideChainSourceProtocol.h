#pragma once

// The side-chain sources' wire contract: what keys a gate or a compressor.
// The objects' names are the gate's and the compressor's
// (GateProtocol::cSideChainSourceNamePattern,
// CompressorProtocol::cSideChainSourceInputPattern and
// cSideChainSourceMixPattern).

#include "KVNet/Protocol/ParameterFamily.h"

namespace SideChainSourceProtocol
{
enum eFamily : int
{
    eSource, // {strip type, strip number}
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

constexpr sRow cFamilies[] = {
    {eSource, 0x1000, 1, 2, cBus},
};
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
