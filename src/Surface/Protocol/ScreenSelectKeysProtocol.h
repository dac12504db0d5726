#pragma once

// The surface's keys and encoders beside the touch screen, as the touch
// screen addresses them by name: the ten screen-select keys with their LEDs,
// in the order of the sections they choose, and the two TFT rotaries. A key
// or LED object carries its state as one byte at PARAMETER_BASE; a rotary is
// a continuous controller with delta (value, range and delta methods of
// KVNet/Controls/ControlMethods.h).

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace ScreenSelectKeysProtocol
{
constexpr int cNumberOfKeys = 10;

// Key n chooses section n (processing, meters, FX, I/O, scenes, ganging, the
// three setup sections, routing).
constexpr const char* cSwitchNames[cNumberOfKeys] = {
    SurfacePanelProtocol::cProcessingSwitch,   SurfacePanelProtocol::cMetersSwitch,
    SurfacePanelProtocol::cFXSwitch,           SurfacePanelProtocol::cIOSwitch,
    SurfacePanelProtocol::cScenesSwitch,       SurfacePanelProtocol::cGangingSwitch,
    SurfacePanelProtocol::cSetupTarvexSwitch,  SurfacePanelProtocol::cSetupSurfaceSwitch,
    SurfacePanelProtocol::cSetupUtilitySwitch, SurfacePanelProtocol::cRoutingSwitch,
};
constexpr const char* cLEDNames[cNumberOfKeys] = {
    SurfacePanelProtocol::cProcessingLED,   SurfacePanelProtocol::cMetersLED,
    SurfacePanelProtocol::cFXLED,           SurfacePanelProtocol::cIOLED,
    SurfacePanelProtocol::cScenesLED,       SurfacePanelProtocol::cGangingLED,
    SurfacePanelProtocol::cSetupTarvexLED,  SurfacePanelProtocol::cSetupSurfaceLED,
    SurfacePanelProtocol::cSetupUtilityLED, SurfacePanelProtocol::cRoutingLED,
};

// A key's or LED's state.
constexpr UWORD P_STATE = PARAMETER_BASE;

// The encoders beside the processing and the settings touch screens.
constexpr const char* cProcessingTFTRotaryName = SurfacePanelProtocol::cProcessingTFTRotary;
constexpr const char* cSettingsTFTRotaryName = SurfacePanelProtocol::cSettingsTFTRotary;
}
