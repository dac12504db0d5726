// The user files' defaults: the managers that keep the custom meter layouts,
// the preferences, the processing libraries and the quick names.

#include "Surface/Core/iSurfaceUserFileParts.h"

#include "Surface/Core/cCustomMeteringManager.h"
#include "Surface/Core/cLibraryFileManager.h"
#include "Surface/Core/cPreferencesManager.h"
#include "Surface/Core/cQuickNameManager.h"

iSurfacePart* iSurfaceUserFileParts::CreateCustomMeteringManager()
{
    return new cCustomMeteringManager();
}

iSurfacePart* iSurfaceUserFileParts::CreateLibraryFileManager()
{
    return new cLibraryFileManager();
}

iSurfacePreferencesPart* iSurfaceUserFileParts::CreatePreferencesManager()
{
    return new cPreferencesManager();
}

iSurfacePart* iSurfaceUserFileParts::CreateQuickNameManager()
{
    return new cQuickNameManager();
}
