#pragma once

// What the keys build for the surface root: the key-and-LED board's driver
// with every panel key, LED and meter, the LED brightness, the switch
// manager, the home key and the soft keys.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;
class cUSBManager;
class cZEMSurfaceSceneManager;
struct sSoftkeySceneSafeRecallFilters;

class iSurfaceLEDBrightnessPart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(bool safe) {}
};

// The surface soft-key manager.
class iSurfaceSoftKeyPart : public iSurfacePart
{
public:
    virtual void MixerConfigurationChanged(bool showRecall) {}
    virtual void InputConfigurationChanged() {}
    // The 26 soft keys' flags.
    virtual void SetRecallFilter(const sSoftkeySceneSafeRecallFilters* softkeys) {}
};

class iSurfaceKeyParts
{
public:
    virtual ~iSurfaceKeyParts() = default;

    // First build phase.
    // Builds the key/LED board's driver with every panel key, LED and meter.
    virtual iSurfaceLockablePart* CreateSwitchLEDDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                        cUSBManager& processingBoard, bool keltSurface);
    // Builds the LED brightness driver with "LED Brightness".
    virtual iSurfaceLEDBrightnessPart* CreateLEDBrightnessDriver(cUSBManager& processingBoard,
                                                                 cNonVolatileStorageManager& storage);
    // Builds "Home Key Manager".
    virtual iSurfacePart* CreateHomeKeyManager();

    // Second build phase.
    // Builds "Surface Switch Manager".
    virtual iSurfacePart* CreateSwitchManager();
    // The root builds its own soft-key manager ("Surface Soft Controls") when
    // this gives null, as it does by default.
    virtual iSurfaceSoftKeyPart* CreateSoftKeyManager(cNonVolatileStorageManager& storage,
                                                      cZEMSurfaceSceneManager* sceneManager)
    {
        return nullptr;
    }
};
