#pragma once

// Front end of one input's preamp model ("Preamp Model Input Channel %02d -
// Intermediate"): the model's nine settings cached as they travel and relayed
// between the control side, the model and, for a stereo pair, the partner's
// model.

#include "DedodUri/Core/cBlockIntermediate.h"

class cPreampModelIntermediate : public cBlockIntermediate
{
public:
    // model: the preamp model's audio object; partner: the other member's of a stereo pair, or null.
    cPreampModelIntermediate(const char* name, const char* model, const char* partner);
    ~cPreampModelIntermediate() override = default;
};
