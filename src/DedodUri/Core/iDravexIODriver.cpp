/*
 * Finds optional interfaces on expander drivers and channel mappers by runtime type. A null
 * pointer, or an object without the interface, gives null, so callers must test the result before
 * using it.
 */
#include "DedodUri/Core/iDravexIODriver.h"

#include "DedodUri/Core/iAudioCoreHardwareParts.h"
#include "DedodUri/Core/iAudioCorePatchingParts.h"

iDravexIODriver* DravexIODriverOf(iAudioCoreExpanderDriver* driver)
{
    return dynamic_cast<iDravexIODriver*>(driver);
}

iDravexMessageQueue* DravexMessageQueueOf(iAudioCoreExpanderDriver* driver)
{
    return dynamic_cast<iDravexMessageQueue*>(driver);
}

iPreampGainMapper* PreampGainMapperOf(iAudioCoreChannelMapper* mapper)
{
    return dynamic_cast<iPreampGainMapper*>(mapper);
}

const iPersonalMixerSources* PersonalMixerSourcesOf(const iAudioCoreChannelMapper* mapper)
{
    return dynamic_cast<const iPersonalMixerSources*>(mapper);
}
