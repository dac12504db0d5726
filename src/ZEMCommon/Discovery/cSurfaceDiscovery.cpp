#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include <QMutex>

std::atomic<cSurfaceDiscovery*> cSurfaceDiscovery::sInstance{nullptr};

QMutex& cSurfaceDiscovery::InstanceMutex()
{
    static QMutex mutex;
    return mutex;
}

cSurfaceDiscovery* cSurfaceDiscovery::Instance()
{
    if (cSurfaceDiscovery* instance = sInstance.load())
        return instance;
    QMutexLocker lock(&InstanceMutex());
    if (!sInstance.load())
        sInstance.store(new cSurfaceDiscovery);
    return sInstance.load();
}

void cSurfaceDiscovery::DeleteInstance()
{
    cSurfaceDiscovery* instance = nullptr;
    {
        QMutexLocker lock(&InstanceMutex());
        instance = sInstance.exchange(nullptr);
    }
    delete instance;
}

// Readers on the message-pump thread hold the dispatch lock while they look
// at the singleton: taking it here means none is still reading when it goes.
cSurfaceDiscovery::~cSurfaceDiscovery()
{
    cSyscallPollLocker lock;
    delete mObject.exchange(nullptr);
}

void cSurfaceDiscovery::Connect(const char* hostPrefix, cApplicationSurfaceInterface* application)
{
    cSyscallPollLocker lock;
    // The old object leaves the router before the new one registers under the same name.
    delete mObject.exchange(nullptr);
    mObject.store(new cSurfaceDiscoveryObject(cObjectName, hostPrefix, application, cFindAttempts, true));
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&cDiscovery::IsConnectedUnitConnection);
}
