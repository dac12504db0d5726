/*
 * Runs a show file manager against real archives in a temporary data root, with stubs for engine,
 * host and sections. A probe client sends commands as messages, and the tests read the answers
 * back by method number from what that client received. A store runs its sections, then the
 * compression, then reports a result. A recall unpacks, replies, asks for activation, waits for
 * the go-ahead and for both configuration confirmations, restores the sections and reports done.
 * Tests call Make before AddStub, because Make replaces the manager and its sections go with the
 * old one. The kill tests start this same program again as a child process.
 */
#include "Surface/Core/ShowManagement/cShowFileManager.h"

#include "ShowTestFiles.h"
#include "ShowTestParts.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/cConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace ShowFileManagerTests
{
// ---------------------------------------------------------------------------
// The program around the show file manager

using ShowTestParts::cShowTestEngine;
using ShowTestParts::cShowTestHost;

// A section holding one live value in "<name>/<name>.dat"; it may finish
// later (on Complete) and may fail.
class cStubSection : public cArchiverRestorerBase
{
public:
    // The name serves as folder name and, with ".dat" added, as file name: "StubA" stores its
    // value in "StubA/StubA.dat". It is also the title AddStub registers the section under.
    explicit cStubSection(const char* name, QByteArray live = "initial")
        : mName(name)
        , mFile(mName + ".dat")
        , mLive(std::move(live))
    {
    }

    bool IsArchiveDone() const override { return mArchiveDone; }
    bool IsRestoreDone() const override { return mRestoreDone; }
    // Progress is all or nothing. The two counters below give 0 while the work is outstanding and
    // mSteps once it is done, so a stub never reports a part of its steps.
    UWORD GetProgressStepCount() const override { return mSteps; }
    UWORD GetArchiveStepsDone() const override { return mArchiveDone ? mSteps : 0; }
    UWORD GetRestoreStepsDone() const override { return mRestoreDone ? mSteps : 0; }

    // Writes mLive below showFolder in one go, or reports mArchiveFailure without writing a file.
    // Either way the section counts as finished unless mLater is set: a failed section is still a
    // done section, so the manager has to look at the failure separately.
    void Archive(const QDir& showFolder) override
    {
        BeginArchive();
        ++mArchives;
        if (mFailArchive)
            ArchiveFailed(mArchiveFailure);
        else
            StoreSectionFile(showFolder, {mName.constData(), mFile.constData(), "path %s", "write %s"}, mLive);
        // Set last, after the data is written. With mLater the file is already there, but the
        // section claims to be busy until Complete, which lets a test hold a store at this stage
        // for as long as it needs.
        mArchiveDone = !mLater;
    }
    // Reads the stored file back into mLive and notes the version it was called with. A test can
    // tell from mRestores whether the manager reached the sections at all.
    void Restore(const QDir& showFolder, UBYTE showVersion) override
    {
        BeginRestore();
        ++mRestores;
        mRestoreVersion = showVersion;
        QByteArray content;
        // Any result but eRead leaves mLive as it was. The tests rely on this to see that a
        // section missing from a show keeps its live value.
        if (ReadSectionFile(showFolder, mName.constData(), mFile.constData(), 1 << 26, "open %s", content) ==
            eReadResult::eRead)
            mLive = content;
        else
            RestoreFailed(eSectionFailure::eNotRead);
        mRestoreDone = !mLater;
    }
    // Ends whichever of the two is outstanding, since both flags are set at once. It tells the
    // manager nothing; the tests call Tick afterwards so that it looks at the section again.
    void Complete()
    {
        mArchiveDone = true;
        mRestoreDone = true;
    }

    QByteArray mName;
    QByteArray mFile;
    QByteArray mLive;
    // Makes the next Archive or Restore end without being done. Set it after AddStub and before
    // the command is sent, because the flag is read when the section runs.
    bool mLater = false;
    bool mFailArchive = false;
    // The reason given when mFailArchive is set. It matters which:
    // FailedStore_AnswersOneAndIsNotListed expects eObjectUnfound in an optional section to let
    // the store succeed, and the other four reasons it tries to fail it.
    eSectionFailure mArchiveFailure = eSectionFailure::eNotWritten;
    UWORD mSteps = 1;
    // Both flags start true, so a section that was never asked to do anything does not look busy.
    bool mArchiveDone = true;
    bool mRestoreDone = true;
    // Counts of calls, not of successes: they go up before the work is tried. Zero restores
    // therefore proves that a refused recall never touched the section.
    int mArchives = 0;
    int mRestores = 0;
    UBYTE mRestoreVersion = 0;
};

// The engine state for tests that must tell a stored or current configuration from a default one.
// The comparison means something only while these values differ from what Default returns.
sMixerConfigurationSettings OtherMixerConfiguration()
{
    sMixerConfigurationSettings settings = sMixerConfigurationSettings::Default();
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoAuxes = 2;
    return settings;
}

using ShowTestFiles::WriteFile;

using ShowTestFiles::ReadFile;

// A show archive with the given entries (name, content; a name ending in
// "/" is a folder), written as archivePath.
void MakeArchive(const QString& archivePath, const std::vector<std::pair<QString, QByteArray>>& entries)
{
    // The content goes into this folder first, under plain numbers, and gets its archive name only
    // through the separate names list. That is what allows entry names such as "Show/../x", which
    // could not be laid out on disk as they stand. The folder is removed on return, after the
    // archive has been written.
    QTemporaryDir source;
    ASSERT_TRUE(source.isValid());
    QStringList paths, names;
    long long total = 0;
    int index = 0;
    // For the entries "Show/" and "Show/Version.dat" with "8\n" this makes a folder "0" and a file
    // "1", and total becomes 2, the bytes of content without any folder or header.
    for (const auto& entry : entries)
    {
        const QString path = source.filePath(QString::number(index++));
        if (entry.first.endsWith('/'))
            ASSERT_TRUE(QDir().mkpath(path));
        else
            WriteFile(path, entry.second);
        paths << path;
        names << entry.first;
        total += entry.second.size();
    }
    // Shows are often made before the manager exists, so the location's folder may not be there
    // yet.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(archivePath).absolutePath()));
    ASSERT_TRUE(cArchiveManager::Archive(paths, total, names, archivePath, cArchiveManager::eCompressionGzip, nullptr));
}

// Bytes that gzip cannot shrink (the same on every run).
QByteArray Incompressible(int size)
{
    QByteArray bytes(size, '\0');
    // The start value must not be zero. Shifts and exclusive ors of zero give zero again, so the
    // output would be all zero bytes, which gzip shrinks to almost nothing.
    quint64 state = 88172645463325252ull;
    for (char& byte : bytes)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Keeps the lowest 8 of the 64 bits for each byte. The sequence depends on nothing but the
        // start value, so two calls with the same size return equal bytes.
        byte = char(state);
    }
    return bytes;
}

// A show holding only "Version.dat" with the given text.
void MakeVersionShow(const QString& archivePath, const QByteArray& version)
{
    MakeArchive(archivePath, {{"Show/", {}}, {"Show/Version.dat", version}});
}

// The command payloads.
cKVNetMessage KeyMessage(const QString& name, eShowLocation location)
{
    // A key with nothing behind it. Store and copy take it as a request that must not replace a
    // show, and delete needs no more than this. For a rename it is too short, which the case
    // RenameShortPayload uses on purpose.
    cKVNetMessage message;
    sShowKey(name, location, 0, QString()).PutShowKeyInMessage(message, 0);
    return message;
}
// The flag behind the key is written by the same overload as in ReplaceMessage, so the bytes are
// alike. The receiving command gives it its meaning: accept an older version for a recall, replace
// the show of that name for a store or copy.
cKVNetMessage RecallMessage(const QString& name, eShowLocation location, bool acceptOlder)
{
    cKVNetMessage message;
    sShowKey(name, location, 0, QString()).PutShowKeyInMessage(message, 0, acceptOlder);
    return message;
}
// The old name and location travel in the key, the new name and the replace flag behind it. The
// location is not repeated, so a rename cannot move a show to another location.
cKVNetMessage RenameMessage(const QString& name, eShowLocation location, const QString& newName, bool replace = false)
{
    cKVNetMessage message;
    sShowKey(name, location, 0, QString()).PutShowKeyInMessage(message, 0, newName, replace);
    return message;
}
// A store or copy that replaces a show of the name it goes to.
cKVNetMessage ReplaceMessage(const QString& name, eShowLocation location)
{
    cKVNetMessage message;
    sShowKey(name, location, 0, QString()).PutShowKeyInMessage(message, 0, true);
    return message;
}

// ---------------------------------------------------------------------------
// The fixture: a temporary data root, a client that sends the commands and
// subscribes to every parameter, and the engine as a stub.

class ShowFileManagerTest : public cRouterFixture
{
protected:
    // The base class runs first because it sets up the router that the client and later the
    // manager exchange messages through. The manager is not made here: a test first puts its shows
    // on disk and then calls Make.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        mClient = std::make_unique<cProbeObject>("Show Client", 0);
    }
    void TearDown() override
    {
        // The manager goes first, while the client, the host, the engine and the router it works
        // with all still exist. The router is taken down last.
        mManager.reset();
        mClient.reset();
        cRouterFixture::TearDown();
    }

    // Builds a manager that finds the shows already on disk. Shows written later stay unknown to
    // it until InitalizeShowFileLists is called or, for the drive, until eUSBChanged is sent.
    // References returned by AddStub for the previous manager must not be used after this call.
    cShowFileManager& Make()
    {
        // Needed although the next line assigns anyway. make_unique would otherwise build the new
        // manager while the old one is still alive, and two of them would share the same folders
        // and router for a moment.
        mManager.reset();
        mManager = std::make_unique<cShowFileManager>(&mHost, &mEngine, false);
        // Walks the method numbers from 4096 to 4107, so it relies on the notifications being
        // numbered without a gap. One added behind eRecallDone would not reach the client.
        for (UWORD method = cShowFileManager::eForgetLocation; method <= cShowFileManager::eRecallDone; ++method)
            Subscribe(*mManager, *mClient, method, method);
        // Drops whatever subscribing has brought in, so that Count starts from zero for the test.
        mClient->ClearReceived();
        return *mManager;
    }
    // Adds a section to the current manager and returns a reference for the test to change and
    // inspect. The fixture never deletes it, and the tests use it no longer than that manager
    // lives. With required set, the section stands for one that has to be stored whole.
    cStubSection& AddStub(const char* name, QByteArray live = "initial", bool required = false)
    {
        auto* section = new cStubSection(name, std::move(live));
        mManager->AddSection(section, required, QString::fromLatin1(name));
        return *section;
    }

    // Gives an empty string for the USB location and for an invalid one. The drive's folder
    // belongs to mHost and changes during a test, which a static function cannot see; use
    // USBShowPath for it.
    static QString Folder(eShowLocation location)
    {
        switch (location)
        {
        case eShowLocationFactory:
            return cFileLocations::FactoryShowDirectory();
        case eShowLocationUser:
            return cFileLocations::UserShowDirectory();
        case eShowLocationInternal:
            return cFileLocations::InternalShowDirectory();
        default:
            return QString();
        }
    }
    // Not for the USB location: with an empty folder QDir means the current directory, and the
    // path would point there. For a user show "Alpha" the result is the user folder with
    // "Alpha.tar.gz" behind it.
    static QString ShowPath(eShowLocation location, const QString& name)
    {
        return QDir(Folder(location)).absoluteFilePath(name + ".tar.gz");
    }
    // Changes only what the host reports. The manager lists the drive's shows after it has been
    // sent eUSBChanged, so the tests send that once Make has run.
    void UseUSBDrive()
    {
        mHost.mUSBFolder = mRoot.FilePath("usb");
        ASSERT_TRUE(QDir().mkpath(mHost.mUSBFolder));
    }
    // Looks at mHost.mUSBFolder at the time of the call, so UseUSBDrive has to come first, and a
    // path taken before the drive is removed should not be worked out again afterwards.
    QString USBShowPath(const QString& name) const
    {
        return QDir(QDir(mHost.mUSBFolder).absoluteFilePath(cFileLocations::USBShowDirectory()))
            .absoluteFilePath(name + ".tar.gz");
    }

    // Delivers a command and, for a recall, waits (bounded) until its show is
    // unpacked and the request answered.
    void Send(UWORD method, const cKVNetMessage& payload = cKVNetMessage(), UWORD connection = 0)
    {
        // The message is queued here and delivered by Pump. The connection defaults to 0, the
        // local one; the tests pass 7 to play a peer elsewhere.
        Post(mManager->GetHandle(), method, payload.Data(), payload.mLength, mClient->GetHandle(), connection);
        Pump();
        // Unpacking runs beside the message pump, and the reply to a recall comes after it.
        // Without this wait a test would read the reply too early and see -1 or an older answer.
        // For other commands the condition holds at the first look.
        EXPECT_TRUE(WaitUntil([this] {
            Pump();
            return !mManager->IsUnpacking();
        })) << "the show was still unpacking";
    }
    void SendByte(UWORD method, UBYTE value)
    {
        cKVNetMessage payload(1);
        payload.SetDataBufferUBYTE(0, value);
        Send(method, payload);
    }
    // The one-byte value of the last message of that method; -1 for none.
    int Last(UWORD method) const
    {
        // A byte is 0 to 255, so -1 cannot be mistaken for a value. Use this for messages that
        // begin with a result or a number; one that begins with a show key would give the first
        // character of the name.
        const std::vector<cKVNetMessage> received = mClient->ReceivedWith(method);
        return received.empty() ? -1 : received.back().GetDataBufferUBYTE(0);
    }
    // Counts since the last ClearReceived or Make, not since the start of the test.
    int Count(UWORD method) const { return int(mClient->ReceivedWith(method).size()); }
    // Turns the show keys of one method into text such as "1:Alpha", location number before name,
    // in the order they arrived. The numbers met in the tests are 0 factory, 1 user, 2 USB and 4
    // internal.
    std::vector<QString> Keys(UWORD method) const
    {
        std::vector<QString> keys;
        for (const cKVNetMessage& message : mClient->ReceivedWith(method))
        {
            const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
            keys.push_back(QString::number(key.mLocation) + ":" + key.mName);
        }
        return keys;
    }

    // Lets the queued compression run and its result come back.
    void FinishCompression()
    {
        // Waits for one more eStoreFinished than there was on entry, so it has to be called before
        // the result has been delivered. It gives up quietly after 30 seconds, and the caller then
        // sees a missing or older result. It calls no Tick itself: a section held back with mLater
        // must be completed and ticked first.
        QElapsedTimer timer;
        timer.start();
        const int before = Count(cShowFileManager::eStoreFinished);
        while (Count(cShowFileManager::eStoreFinished) == before && timer.elapsed() < 30000)
        {
            // Both calls are needed. Qt events bring the result of the compression back to this
            // thread, and Pump then delivers the message that goes to the client.
            QCoreApplication::processEvents();
            Pump();
        }
    }
    // A whole store: the reply to 257, then the result on 4099 (-1 when refused).
    std::pair<int, int> Store(const QString& name, eShowLocation location, bool replace = false)
    {
        // Returns both answers of a store. A pair of 0 and 0 is started and complete; 0 with
        // eShowArchiveFailed is a store that was accepted and failed later, which is a different
        // thing from a refusal.
        Send(cShowFileManager::eStore, replace ? ReplaceMessage(name, location) : KeyMessage(name, location));
        const int reply = Last(cShowFileManager::eStoreReply);
        // A refused store sends no result, so going on to FinishCompression would cost its full 30
        // seconds.
        if (reply != eShowArchiveStarted)
            return {reply, -1};
        FinishCompression();
        return {reply, Last(cShowFileManager::eStoreFinished)};
    }
    // The engine confirms both configurations, in either order.
    void Confirm(bool inputFirst)
    {
        // The order is a parameter because the two reports are independent, and the manager must
        // not start the sections until it has had both. The argument true marks the mixer report
        // as belonging to a show recall; a report with false does not count.
        if (inputFirst)
        {
            mManager->NewInputConfiguration();
            mManager->NewMixerConfiguration(true);
        }
        else
        {
            mManager->NewMixerConfiguration(true);
            mManager->NewInputConfiguration();
        }
    }
    // A whole recall: the reply to 258; when started, the activation, the
    // go-ahead, both confirmations and ticks until 4107.
    int Recall(const QString& name, eShowLocation location, bool acceptOlder = false, bool inputFirst = false)
    {
        // Send returns once the show is unpacked, so the reply is there to be read. It says only
        // whether the recall started: a started one can still end as failed, which shows in
        // eRecallFinished.
        Send(cShowFileManager::eRecall, RecallMessage(name, location, acceptOlder));
        const int reply = Last(cShowFileManager::eRecallReply);
        if (reply == eShowRecallStarted)
            CompleteRecall(inputFirst);
        return reply;
    }
    // A started recall's activation, go-ahead, confirmations and ticks until 4107.
    void CompleteRecall(bool inputFirst = false)
    {
        // The grant has to come before the go-ahead, because a go-ahead without it is ignored and
        // the recall would stay where it is.
        SendByte(cShowFileManager::eActivation, 1);
        Send(cShowFileManager::eGoAhead);
        Confirm(inputFirst);
        // The loop looks for the first eRecallDone since the last clear. With one left over from
        // an earlier recall it would not tick at all, so clear the client between two recalls on
        // the same manager. Ten ticks are the limit, and a recall that hangs shows as a missing
        // eRecallDone.
        for (int tick = 0; tick < 10 && Count(cShowFileManager::eRecallDone) == 0; ++tick)
            Tick();
    }

    // Runs this program's test childTest with the variables set and expects
    // it to have been killed. The child's own temporary folders (its
    // fixture's data root, its settings) lie inside this test's root: a
    // killed child cannot remove them, so this test's root takes them away.
    void RunKilledChild(const char* childTest, const std::vector<std::pair<const char*, QString>>& variables)
    {
        const QString childTemporary = mRoot.FilePath(QStringLiteral("childtmp"));
        ASSERT_TRUE(QDir().mkpath(childTemporary));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), childTemporary);
        // These variables are what makes the child test run. Without them it skips itself, so an
        // ordinary run of the whole program does not kill itself.
        for (const auto& variable : variables)
            environment.insert(QLatin1String(variable.first), variable.second);
        child.setProcessEnvironment(environment);
        // Joins error output with normal output, so that the message of the check below shows
        // everything the child printed.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childTest});
        ASSERT_TRUE(child.waitForFinished(120000));
        // QProcess reports death by a signal as CrashExit. A child that was skipped, failed a
        // check or finished its work ends normally, so this also catches a kill that never
        // happened.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
    }
    // A new manager clears away what a killed child left in the location,
    // lists the show "Target" alone there and recalls "previous" from it.
    void ExpectThePreviousTargetAlone(eShowLocation location)
    {
        // The clearing away happens while the manager is built: the folder is checked right after,
        // without any command sent in between.
        Make();
        cStubSection& again = AddStub("Stub", "live");
        // Hidden files are asked for as well, so a leftover whose name starts with a dot cannot go
        // unnoticed.
        EXPECT_EQ(QDir(Folder(location)).entryList(QDir::Files | QDir::Hidden), QStringList({"Target.tar.gz"}));
        ASSERT_EQ(mManager->GetShowsList(location)->size(), 1u);
        EXPECT_EQ(Recall("Target", location), eShowRecallStarted);
        EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallComplete);
        EXPECT_EQ(again.mLive, QByteArray("previous"));
        // Ends this manager before the caller starts its next round, and with it a child that
        // works on the same folders. The reference above is not used after this point.
        mManager.reset();
    }

    cTemporaryDataRoot mRoot;
    // The order of these members matters. mHost takes mEngine when it is initialised, so the
    // engine is declared first; the manager holds pointers to both and is declared last, so it is
    // destroyed before them.
    cShowTestEngine mEngine;
    cShowTestHost mHost{mEngine};
    std::unique_ptr<cProbeObject> mClient;
    std::unique_ptr<cShowFileManager> mManager;
};

// ---------------------------------------------------------------------------
// Commands 256 to 262: one fresh manager per case, on shows made on disk.

struct sCommandCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* mName;
    UWORD mMethod;
    // A function and not a finished message, so that the payload is built when the case runs and
    // not when the table is put together.
    std::function<cKVNetMessage()> mPayload;
    UWORD mReplyMethod;
    // A plain int because the commands answer with values of different enums, and the free space
    // question with 0 or 1.
    int mReply;
    bool mUSBDrive;
    // What the host reports as free. It is set for all cases but decides the outcome in the two
    // free space ones.
    qint64 mFreeSpace;
};

class ShowCommands : public ShowFileManagerTest, public ::testing::WithParamInterface<sCommandCase>
{
protected:
    // Needs UseUSBDrive first if the drive's shows are wanted, and must run before Make so that
    // the manager lists them. The names tell what is special about a show; the table refers to
    // them.
    void MakeShows()
    {
        MakeVersionShow(ShowPath(eShowLocationUser, "Alpha"), "8\n");
        MakeVersionShow(ShowPath(eShowLocationUser, "Beta"), "8\n");
        MakeVersionShow(ShowPath(eShowLocationFactory, "Factory"), "8\n");
        MakeVersionShow(ShowPath(eShowLocationInternal, "Inside"), "8\n");
        // Covers both sides of the accepted range: 0 and 1 are refused, 2 and 7 are older ones, 9
        // is newer than 8. 264 is 256 + 8, which leaves 8 in a byte, and the table expects it to
        // start even without accepting older versions.
        for (const char* version : {"0", "1", "2", "7", "9", "264"})
            MakeVersionShow(ShowPath(eShowLocationUser, QString("V") + version), QByteArray(version) + "\n");
        MakeVersionShow(ShowPath(eShowLocationUser, "Words"), "eight\n");
        // A sound archive without a version file, which has its own answer,
        // eShowRecallVersionFileFailed, distinct from a version that cannot be accepted.
        MakeArchive(ShowPath(eShowLocationUser, "NoVersion"), {{"Show/", {}}, {"Show/MIDI/MIDISettings.dat", "x"}});
        // This and the next show hold a valid version but also an entry that would land outside
        // "Show": "Other/x" directly, "Show/../x" by climbing out. The test looks for both in the
        // temporary folder afterwards.
        MakeArchive(ShowPath(eShowLocationUser, "Escape"), {{"Show/Version.dat", "8\n"}, {"Other/x", "x"}});
        MakeArchive(ShowPath(eShowLocationUser, "Climb"), {{"Show/Version.dat", "8\n"}, {"Show/../x", "x"}});
        WriteFile(ShowPath(eShowLocationUser, "Broken"), "not an archive");
        if (!mHost.mUSBFolder.isEmpty())
        {
            // "Stick" exists on the drive alone, so it can be copied to the user shows, while
            // "Alpha" exists on both sides, so that copying it meets a show of its name.
            MakeVersionShow(USBShowPath("Stick"), "8\n");
            MakeVersionShow(USBShowPath("Alpha"), "8\n");
        }
    }
};

TEST_P(ShowCommands, CommandAnswersItsReply)
{
    // The order of the preparations counts: the drive is set before MakeShows, which looks for it,
    // and the shows are on disk before Make reads the lists.
    const sCommandCase& c = GetParam();
    if (c.mUSBDrive)
        UseUSBDrive();
    mHost.mFreeSpace = c.mFreeSpace;
    MakeShows();
    Make();
    // Sent for every case, with or without a drive. This is what makes the manager read the
    // drive's list; without it "Stick" would be unknown.
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    cTraceCapture trace;
    Send(c.mMethod, c.mPayload());
    // Exactly one reply is expected. Two answers to one command would confuse a client as much as
    // none, and Last alone would not notice.
    EXPECT_EQ(Count(c.mReplyMethod), 1);
    EXPECT_EQ(Last(c.mReplyMethod), c.mReply);
    // Nothing unpacked outside the working folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(cFileLocations::TempShowDirectory()).absoluteFilePath("Other")));
    EXPECT_FALSE(QFileInfo::exists(QDir(cFileLocations::TempShowDirectory()).absoluteFilePath("x")));
}

// 100 * 1024 * 1024, the least free space that is answered with 1. The last case of the table
// reports one byte less and expects 0.
constexpr qint64 cHundredMiB = 104857600;
using SC = cShowFileManager;

INSTANTIATE_TEST_SUITE_P(
    Table, ShowCommands,
    ::testing::Values(
        // 257 store
        sCommandCase{"StoreNew", SC::eStore, [] { return KeyMessage("New", eShowLocationUser); }, SC::eStoreReply,
                     eShowArchiveStarted, false, cHundredMiB},
        sCommandCase{"StoreExisting", SC::eStore, [] { return KeyMessage("Alpha", eShowLocationUser); },
                     SC::eStoreReply, eShowArchiveNameExists, false, cHundredMiB},
        sCommandCase{"StoreExistingReplacing", SC::eStore, [] { return ReplaceMessage("Alpha", eShowLocationUser); },
                     SC::eStoreReply, eShowArchiveStarted, false, cHundredMiB},
        sCommandCase{"StoreOverInternal", SC::eStore, [] { return KeyMessage("Inside", eShowLocationInternal); },
                     SC::eStoreReply, eShowArchiveStarted, false, cHundredMiB},
        sCommandCase{"StoreFactory", SC::eStore, [] { return KeyMessage("New", eShowLocationFactory); },
                     SC::eStoreReply, eShowArchiveLocationRefused, false, cHundredMiB},
        sCommandCase{"StoreInvalidLocation", SC::eStore, [] { return KeyMessage("New", eShowLocationInvalid); },
                     SC::eStoreReply, eShowArchiveLocationRefused, false, cHundredMiB},
        sCommandCase{"StoreUSBWithoutDrive", SC::eStore, [] { return KeyMessage("New", eShowLocationUSB); },
                     SC::eStoreReply, eShowArchiveLocationRefused, false, cHundredMiB},
        sCommandCase{"StoreUSB", SC::eStore, [] { return KeyMessage("New", eShowLocationUSB); }, SC::eStoreReply,
                     eShowArchiveStarted, true, cHundredMiB},
        sCommandCase{"StoreNameWithSlash", SC::eStore, [] { return KeyMessage("a/b", eShowLocationUser); },
                     SC::eStoreReply, eShowArchiveNameRefused, false, cHundredMiB},
        sCommandCase{"StoreNameDotDot", SC::eStore, [] { return KeyMessage("..", eShowLocationUser); }, SC::eStoreReply,
                     eShowArchiveNameRefused, false, cHundredMiB},
        sCommandCase{"StoreNameLeadingDot", SC::eStore, [] { return KeyMessage(".hidden", eShowLocationUser); },
                     SC::eStoreReply, eShowArchiveNameRefused, false, cHundredMiB},
        sCommandCase{"StoreName17Bytes", SC::eStore,
                     [] {
                         // Starts from a valid message and overwrites the whole name field, so
                         // that no terminating zero is left in it. Such a key is refused as a
                         // whole, with the same answer as one that is too short, and not as a bad
                         // name.
                         cKVNetMessage message = KeyMessage("x", eShowLocationUser);
                         for (int i = 0; i < sShowKey::cNameField; ++i)
                             message.SetDataBufferUBYTE(i, 'a');
                         return message;
                     },
                     SC::eStoreReply, eShowArchiveLocationRefused, false, cHundredMiB},
        sCommandCase{"StoreShortKey", SC::eStore, [] { return cKVNetMessage(40); }, SC::eStoreReply,
                     eShowArchiveLocationRefused, false, cHundredMiB},
        // 258 recall
        sCommandCase{"RecallCurrent", SC::eRecall, [] { return RecallMessage("Alpha", eShowLocationUser, false); },
                     SC::eRecallReply, eShowRecallStarted, false, cHundredMiB},
        sCommandCase{"RecallMissing", SC::eRecall, [] { return RecallMessage("Gone", eShowLocationUser, false); },
                     SC::eRecallReply, eShowRecallNoSuchShow, false, cHundredMiB},
        sCommandCase{"RecallCaseDiffers", SC::eRecall, [] { return RecallMessage("alpha", eShowLocationUser, false); },
                     SC::eRecallReply, eShowRecallNoSuchShow, false, cHundredMiB},
        sCommandCase{"RecallWrongLocation", SC::eRecall,
                     [] { return RecallMessage("Alpha", eShowLocationInternal, false); }, SC::eRecallReply,
                     eShowRecallNoSuchShow, false, cHundredMiB},
        sCommandCase{"RecallVersion0", SC::eRecall, [] { return RecallMessage("V0", eShowLocationUser, true); },
                     SC::eRecallReply, eShowRecallVersionInvalid, false, cHundredMiB},
        sCommandCase{"RecallVersion1", SC::eRecall, [] { return RecallMessage("V1", eShowLocationUser, true); },
                     SC::eRecallReply, eShowRecallVersionInvalid, false, cHundredMiB},
        sCommandCase{"RecallVersion2Older", SC::eRecall, [] { return RecallMessage("V2", eShowLocationUser, true); },
                     SC::eRecallReply, eShowRecallStarted, false, cHundredMiB},
        sCommandCase{"RecallVersion7", SC::eRecall, [] { return RecallMessage("V7", eShowLocationUser, false); },
                     SC::eRecallReply, eShowRecallOlderVersion, false, cHundredMiB},
        sCommandCase{"RecallVersion7Older", SC::eRecall, [] { return RecallMessage("V7", eShowLocationUser, true); },
                     SC::eRecallReply, eShowRecallStarted, false, cHundredMiB},
        sCommandCase{"RecallVersion9", SC::eRecall, [] { return RecallMessage("V9", eShowLocationUser, true); },
                     SC::eRecallReply, eShowRecallVersionInvalid, false, cHundredMiB},
        sCommandCase{"RecallVersion264", SC::eRecall, [] { return RecallMessage("V264", eShowLocationUser, false); },
                     SC::eRecallReply, eShowRecallStarted, false, cHundredMiB},
        sCommandCase{"RecallVersionNotANumber", SC::eRecall,
                     [] { return RecallMessage("Words", eShowLocationUser, true); }, SC::eRecallReply,
                     eShowRecallVersionInvalid, false, cHundredMiB},
        sCommandCase{"RecallNoVersionFile", SC::eRecall,
                     [] { return RecallMessage("NoVersion", eShowLocationUser, true); }, SC::eRecallReply,
                     eShowRecallVersionFileFailed, false, cHundredMiB},
        sCommandCase{"RecallEntryOutsideShow", SC::eRecall,
                     [] { return RecallMessage("Escape", eShowLocationUser, true); }, SC::eRecallReply,
                     eShowRecallUnpackFailed, false, cHundredMiB},
        sCommandCase{"RecallEntryClimbingOut", SC::eRecall,
                     [] { return RecallMessage("Climb", eShowLocationUser, true); }, SC::eRecallReply,
                     eShowRecallUnpackFailed, false, cHundredMiB},
        sCommandCase{"RecallNotAnArchive", SC::eRecall, [] { return RecallMessage("Broken", eShowLocationUser, true); },
                     SC::eRecallReply, eShowRecallUnpackFailed, false, cHundredMiB},
        sCommandCase{"RecallFactory", SC::eRecall, [] { return RecallMessage("Factory", eShowLocationFactory, false); },
                     SC::eRecallReply, eShowRecallStarted, false, cHundredMiB},
        // 259 delete
        sCommandCase{"Delete", SC::eDelete, [] { return KeyMessage("Alpha", eShowLocationUser); }, SC::eDeleteReply,
                     eShowDeleted, false, cHundredMiB},
        sCommandCase{"DeleteMissing", SC::eDelete, [] { return KeyMessage("Gone", eShowLocationUser); },
                     SC::eDeleteReply, eShowDeleteNoSuchShow, false, cHundredMiB},
        // 260 rename
        sCommandCase{"Rename", SC::eRename, [] { return RenameMessage("Alpha", eShowLocationUser, "Gamma"); },
                     SC::eRenameReply, eShowReNamed, false, cHundredMiB},
        sCommandCase{"RenameCaseOnly", SC::eRename, [] { return RenameMessage("Alpha", eShowLocationUser, "ALPHA"); },
                     SC::eRenameReply, eShowReNamed, false, cHundredMiB},
        sCommandCase{"RenameToExisting", SC::eRename, [] { return RenameMessage("Alpha", eShowLocationUser, "Beta"); },
                     SC::eRenameReply, eShowReNameExists, false, cHundredMiB},
        sCommandCase{"RenameToExistingReplacing", SC::eRename,
                     [] { return RenameMessage("Alpha", eShowLocationUser, "Beta", true); }, SC::eRenameReply,
                     eShowReNamed, false, cHundredMiB},
        sCommandCase{"RenameOntoItselfReplacing", SC::eRename,
                     [] { return RenameMessage("Alpha", eShowLocationUser, "Alpha", true); }, SC::eRenameReply,
                     eShowReNameExists, false, cHundredMiB},
        sCommandCase{"RenameToSlash", SC::eRename, [] { return RenameMessage("Alpha", eShowLocationUser, "../x"); },
                     SC::eRenameReply, eShowReNameFailed, false, cHundredMiB},
        sCommandCase{"RenameToLeadingDot", SC::eRename, [] { return RenameMessage("Alpha", eShowLocationUser, ".x"); },
                     SC::eRenameReply, eShowReNameFailed, false, cHundredMiB},
        sCommandCase{"RenameMissing", SC::eRename, [] { return RenameMessage("Gone", eShowLocationUser, "New"); },
                     SC::eRenameReply, eShowReNameNoSuchShow, false, cHundredMiB},
        sCommandCase{"RenameShortPayload", SC::eRename, [] { return KeyMessage("Alpha", eShowLocationUser); },
                     SC::eRenameReply, eShowReNameFailed, false, cHundredMiB},
        // 261 copy
        sCommandCase{"CopyToUSB", SC::eCopy, [] { return KeyMessage("Beta", eShowLocationUser); }, SC::eCopyReply,
                     eShowCopied, true, cHundredMiB},
        sCommandCase{"CopyToUSBWithoutDrive", SC::eCopy, [] { return KeyMessage("Alpha", eShowLocationUser); },
                     SC::eCopyReply, eShowCopyFailed, false, cHundredMiB},
        sCommandCase{"CopyFromUSB", SC::eCopy, [] { return KeyMessage("Stick", eShowLocationUSB); }, SC::eCopyReply,
                     eShowCopied, true, cHundredMiB},
        sCommandCase{"CopyExisting", SC::eCopy, [] { return KeyMessage("Alpha", eShowLocationUser); }, SC::eCopyReply,
                     eShowCopyExists, true, cHundredMiB},
        sCommandCase{"CopyExistingReplacing", SC::eCopy, [] { return ReplaceMessage("Alpha", eShowLocationUser); },
                     SC::eCopyReply, eShowCopied, true, cHundredMiB},
        sCommandCase{"CopyMissing", SC::eCopy, [] { return KeyMessage("Gone", eShowLocationUser); }, SC::eCopyReply,
                     eShowCopyNoSuchShow, false, cHundredMiB},
        // 262 free space
        sCommandCase{"FreeSpaceEnough", SC::eFreeSpace, [] { return cKVNetMessage(); }, SC::eFreeSpaceReply, 1, false,
                     cHundredMiB},
        sCommandCase{"FreeSpaceOneByteShort", SC::eFreeSpace, [] { return cKVNetMessage(); }, SC::eFreeSpaceReply, 0,
                     false, cHundredMiB - 1}),
    [](const ::testing::TestParamInfo<sCommandCase>& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------
// Lists

TEST_F(ShowFileManagerTest, Sync_SendsEveryListInOrderThenTheCurrentName)
{
    UseUSBDrive();
    MakeVersionShow(ShowPath(eShowLocationInternal, "Inside"), "8\n");
    MakeVersionShow(ShowPath(eShowLocationUser, "b"), "8\n");
    MakeVersionShow(ShowPath(eShowLocationUser, "A"), "8\n");
    MakeVersionShow(ShowPath(eShowLocationFactory, "Factory"), "8\n");
    MakeVersionShow(USBShowPath("Stick"), "8\n");
    Make();
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    // The location is announced as forgotten first and its shows follow one by one, so a client
    // can replace its list without comparing anything.
    EXPECT_EQ(Last(cShowFileManager::eForgetLocation), eShowLocationUSB);
    EXPECT_EQ(Keys(cShowFileManager::eShowAdded), std::vector<QString>({"2:Stick"}));
    mClient->ClearReceived();

    // Five characters and the terminating zero make 6 bytes. Without room for the zero the manager
    // would drop the message, as PayloadsAreReadWithinTheirLength shows.
    cKVNetMessage name(6);
    name.SetDataBufferString(0, "Gig 1");
    Send(cShowFileManager::eCurrentShowName, name);
    Send(cShowFileManager::eSync);
    // Locations come in the order of their numbers. "b" was made before "A", so within a location
    // the order follows the names and not the time of writing.
    EXPECT_EQ(Keys(cShowFileManager::eShowAdded),
              std::vector<QString>({"0:Factory", "1:A", "1:b", "2:Stick", "4:Inside"}));
    const std::vector<cKVNetMessage> complete = mClient->ReceivedWith(cShowFileManager::eRecallFinished);
    ASSERT_EQ(complete.size(), 1u);
    // The message has a fixed length whatever the name: a result byte at 0 and the text from 1 on.
    // A sync sends the same message as the end of a recall, with 0 as result.
    EXPECT_EQ(complete[0].mLength, cShowFileManager::cShowCompleteLength);
    EXPECT_EQ(complete[0].GetDataBufferUBYTE(0), 0);
    EXPECT_STREQ(complete[0].GetDataBufferString(1), "Gig 1");
    // A client can take this message as the sign that all lists have arrived.
    EXPECT_EQ(mClient->Received().back().mMethod, cShowFileManager::eRecallFinished) << "the name comes last";

    // The drive goes: the USB list empties, 4096 with 2, no 4097.
    mClient->ClearReceived();
    mHost.mUSBFolder.clear();
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    EXPECT_EQ(Last(cShowFileManager::eForgetLocation), eShowLocationUSB);
    EXPECT_EQ(Count(cShowFileManager::eShowAdded), 0);
    EXPECT_TRUE(mManager->GetShowsList(eShowLocationUSB)->empty());
}

// A sync from another connection (the editor's, say) is answered on that
// connection, to the asker's handle, and nothing of it stays here; so is a
// command's reply (a free space question).
TEST_F(ShowFileManagerTest, Sync_FromAnotherConnection_IsAnsweredOnThatConnection)
{
    MakeVersionShow(ShowPath(eShowLocationUser, "A"), "8\n");
    MakeVersionShow(ShowPath(eShowLocationFactory, "Factory"), "8\n");
    Make();
    cInstalledRecordingNetwork network(1);
    // Sends one command as connection 7 and checks where the answers go. Both logs are cleared
    // first, so each call judges its own traffic: the network must have the expected methods in
    // order, and the local client nothing, although it has the same handle as the asker.
    const auto answered = [&](UWORD method, const std::vector<UWORD>& expected) {
        network.mSent.clear();
        mClient->ClearReceived();
        Send(method, cKVNetMessage(), 7);
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : network.mSent)
        {
            methods.push_back(message.mMethod);
            EXPECT_EQ(message.mConnectionId, 7);
            EXPECT_EQ(message.mDestination, mClient->GetHandle());
            EXPECT_EQ(message.mSource, mManager->GetHandle());
        }
        EXPECT_EQ(methods, expected);
        EXPECT_TRUE(mClient->Received().empty()) << "nothing for the local client";
    };
    // Two added shows, one per file made above, and then the current name. No eForgetLocation is
    // part of a sync.
    answered(cShowFileManager::eSync,
             {cShowFileManager::eShowAdded, cShowFileManager::eShowAdded, cShowFileManager::eRecallFinished});
    answered(cShowFileManager::eFreeSpace, {cShowFileManager::eFreeSpaceReply});
}

TEST_F(ShowFileManagerTest, DeleteRenameCopy_KeepListsAndFilesInStep)
{
    UseUSBDrive();
    MakeVersionShow(ShowPath(eShowLocationUser, "Alpha"), "8\n");
    MakeVersionShow(ShowPath(eShowLocationUser, "Gone"), "8\n");
    Make();
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    mClient->ClearReceived();

    // A file gone behind the manager's back: 1, and the show stays listed.
    ASSERT_TRUE(QFile::remove(ShowPath(eShowLocationUser, "Gone")));
    // The manager still lists the show, so the answer is a failed delete and not an unknown show;
    // eShowDeleteNoSuchShow is for names that are not in the list.
    Send(cShowFileManager::eDelete, KeyMessage("Gone", eShowLocationUser));
    EXPECT_EQ(Last(cShowFileManager::eDeleteReply), eShowDeleteFailed);
    EXPECT_EQ(mManager->GetShowsList(eShowLocationUser)->size(), 2u);

    Send(cShowFileManager::eRename, RenameMessage("Alpha", eShowLocationUser, "Omega"));
    EXPECT_EQ(Last(cShowFileManager::eRenameReply), eShowReNamed);
    EXPECT_FALSE(QFileInfo::exists(ShowPath(eShowLocationUser, "Alpha")));
    EXPECT_TRUE(QFileInfo::exists(ShowPath(eShowLocationUser, "Omega")));
    // To a client a rename is the removal of the old name and the addition of the new one. There
    // is no message of its own for it.
    EXPECT_EQ(Keys(cShowFileManager::eShowRemoved), std::vector<QString>({"1:Alpha"}));
    EXPECT_EQ(Keys(cShowFileManager::eShowAdded), std::vector<QString>({"1:Omega"}));

    // A file put on the drive behind the manager's back is not written over.
    WriteFile(USBShowPath("Omega"), "not listed");
    Send(cShowFileManager::eCopy, KeyMessage("Omega", eShowLocationUser));
    EXPECT_EQ(Last(cShowFileManager::eCopyReply), eShowCopyFailed);
    EXPECT_EQ(ReadFile(USBShowPath("Omega")), QByteArray("not listed"));
    // Clears the way, so that the same command succeeds next and the earlier refusal can be put
    // down to this file alone.
    ASSERT_TRUE(QFile::remove(USBShowPath("Omega")));

    // A copy names no destination: a user show goes to the drive, and a show on the drive goes to
    // the user folder.
    Send(cShowFileManager::eCopy, KeyMessage("Omega", eShowLocationUser));
    EXPECT_EQ(Last(cShowFileManager::eCopyReply), eShowCopied);
    EXPECT_EQ(ReadFile(USBShowPath("Omega")), ReadFile(ShowPath(eShowLocationUser, "Omega")));
    EXPECT_EQ(Keys(cShowFileManager::eShowAdded).back(), "2:Omega");
    // Now the drive's show is in the list, so the answer is eShowCopyExists. The unlisted file
    // above gave eShowCopyFailed, since it was met only when writing.
    Send(cShowFileManager::eCopy, KeyMessage("Omega", eShowLocationUser));
    EXPECT_EQ(Last(cShowFileManager::eCopyReply), eShowCopyExists);

    Send(cShowFileManager::eDelete, KeyMessage("Omega", eShowLocationUSB));
    EXPECT_EQ(Last(cShowFileManager::eDeleteReply), eShowDeleted);
    EXPECT_FALSE(QFileInfo::exists(USBShowPath("Omega")));
    EXPECT_EQ(Keys(cShowFileManager::eShowRemoved).back(), "2:Omega");
    EXPECT_TRUE(mManager->GetShowsList(eShowLocationUSB)->empty());
    // No temporary file is left beside the copies.
    EXPECT_EQ(QDir(QFileInfo(USBShowPath("x")).absolutePath()).entryList(QDir::Files).size(), 0);
}

// Refused, traced and answered as failed to the peer that asked, which is
// not left waiting for an answer. The refusal is the peer's fault: logged as
// an event, never as an error of this program.
TEST_F(ShowFileManagerTest, CommandsFromAnotherConnectionAreRefused)
{
    MakeVersionShow(ShowPath(eShowLocationUser, "Alpha"), "8\n");
    Make();
    cInstalledRecordingNetwork network;
    cTraceCapture trace;
    // Any connection but 0 will do. The number turns up again in the trace text and in the answers
    // expected below.
    const UWORD stranger = 7;
    Send(cShowFileManager::eStore, KeyMessage("New", eShowLocationUser), stranger);
    Send(cShowFileManager::eRecall, RecallMessage("Alpha", eShowLocationUser, false), stranger);
    Send(cShowFileManager::eDelete, KeyMessage("Alpha", eShowLocationUser), stranger);
    Send(cShowFileManager::eRename, RenameMessage("Alpha", eShowLocationUser, "Other"), stranger);
    Send(cShowFileManager::eCopy, KeyMessage("Alpha", eShowLocationUser), stranger);
    EXPECT_EQ(trace.CountPrinted("from connection 7 refused"), 5);
    // Looks at the printed lines, and the next check at the level they were logged with. Both are
    // needed, since a line could be logged as an event and still say ERROR.
    EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
    EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty());
    const std::vector<std::string> events = trace.LoggedAt(EventLogger::eEvent);
    EXPECT_EQ(std::count_if(
                  events.begin(), events.end(),
                  [](const std::string& text) { return text.find("from connection 7 refused") != std::string::npos; }),
              5);
    // Puts each answer into four numbers: connection, destination, method and value. The value is
    // -1 when a message is not exactly one byte long, so an answer of the wrong size fails the
    // comparison too.
    std::vector<std::vector<int>> answers;
    for (const cKVNetMessage& sent : network.mSent)
        answers.push_back(
            {sent.mConnectionId, sent.mDestination, sent.mMethod, sent.mLength == 1 ? sent.GetDataBufferUBYTE(0) : -1});
    const int asker = mClient->GetHandle();
    EXPECT_EQ(answers, (std::vector<std::vector<int>>{
                           {stranger, asker, cShowFileManager::eStoreReply, eShowArchiveLocationRefused},
                           {stranger, asker, cShowFileManager::eRecallReply, eShowRecallUnpackFailed},
                           {stranger, asker, cShowFileManager::eDeleteReply, eShowDeleteFailed},
                           {stranger, asker, cShowFileManager::eRenameReply, eShowReNameFailed},
                           {stranger, asker, cShowFileManager::eCopyReply, eShowCopyFailed},
                       }));
    // The answers alone would not show a command that was refused and still carried out, so the
    // state, the file and the list are checked as well.
    EXPECT_FALSE(mManager->IsStoring());
    EXPECT_FALSE(mManager->IsRecallPending());
    EXPECT_TRUE(QFileInfo::exists(ShowPath(eShowLocationUser, "Alpha")));
    EXPECT_EQ(mManager->GetShowsList(eShowLocationUser)->size(), 1u);
}

TEST_F(ShowFileManagerTest, PayloadsAreReadWithinTheirLength)
{
    Make();
    cTraceCapture trace;
    // 4100 without a terminated name, 4101 without a terminator: dropped.
    cKVNetMessage cut(5);
    // Fills all five bytes with a letter, so a reader that searched for the end of the text would
    // run past the payload.
    for (int i = 0; i < 5; ++i)
        cut.SetDataBufferUBYTE(i, 'z');
    Send(cShowFileManager::eRecallFinished, cut);
    Send(cShowFileManager::eCurrentShowName, cut);
    EXPECT_TRUE(mManager->GetCurrentShowName().isEmpty());
    EXPECT_EQ(Count(cShowFileManager::eRecallFinished), 0) << "a cut message is not passed on";
    // Activation answers and archive-done without payload, or from anyone
    // but the manager itself, change nothing.
    Send(cShowFileManager::eActivation);
    SendByte(cShowFileManager::eArchiveDone, 0);
    EXPECT_EQ(Count(cShowFileManager::eStoreFinished), 0);
    // A full 4100 from the last show recalled manager sets the name.
    cKVNetMessage full(cShowFileManager::cShowCompleteLength);
    // The result byte first, the name from byte 1 on. The length is the full cShowCompleteLength,
    // unlike the cut message above.
    full.SetDataBufferUBYTE(0, 0);
    full.SetDataBufferString(1, "Last One");
    Send(cShowFileManager::eRecallFinished, full);
    EXPECT_EQ(mManager->GetCurrentShowName(), "Last One");
    // Progress with nothing to pack is safe.
    mManager->ProgressUpdate(0, 0);
    mManager->ProgressUpdate(5, -1);
}

// ---------------------------------------------------------------------------
// Store and recall

TEST_F(ShowFileManagerTest, StoreThenRecall_RoundTripsEverySection)
{
    // Two rounds with a new manager each, differing in which confirmation arrives first. The names
    // differ too, so the second store does not meet the show of the first.
    for (bool inputFirst : {false, true})
    {
        SCOPED_TRACE(inputFirst ? "input configuration confirmed first" : "mixer configuration confirmed first");
        mEngine.mMixer = OtherMixerConfiguration();
        mEngine.mInput = sInputConfigurationSettings();
        mEngine.mInput.mPairIsStereo[3] = 1;
        mEngine.mMIDIChannel = 9;
        Make();
        cStubSection& first = AddStub("StubA", "first stored");
        cStubSection& second = AddStub("StubB", QByteArray(100000, 'b'));
        const QString name = inputFirst ? "Round Two" : "Round One";

        EXPECT_EQ(Store(name, eShowLocationUser), std::make_pair(0, 0));
        EXPECT_EQ(Keys(cShowFileManager::eShowAdded), std::vector<QString>({"1:" + name}));
        for (const cKVNetMessage& progress : mClient->ReceivedWith(cShowFileManager::eStoreProgress))
            EXPECT_LE(progress.GetDataBufferUBYTE(0), 254);
        EXPECT_FALSE(QFileInfo::exists(cShowFileManager::WorkingFolder()));
        const QString archive = ShowPath(eShowLocationUser, name);
        ASSERT_TRUE(QFileInfo::exists(archive));
        QStringList entries = cArchiveManager::GetFileList(archive);
        // Sorted because the order of entries in an archive is not what is checked here, only
        // which ones there are.
        entries.sort();
        // The sections present here; the others have nothing to store in this setting.
        EXPECT_EQ(entries.join(' ').toStdString(), "Show/InputConfig/ Show/InputConfig/InputConfig.dat Show/MIDI/ "
                                                   "Show/MIDI/MIDISettings.dat Show/MixConfig/ "
                                                   "Show/MixConfig/MixConfig.dat Show/Scenes/ Show/StubA/ "
                                                   "Show/StubA/StubA.dat Show/StubB/ Show/StubB/StubB.dat "
                                                   "Show/Version.dat");

        // The live state changes; the recall brings the stored state back.
        const sMixerConfigurationSettings storedMixer = mEngine.mMixer;
        const sInputConfigurationSettings storedInput = mEngine.mInput;
        mEngine.mMixer = sMixerConfigurationSettings::Default();
        // Flips the value instead of setting one, so the live state is certain to differ from the
        // stored one.
        mEngine.mInput.mPairIsStereo[0] = mEngine.mInput.mPairIsStereo[0] ? 0 : 1;
        mEngine.mMIDIChannel = 1;
        first.mLive = "changed";
        second.mLive = "changed";
        // Cleared so that entry 0 below is what this recall sent, and the client's counts start
        // with the recall.
        mHost.mSent.clear();
        mClient->ClearReceived();

        // Confirmations outside a recall are ignored.
        mManager->NewMixerConfiguration(true);
        mManager->NewInputConfiguration();
        EXPECT_EQ(first.mRestores, 0);

        Send(cShowFileManager::eRecall, RecallMessage(name, eShowLocationUser, false));
        ASSERT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallStarted);
        EXPECT_EQ(Count(cShowFileManager::eActivation), 1);
        // A refused activation is asked again on every tick.
        SendByte(cShowFileManager::eActivation, 0);
        Tick();
        Tick();
        // One question from the recall and one from the first tick after the refusal make 2. The
        // second tick adds none, because that question has not been answered yet; the next refusal
        // leads to the third.
        EXPECT_EQ(Count(cShowFileManager::eActivation), 2);
        SendByte(cShowFileManager::eActivation, 0);
        Tick();
        EXPECT_EQ(Count(cShowFileManager::eActivation), 3);
        // A go-ahead before the grant does nothing.
        Send(cShowFileManager::eGoAhead);
        EXPECT_TRUE(mHost.mSent.empty());
        SendByte(cShowFileManager::eActivation, 1);
        Send(cShowFileManager::eGoAhead);
        // The go-ahead sends the stored mixer configuration to the host, marked as belonging to a
        // recall. The sections do not move until it has been confirmed.
        ASSERT_EQ(mHost.mSent.size(), 1u);
        EXPECT_TRUE(mHost.mSent[0] == storedMixer);
        EXPECT_TRUE(mHost.mSentForRecall[0]);
        // The input configuration has been handed over by now as well, before either confirmation.
        EXPECT_TRUE(mEngine.mInput == storedInput);
        // A mixer report without the show-recall flag is not the confirmation.
        mManager->NewMixerConfiguration(false);
        // In this round one real confirmation is in, and still no section may start. Confirm then
        // sends the input report a second time, and the count of 1 below shows that the repeat
        // does not restore the sections twice.
        if (inputFirst)
            mManager->NewInputConfiguration();
        EXPECT_EQ(first.mRestores, 0) << "the sections wait for both confirmations";
        Confirm(inputFirst);
        // The sections run as soon as the second confirmation arrives; the Tick further down is
        // there to close the recall, not to start them.
        EXPECT_EQ(first.mRestores, 1);
        EXPECT_EQ(first.mRestoreVersion, 8);
        Tick();

        EXPECT_EQ(first.mLive, QByteArray("first stored"));
        EXPECT_EQ(second.mLive, QByteArray(100000, 'b'));
        EXPECT_EQ(mEngine.mMIDIChannel, 9);
        EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallComplete);
        EXPECT_STREQ(mClient->ReceivedWith(cShowFileManager::eRecallFinished).back().GetDataBufferString(1),
                     qPrintable(name));
        EXPECT_EQ(Count(cShowFileManager::eRecallDone), 1);
        EXPECT_EQ(mManager->GetCurrentShowName(), name);
        EXPECT_FALSE(mManager->IsRecallPending());
        EXPECT_FALSE(QFileInfo::exists(cShowFileManager::WorkingFolder()));
        for (const cKVNetMessage& progress : mClient->ReceivedWith(cShowFileManager::eRecallProgress))
            EXPECT_LT(progress.GetDataBufferUBYTE(0), 255);
    }
}

TEST_F(ShowFileManagerTest, StoreProgress_StopsAt191BeforePackingAndStaysBelow255)
{
    Make();
    cStubSection& slow = AddStub("Slow");
    // Holds the store in its first phase, so the progress before packing can be looked at.
    slow.mLater = true;
    Send(cShowFileManager::eStore, KeyMessage("Progress", eShowLocationUser));
    ASSERT_EQ(Last(cShowFileManager::eStoreReply), eShowArchiveStarted);
    Tick();
    // 191 stands for all sections being done, so with one outstanding the value has to stay below
    // it.
    EXPECT_LT(Last(cShowFileManager::eStoreProgress), 191);
    slow.Complete();
    Tick();
    EXPECT_EQ(Last(cShowFileManager::eStoreProgress), 191);
    FinishCompression();
    EXPECT_EQ(Last(cShowFileManager::eStoreFinished), eShowArchiveComplete);
    for (const cKVNetMessage& progress : mClient->ReceivedWith(cShowFileManager::eStoreProgress))
        EXPECT_LE(progress.GetDataBufferUBYTE(0), 254);
}

TEST_F(ShowFileManagerTest, OneStoreOrRecallAtATime)
{
    MakeVersionShow(ShowPath(eShowLocationUser, "Alpha"), "8\n");
    Make();
    cStubSection& slow = AddStub("Slow");
    slow.mLater = true;
    Send(cShowFileManager::eStore, KeyMessage("First", eShowLocationUser));
    ASSERT_EQ(Last(cShowFileManager::eStoreReply), eShowArchiveStarted);
    Send(cShowFileManager::eStore, KeyMessage("Second", eShowLocationUser));
    // The refusal leaves the first store untouched: it still completes further down. Store and
    // recall each have their own answer for being busy.
    EXPECT_EQ(Last(cShowFileManager::eStoreReply), eShowArchiveBusy);
    Send(cShowFileManager::eRecall, RecallMessage("Alpha", eShowLocationUser, false));
    EXPECT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallPending);
    slow.Complete();
    Tick();
    // Packing runs: still busy until its result is back.
    Send(cShowFileManager::eRecall, RecallMessage("Alpha", eShowLocationUser, false));
    EXPECT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallPending);
    FinishCompression();
    EXPECT_EQ(Last(cShowFileManager::eStoreFinished), eShowArchiveComplete);

    // Back to finishing at once, so the recall below would not be held up by the section. It is
    // pending all the same, because nobody grants its activation.
    slow.mLater = false;
    Send(cShowFileManager::eRecall, RecallMessage("Alpha", eShowLocationUser, false));
    EXPECT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallStarted);
    Send(cShowFileManager::eRecall, RecallMessage("Alpha", eShowLocationUser, false));
    EXPECT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallPending);
    Send(cShowFileManager::eStore, KeyMessage("Third", eShowLocationUser));
    EXPECT_EQ(Last(cShowFileManager::eStoreReply), eShowArchiveBusy);
}

// A large show within the show's limits unpacks off the message pump: the
// pump, on its own thread as in the program, answers finds all the while,
// the recall is answered once the show is out, and every section comes back
// byte for byte.
TEST_F(ShowFileManagerTest, ALargeShowUnpacksWhileThePumpAnswers_AndRecallsByteForByte)
{
    Make();
    constexpr int cSections = 3;
    constexpr int cSectionBytes = 32 * 1024 * 1024;
    std::vector<cStubSection*> sections;
    std::vector<QByteArray> stored;
    for (int n = 0; n < cSections; ++n)
    {
        // A pattern that shifts every page, and every MiB stamped with its
        // number, so that a byte out of place shows.
        constexpr int cMiB = 1024 * 1024;
        QByteArray block(cMiB, Qt::Uninitialized);
        // i * 7 repeats every 256 bytes, i / 4096 moves the pattern on with each page, and n * 31
        // sets the sections apart. In section 0 byte 0 is 0 and byte 4096 is (28672 + 1) & 0xFF =
        // 1, so two exchanged pages would be noticed.
        for (int i = 0; i < cMiB; ++i)
            block[i] = char((i * 7 + i / 4096 + n * 31) & 0xFF);
        QByteArray bytes = block.repeated(cSectionBytes / cMiB);
        // The block is the same for every MiB, so without this stamp exchanged MiBs would compare
        // equal. With 32 MiB the stamps run from 0 to 31.
        for (int mib = 0; mib < cSectionBytes / cMiB; ++mib)
            bytes[mib * cMiB] = char(mib);
        stored.push_back(bytes);
        sections.push_back(&AddStub(("Large" + std::to_string(n)).c_str(), bytes));
    }
    ASSERT_EQ(Store("Large", eShowLocationUser), std::make_pair(0, 0));
    for (cStubSection* section : sections)
        section->mLive = "changed";
    // Also needed for CompleteRecall, which ticks only while no eRecallDone has been received.
    mClient->ClearReceived();

    // Used in place of Send, which would call Pump on this thread and wait for the unpacking. Here
    // another thread delivers, and the test has to be free to ask further questions meanwhile.
    auto post = [this](UWORD destination, UWORD method, const cKVNetMessage& payload) {
        cKVNetMessage message(payload.mLength);
        std::copy(payload.Data(), payload.Data() + payload.mLength, message.Data());
        message.mConnectionId = 0;
        message.mDestination = destination;
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    };
    // The lock keeps the pump thread from adding to the client's messages while they are read.
    auto received = [this](UWORD method) {
        cSyscallPollLocker lock;
        return mClient->ReceivedWith(method).size();
    };
    cKVNetMessage find(UWORD(std::strlen(cShowFileManager::cObjectName) + 1));
    find.SetDataBufferString(0, cShowFileManager::cObjectName);

    int answeredWhileUnpacking = 0;
    qint64 longestAnswerMs = 0;
    qint64 unpackingMs = 0;
    {
        // Lives in its own block, so the pump thread is gone before the test calls Pump again.
        cSyscallThread pump;
        pump.StartSyscall();
        post(mManager->GetHandle(), cShowFileManager::eRecall, RecallMessage("Large", eShowLocationUser, false));
        QElapsedTimer bound;
        bound.start();
        while (received(cShowFileManager::eRecallReply) == 0 && bound.elapsed() < cWaitBoundMs)
        {
            // Taken before the question is sent. Replies add up over the loop, so a new one can be
            // told only by the count having grown.
            const std::size_t before = received(M_REPLY_OK);
            QElapsedTimer answer;
            answer.start();
            post(KVNet::cRouterHandle, M_REG_FIND_OBJECT, find);
            ASSERT_TRUE(WaitUntil([&] { return received(M_REPLY_OK) > before; })) << "the pump did not answer";
            longestAnswerMs = std::max(longestAnswerMs, answer.elapsed());
            // Counted only if the recall is still unanswered after the find was answered. A find
            // that came back after the unpacking had ended says nothing about the pump during it.
            if (received(cShowFileManager::eRecallReply) == 0)
                ++answeredWhileUnpacking;
        }
        unpackingMs = bound.elapsed();
    }
    // The test delivers again from here on.
    gRegistryRouter->SetSyscallPollCanRun(true);
    Pump();
    std::printf("finds answered while the show unpacked: %d in %lld ms, the longest answer took %lld ms\n",
                answeredWhileUnpacking, static_cast<long long>(unpackingMs), static_cast<long long>(longestAnswerMs));
    EXPECT_GT(answeredWhileUnpacking, 0) << "the pump waited for the unpacking";
    ASSERT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallStarted);

    CompleteRecall();
    ASSERT_EQ(Count(cShowFileManager::eRecallDone), 1);
    EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallComplete);
    // Compared as a truth value, so a difference does not print two blocks of 32 MiB.
    for (int n = 0; n < cSections; ++n)
        EXPECT_TRUE(sections[n]->mLive == stored[n]) << "section " << n << " differs";
}

// Both scene managers of a show whose slots are all empty but the current
// settings: each fetch and hand-over answered by Deliver, as a manager
// answers on a later delivery, and each scene handed over kept.
class cEmptyShowScenes : public iShowSceneController
{
public:
    // The current settings get a name and a record on both sides, so they can be told from the
    // empty slots. Were they empty too, a recall that mixed them up would pass.
    cEmptyShowScenes()
    {
        const UBYTE status[3] = {1, 2, 3};
        mCurrentEngine.mHeader.SetName("Engine now");
        mCurrentEngine.mData.AddRecord("Input 1", status, sizeof(status));
        mCurrentSurface.mHeader.SetName("Surface now");
        mCurrentSurface.mData.AddRecord("Strip 1", status, sizeof(status));
    }
    bool RegisterSceneSection(cSceneArchiverRestorer* section) override
    {
        mSection = section;
        return true;
    }
    // Only notes the request; side 0 is the engine, side 1 the surface. The answer comes with
    // Deliver, so the section has to cope with waiting.
    bool PostGetDedodUriScene(UWORD scene) override
    {
        mGets.push_back({0, scene});
        return true;
    }
    bool PostGetSurfaceScene(UWORD scene) override
    {
        mGets.push_back({1, scene});
        return true;
    }
    // There is one fetched scene per side, and the next answer overwrites it. A section has to
    // take what it needs while it handles the received call.
    const cDedodUriScene* GetFetchedDedodUriScene() const override { return &mFetchedEngine; }
    const cSurfaceScene* GetFetchedSurfaceScene() const override { return &mFetchedSurface; }
    // Keeps the scene as the bytes SceneFile::WriteScene makes of it, since the test compares
    // bytes. The acknowledgement is queued by side alone; the scene number is not passed back.
    bool SetDedodUriScene(UWORD scene, const cDedodUriScene& value) override
    {
        SceneFile::WriteScene(value, mHanded[0][scene]);
        mSets.push_back(0);
        return true;
    }
    bool SetSurfaceScene(UWORD scene, const cSurfaceScene& value) override
    {
        SceneFile::WriteScene(value, mHanded[1][scene]);
        mSets.push_back(1);
        return true;
    }
    void RecallCurrentSettings() override { ++mCurrentRecalls; }

    // Answers what was waiting (not what the answers ask for in turn).
    void Deliver()
    {
        // The number is fixed before the first answer, because an answer usually makes the section
        // ask for the next scene. Those new requests stay in the queue for the next call.
        for (size_t waiting = mGets.size(); waiting > 0 && mSection; --waiting)
        {
            // Copied and taken off the queue before the section is called, since the call may add
            // to the same queue.
            const auto [side, scene] = mGets.front();
            mGets.pop_front();
            const bool current = scene == cSceneArchiverRestorer::cCurrentSettingsScene;
            if (side == 0)
            {
                // An empty slot is answered with a scene that has been reset, not with a missing
                // one, and without the reset the previous answer would still be in there.
                current ? mFetchedEngine.Copy(mCurrentEngine) : mFetchedEngine.Reset();
                mSection->DedodUriSceneReceived();
            }
            else
            {
                current ? mFetchedSurface.Copy(mCurrentSurface) : mFetchedSurface.Reset();
                mSection->SurfaceSceneReceived();
            }
        }
        for (size_t waiting = mSets.size(); waiting > 0 && mSection; --waiting)
        {
            const int side = mSets.front();
            mSets.pop_front();
            side == 0 ? mSection->DedodUriSceneSet() : mSection->SurfaceSceneSet();
        }
    }

    cDedodUriScene mCurrentEngine;
    cSurfaceScene mCurrentSurface;
    cDedodUriScene mFetchedEngine;
    cSurfaceScene mFetchedSurface;
    cSceneArchiverRestorer* mSection = nullptr;
    std::deque<std::pair<int, UWORD>> mGets;
    std::deque<int> mSets;
    // Index 0 is the engine, 1 the surface, and the key is the scene number. A scene handed over
    // twice keeps its place, so the size counts different scenes.
    std::map<UWORD, QByteArray> mHanded[2];
    int mCurrentRecalls = 0;
};

// A show of empty slots, stored and recalled: its archive holds every
// scene's packed file in its "Scenes" folder, each holding its scene's file
// alone, and the recall hands back every slot empty and the current
// settings as they were.
TEST_F(ShowFileManagerTest, EmptyShow_StoredAndRecalled_ComesBackTheSame)
{
    cEmptyShowScenes scenes;
    mHost.mScenes = &scenes;
    Make();
    // A store or a recall packs or unpacks a thousand files: on a loaded
    // machine's shared disk that can take longer than one wait's bound.
    auto run = [&](UWORD finished) {
        // Each round answers the waiting scene requests, lets the manager move on and delivers its
        // messages. The three belong together: without Deliver the section waits for ever, without
        // Tick and Pump its progress never reaches the client.
        return WaitUntil(
            [&] {
                scenes.Deliver();
                Tick();
                Pump();
                return Count(finished) > 0;
            },
            3 * cWaitBoundMs);
    };
    Send(cShowFileManager::eStore, KeyMessage("Empty", eShowLocationUser));
    ASSERT_EQ(Last(cShowFileManager::eStoreReply), eShowArchiveStarted);
    ASSERT_TRUE(run(cShowFileManager::eStoreFinished));
    ASSERT_EQ(Last(cShowFileManager::eStoreFinished), eShowArchiveComplete);
    EXPECT_FALSE(QFileInfo::exists(cShowFileManager::WorkingFolder()));

    const QString archive = ShowPath(eShowLocationUser, "Empty");
    const QStringList entries = cArchiveManager::GetFileList(archive);
    const QStringList packed = entries.filter(QRegularExpression("^Show/Scenes/.+\\.tar\\.gz$"));
    // Two sides with 500 slots and the current settings each: 2 * 501 = 1002. The line below adds
    // 1 for the folder entry itself.
    EXPECT_EQ(packed.size(), 1002);
    EXPECT_EQ(entries.filter("Show/Scenes/").size(), 1003) << "the folder and its packed files, nothing plain";
    const QString unpacked = mRoot.FilePath("unpacked");
    ASSERT_TRUE(cArchiveManager::Extract(archive, unpacked));
    for (const char* name : {"DedodUriScene001", "DedodUriScene500", "SurfaceScene250", "SurfaceScene65535"})
    {
        SCOPED_TRACE(name);
        const QString file = unpacked + "/Show/Scenes/" + name + ".tar.gz";
        // Qt keeps one hex digit of permissions each for owner, user, group and others, so the
        // mask compares all of them. The packed scene files must come out with the same rights as
        // a plain file of the show.
        EXPECT_EQ(QFileInfo(file).permissions() & 0x7777,
                  QFileInfo(unpacked + "/Show/Version.dat").permissions() & 0x7777);
        EXPECT_EQ(cArchiveManager::GetFileList(file), QStringList(QString(name) + ".dat"));
    }

    Send(cShowFileManager::eRecall, RecallMessage("Empty", eShowLocationUser, false));
    ASSERT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallStarted);
    // Done by hand, since CompleteRecall ticks at most ten times and answers no scene request; run
    // does both for as long as it takes.
    SendByte(cShowFileManager::eActivation, 1);
    Send(cShowFileManager::eGoAhead);
    Confirm(false);
    ASSERT_TRUE(run(cShowFileManager::eRecallDone));
    EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallComplete);
    QByteArray emptyBytes[2];
    SceneFile::WriteScene(cDedodUriScene(), emptyBytes[0]);
    SceneFile::WriteScene(cSurfaceScene(), emptyBytes[1]);
    QByteArray currentBytes[2];
    SceneFile::WriteScene(scenes.mCurrentEngine, currentBytes[0]);
    SceneFile::WriteScene(scenes.mCurrentSurface, currentBytes[1]);
    for (int side : {0, 1})
    {
        SCOPED_TRACE(side);
        ASSERT_EQ(scenes.mHanded[side].size(), 501u);
        int wrong = 0;
        // Counts the differences and checks once, so a general fault gives one failure with a
        // number and not 500 messages.
        for (UWORD number = 0; number < cSceneArchiverRestorer::cScenesPerSide; ++number)
            wrong += scenes.mHanded[side][number] != emptyBytes[side];
        EXPECT_EQ(wrong, 0);
        // The current settings travel under their own number, outside the range of the slots, and
        // have to come back with the content set in the constructor.
        EXPECT_EQ(scenes.mHanded[side][cSceneArchiverRestorer::cCurrentSettingsScene], currentBytes[side]);
    }
    EXPECT_EQ(scenes.mCurrentRecalls, 1);
}

// A gzip-compressed file written with libarchive: a tar archive of the
// entries as given, without the checks a store makes (the same name may come
// twice), or, with raw, the first entry's bytes alone, compressed.
void WriteGzip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries, bool raw = false)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    archive* writer = archive_write_new();
    ASSERT_EQ(archive_write_add_filter_gzip(writer), ARCHIVE_OK);
    // With the raw format the file is compressed data without any tar structure, and it holds a
    // single entry. This gives a file that unzips properly and is still no archive.
    ASSERT_EQ(raw ? archive_write_set_format_raw(writer) : archive_write_set_format_ustar(writer), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const auto& [name, bytes] : entries)
    {
        archive_entry* entry = archive_entry_new();
        const QByteArray encoded = name.toUtf8();
        archive_entry_set_pathname(entry, encoded.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // Must be set before the header is written, because a tar header holds the size of the
        // data behind it.
        archive_entry_set_size(entry, bytes.size());
        ASSERT_EQ(archive_write_header(writer, entry), ARCHIVE_OK);
        ASSERT_EQ(archive_write_data(writer, bytes.constData(), size_t(bytes.size())), la_ssize_t(bytes.size()));
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive and can fail, so it is checked here; freeing comes
    // after and releases the writer.
    ASSERT_EQ(archive_write_close(writer), ARCHIVE_OK);
    archive_write_free(writer);
}

// Archives that no store writes are refused before anything is unpacked,
// with a line that says why and names the entries that are why; no section
// is restored and nothing is left in the working folder.
TEST_F(ShowFileManagerTest, ShowsNoStoreWrites_AreRefusedWithTheirReasonAndRecallNothing)
{
    struct sCase
    {
        const char* mName;
        std::vector<std::pair<QString, QByteArray>> mEntries;
        bool mRaw;
        // Part of the line the trace must contain. It names the entries at fault, so the test also
        // covers which ones are blamed.
        const char* mReason;
    };
    const QByteArray zeros(4 * 1024 * 1024, '\0');
    // Names are compared by the file they lead to: "Show/./Version.dat" is "Show/Version.dat"
    // written differently and counts as the second one. In "Zeros" a scene file's name used as a
    // folder is among the entries that no show holds.
    const std::vector<sCase> cases = {
        // The later "Version.dat" or section file would silently win.
        {"Twice",
         {{"Show/Version.dat", "8\n"}, {"Show/Stub/Stub.dat", "first"}, {"Show/Stub/Stub.dat", "second"}},
         false,
         "refused: it holds Show/Stub/Stub.dat more than once"},
        {"TwiceWritten",
         {{"Show/Version.dat", "8\n"}, {"Show/./Version.dat", "7\n"}, {"Show/Stub/Stub.dat", "shown"}},
         false,
         "refused: it holds Show/Version.dat more than once"},
        // Within the size limits, beside and inside a section's folder.
        {"Zeros",
         {{"Show/Version.dat", "8\n"},
          {"Show/Stub/Stub.dat", "shown"},
          {"Show/Filler.bin", zeros},
          {"Show/Scenes/Filler.bin", zeros},
          {"Show/Scenes/DedodUriScene001.tar.gz/deeper", "x"}},
         false,
         "refused: it holds files no show holds: Show/Filler.bin, Show/Scenes/Filler.bin, "
         "Show/Scenes/DedodUriScene001.tar.gz/deeper"},
        {"NotATar", {{"Show", "8\nthis is no tar archive\n"}}, true, "NotATar.tar.gz: Unrecognized archive format"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Make();
        cStubSection& stub = AddStub("Stub", "kept");
        WriteGzip(ShowPath(eShowLocationUser, c.mName), c.mEntries, c.mRaw);
        // The archive was written after Make had read the folders, so without this the recall
        // would answer that there is no such show.
        mManager->InitalizeShowFileLists();
        cTraceCapture trace;
        EXPECT_EQ(Recall(c.mName, eShowLocationUser), eShowRecallUnpackFailed);
        EXPECT_TRUE(trace.Contains(c.mReason)) << trace.Printed();
        EXPECT_EQ(stub.mRestores, 0);
        EXPECT_EQ(stub.mLive, QByteArray("kept"));
        EXPECT_FALSE(QFileInfo::exists(QDir(cFileLocations::TempShowDirectory()).filePath("Show"))) << "unpacked";
        EXPECT_TRUE(QFileInfo::exists(ShowPath(eShowLocationUser, c.mName))) << "the show file stays";
    }

    // What the same sections store is recalled as ever, every scene file name
    // of the layout included.
    Make();
    cStubSection& stub = AddStub("Stub", "kept");
    // Every entry has a name that the layout knows, though the content of most is a single "x".
    // The check is about names, so the recall has to start.
    WriteGzip(ShowPath(eShowLocationUser, "Good"), {{"Show/Version.dat", "8\n"},
                                                    {"Show/Stub/Stub.dat", "shown"},
                                                    {"Show/Scenes/SurfaceScene65536.tar.gz", "x"},
                                                    {"Show/Scenes/Opening.cue", "x"},
                                                    {"Show/ExternalScreen/ExternalScreenVGAOffset.dat", "x"},
                                                    {"Show/CustomMetering/Custom3.dat", "x"}});
    mManager->InitalizeShowFileLists();
    EXPECT_EQ(Recall("Good", eShowLocationUser), eShowRecallStarted);
    EXPECT_EQ(stub.mLive, QByteArray("shown"));
}

TEST_F(ShowFileManagerTest, StoreOverAnInternalShowReplacesItsArchiveAndEntry)
{
    Make();
    cStubSection& stub = AddStub("Stub", "old");
    ASSERT_EQ(Store("Reconf", eShowLocationInternal), std::make_pair(0, 0));
    stub.mLive = "new";
    // An internal show is replaced without the replace flag, unlike a user show, which would be
    // refused here.
    ASSERT_EQ(Store("Reconf", eShowLocationInternal), std::make_pair(0, 0));
    EXPECT_EQ(mManager->GetShowsList(eShowLocationInternal)->size(), 1u);
    // One removal, from the second store. The first had nothing to replace, and without the
    // removal a client would list the show twice.
    EXPECT_EQ(Keys(cShowFileManager::eShowRemoved), std::vector<QString>({"4:Reconf"}));
    stub.mLive = "live";
    EXPECT_EQ(Recall("Reconf", eShowLocationInternal), eShowRecallStarted);
    EXPECT_EQ(stub.mLive, QByteArray("new"));
}

// A show stored, copied or renamed onto the name of another replaces it only
// once it is whole: until then, and after any failure, the other is on disk
// and listed as it was.
TEST_F(ShowFileManagerTest, ReplacingAShow_KeepsTheOldOneWholeUntilTheNewOneIsAndAfterAFailure)
{
    UseUSBDrive();
    Make();
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    cStubSection& stub = AddStub("Stub", "old", true);
    ASSERT_EQ(Store("Alpha", eShowLocationUser), std::make_pair(0, 0));
    const QString alpha = ShowPath(eShowLocationUser, "Alpha");
    // The whole file is kept and compared byte by byte later, so even a rewritten archive with the
    // same content would be noticed.
    const QByteArray old = ReadFile(alpha);
    EXPECT_EQ(Store("Alpha", eShowLocationUser).first, int(eShowArchiveNameExists)) << "refused without replace";

    cTraceCapture trace;
    stub.mLive = "new";
    stub.mFailArchive = true;
    mClient->ClearReceived();
    // The store is accepted, hence the 0, and fails afterwards. The old show may be removed from
    // disk and list only after that point, which the next checks confirm.
    EXPECT_EQ(Store("Alpha", eShowLocationUser, true), std::make_pair(0, int(eShowArchiveFailed)));
    EXPECT_EQ(ReadFile(alpha), old);
    EXPECT_EQ(Count(cShowFileManager::eShowRemoved), 0);
    EXPECT_EQ(mManager->GetShowsList(eShowLocationUser)->size(), 1u);

    stub.mFailArchive = false;
    EXPECT_EQ(Store("Alpha", eShowLocationUser, true), std::make_pair(0, int(eShowArchiveComplete)));
    EXPECT_EQ(Keys(cShowFileManager::eShowRemoved), std::vector<QString>({"1:Alpha"}));
    EXPECT_EQ(Keys(cShowFileManager::eShowAdded), std::vector<QString>({"1:Alpha"}));
    EXPECT_EQ(mManager->GetShowsList(eShowLocationUser)->size(), 1u);
    EXPECT_EQ(QDir(Folder(eShowLocationUser)).entryList(QDir::Files), QStringList({"Alpha.tar.gz"}));
    stub.mLive = "live";
    EXPECT_EQ(Recall("Alpha", eShowLocationUser), eShowRecallStarted);
    EXPECT_EQ(stub.mLive, QByteArray("new"));
    const QByteArray stored = ReadFile(alpha);

    // A copy onto the drive's show of that name replaces it with the copy.
    MakeVersionShow(USBShowPath("Alpha"), "8\n");
    // The drive's show was written after Make, so the manager has to be told before it can know
    // that there is something to replace.
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    ASSERT_EQ(mManager->GetShowsList(eShowLocationUSB)->size(), 1u);
    Send(cShowFileManager::eCopy, ReplaceMessage("Alpha", eShowLocationUser));
    EXPECT_EQ(Last(cShowFileManager::eCopyReply), eShowCopied);
    EXPECT_EQ(ReadFile(USBShowPath("Alpha")), stored);
    EXPECT_EQ(mManager->GetShowsList(eShowLocationUSB)->size(), 1u);
    EXPECT_EQ(QDir(QFileInfo(USBShowPath("x")).absolutePath()).entryList(QDir::Files), QStringList({"Alpha.tar.gz"}));

    // A rename onto it moves the renamed show over it in one step.
    stub.mLive = "beta";
    ASSERT_EQ(Store("Beta", eShowLocationUser), std::make_pair(0, 0));
    const QByteArray beta = ReadFile(ShowPath(eShowLocationUser, "Beta"));
    mClient->ClearReceived();
    Send(cShowFileManager::eRename, RenameMessage("Beta", eShowLocationUser, "Alpha", true));
    EXPECT_EQ(Last(cShowFileManager::eRenameReply), eShowReNamed);
    EXPECT_EQ(ReadFile(alpha), beta);
    EXPECT_EQ(QDir(Folder(eShowLocationUser)).entryList(QDir::Files), QStringList({"Alpha.tar.gz"}));
    // The overwritten show is reported as gone before the renamed one, and then the new entry is
    // added. Two shows became one, so two removals stand against one addition.
    EXPECT_EQ(Keys(cShowFileManager::eShowRemoved), std::vector<QString>({"1:Alpha", "1:Beta"}));
    EXPECT_EQ(Keys(cShowFileManager::eShowAdded), std::vector<QString>({"1:Alpha"}));
    ASSERT_EQ(mManager->GetShowsList(eShowLocationUser)->size(), 1u);
}

TEST_F(ShowFileManagerTest, FailedStore_AnswersOneAndIsNotListed)
{
    MakeVersionShow(ShowPath(eShowLocationInternal, "Keep"), "8\n");
    const QByteArray before = ReadFile(ShowPath(eShowLocationInternal, "Keep"));
    Make();
    cTraceCapture trace;
    // A section that must be stored whole (the scenes) fails.
    cStubSection& scenes = AddStub("Scenes", "x", true);
    // The failure is reported when the section runs, after the store has been accepted, so the
    // result and not the reply carries it.
    scenes.mFailArchive = true;
    EXPECT_EQ(Store("Keep", eShowLocationInternal), std::make_pair(0, int(eShowArchiveFailed)));
    EXPECT_EQ(Count(cShowFileManager::eShowAdded), 0);
    EXPECT_EQ(ReadFile(ShowPath(eShowLocationInternal, "Keep")), before) << "the previous show is kept";
    EXPECT_EQ(QDir(Folder(eShowLocationInternal)).entryList(QDir::Files), QStringList({"Keep.tar.gz"}));
    EXPECT_TRUE(trace.Contains("a section failed"));

    // An optional section that could not store its part fails the store too;
    // one whose live object this configuration lacks has nothing to store.
    scenes.mFailArchive = false;
    cStubSection& optional = AddStub("Optional");
    optional.mFailArchive = true;
    for (eSectionFailure failure : {eSectionFailure::eNotWritten, eSectionFailure::eNotRead,
                                    eSectionFailure::eStatusRefused, eSectionFailure::eTimedOut})
    {
        optional.mArchiveFailure = failure;
        EXPECT_EQ(Store("Other", eShowLocationUser), std::make_pair(0, int(eShowArchiveFailed))) << int(failure);
        EXPECT_FALSE(QFileInfo::exists(ShowPath(eShowLocationUser, "Other"))) << int(failure);
    }
    // The exception among the reasons: an object that this configuration does not have leaves
    // nothing to store, and the show is complete without it.
    optional.mArchiveFailure = eSectionFailure::eObjectUnfound;
    EXPECT_EQ(Store("Other", eShowLocationUser), std::make_pair(0, int(eShowArchiveComplete)));
}

TEST_F(ShowFileManagerTest, FailedFlush_AnswersOneAndKeepsThePreviousShow)
{
    Make();
    cStubSection& stub = AddStub("Stub", "previous");
    ASSERT_EQ(Store("Keep", eShowLocationInternal), std::make_pair(0, 0));
    // Taken before the failing store, to show that the file in place is not merely a valid show
    // but the very same one.
    const QByteArray before = ReadFile(ShowPath(eShowLocationInternal, "Keep"));
    stub.mLive = "next";
    cTraceCapture trace;
    {
        // Replaces the step that flushes files for the length of this block, so the next store
        // meets the failure after its archive is written but before it takes the place of the old
        // one.
        ShowTestFiles::cStepGuard<ShowArchiveLayout::tFlushStep> failing(&ShowArchiveLayout::SetFlushStep,
                                                                         &ShowTestFiles::FailFileFlush);
        EXPECT_EQ(Store("Keep", eShowLocationInternal), std::make_pair(0, int(eShowArchiveFailed)));
    }
    EXPECT_EQ(ReadFile(ShowPath(eShowLocationInternal, "Keep")), before);
    EXPECT_EQ(QDir(Folder(eShowLocationInternal)).entryList(QDir::Files), QStringList({"Keep.tar.gz"}))
        << "the temporary archive is removed";
    {
        // Here the folder's flush fails in place of the file's. A show whose name might not last
        // on disk must not be reported as stored or listed either.
        ShowTestFiles::cStepGuard<ShowArchiveLayout::tFlushStep> failing(&ShowArchiveLayout::SetFlushStep,
                                                                         &ShowTestFiles::FailFolderFlush);
        EXPECT_EQ(Store("New", eShowLocationUser), std::make_pair(0, int(eShowArchiveFailed)));
    }
    EXPECT_EQ(Count(cShowFileManager::eShowAdded), 1) << "only the first store was listed";
    EXPECT_EQ(mManager->GetShowsList(eShowLocationInternal)->size(), 1u);
    EXPECT_TRUE(mManager->GetShowsList(eShowLocationUser)->empty());
}

// A full disk and a read-only show folder, on a small file system of the
// test's own: a store over a user show and a store of a new one fail, say
// so in an error line and to the client, and leave the old show whole and
// listed, with nothing half written beside it.
class ShowStoreOnASmallDisk : public ShowFileManagerTest
{
protected:
    // Incompressible, so that the archive is as large as the section.
    static QByteArray Noise(int bytes, quint32 seed)
    {
        QByteArray noise(bytes, Qt::Uninitialized);
        QRandomGenerator random(seed);
        // Writes whole 32-bit words, so bytes has to be a multiple of 4, or the last few would
        // stay uninitialised. The same seed gives the same bytes, which lets the end of the child
        // test build the expected content again.
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), bytes / 4);
        return noise;
    }
    // Stores "Gig" whole, then makes the stub's state one that the store after will not get on disk.
    void StoreTheOldShow()
    {
        // Has to run before the disk is filled, because this first store must succeed. Afterwards
        // the stub holds 3 MiB in place of the 64 KiB that were stored.
        Make();
        mStub = &AddStub("Data", Noise(64 * 1024, 1));
        ASSERT_EQ(Store("Gig", eShowLocationUser), std::make_pair(0, 0));
        mOldShow = ReadFile(ShowPath(eShowLocationUser, "Gig"));
        ASSERT_FALSE(mOldShow.isEmpty());
        mStub->mLive = Noise(cNewSectionBytes, 2);
        mClient->ClearReceived();
    }
    // Both stores fail with an error line; the old show is as it was.
    void ExpectStoresFailAndTheOldShowStays(const char* why)
    {
        SCOPED_TRACE(why);
        // Once over the old show and once under a new name. The first must not damage what is
        // there, and the second must not leave anything behind.
        for (bool replace : {true, false})
        {
            cTraceCapture trace;
            EXPECT_EQ(Store(replace ? "Gig" : "Other", eShowLocationUser, replace),
                      std::make_pair(0, int(eShowArchiveFailed)));
            EXPECT_TRUE(trace.Contains("ERROR: ")) << "the failure is said";
            EXPECT_EQ(ReadFile(ShowPath(eShowLocationUser, "Gig")), mOldShow);
            EXPECT_EQ(QDir(Folder(eShowLocationUser)).entryList(QDir::Files), QStringList({"Gig.tar.gz"}))
                << "nothing half written is left";
            EXPECT_EQ(Keys(cShowFileManager::eShowAdded).size(), 0u);
            EXPECT_EQ(mManager->GetShowsList(eShowLocationUser)->size(), 1u);
        }
        EXPECT_FALSE(QFileInfo::exists(cShowFileManager::WorkingFolder()));
    }

    // The free space in the child test is measured against this. Leaving half of it is too little
    // for the section's file; leaving one and a half times as much takes the section but not the
    // archive, which hardly shrinks.
    static constexpr int cNewSectionBytes = 3 * 1024 * 1024;
    cStubSection* mStub = nullptr;
    QByteArray mOldShow;
};

TEST_F(ShowStoreOnASmallDisk, Child)
{
    // The test is meaningful only on the small file system that the test below sets up, so an
    // ordinary run skips it.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by ShowStoreOnASmallDisk.FullDiskOrReadOnlyFolder_FailsAndKeepsTheOldShow";
    StoreTheOldShow();
    // The section's own file does not fit; then it does, but the archive beside it does not.
    ASSERT_TRUE(SmallFileSystem::FillLeaving(cNewSectionBytes / 2));
    ExpectStoresFailAndTheOldShowStays("no room for the section");
    // 4.5 MiB free: the section's 3 MiB fit and leave 1.5 MiB, too little for an archive of about
    // 3 MiB. The failure now comes while packing, not while the section writes.
    ASSERT_TRUE(SmallFileSystem::FillLeaving(cNewSectionBytes + cNewSectionBytes / 2));
    ExpectStoresFailAndTheOldShowStays("no room for the archive");
    // The data disk full, a store to a USB drive with room: a section that
    // cannot write its file fails the store, however small the file.
    mHost.mUSBFolder = SmallFileSystem::RoomyFolder() + "/usb";
    ASSERT_TRUE(QDir().mkpath(mHost.mUSBFolder));
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    mStub->mLive = "a small section";
    // Room for the version file's page alone.
    ASSERT_TRUE(SmallFileSystem::FillLeaving(4096));
    {
        cTraceCapture trace;
        EXPECT_EQ(Store("Stick", eShowLocationUSB), std::make_pair(0, int(eShowArchiveFailed)));
        EXPECT_TRUE(trace.Contains("a section failed"));
        EXPECT_TRUE(mManager->GetShowsList(eShowLocationUSB)->empty());
        EXPECT_FALSE(QFileInfo::exists(USBShowPath("Stick"))) << "no show with an empty section";
    }
    // Room again, but the show folder is read-only.
    mStub->mLive = Noise(cNewSectionBytes, 2);
    // 12 MiB are plenty for section and archive together, so the failures that follow can come
    // only from the folder being read-only.
    ASSERT_TRUE(SmallFileSystem::FillLeaving(4 * cNewSectionBytes));
    ASSERT_TRUE(SmallFileSystem::MakeReadOnly(Folder(eShowLocationUser)));
    ExpectStoresFailAndTheOldShowStays("a read-only show folder");
    // The old show still recalls.
    EXPECT_EQ(Recall("Gig", eShowLocationUser), eShowRecallStarted);
    EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallComplete);
    // The noise from seed 1 is what StoreTheOldShow stored. The live value had since become that
    // of seed 2, so the content must have come from the archive.
    EXPECT_EQ(mStub->mLive, Noise(64 * 1024, 1));
}

TEST_F(ShowStoreOnASmallDisk, FullDiskOrReadOnlyFolder_FailsAndKeepsTheOldShow)
{
    const std::string notRun = SmallFileSystem::RunChild("ShowStoreOnASmallDisk.Child", 16 * 1024);
    // A reason is returned when the child could not be run, for instance where such a file system
    // cannot be made. That skips the test and does not fail it.
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}

TEST_F(ShowFileManagerTest, StalledStoreAndRefusedActivationEndAsFailed)
{
    MakeVersionShow(ShowPath(eShowLocationUser, "Alpha"), "8\n");
    Make();
    cStubSection& stuck = AddStub("Stuck");
    stuck.mLater = true;
    Send(cShowFileManager::eStore, KeyMessage("Stalled", eShowLocationUser));
    ASSERT_EQ(Last(cShowFileManager::eStoreReply), eShowArchiveStarted);
    cTraceCapture trace;
    // The loop ends with the first result and runs at most cStallTicks + 2 times, so a store that
    // never gives up fails the checks below and does not hang the test.
    for (int tick = 0; tick <= cShowFileManager::cStallTicks + 1 && Count(cShowFileManager::eStoreFinished) == 0;
         ++tick)
        Tick();
    EXPECT_EQ(Last(cShowFileManager::eStoreFinished), eShowArchiveFailed);
    EXPECT_FALSE(mManager->IsStoring());
    EXPECT_FALSE(QFileInfo::exists(ShowPath(eShowLocationUser, "Stalled")));
    // A late completion packs nothing.
    stuck.Complete();
    Tick();
    // Gives a compression that was wrongly queued the chance to run and report, so that the check
    // after it is worth something.
    QCoreApplication::processEvents();
    Pump();
    EXPECT_FALSE(QFileInfo::exists(ShowPath(eShowLocationUser, "Stalled")));

    // An activation refused for ever ends the recall as failed, 4107 still sent.
    stuck.mLater = false;
    Send(cShowFileManager::eRecall, RecallMessage("Alpha", eShowLocationUser, false));
    ASSERT_EQ(Last(cShowFileManager::eRecallReply), eShowRecallStarted);
    for (int tick = 0; tick <= cShowFileManager::cStallTicks + 1 && Count(cShowFileManager::eRecallDone) == 0; ++tick)
    {
        // Answers every question with a refusal before the next tick, so the manager is kept
        // asking and not merely left without an answer.
        SendByte(cShowFileManager::eActivation, 0);
        Tick();
    }
    EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallFailed);
    EXPECT_EQ(Count(cShowFileManager::eRecallDone), 1);
    EXPECT_FALSE(mManager->IsRecallPending());
}

TEST_F(ShowFileManagerTest, RecallThatFailsPartway_IsReportedAndKeepsWhatWasRestored)
{
    Make();
    // The section that will be missing is placed between two good ones. That shows both that the
    // sections before it keep what they got and that those after it are still restored.
    cStubSection& early = AddStub("Early", "early stored");
    cStubSection& scene = AddStub("Scene", "scene stored");
    cStubSection& late = AddStub("Late", "late stored");
    ASSERT_EQ(Store("Partial", eShowLocationUser), std::make_pair(0, 0));

    // The scene's file goes missing from the show.
    const QString archive = ShowPath(eShowLocationUser, "Partial");
    QTemporaryDir unpacked;
    ASSERT_TRUE(cArchiveManager::Extract(archive, unpacked.path()));
    ASSERT_TRUE(QDir(unpacked.filePath("Show/Scene")).removeRecursively());
    // The archive is unpacked, changed and packed again under its old name, so the manager's list
    // still fits and needs no new reading.
    ASSERT_TRUE(QFile::remove(archive));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(unpacked.filePath("Show"), archive, cArchiveManager::eCompressionGzip,
                                                  nullptr));

    early.mLive = late.mLive = scene.mLive = "live";
    mClient->ClearReceived();
    cTraceCapture trace;
    // The reply still says started, because the version is good and the sections are not looked at
    // until later. The failure is reported at the end, together with eRecallDone.
    EXPECT_EQ(Recall("Partial", eShowLocationUser), eShowRecallStarted);
    EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallFailed);
    EXPECT_EQ(Count(cShowFileManager::eRecallDone), 1);
    EXPECT_EQ(early.mLive, QByteArray("early stored"));
    EXPECT_EQ(late.mLive, QByteArray("late stored"));
    EXPECT_EQ(scene.mLive, QByteArray("live"));
}

TEST_F(ShowFileManagerTest, UnreadableOrInvalidMixerConfiguration_SendsTheEnginesOwn)
{
    const sMixerConfigurationSettings current = OtherMixerConfiguration();
    // Two ways of having no usable configuration: a file that cannot be read as one, and, for the
    // empty value, no file at all.
    for (const QByteArray& mixFile : {QByteArray("damaged"), QByteArray()})
    {
        Make();
        mEngine.mMixer = current;
        const bool missing = mixFile.isEmpty();
        std::vector<std::pair<QString, QByteArray>> entries = {{"Show/Version.dat", "8\n"}};
        if (!missing)
            entries.push_back({"Show/MixConfig/MixConfig.dat", mixFile});
        MakeArchive(ShowPath(eShowLocationUser, "Mix"), entries);
        mManager->InitalizeShowFileLists();
        mHost.mSent.clear();
        mClient->ClearReceived();
        cTraceCapture trace;
        EXPECT_EQ(Recall("Mix", eShowLocationUser), eShowRecallStarted);
        // A configuration has to be sent even now, since the recall waits for its confirmation.
        // The engine's current one goes out, so nothing changes in the mixer.
        ASSERT_EQ(mHost.mSent.size(), 1u);
        EXPECT_TRUE(mHost.mSent[0] == current) << "never a configuration of zeros";
        EXPECT_TRUE(trace.Contains("contained an invalid mixer configuration"));
        // The recall runs to its end but is reported as failed, since not everything in the show
        // could be restored.
        EXPECT_EQ(Last(cShowFileManager::eRecallFinished), eShowRecallFailed);
        ASSERT_TRUE(QFile::remove(ShowPath(eShowLocationUser, "Mix")));
    }
}

// ---------------------------------------------------------------------------
// A store killed mid-archive leaves the previous show whole.

constexpr const char* cKillRootVariable = "VANTOR_SHOW_KILL_ROOT";
// Set: the child stores a user show over one of its name instead.
constexpr const char* cKillUserVariable = "VANTOR_SHOW_KILL_USER";

// Run only as the child of the test below: stores a large internal show
// and kills itself once the temporary archive is being written.
TEST_F(ShowFileManagerTest, KilledStoreChild)
{
    const QString root = qEnvironmentVariable(cKillRootVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "run by KilledStore_LeavesThePreviousShow";
    // Moves the child from its own fixture's folders to those of the parent, and has to come
    // before Make, which reads the lists. The parent looks for the result in these same folders.
    cFileLocations::SetRootFolders(root + "/home", root + "/data");
    Make();
    // 24 MB that gzip cannot shrink.
    const QByteArray big = Incompressible(24 * 1024 * 1024);
    AddStub("Stub", big);
    const bool user = qEnvironmentVariableIsSet(cKillUserVariable);
    const QString folder = user ? cFileLocations::UserShowDirectory() : cFileLocations::InternalShowDirectory();
    std::atomic<bool> stop{false};
    std::thread killer([&] {
        // Looks into the folder every 2 milliseconds while the store runs on the main thread.
        // SIGKILL cannot be caught, so no destructor or clean-up gets to remove the unfinished
        // archive.
        while (!stop)
        {
            // More than 256 KiB of some 24 MiB means that the archive is begun and far from
            // complete. That is why the content must not shrink: a small archive could be finished
            // between two looks.
            for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
                if (ShowArchiveLayout::IsTemporaryArchiveName(file.fileName()) && file.size() > 256 * 1024)
                    std::raise(SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // A user show is replaced only on request, an internal one without it, so the flag follows the
    // location.
    Store("Target", user ? eShowLocationUser : eShowLocationInternal, user);
    stop = true;
    killer.join();
    // Reached only if the kill did not happen. The child then ends normally, which the parent
    // notices as well.
    ADD_FAILURE() << "the store ended before it could be killed";
}

// The internal show, and a user show stored over one of its name.
TEST_F(ShowFileManagerTest, KilledStore_LeavesThePreviousShow)
{
    // Keeps this test from starting children of its own when it is run with the child's variable
    // set.
    if (!qEnvironmentVariable(cKillRootVariable).isEmpty())
        GTEST_SKIP();
    for (const eShowLocation location : {eShowLocationInternal, eShowLocationUser})
    {
        SCOPED_TRACE(int(location));
        Make();
        AddStub("Stub", "previous");
        ASSERT_EQ(Store("Target", location), std::make_pair(0, 0));
        const QString target = ShowPath(location, "Target");
        const QByteArray previous = ReadFile(target);
        // The child works on the same folders, so the parent's manager must be gone before it
        // starts.
        mManager.reset();

        using tVariables = std::vector<std::pair<const char*, QString>>;
        const tVariables variables =
            location == eShowLocationUser
                ? tVariables{{cKillRootVariable, mRoot.Path()}, {cKillUserVariable, QStringLiteral("1")}}
                : tVariables{{cKillRootVariable, mRoot.Path()}};
        RunKilledChild("ShowFileManagerTest.KilledStoreChild", variables);

        // The previous show is whole; the child's unfinished archive lies beside it.
        EXPECT_EQ(ReadFile(target), previous);
        int leftovers = 0;
        // Exactly one unfinished archive proves that the child died while writing. Without this
        // check, a child killed before it began would pass as well.
        for (const QString& name : QDir(Folder(location)).entryList(QDir::Files))
            leftovers += ShowArchiveLayout::IsTemporaryArchiveName(name) ? 1 : 0;
        EXPECT_EQ(leftovers, 1);

        // A new manager removes it, lists the previous show alone and recalls it.
        ExpectThePreviousTargetAlone(location);
    }
}

// ---------------------------------------------------------------------------
// A copy onto a show of its name killed midway leaves the old show whole.
// (A rename onto one is a single rename(2): the old show or the new, never
// half of either.)

constexpr const char* cKillCopyRootVariable = "VANTOR_SHOW_KILL_COPY_ROOT";
// Where the child dies: "writing", once the copy has written 4 MiB (the
// file-size limit's signal); "renaming", once the copy is whole and about to
// be renamed over the old show (SIGKILL).
constexpr const char* cKillCopyPointVariable = "VANTOR_SHOW_KILL_COPY_POINT";

// Takes the place of the flush step. The copy's temporary file is flushed when it is whole and not
// yet renamed, so the call for that file is the moment to die. Folders and other files pass with
// true, as if flushed.
bool KillAtTheRename(const QString& path, bool folder)
{
    if (!folder && ShowArchiveLayout::IsTemporaryArchiveName(QFileInfo(path).fileName()))
        std::raise(SIGKILL);
    return true;
}

// Run only as the child of the test below: copies the drive's large show
// over the user show of its name and dies where it is told to.
TEST_F(ShowFileManagerTest, KilledCopyChild)
{
    const QString root = qEnvironmentVariable(cKillCopyRootVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "run by KilledCopyOntoAShowOfItsName_LeavesTheOldShowWhole";
    cFileLocations::SetRootFolders(root + "/home", root + "/data");
    mHost.mUSBFolder = root + "/usb";
    Make();
    Send(cShowFileManager::eUSBChanged, cKVNetMessage(1));
    if (qEnvironmentVariable(cKillCopyPointVariable) == QLatin1String("writing"))
    {
        // Only the soft limit is lowered. A write that would take a file beyond 4 MiB raises
        // SIGXFSZ, which ends the process by default, so the copy of some 24 MiB dies well before
        // its end.
        const rlimit small{4 * 1024 * 1024, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    else
    {
        ShowArchiveLayout::SetFlushStep(&KillAtTheRename);
    }
    // The key names the show on the drive, so the copy goes to the user folder, where the old show
    // of the same name lies.
    Send(cShowFileManager::eCopy, ReplaceMessage("Target", eShowLocationUSB));
    ADD_FAILURE() << "the copy ended before it could be killed";
}

TEST_F(ShowFileManagerTest, KilledCopyOntoAShowOfItsName_LeavesTheOldShowWhole)
{
    if (!qEnvironmentVariable(cKillCopyRootVariable).isEmpty())
        GTEST_SKIP();
    // Must be the path the child puts together from the root it is given, so that both see the
    // same drive.
    mHost.mUSBFolder = mRoot.Path() + "/usb";
    ASSERT_TRUE(QDir().mkpath(mHost.mUSBFolder));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(USBShowPath("Target")).absolutePath()));
    // 24 MB that gzip cannot shrink, on the drive under the same name.
    MakeArchive(USBShowPath("Target"),
                {{"Show/", {}}, {"Show/Version.dat", "8\n"}, {"Show/Stub.dat", Incompressible(24 * 1024 * 1024)}});
    for (const char* point : {"writing", "renaming"})
    {
        SCOPED_TRACE(point);
        Make();
        AddStub("Stub", "previous");
        // Stored with replace because the second round finds the show of the first still in place.
        // In the first round there is nothing to replace, and the store succeeds all the same.
        ASSERT_EQ(Store("Target", eShowLocationUser, true), std::make_pair(0, 0));
        const QString target = ShowPath(eShowLocationUser, "Target");
        // Read after each store, so every round compares with the archive written in that round.
        const QByteArray previous = ReadFile(target);
        mManager.reset();

        RunKilledChild("ShowFileManagerTest.KilledCopyChild",
                       {{cKillCopyRootVariable, mRoot.Path()}, {cKillCopyPointVariable, QLatin1String(point)}});

        // The old show is whole.
        EXPECT_EQ(ReadFile(target), previous);
        // A new manager clears away what the killed copy left, lists the old
        // show alone and recalls it.
        ExpectThePreviousTargetAlone(eShowLocationUser);
    }
}
} // namespace ShowFileManagerTests
