#pragma once

// The engine's audio core: creates every audio object of the engine for the
// mixer and input stereo configuration held by the identification, in a
// fixed order and under fixed names (other units reach the objects by name,
// and each finds its battery-backed state again only if it is created at the
// same place), rebuilds the mix side and the input front ends when those
// configurations change, and passes the engine's requests on to the objects.
//
// Objects whose classes other subsystems provide come from a hook of that
// subsystem's provider in the cAudioCorePartFactory, at their place in the
// order. The configurations come from an iMixerConfigurationSource (the
// identification), read again whenever they change.
//
// Threads: built before the message pump starts; every operation runs on the
// message-pump thread or under the dispatch lock.

#include "DedodUri/Core/AudioCore/AudioCoreTables.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <cstddef>
#include <memory>
#include <vector>

class cAudioCorePartFactory;
class cDSPManager;
class cFPGADelayUnit;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cUSBDriverFDSP;
class cUSBManager;
class iAudioCoreAnalogueInputDriver;
class iAudioCoreChannelSelectorManager;
class iAudioCoreDCAs;
class iAudioCoreExpanderDeviceManager;
class iAudioCoreExpanderDriver;
class iAudioCoreFXManager;
class iAudioCoreGanging;
class iAudioCoreIPControllers;
class iAudioCoreLinkStatus;
class iAudioCoreMeteringRepeater;
class iAudioCoreOptionCards;
class iAudioCoreSceneSafeManager;
class iMixerConfigurationSource;
class iYKBoxExpanderStatus;
class iYKBoxMacAddressManager;

class cAudioCoreQZ : public iYKBoxAudioCore, public iChannelMapperAudioCore
{
public:
    // updateFilter: the scene manager's update filter; without one the core
    // keeps a cleared one of its own.
    // configuration: where the configurations are read; null lays out the
    // default ones. Not owned; it outlives the core.
    // parts: the objects other subsystems provide; null builds the defaults.
    cAudioCoreQZ(cUSBManager* bus, cDSPManager* dsp, cNonVolatileStorageManager& storage,
                 cDedodUriSceneSafesOrRecallFilter* updateFilter, iYKBoxMacAddressManager* macAddresses,
                 iYKBoxExpanderStatus* expanderStatus, bool flag, const iMixerConfigurationSource* configuration,
                 cAudioCorePartFactory* parts = nullptr);
    ~cAudioCoreQZ() override;
    cAudioCoreQZ(const cAudioCoreQZ&) = delete;
    cAudioCoreQZ& operator=(const cAudioCoreQZ&) = delete;

    // iYKIdentificationAudioCore.
    void NewMixerConfiguration(const sMixerConfigurationSettings& oldConfiguration) override;
    void NewInputStereoConfiguration(const sInputConfigurationSettings& oldConfiguration) override;
    void LoadOfflineDravexDevice(UBYTE position) override;

    // iYKBoxAudioCore. Each copies the filter into the one the objects keep
    // and hands every name and colour manager its channels' flags.
    void SetRecallFilters(cDedodUriSceneSafesOrRecallFilter& filter) override;
    void SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter& filter) override;
    void SetHardwareOffline(bool offline) override;
    void CreateNetObjects(cNonVolatileStorageManager& storage) override;
    const char* GetOptionCardStatusObjectName(int slot) const override;

    // Pass-throughs for the channel mapper, the expander status and the MIDI manager.
    void AssignInputInsert1(UBYTE input, bool assigned, bool isFX) override;
    void AssignInputInsert2(UBYTE input, bool assigned, bool isFX) override;
    void AssignMixInsert(UBYTE mix, bool assigned, bool isFX) override;
    void MuteExternalInput(UBYTE mix, SWORD level) override;
    void UnMuteExternalInput(UBYTE mix) override;
    void DravexDeviceStatusChanging(UBYTE device);
    void DravexDeviceStatusChanged(UBYTE device);
    void FXHasShortReturn(UBYTE unit, bool on) override;
    void FXHasShortSend(UBYTE unit, bool on) override;
    void FXIsInserted(UBYTE unit, bool inserted) override;

    // Null (or 0) for a strip type without a manager or a channel beyond it.
    const char* GetChannelName(eChannelStripType type, UBYTE number);
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name);
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number);
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour);

    // The first mix that starts from its defaults after a change from old to new.
    static UBYTE FirstResetMix(const sMixerConfigurationSettings& newConfiguration,
                               const sMixerConfigurationSettings& oldConfiguration);

    // Read-back.
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    // Where the configurations are read; null when the core lays out the defaults.
    const iMixerConfigurationSource* GetConfigurationSource() const { return mConfigurationSource; }
    std::size_t GetMixChannelsCursor() const { return mMixChannelsCursor; }
    iAudioCoreInputChannel* GetInputChannel(UBYTE input) const;
    iAudioCoreMixChannel* GetMixChannel(UBYTE mix) const;
    iAudioCoreSendSourceSelect* GetSendSourceSelect(UBYTE slot) const;
    cUSBDriverFDSP* GetFDSPDriver() const { return mFDSPDriver; }
    cFPGAMixer* GetFPGAMixer() const { return mFPGAMixer; }
    cFPGAMixProc* GetFPGAMixProc() const { return mFPGAMixProc; }
    cFPGAInputProc* GetFPGAInputProc() const { return mFPGAInputProc; }
    cFPGADynProc* GetFPGADynProc() const { return mFPGADynProc; }
    cFPGADelayUnit* GetFPGADelayUnit() const { return mFPGADelayUnit; }
    iAudioCoreChannelMapper* GetChannelMapper() const { return mChannelMapper; }
    iAudioCoreMixerDriver* GetInputMixer() const { return mInputMixer; }
    iAudioCoreMixerDriver* GetMixMixer() const { return mMixMixer; }
    iAudioCoreMixerDriver* GetFXReturnMixer() const { return mFXReturnMixer; }
    iAudioCoreMixerDriver* GetFXSendMixer() const { return mFXSendMixer; }
    iAudioCoreDCAs* GetDCAs() const { return mDCAs; }
    iAudioCoreAnalogueInputDriver* GetMicPreDriver() const { return mMicPreDriver; }
    iAudioCoreAnalogueInputDriver* GetExpanderAnalogueInput() const { return mExpanderAnalogueInput; }
    // The filters the DCA object, the mixers and the channel mapper keep.
    const cDedodUriSceneSafesOrRecallFilter& GetRecallFilter() const { return *mRecallFilter; }
    const cDedodUriSceneSafesOrRecallFilter& GetUpdateFilter() const { return *mUpdateFilter; }

private:
    // One side of one mix channel as the configuration lays it out.
    struct sMixSlot
    {
        UBYTE mMixNumber;
        const char* mTypeName;
        UBYTE mTypeNumber;
        const char* mSide;
        int mNameColour;         // -1: none
        const char* mSelectType; // null: no send-source select
        UBYTE mSelectNumber;
        const char* mSelectSide;
        bool mSelectFirst;
        bool mFrontEnds;
        bool mStereo;
        bool mLeft;
        // The FX send (by FX number, mono ones first) whose select this is; -1 for a bus's own.
        SBYTE mFXSend = -1;
    };

    void CreateAudioCoreObjects(cUSBManager* bus, cDSPManager* dsp, iYKBoxExpanderStatus* expanderStatus, bool flag,
                                iYKBoxMacAddressManager* macAddresses);
    void CreateTalkbackHPF(cDSPManager* dsp);
    void CreateFXUnits(cDSPManager* dsp);
    void CreateExpanders(cUSBManager* bus, iYKBoxMacAddressManager* macAddresses, bool flag);
    void CreatePFLDelays(cDSPManager* dsp);
    void CreateInputChannels();
    // The front ends of every input pair, or with changedFrom only of the
    // pairs whose stereo flag differs from it.
    void CreateInputIntermediates(const sInputConfigurationSettings* changedFrom = nullptr);
    bool PairChanged(UBYTE input, const sInputConfigurationSettings* changedFrom) const;
    void CreateInputIntermediatesFor(UBYTE input, bool stereo);
    void QueueInputStereoLinks(UBYTE leftInput, UBYTE remove);
    // Queues (or with remove, undoes) the one-way link from the left object
    // to the right one on the system builder, with sync.
    static void QueueStereoLink(const char* left, const char* right, UWORD parameter, UBYTE remove);
    void CreateFXReturnPEQ(cDSPManager* dsp);
    void CreateMixChannels(UBYTE firstResetMix);
    void CreateAndResetMixChannels(const sMixerConfigurationSettings& oldConfiguration);
    void CreateMixIntermediates();
    void CreateMixIntermediatesForMixType(UBYTE mixNumber, bool stereo, UBYTE typeNumber, const char* typeName);
    void BuildMixLayout(std::vector<sMixSlot>& mixSlots) const;
    // Both delete in the reverse of their creation order.
    void DeleteMixSide();
    void DeleteInputFrontEnds(const sInputConfigurationSettings* changedFrom = nullptr);

    // The configurations the objects are built for, read from the source.
    void ReadConfigurations();
    iAudioCoreNameColourManager* NameColourManagerFor(eChannelStripType type, UBYTE number) const;
    // Every name and colour manager's flags from the filter: its recall filter
    // (recall) or its scene-update scope.
    void HandNameColourFlags(const cDedodUriSceneSafesOrRecallFilter& filter, bool recall);
    // The recall filter's flags to the send-source selects, "Global Direct
    // Outputs", the FX-return equalisers and the talkback high-pass filter.
    void HandSingleRecallFlags();

    cAudioCorePartFactory* mOwnParts;
    cAudioCorePartFactory& mParts;
    const iMixerConfigurationSource* mConfigurationSource;
    cNonVolatileStorageManager& mStorage;
    // The effective recall filter, cleared until the first recall; the
    // scene-update filter is the one given, or the core's own cleared one.
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mOwnUpdateFilter;
    cDedodUriSceneSafesOrRecallFilter* mUpdateFilter;
    cUSBManager* mBus;
    iYKBoxExpanderStatus* mExpanderStatus;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    std::size_t mMixChannelsCursor = 0;

    iAudioCorePart* mMeterLevelLookup = nullptr;
    iAudioCorePart* mZerodBInput = nullptr;
    iAudioCoreChannelSelectorManager* mChannelSelectorManager = nullptr;
    iAudioCoreNameColourManager* mNameColourManagers[AudioCore::cNumberOfNameColourManagers] = {};

    iAudioCoreLinkStatus* mLinkStatusDriver = nullptr;
    iAudioCoreOptionCards* mOptionCardManager = nullptr;
    cUSBDriverFDSP* mFDSPDriver = nullptr;
    cFPGAMixer* mFPGAMixer = nullptr;
    cFPGAMixProc* mFPGAMixProc = nullptr;
    cFPGAInputProc* mFPGAInputProc = nullptr;
    cFPGADynProc* mFPGADynProc = nullptr;
    cFPGADelayUnit* mFPGADelayUnit = nullptr;

    iAudioCorePart* mMainPAFLGains = nullptr;
    iAudioCoreDCAs* mDCAs = nullptr;
    iAudioCoreGanging* mGanging = nullptr;
    iAudioCoreMixerDriver* mInputMixer = nullptr;
    iAudioCoreMixerDriver* mFXReturnMixer = nullptr;
    iAudioCoreMixerDriver* mFXSendMixer = nullptr;
    iAudioCoreMixerDriver* mMixMixer = nullptr;
    iAudioCorePart* mMonitorMixer = nullptr;
    iAudioCorePart* mMonitorManager = nullptr;

    iAudioCorePart* mTalkToPAFL[2] = {};
    iAudioCorePart* mTalkbackAttenuator = nullptr;
    iAudioCoreRecallFiltered* mTalkbackHPF = nullptr;
    iAudioCorePart* mTalkbackHPFFrontEnd = nullptr;
    iAudioCorePart* mSignalGenerator = nullptr;
    iAudioCorePart* mTapTempo = nullptr;

    iAudioCoreFXManager* mFXManagers[AudioCore::cNumberOfFXUnits] = {};
    iAudioCoreRecallFiltered* mFXReturnPEQLeft[AudioCore::cNumberOfFXReturns] = {};
    iAudioCoreRecallFiltered* mFXReturnPEQRight[AudioCore::cNumberOfFXReturns] = {};
    iAudioCorePart* mFXReturnFrontEnds[AudioCore::cNumberOfFXReturns] = {};

    iAudioCoreChannelMapper* mChannelMapper = nullptr;
    iAudioCoreDynamicsManager* mDynamicsManager = nullptr;
    iAudioCoreAnalogueInputDriver* mMicPreDriver = nullptr;
    iAudioCoreExpanderDriver* mExpanderDriver = nullptr;
    iAudioCoreExpanderDeviceManager* mExpanderDeviceManager = nullptr;
    iAudioCoreAnalogueInputDriver* mExpanderAnalogueInput = nullptr;
    iAudioCorePart* mExpanderDigitalInput = nullptr;
    iAudioCorePart* mExpanderDigitalOutput = nullptr;

    iAudioCorePart* mMeteringDriver = nullptr;
    iAudioCorePart* mDelaySettings = nullptr;
    // PFL 01 left and right, then PFL 02.
    iAudioCorePart* mPFLDelays[4] = {};
    iAudioCorePart* mPEQAttributes[2] = {};

    iAudioCoreInputChannel* mInputChannels[AudioCore::cNumberOfInputs] = {};
    iAudioCorePart* mInputFrontEnds[AudioCore::cNumberOfInputs][AudioCore::cNumberOfInputFrontEnds] = {};
    iAudioCoreMixChannel* mMixChannels[AudioCore::cNumberOfMixes] = {};
    iAudioCoreSendSourceSelect* mSendSourceSelects[AudioCore::cNumberOfSendSlots] = {};
    // Whose recall-filter record holds each send slot's safe flag: a mix's
    // (the left member's for a stereo bus) or an FX send's; neither for a spare slot.
    struct sSendSelectSafe
    {
        SBYTE mMix = -1;
        SBYTE mFXSend = -1;
    };
    sSendSelectSafe mSendSelectSafes[AudioCore::cNumberOfSendSlots];
    iAudioCorePart* mMixFrontEnds[AudioCore::cNumberOfMixes][AudioCore::cNumberOfMixFrontEnds] = {};

    // Creation order of the parts rebuilt on configuration changes: the
    // front end (index 0 to 13 or 0 to 5, or -1 for the channel itself and
    // -2 for a send slot's select) of a channel, slot or mix.
    struct sRebuiltPart
    {
        UBYTE mIndex;
        SBYTE mPart;
    };
    static constexpr SBYTE cMixChannelPart = -1;
    static constexpr SBYTE cSendSelectPart = -2;
    std::vector<sRebuiltPart> mInputFrontEndOrder;
    std::vector<sRebuiltPart> mMixSideOrder;

    iAudioCoreRecallFiltered* mDirectOutputGlobal = nullptr;
    iAudioCorePart* mMeteringSourcesGlobal = nullptr;
    iAudioCorePreampOptions* mPreampOptionManager = nullptr;
    iAudioCoreSceneSafeManager* mSceneSafeManager = nullptr;
    iAudioCoreMeteringRepeater* mMeteringRepeater = nullptr;
    iAudioCoreIPControllers* mIPControllerHolder = nullptr;
};
