/*
 * Turns parameter words into short strip texts and bar lengths, with no state kept between calls.
 * Both gain functions handle the off word before converting and read the converted gain in steps
 * of 1/256 dB, but GainToString lets the print round while GainValueText truncates first.
 */
#include "Surface/Core/Strips/cChannelStripText.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"

#include <cmath>
#include <cstdio>

bool cChannelStripText::GainToString(UWORD gain, char* out, std::size_t size)
{
    // Five characters and the terminator need six bytes.
    if (!out || size <= 5)
    {
        KV_ERR("OutputSize too small");
        return false;
    }
    if (gain == GAIN_WORD_OFF)
        std::snprintf(out, size, "-Inf ");
    else
        std::snprintf(out, size, "%5.1f", static_cast<double>(static_cast<float>(UWORDToGain(gain)) / 256.0f));
    return true;
}

void cChannelStripText::GainValueText(UWORD gain, char (&out)[cTextSize])
{
    if (gain == GAIN_WORD_OFF)
    {
        std::snprintf(out, sizeof(out), "-Inf ");
        return;
    }
    const float db = static_cast<float>(UWORDToGain(gain)) / 256.0f;
    // Truncating first keeps the print from rounding: -3.27 dB becomes -32.7, then -32, and shows
    // as -3.2, not -3.3.
    float shown = std::trunc(db * 10.0f) / 10.0f;
    // A reading just below zero is shown as zero, never as "-0.1" or "-0.0".
    if (shown == 0.0f || shown == -0.1f)
        shown = 0.0f;
    std::snprintf(out, sizeof(out), "%5.1f", static_cast<double>(shown));
}

void cChannelStripText::PanValueText(UWORD pan, char (&out)[cTextSize])
{
    if (pan > cPanCentre)
        std::snprintf(out, sizeof(out), "R   %2u", static_cast<unsigned>(pan - cPanCentre));
    else if (pan == cPanCentre)
        std::snprintf(out, sizeof(out), "     0");
    else
        std::snprintf(out, sizeof(out), "L   %2u", static_cast<unsigned>(cPanCentre - pan));
}

void cChannelStripText::FrequencyValueText(UWORD word, char (&out)[cTextSize])
{
    // Adding 0.5 and flooring rounds halves up before the text is made: 1256 Hz shows as 1.26k.
    const double hz = UWORDToFreq(word);
    if (hz >= 1000.0)
        std::snprintf(out, sizeof(out), "%.2fk", std::floor(hz / 1000.0 * 100.0 + 0.5) / 100.0);
    else if (hz >= 100.0)
        std::snprintf(out, sizeof(out), "%d", static_cast<int>(hz + 0.5));
    else
        std::snprintf(out, sizeof(out), "%.1f", std::floor(hz * 10.0 + 0.5) / 10.0);
}

UBYTE cChannelStripText::CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool coarse)
{
    if (coarse)
        value &= 0xFFF0;
    // An inverted range must leave here: with upper one below lower, the span would be 0 and the
    // division would fail.
    if (value < lower || upper < lower)
        return 0;
    // Whole-number arithmetic: a float quotient can fall just short of a
    // whole segment at the segment edges.
    const unsigned long span = static_cast<unsigned long>(upper - lower) + 1;
    // Within the range the result stays below 31: for pan 0 to 74 the span is 75, so 37 gives 1147
    // / 75 = 15 and 74 gives 30.
    return static_cast<UBYTE>((static_cast<unsigned long>(value - lower) * 31UL) / span);
}
