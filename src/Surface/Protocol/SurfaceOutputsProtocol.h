#pragma once

// The surface's own sockets as others address them: the polarity of its 14
// output sockets and of the 32 outputs of its expander link ("Surface Output
// Socket Polarity"), the sample rate of its AES outputs ("Surface AES Sample
// Rate") and its AES input pairs' objects.

#include "KVNet/Protocol/ParameterFamily.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"

// The values of "Surface AES Sample Rate".
enum eAESSampleRate : UBYTE
{
    eAESSampleRate44k1 = 0, // sample-rate conversion on
    eAESSampleRate48k = 1,  // sample-rate conversion on
    eAESSampleRate96k = 2,  // sample-rate conversion bypassed
};

namespace SurfaceOutputsProtocol
{
constexpr const char* cPolarityName = SurfaceInputsProtocol::OutputPolarity::cName;
constexpr char cAESSampleRateName[] = "Surface AES Sample Rate";
// 1: the surface's BNC word-clock socket is an input, 0 an output.
constexpr char cWordClockBNCName[] = "Surface Word Clock BNC controller";
// Input pair n (1 on) of the surface's own AES inputs.
constexpr const char* cDigitalInputNamePattern = SurfaceInputsProtocol::cDigitalInputNamePattern;

constexpr int cNumberOfOutputs = SurfaceInputsProtocol::OutputPolarity::cNumberOfOutputs;
constexpr int cNumberOfDravexOutputs = SurfaceInputsProtocol::OutputPolarity::cNumberOfDravexOutputs;

enum eFamily : int
{
    eOutputInverted, // bool; bus: output socket
    eDravexInverted, // bool; bus: expander output
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eOutputInverted, 0x1000, cNumberOfOutputs,       1, cBus},
    {eDravexInverted, 0x100E, cNumberOfDravexOutputs, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// "Surface AES Sample Rate": one byte, the eAESSampleRate value.
namespace AESSampleRate
{
enum eFamily : int
{
    eRate, // eAESSampleRate
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eRate, 0x1000, 1, 1, ParameterFamily::cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
} // namespace AESSampleRate
} // namespace SurfaceOutputsProtocol
