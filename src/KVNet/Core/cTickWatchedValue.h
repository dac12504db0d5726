#pragma once

// A value written on one thread and read by a network object's ticks on the
// message pump's, without a lock. Every change wakes the object watching it
// (cNetObject::WakeTicks), so that the object may rest from ticks between
// changes instead of reading the value on every tick.

#include "cNetObject.h"

#include <atomic>

template<typename tValue>
class cTickWatchedValue
{
public:
    cTickWatchedValue(tValue value = tValue())
        : mValue(value)
    {
    }
    cTickWatchedValue(const cTickWatchedValue&) = delete;

    tValue load(std::memory_order order = std::memory_order_seq_cst) const { return mValue.load(order); }
    // Wakes the watcher when the value changes.
    void store(tValue value) { exchange(value); }
    // The value before; wakes the watcher when the value changes.
    tValue exchange(tValue value)
    {
        const tValue before = mValue.exchange(value);
        if (before != value)
            if (cNetObject* watcher = mWatcher.load())
                watcher->WakeTicks();
        return before;
    }
    operator tValue() const { return load(); }
    cTickWatchedValue& operator=(tValue value)
    {
        store(value);
        return *this;
    }
    cTickWatchedValue& operator=(const cTickWatchedValue&) = delete;

    // Makes watcher the object woken after every write from now on; false
    // (and nothing changed) when another object watches the value already.
    bool TakeWatch(cNetObject* watcher)
    {
        cNetObject* none = nullptr;
        return mWatcher.compare_exchange_strong(none, watcher) || none == watcher;
    }
    // Ends watcher's watch; nothing when another object watches the value.
    void DropWatch(cNetObject* watcher) { mWatcher.compare_exchange_strong(watcher, nullptr); }

private:
    std::atomic<tValue> mValue;
    std::atomic<cNetObject*> mWatcher{nullptr};
};
