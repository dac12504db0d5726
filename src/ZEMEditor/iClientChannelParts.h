#pragma once

// What the client channel model builds for the application: the
// gain-reduction histograms and the metering repeater, which follow the
// mixer's configuration.

#include "ZEMEditor/iApplicationPartProvider.h"

class cNonVolatileStorageManager;
class iUIStyles;

class iConfigurationFollower
{
public:
    virtual ~iConfigurationFollower() = default;
    virtual void NewMixerConfiguration(bool showRecall) = 0;
    virtual void NewInputConfiguration() {}
};

class iClientChannelParts : public virtual iApplicationPartProvider
{
public:
    // Made on the message-pump thread when the engine's enquiry completes:
    // by default the program's metering repeater, keeping its settings in
    // storage and reading the engine's configuration from the discovery of
    // styles (which outlive it); none without storage.
    virtual iConfigurationFollower* CreateMeteringRepeater(const char* name, cNonVolatileStorageManager* storage,
                                                           const iUIStyles& styles);
    // Made when the touch screen reaches its main user interface: by default
    // the gain-reduction histograms of the engine's compressors and gates,
    // named on the engine the discovery of styles found, once the user
    // interface's model exists (its styles; none without it).
    virtual iConfigurationFollower* CreateHistogramManager(const iUIStyles* styles);
};
