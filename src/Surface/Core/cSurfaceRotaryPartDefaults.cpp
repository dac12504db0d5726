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
    if (const auto* model = dynamic_cast<const cSurfaceHardwareDiscoveryBase*>(discovery))
        return new cRotaryUSBDriver(*model, &processingBoard, switchLEDs);
    // A discovery that is no model, or none: its unit type, or else the
    // offline system's chosen model.
    cSurfaceHardwareDiscoveryBase chosen;
    chosen.SetUnitType(static_cast<eUnitType>(discovery ? discovery->GetUnitType() : GetUnitType()));
    return new cRotaryUSBDriver(chosen, &processingBoard, switchLEDs);
}
