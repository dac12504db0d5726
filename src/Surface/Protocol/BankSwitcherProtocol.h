#pragma once

// The fader banks' wire contract as the touch screen's bank model links to
// it: each bank switcher's parameters that carry its assignments, its layer,
// its spill and what each strip shows, and the surface's Home key. A bank switcher's name comes
// from the surface model (cSurfaceHardwareDiscoveryBase::GetBankSwitcherName).
// Parameter p is method PARAMETER_BASE + p.

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace BankSwitcherProtocol
{
enum eParameter : UWORD
{
    // For each of the 6 layers, for each strip: channel strip type, number.
    P_STRIP_SETTINGS = 1,
    P_LAYER = 4,
    // One boolean byte.
    P_LAYER_DESELECTED = 5,
    // One byte, the layer whose key was pressed.
    P_LAYER_PRESSED = 6,
    // The strip settings as the strips show them (freezes applied).
    P_VISIBLE_STRIP_SETTINGS = 1456,
    // One boolean byte.
    P_SPILT = 1471,
    // Type and number per key; empty when there is no spill.
    P_SPILL_STRIP_SETTINGS = 1472,

    // One per strip of the bank, parameter + the strip's index in the bank
    // (one byte unless said): presses of the strip's pre/post key, its pre
    // indication and key mode; presses of its mix-assign key, its indication
    // and key mode; its name text (string), display colour, channel type,
    // peak indication and rotary function.
    P_PRE_KEY = 809,
    P_PRE_ICON = 845,
    P_PRE_POST_MODE = 881,
    P_ASSIGN_KEY = 917,
    P_ASSIGN_ICON = 953,
    P_ASSIGN_MODE = 989,
    P_TEXT = 1234,
    P_COLOUR = 1270,
    P_CHANNEL_TYPE = 1342,
    P_STRIP_PEAK = 1384,
    P_ROTARY_TYPE = 1459,
};

constexpr int cNumberOfLayers = 6;
// Bytes per strip in a strip-settings payload: a type and a number per layer.
constexpr int cBytesPerStrip = 2 * cNumberOfLayers;

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

// The Home key's switch; its parameter 0 is the key.
constexpr const char* cHomeSwitchName = SurfacePanelProtocol::cHomeSwitch;
constexpr UWORD cHomeSwitchMethod = PARAMETER_BASE;
}
