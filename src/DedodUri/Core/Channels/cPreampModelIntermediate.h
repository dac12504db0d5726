#pragma once

// Front end of one input's preamp model ("Preamp Model Input Channel %02d -
// Intermediate"): the model's nine settings cached as they travel and relayed
// between the control side, the model and, for a stereo pair, the partner's
// model.

#include "DedodUri/Core/Channels/cBlockIntermediate.h"

class cPreampModelIntermediate : public cBlockIntermediate
{
public:
    // model: the preamp model's audio object; partner: the other member's of a stereo pair, or null.
    cPreampModelIntermediate(const char* name, const char* model, const char* partner);
    ~cPreampModelIntermediate() override = default;

    // The owner's settings: only the cache follows them.
    void NewMode(UBYTE mode);
    void NewIn(UBYTE in);
    void NewStage1ValveType(UBYTE type);
    void NewHarmonicGain(UWORD gain);
    void NewStage2ValveType(UBYTE type);
    void NewHiDrive(UBYTE hiDrive);
    void NewStage2Bias(UWORD bias);
    void NewHF(UWORD gain);
    void NewOutTrim(UWORD gain);
};
