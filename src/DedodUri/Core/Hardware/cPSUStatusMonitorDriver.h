#pragma once

// Reads the two supplies' power-good pins on its kick. It keeps what it reads
// for itself: the network object's flags change only by messages.

#include "DedodUri/Core/Engine/iYKBoxPart.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

class cPSUStatusMonitor;

class cPSUStatusMonitorDriver : public cUSBDriverBase, public iYKBoxPart
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 25;
    static constexpr UBYTE cSupply1Pin = 72;
    static constexpr UBYTE cSupply2Pin = 76;

    explicit cPSUStatusMonitorDriver(cUSBManager* bus);
    ~cPSUStatusMonitorDriver() override;

    bool USBSetup() override;

    cPSUStatusMonitor* GetMonitor() const { return mMonitor; }
    bool GetPinPowerGood(int supply) const { return mPinPowerGood[supply != 0]; }

private:
    cPSUStatusMonitor* mMonitor;
    bool mPinPowerGood[2] = {false, false};
};
