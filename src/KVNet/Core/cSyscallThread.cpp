#include "cSyscallThread.h"

#include "cNetworkLayer.h"
#include "cRegistryRouter.h"
#include "cSyscall.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>

std::atomic<std::uint64_t> cSyscallThread::sStayAwakeLooks{0};

cSyscallThread::cSyscallThread()
{
    setObjectName(QStringLiteral("SyscallThread"));
    gSyscallWaitMutex = new QMutex;
    gSyscallWaitCondition = new QWaitCondition;
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    QWaitCondition* condition = gSyscallWaitCondition;
    QMutex* mutex = gSyscallWaitMutex;
    {
        // A poster that read them before holds the guard until it has woken
        // them; one that comes after finds none.
        QMutexLocker guard(&SyscallWaitGuard());
        QMutexLocker lock(mutex);
        gSyscallWaitCondition = nullptr;
        gSyscallWaitMutex = nullptr;
    }
    delete condition;
    delete mutex;
}

void cSyscallThread::StartSyscall()
{
    if (mRunning.exchange(true))
        return;
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(true);
    start(QThread::NormalPriority);
}

void cSyscallThread::QuitSyscallAndWait()
{
    mRunning = false;
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(false);
    if (gSyscallWaitMutex)
    {
        QMutexLocker lock(gSyscallWaitMutex);
        gSyscallWaitCondition->wakeAll();
    }
    wait();
}

void cSyscallThread::run()
{
    QMutex* mutex = gSyscallWaitMutex;
    QWaitCondition* condition = gSyscallWaitCondition;
    gSyscallPumpRunning.store(true);
    while (mRunning)
    {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        // Only an open connection brings answers worth staying awake for:
        // with none, the pump sleeps until the next post (a tick or a message).
        if (NetworkGetNumberOfConnections() != 0)
        {
            QElapsedTimer awake;
            awake.start();
            while (mRunning && SyscallGetNumberOfMessagesInBuffer() == 0 && awake.nsecsElapsed() < cStayAwakeNs)
            {
                sStayAwakeLooks.fetch_add(1, std::memory_order_relaxed);
                QThread::yieldCurrentThread();
            }
        }
        if (SyscallGetNumberOfMessagesInBuffer() != 0)
            continue;
        QMutexLocker lock(mutex);
        // Checked under the mutex that posts wake under, after raising the
        // waiting flag, so no post is missed.
        gSyscallPumpWaiting.store(true);
        if (mRunning && SyscallGetNumberOfMessagesInBuffer() == 0)
            condition->wait(mutex);
        gSyscallPumpWaiting.store(false);
    }
    gSyscallPumpRunning.store(false);
}
