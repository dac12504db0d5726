#include "ZEMCommon/cDravexNetObject.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "ZEMCommon/cDravexDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QSettings>

#include <cstring>

cDravexNetObject::cDravexNetObject(cNonVolatileStorageManager& storage, cDravexDriver* driver, const char* name)
    : cOptionCardSettingsObject(name, cNumberOfParameters, true, false)
    , mDriver(driver)
{
    mChanged = true;
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStereoLinks = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfPairs));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName()))
    {
        ResetBatteryBackedMembers();
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
    for (int pair = 0; pair < cNumberOfPairs; ++pair)
        mStereoLinks[pair] = mStereoLinks[pair] != 0;
}

cDravexNetObject::~cDravexNetObject()
{
    Unregister();
}

void cDravexNetObject::ResetBatteryBackedMembers()
{
    std::memset(mStereoLinks, 0, cNumberOfPairs);
}

void cDravexNetObject::DravexDeviceStatusChanged(UBYTE position)
{
    if (position < DravexLink::cNumberOfPositions)
        mDeviceChanged[position] = true;
}

void cDravexNetObject::SetStereoLink(UBYTE pair, bool linked)
{
    if (pair >= cNumberOfPairs)
        return;
    mStereoLinks[pair] = linked;
    mChanged = true;
}

bool cDravexNetObject::GetStereoLink(UBYTE pair) const
{
    if (pair >= cNumberOfPairs)
    {
        KV_ERR("ChannelPair = %d out-of-range", int(pair));
        return false;
    }
    return mStereoLinks[pair] != 0;
}

sDiscoveredDravexDevice cDravexNetObject::LoadDeviceDetailsFromSettings(UBYTE position) const
{
    const int index = position + (std::strcmp(GetName(), cSurfaceName) == 0 ? 2 : 0);
    sDiscoveredDravexDevice device;
    const QSettings settings;
    device.mPresent = cSettingsDefaults::Read(settings, cSettingsDefaults::FerrunConnectedKey(index)).toBool();
    if (device.mPresent)
    {
        device.mTypeCode = 1;
        device.mLocked = true;
        device.mPSU1Good = true;
        device.mLinkA = true;
    }
    for (int slot = 0; slot < DravexLink::cSlotsPerDevice; ++slot)
    {
        bool ok = false;
        const uint card =
            cSettingsDefaults::Read(settings, cSettingsDefaults::FerrunSlotCardIdKey(index, slot)).toUInt(&ok);
        if (!ok || card >= DravexLink::eNumberOfCardTypes)
        {
            KV_ERR("Ferrun %d slot %d card id setting out of range: not fitted", index, slot);
            continue;
        }
        device.mCardTypes[slot] = UBYTE(card);
    }
    return device;
}

void cDravexNetObject::WriteDeviceStatus(cKVNetMessage& message, UBYTE position, const sDiscoveredDravexDevice& device)
{
    message.SetLength(cDeviceStatusLength);
    message.SetDataBufferUBYTE(0, position);
    message.SetDataBufferULONG(1, ULONG(device.mMacAddress >> 32));
    message.SetDataBufferULONG(5, ULONG(device.mMacAddress));
    message.SetDataBufferUBYTE(9, device.mPresent);
    message.SetDataBufferUBYTE(10, device.mTypeCode);
    message.SetDataBufferUBYTE(11, device.mId);
    message.SetDataBufferUBYTE(12, device.mReportedPosition);
    message.SetDataBufferUBYTE(13, device.mPort);
    message.SetDataBufferUBYTE(14, UBYTE(device.mUpdateState));
    const bool flags[7] = {device.mLocked, device.mPSU1Good, device.mPSU2Good, device.mLinkA,
                           device.mLinkB,  device.mFlag2,    device.mFlag3};
    for (int i = 0; i < 7; ++i)
        message.SetDataBufferUBYTE(15 + i, flags[i]);
    for (int s = 0; s < DravexLink::cSlotsPerDevice; ++s)
        message.SetDataBufferUBYTE(22 + s, device.mCardTypes[s]);
}

void cDravexNetObject::BuildDeviceStatusMessage(UBYTE position)
{
    const sDiscoveredDravexDevice device = LoadDeviceDetailsFromSettings(position);
    WriteDeviceStatus(mOutMessage, position, device);
    if (device.mUpdateState == DravexLink::eUpdateComplete && mDriver)
        mDriver->UpdateCompleteStateSent(position);
}

void cDravexNetObject::BuildLocalStatusMessage()
{
    mOutMessage.SetLength(cLocalStatusLength);
    for (int flag = 0; flag < cLocalStatusLength; ++flag)
        mOutMessage.SetDataBufferUBYTE(flag, mDriver && mDriver->GetLocalLinkFlag(flag));
}

void cDravexNetObject::ActionTick()
{
    for (UBYTE position = 0; position < DravexLink::cNumberOfPositions; ++position)
    {
        if (!mDeviceChanged[position])
            continue;
        mDeviceChanged[position] = false;
        BuildDeviceStatusMessage(position);
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mMethod = UWORD(P_DEVICE_STATUS + position);
        mOutMessage.mSource = GetHandle();
        InformOtherObjects(mOutMessage);
    }
    if (mLocalStatusChanged)
    {
        mLocalStatusChanged = false;
        BuildLocalStatusMessage();
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mMethod = P_LOCAL_STATUS;
        mOutMessage.mSource = GetHandle();
        InformOtherObjects(mOutMessage);
    }
}

void cDravexNetObject::InformPair(UBYTE pair)
{
    InformSubscribersUBYTE(UWORD(P_FIRST_STEREO_LINK + pair), mStereoLinks[pair]);
}

void cDravexNetObject::ReplyStatus(const cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    for (int pair = 0; pair < cNumberOfPairs; ++pair)
        mOutMessage.SetDataBufferUBYTE(1 + pair, mStereoLinks[pair]);
    SyscallSendMessage(mOutMessage);
}

void cDravexNetObject::ApplyStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cStatusLength, GetName()))
        return;
    cKVNetReader in(message);
    if (in.Byte() != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    for (UBYTE pair = 0; pair < cNumberOfPairs; ++pair)
    {
        const UBYTE linked = in.Byte() != 0;
        if (linked == mStereoLinks[pair])
            continue;
        mStereoLinks[pair] = linked;
        InformPair(pair);
    }
    mChanged = true;
}

void cDravexNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_FIRST_STEREO_LINK && method < P_FIRST_STEREO_LINK + cNumberOfPairs)
    {
        if (!RequirePayload(message, 1, GetName()))
            return;
        mStereoLinks[method - P_FIRST_STEREO_LINK] = message.GetDataBufferUBYTE(0) != 0;
        mChanged = true;
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case P_DEVICE_STATUS:
    case P_DEVICE_STATUS + 1:
        // A linked unit's status passes through, when it is whole.
        if (RequirePayload(message, cDeviceStatusLength, GetName()))
            InformOtherObjects(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetBatteryBackedMembers();
        mChanged = true;
        for (UBYTE pair = 0; pair < cNumberOfPairs; ++pair)
            InformPair(pair);
        return;
    default:
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cDravexNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= P_FIRST_STEREO_LINK && sourceMethod < P_FIRST_STEREO_LINK + cNumberOfPairs)
    {
        SendUBYTE(connectionId, handle, destinationMethod, mStereoLinks[sourceMethod - P_FIRST_STEREO_LINK]);
        return;
    }
    if (sourceMethod == P_LOCAL_STATUS && mDriver)
        BuildLocalStatusMessage();
    else if (sourceMethod == P_DEVICE_STATUS || sourceMethod == P_DEVICE_STATUS + 1)
        BuildDeviceStatusMessage(UBYTE(sourceMethod - P_DEVICE_STATUS));
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}
