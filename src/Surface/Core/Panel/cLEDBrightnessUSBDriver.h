#pragma once

// The brightness of the panel's ten LED groups and the PWM enable of the LED
// board, set by "LED Brightness" (which this driver builds). No board device
// is open in this system: the driver keeps the levels and which of them
// changed; the frame writers build what a board would be sent.
//
// Threads: message pump (the setting object); the bus calls run under the
// bus manager's mutex.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"

class cNonVolatileStorageManager;

class cLEDBrightnessUSBDriver : public cUSBDriverBase, public iLEDBrightnessDriver, public iSurfaceLEDBrightnessPart
{
public:
    static constexpr int cNumberOfGroups = 10;
    static constexpr UWORD cMaximumLevel = 1024;
    static constexpr UBYTE cBusPort = 32;

    cLEDBrightnessUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessUSBDriver() override;

    bool USBSetup() override;

    void LEDPWMEnable(bool enable);
    // Levels above the maximum give the maximum, levels below the group's
    // minimum (negative ones too) give 0; a group above 9 is refused.
    void SetGenBrightness(UBYTE group, SWORD level) override;
    void SetRecallFilter(bool safe) override;

    // Each writes one frame to the bus device (none in this system).
    void USBWritePWMEnable();
    void USBWriteDutyCycle(UBYTE group);

    bool GetPWMEnable() const { return mPWMEnable; }
    UWORD GetBrightness(UBYTE group) const { return group < cNumberOfGroups ? mBrightness[group] : 0; }
    bool IsPWMEnableChanged() const { return mPWMEnableChanged; }
    // Bit n: group n changed since the last bus pass.
    UWORD GetChangedGroups() const { return mChangedGroups; }
    static UWORD MinimumLevel(UBYTE group) { return group == 1 ? 9 : 0; }
    cLEDBrightnessNetObject* GetSettingObject() const { return mSettings; }

private:
    void WriteFrame(const UBYTE* frame, int length, const char* operation);

    bool mPWMEnable = false;
    UWORD mBrightness[cNumberOfGroups] = {};
    bool mPWMEnableChanged = false;
    UWORD mChangedGroups = 0;
    cLEDBrightnessNetObject* mSettings = nullptr;
};
