#pragma once

// The short strip texts shown on an IP controller's screens.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <string>

class cSoftSetting;

class cIPCtlrUtility
{
public:
    // "Ip", "Grp", "stGrp" ... by the key's type; the empty text for no
    // channel, and (traced) for a type without a text.
    static const char* ChannelStripTypeString(sChannelStripKey key);
    // The type text, a blank and the channel's number counted from 1.
    static std::string ChannelStripTypeAndNumberString(sChannelStripKey key);
    // The channels a key's function acts on: 0 (none), 1 (channel) or 2
    // (channel and the destination of a send key), with the keys filled in.
    static int GetSoftSettingChannels(const cSoftSetting& setting, sChannelStripKey& channel,
                                      sChannelStripKey& destination);
};
