#pragma once

// What the mix engine builds for the application: the part factory the
// engine root takes its audio core and processor access from.

#include "ZEMEditor/iApplicationPartProvider.h"

class cYKBoxPartFactory;

class iEngineRootParts : public virtual iApplicationPartProvider
{
public:
    // Null: the engine root's own defaults.
    virtual cYKBoxPartFactory* EngineParts() { return nullptr; }
};
