#pragma once

// The program's one current surface discovery object. Everything that needs
// the surface's object names, model or state asks it for the current object;
// Connect replaces that object to start a new enquiry.

#include "ZEMCommon/Discovery/cDiscoverySingleton.h"

class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObject;

class cSurfaceDiscovery : public cDiscoverySingleton<cSurfaceDiscovery, cSurfaceDiscoveryObject>
{
public:
    static constexpr const char* cObjectName = "Surface Discovery Object";
    static constexpr unsigned cFindAttempts = 50;

    // Under the dispatch lock: deletes the current object, then creates one for
    // the host prefix ("" for this program's own surface), which sends its
    // first find at once. Never call it from inside one of the object's callbacks.
    void Connect(const char* hostPrefix, cApplicationSurfaceInterface* application);

    // The current object, null before the first Connect. Callers off the
    // message-pump thread use it under the dispatch lock.
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mObject.load(); }

private:
    friend class cDiscoverySingleton<cSurfaceDiscovery, cSurfaceDiscoveryObject>;

    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery() override;
};
