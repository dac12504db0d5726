#pragma once

// What the program's two discovery singletons share: one process-wide
// instance of each class, created on first use under a mutex of the class's
// own, and the one current discovery object it owns. tSingleton makes this
// template a friend so that it can create and delete it.

#include "KVNet/Core/cSyscall.h"

#include <QMutex>
#include <QObject>

#include <atomic>

template<class tSingleton, class tObject>
class cDiscoverySingleton : public QObject
{
public:
    // Safe from any thread; created on first use.
    static tSingleton* Instance()
    {
        if (tSingleton* instance = sInstance.load())
            return instance;
        QMutexLocker lock(&InstanceMutex());
        if (!sInstance.load())
            sInstance.store(new tSingleton);
        return sInstance.load();
    }
    // The singleton when it exists, without creating it.
    static tSingleton* InstanceIfCreated() { return sInstance.load(); }
    static void DeleteInstance()
    {
        tSingleton* instance = nullptr;
        {
            QMutexLocker lock(&InstanceMutex());
            instance = sInstance.exchange(nullptr);
        }
        delete instance;
    }

protected:
    cDiscoverySingleton() = default;

    // For the singleton's destructor, where tObject is complete. Readers on
    // the message-pump thread hold the dispatch lock while they look at the
    // singleton: taking it here means none is still reading when it goes.
    void DeleteObject()
    {
        cSyscallPollLocker lock;
        delete mObject.exchange(nullptr);
    }

    // The current discovery object, null before the first Connect.
    std::atomic<tObject*> mObject{nullptr};

private:
    static QMutex& InstanceMutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static inline std::atomic<tSingleton*> sInstance{nullptr};
};
