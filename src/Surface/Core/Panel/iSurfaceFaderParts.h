#pragma once

// What the motor faders build for the surface root: one board driver per
// bank that has a fader board, and the fader calibration.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;
class cSurface;
class cUSBManager;

class iSurfaceFaderParts
{
public:
    virtual ~iSurfaceFaderParts() = default;

    // bank: 0 left, 1 middle, 2 right.
    // Builds the bank's motor-fader board driver where the model has that board.
    virtual iSurfaceLockablePart* CreateMotorFaderDriver(iSurfaceHardwareDiscoveryPart* discovery, cUSBManager& board,
                                                         cNonVolatileStorageManager& storage, UBYTE bank);
    // Second build phase: builds "Fader Calibration Manager" on the root's
    // motor-fader drivers.
    virtual iSurfacePart* CreateFaderCalibrationManager(cSurface* root);
};
