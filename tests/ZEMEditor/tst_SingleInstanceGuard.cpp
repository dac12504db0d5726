#include "ZEMEditor/cSingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace SingleInstanceGuardTest
{
// A key of this test run only, so that no other copy or test meets it.
QString OwnKey()
{
    return QStringLiteral("VantorGuardTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A private folder of the test's own for the key files.
class cKeyFolder
{
public:
    cKeyFolder() { EXPECT_TRUE(mFolder.isValid()); }
    QString Path() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
};

// Sets an environment variable for one scope.
class cEnvironment
{
public:
    cEnvironment(const char* name, const QByteArray& value)
        : mName(name)
        , mHad(qEnvironmentVariableIsSet(name))
        , mOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~cEnvironment()
    {
        if (mHad)
            qputenv(mName, mOld);
        else
            qunsetenv(mName);
    }

private:
    const char* mName;
    bool mHad;
    QByteArray mOld;
};
} // namespace SingleInstanceGuardTest

using namespace SingleInstanceGuardTest;

TEST(SingleInstanceGuard, SecondCopyIsRefusedUntilTheFirstLetsGo)
{
    cKeyFolder folder;
    const QString key = OwnKey();
    cSingleInstanceGuard first(key, folder.Path());
    ASSERT_FALSE(first.IsAnotherInstanceRunning());
    {
        cSingleInstanceGuard second(key, folder.Path());
        EXPECT_TRUE(second.IsAnotherInstanceRunning());
    }
    // The refused copy took nothing away from the first.
    cSingleInstanceGuard third(key, folder.Path());
    EXPECT_TRUE(third.IsAnotherInstanceRunning());

    first.Release();
    cSingleInstanceGuard fourth(key, folder.Path());
    EXPECT_FALSE(fourth.IsAnotherInstanceRunning());
}

TEST(SingleInstanceGuard, SegmentLeftByACrashedCopyDoesNotBlock)
{
    cKeyFolder folder;
    const QString key = OwnKey();
    cSingleInstanceGuard guard(key, folder.Path());
    // A crashed copy leaves its segment with nobody attached: make one the
    // way the system keeps it, under the key file of that key.
    const QByteArray keyFile = QFile::encodeName(guard.KeyFile());
    {
        QFile file(guard.KeyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const key_t unixKey = ::ftok(keyFile.constData(), 'Q');
    ASSERT_NE(unixKey, -1);
    const int id = ::shmget(unixKey, 1, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_NE(id, -1);

    EXPECT_FALSE(guard.IsAnotherInstanceRunning());
    cSingleInstanceGuard second(key, folder.Path());
    EXPECT_TRUE(second.IsAnotherInstanceRunning());

    guard.Release();
    // Whatever is left of the stale segment goes with the test.
    const int left = ::shmget(unixKey, 0, 0);
    if (left != -1)
        ::shmctl(left, IPC_RMID, nullptr);
}

TEST(SingleInstanceGuard, TheOwnersKeyFileGoesThoughAnotherProcessIsAttachedAsItLetsGo)
{
    cKeyFolder folder;
    const QString key = OwnKey();
    cSingleInstanceGuard guard(key, folder.Path());
    ASSERT_FALSE(guard.IsAnotherInstanceRunning());
    // Another attachment at the moment of letting go: a copy checking for a
    // running one, or a child between its fork and its exec.
    QSharedMemory checker;
    checker.setNativeKey(guard.KeyFile());
    ASSERT_TRUE(checker.attach(QSharedMemory::ReadOnly));
    const QString keyFile = checker.nativeKey();
    ASSERT_TRUE(QFile::exists(keyFile));

    guard.Release();
    EXPECT_FALSE(QFile::exists(keyFile));
    checker.detach();
    // A copy started after it is not refused.
    cSingleInstanceGuard next(key, folder.Path());
    EXPECT_FALSE(next.IsAnotherInstanceRunning());
}

// The program's key file lies in a folder of the user's own, never in the
// temporary folder every account shares: the session's runtime folder, else
// the home folder.
TEST(SingleInstanceGuard, TheProgramsKeyFileIsInAFolderOfTheUsersOwn)
{
    cKeyFolder runtime;
    {
        cEnvironment session("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()));
        const cSingleInstanceGuard guard;
        EXPECT_EQ(guard.KeyFile().toStdString(),
                  (runtime.Path() + QStringLiteral("/.QirvoVantorRunning")).toStdString());
    }
    {
        cEnvironment noSession("XDG_RUNTIME_DIR", QByteArray());
        const cSingleInstanceGuard guard;
        EXPECT_EQ(guard.KeyFile().toStdString(),
                  (QDir::homePath() + QStringLiteral("/.QirvoVantorRunning")).toStdString());
    }
    const cSingleInstanceGuard guard;
    EXPECT_FALSE(guard.KeyFile().startsWith(QDir::tempPath() + QLatin1Char('/'))) << guard.KeyFile().toStdString();
    EXPECT_TRUE(cSingleInstanceGuard::IsPrivateFolder(QFileInfo(guard.KeyFile()).path()))
        << guard.KeyFile().toStdString();
}

// Only a folder no other account can write to holds the key: in another,
// a stranger could make the key file first.
TEST(SingleInstanceGuard, OnlyAFolderOfTheAccountsOwnThatNoOtherMayWriteToIsPrivate)
{
    cKeyFolder folder;
    const QString base = folder.Path();
    struct sCase
    {
        const char* mName;
        QFile::Permissions mPermissions;
        bool mPrivate;
    };
    const QFile::Permissions own =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const sCase cases[] = {
        {"owner only", own, true},
        {"others may read", own | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther, true},
        {"the group may write", own | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup, false},
        {"anyone may write", own | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther, false},
    };
    for (const sCase& c : cases)
    {
        const QString path = base + QLatin1Char('/') + QLatin1String(c.mName);
        ASSERT_TRUE(QDir().mkdir(path));
        ASSERT_TRUE(QFile::setPermissions(path, c.mPermissions));
        EXPECT_EQ(cSingleInstanceGuard::IsPrivateFolder(path), c.mPrivate) << c.mName;
    }
    EXPECT_FALSE(cSingleInstanceGuard::IsPrivateFolder(QDir::tempPath()));
    EXPECT_FALSE(cSingleInstanceGuard::IsPrivateFolder(base + QStringLiteral("/missing")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/owner only"), base + QStringLiteral("/link")));
    EXPECT_FALSE(cSingleInstanceGuard::IsPrivateFolder(base + QStringLiteral("/link")));

    // In a folder anyone may write to the program starts unguarded, and
    // makes no key file there.
    const QString shared = base + QStringLiteral("/anyone may write");
    cSingleInstanceGuard first(OwnKey(), shared);
    EXPECT_FALSE(first.IsAnotherInstanceRunning());
    EXPECT_FALSE(QFile::exists(first.KeyFile()));
}

// A segment another account made under the key's number is not a copy of
// this user's: it does not block the start.
TEST(SingleInstanceGuard, ASegmentOfAnotherAccountDoesNotBlock)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a segment another account owns";
    cKeyFolder folder;
    const QString key = OwnKey();
    cSingleInstanceGuard guard(key, folder.Path());
    {
        QFile file(guard.KeyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const key_t unixKey = ::ftok(QFile::encodeName(guard.KeyFile()).constData(), 'Q');
    ASSERT_NE(unixKey, -1);
    // Readable by all, as a stranger would make it, and attached by this
    // process so that it counts as live.
    const int id = ::shmget(unixKey, 1, IPC_CREAT | IPC_EXCL | 0644);
    ASSERT_NE(id, -1);
    void* live = ::shmat(id, nullptr, SHM_RDONLY);
    ASSERT_NE(live, reinterpret_cast<void*>(-1));
    struct shmid_ds status = {};
    ASSERT_EQ(::shmctl(id, IPC_STAT, &status), 0);
    status.shm_perm.uid = 65534;
    ASSERT_EQ(::shmctl(id, IPC_SET, &status), 0);

    EXPECT_FALSE(guard.IsAnotherInstanceRunning());

    ::shmdt(live);
    ::shmctl(id, IPC_RMID, nullptr);
}
