#include "Surface/Core/Hardware/cSurfaceHSLinkStatusDriver.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

cSurfaceHSLinkStatusDriver::cSurfaceHSLinkStatusDriver(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    AddDriver(cBusPort, cKickInterval);
}

cSurfaceHSLinkStatusDriver::~cSurfaceHSLinkStatusDriver()
{
    RemoveDriver();
}

void cSurfaceHSLinkStatusDriver::SetMaskByte(UBYTE mask)
{
    mLEDMask = UBYTE(mask | cAlwaysLit);
    mMaskPending = true;
}

void cSurfaceHSLinkStatusDriver::USBReturn()
{
    if (mState == 0)
    {
        mState = 1;
        mMaskPending = false;
    }
    else if (mState == 1 && mMaskPending)
    {
        mState = 0;
    }
}

void cSurfaceHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE bytes[cLEDMaskLength] = {0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, mLEDMask};
    Write(bytes, cLEDMaskLength);
}

void cSurfaceHSLinkStatusDriver::ReadStatus()
{
    const UBYTE bytes[cStatusRequestLength] = {0x00, 0x0D, 0x02, 0x00, 0x00, 0x00,    0x03,
                                               0x22, 0x1C, 0x00, 0x11, 0x00, mLEDMask};
    Write(bytes, cStatusRequestLength);
}

void cSurfaceHSLinkStatusDriver::Write(const UBYTE* bytes, int length)
{
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    if (mDevice && mDevice->Write(bytes, length) < length)
        KV_ERR("Error Tx File");
}
