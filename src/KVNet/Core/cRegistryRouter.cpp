#include "cRegistryRouter.h"

#include "SyscallAfterBatch.h"
#include "cKVNetMessage.h"
#include "cKVNetMessagePool.h"
#include "cNetObject.h"
#include "cNetObjectHashMap.h"
#include "cNetworkLayer.h"
#include "cSyscall.h"
#include "cSystemBuilder.h"
#include "cTrace.h"
#include "ZeroedEntries.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <string>
#include <unordered_map>
#include <vector>

using KVNet::cMaxHandles;

namespace
{
// Tells threads apart for the dispatch lock's owner without a library call.
const void* RouterThreadTag()
{
    static thread_local char tag;
    return &tag;
}

// The work left for the end of the batch the calling thread delivers; null
// while it does not poll.
thread_local std::vector<std::function<void()>>* tAfterBatch = nullptr;

// The object a connection's reader is delivering to on this thread, or null.
thread_local const char* tReaderDeliveryTo = nullptr;

// Marks the calling thread as a reader delivering to `name` for a scope.
class cReaderDeliveryScope
{
public:
    cReaderDeliveryScope(bool reader, const char* name)
        : mPrevious(tReaderDeliveryTo)
    {
        if (reader)
            tReaderDeliveryTo = name;
    }
    ~cReaderDeliveryScope() { tReaderDeliveryTo = mPrevious; }
    cReaderDeliveryScope(const cReaderDeliveryScope&) = delete;
    cReaderDeliveryScope& operator=(const cReaderDeliveryScope&) = delete;

private:
    const char* const mPrevious;
};

#ifndef NDEBUG
// A Qt object made while a reader delivers belongs to the reader's thread,
// not the pump's, and a queued call, timer or deferred delete of it runs
// elsewhere than on the pump, or never. In a debug build Qt's hook for new
// objects turns each such object into an error line.
using tObjectMadeHook = void (*)(QObject*);
constexpr std::size_t cHookCount = 1;
constexpr std::size_t cHookQtVersion = 2;
constexpr std::size_t cHookObjectMade = 3;
tObjectMadeHook gPreviousObjectMadeHook = nullptr;

void NoteObjectMade(QObject* object)
{
    if (tReaderDeliveryTo != nullptr)
        KV_ERR("A Qt object was made while a connection's reader delivered to \"%s\", which takes parameters or "
               "replies on any thread: the object belongs to the reader's thread",
               tReaderDeliveryTo);
    if (gPreviousObjectMadeHook)
        gPreviousObjectMadeHook(object);
}
#endif

// Runs what the batch's deliveries left, work left meanwhile included.
void RunAfterBatch(std::vector<std::function<void()>>& work)
{
    for (std::size_t i = 0; i < work.size(); ++i)
    {
        const std::function<void()> next = std::move(work[i]);
        next();
    }
    work.clear();
}

// Records are given back to the pool this many at a time while a batch is
// delivered, so the queue lock is taken rarely and held briefly.
constexpr std::size_t cRecordsReturnedTogether = 64;

// What the pump sends over the network while it delivers is written together
// at the end of the run, or after this many deliveries, so that a run of
// answers costs a few writes instead of one each.
constexpr std::size_t cDeliveriesPerSendFlush = 64;

// The longest the pump waits, between two deliveries, for a thread that asks
// for the dispatch lock to take it; the thread has only to be scheduled.
constexpr std::chrono::milliseconds cHandOverBound{50};
}

#ifndef NDEBUG
// Qt's table of hooks for tools that follow its objects.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace
{
void WatchObjectsMadeByReaders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (qtHookData[cHookCount] <= cHookObjectMade || (qtHookData[cHookQtVersion] >> 16) != 5)
            return;
        gPreviousObjectMadeHook = reinterpret_cast<tObjectMadeHook>(qtHookData[cHookObjectMade]);
        qtHookData[cHookObjectMade] = reinterpret_cast<quintptr>(&NoteObjectMade);
    });
}
}
#endif

// Outside the unnamed namespace, as the router's state that holds them is not in it.
namespace KVNet
{
// The queue lock is held only for a few instructions at a time, so a poster
// that finds it taken spins briefly before it sleeps: a sleep and a wake-up
// cost more than the whole hold.
class cShortHoldMutex
{
public:
    cShortHoldMutex()
    {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
#if defined(__GLIBC__)
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ADAPTIVE_NP);
#endif
        pthread_mutex_init(&mMutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    ~cShortHoldMutex()
    {
        pthread_mutex_destroy(&mMutex);
    }
    cShortHoldMutex(const cShortHoldMutex&) = delete;
    cShortHoldMutex& operator=(const cShortHoldMutex&) = delete;

    void lock()
    {
        pthread_mutex_lock(&mMutex);
    }
    void unlock()
    {
        pthread_mutex_unlock(&mMutex);
    }

private:
    pthread_mutex_t mMutex;
};

// The objects ticked (or tocked) in the order they were added. An object may
// rest: it stays a member, keeps its place in the order, and is skipped by
// the walks without being visited until it is restored. A removal or a rest
// leaves a hole, found by the member's place in the order, so that taking
// one of thousands of objects out costs the same as taking the only one; the
// holes are closed up once they are half the list, or after the walk that
// saw them.
class cScanList
{
public:
    // False when the object is in the list already.
    bool Add(cNetObject* object)
    {
        if (!mMembers.emplace(object, sMember{mNextOrder, false}).second)
            return false;
        mEntries.push_back(sEntry{mNextOrder++, object});
        return true;
    }
    // Leaves a hole; the list is closed up here only when no walk is on.
    void Remove(cNetObject* object, bool walking)
    {
        const auto member = mMembers.find(object);
        if (member == mMembers.end())
            return;
        const sMember left = member->second;
        mMembers.erase(member);
        if (!left.mResting)
            LeaveHole(left.mOrder, walking);
    }
    // True for a member walks visit: not one that rests.
    bool IsWalked(cNetObject* object) const
    {
        const auto member = mMembers.find(object);
        return member != mMembers.end() && !member->second.mResting;
    }
    void Rest(cNetObject* object, bool walking)
    {
        const auto member = mMembers.find(object);
        if (member == mMembers.end() || member->second.mResting)
            return;
        member->second.mResting = true;
        LeaveHole(member->second.mOrder, walking);
    }
    // Puts the resting members among objects back in their places; not
    // during a walk, which reads the list by index.
    void Restore(const std::vector<cNetObject*>& objects)
    {
        const std::size_t kept = mEntries.size();
        for (cNetObject* object : objects)
        {
            const auto member = mMembers.find(object);
            if (member == mMembers.end() || !member->second.mResting)
                continue;
            member->second.mResting = false;
            mEntries.push_back(sEntry{member->second.mOrder, object});
        }
        if (mEntries.size() == kept)
            return;
        const auto byOrder = [](const sEntry& a, const sEntry& b) { return a.mOrder < b.mOrder; };
        std::sort(mEntries.begin() + std::ptrdiff_t(kept), mEntries.end(), byOrder);
        std::inplace_merge(mEntries.begin(), mEntries.begin() + std::ptrdiff_t(kept), mEntries.end(), byOrder);
    }
    void CloseUp()
    {
        if (mHoles == 0)
            return;
        mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(),
                                      [](const sEntry& entry) { return entry.mObject == nullptr; }),
                       mEntries.end());
        mHoles = 0;
    }
    void Clear()
    {
        mEntries.clear();
        mMembers.clear();
        mHoles = 0;
    }
    // Read by index: objects added during a walk are appended and seen by it.
    std::size_t Size() const { return mEntries.size(); }
    cNetObject* At(std::size_t index) const { return mEntries[index].mObject; }

private:
    struct sEntry
    {
        std::uint64_t mOrder;
        cNetObject* mObject; // null for a hole
    };
    struct sMember
    {
        std::uint64_t mOrder;
        bool mResting;
    };

    // Entries stay in order, holes included, so a place is found by halving.
    void LeaveHole(std::uint64_t order, bool walking)
    {
        const auto entry = std::lower_bound(mEntries.begin(), mEntries.end(), order,
                                            [](const sEntry& e, std::uint64_t o) { return e.mOrder < o; });
        if (entry == mEntries.end() || entry->mOrder != order || entry->mObject == nullptr)
            return;
        entry->mObject = nullptr;
        ++mHoles;
        if (!walking && mHoles * 2 > mEntries.size())
            CloseUp();
    }

    std::vector<sEntry> mEntries;
    std::unordered_map<cNetObject*, sMember> mMembers;
    std::uint64_t mNextOrder = 0;
    std::size_t mHoles = 0;
};

// One message in the queue. A short payload travels in the entry itself, so
// that a poster and the deliverer share a few bytes of the queue's storage
// for it instead of a record each from the pool (a header and a payload
// buffer, written on one core and read on another); a longer payload comes
// in a record taken from the pool, as before.
struct sQueuedMessage
{
    static constexpr UWORD cInlineBytes = 13;

    // Copies the message in; false when it needs a record the pool had none for.
    bool Fill(const cKVNetMessage& message, cKVNetMessagePool& pool)
    {
        mLength = message.mLength;
        if (message.mLength <= cInlineBytes)
        {
            mRecord = nullptr;
            mConnectionId = message.mConnectionId;
            mDestination = message.mDestination;
            mSource = message.mSource;
            mMethod = message.mMethod;
            if (message.mLength != 0)
                std::memcpy(mInline, message.Data(), message.mLength);
            return true;
        }
        const sPooledMessage pooled = pool.Take(message.mLength);
        if (!pooled.mMessage)
            return false;
        *pooled.mMessage = message;
        mRecord = pooled.mMessage;
        mDynamic = pooled.mDynamic;
        return true;
    }
    // The message: its record, or the short payload copied into `spare`.
    cKVNetMessage& Message(cKVNetMessage& spare) const
    {
        if (mRecord)
            return *mRecord;
        CopyTo(spare);
        return spare;
    }
    void CopyTo(cKVNetMessage& to) const
    {
        if (mRecord)
        {
            to = *mRecord;
            return;
        }
        to.mConnectionId = mConnectionId;
        to.mDestination = mDestination;
        to.mSource = mSource;
        to.mMethod = mMethod;
        to.SetLength(mLength);
        if (mLength != 0)
            std::memcpy(to.Data(), mInline, mLength);
    }
    void ReturnRecord(cKVNetMessagePool& pool) const
    {
        if (!mRecord)
            return;
        sPooledMessage pooled;
        pooled.mMessage = mRecord;
        pooled.mDynamic = mDynamic;
        pooled.mTakenLength = mLength;
        pool.Return(pooled);
    }

    cKVNetMessage* mRecord; // null for a short payload
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;
    UWORD mLength; // with a record, the length it was taken with
    bool mDynamic;
    UBYTE mInline[cInlineBytes];
};
static_assert(sizeof(sQueuedMessage) <= 32, "two queued messages to a cache line");

// Asks for the cache line at `address` to be made this core's to write. The
// queue's storage comes back to its posters from the deliverer, whose core
// still holds the lines it read from it; a post writing its entry into such a
// line waits until the line is taken back from that core, and the locked
// instructions of the post let no later post's wait overlap it. Asked for a
// few entries ahead, the lines are on their way while the posts before them
// are written.
inline void PrefetchForWriting(const void* address)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address, 1, 3);
#endif
}
// How far ahead of its entry a post asks for the queue's storage: four lines.
constexpr std::size_t cEntriesPrefetchedAhead = 4 * 64 / sizeof(sQueuedMessage);
} // namespace KVNet

using KVNet::cScanList;
using KVNet::cShortHoldMutex;
using KVNet::sQueuedMessage;

namespace
{
bool HoldRecords(const sQueuedMessage* first, const sQueuedMessage* last)
{
    return std::any_of(first, last, [](const sQueuedMessage& queued) { return queued.mRecord != nullptr; });
}
}

// The router's data. The delivering thread's hot words and the posting
// threads' hot words sit on cache lines of their own, so that a burst of posts
// and its delivery do not keep stealing each other's lines.
class cRegistryRouter::cState
{
public:
    cState()
        : mNameMap(new cNetObjectHashMap)
        , mNameTable(ZeroedEntries::Make<char[cNameSize]>(cMaxHandles))
        , mObjectTable(ZeroedEntries::Make<cNetObject*>(cMaxHandles))
        , mRegistrationTable(ZeroedEntries::Make<std::uint64_t>(cMaxHandles))
        , mHandleRing(new UWORD[cMaxHandles])
    {
        for (int i = 0; i < cMaxHandles; ++i)
            mHandleRing[i] = static_cast<UWORD>(i + 1);
        mReplyMessage.mSource = KVNet::cRouterHandle;
    }

    void AddToScanList(cScanList& list, cNetObject* object, const char* which);
    void RunScanList(cScanList& list, bool tock);
    void ReturnRecords(const sQueuedMessage* first, const sQueuedMessage* last)
    {
        for (; first != last; ++first)
            first->ReturnRecord(mPool);
    }
    // The record a short payload is delivered in, one for each depth of
    // polls a handler's own poll nests; the delivering thread's alone.
    cKVNetMessage& DeliveryRecord(std::size_t depth)
    {
        while (mDeliveryRecords.size() <= depth)
            mDeliveryRecords.emplace_back(new cKVNetMessage(cKVNetMessagePool::cStaticMessageSize));
        return *mDeliveryRecords[depth];
    }
    // Under the queue lock, with the queue empty: storage far beyond what
    // normal running queues is let go.
    void ReleaseLargeQueueStorage()
    {
        constexpr std::size_t cKeptCapacity = 65536;
        if (mQueue.empty() && mQueue.capacity() > cKeptCapacity)
            std::vector<sQueuedMessage>().swap(mQueue);
        if (mSpareQueue.capacity() > cKeptCapacity)
            std::vector<sQueuedMessage>().swap(mSpareQueue);
    }

    // Registry and scan lists: changed under the dispatch lock.
    std::unique_ptr<cNetObjectHashMap> mNameMap;
    // The two large tables come zeroed from the system: a page of them costs
    // nothing until a handle on it is first given out.
    ZeroedEntries::tEntries<char[cNameSize]> mNameTable;
    ZeroedEntries::tEntries<cNetObject*> mObjectTable;
    // Each registration's number, counted from 1, never given twice: an
    // object registered again under a name is told apart from the one before.
    ZeroedEntries::tEntries<std::uint64_t> mRegistrationTable;
    std::uint64_t mLastRegistration = 0;
    std::unique_ptr<UWORD[]> mHandleRing;
    int mTakePosition = 0;
    int mReleasePosition = 0;
    cScanList mTickList;
    cScanList mTockList;
    int mScanWalks = 0; // > 0 while a scan list is walked: the lists are not closed up
    // Resting objects woken on any thread, put back on the tick list at the
    // start of the next tick.
    cShortHoldMutex mWakeMutex;
    std::vector<cNetObject*> mWoken;
    std::vector<cNetObject*> mWokenTaken; // the drained queue's storage, kept for reuse
    cKVNetMessage mReplyMessage;

    // The dispatch lock: recursive, with its owner kept for the thread contract.
    alignas(64) std::mutex mDispatchMutex;
    std::atomic<const void*> mDispatchOwner{nullptr};
    int mDispatchDepth = 0; // changed only by the owner
    // A thread that finds the dispatch lock held counts itself here while it
    // waits, and counts a hand-over once it has the lock: between two
    // deliveries the pump lets such a thread in before it takes the lock again.
    std::atomic<int> mDispatchWaiters{0};
    std::mutex mHandOverMutex;
    std::condition_variable mHandedOver;
    std::uint64_t mHandOvers = 0; // under mHandOverMutex
    // The pump, between two deliveries: lets a waiting thread take the lock.
    void LetWaitingThreadIn();
    // Takes the dispatch lock for one delivery when it is free and no other thread waits for it.
    bool TryDispatchLockForDelivery();
    // The turn to deliver: one thread at a time takes messages from the queue.
    std::mutex mPollerMutex;
    // Read by every post (is the poster the thread delivering?): on a line
    // of its own, written only as a turn begins and ends, not by each delivery.
    alignas(64) std::atomic<const void*> mPoller{nullptr};
    std::atomic<bool> mPollCanRun{true};
    std::atomic<iDeliveryObserver*> mDeliveryObserver{nullptr};
    // Messages whose delivery has finished; written by the delivering thread.
    alignas(64) std::atomic<std::uint64_t> mDelivered{0};
    // While a batch is delivered: the polling thread and its batch, so that a
    // printout made from a handler still lists the batch's undelivered records.
    std::atomic<const void*> mPollThread{nullptr};
    const std::vector<sQueuedMessage>* mPollBatch = nullptr;
    std::size_t mPollPosition = 0;
    // Polls under way on the delivering thread (a handler may poll in turn).
    std::size_t mPollDepth = 0;
    std::vector<std::unique_ptr<cKVNetMessage>> mDeliveryRecords;

    // Posting side, under the queue lock. The count of messages in the buffer
    // is mQueued - mDelivered, so a post and a delivery never write one word.
    alignas(64) cShortHoldMutex mQueueMutex;
    // Not on the lock's line: the deliverer, waiting for the lock between two
    // batches, keeps reading that line, and a post writing the queue's end
    // there would wait for the line to come back from the deliverer's core.
    alignas(64) std::vector<sQueuedMessage> mQueue;
    std::vector<sQueuedMessage> mSpareQueue; // an empty queue's storage, kept for reuse
    std::atomic<std::uint64_t> mQueued{0};
    cKVNetMessagePool mPool;
    bool mPoolsFullReported = false;
};

namespace
{
// Holds the router's dispatch lock for a scope.
class cRouterDispatchLocker
{
public:
    explicit cRouterDispatchLocker(cRegistryRouter& router)
        : mRouter(router)
    {
        mRouter.MessagesPollLock();
    }
    ~cRouterDispatchLocker() { mRouter.MessagesPollUnLock(); }
    cRouterDispatchLocker(const cRouterDispatchLocker&) = delete;
    cRouterDispatchLocker& operator=(const cRouterDispatchLocker&) = delete;

private:
    cRegistryRouter& mRouter;
};
}

void cRegistryRouter::MessagesPollLock()
{
    cState& state = *mState;
    const void* self = RouterThreadTag();
    // Only this thread can have stored its own tag, so a relaxed look suffices.
    if (state.mDispatchOwner.load(std::memory_order_relaxed) == self)
    {
        ++state.mDispatchDepth;
        return;
    }
    if (!state.mDispatchMutex.try_lock())
    {
        state.mDispatchWaiters.fetch_add(1);
        state.mDispatchMutex.lock();
        {
            std::lock_guard<std::mutex> guard(state.mHandOverMutex);
            state.mDispatchWaiters.fetch_sub(1);
            ++state.mHandOvers;
        }
        state.mHandedOver.notify_all();
    }
    state.mDispatchOwner.store(self, std::memory_order_relaxed);
    state.mDispatchDepth = 1;
}

// A thread woken as the lock is let go is only on its way to take it when
// the pump, going on with the next delivery, takes it back: so a thread that
// asks for the lock while the pump delivers a run of thousands of messages
// (a new configuration rebuilding the surface) would wait for the whole run.
// The pump, the lock let go, waits instead until a waiting thread has taken
// it, or for a bound, having first written what it held to send. Only when
// this thread has really let the lock go: an outer scope may still hold it.
void cRegistryRouter::cState::LetWaitingThreadIn()
{
    if (mDispatchWaiters.load() == 0 || mDispatchOwner.load(std::memory_order_relaxed) == RouterThreadTag())
        return;
    NetworkFlushHeldSends();
    std::unique_lock<std::mutex> guard(mHandOverMutex);
    const std::uint64_t handOvers = mHandOvers;
    mHandedOver.wait_for(guard, cHandOverBound,
                         [this, handOvers] { return mHandOvers != handOvers || mDispatchWaiters.load() == 0; });
}

void cRegistryRouter::MessagesPollUnLock()
{
    cState& state = *mState;
    Q_ASSERT_X(state.mDispatchOwner.load(std::memory_order_relaxed) == RouterThreadTag(), Q_FUNC_INFO,
               "dispatch lock released by a thread that does not hold it");
    if (--state.mDispatchDepth != 0)
        return;
    state.mDispatchOwner.store(nullptr, std::memory_order_relaxed);
    state.mDispatchMutex.unlock();
}

bool cRegistryRouter::IsDispatchLockHeldByCurrentThread() const
{
    return mState->mDispatchOwner.load(std::memory_order_relaxed) == RouterThreadTag();
}

cRegistryRouter::cRegistryRouter()
    : mState(new cState)
{
#ifndef NDEBUG
    WatchObjectsMadeByReaders();
#endif
}

cRegistryRouter::~cRegistryRouter()
{
    cState& state = *mState;
    for (int i = 0; i < cMaxHandles; ++i)
    {
        if (state.mObjectTable[i])
            KV_ERR("~cRegistryRouter() NetObject: \"%s\" was not NULL. Check it's Owners Destruct sequence correctly "
                   "Unregisters it.",
                   state.mNameTable[i]);
    }
    state.mTickList.Clear();
    state.mTockList.Clear();
    std::lock_guard<cShortHoldMutex> lock(state.mQueueMutex);
    state.ReturnRecords(state.mQueue.data(), state.mQueue.data() + state.mQueue.size());
    state.mQueue.clear();
    state.mDelivered.store(state.mQueued.load());
}

UWORD cRegistryRouter::TakeHandle()
{
    if ((mState->mTakePosition + 1) % cMaxHandles == mState->mReleasePosition)
        return KVNet::cNoHandle;
    const UWORD handle = mState->mHandleRing[mState->mTakePosition];
    mState->mTakePosition = (mState->mTakePosition + 1) % cMaxHandles;
    return handle;
}

bool cRegistryRouter::ReleaseHandle(UWORD handle)
{
    // Equal positions mean the ring holds every handle.
    if (mState->mTakePosition == mState->mReleasePosition)
    {
        KV_ERR("There are no used handles to release!");
        return false;
    }
    mState->mHandleRing[mState->mReleasePosition] = handle;
    mState->mReleasePosition = (mState->mReleasePosition + 1) % cMaxHandles;
    return true;
}

bool cRegistryRouter::RegisterNetworkObject(cNetObject* object, const char* name)
{
    cRouterDispatchLocker lock(*this);
    if (!name)
    {
        KV_ERR("Object without a name - refused");
        return false;
    }
    const std::size_t length = std::strlen(name);
    if (length > cNameSize - 1)
    {
        KV_ERR("ObjectName length too long: %d", static_cast<int>(length));
        KV_ERR("Name: \"%s\"", name);
        return false;
    }
    const UWORD handle = TakeHandle();
    if (handle == KVNet::cNoHandle)
    {
        KV_ERR("Not enough handles available!");
        KV_ERR("Registry is full");
        return false;
    }
    char* slot = mState->mNameTable[handle - 1];
    std::memcpy(slot, name, length + 1);
    if (!mState->mNameMap->Insert(slot, object))
    {
        slot[0] = '\0';
        ReleaseHandle(handle);
        KV_ERR("Net object name is not unique, %s", name);
        return false;
    }
    object->YourHandleIs(handle, slot);
    mState->mObjectTable[handle - 1] = object;
    mState->mRegistrationTable[handle - 1] = ++mState->mLastRegistration;
    // Links the system builder parked for want of this name can now be made.
    if (gSystemBuilder)
        gSystemBuilder->NameRegistered(slot);
    return true;
}

void cRegistryRouter::cState::AddToScanList(cScanList& list, cNetObject* object, const char* which)
{
    if (!list.Add(object))
        KV_ERR("Net object \"%s\" is in the %s list already", object->GetName(), which);
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject* object)
{
    cRouterDispatchLocker lock(*this);
    const bool walking = mState->mScanWalks > 0;
    mState->mTickList.Remove(object, walking);
    mState->mTockList.Remove(object, walking);
    {
        std::lock_guard<cShortHoldMutex> wakeLock(mState->mWakeMutex);
        auto& woken = mState->mWoken;
        woken.erase(std::remove(woken.begin(), woken.end(), object), woken.end());
    }
    const UWORD handle = object->GetHandle();
    if (handle >= 1 && handle <= cMaxHandles && mState->mObjectTable[handle - 1] == object)
    {
        mState->mNameMap->Remove(mState->mNameTable[handle - 1]);
        mState->mObjectTable[handle - 1] = nullptr;
        mState->mRegistrationTable[handle - 1] = 0;
        // Links the system builder parked that name this object are dropped.
        if (gSystemBuilder)
            gSystemBuilder->NameUnregistered(mState->mNameTable[handle - 1]);
        ReleaseHandle(handle);
    }
}

void cRegistryRouter::AddObjectToScan(cNetObject* object)
{
    cRouterDispatchLocker lock(*this);
    mState->AddToScanList(mState->mTickList, object, "tick");
}

bool cRegistryRouter::IsTicked(cNetObject* object)
{
    cRouterDispatchLocker lock(*this);
    return mState->mTickList.IsWalked(object);
}

void cRegistryRouter::RestFromTicks(cNetObject* object)
{
    cRouterDispatchLocker lock(*this);
    mState->mTickList.Rest(object, mState->mScanWalks > 0);
}

void cRegistryRouter::WakeFromRest(cNetObject* object)
{
    std::lock_guard<cShortHoldMutex> lock(mState->mWakeMutex);
    mState->mWoken.push_back(object);
}

void cRegistryRouter::AddObjectToTockScan(cNetObject* object)
{
    cRouterDispatchLocker lock(*this);
    mState->AddToScanList(mState->mTockList, object, "tock");
}

void cRegistryRouter::AddMessageToMessageBuffer(const cKVNetMessage& message)
{
    cState& state = *mState;
    bool reportLoss = false;
    {
        std::lock_guard<cShortHoldMutex> lock(state.mQueueMutex);
        state.mQueue.emplace_back();
        const std::size_t ahead = state.mQueue.size() + KVNet::cEntriesPrefetchedAhead;
        if (ahead < state.mQueue.capacity())
            KVNet::PrefetchForWriting(state.mQueue.data() + ahead);
        if (state.mQueue.back().Fill(message, state.mPool))
        {
            // Sequentially consistent, as the pump's waiting flag is: see PostLocalMessage.
            state.mQueued.fetch_add(1);
            return;
        }
        state.mQueue.pop_back();
        reportLoss = !state.mPoolsFullReported;
        state.mPoolsFullReported = true;
    }
    // Reported outside the queue lock: the report calls into the system builder.
    if (reportLoss)
        ReportLostMessage(message);
}

void cRegistryRouter::PostLocalMessage(const cKVNetMessage& message)
{
    AddMessageToMessageBuffer(message);
    // The thread whose turn it is to deliver takes this message too before it
    // leaves the queue, or wakes the pump for it when it leaves it to the pump
    // (a reader), or is the pump: a wake would only cost the pump a futile
    // turn, a context switch away from the delivering reader.
    if (mState->mPoller.load(std::memory_order_relaxed) != RouterThreadTag())
        WakeSyscallPump();
}

void cRegistryRouter::WakeSyscallPump()
{
    // The pump raises the flag before it checks the queue for the last time,
    // so either it sees what was queued or this sees the flag.
    if (!gSyscallPumpWaiting.load())
        return;
    QMutexLocker guard(&SyscallWaitGuard());
    if (gSyscallWaitCondition && gSyscallWaitMutex)
    {
        QMutexLocker lock(gSyscallWaitMutex);
        gSyscallWaitCondition->wakeAll();
        // Woken: the posts that follow until the pump sleeps again need not
        // wake it too (a burst posted while the woken pump is still being
        // scheduled would otherwise wake it once for each message). Lowered
        // under the mutex the pump raises it under, which the woken pump
        // takes before it can sleep again, so this never lowers the flag of
        // a later sleep.
        gSyscallPumpWaiting.store(false);
    }
}

void cRegistryRouter::ReportLostMessage(const cKVNetMessage& message)
{
    const cState& state = *mState;
    KV_ERR("Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", message.mLength, message.mConnectionId,
           message.mSource, message.mDestination, message.mMethod);
    if (message.mSource >= 1 && message.mSource <= cMaxHandles && state.mObjectTable[message.mSource - 1])
        KV_ERR("Possible Local Source = 0x%X :- \"%s\"", message.mSource, state.mNameTable[message.mSource - 1]);
    if (message.mDestination >= 1 && message.mDestination <= cMaxHandles &&
        state.mObjectTable[message.mDestination - 1])
        KV_ERR("Possible Local Destination = 0x%X :- \"%s\"", message.mDestination,
               state.mNameTable[message.mDestination - 1]);
    if (gSystemBuilder)
    {
        if (gSystemBuilder->IsBusy())
        {
            KV_ERR("SysBuild is busy. Current link is:");
            gSystemBuilder->ReportCurrentLinkAsAnError();
        }
        KV_ERR("SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu",
               static_cast<unsigned long>(gSystemBuilder->GetRequestedCount()),
               static_cast<unsigned long>(gSystemBuilder->GetMadeCount()),
               static_cast<unsigned long>(gSystemBuilder->GetQueuedCount()));
    }
}

const cNetObject* cRegistryRouter::ReaderDeliverable(const cKVNetMessage& message) const
{
    const bool parameter = message.mMethod >= PARAMETER_BASE;
    const bool reply = message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
    if ((!parameter && !reply) || message.mDestination == KVNet::cRouterHandle || message.mDestination < 1 ||
        message.mDestination > cMaxHandles)
        return nullptr;
    const cNetObject* object = mState->mObjectTable[message.mDestination - 1];
    if (object == nullptr)
        return nullptr;
    const bool takes = parameter ? object->HandlesParametersOnAnyThread() : object->HandlesRepliesOnAnyThread();
    return takes ? object : nullptr;
}

void cRegistryRouter::Deliver(cKVNetMessage& message)
{
    if (iDeliveryObserver* observer = mState->mDeliveryObserver.load(std::memory_order_acquire))
        observer->MessageDelivering(message);
    if (message.mDestination == KVNet::cRouterHandle)
    {
        EntrypointMessage(message);
        return;
    }
    if (message.mDestination > cMaxHandles)
        return;
    if (cNetObject* object = mState->mObjectTable[message.mDestination - 1])
        object->EntrypointMessage(message);
}

// The poller takes the whole queue at once, leaving the posters an empty one,
// so the queue lock is taken once per batch rather than twice per message.
// Each message is still delivered alone under the dispatch lock, in order, and
// the count still includes a message until its delivery has finished.
void cRegistryRouter::SyscallPoll()
{
    Poll(nullptr);
}

bool cRegistryRouter::DeliverHereIfFree(const std::atomic<bool>& stop)
{
    if (!gSyscallPumpRunning.load())
        return false;
    return Poll(&stop);
}

bool cRegistryRouter::cState::TryDispatchLockForDelivery()
{
    // Another thread waiting for the lock is let in by the pump, which waits for it to take it.
    if (mDispatchWaiters.load() != 0 || !mDispatchMutex.try_lock())
        return false;
    mDispatchOwner.store(RouterThreadTag(), std::memory_order_relaxed);
    mDispatchDepth = 1;
    return true;
}

// One thread delivers at a time, so that the order of the queue is the order
// of delivery: the pump waits for its turn; a thread that only delivers when
// it is free (`stop` given) does not wait for the turn nor for the dispatch
// lock, and gives up its turn when another thread asks for the lock or when
// `stop` is set, leaving what it has not delivered at the front of the queue.
bool cRegistryRouter::Poll(const std::atomic<bool>* stop)
{
    cState& state = *mState;
    const bool nested = state.mPoller.load(std::memory_order_relaxed) == RouterThreadTag();
    std::unique_lock<std::mutex> turn(state.mPollerMutex, std::defer_lock);
    if (!nested)
    {
        if (stop == nullptr)
            turn.lock();
        else if (!turn.try_lock())
            return false;
        state.mPoller.store(RouterThreadTag(), std::memory_order_relaxed);
    }
    std::vector<sQueuedMessage> batch;
    std::unique_lock<cShortHoldMutex> queueLock(state.mQueueMutex);
    if (!state.mPollCanRun.load(std::memory_order_relaxed))
    {
        if (!nested)
            state.mPoller.store(nullptr, std::memory_order_relaxed);
        return false;
    }
    batch.swap(state.mSpareQueue);
    const void* previousPollThread = state.mPollThread.exchange(RouterThreadTag(), std::memory_order_relaxed);
    const std::vector<sQueuedMessage>* previousBatch = state.mPollBatch;
    cKVNetMessage& spare = state.DeliveryRecord(state.mPollDepth++);
    const std::size_t previousPosition = state.mPollPosition;
    state.mPollBatch = &batch;
    std::vector<std::function<void()>> afterBatch;
    std::vector<std::function<void()>>* const previousAfterBatch = tAfterBatch;
    tAfterBatch = &afterBatch;
    NetworkHoldSends();
    // A handler a reader runs may poll in turn: that poll is the reader's too.
    const bool byReader = stop != nullptr || tReaderDeliveryTo != nullptr;
    bool stopped = false;
    while (!state.mQueue.empty())
    {
        batch.clear();
        batch.swap(state.mQueue);
        queueLock.unlock();

        const std::size_t taken = batch.size();
        std::size_t delivered = 0;
        std::size_t returned = 0;
        // The pump keeps the dispatch lock from one delivery to the next
        // while no other thread asks for it, and lets it go as soon as one
        // does: a thread still gets in between any two deliveries, and a run
        // of messages costs no taking and letting go of the lock for each.
        bool holding = false;
        while (delivered < taken && !stopped)
        {
            state.mPollPosition = delivered;
            cKVNetMessage& message = batch[delivered].Message(spare);
            if (!holding)
            {
                if (!byReader || IsDispatchLockHeldByCurrentThread())
                    MessagesPollLock();
                else if ((stop != nullptr && stop->load(std::memory_order_relaxed)) ||
                         !state.TryDispatchLockForDelivery())
                {
                    stopped = true;
                    break;
                }
            }
            // A reader delivers only to an object that takes its parameters
            // (or its replies) on any thread, under the lock so that the
            // object stays; the first other message and all after it are
            // left to the pump.
            const cNetObject* const reached = byReader ? ReaderDeliverable(message) : nullptr;
            if (byReader && reached == nullptr)
            {
                MessagesPollUnLock();
                stopped = true;
                break;
            }
            {
                const cReaderDeliveryScope scope(byReader, byReader ? reached->GetName() : nullptr);
                Deliver(message);
            }
            ++delivered;
            state.mDelivered.fetch_add(1, std::memory_order_release);
            stopped = !state.mPollCanRun.load(std::memory_order_relaxed);
            // Let go at the end of the run, before what is done every so many
            // deliveries (the held sends are written without the lock), or
            // for a thread that waits for it.
            holding = !byReader && !stopped && delivered < taken && delivered % cDeliveriesPerSendFlush != 0 &&
                      state.mDispatchWaiters.load() == 0;
            if (!holding)
            {
                MessagesPollUnLock();
                if (!byReader)
                    state.LetWaitingThreadIn();
            }
            if (delivered % cDeliveriesPerSendFlush == 0)
                NetworkFlushHeldSends();
            if (delivered - returned == cRecordsReturnedTogether && !stopped)
            {
                // Short payloads hold no record: the lock is taken only for records.
                if (HoldRecords(batch.data() + returned, batch.data() + delivered))
                {
                    std::lock_guard<cShortHoldMutex> lock(state.mQueueMutex);
                    state.ReturnRecords(batch.data() + returned, batch.data() + delivered);
                }
                returned = delivered;
            }
        }

        {
            const cReaderDeliveryScope scope(byReader, "work left for the end of a batch");
            RunAfterBatch(afterBatch);
        }
        queueLock.lock();
        state.ReturnRecords(batch.data() + returned, batch.data() + delivered);
        if (stopped)
        {
            // Put what was not delivered back at the front, in order.
            state.mQueue.insert(state.mQueue.begin(), batch.begin() + delivered, batch.end());
            break;
        }
    }
    tAfterBatch = previousAfterBatch;
    state.mPollThread.store(previousPollThread, std::memory_order_relaxed);
    state.mPollBatch = previousBatch;
    state.mPollPosition = previousPosition;
    --state.mPollDepth;
    // Keep the larger storage for the next poll.
    batch.clear();
    if (batch.capacity() > state.mSpareQueue.capacity())
        state.mSpareQueue.swap(batch);
    // Once a burst is over, what it made the pool and the queue grow to goes
    // back to the system.
    std::vector<cKVNetMessage*> surplus;
    const bool giveBack = state.mQueue.empty() && state.mPool.TrimAfterBurst(std::chrono::steady_clock::now(), surplus);
    if (giveBack)
        state.ReleaseLargeQueueStorage();
    queueLock.unlock();
    NetworkReleaseSends();
    if (!nested)
        state.mPoller.store(nullptr, std::memory_order_relaxed);
    if (turn.owns_lock())
        turn.unlock();
    if (giveBack)
        cKVNetMessagePool::GiveBackMemory(surplus);
    return !stopped;
}

bool SyscallAfterPolledBatch(std::function<void()> work)
{
    if (tAfterBatch == nullptr)
        return false;
    tAfterBatch->push_back(std::move(work));
    return true;
}

bool SyscallPollingBatch()
{
    return tAfterBatch != nullptr;
}

void cRegistryRouter::SendLocalMessage(cKVNetMessage& message)
{
    cRouterDispatchLocker lock(*this);
    Deliver(message);
}

void cRegistryRouter::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    default:
        KV_ERR("Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, Message->mConnectionId = 0x%X",
               message.mMethod, message.mSource, message.mConnectionId);
        break;
    }
}

void cRegistryRouter::FindObject(cKVNetMessage& message)
{
    // Addressed as it is sent: the dispatch lock may have been let go since
    // the find arrived, and another find may have used the reply meanwhile.
    const UWORD connectionId = message.mConnectionId;
    const UWORD asker = message.mSource;
    const auto reply = [this, connectionId, asker](const cNetObject* found) {
        cKVNetMessage& answer = mState->mReplyMessage;
        answer.mConnectionId = connectionId;
        answer.mDestination = asker;
        answer.mSource = KVNet::cRouterHandle;
        answer.mMethod = found ? M_REPLY_OK : M_REPLY_FAIL;
        answer.SetLength(found ? 2 : 0);
        if (found)
            answer.SetDataBufferUWORD(0, found->GetHandle());
        SyscallSendMessage(answer);
    };

    if (!message.HasStringAt(0))
    {
        KV_ERR("Find request without a terminated name (length %d, source %d, connection %d) - refused",
               message.mLength, message.mSource, message.mConnectionId);
        reply(nullptr);
        return;
    }
    const char* name = message.GetDataBufferString(0);
    if (const char* slash = std::strchr(name, '/'))
    {
        // Only this program's own objects may make it open a connection: a
        // peer must not be able to send us to an address of its choosing.
        if (message.mConnectionId != KVNet::cLocalConnection)
        {
            KV_UNIT_FAULT("Find for \"%s\" from connection %d names a host - refused", name, message.mConnectionId);
            reply(nullptr);
            return;
        }
        const std::string host(name, slash - name);
        const std::string objectName(slash + 1);
        // Reaching a host not yet connected waits for the TCP connect, up to
        // its time-out: the dispatch lock is let go meanwhile, or a user's
        // key, the keep-alives' handlers and every other thread that touches
        // an object would wait for the connect too. Only a lock this thread
        // holds once can go: an outer holder relies on it still.
        const bool letGo = IsDispatchLockHeldByCurrentThread() && mState->mDispatchDepth == 1;
        if (letGo)
            MessagesPollUnLock();
        const UWORD connection = NetworkFindConnection(host.c_str());
        if (letGo)
            MessagesPollLock();
        if (connection != KVNet::cNoConnection)
        {
            // Forward the request; the remote router answers the asker directly.
            message.mConnectionId = connection;
            message.SetLength(static_cast<UWORD>(objectName.size() + 1));
            message.SetDataBufferString(0, objectName.c_str());
            SendNetworkMessage(message);
            return;
        }
        reply(nullptr);
        return;
    }
    reply(mState->mNameMap->Find(name));
}

void cRegistryRouter::cState::RunScanList(cScanList& list, bool tock)
{
    ++mScanWalks;
    // Objects added during the walk are appended and run in this walk too.
    for (std::size_t i = 0; i < list.Size(); ++i)
    {
        if (cNetObject* object = list.At(i))
        {
            if (tock)
                object->ActionTock();
            else
                object->ActionTick();
        }
    }
    if (--mScanWalks == 0)
    {
        mTickList.CloseUp();
        mTockList.CloseUp();
    }
}

void cRegistryRouter::RegistryTick()
{
    {
        cRouterDispatchLocker lock(*this);
        cState& state = *mState;
        if (state.mScanWalks == 0)
        {
            {
                std::lock_guard<cShortHoldMutex> wakeLock(state.mWakeMutex);
                state.mWoken.swap(state.mWokenTaken);
            }
            state.mTickList.Restore(state.mWokenTaken);
            state.mWokenTaken.clear();
        }
        state.RunScanList(state.mTickList, false);
    }
    mState->mReplyMessage.mConnectionId = KVNet::cLocalConnection;
    mState->mReplyMessage.mDestination = KVNet::cRouterHandle;
    mState->mReplyMessage.mSource = KVNet::cRouterHandle;
    mState->mReplyMessage.mMethod = M_REG_TOCK;
    mState->mReplyMessage.SetLength(0);
    SyscallSendMessage(mState->mReplyMessage);
}

void cRegistryRouter::RegistryTock()
{
    cRouterDispatchLocker lock(*this);
    mState->RunScanList(mState->mTockList, true);
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId)
{
    cRouterDispatchLocker lock(*this);
    for (int i = 0; i < cMaxHandles; ++i)
        if (cNetObject* object = mState->mObjectTable[i])
            object->ConnectionTerminated(connectionId);
}

ULONG cRegistryRouter::GetNumberOfMessagesInBuffer()
{
    // Delivered first: both only grow, and delivered never passes queued.
    const std::uint64_t delivered = mState->mDelivered.load();
    const std::uint64_t queued = mState->mQueued.load();
    return static_cast<ULONG>(queued - delivered);
}

void cRegistryRouter::SetSyscallPollCanRun(bool canRun)
{
    mState->mPollCanRun.store(canRun);
}

void cRegistryRouter::SetDeliveryObserver(iDeliveryObserver* observer)
{
    cRouterDispatchLocker lock(*this);
    mState->mDeliveryObserver.store(observer, std::memory_order_release);
}

const char* cRegistryRouter::GetObjectName(UWORD handle) const
{
    if (handle == 0)
        return nullptr;
    if (handle > cMaxHandles)
    {
        KV_ERR("Invalid Handle %d", handle);
        return nullptr;
    }
    return mState->mObjectTable[handle - 1] ? mState->mNameTable[handle - 1] : "";
}

cNetObject* cRegistryRouter::GetObject(UWORD handle) const
{
    return handle >= 1 && handle <= cMaxHandles ? mState->mObjectTable[handle - 1] : nullptr;
}

UWORD cRegistryRouter::LookupHandle(const char* name) const
{
    cNetObject* object = mState->mNameMap->Find(name);
    return object ? object->GetHandle() : KVNet::cNoHandle;
}

std::uint64_t cRegistryRouter::LookupRegistration(const char* name) const
{
    cNetObject* object = mState->mNameMap->Find(name);
    return object ? mState->mRegistrationTable[object->GetHandle() - 1] : 0;
}

int cRegistryRouter::GetNumberOfObjects() const
{
    return mState->mNameMap->Size();
}

void cRegistryRouter::DescribeHandle(char* text, int size, UWORD handle) const
{
    if (handle > cMaxHandles)
        std::snprintf(text, size, "INVALID_HANDLE");
    else if (handle == 0)
        std::snprintf(text, size, "Registry");
    else if (mState->mObjectTable[handle - 1])
        std::snprintf(text, size, "%s", mState->mNameTable[handle - 1]);
    else
        std::snprintf(text, size, "NULL Object - Handle %d", handle);
}

void cRegistryRouter::PrintMesspools()
{
    std::FILE* file = std::fopen("Messpools.txt", "a");
    if (!file)
    {
        KV_ERR("Could not open Messpools.txt for writing");
        return;
    }
    char timeText[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(timeText, sizeof timeText, "%H:%M:%S %d/%m/%Y", &local);
    std::fprintf(file, "-------------------Messpools Printout: %s\n", timeText);

    cState& state = *mState;
    std::vector<cKVNetMessage> copy;
    // Called from a handler, the batch being delivered is still queue: the
    // message being delivered and those after it come first.
    if (state.mPollThread.load(std::memory_order_relaxed) == RouterThreadTag() && state.mPollBatch)
    {
        const std::vector<sQueuedMessage>& batch = *state.mPollBatch;
        for (std::size_t i = state.mPollPosition; i < batch.size(); ++i)
        {
            copy.emplace_back();
            batch[i].CopyTo(copy.back());
        }
    }
    {
        std::lock_guard<cShortHoldMutex> lock(state.mQueueMutex);
        for (const sQueuedMessage& queued : state.mQueue)
        {
            copy.emplace_back();
            queued.CopyTo(copy.back());
        }
    }
    for (const cKVNetMessage& message : copy)
    {
        int adjusted = message.mMethod;
        char methodText[64];
        if (const char* name = SystemMethodName(message.mMethod))
            std::snprintf(methodText, sizeof methodText, "Is: %s", name);
        else if (message.mMethod < NON_PARAMETER_BASE)
            std::snprintf(methodText, sizeof methodText, "unspecified base method");
        else if (message.mMethod < PARAMETER_BASE)
        {
            adjusted -= NON_PARAMETER_BASE;
            std::snprintf(methodText, sizeof methodText, "NON_PARAMETER_BASE method");
        }
        else
        {
            adjusted -= PARAMETER_BASE;
            std::snprintf(methodText, sizeof methodText, "PARAMETER_BASE method");
        }
        char source[96];
        char destination[96];
        if (message.mConnectionId != KVNet::cLocalConnection)
            std::snprintf(source, sizeof source, "Remote Object - Handle %d", message.mSource);
        else
            DescribeHandle(source, sizeof source, message.mSource);
        DescribeHandle(destination, sizeof destination, message.mDestination);
        std::fprintf(file,
                     "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   Source: \"%s\"   "
                     "Destination: \"%s\"\n",
                     message.mConnectionId, message.mMethod, adjusted, methodText, message.mLength, source,
                     destination);
    }
    std::fprintf(file, "----------------------------------End: %s\n", timeText);
    std::fclose(file);
}
