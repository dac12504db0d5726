#pragma once

// The style and scale records that the dynamic-EQ and multiband panels give
// their graphs. The graphs copy the records and keep pointing at their
// tables and legends, which live for the whole run. Fonts come from the
// widget font manager, which is set up before the first panel.

struct sGainFreqGraphLineData;
struct sGainFreqGraphLineDataWithLegend;
struct sGraphStyleData;

namespace FXBandGraphRecords
{
// Built on the first call.
const sGraphStyleData& DynEQStyle();
const sGainFreqGraphLineDataWithLegend& DynEQScale();
// A fresh record each call, as the four-band panel builds it.
sGraphStyleData MBCStyle();
// Built on the first call and kept, as the three-band panel keeps it.
const sGraphStyleData& KeptMBCStyle();
const sGainFreqGraphLineData& MBCLines();
} // namespace FXBandGraphRecords
