#pragma once

// What the meter benchmarks share: a worker thread that runs the given work
// once per tick while the GUI thread waits, so that levels arrive from
// another thread as they do from the message pump in the program.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

class cTickWorker
{
public:
    explicit cTickWorker(std::function<void(int)> work)
        : mWork(std::move(work))
        , mThread([this] { Run(); })
    {
    }
    ~cTickWorker()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }
    void Tick(int tick)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mTick = tick;
        mPending = true;
        mWake.notify_all();
        mWake.wait(lock, [this] { return !mPending; });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;)
        {
            mWake.wait(lock, [this] { return mPending || mStop; });
            if (mStop)
                return;
            mWork(mTick);
            mPending = false;
            mWake.notify_all();
        }
    }

    std::function<void(int)> mWork;
    std::mutex mMutex;
    std::condition_variable mWake;
    int mTick = 0;
    bool mPending = false;
    bool mStop = false;
    std::thread mThread;
};
