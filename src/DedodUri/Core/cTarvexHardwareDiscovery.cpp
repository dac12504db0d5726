/*
 * Runs one USB start between adding and removing its driver, all during construction.
 */
#include "DedodUri/Core/cTarvexHardwareDiscovery.h"

cTarvexHardwareDiscovery::cTarvexHardwareDiscovery(cUSBManager* bus)
    : cUSBDriverBase(bus)
{
    AddDriver(cBusPort, 0);
    USBStart();
    RemoveDriver();
}
