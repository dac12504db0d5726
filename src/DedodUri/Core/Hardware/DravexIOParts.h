#pragma once

// The expander link driver and the channel mapper as the audio core's hooks
// hand them over, seen through the calls of the shared expander interfaces.

#include "ZEMCommon/iDravexIODriver.h"

class iAudioCoreChannelMapper;
class iAudioCoreExpanderDriver;

// Null when the part does not offer them (or is absent).
iDravexIODriver* DravexIODriverOf(iAudioCoreExpanderDriver* driver);
iDravexMessageQueue* DravexMessageQueueOf(iAudioCoreExpanderDriver* driver);
iPreampGainMapper* PreampGainMapperOf(iAudioCoreChannelMapper* mapper);
const iPersonalMixerSources* PersonalMixerSourcesOf(const iAudioCoreChannelMapper* mapper);
