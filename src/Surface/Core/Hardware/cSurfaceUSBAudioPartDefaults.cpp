// The part factory's defaults for the talkback settings, on the key-and-LED
// board's driver, and the USB-key audio driver, which builds "Surface USB
// Audio Manager".

#include "Surface/Core/Hardware/iSurfaceUSBAudioParts.h"

#include "Surface/Core/Hardware/cSurfaceUSBAudioDriver.h"
#include "Surface/Core/Hardware/cTalkbackSettings.h"

iSurfacePart* iSurfaceUSBAudioParts::CreateTalkbackSettings(iSurfaceLockablePart* switchLEDDriver,
                                                            cNonVolatileStorageManager& storage)
{
    return new cTalkbackSettings(storage, dynamic_cast<iTalkbackSwitchDriver*>(switchLEDDriver));
}

iSurfacePart* iSurfaceUSBAudioParts::CreateUSBAudioDriver(cUSBManager& audioBoard)
{
    return new cSurfaceUSBAudioDriver(&audioBoard);
}
