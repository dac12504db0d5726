#pragma once

// Where the engine's objects read the current mixer and input stereo
// configurations from (the engine identification, or a fixed record offline
// and in tests).

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class iMixerConfigurationSource
{
public:
    virtual ~iMixerConfigurationSource() = default;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual sInputConfigurationSettings GetInputStereoConfiguration() const = 0;
};
