#include "ZEMCommon/cGigaVOQ.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"

cGigaVOQStatus::cGigaVOQStatus(const char* name, cGigaVOQBase* base)
    : cNetObject(name, GigaVOQProtocol::cStatusParameters, true, false)
    , mLinkFlags(UBYTE(base->GetClockControlByte() & 0x03))
    , mRxRegister(base->GetRxRegisterByte())
    , mTwoBitValue(UBYTE((base->GetThirdRegisterByte() >> 6) & 0x03))
{
}

cGigaVOQStatus::~cGigaVOQStatus()
{
    Unregister();
}

void cGigaVOQStatus::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != GigaVOQProtocol::P_LINK_STATUS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 2, GetName()))
        return;
    mLinkFlags = 0;
    cKVNetReader in(message);
    if (in.Byte() == 0)
        mLinkFlags |= GigaVOQProtocol::cLinkADown;
    if (in.Byte() == 0)
        mLinkFlags |= GigaVOQProtocol::cLinkBDown;
    InformOtherObjects(message);
}

void cGigaVOQStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case GigaVOQProtocol::P_LINK_STATUS:
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(GigaVOQProtocol::cLinkStatusLength);
        mOutMessage.SetDataBufferUBYTE(0, IsLinkAUp() ? 1 : 0);
        mOutMessage.SetDataBufferUBYTE(1, IsLinkBUp() ? 1 : 0);
        mOutMessage.SetDataBufferUBYTE(2, mTwoBitValue);
        SyscallSendMessage(mOutMessage);
        return;
    case GigaVOQProtocol::P_RX_REGISTER:
        SendUBYTE(connectionId, handle, destinationMethod, mRxRegister);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}

cGigaVOQBase::cGigaVOQBase(const char* statusName)
{
    mStatus = new cGigaVOQStatus(statusName, this);
}

cGigaVOQBase::~cGigaVOQBase()
{
    delete mStatus;
}

cGigaVOQDriver::cGigaVOQDriver(cUSBManager* manager, UBYTE select, unsigned long long macAddress,
                               const char* statusName)
    : cUSBDriverBase(manager)
    , cGigaVOQBase(statusName)
    , mSelect(select)
    , mMacAddress(macAddress)
{
    AddDriver(cBusPort, cKickInterval);
}

cGigaVOQDriver::~cGigaVOQDriver()
{
    RemoveDriver();
}
