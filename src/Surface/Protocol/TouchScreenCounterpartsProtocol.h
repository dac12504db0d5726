#pragma once

// The surface's objects that the touch screen's small network objects
// follow, each named after the surface's name prefix: the screen-state echo
// through which touch screens share the screen state they ask of each other,
// the Libraries and talk assign keys, and the external screen's settings.
// Each carries its state at PARAMETER_BASE: a key a bool byte, the echo the
// TFT state and screen state bytes, the external screen the viewport offset
// and application type bytes.

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace TouchScreenCounterpartsProtocol
{
constexpr char cScreenStateEchoName[] = "Surface Screen State Echo";
constexpr const char* cLibrariesSwitchName = SurfacePanelProtocol::cLibrariesSwitch;
constexpr const char* cTalkAssignSwitchName = SurfacePanelProtocol::cTalkAssignLevelSwitch;
constexpr char cExternalScreenSettingsName[] = "External Screen Settings";

constexpr UWORD P_STATE = PARAMETER_BASE;
// The screen state and the external screen's settings: two bytes.
constexpr int cTwoByteStateLength = 2;

// The external screen mirrors the left (0) or right (1) touch screen, or
// shows an application of its own (2): one of 0 Metering, 1 FX, 2 I/O,
// 3 Scenes, 4 Ganging, 5 Tarvex, 6 Surface, 7 Utility, 8 Routing.
constexpr UBYTE cLastViewportOffset = 2;
constexpr UBYTE cLastExternalAppType = 8;
}
