#pragma once

// Holds the message pump's dispatch lock on a thread of its own, as the
// message-pump thread does while it delivers, from construction until
// Release() or a deadline: a reader that wrongly waits for the lock then
// fails its test instead of hanging it.

#include "KVNet/Core/cSyscall.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class cDispatchLockHolder
{
public:
    explicit cDispatchLockHolder(std::chrono::milliseconds deadline = std::chrono::seconds(10))
        : mThread([this, deadline] {
            cSyscallPollLocker lock;
            std::unique_lock<std::mutex> guard(mMutex);
            mHeld = true;
            mChanged.notify_all();
            mReleasedOnRequest = mChanged.wait_for(guard, deadline, [this] { return mReleaseAsked; });
        })
    {
        std::unique_lock<std::mutex> guard(mMutex);
        mChanged.wait(guard, [this] { return mHeld; });
    }
    ~cDispatchLockHolder() { Release(); }
    cDispatchLockHolder(const cDispatchLockHolder&) = delete;
    cDispatchLockHolder& operator=(const cDispatchLockHolder&) = delete;

    // Lets the lock go; false when the deadline had let it go already.
    bool Release()
    {
        {
            std::lock_guard<std::mutex> guard(mMutex);
            mReleaseAsked = true;
        }
        mChanged.notify_all();
        if (mThread.joinable())
            mThread.join();
        return mReleasedOnRequest;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHeld = false;
    bool mReleaseAsked = false;
    bool mReleasedOnRequest = false;
    // Last: the thread starts once the members above exist.
    std::thread mThread;
};
