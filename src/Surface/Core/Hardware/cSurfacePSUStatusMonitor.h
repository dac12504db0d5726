#pragma once

// The power-good bits of the surface's two supplies, read from the
// digital-audio board, and "Surface PSU Status", which publishes them.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <memory>

class cSurfacePSUStatusMonitor : public cUSBDriverBase, public iSurfacePSUMonitor, public iSurfacePart
{
public:
    static constexpr UBYTE cBusPort = 16;
    static constexpr UBYTE cKickInterval = 100;
    static constexpr UBYTE cPSU1PowerGood = 0x02;
    static constexpr UBYTE cPSU2PowerGood = 0x04;

    explicit cSurfacePSUStatusMonitor(cUSBManager* manager);
    ~cSurfacePSUStatusMonitor() override;

    // False while nothing was read.
    bool GetPSU1PowerGood() const override { return (mStatus & cPSU1PowerGood) != 0; }
    bool GetPSU2PowerGood() const override { return (mStatus & cPSU2PowerGood) != 0; }

    // Takes the kick; no transfer is set up.
    bool USBSetup() override;
    void USBReturn() override {}
    void SetOffline(bool) override {}

    cSurfacePSUStatusMonitorNetObject& GetNetObject() { return *mNetObject; }

private:
    UBYTE mStatus = 0;
    std::unique_ptr<cSurfacePSUStatusMonitorNetObject> mNetObject;
};
