/*
 * Answers requests addressed to a controller slot and publishes each slot's status as a parameter
 * of this object. EntrypointMessage sorts requests by method; the handlers find their slot through
 * RequestedManager, and those that change something ask MayChange first. Status leaves by two
 * routes: ActionTick sends it when a manager reports a change, and UpdateNewObject sends it to one
 * object that asks. Replies and status share the one mOutMessage, so each is filled, addressed and
 * sent before the next is begun.
 */
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

#include <cstring>

cIPCtlrManagerHolderBase::cIPCtlrManagerHolderBase(const char* name)
    : cNetObject(name, cNumberOfParameters, true, false)
{
}

cIPCtlrManagerHolderBase::~cIPCtlrManagerHolderBase()
{
    // Unregistering comes first, while the managers a request would reach still exist. If a
    // derived destructor has already called DeleteManagers, the second call finds null slots and
    // does nothing.
    Unregister();
    DeleteManagers();
}

void cIPCtlrManagerHolderBase::DeleteManagers()
{
    for (auto& manager : mLumbraManagers)
        manager.reset();
    for (auto& manager : mFennixManagers)
        manager.reset();
}

// Takes ownership: a manager already in the slot is destroyed by the assignment, and a null one
// empties the slot. A bad type or index returns without a trace and destroys the manager passed
// in, since it came by value.
void cIPCtlrManagerHolderBase::SetManager(eIPControllerManagerType type, UBYTE index,
                                          std::unique_ptr<cIPCtlrManagerBase> manager)
{
    if (index >= cManagersPerType || (type != eIPControllerLumbra && type != eIPControllerFennix))
        return;
    // A manager whose status changes unseen keeps the holder reading on every tick.
    if (manager && !manager->WatchStatus(this))
        mEveryManagerWatched = false;
    (type == eIPControllerLumbra ? mLumbraManagers : mFennixManagers)[index] = std::move(manager);
    // A resting holder would not look at the new manager, so it is woken to pick up a status
    // change already pending there.
    WakeTicks();
}

template<typename tVisit>
void cIPCtlrManagerHolderBase::ForEachManager(tVisit visit)
{
    for (auto& manager : mLumbraManagers)
        if (manager)
            visit(*manager);
    for (auto& manager : mFennixManagers)
        if (manager)
            visit(*manager);
}

// An empty slot also gives null, but without a trace, so callers test the result even for a valid
// type and index. The type is checked first because the final choice takes everything that is not
// Lumbra as Fennix.
cIPCtlrManagerBase* cIPCtlrManagerHolderBase::GetIPCtlrManager(eIPControllerManagerType type, UBYTE index) const
{
    if (type != eIPControllerLumbra && type != eIPControllerFennix)
    {
        KV_ERR("Unknown IP Type");
        return nullptr;
    }
    if (index >= cManagersPerType)
    {
        KV_ERR("Index out of range");
        return nullptr;
    }
    return (type == eIPControllerLumbra ? mLumbraManagers : mFennixManagers)[index].get();
}

cIPCtlrManagerBase* cIPCtlrManagerHolderBase::RequestedManager(const cKVNetMessage& message) const
{
    if (!RequirePayload(message, 2, "IP controller slot"))
        return nullptr;
    // The reader moves on with each call, so the type is taken in a statement of its own. As two
    // arguments of one call, the order of the reads would not be fixed.
    cKVNetReader in(message);
    const auto type = static_cast<eIPControllerManagerType>(in.Byte());
    return GetIPCtlrManager(type, in.Byte());
}

bool cIPCtlrManagerHolderBase::MayChange(const cKVNetMessage& message) const
{
    return cYKBoxIdentificationBase::MayChangeSettings(message, GetName(),
                                                       "request " + std::to_string(message.mMethod));
}

void cIPCtlrManagerHolderBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case eSetTargetHostName:
        SetTargetHostName(message);
        return;
    case eGetTargetHostName:
        GetTargetHostName(message);
        return;
    case eSetNetworkSettings:
        SetNetworkSettings(message);
        return;
    case eGetNetworkSettings:
        GetNetworkSettings(message);
        return;
    case eSetUnitName:
        SetUnitName(message);
        return;
    case eGetUnitName:
        GetUnitName(message);
        return;
    case eResetManager:
        ResetManager(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// A manager returned from here means three things hold: the sender may change settings, the slot
// is filled, and a terminated text starts at byte 2. The callers rely on the last when they use
// GetDataBufferString(2) as a C string.
cIPCtlrManagerBase* cIPCtlrManagerHolderBase::TextChangeRequest(const cKVNetMessage& message, const char* what) const
{
    if (!MayChange(message))
        return nullptr;
    cIPCtlrManagerBase* manager = RequestedManager(message);
    if (manager && !message.HasStringAt(2))
    {
        KV_ERR("%s - %s without a terminated text refused", GetName(), what);
        return nullptr;
    }
    return manager;
}

void cIPCtlrManagerHolderBase::SetTargetHostName(const cKVNetMessage& message)
{
    if (cIPCtlrManagerBase* manager = TextChangeRequest(message, "host name"))
        manager->SetTargetHostName(message.GetDataBufferString(2));
}

void cIPCtlrManagerHolderBase::GetTargetHostName(const cKVNetMessage& message)
{
    const cIPCtlrManagerBase* manager = RequestedManager(message);
    if (!manager)
        return;
    const char* name = manager->GetTargetHostName();
    mOutMessage.SetLength(static_cast<UWORD>(std::strlen(name) + 1));
    mOutMessage.SetDataBufferString(0, name);
    ReplyOKWithPacked(message);
}

void cIPCtlrManagerHolderBase::SetNetworkSettings(const cKVNetMessage& message)
{
    if (!MayChange(message))
        return;
    cIPCtlrManagerBase* manager = RequestedManager(message);
    // RequestedManager has checked only the 2 slot bytes, so the settings behind them need a
    // length check of their own before they are read.
    if (!manager || !RequirePayload(message, 2 + cIPCtlrManagerBase::cNetworkSettingsLength, "Network settings"))
        return;
    // Behind the slot's type and index: DHCP, then the address, mask and gateway.
    cKVNetReader in(message);
    in.Skip(2);
    const bool dhcp = in.Byte() != 0;
    // The values go into locals because the evaluation order of arguments is unspecified; only the
    // last read, the gateway, can stay inside the call.
    const ULONG address = in.Long();
    const ULONG mask = in.Long();
    manager->SetNetworkSettings(dhcp, address, mask, in.Long());
}

void cIPCtlrManagerHolderBase::GetNetworkSettings(const cKVNetMessage& message)
{
    const cIPCtlrManagerBase* manager = RequestedManager(message);
    if (!manager)
    {
        ReplyFail(message);
        return;
    }
    // Same layout as SetNetworkSettings reads, without the 2 slot bytes: DHCP at 0, then 4-byte
    // values at 1, 5 and 9, ending at 13 bytes.
    mOutMessage.SetLength(cIPCtlrManagerBase::cNetworkSettingsLength);
    mOutMessage.SetDataBufferUBYTE(0, manager->GetDHCP() ? 1 : 0);
    mOutMessage.SetDataBufferULONG(1, manager->GetIPAddress());
    mOutMessage.SetDataBufferULONG(5, manager->GetMask());
    mOutMessage.SetDataBufferULONG(9, manager->GetGateway());
    ReplyOKWithPacked(message);
}

void cIPCtlrManagerHolderBase::SetUnitName(const cKVNetMessage& message)
{
    cIPCtlrManagerBase* manager = TextChangeRequest(message, "unit name");
    if (!manager)
        return;
    // strncpy adds no terminator when the text fills the count. The extra zeroed byte supplies it,
    // so a longer name is cut to cNameLength characters and still ends properly.
    char name[cIPCtlrManagerBase::cNameLength + 1] = {};
    std::strncpy(name, message.GetDataBufferString(2), cIPCtlrManagerBase::cNameLength);
    manager->SetUnitName(name);
}

void cIPCtlrManagerHolderBase::GetUnitName(const cKVNetMessage& message)
{
    const cIPCtlrManagerBase* manager = RequestedManager(message);
    if (!manager)
    {
        ReplyFail(message);
        return;
    }
    const char* name = manager->GetUnitName();
    mOutMessage.SetLength(static_cast<UWORD>(std::strlen(name) + 1));
    mOutMessage.SetDataBufferString(0, name);
    ReplyOKWithPacked(message);
}

void cIPCtlrManagerHolderBase::ResetManager(const cKVNetMessage& message)
{
    if (!MayChange(message))
        return;
    if (cIPCtlrManagerBase* manager = RequestedManager(message))
        manager->Reset();
}

// Writes only the addressing, turning the request's source into the destination on the same
// connection. The payload and its length must already be in mOutMessage.
void cIPCtlrManagerHolderBase::ReplyOKWithPacked(const cKVNetMessage& request)
{
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutMessage);
}

// The 4 extra bytes are the two state bytes and the two terminators. With a 3-character host and a
// 5-character unit the length is 12: the host takes bytes 2 to 5 and the unit starts at 6.
// Addressing is left to the caller.
void cIPCtlrManagerHolderBase::PackStatus(const cIPCtlrManagerBase& manager)
{
    const char* host = manager.GetTargetHostName();
    const char* unit = manager.GetUnitName();
    const UWORD hostLength = static_cast<UWORD>(std::strlen(host));
    const UWORD unitLength = static_cast<UWORD>(std::strlen(unit));
    mOutMessage.SetLength(static_cast<UWORD>(hostLength + unitLength + 4));
    mOutMessage.SetDataBufferUBYTE(0, static_cast<UBYTE>(manager.GetConnectionState()));
    mOutMessage.SetDataBufferUBYTE(1, manager.GetErrorState() ? 1 : 0);
    mOutMessage.SetDataBufferString(2, host);
    mOutMessage.SetDataBufferString(3 + hostLength, unit);
}

void cIPCtlrManagerHolderBase::SendStatusUpdateForManager(eIPControllerManagerType type, UBYTE index)
{
    if (type != eIPControllerLumbra && type != eIPControllerFennix)
    {
        KV_ERR("Invalid manager type");
        return;
    }
    const cIPCtlrManagerBase* manager = GetIPCtlrManager(type, index);
    if (!manager)
        return;
    PackStatus(*manager);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    // The type's numeric value selects the block of parameters, so Lumbra has to be 0 and Fennix 1
    // to agree with UpdateNewObject: Fennix slot 2 becomes parameter 1 * 16 + 2 = 18.
    mOutMessage.mMethod = static_cast<UWORD>(PARAMETER_BASE + type * cManagersPerType + index);
    InformOtherObjects(mOutMessage);
}

// TakeWake stands first in the test so that it is called on every tick, even when an unwatched
// manager keeps the holder from resting. An update carries the values held when it is packed, not
// those at the moment of the change.
void cIPCtlrManagerHolderBase::ActionTick()
{
    // Every status change wakes the holder: between them it rests.
    if (!TakeWake() && mEveryManagerWatched)
    {
        RestFromTicks();
        return;
    }
    for (UBYTE i = 0; i < cManagersPerType; ++i)
        if (mLumbraManagers[i] && mLumbraManagers[i]->TakeStatusChanged())
            SendStatusUpdateForManager(eIPControllerLumbra, i);
    for (UBYTE i = 0; i < cManagersPerType; ++i)
        if (mFennixManagers[i] && mFennixManagers[i]->TakeStatusChanged())
            SendStatusUpdateForManager(eIPControllerFennix, i);
}

void cIPCtlrManagerHolderBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    // The subtraction is signed, so a method below PARAMETER_BASE comes out negative and goes to
    // the base class, as do those past the last parameter. Parameter 18 gives Fennix and index 18
    // % 16 = 2.
    const int parameter = sourceMethod - PARAMETER_BASE;
    if (parameter < 0 || parameter >= cNumberOfParameters)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const auto type = parameter < cManagersPerType ? eIPControllerLumbra : eIPControllerFennix;
    const cIPCtlrManagerBase* manager = GetIPCtlrManager(type, static_cast<UBYTE>(parameter % cManagersPerType));
    if (!manager)
        return;
    PackStatus(*manager);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}

void cIPCtlrManagerHolderBase::MixerConfigurationChanged(bool furtherChangesPending)
{
    ForEachManager([&](cIPCtlrManagerBase& manager) { manager.MixerConfigurationChanged(furtherChangesPending); });
}

void cIPCtlrManagerHolderBase::InputConfigurationChanged()
{
    ForEachManager([](cIPCtlrManagerBase& manager) { manager.InputConfigurationChanged(); });
}

void cIPCtlrManagerHolderBase::SetLocalDeviceLinking(bool on)
{
    ForEachManager([&](cIPCtlrManagerBase& manager) { manager.SetLocalDeviceLinking(on); });
}

// The filter keeps both types in one array, in the same order as the parameters: Lumbra slot 3
// takes entry 3 and Fennix slot 3 takes entry 19.
void cIPCtlrManagerHolderBase::SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter)
{
    for (UBYTE i = 0; i < cManagersPerType; ++i)
    {
        if (mLumbraManagers[i])
            mLumbraManagers[i]->SetRecallFiltered(filter.mController[i]);
        if (mFennixManagers[i])
            mFennixManagers[i]->SetRecallFiltered(filter.mController[cManagersPerType + i]);
    }
}
