// The part factory's defaults for the surface's clock drivers and its
// channel map: the AES sample rate, the clock source, the word-clock output
// and the word-clock BNC direction on the digital-audio board, and the local
// channel map with its output polarity.

#include "Surface/Core/Hardware/iSurfaceClockParts.h"

#include "ZEMCommon/cWordClockBNCController.h"
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Hardware/cSurfaceClockDrivers.h"

#include <memory>

namespace SurfaceClockPartDefaults
{
// The BNC direction object as a part the surface root owns.
class cWordClockBNCPart : public iSurfacePart
{
public:
    explicit cWordClockBNCPart(cWordClockBNCController* controller)
        : mController(controller)
    {
    }

private:
    std::unique_ptr<cWordClockBNCController> mController;
};
} // namespace SurfaceClockPartDefaults

iSurfaceChannelMapPart* iSurfaceClockParts::CreateChannelMapDriver(cUSBManager& audioBoard,
                                                                   cNonVolatileStorageManager& storage,
                                                                   cDravexStatusManager* surfaceStatus)
{
    // The local channel map owns "Surface Output Socket Polarity"; its
    // polarity regions are the map's only battery-backed ones.
    return new cSurfaceChannelMapperUSBDriver(&audioBoard, storage, surfaceStatus);
}

iSurfacePart* iSurfaceClockParts::CreateAESSampleRateDriver(cUSBManager& audioBoard,
                                                            cNonVolatileStorageManager& storage)
{
    return new cSurfaceAESSampleRateSelectorDriver(&audioBoard, storage);
}

iSurfacePart* iSurfaceClockParts::CreateClockSourceDriver(cUSBManager& audioBoard, const char* enginePrefix)
{
    return new cSurfaceClockSourceSelectorDriver(&audioBoard, enginePrefix);
}

iSurfacePart* iSurfaceClockParts::CreateWordClockOutDriver(cUSBManager& audioBoard, const char* enginePrefix)
{
    return new cSurfaceWordClockOutSelectorDriver(&audioBoard, enginePrefix);
}

iSurfacePart* iSurfaceClockParts::CreateWordClockBNCController(cUSBManager& audioBoard, const char* name, UBYTE pin,
                                                               cNonVolatileStorageManager& storage)
{
    using namespace SurfaceClockPartDefaults;
    return new cWordClockBNCPart(new cWordClockBNCController(&audioBoard, name, pin, storage));
}
