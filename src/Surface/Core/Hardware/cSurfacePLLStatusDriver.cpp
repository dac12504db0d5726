/*
 * Sets the lock switch up under its fixed name; destruction takes its audio object down.
 */
#include "Surface/Core/Hardware/cSurfacePLLStatusDriver.h"

cSurfacePLLStatusDriver::cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver(cObjectName)
    , mClockDriver(clockDriver)
{
}

cSurfacePLLStatusDriver::~cSurfacePLLStatusDriver()
{
    DestroyAudioObject();
}
