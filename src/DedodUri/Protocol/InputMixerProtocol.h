#pragma once

// "Input Mixer"'s wire contract: its name and its parameter families. The
// bus of a parameter is the input channel (0 to 127); the index is the mix
// bus of a send or routing switch, the PAFL bus or the DCA.

#include "KVNet/Protocol/ParameterFamily.h"

namespace InputMixerProtocol
{
constexpr char cName[] = "Input Mixer";

constexpr int cNumberOfInputs = 128;
constexpr int cNumberOfMixes = 64;
constexpr int cNumberOfDCAs = 32;
constexpr int cNumberOfPAFLBuses = 10;

// The parameter families, in method order.
enum eFamily : int
{
    eRawGain, // index: mix bus (the gain the mixer computes)
    eMainGain,
    eMainOn,
    eMainMonoOn,
    eMute,
    eImageControl1,
    eImageControl2,
    eLCRModeSetting,
    eDivergence,
    eLFESend,
    eNonLFELevel,
    ePAFLOn,     // index: PAFL bus
    eGroupOn,    // index: mix bus
    eAuxOn,      // index: mix bus
    eAuxPre,     // index: mix bus
    eSendLevel,  // index: mix bus
    eAuxPan,     // index: mix bus
    eInDCAGroup, // index: DCA
    eMutedByDCA,
    eWedgeOn,
    eIEMOn,
    eAllGroupOn, // bus 0, index: mix bus; sets the switch of every input
    eAllAuxOn,
    eAllAuxPre,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using sAddress = ParameterFamily::sAddress<eFamily>;
using ParameterFamily::BusFirst;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eRawGain,        0x1000, 8192, 2, BusFirst(64)},
    {eMainGain,       0x3000,  128, 2, cBus},
    {eMainOn,         0x3080,  128, 1, cBus},
    {eMainMonoOn,     0x3100,  128, 1, cBus},
    {eMute,           0x3180,  128, 1, cBus},
    {eImageControl1,  0x3200,  128, 2, cBus},
    {eImageControl2,  0x3280,  128, 2, cBus},
    {eLCRModeSetting, 0x3300,  128, 1, cBus},
    {eDivergence,     0x3380,  128, 2, cBus},
    {eLFESend,        0x3400,  128, 2, cBus},
    {eNonLFELevel,    0x3480,  128, 2, cBus},
    {ePAFLOn,         0x3500, 1280, 1, BusFirst(10)},
    {eGroupOn,        0x3A00, 8192, 1, BusFirst(64)},
    {eAuxOn,          0x5A00, 8192, 1, BusFirst(64)},
    {eAuxPre,         0x7A00, 8192, 1, BusFirst(64)},
    {eSendLevel,      0x9A00, 8192, 2, BusFirst(64)},
    {eAuxPan,         0xBA00, 8192, 2, BusFirst(64)},
    {eInDCAGroup,     0xDA00, 4096, 1, BusFirst(32)},
    {eMutedByDCA,     0xEA00,  128, 1, cBus},
    {eWedgeOn,        0xEA80,  128, 1, cBus},
    {eIEMOn,          0xEB00,  128, 1, cBus},
    {eAllGroupOn,     0xEB80,   64, 1, BusFirst(64)},
    {eAllAuxOn,       0xEBC0,   64, 1, BusFirst(64)},
    {eAllAuxPre,      0xEC00,   64, 1, BusFirst(64)},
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
