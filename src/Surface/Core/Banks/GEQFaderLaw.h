#pragma once

// How a fader bank shows a 28-band graphic EQ on its faders: fader position
// to band gain and back (±12 dB over the fader's 256 positions), when a band
// counts as flat, the band labels, and the reading of the real-time
// analyser's message.

#include "KVNet/Core/KVTypes.h"

namespace GEQFaderLaw
{
constexpr int cNumberOfBands = 28;
constexpr UWORD cLowestGain = 0x7400;  // -12 dB, position 0
constexpr UWORD cHighestGain = 0x8C00; // +12 dB, position 255
constexpr UWORD cFlatGain = 0x8000;
constexpr UWORD cFlatLower = 0x7FE1;
constexpr UWORD cFlatUpper = 0x801F;
// The RTA message: band b's level at 4 + 2b, the peaking band's index + 2 at 62.
constexpr int cRTALevelOffset = 4;
constexpr int cRTAPeakOffset = 62;
constexpr int cRTAMinimumLength = cRTAPeakOffset + 1;

UWORD PositionToGain(UBYTE position);
// Gains beyond the fader's range go to its ends.
UBYTE GainToPosition(UWORD gain);
bool IsFlat(UWORD gain);
// Five characters; "" for a band beyond the 28.
const char* BandLabel(int band);

struct sRTA
{
    SWORD mLevels[cNumberOfBands] = {};
    // The band that peaks, or -1 when the message names none of the 28.
    int mPeakBand = -1;
};
// False (traced) for a message shorter than cRTAMinimumLength.
bool ReadRTA(const UBYTE* data, int length, sRTA& rta);
} // namespace GEQFaderLaw
