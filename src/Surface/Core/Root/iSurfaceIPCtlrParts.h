#pragma once

// What the IP controllers build for the surface root: the holder of the
// surface's IP controller managers.

#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;
struct sIPControllersSceneSafeRecallFilter;

// "Surface IP Ctlr Manager Holder".
class iSurfaceIPCtlrHolderPart : public iSurfacePart
{
public:
    virtual void MixerConfigurationChanged(bool showRecall) {}
    virtual void InputConfigurationChanged() {}
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) {}
};

class iSurfaceIPCtlrParts
{
public:
    virtual ~iSurfaceIPCtlrParts() = default;

    // Builds "Surface IP Ctlr Manager Holder".
    virtual iSurfaceIPCtlrHolderPart* CreateIPCtlrHolder(cNonVolatileStorageManager& storage);
};
