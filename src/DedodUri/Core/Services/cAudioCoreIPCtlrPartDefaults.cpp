// The audio core's default IP-controller holder.

#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"

// The holder comes back already filled: its constructor builds the managers for all 32 slots,
// passing each this same storage and configuration.
iAudioCoreIPControllers* iAudioCoreServiceParts::CreateIPControllerHolder(
    const char* name, cNonVolatileStorageManager& storage, const iMixerConfigurationSource* configuration)
{
    return new cIPCtlrDedodUriManagerHolder(name, storage, configuration);
}
