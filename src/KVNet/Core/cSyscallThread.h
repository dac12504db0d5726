#pragma once

// The message-pump thread: delivers the router's queue and sleeps while it is
// empty. It is the only thread that runs network objects' entry points, ticks
// and tocks; other threads reach objects under the dispatch lock.

#include <QThread>

#include <atomic>

class cSyscallThread : public QThread
{
    Q_OBJECT
public:
    cSyscallThread();
    ~cSyscallThread() override;

    void StartSyscall();
    void QuitSyscallAndWait();

protected:
    void run() override;

private:
    std::atomic<bool> mRunning{false};
};
