#pragma once

// Programs the rack's five FPGAs in turn at start, each only after the
// previous one succeeded; the first failure leaves its error code.

#include "DedodUri/Hardware/cUSBDriverBase.h"

class iFPGALoader;

class cTarvexFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr int cNumberOfSteps = 5;

    struct sStep
    {
        UBYTE mDevice;
        ULONG mImageSize;
        ULONG mErrorCode;
        const char* mMessage;
    };
    // The GigaVOQ step's image depends on the LX9 flag.
    static sStep Step(int step, bool lx9);

    // Without a loader nothing can be programmed: the first step fails.
    cTarvexFPGAProgramming(cUSBManager* bus, bool lx9, iFPGALoader* loader);

    bool USBSetup() override { return false; }
    ULONG GetErrorCode() const { return mErrorCode; }

private:
    ULONG mErrorCode = 0;
};
