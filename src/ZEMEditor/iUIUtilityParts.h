#pragma once

// The UI utilities' screen scaling: the factor every widget and QML page
// draws at.

#include "ZEMEditor/iApplicationPartProvider.h"

class iUIUtilityParts : public virtual iApplicationPartProvider
{
public:
    // The screen-scaling factor and the I/O screen's cell size for it.
    virtual void SetScalingFactor(double factor);
};
