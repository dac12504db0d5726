#pragma once

// Base of every driver of AES digital outputs: one cFerrunDigitalOutput per
// output, the sample rate written by the derived driver.

#include "KVNet/Core/KVTypes.h"

class cFerrunDigitalOutput;

// In the user interface's list order.
enum eDigitalOutputSampleRate : UBYTE
{
    eDigitalOutput96k = 0,
    eDigitalOutput88k2 = 1,
    eDigitalOutput48k = 2,
    eDigitalOutput44k1 = 3,
};

class cDigitalOutputDriverBase
{
public:
    virtual ~cDigitalOutputDriverBase() = default;
    virtual void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) = 0;
    // Null for an output the driver does not have.
    virtual cFerrunDigitalOutput* GetFerrunDigitalOutput(UBYTE output) const = 0;

    // The recall filter's scene-safe flag of an output.
    void SetRecallFilter(UBYTE output, bool safe);
};
