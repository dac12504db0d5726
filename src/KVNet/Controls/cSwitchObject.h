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
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the driver and stores the value without sending.
    void SetValue(UBYTE value);
    UBYTE GetValue() const { return mValue; }

private:
    cSwitchBaseDriver* mDriver;
    UBYTE mValue = 0;
    bool mFirstRead = true;
};
