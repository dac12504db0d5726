/*
 * Holds the engine-rack discovery object that is current and swaps it for a new one when the
 * program connects to another host. Control starts in Connect, which deletes, creates and
 * publishes under the poll lock. The object pointer is atomic, while the copied prefix, mixer and
 * input settings have their own mutex, so the getters need only that mutex. PublishCurrent is the
 * single writer of the copy, and PublishConfiguration reaches it just for the current object.
 */
#include "ZEMCommon/Discovery/cDiscovery.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

cDiscovery::~cDiscovery()
{
    DeleteObject();
}

void cDiscovery::Connect(const char* hostPrefix, cApplicationDedoduriInterface* application, bool wantChannelSelector)
{
    cSyscallPollLocker lock;
    // The old object leaves the router before the new one registers under the same name.
    delete mObject.exchange(nullptr);
    // With mObject now null this withdraws the copy, so readers get false instead of the old
    // unit's settings while the new object is built.
    PublishCurrent();
    mObject.store(
        new cDedodUriDiscoveryObject(cObjectName, hostPrefix, application, wantChannelSelector, cFindAttempts, true));
    // During its construction the new object was not yet in mObject, so PublishConfiguration would
    // have ignored it; its starting values are published here.
    PublishCurrent();
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&cDiscovery::IsConnectedUnitConnection);
}

bool cDiscovery::IsConnectedUnitConnection(UWORD connectionId)
{
    // A unit found over the local connection therefore never matches below, even when its stored
    // id equals connectionId.
    if (connectionId == KVNet::cLocalConnection || connectionId == KVNet::cNoConnection)
        return false;
    if (const cDiscovery* engine = InstanceIfCreated())
    {
        const cDedodUriDiscoveryObject* object = engine->GetDedodUriDiscoveryObject();
        if (object && object->IsIdentificationFound() && object->GetIdentificationConnectionId() == connectionId)
            return true;
    }
    if (const cSurfaceDiscovery* surface = cSurfaceDiscovery::InstanceIfCreated())
    {
        const cSurfaceDiscoveryObject* object = surface->GetSurfaceDiscoveryObject();
        if (object && object->IsIdentificationFound() && object->GetIdentificationConnectionId() == connectionId)
            return true;
    }
    return false;
}

namespace
{
// The published record under its mutex, when there is one.
template<typename tSettings>
bool CopyPublished(std::mutex& mutex, const bool& published, const tSettings& from, tSettings& to)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!published)
        return false;
    to = from;
    return true;
}
} // namespace

bool cDiscovery::GetPublishedMixerConfiguration(sMixerConfigurationSettings& settings) const
{
    return CopyPublished(mPublishedMutex, mPublished, mPublishedMixer, settings);
}

bool cDiscovery::GetPublishedInputConfiguration(sInputConfigurationSettings& settings) const
{
    return CopyPublished(mPublishedMutex, mPublished, mPublishedInput, settings);
}

std::string cDiscovery::GetPublishedHostPrefix() const
{
    std::lock_guard<std::mutex> lock(mPublishedMutex);
    return mPublishedHostPrefix;
}

void cDiscovery::PublishConfiguration(const cDedodUriDiscoveryObject& object)
{
    if (mObject.load() == &object)
        PublishCurrent();
}

void cDiscovery::PublishCurrent()
{
    const cDedodUriDiscoveryObject* object = mObject.load();
    // One lock covers all four assignments, so a getter never sees a half-written record. Two
    // getter calls in a row may still fall on either side of a change.
    std::lock_guard<std::mutex> lock(mPublishedMutex);
    mPublished = object != nullptr;
    mPublishedHostPrefix = object ? object->GetHostPrefix() : std::string();
    mPublishedMixer = object ? object->GetMixerConfiguration() : sMixerConfigurationSettings();
    mPublishedInput = object ? object->GetInputConfiguration() : sInputConfigurationSettings();
}
