// The user files' defaults: the managers that keep the custom meter layouts,
// the preferences, the processing libraries and the quick names.

#include "Surface/Core/UserFiles/iSurfaceUserFileParts.h"

#include "Surface/Core/UserFiles/cCustomMeteringManager.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "Surface/Core/UserFiles/cPreferencesManager.h"
#include "Surface/Core/UserFiles/cQuickNameManager.h"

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
