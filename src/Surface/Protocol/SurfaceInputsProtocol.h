#pragma once

// The surface's own inputs and expander sockets, by number (1 on): its
// analogue inputs (their preamps) and its two digital inputs, and the
// analogue inputs, digital inputs and digital outputs of the expander cards
// on its port. The patterns name one; the prefixes are the same names before
// their number. Beside them, the polarity of its outputs.

#include "KVNet/Protocol/NameFormat.h"

#include <string>

namespace SurfaceInputsProtocol
{
constexpr char cAnalogueInputNamePattern[] = "Surface Analogue Input, Number %02d";
constexpr char cAnalogueInputNamePrefix[] = "Surface Analogue Input, Number ";
constexpr char cDigitalInputNamePattern[] = "Surface Digital Input, Number %02d";
constexpr char cDigitalInputNamePrefix[] = "Surface Digital Input, Number ";
constexpr char cDravexAnalogueInputNamePattern[] = "Surface Dravex Analogue Input, Number %02d";
constexpr char cDravexAnalogueInputNamePrefix[] = "Surface Dravex Analogue Input, Number ";
constexpr char cDravexDigitalInputNamePattern[] = "Surface Dravex Digital Input, Number %02d";
constexpr char cDravexDigitalInputNamePrefix[] = "Surface Dravex Digital Input, Number ";
constexpr char cDravexDigitalOutputNamePattern[] = "Surface Dravex Digital Output, Number %02d";
constexpr char cDravexDigitalOutputNamePrefix[] = "Surface Dravex Digital Output, Number ";

inline std::string AnalogueInputName(int number)
{
    return KVNetName::Format(cAnalogueInputNamePattern, number);
}
inline std::string DigitalInputName(int number)
{
    return KVNetName::Format(cDigitalInputNamePattern, number);
}
inline std::string DravexAnalogueInputName(int number)
{
    return KVNetName::Format(cDravexAnalogueInputNamePattern, number);
}

// "Surface Output Socket Polarity": a byte (0 or 1) for each output socket,
// then for each output of the expander link. Inline: one object wherever the
// header is included, so that the owner's class constant may point at it.
namespace OutputPolarity
{
inline constexpr char cName[] = "Surface Output Socket Polarity";
constexpr int cNumberOfOutputs = 14;
constexpr int cNumberOfDravexOutputs = 32;

constexpr UWORD OutputMethod(int socket)
{
    return UWORD(PARAMETER_BASE + socket);
}
constexpr UWORD DravexOutputMethod(int output)
{
    return UWORD(PARAMETER_BASE + cNumberOfOutputs + output);
}
}
}
