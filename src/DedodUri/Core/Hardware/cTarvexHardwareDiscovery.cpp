#include "DedodUri/Core/Hardware/cTarvexHardwareDiscovery.h"

cTarvexHardwareDiscovery::cTarvexHardwareDiscovery(cUSBManager* bus)
    : cUSBDriverBase(bus)
{
    AddDriver(cBusPort, 0);
    USBStart();
    RemoveDriver();
}
