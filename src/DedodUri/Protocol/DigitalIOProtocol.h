#pragma once

// The status objects of the AES digital inputs and outputs, one per AES pair:
// the engine's expander inputs and outputs ("DedodUri Dravex Digital Input,
// Number %02d", DravexAudioProtocol), the surface's own inputs and its
// expander's inputs and outputs (SurfaceInputsProtocol). Each carries one
// byte, the same method on every object of its kind.

#include "KVNet/Protocol/ParameterFamily.h"

// A digital input: the bypass of its pair's sample-rate converter.
namespace DigitalInputProtocol
{
enum eFamily : int
{
    eSRCBypass, // bool
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eSRCBypass, 0x1000, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
} // namespace DigitalInputProtocol

// A digital output: its sample rate (0 96 kHz, 1 88.2 kHz, 2 48 kHz, 3 44.1 kHz).
namespace DigitalOutputProtocol
{
enum eFamily : int
{
    eSampleRate,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eSampleRate, 0x1000, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
} // namespace DigitalOutputProtocol
