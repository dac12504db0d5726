#pragma once

// How recall-filter records find a bus: per-bus flags are indexed by bus
// number in the configuration the flags were made for, and a stereo bus keeps
// its flags at its left (even) member only.

#include "ZEMCommon/Audio/sChannelStripKey.h"

struct sMixerConfigurationSettings;

namespace SceneSafeBuses
{
constexpr int cNumberOfBuses = 64;

inline bool IsGroup(eChannelStripType type)
{
    return type == eChannelStripMonoGroup || type == eChannelStripStereoGroup;
}
// Auxes and FX sends: the buses an input reaches through a send.
inline bool IsSendBus(eChannelStripType type)
{
    return type >= eChannelStripMonoAux && type <= eChannelStripStereoFXSend;
}
inline bool IsStereoSendBus(eChannelStripType type)
{
    return type == eChannelStripStereoAux || type == eChannelStripStereoFXSend;
}
inline bool IsMatrix(eChannelStripType type)
{
    return type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix;
}

// The right member of a stereo bus, which holds no flags of its own.
bool IsRightMember(const sMixerConfigurationSettings& config, int mix);
// The bus number of key in config; false when config lacks the channel.
bool FindBus(const sMixerConfigurationSettings& config, sChannelStripKey key, int& bus);
}
