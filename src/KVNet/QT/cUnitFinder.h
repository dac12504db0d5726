#pragma once

// Finds the units that answer one find string: broadcasts it once a period
// from every usable IPv4 address and keeps the list of units that reply,
// reporting a unit lost after five silent periods.

#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/sUnit.h"

#include <QList>
#include <QObject>

class QTimer;
class QUdpSocket;

class cUnitFinder : public QObject
{
    Q_OBJECT
public:
    // Where finds go. The defaults are the real network's; tests point them elsewhere.
    struct sNetwork
    {
        UWORD mPort = KVNetTransport::cDiscoveryPort;
        QHostAddress mTarget = QHostAddress(QHostAddress::Broadcast);
        // Empty: every usable IPv4 address of the machine's interfaces.
        QList<QHostAddress> mBindAddresses;
        // 0: no timer; TimerFired() is called by whoever drives the finder.
        int mPeriodMs = KVNetTransport::cFinderPeriodMs;
    };

    cUnitFinder(const QString& findString, QObject* parent);
    cUnitFinder(const QString& findString, const sNetwork& network, QObject* parent);
    ~cUnitFinder() override;

    QString GetFindString() const { return mFindString; }
    QList<sUnit> GetFoundUnits() const { return mFoundUnits; }
    QHostAddress GetHostAddressByUnitName(const QString& unitName) const;
    int NumberOfSockets() const { return mSockets.size(); }

    // The machine's usable IPv4 addresses: valid interfaces, not null, not 127.0.0.1.
    static QList<QHostAddress> UsableInterfaceAddresses();

Q_SIGNALS:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

public Q_SLOTS:
    void TimerFired();
    void UDPRead();

private:
    void HandleReply(const sUnit& unit);

    QString mFindString;
    QByteArray mFindBytes;
    sNetwork mNetwork;
    QList<QUdpSocket*> mSockets;
    QTimer* mTimer = nullptr;
    QList<sUnit> mFoundUnits;
};

// The program's unit finders, published by the launcher for the screens that
// list units; null outside the launcher's run.
extern cUnitFinder* gSurfaceUnitFinder;
extern cUnitFinder* gDedoduriUnitFinder;
extern cUnitFinder* gLumbraUnitFinder;
extern cUnitFinder* gFennixUnitFinder;
