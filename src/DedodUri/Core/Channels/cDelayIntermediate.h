#pragma once

// Front end of one channel delay ("Delay, Input Channel %02d - Intermediate",
// "Delay, Mix Channel %02d - Intermediate"): the delay word and the bypass
// cached as they travel and relayed between the control side, the delay and,
// for a stereo channel, the right-hand member's delay. Mute-on-change is not
// carried.

#include "DedodUri/Core/Channels/cBlockIntermediate.h"

class cDelayIntermediate : public cBlockIntermediate
{
public:
    // delay: the delay's audio object; partnerDelay: the right-hand member's, or null.
    cDelayIntermediate(const char* name, const char* delay, const char* partnerDelay);
    ~cDelayIntermediate() override = default;
};
