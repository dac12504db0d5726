#pragma once

// The datagram channel of one connection: messages that may be lost and the
// keep-alives. Only datagrams from the peer's address and announced port are
// read. The socket is used under one lock, whichever thread sends.

#include "KVNet/QT/cConnectionBase.h"

#include <QHostAddress>
#include <QObject>
#include <QRecursiveMutex>

class QUdpSocket;

class cUDPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    cUDPConnection(UWORD connectionId, const QHostAddress& peer);
    ~cUDPConnection() override;

    void SendMessage(const cKVNetMessage& message) override;
    void SendMessage(const UBYTE* data, UWORD length) override;
    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE* data, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override;

    // First call only: stops reading and closes the socket.
    void UDPDisconnect(bool lostComms);
    UWORD GetLocalPortNumber() const { return mLocalPort; }
    UWORD GetRemotePortNumber() const;
    // Stores the peer's port; with registerLostComms the connection is watched from now on.
    void SetRemotePortNumber(UWORD port, bool registerLostComms);

public Q_SLOTS:
    void ReadPendingDatagrams();

private:
    QUdpSocket* mSocket;
    QHostAddress mPeer;
    quint32 mPeerIPv4 = 0;
    mutable QRecursiveMutex mSendMutex; // guards the socket, the codec's send buffers and the ports
    UWORD mLocalPort = 0;
    UWORD mRemotePort = 0;
};
