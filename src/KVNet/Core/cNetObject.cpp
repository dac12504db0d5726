#include "cNetObject.h"

#include "cKVNetReader.h"
#include "cRegistryRouter.h"
#include "cSyscall.h"
#include "cTrace.h"
#include "cSubscriberLists.h"
#include "sSubscribeRecord.h"

#include <algorithm>
#include <unordered_map>

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool scanned, bool tockScanned)
    : mNumberOfParameters(numberOfParameters)
{
    if (numberOfParameters > cMaxNumberOfParameters)
        KV_ERR("%s - NumberOfParameters  = 0x%X, exceeds maximum", name ? name : "", numberOfParameters);
    if (gRegistryRouter)
    {
        gRegistryRouter->RegisterNetworkObject(this, name);
        if (scanned)
            gRegistryRouter->AddObjectToScan(this);
        if (tockScanned)
            gRegistryRouter->AddObjectToTockScan(this);
    }
    else
    {
        KV_ERR("No registry router for object \"%s\"", name ? name : "");
    }
    mRegistered = true;
}

struct cNetObject::sSubscriptionIndex
{
    static ULONG Key(UWORD connectionId, UWORD handle) { return (ULONG(connectionId) << 16) | handle; }
    static UWORD ConnectionOf(ULONG key) { return UWORD(key >> 16); }
    static UWORD HandleOf(ULONG key) { return UWORD(key & 0xFFFF); }

    std::unordered_map<ULONG, std::vector<UWORD>> mParameters;
};

struct cNetObject::sDeleteListIndex
{
    std::unordered_map<ULONG, std::size_t> mPlaces;
};

cNetObject::~cNetObject()
{
    if (mRegistered)
        KV_ERR("This object (%s) should have been unregistered by now", GetName());
}

void cNetObject::IndexSubscription(UWORD connectionId, UWORD handle, UWORD index)
{
    if (mSubscriptionIndex)
        mSubscriptionIndex->mParameters[sSubscriptionIndex::Key(connectionId, handle)].push_back(index);
}

cNetObject::sSubscriptionIndex* cNetObject::SubscriptionIndex()
{
    if (mSubscriptionIndex || !mSubscribers)
        return mSubscriptionIndex.get();
    mSubscriptionIndex.reset(new sSubscriptionIndex);
    auto& parameters = mSubscriptionIndex->mParameters;
    mSubscribers->ForEachRun([&](UWORD index, const cSubscriberLists::sRun& run) {
        for (const cSubscriberLists::sSubscriber* entry = run.mBegin; entry != run.mEnd; ++entry)
        {
            std::vector<UWORD>& indices = parameters[sSubscriptionIndex::Key(entry->mConnectionId, entry->mHandle)];
            if (indices.empty() || indices.back() != index)
                indices.push_back(index);
        }
    });
    return mSubscriptionIndex.get();
}

void cNetObject::UnindexSubscription(UWORD connectionId, UWORD handle, UWORD index)
{
    if (!mSubscriptionIndex)
        return;
    auto& parameters = mSubscriptionIndex->mParameters;
    const auto found = parameters.find(sSubscriptionIndex::Key(connectionId, handle));
    if (found == parameters.end())
        return;
    std::vector<UWORD>& indices = found->second;
    const auto at = std::find(indices.begin(), indices.end(), index);
    if (at != indices.end())
    {
        *at = indices.back();
        indices.pop_back();
    }
    if (indices.empty())
        parameters.erase(found);
}

template<typename tMatch>
void cNetObject::RemoveSubscribers(tMatch&& match)
{
    sSubscriptionIndex* index = SubscriptionIndex();
    if (!index)
        return;
    auto& parameters = index->mParameters;
    for (auto it = parameters.begin(); it != parameters.end();)
    {
        if (!match(it->first))
        {
            ++it;
            continue;
        }
        EraseFromLists(it->first, it->second);
        it = parameters.erase(it);
    }
}

void cNetObject::EraseFromLists(ULONG key, const std::vector<UWORD>& indices)
{
    const UWORD connectionId = sSubscriptionIndex::ConnectionOf(key);
    const UWORD handle = sSubscriptionIndex::HandleOf(key);
    if (!mSubscribers)
        return;
    for (UWORD index : indices)
        mSubscribers->RemoveAll(index, connectionId, handle);
}

void cNetObject::YourHandleIs(UWORD handle, const char* name)
{
    mHandle = handle;
    mName = name;
    mOutMessage.mSource = handle;
}

void cNetObject::Unregister()
{
    KV_ASSERT_DISPATCH_CONTEXT();
    if (mRegistered)
    {
        if (gRegistryRouter)
            gRegistryRouter->UnRegisterNetworkObject(this);
        mRegistered = false;
    }
    for (auto it = mDeleteList.rbegin(); it != mDeleteList.rend(); ++it)
        if (it->mListed)
            SendEmptyMessage(it->mConnectionId, it->mHandle, M_OBJECT_DELETED);
    mDeleteList.clear();
    mDeleteListLive = 0;
    mDeleteListIndex.reset();
    if (mSubscribers)
    {
        // Parameter by parameter, each newest first.
        mSubscribers->ForEachRun([this](UWORD, const cSubscriberLists::sRun& run) {
            for (const cSubscriberLists::sSubscriber* entry = run.mEnd; entry != run.mBegin;)
            {
                --entry;
                SendEmptyMessage(entry->mConnectionId, entry->mHandle, M_OBJECT_DELETED);
            }
        });
    }
    mSubscribers.reset();
    mSubscriptionIndex.reset();
    mNumberOfParameters = 0;
    mName = nullptr;
}

void cNetObject::WakeTicks()
{
    mTickWoken.store(true);
    if (mTickResting.exchange(false) && gRegistryRouter)
        gRegistryRouter->WakeFromRest(this);
}

void cNetObject::RestFromTicks()
{
    KV_ASSERT_DISPATCH_CONTEXT();
    // Under the dispatch lock the tick list does not change, so a wake that
    // finds the object resting always finds it off the list, or about to be.
    if (!gRegistryRouter || mTickResting.load() || !gRegistryRouter->IsTicked(this))
        return;
    mTickResting.store(true);
    // A wake since the caller's look: either it saw the rest and queued the
    // object's return, or the rest is taken back here; it stays on the list.
    if (mTickWoken.load())
    {
        mTickResting.store(false);
        return;
    }
    gRegistryRouter->RestFromTicks(this);
}

void cNetObject::AddressOutMessage(UWORD connectionId, UWORD handle, UWORD method, UWORD length)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
}

void cNetObject::SendEmptyMessage(UWORD connectionId, UWORD handle, UWORD method)
{
    AddressOutMessage(connectionId, handle, method, 0);
    SyscallSendMessage(mOutMessage);
}

void cNetObject::SendUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    AddressOutMessage(connectionId, handle, method, 1);
    mOutMessage.SetDataBufferUBYTE(0, value);
    SyscallSendMessage(mOutMessage);
}

void cNetObject::SendUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    AddressOutMessage(connectionId, handle, method, 2);
    mOutMessage.SetDataBufferUWORD(0, value);
    SyscallSendMessage(mOutMessage);
}

void cNetObject::InformSubscribersUBYTE(UWORD method, UBYTE value)
{
    AddressOutMessage(KVNet::cNoConnection, KVNet::cNoHandle, method, 1);
    mOutMessage.mSource = mHandle;
    mOutMessage.SetDataBufferUBYTE(0, value);
    InformOtherObjects(mOutMessage);
}

void cNetObject::InformSubscribersUWORD(UWORD method, UWORD value)
{
    AddressOutMessage(KVNet::cNoConnection, KVNet::cNoHandle, method, 2);
    mOutMessage.mSource = mHandle;
    mOutMessage.SetDataBufferUWORD(0, value);
    InformOtherObjects(mOutMessage);
}

void cNetObject::SendBytes(UWORD connectionId, UWORD handle, UWORD method, const std::vector<UBYTE>& bytes)
{
    AddressOutMessage(connectionId, handle, method, UWORD(bytes.size()));
    mOutMessage.mSource = mHandle;
    for (size_t i = 0; i < bytes.size(); ++i)
        mOutMessage.SetDataBufferUBYTE(int(i), bytes[i]);
    SyscallSendMessage(mOutMessage);
}

void cNetObject::InformSubscribersBytes(UWORD method, const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(int(i), bytes[i]);
    InformOtherObjects(message);
}

void cNetObject::PrepareReply(const cKVNetMessage& request, UWORD length)
{
    AddressOutMessage(request.mConnectionId, request.mSource, M_REPLY_OK, length);
    mOutMessage.mSource = mHandle;
}

void cNetObject::ReplyFail(const cKVNetMessage& request)
{
    SendEmptyMessage(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

void cNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        DecrementDeleteListRefCount(message);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        KV_ERR("NYI - M_ALL_UPDATE_CURRENT_STORE for %s on %d", GetName(), message.mMethod);
        ReplyFail(message);
        break;
    default:
        KV_ERR("Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d", message.mMethod,
               message.mSource, message.mConnectionId, GetName(), mHandle);
        break;
    }
}

void cNetObject::AddObjectToInformList(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    sSubscribeRecord r;
    r.Read(reader);
    if (!reader.Complete("Add to inform list"))
        return;
    if (!ParameterInRange(r.mSourceMethod))
    {
        KV_ERR("Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d", GetName(),
               r.mSourceMethod - PARAMETER_BASE, mNumberOfParameters);
        KV_ERR("ConnectionId: %d, Handle: %d, DestinationMethod: %d, SourceMethod: %d", r.mConnectionId, r.mHandle,
               r.mDestinationMethod, r.mSourceMethod);
        return;
    }
    const UWORD index = UWORD(r.mSourceMethod - PARAMETER_BASE);
    if (!mSubscribers)
        mSubscribers.reset(new cSubscriberLists(mNumberOfParameters));
    bool listed = false;
    if (!mSubscribers->Add(index, r.mConnectionId, r.mHandle, r.mDestinationMethod, r.mDatagram, listed))
        return;
    if (!listed)
        IndexSubscription(r.mConnectionId, r.mHandle, index);
    SendEmptyMessage(r.mConnectionId, r.mHandle, M_OBJECT_ADD_TO_DELETE_LIST);
    if (r.mSync)
        UpdateNewObject(r.mConnectionId, r.mHandle, r.mDestinationMethod, r.mSourceMethod);
}

void cNetObject::RemoveObjectFromInformList(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    sSubscribeRecord r;
    r.ReadRemoval(reader);
    if (!reader.Complete("Remove from inform list"))
        return;
    if (!ParameterInRange(r.mSourceMethod))
    {
        KV_ERR("Remove Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d", GetName(),
               r.mSourceMethod - PARAMETER_BASE, mNumberOfParameters);
        KV_ERR("ConnectionId: %d, Handle: %d, Method: %d", r.mConnectionId, r.mHandle, r.mDestinationMethod);
        return;
    }
    const UWORD index = UWORD(r.mSourceMethod - PARAMETER_BASE);
    bool stillListed = false;
    if (!mSubscribers || !mSubscribers->Remove(index, r.mConnectionId, r.mHandle, r.mDestinationMethod, stillListed))
        return;
    if (!stillListed)
        UnindexSubscription(r.mConnectionId, r.mHandle, index);
    SendEmptyMessage(r.mConnectionId, r.mHandle, M_OBJECT_REMOVE_FROM_DELETE_LIST);
}

void cNetObject::AddObjectToDeleteList(const cKVNetMessage& message)
{
    const std::size_t place = FindInformer(message.mConnectionId, message.mSource);
    if (place != cNoInformer)
        ++mDeleteList[int(place)].mCount;
    else
        AppendInformer(message.mConnectionId, message.mSource);
}

void cNetObject::DecrementDeleteListRefCount(const cKVNetMessage& message)
{
    const std::size_t place = FindInformer(message.mConnectionId, message.mSource);
    if (place == cNoInformer)
        return;
    if (mDeleteList[int(place)].mCount <= 1)
        DropInformer(place);
    else
        --mDeleteList[int(place)].mCount;
}

template<typename tKeep>
void cNetObject::KeepInformers(tKeep&& keep)
{
    mDeleteList.erase(std::remove_if(mDeleteList.begin(), mDeleteList.end(),
                                     [&](const sInformer& i) { return !i.mListed || !keep(i); }),
                      mDeleteList.end());
    mDeleteListLive = std::size_t(mDeleteList.size());
    if (std::size_t(mDeleteList.size()) <= cDeleteListIndexFrom)
    {
        mDeleteListIndex.reset();
        return;
    }
    if (!mDeleteListIndex)
        mDeleteListIndex.reset(new sDeleteListIndex);
    auto& places = mDeleteListIndex->mPlaces;
    places.clear();
    places.reserve(std::size_t(mDeleteList.size()) * 2);
    for (std::size_t place = 0; place < std::size_t(mDeleteList.size()); ++place)
        places.emplace(sSubscriptionIndex::Key(mDeleteList[int(place)].mConnectionId, mDeleteList[int(place)].mHandle),
                       place);
}

std::size_t cNetObject::FindInformer(UWORD connectionId, UWORD handle) const
{
    if (mDeleteListIndex)
    {
        const auto found = mDeleteListIndex->mPlaces.find(sSubscriptionIndex::Key(connectionId, handle));
        return found == mDeleteListIndex->mPlaces.end() ? cNoInformer : found->second;
    }
    for (std::size_t place = 0; place < std::size_t(mDeleteList.size()); ++place)
        if (mDeleteList[int(place)].mConnectionId == connectionId && mDeleteList[int(place)].mHandle == handle)
            return place;
    return cNoInformer;
}

void cNetObject::AppendInformer(UWORD connectionId, UWORD handle)
{
    mDeleteList.push_back({connectionId, handle, 1, true});
    ++mDeleteListLive;
    if (mDeleteListIndex)
        mDeleteListIndex->mPlaces.emplace(sSubscriptionIndex::Key(connectionId, handle),
                                          std::size_t(mDeleteList.size()) - 1);
    else if (std::size_t(mDeleteList.size()) > cDeleteListIndexFrom)
        KeepInformers([](const sInformer&) { return true; });
}

void cNetObject::DropInformer(std::size_t place)
{
    --mDeleteListLive;
    if (!mDeleteListIndex)
    {
        mDeleteList.erase(mDeleteList.begin() + std::ptrdiff_t(place));
        return;
    }
    sInformer& informer = mDeleteList[int(place)];
    mDeleteListIndex->mPlaces.erase(sSubscriptionIndex::Key(informer.mConnectionId, informer.mHandle));
    informer.mListed = false;
    if (std::size_t(mDeleteList.size()) - mDeleteListLive > mDeleteListLive)
        KeepInformers([](const sInformer&) { return true; });
}

void cNetObject::ObjectDeleted(const cKVNetMessage& message)
{
    const UWORD connectionId = message.mConnectionId;
    const UWORD handle = message.mSource;
    if (sSubscriptionIndex* index = SubscriptionIndex())
    {
        auto& parameters = index->mParameters;
        const auto found = parameters.find(sSubscriptionIndex::Key(connectionId, handle));
        if (found != parameters.end())
        {
            EraseFromLists(found->first, found->second);
            parameters.erase(found);
        }
    }
    const std::size_t place = FindInformer(connectionId, handle);
    if (place != cNoInformer)
        DropInformer(place);
}

void cNetObject::InformOtherObjects(const cKVNetMessage& message)
{
    KV_ASSERT_DISPATCH_CONTEXT();
    const UWORD index = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
    if (!mSubscribers || index >= mNumberOfParameters)
        return;
    const cSubscriberLists::sRun run = mSubscribers->Find(index);
    if (run.empty())
        return;
    mInformMessage = message;
    mInformMessage.mSource = mHandle;
    // Newest first.
    for (const cSubscriberLists::sSubscriber* it = run.mEnd; it != run.mBegin;)
    {
        --it;
        if (it->mHandle == message.mSource && it->mConnectionId == message.mConnectionId)
            continue;
        mInformMessage.mConnectionId = it->mConnectionId;
        mInformMessage.mDestination = it->mHandle;
        mInformMessage.mMethod = it->mMethod;
        if (it->mDatagram)
            SyscallSendDatagramMessage(mInformMessage);
        else
            SyscallSendMessage(mInformMessage);
    }
}

UWORD cNetObject::GetNumberOfInformListItems(UWORD method) const
{
    if (!ParameterInRange(method))
    {
        KV_ERR("Parameter out of range Object Name: \"%s\" Parameter: %d", GetName(), method - PARAMETER_BASE);
        return 0;
    }
    return mSubscribers ? static_cast<UWORD>(mSubscribers->Find(UWORD(method - PARAMETER_BASE)).size()) : 0;
}

std::size_t cNetObject::GetNumberOfSubscriptions() const
{
    return mSubscribers ? mSubscribers->Count() : 0;
}

std::size_t cNetObject::GetSubscriberListBytes() const
{
    return mSubscribers ? mSubscribers->HeldBytes() : 0;
}

UWORD cNetObject::GetDeleteListCount(UWORD connectionId, UWORD handle) const
{
    const std::size_t place = FindInformer(connectionId, handle);
    return place == cNoInformer ? 0 : mDeleteList[int(place)].mCount;
}

void cNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    KV_ERR("UpdateNewObject needs overloading to enable sync-up");
    KV_ERR("Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  ConnectionId: %d", GetName(),
           sourceMethod, handle, connectionId);
    if (sourceMethod >= NON_PARAMETER_BASE && sourceMethod < PARAMETER_BASE)
        KV_ERR("NON_PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - NON_PARAMETER_BASE);
    else if (sourceMethod >= PARAMETER_BASE)
        KV_ERR("PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - PARAMETER_BASE);
}

void cNetObject::ActionTick()
{
    KV_ERR("Object %s, scanned with no ActionTick?", GetName());
}

void cNetObject::ActionTock()
{
    KV_ERR("Object %s, tock scanned with no ActionTock?", GetName());
}

void cNetObject::ConnectionTerminated(UWORD connectionId)
{
    RemoveSubscribers(
        [connectionId](ULONG subscriber) { return sSubscriptionIndex::ConnectionOf(subscriber) == connectionId; });
    KeepInformers([connectionId](const sInformer& i) { return i.mConnectionId != connectionId; });
}
