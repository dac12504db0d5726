#pragma once

// The thread side of a connection a peer opened to our TCP server: takes up
// the accepted socket, answers HELLO with HELLO-ACK and sets up the UDP
// channel. A peer that never says HELLO, or whose socket fails, is closed.

#include "KVNet/QT/cConnectionThreadWorkerBase.h"

class QTimer;

class cServerConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT
public:
    cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor, int handshakeTimeoutMs);
    ~cServerConnectionThreadWorker() override;

    void InitOnThread() override;
    std::string GetHostDescription() const override;

public Q_SLOTS:
    void TCPSocketError(QAbstractSocket::SocketError error);
    void RemoteUDPPortReceived(quint16 udpPort);

private:
    // Ends a connection whose peer has not said HELLO in time.
    void HandshakeTimedOut();

    qintptr mSocketDescriptor; // until the connection takes it up
    const int mHandshakeTimeoutMs;
    QTimer* mHandshakeTimer = nullptr;
    mutable QMutex mPeerAddressMutex;
    std::string mPeerAddress;
};
