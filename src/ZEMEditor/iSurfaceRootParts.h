#pragma once

// What the surface builds for the application: the part factory the surface
// root takes its logic managers from.

#include "ZEMEditor/iApplicationPartProvider.h"

class cSurfaceRootPartFactory;

class iSurfaceRootParts : public virtual iApplicationPartProvider
{
public:
    // Null: the surface root's own defaults.
    virtual cSurfaceRootPartFactory* SurfaceParts() { return nullptr; }
};
