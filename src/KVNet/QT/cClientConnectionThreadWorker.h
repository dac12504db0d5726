#pragma once

// The thread side of a connection this program opens: resolves the host,
// connects with a bounded time-out, says HELLO and sets up the UDP channel
// when HELLO-ACK comes. A unit of another protocol version answers no
// HELLO-ACK: its connection stays up, carries messages and is not watched.

#include "KVNet/QT/cConnectionThreadWorkerBase.h"

#include <QWaitCondition>

class QTcpSocket;
class QTimer;

class cClientConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT
public:
    struct sSettings
    {
        UWORD mPort;
        int mConnectTimeoutMs;
    };
    cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName, const sSettings& settings);
    ~cClientConnectionThreadWorker() override;

    void InitOnThread() override;

    bool IsSocketConnected() const;
    // Blocks until the attempt has ended (connected, failed or no address), at most timeoutMs.
    bool WaitForSocketAttemptingConnection(int timeoutMs);

    // The IPv4 address a host name stands for: a dotted address as it is, else a found unit's address.
    static QHostAddress ResolveHostName(const std::string& hostName);

Q_SIGNALS:
    void FinishedAttemptingConnection();

public Q_SLOTS:
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError error);
    void RemoteUDPPortReceived(quint16 udpPort);
    // The connection is in the table: what has come and what comes is read.
    void BeginReceiving();

private:
    void FinishAttempt();
    void ConnectTimedOut();

    sSettings mSettings;
    QTcpSocket* mTcpSocket = nullptr; // until connected: then the connection takes the socket over
    QTimer* mConnectTimer = nullptr;
    QByteArray mReadBeforeStored; // what the Qt socket read before the connection took over
    mutable QMutex mAttemptMutex;
    QWaitCondition mAttemptCondition;
    bool mFinishedAttempting = false;
    bool mAttemptReported = false;
    mutable QMutex mConnectedMutex;
    bool mSocketConnected = false;
    QHostAddress mExpectedPeer;
};
