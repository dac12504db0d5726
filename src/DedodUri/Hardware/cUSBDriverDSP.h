#pragma once

// Command driver of one DSP chip on the hardware bus: a ring of (command word,
// data word) pairs for each of the chip's two cores. Writers only append; an
// exchange with the device sends and retires at most one command per core.
// Without a device nothing is sent and the rings keep the latest commands,
// dropping the oldest without a report.

#include "DedodUri/Hardware/cUSBDriverCommandBase.h"
#include "KVNet/Core/ZeroedEntries.h"

#include <memory>
#include <vector>

struct sDSPCommand
{
    ULONG mCommand = 0;
    ULONG mData = 0;
    bool operator==(const sDSPCommand& other) const { return mCommand == other.mCommand && mData == other.mData; }
};

class cUSBDriverDSP : public cUSBDriverCommandBase
{
public:
    static constexpr int cNumberOfCores = 2;
    static constexpr UWORD cRingEntries = 16384;
    // Bit of a command word that marks a read.
    static constexpr ULONG cReadCommandBit = 0x200000;
    static constexpr int cRequestLength = 26;
    static constexpr UBYTE cBusPort = 16;

    cUSBDriverDSP(cUSBManager* manager, UBYTE dspAddress);
    ~cUSBDriverDSP() override;

    // Appends while online (dropped offline). A full ring gives up its oldest
    // command, which is counted and reported as an overrun.
    void SetDSPCommand(ULONG command, ULONG data, UBYTE core);
    // The last read result of core 0 or 1; 0 for any other core.
    ULONG GetDSPData(UBYTE core) const;

    // With a device, the first half of an exchange; without one, no exchange.
    bool USBSetup() override;
    void USBReturn() override;
    void USBStart();

    // The two halves of an exchange: write the request, read the reply.
    bool CheckDSPCommandBuffers();
    void ExtractDSPCommandBuffer();
    // One core's part of the request (8 bytes at packet) and of the reply.
    void SetDSPCommand(UBYTE core, UBYTE* packet);
    void ExtractDSP(UBYTE core, const ULONG* replyWords);

    UBYTE GetDSPAddress() const { return mDSPAddress; }

    // Ring read-back (for tests and diagnostics); cores other than 0 and 1 read empty.
    int GetNumberOfWaitingCommands(UBYTE core) const;
    // Waiting command i, oldest first.
    sDSPCommand GetWaitingCommand(UBYTE core, int index) const;
    // Returns the waiting commands, oldest first, and retires them.
    std::vector<sDSPCommand> DrainCommands(UBYTE core);
    UWORD GetWriteIndex(UBYTE core) const;
    UWORD GetReadIndex(UBYTE core) const;
    ULONG GetOverrunCount(UBYTE core) const;

private:
    struct sCoreRing
    {
        ZeroedEntries::tEntries<sDSPCommand> mEntries;
        UWORD mWriteIndex = 0;
        UWORD mReadIndex = 0;
        bool mSending = false;
        bool mReadPending = false;
        ULONG mReadResult = 0;
        ULONG mOverruns = 0;
        bool IsEmpty() const { return mWriteIndex == mReadIndex; }
    };

    static UWORD NextIndex(UWORD index) { return static_cast<UWORD>((index + 1) % cRingEntries); }
    bool IsCore(UBYTE core) const { return core < cNumberOfCores; }

    UBYTE mDSPAddress;
    sCoreRing mCores[cNumberOfCores];
    bool mExpectReply = false;
};
