#pragma once

// Two bus drivers of the surface's digital-audio board with a setup-only
// exchange: cDigitalInput asks twice, cDigitalOutput once; neither reads a
// reply. Nothing in the system builds them.

#include "DedodUri/Hardware/cUSBDriverBase.h"

class cDigitalInput : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;

    explicit cDigitalInput(cUSBManager* manager);
    ~cDigitalInput() override;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }
    UBYTE GetStep() const { return mStep; }

private:
    bool mDone = false;
    UBYTE mStep = 0;
};

class cDigitalOutput : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;

    explicit cDigitalOutput(cUSBManager* manager);
    ~cDigitalOutput() override;

    bool USBSetup() override;

    bool IsDone() const { return mDone; }

private:
    bool mDone = false;
};
