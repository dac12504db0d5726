#pragma once

// What the rotaries build for the surface root: the rotary board's driver
// with every encoder of the model, and the soft rotaries.

#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;
class cUSBManager;
class cZEMSurfaceSceneManager;
struct sSoftRotarySceneSafeRecallFilters;

class iSurfaceSoftRotaryPart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(const sSoftRotarySceneSafeRecallFilters& filter) {}
};

class iSurfaceRotaryParts
{
public:
    virtual ~iSurfaceRotaryParts() = default;

    // Builds the rotary board's driver with every encoder of the model.
    virtual iSurfaceLockablePart* CreateRotaryDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                     cUSBManager& processingBoard,
                                                     iSurfaceLockablePart* switchLEDDriver);
    // sceneManager: whose scene-update scope the soft rotaries follow; null
    // while the surface has none. Builds "Soft Rotaries Control Manager".
    virtual iSurfaceSoftRotaryPart* CreateSoftRotaryManager(cNonVolatileStorageManager& storage,
                                                            cZEMSurfaceSceneManager* sceneManager);
};
