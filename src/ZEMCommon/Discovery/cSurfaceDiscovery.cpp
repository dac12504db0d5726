#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    DeleteObject();
}

void cSurfaceDiscovery::Connect(const char* hostPrefix, cApplicationSurfaceInterface* application)
{
    cSyscallPollLocker lock;
    // The old object leaves the router before the new one registers under the same name.
    delete mObject.exchange(nullptr);
    mObject.store(new cSurfaceDiscoveryObject(cObjectName, hostPrefix, application, cFindAttempts, true));
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&cDiscovery::IsConnectedUnitConnection);
}
