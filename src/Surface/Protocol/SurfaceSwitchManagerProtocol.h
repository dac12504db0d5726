#pragma once

// "Surface Switch Manager"'s wire contract: its name and the one-byte states
// of the surface's seven mode switches, switch n + 1 on parameter n.

#include "KVNet/Core/cKVNetMessage.h"

namespace SurfaceSwitchManagerProtocol
{
constexpr char cName[] = "Surface Switch Manager";

enum eParameter : UWORD
{
    P_SETUP = 0,
    P_LISTEN = 1,
    P_COPY = 2,
    P_PASTE = 3,
    P_RESET = 4,
    P_SAFES = 5,
    P_FREEZE_IN_LAYERS = 6,
    cNumberOfParameters = 7,
};

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
}
