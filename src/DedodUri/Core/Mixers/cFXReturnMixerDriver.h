#pragma once

// Builds "FX Return Mixer" and turns each of its raw gains into the FPGA
// mixer's FX-return-to-mix coefficient. While an FX unit's output is patched
// elsewhere (its return is not short) its two return channels write nothing
// but coefficient 0.

#include "DedodUri/Core/Mixers/cMixer.h"
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"

class cDCALevelsAndMutes;
class cFPGAMixer;
class cFXMixer;

class cFXMixerDriver : public cMixerDriver, public iAudioCoreMixerDriver
{
public:
    static constexpr int cNumberOfFXUnits = 16;

    // The audio core's hook, with the core's mixer configuration (read where
    // it stands when the core says it changed). dcas and mixer may be null.
    cFXMixerDriver(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                   const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                   const cDedodUriSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* mixer,
                   const sMixerConfigurationSettings& configuration);
    cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcas,
                   const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                   const cDedodUriSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* mixer,
                   const sMixerConfigurationSettings& configuration);
    ~cFXMixerDriver() override;

    // The polarity is not used: FX returns have none of their own.
    void SetMatrixGain(UBYTE channel, UBYTE mix, GAIN gain, UBYTE polarity) override;
    void NewMixerConfiguration() override;
    void MutePAFLBuss(bool mute, UBYTE bus) override;
    // Whether the unit's output feeds its two return channels directly.
    void TurnOnShortReturn(UBYTE unit, bool isShort) override;
    bool IsShortReturn(UBYTE unit) const { return unit < cNumberOfFXUnits && mShortReturn[unit]; }

    cFXMixer* GetMixer() const { return mMixer; }

private:
    cFPGAMixer* mFPGAMixer;
    const sMixerConfigurationSettings& mConfiguration;
    bool mShortReturn[cNumberOfFXUnits];
    cFXMixer* mMixer = nullptr;
};
