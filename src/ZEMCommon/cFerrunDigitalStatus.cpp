#include "ZEMCommon/cFerrunDigitalStatus.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cTrace.h"

cFerrunDigitalStatus::cFerrunDigitalStatus(const char* name, const sKind& kind, cNonVolatileStorageManager& storage,
                                           UBYTE number)
    : cByteStatusObject(name, 1, false, false)
    , mKind(kind)
    , mNumber(number)
{
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mValue = storage.AllocateBBSRAM(std::size_t(mKind.mValueSize));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName()))
    {
        Store(mKind.mDefault);
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
}

void cFerrunDigitalStatus::Start()
{
    const ULONG stored = mKind.mValueSize == 1 ? *static_cast<UBYTE*>(mValue) : *static_cast<ULONG*>(mValue);
    UBYTE value = mKind.mDefault;
    if (stored > 0xFF || !Accept(UBYTE(stored), value))
    {
        KV_ERR("%s - stored %s %u is corrupt, default loaded", GetName(), mKind.mWhat, unsigned(stored));
        value = mKind.mDefault;
    }
    Store(value);
    HandToDriver(value);
}

cFerrunDigitalStatus::~cFerrunDigitalStatus()
{
    Unregister();
}

UBYTE cFerrunDigitalStatus::Value() const
{
    return mKind.mValueSize == 1 ? *static_cast<const UBYTE*>(mValue) : UBYTE(*static_cast<const ULONG*>(mValue));
}

void cFerrunDigitalStatus::Store(UBYTE value)
{
    if (mKind.mValueSize == 1)
        *static_cast<UBYTE*>(mValue) = value;
    else
        *static_cast<ULONG*>(mValue) = value;
}

void cFerrunDigitalStatus::Recall(const cKVNetMessage& message)
{
    UBYTE received = 0;
    UBYTE value = 0;
    if (!ReadByteStatus(message, mKind.mWhat, "Mismatched version numbers", received) || !Accept(received, value))
        return;
    if (value == Value())
    {
        if (mKind.mSameRecallChanges)
            mChanged = true;
        return;
    }
    mChanged = true;
    Store(value);
    HandToDriver(value);
    InformSubscribersUBYTE(cValueMethod, value);
}

void cFerrunDigitalStatus::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cValueMethod:
    {
        UBYTE value = 0;
        if (!RequirePayload(message, 1, mKind.mWhat) || !Accept(message.GetDataBufferUBYTE(0), value))
            return;
        mChanged = true;
        Store(value);
        HandToDriver(value);
        InformOtherObjects(message);
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        Recall(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            Recall(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyByteStatus(message, Value());
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        mChanged = true;
        Store(mKind.mDefault);
        HandToDriver(mKind.mDefault);
        InformSubscribersUBYTE(cValueMethod, mKind.mDefault);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChanged)
            ReplyFail(message);
        else
            ReplyByteStatus(message, Value());
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!RequirePayload(message, 1, mKind.mWhat))
            return;
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cFerrunDigitalStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod == cValueMethod)
        SendUBYTE(connectionId, handle, destinationMethod, Value());
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
