#include "DedodUri/Core/Hardware/cMixFPGASensorsDriver.h"

double cMixFPGASensorsDriver::ConvertReading(UBYTE type, ULONG raw)
{
    switch (type)
    {
    case eSensorTemperature:
        return raw * 0.12304077 - 273.15;
    case eSensorVoltage:
        return raw * 0.000732421875;
    default:
        return 0.0;
    }
}

cMixFPGASensorsDriver::cMixFPGASensorsDriver(cUSBManager* bus)
    : cUSBDriverBase(bus)
{
    AddDriver(cBusPort, cKickInterval);
}

cMixFPGASensorsDriver::~cMixFPGASensorsDriver()
{
    RemoveDriver();
}

bool cMixFPGASensorsDriver::USBSetup()
{
    if (!mKicked)
        return false;
    mKicked = false;
    return true;
}

void cMixFPGASensorsDriver::USBReturn()
{
    if (mAddressStep)
    {
        mAddressStep = false;
        return;
    }
    mAddressStep = true;
    mSensor = static_cast<UBYTE>((mSensor + 1) % cNumberOfSensors);
}
