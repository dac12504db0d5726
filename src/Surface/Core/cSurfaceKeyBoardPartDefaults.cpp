// The part factory's defaults for the key-and-LED board and its neighbours:
// the board's driver (every panel key, LED and meter over the panel image),
// the LED brightness driver with "LED Brightness", and the surface's MAC
// address values.

#include "Surface/Core/cLEDBrightnessUSBDriver.h"
#include "Surface/Core/cSurfaceMacAddressManager.h"
#include "Surface/Core/cSurfacePartFactory.h"
#include "Surface/Core/cSwitchLEDUSBDriver.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

iSurfaceLockablePart* cSurfacePartFactory::CreateSwitchLEDDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                                 cUSBManager& processingBoard, bool keltSurface)
{
    cSurfaceHardwareDiscoveryBase chosen;
    return new cSwitchLEDUSBDriver(SurfaceModelOf(discovery, chosen), &processingBoard, keltSurface);
}

iSurfaceLEDBrightnessPart* cSurfacePartFactory::CreateLEDBrightnessDriver(cUSBManager& processingBoard,
                                                                          cNonVolatileStorageManager& storage)
{
    return new cLEDBrightnessUSBDriver(&processingBoard, storage);
}

iSurfacePart* cSurfacePartFactory::CreateMacAddressManager(cUSBManager& audioBoard)
{
    return new cSurfaceMacAddressManager(&audioBoard);
}
