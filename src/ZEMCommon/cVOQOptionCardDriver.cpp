#include "ZEMCommon/cVOQOptionCardDriver.h"

#include "ZEMCommon/cVOQOptionCardStatus.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>
#include <QThread>

namespace
{
constexpr UBYTE cVOQEEPROMBlock = 0x04;
constexpr UBYTE cVOQControlBlock = 0x01;
constexpr int cVOQMACReplyLength = 12;
constexpr int cVOQStatusReplyLength = 18;
constexpr ULONG cVOQWriteWaitMs = 10;

ULONG VOQ24Bits(const UBYTE* bytes)
{
    return (ULONG(bytes[0]) << 16) | (ULONG(bytes[1]) << 8) | bytes[2];
}
} // namespace

cVOQOptionCardDriver::cVOQOptionCardDriver(cUSBManager* manager, UBYTE select)
    : cOptionCardDriverBase(manager, select)
{
    AddDriver(cBusPort, 1);
}

cVOQOptionCardDriver::~cVOQOptionCardDriver()
{
    RemoveDriver();
    delete mStatusObject;
}

void cVOQOptionCardDriver::Request(eStep step)
{
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    mStep = step;
    mRequestPending = true;
}

void cVOQOptionCardDriver::SetControlBits(UBYTE mask, UBYTE value)
{
    mControlRegister = UBYTE((mControlRegister & ~mask) | (value & mask));
    Request(eConfigurationWrite);
}

void cVOQOptionCardDriver::SetVOQTXConnectionType(UBYTE type)
{
    SetControlBits(0x03, type);
}

void cVOQOptionCardDriver::SetInterfaceMode(UBYTE mode)
{
    SetControlBits(0x0C, UBYTE(mode << 2));
}

void cVOQOptionCardDriver::SetDefaultRXPort(bool port)
{
    SetControlBits(0x10, port ? 0x10 : 0);
}

void cVOQOptionCardDriver::SetPLLEnabled(bool on)
{
    SetControlBits(0x20, on ? 0x20 : 0);
}

void cVOQOptionCardDriver::SetBridgeEnabled(bool on)
{
    SetControlBits(0x40, on ? 0x40 : 0);
}

void cVOQOptionCardDriver::SetEnableRedundant(bool on)
{
    SetControlBits(0x80, on ? 0x80 : 0);
}

void cVOQOptionCardDriver::SetInputRouting(UBYTE routing)
{
    mInputRouting = routing;
    Request(eConfigurationWrite);
}

void cVOQOptionCardDriver::SetMAC(const sVOQMAC& mac)
{
    mMAC = mac;
    Request(eWriteEnableFirst);
    if (mStatusObject)
        mStatusObject->InformMAC(mMAC);
}

sVOQCardStatus cVOQOptionCardDriver::GetVOQStatus()
{
    const sVOQCardStatus last = mCardStatus;
    Request(eStatusRead);
    return last;
}

void cVOQOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber)
{
    if (!mStatusObject)
        mStatusObject = new cVOQOptionCardStatus(storage, this, portNumber);
}

cNetObject* cVOQOptionCardDriver::GetNetObject() const
{
    return mStatusObject;
}

void cVOQOptionCardDriver::SetRecallFilter(bool safe)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(safe);
}

std::vector<UBYTE> cVOQOptionCardDriver::StepFrame() const
{
    using namespace OptionCardFrame;
    switch (mStep)
    {
    case eReadMAC:
        return SlotBoardFrame(mSelect, cReadCard, {0x00, cVOQEEPROMBlock, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0});
    case eWriteEnableFirst:
    case eWriteEnableSecond:
        return SlotBoardFrame(mSelect, cWriteCard, {0x00, cVOQEEPROMBlock, 0x00, 0x06});
    case eWriteDisable:
        return SlotBoardFrame(mSelect, cWriteCard, {0x00, cVOQEEPROMBlock, 0x00, 0x04});
    case eClearProtection:
        return SlotBoardFrame(mSelect, cWriteCard, {0x00, cVOQEEPROMBlock, 0x00, 0x01, 0x00});
    case eWriteMAC:
    {
        std::vector<UBYTE> data = {0x00, cVOQEEPROMBlock, 0x00, 0x02, 0x00, 0x00};
        data.reserve(data.size() + mMAC.mBytes.size());
        data.insert(data.end(), mMAC.mBytes.begin(), mMAC.mBytes.end());
        return SlotBoardFrame(mSelect, cWriteCard, data);
    }
    case eConfigurationWrite:
        return SlotBoardFrame(mSelect, cWriteCard,
                              {0x00, cVOQControlBlock, 0x00, mControlRegister, mInputRouting, mMAC.mBytes[3],
                               mMAC.mBytes[4], mMAC.mBytes[5]});
    case eStatusRead:
        return SlotBoardFrame(mSelect, cReadCard, std::vector<UBYTE>(cVOQStatusReplyLength, 0));
    default:
        return {};
    }
}

int cVOQOptionCardDriver::ReplyLength() const
{
    if (mStep == eReadMAC)
        return cVOQMACReplyLength;
    return mStep == eStatusRead ? cVOQStatusReplyLength : 0;
}

bool cVOQOptionCardDriver::USBSetup()
{
    mReplyExpected = false;
    if (!mRequestPending)
        return false;
    mRequestPending = false;
    const std::vector<UBYTE> frame = StepFrame();
    if (frame.empty())
        return false;
    WriteFrame(frame, "bool cVOQOptionCardDriver::USBSetup()");
    mReplyExpected = true;
    return true;
}

void cVOQOptionCardDriver::HandleReply(const UBYTE* reply, int length)
{
    if (mStep == eReadMAC && length >= cVOQMACReplyLength)
    {
        std::copy(reply + 6, reply + 12, mMAC.mBytes.begin());
        if (reply[9] == 0xFF && reply[10] == 0xFF && reply[11] == 0xFF)
            KV_ERR("VOQ MAC address not set");
    }
    else if (mStep == eStatusRead && length >= cVOQStatusReplyLength)
    {
        mCardStatus.mStatus[0] = reply[4];
        std::copy(reply + 5, reply + 8, mCardStatus.mStatus + 1);
        mCardStatus.mFirstCounter = VOQ24Bits(reply + 8);
        mCardStatus.mSecondCounter = UWORD((reply[11] << 8) | reply[12]);
        mCardStatus.mThirdCounter = VOQ24Bits(reply + 13);
        mFirmware[1] = reply[16];
        mFirmware[0] = reply[17];
        mStatusReceived = true;
    }
}

void cVOQOptionCardDriver::USBReturn()
{
    if (!mReplyExpected)
        return;
    mReplyExpected = false;
    const int length = ReplyLength();
    if (length > 0 && mDevice)
    {
        UBYTE reply[cVOQStatusReplyLength] = {};
        const int read = mDevice->Read(reply, length);
        if (read < length)
            KV_ERR("VOQ step %d reply of %d bytes, %d expected", int(mStep), read, length);
        else
            HandleReply(reply, read);
    }
    if ((mStep == eClearProtection || mStep == eWriteMAC) && mDevice)
        QThread::msleep(cVOQWriteWaitMs);

    eStep next = eNoStep;
    switch (mStep)
    {
    case eReadMAC:
        next = eConfigurationWrite;
        break;
    case eWriteEnableFirst:
        next = eClearProtection;
        break;
    case eWriteEnableSecond:
        next = eWriteMAC;
        break;
    case eWriteDisable:
        next = eReadMAC;
        break;
    case eClearProtection:
        next = eWriteEnableSecond;
        break;
    case eWriteMAC:
        next = eWriteDisable;
        break;
    case eConfigurationWrite:
        next = mStatusReceived ? eNoStep : eStatusRead;
        break;
    default:
        break;
    }
    if (next != eNoStep)
    {
        mStep = next;
        mRequestPending = true;
    }
}
