#pragma once

// Base of every driver of AES digital inputs: one cFerrunDigitalInput per
// input, the converter bypass written by the derived driver.

#include "KVNet/Core/KVTypes.h"

class cFerrunDigitalInput;

class cDigitalInputDriverBase
{
public:
    virtual ~cDigitalInputDriverBase() = default;
    virtual void SetSRCBypass(UBYTE input, bool on) = 0;
    // Null for an input the driver does not have.
    virtual cFerrunDigitalInput* GetFerrunDigitalInput(UBYTE input) const = 0;

    // The recall filter's scene-safe flag of an input.
    void SetRecallFilter(UBYTE input, bool safe);
};
