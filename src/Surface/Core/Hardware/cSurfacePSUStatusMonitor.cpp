/*
 * Registers for kicks on its bus port and takes them without setting up a transfer; destruction
 * unregisters before the net object goes.
 */
#include "Surface/Core/Hardware/cSurfacePSUStatusMonitor.h"

cSurfacePSUStatusMonitor::cSurfacePSUStatusMonitor(cUSBManager* manager)
    : cUSBDriverBase(manager)
    , mNetObject(new cSurfacePSUStatusMonitorNetObject(this))
{
    AddDriver(cBusPort, cKickInterval);
}

cSurfacePSUStatusMonitor::~cSurfacePSUStatusMonitor()
{
    RemoveDriver();
}

bool cSurfacePSUStatusMonitor::USBSetup()
{
    mKicked = false;
    return false;
}
