#pragma once

// A process-wide instance of a class made on first use and deleted on request,
// safe to reach from any thread: one mutex per class guards the making and the
// deleting, and a made instance is read without it.

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace LazyInstance
{
template<typename T>
QMutex& MutexOf()
{
    static QMutex sMutex;
    return sMutex;
}

// The instance held in instance; make() makes it when there is none yet.
template<typename T, typename tMake>
T* Get(std::atomic<T*>& instance, tMake make)
{
    if (T* existing = instance.load(std::memory_order_acquire))
        return existing;
    QMutexLocker lock(&MutexOf<T>());
    T* made = instance.load(std::memory_order_relaxed);
    if (!made)
    {
        made = make();
        instance.store(made, std::memory_order_release);
    }
    return made;
}

// Deletes the instance held in instance, if any; the next Get makes a new one.
template<typename T>
void Delete(std::atomic<T*>& instance)
{
    T* old = nullptr;
    {
        QMutexLocker lock(&MutexOf<T>());
        old = instance.exchange(nullptr);
    }
    delete old;
}
} // namespace LazyInstance
