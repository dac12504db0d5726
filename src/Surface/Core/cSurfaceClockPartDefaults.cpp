// The part factory's defaults for the drivers that make the surface's clock,
// sample-rate and output-polarity objects. Until the clock drivers exist,
// each of their defaults builds the driver's network objects alone, without
// a driver, at the driver's place in the root's build order (which is also
// where the objects take their battery-backed regions). The output polarity
// comes with the local channel map, which exists.

#include "Surface/Core/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/cSurfaceClockSettings.h"
#include "Surface/Core/cSurfacePartFactory.h"

#include <memory>

namespace SurfaceClockPartDefaults
{
// A driver's place held by the one object it would make.
template<class tInterface, class tObject>
class cObjectOnlyPart : public tInterface
{
public:
    explicit cObjectOnlyPart(tObject* object)
        : mObject(object)
    {
    }
    tObject& Object() { return *mObject; }

private:
    std::unique_ptr<tObject> mObject;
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

iSurfacePart* cSurfacePartFactory::CreateAESSampleRateDriver(cUSBManager&, cNonVolatileStorageManager& storage)
{
    using namespace SurfaceClockPartDefaults;
    return new cObjectOnlyPart<iSurfacePart, cSurfaceAESSampleRateSelector>(
        new cSurfaceAESSampleRateSelector(storage, nullptr));
}

iSurfaceMicPrePart* cSurfacePartFactory::CreateMicPreDriver(cUSBManager&, cNonVolatileStorageManager&,
                                                            iSurfaceChannelMapPart*)
{
    using namespace SurfaceClockPartDefaults;
    return new cObjectOnlyPart<iSurfaceMicPrePart, cSurfaceDigitalSampleRateController>(
        new cSurfaceDigitalSampleRateController(nullptr));
}

iSurfacePart* cSurfacePartFactory::CreateClockSourceDriver(cUSBManager&)
{
    using namespace SurfaceClockPartDefaults;
    return new cObjectOnlyPart<iSurfacePart, cSurfaceClockSourceSync>(
        new cSurfaceClockSourceSync(nullptr, GetEnginePrefix().c_str()));
}

iSurfacePart* cSurfacePartFactory::CreateWordClockOutDriver(cUSBManager&)
{
    using namespace SurfaceClockPartDefaults;
    return new cObjectOnlyPart<iSurfacePart, cSurfaceWordClockOutSync>(
        new cSurfaceWordClockOutSync(nullptr, GetEnginePrefix().c_str()));
}
