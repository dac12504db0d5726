// The part factory's defaults for the surface's clock drivers and its
// channel map: the AES sample rate, the clock source, the word-clock output
// and the word-clock BNC direction on the digital-audio board, and the local
// channel map with its output polarity.

#include "DedodUri/Core/cWordClockBNCController.h"
#include "Surface/Core/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/cSurfaceClockDrivers.h"
#include "Surface/Core/cSurfacePartFactory.h"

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

iSurfaceChannelMapPart* cSurfacePartFactory::CreateChannelMapDriver(cUSBManager& audioBoard,
                                                                    cNonVolatileStorageManager& storage,
                                                                    cDravexStatusManager* surfaceStatus)
{
    // The local channel map owns "Surface Output Socket Polarity"; its
    // polarity regions are the map's only battery-backed ones.
    return new cSurfaceChannelMapperUSBDriver(&audioBoard, storage, surfaceStatus);
}

iSurfacePart* cSurfacePartFactory::CreateAESSampleRateDriver(cUSBManager& audioBoard,
                                                             cNonVolatileStorageManager& storage)
{
    return new cSurfaceAESSampleRateSelectorDriver(&audioBoard, storage);
}

iSurfacePart* cSurfacePartFactory::CreateClockSourceDriver(cUSBManager& audioBoard)
{
    return new cSurfaceClockSourceSelectorDriver(&audioBoard, GetEnginePrefix().c_str());
}

iSurfacePart* cSurfacePartFactory::CreateWordClockOutDriver(cUSBManager& audioBoard)
{
    return new cSurfaceWordClockOutSelectorDriver(&audioBoard, GetEnginePrefix().c_str());
}

iSurfacePart* cSurfacePartFactory::CreateWordClockBNCController(cUSBManager& audioBoard, const char* name, UBYTE pin,
                                                                cNonVolatileStorageManager& storage)
{
    using namespace SurfaceClockPartDefaults;
    return new cWordClockBNCPart(new cWordClockBNCController(&audioBoard, name, pin, storage));
}
