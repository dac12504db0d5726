#pragma once

// Which kind of unit a system builder's busy report comes from. The busy
// status manager files each report with its kind; the desktop program's own
// builder reports as an editor.

#include "KVNet/Core/KVTypes.h"

enum eSystemBusyDevice : UBYTE
{
    eSystemBusyDeviceNone = 0,
    eSystemBusyDeviceEditor = 8,
};
