/*
 * Writes one side's delay and mute gain straight into DSP memory, at addresses offset by the line
 * number.
 */
#include "DedodUri/Core/Channels/cPFLDelayDriver.h"

#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cPFLDelayDriver::cPFLDelayDriver(const char* name, UBYTE line, cDSPM5637x* core, cNonVolatileStorageManager& storage)
    : cDelayDriver(name, 0, line, storage, false)
    , mCore(core)
{
}

void cPFLDelayDriver::MuteDelay(SWORD gain)
{
    // The mask keeps the low 24 bits, so a negative coefficient does not carry its sign into the
    // upper byte.
    if (mCore)
        mCore->WriteULONGYMem(cGainAddress + GetLine(),
                              static_cast<ULONG>(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)) & 0xFFFFFF);
}

void cPFLDelayDriver::UnMuteDelay()
{
    if (mCore)
        mCore->WriteULONGYMem(cGainAddress + GetLine(), cUnityGain);
}

void cPFLDelayDriver::SetDelay(UWORD samples)
{
    if (!mCore)
        return;
    // The first stage fills up before the second is used: 10000 samples split into 8190 and 1810,
    // written as 8191 and 1811. A delay of 0 writes 1 to both stages.
    const UWORD first = samples < cLongestFirstStage ? samples : cLongestFirstStage;
    const UWORD second = static_cast<UWORD>(samples - first);
    mCore->WriteULONGXMem(cFirstStageAddress + GetLine(), ULONG(first) + 1);
    mCore->WriteULONGXMem(cFirstStageAddress + GetLine() + 2, ULONG(second) + 1);
}
