/*
 * Checks the rules for how a show is laid out and kept on disk: its sections and progress steps,
 * the version file, show names, archive listing, permitted entries and extraction limits. A new
 * archive is written under a temporary name in the target's folder, flushed and then renamed over
 * the target, so an interrupted store leaves the old show in place; the listing later hides such
 * temporaries and removes those of processes that are gone. Tests that touch files use temporary
 * folders of their own, and refusals are checked by result and, in many cases, by trace text.
 */
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"

#include "ShowTestFiles.h"

#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace ShowArchiveLayoutTests
{
using namespace ShowArchiveLayout;

using ShowTestFiles::WriteFile;

using ShowTestFiles::ReadFile;

QStringList Names(const QFileInfoList& files, const QString& root)
{
    QStringList names;
    // Uses the absolute and not the canonical path, so a link would appear under its own name and
    // not under that of its target. The link test relies on this.
    for (const QFileInfo& file : files)
        names << QDir(root).relativeFilePath(file.absoluteFilePath());
    return names;
}

// ---------------------------------------------------------------------------
// The sections and their steps

TEST(ShowSections, ListOrderFoldersAndStepTotals)
{
    // An ASSERT, because the lines below index the list up to 27 and a shorter list would be read
    // past its end.
    ASSERT_EQ(SectionListCount(), 28);
    const sShowSection* list = SectionList();
    EXPECT_STREQ(MixConfigurationSection().mFolder, "MixConfig");
    EXPECT_STREQ(InputConfigurationSection().mFolder, "InputConfig");
    EXPECT_STREQ(list[0].mFolder, "Libraries");
    EXPECT_STREQ(list[15].mFiles, "DedodUriSceneSafes.dat");
    EXPECT_STREQ(list[16].mFiles, "SurfaceSceneSafes.dat");
    EXPECT_STREQ(list[20].mClassName, "cSceneArchiverRestorer");
    EXPECT_EQ(list[20].mProgressSteps, 1002);
    EXPECT_STREQ(list[27].mClassName, "cVirtualSoundCheckArchiverRestorer");
    // The scenes account for 1002 of these steps, which leaves 29 for the rest of a store and 28
    // for the rest of a restore.
    EXPECT_EQ(ArchiveStepTotal(), 1031);
    EXPECT_EQ(RestoreStepTotal(), 1030);
}

// ---------------------------------------------------------------------------
// "Version.dat"

// Every file the sections write, folder by folder as the section list gives
// them, is one a show holds; a name a letter off is not.
TEST(ShowSections, EveryFileOfEverySectionIsOneAShowHolds)
{
    const QStringList held = {
        "Show/Version.dat",
        "Show/MixConfig/MixConfig.dat",
        "Show/InputConfig/InputConfig.dat",
        "Show/CustomMetering/Custom1.dat",
        "Show/QuickName/ChannelQuickName.dat",
        "Show/Preferences/Preferences.dat",
        "Show/SignalGenerator/SignalGenerator.dat",
        "Show/Talkback/Talkback.dat",
        "Show/PEQAttributes/Input Type PEQ Attributes.dat",
        "Show/PEQAttributes/Mix Type PEQ Attributes.dat",
        "Show/AudioClockSource/AudioClockSource.dat",
        "Show/WordClockOut/WordClockOut.dat",
        "Show/MeteringSourcesGlobal/MeteringSourcesGlobal.dat",
        "Show/SurfaceAESSampleRate/SurfaceAESSampleRate.dat",
        "Show/MIDI/MIDISettings.dat",
        "Show/WordClockBNCController/SurfaceWordClockBNCController.dat",
        "Show/WordClockBNCController/DedodUriWordClockBNCController.dat",
        "Show/SceneSafes/DedodUriSceneSafes.dat",
        "Show/SceneSafes/SurfaceSceneSafes.dat",
        "Show/BankSwitcher/BankSwitcher.dat",
        "Show/PAFLSettings/PAFLSettings.dat",
        "Show/PreAmpOption/PreAmpOption.dat",
        "Show/Scenes/Evening.cue",
        "Show/Scenes/Cuelist.dat",
        "Show/Scenes/LastLoadedCuelist.dat",
        "Show/Scenes/SceneUpdateFilters.dat",
        "Show/ProcessingOrdering/InputProcessingOrdering.dat",
        "Show/MeteringRepeater/MeteringRepeater.dat",
        "Show/IPController/Surface_IPControllers.dat",
        "Show/IPController/Dedoduri_IPControllers.dat",
        "Show/ExternalScreen/ExternalScreenAppType.dat",
        "Show/ExternalScreen/ExternalScreenVGAOffset.dat",
        "Show/VirtualSoundCheck/VirtualSoundCheck.dat",
    };
    // The function returns the entries it does not know, so an empty result means that all were
    // accepted. Joined into one string, a failure prints the names at fault.
    EXPECT_EQ(EntriesNoShowHolds(held).join(QStringLiteral(", ")).toStdString(), "");
    // One letter missing, one letter too many and a wrong suffix. All three must come back, in the
    // order given.
    const QStringList misnamed = {"Show/Scenes/SceneUpdateFilter.dat", "Show/MeteringRepeater/MeteringRepeaters.dat",
                                  "Show/Talkback/Talkback.txt"};
    EXPECT_EQ(EntriesNoShowHolds(misnamed).join(QStringLiteral(", ")).toStdString(),
              misnamed.join(QStringLiteral(", ")).toStdString());
}

TEST(ShowVersion, ValidAndCurrent)
{
    EXPECT_EQ(CurrentShowVersion(), 8);
    // Tries every value a byte can have. The counter is an int because a UBYTE would wrap from 255
    // to 0 and the loop would not end.
    for (int version = 0; version < 256; ++version)
    {
        EXPECT_EQ(IsValidShowVersion(UBYTE(version)), version >= 2 && version <= 8) << version;
        EXPECT_EQ(IsCurrentShowVersion(UBYTE(version)), version == 8) << version;
    }
}

TEST(ShowVersion, ParseVersionLine_FirstLineDecimalLowByte)
{
    // Blanks around the number are ignored, and what is no decimal number reads as 0, which is not
    // a valid version. Only the low byte is kept: 264 - 256 and -248 + 256 are both 8. A 9 is
    // still read as 9, since judging the version is left to IsValidShowVersion.
    const struct
    {
        const char* mLine;
        int mVersion;
    } cases[] = {{"8\n", 8}, {"7", 7}, {" 2 \r\n", 2}, {"264\n", 8}, {"9", 9},  {"0", 0},
                 {"abc", 0}, {"", 0},  {"8x", 0},      {"-248", 8},  {"0x8", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseVersionLine(QString::fromLatin1(c.mLine)), c.mVersion) << c.mLine;
}

TEST(ShowVersion, WriteThenRead_MissingAndUnreadable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    cTraceCapture trace;
    UBYTE version = 0;
    // A missing file has a result of its own, so a caller can tell a show without a version from
    // one whose version file cannot be read.
    EXPECT_EQ(ReadVersionFile(folder.path(), version), eVersionFileRead::eMissing);

    ASSERT_TRUE(WriteVersionFile(folder.path()));
    EXPECT_EQ(ReadFile(folder.filePath("Version.dat")), QByteArray("8\n"));
    EXPECT_EQ(ReadVersionFile(folder.path(), version), eVersionFileRead::eRead);
    EXPECT_EQ(version, 8);

    // Only the first line counts.
    WriteFile(folder.filePath("Version.dat"), "7\n8\n");
    EXPECT_EQ(ReadVersionFile(folder.path(), version), eVersionFileRead::eRead);
    EXPECT_EQ(version, 7);

    // A folder, or a link (even to a readable version file), is not read.
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(other.filePath("Version.dat")));
    EXPECT_EQ(ReadVersionFile(other.path(), version), eVersionFileRead::eUnreadable);
    QTemporaryDir linked;
    // The file behind the link reads well, as the checks above have shown, so being a link is the
    // reason for the refusal.
    ASSERT_TRUE(QFile::link(folder.filePath("Version.dat"), linked.filePath("Version.dat")));
    EXPECT_EQ(ReadVersionFile(linked.path(), version), eVersionFileRead::eUnreadable);
    EXPECT_TRUE(trace.Contains("Could not open file"));

    // A version file that cannot be written is reported.
    QTemporaryDir missing;
    EXPECT_FALSE(WriteVersionFile(missing.filePath("no/such/folder")));
}

// ---------------------------------------------------------------------------
// Names of new shows

TEST(ShowNames, NewNamesTakeTheSharedCheckAndSixteenBytes)
{
    cTraceCapture trace;
    // The limit counts UTF-8 bytes. The name with the accented letter is only five bytes long, so
    // it is refused for the letter and not for its length. Dots are refused anywhere in the name,
    // which also covers ".." and hidden names.
    const struct
    {
        const char* mName;
        bool mValid;
    } cases[] = {
        {"Show 1", true},
        {"a-b_c", true},
        {"1234567890123456", true},   // 16 bytes
        {"12345678901234567", false}, // 17 bytes
        {"", false},
        {"a/b", false},
        {"..", false},
        {".hidden", false},
        {"name.tar", false},
        {"back\\slash", false},
        {"caf\xc3\xa9", false},
        {"tab\tname", false},
    };
    QTemporaryDir folder;
    for (const auto& c : cases)
    {
        const QString name = QString::fromUtf8(c.mName);
        EXPECT_EQ(IsValidNewShowName(name), c.mValid) << c.mName;
        // The path function makes the name check itself and answers a refused name with an empty
        // path, so callers must test for that before using it. "Show 1" gives "Show 1.tar.gz" in
        // the folder.
        const QString path = NewShowArchivePath(folder.path(), name);
        if (c.mValid)
            EXPECT_EQ(path, QDir(folder.path()).absoluteFilePath(name + ".tar.gz")) << c.mName;
        else
            EXPECT_TRUE(path.isEmpty()) << c.mName;
    }
    EXPECT_TRUE(trace.Contains("Refused show name"));
}

TEST(ShowNames, APathThroughALinkOutOfTheFolderIsRefused)
{
    QTemporaryDir folder, outside;
    // The file outside is never made, so the link points at nothing and a plain exists check would
    // find no file there. The name itself is valid; it is the path that is refused.
    ASSERT_TRUE(QFile::link(outside.filePath("Stolen.tar.gz"), folder.filePath("Stolen.tar.gz")));
    cTraceCapture trace;
    EXPECT_TRUE(NewShowArchivePath(folder.path(), "Stolen").isEmpty());
    EXPECT_TRUE(trace.Contains("Refused show path"));
}

TEST(ShowNames, TemporaryArchivesHaveNoOtherDotAndAreRecognised)
{
    QTemporaryDir folder;
    // Two calls with the same folder must differ, or two stores could write into one file.
    const QString first = TemporaryArchivePath(folder.path());
    const QString second = TemporaryArchivePath(folder.path());
    EXPECT_NE(first, second);
    const QString name = QFileInfo(first).fileName();
    EXPECT_TRUE(name.endsWith(".tar.gz"));
    EXPECT_EQ(name.count('.'), 2) << "only the suffix's dots: " << qPrintable(name);
    // The temporary lies in the folder of the show itself, because a rename cannot replace a file
    // on another file system.
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(IsTemporaryArchiveName(name));
    EXPECT_FALSE(IsTemporaryArchiveName("Show 1.tar.gz"));
    EXPECT_EQ(ShowNameOfArchive("My Show.tar.gz"), "My Show");
}

// ---------------------------------------------------------------------------
// Replacing a show in one step

TEST(ShowFiles, CommitReplacesTheTargetAndFailureKeepsIt)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("Show.tar.gz");
    WriteFile(target, "old");
    const QString temporary = TemporaryArchivePath(folder.path());
    WriteFile(temporary, "new");
    // On success the temporary has become the target, so nothing remains under its old name.
    ASSERT_TRUE(CommitTemporaryFile(temporary, target));
    EXPECT_EQ(ReadFile(target), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(temporary));

    // A rename that cannot happen leaves the target and removes the temporary file.
    cTraceCapture trace;
    const QString second = TemporaryArchivePath(folder.path());
    WriteFile(second, "lost");
    // The target's folder does not exist, so the rename fails. The temporary is removed all the
    // same: after a failed commit its content is gone and cannot be tried again.
    EXPECT_FALSE(CommitTemporaryFile(second, folder.filePath("missing/Show.tar.gz")));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_EQ(ReadFile(target), QByteArray("new"));
    EXPECT_TRUE(trace.Contains("Unable to rename file"));

    // Copies go the same way, but never over a file already there.
    const QString copy = folder.filePath("Copy.tar.gz");
    WriteFile(copy, "previous");
    // Unlike a commit, a copy refuses a target that exists, so the caller has to remove the old
    // file first.
    EXPECT_FALSE(CopyFileSafely(target, copy));
    EXPECT_EQ(ReadFile(copy), QByteArray("previous"));
    ASSERT_TRUE(QFile::remove(copy));
    EXPECT_TRUE(CopyFileSafely(target, copy));
    EXPECT_EQ(ReadFile(copy), QByteArray("new"));
    EXPECT_FALSE(CopyFileSafely(folder.filePath("absent.tar.gz"), folder.filePath("Other.tar.gz")));
    // The two are Show.tar.gz and Copy.tar.gz. A temporary would be counted, as its name does not
    // begin with a dot and so is not hidden.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST(ShowFiles, CommitFailsWhenTheFileOrItsFolderCannotBeFlushed)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("Show.tar.gz");
    WriteFile(target, "old");
    cTraceCapture trace;
    {
        // Not renamed over the previous file: it could be cut after a power cut.
        ShowTestFiles::cStepGuard<tFlushStep> failing(&SetFlushStep, &ShowTestFiles::FailFileFlush);
        const QString temporary = TemporaryArchivePath(folder.path());
        WriteFile(temporary, "new");
        // The flush comes before the rename, so when it fails the old file has not been touched
        // and just the temporary goes.
        EXPECT_FALSE(CommitTemporaryFile(temporary, target));
        EXPECT_FALSE(QFileInfo::exists(temporary));
        EXPECT_EQ(ReadFile(target), QByteArray("old"));
        EXPECT_TRUE(trace.Contains("Unable to flush"));
    }
    {
        // Renamed, but the rename may not last: not reported as done.
        ShowTestFiles::cStepGuard<tFlushStep> failing(&SetFlushStep, &ShowTestFiles::FailFolderFlush);
        const QString temporary = TemporaryArchivePath(folder.path());
        WriteFile(temporary, "new");
        // Here false does not mean that the old show is still in place: the rename has already
        // happened, and only its lasting is in doubt.
        EXPECT_FALSE(CommitTemporaryFile(temporary, target));
        EXPECT_TRUE(trace.Contains("may not outlive a power cut"));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Show.tar.gz"}));
}

// ---------------------------------------------------------------------------
// Listing a location

TEST(ShowListing, SortedIgnoringCaseWithTheNameFilter)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath("beta.tar.gz"), "b");
    WriteFile(folder.filePath("Alpha.tar.gz"), "a");
    WriteFile(folder.filePath("Notes.txt"), "n");
    WriteFile(folder.filePath("gamma.tar"), "g");
    // A folder whose name passes the filter is searched like the location.
    WriteFile(folder.filePath("More.tar.gz/Inner.tar.gz"), "i");
    // Other folders are not.
    WriteFile(folder.filePath("Plain/Hidden.tar.gz"), "h");
    // Compared by letter case, "More" would come before "beta". The folder More.tar.gz gives its
    // content but no entry of its own, and gamma.tar fails the filter for want of ".gz".
    EXPECT_EQ(Names(ListShowArchives(folder.path()), folder.path()),
              QStringList({"Alpha.tar.gz", "beta.tar.gz", "More.tar.gz/Inner.tar.gz"}));
    // A location that is not there gives an empty list, the same as one without shows.
    EXPECT_TRUE(ListShowArchives(folder.filePath("absent")).isEmpty());
}

TEST(ShowListing, LinksAreNotFollowedAndDepthIsCapped)
{
    QTemporaryDir folder, outside;
    WriteFile(folder.filePath("Real.tar.gz"), "r");
    WriteFile(outside.filePath("Elsewhere.tar.gz"), "e");
    // A link to a show outside, a link to a folder outside and a loop.
    ASSERT_TRUE(QFile::link(outside.filePath("Elsewhere.tar.gz"), folder.filePath("Link.tar.gz")));
    // The names of both folder links pass the filter, so they would be searched if links were
    // followed, and the loop would lead back into the same folder again and again.
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath("Out.tar.gz")));
    ASSERT_TRUE(QFile::link(folder.path(), folder.filePath("Loop.tar.gz")));
    // Folders deeper than the cap.
    QString deep = folder.filePath("D.tar.gz");
    // Level n lies inside n + 1 nested folders, so its relative path has n + 1 slashes. The loop
    // makes cMaxListingDepth + 2 levels, the last two of them beyond the cap.
    for (int level = 0; level <= cMaxListingDepth + 1; ++level)
    {
        WriteFile(deep + "/Level" + QString::number(level) + ".tar.gz", "d");
        deep += "/D.tar.gz";
    }
    cTraceCapture trace;
    const QStringList names = Names(ListShowArchives(folder.path()), folder.path());
    EXPECT_TRUE(names.contains("Real.tar.gz"));
    for (const QString& name : names)
    {
        EXPECT_FALSE(name.startsWith("Link") || name.startsWith("Out") || name.startsWith("Loop")) << qPrintable(name);
        EXPECT_LE(name.count('/'), cMaxListingDepth) << qPrintable(name);
    }
    EXPECT_TRUE(names.contains("D.tar.gz/Level0.tar.gz"));
    // This is the first file past the cap, with cMaxListingDepth + 1 slashes in its path. The
    // deepest one that may be listed is one level higher.
    EXPECT_FALSE(names.contains(QString("D.tar.gz/").repeated(cMaxListingDepth + 1) + "Level" +
                                QString::number(cMaxListingDepth) + ".tar.gz"));
    EXPECT_TRUE(trace.Contains("depth cap"));
}

TEST(ShowListing, LeftoversOfInterruptedStoresAreRemovedNotListed)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath("Kept.tar.gz"), "k");
    // The leftover of a process that is gone goes; this process's own, and
    // another running process's, may be a store running now and stay, unlisted.
    const QString leftover = folder.filePath(QString(cTemporaryArchivePrefix) + "999999999_3.tar.gz");
    WriteFile(leftover, "partial");
    const QString own = TemporaryArchivePath(folder.path());
    WriteFile(own, "running");
    // The parent is a process that is surely running and is not this one, so no second process has
    // to be started for the test.
    const QString other =
        folder.filePath(QString(cTemporaryArchivePrefix) + QString::number(::getppid()) + "_1.tar.gz");
    WriteFile(other, "running elsewhere");
    // Listing also cleans up: the leftover is deleted during this call, so the checks on the files
    // must come after it.
    EXPECT_EQ(Names(ListShowArchives(folder.path()), folder.path()), QStringList({"Kept.tar.gz"}));
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(other));
}

// ---------------------------------------------------------------------------
// Entries of a show archive

TEST(ShowEntries, OnlyEntriesInsideShowPass)
{
    cTraceCapture trace;
    // One entry outside is enough to refuse the whole list. Paths are judged by where they lead:
    // "./Show/x" stays inside, while "Show/../x" is just "x". "Showx/y" shows that comparing the
    // first four letters would not do.
    const struct
    {
        QStringList mEntries;
        bool mInside;
    } cases[] = {
        {{"Show/", "Show/Version.dat", "Show/MixConfig/MixConfig.dat"}, true},
        {{"Show", "./Show/x"}, true},
        {{"Show/Version.dat", "Other/x"}, false},
        {{"/Show/Version.dat"}, false},
        {{"Show/../x"}, false},
        {{"Show/../../etc/passwd"}, false},
        {{"Showx/y"}, false},
        {{"."}, false},
        {{""}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntriesStayInShowFolder(c.mEntries), c.mInside) << qPrintable(c.mEntries.join(", "));
    EXPECT_TRUE(trace.Contains("Show archive entry outside"));
}
} // namespace ShowArchiveLayoutTests

namespace ShowArchiveLayoutTests
{
// What a show archive, and a scene's archive inside it, may hold.
TEST(ShowArchives, LimitsAreFarAboveAShowAndFarBelowAStall)
{
    const cArchiveManager::sExtractLimits show = ShowExtractLimits();
    // The total is four times the limit of one entry, so four entries of full size use it up long
    // before 20000 entries are reached.
    EXPECT_EQ(show.mMaxEntries, 20000);
    EXPECT_EQ(show.mMaxEntryBytes, 64LL * 1024 * 1024);
    EXPECT_EQ(show.mMaxTotalBytes, 256LL * 1024 * 1024);
    const cArchiveManager::sExtractLimits scene = SceneExtractLimits();
    EXPECT_EQ(scene.mMaxEntries, 4);
    EXPECT_EQ(scene.mMaxEntryBytes, 16LL * 1024 * 1024);
    // Equal to the limit of one entry, so the entries of a scene share 16 MiB and a single large
    // one can take it all.
    EXPECT_EQ(scene.mMaxTotalBytes, 16LL * 1024 * 1024);
}
} // namespace ShowArchiveLayoutTests
