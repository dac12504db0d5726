#pragma once

// The FX panels' own level table: the echo VU meter's lookup from a level in
// 1/256 dB to one of its 63 pictures (index i shows picture i + 1). Built at
// start and never changed; the echo's VU image set points at it.

#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"

extern cVUMeterLookup ECHO_VU_METER_LOOKUP;

namespace FXPanelConstants
{
constexpr int cEchoVUMeterSteps = 63;
// The table itself, entries 0 to 62.
const GAIN* EchoVUMeterTable();
} // namespace FXPanelConstants
