// Linked into ThreadSanitizer programs only. The system's Qt is not
// instrumented and QMutex locks and unlocks out of line in QtCore, so the
// sanitizer sees no ordering between two threads that take the same QMutex
// and reports every value it guards as a race. These definitions take the
// program's own calls, forward them to QtCore's and tell the sanitizer that
// an unlock happens before the next lock; what Qt locks inside itself stays
// unseen.

#include <QMutex>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace
{
template<typename tFunction>
tFunction QtCoreFunction(const char* symbol)
{
    return reinterpret_cast<tFunction>(dlsym(RTLD_NEXT, symbol));
}
using tLock = void (*)(QMutex*);
using tTryLock = bool (*)(QMutex*, int);
} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const tLock next = QtCoreFunction<tLock>("_ZN6QMutex4lockEv");
    next(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const tTryLock next = QtCoreFunction<tTryLock>("_ZN6QMutex7tryLockEi");
    const bool locked = next(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const tLock next = QtCoreFunction<tLock>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    next(this);
}
