#pragma once

// How the dynamics graphs' drivers carry a level: a gain word (1/256 dB
// above 0x8000, 0 for off) as dB, and dB back as the word, truncated to
// 1/256 dB.

#include "AES-Standards/ParameterConversions.h"

namespace GraphDriverValues
{
inline float WordToDb(UWORD word)
{
    return float(UWORDToGain(word)) / 256.0f;
}
inline UWORD DbToWord(float dB)
{
    return GainToUWORD(GAIN(SWORD(int(dB * 256.0f))));
}
// Whether a dragged value differs from the stored one (a NaN always does).
inline bool Differs(float value, float stored)
{
    return !(value == stored);
}
} // namespace GraphDriverValues
