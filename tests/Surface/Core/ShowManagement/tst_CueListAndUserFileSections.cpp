/*
 * Checks the sections that carry cue lists, preferences and quick names between the live data
 * folders and a show folder. The tests place files on one side, run Archive or Restore, and
 * compare names and bytes on the other. Callbacks given to a section play the object that owns the
 * data: they record what they are handed and return false when that object is to be absent. For
 * cue lists, a recall that cannot copy the show's files must leave the live ones in place.
 */
#include "Surface/Core/ShowManagement/cSceneMiscArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cUserFileArchiverRestorers.h"

#include "ShowTestFiles.h"

#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/cFileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace CueListAndUserFileSectionsTests
{
using ShowTestFiles::WriteFile;

using ShowTestFiles::ReadFile;

// Sorted by name, so a whole folder can be compared with a fixed list. QDir::System adds entries
// that Files alone leaves out, such as a link whose target is gone.
QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
}

class ShowFileSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        mShow = QDir(mRoot.FilePath("Show"));
        ASSERT_TRUE(QDir().mkpath(mShow.absolutePath()));
        mScenes = cFileLocations::ScenesDirectory();
        ASSERT_TRUE(QDir().mkpath(mScenes));
        // Both callbacks read the fixture's members when they are called, so a test can change
        // mController, mName or mFlag after SetUp.
        mSection = std::make_unique<cSceneMiscArchiverRestorer>(
            [this](QString& name, bool& flag) {
                name = mName;
                flag = mFlag;
                return mController;
            },
            [this](const QString& name, bool flag) {
                mRestoredName = name;
                mRestoredFlag = flag;
                // Counted even when the callback returns false, so mRestored tells that the
                // controller was called, not that it accepted.
                ++mRestored;
                return mController;
            });
    }
    QString Live(const char* name) const { return QDir(mScenes).absoluteFilePath(name); }
    QString InShow(const char* name) const { return mShow.absoluteFilePath(QString("Scenes/") + name); }

    // Declared first and so destroyed last: the temporary folder outlives the section that works
    // in it.
    cTemporaryDataRoot mRoot;
    QDir mShow;
    QString mScenes;
    std::unique_ptr<cSceneMiscArchiverRestorer> mSection;
    bool mController = true;
    QString mName = "Main List";
    bool mFlag = true;
    QString mRestoredName;
    bool mRestoredFlag = false;
    int mRestored = 0;
};

TEST_F(ShowFileSections, CueLists_StoreTakesTheMatchingFilesOnly)
{
    // The first four names belong to a show. The others are near misses: a different ending, an
    // extra ending after a matching name, or an extra letter in front.
    for (const char* name : {"Evening.cue", "Matinee.cue", "Cuelist.dat", "SceneUpdateFilters.dat", "Notes.txt",
                             "Old.cue.bak", "Cuelist.dat.tmp", "xCuelist.dat"})
        WriteFile(Live(name), QByteArray("content of ") + name);
    WriteFile(mRoot.FilePath("outside.txt"), "secret");
    // The link's name matches *.cue, so only its being a link can keep it out of the show.
    ASSERT_TRUE(QFile::link(mRoot.FilePath("outside.txt"), Live("Link.cue")));
    mSection->Archive(mShow);
    // LastLoadedCuelist.dat has no live file here. The section writes it from the callback's
    // answer, the name on one line and the flag on the next.
    EXPECT_EQ(
        Files(mShow.absoluteFilePath("Scenes")),
        QStringList({"Cuelist.dat", "Evening.cue", "LastLoadedCuelist.dat", "Matinee.cue", "SceneUpdateFilters.dat"}));
    EXPECT_EQ(ReadFile(InShow("Evening.cue")), QByteArray("content of Evening.cue"));
    EXPECT_EQ(ReadFile(InShow("LastLoadedCuelist.dat")), QByteArray("Main List\ntrue\n"));
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(mSection->IsArchiveDone());
}

TEST_F(ShowFileSections, CueLists_RecallReplacesTheLiveFilesAndTellsTheController)
{
    WriteFile(InShow("Show.cue"), "show list");
    WriteFile(InShow("Cuelist.dat"), "show current");
    // Tests two rules of the record: the name is cut to its first 20 characters, "A name well over
    // twe", and a flag written "True" with a capital does not count as true.
    WriteFile(InShow("LastLoadedCuelist.dat"), "A name well over twenty bytes\nTrue\n");
    WriteFile(InShow("DedodUriScene001.tar.gz"), "a scene");
    // Matches the cue list pattern but is not in the show, so the recall has to remove it.
    // Notes.txt does not match and has to stay.
    WriteFile(Live("Gone.cue"), "live list");
    WriteFile(Live("Cuelist.dat"), "live current");
    WriteFile(Live("Notes.txt"), "kept");
    mSection->Restore(mShow, 8);
    EXPECT_EQ(Files(mScenes), QStringList({"Cuelist.dat", "LastLoadedCuelist.dat", "Notes.txt", "Show.cue"}));
    EXPECT_EQ(ReadFile(Live("Cuelist.dat")), QByteArray("show current"));
    // mRestoredFlag is false from the start, so this count is what proves that the false came from
    // the callback.
    EXPECT_EQ(mRestored, 1);
    EXPECT_EQ(mRestoredName, "A name well over twe");
    EXPECT_FALSE(mRestoredFlag) << "only \"true\" is true";
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(QDir(mScenes).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "no staging left";
}

TEST_F(ShowFileSections, CueLists_AFailedCopyKeepsTheLiveFiles)
{
    WriteFile(InShow("Show.cue"), "show list");
    WriteFile(Live("Live.cue"), "live list");
    // The staging place is taken, so nothing of the show can be copied.
    WriteFile(Live(cSceneMiscArchiverRestorer::cStagingFolderName), "in the way");
    cTraceCapture trace;
    mSection->Restore(mShow, 8);
    EXPECT_EQ(ReadFile(Live("Live.cue")), QByteArray("live list"));
    EXPECT_FALSE(QFileInfo::exists(Live("Show.cue")));
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNotRead);
    // The controller must not be told of a cue list whose files never arrived.
    EXPECT_EQ(mRestored, 0);
    EXPECT_TRUE(trace.Contains("the current ones are kept"));
}

TEST_F(ShowFileSections, CueLists_WithoutController)
{
    mController = false;
    // With no controller to ask, Archive falls back to copying this live record into the show
    // unchanged.
    WriteFile(Live("LastLoadedCuelist.dat"), "Older\nfalse\n");
    cTraceCapture trace;
    mSection->Archive(mShow);
    EXPECT_EQ(ReadFile(InShow("LastLoadedCuelist.dat")), QByteArray("Older\nfalse\n")) << "the older record goes";
    mSection->Restore(mShow, 8);
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eObjectUnfound);
    // A show without a record: the controller is not told.
    mController = true;
    // The recall above already called the callback once, although it returned false, so the count
    // has to start again.
    mRestored = 0;
    ASSERT_TRUE(QFile::remove(InShow("LastLoadedCuelist.dat")));
    mSection->Restore(mShow, 8);
    EXPECT_EQ(mRestored, 0);
    EXPECT_TRUE(trace.Contains("Could not open file"));
}

TEST_F(ShowFileSections, Preferences_CopiedWholeAndHandedBack)
{
    QByteArray handed;
    int loads = 0;
    bool owner = true;
    // The callback reads without opening the file, so the section must hand it over already open.
    // An unopened one would give no bytes and fail the isEmpty check below.
    cPreferencesArchiverRestorer section([&](QFile& copy) {
        ++loads;
        handed = copy.readAll();
        return owner;
    });
    // No live file yet: nothing stored, nothing reported.
    section.Archive(mShow);
    EXPECT_FALSE(QFileInfo::exists(mShow.absoluteFilePath("Preferences/Preferences.dat")));
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eNone);
    section.Restore(mShow, 8);
    EXPECT_EQ(loads, 0) << "a show without preferences leaves the live ones";
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);

    // The length is given explicitly: 8 + 7 + 1 = 16 bytes. The carriage return, the 0xff and the
    // missing last newline would each show a copy made as text instead of as bytes.
    const QByteArray live("pref 1\r\npref 2\n\xff", 16);
    WriteFile(cFileLocations::PreferencesFilePath(), live);
    section.Archive(mShow);
    EXPECT_EQ(ReadFile(mShow.absoluteFilePath("Preferences/Preferences.dat")), live) << "byte for byte";
    section.Restore(mShow, 8);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(handed.isEmpty());
    // The callback still runs and raises loads to 2, but its false is recorded as a missing owner.
    owner = false;
    section.Restore(mShow, 8);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eObjectUnfound);

    // A link in the show's place of the file is not followed.
    owner = true;
    ASSERT_TRUE(QFile::remove(mShow.absoluteFilePath("Preferences/Preferences.dat")));
    // The link leads to the live file, which exists and can be read, so the refusal comes from the
    // link and not from a lost target.
    ASSERT_TRUE(
        QFile::link(cFileLocations::PreferencesFilePath(), mShow.absoluteFilePath("Preferences/Preferences.dat")));
    cTraceCapture trace;
    section.Restore(mShow, 8);
    // Still 2, one from each of the earlier recalls that had a regular file, so the callback was
    // not reached.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead);
}

TEST_F(ShowFileSections, QuickNames_CopiedWholeAndTheFolderHandedBack)
{
    QString folder;
    bool owner = true;
    cQuickNameArchiverRestorer section([&](const QDir& quickNames) {
        folder = quickNames.absolutePath();
        return owner;
    });
    const QByteArray live = "1,Vocal\n2,Kick\n";
    // The name is appended directly, so the directory string has to end with its own separator.
    WriteFile(cFileLocations::QuickNameDirectory() + "ChannelQuickName.dat", live);
    section.Archive(mShow);
    EXPECT_EQ(ReadFile(mShow.absoluteFilePath("QuickName/ChannelQuickName.dat")), live);
    section.Restore(mShow, 8);
    // The callback gets the folder inside the show, not the live one, and reads the files from
    // there itself.
    EXPECT_EQ(folder, mShow.absoluteFilePath("QuickName"));
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);
    owner = false;
    section.Restore(mShow, 8);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eObjectUnfound);
}
} // namespace CueListAndUserFileSectionsTests
