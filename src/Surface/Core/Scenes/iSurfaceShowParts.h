#pragma once

// What the shows build for the surface root: the scene import, the
// south-screen layouts and the show file manager.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cSurface;
class cZEMSceneStorageManager;

// "Show File Manager".
class iSurfaceShowFilePart : public iSurfacePart
{
public:
    virtual void NewMixerConfiguration(bool showRecall) {}
    virtual void NewInputConfiguration() {}
};

class iSurfaceShowParts
{
public:
    virtual ~iSurfaceShowParts() = default;

    // First build phase: builds "Scene Import Manager".
    virtual iSurfacePart* CreateSceneImportManager(cZEMSceneStorageManager* importStore);
    // Second build phase. screen: 0 processing, 1 settings.
    // Builds the south-screen layout manager.
    virtual iSurfacePart* CreateSouthConfigManager(const char* name, UBYTE screen);
    // When the surface application state becomes connected: builds "Show
    // File Manager".
    virtual iSurfaceShowFilePart* CreateShowFileManager(cSurface* root);
};
