#pragma once

// The switch "Surface PLL Locked" beside the surface's clock-source driver.
// Its value starts at 1 (locked) and is kept as written; it is not fed from
// the board's PLL status.

#include "KVNet/Controls/cSwitchBaseDriver.h"

class cSurfaceClockSourceSelectorDriver;

class cSurfacePLLStatusDriver : public cSwitchBaseDriver
{
public:
    static constexpr const char* cObjectName = "Surface PLL Locked";

    explicit cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver);
    ~cSurfacePLLStatusDriver() override;

    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }

private:
    [[maybe_unused]] cSurfaceClockSourceSelectorDriver* mClockDriver;
    UBYTE mValue = 1;
};
