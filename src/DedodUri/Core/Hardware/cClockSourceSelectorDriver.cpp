#include "DedodUri/Core/Hardware/cClockSourceSelectorDriver.h"

#include "DedodUri/Core/Hardware/cClockSourceSelector.h"
#include "DedodUri/Core/Hardware/cPLLStatusDriver.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

namespace
{
// The select value of each source, by eClockSource (the names are the
// protocol's).
constexpr UBYTE cClockSelectValues[cClockSourceSelectorDriver::cLastClockSource + 1] = {
    0, 1, 2, 3, 5, 6, 7, 8, 9, 4, 4, 4, 4, 4,
};

// Levels of pins 88, 89 and 90 by select value 0..9.
constexpr bool cClockSelectLines[10][3] = {
    {false, false, false}, {false, false, false}, {true, false, false}, {false, true, false}, {true, true, false},
    {false, false, true},  {false, false, true},  {false, false, true}, {false, false, true}, {true, false, true},
};

constexpr UBYTE cClockLockStateRequest[3] = {0x00, 0x03, 0x0E};
}

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager)
{
    mSelector = new cClockSourceSelector(this, storage);
    mPLLStatusDriver = new cPLLStatusDriver(this);
    AddDriver(cBusPort, cKickInterval);
}

cClockSourceSelectorDriver::~cClockSourceSelectorDriver()
{
    RemoveDriver();
    delete mPLLStatusDriver;
    delete mSelector;
}

UBYTE cClockSourceSelectorDriver::GetDedodUriClockSourceFromeClockSource(UBYTE source)
{
    if (source > cLastClockSource)
    {
        KV_ERR("Invalid eClockSource");
        return 0;
    }
    return cClockSelectValues[source];
}

const char* cClockSourceSelectorDriver::ClockSourceName(UBYTE source)
{
    return ClockProtocol::ClockSourceName(source);
}

void cClockSourceSelectorDriver::SetPin(UBYTE pin, bool level)
{
    if (mManager)
        mManager->USBSetPortPin(pin, level);
}

void cClockSourceSelectorDriver::SetClkConfigByte(UBYTE source)
{
    // The poll reads these flags on the bus manager's thread; it runs under
    // the manager's (recursive) mutex, so take the same one here.
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    const bool* lines = cClockSelectLines[0];
    if (source > cLastClockSource)
    {
        KV_ERR("Invalid eClockSource");
        mInternalClock = true;
        mClockState = cLocked;
    }
    else
    {
        const UBYTE select = cClockSelectValues[source];
        lines = cClockSelectLines[select];
        mInternalClock = select == 0;
        if (mInternalClock)
            mClockState = cLocked;
    }
    for (int i = 0; i < 3; ++i)
        SetPin(cSelectPins[i], lines[i]);
    mConfigurationPending = true;
}

void cClockSourceSelectorDriver::GetPLLLockedMessage()
{
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    if (!mDevice)
        return;
    if (mDevice->Write(cClockLockStateRequest, sizeof cClockLockStateRequest) <
        static_cast<int>(sizeof cClockLockStateRequest))
        KV_ERR("Error Tx File");
}

bool cClockSourceSelectorDriver::USBSetup()
{
    if (mConfigurationPending)
    {
        mConfigurationPending = false;
        return true;
    }
    if (!mKicked)
        return false;
    mKicked = false;
    if (mInternalClock)
    {
        SetPin(cLockedPin, true);
        return false;
    }
    mReplyAwaited = true;
    GetPLLLockedMessage();
    return true;
}

void cClockSourceSelectorDriver::USBReturn()
{
    if (!mReplyAwaited)
        return;
    mReplyAwaited = false;
    UBYTE state = mClockState;
    if (mDevice && mDevice->Read(&state, 1) == 1)
        mClockState = state;
    SetPin(cLockedPin, mClockState == cLocked);
}
