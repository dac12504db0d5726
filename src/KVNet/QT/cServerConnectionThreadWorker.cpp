/*
 * Runs the server side of one connection, from accepted descriptor to close. InitOnThread wraps
 * the descriptor in a TCP connection, starts the handshake timer and then the reader. A HELLO of
 * our protocol version leads to RemoteUDPPortReceived, which creates the UDP endpoint and answers
 * with its port. Failures and a missed handshake do not delete anything themselves but emit
 * CallDisconnectedSignal.
 */
#include "KVNet/QT/cServerConnectionThreadWorker.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUDPConnection.h"

#include <QTimer>

#include <cerrno>
#include <cstring>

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
    // Read once, so that both channels are torn down with the same answer.
    const bool lostComms = GetHasLostComms();
    DestroyTCPConnection(lostComms);
    DestroyUDPConnection(lostComms);
    if (mSocketDescriptor >= 0)
        ::close(static_cast<int>(mSocketDescriptor)); // never taken up
    KV_DIAG("%s Disconnected (KVNet)", GetHostDescription().c_str());
}

std::string cServerConnectionThreadWorker::GetHostDescription() const
{
    // The description may be asked for on another thread while InitOnThread stores the address;
    // until then the address part is empty.
    QMutexLocker lock(&mPeerAddressMutex);
    return mPeerAddress + " - Server Side";
}

void cServerConnectionThreadWorker::InitOnThread()
{
    // The socket is read by the connection's own reader, not through a Qt socket: no event loop in the receive path.
    const int descriptor = static_cast<int>(mSocketDescriptor);
    // The TCP connection owns the descriptor from here and closes it, also when it is deleted
    // below. Without the -1 the destructor would close the same number again, which may by then
    // belong to another socket.
    mSocketDescriptor = -1;
    auto* tcp = new cTCPConnection(descriptor, GetConnectionID());
    const QHostAddress peer = tcp->PeerAddress();
    // Saved at once, since later calls may overwrite errno.
    const int error = errno;
    if (peer.isNull())
    {
        KV_ERR("Incoming connection %d could not take up its socket: %s", GetConnectionID(), std::strerror(error));
        SetSocketErrorReported();
        RecordSocketError(QAbstractSocket::UnsupportedSocketOperationError);
        delete tcp;
        Q_EMIT CallDisconnectedSignal();
        return;
    }
    const std::string peerText = peer.toString().toStdString();
    SetHostName(peerText);
    {
        QMutexLocker lock(&mPeerAddressMutex);
        mPeerAddress = peerText;
    }
    KV_DIAG("Connection made from %s (KVNet)", GetHostDescription().c_str());
    InitTCPConnection(tcp);
    // HELLO is handled on the connection's thread while the reader waits, so with a direct call
    // the UDP endpoint exists before the next frame is read.
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    connect(tcp, &cTCPConnection::SocketEnded, this,
            [this](int error) { TCPSocketError(static_cast<QAbstractSocket::SocketError>(error)); });
    // A timeout of 0 or less sets no deadline, and mHandshakeTimer stays null.
    if (mHandshakeTimeoutMs > 0)
    {
        mHandshakeTimer = new QTimer(this);
        mHandshakeTimer->setSingleShot(true);
        connect(mHandshakeTimer, &QTimer::timeout, this, &cServerConnectionThreadWorker::HandshakeTimedOut);
        mHandshakeTimer->start(mHandshakeTimeoutMs);
    }
    tcp->StartReceiving();
}

void cServerConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::TemporaryError)
        return;
    cTCPConnection* tcp = TCPConnection();
    if (tcp)
        tcp->SetTransmitStopped();
    // During our own close the socket's end is expected: it is neither recorded as an error nor
    // signalled again.
    if (tcp && tcp->IsClosing())
        return;
    // A socket that failed carries nothing more: end the connection so its id is freed.
    SetSocketErrorReported();
    RecordSocketError(error);
    Q_EMIT CallDisconnectedSignal();
}

void cServerConnectionThreadWorker::RemoteUDPPortReceived(quint16 udpPort)
{
    // An existing UDP endpoint marks the handshake as done; a repeated HELLO must not replace it.
    if (UDPConnection())
    {
        KV_DIAG("Second HELLO on connection %d ignored", GetConnectionID());
        return;
    }
    if (mHandshakeTimer)
        mHandshakeTimer->stop();
    auto* udp = new cUDPConnection(GetConnectionID(), GetRemoteAddress());
    InitUDPConnection(udp);
    udp->SetRemotePortNumber(udpPort, GetRegisterForLostComms());
    // The ack goes last because it carries the local port of the endpoint just set up.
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
