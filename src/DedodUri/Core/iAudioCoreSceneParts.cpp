/*
 * Default scene hook: allocates the scene safe manager and returns it through its interface,
 * passing on a configuration source it can only read through a const pointer.
 */
#include "DedodUri/Core/iAudioCoreSceneParts.h"

#include "DedodUri/Core/cSceneSafeManager.h"

iAudioCoreSceneSafeManager* iAudioCoreSceneParts::CreateSceneSafeManager(const char* name,
                                                                         cNonVolatileStorageManager& storage,
                                                                         const iMixerConfigurationSource* configuration)
{
    return new cSceneSafeManager(name, storage, configuration);
}
