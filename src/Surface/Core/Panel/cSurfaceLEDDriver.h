#pragma once

// One LED of the panel: turns its LED object's value into one mask of an LED
// byte of the key/LED board's image. A disabled LED keeps its value dark.

#include "KVNet/Controls/cLEDBaseDriver.h"

class iSwitchLEDBoard;

class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    // Darkens the LED.
    cSurfaceLEDDriver(const char* name, iSwitchLEDBoard* board, UWORD ledByte, UBYTE ledMask);
    ~cSurfaceLEDDriver() override;

    // Any value but 0 lights the LED.
    void WriteLed(UBYTE value) override;
    void SetEnabled(bool enabled);

    bool IsLit() const { return mLit; }
    bool IsEnabled() const { return mEnabled; }

private:
    iSwitchLEDBoard* mBoard;
    UWORD mLedByte;
    UBYTE mLedMask;
    bool mEnabled = true;
    bool mLit = false;
};
