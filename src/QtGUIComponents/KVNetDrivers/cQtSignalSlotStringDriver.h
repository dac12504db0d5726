#pragma once

// A text parameter: the string network object carries one text both ways
// (method 4096, the text and a terminating 0), and the string driver shows
// it to QML and forms as the property "value", creating the object once
// netObjectName is set.
//
// Threads: the object receives on the message-pump thread and emits
// StringChanged there; the driver lives on the GUI thread and takes the
// message-pump lock around every use of the object.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <vector>

class cStringNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // A text of more bytes would wrap the 16-bit payload length.
    static constexpr int cMaxTextBytes = 65534;

    explicit cStringNetObject(const char* name);
    ~cStringNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends a new text to every subscriber; an equal text sends nothing.
    void SendStringMessage(const QString& text);
    QString GetText() const;

signals:
    void StringChanged(QString String);

private:
    // The payload of a text: its UTF-8 bytes and the terminator; false for
    // a text too long for one message.
    static bool Encode(const QString& text, std::vector<UBYTE>& bytes);

    mutable QMutex mTextMutex;
    QString mText;
};

class cQtSignalSlotStringDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue NOTIFY ValueChanged)

public:
    explicit cQtSignalSlotStringDriver(const char* name = nullptr);
    ~cQtSignalSlotStringDriver() override;

    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    QString GetValue() const { return mValue; }
    cStringNetObject* GetNetObject() const { return mObject; }

signals:
    void ValueChanged();

public slots:
    void SetValue(QString Value);

private:
    QString mValue;
    cStringNetObject* mObject = nullptr;
};
