#include "ZEMCommon/cVOQOptionCardStatus.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/iVOQOptionCardControl.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include <cstdio>

namespace
{
namespace VOQ = OptionCardProtocol::VOQStatus;
} // namespace

cVOQOptionCardStatus::cVOQOptionCardStatus(cNonVolatileStorageManager& storage, iVOQOptionCardControl* driver,
                                           UBYTE portNumber)
    : cOptionCardSettingsObject(PortObjectName(VOQ::cNameFormat, portNumber).c_str(), VOQ::cNumberOfParameters, true,
                                false)
    , mDriver(driver)
{
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mDefaultRXPort = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mEnableRedundant = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mInputRoutingMode = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName()) ||
        *mInputRoutingMode > OptionCardProtocol::eVoqLastRoutingMode)
    {
        *mDefaultRXPort = 0;
        *mEnableRedundant = 1;
        *mInputRoutingMode = OptionCardProtocol::eVoqAllInputsFromLink1;
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
    *mDefaultRXPort = *mDefaultRXPort != 0;
    *mEnableRedundant = *mEnableRedundant != 0;
    if (mDriver)
    {
        mDriver->SetDefaultRXPort(*mDefaultRXPort != 0);
        mDriver->SetEnableRedundant(*mEnableRedundant != 0);
    }
    FlushInputRoutingToDriver();
}

cVOQOptionCardStatus::~cVOQOptionCardStatus()
{
    Unregister();
}

void cVOQOptionCardStatus::SetDefaultRXPort(UBYTE port)
{
    *mDefaultRXPort = port != 0;
    mChanged = true;
    if (mDriver)
        mDriver->SetDefaultRXPort(port != 0);
}

void cVOQOptionCardStatus::SetEnableRedundant(UBYTE on)
{
    *mEnableRedundant = on != 0;
    mChanged = true;
    if (mDriver)
        mDriver->SetEnableRedundant(on != 0);
}

bool cVOQOptionCardStatus::SetInputRoutingMode(UBYTE mode)
{
    if (mode > OptionCardProtocol::eVoqLastRoutingMode)
    {
        KV_ERR("Invalid Input Routing Mode: %d", int(mode));
        return false;
    }
    *mInputRoutingMode = mode;
    mChanged = true;
    FlushInputRoutingToDriver();
    return true;
}

void cVOQOptionCardStatus::SetMAC(const sVOQMAC& mac)
{
    if (mDriver)
        mDriver->SetMAC(mac);
}

void cVOQOptionCardStatus::FlushInputRoutingToDriver()
{
    switch (*mInputRoutingMode)
    {
    case OptionCardProtocol::eVoqAllInputsFromLink1:
        if (mDriver)
            mDriver->SetInputRouting(0);
        return;
    case OptionCardProtocol::eVoqSplitInputs:
        if (mDriver)
            mDriver->SetInputRouting(iVOQOptionCardControl::cSplitRouting);
        return;
    default:
        KV_ERR("Invalid Input Routing Mode: %d", int(*mInputRoutingMode));
        return;
    }
}

void cVOQOptionCardStatus::InformMAC(const sVOQMAC& mac)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mMethod = VOQ::P_MAC_ADDRESS;
    mOutMessage.mSource = GetHandle();
    mOutMessage.SetLength(VOQ::cMACLength);
    for (int i = 0; i < VOQ::cMACLength; ++i)
        mOutMessage.SetDataBufferUBYTE(i, mac.mBytes[std::size_t(i)]);
    InformOtherObjects(mOutMessage);
}

void cVOQOptionCardStatus::InformCardStatus()
{
    const sVOQCardStatus status = mDriver ? mDriver->GetVOQStatus() : sVOQCardStatus();
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mMethod = VOQ::P_CARD_STATUS;
    mOutMessage.mSource = GetHandle();
    mOutMessage.SetLength(VOQ::cCardStatusLength);
    cKVNetWriter out(mOutMessage);
    out.Byte(VOQ::cStatusVersion);
    out.Bytes(status.mStatus, 4);
    out.Long(status.mFirstCounter);
    out.Word(status.mSecondCounter);
    out.Long(status.mThirdCounter);
    InformOtherObjects(mOutMessage);
}

void cVOQOptionCardStatus::ActionTick()
{
    if (++mTicks < cTicksPerStatus)
        return;
    mTicks = 0;
    InformCardStatus();
}

void cVOQOptionCardStatus::ApplyStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, VOQ::cStatusLength, GetName()))
        return;
    cKVNetReader in(message);
    if (in.Byte() != VOQ::cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    SetDefaultRXPort(in.Byte());
    InformSubscribersUBYTE(VOQ::P_DEFAULT_RX_PORT, *mDefaultRXPort);
    SetEnableRedundant(in.Byte());
    InformSubscribersUBYTE(VOQ::P_ENABLE_REDUNDANT, *mEnableRedundant);
    // A routing mode that is none is refused; the stored one stays.
    SetInputRoutingMode(in.Byte());
    InformSubscribersUBYTE(VOQ::P_INPUT_ROUTING_MODE, UBYTE(*mInputRoutingMode));
    mChanged = true;
}

void cVOQOptionCardStatus::ReplyStatus(const cKVNetMessage& request)
{
    PrepareReply(request, VOQ::cStatusLength);
    cKVNetWriter out(mOutMessage);
    out.Byte(VOQ::cStatusVersion);
    out.Byte(*mDefaultRXPort);
    out.Byte(*mEnableRedundant);
    out.Byte(*mInputRoutingMode != 0);
    SyscallSendMessage(mOutMessage);
}

void cVOQOptionCardStatus::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case VOQ::P_DEFAULT_RX_PORT:
        if (!RequirePayload(message, 1, GetName()))
            return;
        SetDefaultRXPort(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case VOQ::P_CARD_STATUS:
        InformOtherObjects(message);
        return;
    case VOQ::P_MAC_ADDRESS:
    {
        if (!RequirePayload(message, VOQ::cMACLength, GetName()))
            return;
        if (!cYKBoxIdentificationBase::MayChangeSettings(message, GetName(), "MAC address"))
            return;
        sVOQMAC mac;
        cKVNetReader in(message);
        in.Bytes(mac.mBytes.data(), VOQ::cMACLength);
        SetMAC(mac);
        InformOtherObjects(message);
        return;
    }
    case VOQ::P_ENABLE_REDUNDANT:
        if (!RequirePayload(message, 1, GetName()))
            return;
        SetEnableRedundant(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case VOQ::P_INPUT_ROUTING_MODE:
        if (!RequirePayload(message, 1, GetName()))
            return;
        if (SetInputRoutingMode(message.GetDataBufferUBYTE(0)))
            InformOtherObjects(message);
        return;
    default:
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cVOQOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case VOQ::P_DEFAULT_RX_PORT:
        SendUBYTE(connectionId, handle, destinationMethod, *mDefaultRXPort);
        return;
    case VOQ::P_ENABLE_REDUNDANT:
        SendUBYTE(connectionId, handle, destinationMethod, *mEnableRedundant);
        return;
    case VOQ::P_INPUT_ROUTING_MODE:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(*mInputRoutingMode));
        return;
    case VOQ::P_MAC_ADDRESS:
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(VOQ::cMACLength);
        const sVOQMAC mac = mDriver ? mDriver->GetMAC() : sVOQMAC();
        for (int i = 0; i < VOQ::cMACLength; ++i)
            mOutMessage.SetDataBufferUBYTE(i, mac.mBytes[std::size_t(i)]);
        SyscallSendMessage(mOutMessage);
        return;
    }
    default:
        KV_ERR("No matching method at this level.");
        return;
    }
}
