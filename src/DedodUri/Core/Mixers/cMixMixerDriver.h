#pragma once

// Driver of the mix mixer: turns its gains into FPGA coefficients (the
// bus-to-bus sends through the FPGA mixer, the bus outputs through the FPGA
// mix processor) and owns the mixer.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "KVNet/Controls/cAudioDriver.h"

class cDCALevelsAndMutes;
class cDedodUriSceneSafesOrRecallFilter;
class cFPGAMixProc;
class cFPGAMixer;
class cMixMixer;
class cNonVolatileStorageManager;
class iAudioCoreGanging;
struct sMixerConfigurationSettings;

class cMixMixerDriver : public cAudioDriver, public iAudioCoreMixerDriver
{
public:
    static constexpr int cNumberOfMixes = 64;
    // Gains below this are written as coefficient 0.
    static constexpr GAIN cCoefficientThreshold = -26603;
    static constexpr UBYTE cGroupSourceTap = 3;
    static constexpr UBYTE cOtherSourceTap = 2;

    // The audio core's hook: configuration is the core's record of the
    // mixer configuration, held by reference for the mixer's lifetime.
    cMixMixerDriver(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas, iAudioCoreGanging* ganging,
                    const cDedodUriSceneSafesOrRecallFilter* recallFilter,
                    const cDedodUriSceneSafesOrRecallFilter* updateFilter, cFPGAMixer* mixer,
                    cFPGAMixProc* mixProcessor, const sMixerConfigurationSettings& configuration);
    ~cMixMixerDriver() override;

    cMixMixer* GetMixMixer() const;
    void NewMixerConfiguration() override;
    void MutePAFLBuss(bool mute, UBYTE bus) override;

    // The gain of source into destination, as a coefficient with the source's tap.
    virtual void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain);
    // The output gain of a bus.
    virtual void SetMixGain(UBYTE bus, GAIN gain);
    // Groups read their sources at tap 3, every other bus at tap 2.
    void SetMixSourcePoint(const sMixerConfigurationSettings& configuration);
    void SetMixSourcePoint(UBYTE bus, UBYTE spare, bool flag);
    UBYTE GetSourceTap(UBYTE bus) const { return bus < cNumberOfMixes ? mSourceTap[bus] : cOtherSourceTap; }

    static ULONG MixToMixCoefficient(GAIN gain);
    static ULONG OutputCoefficient(GAIN gain);

protected:
    // For a driver that writes elsewhere (tests); it creates no mixer.
    cMixMixerDriver();

private:
    // The DCA object the mixer is attached to, detached again before the mixer goes.
    cDCALevelsAndMutes* mDCAObject = nullptr;
    cFPGAMixer* mMixer = nullptr;
    cFPGAMixProc* mMixProcessor = nullptr;
    UBYTE mSourceTap[cNumberOfMixes];
};
