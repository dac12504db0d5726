// The part factory's default for the surface's IP-controller holder.

#include "Surface/Core/Root/iSurfaceIPCtlrParts.h"

#include "Surface/Core/Root/cIPCtlrSurfaceManager.h"

iSurfaceIPCtlrHolderPart* iSurfaceIPCtlrParts::CreateIPCtlrHolder(cNonVolatileStorageManager& storage)
{
    return new cIPCtlrSurfaceManagerHolder(cIPCtlrSurfaceManagerHolder::cObjectName, storage);
}
