#include "DedodUri/Hardware/cUSBDriverCommandBase.h"

#include <QMutexLocker>

cUSBDriverCommandBase::cUSBDriverCommandBase(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
}

cUSBDriverCommandBase::~cUSBDriverCommandBase() = default;

void cUSBDriverCommandBase::SetOffline(bool offline)
{
    QMutexLocker lock(&mMutex);
    mOnline = !offline;
    // Offline is reported by the driver once its queues are empty.
    if (!offline)
        mOffline = false;
}
