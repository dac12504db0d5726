/*
 * Serves a job queue with one thread that starts on demand and ends once the queue is empty; a
 * single mutex guards the queue, the counter and both flags.
 */
#include "Common/Qt/cFileWorker.h"

cFileWorker::~cFileWorker()
{
    std::unique_lock<std::mutex> lock(mLock);
    mStopping = true;
    mJobs.clear();
    lock.unlock();
    if (mThread.joinable())
        mThread.join();
}

void cFileWorker::Run(tJob job)
{
    std::unique_lock<std::mutex> lock(mLock);
    if (mStopping)
        return;
    mJobs.push_back(std::move(job));
    if (mThreadRuns)
        return;
    // The last thread has left its loop (or none ran): it ends at once.
    if (mThread.joinable())
        mThread.join();
    mThreadRuns = true;
    mThread = std::thread(&cFileWorker::Work, this);
}

int cFileWorker::Pending() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return int(mJobs.size()) + mRunning;
}

void cFileWorker::Work()
{
    std::unique_lock<std::mutex> lock(mLock);
    while (!mJobs.empty() && !mStopping)
    {
        tJob job = std::move(mJobs.front());
        mJobs.pop_front();
        ++mRunning;
        // Released while the job runs, so the job itself may call Run or Pending.
        lock.unlock();
        job();
        lock.lock();
        --mRunning;
    }
    // Cleared under the lock that found the queue empty, so a later Run starts a new thread.
    mThreadRuns = false;
}
