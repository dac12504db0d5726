#pragma once

// Type watchers: a Qt object and a network object at once, following one
// byte-valued type parameter of a processing block (the compressor model,
// the gate type, the preamp-model mode) and telling the forms through a
// read-only property with a change signal. The network object's one
// parameter is method 4096; the signal is emitted on the message-pump
// thread, so receivers on the GUI thread are reached queued.

#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Protocol/eGateType.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QObject>

#include <atomic>

// What the three watchers share: the stored value, the link and the
// message handling; each watcher emits its own signal.
class cTypeWatcherObject : public cNetObject
{
public:
    static constexpr UWORD cTypeMethod = PARAMETER_BASE;

    cTypeWatcherObject(const char* name, int initial);
    ~cTypeWatcherObject() override;

    // Links the named object's method to this watcher's (not bidirectional,
    // no datagram); with sync the current value arrives at once.
    void Link(const ParameterLink::sAddress& source, UBYTE remove, UBYTE sync);
    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    int Value() const { return mValue; }
    virtual void EmitChanged() = 0;

private:
    std::atomic<int> mValue;
};

class cCompressorTypeWatcher : public QObject, public cTypeWatcherObject
{
    Q_OBJECT
    Q_PROPERTY(int compressorType READ GetCompressorTypeValue NOTIFY compressorTypeChanged)

public:
    cCompressorTypeWatcher(const char* name, QObject* parent);

    eCompressType GetCompressorType() const { return eCompressType(Value()); }
    int GetCompressorTypeValue() const { return Value(); }

signals:
    void compressorTypeChanged();

private:
    void EmitChanged() override { emit compressorTypeChanged(); }
};

class cGateTypeWatcher : public QObject, public cTypeWatcherObject
{
    Q_OBJECT
    Q_PROPERTY(int gateType READ GetGateTypeValue NOTIFY gateTypeChanged)

public:
    cGateTypeWatcher(const char* name, QObject* parent);

    eGateType GetGateType() const { return eGateType(Value()); }
    int GetGateTypeValue() const { return Value(); }

signals:
    void gateTypeChanged();

private:
    void EmitChanged() override { emit gateTypeChanged(); }
};

class cPreampModelTypeWatcher : public QObject, public cTypeWatcherObject
{
    Q_OBJECT
    Q_PROPERTY(int preampModelType READ GetPreampModelType NOTIFY preampModelTypeChanged)

public:
    cPreampModelTypeWatcher(const char* name, QObject* parent);

    int GetPreampModelType() const { return Value(); }

signals:
    void preampModelTypeChanged();

private:
    void EmitChanged() override { emit preampModelTypeChanged(); }
};
