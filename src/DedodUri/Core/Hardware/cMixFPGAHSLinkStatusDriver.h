#pragma once

// The high-speed link LEDs of the mix FPGA: a mask the option cards give, and
// a two-step exchange that alternates between setting the LED mask and
// reading the link status.

#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

class cMixFPGAHSLinkStatusDriver : public cUSBDriverBase, public iAudioCoreLinkStatus
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 250;
    static constexpr int cLEDMaskRequestLength = 15;
    static constexpr int cStatusRequestLength = 24;

    explicit cMixFPGAHSLinkStatusDriver(cUSBManager* bus);
    ~cMixFPGAHSLinkStatusDriver() override;

    void SetMaskByte(UBYTE mask) override;
    bool USBSetup() override { return false; }
    void USBReturn() override;

    // The two requests the steps stand for; nothing without a device.
    void SetLEDMask();
    void ReadStatus();

    UBYTE GetMask() const { return mMask; }
    UBYTE GetState() const { return mState; }
    bool IsMaskChanged() const { return mMaskChanged; }

private:
    void Send(const UBYTE* request, int length);

    UBYTE mMask = 0;
    bool mMaskChanged = false;
    UBYTE mState = 1;
};
