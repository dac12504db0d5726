#pragma once

// Owner of one unit's hardware bus: a registry of the drivers that talk over
// it, polled in port order, an offline switch for scene preview and direct
// port-pin access. The desktop system opens no device ("No Device"): every
// operation that would reach the device does nothing, while the drivers keep
// the state they would send.

#include "KVNet/Core/KVTypes.h"

#include <QRecursiveMutex>

class cUSBDriverBase;
class iUSBDevice;

class cUSBManager
{
public:
    static constexpr int cMaxDrivers = 64;
    static constexpr int cMaxNameLength = 255;
    static constexpr int cMaxStatusTextLength = 15;

    cUSBManager(const char* devicePath, const char* versionText);
    virtual ~cUSBManager();
    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    // Inserts after every entry with the same or a lower port; a full registry
    // reports and adds nothing.
    void AddDriver(cUSBDriverBase* driver, UBYTE port, UBYTE kickInterval);
    void RemoveDriver(cUSBDriverBase* driver);

    // One polling pass; nothing without a device.
    void USBStart();
    // Counts kick intervals down, marks drivers due, then polls.
    void KickerTick();
    void SetHardwareOffline(bool offline);

    void USBSetPortPin(UBYTE pin, bool state);
    bool USBGetPortPin(UBYTE pin);
    void UpdateFirmware(const char* file);

    const char* GetName() const { return mName; }
    // "No Device" once built; the engine reports it as its DSP version.
    const char* GetStatusText() const { return mStatusText; }
    bool IsHardwareOffline() const { return mHardwareOffline; }
    bool HasFailed() const { return mFailed; }

    // Where a bus transport attaches its device, before any driver is built.
    // Nothing in the desktop system attaches one.
    void AttachDevice(iUSBDevice* device) { mDevice = device; }
    iUSBDevice* GetDevice() const { return mDevice; }

    // Guards the device; drivers that write to it take it (recursively).
    QRecursiveMutex& Mutex() { return mMutex; }

    // Registry read-back, in polling order.
    int GetNumberOfDrivers() const { return mNumberOfDrivers; }
    cUSBDriverBase* GetDriver(int index) const;
    UBYTE GetDriverPort(int index) const;
    UBYTE GetDriverKickInterval(int index) const;

private:
    struct sRegistryEntry
    {
        cUSBDriverBase* mDriver = nullptr;
        UBYTE mPort = 255;
        UBYTE mKickInterval = 0;
        UBYTE mKickCountdown = 0;
    };

    void SetStatusText(const char* text);

    char mName[cMaxNameLength + 1] = {};
    char mStatusText[cMaxStatusTextLength + 1] = {};
    iUSBDevice* mDevice = nullptr;
    bool mHardwareOffline = false;
    bool mFailed = false;
    QRecursiveMutex mMutex;
    sRegistryEntry mRegistry[cMaxDrivers];
    int mNumberOfDrivers = 0;
};
