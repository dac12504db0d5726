#pragma once

// Hardware side of one digital attenuator: owns the attenuator's audio object
// and writes its gain either as a 1.23 word to a DSP core's Y memory (a DSP
// attenuator, 24.08 dB of headroom) or as an FPGA attenuation coefficient.
// With neither target given it writes nothing.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cDigitalAttenuator;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

class cDigitalAttenuatorDriver : public cAudioDriver, public iAudioCorePart
{
public:
    // Gains within this window (about -0.29..+0.2 dB) are written as exactly 0 dB.
    static constexpr SLONG cUnityWindowLow = -74;
    static constexpr SLONG cUnityWindowHigh = 51;
    // A DSP attenuator writes silence below about -103.9 dB (and for off).
    static constexpr SLONG cDSPLowestGain = -26603;
    // The DSP word is looked up this far down (6164/256 = 24.08 dB, a factor of 16).
    static constexpr SLONG cDSPHeadroom = 6164;

    // core: the DSP core (null: none) and its Y address; processor: the FPGA
    // processor (null: none) and its coefficient address. A core wins.
    cDigitalAttenuatorDriver(const char* name, cDSPM5637x* core, ULONG dspAddress, cNonVolatileStorageManager& storage,
                             cFPGAAudioProc* processor, ULONG fpgaAddress, bool forceDefaults);
    ~cDigitalAttenuatorDriver() override;

    cDigitalAttenuator* GetAttenuator() const { return mAttenuator; }

    // The attenuator's level: the unity window, then the word, negated for an inverted polarity.
    void ChangeDatt(SWORD gain, bool polarity);
    // Writes the given level as it stands: no window, no polarity.
    void Mute(SWORD gain);
    // Back to the attenuator's own state.
    void UnMute();
    void TemporarilySetToZerodB();
    void Reset();
    void SetRecallFilter(bool safe);

    // The word written for a level, before any polarity.
    ULONG Word(SLONG gain) const;

private:
    void Write(ULONG word);

    cDSPM5637x* mCore;
    ULONG mDSPAddress;
    cFPGAAudioProc* mProcessor;
    UWORD mFPGAAddress;
    cDigitalAttenuator* mAttenuator = nullptr;
};
