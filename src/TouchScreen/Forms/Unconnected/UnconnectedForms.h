#pragma once

// The forms the touch screen shows while it is not connected: the lost
// communications screen ("LostCommsForm", arguments "surfaceReportsLostComms",
// "lostCommsToSurface" and "lostCommsToTarvex", each false when missing).

#include "TouchScreen/Core/Dialog/UnconnectedScreens.h"

#include <QString>

class cTouchScreenForms;

namespace UnconnectedForms
{
constexpr const char* cLostCommsForm = UnconnectedScreens::cLostComms;
} // namespace UnconnectedForms

// The area's QML types (none yet) and its form makers.
void RegisterUnconnectedForms(cTouchScreenForms& forms);
