#include "ZEMEditor/cSingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int cKeyProject = 'Q';
// A key file replaced between its opening and its locking (a copy letting go
// removes it) is opened again: this many times at most.
constexpr int cLockAttempts = 5;

// Before the Qt application and the event log: said on the console.
void SayUnguarded(const QString& keyFile, const char* why)
{
    std::fprintf(stderr, "The running-copy key %s %s: the program starts unguarded.\n",
                 QFile::encodeName(keyFile).constData(), why);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

cSingleInstanceGuard::cSingleInstanceGuard(const QString& key, const QString& folder)
{
    const QString place = folder.isEmpty() ? OwnFolder() : folder;
    mPrivate = IsPrivateFolder(place);
    // Hidden, in a folder of the user's own: no file in the shared temporary
    // folder.
    mKeyFile = QDir(place).filePath(QLatin1Char('.') + key);
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    Release();
}

QString cSingleInstanceGuard::OwnFolder()
{
    // Not the session's runtime folder: a copy started outside the session
    // (without $XDG_RUNTIME_DIR) would not see a copy started inside it.
    return QDir::homePath();
}

bool cSingleInstanceGuard::IsPrivateFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != uint(::geteuid()))
        return false;
    return !(info.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}

bool cSingleInstanceGuard::IsAnotherInstanceRunning()
{
    if (mLock != -1)
        return false;
    if (!mPrivate)
    {
        SayUnguarded(mKeyFile, "has no private folder");
        return false;
    }
    if (!LockKeyFile())
        return true;
    if (mLock == -1)
        return false;
    TakeOverLeftSegment();
    MarkRunning();
    return false;
}

bool cSingleInstanceGuard::LockKeyFile()
{
    const QByteArray path = QFile::encodeName(mKeyFile);
    for (int attempt = 0; attempt < cLockAttempts; ++attempt)
    {
        const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file == -1)
        {
            SayUnguarded(mKeyFile, std::strerror(errno));
            return true;
        }
        struct stat opened = {};
        if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid())
        {
            ::close(file);
            SayUnguarded(mKeyFile, "is not a file of this account");
            return true;
        }
        if (::flock(file, LOCK_EX | LOCK_NB) != 0)
        {
            const int error = errno;
            ::close(file);
            if (error == EWOULDBLOCK)
                return false;
            SayUnguarded(mKeyFile, std::strerror(error));
            return true;
        }
        // The file locked must still be the one under the name: a copy that
        // let go in between removed it, and another may have made it anew.
        struct stat named = {};
        if (::stat(path.constData(), &named) == 0 && SameFile(named, opened))
        {
            mLock = file;
            return true;
        }
        ::close(file);
    }
    SayUnguarded(mKeyFile, "keeps being replaced");
    return true;
}

void cSingleInstanceGuard::TakeOverLeftSegment()
{
    char text[32] = {};
    const ssize_t length = ::pread(mLock, text, sizeof(text) - 1, 0);
    if (length <= 0)
        return;
    char* end = nullptr;
    const long named = std::strtol(text, &end, 10);
    if (end == text || named < 0)
        return;
    const key_t key = ::ftok(QFile::encodeName(mKeyFile).constData(), cKeyProject);
    const int id = key == -1 ? -1 : ::shmget(key, 0, 0);
    struct shmid_ds status = {};
    if (id == -1 || id != named || ::shmctl(id, IPC_STAT, &status) != 0)
        return;
    // The key file is locked, so no running copy holds the segment it names;
    // still, one another process is attached to is left as it is.
    const uid_t self = ::geteuid();
    if (status.shm_perm.uid == self && status.shm_perm.cuid == self && status.shm_nattch == 0)
        ::shmctl(id, IPC_RMID, nullptr);
}

void cSingleInstanceGuard::MarkRunning()
{
    const key_t key = ::ftok(QFile::encodeName(mKeyFile).constData(), cKeyProject);
    if (key == -1)
        return;
    // Another segment under the same key number (the number is made from a
    // part of the file's place on its disk only) leaves this copy without its
    // mark: the lock still keeps a second copy out.
    const int id = ::shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
    if (id == -1)
        return;
    void* segment = ::shmat(id, nullptr, 0);
    if (segment == reinterpret_cast<void*>(-1))
    {
        ::shmctl(id, IPC_RMID, nullptr);
        return;
    }
    mSegmentId = id;
    mSegment = segment;
    // Named in the key file, so that the next start takes it over if this
    // copy ends without letting go.
    const QByteArray text = QByteArray::number(id) + '\n';
    if (::ftruncate(mLock, 0) != 0 || ::pwrite(mLock, text.constData(), size_t(text.size()), 0) != text.size())
        std::fprintf(stderr, "The running-copy key %s could not name its segment.\n",
                     QFile::encodeName(mKeyFile).constData());
}

void cSingleInstanceGuard::Release()
{
    if (mSegment)
        ::shmdt(mSegment);
    mSegment = nullptr;
    if (mSegmentId != -1)
        ::shmctl(mSegmentId, IPC_RMID, nullptr);
    mSegmentId = -1;
    if (mLock != -1)
    {
        // Removed while still locked: a copy that opened it meanwhile finds
        // it gone once it holds the lock, and opens the name again.
        ::unlink(QFile::encodeName(mKeyFile).constData());
        ::close(mLock);
    }
    mLock = -1;
}
