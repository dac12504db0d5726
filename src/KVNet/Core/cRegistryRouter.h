#pragma once

// The registry of every network object (name, handle, object), the queue
// through which every local message passes, and the source of ticks and tocks.

#include "KVTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>

class cKVNetMessage;
class cNetObject;

// Told of every message the router delivers, just before its delivery, on the
// delivering thread under the dispatch lock: for counting the traffic between
// objects in diagnostics and tests.
class iDeliveryObserver
{
public:
    virtual ~iDeliveryObserver() = default;
    virtual void MessageDelivering(const cKVNetMessage& message) = 0;
};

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
    // An object's rest from ticks (see cNetObject::RestFromTicks): true
    // while the tick walks visit it; taking it off them; and, on any thread,
    // queuing a resting object's return for the next tick.
    bool IsTicked(cNetObject* object);
    void RestFromTicks(cNetObject* object);
    void WakeFromRest(cNetObject* object);

    // Queues the message and wakes the pump if it sleeps, unless the calling
    // thread is the one delivering the queue, which takes this message too.
    void PostLocalMessage(const cKVNetMessage& message);
    // Queues the message without waking the pump: a poster of a run of
    // messages calls WakeSyscallPump once after the last.
    void AddMessageToMessageBuffer(const cKVNetMessage& message);
    void WakeSyscallPump();
    void SyscallPoll();
    // While the pump runs: delivers what is queued on the calling thread, when
    // no other thread is delivering and the dispatch lock is free, so that a
    // connection's reader hands what it received straight to the objects
    // instead of waking the pump and waiting for it to be scheduled. Only
    // parameter messages and replies to objects that take them on any thread
    // (cNetObject::HandleParametersOnAnyThread, HandleRepliesOnAnyThread) are
    // delivered here. Gives the
    // rest back to the pump (the caller then wakes it) at the first other
    // message, when another thread holds or asks for the lock, or once `stop`
    // is set. True when everything queued was delivered here.
    bool DeliverHereIfFree(const std::atomic<bool>& stop);
    void SetSyscallPollCanRun(bool canRun);
    // One observer at a time; null removes it. The observer outlives its use.
    void SetDeliveryObserver(iDeliveryObserver* observer);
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
    // The number of the registration under a name, or 0 when none: each
    // registration has its own. Under the dispatch lock.
    std::uint64_t LookupRegistration(const char* name) const;
    int GetNumberOfObjects() const;

    UWORD TakeHandle();
    bool ReleaseHandle(UWORD handle);
    void CheckNetObjectNameLength(const char*) {}
    void PrintRegistry() {}
    void PrintMesspools();

    static constexpr int cNameSize = 64;

private:
    class cState;

    void Deliver(cKVNetMessage& message);
    // The object a reader may deliver the message to itself, or null; under the dispatch lock.
    const cNetObject* ReaderDeliverable(const cKVNetMessage& message) const;
    // Delivers the queue: see SyscallPoll and DeliverHereIfFree (`stop` given).
    bool Poll(const std::atomic<bool>* stop);
    void ReportLostMessage(const cKVNetMessage& message);
    void DescribeHandle(char* text, int size, UWORD handle) const;

    std::unique_ptr<cState> mState;
};
