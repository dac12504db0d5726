#include "ZEMEditor/cSingleInstanceGuard.h"

#include "cTestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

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
    cTestHome mFolder;
};

// True while the system still holds a segment of that id.
bool SegmentExists(int id)
{
    struct shmid_ds status = {};
    return id != -1 && ::shmctl(id, IPC_STAT, &status) == 0;
}

// How many fresh key files a test tries for one whose number no segment
// holds yet: the number is made from a part of the file's place on its disk
// only, and the machine keeps segments of other programs and killed tests.
constexpr int cKeyTries = 200;

// A segment under the key number of a key file of its own in folder, as a
// killed copy or another program of this account leaves it: attached by this
// process while live.
class cPlantedSegment
{
public:
    cPlantedSegment(const QString& folder, bool live)
    {
        // The files tried stay until one is found: a file made after one
        // removed would take its place on the disk, and its number.
        QStringList tried;
        while (tried.size() < cKeyTries && mId == -1)
        {
            mKey = OwnKey();
            const QString keyFile = QDir(folder).filePath(QLatin1Char('.') + mKey);
            QFile file(keyFile);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            const key_t key = ::ftok(QFile::encodeName(keyFile).constData(), 'Q');
            mId = key == -1 ? -1 : ::shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
            if (mId == -1)
                tried.append(keyFile);
        }
        for (const QString& keyFile : tried)
            QFile::remove(keyFile);
        EXPECT_NE(mId, -1);
        if (live && mId != -1)
            mAttached = ::shmat(mId, nullptr, SHM_RDONLY);
    }
    ~cPlantedSegment()
    {
        if (mAttached && mAttached != reinterpret_cast<void*>(-1))
            ::shmdt(mAttached);
        if (SegmentExists(mId))
            ::shmctl(mId, IPC_RMID, nullptr);
    }
    QString Key() const { return mKey; }
    int Id() const { return mId; }

private:
    QString mKey;
    int mId = -1;
    void* mAttached = nullptr;
};

// A running copy that could make its mark under its key's number.
std::unique_ptr<cSingleInstanceGuard> MarkedCopy(const QString& folder)
{
    // Unmarked copies are kept until one is marked, for the same reason.
    std::vector<std::unique_ptr<cSingleInstanceGuard>> tried;
    while (tried.size() < size_t(cKeyTries))
    {
        auto copy = std::make_unique<cSingleInstanceGuard>(OwnKey(), folder);
        if (copy->IsAnotherInstanceRunning())
            break;
        if (copy->SegmentId() != -1)
            return copy;
        tried.push_back(std::move(copy));
    }
    ADD_FAILURE() << "no key number free for a marked copy";
    return nullptr;
}

// Writes what a copy writes in its key file: the segment it made.
void NameSegment(const QString& keyFile, int id)
{
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(id) + '\n');
}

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

// A copy killed while it ran leaves its key file, naming its segment, and the
// segment: the next start takes that segment over.
TEST(SingleInstanceGuard, TheSegmentOfACopyThatEndedWithoutLettingGoIsTakenOver)
{
    cKeyFolder folder;
    const cPlantedSegment left(folder.Path(), false);
    cSingleInstanceGuard guard(left.Key(), folder.Path());
    NameSegment(guard.KeyFile(), left.Id());

    EXPECT_FALSE(guard.IsAnotherInstanceRunning());
    EXPECT_FALSE(SegmentExists(left.Id()));
    EXPECT_TRUE(SegmentExists(guard.SegmentId()));
    cSingleInstanceGuard second(left.Key(), folder.Path());
    EXPECT_TRUE(second.IsAnotherInstanceRunning());
}

// A segment that no running copy holds under the key's number (the number
// comes from a part of the key file's place on its disk only, so a segment
// of any other program of this account, or one a killed test left, can
// have it) neither refuses a start nor lets a second copy in, and stays.
TEST(SingleInstanceGuard, ASegmentNoRunningCopyHoldsUnderTheKeyNeitherBlocksNorLetsTwoRun)
{
    for (const bool live : {false, true})
    {
        SCOPED_TRACE(live ? "attached by another process" : "left with nobody attached");
        cKeyFolder folder;
        const cPlantedSegment foreign(folder.Path(), live);
        cSingleInstanceGuard first(foreign.Key(), folder.Path());
        // Named in a key file that was left behind: the stranger's is not
        // the segment named.
        NameSegment(first.KeyFile(), foreign.Id() + 1);

        EXPECT_FALSE(first.IsAnotherInstanceRunning());
        cSingleInstanceGuard second(foreign.Key(), folder.Path());
        EXPECT_TRUE(second.IsAnotherInstanceRunning());
        first.Release();
        EXPECT_TRUE(SegmentExists(foreign.Id()));
        cSingleInstanceGuard third(foreign.Key(), folder.Path());
        EXPECT_FALSE(third.IsAnotherInstanceRunning());
        EXPECT_TRUE(SegmentExists(foreign.Id()));
    }
}

// A copy that lets go leaves neither its segment nor its key file, though
// another process is attached to the segment at that moment.
TEST(SingleInstanceGuard, ACopyThatLetsGoLeavesNeitherSegmentNorKeyFile)
{
    cKeyFolder folder;
    const std::unique_ptr<cSingleInstanceGuard> guard = MarkedCopy(folder.Path());
    ASSERT_TRUE(guard);
    const int id = guard->SegmentId();
    ASSERT_TRUE(QFile::exists(guard->KeyFile()));
    void* checker = ::shmat(id, nullptr, SHM_RDONLY);
    ASSERT_NE(checker, reinterpret_cast<void*>(-1));

    guard->Release();
    EXPECT_FALSE(QFile::exists(guard->KeyFile()));
    ::shmdt(checker);
    EXPECT_FALSE(SegmentExists(id));
    cSingleInstanceGuard next(QFileInfo(guard->KeyFile()).fileName().mid(1), folder.Path());
    EXPECT_FALSE(next.IsAnotherInstanceRunning());
}

// One user, one key: the home folder's, whether or not the session names a
// runtime folder, and never the temporary folder every account shares.
TEST(SingleInstanceGuard, CopiesStartedInsideAndOutsideTheSessionMeetAtOneKey)
{
    cKeyFolder home;
    cKeyFolder runtime;
    const cEnvironment user("HOME", QFile::encodeName(home.Path()));
    std::optional<cEnvironment> session;
    session.emplace("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()));
    cSingleInstanceGuard inside;
    EXPECT_EQ(inside.KeyFile().toStdString(), (home.Path() + QStringLiteral("/.QirvoVantorRunning")).toStdString());
    ASSERT_FALSE(inside.IsAnotherInstanceRunning());
    session.reset();
    session.emplace("XDG_RUNTIME_DIR", QByteArray());
    cSingleInstanceGuard outside;
    EXPECT_EQ(outside.KeyFile(), inside.KeyFile());
    EXPECT_TRUE(outside.IsAnotherInstanceRunning());
    EXPECT_FALSE(inside.KeyFile().startsWith(QDir::tempPath() + QStringLiteral("/.")));
}

// What a test killed before it could clear up leaves in its folder (a
// running copy's key naming its segment, and the segment) goes with the next
// test's folder; a folder whose test still runs stays.
TEST(SingleInstanceGuard, WhatAKilledTestLeftIsClearedByTheNext)
{
    // A parent of this test's own: other tests running beside it clear what
    // killed tests left in the shared one.
    const cKeyFolder parent;
    const cTestHome running(parent.Path());
    // As a killed test leaves it: its hold on the folder went with it.
    const QString left = parent.Path() + QStringLiteral("/killed");
    ASSERT_TRUE(QDir().mkpath(left));
    ASSERT_TRUE(QFile::setPermissions(left, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
        QFile held(left + QLatin1Char('/') + QLatin1String(cTestHome::cHeldFile));
        ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    }
    const cPlantedSegment segment(left, false);
    NameSegment(left + QStringLiteral("/.") + segment.Key(), segment.Id());

    const cTestHome next(parent.Path());
    EXPECT_FALSE(SegmentExists(segment.Id()));
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo(running.path()).isDir());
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
    // Attached by this process, so that it counts as live, and named in the
    // key file as a copy of this account's would name it.
    const cPlantedSegment stranger(folder.Path(), true);
    struct shmid_ds status = {};
    ASSERT_EQ(::shmctl(stranger.Id(), IPC_STAT, &status), 0);
    status.shm_perm.uid = 65534;
    status.shm_perm.mode = 0644;
    ASSERT_EQ(::shmctl(stranger.Id(), IPC_SET, &status), 0);
    cSingleInstanceGuard guard(stranger.Key(), folder.Path());
    NameSegment(guard.KeyFile(), stranger.Id());

    EXPECT_FALSE(guard.IsAnotherInstanceRunning());
    EXPECT_TRUE(SegmentExists(stranger.Id()));
}
