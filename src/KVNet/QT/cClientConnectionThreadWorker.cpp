/*
 * Makes one outgoing TCP connection and hands it over to the transport's own endpoints.
 * InitOnThread resolves the host and starts the attempt with a timer beside it; success, error and
 * time-out all lead to FinishAttempt, which signals once and wakes the waiter. On success the
 * socket is duplicated into a cTCPConnection, a cUDPConnection is made, and HELLO carries its port
 * to the peer. Received bytes are passed on only after BeginReceiving, once the owner has stored
 * the connection.
 */
#include "KVNet/QT/cClientConnectionThreadWorker.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cTCPConnection.h"
#include "KVNet/QT/cUDPConnection.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>

cClientConnectionThreadWorker::cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName,
                                                             const sSettings& settings)
    : cConnectionThreadWorkerBase(connectionId)
    , mSettings(settings)
{
    SetHostName(hostName);
}

cClientConnectionThreadWorker::~cClientConnectionThreadWorker()
{
    // Ends the attempt if nothing else has, so that a waiter is not left to run into its time-out.
    FinishAttempt();
    const bool lostComms = GetHasLostComms();
    DestroyTCPConnection(lostComms);
    DestroyUDPConnection(lostComms);
    if (!mExpectedPeer.isNull())
        if (cNetworkConnection* manager = cNetworkConnection::Published())
            manager->ForgetExpectedPeer(mExpectedPeer);
    if (IsSocketConnected())
        KV_DIAG("%s Disconnected (KVNet)", GetHostDescription().c_str());
}

// A name with three dots that does not parse as IPv4 is still looked up among the found units. A
// null address means no match or no finder, and InitOnThread then ends the attempt.
QHostAddress cClientConnectionThreadWorker::ResolveHostName(const std::string& hostName)
{
    if (std::count(hostName.begin(), hostName.end(), '.') == 3)
    {
        QHostAddress address;
        if (address.setAddress(QString::fromStdString(hostName)) && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    if (!gMultiUnitFinder)
        return QHostAddress();
    const QString name = QString::fromStdString(hostName);
    const QList<sUnit> units = gMultiUnitFinder->GetFoundUnits();
    for (const sUnit& unit : units)
        if (unit.mUnitName == name)
            return unit.mAddress;
    return QHostAddress();
}

void cClientConnectionThreadWorker::InitOnThread()
{
    mTcpSocket = new QTcpSocket(this);
    connect(mTcpSocket, &QTcpSocket::connected, this, &cClientConnectionThreadWorker::TCPSocketConnected);
    connect(mTcpSocket, &QAbstractSocket::errorOccurred, this, &cClientConnectionThreadWorker::TCPSocketError);

    const QHostAddress address = ResolveHostName(GetHostName());
    if (address.isNull())
    {
        KV_UNIT_FAULT("No address for host \"%s\"", GetHostName().c_str());
        FinishAttempt();
        return;
    }
    // Recorded before the attempt, so that this unit may also connect back to us.
    if (cNetworkConnection* manager = cNetworkConnection::Published())
    {
        manager->ExpectPeer(address);
        mExpectedPeer = address;
    }
    mConnectTimer = new QTimer(this);
    mConnectTimer->setSingleShot(true);
    connect(mConnectTimer, &QTimer::timeout, this, &cClientConnectionThreadWorker::ConnectTimedOut);
    mConnectTimer->start(mSettings.mConnectTimeoutMs);
    mTcpSocket->connectToHost(address, mSettings.mPort, QIODevice::ReadWrite);
}

void cClientConnectionThreadWorker::ConnectTimedOut()
{
    if (IsSocketConnected() || !mTcpSocket)
        return;
    KV_UNIT_FAULT("Connection to %s timed out after %d ms", GetHostDescription().c_str(), mSettings.mConnectTimeoutMs);
    // The flag makes a late TCPSocketConnected return at once. The signals are cut before abort,
    // so that closing the socket does not come back through TCPSocketError.
    SetSocketErrorReported();
    RecordSocketError(QAbstractSocket::SocketTimeoutError);
    QObject::disconnect(mTcpSocket, nullptr, this, nullptr);
    mTcpSocket->abort();
    FinishAttempt();
}

// mAttemptReported lets only the first caller signal; mFinishedAttempting then releases the
// waiter. The mutex is free during the emit, because direct slots run inside it and may call back
// here.
void cClientConnectionThreadWorker::FinishAttempt()
{
    {
        QMutexLocker lock(&mAttemptMutex);
        if (mAttemptReported)
            return;
        mAttemptReported = true;
    }
    // Signalled before the waiter is woken: a waiter that then deletes the controller
    // finds no relay still running through it.
    Q_EMIT FinishedAttemptingConnection();
    QMutexLocker lock(&mAttemptMutex);
    mFinishedAttempting = true;
    mAttemptCondition.wakeAll();
}

// One deadline serves all passes of the loop, so a spurious wake-up does not extend the wait. True
// means only that the attempt has ended; IsSocketConnected tells how.
bool cClientConnectionThreadWorker::WaitForSocketAttemptingConnection(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&mAttemptMutex);
    while (!mFinishedAttempting)
        if (!mAttemptCondition.wait(&mAttemptMutex, deadline))
            break;
    return mFinishedAttempting;
}

bool cClientConnectionThreadWorker::IsSocketConnected() const
{
    QMutexLocker lock(&mConnectedMutex);
    return mSocketConnected;
}

void cClientConnectionThreadWorker::TCPSocketConnected()
{
    if (WasSocketErrorReported())
        return;
    if (mConnectTimer)
        mConnectTimer->stop();
    // The Qt socket only connects. The connection reads on a thread of its own from a
    // descriptor of its own; what the Qt socket has read so far goes to it first.
    const int descriptor = ::fcntl(static_cast<int>(mTcpSocket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    // Saved at once, as the calls below may change errno before it is traced.
    const int dupError = errno;
    const QByteArray alreadyRead = mTcpSocket->readAll();
    QObject::disconnect(mTcpSocket, nullptr, this, nullptr);
    // This closes the Qt socket's own descriptor; the duplicate keeps the TCP connection open. The
    // socket is deleted later because this slot runs inside one of its signals.
    mTcpSocket->abort();
    mTcpSocket->deleteLater();
    mTcpSocket = nullptr;
    if (descriptor < 0)
    {
        KV_ERR("Connection to %s could not take up its socket: %s", GetHostDescription().c_str(),
               std::strerror(dupError));
        SetSocketErrorReported();
        RecordSocketError(QAbstractSocket::SocketResourceError);
        FinishAttempt();
        return;
    }
    {
        QMutexLocker lock(&mConnectedMutex);
        mSocketConnected = true;
    }
    KV_DIAG("Connection made to %s (KVNet)", GetHostDescription().c_str());
    auto* tcp = new cTCPConnection(descriptor, GetConnectionID());
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloAckReceived, this, &cClientConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    connect(tcp, &cTCPConnection::SocketEnded, this,
            [this](int error) { TCPSocketError(static_cast<QAbstractSocket::SocketError>(error)); });
    FinishAttempt();
    // The order matters: InitTCPConnection has set the address that GetRemoteAddress returns, and
    // SendHello needs the local port of this endpoint.
    auto* udp = new cUDPConnection(GetConnectionID(), GetRemoteAddress());
    InitUDPConnection(udp);
    tcp->SendHello(udp->GetLocalPortNumber());
    // The owner may already have asked for BeginReceiving, but the controller queues that call to
    // this thread, so it runs after this slot, with these bytes in place.
    mReadBeforeStored = alreadyRead;
}

void cClientConnectionThreadWorker::BeginReceiving()
{
    if (cTCPConnection* tcp = TCPConnection())
        tcp->StartReceiving(mReadBeforeStored);
    mReadBeforeStored.clear();
}

void cClientConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError error)
{
    // After BYE the peer hanging up is the orderly end, not a fault.
    cTCPConnection* tcp = TCPConnection();
    if (tcp && tcp->IsClosing())
        return;
    SetSocketErrorReported();
    if (mConnectTimer)
        mConnectTimer->stop();
    FinishAttempt();
    // Before a connection exists an error only ends the attempt. Afterwards it is recorded and
    // leads to the disconnect report.
    if (IsSocketConnected())
    {
        RecordSocketError(error);
        Q_EMIT CallDisconnectedSignal();
    }
}

void cClientConnectionThreadWorker::RemoteUDPPortReceived(quint16 udpPort)
{
    cUDPConnection* udp = UDPConnection();
    if (!udp)
        return;
    // Port 0 means that no HELLO-ACK has been taken yet; the first one settles the port. The
    // lost-comms choice is read at this moment, so it must be made earlier.
    if (udp->GetRemotePortNumber() != 0)
    {
        KV_DIAG("Second HELLO-ACK on connection %d ignored", GetConnectionID());
        return;
    }
    udp->SetRemotePortNumber(udpPort, GetRegisterForLostComms());
}
