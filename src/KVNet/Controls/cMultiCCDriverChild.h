#pragma once

// One of the controllers of a multi-controller: its value moves with the
// shared encoder while it is the selected one, by a step scaled to its range.

#include "KVNet/Controls/cContinuousControllerDriver.h"

class cMultiContinuousControllerDriverBase;

class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name);
    ~cMultiCCDriverChild() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD lower, UWORD upper, bool levelType) override;

    void SetRange(UWORD lower, UWORD upper, bool levelType);
    void SetNumberOfLEDBarLEDs(UBYTE leds) { mLEDBarLEDs = leds; }
    // About 3/256 of the range per encoder step, between 1 and 256.
    void CalculateRotaryScaleFactor();

    UWORD GetValue() const { return mValue; }
    void StoreValue(UWORD value) { mValue = value; }
    UWORD GetRotaryScaleFactor() const { return mRotaryScaleFactor; }
    UBYTE GetNumberOfLEDBarLEDs() const { return mLEDBarLEDs; }
    UBYTE GetIndex() const { return mIndex; }

private:
    cMultiContinuousControllerDriverBase* mParent;
    UBYTE mIndex;
    UWORD mValue = 0;
    UWORD mRotaryScaleFactor = 1;
    UBYTE mLEDBarLEDs = 0;
};
