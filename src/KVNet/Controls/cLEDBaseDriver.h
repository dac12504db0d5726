#pragma once

// Driver base of LEDs: a byte (a state or a colour code, as the concrete
// driver reads it) written from the network by a cLEDObject.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cLEDBaseDriver : public cAudioDriver
{
public:
    // Always creates the LED object.
    explicit cLEDBaseDriver(const char* name);
    ~cLEDBaseDriver() override;

    virtual void WriteLed(UBYTE value) = 0;
};
