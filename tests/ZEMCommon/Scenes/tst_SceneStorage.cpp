/*
 * Tests the scene file format and the store that keeps scenes as numbered files in a folder. A
 * hand-written byte image of one example scene anchors the format: the writer must produce it, the
 * reader must accept it, and the broken files are made from it by changing or cutting bytes. The
 * format tests call the SceneFile functions on bytes in memory, while the SceneStorageTest fixture
 * gives each store test a temporary folder of its own. Refused reads start from a different,
 * already filled scene, so a partly applied read shows up as a difference. Failed saves are
 * checked against the old file's bytes and the folder listing.
 */
#include "Common/Qt/cFileLocations.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/SceneTestScene.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace SceneStorageTests
{
// The example scene: a 5-character name, no description, cross-fade time
// 0x0280, locked and has-data, and 12 bytes of data (one record).
template<class tScene>
void FillExampleScene(tScene& scene)
{
    // A template, because the same content goes into the test scene and into the engine and
    // surface scenes, whose filter blocks differ.
    scene.mHeader.SetName("Intro");
    scene.mHeader.mCrossFadeTime = 0x0280;
    scene.mHeader.mLocked = true;
    scene.mHeader.mHasData = true;
    // The record takes 12 bytes: a two-byte count of 10, then "Mute" with its terminator (5) and
    // the five values (5). The count leaves out its own two bytes.
    AddTestRecord(scene.mData, "Mute", {1, 2, 3, 4, 5});
}

cTestScene ExampleScene()
{
    cTestScene scene;
    FillExampleScene(scene);
    // A filter value other than zero, so that the filter block of the file depends on the scene
    // and not only on defaults.
    scene.mFlags[0] = 0xA5;
    return scene;
}

// Another scene, loaded before a refused read to show that it stays.
cTestScene OtherScene()
{
    // Differs from ExampleScene in name, description, flags and data, so a reader that copies only
    // some parts before refusing a file, or leaves old parts behind after accepting one, fails the
    // comparison.
    cTestScene scene;
    scene.mHeader.SetName("Keep me");
    scene.mHeader.SetDescription("unchanged");
    scene.mFlags[1] = 1;
    AddTestRecord(scene.mData, "Other", {7});
    return scene;
}

// Takes ints so that callers can list values such as 0xA5, which a braced list of signed chars
// would reject as narrowing.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// Written out by hand and not taken from the writer, so a format change made in the writer and
// reader together still fails against it.
QByteArray ExampleFileBytes()
{
    // Scene version and header version, then the name padded with zeros to 20 bytes and an empty
    // description of 300. The texts have a fixed width, so this part is always 2 + 20 + 300 = 322
    // bytes.
    QByteArray bytes = Bytes({1, 1}) + QByteArray("Intro") + QByteArray(15, '\0') + QByteArray(300, '\0');
    // Bytes 322 to 328: the cross-fade time 0x0280 with its high byte first, locked, has-data, two
    // zero bytes and the header sentinel 59.
    bytes += Bytes({0x02, 0x80, 1, 1, 0, 0, 59});
    // The test scene's filter block of four bytes: version, the two flags (0xA5 from ExampleScene,
    // then 0) and the closing byte.
    bytes += Bytes({1, 0xA5, 0, 0xC3});
    // Data version 1, the length 12 in four bytes with the high byte first, the 12 data bytes and
    // the data sentinel 73: 1 + 4 + 12 + 1 = 18 bytes, which makes the whole file 329 + 4 + 18 =
    // 351.
    bytes += Bytes({1, 0, 0, 0, 12, 0, 10, 'M', 'u', 't', 'e', 0, 1, 2, 3, 4, 5, 73});
    return bytes;
}

QByteArray WriteToBytes(const cScene& scene)
{
    // A failed write is reported but does not stop the caller, because the ASSERT macros work only
    // in functions that return void.
    QByteArray bytes;
    EXPECT_TRUE(SceneFile::WriteScene(scene, bytes));
    return bytes;
}

QByteArray FileBytes(const QString& path)
{
    // A file that cannot be opened gives the same empty result as an empty file; comparing with
    // bytes known to be non-empty therefore also shows that the file exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    // The folder must exist already, so store tests create their manager before they write here.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Replaced(QByteArray bytes, int offset, std::initializer_list<int> values)
{
    // Works on its own copy, so one good file can be damaged many times. The offset and the values
    // that follow it must lie inside the array.
    for (int value : values)
        bytes[offset++] = char(value);
    return bytes;
}

// One broken file with the trace text its refusal must print. The label in mWhat is more than a
// message: WriteFuzzCorpusSeeds picks cases by comparing it and builds file names from it, so a
// reworded label has to be changed there too.
struct sDamagedFile
{
    std::string mWhat;
    QByteArray mBytes;
    std::string mTrace;
};

// A good file of a scene kind whose filter block is f bytes long, broken in
// each way a reader must catch. Offsets: header version 1, header sentinel
// 328, filter block 329..328 + f, data version 329 + f, data length from
// 330 + f, then the data and its sentinel (the last byte).
std::vector<sDamagedFile> DamagedFiles(const QByteArray& good, int f)
{
    // For the test scene f is 4: the data version is at 333, the length at 334 to 337 and the data
    // starts at 338. In the 351-byte example the sentinel is at 350, and 350 - 338 gives the 12
    // bytes named in the sentinel trace.
    const int dataVersion = 329 + f;
    const int dataLength = dataVersion + 1;
    const int dataStart = dataLength + 4;
    // 0x000493E0 is 300,000. The list below uses this twice: once with that many bytes and a
    // correct sentinel behind it, so only the size can be the reason for refusal, and once with
    // nothing behind it, where the length must be refused before the missing data is noticed.
    const QByteArray declared300000 = good.left(dataLength) + Bytes({0x00, 0x04, 0x93, 0xE0});
    // 0x03E8 is 1000, a length that passes the size check but has only 10 bytes after it, so this
    // one must end as truncated.
    const QByteArray declared1000 = good.left(dataLength) + Bytes({0, 0, 0x03, 0xE8}) + QByteArray(10, 'x');
    return {
        {"empty file", QByteArray(), "Truncated Scene"},
        // Each version byte is refused on both sides of 1.
        {"scene version 0", Replaced(good, 0, {0}), "Invalid Scene Version: 0"},
        {"scene version 2", Replaced(good, 0, {2}), "Invalid Scene Version: 2"},
        {"header version 0", Replaced(good, 1, {0}), "Invalid Scene Header Version: 0"},
        {"header version 2", Replaced(good, 1, {2}), "Invalid Scene Header Version: 2"},
        {"header sentinel", Replaced(good, 328, {58}), "Unexpected SceneHeader Data sentinel: 58"},
        {"filter block version", Replaced(good, 329, {0xEE}), "recall filter block is not valid"},
        {"filter block closing byte", Replaced(good, 328 + f, {0x55}), "recall filter block is not valid"},
        {"data version 0", Replaced(good, dataVersion, {0}), "Invalid Scene Data Version: 0"},
        {"data version 2", Replaced(good, dataVersion, {2}), "Invalid Scene Data Version: 2"},
        {"data sentinel", Replaced(good, good.size() - 1, {74}),
         "Invalid Scene SentinelData: 74, Bytes: " + std::to_string(good.size() - 1 - dataStart)},
        {"data length 300,000", declared300000 + QByteArray(300000, '\0') + Bytes({73}),
         "Scene data length 300000 refused"},
        {"data length 300,000, nothing after it", declared300000, "Scene data length 300000 refused"},
        {"1000 bytes declared, 10 held", declared1000, "Truncated Scene Required 1000 Actual 10"},
    };
}

std::vector<sDamagedFile> DamagedFiles()
{
    return DamagedFiles(ExampleFileBytes(), cTestScene::cBlockLength);
}

class SceneStorageTest : public ::testing::Test
{
protected:
    // Ends in a slash because file paths are made by appending to it. The folder does not exist
    // until a store is constructed on it.
    QString Folder() const { return mRoot.path() + QStringLiteral("/Scenes/"); }
    // Takes the number in the file name, which is one above the scene number given to the store:
    // scene 0 is ScenePath(1).
    QString ScenePath(int number) const { return Folder() + QStringLiteral("Scene %1.dat").arg(number); }

    QTemporaryDir mRoot;
};

TEST(SceneFile, ExampleScene_WritesTheGoldenBytesAndReadsBack)
{
    const cTestScene scene = ExampleScene();
    const QByteArray bytes = WriteToBytes(scene);
    EXPECT_EQ(bytes.size(), 329 + cTestScene::cBlockLength + 18);
    // Compared as hex text so that a mismatch prints readably.
    EXPECT_EQ(bytes.toHex().toStdString(), ExampleFileBytes().toHex().toStdString());

    // Reading over a filled scene shows that an accepted file replaces what was there, including
    // the description and the second flag, which are empty in the example.
    cTestScene read = OtherScene();
    ASSERT_TRUE(SceneFile::ReadScene(bytes, read));
    EXPECT_EQ(read, scene);
}

TEST(SceneFile, EngineAndSurfaceScenes_FrameTheirFilterBlocks)
{
    cDedodUriScene engine;
    FillExampleScene(engine);
    const QByteArray engineBytes = WriteToBytes(engine);
    // Filter block: version, configuration, flags, closing byte.
    EXPECT_EQ(engineBytes.size(), 329 + (1 + 13 + 76734 + 1) + 18);
    // The high byte of 0x0280 comes first, at 2 + 20 + 300 = 322. The casts matter: as a signed
    // char, 0x80 would compare as -128.
    EXPECT_EQ(UBYTE(engineBytes[322]), 0x02);
    EXPECT_EQ(UBYTE(engineBytes[323]), 0x80);
    EXPECT_EQ(UBYTE(engineBytes[328]), 59);
    EXPECT_EQ(UBYTE(engineBytes[engineBytes.size() - 1]), 73);
    cDedodUriScene engineRead;
    ASSERT_TRUE(SceneFile::ReadScene(engineBytes, engineRead));
    EXPECT_EQ(engineRead.mHeader, engine.mHeader);
    EXPECT_EQ(engineRead.mData, engine.mData);
    EXPECT_EQ(engineRead.mRecallFilter, engine.mRecallFilter);

    cSurfaceScene surface;
    FillExampleScene(surface);
    const QByteArray surfaceBytes = WriteToBytes(surface);
    // The surface filter block is 178 bytes, so the file has 329 + 178 + 18 = 525.
    EXPECT_EQ(surfaceBytes.size(), 329 + (1 + 176 + 1) + 18);
    cSurfaceScene surfaceRead;
    ASSERT_TRUE(SceneFile::ReadScene(surfaceBytes, surfaceRead));
    EXPECT_EQ(surfaceRead.mHeader, surface.mHeader);
    EXPECT_EQ(surfaceRead.mData, surface.mData);
}

TEST(SceneFile, Header_FullTextsHaveNoTerminatorAndTheSentinelIsWritten)
{
    cTestScene scene;
    scene.mHeader.SetName(std::string(25, 'n').c_str()); // clamped to 20
    scene.mHeader.SetDescription(std::string(300, 'd').c_str());
    const QByteArray bytes = WriteToBytes(scene);
    // A name of 20 characters fills its field to the last byte, and the description starts
    // directly after it at 22. A terminator written here would overwrite the next field.
    EXPECT_EQ(bytes.mid(2, 20), QByteArray(20, 'n'));
    EXPECT_EQ(bytes.mid(22, 300), QByteArray(300, 'd'));
    EXPECT_EQ(UBYTE(bytes[328]), 59);
    cTestScene read;
    ASSERT_TRUE(SceneFile::ReadScene(bytes, read));
    // The file holds no terminator for full texts, so the reader has to add one in memory; without
    // it these string conversions would run past the text.
    EXPECT_EQ(std::string(read.mHeader.mName), std::string(20, 'n'));
    EXPECT_EQ(std::string(read.mHeader.mDescription), std::string(300, 'd'));
}

TEST(SceneFile, DamagedFiles_AreRefusedWholeAndLeaveTheSceneAsItWas)
{
    for (const sDamagedFile& damaged : DamagedFiles())
    {
        SCOPED_TRACE(damaged.mWhat);
        // A new capture for each case, so a message from an earlier file cannot satisfy the check
        // of a later one.
        cTraceCapture capture;
        cTestScene scene = OtherScene();
        EXPECT_FALSE(SceneFile::ReadScene(damaged.mBytes, scene));
        EXPECT_EQ(scene, OtherScene());
        EXPECT_TRUE(capture.Contains(damaged.mTrace)) << capture.Printed();
    }
}

TEST(SceneFile, EveryTruncation_IsRefused)
{
    const QByteArray good = ExampleFileBytes();
    cTraceCapture capture;
    // Runs from 0 to 350 bytes for the 351-byte example; the last round lacks nothing but the
    // closing sentinel.
    for (int length = 0; length < good.size(); ++length)
    {
        cTestScene scene = OtherScene();
        EXPECT_FALSE(SceneFile::ReadScene(good.left(length), scene)) << length;
        EXPECT_EQ(scene, OtherScene()) << length;
    }
}

TEST(SceneFile, FileNames_OnlyTheExactFormsGiveASceneNumber)
{
    struct sCase
    {
        const char* mName;
        int mScene; // -1 refused
    };
    // Accepted names carry 1 to 500, with or without one space, and give the number less one:
    // "Scene 42.dat" is scene 41. Refused are leading zeros, signs, other letter case, extra text
    // and path parts. The line breaks and the full-width digit are there because loose matching
    // lets them through: a pattern ending in $ accepts a final newline, and QChar::isDigit accepts
    // digits outside ASCII.
    const sCase cases[] = {
        {"Scene 1.dat", 0},     {"Scene 500.dat", 499},  {"Scene1.dat", 0},       {"Scene500.dat", 499},
        {"Scene 42.dat", 41},   {"Scene 0.dat", -1},     {"Scene 501.dat", -1},   {"Scene 502.dat", -1},
        {"Scene 01.dat", -1},   {"Scene +1.dat", -1},    {"Scene -1.dat", -1},    {"Scene  1.dat", -1},
        {"scene 1.dat", -1},    {"Scene 1.DAT", -1},     {"Scene 1.dat.bak", -1}, {"../Scene 1.dat", -1},
        {"Scene 1.dat/..", -1}, {"Scene 65533.dat", -1}, {"Scene 1\n.dat", -1},   {"", -1},
        {"Scene 1.dat\n", -1},  {"Scene １.dat", -1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A value that no case expects, so the test can tell that a refused name leaves the output
        // untouched.
        UWORD scene = 0xBEEF;
        const bool accepted = SceneFile::SceneNumberFromFileName(QString::fromUtf8(c.mName), scene);
        EXPECT_EQ(accepted, c.mScene >= 0);
        EXPECT_EQ(scene, c.mScene >= 0 ? UWORD(c.mScene) : UWORD(0xBEEF));
    }
    QString path;
    EXPECT_TRUE(SceneFile::ScenePathInFolder(QStringLiteral("/tmp/import/"), QStringLiteral("Scene 7.dat"), path));
    EXPECT_EQ(path, QStringLiteral("/tmp/import/Scene 7.dat"));
    // The folder version applies the same name rule, so a name cannot lead out of the folder, and
    // an empty folder is refused as well.
    EXPECT_FALSE(SceneFile::ScenePathInFolder(QStringLiteral("/tmp/import/"), QStringLiteral("../Scene 7.dat"), path));
    EXPECT_FALSE(SceneFile::ScenePathInFolder(QString(), QStringLiteral("Scene 7.dat"), path));
}

TEST_F(SceneStorageTest, SaveDeleteLoad_UseTheFileOfSceneNumberPlusOne)
{
    cZEMSceneStorageManager store(Folder());
    EXPECT_TRUE(QDir(Folder()).exists());
    cTestScene scene = ExampleScene();
    ASSERT_TRUE(store.SaveScene(0, scene));
    EXPECT_EQ(FileBytes(ScenePath(1)), ExampleFileBytes());
    ASSERT_TRUE(store.SaveScene(499, scene));
    // These two special scenes are stored by the same rule, as files 502 and 65533, although
    // SceneNumberFromFileName refuses both names.
    ASSERT_TRUE(store.SaveScene(LOOPBACK_TEST_SCENE, scene));
    ASSERT_TRUE(store.SaveScene(COPY_BUFFER_SCENE, scene));
    EXPECT_TRUE(QFile::exists(ScenePath(500)));
    EXPECT_TRUE(QFile::exists(ScenePath(502)));
    EXPECT_TRUE(QFile::exists(ScenePath(65533)));

    cTestScene read = OtherScene();
    ASSERT_TRUE(store.LoadScene(499, read));
    EXPECT_EQ(read, scene);
    cSceneHeader header;
    ASSERT_TRUE(store.LoadSceneHeader(0, header));
    EXPECT_EQ(header, scene.mHeader);

    store.DeleteScene(0);
    EXPECT_FALSE(QFile::exists(ScenePath(1)));
    // Loads through the base type, so emptying the scene must also reach the filter of the derived
    // class. At this point the scene still holds the flag 0xA5 from the load above.
    cScene& asScene = read;
    EXPECT_FALSE(store.LoadScene(0, asScene));
    EXPECT_EQ(read, cTestScene()); // a missing file is an empty scene, filter included
    // Filled again first, so that the check for an empty header has something to clear.
    header = scene.mHeader;
    EXPECT_FALSE(store.LoadSceneHeader(0, header));
    EXPECT_EQ(header, cSceneHeader());
    // Nothing but scene files is left behind.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 3);
}

TEST_F(SceneStorageTest, SaveScene_OtherNumbers_WriteNothing)
{
    cZEMSceneStorageManager store(Folder());
    cTestScene scene = ExampleScene();
    {
        cTraceCapture capture;
        // These numbers are refused without a trace, unlike the ones in the next loop, which must
        // print an error.
        for (UWORD number : {PREVIEW_SCENE, UPDATE_BASE_SCENE, UNDO_SCENE, CURRENT_SETTINGS_SCENE})
            EXPECT_FALSE(store.SaveScene(number, scene));
        EXPECT_EQ(capture.Printed(), "");
    }
    // 501 is left out because it is a valid number here: its file is the 502 seen in the test
    // above.
    for (UWORD number : {UWORD(500), UWORD(502), NO_SCENE})
    {
        cTraceCapture capture;
        EXPECT_FALSE(store.SaveScene(number, scene));
        EXPECT_TRUE(capture.Contains("SaveScene called with unhandled scene number: " + std::to_string(number)));
        cTestScene read = OtherScene();
        // An unhandled number leaves the scene as it was, while a valid number whose file is
        // missing empties it.
        EXPECT_FALSE(store.LoadScene(number, read));
        EXPECT_EQ(read, OtherScene());
    }
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(SceneStorageTest, DamagedFiles_LoadFailsAndSceneAndFileStay)
{
    cZEMSceneStorageManager store(Folder());
    for (const sDamagedFile& damaged : DamagedFiles())
    {
        SCOPED_TRACE(damaged.mWhat);
        WriteFileBytes(ScenePath(3), damaged.mBytes);
        cTraceCapture capture;
        cTestScene scene = OtherScene();
        // Scene number 2 reads Scene 3.dat, and the trace expected below names the file's number,
        // not the scene's.
        EXPECT_FALSE(store.LoadScene(2, scene));
        EXPECT_EQ(scene, OtherScene());
        EXPECT_EQ(FileBytes(ScenePath(3)), damaged.mBytes);
        EXPECT_TRUE(capture.Contains("Scene 3 refused"));
    }
}

TEST_F(SceneStorageTest, LoadSceneHeader_BadSceneVersion_ResetsTheHeader)
{
    cZEMSceneStorageManager store(Folder());
    WriteFileBytes(ScenePath(8), Replaced(ExampleFileBytes(), 0, {2}));
    cSceneHeader header = OtherScene().mHeader;
    cTraceCapture capture;
    EXPECT_FALSE(store.LoadSceneHeader(7, header));
    // This message carries the scene number 7 and not the file's number 8. The header is reset
    // here, whereas a refused LoadScene keeps the old content.
    EXPECT_TRUE(capture.Contains("Invalid Scene Version: 2, Num: 7"));
    EXPECT_EQ(header, cSceneHeader());
}

TEST_F(SceneStorageTest, FailedWrite_ReturnsFalseAndKeepsTheOldFile)
{
    cZEMSceneStorageManager store(Folder());
    cTestScene old = ExampleScene();
    ASSERT_TRUE(store.SaveScene(4, old));
    const QByteArray oldBytes = FileBytes(ScenePath(5));

    cTestScene failing = OtherScene();
    failing.mFailStore = true; // the device refuses the filter block
    cTraceCapture capture;
    EXPECT_FALSE(store.SaveScene(4, failing));
    EXPECT_EQ(FileBytes(ScenePath(5)), oldBytes);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 1); // no temporary file left

    // The disk refuses: files may not grow past 100 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error; by default the signal
    // would end the test process.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The header alone takes 329 bytes, so the 100-byte limit stops this save. The result is kept
    // and checked only after the limit is restored, because the limit holds for the whole process
    // and would also hit a test report written to a file.
    const bool saved100 = store.SaveScene(4, failing = OtherScene());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved100);
    EXPECT_EQ(FileBytes(ScenePath(5)), oldBytes);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 1);
}

// Makes a folder unwritable for as long as it lives: by its permissions, or,
// where they do not bind (root), by the file system's immutable flag.
class cUnwritableFolder
{
public:
    // Neither step is certain to work: the file system may not support the flag, or the process
    // may not be allowed to set it. Callers must ask Writable() before relying on the folder being
    // closed.
    explicit cUnwritableFolder(const QString& folder)
        : mFolder(folder)
    {
        QFile::setPermissions(mFolder, QFile::ReadOwner | QFile::ExeOwner);
        if (!Writable())
            return;
        mDescriptor = ::open(QFile::encodeName(mFolder).constData(), O_RDONLY | O_DIRECTORY);
        // The present flags are read first and written back with one bit added, so the folder's
        // other flags survive.
        int flags = 0;
        if (mDescriptor >= 0 && ::ioctl(mDescriptor, FS_IOC_GETFLAGS, &flags) == 0)
        {
            flags |= FS_IMMUTABLE_FL;
            mImmutable = ::ioctl(mDescriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~cUnwritableFolder()
    {
        // The flag must go before the permissions are restored, since an immutable folder refuses
        // a change of mode and the temporary folder could not be removed either. It is cleared
        // only if this object set it.
        int flags = 0;
        if (mImmutable && ::ioctl(mDescriptor, FS_IOC_GETFLAGS, &flags) == 0)
        {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(mDescriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        QFile::setPermissions(mFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creates a real file and does not look at the permission bits, because those do not bind
    // root. The probe is removed at once, so folder listings stay unchanged. The folder name must
    // end in a slash.
    bool Writable() const
    {
        QFile probe(mFolder + QStringLiteral("probe"));
        const bool writable = probe.open(QIODevice::WriteOnly);
        if (writable)
            probe.remove();
        return writable;
    }

private:
    QString mFolder;
    // Stays open from the constructor to the destructor, which needs it to clear the flag; -1 when
    // the permissions alone were enough or the open failed.
    int mDescriptor = -1;
    bool mImmutable = false;
};

TEST_F(SceneStorageTest, UnwritableFolder_SaveFailsAndKeepsTheOldFile)
{
    cZEMSceneStorageManager store(Folder());
    cTestScene old = ExampleScene();
    ASSERT_TRUE(store.SaveScene(0, old));
    const QByteArray oldBytes = FileBytes(ScenePath(1));
    {
        // The skip below returns from the test, and the destructor still gives the folder its
        // permissions back.
        const cUnwritableFolder unwritable(Folder());
        if (unwritable.Writable())
            GTEST_SKIP() << "the folder cannot be made unwritable here; FailedWrite covers the write failure";
        cTestScene other = OtherScene();
        cTraceCapture capture;
        // Scene 1.dat itself remains writable, so this failure is right only for a save that
        // creates a new file in the folder; writing over the old file in place would succeed.
        EXPECT_FALSE(store.SaveScene(0, other));
        EXPECT_TRUE(capture.Contains("Could not open file"));
    }
    EXPECT_EQ(FileBytes(ScenePath(1)), oldBytes);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 1);
}

// A full disk, then a read-only scenes folder, on a small file system of
// the test's own: a store fails with an error line and the scene on disk
// stays as it was, with nothing half written beside it.
TEST_F(SceneStorageTest, OnASmallDisk_Child)
{
    // In an ordinary run no small file system is set up, so the test skips itself and leaves the
    // work to the run started by the test named here.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by SceneStorageTest.FullDiskOrReadOnlyFolder_SaveFailsAndKeepsTheOldFile";
    cZEMSceneStorageManager store(Folder());
    cTestScene old = ExampleScene();
    ASSERT_TRUE(store.SaveScene(4, old));
    const QByteArray oldBytes = FileBytes(ScenePath(5));
    struct sCase
    {
        const char* mWhy;
        std::function<bool()> mMake;
        const char* mTrace;
    };
    // The order counts. The second case first frees a megabyte, so its failure comes from the
    // read-only folder and not from the full disk, and since nothing here makes the folder
    // writable again, it has to be last. The steps are functions so that each runs only when the
    // loop reaches it.
    const sCase cases[] = {
        {"a full disk", [] { return SmallFileSystem::FillLeaving(0); }, "Could not write file"},
        {"a read-only folder",
         [this] { return SmallFileSystem::FillLeaving(1024 * 1024) && SmallFileSystem::MakeReadOnly(Folder()); },
         "Could not open file"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhy);
        ASSERT_TRUE(c.mMake());
        // Scene 4 has a file that must survive; scene 9 has none, and the listing below shows that
        // its failed save leaves no Scene 10.dat.
        for (UWORD scene : {UWORD(4), UWORD(9)})
        {
            cTestScene other = OtherScene();
            cTraceCapture capture;
            EXPECT_FALSE(store.SaveScene(scene, other));
            EXPECT_TRUE(capture.Contains(c.mTrace));
        }
        EXPECT_EQ(FileBytes(ScenePath(5)), oldBytes);
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList({QStringLiteral("Scene 5.dat")}));
        // The old scene must also still load under these conditions, and it is written back to
        // bytes in memory to compare it in full.
        cTestScene loaded;
        ASSERT_TRUE(store.LoadScene(4, loaded));
        QByteArray loadedBytes;
        ASSERT_TRUE(SceneFile::WriteScene(loaded, loadedBytes));
        EXPECT_EQ(loadedBytes, oldBytes);
    }
}

TEST_F(SceneStorageTest, FullDiskOrReadOnlyFolder_SaveFailsAndKeepsTheOldFile)
{
    // The child is named by a string that the compiler does not check, so renaming that test means
    // changing it here too. A non-empty result is the reason why it could not run, and it becomes
    // the skip message.
    const std::string notRun = SmallFileSystem::RunChild("SceneStorageTest.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}

TEST_F(SceneStorageTest, FolderThatCannotBeMade_SaveFailsWithTrace)
{
    // A regular file stands where a parent folder is needed, so creating the path fails even for
    // root, whom permissions would not stop.
    WriteFileBytes(mRoot.path() + QStringLiteral("/file"), QByteArray("x"));
    // Starts before the store is constructed, so the message is caught whether the constructor or
    // the save prints it.
    cTraceCapture capture;
    cZEMSceneStorageManager store(mRoot.path() + QStringLiteral("/file/Scenes"));
    cTestScene scene = ExampleScene();
    EXPECT_FALSE(store.SaveScene(0, scene));
    EXPECT_TRUE(capture.Contains("Unable to create path"));
}

TEST_F(SceneStorageTest, Locations_UseTheirScenesFolders)
{
    // The root folders are shared by the whole process and are reset on the last line. The checks
    // between are EXPECTs for that reason: a failed ASSERT would return early and leave later
    // tests with these folders.
    cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
    const cZEMSceneStorageManager engine(cZEMSceneStorageManager::eDedodUriSceneStorage);
    const cZEMSceneStorageManager surface(cZEMSceneStorageManager::eSurfaceSceneStorage);
    const cZEMSceneStorageManager import(cZEMSceneStorageManager::eImportSceneStorage);
    EXPECT_EQ(engine.Folder(), cFileLocations::DedodUriScenesDirectory());
    EXPECT_EQ(surface.Folder(), cFileLocations::SurfaceScenesDirectory());
    EXPECT_EQ(import.Folder(), cFileLocations::SceneImportScenesDirectory());
    EXPECT_TRUE(QDir(engine.Folder()).exists());
    EXPECT_EQ(engine.ScenePath(0), engine.Folder() + QStringLiteral("Scene 1.dat"));
    EXPECT_EQ(engine.ScenePath(NO_SCENE), QString());
    cTraceCapture capture;
    // A value outside the three known locations gives an empty folder name and a trace.
    const cZEMSceneStorageManager unknown(static_cast<cZEMSceneStorageManager::eStorageLocation>(3));
    EXPECT_TRUE(capture.Contains("Unknown scene storage location"));
    EXPECT_EQ(unknown.Folder(), QString());
    cFileLocations::ResetRootFolders();
}

// Replays the scene-file fuzzing corpus through both scene kinds: nothing may
// crash or read out of bounds, a refused file leaves the scene as it was, and
// an accepted one writes back to a file that reads the same.
TEST(SceneFile, FuzzCorpusReplaysCleanly)
{
    const QDir corpus(SourcePath(VANTOR_SCENE_FILE_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    // Counts the accepted files for the check at the end; a corpus in which each file is refused
    // would otherwise pass without trying the write-back.
    int accepted = 0;
    for (const QString& name : files)
    {
        SCOPED_TRACE(name.toStdString());
        const QByteArray input = FileBytes(corpus.filePath(name));
        cTraceCapture capture;
        // The first byte chooses the kind, as in the fuzz target.
        const QByteArray file = input.mid(1);
        // The scene is filled before the read so that a refused file has something to spoil. The
        // comparison is passed in because it names the members of each kind. A failed ASSERT in
        // here leaves only the lambda, and the loop goes on with the next file.
        auto check = [&](auto scene, auto same) {
            FillExampleScene(scene);
            const auto before = scene;
            if (SceneFile::ReadScene(file, scene))
            {
                ++accepted;
                decltype(scene) again;
                ASSERT_TRUE(SceneFile::ReadScene(WriteToBytes(scene), again));
                EXPECT_TRUE(same(again, scene));
            }
            else
                EXPECT_TRUE(same(scene, before));
        };
        // Only the lowest bit of the first byte counts. An empty input has no such byte and goes
        // to the engine kind as an empty file.
        if (!input.isEmpty() && (UBYTE(input[0]) & 1))
            check(cSurfaceScene(), [](const cSurfaceScene& a, const cSurfaceScene& b) {
                return a.mHeader == b.mHeader && a.mData == b.mData && a.mRecallFilter == b.mRecallFilter;
            });
        else
            check(cDedodUriScene(), [](const cDedodUriScene& a, const cDedodUriScene& b) {
                return a.mHeader == b.mHeader && a.mData == b.mData && a.mRecallFilter == b.mRecallFilter;
            });
    }
    EXPECT_GT(accepted, 0);
}

// Writes the seeds of the scene-file fuzzing corpus (kind byte 0 engine,
// 1 surface, then the file): scene-writer output and the damaged fixtures.
// Run with VANTOR_WRITE_SCENE_FILE_CORPUS=1 after a change of the format.
TEST(SceneFile, WriteFuzzCorpusSeeds)
{
    if (!qEnvironmentVariableIsSet("VANTOR_WRITE_SCENE_FILE_CORPUS"))
        GTEST_SKIP() << "set VANTOR_WRITE_SCENE_FILE_CORPUS to write the seeds";
    const QDir corpus(SourcePath(VANTOR_SCENE_FILE_CORPUS_DIR));
    // Each run of other characters becomes one underscore: "data length 300,000, nothing after it"
    // for the engine is stored as engine_data_length_300_000_nothing_after_it. A seed of the same
    // name is overwritten, but seeds whose label has gone are not deleted.
    auto seed = [&](const char* kind, char kindByte, const std::string& what, const QByteArray& file) {
        QString name = QStringLiteral("%1_%2").arg(QLatin1String(kind), QString::fromStdString(what));
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        WriteFileBytes(corpus.filePath(name), QByteArray(1, kindByte) + file);
    };

    cDedodUriScene engine;
    FillExampleScene(engine);
    // This record and the ganging flag make the engine seed richer than the plain example. The
    // data is now longer than 12 bytes, so the filter length below is worked out from mLength and
    // not from a fixed size.
    AddTestRecord(engine.mData, cEmbeddedSceneRecallObjectName, {0, 3, 1});
    engine.mRecallFilter.mOther.mGanging = true;
    const QByteArray engineFile = WriteToBytes(engine);
    seed("engine", 0, "good", engineFile);
    // The engine's block is large: only the damages that concern it or the data length.
    for (const sDamagedFile& damaged :
         DamagedFiles(engineFile, engineFile.size() - 329 - 6 - int(engine.mData.mLength)))
        if (damaged.mWhat == "filter block closing byte" || damaged.mWhat == "filter block version" ||
            damaged.mWhat == "data length 300,000, nothing after it")
            seed("engine", 0, damaged.mWhat, damaged.mBytes);

    cSurfaceScene surface;
    FillExampleScene(surface);
    surface.mHeader.SetDescription("Opening number");
    const QByteArray surfaceFile = WriteToBytes(surface);
    seed("surface", 1, "good", surfaceFile);
    // The filter length is what remains after the 329 header bytes, the data and the 6 bytes
    // around it (version, four length bytes, sentinel): 525 - 329 - 6 - 12 = 178. The description
    // does not change this, as its field has a fixed width. The case left out would add a seed of
    // over 300,000 bytes; its short form is kept.
    for (const sDamagedFile& damaged :
         DamagedFiles(surfaceFile, surfaceFile.size() - 329 - 6 - int(surface.mData.mLength)))
        if (damaged.mWhat != "data length 300,000")
            seed("surface", 1, damaged.mWhat, damaged.mBytes);
}
} // namespace SceneStorageTests
