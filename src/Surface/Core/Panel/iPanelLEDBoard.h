#pragma once

// What the panel's LED, colour-LED and meter drivers need of the key/LED
// board: single LEDs (from iSwitchLEDBoard), a colour LED in one nibble of
// an LED byte, and a meter bar drawn as a number of lit segments.

#include "Surface/Core/Panel/iSwitchLEDBoard.h"

enum eRGBLEDColours : int;

class iPanelLEDBoard : public iSwitchLEDBoard
{
public:
    // The colour's low four bits go to the upper or lower nibble; 0 is dark.
    virtual void SetRGBLEDValue(UWORD ledByte, bool upper, eRGBLEDColours colour) = 0;
    // meter: the board's meter number; level and peak in lit segments.
    virtual void SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak) = 0;
};
