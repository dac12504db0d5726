#include "DedodUri/Core/Hardware/cPSUStatusMonitorDriver.h"

#include "DedodUri/Core/Hardware/cPSUStatusMonitor.h"
#include "DedodUri/Hardware/cUSBManager.h"

cPSUStatusMonitorDriver::cPSUStatusMonitorDriver(cUSBManager* bus)
    : cUSBDriverBase(bus)
    , mMonitor(new cPSUStatusMonitor)
{
    AddDriver(cBusPort, cKickInterval);
}

cPSUStatusMonitorDriver::~cPSUStatusMonitorDriver()
{
    RemoveDriver();
    delete mMonitor;
}

bool cPSUStatusMonitorDriver::USBSetup()
{
    if (mKicked)
    {
        mKicked = false;
        if (mManager)
        {
            mPinPowerGood[0] = mManager->USBGetPortPin(cSupply1Pin);
            mPinPowerGood[1] = mManager->USBGetPortPin(cSupply2Pin);
        }
    }
    return false;
}
