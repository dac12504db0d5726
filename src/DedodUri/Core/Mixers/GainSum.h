#pragma once

// Gain sums of the mixers. Levels in 1/256 dB are added in int, so that a
// loud fader plus a loud send (or many DCAs at their top) never wraps round
// to a quiet (or an off) value in 16 bits: a sum at or below off is off, and
// a sum above +128 dB stops there.

#include "AES-Standards/ParameterConversions.h"

namespace GainSum
{
constexpr int cHighestGain = 32767;

constexpr bool IsOff(int gain)
{
    return gain <= GAIN_OFF;
}

// A sum formed wide, brought back into the GAIN range.
constexpr GAIN Limit(int sum)
{
    return sum <= GAIN_OFF ? GAIN_OFF : sum > cHighestGain ? GAIN(cHighestGain) : GAIN(sum);
}

// The sum of the terms: off when one of them or the sum is off.
constexpr GAIN Add(int a, int b, int c = 0, int d = 0)
{
    return IsOff(a) || IsOff(b) || IsOff(c) || IsOff(d) ? GAIN_OFF : Limit(a + b + c + d);
}

// A fader level plus the levels of the DCAs it is assigned to: off when the
// fader is off or one of those DCAs is off or muted.
template<int tDCAs>
GAIN AddDCAs(int level, const bool (&assigned)[tDCAs], const GAIN (&dcaGains)[tDCAs], const bool (&dcaMutes)[tDCAs])
{
    if (IsOff(level))
        return GAIN_OFF;
    int total = level;
    for (int dca = 0; dca < tDCAs; ++dca)
    {
        if (!assigned[dca])
            continue;
        if (IsOff(dcaGains[dca]) || dcaMutes[dca])
            return GAIN_OFF;
        total += dcaGains[dca];
    }
    return Limit(total);
}
}
