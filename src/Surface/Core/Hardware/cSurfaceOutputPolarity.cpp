#include "Surface/Core/Hardware/cSurfaceOutputPolarity.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cstring>

cSurfaceOutputPolarity::cSurfaceOutputPolarity(const char* name, cNonVolatileStorageManager& storage,
                                               iSurfaceOutputPolarityMap* map)
    : cNetObject(name, cNumberOfItems, false, false)
    , mMap(map)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mOutputs = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfOutputs));
    mDravexOutputs = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfDravexOutputs));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        std::memset(mOutputs, 0, cNumberOfOutputs);
        std::memset(mDravexOutputs, 0, cNumberOfDravexOutputs);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

cSurfaceOutputPolarity::~cSurfaceOutputPolarity()
{
    Unregister();
}

UBYTE& cSurfaceOutputPolarity::Item(int item)
{
    return item < cNumberOfOutputs ? mOutputs[item] : mDravexOutputs[item - cNumberOfOutputs];
}

UWORD cSurfaceOutputPolarity::MethodOf(int item)
{
    return static_cast<UWORD>(cFirstOutputMethod + item);
}

bool cSurfaceOutputPolarity::GetOutputPolarity(UBYTE socket) const
{
    return socket < cNumberOfOutputs && mOutputs[socket] != 0;
}

bool cSurfaceOutputPolarity::GetDravexPolarity(UBYTE output) const
{
    return output < cNumberOfDravexOutputs && mDravexOutputs[output] != 0;
}

cSurfaceOutputPolarity::tFlags cSurfaceOutputPolarity::GetFlags() const
{
    tFlags flags;
    for (int item = 0; item < cNumberOfItems; ++item)
        flags[item] = Item(item) != 0;
    return flags;
}

bool cSurfaceOutputPolarity::GetDirty() const
{
    return std::any_of(mDirty.begin(), mDirty.end(), [](bool dirty) { return dirty; });
}

void cSurfaceOutputPolarity::SetRecallFilter(bool safe)
{
    mRecallFilter.fill(safe);
}

void cSurfaceOutputPolarity::ChangeItem(int item, bool flag)
{
    Item(item) = BoolToUBYTE(flag);
    mDirty[item] = true;
    if (!mMap)
        return;
    if (item < cNumberOfOutputs)
        mMap->NewSurfaceOutputPolarity(static_cast<UBYTE>(item));
    else
        mMap->NewSurfaceDravexPolarity(static_cast<UBYTE>(item - cNumberOfOutputs));
}

void cSurfaceOutputPolarity::NewSurfaceOutputPolarity(UBYTE socket, bool flag)
{
    if (socket >= cNumberOfOutputs)
    {
        KV_ERR("%s - output socket %d out of range", GetName(), socket);
        return;
    }
    ChangeItem(socket, flag);
}

void cSurfaceOutputPolarity::NewSurfaceDravexPolarity(UBYTE output, bool flag)
{
    if (output >= cNumberOfDravexOutputs)
    {
        KV_ERR("%s - expander output %d out of range", GetName(), output);
        return;
    }
    ChangeItem(cNumberOfOutputs + output, flag);
}

void cSurfaceOutputPolarity::ApplyFlags(const tFlags& flags, bool filtered)
{
    for (int item = 0; item < cNumberOfItems; ++item)
    {
        if (flags[item] == (Item(item) != 0) || (filtered && mRecallFilter[item]))
            continue;
        ChangeItem(item, flags[item]);
        InformSubscribersUBYTE(MethodOf(item), BoolToUBYTE(flags[item]));
    }
}

void cSurfaceOutputPolarity::Reset()
{
    ApplyFlags(tFlags{}, false);
}

bool cSurfaceOutputPolarity::ReadStatus(const cKVNetMessage& message, tFlags& flags)
{
    if (!RequirePayload(message, 1, "Output polarity status"))
        return false;
    cKVNetReader in(message);
    const UBYTE version = in.Byte();
    if (version == cClearedStatusVersion)
    {
        flags.fill(false);
        return true;
    }
    if (version != cStatusVersion)
    {
        KV_ERR("cSurfaceOutputPolarity - Invalid status version: %d", version);
        return false;
    }
    if (!RequirePayload(message, cStatusLength, "Output polarity status"))
        return false;
    for (int item = 0; item < cNumberOfItems; ++item)
        flags[item] = UBYTEToBool(in.Byte());
    return true;
}

void cSurfaceOutputPolarity::SetStatus(const cKVNetMessage& message, bool filtered)
{
    tFlags flags;
    if (ReadStatus(message, flags))
        ApplyFlags(flags, filtered);
}

void cSurfaceOutputPolarity::ReplyStatus(const cKVNetMessage& request, const tFlags& flags)
{
    PrepareReply(request, cStatusLength);
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    for (int item = 0; item < cNumberOfItems; ++item)
        mOutMessage.SetDataBufferUBYTE(1 + item, BoolToUBYTE(flags[item]));
    SyscallSendMessage(mOutMessage);
}

void cSurfaceOutputPolarity::GetStatus(const cKVNetMessage& request)
{
    ReplyStatus(request, GetFlags());
}

void cSurfaceOutputPolarity::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Output polarity tracking"))
        return;
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    mDirty.fill(false);
}

cSurfaceOutputPolarity::tFlags cSurfaceOutputPolarity::MergeUpdate(const tFlags& current, const tFlags& received,
                                                                   const tFlags& dirty)
{
    tFlags merged;
    for (int item = 0; item < cNumberOfItems; ++item)
        merged[item] = dirty[item] ? current[item] : received[item];
    return merged;
}

void cSurfaceOutputPolarity::UpdateCurrentStore(const cKVNetMessage& message)
{
    if (!mTracking)
    {
        GetStatus(message);
        return;
    }
    tFlags received;
    if (!GetDirty() || !ReadStatus(message, received))
    {
        ReplyFail(message);
        return;
    }
    // The merge works on copies: the stored flags and the dirty flags stay as
    // they are, so the next scene of the same update merges against the same
    // changes.
    ReplyStatus(message, MergeUpdate(GetFlags(), received, mDirty));
}

void cSurfaceOutputPolarity::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= cFirstOutputMethod && method < cFirstOutputMethod + cNumberOfItems)
    {
        if (!RequirePayload(message, 1, "Output polarity"))
            return;
        ChangeItem(method - cFirstOutputMethod, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, true);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSurfaceOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod >= cFirstOutputMethod && sourceMethod < cFirstOutputMethod + cNumberOfItems)
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(Item(sourceMethod - cFirstOutputMethod) != 0));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
