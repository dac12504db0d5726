#include "KVNet/QT/cServerConnectionThreadWorker.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUDPConnection.h"

#include <QTcpSocket>
#include <QTimer>

#include <unistd.h>

cServerConnectionThreadWorker::cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor,
                                                             int handshakeTimeoutMs)
    : cConnectionThreadWorkerBase(connectionId)
    , mSocketDescriptor(socketDescriptor)
    , mHandshakeTimeoutMs(handshakeTimeoutMs)
{
    SetHostName("ServerSide");
}

cServerConnectionThreadWorker::~cServerConnectionThreadWorker()
{
    const bool lostComms = GetHasLostComms();
    DestroyTCPConnection(lostComms);
    DestroyUDPConnection(lostComms);
    if (!mTcpSocket && mSocketDescriptor >= 0)
        ::close(static_cast<int>(mSocketDescriptor)); // never taken up
    KV_DIAG("%s Disconnected (KVNet)", GetHostDescription().c_str());
}

std::string cServerConnectionThreadWorker::GetHostDescription() const
{
    QMutexLocker lock(&mPeerAddressMutex);
    return mPeerAddress + " - Server Side";
}

void cServerConnectionThreadWorker::InitOnThread()
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(mSocketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
    {
        KV_ERR("Incoming connection %d could not take up its socket: %s", GetConnectionID(),
               qPrintable(socket->errorString()));
        SetSocketErrorReported();
        RecordSocketError(socket->error());
        delete socket;
        Q_EMIT CallDisconnectedSignal();
        return;
    }
    mTcpSocket = socket;
    mSocket = socket;
    connect(mTcpSocket, &QAbstractSocket::errorOccurred, this, &cServerConnectionThreadWorker::TCPSocketError);
    QHostAddress peer = mTcpSocket->peerAddress();
    bool ok = false;
    const quint32 ipv4 = peer.toIPv4Address(&ok);
    if (ok)
        peer = QHostAddress(ipv4);
    const std::string peerText = peer.toString().toStdString();
    SetHostName(peerText);
    {
        QMutexLocker lock(&mPeerAddressMutex);
        mPeerAddress = peerText;
    }
    mTcpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    KV_DIAG("Connection made from %s (KVNet)", GetHostDescription().c_str());
    auto* tcp = new cTCPConnection(*mTcpSocket, GetConnectionID());
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    if (mHandshakeTimeoutMs > 0)
    {
        mHandshakeTimer = new QTimer(this);
        mHandshakeTimer->setSingleShot(true);
        connect(mHandshakeTimer, &QTimer::timeout, this, &cServerConnectionThreadWorker::HandshakeTimedOut);
        mHandshakeTimer->start(mHandshakeTimeoutMs);
    }
    // Bytes that came with the connection are read now, not at the next arrival.
    if (mTcpSocket->bytesAvailable() > 0)
        tcp->Receive();
}

void cServerConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::TemporaryError)
        return;
    cTCPConnection* tcp = TCPConnection();
    if (tcp)
        tcp->SetTransmitStopped();
    if (tcp && tcp->IsClosing())
        return;
    // A socket that failed carries nothing more: end the connection so its id is freed.
    SetSocketErrorReported();
    RecordSocketError(error);
    Q_EMIT CallDisconnectedSignal();
}

void cServerConnectionThreadWorker::RemoteUDPPortReceived(quint16 udpPort)
{
    if (UDPConnection())
    {
        KV_DIAG("Second HELLO on connection %d ignored", GetConnectionID());
        return;
    }
    if (mHandshakeTimer)
        mHandshakeTimer->stop();
    auto* udp = new cUDPConnection(GetConnectionID(), mTcpSocket->peerAddress());
    InitUDPConnection(udp);
    udp->SetRemotePortNumber(udpPort, GetRegisterForLostComms());
    if (cTCPConnection* tcp = TCPConnection())
        tcp->SendHelloAck(udp->GetLocalPortNumber());
}

void cServerConnectionThreadWorker::HandshakeTimedOut()
{
    // A HELLO of another version answers too: that connection stays up, unwatched.
    cTCPConnection* connection = TCPConnection();
    if (connection && connection->HandshakeAnswered())
        return;
    KV_ERR("No handshake from %s within %d ms - connection %d closed", GetHostDescription().c_str(),
           mHandshakeTimeoutMs, GetConnectionID());
    Q_EMIT CallDisconnectedSignal();
}
