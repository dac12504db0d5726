#pragma once

// What the first-generation MADI card's settings object drives: the card's
// settings as its driver keeps them. The settings object knows the card
// only through this.

#include "ZEMCommon/cMADICommon.h"

class iMADIOptionCardControl
{
public:
    // Each keeps the value and marks an update pending; false, traced, for a
    // value beyond its two bits.
    virtual bool SetSyncSource(UBYTE source) = 0;
    virtual void SetEnableRedundant(bool on) = 0;
    virtual bool SetAuxBNCMode(UBYTE mode) = 0;
    virtual void SetInputRoutingByte(UBYTE routing) = 0;
    // Link 0, or link 2 for any other value.
    virtual void SetMADIRxConfig(const sMADIRxConfig& config, UBYTE link) = 0;

protected:
    ~iMADIOptionCardControl() = default;
};
