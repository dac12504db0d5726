#pragma once

// Base of every network object: a registered name and handle, numbered
// parameters with their subscribers, and the delete list of the objects that
// inform this one.

#include "KVTypes.h"
#include "cKVNetMessage.h"

#include <QVarLengthArray>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class cSubscriberLists;

class cNetObject
{
public:
    cNetObject(const char* name, UWORD numberOfParameters, bool scanned, bool tockScanned);
    virtual ~cNetObject();
    cNetObject(const cNetObject&) = delete;
    cNetObject& operator=(const cNetObject&) = delete;

    virtual void EntrypointMessage(cKVNetMessage& message);
    virtual void ActionTick();
    virtual void ActionTock();
    virtual void ConnectionTerminated(UWORD connectionId);
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);

    // Leaves the router and tells every related object that this one is gone.
    // Every concrete class calls it first in its destructor.
    void Unregister();

    void InformOtherObjects(const cKVNetMessage& message);
    UWORD GetNumberOfInformListItems(UWORD method) const;
    // The subscriptions to every parameter, counted page by page: as cheap
    // for an object of thousands of parameters as for one of a few.
    std::size_t GetNumberOfSubscriptions() const;
    // The bytes the subscriber lists hold, for measuring.
    std::size_t GetSubscriberListBytes() const;

    // Called by the router when registration succeeds.
    void YourHandleIs(UWORD handle, const char* name);

    // Tells a ticked object that what its tick reads has changed: one that
    // rests from ticks is ticked again from the next tick on. Callable on any
    // thread; it takes no lock but the short one of the router's wake queue.
    void WakeTicks();

    UWORD GetHandle() const { return mHandle; }
    // The registered name, or "" while unregistered.
    const char* GetName() const { return mName ? mName : ""; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }
    bool IsRegistered() const { return mRegistered; }
    // True once the object has said that its handling of parameter messages
    // may run on any thread (see HandleParametersOnAnyThread).
    bool HandlesParametersOnAnyThread() const { return mParametersOnAnyThread.load(std::memory_order_relaxed); }
    // True once the object has said the same of its handling of replies
    // (see HandleRepliesOnAnyThread).
    bool HandlesRepliesOnAnyThread() const { return mRepliesOnAnyThread.load(std::memory_order_relaxed); }

    // The delete-list count held for an informer (0 when it is not listed).
    UWORD GetDeleteListCount(UWORD connectionId, UWORD handle) const;
    int GetDeleteListSize() const { return static_cast<int>(mDeleteListLive); }

protected:
    void AddObjectToInformList(const cKVNetMessage& message);
    void RemoveObjectFromInformList(const cKVNetMessage& message);
    void AddObjectToDeleteList(const cKVNetMessage& message);
    void DecrementDeleteListRefCount(const cKVNetMessage& message);
    void ObjectDeleted(const cKVNetMessage& message);

    // Sends an empty system message from mOutMessage to (connectionId, handle).
    void SendEmptyMessage(UWORD connectionId, UWORD handle, UWORD method);
    // Sends M_REPLY_FAIL with an empty payload to the asker of request.
    void ReplyFail(const cKVNetMessage& request);
    // Sends a one-byte or one-word payload from mOutMessage to (connectionId, handle).
    void SendUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void SendUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value);
    // Sends a one-byte or one-word value from mOutMessage to every subscriber
    // of method; from no connection, so no subscriber is skipped as the originator.
    void InformSubscribersUBYTE(UWORD method, UBYTE value);
    void InformSubscribersUWORD(UWORD method, UWORD value);
    // Sends a payload of bytes from mOutMessage to (connectionId, handle), from this object.
    void SendBytes(UWORD connectionId, UWORD handle, UWORD method, const std::vector<UBYTE>& bytes);
    // Sends a payload of bytes to every subscriber of method in a message of its
    // own, so that mOutMessage is left as it was.
    void InformSubscribersBytes(UWORD method, const std::vector<UBYTE>& bytes);
    // Addresses mOutMessage as M_REPLY_OK of length bytes to the asker of
    // request; the caller writes the payload and sends it.
    void PrepareReply(const cKVNetMessage& request, UWORD length);

    // For a ticked object whose every change is told by WakeTicks: true when
    // a wake came since the last call. Its tick then reads, and otherwise
    // rests with RestFromTicks.
    bool TakeWake() { return mTickWoken.exchange(false); }
    // From the object's own tick: takes it off the tick list until WakeTicks.
    // A wake that comes meanwhile keeps it on. Nothing for an object not ticked.
    void RestFromTicks();

    // Says that the object's handling of its parameter messages (the methods
    // from PARAMETER_BASE on) is free of thread affinity: it makes no Qt
    // object, emits no signal, starts no timer, posts no event or queued call
    // and keeps no thread-local state. A connection's reader may then hand
    // such a message to the object itself, under the dispatch lock and in the
    // order of the queue, instead of waking the pump for it; every other
    // message still goes to the object on the pump. Called once, from the
    // constructor.
    void HandleParametersOnAnyThread() { mParametersOnAnyThread.store(true, std::memory_order_relaxed); }
    // The same for the replies it is sent (M_REPLY_OK and M_REPLY_FAIL), with
    // the same promises for their handling: an object that waits for a
    // unit's answers then has them from the reader that took them off the
    // wire. Called once, from the constructor.
    void HandleRepliesOnAnyThread() { mRepliesOnAnyThread.store(true, std::memory_order_relaxed); }

    cKVNetMessage mOutMessage;

private:
    struct sInformer
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mCount;
        // Cleared when the entry has left a long, indexed list; it is then skipped.
        bool mListed;
    };
    // Connection, destination, method and payload length of mOutMessage.
    void AddressOutMessage(UWORD connectionId, UWORD handle, UWORD method, UWORD length);
    bool ParameterInRange(UWORD method) const
    {
        return method >= PARAMETER_BASE && UWORD(method - PARAMETER_BASE) < mNumberOfParameters;
    }
    // The parameters in whose lists a subscriber (connection, handle) stands,
    // so that a subscriber that goes away costs a visit to its own lists only.
    // Made from the lists when a subscriber first goes (none of an object's
    // start-up subscriptions pays for it) and kept from then on.
    struct sSubscriptionIndex;
    // The index, made now when there are lists; null when there are none.
    sSubscriptionIndex* SubscriptionIndex();
    void IndexSubscription(UWORD connectionId, UWORD handle, UWORD index);
    void UnindexSubscription(UWORD connectionId, UWORD handle, UWORD index);
    // Removes every entry of the subscribers whose key match accepts, with their index.
    template<typename tMatch>
    void RemoveSubscribers(tMatch&& match);
    // Removes subscriber key's entries from the lists of the given parameters.
    void EraseFromLists(ULONG key, const std::vector<UWORD>& indices);

    // The delete list, oldest first. A short one is searched in place; a long
    // one (an object that listens to thousands of others) gets an index of its
    // informers' places, and an entry leaving it is blanked, not moved, until
    // blanks are half the list.
    struct sDeleteListIndex;
    static constexpr std::size_t cDeleteListIndexFrom = 16;
    static constexpr std::size_t cNoInformer = ~std::size_t(0);
    // The place of the informer's entry in the list, or cNoInformer.
    std::size_t FindInformer(UWORD connectionId, UWORD handle) const;
    void AppendInformer(UWORD connectionId, UWORD handle);
    void DropInformer(std::size_t place);
    // Keeps the listed entries that keep accepts, in order, drops the rest and remakes the index.
    template<typename tKeep>
    void KeepInformers(tKeep&& keep);

    const char* mName = nullptr;
    // Most objects are listed by one informer at most: that one is kept in
    // the object, with no allocation of its own.
    QVarLengthArray<sInformer, 1> mDeleteList;
    std::size_t mDeleteListLive = 0;
    std::unique_ptr<sDeleteListIndex> mDeleteListIndex;
    bool mRegistered = false;
    UWORD mNumberOfParameters;
    // Who is subscribed to which parameter; made on the first subscription.
    std::unique_ptr<cSubscriberLists> mSubscribers;
    std::unique_ptr<sSubscriptionIndex> mSubscriptionIndex;
    cKVNetMessage mInformMessage;
    UWORD mHandle = KVNet::cNoHandle;
    // Woken is set by every wake; resting while off the tick list for want of one.
    std::atomic<bool> mTickWoken{true};
    std::atomic<bool> mTickResting{false};
    std::atomic<bool> mParametersOnAnyThread{false};
    std::atomic<bool> mRepliesOnAnyThread{false};
};
