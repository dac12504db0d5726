#pragma once

// Front end of one input gate ("Gate, Input Channel %02d - Intermediate"): the
// gate's seven parameters cached as they travel and relayed between the control
// side, the gate and, for a stereo pair, the right-hand member's gate.

#include "DedodUri/Core/Channels/cBlockIntermediate.h"

class cGateIntermediate : public cBlockIntermediate
{
public:
    // gate: the gate's audio object; partnerGate: the right-hand member's, or null for a mono input.
    cGateIntermediate(const char* name, const char* gate, const char* partnerGate);
    ~cGateIntermediate() override = default;
};
