#include "cRemoteConnectionManager.h"

#include "KVNet/QT/cNetworkConnection.h"

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent)
{
}

cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour cRemoteConnectionManager::
    GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mState == eUnconnected)
        return eKeepWorking;
    if (connectionId != KVNet::cNoConnection &&
        (connectionId == mEngineDiscoveryConnection || connectionId == mSurfaceDiscoveryConnection))
        return eAbortAll;
    return eKeepWorking;
}

void cRemoteConnectionManager::SetConnectionState(eConnectionState state)
{
    if (state == mState)
        return;
    Q_EMIT RemoteConnectionStateChanging();
    mState = state;
    Q_EMIT ConnectionStateChanged();
}

void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    cNetworkConnection* network = cNetworkConnection::Published();
    if (!network)
        return;
    // A new singleton every turn: the old connections went with the old one.
    connect(network, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::LostComms, Qt::QueuedConnection);
    connect(network, &cNetworkConnection::UnitLowTTLWarning, this, &cRemoteConnectionManager::UnitLowTTLWarning,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::ConnectionDisconnected, this,
            &cRemoteConnectionManager::ConnectionDisconnected, Qt::QueuedConnection);
    mNetworkSignalsConnected = true;
}

void cRemoteConnectionManager::DeleteNetObjects()
{
    // No remote network objects exist until the connection steps make them.
    mNetworkSignalsConnected = false;
}

void cRemoteConnectionManager::ClearupConnectionObjects()
{
    mNetworkSignalsConnected = false;
    mEngineDiscoveryConnection = KVNet::cNoConnection;
    mSurfaceDiscoveryConnection = KVNet::cNoConnection;
}

void cRemoteConnectionManager::LostComms(UWORD, std::string) {}

void cRemoteConnectionManager::UnitLowTTLWarning(UWORD, bool) {}

void cRemoteConnectionManager::ConnectionDisconnected(UWORD, std::string, bool, QAbstractSocket::SocketError) {}
