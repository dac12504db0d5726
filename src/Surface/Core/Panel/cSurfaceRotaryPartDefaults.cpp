// The rotaries' defaults: the rotary board's driver and the soft rotaries.

#include "Surface/Core/Panel/iSurfaceRotaryParts.h"

#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Panel/cRotaryUSBDriver.h"
#include "Surface/Core/Panel/cSoftRotaryControlManager.h"
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

iSurfaceLockablePart* iSurfaceRotaryParts::CreateRotaryDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                              cUSBManager& processingBoard,
                                                              iSurfaceLockablePart* switchLEDDriver)
{
    // The key-and-LED driver is null when the root runs without that board's driver.
    auto* switchLEDs = dynamic_cast<cSwitchLEDUSBDriver*>(switchLEDDriver);
    cSurfaceHardwareDiscoveryBase chosen;
    return new cRotaryUSBDriver(SurfaceModelOf(discovery, chosen), &processingBoard, switchLEDs);
}

iSurfaceSoftRotaryPart* iSurfaceRotaryParts::CreateSoftRotaryManager(cNonVolatileStorageManager& storage,
                                                                     cZEMSurfaceSceneManager* sceneManager)
{
    // Without scene updates nothing is ever in an update's scope.
    static const cSurfaceSceneSafesOrRecallFilter noScope;
    return new cSoftRotaryControlManager(storage, sceneManager ? sceneManager->UpdateFilter() : noScope);
}
