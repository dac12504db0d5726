/*
 * Checks how a section's status gets into a file and back: first the text format alone, then the
 * whole exchange with a live object over the router, and last the defaults of the base class. In
 * the exchange tests Archive merely starts a store. Pump delivers the request and the reply, upon
 * which the file is written, and Tick lets the waiting time run out. A check placed before Pump
 * therefore sees a store under way, and one placed after it sees the outcome.
 */
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include "SectionTestObjects.h"
#include "ShowTestFiles.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ArchiverRestorerBaseTests
{
using tBytes = std::vector<UBYTE>;

// ---------------------------------------------------------------------------
// The section status file

struct sStatusFileCase
{
    // Becomes part of the test's name, so it must be unique in the list and made of letters and
    // digits.
    const char* mName;
    const char* mText;
    bool mAccepted;
    // Compared for accepted texts alone; refused cases leave it empty.
    tBytes mStatus;
};

class SectionStatusFile : public ::testing::TestWithParam<sStatusFileCase>
{
};

TEST_P(SectionStatusFile, Parse_TakesOnlyWhatTheWriterCanMake)
{
    const sStatusFileCase& c = GetParam();
    cTraceCapture trace;
    // No accepted case expects these values. An accepted empty status thus proves that Parse
    // cleared the vector, and a refusal that wrote to it would be noticed.
    tBytes status{9, 9};
    const bool accepted = cSectionStatusFile::Parse(QByteArray(c.mText), "Test.dat", status);
    EXPECT_EQ(accepted, c.mAccepted);
    if (c.mAccepted)
        EXPECT_EQ(status, c.mStatus);
    else
    {
        EXPECT_EQ(status, (tBytes{9, 9})) << "a refused text leaves the result alone";
        EXPECT_FALSE(trace.Printed().empty()) << "a refusal is traced";
    }
}

// The writer's own forms, and the damaged ones a show can bring back: a
// damaged file is refused whole rather than sent in part to a live object.
INSTANTIATE_TEST_SUITE_P(
    Forms, SectionStatusFile,
    ::testing::Values(
        sStatusFileCase{"TwoBytes", "1\n1,3,\n", true, {1, 3}}, sStatusFileCase{"EmptyStatus", "1\n\n", true, {}},
        sStatusFileCase{"CarriageReturns", "1\r\n1,3,\r\n", true, {1, 3}},
        sStatusFileCase{"BlankLineAfter", "1\n0,255,\n\n", true, {0, 255}},
        sStatusFileCase{"ValueAboveAByte", "1\n300,abc,\n", false, {}},
        sStatusFileCase{"NotANumber", "1\n1,abc,\n", false, {}}, sStatusFileCase{"Negative", "1\n-1,\n", false, {}},
        sStatusFileCase{"EmptyPart", "1\n1,,3,\n", false, {}},
        sStatusFileCase{"NoTrailingComma", "1\n1,3\n", false, {}}, sStatusFileCase{"LastLineCut", "1\n1,3,", false, {}},
        sStatusFileCase{"OnlyTheVersionLine", "1\n", false, {}}, sStatusFileCase{"Empty", "", false, {}},
        sStatusFileCase{"Version2", "2\n1,\n", false, {}}, sStatusFileCase{"Version257", "257\n1,\n", false, {}},
        sStatusFileCase{"VersionNotANumber", "x\n1,\n", false, {}},
        sStatusFileCase{"TwoStatusLines", "1\n1,\n5,\n", false, {}}),
    [](const ::testing::TestParamInfo<sStatusFileCase>& info) { return std::string(info.param.mName); });

TEST(SectionStatusFileFormat, RoundTrip_KeepsEveryByteValue)
{
    // Holds each value from 0 to 255 once, which covers numbers of one, two and three digits and
    // both ends of the range.
    tBytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<size_t>(i)] = static_cast<UBYTE>(i);
    for (const tBytes& status : {tBytes{}, tBytes{1, 3}, all})
    {
        const QByteArray text = cSectionStatusFile::Format(status.data(), static_cast<int>(status.size()));
        tBytes read;
        ASSERT_TRUE(cSectionStatusFile::Parse(text, "Test.dat", read));
        EXPECT_EQ(read, status);
    }
    // Pins the exact text, because the round trip above would pass with any format the two sides
    // agree on. The count of 2 takes just the first two of the 256 bytes.
    EXPECT_EQ(cSectionStatusFile::Format(all.data(), 2), QByteArray("1\n0,1,\n"));
    // A null pointer is fine when the count is 0; the result is the version line followed by an
    // empty status line.
    EXPECT_EQ(cSectionStatusFile::Format(nullptr, 0), QByteArray("1\n\n"));
}

TEST(SectionStatusFileFormat, Parse_RefusesAStatusBeyondOneMessage)
{
    cTraceCapture trace;
    QByteArray text = "1\n";
    // Each "0," is a valid byte by itself, so the text is refused for its count alone, one above
    // the maximum.
    text += QByteArray("0,").repeated(cSectionStatusFile::cMaxStatusBytes + 1);
    text += '\n';
    tBytes read;
    EXPECT_FALSE(cSectionStatusFile::Parse(text, "Big.dat", read));
    EXPECT_TRUE(trace.Contains("more than one message carries"));
}

// ---------------------------------------------------------------------------
// The request sequence against a live object

using cStatusHolder = SectionTesting::cSectionLiveObject;

class StatusArchiverRestorer : public ShowTestFiles::cShowFolderFixture<cRouterFixture>
{
protected:
    void TearDown() override
    {
        // Left to the fixture's destructor, both objects would still exist while the base takes
        // the router down, so they are released first, the section before the object it talks to.
        mSection.reset();
        mHolder.reset();
        cRouterFixture::TearDown();
    }

    void MakeHolder() { mHolder.reset(new cStatusHolder("Test Status Holder")); }
    void MakeSection()
    {
        // The third argument is the name the section seeks, and it must match the one MakeHolder
        // uses.
        mSection.reset(new cStatusArchiverRestorer(
            "Test Archiver Restorer", "cTestArchiverRestorer", "Test Status Holder",
            cArchiverRestorerSeekObjectBase::eObjectPlace::eSurface, "TestSection", "TestSection.dat"));
        // Lets the seek run to its end, so a holder made beforehand is found when this returns.
        // Without a holder the section stays unfound.
        Pump();
    }
    QString FilePath() const { return mShow.absoluteFilePath("TestSection/TestSection.dat"); }
    // A missing file reads as empty here, unlike ShowTestFiles::ReadFile, so tests that expect no
    // file ask QFile::exists instead.
    QByteArray FileText() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& text) const { ShowTestFiles::WriteFile(FilePath(), text); }

    std::unique_ptr<cStatusHolder> mHolder;
    std::unique_ptr<cStatusArchiverRestorer> mSection;
};

TEST_F(StatusArchiverRestorer, Archive_GetsStatusAndStoresIt_RestoreSendsItBack)
{
    MakeHolder();
    MakeSection();
    ASSERT_TRUE(mSection->IsFound());
    EXPECT_EQ(mSection->GetFoundHandle(), mHolder->GetHandle());
    EXPECT_EQ(mSection->GetRequestState(), cStatusArchiverRestorer::eIdle);

    mHolder->mStatus = {1, 3};
    mSection->Archive(mShow);
    // The request is out but nothing has been delivered yet, so the store must count as unfinished
    // until Pump.
    EXPECT_FALSE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveStepsDone(), 0);
    EXPECT_EQ(mSection->GetRequestState(), cStatusArchiverRestorer::eGettingStatus);
    Pump();
    EXPECT_EQ(mHolder->mGetRequests, 1);
    EXPECT_EQ(mHolder->mLast.mLength, 0);
    // The reply goes back to the source of the request, so this has to be the section itself.
    EXPECT_EQ(mHolder->mLast.mSource, mSection->GetHandle());
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveStepsDone(), 1);
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNone);
    EXPECT_EQ(FileText(), QByteArray("1\n1,3,\n"));
    // The request state is not reset once the status is stored.
    EXPECT_EQ(mSection->GetRequestState(), cStatusArchiverRestorer::eGettingStatus);

    mSection->Restore(mShow, 8);
    Pump();
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(mHolder->SetStatuses().size(), 1u);
    EXPECT_EQ(mHolder->SetStatuses()[0], (tBytes{1, 3}));
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(mSection->IsRestoreDone());
}

TEST_F(StatusArchiverRestorer, EmptyStatus_IsStoredAndRestoredAsAnEmptyPayload)
{
    MakeHolder();
    MakeSection();
    // mStatus was left empty: a status of zero bytes is a valid answer, and must lead to a file
    // and later to a send, unlike a status that is missing.
    mSection->Archive(mShow);
    Pump();
    EXPECT_EQ(FileText(), QByteArray("1\n\n"));
    mSection->Restore(mShow, 8);
    Pump();
    ASSERT_EQ(mHolder->SetStatuses().size(), 1u);
    EXPECT_TRUE(mHolder->SetStatuses()[0].empty());
}

TEST_F(StatusArchiverRestorer, DamagedOrMissingFile_SendsNothing)
{
    MakeHolder();
    MakeSection();
    {
        cTraceCapture trace;
        mSection->Restore(mShow, 8);
        Pump();
        EXPECT_TRUE(trace.Contains("Could not open file"));
        EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNotRead);
    }
    // In turn a value that does not fit a byte, an unknown version, no status line at all, and a
    // last line that was cut off.
    for (const char* text : {"1\n300,abc,\n", "2\n1,\n", "1\n", "1\n1,3"})
    {
        cTraceCapture trace;
        WriteFile(text);
        mSection->Restore(mShow, 8);
        Pump();
        EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNotRead) << text;
    }
    {
        cTraceCapture trace;
        // Repeats the version case for the sake of its trace text, which the loop above does not
        // look at.
        WriteFile("2\n1,\n");
        mSection->Restore(mShow, 8);
        EXPECT_TRUE(trace.Contains("Invalid Version"));
    }
    // Delivers whatever might still be on its way, so the check below covers all the restores of
    // this test.
    Pump();
    EXPECT_TRUE(mHolder->SetStatuses().empty());
}

TEST_F(StatusArchiverRestorer, MissingObject_StoresNothingIsDoneAndSeeksAgain)
{
    MakeSection();
    EXPECT_FALSE(mSection->IsFound());
    {
        cTraceCapture trace;
        // No Pump is needed before the checks: with no object found, the store ends inside
        // Archive.
        mSection->Archive(mShow);
        EXPECT_TRUE(trace.Contains("cTestArchiverRestorer::Seek Failed / Incomplete."));
    }
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eObjectUnfound);
    EXPECT_FALSE(QFile::exists(mShow.absoluteFilePath("TestSection")));

    // Puts a readable file in place, so the restore can fail for the lack of the object alone.
    WriteFile("1\n1,\n");
    {
        cTraceCapture trace;
        mSection->Restore(mShow, 8);
        EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eObjectUnfound);
    }
    // Cleared away so that the file read at the end can come only from a later store.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("TestSection")).removeRecursively());

    // The object appears later: the failed store sought it again.
    MakeHolder();
    // Serves to get the object found; its own outcome is not checked. Pump gives the seek time to
    // finish.
    mSection->Archive(mShow);
    Pump();
    ASSERT_TRUE(mSection->IsFound());
    // Set after the earlier store, so the 7 in the file shows that the second store wrote it.
    mHolder->mStatus = {7};
    mSection->Archive(mShow);
    Pump();
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNone);
    EXPECT_EQ(FileText(), QByteArray("1\n7,\n"));
}

TEST_F(StatusArchiverRestorer, RefusedStatus_LeavesNoFileAndEndsTheStore)
{
    MakeHolder();
    MakeSection();
    mHolder->mAnswer = cStatusHolder::eAnswer::eRefuse;
    cTraceCapture trace;
    mSection->Archive(mShow);
    // Delivering the refusal is enough to end the store; no ticks have to pass.
    Pump();
    EXPECT_TRUE(trace.Contains("Archive Failure"));
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eStatusRefused);
    EXPECT_FALSE(QFile::exists(FilePath()));
}

TEST_F(StatusArchiverRestorer, SilentObject_EndsTheStoreAfterBoundedTicks_LateReplyIgnored)
{
    MakeHolder();
    MakeSection();
    mHolder->mAnswer = cStatusHolder::eAnswer::eSilent;
    mSection->Archive(mShow);
    Pump();
    // Stops one tick short of the limit: if cReplyTicks were 5, this would run 4 ticks and the
    // store must still be waiting. The single Tick further down then reaches the limit.
    for (int tick = 1; tick < cStatusArchiverRestorer::cReplyTicks; ++tick)
        Tick();
    EXPECT_FALSE(mSection->IsArchiveDone());
    cTraceCapture trace;
    Tick();
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eTimedOut);
    EXPECT_TRUE(trace.Contains("did not answer get status"));

    // Answers the original request, which the holder kept although it stayed silent.
    mHolder->AnswerWith({5});
    Pump();
    EXPECT_FALSE(QFile::exists(FilePath())) << "the store has moved on; a late status is not written";
}

TEST_F(StatusArchiverRestorer, ReplyFromAnotherObject_DoesNotCount)
{
    MakeHolder();
    cStatusHolder stranger("Stranger");
    MakeSection();
    mHolder->mAnswer = cStatusHolder::eAnswer::eSilent;
    mSection->Archive(mShow);
    Pump();
    // Hands the stranger the section's own request, so its reply is built just as the holder's
    // would be and differs in who sends it and in the bytes.
    stranger.mLast = mHolder->mLast;
    stranger.AnswerWith({6, 6});
    Pump();
    EXPECT_FALSE(mSection->IsArchiveDone());
    EXPECT_FALSE(QFile::exists(FilePath()));

    // The holder's reply must still complete the store, which shows that the stranger's neither
    // ended nor spoilt it.
    mHolder->AnswerWith({4});
    Pump();
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(FileText(), QByteArray("1\n4,\n"));
}

TEST_F(StatusArchiverRestorer, UnwritableFolderOrFile_IsTracedAndDone)
{
    MakeHolder();
    MakeSection();
    mHolder->mStatus = {1};
    {
        // The section's folder name is taken by a file.
        QFile blocker(mShow.absoluteFilePath("TestSection"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        // Opening and closing leaves an empty file under the folder's name, so the section cannot
        // make its folder.
        blocker.close();
        cTraceCapture trace;
        mSection->Archive(mShow);
        Pump();
        EXPECT_TRUE(trace.Contains("Could not create path"));
        EXPECT_TRUE(mSection->IsArchiveDone());
        EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNotWritten);
        // Has to go before the next block, where mkpath needs the same name for a folder.
        ASSERT_TRUE(blocker.remove());
    }
    {
        // The file name is taken by a folder.
        ASSERT_TRUE(QDir().mkpath(FilePath()));
        cTraceCapture trace;
        mSection->Archive(mShow);
        Pump();
        EXPECT_TRUE(trace.Contains("Could not write to file"));
        EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNotWritten);
    }
}

TEST_F(StatusArchiverRestorer, FailedRewrite_KeepsTheOldFile)
{
    MakeHolder();
    MakeSection();
    WriteFile("1\n2,\n");
    // The write stops half way, as on a full disk.
    struct sHalfWrite
    {
        // Static, so that its address is the plain function pointer that SetSectionWrite takes.
        static bool Write(QIODevice& file, const QByteArray& content)
        {
            // The status 9, 9, 9, 9 makes a text of 11 bytes, of which the first 5 are written:
            // the version line and "9,9".
            file.write(content.left(content.size() / 2));
            return false;
        }
    };
    mHolder->mStatus = {9, 9, 9, 9};
    cTraceCapture trace;
    {
        // The guard has to live through Pump as well as Archive, because the file is written when
        // the reply arrives. Its end puts the previous write step back for the tests that follow.
        ShowTestFiles::cStepGuard<cArchiverRestorerBase::tSectionWrite> failing(&cArchiverRestorerBase::SetSectionWrite,
                                                                                &sHalfWrite::Write);
        mSection->Archive(mShow);
        Pump();
    }
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNotWritten);
    EXPECT_TRUE(trace.Contains("Could not write to file"));
    // The old content must survive whole, so a failed store costs the show nothing it already had.
    EXPECT_EQ(FileText(), QByteArray("1\n2,\n"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be found.
    EXPECT_EQ(QDir(mShow.absoluteFilePath("TestSection")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"TestSection.dat"}))
        << "no part-written file is left";
}

TEST_F(StatusArchiverRestorer, SectionFolderLinkedElsewhere_IsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The section's folder name is now a link to a folder outside the show, which exists and can
    // be written to; the store must fail because of the link alone.
    ASSERT_TRUE(QFile::link(elsewhere.path(), mShow.absoluteFilePath("TestSection")));
    MakeHolder();
    MakeSection();
    mHolder->mStatus = {1};
    cTraceCapture trace;
    mSection->Archive(mShow);
    Pump();
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNotWritten);
    EXPECT_FALSE(QFile::exists(elsewhere.path() + "/TestSection.dat"));

    QFile outside(elsewhere.path() + "/TestSection.dat");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    // A valid file behind the link: if the restore followed it, a status would be sent. Without
    // this file, eNotRead could simply mean that nothing was there.
    outside.write("1\n1,\n");
    outside.close();
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(mHolder->SetStatuses().empty());
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNotRead);
}

// ---------------------------------------------------------------------------
// The base's default queries

class cPendingSection : public cArchiverRestorerBase
{
public:
    // Supplies completion and leaves the progress queries to the base. Archive clears mDone and
    // nothing sets it again, so a started store stays pending.
    bool IsArchiveDone() const override { return mDone; }
    void Archive(const QDir&) override { mDone = false; }
    void Restore(const QDir&, UBYTE) override {}
    bool mDone = true;
};

TEST(ArchiverRestorerBase, ProgressFollowsCompletion)
{
    cPendingSection section;
    // One step is the base's default, and the steps done follow IsArchiveDone: 1 before the store
    // starts, 0 while it is pending.
    EXPECT_EQ(section.GetProgressStepCount(), 1);
    EXPECT_EQ(section.GetArchiveStepsDone(), 1);
    section.Archive(QDir());
    EXPECT_EQ(section.GetArchiveStepsDone(), 0);
    // The class overrides no restore query, so a restore counts as done even while the store is
    // pending.
    EXPECT_TRUE(section.IsRestoreDone());
    EXPECT_EQ(section.GetRestoreStepsDone(), 1);
}
} // namespace ArchiverRestorerBaseTests
