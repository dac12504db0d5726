#pragma once

// "FX Return Mixer"'s wire contract: its name and its parameter families.
// FX unit u returns in stereo on channels 2u (left) and 2u + 1 (right); the
// bus of a parameter is the channel (0 to 31), the index the mix bus of a
// send or routing switch, the PAFL bus or the DCA.

#include "KVNet/Protocol/ParameterFamily.h"

namespace FXReturnMixerProtocol
{
constexpr char cName[] = "FX Return Mixer";

constexpr int cNumberOfChannels = 32;
constexpr int cNumberOfMixes = 64;
constexpr int cNumberOfDCAs = 32;
constexpr int cNumberOfPAFLBuses = 10;

// The parameter families, in method order: the input mixer's, by return channel.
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
    eAllGroupOn, // bus 0, index: mix bus; sets the switch of every channel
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
    {eRawGain,        0x1000, 2048, 2, BusFirst(64)},
    {eMainGain,       0x1800,   32, 2, cBus},
    {eMainOn,         0x1820,   32, 1, cBus},
    {eMainMonoOn,     0x1840,   32, 1, cBus},
    {eMute,           0x1860,   32, 1, cBus},
    {eImageControl1,  0x1880,   32, 2, cBus},
    {eImageControl2,  0x18A0,   32, 2, cBus},
    {eLCRModeSetting, 0x18C0,   32, 1, cBus},
    {eDivergence,     0x18E0,   32, 2, cBus},
    {eLFESend,        0x1900,   32, 2, cBus},
    {eNonLFELevel,    0x1920,   32, 2, cBus},
    {ePAFLOn,         0x1940,  320, 1, BusFirst(10)},
    {eGroupOn,        0x1A80, 2048, 1, BusFirst(64)},
    {eAuxOn,          0x2280, 2048, 1, BusFirst(64)},
    {eAuxPre,         0x2A80, 2048, 1, BusFirst(64)},
    {eSendLevel,      0x3280, 2048, 2, BusFirst(64)},
    {eAuxPan,         0x3A80, 2048, 2, BusFirst(64)},
    {eInDCAGroup,     0x4280, 1024, 1, BusFirst(32)},
    {eMutedByDCA,     0x4680,   32, 1, cBus},
    {eWedgeOn,        0x46A0,   32, 1, cBus},
    {eIEMOn,          0x46C0,   32, 1, cBus},
    {eAllGroupOn,     0x46E0,   64, 1, BusFirst(64)},
    {eAllAuxOn,       0x4720,   64, 1, BusFirst(64)},
    {eAllAuxPre,      0x4760,   64, 1, BusFirst(64)},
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
