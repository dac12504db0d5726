#pragma once

// The style and scale records that the dynamic-EQ and multiband panels give
// their graphs. The graphs copy the records and keep pointing at their
// tables and legends, which live for the whole run. Fonts come from the
// styles the panel is given.

struct sGainFreqGraphLineData;
struct sGainFreqGraphLineDataWithLegend;
struct sGraphStyleData;
class iUIStyles;

namespace FXBandGraphRecords
{
// Built on the first call, with the fonts of the first panel that asks.
const sGraphStyleData& DynEQStyle(const iUIStyles& styles);
const sGainFreqGraphLineDataWithLegend& DynEQScale();
// A fresh record each call, as the four-band panel builds it.
sGraphStyleData MBCStyle(const iUIStyles& styles);
// Built on the first call and kept, as the three-band panel keeps it (with
// the fonts of the first panel that asks).
const sGraphStyleData& KeptMBCStyle(const iUIStyles& styles);
const sGainFreqGraphLineData& MBCLines();
} // namespace FXBandGraphRecords
