#pragma once

// The network object of a continuous controller: polls its driver on every
// tick and informs subscribers of value (4096) and touch (4097) changes;
// writes received values (4096), ranges (4098) and the fader-null flag (4099)
// to the driver and relays them.

#include "KVNet/Core/cNetObject.h"

class cContinuousControllerDriver;

class cContinuousController : public cNetObject
{
public:
    cContinuousController(const char* name, cContinuousControllerDriver* driver, UWORD numberOfParameters);
    ~cContinuousController() override;

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queue a value (and a range) to this object itself; callable from any thread.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewControllerTouched();

    UWORD GetValue() const { return mValue; }
    UBYTE GetTouched() const { return mTouched; }

protected:
    void ContinuousControllerValue(cKVNetMessage& message);
    void ContinuousControllerRange(cKVNetMessage& message);
    void ContinuousControllerFaderNULL(cKVNetMessage& message);
    // Informs the subscribers of a parameter of this object's own change.
    void InformOwnChange(UWORD method, const UBYTE* bytes, int length);

private:
    cContinuousControllerDriver* mDriver;
    UWORD mValue = 0;
    UBYTE mTouched = 0;
    bool mFirstTick = true;
};
