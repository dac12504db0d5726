#pragma once

// One command ring of an FPGA signal processor: entries of an address and up
// to six data words for consecutive addresses. Preallocated, so appending
// never allocates.

#include "KVNet/Core/ZeroedEntries.h"
#include "KVNet/Core/KVTypes.h"

#include <memory>
#include <vector>

enum eFPGAProcessors : UBYTE
{
    eFPGAMixer = 0,
    eFPGAInputProcessor = 1,
    eFPGAMixProcessor = 2,
    eFPGADynamicsProcessor = 3,
    eFPGADelayUnit = 4,
    eFPGASpareProcessor = 5,
};

namespace FPGAProcessors
{
constexpr int cNumberOfProcessors = 6;
constexpr int cMaxDataWords = 6;
// Ring entries and program length (64-bit words) of each processor.
constexpr UWORD cRingEntries[cNumberOfProcessors] = {32768, 32768, 16384, 32768, 512, 512};
constexpr UWORD cProgramWords[cNumberOfProcessors] = {1024, 512, 512, 512, 1472, 64};
}

struct sFDSPCommand
{
    UWORD mAddress = 0;
    ULONG mData[FPGAProcessors::cMaxDataWords] = {};
    UBYTE mCount = 0;
};

class cFDSPCommandBuffer
{
public:
    cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity);
    cFDSPCommandBuffer(const cFDSPCommandBuffer&) = delete;
    cFDSPCommandBuffer& operator=(const cFDSPCommandBuffer&) = delete;

    // Appends (no lock, no online test). More than six words is refused with
    // a report; a full ring gives up its oldest entry, counted and reported
    // (at the first and every doubling) unless told not to.
    void SetFDSPCommand(UWORD address, const ULONG* words, UBYTE count);
    // A ring that nothing drains keeps its latest entries by design: its
    // overruns are still counted, but are no fault to report.
    void SetOverrunsReported(bool reported) { mOverrunsReported = reported; }

    bool BufferNotEmpty() const { return mWriteIndex != mReadIndex; }
    // The entry at the read index.
    UWORD GetOutFDSPCommandAddress() const;
    ULONG GetOutFDSPCommandData(int index) const;
    UBYTE GetOutFDSPCommandNumSequentialDataWrites() const;
    // Retires the entry at the read index.
    void OutFDSPCommandSent();

    eFPGAProcessors GetProcessor() const { return mProcessor; }
    UWORD GetCapacity() const { return mCapacity; }
    UWORD GetWriteIndex() const { return mWriteIndex; }
    UWORD GetReadIndex() const { return mReadIndex; }
    ULONG GetOverrunCount() const { return mOverruns; }

    // Read-back (for tests and diagnostics): waiting entries, oldest first.
    int GetNumberOfEntries() const;
    const sFDSPCommand& GetEntry(int index) const;
    // Returns the waiting entries, oldest first, and retires them.
    std::vector<sFDSPCommand> Drain();

private:
    UWORD Next(UWORD index) const { return static_cast<UWORD>((index + 1u) % mCapacity); }

    eFPGAProcessors mProcessor;
    UWORD mCapacity;
    ZeroedEntries::tEntries<sFDSPCommand> mEntries;
    UWORD mWriteIndex = 0;
    UWORD mReadIndex = 0;
    ULONG mOverruns = 0;
    bool mOverrunsReported = true;
};
