#pragma once

// Programs the surface's routing FPGA and its GigaVOQ FPGA through the FPGA
// loader, choosing the images by the FPGA type the board reports. The
// surface root does not build it; the images held here are empty.

#include "DedodUri/Hardware/cUSBDriverBase.h"

class cSurfaceFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 32;
    static constexpr UBYTE cArtix15FPGAType = 16;
    static constexpr UBYTE cHoldPin = 37;
    // Status after a failed load (0 while every load succeeded).
    static constexpr UBYTE cRoutingFailed = 12;
    static constexpr UBYTE cGigaVOQFailed = 8;

    struct sLoad
    {
        UBYTE mSelect;
        UBYTE mProgPin;
        UBYTE mInitPin;
        UBYTE mDonePin;
    };
    static constexpr sLoad cRoutingLoad = {4, 38, 2, 39};
    static constexpr sLoad cGigaVOQLoad = {5, 25, 28, 27};

    explicit cSurfaceFPGAProgramming(cUSBManager* manager);
    ~cSurfaceFPGAProgramming() override;

    // True until the board has answered once.
    bool USBSetup() override { return !mReturnDone; }
    // The answer is the board's FPGA type.
    void USBReturn() override;

    UBYTE GetFPGAType() const { return mFPGAType; }
    UBYTE GetStatus() const { return mStatus; }

private:
    bool Load(const sLoad& load, const UBYTE* image, ULONG size);

    UBYTE mFPGAType = 0;
    UBYTE mStatus = 0;
    bool mReturnDone = false;
};
