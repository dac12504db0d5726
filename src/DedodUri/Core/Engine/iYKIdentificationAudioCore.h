#pragma once

// What the engine identification needs of the audio core: rebuilding for a
// new mixer or input stereo configuration, and loading an offline expander
// device. The audio core implements it.

#include "KVNet/Core/KVTypes.h"

struct sMixerConfigurationSettings;
struct sInputConfigurationSettings;

class iYKIdentificationAudioCore
{
public:
    virtual ~iYKIdentificationAudioCore() = default;

    virtual void NewMixerConfiguration(const sMixerConfigurationSettings& oldConfiguration) = 0;
    virtual void NewInputStereoConfiguration(const sInputConfigurationSettings& oldConfiguration) = 0;
    virtual void LoadOfflineDravexDevice(UBYTE position) = 0;
};
