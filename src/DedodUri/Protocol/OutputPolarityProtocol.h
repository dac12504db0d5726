#pragma once

// "Output Socket Polarity"'s wire contract: one polarity-invert switch per
// output socket of the engine itself and of its two expander links, 32 each,
// in that order.

#include "KVNet/Protocol/ParameterFamily.h"

namespace OutputPolarityProtocol
{
constexpr char cName[] = "Output Socket Polarity";

// The banks of 32 sockets: the engine's own, expander link 1, expander link 2.
constexpr int cSocketsPerBank = 32;
constexpr int cNumberOfBanks = 3;

enum eFamily : int
{
    eInverted, // bool; bus: 32 x bank + socket
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eInverted, 0x1000, cSocketsPerBank * cNumberOfBanks, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The bus of socket s of bank b.
constexpr int Bus(int bank, int socket)
{
    return cSocketsPerBank * bank + socket;
}
}
