#pragma once

// What the touch screen shows while the program finds and joins its units,
// and why a connection failed (the touch screen's own list).

#include "TouchScreen/Core/Dialog/TouchScreenConnectionFailure.h"

enum eTouchScreenApplicationState : int
{
    TSAS_INITIALISING = 0,
    TSAS_CONNECTING_TO_SURFACE = 1,
    TSAS_SURFACE_CONNECTED = 2,
    TSAS_CONNECTING_TO_DEDODURI = 3,
    TSAS_CONNECTED_OK = 4,
    TSAS_CONNECTION_FAILED = 5,
    TSAS_LOST_COMMS = 6,
    TSAS_SAFE_SHUTDOWN = 7,
};
