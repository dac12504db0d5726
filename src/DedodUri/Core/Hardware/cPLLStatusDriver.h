#pragma once

// The switch "PLL Locked Source" beside the clock source selector. Its value
// starts at 1 and is not fed from the clock's lock state.

#include "KVNet/Controls/cSwitchBaseDriver.h"

class cClockSourceSelectorDriver;

class cPLLStatusDriver : public cSwitchBaseDriver
{
public:
    explicit cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver);
    ~cPLLStatusDriver() override;

    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }

private:
    [[maybe_unused]] cClockSourceSelectorDriver* mClockDriver;
    UBYTE mValue = 1;
};
