#pragma once

// The surface's own inputs and expander sockets, by number (1 on): its
// analogue inputs (their preamps), and the analogue inputs, digital inputs
// and digital outputs of the expander cards on its port. The patterns name
// one; the prefixes are the same names before their number.

#include "KVNet/Protocol/NameFormat.h"

#include <string>

namespace SurfaceInputsProtocol
{
constexpr char cAnalogueInputNamePattern[] = "Surface Analogue Input, Number %02d";
constexpr char cAnalogueInputNamePrefix[] = "Surface Analogue Input, Number ";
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
inline std::string DravexAnalogueInputName(int number)
{
    return KVNetName::Format(cDravexAnalogueInputNamePattern, number);
}
}
