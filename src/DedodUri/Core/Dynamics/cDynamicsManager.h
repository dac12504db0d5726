#pragma once

// "Dynamics Manager": creates the 64 dynamics units in fixed pairs (1 and 2,
// 3 and 4, ...), decides for each pair whether it runs stereo from what the
// channel mapper patches to the units' inputs, and hands the units their
// scene-safe flags.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <array>
#include <memory>

class cDynamicsUnit;
class cFPGADynProc;
class cNonVolatileStorageManager;
class iDynamicsPatching;
class iMixerConfigurationSource;
struct sAudioSource;
struct sDynamicsProcessorsSceneSafeRecallFilter;

class cDynamicsManager : public cNetObject, public iAudioCoreDynamicsManager
{
public:
    static constexpr int cNumberOfUnits = DynamicsUnitProtocol::cNumberOfUnits;
    static constexpr UWORD cNumberOfParameters = 1;
    // The channel mapper's parameter: the patch of the 64 units' inputs.
    static constexpr UWORD cChannelMapperDynamicsPatch = ChannelMapperProtocol::P_DYNAMICS_UNIT_INPUTS;

    // patching: null until the channel mapper is built (every pair mono);
    // configuration: where the mixer and input stereo configurations are read.
    cDynamicsManager(cFPGADynProc* processor, iDynamicsPatching* patching,
                     const iMixerConfigurationSource* configuration, cNonVolatileStorageManager& storage);
    ~cDynamicsManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void NewInputStereoConfiguration() override { ValidateStereoPairing(); }
    void NewMixerConfiguration() override { ValidateStereoPairing(); }
    // Unit i's safe flag from the filter's byte i.
    void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter) override;

    cDynamicsUnit* GetUnit(int n) const { return n >= 0 && n < cNumberOfUnits ? mUnits[n].get() : nullptr; }
    // Whether the sources of a pair's units make it a stereo pair.
    bool IsStereoPair(const sAudioSource& left, const sAudioSource& right) const;

private:
    void ValidateStereoPairing();

    iDynamicsPatching* mPatching;
    const iMixerConfigurationSource* mConfiguration;
    std::array<std::unique_ptr<cDynamicsUnit>, cNumberOfUnits> mUnits;
};
