#pragma once

// What the surface root reads of the engine it works with, as the engine's
// discovery object holds it: the prefix of the engine's object names (empty
// for the engine in this program, the unit's host name and a slash when
// linked to a real unit) and the engine's current mixer and input
// configurations. The application provides it; without one the root uses an
// empty prefix and empty configurations.

#include <string>

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class iSurfaceEngineView
{
public:
    virtual ~iSurfaceEngineView() = default;

    virtual std::string GetEnginePrefix() const = 0;
    // False while the engine has not told them.
    virtual bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const = 0;
    virtual bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const = 0;
    // The engine's channel selector assigned to this surface, 0 for the
    // first (`cSelectorNamePattern` with it plus one).
    virtual int GetChannelSelectorInstanceNumber() const { return 0; }
};
