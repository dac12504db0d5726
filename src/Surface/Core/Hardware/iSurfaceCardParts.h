#pragma once

// What the option cards and link ports build for the surface root: the MAC
// address values, the option-card slot manager, the expander link with its
// device manager and I/O, and the built-in high-capacity link port.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <string>

class cNonVolatileStorageManager;
class cUSBManager;
class iSurfaceChannelMapPart;

class iSurfaceOptionCardSlotPart : public iSurfacePart
{
public:
    virtual UBYTE GetMaskByte() const { return 0; }
    virtual void SetRecallFilter(UBYTE slot, bool safe) {}
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage) {}
    // The status object of the card in a slot; empty without one.
    virtual std::string GetStatusObjectName(int slot) const { return {}; }
    // The id of the card in I/O port slot 0 or 1; 0 while unknown.
    virtual UBYTE GetCardID(UBYTE slot) const { return 0; }
};

// The expander link driver "Surface Dravex NetObject".
class iSurfaceDravexDriverPart : public iSurfacePart
{
public:
    virtual void SetDeviceManager(iSurfacePart* deviceManager) {}
    virtual void Initialised() {}
};

class iSurfaceDravexDeviceManagerPart : public iSurfacePart
{
public:
    virtual void LoadOfflineDravexDevice(UBYTE position) {}
};

// An expander input or output driver: one recall-filter flag per socket.
class iSurfaceDravexSocketsPart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(UBYTE socket, bool safe) {}
};

class iSurfaceDravexAnalogueInputPart : public iSurfaceDravexSocketsPart
{
public:
    virtual void SetHardwareOffline(bool offline) {}
    virtual void DravexDeviceStatusChanged() {}
};

class iSurfaceCardParts
{
public:
    virtual ~iSurfaceCardParts() = default;

    // Builds the surface's MAC address values.
    virtual iSurfacePart* CreateMacAddressManager(cUSBManager& audioBoard);
    // configuration: the eleven slot-manager bytes.
    // Builds the slot manager and its discovery object.
    virtual iSurfaceOptionCardSlotPart* CreateOptionCardSlotManager(cUSBManager& audioBoard, const UBYTE* configuration,
                                                                    const char* name);
    virtual iSurfaceDravexDriverPart* CreateDravexDriver(cUSBManager& audioBoard, const char* name,
                                                         cNonVolatileStorageManager& storage,
                                                         iSurfacePart* macAddressManager, UBYTE port, bool first,
                                                         bool second);
    virtual iSurfaceDravexDeviceManagerPart* CreateDravexDeviceManager(iSurfaceDravexDriverPart* driver);
    // The expander I/O on the link driver's port; the preamp trims go to the
    // channel map when it is the surface's mapper.
    virtual iSurfaceDravexAnalogueInputPart* CreateDravexAnalogueInputDriver(iSurfaceDravexDriverPart* link,
                                                                             cNonVolatileStorageManager& storage,
                                                                             iSurfaceChannelMapPart* channelMap);
    virtual iSurfaceDravexSocketsPart* CreateDravexDigitalInputDriver(iSurfaceDravexDriverPart* link,
                                                                      cNonVolatileStorageManager& storage);
    virtual iSurfaceDravexSocketsPart* CreateDravexDigitalOutputDriver(iSurfaceDravexDriverPart* link,
                                                                       cNonVolatileStorageManager& storage);
    // Builds the built-in high-capacity link port, its status object named name.
    virtual iSurfacePart* CreateGigaVOQDriver(cUSBManager& audioBoard, UBYTE slot, iSurfacePart* macAddressManager,
                                              const char* name);
};
