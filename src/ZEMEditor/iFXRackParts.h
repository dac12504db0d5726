#pragma once

// What the FX rack's user interface keeps process-wide: its font manager,
// which follows the screen scaling.

#include "ZEMEditor/iApplicationPartProvider.h"

class iFXRackParts : public virtual iApplicationPartProvider
{
public:
    // The FX panels' text styles, for a font scale: after the touch screen's
    // font manager, on the project and widget font managers it made.
    virtual void InitFonts(float fontScale);
    virtual void CleanupFonts();
};
