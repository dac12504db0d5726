#pragma once

// What the displays build for the surface root: the strip-display boards,
// the screen state echo and the external screen.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cSurface;
class cUSBManager;

class iSurfaceDisplayPart : public iSurfacePart
{
public:
    virtual void InitaliseDisplay() {}
};

class iSurfaceDisplayParts
{
public:
    virtual ~iSurfaceDisplayParts() = default;

    // Builds the strip-display board driver for four strips, its board
    // address byte given.
    virtual iSurfaceDisplayPart* CreateDisplayDriver(cUSBManager& processingBoard, UBYTE address);
    // Build "Surface Screen State Echo" and "External Screen Settings".
    virtual iSurfacePart* CreateScreenStateEcho();
    virtual iSurfacePart* CreateExternalScreen(cSurface* root);
};
