#pragma once

// The names under which the areas of forms make the touch screen's
// connection screens, and the arguments each is made with.

namespace UnconnectedScreens
{
constexpr const char* cConnectingToSurface = "ConnectingToSurfaceForm";
constexpr const char* cConnectingToTarvex = "ConnectingToTarvexForm";
constexpr const char* cCancelConnection = "CancelConnectionForm";
// Argument "subType": the eTouchScreenConnectionFailedSubTypes as an int.
constexpr const char* cConnectionFailed = "ConnectionFailedForm";
// Arguments "surfaceReportsLostComms", "lostCommsToSurface",
// "lostCommsToTarvex".
constexpr const char* cLostComms = "LostCommsForm";
} // namespace UnconnectedScreens
