#pragma once

// Runs long file jobs (unpacking a show, reading its scenes) one after
// another on a thread of its own, so that the thread that asks, the message
// pump above all, keeps answering meanwhile. A job tells its owner that it is
// done itself, by a message or a queued call; the worker never touches the
// owner. The thread runs while there is work and ends when the queue is
// empty; the destructor waits for the job under way and drops those not yet
// started.

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class cFileWorker
{
public:
    using tJob = std::function<void()>;

    cFileWorker() = default;
    ~cFileWorker();
    cFileWorker(const cFileWorker&) = delete;
    cFileWorker& operator=(const cFileWorker&) = delete;

    // Queues a job behind the others; any thread may call it.
    void Run(tJob job);
    // Jobs queued or under way.
    int Pending() const;

private:
    void Work();

    mutable std::mutex mLock;
    std::deque<tJob> mJobs;
    int mRunning = 0;
    bool mStopping = false;
    bool mThreadRuns = false;
    std::thread mThread;
};
