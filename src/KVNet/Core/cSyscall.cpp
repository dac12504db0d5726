#include "cSyscall.h"

#include "cKVNetMessage.h"
#include "cNetworkLayer.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTrace.h"

#include <QRecursiveMutex>

#include <cerrno>

#include <semaphore.h>

cRegistryRouter* gRegistryRouter = nullptr;
cSystemBuilder* gSystemBuilder = nullptr;
std::atomic<bool> gSyscallPumpWaiting{false};
std::atomic<bool> gSyscallPumpRunning{false};

namespace
{
// What the pump sleeps on: a semaphore, so that a wake takes no lock the woken
// pump would then wait for. It outlives every pump, as a poster that saw the
// flag may ring it while a pump ends.
sem_t& PumpBell()
{
    static sem_t* const bell = [] {
        auto* semaphore = new sem_t;
        ::sem_init(semaphore, 0, 0);
        return semaphore;
    }();
    return *bell;
}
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
    gRegistryRouter = new cRegistryRouter;
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("KVNet System Builder", 0, false, 40, behaviour, nullptr);
    NetworkInitialise();
}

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

void SyscallPumpSleep()
{
    while (::sem_wait(&PumpBell()) != 0 && errno == EINTR)
    {
    }
}

void SyscallWakePump()
{
    // The pump raises the flag before its last look at the queue, and posts are
    // counted before this looks at the flag (both sequentially consistent): either
    // the pump sees the message or this sees the flag. Whoever takes it down rings.
    if (gSyscallPumpWaiting.load() && gSyscallPumpWaiting.exchange(false))
        ::sem_post(&PumpBell());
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
