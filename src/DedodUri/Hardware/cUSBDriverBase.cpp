/*
 * Holds the manager and device pointers for a bus driver and forwards registration and start
 * requests to the manager. The device is fetched once, at construction, and stays null without a
 * manager.
 */
#include "DedodUri/Hardware/cUSBDriverBase.h"

#include "DedodUri/Hardware/cUSBManager.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager)
    : mManager(manager)
    , mDevice(manager ? manager->GetDevice() : nullptr)
{
}

cUSBDriverBase::~cUSBDriverBase() = default;

void cUSBDriverBase::SetOffline(bool offline)
{
    mOffline = offline;
}

void cUSBDriverBase::USBReturn() {}

void cUSBDriverBase::AddDriver(UBYTE port, UBYTE kickInterval)
{
    if (mManager)
        mManager->AddDriver(this, port, kickInterval);
}

void cUSBDriverBase::RemoveDriver()
{
    if (mManager)
        mManager->RemoveDriver(this);
}

void cUSBDriverBase::USBStart()
{
    if (mManager)
        mManager->USBStart();
}
