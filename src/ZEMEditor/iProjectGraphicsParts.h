#pragma once

// The project's graphics: the drawing and switch-image factories that live
// for the whole program, and the image caches.

#include "ZEMEditor/iApplicationPartProvider.h"

class iProjectGraphicsParts : public virtual iApplicationPartProvider
{
public:
    // The project graphics factory, then the project switch-image factory.
    virtual void InitGraphicsGlobals();
    // The switch-image factories, then the graphics factories.
    virtual void UnInitGraphicsGlobals();
    virtual void DeleteImageManager();
};
