// The part factory's defaults for the surface's banks and processing section.

#include "Surface/Core/cPreAmpOptionDiscovery.h"
#include "Surface/Core/cSurfacePartFactory.h"

iSurfacePart* cSurfacePartFactory::CreatePreAmpOptionDiscovery(const char* enginePrefix, cSurface* root)
{
    return new cPreAmpOptionDiscovery(enginePrefix, root);
}
