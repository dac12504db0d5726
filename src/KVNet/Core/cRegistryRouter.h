#pragma once

// The registry of every network object (name, handle, object), the queue
// through which every local message passes, and the source of ticks and tocks.

#include "KVTypes.h"
#include "cKVNetMessage.h"
#include "cKVNetMessagePool.h"

#include <QRecursiveMutex>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

class cNetObject;
class cNetObjectHashMap;

class cRegistryRouter
{
public:
    cRegistryRouter();
    ~cRegistryRouter();
    cRegistryRouter(const cRegistryRouter&) = delete;
    cRegistryRouter& operator=(const cRegistryRouter&) = delete;

    bool RegisterNetworkObject(cNetObject* object, const char* name);
    void UnRegisterNetworkObject(cNetObject* object);
    void AddObjectToScan(cNetObject* object);
    void AddObjectToTockScan(cNetObject* object);

    void PostLocalMessage(const cKVNetMessage& message);
    void AddMessageToMessageBuffer(const cKVNetMessage& message);
    void SyscallPoll();
    void SetSyscallPollCanRun(bool canRun) { mPollCanRun = canRun; }
    void SendLocalMessage(cKVNetMessage& message);

    void EntrypointMessage(cKVNetMessage& message);
    void FindObject(cKVNetMessage& message);
    void RegistryTick();
    void RegistryTock();
    void ConnectionTerminated(UWORD connectionId);

    ULONG GetNumberOfMessagesInBuffer();
    void MessagesPollLock();
    void MessagesPollUnLock();
    bool IsDispatchLockHeldByCurrentThread() const;

    // The name held for a handle (empty when free); null for 0 and invalid handles.
    const char* GetObjectName(UWORD handle) const;
    cNetObject* GetObject(UWORD handle) const;
    // The handle registered under a name, or 0xFFFF.
    UWORD LookupHandle(const char* name) const;
    int GetNumberOfObjects() const;

    UWORD TakeHandle();
    bool ReleaseHandle(UWORD handle);
    void CheckNetObjectNameLength(const char*) {}
    void PrintRegistry() {}
    void PrintMesspools();

    static constexpr int cNameSize = 64;

private:
    void Deliver(cKVNetMessage& message);
    void RunScanList(std::vector<cNetObject*>& list, bool tock);
    void RemoveFromScanList(std::vector<cNetObject*>& list, cNetObject* object);
    void ReportLostMessage(const cKVNetMessage& message);
    void DescribeHandle(char* text, int size, UWORD handle) const;

    // Holds the dispatch lock for a scope, keeping track of its owner.
    class cDispatchLocker
    {
    public:
        explicit cDispatchLocker(cRegistryRouter& router)
            : mRouter(router)
        {
            mRouter.MessagesPollLock();
        }
        ~cDispatchLocker() { mRouter.MessagesPollUnLock(); }
        cDispatchLocker(const cDispatchLocker&) = delete;
        cDispatchLocker& operator=(const cDispatchLocker&) = delete;

    private:
        cRegistryRouter& mRouter;
    };

    QRecursiveMutex mDispatchLock;
    std::atomic<void*> mDispatchOwner{nullptr}; // the owning thread's id
    int mDispatchDepth = 0; // changed only by the owner
    QRecursiveMutex mQueueLock;
    std::unique_ptr<cNetObjectHashMap> mNameMap;
    std::unique_ptr<char[][cNameSize]> mNameTable;
    std::unique_ptr<cNetObject*[]> mObjectTable;
    std::unique_ptr<UWORD[]> mHandleRing;
    int mTakePosition = 0;
    int mReleasePosition = 0;
    std::vector<cNetObject*> mTickList;
    std::vector<cNetObject*> mTockList;
    int mScanWalks = 0; // > 0 while a scan list is walked: removals leave a hole
    bool mScanListHoles = false;
    cKVNetMessage mReplyMessage;
    std::deque<sPooledMessage> mQueue;
    // Messages queued and not yet delivered, including one being delivered.
    std::atomic<ULONG> mCount{0};
    cKVNetMessagePool mPool;
    std::atomic<bool> mPollCanRun{true};
    bool mPoolsFullReported = false;
};
