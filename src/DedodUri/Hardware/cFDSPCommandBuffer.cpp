/*
 * Keeps the commands for one FPGA processor in a fixed ring between a write and a read index.
 * SetFDSPCommand appends; a sender looks at the entry at the read index through the GetOut methods
 * and then calls OutFDSPCommandSent to move on. Nothing here locks, so callers must serialise
 * access.
 */
#include "DedodUri/Hardware/cFDSPCommandBuffer.h"

#include "KVNet/Core/cTrace.h"

// At least two slots are needed because one stays free: with a single slot the next index would
// equal the read index on every append. mEntries is sized from the corrected mCapacity, which must
// therefore stay declared before it.
cFDSPCommandBuffer::cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity)
    : mProcessor(processor)
    , mCapacity(capacity < 2 ? UWORD(2) : capacity)
    , mEntries(ZeroedEntries::Make<sFDSPCommand>(mCapacity))
{
}

void cFDSPCommandBuffer::SetFDSPCommand(UWORD address, const ULONG* words, UBYTE count)
{
    if (count > FPGAProcessors::cMaxDataWords || (count > 0 && !words))
    {
        KV_ERR("FPGAProcessor %d - command of %d data words refused", mProcessor, count);
        return;
    }
    const UWORD next = Next(mWriteIndex);
    if (next == mReadIndex)
    {
        // Full: the oldest entry gives way so the ring keeps the latest.
        mReadIndex = Next(mReadIndex);
        ++mOverruns;
        // Reported at the first and then at every doubling, so an undrained
        // ring cannot flood the log.
        if (mOverrunsReported && (mOverruns & (mOverruns - 1)) == 0)
            KV_ERR("FPGAProcessor %d - command ring full, oldest command dropped (%lu dropped)", mProcessor,
                   static_cast<unsigned long>(mOverruns));
    }
    // Only the first count words are overwritten, so the others may still hold data from an
    // earlier use of the slot; readers must go by mCount.
    sFDSPCommand& entry = mEntries[mWriteIndex];
    entry.mAddress = address;
    for (int i = 0; i < count; ++i)
        entry.mData[i] = words[i];
    entry.mCount = count;
    mWriteIndex = next;
}

UWORD cFDSPCommandBuffer::GetOutFDSPCommandAddress() const
{
    return mEntries[mReadIndex].mAddress;
}

ULONG cFDSPCommandBuffer::GetOutFDSPCommandData(int index) const
{
    if (index < 0 || index >= FPGAProcessors::cMaxDataWords)
        return 0;
    return mEntries[mReadIndex].mData[index];
}

UBYTE cFDSPCommandBuffer::GetOutFDSPCommandNumSequentialDataWrites() const
{
    return mEntries[mReadIndex].mCount;
}

// Does not test for an empty ring, so check BufferNotEmpty first; otherwise the read index passes
// the write index and old slots appear to be waiting.
void cFDSPCommandBuffer::OutFDSPCommandSent()
{
    mReadIndex = Next(mReadIndex);
}

int cFDSPCommandBuffer::GetNumberOfEntries() const
{
    // Adding the capacity keeps the difference positive after a wrap: with capacity 8, write 1 and
    // read 6, (1 + 8 - 6) % 8 gives 3.
    return (mWriteIndex + mCapacity - mReadIndex) % mCapacity;
}

const sFDSPCommand& cFDSPCommandBuffer::GetEntry(int index) const
{
    static const sFDSPCommand empty;
    if (index < 0 || index >= GetNumberOfEntries())
        return empty;
    return mEntries[(mReadIndex + index) % mCapacity];
}

std::vector<sFDSPCommand> cFDSPCommandBuffer::Drain()
{
    std::vector<sFDSPCommand> entries;
    entries.reserve(GetNumberOfEntries());
    while (BufferNotEmpty())
    {
        entries.push_back(mEntries[mReadIndex]);
        OutFDSPCommandSent();
    }
    return entries;
}
