#pragma once

// The network object of an LED: writes every received byte to its driver (if
// any) and relays a byte to its subscribers only when it changes.

#include "KVNet/Core/cNetObject.h"

class cLEDBaseDriver;

class cLEDObject : public cNetObject
{
public:
    cLEDObject(const char* name, cLEDBaseDriver* driver);
    ~cLEDObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetValue() const { return mValue; }

private:
    cLEDBaseDriver* mDriver;
    UBYTE mValue = 0;
};
