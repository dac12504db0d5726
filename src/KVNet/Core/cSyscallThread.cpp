#include "cSyscallThread.h"

#include "cRegistryRouter.h"
#include "cSyscall.h"

#include <QElapsedTimer>

cSyscallThread::cSyscallThread()
{
    setObjectName(QStringLiteral("SyscallThread"));
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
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
    // After the stop, as a post: a pump about to sleep sees it or is woken.
    SyscallWakePump();
    wait();
}

void cSyscallThread::run()
{
    gSyscallPumpRunning.store(true);
    while (mRunning)
    {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        QElapsedTimer awake;
        awake.start();
        while (mRunning && SyscallGetNumberOfMessagesInBuffer() == 0 && awake.nsecsElapsed() < cStayAwakeNs)
            QThread::yieldCurrentThread();
        if (SyscallGetNumberOfMessagesInBuffer() != 0)
            continue;
        // The queue is looked at once more after raising the flag, so no post is missed.
        gSyscallPumpWaiting.store(true);
        if (mRunning && SyscallGetNumberOfMessagesInBuffer() == 0)
            SyscallPumpSleep();
        gSyscallPumpWaiting.store(false);
    }
    gSyscallPumpRunning.store(false);
}
