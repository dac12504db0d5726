#include "Surface/Core/Hardware/cSurfaceClockDrivers.h"

#include "ZEMCommon/cWordClockOutSelectorDriver.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Hardware/cSurfacePLLStatusDriver.h"

#include <QMutexLocker>

cSurfaceConfigByteDriver::cSurfaceConfigByteDriver(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
}

cSurfaceConfigByteDriver::~cSurfaceConfigByteDriver() = default;

void cSurfaceConfigByteDriver::SetConfigByte(UBYTE byte)
{
    mConfigByte = byte;
    mPending = true;
}

bool cSurfaceConfigByteDriver::TakePending()
{
    if (!mPending)
        return false;
    mPending = false;
    return true;
}

bool cSurfaceConfigByteDriver::USBSetup()
{
    return TakePending();
}

// ---------------------------------------------------------------------------
// AES sample rate

cSurfaceAESSampleRateSelectorDriver::cSurfaceAESSampleRateSelectorDriver(cUSBManager* manager,
                                                                         cNonVolatileStorageManager& storage)
    : cSurfaceConfigByteDriver(manager)
{
    mSelector.reset(new cSurfaceAESSampleRateSelector(storage, this));
    AddDriver(cBusPort, cKickInterval);
}

cSurfaceAESSampleRateSelectorDriver::~cSurfaceAESSampleRateSelectorDriver()
{
    RemoveDriver();
    mSelector.reset();
}

UBYTE cSurfaceAESSampleRateSelectorDriver::BoardByte(UBYTE rate)
{
    switch (rate)
    {
    case eAESSampleRate44k1:
        return 2;
    case eAESSampleRate48k:
        return 1;
    case eAESSampleRate96k:
        return 0;
    default:
        KV_ERR("Unhandled eAESSampleRate");
        return 0;
    }
}

void cSurfaceAESSampleRateSelectorDriver::SetAESSampleRateConfigByte(eAESSampleRate rate)
{
    SetConfigByte(BoardByte(rate));
}

// ---------------------------------------------------------------------------
// Word clock output

cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager* manager, const char* enginePrefix)
    : cSurfaceConfigByteDriver(manager)
{
    mSync.reset(new cSurfaceWordClockOutSync(this, enginePrefix));
    AddDriver(cBusPort, cKickInterval);
}

cSurfaceWordClockOutSelectorDriver::~cSurfaceWordClockOutSelectorDriver()
{
    RemoveDriver();
    mSync.reset();
}

void cSurfaceWordClockOutSelectorDriver::SetWordClkOutConfigByte(UBYTE rate)
{
    // The board takes the same bytes as the engine's word clock.
    SetConfigByte(cWordClockOutSelectorDriver::HardwareByte(rate));
}

// ---------------------------------------------------------------------------
// Clock source and PLL status

namespace SurfaceClockDrivers
{
// Board bytes of eClockSource 0 to 13.
constexpr UBYTE cClockSourceBytes[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 3, 4};
} // namespace SurfaceClockDrivers

cSurfaceClockSourceSelectorDriver::cSurfaceClockSourceSelectorDriver(cUSBManager* manager, const char* enginePrefix)
    : cSurfaceConfigByteDriver(manager)
{
    mSync.reset(new cSurfaceClockSourceSync(this, enginePrefix));
    mPLLStatusDriver.reset(new cSurfacePLLStatusDriver(this));
    AddDriver(cBusPort, cKickInterval);
}

cSurfaceClockSourceSelectorDriver::~cSurfaceClockSourceSelectorDriver()
{
    RemoveDriver();
    mPLLStatusDriver.reset();
    mSync.reset();
}

UBYTE cSurfaceClockSourceSelectorDriver::BoardByte(UBYTE source)
{
    using namespace SurfaceClockDrivers;
    if (source >= sizeof cClockSourceBytes)
    {
        KV_ERR("Unhandled eSurfaceSyncSource");
        return 0;
    }
    return cClockSourceBytes[source];
}

void cSurfaceClockSourceSelectorDriver::SetClkConfigByte(UBYTE source)
{
    SetConfigByte(BoardByte(source));
}

bool cSurfaceClockSourceSelectorDriver::USBSetup()
{
    if (TakePending())
        return true;
    if (!mKicked)
        return false;
    mKicked = false;
    mPLLRequest = true;
    GetPLLLockedMessage();
    return true;
}

void cSurfaceClockSourceSelectorDriver::USBReturn()
{
    if (!mPLLRequest)
        return;
    mPLLRequest = false;
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    UBYTE status = 0;
    if (mDevice && mDevice->Read(&status, 1) == 1)
        mPLLStatus = status;
}

void cSurfaceClockSourceSelectorDriver::GetPLLLockedMessage()
{
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    if (mDevice && mDevice->Write(cPLLRequest, cPLLRequestLength) < cPLLRequestLength)
        KV_ERR("Error Tx File");
}

bool cSurfaceClockSourceSelectorDriver::GetPLLLocked()
{
    const bool locked = mPLLStatus == cPLLLocked;
    if (mManager)
        mManager->USBSetPortPin(cPLLLockedPin, locked);
    return locked;
}
