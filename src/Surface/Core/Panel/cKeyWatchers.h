#pragma once

// The network objects a key/LED board wakes when one of its keys changes
// level, so that a key's switch object may rest from ticks while nobody
// touches the key. Callable on any thread.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"

#include <algorithm>
#include <mutex>
#include <vector>

class cKeyWatchers
{
public:
    void Watch(UBYTE switchByte, UBYTE switchMask, cNetObject* watcher)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWatches.push_back(sWatch{switchByte, switchMask, watcher});
    }
    void Drop(cNetObject* watcher)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWatches.erase(std::remove_if(mWatches.begin(), mWatches.end(),
                                      [watcher](const sWatch& watch) { return watch.mWatcher == watcher; }),
                       mWatches.end());
    }
    // Wakes the watchers of every key in switchByte that switchMask covers.
    void KeyChanged(UBYTE switchByte, UBYTE switchMask) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const sWatch& watch : mWatches)
            if (watch.mByte == switchByte && (watch.mMask & switchMask) != 0)
                watch.mWatcher->WakeTicks();
    }

private:
    struct sWatch
    {
        UBYTE mByte;
        UBYTE mMask;
        cNetObject* mWatcher;
    };
    mutable std::mutex mMutex;
    std::vector<sWatch> mWatches;
};
