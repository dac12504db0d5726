/*
 * Ties the surface channel map to the USB bus: construction creates the map, registers the driver
 * at its fixed port and pin and starts USB, and each setup poll clears the map's dirty marks. The
 * other calls pass straight on to the map.
 */
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"

#include "Surface/Core/Banks/cSurfaceChannelMapper.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(cUSBManager* manager,
                                                               cNonVolatileStorageManager& storage,
                                                               cDravexStatusManager* expanderStatus)
    : cUSBDriverBase(manager)
    , mMapper(std::make_unique<cSurfaceChannelMapper>(storage, expanderStatus))
{
    AddDriver(cBusPort, cBusPin);
    USBStart();
}

cSurfaceChannelMapperUSBDriver::~cSurfaceChannelMapperUSBDriver()
{
    // Leave the bus before freeing the map, since USBSetup dereferences it.
    RemoveDriver();
    mMapper.reset();
}

bool cSurfaceChannelMapperUSBDriver::USBSetup()
{
    mFirstPoll = false;
    mMapper->ConsumeDirty();
    return false;
}

void cSurfaceChannelMapperUSBDriver::DravexDeviceStatusChanged()
{
    mMapper->DravexDeviceStatusChanged();
}

void cSurfaceChannelMapperUSBDriver::SetOutputPolarityRecallFilter(bool safe)
{
    mMapper->GetOutputPolarity().SetRecallFilter(safe);
}
