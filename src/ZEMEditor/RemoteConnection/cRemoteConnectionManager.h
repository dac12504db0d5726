#pragma once

// The connection state machine that reaches a real unit. So far it answers
// the system builder what a closed connection does to its queue, and offers
// the hooks through which the launcher and the application drive it on each
// turn of the launcher's loop.

#include "KVNet/Core/cConnectionTerminatedBehaviourDelegate.h"

#include <QAbstractSocket>
#include <QObject>

#include <string>

class cShowRecallActivationManager;

class cRemoteConnectionManager : public QObject, public cConnectionTerminatedBehaviourDelegate
{
    Q_OBJECT
public:
    enum eConnectionState
    {
        eUnconnected = 0,
        eConnecting = 1,
        eConnected = 2,
    };

    explicit cRemoteConnectionManager(QObject* parent = nullptr);

    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;
    // The delegate the launcher hands to the program's system builder.
    cConnectionTerminatedBehaviourDelegate* GetConnectionTerminatedBehaviourDelegate() { return this; }

    eConnectionState GetConnectionState() const { return mState; }

    // Null clears it at the end of a turn.
    void SetShowRecallActivationManager(cShowRecallActivationManager* manager) { mShowRecallActivation = manager; }
    cShowRecallActivationManager* GetShowRecallActivationManager() const { return mShowRecallActivation; }

    // Once per turn, after the application has started: the network
    // connection's reports reach the manager (queued).
    void ConnectNetworkConnectionSignals();
    // End of a turn that restarts: the remote network objects go.
    void DeleteNetObjects();
    // End of a turn that does not restart: the connection objects go.
    void ClearupConnectionObjects();

    // The touch screen has been built (or rebuilt): a connection in progress goes on.
    void EmitApplicationRestarted() { Q_EMIT ApplicationRestartedSignal(); }

Q_SIGNALS:
    void ApplicationRestartedSignal();
    void ConnectionStateChanged();
    void RemoteConnectionStateChanging();

protected:
    // The connection steps set these as they reach a unit.
    void SetConnectionState(eConnectionState state);
    void SetDiscoveryConnections(UWORD engineConnection, UWORD surfaceConnection)
    {
        mEngineDiscoveryConnection = engineConnection;
        mSurfaceDiscoveryConnection = surfaceConnection;
    }

private Q_SLOTS:
    // The connection steps act on these while connecting or connected.
    void LostComms(UWORD ConnectionId, std::string HostName);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);

private:
    eConnectionState mState = eUnconnected;
    // Connections of the remote engine and surface discovery objects.
    UWORD mEngineDiscoveryConnection = KVNet::cNoConnection;
    UWORD mSurfaceDiscoveryConnection = KVNet::cNoConnection;
    cShowRecallActivationManager* mShowRecallActivation = nullptr;
    bool mNetworkSignalsConnected = false;
};
