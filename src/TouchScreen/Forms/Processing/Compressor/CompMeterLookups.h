#pragma once

// The needle meters' level-to-frame lookups of the compressor skins: one
// entry per frame, strictly increasing levels in 1/256 dB. Built at start
// and never changed; the needle sets of the image cache point at them.

#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"

extern cVUMeterLookup COMP_16_VU_METER_LOOKUP;
extern cVUMeterLookup COMP_OPTO_VU_METER_LOOKUP;
extern cVUMeterLookup COMP_AMPLIFIER_76_VU_METER_LOOKUP;

namespace CompMeterLookups
{
// The tables themselves, for the tests: entries 0 to the last index.
const GAIN* Table16VU();
const GAIN* TableOpto();
const GAIN* Table76();
} // namespace CompMeterLookups
