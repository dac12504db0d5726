/*
 * Keeps a level for each of ten LED groups and one PWM enable, and notes what changed since the
 * last bus pass. The setting object built in the constructor feeds levels in through
 * SetGenBrightness, which limits them and sets the group's change bit. USBSetup only clears those
 * notes and sends nothing; the two frame writers go through WriteFrame, which drops the frame when
 * no device is open.
 */
#include "Surface/Core/Panel/cLEDBrightnessUSBDriver.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager)
{
    // The setting object restores the stored settings and hands every level
    // to SetGenBrightness.
    mSettings = new cLEDBrightnessNetObject(storage, this);
    LEDPWMEnable(true);
    AddDriver(cBusPort, 0);
    USBStart();
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    // The switch-off and its poll request come before RemoveDriver, while the driver is still on
    // the bus.
    LEDPWMEnable(false);
    USBStart();
    delete mSettings;
    mSettings = nullptr;
    RemoveDriver();
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    mPWMEnableChanged = false;
    mChangedGroups = 0;
    return false;
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool enable)
{
    if (enable == mPWMEnable)
        return;
    mPWMEnable = enable;
    mPWMEnableChanged = true;
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE group, SWORD level)
{
    if (group >= cNumberOfGroups)
    {
        KV_ERR("Invalid LED group %d", group);
        return;
    }
    if (level == mBrightness[group])
        return;
    // A level under the group's minimum keeps this 0: for group 1 (minimum 9), 8 gives 0 and 9
    // stays 9. A level of 2000 gives 1024 in any group.
    UWORD stored = 0;
    if (level > SWORD(cMaximumLevel))
        stored = cMaximumLevel;
    else if (level >= SWORD(MinimumLevel(group)))
        stored = UWORD(level);
    mBrightness[group] = stored;
    mChangedGroups = UWORD(mChangedGroups | (1u << group));
}

void cLEDBrightnessUSBDriver::SetRecallFilter(bool safe)
{
    if (mSettings)
        mSettings->SetRecallFilter(safe);
}

void cLEDBrightnessUSBDriver::WriteFrame(const UBYTE* frame, int length, const char* operation)
{
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    if (!mDevice)
        return;
    if (mDevice->Write(frame, length) < length)
        KV_ERR("Error Tx File %s", operation);
}

void cLEDBrightnessUSBDriver::USBWritePWMEnable()
{
    const UBYTE frame[] = {0x00, 0x04, 0x13, UBYTE(mPWMEnable ? 1 : 0)};
    WriteFrame(frame, int(sizeof frame), "USBWritePWMEnable");
}

void cLEDBrightnessUSBDriver::USBWriteDutyCycle(UBYTE group)
{
    if (group >= cNumberOfGroups)
    {
        KV_ERR("Invalid LED group %d", group);
        return;
    }
    const UWORD level = mBrightness[group];
    // The level goes high byte first: 1024 is 0x0400, sent as 0x04, 0x00.
    const UBYTE frame[] = {0x00, 0x06, 0x0D, group, UBYTE(level >> 8), UBYTE(level & 0xFF)};
    WriteFrame(frame, int(sizeof frame), "USBWriteDutyCycle");
}
