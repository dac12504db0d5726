#pragma once

// Front end of one side-chain source select ("SC Select Gate, Input Channel
// %02d - Intermediate", and the compressors' in CompressorProtocol): the
// source's two bytes cached as they travel and relayed between the control
// side, the select and, for a stereo channel, the right-hand member's select.

#include "DedodUri/Core/Channels/cBlockIntermediate.h"

class cSideChainSelectIntermediate : public cBlockIntermediate
{
public:
    // select: the select's audio object; partnerSelect: the right-hand member's, or null.
    cSideChainSelectIntermediate(const char* name, const char* select, const char* partnerSelect);
    ~cSideChainSelectIntermediate() override = default;
};
