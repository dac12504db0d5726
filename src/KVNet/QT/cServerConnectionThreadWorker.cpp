#include "KVNet/QT/cServerConnectionThreadWorker.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUDPConnection.h"

#include <QTcpSocket>

#include <unistd.h>

cServerConnectionThreadWorker::cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor,
                                                             int handshakeTimeoutMs)
    : cConnectionThreadWorkerBase(connectionId, handshakeTimeoutMs)
    , mSocketDescriptor(socketDescriptor)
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
    StartHandshakeTimer();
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
    StopHandshakeTimer();
    auto* udp = new cUDPConnection(GetConnectionID(), mTcpSocket->peerAddress());
    InitUDPConnection(udp);
    udp->SetRemotePortNumber(udpPort, GetRegisterForLostComms());
    if (cTCPConnection* tcp = TCPConnection())
        tcp->SendHelloAck(udp->GetLocalPortNumber());
}
