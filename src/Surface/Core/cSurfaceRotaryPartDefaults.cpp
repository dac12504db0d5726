// The surface root's rotary board hook.

#include "Surface/Core/cRotaryUSBDriver.h"
#include "Surface/Core/cSurfacePartFactory.h"
#include "Surface/Core/cSwitchLEDUSBDriver.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

iSurfaceLockablePart* cSurfacePartFactory::CreateRotaryDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                              cUSBManager& processingBoard,
                                                              iSurfaceLockablePart* switchLEDDriver)
{
    // The key-and-LED driver is null when the root runs without that board's driver.
    auto* switchLEDs = dynamic_cast<cSwitchLEDUSBDriver*>(switchLEDDriver);
    cSurfaceHardwareDiscoveryBase chosen;
    return new cRotaryUSBDriver(SurfaceModelOf(discovery, chosen), &processingBoard, switchLEDs);
}
