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
    if (const auto* model = dynamic_cast<const cSurfaceHardwareDiscoveryBase*>(discovery))
        return new cSwitchLEDUSBDriver(*model, &processingBoard, keltSurface);
    // A discovery that is no model, or none: its unit type, or else the
    // offline system's chosen model.
    cSurfaceHardwareDiscoveryBase chosen;
    chosen.SetUnitType(static_cast<eUnitType>(discovery ? discovery->GetUnitType() : GetUnitType()));
    return new cSwitchLEDUSBDriver(chosen, &processingBoard, keltSurface);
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
