#pragma once

// One colour LED of the panel: turns its LED object's value (a colour) into
// one nibble of an LED byte of the key/LED board's image. A disabled LED
// keeps its colour and shows dark.

#include "KVNet/Controls/cLEDBaseDriver.h"

class iPanelLEDBoard;

class cSurfaceRGBLEDDriver : public cLEDBaseDriver
{
public:
    // Shows colour 0 (dark).
    cSurfaceRGBLEDDriver(const char* name, iPanelLEDBoard* board, UWORD ledByte, bool upperNibble);
    ~cSurfaceRGBLEDDriver() override;

    void WriteLed(UBYTE colour) override;
    void SetEnabled(bool enabled);

    UBYTE GetColour() const { return mColour; }

private:
    void Show(UBYTE colour);

    iPanelLEDBoard* mBoard;
    UWORD mLedByte;
    bool mUpperNibble;
    bool mEnabled = true;
    UBYTE mColour = 0;
};
