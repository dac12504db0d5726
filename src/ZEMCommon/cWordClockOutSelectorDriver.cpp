#include "ZEMCommon/cWordClockOutSelectorDriver.h"

#include "ZEMCommon/cWordClockOutSelector.h"
#include "KVNet/Core/cTrace.h"

UBYTE cWordClockOutSelectorDriver::HardwareByte(UBYTE rate)
{
    switch (rate)
    {
    case eWordClockOut44k1:
        return 2;
    case eWordClockOut48k:
        return 1;
    case eWordClockOut96k:
        return 0;
    default:
        KV_ERR("Unhandled eWordClockOut %d", rate);
        return 0;
    }
}

cWordClockOutSelectorDriver::cWordClockOutSelectorDriver(cUSBManager* bus, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(bus)
{
    AddDriver(cBusPort, cKickInterval);
    mSelector = new cWordClockOutSelector(this, storage);
}

cWordClockOutSelectorDriver::~cWordClockOutSelectorDriver()
{
    RemoveDriver();
    delete mSelector;
}

void cWordClockOutSelectorDriver::SetWordClkOutConfigByte(UBYTE rate)
{
    mConfigByte = HardwareByte(rate);
    mChanged = true;
}

bool cWordClockOutSelectorDriver::USBSetup()
{
    if (!mChanged)
        return false;
    mChanged = false;
    return true;
}
