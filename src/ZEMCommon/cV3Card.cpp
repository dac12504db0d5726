#include "ZEMCommon/cV3Card.h"

cPortBPlusWaves3::cPortBPlusWaves3(cUSBManager* manager, UBYTE address, UBYTE select)
    : cOptionCardDriverBase(manager, select)
    , mAddress(address)
{
    AddDriver(cBusPort, 0);
}

cPortBPlusWaves3::~cPortBPlusWaves3()
{
    RemoveDriver();
}

bool cPortBPlusWaves3::USBSetup()
{
    if (!mProgramRegisterPending)
        return false;
    SetupProgReg();
    return true;
}

void cPortBPlusWaves3::SetupProgReg()
{
    WriteFrame(SlotBoardFrame(mAddress, OptionCardFrame::cProgramRegister, {cProgramRegisterValue}),
               "void cPortBPlusWaves3::SetupProgReg()");
    mProgramRegisterPending = false;
}
