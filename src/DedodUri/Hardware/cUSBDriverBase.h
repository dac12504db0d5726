#pragma once

// Base of every driver that talks over a unit's hardware bus. The bus manager
// polls registered drivers in port order: USBSetup() writes a request and says
// whether a reply must be read, USBReturn() reads and handles it.

#include "KVNet/Core/KVTypes.h"

class cUSBManager;
class iUSBDevice;

class cUSBDriverBase
{
public:
    explicit cUSBDriverBase(cUSBManager* manager);
    virtual ~cUSBDriverBase();
    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;

    // Scene preview switches the whole bus offline; the default stores the flag.
    virtual void SetOffline(bool offline);
    // True when the driver has written a request and a reply must be read.
    virtual bool USBSetup() = 0;
    virtual void USBReturn();

    // Forward to the manager with this driver; nothing without a manager.
    void AddDriver(UBYTE port, UBYTE kickInterval);
    void RemoveDriver();
    void USBStart();

    cUSBManager* GetManager() const { return mManager; }
    iUSBDevice* GetDevice() const { return mDevice; }
    bool IsOfflineFlagSet() const { return mOffline; }

    // Set by the manager's kicker, cleared by the driver when it acts on it.
    bool mKicked = false;
    bool mOffline = false;

protected:
    cUSBManager* mManager;
    // The manager's device as it was at construction; null in the desktop system.
    iUSBDevice* mDevice;
};
