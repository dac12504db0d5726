#pragma once

// Who re-makes the configuration-dependent links when the connected engine's
// mixer or input configuration changes (the remote connection manager).
// Called on the GUI thread.

class iRemoteConfigurationListener
{
public:
    virtual ~iRemoteConfigurationListener() = default;
    virtual void MixerConfigurationChanged() = 0;
    virtual void InputConfigurationChanged() = 0;
};
