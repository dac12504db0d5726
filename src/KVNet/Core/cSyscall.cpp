/*
 * Sends each message by its connection id, to the router's queue for the local connection and to
 * the network layer for the others. It also creates and deletes the global router and system
 * builder. While there is no router, local messages are dropped, locking does nothing and the
 * message count is 0.
 */
#include "cSyscall.h"

#include "cKVNetMessage.h"
#include "cNetworkLayer.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTrace.h"

#include <QMutex>
#include <QRecursiveMutex>

cRegistryRouter* gRegistryRouter = nullptr;
cSystemBuilder* gSystemBuilder = nullptr;
QWaitCondition* gSyscallWaitCondition = nullptr;
QMutex* gSyscallWaitMutex = nullptr;
std::atomic<bool> gSyscallPumpWaiting{false};
std::atomic<bool> gSyscallPumpRunning{false};

// Allocated on first use and left alive, so a thread still posting during program exit can lock
// it.
QMutex& SyscallWaitGuard()
{
    static QMutex* const guard = new QMutex;
    return *guard;
}

namespace
{
QRecursiveMutex& StartTicksMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}
bool gStartTicks = false;
}

void InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                       bool createSystemBuilder)
{
    // The router comes first because the builder looks names up through it. The pointer is
    // assigned unconditionally, so call this again only after UninitialiseSyscall.
    gRegistryRouter = new cRegistryRouter;
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("KVNet System Builder", 0, false, 40, behaviour, nullptr);
    NetworkInitialise();
}

// On success the builder is owned here and UninitialiseSyscall deletes it; when one is already
// set, the new one stays with the caller.
void SetSystemBuilder(cSystemBuilder* builder)
{
    if (gSystemBuilder)
    {
        KV_ERR("SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = builder;
}

void UninitialiseSyscall()
{
    // The builder goes before the router, because its destructor unregisters it.
    if (gSystemBuilder)
    {
        delete gSystemBuilder;
        gSystemBuilder = nullptr;
    }
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

void SyscallSendMessage(cKVNetMessage& message)
{
    if (message.mConnectionId == KVNet::cLocalConnection)
    {
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(message);
    }
    else
    {
        SendNetworkMessage(message);
    }
}

void SyscallSendDatagramMessage(const cKVNetMessage& message)
{
    if (message.mConnectionId == KVNet::cLocalConnection)
    {
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(message);
    }
    else
    {
        SendNetworkDatagramMessage(message);
    }
}

bool SyscallMayTouchObjects()
{
    return !gRegistryRouter || !gSyscallPumpRunning.load() || gRegistryRouter->IsDispatchLockHeldByCurrentThread();
}

// Lock and unlock each test the pointer, so the router must not be created or deleted between
// them.
void SyscallMessagesPollLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollLock();
}

void SyscallMessagesPollUnLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollUnLock();
}

void SyscallSetStartTicks(bool start)
{
    QMutexLocker lock(&StartTicksMutex());
    gStartTicks = start;
}

bool SyscallGetStartTicks()
{
    QMutexLocker lock(&StartTicksMutex());
    return gStartTicks;
}

ULONG SyscallGetNumberOfMessagesInBuffer()
{
    return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0;
}
