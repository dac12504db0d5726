#pragma once

// The output socket a mix or monitor strip's own signal is patched to, as
// the strip LCD's socket view shows it ("R-3", "S-3/" ...), found in the
// surface's copy of the engine's output patch tables.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <string>

class cChannelMapperDiscovery;

namespace StripSocketText
{
// The first output patched with the strip's source (its audio source type
// and number, doubled for a stereo strip), searched in the local, expander
// link 1 and 2, GVOQ link (entries 1 to 14, then 17 to 48) and personal
// mixer outputs in that order; a stereo strip adds "/". Six blanks when none
// is patched or there is no mapper.
std::string Find(const cChannelMapperDiscovery* mapper, eChannelStripType type, UBYTE number, bool stereo);
} // namespace StripSocketText
