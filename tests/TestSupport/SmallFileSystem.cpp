/*
 * Reruns one gtest case in a child process on a small tmpfs and lets that case use up the space or
 * lose write access. Parent and child share this code and are told apart by an environment
 * variable: RunChild sets it for the child, and Folder reads it. The filler file's size controls
 * the free space, so each FillLeaving call starts by removing the previous filler.
 */
#include "TestSupport/SmallFileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace SmallFileSystem
{
namespace
{
constexpr const char* cFolderVariable = "VANTOR_SMALL_FILE_SYSTEM";
constexpr const char* cRoomyVariable = "VANTOR_ROOMY_FOLDER";
constexpr int cChildBoundMs = 120000;

QString FillerPath()
{
    return Folder() + QStringLiteral("/filler");
}
} // namespace

QString Folder()
{
    return qEnvironmentVariable(cFolderVariable);
}

QString RoomyFolder()
{
    return qEnvironmentVariable(cRoomyVariable);
}

std::string RunChild(const char* childTest, int sizeKiB)
{
    // Stops the child, which reaches this same call, from starting a child of its own.
    if (!Folder().isEmpty())
        return "the child run";
    // A trial run with the same flags; a missing unshare program also gives a nonzero result, so
    // the caller skips rather than fails.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-Urm"), QStringLiteral("true")}) != 0)
        return "no mount namespace can be made here";
    QTemporaryDir mountPoint;
    QTemporaryDir roomy;
    EXPECT_TRUE(mountPoint.isValid() && roomy.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(cFolderVariable), mountPoint.path());
    environment.insert(QLatin1String(cRoomyVariable), roomy.path());
    environment.insert(QStringLiteral("TMPDIR"), mountPoint.path());
    // The child runs its one test whatever share of a sharded program the
    // parent runs.
    for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QLatin1String(shard));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // After sh -c, the arguments become $0 (this program), $1 (the mount point) and $2 (the test
    // name). With sizeKiB 4096 the option reads size=4096k. A failed mount stops the && chain, so
    // the test never runs on the ordinary disk.
    child.start(
        QStringLiteral("unshare"),
        {QStringLiteral("-Urm"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("mount -t tmpfs -o size=%1k tmpfs \"$1\" && exec \"$0\" --gtest_filter=\"$2\"").arg(sizeKiB),
         QCoreApplication::applicationFilePath(), mountPoint.path(), QString::fromLatin1(childTest)});
    const bool finished = child.waitForFinished(cChildBoundMs);
    if (!finished)
        child.kill();
    const std::string output = child.readAll().toStdString();
    EXPECT_TRUE(finished) << childTest << " did not end within " << cChildBoundMs << " ms\n" << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // Exit code 0 is not enough: a filter that matches nothing, or a test that skips itself, also
    // exits with 0.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return std::string();
}

bool FillLeaving(long long freeBytes)
{
    if (Folder().isEmpty())
        return false;
    const QByteArray filler = QFile::encodeName(FillerPath());
    ::unlink(filler.constData());
    struct statvfs space;
    if (::statvfs(QFile::encodeName(Folder()).constData(), &space) != 0)
        return false;
    const long long available = (long long)space.f_bavail * (long long)space.f_frsize;
    // Also keeps the length below above zero, as posix_fallocate rejects a length of 0.
    if (available <= freeBytes)
        return true;
    const int descriptor = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0)
        return false;
    // Reserves real blocks, where a sparse file would leave the space free. With 4194304 bytes
    // available and 1048576 to leave, it takes 3145728.
    const bool filled = ::posix_fallocate(descriptor, 0, off_t(available - freeBytes)) == 0;
    ::close(descriptor);
    return filled;
}

bool MakeReadOnly(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Two steps, because Linux ignores the read-only flag on the call that creates a bind mount.
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    {
        ADD_FAILURE() << "cannot make " << path.constData() << " read-only: " << std::strerror(errno);
        return false;
    }
    return true;
}

std::vector<sNoRoom> NoRoomCases(const QString& readOnlyFolder)
{
    constexpr long long cRoomLeft = 1024 * 1024;
    // The order matters: the read-only mount stays, while the filler can be shrunk again. Making
    // room first means the second case fails a save for its mount and not for lack of space.
    return {
        {"a full disk", [] { return FillLeaving(0); }},
        {"a read-only folder", [readOnlyFolder] { return FillLeaving(cRoomLeft) && MakeReadOnly(readOnlyFolder); }},
    };
}
} // namespace SmallFileSystem
