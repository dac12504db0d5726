#pragma once

// Where the engine's processors read the current mixer configuration from
// (the engine identification, or a fixed record offline and in tests).

struct sMixerConfigurationSettings;

class iMixerConfigurationSource
{
public:
    virtual ~iMixerConfigurationSource() = default;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
};
