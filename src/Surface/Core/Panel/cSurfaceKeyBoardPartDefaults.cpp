// The keys' defaults: the key-and-LED board's driver (every panel key, LED
// and meter over the panel image), the LED brightness driver with "LED
// Brightness", and the switch manager.

#include "Surface/Core/Panel/iSurfaceKeyParts.h"

#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Panel/cLEDBrightnessUSBDriver.h"
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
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
