#include "cRemoteConnectionManager.h"

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent)
{
}

cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour
cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mState == eUnconnected)
        return eKeepWorking;
    if (connectionId != KVNet::cNoConnection &&
        (connectionId == mEngineDiscoveryConnection || connectionId == mSurfaceDiscoveryConnection))
        return eAbortAll;
    return eKeepWorking;
}
