#pragma once

// The battery-backed memory of a unit, stood in for by a file of fixed size
// mapped into memory. Blocks are handed out in order and never freed; an
// object finds its own block again at the next start only by asking for the
// same sizes in the same order, and checks it with its two guard words.
//
// A file shorter than the storage was cut or damaged: it is kept aside whole
// (StoredFileNames::KeepRefusedFile, traced) and a new one takes its place;
// when it cannot be moved aside it is not written over and the storage stays
// in memory. A block of a file written by an earlier run whose guards are
// wrong though it is not blank is damaged state: before the first such block
// is cleared, a copy of the file is kept aside, and the damage is traced.
//
// When the file cannot be opened or mapped, the storage is zeroed ordinary
// memory of the same size (state then lasts only while the program runs).
// A block that does not fit is refused from the storage with an error trace
// and the caller gets zeroed ordinary memory of the asked size instead, so it
// runs on with its defaults; nothing outside the storage is ever handed out.

#include "Common/Qt/cExitWrites.h"
#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QFile;
QT_END_NAMESPACE

class cNonVolatileStorageManager
{
public:
    cNonVolatileStorageManager(const QString& filePath, ULONG sizeOfSRAM, bool clearOnOpen, bool alignTo8);
    virtual ~cNonVolatileStorageManager();
    cNonVolatileStorageManager(const cNonVolatileStorageManager&) = delete;
    cNonVolatileStorageManager& operator=(const cNonVolatileStorageManager&) = delete;

    // The next block of size bytes; never null.
    void* AllocateBBSRAM(std::size_t size);

    // True when both guards hold their expected values. Otherwise the start
    // guard and the data up to the end guard are cleared and the caller writes
    // its defaults and both guards.
    bool AreSentinelsCorrect(UWORD* startGuard, UWORD expectedStart, UWORD* endGuard, UWORD expectedEnd,
                             const char* name);

    // Sets every byte of the storage to 0.
    void Reset();

    // Whether the storage is the mapped file (and so survives a restart).
    bool HasStorage() const { return mMapped; }
    // Whether a block lies wholly inside the mapped storage.
    bool IsInStorage(const void* block, std::size_t size) const;
    ULONG GetSizeOfSRAM() const { return mSizeOfSRAM; }

    // Writes the mapped storage through to its file now; false, with an
    // error trace, when that fails. Also one of the program's exit writes.
    bool Flush();

    // The allocation cursor as an offset from the start of the storage. An
    // owner that must lay a run of blocks out again (a new mixer
    // configuration) remembers the cursor and puts it back; a cursor past the
    // end of the storage is refused.
    std::size_t GetAllocationCursor() const { return mNextFreeOffset; }
    bool SetAllocationCursor(std::size_t offset);

private:
    // A block that did not fit, with the offset it would have had.
    struct sOverflowBlock
    {
        std::size_t mOffset;
        std::size_t mSize;
        std::unique_ptr<unsigned char[]> mBytes;
    };

    void* AllocateOverflow(std::size_t offset, std::size_t size);
    // The offset a handed-out address stands for; false when it is not ours.
    bool OffsetOf(const void* address, std::size_t& offset) const;
    // Zeroes the offsets [from, to) wherever their bytes live.
    void ClearOffsets(std::size_t from, std::size_t to);
    // Whether the stored bytes at the offsets [from, to) are all zero.
    bool IsBlank(std::size_t from, std::size_t to) const;
    // Notes that the guarded block at the offsets [from, to) was checked;
    // false when it overlaps one checked before in this run.
    bool MarkChecked(std::size_t from, std::size_t to);
    // Traces a damaged block; the first also keeps a copy of the file.
    void ReportDamagedBlock(const char* name);

    ULONG mSizeOfSRAM;
    unsigned char* mStartAddress = nullptr;
    std::size_t mNextFreeOffset = 0;
    std::unique_ptr<QFile> mFile;
    bool mAlignTo8;
    bool mMapped = false;
    // The mapped file holds what an earlier run stored (not created, grown
    // or cleared at this open).
    bool mHoldsEarlierState = false;
    int mDamagedBlocks = 0;
    // The guarded blocks checked in this run, by first offset: their ends.
    std::map<std::size_t, std::size_t> mCheckedBlocks;
    std::unique_ptr<unsigned char[]> mMemoryStandIn;
    std::vector<sOverflowBlock> mOverflowBlocks;
    // Registered once the file is mapped; withdrawn first of all, before
    // the storage goes.
    std::unique_ptr<ExitWrites::cExitWrite> mExitWrite;
};
