/*
 * Turns a gain and a polarity into a coefficient word and writes it to a DSP core or an FPGA
 * processor. ChangeDatt is the attenuator's normal path; Mute and TemporarilySetToZerodB write
 * over it without touching the stored state, which UnMute brings back.
 */
#include "DedodUri/Core/Channels/cDigitalAttenuatorDriver.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char* name, cDSPM5637x* core, ULONG dspAddress,
                                                   cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                                   ULONG fpgaAddress, bool forceDefaults)
    : mCore(core)
    , mDSPAddress(dspAddress)
    , mProcessor(core ? nullptr : processor)
    , mFPGAAddress(static_cast<UWORD>(fpgaAddress))
{
    // The attenuator writes through this driver while it is built.
    mAttenuator = new cDigitalAttenuator(name, this, storage, forceDefaults);
    SetAudioObject(mAttenuator);
}

cDigitalAttenuatorDriver::~cDigitalAttenuatorDriver()
{
    mAttenuator = nullptr;
    DestroyAudioObject();
}

ULONG cDigitalAttenuatorDriver::Word(SLONG gain) const
{
    // Limited before the casts to SWORD below, where 0x8000 would turn into -32768.
    if (gain > 0x7FFF)
        gain = 0x7FFF;
    if (mCore)
    {
        // Also keeps the lookup's gain within 16 bits: off less the headroom
        // would wrap round to a loud gain.
        if (gain < cDSPLowestGain)
            return 0;
        // 0 dB is looked up at -6164, one sixteenth of full scale. The lowest gain gives -26603 -
        // 6164 = -32767, which still fits a SWORD.
        return static_cast<ULONG>(COEFF_LOOKUP.GetCoeffSd23(static_cast<SWORD>(gain - cDSPHeadroom), 0, 0));
    }
    if (gain < GAIN_OFF)
        gain = GAIN_OFF;
    // The FPGA attenuator takes a 2.30 word: the 3.28 lookup shifted down by two.
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(static_cast<SWORD>(gain), 0, 0) >> 2);
}

void cDigitalAttenuatorDriver::Write(ULONG word)
{
    if (mCore)
        mCore->WriteULONGYMem(mDSPAddress, word);
    else if (mProcessor)
        mProcessor->SetAttenuationCoefficient(mFPGAAddress, word);
}

void cDigitalAttenuatorDriver::ChangeDatt(SWORD gain, bool polarity)
{
    SLONG level = gain;
    if (level >= cUnityWindowLow && level <= cUnityWindowHigh)
        level = 0;
    const ULONG word = Word(level);
    // Unsigned subtraction gives the two's complement: 0x00080000 becomes 0xFFF80000, and silence
    // stays 0.
    Write(polarity ? 0u - word : word);
}

void cDigitalAttenuatorDriver::Mute(SWORD gain)
{
    Write(Word(gain));
}

void cDigitalAttenuatorDriver::UnMute()
{
    // Refresh applies the stored mute too, so a muted attenuator stays silent.
    mAttenuator->Refresh();
}

void cDigitalAttenuatorDriver::TemporarilySetToZerodB()
{
    Write(Word(0));
}

void cDigitalAttenuatorDriver::Reset()
{
    mAttenuator->Reset();
}

void cDigitalAttenuatorDriver::SetRecallFilter(bool safe)
{
    mAttenuator->SetRecallFilter(safe);
}
