#pragma once

// The built-in fader law: 256 ascending gain words, index 0 off, index 196
// 0 dB, index 255 +10 dB, piecewise linear in dB between its break points.

#include "AES-Standards/cNonLinearLookup.h"

constexpr int cFaderTableSize = 256;
constexpr UBYTE cFaderIndexOff = 0;
constexpr UBYTE cFaderIndex0dB = 196;
constexpr UBYTE cFaderIndexPlus10dB = 255;

// The table itself, shared by every lookup over it.
const UWORD* FaderTable();

class cFaderLookup : public cNonLinearLookup
{
public:
    explicit cFaderLookup(UBYTE lastIndex)
        : cNonLinearLookup(FaderTable(), lastIndex)
    {
    }
};

// The two laws every fader uses: up to +10 dB and up to 0 dB.
inline cFaderLookup FaderLookupTo10dB()
{
    return cFaderLookup(cFaderIndexPlus10dB);
}
inline cFaderLookup FaderLookupTo0dB()
{
    return cFaderLookup(cFaderIndex0dB);
}
