// The build's factory FX library writer on a small file system of the test's
// own: a full disk or a read-only folder fails the writer, which says so, and
// the library it wrote before stays whole.

#include "TestSupport/BuildPaths.h"
#include "TestSupport/SmallFileSystem.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
constexpr int cWriterBoundMs = 60000;

// The writer's exit code (-1 when it did not end of itself) and its output.
std::pair<int, std::string> RunWriter(const QString& folder)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::MergedChannels);
    writer.start(BuildPath(FX_LIBRARY_WRITER), {folder});
    const bool ended = writer.waitForFinished(cWriterBoundMs);
    if (!ended)
        writer.kill();
    const int code = ended && writer.exitStatus() == QProcess::NormalExit ? writer.exitCode() : -1;
    return {code, writer.readAll().toStdString()};
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

TEST(FXFactoryLibraryWriter, OnASmallDisk_Child)
{
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by FXFactoryLibraryWriter.FullDiskOrReadOnlyFolder_FailsAndKeepsTheLibraryWrittenBefore";
    const QString folder = SmallFileSystem::Folder() + QStringLiteral("/Factory Libraries");
    const QString library = folder + QStringLiteral("/Library.dat");
    const QString version = folder + QStringLiteral("/Version.txt");
    const std::pair<int, std::string> first = RunWriter(folder);
    ASSERT_EQ(first.first, 0) << first.second;
    const QByteArray written = Contents(library);
    const QByteArray writtenVersion = Contents(version);
    ASSERT_TRUE(written.startsWith("2\n")) << written.left(40).toStdString();
    for (const SmallFileSystem::sNoRoom& c : SmallFileSystem::NoRoomCases(folder))
    {
        SCOPED_TRACE(c.mWhy);
        ASSERT_TRUE(c.mMake());
        const std::pair<int, std::string> again = RunWriter(folder);
        EXPECT_NE(again.first, 0) << again.second;
        EXPECT_NE(again.second.find("Could not write"), std::string::npos) << again.second;
        EXPECT_EQ(Contents(library), written);
        EXPECT_EQ(Contents(version), writtenVersion);
    }
}

TEST(FXFactoryLibraryWriter, FullDiskOrReadOnlyFolder_FailsAndKeepsTheLibraryWrittenBefore)
{
    const std::string notRun = SmallFileSystem::RunChild("FXFactoryLibraryWriter.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}
