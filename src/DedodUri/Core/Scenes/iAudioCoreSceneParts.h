#pragma once

// What the scenes build for the audio core: the scene safe manager, which
// follows configuration changes and holds the global safes that every recall
// ORs the scene's own filter into.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"

class cNonVolatileStorageManager;
class iMixerConfigurationSource;

class iAudioCoreSceneSafeManager : public iAudioCoreConfigurationFollower
{
public:
    // The global scene safes; null when the manager keeps none.
    virtual const cDedodUriSceneSafesOrRecallFilter* GetSceneSafes() const { return nullptr; }
};

class iAudioCoreSceneParts
{
public:
    virtual ~iAudioCoreSceneParts() = default;

    // The default builds the engine's "Scene safe manager" (iAudioCoreSceneParts.cpp).
    virtual iAudioCoreSceneSafeManager* CreateSceneSafeManager(const char* name, cNonVolatileStorageManager& storage,
                                                               const iMixerConfigurationSource* configuration);
};
