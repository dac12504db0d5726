#pragma once

// The driver of one strip's gain-reduction LEDs: its meter object takes the
// strip's gain-reduction value and the driver lights a number of LEDs for it
// (six on the full surface, four on the reduced variant).

#include "KVNet/Controls/cMeterDisplayDriverBase.h"

class iStripLEDDriver;

class cChannelGRMeterDisplay : public cMeterDisplayDriverBase
{
public:
    cChannelGRMeterDisplay(const char* name, iStripLEDDriver* driver, UBYTE strip, bool reduced);
    ~cChannelGRMeterDisplay() override;

    // value: the reduction in 1/256 dB (0 or negative); the peak is not shown.
    void NewMeterValueLog(SWORD value, SWORD peak) override;

    // The LEDs lit for a reduction.
    static UBYTE LEDCount(SWORD value, bool reduced);

private:
    iStripLEDDriver* mDriver;
    UBYTE mStrip;
    bool mReduced;
};
