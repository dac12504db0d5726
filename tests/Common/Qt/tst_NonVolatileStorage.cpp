/*
 * Checks cNonVolatileStorageManager against real files in a temporary folder: what survives in the
 * file, what is cleared and what is logged. A typical test opens a manager on the fixture's path,
 * takes blocks from it in order, and lets the scope end before the file is read or opened again.
 * Blocks are found again purely by their offset, so the sizes and order of allocations decide each
 * result. The full-disk test instead starts this same program as a child process with a small
 * tmpfs mounted.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"

#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

class NonVolatileStorageTest : public ::testing::Test
{
protected:
    static constexpr ULONG cSize = 4096;

    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The SRAM folder is not created here, so a test that skips WriteFile also relies on the
        // manager to make it.
        mPath = mDir.path() + "/SRAM/Audio Core SRAM";
    }

    // Calling this again after the previous manager has gone stands for a restart, since the path
    // stays the same for the whole test.
    std::unique_ptr<cNonVolatileStorageManager> Open(bool clearOnOpen, bool alignTo8 = true, ULONG size = cSize)
    {
        return std::make_unique<cNonVolatileStorageManager>(mPath, size, clearOnOpen, alignTo8);
    }

    void WriteFile(const QByteArray& bytes)
    {
        QDir().mkpath(mDir.path() + "/SRAM");
        QFile file(mPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile()
    {
        QFile file(mPath);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // a result.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static bool AllZero(const void* p, std::size_t n)
    {
        const auto* bytes = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            if (bytes[i] != 0)
                return false;
        return true;
    }

    QTemporaryDir mDir;
    QString mPath;
};

// A guarded block as its users lay it out: start guard, data, end guard.
struct sGuardedBlock
{
    // Members are initialised in declaration order and each takes the next block from the storage,
    // so this order is the layout. With 8-byte alignment from offset 0, ten data bytes put the
    // start guard at 0, the data at 8 and the end guard at 24; the next block then starts at 32.
    UWORD* mStart;
    unsigned char* mData;
    UWORD* mEnd;

    sGuardedBlock(cNonVolatileStorageManager& storage, std::size_t dataSize)
        : mStart(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
        , mData(static_cast<unsigned char*>(storage.AllocateBBSRAM(dataSize)))
        , mEnd(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    {
    }
    bool Check(cNonVolatileStorageManager& storage) const
    {
        // A mismatch makes this call clear the start guard and the data, so defaults must be
        // written after the check. The name is what the logged error quotes.
        return storage.AreSentinelsCorrect(mStart, 0xA55A, mEnd, 0x5AA5, "test block");
    }
    void WriteDefaults(unsigned char fill, std::size_t dataSize) const
    {
        *mStart = 0xA55A;
        std::memset(mData, fill, dataSize);
        *mEnd = 0x5AA5;
    }
};

TEST_F(NonVolatileStorageTest, MissingOrShortFile_IsGrownToFullSizeAndZeroed_WhateverClearOnOpenSays)
{
    {
        auto storage = Open(false);
        ASSERT_TRUE(storage->HasStorage());
        EXPECT_TRUE(AllZero(storage->AllocateBBSRAM(cSize), cSize));
    }
    EXPECT_EQ(ReadFile().size(), int(cSize));

    // Half a file of 0x77 must come back as zeros throughout: a short file is cleared whole, not
    // just in the part added to it.
    WriteFile(QByteArray(cSize / 2, '\x77'));
    {
        auto storage = Open(false);
        EXPECT_TRUE(AllZero(storage->AllocateBBSRAM(cSize), cSize));
    }
    EXPECT_EQ(ReadFile(), QByteArray(cSize, '\0'));
}

TEST_F(NonVolatileStorageTest, FullSizeFile_KeepsItsContents_UnlessClearOnOpen)
{
    WriteFile(QByteArray(cSize, '\x42'));
    {
        auto storage = Open(false);
        const auto* bytes = static_cast<const unsigned char*>(storage->AllocateBBSRAM(cSize));
        EXPECT_EQ(bytes[0], 0x42);
        EXPECT_EQ(bytes[cSize - 1], 0x42);
    }
    {
        auto storage = Open(true);
        EXPECT_TRUE(AllZero(storage->AllocateBBSRAM(cSize), cSize));
    }

    // A longer file keeps its length; only the first bytes are the storage.
    WriteFile(QByteArray(cSize * 2, '\x13'));
    {
        auto storage = Open(true);
    }
    const QByteArray after = ReadFile();
    ASSERT_EQ(after.size(), int(cSize * 2));
    EXPECT_EQ(after.at(cSize - 1), '\0');
    EXPECT_EQ(after.at(cSize), '\x13');
}

TEST_F(NonVolatileStorageTest, Allocation_FollowsTheAlignmentRule)
{
    struct sCase
    {
        bool mAlign;
        std::size_t mOffsets[3];
    };
    // Alignment moves the start of a block, not the cursor after it. Aligned, the second block
    // moves from 2 to 8 and the third starts at 8 + 576 = 584, leaving the cursor at 586 rather
    // than 592. Unaligned, the offsets are 0, 2 and 578.
    const sCase cases[] = {{true, {0, 8, 584}}, {false, {0, 2, 578}}};
    for (const sCase& c : cases)
    {
        auto storage = Open(true, c.mAlign);
        const auto* base = static_cast<const unsigned char*>(storage->AllocateBBSRAM(2));
        const auto* second = static_cast<const unsigned char*>(storage->AllocateBBSRAM(576));
        const auto* third = static_cast<const unsigned char*>(storage->AllocateBBSRAM(2));
        EXPECT_EQ(std::size_t(second - base), c.mOffsets[1]) << c.mAlign;
        EXPECT_EQ(std::size_t(third - base), c.mOffsets[2]) << c.mAlign;
        EXPECT_EQ(storage->GetAllocationCursor(), c.mOffsets[2] + 2);
    }
}

TEST_F(NonVolatileStorageTest, BlockPastTheEnd_IsRefusedFromTheStorage_AndGetsWritableMemory)
{
    cTraceCapture capture;
    auto storage = Open(true, true);
    // Takes 4088 bytes, a multiple of 8, so alignment adds nothing and exactly 8 bytes remain.
    void* exact = storage->AllocateBBSRAM(cSize - 8);
    void* last = storage->AllocateBBSRAM(8); // ends exactly at the end: in range
    EXPECT_TRUE(storage->IsInStorage(exact, cSize - 8));
    EXPECT_TRUE(storage->IsInStorage(last, 8));
    EXPECT_FALSE(capture.Contains("out of range"));

    auto* over = static_cast<unsigned char*>(storage->AllocateBBSRAM(16));
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(storage->IsInStorage(over, 1));
    std::memset(over, 0xEE, 16); // writable, and never inside or past the mapping
    EXPECT_TRUE(capture.Contains("Alloccation out of range. Size = 16"));
    EXPECT_TRUE(capture.Contains("mNextFreeAddress = "));
}

TEST_F(NonVolatileStorageTest, GuardedBlockAcrossTheEnd_IsClearedOnlyWithinItsOwnBytes)
{
    cTraceCapture capture;
    auto storage = Open(true, false);
    // Without alignment the filler ends at 4092. The start guard takes 4092 and 4093, and 32 data
    // bytes from 4094 would end at 4126, past 4096.
    auto* filler = static_cast<unsigned char*>(storage->AllocateBBSRAM(cSize - 4));
    std::memset(filler, 0x33, cSize - 4);
    sGuardedBlock block(*storage, 32); // start guard fits, data and end guard do not
    EXPECT_TRUE(storage->IsInStorage(block.mStart, 2));
    EXPECT_FALSE(storage->IsInStorage(block.mData, 32));

    block.WriteDefaults(0x44, 32);
    *block.mStart = 0x1234;
    // One wrong guard is enough to fail the check, although the end guard is still right. The
    // filler's last byte, just before the start guard, shows that clearing did not reach
    // backwards.
    EXPECT_FALSE(block.Check(*storage));
    EXPECT_EQ(*block.mStart, 0);
    EXPECT_TRUE(AllZero(block.mData, 32));
    EXPECT_EQ(*block.mEnd, 0x5AA5);
    EXPECT_EQ(filler[cSize - 5], 0x33);
    block.WriteDefaults(0x44, 32);
    EXPECT_TRUE(block.Check(*storage));
}

TEST_F(NonVolatileStorageTest, GuardedBlock_SurvivesARestart_AndIsClearedWhenItsGuardsAreWrong)
{
    constexpr std::size_t cData = 24;
    {
        auto storage = Open(false);
        sGuardedBlock first(*storage, 10);
        sGuardedBlock block(*storage, cData);
        EXPECT_FALSE(first.Check(*storage)); // a new file has never been written
        EXPECT_FALSE(block.Check(*storage));
        first.WriteDefaults(0x01, 10);
        block.WriteDefaults(0x5C, cData);
        EXPECT_TRUE(block.Check(*storage));
    }
    {
        // Same sizes, same order: the block is found again.
        auto storage = Open(false);
        sGuardedBlock first(*storage, 10);
        sGuardedBlock block(*storage, cData);
        EXPECT_TRUE(first.Check(*storage));
        EXPECT_TRUE(block.Check(*storage));
        EXPECT_EQ(block.mData[cData - 1], 0x5C);
    }
    {
        // Another layout: the shifted block's guards no longer match; its start
        // guard and data are cleared, its end guard waits for the caller.
        auto storage = Open(false);
        // The start guard lands on the old one at 0 and still matches. The data runs from 8 to 34,
        // so the end guard is aligned to 40, where the earlier run's second block kept its data,
        // and reads 0x5C5C.
        sGuardedBlock block(*storage, 10 + 16);
        const UWORD oldEnd = *block.mEnd;
        EXPECT_FALSE(block.Check(*storage));
        EXPECT_EQ(*block.mStart, 0);
        EXPECT_TRUE(AllZero(block.mData, 26));
        EXPECT_EQ(*block.mEnd, oldEnd);
    }
}

// A store an earlier run left with its settings, then damaged: the settings
// start from their defaults, the error says so, and the file as it was is
// kept beside the new one (moved when it is refused whole, copied when the
// storage goes on in it). A sound restart keeps no copy and says nothing.
TEST_F(NonVolatileStorageTest, DamagedFile_IsKeptAsideAndSaid_ItsBlocksStartFromTheirDefaults)
{
    constexpr std::size_t cData = 40;
    const auto writeEarlierRun = [this] {
        // Both files go, so that a copy kept for the previous case cannot satisfy the check for
        // the next one.
        QFile::remove(mPath);
        QFile::remove(mPath + ".refused");
        auto storage = Open(false);
        sGuardedBlock first(*storage, 10);
        sGuardedBlock block(*storage, cData);
        first.WriteDefaults(0x01, 10);
        block.WriteDefaults(0x5C, cData);
    };
    struct sCase
    {
        const char* mName;
        std::function<QByteArray(const QByteArray& stored)> mDamage;
        const char* mError;
    };
    // The first two cases are refused for their length alone: 4096 / 3 gives 1365 bytes, which
    // would still hold both blocks. The other two have the full size, so the damage shows only
    // when guards are checked.
    const sCase cases[] = {
        {"cut", [](const QByteArray& stored) { return stored.left(int(cSize) / 3); }, "holds 1365 of its 4096 bytes"},
        {"empty", [](const QByteArray&) { return QByteArray(); }, "holds 0 of its 4096 bytes"},
        {"random bytes of the full size",
         [](const QByteArray&) {
             // The pattern is fixed, so every run sees the same bytes. At offsets 32 and 33 it
             // gives 0xC1 and 0x49, which is no start guard.
             QByteArray bytes(int(cSize), '\0');
             for (int i = 0; i < bytes.size(); ++i)
                 bytes[i] = char((i * 131 + 17) % 251);
             return bytes;
         },
         "block \"test block\" is damaged"},
        {"the second block's start guard changed",
         [](const QByteArray& stored) {
             QByteArray bytes = stored;
             // Offset 32 is the second block's start guard: the first block's end guard is at 24
             // and the next multiple of 8 is 32.
             bytes[32] = char(bytes[32] ^ 0x01);
             return bytes;
         },
         "block \"test block\" is damaged"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        writeEarlierRun();
        const QByteArray damaged = c.mDamage(ReadFile());
        WriteFile(damaged);
        cTraceCapture capture;
        {
            auto storage = Open(false);
            ASSERT_TRUE(storage->HasStorage());
            sGuardedBlock first(*storage, 10);
            sGuardedBlock block(*storage, cData);
            // The result is left unchecked because it differs by case: the first block is intact
            // when only the second one's guard was changed. With random bytes this call already
            // clears data, so the copy compared below must have been taken before it.
            first.Check(*storage);
            EXPECT_FALSE(block.Check(*storage));
            EXPECT_TRUE(AllZero(block.mData, cData));
            EXPECT_TRUE(capture.Logged(c.mError, EventLogger::eError)) << capture.Printed();
            EXPECT_TRUE(capture.Logged("SRAM File " + mPath.toStdString(), EventLogger::eError));
            QFile kept(mPath + ".refused");
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), damaged) << "the file as it was before anything in it was cleared";
        }
        EXPECT_EQ(ReadFile().size(), int(cSize));
    }

    writeEarlierRun();
    cTraceCapture capture;
    auto storage = Open(false);
    sGuardedBlock first(*storage, 10);
    sGuardedBlock block(*storage, cData);
    // A block an earlier run never wrote (a new one after it) is all zeros: not damage.
    sGuardedBlock added(*storage, 8);
    EXPECT_TRUE(block.Check(*storage));
    EXPECT_FALSE(added.Check(*storage));
    // Blocks laid out again over those of this run (a new mixer configuration): this run's state.
    ASSERT_TRUE(storage->SetAllocationCursor(0));
    // The end guard falls at 56, inside the data of the block that was at 40 to 80, and reads
    // 0x5C5C. That fails the check, but this run laid those bytes out itself, so no error or kept
    // copy may result.
    sGuardedBlock relaid(*storage, cData + 4);
    EXPECT_FALSE(relaid.Check(*storage));
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty()) << capture.Printed();
    EXPECT_FALSE(QFileInfo::exists(mPath + ".refused"));
}

TEST_F(NonVolatileStorageTest, UnusableFile_GivesAClearError_AndBlocksStillWork)
{
    cTraceCapture capture;
    ASSERT_TRUE(QDir().mkpath(mPath)); // a folder where the file should be
    auto storage = Open(false);
    EXPECT_FALSE(storage->HasStorage());
    EXPECT_TRUE(capture.Contains("Could not create SRAM File"));

    sGuardedBlock block(*storage, 8);
    // Memory given in place of the file does not start with matching guards, so a caller writes
    // its defaults just as for a new file.
    EXPECT_FALSE(block.Check(*storage));
    block.WriteDefaults(0x11, 8);
    EXPECT_TRUE(block.Check(*storage));
    EXPECT_TRUE(QFileInfo(mPath).isDir()); // nothing at the path was touched
}

TEST_F(NonVolatileStorageTest, AllocationCursor_CanBeRewoundToLayABlockOutAgain)
{
    auto storage = Open(true);
    storage->AllocateBBSRAM(100);
    const std::size_t mark = storage->GetAllocationCursor();
    void* a = storage->AllocateBBSRAM(40);
    // The mark is 100 and the block starts at 104. Rewinding to the unaligned mark gives the same
    // address, because the rounding is repeated.
    ASSERT_TRUE(storage->SetAllocationCursor(mark));
    EXPECT_EQ(storage->AllocateBBSRAM(40), a);

    cTraceCapture capture;
    EXPECT_FALSE(storage->SetAllocationCursor(cSize + 1));
    EXPECT_TRUE(capture.Contains("past the end"));
}

// A full disk: the file can be sized but its blocks not had. The storage
// stays in memory with an error, instead of the first write through the
// mapping killing the program. Run in a mount namespace of its own on a
// file system of 64 KiB.
constexpr const char* cFullFolderVariable = "VANTOR_NVS_FULL_FOLDER";

TEST(NonVolatileStorageOnAFullDisk, Child)
{
    // The variable is set by the parent test below; in an ordinary run it is absent and this test
    // skips itself.
    const QString folder = qEnvironmentVariable(cFullFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by NonVolatileStorageOnAFullDisk.KeepsItsSettingsInMemoryWithAClearError";
    cTraceCapture capture;
    // Asks for 1 MiB on a 64 KiB file system. The 512 KiB written below would not fit there
    // either, so it has to land in ordinary memory.
    cNonVolatileStorageManager storage(folder + "/SRAM/Audio Core SRAM", 1024 * 1024, true, true);
    EXPECT_FALSE(storage.HasStorage());
    EXPECT_TRUE(capture.Contains("Could not reserve"));
    auto* block = static_cast<unsigned char*>(storage.AllocateBBSRAM(512 * 1024));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5A, 512 * 1024);
    EXPECT_EQ(block[512 * 1024 - 1], 0x5A);
}

TEST(NonVolatileStorageOnAFullDisk, KeepsItsSettingsInMemoryWithAClearError)
{
    if (!qEnvironmentVariable(cFullFolderVariable).isEmpty())
        GTEST_SKIP();
    // Trial run of the same unshare options with a command that does nothing, so a system that
    // forbids them skips the test instead of failing it.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-Urm"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(cFullFolderVariable, mountPoint.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // After the script, sh takes the program path as $0 and the mount point as $1. The && keeps
    // the child from running on the ordinary disk when the mount fails, and exec makes the test
    // program's exit code the one seen here.
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("-Urm"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" && exec \"$0\" "
                                "--gtest_filter=NonVolatileStorageOnAFullDisk.Child"),
                 QCoreApplication::applicationFilePath(), mountPoint.path()});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A skipped test also exits with 0, so the output must show that one test really passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
