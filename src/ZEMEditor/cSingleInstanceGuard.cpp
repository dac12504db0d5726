#include "ZEMEditor/cSingleInstanceGuard.h"

#include <QFile>
#include <QFileInfo>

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
    // Qt removes the segment and its key file only when no other process is
    // attached at the moment of the detach (one that is checking for a running
    // copy, say). The copy that made the key lets go of its key file in any
    // case, so that none is left in the user's temporary folder: a segment
    // still attached goes with its last detach.
    const QString keyFile = mOwner ? mSegment.nativeKey() : QString();
    if (mSegment.isAttached())
        mSegment.detach();
    if (!keyFile.isEmpty() && QFileInfo(keyFile).isFile())
        QFile::remove(keyFile);
    mOwner = false;
}
