#pragma once

// The pan and balance laws: a position 0..74 (37 the centre) becomes a pair of
// gain offsets in 1/256 dB from two fixed tables. Nothing is computed at run
// time; every mixer holds one lookup.

#include "AES-Standards/ParameterConversions.h"

class cPanLookup
{
public:
    static constexpr UBYTE cMaxPosition = 74;
    static constexpr UBYTE cCentrePosition = 37;
    static constexpr int cTableLength = cMaxPosition + 1;

    // left = pan[position], right = pan[74 - position]. A position above 74
    // is traced and leaves both outputs unchanged (false).
    bool GetPanGains(GAIN& left, GAIN& right, UBYTE position) const;
    // The same with the balance table: 0 dB over the centre, off at the far side.
    bool GetBalanceGains(GAIN& left, GAIN& right, UBYTE position) const;
};
