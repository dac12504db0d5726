#include "ZEMCommon/cMADIOptionCardStatus.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/iMADIOptionCardControl.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>
#include <string>

cMADIOptionCardStatus::cMADIOptionCardStatus(cNonVolatileStorageManager& storage, iMADIOptionCardControl* driver,
                                             UBYTE portNumber)
    : cOptionCardSettingsObject(PortObjectName(MADIProtocol::cNameFormat, portNumber).c_str(),
                                MADIProtocol::cNumberOfParameters, true, false)
    , mDriver(driver)
{
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSyncSource = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mEnableRedundant = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mAuxBNCMode = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mInputRouting = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mRxConfig = static_cast<sMADIRxConfig*>(storage.AllocateBBSRAM(2 * sizeof(sMADIRxConfig)));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const bool sentinelsCorrect =
        storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName());
    if (!sentinelsCorrect || *mSyncSource > eMADILastSyncSource || *mAuxBNCMode > eMADILastAuxBNCMode)
    {
        if (sentinelsCorrect)
            KV_ERR("%s: stored sync source %u or aux BNC mode %u out of range, settings reset", GetName(),
                   unsigned(*mSyncSource), unsigned(*mAuxBNCMode));
        *mSyncSource = 0;
        *mEnableRedundant = 1;
        *mAuxBNCMode = eMADIAuxBNCModeDefault;
        *mInputRouting = 0;
        mRxConfig[0] = sMADIRxConfig();
        mRxConfig[1] = sMADIRxConfig();
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
    *mAuxBNCMode = MADICommon::KeptAuxBNCMode(UBYTE(*mAuxBNCMode));
    PushToDriver();
}

cMADIOptionCardStatus::~cMADIOptionCardStatus()
{
    Unregister();
}

void cMADIOptionCardStatus::PushToDriver()
{
    if (!mDriver)
        return;
    mDriver->SetSyncSource(UBYTE(*mSyncSource));
    mDriver->SetEnableRedundant(*mEnableRedundant != 0);
    mDriver->SetAuxBNCMode(UBYTE(*mAuxBNCMode));
    mDriver->SetInputRoutingByte(*mInputRouting);
    mDriver->SetMADIRxConfig(mRxConfig[0], 0);
    mDriver->SetMADIRxConfig(mRxConfig[1], 1);
}

bool cMADIOptionCardStatus::SetSyncSource(UBYTE source)
{
    if (source > eMADILastSyncSource)
    {
        KV_ERR("%s: sync source %d out of range", GetName(), int(source));
        return false;
    }
    *mSyncSource = source;
    if (mDriver)
        mDriver->SetSyncSource(source);
    return true;
}

void cMADIOptionCardStatus::SetEnableRedundant(UBYTE on)
{
    *mEnableRedundant = on != 0;
    if (mDriver)
        mDriver->SetEnableRedundant(on != 0);
}

bool cMADIOptionCardStatus::SetAuxBNCMode(UBYTE mode)
{
    if (mode > eMADILastAuxBNCMode)
    {
        KV_ERR("%s: aux BNC mode %d out of range", GetName(), int(mode));
        return false;
    }
    *mAuxBNCMode = MADICommon::KeptAuxBNCMode(mode);
    if (mDriver)
        mDriver->SetAuxBNCMode(UBYTE(*mAuxBNCMode));
    return true;
}

void cMADIOptionCardStatus::SetInputRouting(UBYTE routing)
{
    *mInputRouting = routing;
    if (mDriver)
        mDriver->SetInputRoutingByte(routing);
}

void cMADIOptionCardStatus::SetRxConfigs(const UBYTE* bytes)
{
    for (UBYTE link = 0; link < 2; ++link)
    {
        mRxConfig[link] = MADICommon::ReadRxConfig(bytes + link * MADICommon::cRxConfigLength);
        if (mDriver)
            mDriver->SetMADIRxConfig(mRxConfig[link], link);
    }
}

void cMADIOptionCardStatus::WriteRxConfigs(cKVNetWriter& out) const
{
    UBYTE bytes[MADIProtocol::cRxConfigsLength] = {};
    MADICommon::WriteRxConfig(mRxConfig[0], bytes);
    MADICommon::WriteRxConfig(mRxConfig[1], bytes + MADICommon::cRxConfigLength);
    out.Bytes(bytes, MADIProtocol::cRxConfigsLength);
}

void cMADIOptionCardStatus::ApplyStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, GetName()))
        return;
    cKVNetReader in(message);
    const UBYTE version = in.Byte();
    if (version != MADIProtocol::cStatusVersion && version != MADIProtocol::cOldStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    const bool current = version == MADIProtocol::cStatusVersion;
    if (!RequirePayload(message, current ? MADIProtocol::cStatusLength : MADIProtocol::cOldStatusLength, GetName()))
        return;
    // A record holding a value beyond its range is refused as a whole.
    const UBYTE sync = in.Byte();
    const UBYTE redundant = in.Byte();
    const UBYTE bnc = in.Byte();
    // The old record kept a retired value before the input routing.
    if (!current)
        in.Skip(1);
    const UBYTE routing = in.Byte();
    if (sync > eMADILastSyncSource || bnc > eMADILastAuxBNCMode)
    {
        KV_ERR("%s: status with sync source %d, aux BNC mode %d refused", GetName(), int(sync), int(bnc));
        return;
    }
    SetSyncSource(sync);
    InformSubscribersUBYTE(MADIProtocol::P_SYNC_SOURCE, UBYTE(*mSyncSource));
    SetEnableRedundant(redundant);
    InformSubscribersUBYTE(MADIProtocol::P_ENABLE_REDUNDANT, *mEnableRedundant);
    SetAuxBNCMode(bnc);
    InformSubscribersUBYTE(MADIProtocol::P_AUX_BNC_MODE, UBYTE(*mAuxBNCMode));
    InformSubscribersUBYTE(MADIProtocol::P_RETIRED, 0);
    SetInputRouting(routing);
    InformSubscribersUBYTE(MADIProtocol::P_INPUT_ROUTING, *mInputRouting);
    if (current)
    {
        UBYTE bytes[MADIProtocol::cRxConfigsLength];
        in.Bytes(bytes, MADIProtocol::cRxConfigsLength);
        SetRxConfigs(bytes);
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mMethod = MADIProtocol::P_RX_CONFIGS;
        mOutMessage.mSource = GetHandle();
        mOutMessage.SetLength(MADIProtocol::cRxConfigsLength);
        cKVNetWriter out(mOutMessage);
        WriteRxConfigs(out);
        InformOtherObjects(mOutMessage);
    }
    mChanged = true;
}

void cMADIOptionCardStatus::ReplyStatus(const cKVNetMessage& request)
{
    PrepareReply(request, MADIProtocol::cStatusLength);
    cKVNetWriter out(mOutMessage);
    out.Byte(MADIProtocol::cStatusVersion);
    out.Byte(UBYTE(*mSyncSource));
    out.Byte(*mEnableRedundant);
    out.Byte(UBYTE(*mAuxBNCMode));
    out.Byte(*mInputRouting);
    WriteRxConfigs(out);
    SyscallSendMessage(mOutMessage);
}

void cMADIOptionCardStatus::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case MADIProtocol::P_CARD_STATUS:
        InformOtherObjects(message);
        return;
    case MADIProtocol::P_SYNC_SOURCE:
        if (!RequirePayload(message, 1, GetName()) || !SetSyncSource(message.GetDataBufferUBYTE(0)))
            return;
        mChanged = true;
        InformOtherObjects(message);
        return;
    case MADIProtocol::P_ENABLE_REDUNDANT:
        if (!RequirePayload(message, 1, GetName()))
            return;
        SetEnableRedundant(message.GetDataBufferUBYTE(0));
        mChanged = true;
        InformOtherObjects(message);
        return;
    case MADIProtocol::P_AUX_BNC_MODE:
        if (!RequirePayload(message, 1, GetName()) || !SetAuxBNCMode(message.GetDataBufferUBYTE(0)))
            return;
        mChanged = true;
        // A mode of 2 goes on as the 3 it was kept as.
        message.SetDataBufferUBYTE(0, UBYTE(*mAuxBNCMode));
        InformOtherObjects(message);
        return;
    case MADIProtocol::P_INPUT_ROUTING:
        if (!RequirePayload(message, 1, GetName()))
            return;
        SetInputRouting(message.GetDataBufferUBYTE(0));
        mChanged = true;
        InformOtherObjects(message);
        return;
    case MADIProtocol::P_RX_CONFIGS:
    {
        if (!RequirePayload(message, MADIProtocol::cRxConfigsLength, GetName()))
            return;
        UBYTE bytes[MADIProtocol::cRxConfigsLength];
        cKVNetReader in(message);
        in.Bytes(bytes, MADIProtocol::cRxConfigsLength);
        SetRxConfigs(bytes);
        mChanged = true;
        InformOtherObjects(message);
        return;
    }
    default:
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cMADIOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case MADIProtocol::P_SYNC_SOURCE:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(*mSyncSource));
        return;
    case MADIProtocol::P_ENABLE_REDUNDANT:
        SendUBYTE(connectionId, handle, destinationMethod, *mEnableRedundant);
        return;
    case MADIProtocol::P_AUX_BNC_MODE:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(*mAuxBNCMode));
        return;
    case MADIProtocol::P_INPUT_ROUTING:
        SendUBYTE(connectionId, handle, destinationMethod, *mInputRouting);
        return;
    case MADIProtocol::P_RX_CONFIGS:
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(MADIProtocol::cRxConfigsLength);
        cKVNetWriter out(mOutMessage);
        WriteRxConfigs(out);
        SyscallSendMessage(mOutMessage);
        return;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
