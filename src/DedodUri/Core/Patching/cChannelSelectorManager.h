#pragma once

// "Channel Selector Manager": hands each surface that asks one of four
// channel selectors (`cSelectorNamePattern` with 01 to 04) and passes
// the audio core's and the channel mapper's events on to every selector that
// exists. A surface asks by subscribing to parameter 0 with sync; the sync
// answer is the slot number, or 4 when all four are held.
//
// Threads: the message-pump thread only.

#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cChannelMapper;
class cDravexStatusManager;
class iAudioCorePreampOptions;
class iChannelSelectorOptionCards;

// The channel mapper as the selectors' view of sources and configurations.
class cChannelMapperSelectorSources : public iChannelSelectorSources
{
public:
    explicit cChannelMapperSelectorSources(const cChannelMapper& mapper)
        : mMapper(mapper)
    {
    }
    sAudioSource GetInputChannelSource(UBYTE input) const override;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const override;
    sMixerConfigurationSettings CurrentMixerConfiguration() const override;
    sIPStereoConfigurationData CurrentInputStereoConfiguration() const override;

private:
    const cChannelMapper& mMapper;
};

class cChannelSelectorManager : public cNetObject,
                                public iAudioCoreChannelSelectorManager,
                                public iChannelMapperSelectorLinks,
                                public iPreAmpOptionSelector
{
public:
    static constexpr int cNumberOfSlots = 4;
    static constexpr UWORD cFreeSlot = 0xFFFF;
    static constexpr UBYTE cNoSlot = 4;
    static constexpr UWORD P_SELECTOR_REQUEST = PARAMETER_BASE;

    // The mapper (may be null) gives the selectors their channels' sources and
    // the current configurations and is told of this manager while it lives;
    // sources, when given, is used instead (tests). The others may be null.
    cChannelSelectorManager(cChannelMapper* mapper, const iAudioCorePreampOptions* preampOptions,
                            const cDravexStatusManager* expanderStatus, const iChannelSelectorOptionCards* optionCards,
                            const iChannelSelectorSources* sources = nullptr);
    ~cChannelSelectorManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId) override;

    // iAudioCoreChannelSelectorManager
    void NewMixerConfigurationPart1() override;
    void NewMixerConfigurationPart2() override;
    void NewInputStereoConfiguration() override;
    void DravexDeviceStatusChanging(UBYTE device) override;
    void DravexDeviceStatusChanged(UBYTE device) override;
    // iChannelMapperSelectorLinks (LinkInputMicPre also serves iPreAmpOptionSelector)
    void LinkInputMicPre(UBYTE input, UBYTE remove) override;
    void LinkExternalInput(UBYTE mix, UBYTE remove) override;

    // Gives the option manager this manager as the way its flag changes
    // relink an input's preamp in every selector; taken back on destruction.
    void SetPreAmpOptionManager(cPreAmpOptionManager* options);

    // The selector of a slot; null until its slot was first taken (slot 0: always).
    cChannelSelector* GetSelector(int slot) const;
    // The connection holding a slot, or cFreeSlot.
    UWORD GetSlotConnection(int slot) const;

private:
    void CreateSelector(int slot);
    void FreeSlotsOf(UWORD connectionId, UWORD handle);
    template<typename tCall>
    void ForEachSelector(tCall&& call);

    cChannelMapper* mChannelMapper;
    const iAudioCorePreampOptions* mPreAmpOptionManager;
    cPreAmpOptionManager* mRelinkingOptions = nullptr;
    const cDravexStatusManager* mDravexStatusManager;
    const iChannelSelectorOptionCards* mPortBPlusManager;
    std::unique_ptr<cChannelMapperSelectorSources> mMapperSources;
    const iChannelSelectorSources* mSources;
    cChannelSelector* mSelectors[cNumberOfSlots] = {};
    UWORD mSlotConnections[cNumberOfSlots] = {cFreeSlot, cFreeSlot, cFreeSlot, cFreeSlot};
    // The handle of each slot's holder: the same subscriber linking again gets
    // its own slot back, and unlinking frees it.
    UWORD mSlotHandles[cNumberOfSlots] = {};
};
