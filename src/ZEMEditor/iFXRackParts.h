#pragma once

// What the FX rack's user interface keeps process-wide: its font manager,
// which follows the screen scaling.

#include "ZEMEditor/iApplicationPartProvider.h"

class iFXRackParts : public virtual iApplicationPartProvider
{
public:
    virtual void InitFonts(float fontScale) {}
    virtual void CleanupFonts() {}
};
