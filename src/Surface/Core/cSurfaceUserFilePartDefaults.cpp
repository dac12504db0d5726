// The part factory's defaults for the surface's user-file managers that keep
// the custom meter layouts and the processing libraries.

#include "Surface/Core/cCustomMeteringManager.h"
#include "Surface/Core/cLibraryFileManager.h"
#include "Surface/Core/cSurfacePartFactory.h"

iSurfacePart* cSurfacePartFactory::CreateCustomMeteringManager()
{
    return new cCustomMeteringManager();
}

iSurfacePart* cSurfacePartFactory::CreateLibraryFileManager()
{
    return new cLibraryFileManager();
}
