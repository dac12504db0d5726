/*
 * Runs three sections that store and recall by copying files, between a live folder under the
 * test's temporary folder and a show folder. Each test gives its section a callback that records
 * the call, then runs Archive and Restore and compares files or recorded calls. Recall differs by
 * section: the library one hands its callback an open copy, the metering one passes the show's
 * folder, and the external screen one puts files back itself and then asks for a reload.
 */
#include "Surface/Core/ShowManagement/cFileCopyArchiverRestorers.h"

#include "ShowTestFiles.h"

#include "TestSupport/cTraceCapture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace FileCopyArchiverRestorersTests
{
class FileCopySections : public ShowTestFiles::cShowFolderFixture<>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cShowFolderFixture::SetUp());
        // The trailing slash matters: the tests form paths by appending a bare file name to mLive.
        mLive = mFolder.path() + "/live/";
        ASSERT_TRUE(QDir().mkpath(mLive));
    }
    static QByteArray Read(const QString& path) { return ShowTestFiles::ReadFile(path); }
    static void Write(const QString& path, const QByteArray& text) { ShowTestFiles::WriteFile(path, text); }

    QString mLive;
};

TEST_F(FileCopySections, Libraries_CopiedWhole_RecallHandsTheCopyOver)
{
    // The callback reads the copy without opening it, so Restore has to pass a file already open
    // for reading. accept is captured by reference, so changing it later changes what the same
    // section gets back.
    std::vector<QByteArray> handed;
    bool accept = true;
    cLibraryArchiverRestorer section(
        [&](QFile& copy) {
            handed.push_back(copy.readAll());
            return accept;
        },
        mLive + "Library.dat");

    // No live file: nothing stored, nothing failed.
    section.Archive(mShow);
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eNone);
    EXPECT_FALSE(QFile::exists(mShow.absoluteFilePath("Libraries/Library.dat")));
    {
        cTraceCapture trace;
        section.Restore(mShow, 8);
        EXPECT_TRUE(handed.empty()) << "a show without libraries leaves the user set alone";
        EXPECT_TRUE(trace.Printed().empty());
    }

    // The mixed line endings and the 0x01 byte show that the copy is taken as raw bytes and not as
    // text.
    const QByteArray user = "2\n[Library]\nbytes\r\n\x01\n";
    Write(mLive + "Library.dat", user);
    section.Archive(mShow);
    EXPECT_EQ(Read(mShow.absoluteFilePath("Libraries/Library.dat")), user);
    section.Restore(mShow, 8);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);

    accept = false;
    section.Restore(mShow, 8);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead) << "a refused copy is a failed recall";

    // The show still holds a stored copy here, so this failure comes from the null callback and
    // not from a missing file.
    cLibraryArchiverRestorer orphan(nullptr, mLive + "Library.dat");
    cTraceCapture trace;
    orphan.Restore(mShow, 8);
    EXPECT_EQ(orphan.GetRestoreFailure(), eSectionFailure::eObjectUnfound);
}

TEST_F(FileCopySections, CustomMetering_CopiesOnlyTheLayoutsThatExist_RecallNamesTheShowFolder)
{
    std::vector<QString> loaded;
    cCustomMeteringArchiverRestorer section([&](const QDir& folder) { loaded.push_back(folder.absolutePath()); },
                                            mLive);
    // Custom2.dat does not exist, so the store has to go on past a gap in the numbering.
    Write(mLive + "Custom1.dat", "1\n1,0;\n");
    Write(mLive + "Custom3.dat", "1\n\n");
    section.Archive(mShow);
    EXPECT_EQ(QDir(mShow.absoluteFilePath("CustomMetering")).entryList(QDir::Files),
              (QStringList{"Custom1.dat", "Custom3.dat"}));
    EXPECT_EQ(Read(mShow.absoluteFilePath("CustomMetering/Custom1.dat")), QByteArray("1\n1,0;\n"));

    // With the folder gone the callback still runs once with its path, so coping with an absent
    // folder is left to the loader.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("CustomMetering")).removeRecursively());
    section.Restore(mShow, 8);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], mShow.absoluteFilePath("CustomMetering"));
}

TEST_F(FileCopySections, ExternalScreen_CopiesByteForByte_PutsBackWhatTheShowHolds_AlwaysReloads)
{
    int reloads = 0;
    const QString appType = mLive + "AppType";
    const QString vga = mLive + "VGA";
    cExternalScreenArchiverRestorer section([&] { ++reloads; }, appType, vga);
    Write(appType, QByteArray("\x02", 1));
    // The length is given because these bytes begin with a zero, where a plain C string would end
    // and yield an empty array.
    Write(vga, QByteArray("\x00\x10", 2));
    section.Archive(mShow);
    EXPECT_EQ(Read(mShow.absoluteFilePath("ExternalScreen/ExternalScreenAppType.dat")), Read(appType));
    EXPECT_EQ(Read(mShow.absoluteFilePath("ExternalScreen/ExternalScreenVGAOffset.dat")), Read(vga));

    // A show with the application type only.
    ASSERT_TRUE(QFile::remove(mShow.absoluteFilePath("ExternalScreen/ExternalScreenVGAOffset.dat")));
    // The stored type now differs from the live one, 5 against 2, so a put-back is visible. The
    // live VGA file keeps 00 10 because the show has nothing to replace it with.
    Write(mShow.absoluteFilePath("ExternalScreen/ExternalScreenAppType.dat"), QByteArray("\x05", 1));
    section.Restore(mShow, 8);
    EXPECT_EQ(Read(appType), QByteArray("\x05", 1));
    EXPECT_EQ(Read(vga), QByteArray("\x00\x10", 2));
    EXPECT_EQ(reloads, 1);

    // A show with neither still reloads.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("ExternalScreen")).removeRecursively());
    section.Restore(mShow, 8);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);
}

TEST_F(FileCopySections, ExternalScreen_AFailedPutBackKeepsTheLiveFile)
{
    int reloads = 0;
    // The live file is a folder: no temporary file can be renamed over it.
    const QString appType = mLive + "AppTypeFolder";
    ASSERT_TRUE(QDir().mkpath(appType));
    cExternalScreenArchiverRestorer section([&] { ++reloads; }, appType, mLive + "VGA");
    Write(mShow.absoluteFilePath("ExternalScreen/ExternalScreenAppType.dat"), "x");
    cTraceCapture trace;
    section.Restore(mShow, 8);
    EXPECT_TRUE(trace.Contains("Unable to copy External App Type file"));
    // A put-back that fails is reported but does not cut the recall short: the reload still runs
    // once.
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotWritten);
    EXPECT_TRUE(QFileInfo(appType).isDir());
    EXPECT_EQ(reloads, 1);
}
} // namespace FileCopyArchiverRestorersTests
