#include "Common/Qt/cFileStoreBehind.h"

#include "TestSupport/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
ino_t FileNumber(const QString& path)
{
    struct stat status = {};
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_ino : ino_t(0);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Bytes asked for again while they are being written are what the file will
// hold: no second write, whether the ask comes before the store is taken up,
// while it writes, or after. A caller that sees the new file at once and asks
// again must not find the store still between its rename and its record.
TEST(FileStoreBehind, TheSameBytesAskedAgainAreWrittenOnce)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString path = root.filePath("Settings/Unit.txt");
    cFileStoreBehind store;
    for (int round = 0; round < 40; ++round)
    {
        const QByteArray bytes = "round " + QByteArray::number(round) + "\n";
        store.Store(path, bytes);
        ASSERT_TRUE(WaitUntil([&] { return Read(path) == bytes; })) << round;
        const ino_t written = FileNumber(path);
        store.Store(path, bytes);
        store.Flush();
        ASSERT_EQ(FileNumber(path), written) << "written again in round " << round;
    }

    // Newer bytes than the file holds are written; only the newest of those
    // waiting reach it.
    const ino_t before = FileNumber(path);
    store.Store(path, "older\n");
    store.Store(path, "newest\n");
    store.Flush();
    EXPECT_EQ(Read(path), QByteArray("newest\n"));
    EXPECT_NE(FileNumber(path), before);
}
