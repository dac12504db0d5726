// The part factory's defaults for the digital-audio board's status and
// preamp drivers: the high-speed link status, the mic preamps, the AES
// inputs and the power supplies.

#include "Surface/Core/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/cSurfaceDigitalInputDriver.h"
#include "Surface/Core/cSurfaceHSLinkStatusDriver.h"
#include "Surface/Core/cSurfaceMicPreDriver.h"
#include "Surface/Core/cSurfacePSUStatusMonitor.h"
#include "Surface/Core/cSurfacePartFactory.h"

iSurfaceHSLinkStatusPart* cSurfacePartFactory::CreateHSLinkStatusDriver(cUSBManager& audioBoard)
{
    return new cSurfaceHSLinkStatusDriver(&audioBoard);
}

iSurfaceMicPrePart* cSurfacePartFactory::CreateMicPreDriver(cUSBManager& audioBoard,
                                                            cNonVolatileStorageManager& storage,
                                                            iSurfaceChannelMapPart* channelMap)
{
    // The trims reach the surface channel map when it is the local one.
    auto* map = dynamic_cast<cSurfaceChannelMapperUSBDriver*>(channelMap);
    return new cSurfaceMicPreDriver(&audioBoard, storage, map ? &map->GetChannelMapper() : nullptr);
}

iSurfacePart* cSurfacePartFactory::CreateDigitalInputDriver(iSurfaceMicPrePart* micPre,
                                                            cNonVolatileStorageManager& storage)
{
    return new cSurfaceDigitalInputDriver(dynamic_cast<cSurfaceMicPreDriver*>(micPre), storage);
}

iSurfacePart* cSurfacePartFactory::CreatePSUStatusMonitor(cUSBManager& audioBoard)
{
    return new cSurfacePSUStatusMonitor(&audioBoard);
}
