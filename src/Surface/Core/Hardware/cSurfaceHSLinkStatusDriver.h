#pragma once

// The high-speed link status of the digital-audio board and the mask of its
// link LEDs. The root hands it the option-card slots' link mask; the board's
// LED mask always keeps bit 2 lit.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"

class cSurfaceHSLinkStatusDriver : public cUSBDriverBase, public iSurfaceHSLinkStatusPart
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 250;
    static constexpr UBYTE cAlwaysLit = 0x04;
    static constexpr int cLEDMaskLength = 12;
    static constexpr int cStatusRequestLength = 13;

    explicit cSurfaceHSLinkStatusDriver(cUSBManager* manager);
    ~cSurfaceHSLinkStatusDriver() override;

    void SetMaskByte(UBYTE mask) override;
    // No transfer is set up on a poll.
    bool USBSetup() override { return false; }
    void USBReturn() override;
    void SetOffline(bool) override {}

    // The board transfers: the LED mask and the status request.
    void SetLEDMask();
    void ReadStatus();

    UBYTE GetLEDMask() const { return mLEDMask; }
    UBYTE GetState() const { return mState; }
    bool IsMaskPending() const { return mMaskPending; }

private:
    void Write(const UBYTE* bytes, int length);

    UBYTE mState = 1;
    UBYTE mLEDMask = cAlwaysLit;
    bool mMaskPending = false;
};
