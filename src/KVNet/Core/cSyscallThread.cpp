#include "cSyscallThread.h"

#include "cRegistryRouter.h"
#include "cSyscall.h"

#include <QMutex>
#include <QWaitCondition>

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
    while (mRunning)
    {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        QMutexLocker lock(mutex);
        // Checked under the mutex that posts wake under, so no post is missed.
        if (mRunning && SyscallGetNumberOfMessagesInBuffer() == 0)
            condition->wait(mutex);
    }
}
