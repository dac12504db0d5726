#pragma once

// A one-shot test of whether a unit answers on its KVNet port at a dotted IP
// address: connects, says BYE and closes. Done once the socket closes or
// after 4000 ms; reachable when the connection was made. Lives on the main
// thread; deleting it ends the test.

#include "KVNet/QT/KVNetTransport.h"

#include <QObject>
#include <QString>

class QTcpSocket;

class cTestDottedIPAddress : public QObject
{
    Q_OBJECT
public:
    static constexpr int cAbortMs = 4000;

    cTestDottedIPAddress(const char* address, QObject* parent, UWORD port = KVNetTransport::cTCPPort);
    ~cTestDottedIPAddress() override;

    bool IsDone() const { return mDone; }
    bool IsReachable() const { return mReachable; }

Q_SIGNALS:
    void StartSignal();

public Q_SLOTS:
    void Start();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void AbortTcpPing();

private:
    void DropSocket();

    QString mAddress;
    UWORD mPort;
    bool mDone = false;
    bool mReachable = false;
    QTcpSocket* mSocket;
};
