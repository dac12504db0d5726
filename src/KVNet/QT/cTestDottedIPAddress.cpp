#include "KVNet/QT/cTestDottedIPAddress.h"

#include "KVNet/QT/cTCPConnection.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

cTestDottedIPAddress::cTestDottedIPAddress(const char* address, QObject* parent, UWORD port)
    : QObject(parent)
    , mAddress(QString::fromLatin1(address))
    , mPort(port)
    , mSocket(new QTcpSocket(this))
{
    connect(mSocket, &QTcpSocket::connected, this, &cTestDottedIPAddress::TcpPingConnected);
    connect(mSocket, &QTcpSocket::disconnected, this, &cTestDottedIPAddress::TcpPingDisconnected);
    connect(this, &cTestDottedIPAddress::StartSignal, this, &cTestDottedIPAddress::Start, Qt::QueuedConnection);
    if (!parent && QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    Q_EMIT StartSignal();
}

cTestDottedIPAddress::~cTestDottedIPAddress()
{
    DropSocket();
}

void cTestDottedIPAddress::Start()
{
    if (!mSocket)
        return;
    mSocket->connectToHost(mAddress, mPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    QTimer::singleShot(cAbortMs, this, &cTestDottedIPAddress::AbortTcpPing);
}

void cTestDottedIPAddress::TcpPingConnected()
{
    if (!mSocket)
        return;
    mSocket->write(cTCPConnection::GetByeMessage());
    mSocket->disconnectFromHost();
    mReachable = true;
}

void cTestDottedIPAddress::TcpPingDisconnected()
{
    if (!mSocket)
        return;
    mSocket->disconnect(this);
    mSocket->deleteLater();
    mSocket = nullptr;
    mDone = true;
}

void cTestDottedIPAddress::AbortTcpPing()
{
    if (!mSocket)
        return;
    DropSocket();
    mDone = true;
}

void cTestDottedIPAddress::DropSocket()
{
    if (!mSocket)
        return;
    // Disconnected first: deleting a connected socket would report its close back here.
    mSocket->disconnect(this);
    delete mSocket;
    mSocket = nullptr;
}
