#pragma once

// The surface's brightness settings object "LED Brightness": its name and
// the six settings it carries, in parameter order.

#include "KVNet/Core/KVTypes.h"

namespace LEDBrightnessProtocol
{
inline constexpr char cObjectName[] = "LED Brightness";

constexpr UWORD P_LEDS = 4096;
constexpr UWORD P_SWITCH_BACKLIGHTS = 4097;
constexpr UWORD P_STRIP_LCDS = 4098;
constexpr UWORD P_TOUCH_SCREEN = 4099;
constexpr UWORD P_LED_STRIP = 4100;
constexpr UWORD P_LED_STRIP_BALANCE = 4101;
constexpr int cNumberOfSettings = 6;
} // namespace LEDBrightnessProtocol
