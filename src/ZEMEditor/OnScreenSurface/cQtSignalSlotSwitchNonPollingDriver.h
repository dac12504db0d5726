#pragma once

// A QML switch whose every change reaches the network. The polled switch
// driver sends only what it reads on a tick, so a press and a release
// between two ticks never leave the program; this driver queues each change
// and its network object sends all of them, in order, on the next tick.
//
// Threads: QML writes on the GUI thread; messages and ticks arrive on the
// message-pump thread. The driver's mutex covers the value and the queueing
// of a change, the object's mutex its queue; always the driver's first.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <vector>

class cQtSignalSlotSwitchNonPollingDriver;

class cQtSignalSlotSwitchNonPollingNetObject : public cNetObject
{
public:
    cQtSignalSlotSwitchNonPollingNetObject(const char* name, cQtSignalSlotSwitchNonPollingDriver& driver);
    ~cQtSignalSlotSwitchNonPollingNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends the value to every subscriber of the switch.
    void SendNewValue(UBYTE value);
    void AddValueToOutgoingQueue(UBYTE value);

private:
    cQtSignalSlotSwitchNonPollingDriver& mDriver;
    std::vector<UBYTE> mOutgoingQueue;
    QMutex mQueueMutex;
};

class cQtSignalSlotSwitchNonPollingDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ getValue WRITE setValue NOTIFY valuePropertyChanged)
    Q_PROPERTY(int integerValue READ getIntegerValue WRITE setIntegerValue NOTIFY valuePropertyChanged)

public:
    explicit cQtSignalSlotSwitchNonPollingDriver(const char* name = nullptr);
    ~cQtSignalSlotSwitchNonPollingDriver() override;

    // An empty name does nothing; a driver keeps its first object and
    // refuses any later name with a trace.
    void setNetObjectName(const QString& name);
    QString netObjectName() const;

    UBYTE GetValue() const;
    int getIntegerValue() const { return GetValue(); }
    bool getValue() const { return GetValue() != 0; }
    // A changed value is stored and queued for the network object (when
    // there is one), then QML is told; an equal value does nothing.
    void SetValue(UBYTE value);
    Q_INVOKABLE void setValue(bool value) { SetValue(value ? 1 : 0); }
    // 0 to 255; anything else is traced and ignored.
    void setIntegerValue(int value);

    // Null before the driver is named.
    cQtSignalSlotSwitchNonPollingNetObject* GetNetObject() const { return mNetObject; }

    static void RegisterQmlType();

signals:
    void netObjectNameChanged();
    void valuePropertyChanged();

private:
    cQtSignalSlotSwitchNonPollingNetObject* mNetObject = nullptr;
    mutable QMutex mMutex;
    UBYTE mValue = 0;
};
