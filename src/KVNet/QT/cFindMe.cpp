/*
 * Replies to datagrams whose text equals the find string, sending prepared bytes back to the
 * address and port they came from; other datagrams are dropped without an answer.
 */
#include "KVNet/QT/cFindMe.h"

#include "KVNet/Core/cTrace.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

cFindMe::cFindMe(const QString& findString, const QString& unitName, QObject* parent)
    : cFindMe(findString, unitName, KVNetTransport::cDiscoveryPort, QHostAddress(QHostAddress::AnyIPv4), parent)
{
}

cFindMe::cFindMe(const QString& findString, const QString& unitName, UWORD port, const QHostAddress& bindAddress,
                 QObject* parent)
    : QObject(parent)
    , mFindString(findString)
    , mSocket(new QUdpSocket(this))
{
    SetUnitName(unitName);
    // A failed bind is only logged; the object lives on with IsBound() false.
    if (!mSocket->bind(bindAddress, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        KV_ERR("Discovery responder could not bind port %d: %s", port, qPrintable(mSocket->errorString()));
    connect(mSocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
}

void cFindMe::SetUnitName(const QString& unitName)
{
    mReply = unitName.toLatin1();
    mReply.append('\0');
}

bool cFindMe::IsBound() const
{
    return mSocket->state() == QAbstractSocket::BoundState;
}

UWORD cFindMe::GetPort() const
{
    return mSocket->localPort();
}

void cFindMe::UDPRead()
{
    // Empties the queue, because readyRead is not emitted again while a datagram is left unread.
    while (mSocket->hasPendingDatagrams())
    {
        const QNetworkDatagram datagram = mSocket->receiveDatagram();
        QByteArray bytes = datagram.data();
        // The text ends at the first zero byte, if there is one, so a terminated and an
        // unterminated request both match.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        if (QString::fromLatin1(bytes) != mFindString)
            continue;
        mSocket->writeDatagram(mReply, datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
    }
}
