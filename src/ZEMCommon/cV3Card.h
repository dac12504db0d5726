#pragma once

// The Waves V3 option card (id 18): its program register on the slot board
// is written once; it has no settings.

#include "ZEMCommon/cOptionCardDriverBase.h"

class cPortBPlusWaves3 : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cProgramRegisterValue = 0x1F;

    cPortBPlusWaves3(cUSBManager* manager, UBYTE address, UBYTE select);
    ~cPortBPlusWaves3() override;

    bool USBSetup() override;
    void SetupProgReg();

    UBYTE GetAddress() const { return mAddress; }
    bool IsProgramRegisterPending() const { return mProgramRegisterPending; }

private:
    UBYTE mAddress;
    bool mProgramRegisterPending = true;
};
