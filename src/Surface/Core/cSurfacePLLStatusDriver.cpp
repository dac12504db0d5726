#include "Surface/Core/cSurfacePLLStatusDriver.h"

cSurfacePLLStatusDriver::cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver(cObjectName)
    , mClockDriver(clockDriver)
{
}

cSurfacePLLStatusDriver::~cSurfacePLLStatusDriver()
{
    DestroyAudioObject();
}
