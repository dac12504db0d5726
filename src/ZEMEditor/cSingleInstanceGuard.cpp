#include "ZEMEditor/cSingleInstanceGuard.h"

cSingleInstanceGuard::cSingleInstanceGuard(const QString& key)
    : mSegment(key)
{
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    Release();
}

bool cSingleInstanceGuard::IsAnotherInstanceRunning()
{
    // On Unix a segment outlives a crashed owner. Attaching and detaching once
    // makes Qt remove a segment that no process has attached any more, so only
    // a live copy is found below.
    if (mSegment.attach(QSharedMemory::ReadOnly))
        mSegment.detach();
    if (mSegment.attach(QSharedMemory::ReadOnly))
    {
        mSegment.detach();
        return true;
    }
    // A failure to create the segment is ignored: the program starts anyway.
    mOwner = mSegment.create(1, QSharedMemory::ReadWrite);
    return false;
}

void cSingleInstanceGuard::Release()
{
    if (mSegment.isAttached())
        mSegment.detach();
    mOwner = false;
}
