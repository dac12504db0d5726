#pragma once

// The channel mapper's bus driver: it creates and owns the channel mapper,
// passes the audio core's configuration changes on to it and, at every bus
// poll, hands the router the channel-map entries and gain coefficients that
// changed. No router is attached in this system: the transfer is a record of
// the latest poll's writes (each entry at its router address, each coefficient
// at its index), which tests read.

#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

#include <memory>
#include <vector>

class cChannelMapper;
class cDedodUriSceneSafesOrRecallFilter;
class cDravexStatusManager;
class cNonVolatileStorageManager;
class iChannelMapperAudioCore;
class iMixerConfigurationSource;

class cChannelMapperUSBDriver : public cUSBDriverBase, public iAudioCoreChannelMapper
{
public:
    static constexpr UBYTE cBusPort = 32;
    static constexpr UBYTE cBusPin = 0;

    struct sChannelMapWrite
    {
        UWORD mAddress;
        UWORD mIndex;
        UWORD mCoefficientIndex;
        UBYTE mMuted;
        UBYTE mInvert;
        UBYTE mPortNumber;
        UWORD mElement;
    };
    struct sCoeffWrite
    {
        UWORD mIndex;
        SLONG mCoefficient;
    };

    cChannelMapperUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                            iChannelMapperAudioCore* audioCore, cDravexStatusManager* expanderStatus,
                            const cDedodUriSceneSafesOrRecallFilter& sceneUpdateFilter,
                            const iMixerConfigurationSource* configuration = nullptr);
    ~cChannelMapperUSBDriver() override;

    cChannelMapper* GetChannelMapper() const { return mChannelMapper.get(); }

    // Hands over what changed, clearing the dirty flags; never asks for a reply.
    bool USBSetup() override;

    // Counters of a router write sequence (nothing here sends one).
    static void UpdateSequenceRAMStart(UWORD& count) { count = UWORD(count + 254); }
    static void UpdateSequenceRAMMiddle(UWORD& count) { count = UWORD(count + 256); }
    static void UpdateSequenceRAMEnd(UWORD length, UWORD& count)
    {
        if (length / 2 != 0)
            count = UWORD(count + length / 2);
    }

    // iAudioCoreChannelMapper: the audio core's calls, passed to the mapper.
    void NewMixerConfiguration() override;
    void NewInputStereoConfiguration() override;
    void SetInsertAssignments() override;
    void DravexDeviceStatusChanged(UBYTE device) override;
    void SetHardwareOffline(bool offline) override;
    void SetRecallFilter(const sChannelMapperSceneSafeRecallFilter& filter, bool outputPolaritySafe) override;
    iSideChainMapper* GetSideChainMapper() override;
    iDynamicsPatching* GetDynamicsPatching() override;

    // The writes of the latest poll (none when nothing was dirty).
    const std::vector<sChannelMapWrite>& GetChannelMapWrites() const { return mChannelMapWrites; }
    const std::vector<sCoeffWrite>& GetCoeffWrites() const { return mCoeffWrites; }
    // Set from construction until the first poll.
    bool IsFirstSetupPending() const { return mFirstSetup; }

private:
    void WriteChannelMap(UWORD index);
    void WriteCoeffRAM(UWORD index);
    void UpdateSequenceRAM() {}

    std::unique_ptr<cChannelMapper> mChannelMapper;
    bool mFirstSetup = true;
    std::vector<sChannelMapWrite> mChannelMapWrites;
    std::vector<sCoeffWrite> mCoeffWrites;
};
