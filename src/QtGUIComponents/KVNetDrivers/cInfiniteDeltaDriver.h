#pragma once

// Gives an endless rotary a network object that only receives: signed
// deltas on its one parameter turn the knob exactly as a drag does, in
// particular while the rotary is attached to the surface's hardware knob.
// Nothing is sent or relayed; the rotary's own turns stay in the program.
//
// Threads: WriteDelta runs on the message-pump thread; the rotary guards
// its listeners itself. The driver takes the dispatch lock to delete its
// object, so owners need not.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"

#include <QObject>

class cExternalControllerManagerBase;
class cInfiniteRotaryWidget;

constexpr UWORD M_INFINITE_DELTA = PARAMETER_BASE + 0;

class cInfiniteDeltaDriver : public cAudioDriver
{
public:
    explicit cInfiniteDeltaDriver(const char* name);
    ~cInfiniteDeltaDriver() override;

    virtual void WriteDelta(SWORD delta) = 0;
};

class cInfiniteDeltaNetObject : public cNetObject
{
public:
    cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver);
    ~cInfiniteDeltaNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cInfiniteDeltaDriver* mDriver;
};

class cInfiniteDeltaDriverQObject : public QObject, public cInfiniteDeltaDriver
{
    Q_OBJECT

public:
    cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* rotary, const char* name,
                                cExternalControllerManagerBase* manager);
    ~cInfiniteDeltaDriverQObject() override;

    void WriteDelta(SWORD delta) override;

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    void Connect();

    cInfiniteRotaryWidget* mRotary;
    cExternalControllerManagerBase* mManager;
};
