#pragma once

// The 76 model's input and output gain law: 127 ascending gain words
// (index 0 -80 dB, index 126 +18 dB), coarse at the bottom and fine near the
// top. The knobs of the 76 panel step through it; every place that shows
// those two controls (the compressor tab, the QML compressor curve, the
// soft-rotary pages) builds a lookup over the one shared table.

#include "AES-Standards/cNonLinearLookup.h"

constexpr int cPeakLimiter76TableSize = 127;
constexpr UBYTE cPeakLimiter76LastIndex = 126;

// The table itself, shared by every lookup over it.
const UWORD* PeakLimiter76Table();

class cPeakLimiter76Lookup : public cNonLinearLookup
{
public:
    cPeakLimiter76Lookup()
        : cNonLinearLookup(PeakLimiter76Table(), cPeakLimiter76LastIndex)
    {
    }
};
