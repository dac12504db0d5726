#include "DedodUri/Core/Hardware/cPLLStatusDriver.h"

cPLLStatusDriver::cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver("PLL Locked Source")
    , mClockDriver(clockDriver)
{
}

cPLLStatusDriver::~cPLLStatusDriver()
{
    DestroyAudioObject();
}
