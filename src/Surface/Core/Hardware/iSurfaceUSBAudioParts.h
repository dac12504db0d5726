#pragma once

// What USB audio builds for the surface root: the USB-key audio driver and
// the talkback settings.

#include "Surface/Core/Root/iSurfacePart.h"

class cNonVolatileStorageManager;
class cUSBManager;

class iSurfaceUSBAudioParts
{
public:
    virtual ~iSurfaceUSBAudioParts() = default;

    // Builds "Talkback Settings" on the switch/LED driver.
    virtual iSurfacePart* CreateTalkbackSettings(iSurfaceLockablePart* switchLEDDriver,
                                                 cNonVolatileStorageManager& storage);
    // Builds the USB-key audio driver with its "Surface USB Audio Manager".
    virtual iSurfacePart* CreateUSBAudioDriver(cUSBManager& audioBoard);
};
