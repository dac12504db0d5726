#pragma once

// Driver base of endless encoders: a continuous controller that also carries
// the movement since the last tick as a signed delta (parameter 4100).

#include "KVNet/Controls/cContinuousControllerDriver.h"

class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    cContinuousControllerWithDeltaDriver(const char* name, UWORD lower, UWORD upper, bool levelType, bool createObject);
    ~cContinuousControllerWithDeltaDriver() override;

    virtual SWORD ReadControllerDelta() = 0;
    virtual void WriteControllerDelta(SWORD delta) = 0;

    // Sends deltas at most every other tick, as sums of two ticks.
    void UseSlowDeltaGeneration();
};
