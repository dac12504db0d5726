// The displays' defaults: the strip-display boards (one driver per four
// strips, on the processing board's bus manager), the screen state echo and
// the external screen.

#include "Surface/Core/Panel/iSurfaceDisplayParts.h"

#include "Surface/Core/Panel/cDisplayADriver.h"
#include "Surface/Core/Root/cExternalScreenNetObject.h"

iSurfaceDisplayPart* iSurfaceDisplayParts::CreateDisplayDriver(cUSBManager& processingBoard, UBYTE address)
{
    return new cDisplayADriver(&processingBoard, address);
}

iSurfacePart* iSurfaceDisplayParts::CreateScreenStateEcho()
{
    return new cScreenStateEcho();
}

iSurfacePart* iSurfaceDisplayParts::CreateExternalScreen(cSurface* root)
{
    return new cExternalScreenNetObject("External Screen Settings", root);
}
