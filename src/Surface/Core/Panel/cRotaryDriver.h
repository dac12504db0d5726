#pragma once

// The value drivers of the panel's single-function encoders. Each is bound to
// one encoder of the rotary board and turns the encoder's detents into its
// value: one detent moves it by a step of about 3/256 of its range, clamped to
// the range. A disabled rotary keeps its value and drops the detents that
// arrive meanwhile.
//
// Three kinds share that behaviour: value rotaries (cRotaryDriver), soft
// rotaries that also report the raw movement (cRotaryWithDeltaDriver), and
// the screen rotaries whose object also tells whether anybody listens
// (cRotaryWithDeltaAndInformWatchDriver).
//
// Threads: message pump only (the objects' ticks and messages); no lock of
// their own.

#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"
#include "Surface/Core/Panel/cContinuousControllerWithDeltaAndInformWatch.h"

class cRotaryUSBDriver;

// The step of one detent for a range: round(range * 3 / 256), within 1..256.
UWORD RotaryScaleFactorForRange(UWORD range);

// What every rotary value driver adds to its controller base: the board and
// encoder it reads, its value, the step of one detent and the enabled flag.
template<class tControllerBase>
class cRotaryValueDriverBase : public tControllerBase
{
public:
    UBYTE ReadControllerTouched() override { return 0; }
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD lower, UWORD upper, bool levelType) override;

    // Stores the flag and drops the encoder's pending movement.
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return mEnabled; }
    UBYTE GetEncoder() const { return mEncoder; }
    UWORD GetValue() const { return mValue; }
    UWORD GetRotaryScaleFactor() const { return mScaleFactor; }

protected:
    template<class... tBaseArguments>
    cRotaryValueDriverBase(cRotaryUSBDriver* board, UBYTE encoder, bool enabled, tBaseArguments... baseArguments);

    // The encoder's pending movement, taken from the board (0 without one).
    SBYTE TakeDelta();
    // Moves the value by delta detents when enabled, within the range.
    void ApplyDelta(int delta);
    // The value as it travels (0 for the lowest value of a level type).
    UWORD EncodedValue() const { return this->EncodeLevelTypeValue(mValue); }

private:
    void CalculateRotaryScaleFactor();

    cRotaryUSBDriver* mBoard;
    UBYTE mEncoder;
    UWORD mValue = 0;
    UWORD mScaleFactor = 1;
    bool mEnabled;
};

class cRotaryDriver : public cRotaryValueDriverBase<cContinuousControllerDriver>
{
public:
    cRotaryDriver(const char* name, cRotaryUSBDriver* board, UBYTE encoder, UWORD lower, UWORD upper, bool enabled);
    ~cRotaryDriver() override;

    // Takes the encoder's movement first, when enabled.
    UWORD ReadControllerValue() override;
};

// The delta variants take the movement when the object asks for the delta,
// and apply it to the value at the next value read.
template<class tControllerBase>
class cRotaryDeltaDriverBase : public cRotaryValueDriverBase<tControllerBase>
{
public:
    UWORD ReadControllerValue() override;
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}

    SBYTE GetLastDelta() const { return mLastDelta; }

protected:
    using cRotaryValueDriverBase<tControllerBase>::cRotaryValueDriverBase;

private:
    SBYTE mLastDelta = 0;
};

class cRotaryWithDeltaDriver : public cRotaryDeltaDriverBase<cContinuousControllerWithDeltaDriver>
{
public:
    cRotaryWithDeltaDriver(const char* name, cRotaryUSBDriver* board, UBYTE encoder, UWORD lower, UWORD upper,
                           bool enabled);
    ~cRotaryWithDeltaDriver() override;
};

class cRotaryWithDeltaAndInformWatchDriver
    : public cRotaryDeltaDriverBase<cContinuousControllerWithDeltaAndInformWatchDriver>
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, cRotaryUSBDriver* board, UBYTE encoder, UWORD lower,
                                         UWORD upper, bool enabled);
    ~cRotaryWithDeltaAndInformWatchDriver() override;
};
