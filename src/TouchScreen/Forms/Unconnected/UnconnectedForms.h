#pragma once

// The forms the touch screen shows while it is not connected: the waiting
// screens (connecting to the surface, connecting to the Tarvex, cancel
// connection), the connection-failed screen ("ConnectionFailedForm",
// argument "subType") and the lost communications screen ("LostCommsForm",
// arguments "surfaceReportsLostComms", "lostCommsToSurface" and
// "lostCommsToTarvex", each false when missing).

#include "TouchScreen/Core/Dialog/UnconnectedScreens.h"

#include <QString>

class cTouchScreenForms;

namespace UnconnectedForms
{
constexpr const char* cConnectingToSurfaceForm = UnconnectedScreens::cConnectingToSurface;
constexpr const char* cConnectingToTarvexForm = UnconnectedScreens::cConnectingToTarvex;
constexpr const char* cCancelConnectionForm = UnconnectedScreens::cCancelConnection;
constexpr const char* cConnectionFailedForm = UnconnectedScreens::cConnectionFailed;
constexpr const char* cLostCommsForm = UnconnectedScreens::cLostComms;
} // namespace UnconnectedForms

// The area's QML types (none yet) and its form makers.
void RegisterUnconnectedForms(cTouchScreenForms& forms);
