#include "ZEMEditor/cSingleInstanceGuard.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace SingleInstanceGuardTest
{
// A key of this test run only, so that no other copy or test meets it.
QString OwnKey()
{
    return QStringLiteral("VantorGuardTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
}

TEST(SingleInstanceGuard, SecondCopyIsRefusedUntilTheFirstLetsGo)
{
    const QString key = SingleInstanceGuardTest::OwnKey();
    cSingleInstanceGuard first(key);
    ASSERT_FALSE(first.IsAnotherInstanceRunning());
    {
        cSingleInstanceGuard second(key);
        EXPECT_TRUE(second.IsAnotherInstanceRunning());
    }
    // The refused copy took nothing away from the first.
    cSingleInstanceGuard third(key);
    EXPECT_TRUE(third.IsAnotherInstanceRunning());

    first.Release();
    cSingleInstanceGuard fourth(key);
    EXPECT_FALSE(fourth.IsAnotherInstanceRunning());
}

TEST(SingleInstanceGuard, SegmentLeftByACrashedCopyDoesNotBlock)
{
    const QString key = SingleInstanceGuardTest::OwnKey();
    // A crashed copy leaves its segment with nobody attached: make one the
    // way the system keeps it, under the key file of that key.
    QSharedMemory probe(key);
    const QByteArray keyFile = QFile::encodeName(probe.nativeKey());
    {
        QFile file(probe.nativeKey());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const key_t unixKey = ::ftok(keyFile.constData(), 'Q');
    ASSERT_NE(unixKey, -1);
    const int id = ::shmget(unixKey, 1, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_NE(id, -1);

    cSingleInstanceGuard guard(key);
    EXPECT_FALSE(guard.IsAnotherInstanceRunning());
    cSingleInstanceGuard second(key);
    EXPECT_TRUE(second.IsAnotherInstanceRunning());

    guard.Release();
    // Whatever is left of the stale segment goes with the test.
    const int left = ::shmget(unixKey, 0, 0);
    if (left != -1)
        ::shmctl(left, IPC_RMID, nullptr);
}

TEST(SingleInstanceGuard, TheOwnersKeyFileGoesThoughAnotherProcessIsAttachedAsItLetsGo)
{
    const QString key = SingleInstanceGuardTest::OwnKey();
    cSingleInstanceGuard guard(key);
    ASSERT_FALSE(guard.IsAnotherInstanceRunning());
    // Another attachment at the moment of letting go: a copy checking for a
    // running one, or a child between its fork and its exec.
    QSharedMemory checker(key);
    ASSERT_TRUE(checker.attach(QSharedMemory::ReadOnly));
    const QString keyFile = checker.nativeKey();
    ASSERT_TRUE(QFile::exists(keyFile));

    guard.Release();
    EXPECT_FALSE(QFile::exists(keyFile));
    checker.detach();
    // A copy started after it is not refused.
    cSingleInstanceGuard next(key);
    EXPECT_FALSE(next.IsAnotherInstanceRunning());
}
