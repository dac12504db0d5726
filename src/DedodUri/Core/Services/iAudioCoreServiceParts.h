#pragma once

// What the engine's own services build for the audio core: the meter-to-dB
// lookup, the 0 dB input, the name/colour managers, metering and the IP
// controller holder.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cNonVolatileStorageManager;
class cUSBManager;
class iMixerConfigurationSource;
class iNameColourFilter;

class iAudioCoreNameColourManager : public iAudioCorePart
{
public:
    virtual void SetChannelName(UBYTE channel, const char* name) {}
    // Null for no name.
    virtual const char* GetChannelName(UBYTE channel) { return nullptr; }
    virtual void SetChannelColour(UBYTE channel, UBYTE colour) {}
    virtual UBYTE GetChannelColour(UBYTE channel) { return 0; }
    virtual void ResetUpdateFilters() {}
    // A mix channel's name flag of the effective recall filter.
    virtual void SetChannelRecallFilter(UBYTE channel, bool filter) {}
    // Every channel's flag from the effective recall filter / the scene-update filter.
    virtual void SetRecallFilters(const iNameColourFilter& filter) {}
    virtual void SetUpdateFilters(const iNameColourFilter& filter) {}
};

class iAudioCoreMeteringRepeater : public iAudioCorePart
{
public:
    virtual void CreateAssignments(const char* source, UBYTE index, bool flag) {}
};

class iAudioCoreIPControllers : public iAudioCorePart
{
public:
    virtual void MixerConfigurationChanged(bool flag) {}
    virtual void InputConfigurationChanged() {}
};

class iAudioCoreServiceParts
{
public:
    virtual ~iAudioCoreServiceParts() = default;

    // Defaults: the meter-to-dB table, "Metering Sources" with its driver, the
    // global metering sources and the engine's metering repeater.
    virtual iAudioCorePart* CreateMeterLevelLookup();
    // Default: the 0 dB input.
    virtual iAudioCorePart* CreateZerodBInput(const char* name);
    // Default: the real manager (cNameColourManager); flag is the number of the first channel.
    virtual iAudioCoreNameColourManager* CreateNameColourManager(const char* name, UBYTE channels, UBYTE defaultColour,
                                                                 const char* prefix,
                                                                 cNonVolatileStorageManager& storage, UBYTE flag);
    virtual iAudioCorePart* CreateMeteringDriver(const char* name, cUSBManager* bus);
    virtual iAudioCorePart* CreateMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    virtual iAudioCoreMeteringRepeater* CreateMeteringRepeater(const char* name, bool ownStorage, UWORD parameters);
    // Default: the engine's holder of its 32 IP-controller managers
    // (cAudioCoreIPCtlrPartDefaults.cpp); configuration may be null.
    virtual iAudioCoreIPControllers* CreateIPControllerHolder(const char* name, cNonVolatileStorageManager& storage,
                                                              const iMixerConfigurationSource* configuration);
};
