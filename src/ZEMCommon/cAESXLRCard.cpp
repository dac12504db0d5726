#include "ZEMCommon/cAESXLRCard.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

#include <cstdio>
#include <string>

namespace
{
constexpr int cAESXLRValues = 1 + AESXLRProtocol::cInputs;
} // namespace

cPortBPlusAESXLRNetObject::cPortBPlusAESXLRNetObject(cNonVolatileStorageManager& storage, UBYTE portNumber)
    : cOptionCardSettingsObject(PortObjectName(AESXLRProtocol::cNameFormat, portNumber).c_str(),
                                AESXLRProtocol::cNumberOfParameters, false, false)
{
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mOutputSampleRate = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mSRCBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(AESXLRProtocol::cInputs));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const bool sentinelsCorrect =
        storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName());
    if (!sentinelsCorrect || *mOutputSampleRate > AESXLRProtocol::eLastOutputSampleRate)
    {
        if (sentinelsCorrect)
            KV_ERR("%s: stored output sample rate %u out of range, settings reset", GetName(),
                   unsigned(*mOutputSampleRate));
        *mOutputSampleRate = AESXLRProtocol::eRate96k;
        for (int input = 0; input < AESXLRProtocol::cInputs; ++input)
            mSRCBypass[input] = 0;
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
    for (int input = 0; input < AESXLRProtocol::cInputs; ++input)
        mSRCBypass[input] = mSRCBypass[input] != 0;
}

cPortBPlusAESXLRNetObject::~cPortBPlusAESXLRNetObject()
{
    Unregister();
}

UBYTE cPortBPlusAESXLRNetObject::GetOutputSampleRate() const
{
    QMutexLocker lock(&mMutex);
    return UBYTE(*mOutputSampleRate);
}

bool cPortBPlusAESXLRNetObject::GetSRCBypass(int input) const
{
    QMutexLocker lock(&mMutex);
    return input >= 0 && input < AESXLRProtocol::cInputs && mSRCBypass[input] != 0;
}

bool cPortBPlusAESXLRNetObject::IsDriverUpdatePending() const
{
    QMutexLocker lock(&mMutex);
    return mDriverUpdatePending;
}

void cPortBPlusAESXLRNetObject::ClearDriverUpdatePending()
{
    QMutexLocker lock(&mMutex);
    mDriverUpdatePending = false;
}

UBYTE cPortBPlusAESXLRNetObject::Value(int index) const
{
    return index == 0 ? UBYTE(*mOutputSampleRate) : mSRCBypass[index - 1];
}

void cPortBPlusAESXLRNetObject::SetValue(int index, UBYTE value)
{
    QMutexLocker lock(&mMutex);
    if (index == 0)
        *mOutputSampleRate = value;
    else
        mSRCBypass[index - 1] = UBYTEToBool(value) ? 1 : 0;
    mDriverUpdatePending = true;
}

void cPortBPlusAESXLRNetObject::ApplyStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, AESXLRProtocol::cStatusLength, GetName()))
        return;
    cKVNetReader in(message);
    if (in.Byte() != AESXLRProtocol::cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    // The output sample rate, then the inputs' switches.
    UBYTE values[cAESXLRValues];
    in.Bytes(values, cAESXLRValues);
    const UBYTE rate = values[0];
    if (rate > AESXLRProtocol::eLastOutputSampleRate)
    {
        KV_ERR("%s: status with output sample rate %d refused", GetName(), int(rate));
        return;
    }
    for (int index = 0; index < cAESXLRValues; ++index)
    {
        UBYTE value = values[index];
        if (index > 0)
            value = UBYTEToBool(value) ? 1 : 0;
        if (value == Value(index))
            continue;
        SetValue(index, value);
        InformSubscribersUBYTE(UWORD(AESXLRProtocol::P_OUTPUT_SAMPLE_RATE + index), Value(index));
    }
    mChanged = true;
}

void cPortBPlusAESXLRNetObject::ReplyStatus(const cKVNetMessage& request)
{
    PrepareReply(request, AESXLRProtocol::cStatusLength);
    mOutMessage.SetDataBufferUBYTE(0, AESXLRProtocol::cStatusVersion);
    {
        QMutexLocker lock(&mMutex);
        for (int index = 0; index < cAESXLRValues; ++index)
            mOutMessage.SetDataBufferUBYTE(1 + index, Value(index));
    }
    SyscallSendMessage(mOutMessage);
}

void cPortBPlusAESXLRNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const int index = int(message.mMethod) - int(AESXLRProtocol::P_OUTPUT_SAMPLE_RATE);
    if (index >= 0 && index < cAESXLRValues)
    {
        if (!RequirePayload(message, 1, GetName()))
            return;
        const UBYTE value = message.GetDataBufferUBYTE(0);
        if (index == 0 && value > AESXLRProtocol::eLastOutputSampleRate)
        {
            KV_ERR("%s: output sample rate %d out of range", GetName(), int(value));
            return;
        }
        SetValue(index, value);
        mChanged = true;
        InformOtherObjects(message);
        return;
    }
    if (!HandleStoreMethod(message))
        cNetObject::EntrypointMessage(message);
}

void cPortBPlusAESXLRNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    const int index = int(sourceMethod) - int(AESXLRProtocol::P_OUTPUT_SAMPLE_RATE);
    if (index < 0 || index >= cAESXLRValues)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UBYTE value;
    {
        QMutexLocker lock(&mMutex);
        value = Value(index);
    }
    SendUBYTE(connectionId, handle, destinationMethod, value);
}

cPortBPlusAesXlr::cPortBPlusAesXlr(cUSBManager* manager, UBYTE address, UBYTE select)
    : cOptionCardDriverBase(manager, select)
    , mAddress(address)
{
    AddDriver(cBusPort, 0);
}

cPortBPlusAesXlr::~cPortBPlusAesXlr()
{
    delete mSettings;
    RemoveDriver();
}

void cPortBPlusAesXlr::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber)
{
    if (!mSettings)
        mSettings = new cPortBPlusAESXLRNetObject(storage, portNumber);
}

cNetObject* cPortBPlusAesXlr::GetNetObject() const
{
    return mSettings;
}

void cPortBPlusAesXlr::SetRecallFilter(bool safe)
{
    if (mSettings)
        mSettings->SetRecallFilter(safe);
}

bool cPortBPlusAesXlr::USBSetup()
{
    // The first poll asks for a return step; the card then rests in state 1.
    return mSetupState == 0;
}

void cPortBPlusAesXlr::USBReturn()
{
    if (mSetupState == 0)
        mSetupState = 1;
}
