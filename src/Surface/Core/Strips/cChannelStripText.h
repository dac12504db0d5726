#pragma once

// The texts and bar lengths a strip LCD shows for a value: gain, pan and
// frequency texts and the segment count of a value within a range. Shared by
// the channel strip controls and the physical strip views.

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cChannelStripText
{
public:
    // Room for every text here with its terminator.
    static constexpr std::size_t cTextSize = 12;

    // Ranges the strips show as bars.
    static constexpr UWORD cLevelLower = 0x5800;
    static constexpr UWORD cLevelUpper = 0x8A00;
    static constexpr UWORD cPreampGainLower = 0x8500;
    static constexpr UWORD cPreampGainUpper = 0xBC00;
    static constexpr UWORD cTrimLower = 0x6800;
    static constexpr UWORD cTrimUpper = 0x9800;
    static constexpr UWORD cThresholdLower = 0x5200;
    static constexpr UWORD cThresholdUpper = 0x9200;
    static constexpr UWORD cPanLower = 0;
    static constexpr UWORD cPanUpper = 74;
    static constexpr UWORD cPanCentre = 37;

    // "-Inf " for word 0, else "%5.1f" of the gain in dB. A size of 5 or less
    // is refused (traced, nothing written).
    static bool GainToString(UWORD gain, char* out, std::size_t size);
    // The text shown while a level moves: the gain truncated toward zero to
    // one decimal, -0.1 and a negative zero shown as 0.0.
    static void GainValueText(UWORD gain, char (&out)[cTextSize]);
    // "L   %2u" / "R   %2u" from the centre, five blanks and "0" at it.
    static void PanValueText(UWORD pan, char (&out)[cTextSize]);
    // "%.2fk" from 1 kHz, whole hertz from 100 Hz, one decimal below.
    static void FrequencyValueText(UWORD word, char (&out)[cTextSize]);
    // floor((value - lower) * 31 / (upper - lower + 1)), the value's low four
    // bits cleared first when coarse; 0 below the range, the low byte above it.
    static UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool coarse);
};
