#pragma once

// The connection state machine that reaches a real unit. So far it answers
// the system builder what a closed connection does to its queue.

#include "KVNet/Core/cConnectionTerminatedBehaviourDelegate.h"

#include <QObject>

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

    eConnectionState GetConnectionState() const { return mState; }

protected:
    // The connection steps set these as they reach a unit.
    void SetConnectionState(eConnectionState state) { mState = state; }
    void SetDiscoveryConnections(UWORD engineConnection, UWORD surfaceConnection)
    {
        mEngineDiscoveryConnection = engineConnection;
        mSurfaceDiscoveryConnection = surfaceConnection;
    }

private:
    eConnectionState mState = eUnconnected;
    // Connections of the remote engine and surface discovery objects.
    UWORD mEngineDiscoveryConnection = KVNet::cNoConnection;
    UWORD mSurfaceDiscoveryConnection = KVNet::cNoConnection;
};
