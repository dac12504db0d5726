#include "DedodUri/Core/Hardware/DravexIOParts.h"

#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"

iDravexIODriver* DravexIODriverOf(iAudioCoreExpanderDriver* driver)
{
    return dynamic_cast<iDravexIODriver*>(driver);
}

iDravexMessageQueue* DravexMessageQueueOf(iAudioCoreExpanderDriver* driver)
{
    return dynamic_cast<iDravexMessageQueue*>(driver);
}

// The engine's part is the channel mapper's bus driver, which owns the mapper.
iPreampGainMapper* PreampGainMapperOf(iAudioCoreChannelMapper* mapper)
{
    if (auto* driver = dynamic_cast<cChannelMapperUSBDriver*>(mapper))
        return driver->GetChannelMapper();
    return dynamic_cast<iPreampGainMapper*>(mapper);
}

const iPersonalMixerSources* PersonalMixerSourcesOf(const iAudioCoreChannelMapper* mapper)
{
    if (auto* driver = dynamic_cast<const cChannelMapperUSBDriver*>(mapper))
        return driver->GetChannelMapper();
    return dynamic_cast<const iPersonalMixerSources*>(mapper);
}
