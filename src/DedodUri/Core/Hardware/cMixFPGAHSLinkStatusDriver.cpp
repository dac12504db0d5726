#include "DedodUri/Core/Hardware/cMixFPGAHSLinkStatusDriver.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager* bus)
    : cUSBDriverBase(bus)
{
    AddDriver(cBusPort, cKickInterval);
}

cMixFPGAHSLinkStatusDriver::~cMixFPGAHSLinkStatusDriver()
{
    RemoveDriver();
}

void cMixFPGAHSLinkStatusDriver::SetMaskByte(UBYTE mask)
{
    mMask = static_cast<UBYTE>(mask * 8 + 7);
    mMaskChanged = true;
}

void cMixFPGAHSLinkStatusDriver::USBReturn()
{
    if (mState == 0)
    {
        mState = 1;
        mMaskChanged = false;
    }
    else if (mMaskChanged)
    {
        mState = 0;
    }
}

void cMixFPGAHSLinkStatusDriver::Send(const UBYTE* request, int length)
{
    if (!mDevice || !mManager)
        return;
    QMutexLocker lock(&mManager->Mutex());
    if (mDevice->Write(request, length) != length)
        KV_ERR("%s - Error Tx File - %s", mManager->GetName(), mDevice->ErrorText());
}

void cMixFPGAHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE request[cLEDMaskRequestLength] = {0,    cLEDMaskRequestLength, 2, 0, 0, 0, 5, 0x5F, 1, 0, 0xE1, 0, 0, 0,
                                                  mMask};
    Send(request, cLEDMaskRequestLength);
}

void cMixFPGAHSLinkStatusDriver::ReadStatus()
{
    UBYTE request[cStatusRequestLength] = {0, cStatusRequestLength, 2, 0, 0, 0, 14, 0x5F, 0, 0, 0xE0};
    Send(request, cStatusRequestLength);
}
