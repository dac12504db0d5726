#pragma once

// The program's one current engine-rack discovery object. Everything that
// needs the engine's object names, unit type, configuration or versions asks
// it for the current object; Connect replaces that object to start a new
// enquiry. The current object's host prefix, mixer and input configuration
// are also kept as a copy that any thread reads without the dispatch lock:
// the message-pump thread publishes it whole, before the object tells anyone
// of a change.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDiscoverySingleton.h"

#include <mutex>
#include <string>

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

    // The current object's configuration as last published; false, with the
    // record untouched, while there is no current object. Safe from any
    // thread: never waits for the dispatch lock.
    bool GetPublishedMixerConfiguration(sMixerConfigurationSettings& settings) const;
    bool GetPublishedInputConfiguration(sInputConfigurationSettings& settings) const;
    // The current object's host prefix ("" for this program's own engine,
    // else the unit's host name and "/"); "" while there is none.
    std::string GetPublishedHostPrefix() const;
    // Message-pump thread, under the dispatch lock: publishes the object's
    // configuration when it is the current object (others are ignored).
    void PublishConfiguration(const cDedodUriDiscoveryObject& object);

private:
    friend class cDiscoverySingleton<cDiscovery, cDedodUriDiscoveryObject>;

    cDiscovery() = default;
    ~cDiscovery() override;

    // Under the dispatch lock: publishes the current object's configuration,
    // or withdraws it when there is none.
    void PublishCurrent();

    mutable std::mutex mPublishedMutex;
    bool mPublished = false;
    std::string mPublishedHostPrefix;
    sMixerConfigurationSettings mPublishedMixer;
    sInputConfigurationSettings mPublishedInput;
};
