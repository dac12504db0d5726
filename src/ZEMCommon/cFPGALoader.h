#pragma once

// Programs one FPGA with a bitstream image: either by driving its
// configuration pins through the bus manager (direct mode) or through bus
// transactions to a board register (bus mode). Built on the stack by a unit's
// FPGA programming, which reads the result after construction. The wait for
// INIT is bounded: a device that never raises it fails the load.

#include "DedodUri/Hardware/cUSBDriverBase.h"

#include <vector>

class cFPGALoader : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 16;
    static constexpr UWORD cChunk = 512;
    static constexpr int cInitWaitLimitMs = 1000;
    static constexpr int cInitReadLimit = 1000;
    static constexpr UBYTE cChunkCommand = 0x0C;

    cFPGALoader(cUSBManager* manager, UBYTE select, const UBYTE* image, ULONG size, bool oddFirstChunk, UBYTE spare,
                bool busMode, UBYTE busRegister, UBYTE readRegister, UBYTE writeCount, UBYTE readCount, UBYTE progPin,
                UBYTE initPin, UBYTE donePin, UBYTE headerByte, UWORD headerWord, UWORD address, UBYTE pinValue);
    ~cFPGALoader() override;

    bool USBSetup() override;
    void USBReturn() override;
    // Sends the next chunk; its size (0 when nothing remains).
    UWORD SendFPGAData();

    bool IsSuccessful() const { return mSuccess; }
    UBYTE GetState() const { return mState; }

private:
    void ProgramDirect();
    void WriteTransaction(UBYTE pinValue);
    void ReadTransaction();
    // The last byte of a read reply; false when the reply fell short.
    bool ReadReplyLastByte(UBYTE& last);
    std::vector<UBYTE> Transaction(bool write, UBYTE pinValue) const;
    void Write(const std::vector<UBYTE>& bytes);

    UBYTE mSelect;
    const UBYTE* mImage;
    ULONG mSize;
    bool mOddFirstChunk;
    bool mBusMode;
    UBYTE mBusRegister;
    UBYTE mReadRegister;
    UBYTE mWriteCount;
    UBYTE mReadCount;
    UBYTE mProgPin;
    UBYTE mInitPin;
    UBYTE mDonePin;
    UBYTE mHeaderByte;
    UWORD mAddress;
    UBYTE mPinValue;
    UBYTE mState = 0;
    bool mFirstChunk = true;
    ULONG mOffset = 0;
    bool mSuccess = false;
    int mInitReads = 0;
};

namespace RouterStructures
{
// One coefficient of the router's coefficient RAM: a signed 4.27 gain.
struct sCoeffRAM
{
    SLONG mCoefficient = 0;
};
} // namespace RouterStructures

// Access to a routing FPGA's sequence RAM, coefficient RAM and channel map.
// Its writes are made by its owner's exchange.
//
// A router write is one transaction: the header (total length big-endian,
// the router command, the select byte and, for an odd header, a zero byte),
// ten command bytes (target RAM, a zero byte, start address and data count in
// words big-endian, four zero bytes), then the data big-endian. A transaction
// longer than one transfer goes out in transfers of at most 512 bytes, the
// later ones carrying only the continuing data; with an odd header a sequence
// word may straddle two transfers.
class cFPGARouterUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE cBusPort = 32;
    static constexpr UWORD cMaxTransfer = 512;
    static constexpr UBYTE cRouterCommand = 0x0D;
    static constexpr UWORD cCommandBytes = 10;
    static constexpr UBYTE cSequenceRAMTarget = 1;
    static constexpr UBYTE cCoeffRAMTarget = 2;

    cFPGARouterUSBDriver(cUSBManager* manager, UWORD channels, UBYTE select, UBYTE spare, UWORD coefficientBase,
                         bool oddHeader, UBYTE spare2);
    ~cFPGARouterUSBDriver() override;

    bool USBSetup() override { return false; }
    // False, traced, for an index at or above the channel count.
    bool WriteChannelMap(UWORD index, ULONG word);
    ULONG GetChannelMap(UWORD index) const { return index < mChannels ? mChannelMap[index] : 0; }
    UWORD GetHeaderSize() const { return mHeaderSize; }
    UBYTE GetSelect() const { return mSelect; }
    UWORD GetCoefficientBase() const { return mCoefficientBase; }

    // Writes the channel-count words of the sequence; false, traced, when the
    // sequence is missing or too long for one transaction. No channels: nothing.
    bool UpdateSequenceRAM(const UWORD* sequence);
    // Writes one coefficient at the coefficient RAM base plus the address;
    // false, traced, when that passes the end of the address space.
    bool WriteCoeffRAM(UWORD address, const RouterStructures::sCoeffRAM* coefficient);
    // Writes the bytes as they stand in one transfer; false, traced, when
    // missing, empty or longer than a transfer.
    bool RunTransaction(UBYTE* bytes, UWORD length);

private:
    // Each fills one transfer with sequence words from mNextWord on, ending
    // inside a word (the word-split flag) when the transfer does; the number
    // of words the transfer completes.
    UWORD UpdateSequenceRAMStart(const UWORD* sequence, std::vector<UBYTE>& transfer);
    UWORD UpdateSequenceRAMMiddle(const UWORD* sequence, std::vector<UBYTE>& transfer);
    UWORD UpdateSequenceRAMEnd(UWORD length, const UWORD* sequence, std::vector<UBYTE>& transfer);
    UWORD FillSequenceWords(const UWORD* sequence, std::vector<UBYTE>& transfer, std::size_t end);
    void AppendHeader(std::vector<UBYTE>& transfer, ULONG total, UBYTE target, UWORD address, UWORD count) const;
    bool Write(const std::vector<UBYTE>& bytes);

    UWORD mChannels;
    UBYTE mSelect;
    UWORD mCoefficientBase;
    UWORD mHeaderSize;
    bool mWordSplit = false;
    UWORD mNextWord = 0;
    std::vector<ULONG> mChannelMap;
};
