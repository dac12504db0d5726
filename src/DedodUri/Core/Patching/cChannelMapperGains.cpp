// The input gain coefficients: the digital part of each analogue preamp's
// gain (and its mute), applied by the router as it copies the input to its
// destinations. Every gained input owns a pair of coefficients, the gain and
// its negation, so that an inverted destination reads the twin.

#include "DedodUri/Core/Patching/cChannelMapper.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QRecursiveMutex>

void cChannelMapper::SetDedodUriInputGain(UBYTE input, SWORD gain)
{
    if (mHardwareOffline)
        return;
    // A number beyond the local inputs would land on the expanders' coefficients.
    if (input >= cNumberOfDedodUriInputs)
    {
        KV_ERR("SetDedodUriInputGain - input %d out of range", input);
        return;
    }
    QMutexLocker lock(mCoeffRAMMutex.get());
    WriteCoefficientPair(UWORD(cFirstDedodUriCoefficient + 2 * input), COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0), false);
}

void cChannelMapper::SetDravexInputGain(UBYTE input, SWORD gain)
{
    if (mHardwareOffline)
        return;
    QMutexLocker lock(mCoeffRAMMutex.get());
    // Only an analogue input card has a preamp whose gain the router finishes.
    if (!IsDravexAnalogueSlot(UBYTE(input / cInputsPerDravex), UBYTE((input % cInputsPerDravex) / cInputsPerCard)))
        return;
    WriteCoefficientPair(UWORD(cFirstDravexCoefficient + 2 * input), COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0), false);
}

void cChannelMapper::DravexDeviceStatusChanged(UBYTE expander)
{
    if (expander >= cNumberOfDravexInputs / cInputsPerDravex)
    {
        KV_ERR("DravexDeviceStatusChanged - expander %d out of range", expander);
        return;
    }
    QMutexLocker lock(mCoeffRAMMutex.get());
    // Inputs that no longer sit on an analogue card go back to 0 dB; the
    // analogue ones get their gains from the preamp driver next.
    const SLONG zerodB = COEFF_LOOKUP.GetCoeffS4d27(0, 0, 0);
    for (UBYTE slot = 0; slot < cDravexStatusManager::cNumberOfSlots; ++slot)
    {
        if (IsDravexAnalogueSlot(expander, slot))
            continue;
        const int firstInput = expander * cInputsPerDravex + slot * cInputsPerCard;
        for (int input = firstInput; input < firstInput + cInputsPerCard; ++input)
            WriteCoefficientPair(UWORD(cFirstDravexCoefficient + 2 * input), zerodB, true);
    }
}

bool cChannelMapper::IsDravexAnalogueSlot(UBYTE expander, UBYTE slot) const
{
    return mDravexStatusManager && mDravexStatusManager->IsAnalogueInputCard(expander, slot);
}

void cChannelMapper::WriteCoefficientPair(UWORD index, SLONG coefficient, bool always)
{
    // A repeated gain leaves the hardware driver nothing to do.
    if (!always && mCoeffRAM[index].mCoefficient == coefficient)
        return;
    mCoeffRAM[index] = {true, coefficient};
    mCoeffRAM[index + 1] = {true, SLONG(-ULONG(coefficient))};
    mCoeffRAMDirty = true;
}
