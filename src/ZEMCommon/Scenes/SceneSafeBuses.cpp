/*
 * Both lookups depend wholly on the configuration passed in and keep no state.
 */
#include "ZEMCommon/Scenes/SceneSafeBuses.h"

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

bool SceneSafeBuses::IsRightMember(const sMixerConfigurationSettings& config, int mix)
{
    const UBYTE number = static_cast<UBYTE>(mix);
    return config.IsMixChannelStereo(number) && !config.IsMixChannelStereoLHS(number);
}

bool SceneSafeBuses::FindBus(const sMixerConfigurationSettings& config, sChannelStripKey key, int& bus)
{
    if (key.mType == eChannelStripNone || !config.DoesMixChannelExist(key))
        return false;
    // Written even when the number is too large and the result false, so bus may be used only
    // after true.
    bus = config.GetBusNumberForMix(key);
    return bus < cNumberOfBuses;
}
