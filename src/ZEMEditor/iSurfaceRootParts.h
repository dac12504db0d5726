#pragma once

// What the surface builds for the application: the part factory the surface
// root takes its logic managers from.

#include "ZEMEditor/iApplicationPartProvider.h"

class cSurfacePartFactory;

class iSurfaceRootParts : public virtual iApplicationPartProvider
{
public:
    // Null: the surface root's own defaults.
    virtual cSurfacePartFactory* SurfaceParts() { return nullptr; }
};
