/*
 * Keeps the bus drivers in an array sorted by port and lets them exchange data with the attached
 * device one at a time. A tick counts down each driver's interval, marks the due ones as kicked
 * and then runs a polling pass, which offers the bus to the drivers in array order. The mutex is
 * held for the whole pass, so an offline switch or a pin access from another thread waits until it
 * ends.
 */
#include "DedodUri/Hardware/cUSBManager.h"

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

#include <cstring>

cUSBManager::cUSBManager(const char* devicePath, const char* /*versionText*/)
{
    const char* name = devicePath ? devicePath : "Dummy";
    std::strncpy(mName, name, cMaxNameLength);
    mName[cMaxNameLength] = '\0';
    SetStatusText("Unknown");
    // The desktop system never opens the bus device.
    SetStatusText("No Device");
}

cUSBManager::~cUSBManager() = default;

void cUSBManager::SetStatusText(const char* text)
{
    // strncpy adds no terminator when the text fills the limit, so the last byte is set
    // separately; longer texts are cut to 15 characters.
    std::strncpy(mStatusText, text, cMaxStatusTextLength);
    mStatusText[cMaxStatusTextLength] = '\0';
}

void cUSBManager::AddDriver(cUSBDriverBase* driver, UBYTE port, UBYTE kickInterval)
{
    if (mNumberOfDrivers >= cMaxDrivers)
    {
        KV_ERR("%s - No room for USB Driver!", mName);
        return;
    }
    int position = 0;
    while (position < mNumberOfDrivers && mRegistry[position].mPort <= port)
        ++position;
    // Moves entries up from the end so none is overwritten before it is copied. With ports 1, 16,
    // 16, a new port 5 lands at index 1 and a new port 16 at index 3.
    for (int i = mNumberOfDrivers; i > position; --i)
        mRegistry[i] = mRegistry[i - 1];
    sRegistryEntry& entry = mRegistry[position];
    entry.mDriver = driver;
    entry.mPort = port;
    entry.mKickInterval = kickInterval;
    entry.mKickCountdown = kickInterval;
    ++mNumberOfDrivers;
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    int position = 0;
    while (position < mNumberOfDrivers && mRegistry[position].mDriver != driver)
        ++position;
    if (position == mNumberOfDrivers)
    {
        KV_ERR("%s - USB Driver not in list!", mName);
        return;
    }
    for (int i = position; i + 1 < mNumberOfDrivers; ++i)
        mRegistry[i] = mRegistry[i + 1];
    --mNumberOfDrivers;
    // Resets the vacated last slot so it keeps no pointer to a driver that has left.
    mRegistry[mNumberOfDrivers] = sRegistryEntry();
}

void cUSBManager::USBStart()
{
    if (!mDevice)
        return;
    QMutexLocker lock(&mMutex);
    // Lower ports are always served first: after every exchange the walk
    // starts again, and the pass ends only when every driver is idle.
    bool exchanged = true;
    while (exchanged)
    {
        exchanged = false;
        for (int i = 0; i < mNumberOfDrivers; ++i)
        {
            cUSBDriverBase* driver = mRegistry[i].mDriver;
            // A driver is skipped only when both the manager's switch and its own flag say
            // offline.
            if (!driver || (mHardwareOffline && driver->mOffline))
                continue;
            if (driver->USBSetup())
            {
                driver->USBReturn();
                exchanged = true;
                break;
            }
        }
    }
}

void cUSBManager::KickerTick()
{
    for (int i = 0; i < mNumberOfDrivers; ++i)
    {
        sRegistryEntry& entry = mRegistry[i];
        // Interval 0 means never kicked; counting it down would wrap the byte to 255.
        if (!entry.mDriver || entry.mKickInterval == 0)
            continue;
        // With interval 3 the driver is marked on the third tick, then on every third one after
        // it.
        if (--entry.mKickCountdown == 0)
        {
            entry.mDriver->mKicked = true;
            entry.mKickCountdown = entry.mKickInterval;
        }
    }
    USBStart();
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    QMutexLocker lock(&mMutex);
    mHardwareOffline = offline;
    for (int i = 0; i < mNumberOfDrivers; ++i)
    {
        if (mRegistry[i].mDriver)
            mRegistry[i].mDriver->SetOffline(offline);
    }
}

void cUSBManager::USBSetPortPin(UBYTE pin, bool state)
{
    QMutexLocker lock(&mMutex);
    if (!mDevice)
        return;
    const UBYTE packet[5] = {0, 5, 11, pin, static_cast<UBYTE>(state ? 1 : 0)};
    // A short write counts as an error just like -1, and the flush is still attempted.
    if (mDevice->Write(packet, sizeof packet) != static_cast<int>(sizeof packet))
        KV_ERR("%s - Error Tx File - %s", mName, mDevice->ErrorText());
    if (!mDevice->Flush())
        KV_ERR("Flush failed, %s, %s", mName, mDevice->ErrorText());
}

bool cUSBManager::USBGetPortPin(UBYTE pin)
{
    QMutexLocker lock(&mMutex);
    return mDevice ? mDevice->GetPortPin(pin) : false;
}

void cUSBManager::UpdateFirmware(const char* /*file*/) {}

cUSBDriverBase* cUSBManager::GetDriver(int index) const
{
    return (index >= 0 && index < mNumberOfDrivers) ? mRegistry[index].mDriver : nullptr;
}

UBYTE cUSBManager::GetDriverPort(int index) const
{
    return (index >= 0 && index < mNumberOfDrivers) ? mRegistry[index].mPort : UBYTE(255);
}

// An unknown index gives 0, the same as a driver that is never kicked.
UBYTE cUSBManager::GetDriverKickInterval(int index) const
{
    return (index >= 0 && index < mNumberOfDrivers) ? mRegistry[index].mKickInterval : UBYTE(0);
}
