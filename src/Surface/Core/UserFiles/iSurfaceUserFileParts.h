#pragma once

// What the user files build for the surface root in its second build phase:
// the managers of the custom meter layouts, the preferences, the processing
// libraries and the quick names.

#include "Surface/Core/Root/iSurfacePart.h"

class iSceneControllerPreferences;

// "Preferences Manager": what the scene controller reads of it.
class iSurfacePreferencesPart : public iSurfacePart
{
public:
    virtual const iSceneControllerPreferences* GetSceneControllerPreferences() const { return nullptr; }
};

class iSurfaceUserFileParts
{
public:
    virtual ~iSurfaceUserFileParts() = default;

    // Builds "Custom Metering Manager Name" on the custom meter layout files.
    virtual iSurfacePart* CreateCustomMeteringManager();
    // Builds "Preferences Manager" on the preferences file.
    virtual iSurfacePreferencesPart* CreatePreferencesManager();
    // Builds "Library File Manager" on the library files.
    virtual iSurfacePart* CreateLibraryFileManager();
    // Builds "Quick Name Manager" on the quick-name file.
    virtual iSurfacePart* CreateQuickNameManager();
};
