#include "DedodUri/Core/Hardware/cClockSourceSelector.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Hardware/cClockSourceSelectorDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

cClockSourceSelector::cClockSourceSelector(cClockSourceSelectorDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject("Audio Clock Source", 1, false, false)
    , mDriver(driver)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSource = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool valid = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    if (valid && *mSource > cClockSourceSelectorDriver::cLastClockSource)
    {
        KV_ERR("%s - stored source %u is corrupt, internal clock loaded", GetName(), static_cast<unsigned>(*mSource));
        valid = false;
    }
    if (!valid)
    {
        *mSource = eClockInternal;
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    mDriver->SetClkConfigByte(static_cast<UBYTE>(*mSource));
}

cClockSourceSelector::~cClockSourceSelector()
{
    Unregister();
}

void cClockSourceSelector::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_SOURCE:
    {
        if (!RequirePayload(message, 1, "Clock source"))
            return;
        const UBYTE source = message.GetDataBufferUBYTE(0);
        if (source > cClockSourceSelectorDriver::cLastClockSource)
        {
            KV_ERR("Invalid eClockSource %d refused", source);
            return;
        }
        *mSource = source;
        mDriver->SetClkConfigByte(source);
        InformOtherObjects(message);
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
    {
        mOutMessage.mConnectionId = message.mConnectionId;
        mOutMessage.mDestination = message.mSource;
        mOutMessage.mMethod = M_REPLY_OK;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
        mOutMessage.SetDataBufferUBYTE(1, GetSource());
        SyscallSendMessage(mOutMessage);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cClockSourceSelector::SetStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Clock source status"))
        return;
    cKVNetReader in(message);
    if (in.Byte() != cStatusVersion)
    {
        KV_ERR("cClockSourceSelector - Mismatch version numbers");
        return;
    }
    const UBYTE source = in.Byte();
    if (source > cClockSourceSelectorDriver::cLastClockSource)
    {
        KV_ERR("Invalid eClockSource %d in a status record refused", source);
        return;
    }
    if (source == *mSource)
        return;
    *mSource = source;
    mDriver->SetClkConfigByte(source);
    cKVNetMessage inform(1);
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_SOURCE;
    inform.SetDataBufferUBYTE(0, source);
    InformOtherObjects(inform);
}

void cClockSourceSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod == P_SOURCE)
        SendUBYTE(connectionId, handle, destinationMethod, GetSource());
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
