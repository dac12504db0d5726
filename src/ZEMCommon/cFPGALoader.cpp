#include "ZEMCommon/cFPGALoader.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace
{
// One write under the bus lock; false, traced, when the device took less.
// Without a device (the desktop system) nothing leaves and nothing fails.
bool FPGABusWrite(cUSBManager* manager, iUSBDevice* device, const std::vector<UBYTE>& bytes)
{
    QMutexLocker lock(manager ? &manager->Mutex() : nullptr);
    if (!device)
        return true;
    if (device->Write(bytes.data(), int(bytes.size())) < int(bytes.size()))
    {
        KV_ERR("Error Tx File");
        return false;
    }
    return true;
}
} // namespace

cFPGALoader::cFPGALoader(cUSBManager* manager, UBYTE select, const UBYTE* image, ULONG size, bool oddFirstChunk,
                         UBYTE /*spare*/, bool busMode, UBYTE busRegister, UBYTE readRegister, UBYTE writeCount,
                         UBYTE readCount, UBYTE progPin, UBYTE initPin, UBYTE donePin, UBYTE headerByte,
                         UWORD /*headerWord*/, UWORD address, UBYTE pinValue)
    : cUSBDriverBase(manager)
    , mSelect(select)
    , mImage(image)
    , mSize(image ? size : 0)
    , mOddFirstChunk(oddFirstChunk)
    , mBusMode(busMode)
    , mBusRegister(busRegister)
    , mReadRegister(readRegister)
    , mWriteCount(writeCount)
    , mReadCount(readCount)
    , mProgPin(progPin)
    , mInitPin(initPin)
    , mDonePin(donePin)
    , mHeaderByte(headerByte)
    , mAddress(address)
    , mPinValue(pinValue)
{
    AddDriver(cBusPort, 0);
    if (mBusMode)
        USBStart();
    else
        ProgramDirect();
}

cFPGALoader::~cFPGALoader()
{
    RemoveDriver();
}

void cFPGALoader::ProgramDirect()
{
    if (!mManager)
        return;
    mManager->USBSetPortPin(mProgPin, false);
    mManager->USBSetPortPin(mProgPin, true);
    QElapsedTimer waited;
    waited.start();
    while (!mManager->USBGetPortPin(mInitPin))
    {
        if (waited.elapsed() >= cInitWaitLimitMs)
        {
            KV_ERR("FPGA - INIT not high after %d ms, programming failed", cInitWaitLimitMs);
            return;
        }
        QThread::msleep(1);
    }
    USBStart();
    mSuccess = mManager->USBGetPortPin(mDonePin);
    if (!mSuccess)
        KV_ERR("FPGA - programming failed");
}

UWORD cFPGALoader::SendFPGAData()
{
    const ULONG remaining = mSize - mOffset;
    if (remaining == 0)
        return 0;
    const ULONG limit = mFirstChunk && mOddFirstChunk ? cChunk - 1 : cChunk;
    const UWORD size = UWORD(std::min(remaining, limit));
    std::vector<UBYTE> frame = {UBYTE((size + 4) >> 8), UBYTE(size + 4), cChunkCommand, mSelect};
    frame.reserve(frame.size() + size);
    frame.insert(frame.end(), mImage + mOffset, mImage + mOffset + size);
    Write(frame);
    mOffset += size;
    mFirstChunk = false;
    return size;
}

void cFPGALoader::Write(const std::vector<UBYTE>& bytes)
{
    FPGABusWrite(mManager, mDevice, bytes);
}

std::vector<UBYTE> cFPGALoader::Transaction(bool write, UBYTE pinValue) const
{
    const UBYTE count = write ? mWriteCount : mReadCount;
    const int length = std::max<int>(count, mWriteCount) + 10;
    std::vector<UBYTE> bytes(std::size_t(length), 0);
    bytes[0] = UBYTE((count + 10) >> 8);
    bytes[1] = UBYTE(count + 10);
    bytes[2] = 2;
    bytes[6] = count;
    bytes[7] = write ? mBusRegister : mReadRegister;
    bytes[8] = UBYTE(mAddress >> 8);
    if (write)
        bytes[8] |= 1;
    bytes[9] = UBYTE(mAddress);
    bytes[10] = mHeaderByte;
    if (mWriteCount >= 1)
        bytes[std::size_t(mWriteCount + 9)] = pinValue;
    bytes.resize(std::size_t(count + 10));
    return bytes;
}

void cFPGALoader::WriteTransaction(UBYTE pinValue)
{
    Write(Transaction(true, pinValue));
}

void cFPGALoader::ReadTransaction()
{
    Write(Transaction(false, mPinValue));
}

bool cFPGALoader::ReadReplyLastByte(UBYTE& last)
{
    if (!mDevice || mReadCount == 0)
        return false;
    std::vector<UBYTE> reply(mReadCount, 0);
    const int read = mDevice->Read(reply.data(), int(reply.size()));
    if (read < int(reply.size()))
        return false;
    last = reply.back();
    return true;
}

bool cFPGALoader::USBSetup()
{
    if (!mBusMode)
        return SendFPGAData() > 0;
    switch (mState)
    {
    case 0:
        WriteTransaction(UBYTE(mPinValue & ~mProgPin));
        return true;
    case 2:
        WriteTransaction(mPinValue);
        return true;
    case 3:
    case 5:
        ReadTransaction();
        return true;
    case 4:
        SendFPGAData();
        return true;
    case 6:
        return false;
    default:
        KV_ERR("Unknown state");
        return false;
    }
}

void cFPGALoader::USBReturn()
{
    if (!mBusMode)
        return;
    UBYTE last = 0;
    switch (mState)
    {
    case 0:
        mState = 2;
        return;
    case 2:
        mState = 3;
        return;
    case 3:
        if (ReadReplyLastByte(last) && (last & mInitPin))
        {
            mState = 4;
            return;
        }
        if (++mInitReads >= cInitReadLimit)
        {
            KV_ERR("FPGA - INIT not set after %d reads, programming failed", cInitReadLimit);
            mState = 6;
        }
        return;
    case 4:
        if (mOffset >= mSize)
            mState = 5;
        return;
    case 5:
        mSuccess = ReadReplyLastByte(last) && (last & mDonePin);
        mState = 6;
        return;
    default:
        return;
    }
}

cFPGARouterUSBDriver::cFPGARouterUSBDriver(cUSBManager* manager, UWORD channels, UBYTE select, UBYTE /*spare*/,
                                           UWORD coefficientBase, bool oddHeader, UBYTE /*spare2*/)
    : cUSBDriverBase(manager)
    , mChannels(channels)
    , mSelect(select)
    , mCoefficientBase(coefficientBase)
    , mHeaderSize(UWORD((oddHeader ? 1 : 0) + 4))
    , mChannelMap(channels, 0)
{
    AddDriver(cBusPort, 0);
}

cFPGARouterUSBDriver::~cFPGARouterUSBDriver()
{
    RemoveDriver();
}

bool cFPGARouterUSBDriver::WriteChannelMap(UWORD index, ULONG word)
{
    if (index >= mChannels)
    {
        KV_ERR("WriteChannelMap Index %d out of range.", int(index));
        return false;
    }
    mChannelMap[index] = word;
    return true;
}

void cFPGARouterUSBDriver::AppendHeader(std::vector<UBYTE>& transfer, ULONG total, UBYTE target, UWORD address,
                                        UWORD count) const
{
    transfer.push_back(UBYTE(total >> 8));
    transfer.push_back(UBYTE(total));
    transfer.push_back(cRouterCommand);
    transfer.push_back(mSelect);
    if (mHeaderSize > 4)
        transfer.push_back(0);
    const UBYTE command[cCommandBytes] = {
        target, 0, UBYTE(address >> 8), UBYTE(address), UBYTE(count >> 8), UBYTE(count), 0, 0, 0, 0};
    transfer.insert(transfer.end(), command, command + cCommandBytes);
}

bool cFPGARouterUSBDriver::Write(const std::vector<UBYTE>& bytes)
{
    return FPGABusWrite(mManager, mDevice, bytes);
}

UWORD cFPGARouterUSBDriver::FillSequenceWords(const UWORD* sequence, std::vector<UBYTE>& transfer, std::size_t end)
{
    UWORD completed = 0;
    while (transfer.size() < end && mNextWord < mChannels)
    {
        const UWORD word = sequence[mNextWord];
        if (!mWordSplit)
            transfer.push_back(UBYTE(word >> 8));
        if (transfer.size() == end)
        {
            mWordSplit = true;
            break;
        }
        transfer.push_back(UBYTE(word));
        mWordSplit = false;
        ++mNextWord;
        ++completed;
    }
    return completed;
}

UWORD cFPGARouterUSBDriver::UpdateSequenceRAMStart(const UWORD* sequence, std::vector<UBYTE>& transfer)
{
    const ULONG total = ULONG(mHeaderSize) + cCommandBytes + 2 * ULONG(mChannels);
    transfer.clear();
    AppendHeader(transfer, total, cSequenceRAMTarget, 0, mChannels);
    return FillSequenceWords(sequence, transfer, std::min<ULONG>(total, cMaxTransfer));
}

UWORD cFPGARouterUSBDriver::UpdateSequenceRAMMiddle(const UWORD* sequence, std::vector<UBYTE>& transfer)
{
    transfer.clear();
    return FillSequenceWords(sequence, transfer, cMaxTransfer);
}

UWORD cFPGARouterUSBDriver::UpdateSequenceRAMEnd(UWORD length, const UWORD* sequence, std::vector<UBYTE>& transfer)
{
    transfer.clear();
    return FillSequenceWords(sequence, transfer, std::min<UWORD>(length, cMaxTransfer));
}

bool cFPGARouterUSBDriver::UpdateSequenceRAM(const UWORD* sequence)
{
    if (mChannels == 0)
        return true;
    if (!sequence)
    {
        KV_ERR("UpdateSequenceRAM: no sequence");
        return false;
    }
    const ULONG total = ULONG(mHeaderSize) + cCommandBytes + 2 * ULONG(mChannels);
    if (total > 0xFFFF)
    {
        KV_ERR("UpdateSequenceRAM: %d channels are more than one transaction carries", int(mChannels));
        return false;
    }
    mNextWord = 0;
    mWordSplit = false;
    std::vector<UBYTE> transfer;
    transfer.reserve(cMaxTransfer);
    UpdateSequenceRAMStart(sequence, transfer);
    bool written = Write(transfer);
    ULONG remaining = total - transfer.size();
    while (written && remaining > 0)
    {
        if (remaining > cMaxTransfer)
            UpdateSequenceRAMMiddle(sequence, transfer);
        else
            UpdateSequenceRAMEnd(UWORD(remaining), sequence, transfer);
        written = Write(transfer);
        remaining -= transfer.size();
    }
    mWordSplit = false;
    return written;
}

bool cFPGARouterUSBDriver::WriteCoeffRAM(UWORD address, const RouterStructures::sCoeffRAM* coefficient)
{
    if (!coefficient)
    {
        KV_ERR("WriteCoeffRAM: no coefficient");
        return false;
    }
    const ULONG ramAddress = ULONG(mCoefficientBase) + address;
    if (ramAddress > 0xFFFF)
    {
        KV_ERR("WriteCoeffRAM Address %d out of range.", int(address));
        return false;
    }
    const ULONG value = ULONG(coefficient->mCoefficient);
    std::vector<UBYTE> transfer;
    AppendHeader(transfer, ULONG(mHeaderSize) + cCommandBytes + 4, cCoeffRAMTarget, UWORD(ramAddress), 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        transfer.push_back(UBYTE(value >> shift));
    return Write(transfer);
}

bool cFPGARouterUSBDriver::RunTransaction(UBYTE* bytes, UWORD length)
{
    if (!bytes || length == 0 || length > cMaxTransfer)
    {
        KV_ERR("RunTransaction: length %d is not 1 to %d bytes", int(length), int(cMaxTransfer));
        return false;
    }
    return Write(std::vector<UBYTE>(bytes, bytes + length));
}
