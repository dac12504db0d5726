#pragma once

// A unit's boot status as its discovery object reports it, and its text:
// the connection-failed screen shows it as the unit's state, the event log
// writes it into its system information.

#include <QString>

enum eHardwareFailure : int
{
    eHardwareOkay = 0,
    eHardwareStateUnknown = 16,
};

// The text of a boot status; "Unhandled boot failure" (traced) for a value
// without one. Translated in the connection-failed screen's context.
QString UnitBootStatusText(int status);
