#pragma once

// What the hardware drivers build for the engine root: the high-capacity
// link card driver and the expander status manager.

#include "KVNet/Core/KVTypes.h"

class cDravexStatusManagerParent;
class cUSBManager;
class iYKBoxExpanderStatus;
class iYKBoxPart;

class iYKBoxHardwareParts
{
public:
    virtual ~iYKBoxHardwareParts() = default;

    // By default the built-in high-capacity link port and its status object.
    virtual iYKBoxPart* CreateGigaVOQDriver(cUSBManager* bus, UBYTE slot, unsigned long long macAddress,
                                            const char* name);
    // parent: told of every device status change on the expander link (none when null).
    // By default the engine's status manager of the expander link.
    virtual iYKBoxExpanderStatus* CreateExpanderStatusManager(cDravexStatusManagerParent* parent, const char* name);
};
