#pragma once

// The answering side of discovery: replies to its find string with the unit name.

#include "KVNet/QT/KVNetTransport.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

class cFindMe : public QObject
{
    Q_OBJECT
public:
    cFindMe(const QString& findString, const QString& unitName, QObject* parent);
    // port 0 binds a port the system chooses (see GetPort).
    cFindMe(const QString& findString, const QString& unitName, UWORD port, const QHostAddress& bindAddress,
            QObject* parent);

    void SetUnitName(const QString& unitName);
    bool IsBound() const;
    UWORD GetPort() const;

public Q_SLOTS:
    void UDPRead();

private:
    QString mFindString;
    QByteArray mReply;
    QUdpSocket* mSocket;
};
