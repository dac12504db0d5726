#pragma once

// Builds "Input Mixer" and turns each of its raw gains into the FPGA mixer's
// input-to-mix coefficient, with the tap point (send source) chosen for the
// mix bus.

#include "DedodUri/Core/Mixers/cMixer.h"
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"

class cDCALevelsAndMutes;
class cFPGAMixer;
class cInputMixer;
class iInputGanging;
struct sInputConfigurationSettings;

class cInputMixerDriver : public cMixerDriver, public iAudioCoreMixerDriver
{
public:
    // Gains below this (about -103.9 dB, and off) write coefficient 0.
    static constexpr GAIN cLowestGain = -26603;
    static constexpr eInputMixSendSourceIndex cDefaultSendSource = eInputMixSendPostDelay;

    // The configurations are the audio core's: read where they stand when
    // the core says they changed. dcas, ganging and mixer may be null.
    cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcas, iInputGanging* ganging,
                      const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                      const cDedodUriSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* mixer,
                      const sMixerConfigurationSettings& configuration,
                      const sInputConfigurationSettings& inputConfiguration);
    ~cInputMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE polarity) override;
    // Hands the audio core's current mixer configuration to the mixer.
    void NewMixerConfiguration() override;
    void NewInputStereoConfiguration() override;
    void MutePAFLBuss(bool mute, UBYTE bus) override;

    // A mix's tap point changed: every input's stored gain into it is written again.
    void SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index) override;
    eInputMixSendSourceIndex GetSendSourcePoint(UBYTE mix) const;

    // The coefficient of a gain: a signed 4.23 value in the low 28 bits.
    static ULONG Coefficient(GAIN gain, UBYTE polarity);

    cInputMixer* GetInputMixer() const { return mMixer; }

private:
    cFPGAMixer* mFPGAMixer;
    const sMixerConfigurationSettings& mConfiguration;
    eInputMixSendSourceIndex mSendSources[cMixer::cNumberOfMixes];
    cInputMixer* mMixer = nullptr;
};
