/*
 * Queues command and data pairs for two DSP cores and passes them to the device one exchange at a
 * time. SetDSPCommand appends to a core's ring, USBSetup sends the head of both rings in one
 * request, and USBReturn reads a reply if one is due and retires what was sent. Between the two
 * halves an entry stays at the read index, with mSending and mReadPending recording its state. The
 * mutex is recursive because methods holding it call others that lock it again.
 */
#include "DedodUri/Hardware/cUSBDriverDSP.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

namespace
{
// Works byte by byte, so the result does not depend on the host's byte order: 0x00200001 is stored
// as 01 00 20 00.
void DSPDriverPutLittleEndian(UBYTE* at, ULONG word)
{
    at[0] = static_cast<UBYTE>(word);
    at[1] = static_cast<UBYTE>(word >> 8);
    at[2] = static_cast<UBYTE>(word >> 16);
    at[3] = static_cast<UBYTE>(word >> 24);
}

ULONG DSPDriverGetLittleEndian(const UBYTE* at)
{
    return ULONG(at[0]) | (ULONG(at[1]) << 8) | (ULONG(at[2]) << 16) | (ULONG(at[3]) << 24);
}

// Overruns are reported at the first and then at every doubling, so a ring
// that nobody drains cannot flood the log.
bool DSPDriverIsReportedCount(ULONG count)
{
    // A power of two has a single bit set, so 4 & 3 is 0 and is reported, while 6 & 5 is 4 and is
    // not.
    return (count & (count - 1)) == 0;
}
}

cUSBDriverDSP::cUSBDriverDSP(cUSBManager* manager, UBYTE dspAddress)
    : cUSBDriverCommandBase(manager)
    , mDSPAddress(dspAddress)
{
    for (sCoreRing& ring : mCores)
        ring.mEntries = ZeroedEntries::Make<sDSPCommand>(cRingEntries);
    // Registration comes last, so the rings already exist when the manager first polls this
    // driver.
    AddDriver(cBusPort, 0);
}

cUSBDriverDSP::~cUSBDriverDSP()
{
    RemoveDriver();
}

void cUSBDriverDSP::SetDSPCommand(ULONG command, ULONG data, UBYTE core)
{
    if (!IsCore(core))
    {
        KV_ERR("DSP %d - core %d out of range, command dropped", mDSPAddress, core);
        return;
    }
    QMutexLocker lock(&mMutex);
    if (!mOnline)
        return;
    sCoreRing& ring = mCores[core];
    const UWORD next = NextIndex(ring.mWriteIndex);
    // One slot stays free so that equal indices can only mean an empty ring; a core therefore
    // holds at most 16383 waiting commands.
    if (next == ring.mReadIndex)
    {
        // Full: the oldest command gives way so the ring keeps the latest.
        if (ring.mSending)
        {
            // The oldest command may already be in a request awaiting USBReturn. Clearing both
            // flags stops ExtractDSP from retiring the following command, which has not been sent,
            // or storing a reply for it.
            ring.mSending = false;
            ring.mReadPending = false;
        }
        ring.mReadIndex = NextIndex(ring.mReadIndex);
        ++ring.mOverruns;
        // Without a device nothing drains the ring: keeping the latest
        // commands is then its design, counted but no fault to report.
        if (GetDevice() != nullptr && DSPDriverIsReportedCount(ring.mOverruns))
            KV_ERR("DSP %d core %d - command ring full, oldest command dropped (%lu dropped)", mDSPAddress, core,
                   static_cast<unsigned long>(ring.mOverruns));
    }
    ring.mEntries[ring.mWriteIndex] = sDSPCommand{command, data};
    ring.mWriteIndex = next;
}

ULONG cUSBDriverDSP::GetDSPData(UBYTE core) const
{
    if (!IsCore(core))
        return 0;
    QMutexLocker lock(&mMutex);
    return mCores[core].mReadResult;
}

bool cUSBDriverDSP::USBSetup()
{
    // An exchange needs a device; the desktop system has none.
    if (!mDevice)
        return false;
    return CheckDSPCommandBuffers();
}

void cUSBDriverDSP::USBReturn()
{
    ExtractDSPCommandBuffer();
}

void cUSBDriverDSP::USBStart()
{
    cUSBDriverBase::USBStart();
}

// Fills one core's eight bytes from the entry at the read index without retiring it; ExtractDSP
// does that later. An empty ring contributes zeros and clears mSending, so the other half of the
// exchange leaves this core alone.
void cUSBDriverDSP::SetDSPCommand(UBYTE core, UBYTE* packet)
{
    if (!IsCore(core))
        return;
    QMutexLocker lock(&mMutex);
    sCoreRing& ring = mCores[core];
    ULONG command = 0;
    ULONG data = 0;
    if (ring.IsEmpty())
    {
        ring.mSending = false;
    }
    else
    {
        ring.mSending = true;
        if (mOnline)
        {
            const sDSPCommand& entry = ring.mEntries[ring.mReadIndex];
            command = entry.mCommand;
            data = entry.mData;
            if (command & cReadCommandBit)
                ring.mReadPending = true;
        }
    }
    // One pending read on either core makes the whole exchange expect a reply.
    if (ring.mReadPending)
        mExpectReply = true;
    DSPDriverPutLittleEndian(packet, command);
    DSPDriverPutLittleEndian(packet + 4, data);
}

bool cUSBDriverDSP::CheckDSPCommandBuffers()
{
    QMutexLocker lock(&mMutex);
    mExpectReply = false;
    UBYTE request[cRequestLength] = {};
    // Both cores are filled in before the header because they decide mExpectReply, which
    // request[8] depends on. Core 0 takes bytes 10 to 17 and core 1 bytes 18 to 25, which fills
    // the 26-byte request.
    SetDSPCommand(0, request + 10);
    SetDSPCommand(1, request + 18);
    if (mCores[0].IsEmpty() && mCores[1].IsEmpty())
    {
        if (!mOnline)
            mOffline = true;
        return false;
    }
    request[1] = cRequestLength;
    request[2] = 2;
    request[6] = 16;
    request[7] = mDSPAddress;
    request[8] = mExpectReply ? 0x40 : 0x41;
    if (mDevice && mDevice->Write(request, cRequestLength) != cRequestLength)
        KV_ERR("Error Tx File - %s", mDevice->ErrorText());
    // True even when no reply data is expected, since the second half of the exchange must still
    // run to retire the sent entries.
    return true;
}

void cUSBDriverDSP::ExtractDSP(UBYTE core, const ULONG* replyWords)
{
    if (!IsCore(core))
        return;
    QMutexLocker lock(&mMutex);
    sCoreRing& ring = mCores[core];
    // A command appended to an empty ring after the request was built has not been sent; mSending
    // is still false for it, so it stays queued for the next exchange.
    if (!ring.mSending || ring.IsEmpty())
        return;
    if (ring.mReadPending)
    {
        // The reply carries one word for each core, so the result is picked by core number and
        // stays readable through GetDSPData until the next read replaces it.
        ring.mReadResult = replyWords[core];
        ring.mReadPending = false;
    }
    ring.mReadIndex = NextIndex(ring.mReadIndex);
}

void cUSBDriverDSP::ExtractDSPCommandBuffer()
{
    QMutexLocker lock(&mMutex);
    ULONG reply[cNumberOfCores] = {0, 0};
    if (mExpectReply)
    {
        UBYTE bytes[8] = {};
        const int got = mDevice ? mDevice->Read(bytes, sizeof bytes) : -1;
        if (got != static_cast<int>(sizeof bytes))
            KV_ERR("DSP %d - short reply (%d bytes)", mDSPAddress, got);
        reply[0] = DSPDriverGetLittleEndian(bytes);
        reply[1] = DSPDriverGetLittleEndian(bytes + 4);
    }
    ExtractDSP(0, reply);
    ExtractDSP(1, reply);
}

int cUSBDriverDSP::GetNumberOfWaitingCommands(UBYTE core) const
{
    if (!IsCore(core))
        return 0;
    QMutexLocker lock(&mMutex);
    const sCoreRing& ring = mCores[core];
    // The ring size is added so a wrapped write index still counts correctly: write 2 and read
    // 16380 give 6.
    return (ring.mWriteIndex + cRingEntries - ring.mReadIndex) % cRingEntries;
}

sDSPCommand cUSBDriverDSP::GetWaitingCommand(UBYTE core, int index) const
{
    if (!IsCore(core) || index < 0 || index >= GetNumberOfWaitingCommands(core))
        return sDSPCommand();
    QMutexLocker lock(&mMutex);
    const sCoreRing& ring = mCores[core];
    return ring.mEntries[(ring.mReadIndex + index) % cRingEntries];
}

std::vector<sDSPCommand> cUSBDriverDSP::DrainCommands(UBYTE core)
{
    std::vector<sDSPCommand> commands;
    if (!IsCore(core))
        return commands;
    QMutexLocker lock(&mMutex);
    sCoreRing& ring = mCores[core];
    while (!ring.IsEmpty())
    {
        commands.push_back(ring.mEntries[ring.mReadIndex]);
        ring.mReadIndex = NextIndex(ring.mReadIndex);
    }
    // Nothing is left in flight after a drain, so a later ExtractDSP must not retire a command
    // appended since.
    ring.mSending = false;
    return commands;
}

UWORD cUSBDriverDSP::GetWriteIndex(UBYTE core) const
{
    QMutexLocker lock(&mMutex);
    return IsCore(core) ? mCores[core].mWriteIndex : UWORD(0);
}

UWORD cUSBDriverDSP::GetReadIndex(UBYTE core) const
{
    QMutexLocker lock(&mMutex);
    return IsCore(core) ? mCores[core].mReadIndex : UWORD(0);
}

ULONG cUSBDriverDSP::GetOverrunCount(UBYTE core) const
{
    QMutexLocker lock(&mMutex);
    return IsCore(core) ? mCores[core].mOverruns : ULONG(0);
}
