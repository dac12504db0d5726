#include "KVNet/QT/cKVNetTCPServer.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cNetworkConnection.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

cKVNetTCPServer::cKVNetTCPServer(QObject* parent)
    : QTcpServer(parent)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    const bool anywhere = settings.value(QLatin1String(cPeerAddressPolicy::cAcceptFromAnywhereKey), false).toBool();
    if (cNetworkConnection* manager = cNetworkConnection::Instance())
        manager->SetAcceptPeersFromAnywhere(anywhere);
    Listen(KVNetTransport::cTCPPort, QHostAddress(QHostAddress::AnyIPv4));
}

cKVNetTCPServer::cKVNetTCPServer(QObject* parent, UWORD port, const QHostAddress& address)
    : QTcpServer(parent)
{
    Listen(port, address);
}

void cKVNetTCPServer::Listen(UWORD port, const QHostAddress& address)
{
    // Told once while the port stays taken: every start of the system (a
    // change of the offline system starts it again) would meet it the same.
    static QMutex toldMutex;
    static QSet<UWORD> told;
    const bool listening = listen(address, port);
    const QMutexLocker lock(&toldMutex);
    if (listening)
    {
        told.remove(port);
        return;
    }
    if (told.contains(port))
        return;
    told.insert(port);
    // A state of the machine, not a fault of the program: another program,
    // or a copy of this one under another account, has the port.
    if (serverError() == QAbstractSocket::AddressInUseError)
        KV_NOTIF("TCP port %d is in use by another program: units cannot connect to this Qirvo Vantor", port);
    else
        KV_NOTIF("TCP port %d cannot be opened (%s): units cannot connect to this Qirvo Vantor", port,
                 qPrintable(errorString()));
}

QHostAddress cKVNetTCPServer::PeerAddressOfDescriptor(qintptr socketDescriptor)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    if (::getpeername(static_cast<int>(socketDescriptor), reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return QHostAddress();
    QHostAddress address(reinterpret_cast<const sockaddr*>(&storage));
    bool ok = false;
    const quint32 ipv4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(ipv4) : address;
}

void cKVNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    cNetworkConnection* manager = cNetworkConnection::Instance();
    const QHostAddress peer = PeerAddressOfDescriptor(socketDescriptor);
    if (!manager || peer.isNull() || !manager->IsPeerAllowed(peer))
    {
        // What came from outside, told as a notification with its address:
        // an error would show the operator an internal fault.
        KV_NOTIF("KVNet connection from %s refused: not this machine nor a known unit",
                 peer.isNull() ? "an unknown address" : qPrintable(peer.toString()));
        ::close(static_cast<int>(socketDescriptor));
        return;
    }
    manager->IncomingRemoteConnection(socketDescriptor);
}
