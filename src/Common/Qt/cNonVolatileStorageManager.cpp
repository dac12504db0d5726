#include "Common/Qt/cNonVolatileStorageManager.h"

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>

cNonVolatileStorageManager::cNonVolatileStorageManager(const QString& filePath, ULONG sizeOfSRAM, bool clearOnOpen,
                                                       bool alignTo8)
    : mSizeOfSRAM(sizeOfSRAM)
    , mFile(std::make_unique<QFile>(filePath))
    , mAlignTo8(alignTo8)
{
    // Whatever goes wrong below, the objects get a zeroed storage of the full
    // size and start from their defaults; the file itself is left as it is.
    mMemoryStandIn.reset(new unsigned char[sizeOfSRAM > 0 ? sizeOfSRAM : 1]());
    mStartAddress = mMemoryStandIn.get();

    QDir().mkpath(QFileInfo(filePath).absolutePath());

    // The store is always written at its full size: a shorter one was cut or
    // damaged. It is kept aside whole before a new one takes its place, and
    // when it cannot be, it is not written over.
    const QFileInfo existing(filePath);
    if (existing.isFile() && existing.size() < static_cast<qint64>(sizeOfSRAM))
    {
        KV_ERR("SRAM File %s holds %lld of its %u bytes: it is refused, the settings kept in it start from their "
               "defaults",
               qUtf8Printable(filePath), static_cast<long long>(existing.size()), static_cast<unsigned>(sizeOfSRAM));
        if (!StoredFileNames::KeepRefusedFile(filePath, "SRAM File"))
            return;
    }

    if (!mFile->open(QIODevice::ReadWrite))
    {
        KV_ERR("Could not create SRAM File: %s\n%s", qUtf8Printable(mFile->errorString()), qUtf8Printable(filePath));
        return;
    }

    mFile->flush();
    if (mFile->size() == 0 || mFile->size() < static_cast<qint64>(sizeOfSRAM))
    {
        if (!mFile->resize(sizeOfSRAM))
            KV_ERR("Could not resize SRAM File: %s\n%s", qUtf8Printable(mFile->errorString()),
                   qUtf8Printable(filePath));
        mFile->close();
        if (!mFile->open(QIODevice::ReadWrite))
        {
            KV_ERR("Could not re-open file %s", qUtf8Printable(filePath));
            return;
        }
        clearOnOpen = true;
    }

    // A file only resized holds no blocks yet: with the disk full, the first
    // write through the mapping would kill the program (SIGBUS). Its blocks
    // are reserved first, or the storage stays in memory.
    if (sizeOfSRAM > 0 && mFile->size() >= static_cast<qint64>(sizeOfSRAM))
    {
        const int reserved = posix_fallocate(mFile->handle(), 0, static_cast<off_t>(sizeOfSRAM));
        if (reserved != 0)
        {
            KV_ERR("Could not reserve %u bytes for the SRAM File %s: %s; its settings are kept in memory only",
                   static_cast<unsigned>(sizeOfSRAM), qUtf8Printable(filePath), std::strerror(reserved));
            mFile->close();
            return;
        }
    }
    unsigned char* mapped =
        sizeOfSRAM > 0 && mFile->size() >= static_cast<qint64>(sizeOfSRAM) ? mFile->map(0, sizeOfSRAM) : nullptr;
    if (!mapped)
    {
        KV_ERR("SRAM Mapping Failed");
        return;
    }
    mStartAddress = mapped;
    mMapped = true;
    mMemoryStandIn.reset();
    // Only a mapped file has anything to write through at the end.
    mExitWrite = std::make_unique<ExitWrites::cExitWrite>(ExitWrites::eOrder::eStores, [this] { Flush(); });

    if (clearOnOpen)
        Reset();
    // What the file holds now was written by an earlier run: a block found
    // damaged in it is worth a copy.
    mHoldsEarlierState = !clearOnOpen;
}

bool cNonVolatileStorageManager::Flush()
{
    if (!mMapped)
        return true;
    // Waits until the disk holds it: the unit's settings must outlive a power
    // cut just after the program ends, not only the end of the process.
    if (::msync(mStartAddress, mSizeOfSRAM, MS_SYNC) == 0)
        return true;
    KV_ERR("Failed to write NonVolatileStorage through to %s: %s", qUtf8Printable(mFile->fileName()),
           std::strerror(errno));
    return false;
}

cNonVolatileStorageManager::~cNonVolatileStorageManager()
{
    // The exit writes may run on another thread: once this returns, they
    // no longer reach this storage.
    mExitWrite.reset();
    if (!mFile->isOpen())
        return;
    if (!mFile->flush())
        KV_ERR("Failed to flush NonVolatileStorage! Err: %d, - %s - %s", static_cast<int>(mFile->error()),
               qUtf8Printable(mFile->errorString()), qUtf8Printable(mFile->fileName()));
    if (mMapped)
        mFile->unmap(mStartAddress);
    mFile->close();
}

void* cNonVolatileStorageManager::AllocateBBSRAM(std::size_t size)
{
    if (mAlignTo8)
        mNextFreeOffset = (mNextFreeOffset + 7) & ~static_cast<std::size_t>(7);

    const std::size_t blockOffset = mNextFreeOffset;
    mNextFreeOffset += size;

    if (mNextFreeOffset > mSizeOfSRAM)
    {
        KV_ERR("Alloccation out of range. Size = %d", static_cast<int>(size));
        const std::size_t start = reinterpret_cast<std::size_t>(mStartAddress);
        KV_ERR("mNextFreeAddress = %X, mStartAddress = %X, mSizeOfSRAM = %X",
               static_cast<unsigned>((start + mNextFreeOffset) & 0xFFFFFFFFu),
               static_cast<unsigned>(start & 0xFFFFFFFFu), static_cast<unsigned>(mSizeOfSRAM));
        return AllocateOverflow(blockOffset, size);
    }
    return mStartAddress + blockOffset;
}

void* cNonVolatileStorageManager::AllocateOverflow(std::size_t offset, std::size_t size)
{
    // new[] of unsigned char is aligned for any fundamental type, so 8 at least.
    sOverflowBlock block{offset, size, std::unique_ptr<unsigned char[]>(new unsigned char[size > 0 ? size : 1]())};
    mOverflowBlocks.push_back(std::move(block));
    return mOverflowBlocks.back().mBytes.get();
}

bool cNonVolatileStorageManager::OffsetOf(const void* address, std::size_t& offset) const
{
    const auto* bytes = static_cast<const unsigned char*>(address);
    if (bytes >= mStartAddress && bytes < mStartAddress + mSizeOfSRAM)
    {
        offset = static_cast<std::size_t>(bytes - mStartAddress);
        return true;
    }
    for (const sOverflowBlock& block : mOverflowBlocks)
    {
        const unsigned char* begin = block.mBytes.get();
        if (bytes >= begin && bytes < begin + (block.mSize > 0 ? block.mSize : 1))
        {
            offset = block.mOffset + static_cast<std::size_t>(bytes - begin);
            return true;
        }
    }
    return false;
}

void cNonVolatileStorageManager::ClearOffsets(std::size_t from, std::size_t to)
{
    if (from < mSizeOfSRAM)
        std::memset(mStartAddress + from, 0, (to < mSizeOfSRAM ? to : mSizeOfSRAM) - from);
    for (sOverflowBlock& block : mOverflowBlocks)
    {
        const std::size_t begin = block.mOffset > from ? block.mOffset : from;
        const std::size_t end = block.mOffset + block.mSize < to ? block.mOffset + block.mSize : to;
        if (begin < end)
            std::memset(block.mBytes.get() + (begin - block.mOffset), 0, end - begin);
    }
}

bool cNonVolatileStorageManager::AreSentinelsCorrect(UWORD* startGuard, UWORD expectedStart, UWORD* endGuard,
                                                     UWORD expectedEnd, const char* name)
{
    std::size_t from = 0;
    std::size_t to = 0;
    const bool spanned = OffsetOf(startGuard, from) && OffsetOf(endGuard, to) && from < to;
    // A block laid over one already checked in this run (a new mixer
    // configuration lays its blocks out again) holds this run's state.
    const bool relaid = spanned && !MarkChecked(from, to + sizeof(UWORD));
    if (*startGuard == expectedStart && *endGuard == expectedEnd)
        return true;
    // A block never written is all zeros; anything else with wrong guards is
    // damaged state of an earlier run, reset now.
    const bool blank = *startGuard == 0 && *endGuard == 0 && (!spanned || IsBlank(from, to));
    if (mHoldsEarlierState && !blank && !relaid)
        ReportDamagedBlock(name);
    // Clear the start guard and the data: everything from the start guard up
    // to the end guard in allocation order, even when part of the block had to
    // be placed outside the storage.
    if (spanned)
        ClearOffsets(from, to);
    else
        *startGuard = 0;
    return false;
}

bool cNonVolatileStorageManager::MarkChecked(std::size_t from, std::size_t to)
{
    auto next = mCheckedBlocks.upper_bound(from);
    const bool overlaps = (next != mCheckedBlocks.end() && next->first < to) ||
                          (next != mCheckedBlocks.begin() && std::prev(next)->second > from);
    if (overlaps)
        return false;
    mCheckedBlocks.emplace_hint(next, from, to);
    return true;
}

bool cNonVolatileStorageManager::IsBlank(std::size_t from, std::size_t to) const
{
    for (std::size_t offset = from; offset < to && offset < mSizeOfSRAM; ++offset)
        if (mStartAddress[offset] != 0)
            return false;
    return true;
}

void cNonVolatileStorageManager::ReportDamagedBlock(const char* name)
{
    const char* block = name ? name : "";
    if (mDamagedBlocks++ > 0)
    {
        KV_TRACE("SRAM File %s: block \"%s\" is damaged as well and starts from its defaults",
                 qUtf8Printable(mFile->fileName()), block);
        return;
    }
    // Kept before anything in it is cleared, so that the user can get the
    // settings back.
    KV_ERR("SRAM File %s: block \"%s\" is damaged; each damaged block starts from its defaults",
           qUtf8Printable(mFile->fileName()), block);
    StoredFileNames::KeepCopyOfRefusedFile(mFile->fileName(), "SRAM File");
}

void cNonVolatileStorageManager::Reset()
{
    std::memset(mStartAddress, 0, mSizeOfSRAM);
}

bool cNonVolatileStorageManager::IsInStorage(const void* block, std::size_t size) const
{
    if (!block)
        return false;
    const unsigned char* begin = static_cast<const unsigned char*>(block);
    return begin >= mStartAddress && begin <= mStartAddress + mSizeOfSRAM &&
           size <= static_cast<std::size_t>(mStartAddress + mSizeOfSRAM - begin);
}

bool cNonVolatileStorageManager::SetAllocationCursor(std::size_t offset)
{
    if (offset > mSizeOfSRAM)
    {
        KV_ERR("SRAM allocation cursor %zu is past the end of the storage (%u bytes)", offset,
               static_cast<unsigned>(mSizeOfSRAM));
        return false;
    }
    mNextFreeOffset = offset;
    return true;
}
