// The part factory's defaults for the talkback settings and the USB audio
// board driver. Until the panel drivers exist, each builds its object at the
// driver's place in the root's build order, without a driver.

#include "Surface/Core/cSurfacePartFactory.h"
#include "Surface/Core/cTalkbackSettings.h"
#include "Surface/Core/cUSBAudioSurfaceNetObject.h"

iSurfacePart* cSurfacePartFactory::CreateTalkbackSettings(iSurfaceLockablePart* switchLEDDriver,
                                                          cNonVolatileStorageManager& storage)
{
    return new cTalkbackSettings(storage, dynamic_cast<iTalkbackSwitchDriver*>(switchLEDDriver));
}

iSurfacePart* cSurfacePartFactory::CreateUSBAudioDriver(cUSBManager&)
{
    return new cUSBAudioSurfaceNetObject(cUSBAudioSurfaceNetObject::cName, nullptr);
}
