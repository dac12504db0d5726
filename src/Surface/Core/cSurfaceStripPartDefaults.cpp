// The part factory's defaults for the panel boards the strips write to. Until
// the boards' drivers exist, each default builds a driver that keeps what the
// strips show (texts, icons, bars, backlights, peak and gain-reduction LEDs)
// and logs every call, so the surface without boards and its tests read the
// strips back.

#include "Surface/Core/cOfflineStripDrivers.h"
#include "Surface/Core/cSurfacePartFactory.h"

namespace SurfaceStripPartDefaults
{
struct sStripCount
{
    int mUnitType;
    UBYTE mStrips;
};
// The strips of each panel.
constexpr sStripCount cStripCounts[] = {{8, 20}, {9, 28}, {10, 36}, {11, 12}, {12, 20}, {13, 24}};
// An unknown panel gets as many as the largest.
constexpr UBYTE cMostStrips = 36;

UBYTE StripsOf(int unitType)
{
    for (const sStripCount& count : cStripCounts)
        if (count.mUnitType == unitType)
            return count.mStrips;
    return cMostStrips;
}
} // namespace SurfaceStripPartDefaults

iSurfaceLockablePart* cSurfacePartFactory::CreateSwitchLEDDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                                 cUSBManager& /*processingBoard*/, bool keltSurface)
{
    const int unitType = discovery ? discovery->GetUnitType() : GetUnitType();
    // The compact panels have the reduced gain-reduction meters.
    return new cOfflineStripLEDDriver(SurfaceStripPartDefaults::StripsOf(unitType), keltSurface);
}

iSurfaceDisplayPart* cSurfacePartFactory::CreateDisplayDriver(cUSBManager& /*processingBoard*/, UBYTE /*address*/)
{
    return new cOfflineStripDisplayDriver();
}
