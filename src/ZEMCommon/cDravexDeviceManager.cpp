#include "ZEMCommon/cDravexDeviceManager.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cTrace.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* cDravexCommandNames[DravexLink::eNumberOfCommands] = {
    "Reserved, No Command",
    "Soft Reset",
    "Discovery",
    "Assign ID",
    "Unused",
    "Enter Update Mode",
    "Update Data",
    "Set Device Config",
    "Get Device Status",
    "Mic Pre Settings",
    "Channel Names",
    "Remote MIIM Command",
    "Discovery Reply",
    "Assign ID Reply",
    "Confirmation Message",
    "MIIM Reply",
    "Device Poke",
    "Device Status Message",
    "Channel Names Checksum",
    "Set MAC Address",
    "Set SRC Bypass",
    "Set Digital Output rate",
    "Configure Line Out",
};

constexpr const char* cDravexCardNames[DravexLink::eNumberOfCardTypes] = {
    "Not Fitted", "Mic In",       "Line Out", "Digital In", "Digital Out",
    "Mic In Vyx", "Line Out Vyx", "Reserved", "Reserved",   "Kolbix IO",
};

constexpr cDravexDeviceManager::sDeviceType cDravexDevices[] = {
    {0, "Ferrun Proto", 32, 32, "19"},
    {1, "Ferrun", 32, 32, "19"},
    {4, "Kolbix", 16, 8, "14"},
};

// The images of the program are stand-ins of their size: the sum recorded
// beside them is not theirs, so they never pass the check.
const UBYTE gDravexStandInImage[cDravexDeviceManager::cFirmwareSize] = {};
constexpr char cDravexStandInSHA256[] = "0000000000000000000000000000000000000000000000000000000000000000";

// Bytes a received message must hold for its command to be read.
int DravexRequiredLength(UBYTE command)
{
    switch (command)
    {
    case DravexLink::eConfirmationMessage:
        return 6;
    case DravexLink::eDeviceStatusMessage:
        return 12;
    case DravexLink::eDiscoveryReply:
        return 18;
    default:
        return 4;
    }
}

bool DravexRemovesBroadcastOnReply(UBYTE command)
{
    return command == DravexLink::eAssignID || command == DravexLink::eMicPreSettings ||
           command == DravexLink::eSetSRCBypass || command == DravexLink::eSetDigitalOutputRate ||
           command == DravexLink::eConfigureLineOut;
}

bool DravexIsUpdateMessage(UBYTE command)
{
    return command == DravexLink::eEnterUpdateMode || command == DravexLink::eUpdateData;
}

// The two ASCII digits of a firmware version as a number; -1 for others.
int DravexVersionNumber(UBYTE tens, UBYTE units)
{
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        return -1;
    return (tens - '0') * 10 + (units - '0');
}

void DravexReportEvent(const char* text, bool explicitError)
{
    cEventLogger::Report(explicitError ? EventLogger::eExplicitError : EventLogger::eEvent, text);
}
} // namespace

cDravexDeviceManager::cDravexDeviceManager(iDravexLink* link)
    : mLink(link)
    , mFerrunFirmware{gDravexStandInImage, cFirmwareSize, cDravexStandInSHA256}
    , mKolbixFirmware{gDravexStandInImage, cFirmwareSize, cDravexStandInSHA256}
{
}

cDravexDeviceManager::~cDravexDeviceManager() = default;

void cDravexDeviceManager::SetFirmwareImages(const sDravexFirmwareImage& ferrun, const sDravexFirmwareImage& kolbix)
{
    mFerrunFirmware = ferrun;
    mKolbixFirmware = kolbix;
}

bool cDravexDeviceManager::IsFirmwareImageIntact(const sDravexFirmwareImage& image)
{
    if (!image.mData || !image.mSHA256 || image.mSize == 0)
        return false;
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(image.mData), int(image.mSize));
    const QByteArray sum = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    return sum.compare(QByteArray(image.mSHA256), Qt::CaseInsensitive) == 0;
}

bool cDravexDeviceManager::FirmwareFor(UBYTE typeCode, sDravexFirmwareImage& image) const
{
    if (typeCode == 0 || typeCode == 1)
        image = mFerrunFirmware;
    else if (typeCode == 4)
        image = mKolbixFirmware;
    else
    {
        KV_ERR("Firmware update not supproted for this device.");
        return false;
    }
    if (!IsFirmwareImageIntact(image))
    {
        KV_ERR("Dravex firmware image for device type %d fails its SHA-256 check: not sent", int(typeCode));
        return false;
    }
    return true;
}

UBYTE cDravexDeviceManager::NextMessageID()
{
    QMutexLocker lock(&mQueueMutex);
    mMessageId = mMessageId >= 254 ? 0 : UBYTE(mMessageId + 1);
    return mMessageId;
}

sDravexMessage cDravexDeviceManager::MakeMessage(UBYTE destination, UBYTE command, UBYTE transferLength, SLONG timeout,
                                                 bool withId)
{
    sDravexMessage message;
    message.mBytes[0] = UBYTE(transferLength - 1);
    message.mBytes[1] = destination;
    message.mBytes[2] = withId ? NextMessageID() : DravexLink::cNoMessageId;
    message.mBytes[3] = command;
    message.mTransferLength = transferLength;
    message.mReplyTimeout = timeout;
    return message;
}

void cDravexDeviceManager::AddMessageToQueue(sDravexMessage& message, bool awaitReply)
{
    QMutexLocker lock(&mQueueMutex);
    if (int(mDravexMessageQueue.size()) > cQueueLimit)
    {
        KV_ERR("mDravexMessageQueue is full with %d elements.", cQueueLimit);
        return;
    }
    message.mAwaitReply = awaitReply;
    mDravexMessageQueue.push_back(message);
}

void cDravexDeviceManager::AddMessageToQueue(const UBYTE* bytes, int length)
{
    if (!bytes || length < DravexLink::cPayloadOffset || length > DravexLink::cMessageBytes)
    {
        KV_ERR("Dravex message of %d bytes refused", length);
        return;
    }
    sDravexMessage message;
    std::memcpy(message.mBytes, bytes, std::size_t(length));
    message.mTransferLength = UBYTE(length);
    message.mReplyTimeout = 250;
    AddMessageToQueue(message, false);
}

void cDravexDeviceManager::AddDiscoveryMessage()
{
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eDiscovery, 4, 250, true);
    AddMessageToQueue(message, false);
}

void cDravexDeviceManager::AddDevicePokeMessage()
{
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eDevicePoke, 4, 250, true);
    AddMessageToQueue(message, false);
}

void cDravexDeviceManager::AddAssignIDMessage(unsigned long long macAddress, UBYTE id)
{
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eAssignID, 11, 200, true);
    for (int i = 0; i < 6; ++i)
        message.mBytes[4 + i] = UBYTE(macAddress >> (8 * i));
    message.mBytes[10] = id;
    AddMessageToQueue(message, true);
}

void cDravexDeviceManager::AddEnterUpdateMessage(UBYTE position)
{
    if (position >= DravexLink::cNumberOfPositions)
        return;
    sDravexMessage message = MakeMessage(position, DravexLink::eEnterUpdateMode, 4, 800, true);
    AddMessageToQueue(message, true);
    mUpdateTime.start();
    mUpdateState = 1;
    mUpdatePosition = position;
    mDevices[position].mUpdateState = DravexLink::eUpdating;
    if (mLink)
        mLink->DravexDeviceStatusChanged(position);
}

void cDravexDeviceManager::AddUpdateDataMessage()
{
    if (mUpdateState == 2)
    {
        sDravexMessage message = MakeMessage(mUpdatePosition, DravexLink::eUpdateData, 25, 800, true);
        const ULONG offset = mUpdateImage.mSize - mUpdateRemaining;
        const ULONG address = cFirmwareAddress + offset;
        message.mBytes[4] = 0;
        message.mBytes[5] = 2;
        message.mBytes[6] = UBYTE(address >> 16);
        message.mBytes[7] = UBYTE(address >> 8);
        message.mBytes[8] = UBYTE(address);
        for (int i = 0; i < cUpdateChunk && mUpdateRemaining > 0; ++i)
        {
            message.mBytes[9 + i] = mUpdateImage.mData[mUpdateImage.mSize - mUpdateRemaining];
            --mUpdateRemaining;
        }
        if (mUpdateRemaining == 0)
            mUpdateState = 3;
        AddMessageToQueue(message, true);
        return;
    }
    if (mUpdateState != 3)
        return;
    int outstanding = 0;
    {
        QMutexLocker awaiting(&mAwaitingMutex);
        QMutexLocker queue(&mQueueMutex);
        for (const sDravexMessage& message : mDravexMessagesAwaitingReply)
            outstanding += message.Command() == DravexLink::eUpdateData;
        for (const sDravexMessage& message : mDravexMessageQueue)
            outstanding += message.Command() == DravexLink::eUpdateData;
    }
    if (outstanding > 0)
        return;
    sDravexMessage message = MakeMessage(mUpdatePosition, DravexLink::eUpdateData, 25, 800, true);
    const ULONG address = cFirmwareAddress + mUpdateImage.mSize;
    message.mBytes[4] = 1;
    message.mBytes[5] = 2;
    message.mBytes[6] = UBYTE(address >> 16);
    message.mBytes[7] = UBYTE(address >> 8);
    message.mBytes[8] = UBYTE(address);
    AddMessageToQueue(message, true);
    mDevices[mUpdatePosition].mUpdateState = DravexLink::eUpdateComplete;
    mUpdateComplete[mUpdatePosition] = true;
    mPollInterval = cPollInterval;
    mUpdateState = 0;
}

void cDravexDeviceManager::AddGetDeviceStatusMessage(UBYTE position)
{
    sDravexMessage message = MakeMessage(position, DravexLink::eGetDeviceStatus, 4, 200, true);
    AddMessageToQueue(message, true);
}

void cDravexDeviceManager::AddDeviceResetMessage(UBYTE position)
{
    sDravexMessage message = MakeMessage(position, DravexLink::eSoftReset, 4, 200, true);
    AddMessageToQueue(message, false);
}

void cDravexDeviceManager::AddSetMACMessage(unsigned long long macAddress)
{
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eSetMACAddress, 10, 200, true);
    for (int i = 0; i < 6; ++i)
        message.mBytes[4 + i] = UBYTE(macAddress >> (8 * i));
    AddMessageToQueue(message, false);
}

void cDravexDeviceManager::StopAwaitingRetries(UBYTE command, UBYTE byte4, bool matchDestination, UBYTE destination)
{
    QMutexLocker lock(&mAwaitingMutex);
    for (sDravexMessage& awaiting : mDravexMessagesAwaitingReply)
        if (awaiting.Command() == command && awaiting.mBytes[4] == byte4 &&
            (!matchDestination || awaiting.Destination() == destination))
            awaiting.mRetriesAllowed = 0;
}

void cDravexDeviceManager::AddConfigMessage(UBYTE destination, UBYTE first, UBYTE value)
{
    sDravexMessage message = MakeMessage(destination, DravexLink::eSetDeviceConfig, 6, 200, true);
    message.mBytes[4] = first;
    message.mBytes[5] = value;
    StopAwaitingRetries(DravexLink::eSetDeviceConfig, first, true, destination);
    AddMessageToQueue(message, true);
}

void cDravexDeviceManager::AddLineOutMessage(UBYTE slot)
{
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eConfigureLineOut, 5, 200, true);
    message.mBytes[4] = slot;
    AddMessageToQueue(message, true);
}

void cDravexDeviceManager::AddSettingsMessage(sDravexMessage& message)
{
    {
        QMutexLocker lock(&mQueueMutex);
        for (sDravexMessage& queued : mDravexMessageQueue)
            if (queued.Command() == message.Command() && queued.mBytes[4] == message.mBytes[4])
            {
                const UBYTE id = queued.Id();
                const bool await = queued.mAwaitReply;
                queued = message;
                queued.mBytes[2] = id;
                queued.mAwaitReply = await;
                // The id taken for the new message goes back.
                mMessageId = mMessageId == 0 ? 254 : UBYTE(mMessageId - 1);
                return;
            }
    }
    StopAwaitingRetries(message.Command(), message.mBytes[4], false, 0);
    AddMessageToQueue(message, true);
}

void cDravexDeviceManager::AddMicPreMessage(UBYTE block)
{
    if (block >= DravexLink::cNumberOfInputs / 8)
    {
        KV_ERR("Mic pre block %d out of range", int(block));
        return;
    }
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eMicPreSettings, 15, 200, true);
    if (mLink)
    {
        const UBYTE first = UBYTE(8 * block);
        UBYTE* p = message.mBytes;
        p[4] = block;
        p[5] = mLink->GetMicPreGainCode(UBYTE(first + 7));
        p[6] = mLink->GetMicPreGainCode(UBYTE(first + 6));
        p[7] = mLink->GetPadPhantomByte(UBYTE(2 * block + 1));
        p[8] = mLink->GetMicPreGainCode(UBYTE(first + 5));
        p[9] = mLink->GetMicPreGainCode(UBYTE(first + 4));
        p[10] = mLink->GetMicPreGainCode(UBYTE(first + 3));
        p[11] = mLink->GetMicPreGainCode(UBYTE(first + 2));
        p[12] = mLink->GetPadPhantomByte(UBYTE(2 * block));
        p[13] = mLink->GetMicPreGainCode(UBYTE(first + 1));
        p[14] = mLink->GetMicPreGainCode(first);
    }
    message.mBytes[4] = block;
    AddSettingsMessage(message);
}

void cDravexDeviceManager::AddSRCBypassMessage(UBYTE port)
{
    if (port >= DravexLink::cNumberOfDigitalPorts)
    {
        KV_ERR("Digital input port %d out of range", int(port));
        return;
    }
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eSetSRCBypass, 9, 200, true);
    message.mBytes[4] = port;
    for (int i = 0; i < 4 && mLink; ++i)
        if (mLink->GetSRCBypassFlag(UBYTE(4 * port + i)))
            message.mBytes[5] |= UBYTE(1 << i);
    AddSettingsMessage(message);
}

UBYTE cDravexDeviceManager::GetDigitalOutputRateUBYTEFromEnum(UBYTE rate)
{
    return rate <= 3 ? UBYTE(3 - rate) : 0;
}

void cDravexDeviceManager::AddDigitalOutputSampleRateMessage(UBYTE port)
{
    if (port >= DravexLink::cNumberOfDigitalPorts)
    {
        KV_ERR("Digital output port %d out of range", int(port));
        return;
    }
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::eSetDigitalOutputRate, 9, 200, true);
    UBYTE rates[4] = {3, 3, 3, 3};
    for (int i = 0; i < 4 && mLink; ++i)
        rates[i] = mLink->GetDigitalOutputRate(UBYTE(4 * port + i));
    auto bit = [](UBYTE rate) { return UBYTE(rate <= 3 ? 1 << (3 - rate) : 1); };
    message.mBytes[4] = port;
    message.mBytes[5] =
        UBYTE(GetDigitalOutputRateUBYTEFromEnum(rates[0]) | GetDigitalOutputRateUBYTEFromEnum(rates[1]) << 2 |
              GetDigitalOutputRateUBYTEFromEnum(rates[2]) << 4 | GetDigitalOutputRateUBYTEFromEnum(rates[3]) << 6);
    message.mBytes[6] = UBYTE(bit(rates[3]) << 4 | bit(rates[2]));
    message.mBytes[7] = UBYTE(bit(rates[1]) << 4 | bit(rates[0]));
    for (int i = 0; i < 4; ++i)
        if (rates[i] == 3)
            message.mBytes[8] |= UBYTE(1 << i);
    AddSettingsMessage(message);
}

void cDravexDeviceManager::AddPollForReceivedMessage()
{
    sDravexMessage message = MakeMessage(DravexLink::cAllDevices, DravexLink::ePollMarker, 1, 250, false);
    AddMessageToQueue(message, false);
}

bool cDravexDeviceManager::SetupUSBMessageIfRequired(bool tick)
{
    if (tick)
    {
        if (UpdateRunning() && mUpdateTime.isValid() && mUpdateTime.elapsed() > cUpdateLimitMs)
            DisconnectDevice(mUpdatePosition);

        bool updateFailed = false;
        {
            QMutexLocker lock(&mAwaitingMutex);
            std::vector<sDravexMessage> retries;
            for (auto it = mDravexMessagesAwaitingReply.begin(); it != mDravexMessagesAwaitingReply.end();)
            {
                if (it->mReplyTimer < it->mReplyTimeout)
                {
                    it->mReplyTimer += cTickMs;
                    ++it;
                    continue;
                }
                if (it->mRetryCount < it->mRetriesAllowed && it->mRetriesAllowed != 0)
                {
                    sDravexMessage retry = *it;
                    ++retry.mRetryCount;
                    retries.push_back(retry);
                }
                else if (DravexIsUpdateMessage(it->Command()) && UpdateRunning())
                    updateFailed = true;
                it = mDravexMessagesAwaitingReply.erase(it);
            }
            for (sDravexMessage& retry : retries)
                AddMessageToQueue(retry, true);
        }
        if (updateFailed)
            CancelUpdate();

        if (++mDiscoveryCounter >= cTicksPerDiscovery)
        {
            mDiscoveryCounter = 0;
            if (!UpdateRunning())
                AddDiscoveryMessage();
            mPreviousMac = mNewestMac;
            mNewestMac = 0;
            for (UBYTE position = 0; position < DravexLink::cNumberOfPositions; ++position)
            {
                if (!mDevices[position].mPresent)
                    continue;
                if (mDevices[position].mNoReplyTime >= cNoReplyLimitMs)
                    DisconnectDevice(position);
                else
                    mDevices[position].mNoReplyTime += cNoReplyStepMs;
            }
        }
        if (mLink)
        {
            if (!mLink->GetLocalLinkFlag(0) && !mLink->GetLocalLinkFlag(1))
                DisconnectDevice(0);
            if (!mLink->GetLocalLinkFlag(2) && !mLink->GetLocalLinkFlag(3))
                DisconnectDevice(1);
        }
        if (++mStatusCounter >= cTicksPerStatus)
        {
            for (UBYTE position = 0; position < DravexLink::cNumberOfPositions; ++position)
                if (mDevices[position].mPresent && mDevices[position].mUpdateState != DravexLink::eUpdating)
                    AddGetDeviceStatusMessage(position);
            if (mLink)
                mLink->TriggerGetLocalStatus();
            mStatusCounter = 0;
        }
        if (!UpdateRunning())
            SendQONames();
        if (++mPollCounter >= mPollInterval)
        {
            AddPollForReceivedMessage();
            mPollCounter = 0;
        }
    }

    if (mUpdateState == 2 && GetAwaitingReplySize() <= cMaxInFlightUpdates && GetQueueSize() <= cMaxInFlightUpdates)
        AddUpdateDataMessage();
    if (mSendCounter >= cTransfersBeforeIdle)
    {
        mSendCounter = 0;
        return false;
    }
    if (mReadAgain)
    {
        if (mLink)
            mLink->ReadDravexMessage(1);
        mPendingLength = 0;
        mBodyFlag = false;
        ++mSendCounter;
        return true;
    }
    if (mPendingLength != 0)
    {
        mBodyFlag = true;
        if (mLink)
            mLink->ReadDravexMessage(mPendingLength);
        mPendingLength = 0;
        ++mSendCounter;
        return true;
    }
    sDravexMessage message;
    {
        QMutexLocker lock(&mQueueMutex);
        if (mDravexMessageQueue.empty())
        {
            mSendCounter = 0;
            return false;
        }
        message = mDravexMessageQueue.front();
        mDravexMessageQueue.pop_front();
    }
    mBodyFlag = false;
    if (message.Command() == DravexLink::ePollMarker)
    {
        if (mLink)
            mLink->CheckForNewMessage();
    }
    else
    {
        if (mLink)
            mLink->SendDravexMessage(message);
        if (message.mAwaitReply)
        {
            message.mReplyTimer = 0;
            QMutexLocker lock(&mAwaitingMutex);
            if (int(mDravexMessagesAwaitingReply.size()) > cQueueLimit)
                KV_ERR("mDravexMessagesAwaitingReply is full with %d elements.", cQueueLimit);
            else
                mDravexMessagesAwaitingReply.push_back(message);
        }
    }
    ++mSendCounter;
    return true;
}

void cDravexDeviceManager::ProcessDravexReturnBytes(const UBYTE* bytes, UBYTE count)
{
    if (!bytes)
        return;
    if (!mBodyFlag)
    {
        // A header: byte 3 is the length of the message waiting on the link.
        if (count < 4)
        {
            KV_ERR("Dravex header of %d bytes ignored", int(count));
            return;
        }
        const UBYTE length = bytes[3];
        if (length == 255)
        {
            mReadAgain = true;
            mPendingLength = 0;
            return;
        }
        mReadAgain = false;
        if (length >= DravexLink::cMessageBytes)
        {
            KV_ERR("Dravex message length %d out of range", int(length));
            mPendingLength = 0;
            return;
        }
        mPendingLength = length;
        return;
    }
    mBodyFlag = false;
    const int length = int(count) - DravexLink::cPayloadOffset;
    if (length < DravexLink::cPayloadOffset)
    {
        KV_ERR("Dravex message of %d bytes ignored", length);
        return;
    }
    sDravexMessage reply;
    std::memcpy(reply.mBytes, bytes + DravexLink::cPayloadOffset,
                std::size_t(std::min(length, DravexLink::cMessageBytes)));
    reply.mTransferLength = UBYTE(std::min(length, DravexLink::cMessageBytes));
    const UBYTE command = reply.Command();
    if (length < DravexRequiredLength(command))
    {
        KV_ERR("Dravex %s of %d bytes ignored",
               command < DravexLink::eNumberOfCommands ? cDravexCommandNames[command] : "message", length);
        return;
    }

    if (length > DravexLink::cPayloadOffset)
        for (sDiscoveredDravexDevice& device : mDevices)
            if (device.mPresent && device.mId == reply.mBytes[4])
                device.mNoReplyTime = 0;

    if (command == DravexLink::eConfirmationMessage || command == DravexLink::eDeviceStatusMessage)
    {
        bool matched = false;
        sDravexMessage sent;
        {
            QMutexLocker lock(&mAwaitingMutex);
            for (auto it = mDravexMessagesAwaitingReply.begin(); it != mDravexMessagesAwaitingReply.end();)
            {
                if (it->Id() != reply.Id())
                {
                    ++it;
                    continue;
                }
                matched = true;
                sent = *it;
                if (it->Destination() != DravexLink::cAllDevices || DravexRemovesBroadcastOnReply(it->Command()))
                    it = mDravexMessagesAwaitingReply.erase(it);
                else
                    ++it;
            }
        }
        if (!matched)
            return;
        if (command == DravexLink::eConfirmationMessage)
            ProcessConfirmation(sent);
        else
            ProcessDeviceStatus(reply);
        return;
    }
    if (command == DravexLink::eDiscoveryReply && !UpdateRunning())
        ProcessDiscoveryReply(reply);
}

void cDravexDeviceManager::ProcessDiscoveryReply(const sDravexMessage& reply)
{
    const UBYTE* b = reply.mBytes;
    unsigned long long mac = 0;
    for (int i = 0; i < 6; ++i)
        mac |= static_cast<unsigned long long>(b[4 + i]) << (8 * i);
    const UBYTE reported = b[13];
    if (mLink)
    {
        if (reported == 0 && !mLink->GetLocalLinkFlag(0) && !mLink->GetLocalLinkFlag(1))
            return;
        if (reported == 1 && !mLink->GetLocalLinkFlag(2) && !mLink->GetLocalLinkFlag(3))
            return;
    }
    if (mac == mNewestMac || mac == mPreviousMac)
        return;
    mPreviousMac = mNewestMac;
    mNewestMac = mac;

    if (b[11] < '0')
        return;
    const sDeviceType* type = FindDeviceType(b[10]);
    if (!type)
        return;
    const UBYTE position = reported == 1 ? 1 : 0;
    // A reply naming no position never takes the place of a present device.
    if (mDevices[position].mPresent)
        return;
    sDiscoveredDravexDevice& device = mDevices[position];
    device.mTypeCode = type->mCode;
    device.mId = position;
    device.mReportedPosition = reported;
    device.mPort = reported <= 1 ? reported : DravexLink::cNoPort;
    device.mMacAddress = mac;
    device.mNoReplyTime = 0;
    device.mPresent = true;
    for (int s = 0; s < DravexLink::cSlotsPerDevice; ++s)
    {
        const UBYTE card = b[14 + s];
        device.mCardTypes[s] = card < DravexLink::eNumberOfCardTypes ? card : UBYTE(DravexLink::eNotFitted);
    }
    if (mLink)
        mLink->DravexDeviceStatusChanged(position);
    mUpdateComplete[position] = false;
    AddAssignIDMessage(mac, position);

    const int reportedVersion = DravexVersionNumber(b[11], b[12]);
    const int tableVersion = DravexVersionNumber(UBYTE(type->mFirmware[0]), UBYTE(type->mFirmware[1]));
    sDravexFirmwareImage image;
    if (reportedVersion >= 0 && reportedVersion < tableVersion && FirmwareFor(type->mCode, image))
        AddEnterUpdateMessage(position);
    else
    {
        if (reportedVersion > tableVersion)
        {
            char text[96];
            std::snprintf(text, sizeof text, "Dravex device firmware %c%c is newer than %s: kept", b[11], b[12],
                          type->mFirmware);
            DravexReportEvent(text, false);
        }
        else if (reportedVersion < tableVersion)
            DravexReportEvent("Dravex Device Update Not Sent", false);
        SetupDeviceAtPosition(position);
    }

    if ((b[4] == 0 && b[5] == 0 && b[6] == 0) || (b[4] == 255 && b[5] == 255 && b[6] == 255))
        DravexReportEvent("Discovered device MAC address is not set", true);
}

void cDravexDeviceManager::SetupDeviceAtPosition(UBYTE position)
{
    if (position >= DravexLink::cNumberOfPositions)
        return;
    const sDiscoveredDravexDevice& device = mDevices[position];
    for (UBYTE s = 0; s < DravexLink::cSlotsPerDevice; ++s)
        ConfigureNewCard(UBYTE(DravexLink::cSlotsPerDevice * position + s), device.mCardTypes[s]);
    const sDeviceType* type = FindDeviceType(device.mTypeCode);
    char mac[24];
    std::snprintf(mac, sizeof mac, "%02X:%02X:%02X:%02X:%02X:%02X", unsigned(device.mMacAddress >> 40 & 0xFF),
                  unsigned(device.mMacAddress >> 32 & 0xFF), unsigned(device.mMacAddress >> 24 & 0xFF),
                  unsigned(device.mMacAddress >> 16 & 0xFF), unsigned(device.mMacAddress >> 8 & 0xFF),
                  unsigned(device.mMacAddress & 0xFF));
    KV_DIAG("Found %s %s, MAC Address: %s", position == 0 ? "Exo1" : "Exo2", type ? type->mName : "?", mac);
}

void cDravexDeviceManager::ConfigureNewCard(UBYTE slot, UBYTE cardType)
{
    switch (cardType)
    {
    case DravexLink::eMicIn:
    case DravexLink::eMicInVyx:
    case DravexLink::eKolbixIO:
        AddMicPreMessage(slot);
        return;
    case DravexLink::eLineOut:
    case DravexLink::eLineOutVyx:
        AddLineOutMessage(slot);
        return;
    case DravexLink::eDigitalIn:
        AddSRCBypassMessage(slot);
        return;
    case DravexLink::eDigitalOut:
        AddDigitalOutputSampleRateMessage(slot);
        return;
    default:
        return;
    }
}

void cDravexDeviceManager::ProcessDeviceStatus(const sDravexMessage& reply)
{
    const UBYTE position = reply.mBytes[4];
    if (position >= DravexLink::cNumberOfPositions)
        return;
    sDiscoveredDravexDevice& device = mDevices[position];
    bool changed = false;
    for (UBYTE s = 0; s < DravexLink::cSlotsPerDevice; ++s)
    {
        UBYTE card = reply.mBytes[7 + s];
        if (card >= DravexLink::eNumberOfCardTypes)
        {
            KV_ERR("Dravex card type %d of slot %d out of range", int(card), int(s));
            card = DravexLink::eNotFitted;
        }
        const bool again = card != DravexLink::eNotFitted && (reply.mBytes[11] & (1 << s));
        if (card != device.mCardTypes[s] || again)
            ConfigureNewCard(UBYTE(DravexLink::cSlotsPerDevice * position + s), card);
        changed |= card != device.mCardTypes[s];
        device.mCardTypes[s] = card;
    }
    const UBYTE bits = reply.mBytes[6];
    const bool flags[7] = {(bits & 0x10) != 0, (bits & 0x20) != 0, (bits & 0x40) != 0, (bits & 0x01) != 0,
                           (bits & 0x02) != 0, (bits & 0x04) != 0, (bits & 0x08) != 0};
    bool* fields[7] = {&device.mLocked, &device.mPSU1Good, &device.mPSU2Good, &device.mLinkA,
                       &device.mLinkB,  &device.mFlag2,    &device.mFlag3};
    for (int i = 0; i < 7; ++i)
    {
        changed |= *fields[i] != flags[i];
        *fields[i] = flags[i];
    }
    if (changed && mLink)
        mLink->DravexDeviceStatusChanged(position);
}

void cDravexDeviceManager::ProcessConfirmation(const sDravexMessage& sent)
{
    if (sent.Command() == DravexLink::eEnterUpdateMode)
    {
        if (mUpdateState != 1 || sent.Destination() != mUpdatePosition)
            return;
        if (!FirmwareFor(mDevices[mUpdatePosition].mTypeCode, mUpdateImage))
        {
            mUpdateState = 0;
            return;
        }
        mUpdateState = 2;
        mUpdateRemaining = mUpdateImage.mSize;
        mPollInterval = 1;
        return;
    }
    if (sent.Command() == DravexLink::eUpdateData && sent.mBytes[4] == 0 && (mUpdateState == 2 || mUpdateState == 3))
        AddUpdateDataMessage();
}

sDiscoveredDravexDevice cDravexDeviceManager::GetDeviceDetails(UBYTE position) const
{
    return position < DravexLink::cNumberOfPositions ? mDevices[position] : sDiscoveredDravexDevice();
}

bool cDravexDeviceManager::GetDevicePresent(UBYTE position) const
{
    return position < DravexLink::cNumberOfPositions && mDevices[position].mPresent;
}

bool cDravexDeviceManager::AreAnyDevicesPresent() const
{
    return mDevices[0].mPresent || mDevices[1].mPresent;
}

void cDravexDeviceManager::DisconnectDevice(int position)
{
    if (position < 0 || position >= DravexLink::cNumberOfPositions || !mDevices[position].mPresent)
        return;
    sDiscoveredDravexDevice& device = mDevices[position];
    device.mTypeCode = DravexLink::cNoDeviceType;
    device.mPort = DravexLink::cNoPort;
    device.mPresent = false;
    if (!mUpdateComplete[position])
        device.mUpdateState = DravexLink::eUpdateNone;
    device.mLocked = device.mPSU1Good = device.mPSU2Good = false;
    if (UpdateRunning() && mUpdatePosition == position)
    {
        AddDeviceResetMessage(UBYTE(position));
        CancelUpdate();
    }
    {
        QMutexLocker lock(&mAwaitingMutex);
        for (sDravexMessage& awaiting : mDravexMessagesAwaitingReply)
            if (awaiting.Destination() == position)
                awaiting.mRetriesAllowed = 0;
    }
    if (mLink)
        mLink->DravexDeviceStatusChanged(UBYTE(position));
}

void cDravexDeviceManager::CancelUpdate()
{
    DravexReportEvent("Dravex Device Update Failed", false);
    {
        QMutexLocker lock(&mAwaitingMutex);
        mDravexMessagesAwaitingReply.erase(
            std::remove_if(mDravexMessagesAwaitingReply.begin(), mDravexMessagesAwaitingReply.end(),
                           [](const sDravexMessage& message) { return DravexIsUpdateMessage(message.Command()); }),
            mDravexMessagesAwaitingReply.end());
    }
    mUpdateState = 0;
    mDevices[mUpdatePosition].mUpdateState = DravexLink::eUpdateFailed;
    if (mLink)
        mLink->DravexDeviceStatusChanged(mUpdatePosition);
    mPollInterval = cPollInterval;
}

void cDravexDeviceManager::ResetUpdateState(UBYTE position)
{
    if (position < DravexLink::cNumberOfPositions && mDevices[position].mUpdateState == DravexLink::eUpdateComplete)
        mDevices[position].mUpdateState = DravexLink::eUpdateNone;
    else
        KV_ERR("Attempting to reset from invalid update state");
}

void cDravexDeviceManager::LoadOfflineDravexDevice(UBYTE position)
{
    if (mLink && position < DravexLink::cNumberOfPositions)
        mLink->DravexDeviceStatusChanged(position);
}

void cDravexDeviceManager::GetCommandString(UBYTE command, char* text)
{
    if (!text)
        return;
    const char* name = command < DravexLink::eNumberOfCommands ? cDravexCommandNames[command] : "Invalid Command";
    std::snprintf(text, 32, "%s", name);
}

void cDravexDeviceManager::GetCardDescriptionString(UBYTE card, char* text)
{
    if (!text)
        return;
    const char* name = card < DravexLink::eNumberOfCardTypes ? cDravexCardNames[card] : "Invalid Card ID";
    std::snprintf(text, 16, "%s", name);
}

const cDravexDeviceManager::sDeviceType* cDravexDeviceManager::FindDeviceType(UBYTE code)
{
    for (const sDeviceType& type : cDravexDevices)
        if (type.mCode == code)
            return &type;
    return nullptr;
}

int cDravexDeviceManager::GetNumberOfAudioInputBlocks(int index)
{
    constexpr int count = int(sizeof cDravexDevices / sizeof cDravexDevices[0]);
    return index >= 0 && index < count ? cDravexDevices[index].mInputs / 8 : 0;
}

int cDravexDeviceManager::GetQueueSize() const
{
    QMutexLocker lock(&mQueueMutex);
    return int(mDravexMessageQueue.size());
}

int cDravexDeviceManager::GetAwaitingReplySize() const
{
    QMutexLocker lock(&mAwaitingMutex);
    return int(mDravexMessagesAwaitingReply.size());
}

std::vector<sDravexMessage> cDravexDeviceManager::GetQueue() const
{
    QMutexLocker lock(&mQueueMutex);
    return std::vector<sDravexMessage>(mDravexMessageQueue.begin(), mDravexMessageQueue.end());
}

std::vector<sDravexMessage> cDravexDeviceManager::GetAwaitingReply() const
{
    QMutexLocker lock(&mAwaitingMutex);
    return mDravexMessagesAwaitingReply;
}
