#include "cTestHome.h"

#include "ZEMEditor/cSingleInstanceGuard.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// The key files a copy of the program or a guard's test makes.
bool IsRunningKey(const QString& name)
{
    return name == QLatin1Char('.') + QLatin1String(cSingleInstanceGuard::cProgramKey) ||
           name.startsWith(QLatin1String(".VantorGuardTest-"));
}
} // namespace

QString cTestHome::Parent()
{
    return QDir::tempPath() + QStringLiteral("/vantor-test-homes-") + QString::number(::geteuid());
}

QString cTestHome::Template(const QString& parent)
{
    // Private, as the program's guard asks of a key's folder.
    QDir().mkpath(parent);
    QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                      QFile::WriteUser | QFile::ExeUser);
    return parent + QStringLiteral("/XXXXXX");
}

cTestHome::cTestHome(const QString& parent)
    : mFolder(Template(parent))
{
    if (!mFolder.isValid())
        return;
    Hold();
    ClearLeftFolders(parent);
}

void cTestHome::Hold()
{
    // Locked before it takes its name, so that no other test ever finds it
    // unlocked and takes the folder for one whose test was killed.
    const QDir folder(mFolder.path());
    const QByteArray making = QFile::encodeName(folder.filePath(QLatin1String(cHeldFile) + QStringLiteral(".new")));
    const int held = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (held == -1)
        return;
    if (::flock(held, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(making.constData(), QFile::encodeName(folder.filePath(QLatin1String(cHeldFile))).constData()) != 0)
    {
        ::close(held);
        return;
    }
    mHeld = held;
}

cTestHome::~cTestHome()
{
    if (mFolder.isValid())
    {
        ClearRunningKeys(mFolder.path());
        // Gone before it is let go: another test finds it held or not at all.
        mFolder.remove();
    }
    if (mHeld != -1)
        ::close(mHeld);
}

void cTestHome::ClearRunningKeys(const QString& folder)
{
    // The program keeps its key in its home folder; older copies kept it in
    // the session's runtime folder.
    for (const QString& place : {folder, QDir(folder).filePath(QStringLiteral("runtime"))})
    {
        const QDir dir(place);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        {
            if (!IsRunningKey(name))
                continue;
            cSingleInstanceGuard guard(name.mid(1), place);
            // Held: a copy still runs there, and lets go itself.
            if (!guard.IsAnotherInstanceRunning())
                guard.Release();
        }
    }
}

void cTestHome::ClearLeftFolders(const QString& parentPath) const
{
    const QDir parent(parentPath);
    for (const QString& name : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString folder = parent.filePath(name);
        if (folder == mFolder.path())
            continue;
        // Never made here: a folder whose test has not yet held it stays.
        const int held =
            ::open(QFile::encodeName(QDir(folder).filePath(QLatin1String(cHeldFile))).constData(), O_RDWR | O_CLOEXEC);
        if (held == -1)
            continue;
        if (::flock(held, LOCK_EX | LOCK_NB) == 0)
        {
            // Its test ended without clearing up.
            ClearRunningKeys(folder);
            QDir(folder).removeRecursively();
        }
        ::close(held);
    }
}
