#pragma once

// Listens for KVNet connections (any IPv4 address, port 51321 by default)
// and hands each one from an allowed peer to the network connection manager.
// Any other peer is closed at once, before it takes an id or a thread.

#include "KVNet/QT/KVNetTransport.h"

#include <QHostAddress>
#include <QTcpServer>

class cKVNetTCPServer : public QTcpServer
{
    Q_OBJECT
public:
    // The program's server: the default port, peers from anywhere only when the setting says so.
    explicit cKVNetTCPServer(QObject* parent);
    // port 0 listens on a port the system chooses (see serverPort()).
    cKVNetTCPServer(QObject* parent, UWORD port, const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));

    // The IPv4 peer address of an accepted socket, or a null address.
    static QHostAddress PeerAddressOfDescriptor(qintptr socketDescriptor);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void Listen(UWORD port, const QHostAddress& address);
};
