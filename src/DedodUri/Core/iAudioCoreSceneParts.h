#pragma once

// What the scenes build for the audio core: the scene safe manager, which
// follows configuration changes.

#include "DedodUri/Core/iAudioCorePart.h"

class cNonVolatileStorageManager;

class iAudioCoreSceneParts
{
public:
    virtual ~iAudioCoreSceneParts() = default;

    virtual iAudioCoreConfigurationFollower* CreateSceneSafeManager(const char* name,
                                                                    cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
};
