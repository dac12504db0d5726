#include "ZEMEditor/cSingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

cSingleInstanceGuard::cSingleInstanceGuard(const QString& key, const QString& folder)
{
    const QString place = folder.isEmpty() ? OwnFolder() : folder;
    mPrivate = IsPrivateFolder(place);
    // The native key is the key file itself, hidden: no file in the shared
    // temporary folder, and no lock file there either.
    mSegment.setNativeKey(QDir(place).filePath(QLatin1Char('.') + key));
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    Release();
}

QString cSingleInstanceGuard::OwnFolder()
{
    // Asked only when the session sets it: Qt's stand-in for a missing one
    // lies in the temporary folder, under a name another account can take
    // first.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    return QDir::homePath();
}

bool cSingleInstanceGuard::IsPrivateFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != uint(::geteuid()))
        return false;
    return !(info.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}

bool cSingleInstanceGuard::SegmentIsOurs() const
{
    const key_t unixKey = ::ftok(QFile::encodeName(mSegment.nativeKey()).constData(), 'Q');
    if (unixKey == -1)
        return false;
    const int id = ::shmget(unixKey, 0, 0);
    struct shmid_ds status = {};
    if (id == -1 || ::shmctl(id, IPC_STAT, &status) != 0)
        return false;
    const uid_t self = ::geteuid();
    return status.shm_perm.uid == self && status.shm_perm.cuid == self;
}

bool cSingleInstanceGuard::IsAnotherInstanceRunning()
{
    if (!mPrivate)
    {
        // Before the Qt application and the event log: said on the console.
        std::fprintf(stderr, "No private folder for the running-copy key (%s): the program starts unguarded.\n",
                     QFile::encodeName(mSegment.nativeKey()).constData());
        return false;
    }
    // On Unix a segment outlives a crashed owner. Attaching and detaching once
    // makes Qt remove a segment that no process has attached any more, so only
    // a live copy is found below.
    if (mSegment.attach(QSharedMemory::ReadOnly))
        mSegment.detach();
    if (mSegment.attach(QSharedMemory::ReadOnly))
    {
        mSegment.detach();
        // Only a copy of this account's own counts: a segment another
        // account made under the same key number is not obeyed.
        return SegmentIsOurs();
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
    // case, so that none is left in the user's folder: a segment still
    // attached goes with its last detach.
    const QString keyFile = mOwner ? mSegment.nativeKey() : QString();
    if (mSegment.isAttached())
        mSegment.detach();
    if (!keyFile.isEmpty() && QFileInfo(keyFile).isFile())
        QFile::remove(keyFile);
    mOwner = false;
}
