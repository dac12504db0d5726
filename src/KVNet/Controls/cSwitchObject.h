#pragma once

// The network object of a switch: informs subscribers when its driver's byte
// changes (when scanned), writes received bytes to the driver and relays them.

#include "KVNet/Core/cNetObject.h"

class cSwitchBaseDriver;

class cSwitchObject : public cNetObject
{
public:
    cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool scanned);
    ~cSwitchObject() override;

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the driver and stores the value without sending.
    void SetValue(UBYTE value);
    UBYTE GetValue() const { return mValue; }

    // For a driver that calls WakeTicks after every change of what it reads:
    // the object then rests from ticks between changes instead of reading the
    // driver on every one.
    void RestWhenUnchanged() { mRestsWhenUnchanged = true; }

private:
    // Reads the driver and informs the subscribers of a change; true for one.
    bool Sample();

    // The writer is gone: the driver is told, and the next tick reads it.
    void LetGoOfWriter();

    cSwitchBaseDriver* mDriver;
    UBYTE mValue = 0;
    // The sender of the last value other than 0 written, until a 0 is
    // written or it goes.
    bool mWriterHolds = false;
    UWORD mWriterConnection = 0;
    UWORD mWriterHandle = 0;
    bool mFirstRead = true;
    bool mRestsWhenUnchanged = false;
    bool mLastReadChanged = false;
};
