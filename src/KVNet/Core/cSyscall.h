#pragma once

// The syscall interface: the free functions that the rest of the system calls
// to send messages, take the dispatch lock, and create and remove the router
// and the system builder.

#include "KVTypes.h"
#include "cConnectionTerminatedBehaviourDelegate.h"

#include <QtGlobal>

#include <atomic>

class cKVNetMessage;
class cRegistryRouter;
class cSystemBuilder;
class QWaitCondition;
class QMutex;

extern cRegistryRouter* gRegistryRouter;
extern cSystemBuilder* gSystemBuilder;
// Owned by the message-pump thread; null until it exists.
extern QWaitCondition* gSyscallWaitCondition;
extern QMutex* gSyscallWaitMutex;
// Held by whoever reads the two above to wake the pump, and by the pump's
// owner while it takes them away: a thread still posting while the pump is
// taken down never wakes a condition already deleted. Never deleted itself.
QMutex& SyscallWaitGuard();
// Set by the pump, under gSyscallWaitMutex, while it is about to sleep or sleeping:
// posters wake it only then.
extern std::atomic<bool> gSyscallPumpWaiting;

void InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                       bool createSystemBuilder);
void SetSystemBuilder(cSystemBuilder* builder);
void UninitialiseSyscall();

// Set while the message-pump thread runs.
extern std::atomic<bool> gSyscallPumpRunning;
// True when the calling thread may touch network objects: no pump runs, or
// this thread holds the dispatch lock (the pump holds it while it delivers).
bool SyscallMayTouchObjects();
// Debug builds stop at a network object touched outside that contract.
#ifndef NDEBUG
#define KV_ASSERT_DISPATCH_CONTEXT()                                                                                   \
    Q_ASSERT_X(SyscallMayTouchObjects(), Q_FUNC_INFO, "network object touched outside the dispatch lock")
#else
#define KV_ASSERT_DISPATCH_CONTEXT() ((void)0)
#endif

void SyscallSendMessage(cKVNetMessage& message);
void SyscallSendDatagramMessage(const cKVNetMessage& message);
void SyscallMessagesPollLock();
void SyscallMessagesPollUnLock();
void SyscallSetStartTicks(bool start);
bool SyscallGetStartTicks();
ULONG SyscallGetNumberOfMessagesInBuffer();

// Holds the dispatch lock for a scope.
class cSyscallPollLocker
{
public:
    cSyscallPollLocker() { SyscallMessagesPollLock(); }
    ~cSyscallPollLocker() { SyscallMessagesPollUnLock(); }
    cSyscallPollLocker(const cSyscallPollLocker&) = delete;
    cSyscallPollLocker& operator=(const cSyscallPollLocker&) = delete;
};
