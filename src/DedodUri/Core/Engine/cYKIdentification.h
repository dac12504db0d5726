#pragma once

// The engine's identification object "YK Box Identification": what a
// connecting controller or surface asks first. Besides the common questions it
// answers the unit type, the DSP version and the network settings, and keeps
// the mixer configuration and the input stereo configuration in battery-backed
// storage, applying changes from the network and passing them on to the audio
// core and the scene manager.

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

class cNonVolatileStorageManager;
class iYKIdentificationAudioCore;
class iYKIdentificationRoot;

class cYKIdentification : public cYKBoxIdentificationBase, public iMixerConfigurationSource
{
public:
    // The numbers of YKIdentificationProtocol.
    enum eMethod : UWORD
    {
        M_GET_DSP_VERSION = YKIdentificationProtocol::M_GET_DSP_VERSION,
        M_SET_MIXER_CONFIGURATION = YKIdentificationProtocol::M_SET_MIXER_CONFIGURATION,
        M_SET_INPUT_STEREO_CONFIGURATION = YKIdentificationProtocol::M_SET_INPUT_STEREO_CONFIGURATION,
        M_SYNC_FS = YKIdentificationProtocol::M_SYNC_FS,
        M_LOAD_OFFLINE_DRAVEX_DEVICE = YKIdentificationProtocol::M_LOAD_OFFLINE_DRAVEX_DEVICE,
    };
    enum eParameter : UWORD
    {
        P_MIXER_CONFIGURATION = YKIdentificationProtocol::P_MIXER_CONFIGURATION,
        P_INPUT_STEREO_CONFIGURATION = YKIdentificationProtocol::P_INPUT_STEREO_CONFIGURATION,
        P_CORE_READY = YKIdentificationProtocol::P_CORE_READY,
    };
    static constexpr UWORD cNumberOfParameters = YKIdentificationProtocol::cNumberOfParameters;
    static constexpr int cDSPVersionLength = YKIdentificationProtocol::cDSPVersionLength;
    static constexpr UWORD cFirstSentinel = 25300;
    static constexpr UWORD cSecondSentinel = 4639;
    // Trails the mixer configuration in a sync-up answer.
    static constexpr UBYTE cSyncSkipSceneRescan = YKIdentificationProtocol::cSyncSkipSceneRescan;

    cYKIdentification(iYKIdentificationRoot* root, cNonVolatileStorageManager& storage);
    ~cYKIdentification() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetDSPVersion(const char* version);
    void SetACQZ(iYKIdentificationAudioCore* audioCore);
    void SetUnitType(SLONG unitType) { mUnitType = unitType; }
    SLONG GetUnitType() const { return mUnitType; }

    // Stores a new configuration; false when it equals the stored one or the
    // mixer cannot take it.
    bool SetMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void SetMixerConfiguration(cKVNetMessage& message, bool parameterWrite);
    void SetInputStereoConfiguration(cKVNetMessage& message, bool parameterWrite);

    sMixerConfigurationSettings GetMixerConfiguration() const override;
    sInputConfigurationSettings GetInputStereoConfiguration() const override;

    void InitialiseToDefaultNetworkSettings();
    // Network settings are fixed in this system: these do nothing.
    void LoadNetworkSettings() {}
    void ReadNetworkSettingsFromFile() {}
    void WriteNetworkSettingsToFile() {}

    // The unit-type word of a Tarvex type, or null for an unknown type.
    static const char* BoxTypeText(SLONG unitType);

protected:
    void GetBoxType(const cKVNetMessage& request) override;
    UBYTE GetBootStatus() override;
    void SetNetworkSettingsFromMessage(cKVNetMessage& message) override;
    void GetNetworkSettings(cKVNetMessage& request) override;

private:
    void LoadMixerConfiguration(cNonVolatileStorageManager& storage);
    void StoreMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void TraceMixerConfiguration(const char* title, const sMixerConfigurationSettings& configuration);
    void InformOwnMixerConfiguration();

    iYKIdentificationRoot* mRoot;
    iYKIdentificationAudioCore* mAudioCore = nullptr;
    SLONG mUnitType;
    char mDSPVersion[cDSPVersionLength] = {};
    sNetworkSettingsRecord mNetworkSettings;

    UWORD* mSentinel1 = nullptr;
    UBYTE* mMixerConfiguration = nullptr;
    UBYTE* mInputStereoConfiguration = nullptr;
    UWORD* mSentinel2 = nullptr;
};

// The engine's identification, published by the engine root; null until built.
extern cYKIdentification* gYKIdentification;
