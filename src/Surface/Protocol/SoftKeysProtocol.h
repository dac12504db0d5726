#pragma once

// The surface's user keys: the switch and LED objects of each key, made by
// the switch and LED board driver and linked by the soft-key manager. A key
// object carries its state as one byte at PARAMETER_BASE.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/NameFormat.h"

#include <string>

namespace SoftKeysProtocol
{
// Key n's switch and LED (n counts from 1).
constexpr char cSwitchNamePattern[] = "Control Surface User %02d Switch";
constexpr char cLEDNamePattern[] = "Control Surface User %02d LED";

inline std::string SwitchName(int number)
{
    return KVNetName::Format(cSwitchNamePattern, number);
}
inline std::string LEDName(int number)
{
    return KVNetName::Format(cLEDNamePattern, number);
}

constexpr UWORD P_STATE = PARAMETER_BASE;
}
