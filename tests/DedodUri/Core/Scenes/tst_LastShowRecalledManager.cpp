// The engine's last recalled show: the name read at start, new names from a
// show manager (passed on) and from a linked peer (not passed on), the
// 16-character sync answer, damaged and refused messages, and the file that
// lasts a restart.

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cErrorThreadLogger.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace LastShowRecalledManagerTest
{
using tBytes = std::vector<UBYTE>;

// The two names come in different layouts: this one has a byte in front, so its name starts at
// offset 1, while cName starts at offset 0.
constexpr UWORD cShowManagerName = PARAMETER_BASE;
constexpr UWORD cName = PARAMETER_BASE + 1;

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// Builds either layout: Text("AB", true) gives 00 41 42 00 and Text("AB", false) gives 41 42 00.
tBytes Text(const std::string& text, bool withZeroByte)
{
    tBytes bytes;
    if (withZeroByte)
        bytes.push_back(0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A plain function, because the sender check is set as a function pointer and cannot capture
// anything.
bool AcceptConnectionTwo(UWORD connectionId)
{
    return connectionId == 2;
}

class LastShowRecalledManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.IsValid());
        // Asked for only now, with the temporary data root in place. The manager is not made here,
        // because it reads the file at its start and each test first decides what that file holds.
        mPath = cFileLocations::DedodUriLastRecalledShowFilePath();
        mShowManager.reset(new cProbeObject("Show File Manager", 8));
        mPeer.reset(new cProbeObject("Peer Last Show", 8));
    }
    void TearDown() override
    {
        // The check is static and would otherwise stay in force for the tests that follow.
        cYKBoxIdentificationBase::SetSettingsSenderCheck(nullptr);
        mManager.reset();
        mShowManager.reset();
        mPeer.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Stands for a restart. The old manager is destroyed and the queue emptied before the new one
    // is made, so that two never exist at once and the new one reads what the old one stored last.
    void Build()
    {
        mManager.reset();
        Pump();
        mManager.reset(new cLastShowRecalledManager());
        Pump();
    }
    // With no sender check set, connection 0 is accepted and connection 7 is refused, so the
    // default suits every test that is not about the sender.
    void Send(UWORD method, const tBytes& payload, const cNetObject& from, UWORD connection = 0)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), from.GetHandle(), connection);
        Pump();
    }
    QByteArray FileBytes() const
    {
        QFile file(mPath);
        // "(none)" tells a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // The file is written off the message pump.
    bool FileBecomes(const QByteArray& bytes) const
    {
        // Polls, since the write may still be under way when Send returns.
        return WaitUntil([&] { return FileBytes() == bytes; });
    }
    void WriteFile(const QByteArray& bytes)
    {
        // The folder may not exist yet, as a test can write the file before a manager was ever
        // made.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(mPath).absolutePath()));
        QFile file(mPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // What a new subscriber to 4097 is handed.
    tBytes SyncAnswer()
    {
        // A new name for each call, so that askers never share one in the registry.
        const std::string name = "Sync asker " + std::to_string(++mAskers);
        cProbeObject asker(name.c_str(), 4);
        Pump();
        Subscribe(*mManager, asker, PARAMETER_BASE + 3, cName, true);
        const std::vector<cKVNetMessage> heard = asker.ReceivedWith(PARAMETER_BASE + 3);
        // Anything but exactly one answer gives an empty result, which cannot equal the 17 bytes
        // the tests expect.
        return heard.size() == 1 ? Payload(heard[0]) : tBytes();
    }

    // Declared first and so destroyed last, after the objects that use its folder.
    cTemporaryDataRoot mTemp;
    QString mPath;
    int mAskers = 0;
    std::unique_ptr<cProbeObject> mShowManager;
    std::unique_ptr<cProbeObject> mPeer;
    std::unique_ptr<cLastShowRecalledManager> mManager;
};

TEST_F(LastShowRecalledManager, StartFile_FirstLineIsTheName)
{
    const struct
    {
        const char* mWhat;
        QByteArray mFile;
        const char* mName;
    } cases[] = {
        {"no file", QByteArray(), ""},
        {"empty file", "", ""},
        {"empty first line", "\nSunday Service\n", ""},
        {"lines after the first ignored", "Sunday Service\nMonday\n", "Sunday Service"},
        {"no line end", "Sunday Service", "Sunday Service"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QFile::remove(mPath);
        // A null QByteArray means no file, while "" is empty but not null and writes an empty
        // file.
        if (!c.mFile.isNull())
            WriteFile(c.mFile);
        // The manager of the previous case is destroyed only now, after the file was written. It
        // was sent no name, so it has nothing to store over the new file.
        Build();
        EXPECT_EQ(mManager->GetLastShowRecalled(), QString::fromLatin1(c.mName));
    }

    cTraceCapture capture;
    // One character over the limit and no line end. The name is dropped as a whole, not cut to the
    // limit.
    WriteFile(QByteArray(cLastShowRecalledManager::cMaxNameLength + 1, 'x'));
    Build();
    EXPECT_EQ(mManager->GetLastShowRecalled(), QString());
    EXPECT_TRUE(capture.Contains("first line longer than 65535 characters"));
}

TEST_F(LastShowRecalledManager, ShowManagerName_IsStoredWrittenAndPassedOnToTheOthers_AndLastsARestart)
{
    Build();
    // The sender subscribes as well, so its empty list below shows that it is left out and not
    // merely absent.
    Subscribe(*mManager, *mShowManager, PARAMETER_BASE + 4, cShowManagerName);
    Subscribe(*mManager, *mPeer, PARAMETER_BASE + 4, cShowManagerName);
    const tBytes payload = Text("Festival Main Stage 2026", true);
    Send(cShowManagerName, payload, *mShowManager);

    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Festival Main Stage 2026"));
    EXPECT_TRUE(FileBecomes("Festival Main Stage 2026\n")) << FileBytes().constData();
    ASSERT_EQ(mPeer->ReceivedWith(PARAMETER_BASE + 4).size(), 1u);
    // Passed on byte for byte, with the leading byte and beyond 16 characters. The file in
    // contrast holds only the name and a line end.
    EXPECT_EQ(Payload(mPeer->ReceivedWith(PARAMETER_BASE + 4)[0]), payload);
    EXPECT_TRUE(mShowManager->ReceivedWith(PARAMETER_BASE + 4).empty());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(mPath).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(mPath).fileName()});

    // The whole name lasts a restart; the sync answer holds its first 16 characters.
    Build();
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Festival Main Stage 2026"));
    // "Festival Main St" is exactly 16 characters, so with its NUL the answer is 17 bytes.
    tBytes sixteen = Text("Festival Main St", false);
    EXPECT_EQ(SyncAnswer(), sixteen);
}

// Each connection hands the name over again: the name the file holds (read at
// the start or written) is not written again, since each write waits for the
// disk on the message pump; it is still passed on. A write makes a new file,
// renamed over the old one.
TEST_F(LastShowRecalledManager, TheNameTheFileHoldsAlready_IsNotWrittenAgain_AnotherIs)
{
    WriteFile("Festival Main Stage 2026\n");
    Build();
    Subscribe(*mManager, *mPeer, PARAMETER_BASE + 4, cShowManagerName);
    // Gives the inode number, or 0 when there is no file. The new file is made while the old one
    // still exists, so the number changes on each write, even when the bytes are the same.
    const auto fileNumber = [this]() {
        struct stat status = {};
        return ::stat(mPath.toLocal8Bit().constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t read = fileNumber();
    ASSERT_NE(read, ino_t(0));

    Send(cShowManagerName, Text("Festival Main Stage 2026", true), *mShowManager);
    // Skipping the write must not skip the others: the peer still hears the name.
    EXPECT_EQ(mPeer->ReceivedWith(PARAMETER_BASE + 4).size(), 1u);
    // Going, the manager stores what still waits.
    mManager.reset();
    EXPECT_EQ(fileNumber(), read);

    Build();
    Send(cShowManagerName, Text("Encore", true), *mShowManager);
    // Waits for the write to finish, as the number read next has to be that of the new file.
    EXPECT_TRUE(FileBecomes("Encore\n"));
    const ino_t written = fileNumber();
    EXPECT_NE(written, read);
    Send(cShowManagerName, Text("Encore", true), *mShowManager);
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Encore"));
    // Destroying the manager flushes a waiting write, so the check after it cannot pass merely by
    // being too early.
    mManager.reset();
    EXPECT_EQ(fileNumber(), written);
}

TEST_F(LastShowRecalledManager, PeerName_IsStoredAndWritten_ButNotPassedOn)
{
    Build();
    Subscribe(*mManager, *mShowManager, PARAMETER_BASE + 5, cName);
    Subscribe(*mManager, *mShowManager, PARAMETER_BASE + 4, cShowManagerName);
    // With no name stored the answer is still full length: 16 zero characters and the NUL.
    EXPECT_EQ(SyncAnswer(), tBytes(17, 0));
    // Subscribing may have delivered something already, and the check below wants only what the
    // peer's name causes.
    mShowManager->ClearReceived();

    cYKBoxIdentificationBase::SetSettingsSenderCheck(&AcceptConnectionTwo);
    // Connection 2 is the one the check accepts. The name arrives unpadded, as 8 bytes, so a peer
    // need not fill the field.
    Send(cName, Text("Matinee", false), *mPeer, 2);
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Matinee"));
    EXPECT_TRUE(FileBecomes("Matinee\n"));
    // The show manager listens to both methods and hears neither, which keeps two linked units
    // from sending a name back and forth.
    EXPECT_TRUE(mShowManager->Received().empty());
    // Seven characters and the NUL make 8 bytes; the answer fills them up to 17 with zeros.
    tBytes padded = Text("Matinee", false);
    padded.resize(17, 0);
    EXPECT_EQ(SyncAnswer(), padded);
}

TEST_F(LastShowRecalledManager, DamagedOrRefusedNames_AreTraced_AndChangeNothing)
{
    WriteFile("Rehearsal\n");
    Build();
    Subscribe(*mManager, *mPeer, PARAMETER_BASE + 4, cShowManagerName);
    // With only the leading byte, offset 1 is already past the end. A line end inside a name is
    // refused because the start reads the first line only and would bring back "Two". The unknown
    // unit is tried on both methods, since each has to check its sender.
    const struct
    {
        const char* mWhat;
        UWORD mMethod;
        tBytes mPayload;
        UWORD mConnection;
        const char* mTrace;
    } cases[] = {
        {"4096 empty", cShowManagerName, {}, 0, "method 4096 of 0 bytes holds no name terminated at offset 1"},
        {"4096 only the byte", cShowManagerName, {0}, 0, "method 4096 of 1 bytes"},
        {"4096 unterminated", cShowManagerName, {0, 'A', 'B'}, 0, "method 4096 of 3 bytes"},
        {"4097 empty", cName, {}, 0, "method 4097 of 0 bytes holds no name terminated at offset 0"},
        {"4097 unterminated", cName, {'A', 'B'}, 0, "method 4097 of 2 bytes"},
        {"a line end", cShowManagerName, Text("Two\nLines", true), 0, "control character 0x0A"},
        {"an unknown unit", cShowManagerName, Text("Intruder", true), 7, "name from connection 7"},
        {"an unknown unit on 4097", cName, Text("Intruder", false), 7, "name from connection 7"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cTraceCapture capture;
        Send(c.mMethod, c.mPayload, *mShowManager, c.mConnection);
        EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Rehearsal"));
        EXPECT_EQ(FileBytes(), QByteArray("Rehearsal\n"));
        EXPECT_TRUE(mPeer->ReceivedWith(PARAMETER_BASE + 4).empty());
        EXPECT_TRUE(capture.Contains(c.mTrace)) << capture.Printed();
    }

    // An empty name is a name like any other.
    Send(cShowManagerName, Text("", true), *mShowManager);
    EXPECT_EQ(mManager->GetLastShowRecalled(), QString());
    EXPECT_TRUE(FileBecomes("\n"));
}

TEST_F(LastShowRecalledManager, UnwritableFolder_IsTracedOffTheMessagePump_AndTheNameKeptInMemory)
{
    // A file where the data folder should be.
    const QString dataFolder = QFileInfo(mPath).absolutePath();
    // Only the parent is made. If the data folder itself existed, opening the blocker under that
    // name would fail.
    QDir().mkpath(QFileInfo(dataFolder).absolutePath());
    QFile blocker(dataFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Build();
    cTraceCapture capture;
    // The store is made, and its failure told, off the message pump.
    cErrorThreadLogger logger;
    cEventLogger* const previous = cEventLogger::InstanceQuiet();
    // Put in place before the name is sent, so that the report from the writing thread cannot be
    // missed.
    cEventLogger::SetInstance(&logger);
    Send(cName, Text("Matinee", false), *mPeer);
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Matinee"));
    // Waiting for the report also makes sure that the writing thread is done with the logger
    // before it is taken out.
    EXPECT_TRUE(WaitUntil([&] { return logger.Reported(); }));
    EXPECT_NE(std::this_thread::get_id(), logger.Thread());
    // The logger lives on this test's stack and must not stay installed once the test returns.
    cEventLogger::SetInstance(previous);
    EXPECT_TRUE(capture.Contains("Could not create the data folder")) << capture.Printed();
}
} // namespace LastShowRecalledManagerTest

namespace LastShowRecalledManagerTest
{
// A full disk, then a read-only data folder, on a small file system of the
// test's own: a name that cannot be written whole leaves the file holding the
// name stored before, with an error line; the new name is kept in memory.
TEST_F(LastShowRecalledManager, OnASmallDisk_Child)
{
    // In a normal run there is no small file system and the test has nothing to work on. It does
    // its checks only when the test below starts it with one.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by LastShowRecalledManager.FullDiskOrReadOnlyFolder_KeepsTheNameStoredBefore";
    Build();
    Send(cName, Text("Matinee", false), *mPeer);
    const QByteArray stored("Matinee\n");
    // The old name has to be on the disk before room is taken away, since the cases check that it
    // survives.
    ASSERT_TRUE(FileBecomes(stored));
    for (const SmallFileSystem::sNoRoom& c : SmallFileSystem::NoRoomCases(QFileInfo(mPath).absolutePath()))
    {
        SCOPED_TRACE(c.mWhy);
        ASSERT_TRUE(c.mMake());
        cTraceCapture capture;
        // The same name is sent in each case. It is tried again because it is compared with what
        // the file holds, still "Matinee", and not with the name in memory.
        Send(cName, Text("Evening", false), *mPeer);
        EXPECT_TRUE(WaitUntil([&] { return capture.Contains("Could not write file"); })) << capture.Printed();
        // The write goes to a separate file that replaces the old one only when complete, so a
        // failure leaves the old bytes whole.
        EXPECT_EQ(FileBytes(), stored);
        EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Evening"));
    }
}

TEST_F(LastShowRecalledManager, FullDiskOrReadOnlyFolder_KeepsTheNameStoredBefore)
{
    // The string has to match the suite and test name above exactly. A text in return gives the
    // reason the child could not be run, and the test is then skipped and not failed.
    const std::string notRun = SmallFileSystem::RunChild("LastShowRecalledManager.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}
} // namespace LastShowRecalledManagerTest
