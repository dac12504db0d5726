#pragma once

// "Bank Switcher Manager"'s wire contract: its name and its parameters, which
// the surface's control links, soft keys, copy/paste interpreter, show
// archivers and the engine's surface discovery link by number. Parameter p is
// method PARAMETER_BASE + p.

#include "KVNet/Core/cKVNetMessage.h"

namespace BankSwitcherManagerProtocol
{
constexpr char cName[] = "Bank Switcher Manager";

enum eParameter : UWORD
{
    P_RESERVED = 0,
    P_PAFL_TO_SELECT = 1,
    P_INPUT_PAFL_TO_MIX = 2,
    P_MIX_PAFL_TO_MIX = 3,
    P_GEQ_FLIP = 4,
    P_SELECTED_CHANNEL = 5, // channel-strip type byte, number byte
    P_SELECTED_MIX = 6,     // channel-strip type byte, number byte
    P_RESET_FREEZE = 7,
    P_SHOW_PEAK_BAND = 8,
    P_SURFACE_VIEW = 10,
    P_SELECTOR_UNLOCK = 11, // the channel selector lite's unlock; taken and ignored
    P_ROTARY_FUNCTION = 12,
    P_CUSTOM_ROTARY = 13,
    P_DISPLAY_VALUES = 17,
    P_LAYER_LINKS = 18,
    P_NO_SENDS = 19,
    P_LAST_STRIP = 20,
    P_PAFL_BUS = 21,
    P_HOME = 22,
    P_PAFL_BUS_OUT = 23,
    P_SPILL_MODE = 24, // non-zero while a DCA is spilled
    P_SPILL_ORDER = 25,
    P_SPILL_LAYOUT = 26,
    P_SPILL_BANK = 27,
    P_SPILL_CHANNEL = 30,
    cNumberOfParameters = 31,
};

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
}
