#pragma once

// Told by the expander link's status object around every change of a
// device's presence or of its fitted cards.

#include "KVNet/Core/KVTypes.h"

class cDravexStatusManager;

class cDravexStatusManagerParent
{
public:
    virtual ~cDravexStatusManagerParent() = default;
    virtual void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device) = 0;
    virtual void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device) = 0;
};
