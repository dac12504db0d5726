/*
 * Turns a gain-reduction value into a number of lit LEDs. NewMeterValueLog has LEDCount look the
 * value up in the table for six or four LEDs and passes the count to the driver for its strip;
 * without a driver the value is dropped.
 */
#include "Surface/Core/Strips/cChannelGRMeterDisplay.h"

#include "Surface/Core/Strips/iChannelStripParts.h"

#include <cstddef>

namespace ChannelGRMeterDetail
{
// The lowest reduction (1/256 dB) that still lights n LEDs, for n = 0, 1, ...
constexpr SWORD cSixLEDFloors[] = {-256, -768, -1280, -2048, -4096, -5120};
constexpr SWORD cFourLEDFloors[] = {-256, -768, -1536, -3072};

// The floors must descend, as counting stops at the first one the value is not below. -1400 lights
// three of six LEDs but two of four; -256 itself lights none.
template<std::size_t N>
UBYTE CountFor(SWORD value, const SWORD (&floors)[N])
{
    UBYTE count = 0;
    while (count < N && value < floors[count])
        ++count;
    return count;
}
} // namespace ChannelGRMeterDetail

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char* name, iStripLEDDriver* driver, UBYTE strip, bool reduced)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0)
    , mDriver(driver)
    , mStrip(strip)
    , mReduced(reduced)
{
}

cChannelGRMeterDisplay::~cChannelGRMeterDisplay() = default;

UBYTE cChannelGRMeterDisplay::LEDCount(SWORD value, bool reduced)
{
    return reduced ? ChannelGRMeterDetail::CountFor(value, ChannelGRMeterDetail::cFourLEDFloors)
                   : ChannelGRMeterDetail::CountFor(value, ChannelGRMeterDetail::cSixLEDFloors);
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD value, SWORD /*peak*/)
{
    if (mDriver)
        mDriver->SetGRMeterLEDs(mStrip, LEDCount(value, mReduced));
}
