/*
 * Stands in for the strip hardware by keeping the last shown state of each strip in memory, next
 * to a text log of the calls. Each setter logs its raw arguments first and only then checks the
 * strip and stores a limited value, so the log tells what was asked for and the strip state what
 * would be visible. The display driver reaches its strips through Find, and its five bar calls all
 * end in Eyebrow; the LED driver checks against the number of strips given at construction.
 */
#include "Surface/Core/Strips/cOfflineStripDrivers.h"

#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cstdio>

namespace OfflineStripDriversDetail
{
// A negative b or c marks an argument that was not given, so zero and false are still printed:
// SetDCA at position 3 with false logs "SetDCA(3,0)".
std::string Call(const char* name, int a, int b = -1, int c = -1)
{
    char text[64];
    if (c >= 0)
        std::snprintf(text, sizeof(text), "%s(%d,%d,%d)", name, a, b, c);
    else if (b >= 0)
        std::snprintf(text, sizeof(text), "%s(%d,%d)", name, a, b);
    else
        std::snprintf(text, sizeof(text), "%s(%d)", name, a);
    return text;
}
} // namespace OfflineStripDriversDetail

cOfflineStripDisplayDriver::sStrip* cOfflineStripDisplayDriver::Find(UBYTE position, const char* call)
{
    if (position < cStripsPerBoard)
        return &mStrips[position];
    KV_ERR("%s: unknown LCD position %u", call, static_cast<unsigned>(position));
    return nullptr;
}

const cOfflineStripDisplayDriver::sStrip& cOfflineStripDisplayDriver::Strip(UBYTE position) const
{
    // Static because the caller receives a reference, which must outlive this call. A read off the
    // board is not traced.
    static const sStrip empty;
    return position < cStripsPerBoard ? mStrips[position] : empty;
}

void cOfflineStripDisplayDriver::SetText(UBYTE position, eLCDRect line, const char* text, UBYTE /*xOffset*/,
                                         UBYTE /*yOffset*/)
{
    // A null text counts as empty, since a std::string must not be built from a null pointer.
    const std::string shown = text ? text : "";
    mCalls.push_back("SetText(" + std::to_string(position) + "," + std::to_string(line) + ",\"" + shown + "\")");
    sStrip* strip = Find(position, "SetText");
    if (!strip || line < 0 || line >= cNumberOfLines)
        return;
    strip->mLines[line] = shown.substr(0, static_cast<size_t>(cLineWidths[line]));
}

void cOfflineStripDisplayDriver::SetIcon(UBYTE position, eLCDIcon icon, bool on)
{
    mCalls.push_back(OfflineStripDriversDetail::Call("SetIcon", position, icon, on));
    sStrip* strip = Find(position, "SetIcon");
    if (strip && icon >= 0 && icon < cNumberOfIcons)
        strip->mIcons[icon] = on;
}

void cOfflineStripDisplayDriver::SetDCA(UBYTE position, bool on)
{
    mCalls.push_back(OfflineStripDriversDetail::Call("SetDCA", position, on));
    // Writes the same flag as SetIcon with eLCDIconDCA, so the later of the two calls wins.
    if (sStrip* strip = Find(position, "SetDCA"))
        strip->mIcons[eLCDIconDCA] = on;
}

void cOfflineStripDisplayDriver::Eyebrow(UBYTE position, eLowerDisplayType type, UBYTE segments, const char* call)
{
    mCalls.push_back(OfflineStripDriversDetail::Call(call, position, segments));
    if (sStrip* strip = Find(position, call))
    {
        strip->mEyebrow = type;
        // Only the stored count is limited; the log above keeps the count as asked.
        strip->mSegments = std::min(segments, cMaxSegments);
    }
}

void cOfflineStripDisplayDriver::EyebrowOff(UBYTE position)
{
    mCalls.push_back(OfflineStripDriversDetail::Call("EyebrowOff", position));
    if (sStrip* strip = Find(position, "EyebrowOff"))
    {
        strip->mEyebrow = LOWER_DISPLAY_OFF;
        strip->mSegments = 0;
    }
}

void cOfflineStripDisplayDriver::ShowGain(UBYTE position, UBYTE segments)
{
    Eyebrow(position, LOWER_DISPLAY_GAIN, segments, "ShowGain");
}

void cOfflineStripDisplayDriver::ShowTrim(UBYTE position, UBYTE segments)
{
    Eyebrow(position, LOWER_DISPLAY_TRIM, segments, "ShowTrim");
}

void cOfflineStripDisplayDriver::ShowPan(UBYTE position, UBYTE segments)
{
    Eyebrow(position, LOWER_DISPLAY_PAN, segments, "ShowPan");
}

void cOfflineStripDisplayDriver::ShowLev(UBYTE position, UBYTE segments)
{
    Eyebrow(position, LOWER_DISPLAY_LEVEL, segments, "ShowLev");
}

void cOfflineStripDisplayDriver::ShowGeneric(UBYTE position, UBYTE segments)
{
    Eyebrow(position, LOWER_DISPLAY_GENERIC, segments, "ShowGeneric");
}

cOfflineStripLEDDriver::cOfflineStripLEDDriver(UBYTE numberOfStrips, bool reduced)
    : mReduced(reduced)
    , mStrips(numberOfStrips)
{
}

void cOfflineStripLEDDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour)
{
    mCalls.push_back(OfflineStripDriversDetail::Call("SetLCDisplayColour", strip, colour));
    if (strip >= mStrips.size())
    {
        KV_ERR("Unknown Strip ID %d", strip);
        return;
    }
    // Only the low three bits are kept: a colour value of 9 is stored as 1 but logged as 9.
    mStrips[strip].mBacklight = static_cast<eLCDBacklightColours>(colour & 0x07);
}

void cOfflineStripLEDDriver::SetChannelPeakLED(UBYTE strip, bool on)
{
    mCalls.push_back(OfflineStripDriversDetail::Call("SetChannelPeakLED", strip, on));
    if (strip >= mStrips.size())
    {
        KV_ERR("Unknown Strip ID %d", strip);
        return;
    }
    mStrips[strip].mPeak = on;
}

void cOfflineStripLEDDriver::SetGRMeterLEDs(UBYTE strip, UBYTE count)
{
    mCalls.push_back(OfflineStripDriversDetail::Call("SetGRMeterLEDs", strip, count));
    if (strip >= mStrips.size())
    {
        KV_ERR("Unknown GR MeterID %d", strip);
        return;
    }
    // A count of 5 is stored as 5 on a full surface and as 4 on a reduced one.
    mStrips[strip].mGRLEDs = std::min(count, mReduced ? cReducedGRLEDs : cFullGRLEDs);
}

eLCDBacklightColours cOfflineStripLEDDriver::GetBacklight(UBYTE strip) const
{
    // The setters trace an unknown strip, but reads just answer dark.
    return strip < mStrips.size() ? mStrips[strip].mBacklight : eLCDBacklightOff;
}

bool cOfflineStripLEDDriver::GetPeakLED(UBYTE strip) const
{
    return strip < mStrips.size() && mStrips[strip].mPeak;
}

UBYTE cOfflineStripLEDDriver::GetGRLEDs(UBYTE strip) const
{
    return strip < mStrips.size() ? mStrips[strip].mGRLEDs : 0;
}
