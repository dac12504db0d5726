#include "ZEMCommon/cDravexDriver.h"

#include "ZEMCommon/cDravexDeviceManager.h"
#include "ZEMCommon/cDravexNetObject.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace
{
// Link transfers on the board bus: a four-byte header, then the bytes.
constexpr UBYTE cDravexWriteTransfer = 0x02;
constexpr UBYTE cDravexReadTransfer = 0x03;
constexpr UBYTE cDravexHeadersTransfer = 0x04;
constexpr UBYTE cDravexReceiverReset = 0x05;
constexpr UBYTE cDravexLocalStatusLengths[3] = {10, 7, 7};
} // namespace

cDravexDriver::cDravexDriver(cUSBManager* manager, const char* name, cNonVolatileStorageManager& storage,
                             unsigned long long macAddress, UBYTE port, bool first, bool second)
    : cUSBDriverBase(manager)
    , mPort(port)
{
    std::fill(std::begin(mPadPhantom), std::end(mPadPhantom), cPadPhantomStart);
    std::fill(std::begin(mSampleRates), std::end(mSampleRates), UBYTE(3));
    mNetObject = new cDravexNetObject(storage, this, name);
    const unsigned long long m = macAddress;
    if (!first && !second)
    {
        for (int i = 0; i < cNumberOfMacAddresses; ++i)
            mMacAddresses[i] = m + unsigned(i);
    }
    else if (!first && second)
    {
        mMacAddresses[0] = m;
        mMacAddresses[2] = m + 1;
        mMacAddresses[4] = m + 2;
    }
    else if (first && !second)
    {
        mMacAddresses[0] = m;
        mMacAddresses[1] = m + 1;
    }
    else
        mMacAddresses[1] = m;
}

cDravexDriver::~cDravexDriver()
{
    RemoveDriver();
    delete mNetObject;
}

void cDravexDriver::Initialised()
{
    AddDriver(cBusPort, 1);
}

unsigned long long cDravexDriver::GetMacAddress(int index) const
{
    return index >= 0 && index < cNumberOfMacAddresses ? mMacAddresses[index] : 0;
}

bool cDravexDriver::AnyDevicePresent() const
{
    return mDeviceManager && mDeviceManager->AreAnyDevicesPresent();
}

void cDravexDriver::SetMicPreData(UBYTE input, UBYTE gainCode)
{
    if (input >= DravexLink::cNumberOfInputs)
    {
        KV_ERR("Expander input %d out of range", int(input));
        return;
    }
    mGainCodes[input] = gainCode;
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(UBYTE(input / 8));
}

void cDravexDriver::SetPad(UBYTE input, bool on)
{
    if (input >= DravexLink::cNumberOfInputs)
    {
        KV_ERR("Expander input %d out of range", int(input));
        return;
    }
    const UBYTE bit = UBYTE(1 << (2 * (input % 4) + 1));
    UBYTE& byte = mPadPhantom[input / 4];
    byte = on ? UBYTE(byte | bit) : UBYTE(byte & ~bit);
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(UBYTE(input / 8));
}

void cDravexDriver::SetPhPwr(UBYTE input, bool on)
{
    if (input >= DravexLink::cNumberOfInputs)
    {
        KV_ERR("Expander input %d out of range", int(input));
        return;
    }
    const UBYTE bit = UBYTE(1 << (2 * (input % 4)));
    UBYTE& byte = mPadPhantom[input / 4];
    byte = on ? UBYTE(byte | bit) : UBYTE(byte & ~bit);
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(UBYTE(input / 8));
}

void cDravexDriver::SetSRCBypass(UBYTE input, bool on)
{
    if (input >= DravexLink::cNumberOfDigitalChannels)
    {
        KV_ERR("Expander digital input %d out of range", int(input));
        return;
    }
    mSRCBypass[input] = on;
    if (AnyDevicePresent())
        mDeviceManager->AddSRCBypassMessage(UBYTE(input / 4));
}

void cDravexDriver::SetSampleRate(UBYTE output, UBYTE rate)
{
    if (output >= DravexLink::cNumberOfDigitalChannels || rate > 3)
    {
        KV_ERR("Expander digital output %d rate %d out of range", int(output), int(rate));
        return;
    }
    mSampleRates[output] = rate;
    if (AnyDevicePresent())
        mDeviceManager->AddDigitalOutputSampleRateMessage(UBYTE(output / 4));
}

UBYTE cDravexDriver::GetQOStereoLink(UBYTE pair) const
{
    return GetStereoLink(pair) ? 1 : 0;
}

bool cDravexDriver::GetStereoLink(UBYTE pair) const
{
    return mNetObject && mNetObject->GetStereoLink(pair);
}

UBYTE cDravexDriver::NextMessageID()
{
    return mDeviceManager ? mDeviceManager->NextMessageID() : DravexLink::cNoMessageId;
}

void cDravexDriver::AddMessageToQueue(const UBYTE* message, int length)
{
    if (mDeviceManager)
        mDeviceManager->AddMessageToQueue(message, length);
}

UBYTE cDravexDriver::GetMicPreGainCode(UBYTE input) const
{
    return input < DravexLink::cNumberOfInputs ? mGainCodes[input] : 0;
}

UBYTE cDravexDriver::GetPadPhantomByte(UBYTE index) const
{
    return index < DravexLink::cNumberOfPadPhantomBytes ? mPadPhantom[index] : cPadPhantomStart;
}

bool cDravexDriver::GetSRCBypassFlag(UBYTE input) const
{
    return input < DravexLink::cNumberOfDigitalChannels && mSRCBypass[input];
}

UBYTE cDravexDriver::GetDigitalOutputRate(UBYTE output) const
{
    return output < DravexLink::cNumberOfDigitalChannels ? mSampleRates[output] : 3;
}

bool cDravexDriver::GetLocalLinkFlag(int flag) const
{
    return flag >= 0 && flag < cNumberOfLocalFlags && mLocalFlags[flag];
}

void cDravexDriver::DravexDeviceStatusChanged(UBYTE position)
{
    if (mNetObject)
        mNetObject->DravexDeviceStatusChanged(position);
}

sDiscoveredDravexDevice cDravexDriver::GetDeviceDetails(UBYTE position) const
{
    return mDeviceManager ? mDeviceManager->GetDeviceDetails(position) : sDiscoveredDravexDevice();
}

void cDravexDriver::UpdateCompleteStateSent(UBYTE position)
{
    if (mDeviceManager)
        mDeviceManager->ResetUpdateState(position);
}

void cDravexDriver::Transfer(bool read, const UBYTE* bytes, int length)
{
    mTransferRead = read;
    mTransferLength = UBYTE(std::min(length, cMaxTransfer));
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    if (!mDevice)
        return;
    UBYTE frame[4 + cMaxTransfer] = {0x00, 0, read ? cDravexReadTransfer : cDravexWriteTransfer, mPort};
    int frameLength = 4;
    if (read)
        frame[frameLength++] = mTransferLength;
    else if (bytes)
    {
        std::memcpy(frame + 4, bytes, mTransferLength);
        frameLength += mTransferLength;
    }
    frame[1] = UBYTE(frameLength);
    if (mDevice->Write(frame, frameLength) < frameLength)
        KV_ERR("Error Tx File");
}

void cDravexDriver::SendDravexMessage(const sDravexMessage& message)
{
    const int length = std::min<int>(message.mTransferLength, DravexLink::cMaxTransferLength);
    UBYTE bytes[4 + DravexLink::cMaxTransferLength] = {};
    std::memcpy(bytes + 4, message.mBytes, std::size_t(length));
    Transfer(false, bytes, length + 4);
}

void cDravexDriver::CheckForNewMessage()
{
    Transfer(true, nullptr, 4);
}

void cDravexDriver::ReadDravexMessage(UBYTE length)
{
    Transfer(true, nullptr, length + 5);
}

void cDravexDriver::ReadLocalStatus(UBYTE length)
{
    Transfer(true, nullptr, length + 4);
}

void cDravexDriver::SetEthernetHeaders()
{
    UBYTE headers[4 + 12] = {cDravexHeadersTransfer};
    for (int i = 0; i < 6; ++i)
        headers[4 + i] = UBYTE(mMacAddresses[0] >> (8 * (5 - i)));
    std::fill(headers + 10, headers + 16, UBYTE(0xFF));
    Transfer(false, headers, int(sizeof headers));
}

void cDravexDriver::ResetDravexRx()
{
    const UBYTE reset[5] = {cDravexReceiverReset};
    Transfer(false, reset, int(sizeof reset));
}

void cDravexDriver::ResetDravexTx()
{
    Transfer(true, nullptr, 4);
}

bool cDravexDriver::USBSetup()
{
    switch (mExchangeState)
    {
    case eHeaders:
        SetEthernetHeaders();
        return true;
    case eMessages:
    {
        const bool kicked = mKicked;
        mKicked = false;
        return mDeviceManager && mDeviceManager->SetupUSBMessageIfRequired(kicked);
    }
    case eLocalStatus:
        ReadLocalStatus(UBYTE(cDravexLocalStatusLengths[mReadStep] - 4));
        return true;
    case eReceiverReset:
        ResetDravexRx();
        return true;
    case eFirstRead:
        ResetDravexTx();
        return true;
    default:
        return false;
    }
}

void cDravexDriver::USBReturn()
{
    int read = 0;
    if (mTransferRead && mDevice)
    {
        read = mDevice->Read(mReadBuffer, mTransferLength);
        if (read < 0)
            read = 0;
    }
    switch (mExchangeState)
    {
    case eHeaders:
        mExchangeState = eFirstRead;
        return;
    case eMessages:
        if (mDeviceManager && mTransferRead)
            mDeviceManager->ProcessDravexReturnBytes(mReadBuffer, UBYTE(read));
        if (mResetRequest)
        {
            mResetRequest = false;
            mExchangeState = eHeaders;
        }
        else if (mGetLocalStatusRequest)
        {
            mGetLocalStatusRequest = false;
            mExchangeState = eLocalStatus;
        }
        return;
    case eLocalStatus:
        if (mReadStep < 2)
        {
            ++mReadStep;
            return;
        }
        mReadStep = 0;
        if (read < 6)
        {
            KV_ERR("Local link status of %d bytes ignored", read);
            mExchangeState = eMessages;
            return;
        }
        if (mReadBuffer[4] & 0x07)
        {
            mExchangeState = eReceiverReset;
            return;
        }
        for (int flag = 0; flag < cNumberOfLocalFlags; ++flag)
        {
            const bool on = (mReadBuffer[5] >> flag) & 1;
            if (on != mLocalFlags[flag] && mNetObject)
                mNetObject->DravexLocalStatusChanged();
            mLocalFlags[flag] = on;
        }
        mExchangeState = eMessages;
        return;
    case eReceiverReset:
    case eFirstRead:
        mExchangeState = eMessages;
        return;
    default:
        return;
    }
}
