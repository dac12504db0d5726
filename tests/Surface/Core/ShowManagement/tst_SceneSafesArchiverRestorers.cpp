/*
 * Drives the engine and surface scene safes sections against a live manager object made under the
 * section's cManagerName. A section finds its manager during Pump; Archive then asks for the
 * status, the answer goes to a file under SceneSafes/ in the show folder, and Restore sends that
 * file back as set statuses. The engine status travels in nine parts, the surface one in a single
 * message. Failures are judged by the section's failure value, the trace text and what is left on
 * disk. Answers arrive in Pump and waiting time passes in Tick, so tests call them between steps.
 */
#include "Surface/Core/ShowManagement/cSceneSafesArchiverRestorers.h"

#include "SectionTestObjects.h"
#include "ShowTestFiles.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace SceneSafesArchiverRestorersTests
{
using SectionTesting::tBytes;
using cManager = SectionTesting::cSectionLiveObject;
using cEngineSection = cDedodUriSceneSafesArchiverRestorer;
using cSurfaceSection = cSurfaceSceneSafesArchiverRestorer;

// The nine parts of an engine status: flags of 0 and 1 in a pattern of
// their own per part, then a usable mixer configuration.
std::vector<tBytes> EngineStatus()
{
    // Part 0 is a single byte, so it is given here and the loop starts at part 1.
    std::vector<tBytes> parts{{1}};
    for (int step = 1; step < 8; ++step)
    {
        tBytes part(cEngineSection::StatusMessageLength(step));
        // The pattern shifts with the step, so neighbouring parts differ: the first set flag is
        // byte 2 in part 1, byte 1 in part 2 and byte 0 in part 3.
        for (size_t i = 0; i < part.size(); ++i)
            part[i] = UBYTE((i + size_t(step)) % 3 == 0);
        parts.push_back(part);
    }
    cKVNetMessage configuration(sMixerConfigurationSettings::cWireLength);
    sMixerConfigurationSettings::Default().PackKVNetMessage(configuration, 0);
    parts.emplace_back(configuration.Data(), configuration.Data() + configuration.mLength);
    return parts;
}

class SceneSafesSections : public ShowTestFiles::cShowFolderFixture<cRouterFixture>
{
protected:
    // Turns a bare name into a full path. Write calls it itself, while Read takes its path as it
    // stands, so reading needs Read(File(name)).
    QString File(const char* name) const { return mShow.absoluteFilePath(QString("SceneSafes/") + name); }
    void Write(const char* name, const QByteArray& content) const { ShowTestFiles::WriteFile(File(name), content); }
    static QByteArray Read(const QString& path) { return ShowTestFiles::ReadFile(path); }
};

TEST_F(SceneSafesSections, Engine_StoredAfterTheNinthPart_RecalledAsNineSetStatuses)
{
    cManager manager(cEngineSection::cManagerName);
    // A silent manager counts the request but sends nothing back, so the test decides when each
    // part arrives and can look at the section in between.
    manager.mAnswer = cManager::eAnswer::eSilent;
    cEngineSection section;
    Pump();
    ASSERT_TRUE(section.IsFound());
    EXPECT_STREQ(section.GetName(), "DedodUri Scene Safe Archiver Restorer");

    const std::vector<tBytes> status = EngineStatus();
    section.Archive(mShow);
    Pump();
    ASSERT_EQ(manager.mGetRequests, 1);
    // One request brings the whole status: parts 0 to 7 leave the store open with no file on disk,
    // and part 8 ends it.
    for (int step = 0; step < 8; ++step)
    {
        manager.AnswerWith(status[size_t(step)]);
        Pump();
    }
    EXPECT_FALSE(section.IsArchiveDone());
    EXPECT_FALSE(QFileInfo::exists(File("DedodUriSceneSafes.dat")));
    manager.AnswerWith(status[8]);
    Pump();
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eNone);
    const QByteArray file = Read(File("DedodUriSceneSafes.dat"));
    ASSERT_GE(file.size(), 3);
    EXPECT_EQ(file.left(2), QByteArray("\x01\x01", 2));

    section.Restore(mShow, 8);
    Pump();
    const std::vector<tBytes> sent = manager.SetStatuses();
    ASSERT_EQ(sent.size(), 9u);
    // Written out as numbers because EngineStatus sizes parts 1 to 7 with StatusMessageLength: if
    // that function changed, sent and status would still agree with each other.
    const std::vector<size_t> lengths = {
        1, 38912, 27456, 32, 592, 9408, 96, 238, size_t(sMixerConfigurationSettings::cWireLength)};
    for (size_t step = 0; step < 9; ++step)
    {
        EXPECT_EQ(sent[step].size(), lengths[step]) << step;
        EXPECT_EQ(sent[step], status[step]) << "part " << step << " comes back as stored";
    }
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);
}

// The failing stores run one after another on the same section, so this also shows that a failed
// store does not block the next Archive.
TEST_F(SceneSafesSections, Engine_StoreEndsWithoutAFile_WhenAPartIsWrongRefusedOrLate)
{
    cManager manager(cEngineSection::cManagerName);
    manager.mAnswer = cManager::eAnswer::eSilent;
    cEngineSection section;
    Pump();
    const std::vector<tBytes> status = EngineStatus();
    cTraceCapture trace;

    // Part 2 one byte short.
    section.Archive(mShow);
    Pump();
    manager.AnswerWith(status[0]);
    manager.AnswerWith(status[1]);
    tBytes shortPart = status[2];
    // Leaves 27455 of the 27456 bytes of part 2. The length is checked as the part comes, so the
    // store ends here and not after the ninth part.
    shortPart.pop_back();
    manager.AnswerWith(shortPart);
    Pump();
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eStatusRefused);
    // The rest of that status is not taken for a new one.
    for (size_t step = 3; step < 9; ++step)
        manager.AnswerWith(status[step]);
    Pump();
    EXPECT_FALSE(QFileInfo::exists(File("DedodUriSceneSafes.dat")));

    // Refused.
    section.Archive(mShow);
    Pump();
    Post(section.GetHandle(), M_REPLY_FAIL, nullptr, 0, manager.GetHandle(), section.GetFoundConnection());
    Pump();
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eStatusRefused);
    EXPECT_TRUE(trace.Contains("Archive Failure"));
    // Outside a store a refusal is only told, and the section goes idle.
    EXPECT_EQ(section.GetState(), cSceneSafesArchiverRestorerBase::eGettingStatus);
    Post(section.GetHandle(), M_REPLY_FAIL, nullptr, 0, manager.GetHandle(), section.GetFoundConnection());
    Pump();
    EXPECT_TRUE(trace.Contains("M_REPLY_FAIL, in State 1"));
    EXPECT_EQ(section.GetState(), cSceneSafesArchiverRestorerBase::eIdle);
    // The count covers the short part, the refused store and the late refusal together. The late
    // one must not be told as another failed store.
    EXPECT_EQ(trace.CountPrinted("Archive Failure"), 1);
    EXPECT_TRUE(section.IsArchiveDone());

    // Silent: bounded.
    section.Archive(mShow);
    Pump();
    // Stops at cReplyTicks, so a store that never gave up would fail the checks below instead of
    // hanging the test.
    for (int tick = 0; tick < cSceneSafesArchiverRestorerBase::cReplyTicks && !section.IsArchiveDone(); ++tick)
        Tick();
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eTimedOut);
    EXPECT_FALSE(QFileInfo::exists(File("DedodUriSceneSafes.dat")));
}

TEST_F(SceneSafesSections, Surface_RoundTripAndRefusedFiles)
{
    cManager manager(cSurfaceSection::cManagerName);
    cSurfaceSection section;
    Pump();
    ASSERT_TRUE(section.IsFound());
    tBytes status(cSurfaceSection::cStatusLength);
    status[0] = 1;
    for (size_t i = 1; i < status.size(); ++i)
        status[i] = UBYTE(i % 2);
    // With mStatus filled and mAnswer left alone, the manager answers the request by itself and
    // one Pump completes the store.
    manager.mStatus = status;
    section.Archive(mShow);
    Pump();
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(Read(File("SurfaceSceneSafes.dat")).left(2), QByteArray("\x01\x01", 2));
    section.Restore(mShow, 8);
    Pump();
    ASSERT_EQ(manager.SetStatuses().size(), 1u);
    EXPECT_EQ(manager.SetStatuses()[0], status);

    // The contents are taken from the stored file before the loop overwrites it. VersionTwo
    // changes just the first byte, an empty file reads as version 0, and CutBlock keeps the good
    // version byte but ends after 20 bytes, so it is the short block that is refused.
    const struct
    {
        const char* mName;
        QByteArray mContent;
        const char* mTrace;
    } cases[] = {
        {"VersionTwo", QByteArray("\x02\x01", 2) + Read(File("SurfaceSceneSafes.dat")).mid(2),
         "Invalid Surface Global Scene Safes Version: 2"},
        {"Empty", QByteArray(), "Invalid Surface Global Scene Safes Version: 0"},
        {"CutBlock", Read(File("SurfaceSceneSafes.dat")).left(20), ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Write("SurfaceSceneSafes.dat", c.mContent);
        cTraceCapture trace;
        section.Restore(mShow, 8);
        Pump();
        // The manager keeps what it was sent over the whole test, so the count stays at 1, from
        // the good restore above.
        EXPECT_EQ(manager.SetStatuses().size(), 1u) << "nothing sent";
        EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead);
        EXPECT_TRUE(trace.Contains(c.mTrace));
    }

    // No file: the manager keeps its safes.
    ASSERT_TRUE(QFile::remove(File("SurfaceSceneSafes.dat")));
    cTraceCapture trace;
    section.Restore(mShow, 8);
    Pump();
    EXPECT_EQ(manager.SetStatuses().size(), 1u);
    // A missing file is nothing to restore and no failure, unlike a file that is there but
    // refused, which gives eNotRead.
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(trace.Contains("does not exist"));
}

// A file that cannot be opened is told as such; one that fails after opening
// as a write that failed. Either way the old file stays whole.
TEST_F(SceneSafesSections, Surface_StoreThatCannotOpenOrWriteItsFile_SaysWhich)
{
    cManager manager(cSurfaceSection::cManagerName);
    cSurfaceSection section;
    Pump();
    ASSERT_TRUE(section.IsFound());
    manager.mStatus = tBytes(cSurfaceSection::cStatusLength, 1);
    // A store that ends without its file, saying said and not the other text.
    const auto storeFails = [&](const char* said, const char* notSaid) {
        // One trace per call, so the text of the first failure can neither satisfy nor spoil the
        // check of the second.
        cTraceCapture trace;
        section.Archive(mShow);
        Pump();
        EXPECT_TRUE(section.IsArchiveDone());
        EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eNotWritten);
        EXPECT_TRUE(trace.Contains(said));
        EXPECT_FALSE(trace.Contains(notSaid));
    };

    // The file's name is taken by a folder: the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(File("SurfaceSceneSafes.dat")));
    storeFails("Could not open file ", "Could not write to file");
    ASSERT_TRUE(QDir(File("SurfaceSceneSafes.dat")).removeRecursively());

    // Opened, then the disk takes only half of it.
    Write("SurfaceSceneSafes.dat", "old");
    struct sHalfWrite
    {
        static bool Write(QIODevice& file, const QByteArray& content)
        {
            file.write(content.left(content.size() / 2));
            return false;
        }
    };
    {
        ShowTestFiles::cStepGuard<cArchiverRestorerBase::tSectionWrite> failing(&cArchiverRestorerBase::SetSectionWrite,
                                                                                &sHalfWrite::Write);
        storeFails("Could not write to file ", "Could not open file");
    }
    // Had the half write gone straight into the target, "old" would be lost or cut.
    EXPECT_EQ(Read(File("SurfaceSceneSafes.dat")), QByteArray("old"));
}

TEST_F(SceneSafesSections, ManagerNeverFound_StoresNothingAndSendsNothing)
{
    QByteArray stored;
    {
        // A file made while the manager was there.
        cManager manager(cSurfaceSection::cManagerName);
        tBytes status(cSurfaceSection::cStatusLength, 0);
        status[0] = 1;
        manager.mStatus = status;
        cSurfaceSection section;
        Pump();
        section.Archive(mShow);
        Pump();
        stored = Read(File("SurfaceSceneSafes.dat"));
        ASSERT_FALSE(stored.isEmpty());
    }
    // The manager ended with the block above, so this section seeks a name that no object holds.
    cSurfaceSection section;
    Pump();
    ASSERT_FALSE(section.IsFound());
    cTraceCapture trace;
    section.Archive(mShow);
    // Checked without a Pump: an unfound manager ends the store inside Archive, and the earlier
    // file must survive it.
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eObjectUnfound);
    EXPECT_TRUE(trace.Contains("Seek Failed / Incomplete."));
    EXPECT_EQ(Read(File("SurfaceSceneSafes.dat")), stored);
    // The stored file is present and complete, so the failure can come from the unfound manager
    // alone.
    section.Restore(mShow, 8);
    Pump();
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eObjectUnfound);
}
} // namespace SceneSafesArchiverRestorersTests
