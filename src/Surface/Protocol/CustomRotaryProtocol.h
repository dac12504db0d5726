#pragma once

// The surface's four custom rotaries as "Bank Switcher Manager" keeps them
// and the touch screen's model mirrors them: which rotary, what it controls
// and the 4-byte definition each carries on its parameter.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

// The four custom rotaries; eCustomRotaryNone names none of them.
enum eCustomRotaryId : int
{
    eCustomRotary0 = 0,
    eCustomRotary1 = 1,
    eCustomRotary2 = 2,
    eCustomRotary3 = 3,
    eCustomRotaryNone = 4,
};
constexpr int cNumberOfCustomRotaries = 4;

// What a custom rotary controls (the modes the strips act on).
enum eCustomRotaryMode : int
{
    eCustomRotaryModeOff = 0,
    eCustomRotaryModeDirectOut = 1,
    eCustomRotaryModeSendLevel = 2,
    eCustomRotaryModeHPFFrequency = 3,
    eCustomRotaryModeCompressorThreshold = 4,
    eCustomRotaryModeChannelLevel = 5,
};

namespace CustomRotaryProtocol
{
// Bytes in order: mode, channel strip type, channel number, colour.
constexpr UWORD cDefinitionLength = 4;

// Rotary id's definition on "Bank Switcher Manager".
constexpr UWORD Method(int id)
{
    return UWORD(BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_CUSTOM_ROTARY) + id);
}
}
