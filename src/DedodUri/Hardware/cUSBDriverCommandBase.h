#pragma once

// Base of the bus drivers that queue commands for the device (the DSP and
// the FPGA command drivers). Going offline stops new commands at once, but
// the driver reports itself offline to the bus only once its queues have
// drained, so nothing already queued is lost; coming back online takes
// effect at once.

#include "DedodUri/Hardware/cUSBDriverBase.h"

#include <QRecursiveMutex>

class cUSBDriverCommandBase : public cUSBDriverBase
{
public:
    explicit cUSBDriverCommandBase(cUSBManager* manager);
    ~cUSBDriverCommandBase() override;

    void SetOffline(bool offline) override;
    // False from SetOffline(true) on: new commands are dropped.
    bool IsOnline() const { return mOnline; }

protected:
    bool mOnline = true;
    // Guards the queues and the online flag.
    mutable QRecursiveMutex mMutex;
};
