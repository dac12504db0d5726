// The part factory's default for the strip-display boards: one driver per
// four strips, on the processing board's bus manager.

#include "Surface/Core/cDisplayADriver.h"
#include "Surface/Core/cSurfacePartFactory.h"

iSurfaceDisplayPart* cSurfacePartFactory::CreateDisplayDriver(cUSBManager& processingBoard, UBYTE address)
{
    return new cDisplayADriver(&processingBoard, address);
}
