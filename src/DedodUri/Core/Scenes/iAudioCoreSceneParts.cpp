/*
 * Builds the stock scene safe manager for the audio core, on the caller's storage and
 * configuration; a derived parts class can override the method to substitute another.
 */
#include "DedodUri/Core/Scenes/iAudioCoreSceneParts.h"

#include "DedodUri/Core/Scenes/cSceneSafeManager.h"

iAudioCoreSceneSafeManager* iAudioCoreSceneParts::CreateSceneSafeManager(const char* name,
                                                                         cNonVolatileStorageManager& storage,
                                                                         const iMixerConfigurationSource* configuration)
{
    return new cSceneSafeManager(name, storage, configuration);
}
