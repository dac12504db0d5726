#include "KVNet/QT/cUDPConnection.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/KVNetTransport.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

cUDPConnection::cUDPConnection(UWORD connectionId, const QHostAddress& peer)
    : mSocket(new QUdpSocket(this))
    , mPeer(peer)
{
    mConnectionId = connectionId;
    bool ok = false;
    mPeerIPv4 = peer.toIPv4Address(&ok);
    if (ok)
        mPeer = QHostAddress(mPeerIPv4); // an IPv4-mapped form is sent to as plain IPv4
    else
        mPeerIPv4 = 0;
    if (mSocket->bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        mLocalPort = mSocket->localPort();
    else
        KV_ERR("UDP socket for connection %d could not be bound: %s", connectionId, qPrintable(mSocket->errorString()));
    connect(mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
}

cUDPConnection::~cUDPConnection()
{
    UDPDisconnect(false);
}

UWORD cUDPConnection::GetRemotePortNumber() const
{
    QMutexLocker lock(&mSendMutex);
    return mRemotePort;
}

void cUDPConnection::SendMessage(const cKVNetMessage& message)
{
    QMutexLocker lock(&mSendMutex);
    if (mDisconnectBegun || mRemotePort == 0)
        return;
    const UWORD length = PackageMessage(message);
    if (length == 0)
        return;
    mSocket->writeDatagram(reinterpret_cast<const char*>(MessageTransmitBuffer()), length, mPeer, mRemotePort);
}

void cUDPConnection::SendMessage(const UBYTE* data, UWORD length)
{
    QMutexLocker lock(&mSendMutex);
    if (mDisconnectBegun || mRemotePort == 0)
        return;
    const UWORD frameLength = PackageUtilMessage(data, length);
    if (frameLength == 0)
        return;
    mSocket->writeDatagram(reinterpret_cast<const char*>(UtilTransmitBuffer()), frameLength, mPeer, mRemotePort);
}

void cUDPConnection::KVNetMessageReceived(cKVNetMessage& message)
{
    PostReceivedMessage(message);
}

void cUDPConnection::UtilMessageReceived(UBYTE* data, UWORD length)
{
    if (cNetworkConnection* manager = cNetworkConnection::Published())
        manager->UtilityMessageReceived(data, length, mConnectionId);
}

void cUDPConnection::CheckDisconnectMessage(UBYTE* data, UWORD length)
{
    UtilMessageReceived(data, length);
}

void cUDPConnection::UDPDisconnect(bool lostComms)
{
    QMutexLocker lock(&mSendMutex);
    if (mDisconnectBegun)
        return;
    mDisconnectBegun = true;
    mLastDisconnectRequest = lostComms;
    disconnect(mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    if (mSocket->isOpen())
        mSocket->close();
    mDisconnected = true;
}

void cUDPConnection::SetRemotePortNumber(UWORD port, bool registerLostComms)
{
    {
        QMutexLocker lock(&mSendMutex);
        mRemotePort = port;
    }
    if (registerLostComms)
        if (cNetworkConnection* manager = cNetworkConnection::Published())
            manager->RegisterConnectionWithLostComms(mConnectionId);
}

void cUDPConnection::ReadPendingDatagrams()
{
    QMutexLocker lock(&mSendMutex);
    while (!mDisconnectBegun && mSocket->hasPendingDatagrams())
    {
        const QNetworkDatagram datagram = mSocket->receiveDatagram();
        bool ok = false;
        const quint32 sender = datagram.senderAddress().toIPv4Address(&ok);
        if (!ok || mRemotePort == 0 || sender != mPeerIPv4 || datagram.senderPort() != mRemotePort)
            continue;
        const QByteArray bytes = datagram.data();
        MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()), static_cast<ULONG>(bytes.size()));
    }
}
