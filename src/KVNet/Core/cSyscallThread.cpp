#include "cSyscallThread.h"

#include "cRegistryRouter.h"
#include "cSyscall.h"

#include <QMutex>
#include <QWaitCondition>

namespace
{
constexpr int cSpinBeforeSleep = 2000;

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}
}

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
    gSyscallPumpRunning.store(true);
    while (mRunning)
    {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        // Messages come in bursts: look again for a moment before paying for
        // a sleep and a wake-up.
        for (int spin = 0; spin < cSpinBeforeSleep && mRunning && SyscallGetNumberOfMessagesInBuffer() == 0; ++spin)
            CpuRelax();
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
