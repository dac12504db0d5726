/*
 * Puts a channel's delay on one line of the FPGA delay unit. The line number is fixed at
 * construction and also sets the largest delay given to the base class; later delay changes are
 * written to that line.
 */
#include "DedodUri/Core/Channels/cFPGALineDelayDriver.h"

#include "DedodUri/Core/Processors/cFPGADelayUnit.h"

namespace
{
// A free function, because the base class needs the limit before mDelayLine is set.
UWORD LargestDelayOfLine(UWORD line)
{
    return static_cast<UWORD>(cFPGADelayUnit::GetLargestDelay(cFPGADelayUnit::GetChannelAddress(UBYTE(line))));
}
}

cFPGALineDelayDriver::cFPGALineDelayDriver(const char* name, UBYTE channel, UWORD delayLine,
                                           cNonVolatileStorageManager& storage, cFPGADelayUnit* unit,
                                           bool forceDefaults)
    : cDelayDriver(name, 0, channel, storage, forceDefaults, LargestDelayOfLine(delayLine))
    , mUnit(unit)
    , mDelayLine(delayLine)
{
}

void cFPGALineDelayDriver::SetDelay(UWORD samples)
{
    if (mUnit)
        mUnit->WriteDelayAmount(mDelayLine, samples);
}

cInputDelayDriver::cInputDelayDriver(const char* name, UBYTE input, cNonVolatileStorageManager& storage,
                                     cFPGADelayUnit* unit)
    : cFPGALineDelayDriver(name, input, input, storage, unit, false)
{
}

cMixDelayDriver::cMixDelayDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& storage, cFPGADelayUnit* unit,
                                 bool forceDefaults)
    : cFPGALineDelayDriver(name, mix, static_cast<UWORD>(cFirstMixLine + mix), storage, unit, forceDefaults)
{
}
