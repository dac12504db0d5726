#pragma once

// "Mix Mixer"'s wire contract: its name and its parameter families. The 64
// mix buses are numbered as the mixer configuration lays them out; a bus's
// sends to another bus take the source as the bus and the destination as
// the index.

#include "KVNet/Protocol/ParameterFamily.h"

namespace MixMixerProtocol
{
constexpr char cName[] = "Mix Mixer";

constexpr int cNumberOfMixes = 64;
constexpr int cNumberOfDCAs = 32;
constexpr int cNumberOfPAFLBuses = 10;
constexpr int cNumberOfMains = 6;

// The parameter families, in method order.
enum eFamily : int
{
    eRawGain, // bus: source, index: destination (the gain the mixer computes; read only)
    eFader,
    eMute,
    eMainOn,
    eMainMonoOn,
    eImageControl1,
    eImageControl2,
    eLCRModeSetting,
    eDivergence,
    eLFESend,
    eNonLFELevel,
    eAuxOn,   // bus: source, index: destination
    eAuxPre,  // bus: source, index: destination
    eAuxGain, // bus: source, index: destination
    eAuxPan,  // bus: source, index: destination
    eMatrixOn,
    eMatrixPre,
    eMatrixGain,
    eMatrixPan,
    ePAFL,          // bus, index: PAFL bus
    eDCAAssign,     // bus, index: DCA
    eMainPAFLLeft,  // bus: main, index: PAFL bus
    eMainPAFLRight, // bus: main, index: PAFL bus
    eMutedByDCA,    // read only
    eWedge,
    eIEM,
    eAllAuxOn, // bus: destination; sets the switch of every source
    eAllMatrixOn,
    eAllAuxPre,
    eAllMatrixPre,
    eOutputBalance,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using sAddress = ParameterFamily::sAddress<eFamily>;
using ParameterFamily::BusFirst;
using ParameterFamily::cBus;
using ParameterFamily::IndexFirst;

// clang-format off
constexpr sRow cFamilies[] = {
    {eRawGain,        4096, 4096, 2, IndexFirst(64)},
    {eFader,          8192,   64, 2, cBus},
    {eMute,           8256,   64, 1, cBus},
    {eMainOn,         8320,   64, 1, cBus},
    {eMainMonoOn,     8384,   64, 1, cBus},
    {eImageControl1,  8448,   64, 2, cBus},
    {eImageControl2,  8512,   64, 2, cBus},
    {eLCRModeSetting, 8576,   64, 1, cBus},
    {eDivergence,     8640,   64, 2, cBus},
    {eLFESend,        8704,   64, 2, cBus},
    {eNonLFELevel,    8768,   64, 2, cBus},
    {eAuxOn,          8832, 4096, 1, BusFirst(64)},
    {eAuxPre,        12928, 4096, 1, BusFirst(64)},
    {eAuxGain,       17024, 4096, 2, BusFirst(64)},
    {eAuxPan,        21120, 4096, 2, BusFirst(64)},
    {eMatrixOn,      25216, 4096, 1, BusFirst(64)},
    {eMatrixPre,     29312, 4096, 1, BusFirst(64)},
    {eMatrixGain,    33408, 4096, 2, BusFirst(64)},
    {eMatrixPan,     37504, 4096, 2, BusFirst(64)},
    {ePAFL,          41600,  640, 1, BusFirst(10)},
    {eDCAAssign,     42240, 2048, 1, IndexFirst(64)},
    {eMainPAFLLeft,  44288,   60, 2, BusFirst(10)},
    {eMainPAFLRight, 44348,   60, 2, BusFirst(10)},
    {eMutedByDCA,    44408,   64, 1, cBus},
    {eWedge,         44472,   64, 1, cBus},
    {eIEM,           44536,   64, 1, cBus},
    {eAllAuxOn,      44600,   64, 1, cBus},
    {eAllMatrixOn,   44664,   64, 1, cBus},
    {eAllAuxPre,     44728,   64, 1, cBus},
    {eAllMatrixPre,  44792,   64, 1, cBus},
    {eOutputBalance, 44856,   64, 2, cBus},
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
