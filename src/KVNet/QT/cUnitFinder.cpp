#include "KVNet/QT/cUnitFinder.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

cUnitFinder* gSurfaceUnitFinder = nullptr;
cUnitFinder* gDedoduriUnitFinder = nullptr;
cUnitFinder* gLumbraUnitFinder = nullptr;
cUnitFinder* gFennixUnitFinder = nullptr;

cUnitFinder::cUnitFinder(const QString& findString, QObject* parent)
    : cUnitFinder(findString, sNetwork(), parent)
{
}

cUnitFinder::cUnitFinder(const QString& findString, const sNetwork& network, QObject* parent)
    : QObject(parent)
    , mFindString(findString)
    , mFindBytes(findString.toLatin1())
    , mNetwork(network)
{
    qRegisterMetaType<sUnit>("sUnit");
    if (mNetwork.mPeriodMs > 0)
    {
        mTimer = new QTimer(this);
        connect(mTimer, &QTimer::timeout, this, &cUnitFinder::TimerFired);
        mTimer->start(mNetwork.mPeriodMs);
    }
    // The interface list is read once, here: interfaces added later are not used.
    const QList<QHostAddress> addresses =
        mNetwork.mBindAddresses.isEmpty() ? UsableInterfaceAddresses() : mNetwork.mBindAddresses;
    for (const QHostAddress& address : addresses)
    {
        auto* socket = new QUdpSocket(this);
        if (!socket->bind(address, 0))
        {
            delete socket;
            continue;
        }
        connect(socket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
        mSockets.append(socket);
    }
}

cUnitFinder::~cUnitFinder()
{
    for (QUdpSocket* socket : qAsConst(mSockets))
    {
        socket->disconnect();
        socket->close();
    }
}

QList<QHostAddress> cUnitFinder::UsableInterfaceAddresses()
{
    QList<QHostAddress> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces)
    {
        if (!interface.isValid())
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
        {
            const QHostAddress address = entry.ip();
            bool ok = false;
            const quint32 ipv4 = address.toIPv4Address(&ok);
            if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol || !ok || ipv4 == 0 ||
                address == QHostAddress(QHostAddress::LocalHost))
                continue;
            result.append(address);
        }
    }
    return result;
}

QHostAddress cUnitFinder::GetHostAddressByUnitName(const QString& unitName) const
{
    for (const sUnit& unit : mFoundUnits)
        if (unit.mUnitName == unitName)
            return unit.mAddress;
    return QHostAddress();
}

void cUnitFinder::TimerFired()
{
    UDPRead();
    for (QUdpSocket* socket : qAsConst(mSockets))
        socket->writeDatagram(mFindBytes, mNetwork.mTarget, mNetwork.mPort);
    QList<sUnit> lost;
    for (int i = 0; i < mFoundUnits.size();)
    {
        if (--mFoundUnits[i].mTimeToLive <= 0)
        {
            lost.append(mFoundUnits.takeAt(i));
            continue;
        }
        ++i;
    }
    for (const sUnit& unit : qAsConst(lost))
        Q_EMIT UnitLost(unit);
}

void cUnitFinder::UDPRead()
{
    for (QUdpSocket* socket : qAsConst(mSockets))
    {
        while (socket->hasPendingDatagrams())
        {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            QByteArray bytes = datagram.data();
            const int zero = bytes.indexOf('\0');
            if (zero >= 0)
                bytes.truncate(zero);
            sUnit unit;
            QHostAddress sender = datagram.senderAddress();
            bool ok = false;
            const quint32 ipv4 = sender.toIPv4Address(&ok);
            unit.mAddress = ok ? QHostAddress(ipv4) : sender;
            unit.mUnitName = QString::fromLatin1(bytes);
            unit.mFindString = mFindString;
            HandleReply(unit);
        }
    }
}

void cUnitFinder::HandleReply(const sUnit& unit)
{
    for (sUnit& known : mFoundUnits)
    {
        if (known == unit)
        {
            known.mTimeToLive = KVNetTransport::cFoundUnitTimeToLive;
            return;
        }
    }
    if (mFoundUnits.size() >= KVNetTransport::cMaxFoundUnits)
        return;
    sUnit added = unit;
    added.mTimeToLive = KVNetTransport::cFoundUnitTimeToLive;
    mFoundUnits.append(added);
    Q_EMIT UnitFound(added);
}
