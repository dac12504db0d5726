#include "ZEMCommon/Discovery/cDiscovery.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include <QMutex>

std::atomic<cDiscovery*> cDiscovery::sInstance{nullptr};

QMutex& cDiscovery::InstanceMutex()
{
    static QMutex mutex;
    return mutex;
}

cDiscovery* cDiscovery::Instance()
{
    if (cDiscovery* instance = sInstance.load())
        return instance;
    QMutexLocker lock(&InstanceMutex());
    if (!sInstance.load())
        sInstance.store(new cDiscovery);
    return sInstance.load();
}

void cDiscovery::DeleteInstance()
{
    cDiscovery* instance = nullptr;
    {
        QMutexLocker lock(&InstanceMutex());
        instance = sInstance.exchange(nullptr);
    }
    delete instance;
}

// Readers on the message-pump thread hold the dispatch lock while they look
// at the singleton: taking it here means none is still reading when it goes.
cDiscovery::~cDiscovery()
{
    cSyscallPollLocker lock;
    delete mObject.exchange(nullptr);
}

void cDiscovery::Connect(const char* hostPrefix, cApplicationDedoduriInterface* application, bool wantChannelSelector)
{
    cSyscallPollLocker lock;
    // The old object leaves the router before the new one registers under the same name.
    delete mObject.exchange(nullptr);
    mObject.store(new cDedodUriDiscoveryObject(cObjectName, hostPrefix, application, wantChannelSelector,
                                               cFindAttempts, true));
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&cDiscovery::IsConnectedUnitConnection);
}

bool cDiscovery::IsConnectedUnitConnection(UWORD connectionId)
{
    if (connectionId == KVNet::cLocalConnection || connectionId == KVNet::cNoConnection)
        return false;
    if (const cDiscovery* engine = sInstance.load())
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
