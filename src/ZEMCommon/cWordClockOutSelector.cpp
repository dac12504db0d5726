#include "ZEMCommon/cWordClockOutSelector.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cWordClockOutSelectorDriver.h"
#include "KVNet/Core/cTrace.h"

const char* cWordClockOutSelector::RateName(UBYTE rate)
{
    static const char* const names[] = {"Off", "44.1kHz", "48kHz", "96kHz"};
    return rate <= eWordClockOut96k ? names[rate] : nullptr;
}

cWordClockOutSelector::cWordClockOutSelector(cWordClockOutSelectorDriver* driver, cNonVolatileStorageManager& storage)
    : cByteStatusObject("Word Clock Out", 1, false, false)
    , mDriver(driver)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRate = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const bool valid = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    if (!valid || *mRate == eWordClockOutOff || *mRate > eWordClockOut96k)
    {
        if (valid)
            KV_ERR("%s - stored rate %u has no hardware setting, 96kHz loaded", GetName(), unsigned(*mRate));
        *mRate = eWordClockOut96k;
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    if (mDriver)
        mDriver->SetWordClkOutConfigByte(GetRate());
}

cWordClockOutSelector::~cWordClockOutSelector()
{
    Unregister();
}

bool cWordClockOutSelector::RunningRate(UBYTE requested, UBYTE& rate)
{
    if (requested > eWordClockOut96k)
    {
        KV_ERR("Invalid eWordClockOut %d refused", requested);
        return false;
    }
    rate = requested == eWordClockOutOff ? UBYTE(eWordClockOut96k) : requested;
    return true;
}

void cWordClockOutSelector::Store(UBYTE rate)
{
    *mRate = rate;
    if (mDriver)
        mDriver->SetWordClkOutConfigByte(rate);
}

void cWordClockOutSelector::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cRateMethod:
    {
        if (!RequirePayload(message, 1, "Word clock out rate"))
            return;
        const UBYTE requested = message.GetDataBufferUBYTE(0);
        UBYTE rate = 0;
        if (!RunningRate(requested, rate))
            return;
        Store(rate);
        // "Off" runs as 96kHz: everyone, the sender included, is told so.
        if (rate != requested)
            InformSubscribersUBYTE(cRateMethod, rate);
        else
            InformOtherObjects(message);
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyByteStatus(message, GetRate());
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cWordClockOutSelector::SetStatus(const cKVNetMessage& message)
{
    UBYTE requested = 0;
    UBYTE rate = 0;
    if (!ReadByteStatus(message, "Word clock out status", "cWordClockOutSelector - Mismatch version numbers",
                        requested) ||
        !RunningRate(requested, rate) || rate == GetRate())
        return;
    Store(rate);
    InformSubscribersUBYTE(cRateMethod, rate);
}

void cWordClockOutSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod == cRateMethod)
        SendUBYTE(connectionId, handle, destinationMethod, GetRate());
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
