#include "DedodUri/Core/Channels/cDelayDriver.h"

#include "DedodUri/Core/Channels/cDelay.h"

cDelayDriver::cDelayDriver(const char* name, ULONG, UBYTE line, cNonVolatileStorageManager& storage, bool forceDefaults,
                           UWORD largestDelay)
    : mLine(line)
{
    // The delay reaches the driver's steps only on ticks, after the driver is complete.
    mDelay = new cDelay(name, this, storage, forceDefaults, largestDelay);
    SetAudioObject(mDelay);
}

cDelayDriver::~cDelayDriver()
{
    mDelay = nullptr;
    DestroyAudioObject();
}

void cDelayDriver::Reset()
{
    mDelay->LoadDefaults();
}

void cDelayDriver::SetRecallFilter(bool safe)
{
    mDelay->SetRecallFilter(safe);
}
