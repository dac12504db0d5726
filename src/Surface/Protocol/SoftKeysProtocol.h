#pragma once

// The surface's user keys: the switch and LED objects of each key, made by
// the switch and LED board driver and linked by the soft-key manager. A key
// object carries its state as one byte at PARAMETER_BASE. The soft-key
// manager, "Surface Soft Controls", keeps what each key does and what drives
// its LED; the touch screen, the surface scene manager and the remote links
// address it by name and number.

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "KVNet/Protocol/NameFormat.h"

#include <string>

namespace SoftKeysProtocol
{
// Key n's switch and LED (n counts from 1).
constexpr const char* cSwitchNamePattern = SurfacePanelProtocol::cUserSwitchPattern;
constexpr const char* cLEDNamePattern = SurfacePanelProtocol::cUserLEDPattern;

inline std::string SwitchName(int number)
{
    return KVNetName::Format(cSwitchNamePattern, number);
}
inline std::string LEDName(int number)
{
    return KVNetName::Format(cLEDNamePattern, number);
}

constexpr UWORD P_STATE = PARAMETER_BASE;

// inline: the manager's class constant points at it.
inline constexpr char cManagerName[] = "Surface Soft Controls";

// The keys of a full surface, and of a compact one.
constexpr int cNumberOfSoftKeys = 26;
constexpr int cNumberOfCompactSoftKeys = 19;

// The manager's parameters, one run of cNumberOfSoftKeys each: key n's
// switch state (one byte), its LED colour (one byte, informed), its switch
// setting and its LED setting (each a soft setting in its message form).
constexpr UWORD P_SWITCH_STATE = PARAMETER_BASE;
constexpr UWORD P_LED_COLOUR = P_SWITCH_STATE + cNumberOfSoftKeys;
constexpr UWORD P_SWITCH_SETTING = P_LED_COLOUR + cNumberOfSoftKeys;
constexpr UWORD P_LED_SETTING = P_SWITCH_SETTING + cNumberOfSoftKeys;
constexpr UWORD cNumberOfManagerParameters = 4 * cNumberOfSoftKeys;
}
