#pragma once

// Asks the rack which board it carries, once at start. The type stays 0
// while no board answers.

#include "DedodUri/Core/Engine/iYKBoxHardwareDiscovery.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

class cTarvexHardwareDiscovery : public cUSBDriverBase, public iYKBoxHardwareDiscovery
{
public:
    static constexpr UBYTE cBusPort = 32;

    explicit cTarvexHardwareDiscovery(cUSBManager* bus);

    bool USBSetup() override { return false; }
    void USBReturn() override { mDone = true; }

    UBYTE GetHardwareType() const override { return mHardwareType; }
    bool IsDone() const { return mDone; }

private:
    UBYTE mHardwareType = 0;
    bool mDone = false;
};
