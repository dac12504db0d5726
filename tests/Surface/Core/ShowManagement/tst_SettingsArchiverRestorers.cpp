/*
 * Checks the settings sections of a show in their two kinds. The status copies ask a live object
 * for its status, write the bytes as a text line and send them back as a set status on restore, so
 * their store ends only after a Pump. Talkback and Virtual Sound Check instead follow linked
 * parameters, hold the latest values and write them at once in Archive; a restore publishes the
 * values to subscribers. Mix assignments go through the engine's discovery object, which the
 * fixture connects before each test. The last test checks that the show file manager builds these
 * sections.
 */
#include "Surface/Core/ShowManagement/cLinkedSettingsArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cSettingsArchiverRestorers.h"

#include "SectionTestObjects.h"
#include "ShowTestFiles.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SettingsArchiverRestorersTests
{
using SectionTesting::tBytes;
using cLiveObject = SectionTesting::cSectionLiveObject;

class SettingsSectionsTest : public ShowTestFiles::cShowFolderFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        // The base comes first, so Connect runs with the router fixture already up, and Pump
        // delivers what is waiting before a test touches Engine().
        ShowTestFiles::cShowFolderFixture<cRouterFixture>::SetUp();
        // The engine of this program: no prefix.
        cDiscovery::Instance()->Connect("", nullptr, false);
        Pump();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: discovery goes while the router fixture is still
        // there.
        cDiscovery::DeleteInstance();
        ShowTestFiles::cShowFolderFixture<cRouterFixture>::TearDown();
    }
    // Dereferences the discovery object without a check, so it may be used only between SetUp and
    // TearDown.
    static cDedodUriDiscoveryObject& Engine() { return *cDiscovery::Instance()->GetDedodUriDiscoveryObject(); }
    QByteArray Read(const QString& relative) const { return ShowTestFiles::ReadFile(mShow.absoluteFilePath(relative)); }
    void Write(const QString& relative, const QByteArray& text) const
    {
        ShowTestFiles::WriteFile(mShow.absoluteFilePath(relative), text);
    }
    // "true\n" or "false\n" for mixes 0 to 63, true where assigned.
    static QByteArray AssignmentLines(std::initializer_list<int> assigned)
    {
        // Gives 64 lines whatever is assigned: an empty list is 64 times "false\n", 384 bytes,
        // while {0, 63} gives 62 of those and two "true\n", 382 bytes.
        QByteArray lines;
        for (int mix = 0; mix < 64; ++mix)
            lines += std::find(assigned.begin(), assigned.end(), mix) != assigned.end() ? "true\n" : "false\n";
        return lines;
    }
    // The values a probe subscribed to a section's parameter heard, as payloads.
    static std::vector<tBytes> Heard(const cProbeObject& probe, UWORD method)
    {
        // One entry per message, so a value published twice shows as two entries and an empty
        // payload as an empty one.
        std::vector<tBytes> heard;
        for (const cKVNetMessage& message : probe.ReceivedWith(method))
            heard.emplace_back(message.Data(), message.Data() + message.mLength);
        return heard;
    }
};

TEST_F(SettingsSectionsTest, StatusCopies_GoldenFilesOfEverySection)
{
    cLiveObject generator("Signal Generator Manager");
    cLiveObject aes("Surface AES Sample Rate");
    cLiveObject word("Word Clock Out");
    cLiveObject surfaceBNC("Surface Word Clock BNC controller");
    cLiveObject engineBNC("DedodUri Word Clock BNC controller");
    cSignalGeneratorArchiverRestorer generatorSection;
    cSurfaceAESSampleRateArchiverRestorer aesSection;
    cWordClockOutArchiverRestorer wordSection;
    // The flag picks the end: true pairs with the surface controller and its file, false with the
    // DedodUri one. The statuses below differ, 1,1 against 1,0, so a swapped pair would show in
    // the files.
    cWordClockBNCControllerArchiverRestorer surfaceBNCSection("Surface Word Clock BNC Controller Archiver Restorer",
                                                              true);
    cWordClockBNCControllerArchiverRestorer engineBNCSection("DedodUri Word Clock BNC Controller Archiver Restorer",
                                                             false);
    Pump();
    // Bytes from 0x80 up must come out as unsigned decimals: 0xE8 is stored as 232 and 0xF8 as
    // 248.
    generator.mStatus = {1, 2, 0x03, 0xE8, 0xF8, 0x00, 1};
    aes.mStatus = {2, 1};
    word.mStatus = {1, 3};
    surfaceBNC.mStatus = {1, 1};
    engineBNC.mStatus = {1, 0};
    // Mixes 0 and 63 are the first and last of the 64 lines, where a loop one short or one off
    // would show.
    Engine().SetSigGenAssign(0, true);
    Engine().SetSigGenAssign(63, true);

    cArchiverRestorerBase* sections[] = {&generatorSection, &aesSection, &wordSection, &surfaceBNCSection,
                                         &engineBNCSection};
    for (cArchiverRestorerBase* section : sections)
    {
        section->Archive(mShow);
        // Archive only sends the request here. All five stores are open together until the Pump
        // brings the answers, so they must not disturb each other.
        EXPECT_FALSE(section->IsArchiveDone());
    }
    Pump();
    for (cArchiverRestorerBase* section : sections)
        EXPECT_TRUE(section->IsArchiveDone());

    // Version line first, then the status with a comma after every byte, the last included. The
    // signal generator alone adds its 64 assignment lines.
    EXPECT_EQ(Read("SignalGenerator/SignalGenerator.dat"),
              QByteArray("1\n1,2,3,232,248,0,1,\n") + AssignmentLines({0, 63}));
    EXPECT_EQ(Read("SurfaceAESSampleRate/SurfaceAESSampleRate.dat"), QByteArray("1\n2,1,\n"));
    EXPECT_EQ(Read("WordClockOut/WordClockOut.dat"), QByteArray("1\n1,3,\n"));
    EXPECT_EQ(Read("WordClockBNCController/SurfaceWordClockBNCController.dat"), QByteArray("1\n1,1,\n"));
    EXPECT_EQ(Read("WordClockBNCController/DedodUriWordClockBNCController.dat"), QByteArray("1\n1,0,\n"));

    // Recalled: the same bytes go back as a set status, the assignments to
    // the engine's discovery object.
    Engine().SetSigGenAssign(0, false);
    Engine().SetSigGenAssign(5, true);
    for (cArchiverRestorerBase* section : sections)
        section->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(generator.SetStatuses(), (std::vector<tBytes>{generator.mStatus}));
    EXPECT_EQ(aes.SetStatuses(), (std::vector<tBytes>{{2, 1}}));
    EXPECT_EQ(word.SetStatuses(), (std::vector<tBytes>{{1, 3}}));
    EXPECT_EQ(surfaceBNC.SetStatuses(), (std::vector<tBytes>{{1, 1}}));
    EXPECT_EQ(engineBNC.SetStatuses(), (std::vector<tBytes>{{1, 0}}));
    EXPECT_TRUE(Engine().GetSigGenAssign(0));
    EXPECT_FALSE(Engine().GetSigGenAssign(5));
    EXPECT_TRUE(Engine().GetSigGenAssign(63));
}

TEST_F(SettingsSectionsTest, StatusCopies_PayloadLinesAsTheyAreRead)
{
    cLiveObject word("Word Clock Out");
    cWordClockOutArchiverRestorer section;
    Pump();
    struct sCase
    {
        const char* mText;
        std::vector<tBytes> mSent;
        const char* mTrace;
    };
    // In mSent, {{}} is one set status with an empty payload and {} is no message at all. A number
    // counts only with a comma after it, so "2,1" sends just 2. A part that is no number becomes 0
    // and keeps its place, and 300 keeps its low byte, 300 - 256 = 44. A version other than 1
    // sends nothing.
    const sCase cases[] = {
        {"1\n2,1,\n", {{2, 1}}, nullptr},
        {"1\n2,1\n", {{2}}, nullptr},
        {"1\n\n", {{}}, nullptr},
        {"1\n", {{}}, nullptr},
        {"1\n300,\n", {{44}}, nullptr},
        {"1\nx,5,\n", {{0, 5}}, nullptr},
        {"2\n1,3,\n", {}, "Invalid Version"},
        {"0\n1,3,\n", {}, "Invalid Version"},
    };
    for (const sCase& c : cases)
    {
        // Each case is compared with the full list of set statuses, so those of the case before
        // have to go first.
        word.mReceived.clear();
        Write("WordClockOut/WordClockOut.dat", c.mText);
        cTraceCapture trace;
        section.Restore(mShow, 8);
        Pump();
        EXPECT_EQ(word.SetStatuses(), c.mSent) << c.mText;
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mText;
    }

    // More parts than one message carries: refused whole, nothing sent.
    QByteArray longLine = "1\n";
    // Each "0," stands for one payload byte, so the line asks for 65536 bytes.
    for (int part = 0; part < 65536; ++part)
        longLine += "0,";
    Write("WordClockOut/WordClockOut.dat", longLine + '\n');
    word.mReceived.clear();
    cTraceCapture trace;
    section.Restore(mShow, 8);
    Pump();
    // Looks at mReceived and not at SetStatuses, so a message of another kind would fail the test
    // too.
    EXPECT_TRUE(word.mReceived.empty());
    EXPECT_TRUE(trace.Contains("more than one message carries"));
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead);

    // Without the file nothing is sent, quietly.
    QDir(mShow.absoluteFilePath("WordClockOut")).removeRecursively();
    word.mReceived.clear();
    section.Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(word.mReceived.empty());
}

TEST_F(SettingsSectionsTest, StatusCopies_UnfoundTargetCompletesAtOnceAndSendsNothing)
{
    cSurfaceAESSampleRateArchiverRestorer section;
    Pump();
    ASSERT_FALSE(section.IsFound());
    cTraceCapture trace;
    section.Archive(mShow);
    // No Pump since Archive: with no target to wait for, the store has to end inside the call.
    EXPECT_TRUE(section.IsArchiveDone());
    EXPECT_TRUE(trace.Contains("cSurfaceAESSampleRateArchiverRestorer::Seek Failed / Incomplete."));
    EXPECT_FALSE(QFile::exists(mShow.absoluteFilePath("SurfaceAESSampleRate/SurfaceAESSampleRate.dat")));

    // A stored file for a target never found: nothing is sent to an unset address.
    Write("SurfaceAESSampleRate/SurfaceAESSampleRate.dat", "1\n2,0,\n");
    cTraceCapture recall;
    section.Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(recall.Contains("cSurfaceAESSampleRateArchiverRestorer::Seek Failed / Incomplete."));
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eObjectUnfound);

    // A refused status request also ends the store, without a file.
    cLiveObject word("Word Clock Out");
    cWordClockOutArchiverRestorer wordSection;
    Pump();
    // Set after the Pump in which the section finds its target, so the refusal meets the status
    // request.
    word.mAnswer = cLiveObject::eAnswer::eRefuse;
    cTraceCapture refused;
    wordSection.Archive(mShow);
    Pump();
    EXPECT_TRUE(wordSection.IsArchiveDone());
    EXPECT_TRUE(refused.Contains("Archive Failure"));
    EXPECT_FALSE(QFile::exists(mShow.absoluteFilePath("WordClockOut/WordClockOut.dat")));
}

TEST_F(SettingsSectionsTest, Talkback_LinksGoldenFileAndRecall)
{
    // Must exist before the section, whose constructor issues the link commands. The prefix
    // "Rack/" goes to the mixer and the attenuator but not to "Talkback Settings".
    cLinkCommandRecorder links;
    cTalkbackArchiverRestorer section("Rack/");
    EXPECT_EQ(links.Lines(),
              (std::vector<std::string>{
                  "Talkback Settings 0x1000 -> Talkback Archiver Restorer 0x1000 sync 1 remove 0 bidirectional 1",
                  "Rack/Monitor Mixer 0x1006 -> Talkback Archiver Restorer 0x1001 sync 1 remove 0 bidirectional 1",
                  "Rack/Talkback Digital Attenuator 0x1000 -> Talkback Archiver Restorer 0x1002 sync 1 remove 0 "
                  "bidirectional 1",
              }));
    // The values held before any link has spoken. The three posted below all differ from them, so
    // the stored file cannot pass on defaults.
    EXPECT_TRUE(section.GetLatching());
    EXPECT_FALSE(section.GetDimPAFL());
    EXPECT_EQ(section.GetTrim(), 0x8000);

    // The live values as the links bring them.
    const UBYTE off = 0;
    const UBYTE on = 1;
    // High byte first: 0x7F, 0x00 is 0x7F00, stored below as 32512.
    const UBYTE trim[2] = {0x7F, 0x00};
    Post(section.GetHandle(), cTalkbackArchiverRestorer::cLatchingMethod, &off, 1);
    Post(section.GetHandle(), cTalkbackArchiverRestorer::cDimPAFLMethod, &on, 1);
    Post(section.GetHandle(), cTalkbackArchiverRestorer::cTrimMethod, trim, 2);
    Pump();
    Engine().SetTalkBackAssign(2, true);
    // The file is read without a Pump, since the values are already held and Archive writes them
    // directly.
    section.Archive(mShow);
    EXPECT_EQ(Read("Talkback/Talkback.dat"), QByteArray("1\n") + AssignmentLines({2}) + "false\ntrue\n32512\n");

    // Three parameters, heard under methods of the same numbers: latching, dim PAFL and trim in
    // that order.
    cProbeObject probe("talkback probe", 3);
    for (UWORD parameter = 0; parameter < 3; ++parameter)
        Subscribe(section, probe, UWORD(PARAMETER_BASE + parameter), UWORD(PARAMETER_BASE + parameter));
    struct sCase
    {
        QByteArray mText;
        bool mSent;
        bool mAssigned0;
        tBytes mLatching, mDim, mTrim;
        const char* mTrace;
    };
    // In the first text mid(6) drops one "false\n" and "true\n" takes its place, leaving 64 lines
    // with mix 0 assigned. Its trim 65537 is 0x10001 and keeps the low 16 bits, bytes 0 and 1. The
    // short file sets latching to 0, although a new section starts with it on.
    const sCase cases[] = {
        {QByteArray("1\ntrue\n") + AssignmentLines({}).mid(6) + "true\nfalse\n65537\n",
         true,
         true,
         {1},
         {0},
         {0, 1},
         nullptr},
        // Version 0 is read; a file that ends early reads false and a trim of 0.
        {"0\ntrue\n", true, true, {0}, {0}, {0, 0}, nullptr},
        {"2\ntrue\n", false, false, {}, {}, {}, "Invalid Talkback Version"},
    };
    for (const sCase& c : cases)
    {
        // Cleared before each case, so a true afterwards can come only from the file just read.
        Engine().SetTalkBackAssign(0, false);
        probe.ClearReceived();
        Write("Talkback/Talkback.dat", c.mText);
        cTraceCapture trace;
        section.Restore(mShow, 8);
        Pump();
        EXPECT_EQ(Engine().GetTalkBackAssign(0), c.mAssigned0) << c.mText.left(8).constData();
        // Mix 2 was assigned before the store and is false in the files that are read, so a
        // restore has to clear it. For the refused file nothing is asked of it.
        EXPECT_FALSE(Engine().GetTalkBackAssign(2) && c.mSent);
        const std::vector<tBytes> none;
        // Exactly one message per parameter. Dim is 0 in both files that are read and is heard
        // both times, so a restore publishes a value even when it has not changed.
        EXPECT_EQ(Heard(probe, PARAMETER_BASE), c.mSent ? std::vector<tBytes>{c.mLatching} : none);
        EXPECT_EQ(Heard(probe, PARAMETER_BASE + 1), c.mSent ? std::vector<tBytes>{c.mDim} : none);
        EXPECT_EQ(Heard(probe, PARAMETER_BASE + 2), c.mSent ? std::vector<tBytes>{c.mTrim} : none);
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace));
    }

    // A file longer than any talkback file is not read.
    probe.ClearReceived();
    // The version line is good and the file is two bytes over the limit, so its size is what
    // refuses it.
    Write("Talkback/Talkback.dat", "1\n" + QByteArray(cTalkbackArchiverRestorer::cMaxFileBytes, '\n'));
    section.Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(probe.ReceivedWith(PARAMETER_BASE).empty());
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead);

    // Without the file nothing is sent.
    QDir(mShow.absoluteFilePath("Talkback")).removeRecursively();
    section.Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(probe.ReceivedWith(PARAMETER_BASE).empty());
}

TEST_F(SettingsSectionsTest, VirtualSoundCheck_GoldenFileMissingFileSwitchesOffVersion2Refused)
{
    cLinkCommandRecorder links;
    cVirtualSoundCheckArchiverRestorer section("");
    EXPECT_EQ(links.Lines(), (std::vector<std::string>{"Channel Mapper 0x1086 -> Virtual Sound Check Archiver "
                                                       "Restorer Name 0x1000 sync 1 remove 0 bidirectional 1"}));
    // Mode 3 comes in as a link would bring it, and Archive writes the held value after the
    // version line.
    const UBYTE three = 3;
    Post(section.GetHandle(), cVirtualSoundCheckArchiverRestorer::cModeMethod, &three, 1);
    Pump();
    section.Archive(mShow);
    EXPECT_EQ(Read("VirtualSoundCheck/VirtualSoundCheck.dat"), QByteArray("1\n3\n"));

    cProbeObject probe("soundcheck probe", 1);
    Subscribe(section, probe, PARAMETER_BASE, PARAMETER_BASE);
    struct sCase
    {
        const char* mText; // null: no file
        std::vector<tBytes> mSent;
        int mMode;
        const char* mTrace;
    };
    // The order matters: the refused version expects mode 2 left over from the case before. Unlike
    // Talkback, a missing file is not left alone here but publishes mode 0, and so does a file
    // that ends after its version.
    const sCase cases[] = {
        {"1\n2\n", {{2}}, 2, nullptr},
        {"2\n1\n", {}, 2, "Invalid Rozodid AvoviRuved Version"},
        {nullptr, {{0}}, 0, nullptr},
        {"1\n", {{0}}, 0, nullptr},
    };
    for (const sCase& c : cases)
    {
        probe.ClearReceived();
        if (c.mText)
            Write("VirtualSoundCheck/VirtualSoundCheck.dat", c.mText);
        else
            QDir(mShow.absoluteFilePath("VirtualSoundCheck")).removeRecursively();
        cTraceCapture trace;
        section.Restore(mShow, 8);
        Pump();
        EXPECT_EQ(Heard(probe, PARAMETER_BASE), c.mSent) << (c.mText ? c.mText : "no file");
        EXPECT_EQ(section.GetMode(), c.mMode);
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace));
    }
}
TEST_F(SettingsSectionsTest, ShowFileManager_BuildsTheSettingsSectionsInTheirPlaces)
{
    // Made before the manager, so that the manager works in a temporary data root.
    cTemporaryDataRoot root;
    ASSERT_TRUE(root.IsValid());
    const cShowFileManager manager(nullptr, nullptr, true);
    // The sections register under these names while the manager is built, so no Pump is needed
    // before the lookup.
    for (const char* name :
         {"Signal Generator Archiver Restorer", "Talkback Archiver Restorer", "Word Clock Out Archiver Restorer",
          "Surface AES Sample Rate Archiver Restorer", "Surface Word Clock BNC Controller Archiver Restorer",
          "DedodUri Word Clock BNC Controller Archiver Restorer", "Virtual Sound Check Archiver Restorer Name"})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), KVNet::cNoHandle) << name;
    // Every section of the layout but the scenes, which need a scene controller.
    const UWORD sceneSteps = 1002;
    // With the totals of 1031 and 1030 steps, taking off the 1002 of the scenes leaves 29 for a
    // store and 28 for a restore.
    EXPECT_EQ(manager.GetArchiveStepTotal(), ShowArchiveLayout::ArchiveStepTotal() - sceneSteps);
    EXPECT_EQ(manager.GetRestoreStepTotal(), ShowArchiveLayout::RestoreStepTotal() - sceneSteps);
}
} // namespace SettingsArchiverRestorersTests
