// The keys' defaults: the key-and-LED board's driver (every panel key, LED
// and meter over the panel image), the LED brightness driver with "LED
// Brightness", and the switch manager.

#include "Surface/Core/iSurfaceKeyParts.h"

#include "Surface/Core/cLEDBrightnessUSBDriver.h"
#include "Surface/Core/cSurfacePanelSettings.h"
#include "Surface/Core/cSwitchLEDUSBDriver.h"
#include "Surface/Core/iSurfaceBoardParts.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

iSurfaceLockablePart* iSurfaceKeyParts::CreateSwitchLEDDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                              cUSBManager& processingBoard, bool keltSurface)
{
    cSurfaceHardwareDiscoveryBase chosen;
    return new cSwitchLEDUSBDriver(SurfaceModelOf(discovery, chosen), &processingBoard, keltSurface);
}

iSurfaceLEDBrightnessPart* iSurfaceKeyParts::CreateLEDBrightnessDriver(cUSBManager& processingBoard,
                                                                       cNonVolatileStorageManager& storage)
{
    return new cLEDBrightnessUSBDriver(&processingBoard, storage);
}

iSurfacePart* iSurfaceKeyParts::CreateSwitchManager()
{
    return new cSurfaceSwitchManager();
}
