#pragma once

// The fader banks' wire contract as the touch screen's bank model links to
// it: each bank switcher's parameters that carry its assignments, its layer
// and its spill, and the surface's Home key. A bank switcher's name comes
// from the surface model (cSurfaceHardwareDiscoveryBase::GetBankSwitcherName).
// Parameter p is method PARAMETER_BASE + p.

#include "KVNet/Core/cKVNetMessage.h"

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
};

constexpr int cNumberOfLayers = 6;
// Bytes per strip in a strip-settings payload: a type and a number per layer.
constexpr int cBytesPerStrip = 2 * cNumberOfLayers;

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

// The Home key's switch; its parameter 0 is the key.
constexpr char cHomeSwitchName[] = "Control Surface Home Switch";
constexpr UWORD cHomeSwitchMethod = PARAMETER_BASE;
}
