/*
 * Converts between fader positions and band gains by integer arithmetic and decodes the analyser's
 * message into band levels and a peak band. The functions keep no changing state, so the caller
 * holds the gains itself.
 */
#include "Surface/Core/Banks/GEQFaderLaw.h"

#include "KVNet/Core/cTrace.h"

namespace GEQFaderLaw
{
namespace
{
// 6144 gain steps (24 dB in 1/256 dB) over 255 position steps, kept exact.
constexpr int cGainSpan = cHighestGain - cLowestGain;
constexpr int cPositionSpan = 255;

constexpr const char* cBandLabels[cNumberOfBands] = {
    " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
    " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
    "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k ",
};
} // namespace

UWORD PositionToGain(UBYTE position)
{
    // The product is formed before the division, so rounding down happens once, at the end:
    // position 127 gives 0x7400 + 3059 = 0x7FF3, which IsFlat still accepts.
    return UWORD(cLowestGain + position * cGainSpan / cPositionSpan);
}

UBYTE GainToPosition(UWORD gain)
{
    if (gain <= cLowestGain)
        return 0;
    if (gain >= cHighestGain)
        return cPositionSpan;
    return UBYTE((gain - cLowestGain) * cPositionSpan / cGainSpan);
}

bool IsFlat(UWORD gain)
{
    return gain >= cFlatLower && gain <= cFlatUpper;
}

const char* BandLabel(int band)
{
    return band >= 0 && band < cNumberOfBands ? cBandLabels[band] : "";
}

bool ReadRTA(const UBYTE* data, int length, sRTA& rta)
{
    if (length < cRTAMinimumLength)
    {
        KV_ERR("RTA message too short %d %d", length, cRTAMinimumLength);
        return false;
    }
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        const UBYTE* level = data + cRTALevelOffset + 2 * band;
        rta.mLevels[band] = SWORD(UWORD(level[0] << 8 | level[1]));
    }
    // The index is sent raised by 2, so a byte of 2 names band 0, and 0 or 1 gives -1.
    const int peak = data[cRTAPeakOffset] - 2;
    rta.mPeakBand = peak >= 0 && peak < cNumberOfBands ? peak : -1;
    return true;
}
} // namespace GEQFaderLaw
