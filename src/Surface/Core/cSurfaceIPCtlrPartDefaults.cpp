// The part factory's default for the surface's IP-controller holder.

#include "Surface/Core/cIPCtlrSurfaceManager.h"
#include "Surface/Core/cSurfacePartFactory.h"

iSurfaceIPCtlrHolderPart* cSurfacePartFactory::CreateIPCtlrHolder(cNonVolatileStorageManager& storage)
{
    return new cIPCtlrSurfaceManagerHolder(cIPCtlrSurfaceManagerHolder::cObjectName, storage);
}
