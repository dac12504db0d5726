/*
 * Registers each driver on its bus port, starts the bus, and then answers USBSetup() from member
 * flags alone.
 */
#include "Surface/Core/Panel/cDigitalInputOutput.h"

#include "KVNet/Core/cTrace.h"

cDigitalInput::cDigitalInput(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    AddDriver(cBusPort, 0);
    USBStart();
}

cDigitalInput::~cDigitalInput()
{
    RemoveDriver();
}

bool cDigitalInput::USBSetup()
{
    if (mDone)
        return false;
    // Three calls give true, true and false: mDone ends the exchange above, so step 2 does not get
    // as far as the default branch.
    switch (mStep)
    {
    case 0:
        mStep = 1;
        return true;
    case 1:
        mDone = true;
        mStep = 2;
        return true;
    default:
        KV_ERR("Unreachable state");
        return false;
    }
}

cDigitalOutput::cDigitalOutput(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    AddDriver(cBusPort, 0);
    USBStart();
}

cDigitalOutput::~cDigitalOutput()
{
    RemoveDriver();
}

bool cDigitalOutput::USBSetup()
{
    if (mDone)
        return false;
    mDone = true;
    return true;
}
