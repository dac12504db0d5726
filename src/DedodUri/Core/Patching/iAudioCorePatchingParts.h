#pragma once

// What engine patching, channel selection and ganging build for the audio
// core: the ganging, the channel mapper and the channel selector manager.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cAudioCoreQZ;
class cNonVolatileStorageManager;
class cUSBManager;
class iAudioCoreOptionCards;
class iAudioCorePreampOptions;
class iInputGanging;
class iMixGanging;
class iDynamicsPatching;
class iSideChainMapper;
class iYKBoxExpanderStatus;
struct sChannelMapperSceneSafeRecallFilter;
struct sMixerConfigurationSettings;

class iAudioCoreGanging : public iAudioCoreConfigurationFollower
{
public:
    virtual void LinkGangs() {}
    // What the input mixer asks of the ganging; null for none.
    virtual iInputGanging* GetInputGanging() { return nullptr; }
    // What the mix mixer asks of the ganging; null for none.
    virtual iMixGanging* GetMixGanging() { return nullptr; }
    // The "other" scene-safe flag of the gangs: a scene recall leaves them alone.
    virtual void SetSceneSafe(bool safe) {}
};

class iAudioCoreChannelMapper : public iAudioCoreConfigurationFollower
{
public:
    virtual void SetInsertAssignments() {}
    virtual void DravexDeviceStatusChanged(UBYTE device) {}
    virtual void SetHardwareOffline(bool offline) {}
    // The patch bays' four scene safes and that of "Output Socket Polarity".
    virtual void SetRecallFilter(const sChannelMapperSceneSafeRecallFilter& filter, bool outputPolaritySafe) {}
    // The key-signal patching the side-chain selects use; null for none.
    virtual iSideChainMapper* GetSideChainMapper() { return nullptr; }
    // The dynamics units' input and key patching; null for none.
    virtual iDynamicsPatching* GetDynamicsPatching() { return nullptr; }
};

class iAudioCoreChannelSelectorManager : public iAudioCorePart
{
public:
    virtual void NewMixerConfigurationPart1() {}
    virtual void NewMixerConfigurationPart2() {}
    virtual void NewInputStereoConfiguration() {}
    virtual void DravexDeviceStatusChanging(UBYTE device) {}
    virtual void DravexDeviceStatusChanged(UBYTE device) {}
};

class iAudioCorePatchingParts
{
public:
    virtual ~iAudioCorePatchingParts() = default;

    // The default builds "Channel Ganging" (iAudioCorePatchingParts.cpp).
    virtual iAudioCoreGanging* CreateGanging(cAudioCoreQZ* core, cNonVolatileStorageManager& storage,
                                             const sMixerConfigurationSettings& configuration);
    // The default builds the channel mapper's bus driver, which builds "Channel
    // Mapper" (iAudioCorePatchingParts.cpp).
    virtual iAudioCoreChannelMapper* CreateChannelMapper(cUSBManager* bus, cNonVolatileStorageManager& storage,
                                                         cAudioCoreQZ* core, iYKBoxExpanderStatus* expanderStatus,
                                                         tAudioCoreFilter updateFilter);
    // The default builds "Channel Selector Manager" (iAudioCorePatchingParts.cpp).
    virtual iAudioCoreChannelSelectorManager* CreateChannelSelectorManager(iAudioCoreChannelMapper* mapper,
                                                                           iAudioCorePreampOptions* preampOptions,
                                                                           iYKBoxExpanderStatus* expanderStatus,
                                                                           iAudioCoreOptionCards* optionCards);
};
