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
    mObject.store(
        new cDedodUriDiscoveryObject(cObjectName, hostPrefix, application, wantChannelSelector, cFindAttempts, true));
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&cDiscovery::IsConnectedUnitConnection);
}

bool cDiscovery::IsConnectedUnitConnection(UWORD connectionId)
{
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
