#pragma once

// The program's one current engine-rack discovery object. Everything that
// needs the engine's object names, unit type, configuration or versions asks
// it for the current object; Connect replaces that object to start a new
// enquiry.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Discovery/cDiscoverySingleton.h"

class cApplicationDedoduriInterface;
class cDedodUriDiscoveryObject;

class cDiscovery : public cDiscoverySingleton<cDiscovery, cDedodUriDiscoveryObject>
{
public:
    static constexpr const char* cObjectName = "DedodUri Discovery Object";
    static constexpr unsigned cFindAttempts = 12;

    // Under the dispatch lock: deletes the current object, then creates one for
    // the host prefix ("" for this program's own engine), which sends its first
    // find at once. Never call it from inside one of the object's callbacks.
    void Connect(const char* hostPrefix, cApplicationDedoduriInterface* application, bool wantChannelSelector);

    // The current object, null before the first Connect. Callers off the
    // message-pump thread use it under the dispatch lock.
    cDedodUriDiscoveryObject* GetDedodUriDiscoveryObject() const { return mObject.load(); }

    // True when the connection is that of the engine rack or the surface the
    // program's current discovery objects found. Connect installs it as the
    // check of who, besides the local system, may change this program's own
    // unit names and network settings. Call under the dispatch lock.
    static bool IsConnectedUnitConnection(UWORD connectionId);

private:
    friend class cDiscoverySingleton<cDiscovery, cDedodUriDiscoveryObject>;

    cDiscovery() = default;
    ~cDiscovery() override;
};
