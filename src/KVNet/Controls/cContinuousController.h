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

    // For a driver that calls WakeTicks after every change of what it reads:
    // the object then rests from ticks between changes instead of reading the
    // driver on every one.
    void RestWhenUnchanged() { mRestsWhenUnchanged = true; }

    // For a driver whose writes of a value, a range and the fader-null flag
    // only store what they are given: the handling of this object's
    // parameters is then free of thread affinity as well (it writes the
    // driver, reads it back, wakes its ticks and sends to its subscribers),
    // and a connection's reader may deliver them (see
    // cNetObject::HandleParametersOnAnyThread).
    void TakeParametersOnAnyThread() { HandleParametersOnAnyThread(); }

protected:
    // True when this tick may rest: the object rests when unchanged, its
    // last read changed nothing, no wake came and its driver wants no reads.
    bool MayRestThisTick();
    // Reads the driver and informs the subscribers of a change.
    void ReadDriver();
    // Makes the next tick read, for a change the caller sent itself.
    void ReadNextTick() { mLastReadChanged = true; }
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
    bool mRestsWhenUnchanged = false;
    bool mLastReadChanged = false;
};
