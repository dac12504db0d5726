#pragma once

// The program's one current surface discovery object. Everything that needs
// the surface's object names, model or state asks it for the current object;
// Connect replaces that object to start a new enquiry.

#include <QObject>

#include <atomic>

class QMutex;
class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObject;

class cSurfaceDiscovery : public QObject
{
public:
    static constexpr const char* cObjectName = "Surface Discovery Object";
    static constexpr unsigned cFindAttempts = 50;

    // Safe from any thread; created on first use.
    static cSurfaceDiscovery* Instance();
    // The singleton when it exists, without creating it.
    static cSurfaceDiscovery* InstanceIfCreated() { return sInstance.load(); }
    static void DeleteInstance();

    // Under the dispatch lock: deletes the current object, then creates one for
    // the host prefix ("" for this program's own surface), which sends its
    // first find at once. Never call it from inside one of the object's callbacks.
    void Connect(const char* hostPrefix, cApplicationSurfaceInterface* application);

    // The current object, null before the first Connect. Callers off the
    // message-pump thread use it under the dispatch lock.
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mObject.load(); }

private:
    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery() override;

    static QMutex& InstanceMutex();
    static std::atomic<cSurfaceDiscovery*> sInstance;

    std::atomic<cSurfaceDiscoveryObject*> mObject{nullptr};
};
