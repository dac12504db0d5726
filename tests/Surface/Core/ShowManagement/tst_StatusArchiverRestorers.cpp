/*
 * Checks that show sections store a live object's state as text in the show folder and send it
 * back on recall. A section seeks its object by name, Archive turns the object's status into a
 * small file, and Restore reads that file and sends the values as messages, which the live object
 * keeps in mReceived. This work goes through messages, so the tests pump after a step before they
 * check what it delivered. mReceived is not cleared between steps, so the expected counts add up.
 * The later tests cover a section that pulls 32 host names by separate requests.
 */
#include "Surface/Core/ShowManagement/cStatusArchiverRestorers.h"

#include "SectionTestObjects.h"
#include "ShowTestFiles.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace StatusArchiverRestorersTests
{
using SectionTesting::sReceived;
using SectionTesting::tBytes;
using cLiveObject = SectionTesting::cSectionLiveObject;

class StatusSections : public ShowTestFiles::cShowFolderFixture<cRouterFixture>
{
protected:
    QByteArray Read(const QString& relative) const { return ShowTestFiles::ReadFile(mShow.absoluteFilePath(relative)); }
    void Write(const QString& relative, const QByteArray& text) const
    {
        ShowTestFiles::WriteFile(mShow.absoluteFilePath(relative), text);
    }
};

TEST_F(StatusSections, ClockSource_StoredAsTheStatusLines_RecalledAsSetStatus_MissingFileSendsNothing)
{
    // The name must match the one the section seeks, and the object is made first so that the Pump
    // after the section's construction can find it.
    cLiveObject clock("Audio Clock Source");
    cAudioClockSourceArchiverRestorer section;
    Pump();
    ASSERT_TRUE(section.IsFound());
    EXPECT_STREQ(section.GetName(), "Audio Clock Source Archiver Restorer");

    // The file holds a version line, "1", and then the status bytes in decimal with a comma after
    // each one, so {1, 5} becomes "1,5,".
    clock.mStatus = {1, 5};
    section.Archive(mShow);
    Pump();
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(Read("AudioClockSource/AudioClockSource.dat"), QByteArray("1\n1,5,\n"));

    section.Restore(mShow, 8);
    Pump();
    ASSERT_EQ(clock.mReceived.size(), 1u);
    EXPECT_EQ(clock.mReceived[0].mMethod, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(clock.mReceived[0].mPayload, (tBytes{1, 5}));

    // Capturing starts only here, so an empty trace speaks for the recall without a file and not
    // for the store and recall above.
    cTraceCapture trace;
    QDir(mShow.absoluteFilePath("AudioClockSource")).removeRecursively();
    section.Restore(mShow, 8);
    Pump();
    // Still the one message of the first recall: a missing clock source file sends nothing and
    // counts as no failure.
    EXPECT_EQ(clock.mReceived.size(), 1u);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(trace.Printed().empty());
}

// Two sections of one class share the folder PEQAttributes and are kept apart by the object name,
// which becomes the file name. Unlike the clock source, this section reports a missing file as
// eNotRead.
TEST_F(StatusSections, PEQAttributes_FileNamedAfterTheObject_MissingFolderTracedOnRecall)
{
    cLiveObject input("Input Type PEQ Attributes");
    cLiveObject mix("Mix Type PEQ Attributes");
    cPEQAttributesArchiverRestorer inputSection("Input PEQ Attributes Archiver Restorer", "Input Type PEQ Attributes");
    cPEQAttributesArchiverRestorer mixSection("Mix PEQ Attributes Archiver Restorer", "Mix Type PEQ Attributes");
    Pump();
    input.mStatus = {1, 0};
    mix.mStatus = {1, 1};
    inputSection.Archive(mShow);
    mixSection.Archive(mShow);
    Pump();
    EXPECT_EQ(Read("PEQAttributes/Input Type PEQ Attributes.dat"), QByteArray("1\n1,0,\n"));
    EXPECT_EQ(Read("PEQAttributes/Mix Type PEQ Attributes.dat"), QByteArray("1\n1,1,\n"));

    ASSERT_TRUE(QDir(mShow.absoluteFilePath("PEQAttributes")).removeRecursively());
    cTraceCapture trace;
    inputSection.Restore(mShow, 8);
    mixSection.Restore(mShow, 8);
    Pump();
    // One trace from each of the two sections.
    EXPECT_EQ(trace.CountPrinted("Could not read from file"), 2);
    EXPECT_EQ(inputSection.GetRestoreFailure(), eSectionFailure::eNotRead);
    EXPECT_TRUE(input.mReceived.empty());
    EXPECT_TRUE(mix.mReceived.empty());
}

TEST_F(StatusSections, BankSwitcher_RefusedVersionStillResetsTheFrozenLayers_MissingFileSendsNothing)
{
    cLiveObject banks("Bank Switcher Manager");
    cBankSwitcherManagerArchiverRestorer section;
    Pump();
    section.Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(banks.mReceived.empty());

    // Version 2 is refused, so the value 1 on the second line must not reach the object; only the
    // reset message does.
    Write("BankSwitcher/BankSwitcher.dat", "2\n1,\n");
    cTraceCapture trace;
    section.Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(trace.Contains("Invalid Version"));
    ASSERT_EQ(banks.mReceived.size(), 1u);
    EXPECT_EQ(banks.mReceived[0].mMethod, cBankSwitcherManagerArchiverRestorer::cResetFreezeInLayersMethod);
    EXPECT_TRUE(banks.mReceived[0].mPayload.empty());

    Write("BankSwitcher/BankSwitcher.dat", "1\n4,2,\n");
    section.Restore(mShow, 8);
    Pump();
    // One reset from the refused file plus two messages from this good one. The status goes out
    // before the reset, which the indexes 1 and 2 pin down.
    ASSERT_EQ(banks.mReceived.size(), 3u);
    EXPECT_EQ(banks.mReceived[1].mMethod, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(banks.mReceived[1].mPayload, (tBytes{4, 2}));
    EXPECT_EQ(banks.mReceived[2].mMethod, cBankSwitcherManagerArchiverRestorer::cResetFreezeInLayersMethod);
}

TEST_F(StatusSections, MeteringRepeater_StoresFourValues_RecallsSevenBytes_MissingFileRestoresDefaults)
{
    cLiveObject repeater("Metering Repeater");
    cMeteringRepeaterArchiverRestorer section;
    Pump();
    // The match is exact: this name says "Archive Restorer" where the clock source section says
    // "Archiver Restorer".
    EXPECT_STREQ(section.GetName(), "Metering Repeater Archive Restorer");
    // Seven bytes carry four values: one byte, then three 16-bit words with the high byte first.
    // 0x03E8 is 1000, 0x07D0 is 2000 and 0x0019 is 25, which gives the line "1,1000,2000,25,".
    repeater.mStatus = {1, 0x03, 0xE8, 0x07, 0xD0, 0x00, 0x19};
    section.Archive(mShow);
    Pump();
    EXPECT_EQ(Read("MeteringRepeater/MeteringRepeater.dat"), QByteArray("1\n1,1000,2000,25,\n"));

    section.Restore(mShow, 8);
    Pump();
    ASSERT_EQ(repeater.mReceived.size(), 1u);
    EXPECT_EQ(repeater.mReceived[0].mPayload, (tBytes{0x01, 0x03, 0xE8, 0x07, 0xD0, 0x00, 0x19}));

    // Only the file is removed here. For this section a missing file means a request to copy the
    // defaults, sent without payload, where the clock source and bank switcher sections send
    // nothing.
    ASSERT_TRUE(QFile::remove(mShow.absoluteFilePath("MeteringRepeater/MeteringRepeater.dat")));
    section.Restore(mShow, 8);
    Pump();
    ASSERT_EQ(repeater.mReceived.size(), 2u);
    EXPECT_EQ(repeater.mReceived[1].mMethod, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_TRUE(repeater.mReceived[1].mPayload.empty());
}

TEST_F(StatusSections, MeteringRepeater_ShortLinesAndShortStatusesAreRefusedWhole)
{
    cLiveObject repeater("Metering Repeater");
    cMeteringRepeaterArchiverRestorer section;
    Pump();
    // The traced item counts are one above the number of values, because the comma that ends the
    // line leaves an empty last item: "1,2," splits into three. The other two cases are values too
    // large for their field: 256 for a byte and 70000 for a 16-bit word.
    struct sCase
    {
        const char* mText;
        const char* mTrace;
    };
    // "1,2,3," lacks the fourth value the writer always writes.
    for (const sCase& c : {sCase{"1\n1,2,\n", "number of items = 3"}, sCase{"1\n1,2,3,\n", "number of items = 4"},
                           sCase{"1\n256,1,2,3,\n", "version 256"}, sCase{"1\n1,70000,2,3,\n", "70000"}})
    {
        Write("MeteringRepeater/MeteringRepeater.dat", c.mText);
        // A new capture for each case, so a trace left by an earlier case cannot satisfy this one.
        cTraceCapture trace;
        section.Restore(mShow, 8);
        Pump();
        EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mText << trace.Printed();
        EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead) << c.mText;
    }
    // Not even the copy of defaults was sent, so a malformed file is not treated like a missing
    // one.
    EXPECT_TRUE(repeater.mReceived.empty());

    // A status shorter than the repeater's is not stored.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("MeteringRepeater")).removeRecursively());
    // Three bytes where seven are needed. The folder was removed first because the loop left a
    // file there that would look like a stored one.
    repeater.mStatus = {1, 2, 3};
    cTraceCapture trace;
    section.Archive(mShow);
    Pump();
    // A refused store still counts as done, so code waiting on IsArchiveDone gets its end and
    // reads the outcome from GetArchiveFailure.
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eStatusRefused);
    EXPECT_FALSE(QFile::exists(mShow.absoluteFilePath("MeteringRepeater/MeteringRepeater.dat")));
}

TEST_F(StatusSections, UnfoundSection_SendsNothingOnRecall_AndRecordsIt)
{
    cMeteringRepeaterArchiverRestorer section;
    Pump();
    cTraceCapture trace;
    // The failure is recorded within the call itself, so it is checked before any Pump.
    section.Restore(mShow, 8);
    EXPECT_TRUE(trace.Contains("cMeteringRepeaterArchiverRestorer::Seek Failed / Incomplete."));
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eObjectUnfound);
    // Found later: the failed recall sought it again.
    cLiveObject repeater("Metering Repeater");
    // Only one of the two recalls reaches the repeater. The seek needs a Pump to complete, so this
    // call still has no object and the one after the Pump sends. The show has no file for this
    // section, hence the copy of defaults.
    section.Restore(mShow, 8);
    Pump();
    section.Restore(mShow, 8);
    Pump();
    ASSERT_EQ(repeater.mReceived.size(), 1u);
    EXPECT_EQ(repeater.mReceived[0].mMethod, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
}

// ---------------------------------------------------------------------------
// IP-controller sections

class IPCtlrSection : public StatusSections
{
protected:
    void SetUp() override
    {
        // The base comes first because the live object and the section need the router it sets up.
        StatusSections::SetUp();
        mHolder.reset(new cLiveObject("Surface IP Ctlr Manager Holder"));
        // Names 0, 3, 6 and so on are empty and the others carry their number, such as "host-1"
        // and "host-16", so empty names and mixed-up positions both show in the results.
        for (int name = 0; name < cIPCtlrArchiverRestorer::cNames; ++name)
            mHolder->mHostNames.append(name % 3 == 0 ? QByteArray() : "host-" + QByteArray::number(name));
        mSection.reset(new cIPCtlrArchiverRestorer("Surface IP Controller Archiver Restorer",
                                                   "Surface IP Ctlr Manager Holder",
                                                   cArchiverRestorerSeekObjectBase::eObjectPlace::eSurface, "Surface"));
        Pump();
    }
    void TearDown() override
    {
        // The section goes before the holder it has found, and both go before the base takes the
        // router down.
        mSection.reset();
        mHolder.reset();
        StatusSections::TearDown();
    }
    // The part before the underscore is the last argument given to the section's constructor.
    QByteArray StoredFile() const { return Read("IPController/Surface_IPControllers.dat"); }

    std::unique_ptr<cLiveObject> mHolder;
    std::unique_ptr<cIPCtlrArchiverRestorer> mSection;
};

TEST_F(IPCtlrSection, StoresThirtyThreeLines_InRequestOrder_AndPushesThemBack)
{
    ASSERT_TRUE(mSection->IsFound());
    mSection->Archive(mShow);
    // The names are fetched through messages, so the store cannot be complete before the Pump.
    EXPECT_FALSE(mSection->IsArchiveDone());
    Pump();
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eNone);
    EXPECT_EQ(mHolder->mNameRequests, 32);
    const QList<QByteArray> lines = StoredFile().split('\n');
    // Splitting after the last line end yields one more, empty, item. Name n stands in lines[n +
    // 1], since lines[0] is the version.
    ASSERT_EQ(lines.size(), 34); // 33 lines, each ended
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[17], "host-16") << "line 18 is kind 1, index 0";
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[32], "host-31");

    mSection->Restore(mShow, 8);
    Pump();
    ASSERT_EQ(mHolder->mReceived.size(), 32u);
    // With 16 names to a kind, message 16 is kind 1, index 0. The payload is the kind, the index,
    // the name and a closing zero, so an empty name of kind 0, index 0 is three zeros.
    const sReceived& kind1Index0 = mHolder->mReceived[16];
    EXPECT_EQ(kind1Index0.mMethod, cIPCtlrArchiverRestorer::cSetHostNameMethod);
    const tBytes expected = {1, 0, 'h', 'o', 's', 't', '-', '1', '6', 0};
    EXPECT_EQ(kind1Index0.mPayload, expected);
    EXPECT_EQ(mHolder->mReceived[0].mPayload, (tBytes{0, 0, 0}));
}

TEST_F(IPCtlrSection, SilentHolder_EndsTheStoreAfterBoundedTicks_WithoutAFile)
{
    // Names 0 to 19 are answered and the request for name 20 stays open, which makes 21 requests.
    // Name 20 is kind 1, index 4, as the trace says.
    mHolder->mSilentName = 20;
    mSection->Archive(mShow);
    Pump();
    EXPECT_EQ(mHolder->mNameRequests, 21);
    // Starts at 1 and so stops one tick short of the limit; the single Tick further down is the
    // one that ends the store.
    for (int tick = 1; tick < cIPCtlrArchiverRestorer::cAnswerTicks; ++tick)
        Tick();
    EXPECT_FALSE(mSection->IsArchiveDone());
    cTraceCapture trace;
    Tick();
    EXPECT_TRUE(mSection->IsArchiveDone());
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eTimedOut);
    EXPECT_TRUE(trace.Contains("did not answer the host name of kind 1 index 4"));
    // The 20 names already received are not written as a partial file.
    EXPECT_FALSE(QFile::exists(mShow.absoluteFilePath("IPController/Surface_IPControllers.dat")));

    // A late answer is not taken for anything.
    mHolder->AnswerWith({'x', 0});
    Pump();
    EXPECT_FALSE(mSection->IsPulling());
}

TEST_F(IPCtlrSection, AnswersFromAnotherObject_AndBadNamesDoNotCount)
{
    cLiveObject stranger("Stranger");
    mHolder->mSilentName = 0;
    mSection->Archive(mShow);
    Pump();
    // The stranger gets the holder's open request to reply to, so its answer fits except for who
    // sends it.
    stranger.mLast = mHolder->mLast;
    stranger.AnswerWith({'e', 'v', 'i', 'l', 0});
    Pump();
    EXPECT_EQ(mHolder->mNameRequests, 1) << "a stranger's answer is not the holder's";

    // The holder's answer with a line end is refused: an empty line is kept
    // and the store reports the refusal.
    mHolder->mSilentName = -1;
    // Written as it is, this name would take two lines and push the later names out of place.
    mHolder->AnswerWith({'a', '\n', 'b', 0});
    Pump();
    EXPECT_TRUE(mSection->IsArchiveDone());
    // Unlike the timeout, a refused name still leaves a full file of 33 lines, with the failure
    // recorded beside it.
    EXPECT_EQ(mSection->GetArchiveFailure(), eSectionFailure::eStatusRefused);
    const QList<QByteArray> lines = StoredFile().split('\n');
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[1], "");
}

TEST_F(IPCtlrSection, RecallRefusesAnyFileTheWriterCannotHaveMade)
{
    // A valid file to spoil in one way per case: the version line and then h0 to h31.
    QByteArray good = "1\n";
    for (int name = 0; name < 32; ++name)
        good += "h" + QByteArray::number(name) + "\n";
    struct sCase
    {
        QByteArray mText;
        const char* mTrace;
    };
    QByteArray shortFile = good;
    shortFile.chop(4); // the last line gone
    QByteArray withControl = good;
    withControl.replace("h5\n", "h\x01\n");
    for (const sCase& c :
         {sCase{"2" + good.mid(1), "Invalid IP Controller Version"}, sCase{shortFile, "lines where 33 are needed"},
          sCase{good + "extra\n", "where 33"}, sCase{withControl, "line 7"}})
    {
        Write("IPController/Surface_IPControllers.dat", c.mText);
        cTraceCapture trace;
        mSection->Restore(mShow, 8);
        Pump();
        EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNotRead);
    }
    EXPECT_TRUE(mHolder->mReceived.empty());

    // A show without the file sends nothing and fails nothing.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("IPController")).removeRecursively());
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(mHolder->mReceived.empty());
}

TEST_F(IPCtlrSection, UnfoundHolder_StoreEndsAtOnceWithItsTrace)
{
    // The surface holder from SetUp is live under another name, so this section must stay unfound
    // beside it.
    cIPCtlrArchiverRestorer engineSection("DedodUri IP Controller Archiver Restorer", "DedodUri IP Ctlr Manager Holder",
                                          cArchiverRestorerSeekObjectBase::eObjectPlace::eEngine, "Dedoduri");
    Pump();
    EXPECT_EQ(engineSection.GetFileName(), QByteArray("Dedoduri_IPControllers.dat"));
    cTraceCapture trace;
    engineSection.Archive(mShow);
    // No Pump comes between Archive and these checks: without a holder there is nothing to wait
    // for, and the store ends inside the call.
    EXPECT_TRUE(trace.Contains("Archive called before IPManagerHolder found"));
    EXPECT_TRUE(engineSection.IsArchiveDone());
    EXPECT_EQ(engineSection.GetArchiveFailure(), eSectionFailure::eObjectUnfound);
}
} // namespace StatusArchiverRestorersTests
