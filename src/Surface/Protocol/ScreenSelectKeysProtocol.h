#pragma once

// The surface's keys and encoders beside the touch screen, as the touch
// screen addresses them by name: the ten screen-select keys with their LEDs,
// in the order of the sections they choose, and the two TFT rotaries. A key
// or LED object carries its state as one byte at PARAMETER_BASE; a rotary is
// a continuous controller with delta (value, range and delta methods of
// KVNet/Controls/ControlMethods.h).

#include "KVNet/Core/cKVNetMessage.h"

namespace ScreenSelectKeysProtocol
{
constexpr int cNumberOfKeys = 10;

// Key n chooses section n (processing, meters, FX, I/O, scenes, ganging, the
// three setup sections, routing).
constexpr const char* cSwitchNames[cNumberOfKeys] = {
    "Control Surface Processing Switch",
    "Control Surface Meters Switch",
    "Control Surface FX Switch",
    "Control Surface IO Switch",
    "Control Surface Scenes Switch",
    "Control Surface Ganging Switch",
    "Control Surface Setup Tarvex Switch",
    "Control Surface Setup Surface Switch",
    "Control Surface Setup Utility Switch",
    "Control Surface Routing Switch",
};
constexpr const char* cLEDNames[cNumberOfKeys] = {
    "Control Surface Processing LED",   "Control Surface Meters LED",        "Control Surface FX LED",
    "Control Surface IO LED",           "Control Surface Scenes LED",        "Control Surface Ganging LED",
    "Control Surface Setup Tarvex LED", "Control Surface Setup Surface LED", "Control Surface Setup Utility LED",
    "Control Surface Routing LED",
};

// A key's or LED's state.
constexpr UWORD P_STATE = PARAMETER_BASE;

// The encoders beside the processing and the settings touch screens.
constexpr char cProcessingTFTRotaryName[] = "Control Surface Processing TFT Rotary";
constexpr char cSettingsTFTRotaryName[] = "Control Surface Settings TFT Rotary";
}
